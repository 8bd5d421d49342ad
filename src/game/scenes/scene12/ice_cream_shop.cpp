#include "game/scenes/scene12/ice_cream_shop.h"

#include "framework/core/next_frame_call.h"
#include "game/scenes/clothing/clothing.h"
#include "game/toolkit/animator_events.h"
#include "game/toolkit/drag/drag_piece.h"
#include "game/toolkit/drag/drop_target.h"
#include "game/toolkit/thought_cloud.h"

namespace {

constexpr float kAfterFadeSeconds = 1.2f, kCloseCameraSize = 3.5f, kZoomSeconds = 2, kCameraSpeed = 2;
constexpr float kHintSeconds = 5, kCloudGoneSeconds = 1.5f, kScoopSeconds = 2, kHandOverSeconds = 1.2f;
// The first wish is the largest cloud, yet on a 4:3 screen it must fit between the menu button and the raccoon's face.
constexpr float kWishCloud = 0.8f, kSmallCloud = 0.6f, kCloudFadeSeconds = 0.5f, kEffectSeconds = 2;
constexpr int kCloudPictureOrder = 61;
// Nothing on the counter can be touched before the camera is this close: from further away its items are too small
// for a finger. At this size they are over 100 pixels at 1280x720.
constexpr float kItemsFitCameraSize = 4;
// The close view holds the machine's right side and the whole of the one served, tail included, who stands left of
// the counter. A screen too narrow for both at the close size is widened and centred between them. The customer who
// cheers with the ice cream holds it out behind, further than the tail: a narrow screen then draws back a little,
// when nothing on the counter waits for a finger.
constexpr float kCloseViewLeft = -4.97f, kCheerLeft = -5.4f, kCloseViewRight = 4.6f, kStallMiddle = 0;
// The opening holds the counter's right end and the tail of the boy who waits at the left.
constexpr float kOpeningLeft = -6.93f, kOpeningRight = 8.35f;
// The camera pans to the family's line-up fast enough to be there when they are, and a screen too narrow for the
// close view widens it until it holds all of the family: tails and outstretched arms reach this far either side.
constexpr Vec3 kLineUpCamera{-14.1f, -2.77f, -10};
constexpr float kLineUpCameraSpeed = 4, kLineUpReach = 5.3f;

const std::vector<std::string> kOrderThanks{"zb-110", "zb-111", "zb-112"};

// The camera's size, at least `least_size`, and its place, on the stall where it can, that hold [left, right] in view:
// a screen too narrow for them draws back and centres on them.
std::pair<float, float> Framing(float aspect, float least_size, float left, float right) {
  const float half_width = std::max(least_size * aspect, (right - left) / 2);
  return {half_width / aspect, std::clamp(kStallMiddle, right - half_width, left + half_width)};
}

}  // namespace

void Scene12::Describe(Schema<Scene12>& schema) {
  schema.Field("list_rojok", &Scene12::list_rojok).Required();
  schema.Field("list_icecream", &Scene12::list_icecream).Required();
  schema.Field("list_syrup", &Scene12::list_syrup).Required();
  schema.Field("list_finery", &Scene12::list_finery).Required();
  schema.Action("ChancheLayer", &Scene12::ChancheLayer);
}

void Scene12::OnCreated() {
  for (const auto* list : {&list_rojok, &list_icecream, &list_syrup, &list_finery}) {
    if (list->empty()) throw std::invalid_argument("each of the shop's four lists needs an ingredient");
  }
  Publish();
  FindFamily();
  racoonController = Require<PlayerController>("Racoon_papa");
  ingredients_ = FindComponents<Scene12_Ingredient>();
  SetItemsLive(false);
  goCloud = RequireObject("cloud1_ctrlr_", Among::All);
  animCloud = goCloud->Get<Animator>();
  cloudEntityPos_ = RequireObject("CloudEntityPos", Among::All);
  camera_ = Require<Camera>("Main Camera");
  cameraSpeed_ = kCameraSpeed;
  FrameOpening();
  for (const auto& [name, offset] : {std::pair{"Brulo_papa", 120},
                                     {"Brulo_mama", 160},
                                     {"Zuna", 180},
                                     {"Marvik", 140},
                                     {"cloud1_ctrlr_", 60},
                                     {"Racoon_papa", -30}}) {
    StaticParams::SetOrderInLayer(name, offset);
  }
}

