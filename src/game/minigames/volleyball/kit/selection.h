#pragma once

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

namespace Assets::Scripts::All {

// Picks the item of type T that the pointer goes down on, and selects it when the pointer comes up. The owner calls
// Select once a frame. A touch that lands on the UI selects nothing.
template <class T>
class SelectSelecteble {
 public:
  static constexpr float kDoublePress = 0.5f;

  SelectSelecteble() {
    OnDoubleClick += [this](Ref<T>) { _lastSelectItem = nullptr; };
  }
  SelectSelecteble(const SelectSelecteble&) = delete;
  SelectSelecteble& operator=(const SelectSelecteble&) = delete;

  void Select() {
    if (Input::PointerWentDown()) {
      if (EventSystem::IsPointerOverUi()) return;
      const Ref<T> item = Physics::AtPointer().template Get<T>();
      if (!item) return;
      _selectableItem = item;
      if (Time::now() <= _clickTime + kDoublePress && _lastSelectItem == _selectableItem) {
        OnDoubleClick(_selectableItem);
      }
      _clickTime = static_cast<float>(Time::now());
      _lastSelectItem = _selectableItem;
    } else if (Input::PointerWentUp() && _selectableItem) {
      const Ref<T> item = std::exchange(_selectableItem, nullptr);
      item->Select();
    }
  }

  // The item pressed and not yet released.
  const Ref<T>& pressed() const { return _selectableItem; }

  Event<Ref<T>> OnMouseButtonDown, OnMouseButtonUp, OnDoubleClick;

 private:
  Ref<T> _selectableItem, _lastSelectItem;
  float _clickTime = 0;
};

}  // namespace Assets::Scripts::All
