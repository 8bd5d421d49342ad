/*
 * Draws groups of visuals in front of each other by their height in the scene. Each group records
 * its visuals' orders at creation and is shifted from those, so repeated sorting does not add up.
 * The controller repeats the sort in an endless coroutine, the first time after one interval.
 */
#include "game/toolkit/depth_sorting.h"

namespace {

// The orders that one character takes up.
constexpr int kLayerStep = 20;

}  // namespace

void LayerWorker::Describe(Schema<LayerWorker>& schema) {
  schema.Field("isAllowedChangeLayer", &LayerWorker::isAllowedChangeLayer);
}

void LayerWorker::OnCreated() {
  for (const Ref<Visual>& visual : object().GetAllBelow<Visual>(Among::All)) {
    list_defaultOrderParams_.push_back({visual, visual->order()});
  }
}

void LayerWorker::SetTemp__OrderInLayer(int step) {
  if (isAllowedChangeLayer) Shift(step);
}

void LayerWorker::Shift(int step) {
  for (const auto& [visual, order] : list_defaultOrderParams_) {
    // A visual of order 3 gets 43 at step 40, and 23 at step 20 the next time.
    if (visual) visual->set_order(order + step);
  }
}

void LayerController::Describe(Schema<LayerController>& schema) {
  schema.Field("updateIntencity", &LayerController::updateIntencity_);
  schema.Field("list_LayerElements", &LayerController::list_LayerElements_);
}

void LayerController::SortByHeight(std::vector<Ref<LayerWorker>> workers) {
  std::erase_if(workers, [](const Ref<LayerWorker>& worker) { return !worker; });
  // Stable, so groups at equal heights keep their list order and do not flicker.
  std::ranges::stable_sort(workers, std::greater{}, [](const auto& worker) { return worker->object().xy().y; });
  // A group that may not change its layer still uses up a place.
  for (int place = 0; const Ref<LayerWorker>& worker : workers) worker->SetTemp__OrderInLayer(kLayerStep * place++);
}

Steps LayerController::KeepSorting() {
  for (;;) {
    co_await Seconds(updateIntencity_);
    SortByHeight(list_LayerElements_);
  }
}
