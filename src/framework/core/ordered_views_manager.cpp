/*
 * Keeps a list of views sorted by order and tells them to show or hide as the list or the ad state
 * changes. Add, RemoveView and SetVisibility change the shared state, then call Refresh, which
 * goes from the top down and passes each result through Tell. Visibility is worked out afresh from
 * the order at the back of the list, so the list must stay sorted. Views may call back into the
 * manager while they are told, so positions in the list must not be kept across such a call.
 */
#include "framework/core/ordered_views_manager.h"

#include "framework/core/ads_interop.h"

namespace Zuv {
namespace {

using ADS::Core::AdsInterop;
using ViewNode = OrderedViewsManager::ViewNode;

struct State {
  State() {
    AdsInterop::OnFullscreenAdVisibilityChanged += [](bool ad) { OrderedViewsManager::SetVisibility(!ad); };
  }

  std::vector<ViewNode> stack;  // From the bottom up.
  bool global_visible = !AdsInterop::isFullscreenAdVisible();
};

Slot<State> state;

// Drops nodes whose view has died before handing out the list, since their raw `value` pointer
// must no longer be called.
std::vector<ViewNode>& Stack() {
  std::erase_if(state->stack, [](const ViewNode& node) { return !node.life; });
  return state->stack;
}

auto Find(const IOrderedView* view) { return std::ranges::find(state->stack, view, &ViewNode::value); }

// A view that fails leaves the stack.
bool Tell(IOrderedView& view, bool visible) {
  if (Utils::Try("Ordered View", [&] { view.OnVisibilityChanged(visible); })) return true;
  OrderedViewsManager::RemoveView(&view);
  return false;
}

}  // namespace

void OrderedViewsManager::Add(ViewNode node) {
  if (!node.value) return Log::Error("Ordered Views: You trying add is NULL");
  std::vector<ViewNode>& stack = Stack();
  const int asked = node.order;
  if (stack.empty()) {
    node.order = asked == 0 ? 1 : asked;
    stack.push_back(node);
    return Refresh(false);
  }

  const ViewNode top = stack.back();
  // With a top order of 5, asking for 0 gives 6, asking for -1 gives 1, and other numbers stand as
  // they are.
  const int order = asked == -1 ? 1 : asked == 0 ? top.order + 1 : asked;
  if (const auto known = Find(node.value); known != stack.end()) {
    if (known->order == order || (asked == 0 && known->order == top.order)) return;
    // `node.order` still holds the order asked for, so the second Add works it out against the
    // list without this view. RemoveView may refresh and so change the list, which makes `known`
    // unusable from here.
    RemoveView(node.value);
    return Add(node);
  }

  node.order = order;
  // The upper bound puts a newcomer after its equals and keeps the highest order at the back.
  stack.insert(std::ranges::upper_bound(stack, order, {}, &ViewNode::order), node);
  if (order >= top.order) return Refresh(true);
  const IOrderedView& top_view = *top.value;
  Log::Info("Ordered Views: You added new View with low order and call hide. Your order: {} < top order: {} of {}",
            order, top.order, FullClassName(typeid(top_view)));
  Tell(*node.value, false);
}

void OrderedViewsManager::RemoveView(const IOrderedView* view) {
  if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
  const auto found = Find(view);
  if (found == state->stack.end()) return;
  const bool was_top = found + 1 == state->stack.end();
  state->stack.erase(found);
  if (was_top) Refresh(true);
}

void OrderedViewsManager::SetVisibility(bool visible) {
  if (std::exchange(state->global_visible, visible) != visible) Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
  // A view may change the stack while it is told, so walk a copy and ask the real one each time.
  const std::vector<ViewNode> nodes = Stack();
  int hidden_order = 0;
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (!node->life || Find(node->value) == state->stack.end()) continue;
    const bool visible = state->global_visible && node->order == state->stack.back().order;
    // With orders 1, 3, 3, 7, a simple refresh shows 7, hides both 3s and stops on reaching 1.
    if (simple && state->global_visible && !visible) {
      if (hidden_order != 0 && hidden_order != node->order) return;
      hidden_order = node->order;
    }
    if (!Tell(*node->value, visible)) return;
  }
}

}  // namespace Zuv
