#pragma once

#include "framework/core/ordered_views_manager.h"

namespace Zuv {

// Something on the screen that leads out of the game, and hides under any dialogue.
class IExternalLinkView {
 public:
  // A static link lies below all dialogues; any other goes on top.
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;

 protected:
  ~IExternalLinkView() = default;
};

// Keeps link views among the ordered views. A view is also a Tracked, and deletes its link when it is disabled.
class ExternalLinksManager {
 public:
  template <class View>
  static void AddLink(View* externalLink) {
    Add(externalLink, externalLink);
  }
  static void DeleteLink(const IExternalLinkView* externalLink);

 private:
  static void Add(Ref<Tracked> life, IExternalLinkView* view);
};

}  // namespace Zuv
