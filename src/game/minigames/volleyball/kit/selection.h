#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/ui/event_system.h"

namespace Assets::Scripts::All::Abstract::Interfaces {

// Something that a tap selects.
class ISelectable {
 public:
  virtual void Select() = 0;
  virtual void UnSelect() = 0;

 protected:
  ~ISelectable() = default;
};

// Something that can hold still and go on.
class IPauseble {
 public:
  virtual void Pause() = 0;
  virtual void Restore() = 0;

 protected:
  ~IPauseble() = default;
};

}  // namespace Assets::Scripts::All::Abstract::Interfaces

namespace Assets::Scripts::All::Attributes {

// Marks an item type for which a double press is only a double click, and selects nothing:
//   static constexpr SelectableAttribute selectableAttribute{};
struct SelectableAttribute {
  bool DoubleCkicked = false;
};

template <class T>
concept CarriesSelectableAttribute = requires {
  { T::selectableAttribute } -> std::convertible_to<SelectableAttribute>;
};

}  // namespace Assets::Scripts::All::Attributes

namespace Assets::Scripts::All {

// What the selectors share: the item of type T that the pointer goes down on, and the double press. A touch that
// lands on the UI presses nothing.
template <class T>
class PointerSelector {
 public:
  static constexpr float kDoublePress = 0.5f;

  PointerSelector() {
    OnDoubleClick += [this](Ref<T>) { _lastSelectItem = nullptr; };
  }
  PointerSelector(const PointerSelector&) = delete;
  PointerSelector& operator=(const PointerSelector&) = delete;

  // The item pressed and not yet released.
  const Ref<T>& pressed() const { return _selectableItem; }

  Event<Ref<T>> OnMouseButtonDown, OnMouseButtonUp, OnDoubleClick;

 protected:
  ~PointerSelector() = default;

  // The item just pressed, or empty: nothing there, or a double press on a type that carries SelectableAttribute.
  Ref<T> Press() {
    if (EventSystem::IsPointerOverUi()) return nullptr;
    const Ref<T> item = Physics::AtPointer().template Get<T>();
    if (!item) return nullptr;
    _selectableItem = item;
    if (Time::now() <= _clickTime + kDoublePress && _lastSelectItem == _selectableItem) {
      OnDoubleClick(_selectableItem);
      if constexpr (Attributes::CarriesSelectableAttribute<T>) {
        _selectableItem = _lastSelectItem = nullptr;
        return nullptr;
      }
    }
    _clickTime = static_cast<float>(Time::now());
    _lastSelectItem = _selectableItem;
    return item;
  }

  // Forgets the item pressed.
  Ref<T> Release() { return std::exchange(_selectableItem, nullptr); }

 private:
  Ref<T> _selectableItem, _lastSelectItem;
  float _clickTime = 0;
};

// Picks the item that the pointer goes down on, and selects it when the pointer comes up. The owner calls Select once
// a frame.
template <class T>
class SelectSelecteble final : public PointerSelector<T> {
 public:
  void Select() {
    if (Input::PointerWentDown()) {
      this->Press();
    } else if (Input::PointerWentUp() && this->pressed()) {
      this->Release()->Select();
    }
  }
};

// Selects the item that the pointer goes down on and carries it with the pointer until it comes up; the item stands in
// the plane z = 0 meanwhile. The owner calls Select once a frame.
template <class T>
class MoveSelectable final : public PointerSelector<T> {
 public:
  // Each frame the item covers this times the frame's time of the way to the pointer.
  static constexpr float kFollowSpeed = 5;

  void Select() {
    if (Input::PointerWentDown()) {
      if (const Ref<T> item = this->Press()) {
        item->Select();
        this->OnMouseButtonDown(item);
      }
    } else if (Input::PointerWentUp() && this->pressed()) {
      const Ref<T> item = this->Release();
      this->OnMouseButtonUp(item);
      item->UnSelect();
    } else if (Input::PointerHeld() && this->pressed()) {
      Follow(*this->pressed());
      this->OnMouseButton(this->pressed());
    }
  }

  Event<Ref<T>> OnMouseButton;

 private:
  static void Follow(T& item) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec2 to = camera->ScreenToWorld(Input::pointer_position());
    item.object().set_position(Vec3(Lerp(item.object().xy(), to, Time::delta() * kFollowSpeed), 0));
  }
};

}  // namespace Assets::Scripts::All
