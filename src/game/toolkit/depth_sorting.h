#pragma once

#include "engine/graphics/visual.h"
#include "engine/prelude.h"

// A group of pictures that is sorted as one. It remembers the orders that they had when it was created.
class LayerWorker final : public Component {
 public:
  static void Describe(Schema<LayerWorker>& schema);

  bool isAllowedChangeLayer = true;

  void SetTemp__OrderInLayer(int step);
  void ReturnDefault__OrderInLayer() { Shift(0); }

  void OnCreated() override;

 private:
  struct OrdersLayerParams {
    Ref<Visual> currentSprite;
    int defaultOrderInLayer = 0;
  };

  void Shift(int step);

  std::vector<OrdersLayerParams> list_defaultOrderParams_;
};

// Keeps whichever group stands lower on the screen in front of the others.
class LayerController final : public Component {
 public:
  static void Describe(Schema<LayerController>& schema);

  // Once: from the highest down, they get the steps 0, 20, 40...
  static void SortByHeight(std::vector<Ref<LayerWorker>> workers);

  void OnFirstFrame() override { Start(KeepSorting()); }

 private:
  Steps KeepSorting();

  // Seconds between sortings.
  float updateIntencity_ = 0.5f;
  std::vector<Ref<LayerWorker>> list_LayerElements_;
};