void Scene12::OnEnabled() {
  OnDropCorrect += {this, &Scene12::OnDropCorrectMet};
  OnDropWrong += {this, &Scene12::OnDropWrongMet};
  OnDropCorrectOnePar += {this, &Scene12::OnDropCorrectOneParMet};
  OnDropWrongOnePar += {this, &Scene12::OnDropWrongOneParMet};
  OnGameFinished += {this, &Scene12::OnGameFinishedMet};
  if (ShowsPictureOnOpening()) OnAnimatorEvents::OnCloudOpened += {this, &Scene12::CloudTimeToShowEntity};
}

void Scene12::OnDisabled() {
  OnDropCorrect -= {this, &Scene12::OnDropCorrectMet};
  OnDropWrong -= {this, &Scene12::OnDropWrongMet};
  OnDropCorrectOnePar -= {this, &Scene12::OnDropCorrectOneParMet};
  OnDropWrongOnePar -= {this, &Scene12::OnDropWrongOneParMet};
  OnGameFinished -= {this, &Scene12::OnGameFinishedMet};
  OnAnimatorEvents::OnCloudOpened -= {this, &Scene12::CloudTimeToShowEntity};
}

void Scene12::OnFirstFrame() {
  Start(Process());
  // What was chosen in the dress-up room, with the hands left free for the ice cream.
  for (const Ref<PlayerController>& member : {papaController, zunaController, mamaController, marvikController}) {
    EntityPlayer::WearSaved(member, {.hands = false});
  }
}

void Scene12::OnFrame() {
  UpdateHard();
  UpdateEasy();
}

void Scene12::OnLateFrame() {
  SceneObject& eye = camera_->object();
  eye.set_position(MoveTowards(eye.position(), cameraTarget, cameraSpeed_ * Time::delta()));
}

// The order.

OrderParams Scene12::GenerateOrder() const {
  const auto draw = [](const std::vector<Ingredient>& list) {
    return list.at(Random::Int(0, static_cast<int>(list.size())));
  };
  OrderParams order;
  order.rojok = draw(list_rojok);
  order.finery = draw(list_finery);
  order.iceCream = draw(list_icecream);
  order.syrup = draw(list_syrup);
  order.bcIcecreamPlace = Require<BoxCollider>("IceCreamPlace");
  return order;
}

void Scene12::SetItemsLive(bool live) {
  for (const Ref<Scene12_Ingredient>& each : ingredients_) {
    if (const Ref<BoxCollider> collider = each->Get<BoxCollider>()) collider->set_enabled(live);
  }
}

void Scene12::TurnOffOtherItems() {
  for (const Ref<Scene12_Ingredient>& each : ingredients_) {
    if (const Ref<BoxCollider> collider = each->Get<BoxCollider>()) {
      collider->set_enabled(each->currentIngreientBaseType == currentOrder.currentIngredientBaseType);
    }
  }
}

namespace {

std::vector<Ref<SpriteView>> Lamps(std::string_view part) {
  std::vector<Ref<SpriteView>> lamps;
  for (const Ref<SpriteView>& sprite : FindComponents<SpriteView>()) {
    if (NameHas(sprite->object().name(), part)) lamps.push_back(sprite);
  }
  return lamps;
}

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

}  // namespace

void Scene12::AllInicatorOn(std::string_view part) {
  for (const Ref<SpriteView>& lamp : Lamps(part)) lamp->set_color(kGreen);
}

void Scene12::AllInicatorOff(std::string_view part) {
  for (const Ref<SpriteView>& lamp : Lamps(part)) lamp->set_color(kRed);
}

void Scene12::IndicatorOn(IngredientType type, std::vector<Ref<SpriteView>>& scratch, std::string_view part) {
  if (!scratch.empty()) return;
  for (const Ref<SpriteView>& lamp : Lamps(part)) {
    scratch.push_back(lamp);
    lamp->set_color(NameHas(lamp->object().name(), EnumName(type)) ? kGreen : kRed);
    scratch.pop_back();
  }
}

// The script.

