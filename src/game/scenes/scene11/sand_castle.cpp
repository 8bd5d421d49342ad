/*
 * Runs the scene as one coroutine, Process, while OnFrame answers the pointer beside it. Dig swaps
 * in the next figure and readies the cleaning through SetCleaner, which also lets OnFrame past its
 * first check. Figure then opens the rubbing with OpenPass and waits until the mask camera reports
 * it cleared. Both sides touch the Cleaning instance, the progress bar, the finger hint and the
 * workers' animations, so each figure has to be dug before it is opened.
 */
#include "game/scenes/scene11/sand_castle.h"

#include "engine/graphics/particles.h"
#include "engine/ui/ui_slider.h"
#include "game/prelude.h"
#include "game/scenes/clothing/clothing.h"
#include "game/toolkit/cleaning/cleaning.h"
#include "game/toolkit/cleaning/mask_camera.h"

namespace {

constexpr char kSandSound[] = "Делает замок из песка";
const std::vector<std::string> kPraise{"zb-82", "zb-83"};
// Just above the mask's threshold, so the bar is full when the figure shows.
constexpr float kBarFull = 0.3035555f;
constexpr float kDigSeconds = 1, kFormSeconds = 3, kLastDigSeconds = 2, kHillsSeconds = 2;
constexpr float kReminderAfter = 5, kAfterPraise = 2, kBeforeCastle = 1.5f, kAfterCastle = 3;
constexpr double kRubAfter = 0.2;
// A worker counts as standing at pos1 only within this distance, so one who is still walking up
// gets no spade.
constexpr float kSamePlace = 0.00001f;

}  // namespace

void Scene11::Describe(Schema<Scene11>& schema) {
  // Not marked Required like the rest: OnLoaded checks the size, which covers an empty list too.
  schema.Field("masFigures", &Scene11::masFigures);
  schema.Field("particleOnArm", &Scene11::particleOnArm).Required();
  schema.Field("psSmokeInWork", &Scene11::psSmokeInWork).Required();
  schema.Field("pos1", &Scene11::pos1).Required();
  schema.Field("spade_papa", &Scene11::spade_papa).Required();
  schema.Field("spade_mama", &Scene11::spade_mama).Required();
  schema.Field("spade_zuna", &Scene11::spade_zuna).Required();
  schema.Field("dust", &Scene11::dust).Required();
  schema.Field("progress_bar", &Scene11::progress_bar).Required();
  schema.Field("transformFingerTutorial", &Scene11::transformFingerTutorial).Required();
}

void Scene11::OnLoaded() {
  // Three are shown, and the first of the shuffle never is.
  if (masFigures.size() < 4) throw std::invalid_argument("the sand castle needs four figures or more");
}

void Scene11::OnCreated() {
  FindFamily();
  fig4 = RequireObject("fig4", Among::All);
  goInterface = RequireObject("Interface", Among::All);
  goCleaningController = RequireObject("CleaningController", Among::All);
  goHills = RequireObject("Hills", Among::All);
  psSplash2 = Require<Particles>("Splash2", Among::All);
  psSmoke = Require<Particles>("psSmoke", Among::All);
  goDragSplash = Require<Particles>("Splash_Drag", Among::All);
  goDragSplash->set_emitting(false);
  randomRaw_ = StaticParams::GenerateRandomMas(static_cast<int>(masFigures.size()));
}

void Scene11::OnFirstFrame() {
  progress_bar->object().set_active(false);
  progress_bar->set_range(0, kBarFull);
  EntityPlayer::WearSaved(marvikController, {.hands = false});
  if (const Ref<SpriteView> cover = dust->Get<SpriteView>()) cover->set_alpha(1);
  Start(Process());
}

Steps Scene11::Process() {
  co_await FadeIn();
  co_await Line(zunaController, "zb-78");
  co_await Line(zunaController, "zb-79");

  // The new figure comes first, the one it replaces second. The first dig has nothing to replace,
  // so it hides figure(2), which the second dig will show.
  co_await Dig(figure(1), figure(2));
  co_await Figure(papaController, "zb-74", true, "Pos2");
  co_await Dig(figure(2), figure(1));
  co_await Figure(mamaController, "zb-75", false, "Pos2_mama");
  co_await Dig(figure(3), figure(2));
  co_await Figure(zunaController, "zb-77", false, "Pos3");

  zunaController->object().set_local_angles(Vec3(0, 180, 0));
  co_await Line(zunaController, "zb-73");
  co_await Line(zunaController, "zb-76");

  // The last dig: the castle.
  co_await StartDigging();
  // The particles run without HillsStart this time: that would call SetCleaner and set up another
  // rubbing, and the castle is not rubbed.
  Particles_Start();
  co_await Seconds(kLastDigSeconds);
  figure(3)->set_active(false);
  fig4->set_active(true);
  Particles_Stop();
  co_await StopDigging();

  co_await AnyLine(zunaController, kPraise);
  co_await Line(zunaController, "zb-84");
  marvikController->animPlayer()->SetBool("joy", true);
  co_await Seconds(kAfterCastle);
  TakePhoto(Scenes::Scene11, Scenes::Scene11ValleyBall);
}

