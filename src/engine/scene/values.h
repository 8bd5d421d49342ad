#pragma once

#include <optional>

#include "engine/core/names.h"
#include "engine/scene/shape.h"

namespace engine {

// How a field's value is read from a file. A field may be:
//   bool, int, float, std::string, an enum class (by name), Data (kept as written)
//   Vec2, Vec3, Vec4, Rect ([x, y, ...]; one number stands for all), Color ("#rrggbb", "#rrggbbaa" or [r, g, b, a])
//   a Ref to a SceneObject or a component
//   a std::vector, std::array or std::optional of any of these
//   a record with `static void Describe(Schema<Record>&)`
//   a class with `static Class Read(const Data&, const Reading&)` and, if it holds Refs, `Repoint(const Repointing&)`

void ReadValue(bool& value, const Data& data, const Reading&);
void ReadValue(int& value, const Data& data, const Reading&);
void ReadValue(std::int64_t& value, const Data& data, const Reading&);
void ReadValue(float& value, const Data& data, const Reading&);
void ReadValue(std::string& value, const Data& data, const Reading&);
void ReadValue(Data& value, const Data& data, const Reading&);
void ReadValue(Vec2& value, const Data& data, const Reading&);
// Two numbers leave z as it was.
void ReadValue(Vec3& value, const Data& data, const Reading&);
void ReadValue(Vec4& value, const Data& data, const Reading&);
void ReadValue(Rect& value, const Data& data, const Reading&);
void ReadValue(Color& value, const Data& data, const Reading&);
void ReadValue(Ref<SceneObject>& value, const Data& data, const Reading& reading);

// Defined in schema.h.
template <class T>
const Shape& ShapeOf();

namespace detail {

template <class T>
concept Described = requires { &T::Describe; };

[[noreturn]] void FailEnum(const Data& data, std::span<const std::string_view> names);
[[noreturn]] void FailComponent(const Data& data, const SceneObject& object, const std::type_info& wanted);
void ReadRecord(const Shape& shape, void* record, const Data& data, const Reading& reading);

}  // namespace detail

template <class E>
  requires std::is_enum_v<E>
void ReadValue(E& value, const Data& data, const Reading&) {
  const std::optional<E> parsed = ParseEnum<E>(data.text());
  if (!parsed) detail::FailEnum(data, kEnumNames<E>);
  value = *parsed;
}

template <class T>
void ReadValue(Ref<T>& value, const Data& data, const Reading& reading) {
  Ref<SceneObject> object;
  ReadValue(object, data, reading);
  value = object ? object->Get<T>() : nullptr;
  if (object && !value) detail::FailComponent(data, *object, typeid(T));
}

template <class T>
void ReadValue(std::vector<T>& values, const Data& data, const Reading& reading) {
  values.clear();
  for (const Data& item : data.items()) {
    T value{};
    ReadValue(value, item, reading);
    values.push_back(std::move(value));
  }
}

template <class T, size_t count>
void ReadValue(std::array<T, count>& values, const Data& data, const Reading& reading) {
  if (data.items().size() != count) data.Fail("expected a list of " + std::to_string(count));
  for (size_t i = 0; i < count; ++i) ReadValue(values[i], data.items()[i], reading);
}

template <class T>
void ReadValue(std::optional<T>& value, const Data& data, const Reading& reading) {
  if (data.is_null()) return value.reset();
  ReadValue(value.emplace(), data, reading);
}

template <class T>
  requires detail::Described<T> || requires { &T::Read; }
void ReadValue(T& value, const Data& data, const Reading& reading) {
  if constexpr (requires { &T::Read; }) {
    value = T::Read(data, reading);
  } else {
    detail::ReadRecord(ShapeOf<T>(), &value, data, reading);
  }
}

template <class T>
T ReadAs(const Data& data, const Reading& reading = {}) {
  T value{};
  ReadValue(value, data, reading);
  return value;
}

template <class T>
void RepointValue(T& value, const Repointing& twins) {
  if constexpr (requires { twins(value); }) {
    twins(value);
  } else if constexpr (requires { value.Repoint(twins); }) {
    value.Repoint(twins);
  } else if constexpr (detail::Described<T>) {
    ShapeOf<T>().Repoint(&value, twins);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) RepointValue(*value, twins);
  } else if constexpr (requires { requires std::is_class_v<typename T::value_type>; }) {
    for (auto& item : value) RepointValue(item, twins);
  }
}

}  // namespace engine