Steps Scene12::Process() {
  Start(StaticParams::AutoFade());
  co_await Seconds(kAfterFadeSeconds);
  for (const Ref<PlayerController>& customer : {marvikController, mamaController, papaController, zunaController}) {
    Start(Game(customer));
    co_await While([this] { return isSmallGame; });
  }

  HideBanner();
  zunaController->Walk("Pos_Zuna1");
  co_await Seconds(0.4f);
  mamaController->Walk("Pos_Mama1");
  co_await Seconds(0.8f);
  papaController->Walk("Pos_Papa1");
  co_await Seconds(0.6f);
  marvikController->Walk("Pos_Marvik1");
  cameraTarget = kLineUpCamera;
  cameraSpeed_ = kLineUpCameraSpeed;
  tween::Zoom(camera_, std::max(kCloseCameraSize, kLineUpReach / camera_->aspect()), kZoomSeconds);
  co_await While([this] { return GroupWalkCheck() || camera_->object().position() != cameraTarget; });
  zunaController->WalkStop(WalkDirection::left);
  marvikController->WalkStop(WalkDirection::left);
  mamaController->WalkStop(WalkDirection::right);
  papaController->WalkStop(WalkDirection::right);
  co_await Line(zunaController, "zb-113");

  for (const Ref<PlayerController>& member : {papaController, zunaController, mamaController, marvikController}) {
    Start(JoyEffect(member));
  }
  for (int burst = 0; burst < 3; ++burst) StaticParams::PushEffectFireworks();
  co_await Seconds(2.2f);
  co_await Seconds(0.3f);
  Start(StaticParams::Photo("Scene12", "Scene11"));
  // The end of the story is kept at once: a child may close the app while the photo flies to the map.
  Preferences::SetInt("GameFullyCompleted", 1);
  Preferences::Save();
}

Steps Scene12::Game(Ref<PlayerController> customer) {
  isSmallGame = true;
  currentOrder = GenerateOrder();
  PutCloudAt("CloudPos1", kWishCloud);

  const Ref<DragGame_Child> holder = Require<DragGame_Child>("PodstavkaTrain");
  const auto holder_moves = [holder] { return holder->isInMoveNow; };
  holder->currentCoroutine.Stop();
  holder->currentCoroutine = Start(MoveToCorrectPlace(holder->object(), RequireObject("PodstavkaTrain_zeroPos")));
  while (holder_moves()) co_await EndOfFrame();
  customer->Walk("WayPointOrder");
  while (customer->WalkCheck()) co_await EndOfFrame();

  telling_.Stop();
  telling_ = Start(IeTalkOrder());
  co_await WaitForTelling();
  FrameCloseView(kCloseViewLeft);
  co_await While([this] { return camera_->size() > kItemsFitCameraSize; });
  currentOrder.bcIcecreamPlace->set_enabled(true);

  // The cone flies onto the holder.
  co_await Stage(IngredientBaseType::rojok, currentOrder.rojok, "rojok", "PodstavkaTrain", true);
  SFX::Play("Выбор рожка для мороженного", 1);
  CloudHide();
  co_await Seconds(kCloudGoneSeconds);
  SoundEffectsController::StopAll();
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();

  // The raccoon scoops the ice cream that the lever lamps show.
  AllInicatorOn("Lever");
  PutCloudAt("CloudPos2", kSmallCloud);
  co_await Stage(IngredientBaseType::icecream, currentOrder.iceCream, "icecream", "", true);
  SFX::Play("насыпает мороженное", 1);
  racoonController->animPlayer()->Play("spade_work");
  while (holder_moves()) co_await EndOfFrame();
  Log::Info("EFFECT ICECREAM FALL");
  Ref<Scene12_Ingredient> cone = currentOrder.currentRojok->Get<Scene12_Ingredient>();
  Start(IcecreamEffect(EffectOf(currentOrder.iceCream)));
  cone->AnimPlay("iceCream");
  cone->SetRojokIceCreamColor(currentOrder.currentTargetIngredientType);
  co_await Seconds(kScoopSeconds);
  while (holder_moves()) co_await EndOfFrame();
  currentOrder.bcIcecreamPlace->set_enabled(false);
  CloudHide();
  co_await Seconds(kCloudGoneSeconds);
  while (customer->WalkCheck()) co_await EndOfFrame();

  // The syrup.
  PutCloudAt("CloudPos3", goCloud->local_scale().x);
  AllInicatorOff("Lever");
  AllInicatorOn("Indicator");
  co_await Stage(IngredientBaseType::syrup, currentOrder.syrup, "syrup", "", true);
  SFX::Play("украшение и крем для мороженного", 1);
  racoonController->animPlayer()->Play("spade_work");
  Start(IcecreamEffect(EffectOf(currentOrder.syrup)));
  cone->AnimPlay("Sirop");
  cone->SetRojokSiropColor(currentOrder.currentTargetIngredientType);
  co_await Seconds(kScoopSeconds);
  AllInicatorOff("Indicator");
  CloudHide();
  co_await Seconds(kCloudGoneSeconds);
  while (holder_moves()) co_await EndOfFrame();
  while (customer->WalkCheck()) co_await EndOfFrame();

  // The decoration goes where the wanted one sits, whichever was tapped; this stage shows no hint.
  PutCloudAt("CloudPos4", goCloud->local_scale().x);
  currentOrder.currentRojok->GetOrAdd<DragGame_Parent>();
  if (const Ref<BoxCollider> collider = currentOrder.currentRojok->Get<BoxCollider>()) collider->set_enabled(true);
  co_await Stage(IngredientBaseType::finery, currentOrder.finery, "finery",
                 fmt::format("FineryPos_{}", EnumName(currentOrder.finery.ingredientType)), false);
  SFX::Play("Zvyk zaleta", 1);
  FrameCloseView(kCheerLeft);
  CloudHide();
  co_await Seconds(kCloudGoneSeconds);
  while (customer->WalkCheck()) co_await EndOfFrame();

  SwitchLayerIceCream();
  customer->animPlayer()->Play("joy");
  HandOver(customer);
  co_await Seconds(kHandOverSeconds);

  customer->Walk(customer->playerType == PlayerType::zUna ? "WayPointOrderZuna" : "WayPointOrder2");
  while (zunaController->TalkDelayed_RandomPhrase(kOrderThanks, true)) co_await EndOfFrame();
  isSmallGame = false;
}