// Returns one second into the digging with the boy still at it, so the caller can time its own
// effects; StopDigging has to follow to take the spade away.
Steps Scene11::StartDigging() {
  co_await WalkTo(marvikController, "SpadePos");
  marvikController->object().FindBelow("Spade")->set_active(true);
  marvikController->animPlayer()->Play("spade_work");
  SFX::Play(kSandSound);
  co_await Seconds(kDigSeconds);
}

Steps Scene11::StopDigging() {
  marvikController->object().FindBelow("Spade")->set_active(false);
  co_await WalkTo(marvikController, "SpadePosDef", WalkDirection::inverse);
}

// HillsStart runs alongside rather than being awaited: it swaps the figures after 2 seconds, and
// the particles go on until 3, so the swap falls inside the effect. Shortening kFormSeconds below
// kHillsSeconds would end the particles before the figure appears.
Steps Scene11::Dig(Ref<SceneObject> show, Ref<SceneObject> hide) {
  co_await StartDigging();
  Particles_Start();
  Start(HillsStart(show, hide));
  co_await Seconds(kFormSeconds);
  Particles_Stop();
  co_await StopDigging();
}

// One round of rubbing with one helper. With hint set, the finger shows at once; otherwise it
// appears only if no rub has begun by the time ReminderCheck runs.
Steps Scene11::Figure(Ref<PlayerController> worker, std::string name_line, bool hint, std::string leave_to) {
  worker->Walk("Pos1");
  // The girl speaks on her way; the parents are there first.
  if (worker != zunaController) co_await Arrival(worker);
  co_await Line(zunaController, "zb-73");
  co_await Line(zunaController, name_line);
  if (hint) PlayFingerTutorial();
  OpenPass();
  // This wait runs its full length even if the child finishes sooner, so the praise comes at least
  // 5 seconds after OpenPass.
  co_await Seconds(kReminderAfter);
  ReminderCheck();
  co_await Until([] { return MaskCamera::Instance()->isCleared; });
  // A hint that began while a rub was already under way is over with its figure.
  StopFingerTutorial();
  // The praise cuts in on the reminder: both are the girl's, and a reminder left waiting on her would be said again.
  reminder_.Stop();
  zunaController->StopTalking();
  worker->animPlayer()->Play("idle");
  co_await Interrupt(zunaController, Random::Pick(kPraise));
  worker->animPlayer()->Play("idle");
  worker->Walk(leave_to);
  marvikController->animPlayer()->Play("joy");
  co_await Seconds(worker == zunaController ? kBeforeCastle : kAfterPraise);
}

void Scene11::OpenPass() {
  progress_bar->object().set_active(true);
  Cleaning::instance()->isCleaning = true;
}

void Scene11::ReminderCheck() {
  // No reminder once rubbing has begun, or when the cleaning is no longer open.
  if (Cleaning::instance()->GetStartCleaning() || !Cleaning::instance()->isCleaning) return;
  reminder_ = Start(Helper());
  PlayFingerTutorial();
  progress_bar->set_value(0);
}

Steps Scene11::HillsStart(Ref<SceneObject> show, Ref<SceneObject> hide) {
  goHills->set_active(true);
  co_await Seconds(kHillsSeconds);
  // The cleaning is set up before the figures change places, and the hills go last, so they are
  // still there during the swap.
  SetCleaner();
  hide->set_active(false);
  show->set_active(true);
  goHills->set_active(false);
}

Steps Scene11::Helper() {
  // The conditions are looked at only after both lines and the pause, so a rub that begins halfway
  // does not cut the words short. Figure ends the loop early through reminder_.
  do {
    co_await Line(zunaController, "zb-80");
    co_await Line(zunaController, "zb-81");
    co_await Seconds(kReminderAfter);
  } while (!Cleaning::instance()->GetStartCleaning() && Cleaning::instance()->isCleaning);
}

void Scene11::SetCleaner() {
  // Nothing here sets this back to false, so from the first figure on OnFrame runs to the end of
  // the scene, and between figures isCleaning and B_End hold it back.
  startCleaning = true;
  goInterface->set_active(true);
  goCleaningController->set_active(true);
  Cleaning::instance()->Init();
}

