#include "game/scenes/scene3_lift/lift_button.h"

namespace {

constexpr int kHintTaps = 5;
constexpr float kFingerScale = 0.3f;
// The hand comes from the side, so that it hides no other digit, and touches the button's rim below its digit's
// right-hand end, so that it does not hide that digit either.
constexpr float kFingerTurn = -90;
constexpr Vec3 kFingerOnRim{0.2f, -0.2f, 0};

}  // namespace

void Scene3_Lift_OnButtons::Describe(Schema<Scene3_Lift_OnButtons>& schema) {
  schema.Field("number", &Scene3_Lift_OnButtons::number).Required();
  schema.Field("phrase", &Scene3_Lift_OnButtons::phrase);
  schema.Field("goDoorDecoration", &Scene3_Lift_OnButtons::goDoorDecoration);
}

void Scene3_Lift_OnButtons::HelperPlayAnim() {
  PlayFingerTutorial();
  Get<Animator>()->Play("LiftButtonHelper");
}

void Scene3_Lift_OnButtons::PlayFingerTutorial() {
  fingerTutorial = FingerTutorial(Tap(object().position() + kFingerOnRim).SetLoops(kHintTaps));
  if (const Ref<Zuv_Tutorials::Finger> finger = fingerTutorial.GetFinger()) {
    finger->SetScale(kFingerScale);
    finger->SetEulerAngle({0, 0, kFingerTurn});
  }
  fingerTutorial.Play();
}

void Scene3_Lift_OnButtons::Pressed() { Get<Animator>()->Play("LiftButtonPressed"); }
