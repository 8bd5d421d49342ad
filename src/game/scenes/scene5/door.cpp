/*
 * Runs one door of the corridor, from the touch to the end of the resident's answer. Action ends
 * the hints, turns the sign and sets off the effect for the door's type, then starts Click, which
 * leads through Say to OnFinished, the event that Scene5 waits for. The sign's face appears
 * separately, when the turn reports back through OnTableTurned. For a resident who wants
 * something, Scene5 later calls GetThing to send it from the trolley to the door.
 */
#include "game/scenes/scene5/door.h"

#include "game/scenes/scene5/corridor.h"
#include "game/toolkit/animator_events.h"

namespace {

constexpr float kFingerScale = 0.8f;
constexpr float kAfterLineSeconds = 1;
constexpr float kPulse = 1.1f, kPulseSeconds = 0.4f;
// One id for the nameboard tweens of all doors, both pulse and blink: switching either off kills
// every tween that has it. Hint at one board at a time.
constexpr int kNameboardTweens = 0;
constexpr Color kBlinkColor = Color::Bytes(250, 247, 126);
constexpr Color kNameboardColor = Color::Bytes(255, 240, 214);
constexpr float kFlySpeed = 5, kFlyWithin = 0.005f, kFadeSpeed = 1;

// What each resident does when the door is touched: its effect is played by the door.
struct Answer {
  // An empty sound means that the girl's line comes with no sound before it.
  std::string_view sound, line;
};
Answer AnswerOf(DoorType type) {
  switch (type) {
    case DoorType::nosorog:
      return {"richanie", "zb-25"};
    case DoorType::giraffe:
      return {"", "zb-27"};
    case DoorType::lenivec:
      return {"zevanie", "zb-28"};
    case DoorType::bizon:
      return {"m-1", "zb-29"};
    case DoorType::bober:
      return {"m-2", "zb-30"};
    case DoorType::coon:
      return {"m-3", "zb-31"};
    case DoorType::cat:
      return {"", "zb-32"};
    case DoorType::reserved:
      return {"", "zb-33"};
    case DoorType::brulo:
      return {"", "zb-34"};
  }
  return {};
}

// A name that is not found is passed over, and the door still answers.
void Activate(std::string_view name) {
  if (const Ref<SceneObject> effect = Helpers::Find(name)) effect->set_active(true);
}

}  // namespace

void Scene5_Door::Describe(Schema<Scene5_Door>& schema) {
  schema.Field("thisDoorType", &Scene5_Door::thisDoorType).Required();
  schema.Field("isClichOnDoorDone", &Scene5_Door::isClichOnDoorDone);
}

// An object without a parent is its own root.
SceneObject& Scene5_Door::root() const {
  SceneObject* top = &object();
  while (const Ref<SceneObject> parent = top->parent()) top = parent.get();
  return *top;
}

void Scene5_Door::OnCreated() {
  // Searches the whole prop, inactive objects included, and keeps the first match. A name that is
  // missing gives null.
  const auto below = [this](std::string_view name) -> Ref<SceneObject> {
    Ref<SceneObject> found;
    root().ForEach(Among::All, [&](SceneObject& each) {
      if (!found && each.name() == name) found = &each;
    });
    return found;
  };
  if (const Ref<SceneObject> number = below("Number room")) currrentTextMeshRoomNumber = number->Get<WorldText>();
  TableFace = below("TableFace");
  // Fly reads this place unchecked, so a prop whose resident can want a thing needs the point.
  myWantedThingTransform = below("PodnosPoint");
  OnAnimatorEvents::OnTableTurned += {this, &Scene5_Door::OnTableTurned};
}

void Scene5_Door::OnDestroyed() { OnAnimatorEvents::OnTableTurned -= {this, &Scene5_Door::OnTableTurned}; }

void Scene5_Door::OnFirstFrame() {
  // Taken before any pulse, as this is the size that NameboarsScaling returns the board to.
  curNameboardScale = Vec2(nameboard().local_scale());
  if (thisDoorType == DoorType::giraffe) {
    StaticParams::SetLayer("Jiraffe_papa", "Background");
    StaticParams::SetOrderInLayer("Jiraffe_papa", -20);
    StaticParams::SetOrderInLayer("WalllGiraffe", -30);
  }
}

void Scene5_Door::OnTableTurned(SceneObject& turned) {
  // The event is shared by all doors, so each one picks out the turn of its own object.
  if (&turned == &object()) ShowCurrentFace();
}

