#pragma once

#include "game/prelude.h"
#include "game/toolkit/drag/drag_game.h"

// The picture book on the lobby's table: two pages, each a picture in six pieces that the child puts back over its
// faint copy. The girl praises each piece and cheers a finished page; the boy asks for the next one.
class Scene4 final : public DragGame {
 public:
  static constexpr int kPiecesOnAPage = 6;

  static void Describe(Schema<Scene4>& schema);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Listen(bool on) override;
  Steps Process();
  // The book has opened or turned its page.
  Steps BookOpened();
  // Arms the game for the six pieces of the page.
  void PlayPage(const Ref<SceneObject>& page);
  // The girl's cheer for a finished page, once the praise for its last piece is over.
  Steps Say(std::string clip);
  // The children cheer a finished page until the next one.
  void Cheer(bool cheering);
  // The girl cuts in on whatever is said.
  void CutIn(const std::string& clip);

  void EGameFinished();
  void OnDropCorrectMet(Ref<DragGame_Child> piece, Ref<DragGame_Parent> target);
  void OnDropWrongMet(Ref<DragGame_Child> piece, Ref<DragGame_Parent> target);
  void DragGame_OnDropWrongNoPar() {}
  void DragGame_OnHelperFirst();
  void DragGame_OnHelperSecond();
  void OnAnim(bool ended) { bookAnimPlaying = ended; }

  Ref<PlayerController> zunaController, marvikController;
  Ref<SceneObject> puzzle1, puzzle2, page_;
  bool bookAnimPlaying = false;
  // The girl's reaction that plays, and her cheer for the page.
  StepsHandle reaction_, cheer_;
};
