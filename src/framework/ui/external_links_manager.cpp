/*
 * Gives each link view a wrapper that joins the ordered views and passes their visibility changes
 * on to it. Add and DeleteLink both go through Drop, which takes wrappers off the list and then
 * off the stack. The stack is handed the wrappers' addresses, so they live in a std::list, whose
 * nodes do not move.
 */
#include "framework/ui/external_links_manager.h"

#include <list>

namespace Zuv {
namespace {

constexpr int kStaticOrder = -1000;

// Stands for a link view in the stack.
struct ExternalLinkOrderedView final : Tracked, IOrderedView {
  ExternalLinkOrderedView(Ref<Tracked> life, IExternalLinkView* view) : life(std::move(life)), view(view) {}

  void OnVisibilityChanged(bool visible) override {
    // The plain pointer does not keep the view alive, so life is asked before it is used.
    if (life) view->Show(visible);
  }

  Ref<Tracked> life;
  IExternalLinkView* view;
};

Slot<std::list<ExternalLinkOrderedView>> wrappers;

// Takes the wrappers out of the list first, since the stack may call back.
template <class Matches>
void Drop(Matches matches) {
  std::list<ExternalLinkOrderedView> dropped;
  for (auto each = wrappers->begin(); each != wrappers->end();) {
    // The iterator steps on before the splice, which carries the node over to the other list. The
    // node is not copied, so RemoveView gets the same address that AddView got.
    if (const auto wrapper = each++; matches(*wrapper)) dropped.splice(dropped.end(), *wrappers, wrapper);
  }
  for (const ExternalLinkOrderedView& wrapper : dropped) OrderedViewsManager::RemoveView(&wrapper);
}

}  // namespace

void ExternalLinksManager::Add(Ref<Tracked> life, IExternalLinkView* view) {
  if (!view) return Log::Error("ExternalLink Views: You trying add is NULL");
  // Dead wrappers go first, or a new view at a reused address could be taken for the old one.
  Drop([](const ExternalLinkOrderedView& wrapper) { return !wrapper.life; });
  const auto known = std::ranges::find(*wrappers, view, &ExternalLinkOrderedView::view);
  auto& wrapper = known != wrappers->end() ? *known : wrappers->emplace_back(std::move(life), view);
  OrderedViewsManager::AddView(&wrapper, view->IsStatic() ? kStaticOrder : 0);
}

void ExternalLinksManager::DeleteLink(const IExternalLinkView* externalLink) {
  if (!externalLink) return Log::Error("ExternalLink Views: You trying delete is NULL");
  Drop([&](const ExternalLinkOrderedView& wrapper) { return wrapper.view == externalLink; });
}

}  // namespace Zuv