void Scene5_Door::Action(Ref<PlayerController> girl) {
  fingerTutorial.Stop();
  // Scene5's helper may itself be the caller; it runs on to its end after being stopped.
  Scene5::instance()->StopHelper();
  NameboarsScaling(false);
  Get<Animator>()->Play("TurnTable");
  Log::Info("Clicked On Door {}", EnumName(thisDoorType));

  switch (thisDoorType) {
    case DoorType::nosorog:
      if (const Ref<SceneObject> parent = object().parent()) parent->Get<Animator>()->set_enabled(true);
      break;
    case DoorType::giraffe: {
      const Ref<Animator> door = root().Get<Animator>();
      door->set_enabled(true);
      door->SetTrigger("OpenDoor");
      break;
    }
    case DoorType::lenivec:
      Activate("Door3_sleepParticle");
      break;
    case DoorType::bizon:
      Activate("Effect_bizon");
      break;
    case DoorType::bober:
      StaticParams::SetOrderInLayer(Helpers::Find("water_effect"), 5);
      Activate("water_effect");
      break;
    case DoorType::cat:
      Activate("Particle_Sing_01");
      break;
    case DoorType::coon:
    case DoorType::reserved:
    case DoorType::brulo:
      break;
  }
  const Answer answer = AnswerOf(thisDoorType);
  Start(Click(std::string(answer.sound), std::move(girl), std::string(answer.line)));
}

Steps Scene5_Door::Click(std::string sound, Ref<PlayerController> girl, std::string line) {
  if (!sound.empty()) {
    const int clip = SoundEffectsController::Play_By_Name_Delayed(sound);
    while (SoundEffectsController::IsThisClipEnded(clip)) co_await NextFrame();
  }
  co_await Say(std::move(girl), std::move(line));
}

Steps Scene5_Door::Say(Ref<PlayerController> girl, std::string line) {
  SoundEffectsController::StopAll();
  co_await Line(girl, line);
  co_await Seconds(kAfterLineSeconds);
  // Scene5 does not move on from the door until this is sent, so each answer has to end here.
  OnFinished(true);
}

void Scene5_Door::SetRoomNumber(int number) {
  if (currrentTextMeshRoomNumber) currrentTextMeshRoomNumber->set_text(std::to_string(number));
}

void Scene5_Door::ShowCurrentFace() {
  if (TableFace) TableFace->set_active(true);
}

void Scene5_Door::GetThing() {
  Log::Info("STOP");
  const Ref<SceneObject> thing = myWantedThing.goSceneThing;
  // A running animator could write over the position that Fly sets.
  if (const Ref<Animator> animator = thing->Get<Animator>()) animator->set_enabled(false);
  Start(Fly(thing, myWantedThingTransform));
}

Steps Scene5_Door::Fly(Ref<SceneObject> thing, Ref<SceneObject> place) {
  // Not awaited, so the thing fades while it flies.
  Start(StaticParams::LerpColor(thing, 0, kFadeSpeed));
  while (Distance(thing->xy(), place->xy()) > kFlyWithin) {
    // Each frame covers a share of what is left: at 0.02 s it is 5 * 0.02 = 10%, so 1 unit becomes
    // 0.9, then 0.81. The place is neared but not reached, which is why the loop ends within
    // 0.005, here after about 51 frames.
    thing->set_xy(Lerp(thing->xy(), place->xy(), kFlySpeed * Time::delta()));
    co_await NextFrame();
  }
}

void Scene5_Door::NameboarsScaling(bool on) {
  SceneObject& board = nameboard();
  // Only width and height pulse; the depth stays as the board has it.
  const Vec3 rest(curNameboardScale, board.local_scale().z);
  if (on) {
    tween::Scale(board, Vec3(curNameboardScale * kPulse, rest.z), kPulseSeconds)
        .SetLoops(Tween::kEndless, LoopType::Yoyo)
        .SetId(kNameboardTweens);
  } else {
    tween::KillAllWithId(kNameboardTweens);
    // The pulse may be killed halfway, so the board eases back from whatever size it has. Without
    // a pulse this changes nothing.
    tween::Scale(board, rest, kPulseSeconds);
  }
}

void Scene5_Door::NameboardBlink(bool on) {
  const Ref<SpriteView> board = nameboard().Get<SpriteView>();
  if (on) {
    // Set first, so that the blink swings between the two set colours whatever the board had
    // before.
    board->set_color(kNameboardColor);
    tween::Tint(board, kBlinkColor, kPulseSeconds).SetLoops(Tween::kEndless, LoopType::Yoyo).SetId(kNameboardTweens);
  } else {
    tween::KillAllWithId(kNameboardTweens);
    board->set_color(kNameboardColor);
  }
}

void Scene5_Door::PlayFingerTutorial() {
  // Kept in the field because the tap repeats endlessly, and Action needs it to stop the finger.
  fingerTutorial = FingerTutorial(Tap(object()).SetLoops(Tween::kEndless));
  if (const Ref<Zuv_Tutorials::Finger> finger = fingerTutorial.GetFinger()) finger->SetScale(kFingerScale);
  fingerTutorial.Play();
}
