#pragma once

#include "engine/prelude.h"

namespace Zuv {

// Something that lies over the game and gives way to whatever lies higher. It may be told the same thing twice.
class IOrderedView {
 public:
  virtual void OnVisibilityChanged(bool visible) = 0;

 protected:
  ~IOrderedView() = default;
};

// The stack of views over the game. Only those of the highest order show, and a full-screen ad hides them all.
// A view is also a Tracked, and drops out when it dies.
class OrderedViewsManager {
 public:
  // Order 0 means above everything.
  template <class View>
  static void AddView(View* view, int order) {
    Add({view, view, order});
  }
  // The view itself is told nothing.
  static void RemoveView(const IOrderedView* view);
  static void SetVisibility(bool visible);
  // A simple refresh tells the top group and the one right below it.
  static void Refresh(bool simple);

  struct ViewNode {
    Ref<Tracked> life;
    IOrderedView* value;
    int order;
  };

 private:
  static void Add(ViewNode node);
};

}  // namespace Zuv