void Scene12::FrameCloseView(float left) {
  const auto [size, x] = Framing(camera_->aspect(), kCloseCameraSize, left, kCloseViewRight);
  cameraTarget.x = x;
  tween::Zoom(camera_, size, kZoomSeconds);
  // The sun stands higher than the close view reaches: it fades as the camera comes in, rather than show cut.
  if (const Ref<SceneObject> sun = FindObject("sun")) tween::Fade(sun->Get<SpriteView>(), 0, kZoomSeconds);
}

void Scene12::FrameOpening() {
  const auto [size, x] = Framing(camera_->aspect(), camera_->size(), kOpeningLeft, kOpeningRight);
  cameraTarget.x = x;
  camera_->object().set_position(cameraTarget);
  camera_->set_size(size);
}

// The customer holds the ice cream like a garment in the hand, fitted at once and not saved.
void Scene12::HandOver(const Ref<PlayerController>& customer) {
  const Ref<SceneObject> cone = currentOrder.currentRojok;
  const Ref<EntityPlayer> clothes = customer->Get<EntityPlayer>();
  if (!cone || !clothes) {
    Log::Error("{} cannot hold the ice cream", customer->name());
    return;
  }
  clothes->PlaceCorrectEntityWithoutSave(cone->Get<Entity>());
  // The paw closes round the cone: it is drawn above every part of the ice cream, which it holds below the rim.
  int top = 0;
  for (const Ref<SpriteView>& part : cone->GetAllBelow<SpriteView>()) top = std::max(top, part->order());
  if (const Ref<SceneObject> paw = clothes->paramHand.DefaultDress) {
    if (const Ref<SpriteView> view = paw->Get<SpriteView>()) view->set_order(top + 1);
  }
  // Held now, it must not be taken for a cone of the next customer's order.
  if (const Ref<BoxCollider> collider = cone->Get<BoxCollider>()) collider->set_enabled(false);
}

Steps Scene12::Stage(IngredientBaseType group, const Ingredient& wanted, std::string name_part, std::string target,
                     bool hint) {
  const std::string name(EnumName(wanted.ingredientType));
  currentOrder.currentTargetIngredientType = wanted.ingredientType;
  currentOrder.currentIngredientBaseType = group;
  CloudSetWantedEntity(Template::Load(fmt::format("Scene12/{}", name)));
  searchRojok = FindObject(name);
  delayTutor.Stop();
  if (hint) delayTutor = Start(HintLater(searchRojok));
  if (group == IngredientBaseType::finery) LogDecorationStage();
  OverrideParamsEasy(1, true, std::move(name_part), std::move(target));
  while (gameEasy) co_await EndOfFrame();
}

