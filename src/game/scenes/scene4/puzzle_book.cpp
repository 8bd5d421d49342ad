#include "game/scenes/scene4/puzzle_book.h"

#include "game/toolkit/book_anim.h"

namespace {

const std::vector<std::string> kPraise{"zb-13", "zb-14", "zb-15", "zb-21", "zb-41", "zb-42", "zb-43"};
const std::vector<std::string> kConsolation{"zb-16", "zb-17", "zb-18"};
constexpr float kSceneOpens = 1.2f, kBeforeTheNextScene = 1;

}  // namespace

void Scene4::Describe(Schema<Scene4>&) {}

void Scene4::OnCreated() {
  zunaController = Require<PlayerController>("Zuna");
  marvikController = Require<PlayerController>("Marvik");
  puzzle1 = RequireObject("Puzzle1", Among::All);
  puzzle2 = RequireObject("Puzzle2", Among::All);
}

void Scene4::Listen(bool on) {
  Subscribe(DragGame::OnGameFinished, {this, &Scene4::EGameFinished}, on);
  Subscribe(DragGame::OnDropCorrect, {this, &Scene4::OnDropCorrectMet}, on);
  Subscribe(DragGame::OnDropWrong, {this, &Scene4::OnDropWrongMet}, on);
  Subscribe(DragGame::OnDropWrongNoPar, {this, &Scene4::DragGame_OnDropWrongNoPar}, on);
  Subscribe(DragGame::OnHelperFirst, {this, &Scene4::DragGame_OnHelperFirst}, on);
  Subscribe(DragGame::OnHelperSecond, {this, &Scene4::DragGame_OnHelperSecond}, on);
  Subscribe(book_anim::OnAnimEndedEvent, {this, &Scene4::OnAnim}, on);
}

void Scene4::OnFirstFrame() {
  ReadControl();
  Start(Process());
}

void Scene4::OnFrame() {
  // Testers finish a page again with Q.
  if (Input::KeyWentDown(Key::Q)) {
    game_ = true;
    Log::Info("Message");
  }
  Drive();
}

Steps Scene4::Process() {
  Start(StaticParams::AutoFade());
  co_await Seconds(kSceneOpens);

  co_await BookOpened();
  puzzle1->set_active(true);
  co_await Line(zunaController, "zb-10");
  PlayPage(puzzle1);
  // The reminder is the girl's reaction too, so that a piece placed meanwhile ends it rather than shares her mouth
  // with it.
  reaction_ = Start(Line(zunaController, "zb-11"));
  co_await reaction_;
  co_await While([this] { return game(); });

  // The page's cheer comes first, and then the boy.
  co_await cheer_;
  co_await Line(marvikController, "zb-20");
  co_await Line(marvikController, "f-1");

  puzzle1->set_active(false);
  Require<Animator>("Book")->Play("book_puzzle_2");
  co_await BookOpened();
  puzzle2->set_active(true);
  PlayPage(puzzle2);
  co_await While([this] { return game(); });

  co_await cheer_;
  co_await Seconds(kBeforeTheNextScene);
  StaticParams::MoveOn(Scenes::Scene4_End);
}

Steps Scene4::BookOpened() {
  co_await Until([this] { return bookAnimPlaying; });
  bookAnimPlaying = false;
}

void Scene4::PlayPage(const Ref<SceneObject>& page) {
  page_ = page;
  Cheer(false);
  OverrideLevelParams(kPiecesOnAPage, false, "", zunaController);
  StartGame();
}

// The praise for the last piece has cut in on the voice channel: the cheer waits for it, and for the channel, so that
// neither cuts the other off.
Steps Scene4::Say(std::string clip) {
  co_await reaction_;
  co_await While([] { return SoundEffectsController::isPlayingAny(); });
  co_await Line(zunaController, std::move(clip));
}

void Scene4::CutIn(const std::string& clip) {
  reaction_.Stop();
  zunaController->StopTalking();
  reaction_ = Start(Interrupt(zunaController, clip));
}

void Scene4::EGameFinished() {
  Log::Info("Finished!!!!!");
  // No hint after the last piece.
  StopHelper();
  // The pieces join into one picture, without their cuts.
  if (const Ref<SceneObject> whole = page_ ? page_->FindBelow("Whole") : nullptr) whole->set_active(true);
  Cheer(true);
  cheer_ = Start(Say("zb-19"));
}

void Scene4::Cheer(bool cheering) {
  for (const Ref<PlayerController>& child : {zunaController, marvikController}) {
    child->animPlayer()->SetBool("joy", cheering);
  }
}

void Scene4::OnDropCorrectMet(Ref<DragGame_Child>, Ref<DragGame_Parent>) {
  CutIn(Random::Pick(kPraise));
  SFX::Play("Zvyk zaleta", 1);
}

void Scene4::OnDropWrongMet(Ref<DragGame_Child>, Ref<DragGame_Parent>) { CutIn(Random::Pick(kConsolation)); }

void Scene4::DragGame_OnHelperFirst() {
  Log::Info("DragGame_OnHelperFirst");
  CutIn("zb-12");
}

void Scene4::DragGame_OnHelperSecond() {
  controlIsHard ? ToolSwipe() : Tooltip();
  Log::Info("DragGame_OnHelperSecond");
}
