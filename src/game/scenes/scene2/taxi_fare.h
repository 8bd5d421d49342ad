#pragma once

#include "game/prelude.h"
#include "game/toolkit/drag/drag_game.h"

namespace engine {
class WorldText;
}

// The taxi fare: the meter shows a fare, and the girl pays it with coins on the driver's money stand. Paying exactly
// the fare ends the scene; a coin that is too much comes back. Each coin placed while the fare is still short is
// replaced at its home by a new one of the same worth, so the child never runs out.
class Scene2 final : public DragGame {
 public:
  static constexpr int kLowestFare = 5, kHighestFare = 19;

  static void Describe(Schema<Scene2>& schema);

  int price() const { return price_; }
  int currentDeposit() const { return currentDeposit_; }

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Listen(bool on) override;
  Steps Process();
  Steps TooMuchMoney(Ref<DragGame_Child> coin, int worth);
  Steps Completed();
  // Slower than the engine's glide, and each coin finds its own spot on the stand.
  Steps MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) override;

  // The handlers of the engine's events.
  void OnDropMoney(Ref<DragGame_Child> coin, Ref<DragGame_Parent> stand);
  void DragGame_OnHelperFirst();
  void ShowSilhouette();
  void HideSilhouette();

  void ShowCoins();
  void SpawnMoney(const Ref<DragGame_Child>& old);
  void RefreshText();
  void Praise();
  void ArmForOneCoin();
  // A finger that brings a coin of 1, which always fits while the fare is short.
  void ShowHint();
  void HideHint();

  Ref<PlayerController> zunaController;
  Ref<WorldText> TextCurrentDeposit, priceText;
  Ref<SceneObject> StandFOrMoney, pos, silhouette, clouds;
  std::vector<Ref<SceneObject>> coins;
  int price_ = 0, currentDeposit_ = 0, placedCoins_ = 0;
  Zuv_Tutorials::FingerTutorial hint_;
};