void Scene11::PlayFingerTutorial() {
  if (MaskCamera::Instance()->isCleared || Cleaning::instance()->GetStartCleaning()) return;
  // The swipe loops endlessly, so the old one is stopped before a new one takes its handle;
  // otherwise nothing could stop it.
  StopFingerTutorial();
  Log::Info("FINGER");
  fingerTutorial = FingerTutorial(Swipe(*transformFingerTutorial, Directions::Left).SetLoops(Tween::kEndless));
  fingerTutorial.Play();
}

void Scene11::StopFingerTutorial() {
  if (!fingerTutorial) return;
  Log::Info("stop");
  fingerTutorial.Stop();
  // Emptied so that the next call returns at the check above; OnFrame calls this on every frame of
  // a rub.
  fingerTutorial = {};
}

void Scene11::Particles_Start() {
  for (const Ref<Particles>& each : {psSplash2, psSmoke}) {
    each->object().set_active(true);
    each->Play();
  }
  Log::Info("Particles_Start");
}

// Leaves both objects active and only stops the effects, unlike Particles_Stop_work, which
// switches its object off.
void Scene11::Particles_Stop() {
  psSplash2->Stop();
  psSmoke->Stop();
  Log::Info("Particles_Stop");
}

void Scene11::Particles_Start_work() { psSmokeInWork->object().set_active(true); }

void Scene11::Particles_Stop_work() { psSmokeInWork->object().set_active(false); }

// Gives the spade to the first of the three found at pos1 and stops looking, so one call sets at
// most one person digging.
void Scene11::CheckWorkPerson() {
  if (Cleaning::instance()->B_End()) return;
  const std::array<std::pair<Ref<PlayerController>, Ref<SceneObject>>, 3> workers{
      {{papaController, spade_papa}, {mamaController, spade_mama}, {zunaController, spade_zuna}}};
  for (const auto& [worker, spade] : workers) {
    if (Distance(worker->object().position(), pos1->position()) > kSamePlace) continue;
    worker->animPlayer()->Play("spade_work");
    spade->set_active(true);
    return;
  }
}

void Scene11::PutSpadesAway() {
  const std::array<std::pair<Ref<PlayerController>, Ref<SceneObject>>, 3> workers{
      {{papaController, spade_papa}, {mamaController, spade_mama}, {zunaController, spade_zuna}}};
  for (const auto& [worker, spade] : workers) {
    // Nobody digs on without a spade.
    if (spade->active() && worker->animPlayer()->state() == "spade_work") worker->animPlayer()->Play("idle");
    spade->set_active(false);
  }
}

// A press arms the rub, holding it drives the effects, and letting go clears them.
void Scene11::OnFrame() {
  if (!startCleaning) return;
  const Ref<Cleaning> cleaning = Cleaning::instance();
  const auto pointer = [] {
    const Vec2 world = Camera::main()->ScreenToWorld(Input::pointer_position());
    return Vec3(world, 0);
  };
  if (Input::PointerWentDown() && cleaning->isCleaning) {
    Log::Info("Particle");
    pressed = true;
    SFX::PlayLoop(kSandSound);
    particleOnArm->object().set_active(true);
    particleOnArm->object().set_position(pointer());
    time = Time::now();
    StopFingerTutorial();
  }
  // If the cleaning ends or closes under a held finger, this fails while pressed is still true, so
  // the branch below stops the sound and the digging without waiting for the release.
  if (pressed && Input::PointerHeld() && !cleaning->B_End() && cleaning->isCleaning) {
    // A mere tap sets nobody digging: pressed at 10.0, the effects start on the first frame after
    // 10.2.
    if (Time::now() - time > kRubAfter) {
      particleOnArm->Play();
      Particles_Start_work();
      particleOnArm->object().set_position(pointer());
      CheckWorkPerson();
      StopFingerTutorial();
    }
  } else if (pressed || cleaning->B_End()) {
    // A release comes through here once, since pressed is cleared, but while B_End holds this
    // branch runs on every frame.
    if (pressed) Log::Info("END");
    pressed = false;
    SFX::StopLoop(kSandSound);
    particleOnArm->Stop();
    particleOnArm->object().set_active(false);
    Particles_Stop_work();
    PutSpadesAway();
    // Lifting the finger midway keeps the bar and its progress; it goes only when the figure is
    // done.
    if (cleaning->B_End()) {
      progress_bar->set_value(0);
      progress_bar->object().set_active(false);
    }
  }
}