void Scene12::LogDecorationStage() const { Log::Info("{}", EnumName(currentOrder.finery.ingredientType)); }

Steps Scene12::HintLater(Ref<SceneObject> target) {
  co_await RealSeconds(kHintSeconds);
  PlayFingerTutorial1(target);
}

Steps Scene12::IeTalkOrder() {
  if (!isFirstTalk) co_return;
  for (const std::string& clip :
       {std::string("zb-86"), currentOrder.iceCream.phrase, std::string("zb-91"), currentOrder.rojok.phrase,
        std::string("zb-96"), currentOrder.syrup.phrase, std::string("zb-101"), currentOrder.finery.phrase}) {
    while (zunaController->TalkDelayed(clip, true)) co_await EndOfFrame();
  }
  isFirstTalk = false;
}

Steps Scene12::WaitForTelling() {
  while (telling_.running()) {
    if (Input::PointerWentDown()) {
      telling_.Stop();
      telling_ = {};
      zunaController->StopTalking();
      isFirstTalk = false;
      co_return;
    }
    co_await NextFrame();
  }
}

Steps Scene12::IcecreamEffect(IngredientType type) {
  const Ref<SceneObject> effect = FindObject(fmt::format("IcecreamEffect_{}", EnumName(type)), Among::All);
  if (!effect) co_return;
  effect->set_active(true);
  co_await Seconds(kEffectSeconds);
  effect->set_active(false);
}

Steps Scene12::Say(std::string clip) {
  SoundEffectsController::StopAll();
  while (zunaController->TalkDelayed(clip)) co_await EndOfFrame();
}

Steps Scene12::IePhraseSkipWaiter() {
  for (;;) {
    if (Input::PointerWentDown() && telling_.running()) {
      telling_.Stop();
      co_return;
    }
    co_await NextFrame();
  }
}

void Scene12::ChancheLayer() {
  if (const Ref<SpriteView> sprite = searchRojok ? searchRojok->Get<SpriteView>() : nullptr) sprite->set_order(1);
}

// The thought cloud.

void Scene12::PutCloudAt(std::string_view point, float scale) {
  goCloud->set_position(RequireObject(point)->position());
  goCloud->set_local_scale(scale);
}

void Scene12::CloudSetWantedEntity(const Ref<SceneObject>& picture_template) {
  Destroy(cloudPicture_);
  cloudPicture_ = {};
  if (!picture_template) {
    Log::Error("The cloud has no picture to show");
    return;
  }
  cloudPicture_ = picture_template->Copy(cloudEntityPos_->position());
  if (!goCloud->active_in_scene()) cloudPicture_->set_active(false);
  if (const Ref<BoxCollider> collider = cloudPicture_->Get<BoxCollider>()) collider->set_enabled(false);
  cloudPicture_->set_parent(cloudEntityPos_);
  const Ref<Scene12_Ingredient> kind = cloudPicture_->Get<Scene12_Ingredient>();
  cloudPicture_->set_local_scale(kind ? kind->cloudScaleFactor : 1);
  StaticParams::SetLayer(cloudPicture_, "Default");
  StaticParams::SetOrderInLayer(cloudPicture_, kCloudPictureOrder);
  goCloud->set_active(true);
  if (ShowsPictureOnOpening() && !cloudPicture_->active()) Start(ShowWithThePuff(cloudPicture_));
}

// The picture comes with the puff, as small as the puff is and growing with it, so that the cloud never shows empty.
// The opening's event at its end still shows a picture that has missed the puff.
Steps Scene12::ShowWithThePuff(Ref<SceneObject> picture) {
  co_await UntilThePuffShows(goCloud);
  if (picture && picture == cloudPicture_) picture->set_active(true);
}

void Scene12::CloudTimeToShowEntity() {
  if (cloudPicture_) cloudPicture_->set_active(true);
}

void Scene12::CloudHide() {
  if (animCloud) animCloud->Play("cloud_finish");
  for (const Ref<SpriteView>& sprite : cloudEntityPos_->GetAllBelow<SpriteView>()) {
    tween::Fade(sprite, 0, kCloudFadeSeconds);
  }
}
