#pragma once

#include "engine/scene/values.h"

namespace engine {

namespace detail {

template <class V, bool readable>
inline constexpr ValueType kValueType{
    [](void* value, const Data& data, const Reading& reading) {
      if constexpr (readable) ReadValue(*static_cast<V*>(value), data, reading);
    },
    [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const Repointing& twins) { RepointValue(*static_cast<V*>(value), twins); }, typeid(V)};

void CheckNoArgument(const Data& argument);

}  // namespace detail

// What a class tells the engine about itself:
//   void Door::Describe(Schema<Door>& schema) {
//     schema.Field("handle", &Door::handle).Required();
//     schema.Action("Open", &Door::Open);
//   }
// A class without a Describe of its own has its base's. One with its own begins with schema.Inherit<Base>().
template <class T>
class Schema {
 public:
  explicit Schema(Shape& shape) : shape_(shape) {}

  // Set by files, and kept by copies. See values.h for the types.
  template <class V, class Owner>
  FieldInfo& Field(std::string name, V Owner::* member) {
    return Add(std::move(name), member, detail::kValueType<V, true>);
  }

  // Kept by copies, but not set by files.
  template <class V, class Owner>
  void Copied(V Owner::* member) {
    Add({}, member, detail::kValueType<V, false>);
  }

  // A method that buttons and animation events may call. It takes nothing, or one value that a file can give.
  // One that returns Steps is started.
  template <class Result, class Owner>
  void Action(std::string name, Result (Owner::*method)()) {
    const auto call = [method](void* owner, const Data&) { Call(owner, method); };
    shape_.actions.push_back({std::move(name), call, detail::CheckNoArgument});
  }
  template <class Result, class Owner, class Argument>
  void Action(std::string name, Result (Owner::*method)(Argument)) {
    using V = std::remove_cvref_t<Argument>;
    const auto call = [method](void* owner, const Data& data) { Call(owner, method, data ? ReadAs<V>(data) : V{}); };
    shape_.actions.push_back({std::move(name), call, [](const Data& data) { ReadAs<V>(data); }});
  }

  template <class Base>
  void Inherit() {
    shape_.Inherit(ShapeOf<Base>(), [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); });
  }

  // Hooks of a lower order run first. The default is 0.
  void ExecutionOrder(int order) { shape_.execution_order = order; }

 private:
  template <class Member>
  FieldInfo& Add(std::string name, Member member, const ValueType& type) {
    const auto locate = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    return shape_.fields.emplace_back(FieldInfo{std::move(name), &type, locate});
  }

  template <class Method, class... Arguments>
  static void Call(void* owner, Method method, Arguments... arguments) {
    T& self = *static_cast<T*>(owner);
    if constexpr (std::is_same_v<decltype((self.*method)(arguments...)), Steps>) {
      self.Start((self.*method)(arguments...));
    } else {
      (self.*method)(arguments...);
    }
  }

  Shape& shape_;
};

namespace detail {

template <class T, class Describer>
void DescribeWith(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
  if constexpr (std::is_same_v<T, Describer>) {
    describe(schema);
  } else {
    schema.template Inherit<Describer>();
  }
}

template <class Pointer>
concept Inherited = std::is_same_v<Pointer, void (Component::*)()>;

}  // namespace detail

template <class T>
const Shape& ShapeOf() {
  static const Shape shape = [] {
    Shape made{ClassName(typeid(T))};
    if constexpr (detail::Described<T>) {
      Schema<T> schema(made);
      detail::DescribeWith(schema, &T::Describe);
    }
    return made;
  }();
  return shape;
}

template <class T>
const ComponentType& TypeOf() {
  using detail::Inherited;
  // A hook that is out of reach here is a private override.
  static const ComponentType type{ShapeOf<T>(), []() -> Component* { return new T; },
                                  {!requires {requires Inherited<decltype(&T::OnFixedStep)>;
}
, !requires { requires Inherited<decltype(&T::OnFrame)>; }, !requires {
  requires Inherited<decltype(&T::OnLateFrame)>;
}, !requires { requires Inherited<decltype(&T::OnGui)>; }, !requires { requires Inherited<decltype(&T::OnRendered)>; }
}  // namespace engine
}
;
return type;
}

}  // namespace engine
