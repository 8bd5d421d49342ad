/*
 * Runs a game of paying a random taxi fare with coins until the sum is exact. Process opens the
 * scene and arms the control for one coin; OnDropMoney then judges the drop and finishes, arms the
 * next coin or has the excess coin sent back. The fare, the deposit and the number of coins on the
 * stand carry the state between these steps. As the control is armed for a single coin, each path
 * that goes on has to call ArmForOneCoin again.
 */
#include "game/scenes/scene2/taxi_fare.h"

#include "engine/graphics/world_text.h"
#include "game/shell/taxi_price.h"

namespace {

constexpr float kSceneOpens = 1.2f, kCameraSettles = 1.2f, kTaskLineLasts = 3;
constexpr float kStandSlides = 1, kFareShowsAfter = 0.6f;
constexpr float kCoinGlide = 5, kCoinLandsWithin = 0.005f;
constexpr float kCoinComesBackAfter = 1.5f, kExcessShows = 0.5f;
constexpr float kNextSceneAfter = 1;
constexpr int kTextOrder = 10;
// The palette's blue and red.
constexpr Color kPaidColor = Color::Bytes(0x3f, 0x7f, 0xd6), kTooMuchColor = Color::Bytes(0xff, 0x5d, 0x5d);
const std::vector<std::string> kPraise{"zb-15", "zb-19", "zb-21", "zb-41", "zb-42", "zb-43"};
const std::vector<std::string> kTooMuch{"zb-4", "zb-119"};
// Where the coins come to rest on the stand, round its middle, so that each one placed can still be seen.
constexpr std::array<Vec2, 6> kPileSpots{
    {{0, 0}, {-0.35f, 0.12f}, {0.35f, 0.1f}, {-0.15f, -0.2f}, {0.2f, -0.22f}, {0, 0.25f}}};
constexpr float kHintCarry = 1.4f;
// The coins lie near the bottom edge, so the hand reaches down to them from above.
constexpr Vec3 kHintTilt{0, 0, 90};

// How the camera frames the street, then the stand, by the screen's width over its height.
struct View {
  Vec2 point;
  float size;
};
float StreetSize(float aspect) {
  // The narrower the screen, the larger the view: 16:9, about 1.78, gets 3.58, and 4:3 gets 4.53.
  if (aspect >= 2) return 3;
  if (aspect >= 1.5f) return 3.58f;
  return 4.53f;
}
// From 3:2 to the widest screen the view is as high, so that the driver's cap and the coins both stay in it.
View StandView(float aspect) {
  // 16:9 takes this first framing, 16:10, at 1.6, the second, and 4:3 the last.
  if (aspect >= 1.7f) return {{-1.11f, -1.8f}, 3.2f};
  if (aspect >= 1.5f) return {{-0.45f, -1.8f}, 3.2f};
  Log::Info("4:3");
  return {{0, -1.56f}, 3.4f};
}

}  // namespace

void Scene2::Describe(Schema<Scene2>& schema) {
  schema.Field("priceText", &Scene2::priceText).Required();
  schema.Field("StandFOrMoney", &Scene2::StandFOrMoney).Required();
  schema.Field("pos", &Scene2::pos).Required();
  schema.Field("coins", &Scene2::coins).Required();
  schema.Field("silhouette", &Scene2::silhouette).Required();
  schema.Field("clouds", &Scene2::clouds).Required();
}

void Scene2::OnCreated() {
  zunaController = Require<PlayerController>("Zuna");
  TextCurrentDeposit = Require<WorldText>("TextCurrentDeposit");
  // The fare is fixed before the first frame, since each later drop is judged against it;
  // TaxiPrice gets it too.
  price_ = Random::Int(kLowestFare, kHighestFare + 1);
  *TaxiPrice::taxiPrice = price_;
  priceText->set_text(std::to_string(price_));
}

// One list serves both directions, so a handler added here is also removed when on is false.
void Scene2::Listen(bool on) {
  Subscribe(DragGame::OnDropCorrect, {this, &Scene2::OnDropMoney}, on);
  Subscribe(DragGame::OnHelperFirst, {this, &Scene2::DragGame_OnHelperFirst}, on);
  Subscribe(DragGame::OnTouchMoney, {this, &Scene2::ShowSilhouette}, on);
  Subscribe(DragGame::OnDropMoney, {this, &Scene2::HideSilhouette}, on);
}

void Scene2::OnFirstFrame() {
  // The taxi waits with its engine off while the fare is paid.
  Require<Animator>("blue car")->Play("parked");
  ReadControl();
  Start(Process());
}

void Scene2::OnFrame() { Drive(); }

// The waits add up to 1.2 + 1.2 + 3 = 5.4 seconds before the stand slides in. The coins appear
// when it stops a second later, and the fare 0.6 seconds after them. The fade and the spoken line
// are started without being awaited, so they run alongside.
Steps Scene2::Process() {
  const Ref<CameraController> camera = CameraController::instance();
  const float aspect = Screen::aspect();
  camera->AllowMove(true);
  camera->SetTarget(Vec2(0));
  camera->SetScale(StreetSize(aspect));
  RefreshText();
  Start(StaticParams::AutoFade());
  co_await Seconds(kSceneOpens);

  const View close = StandView(aspect);
  camera->SetTarget(close.point);
  camera->SetScale(close.size);
  co_await Seconds(kCameraSettles);

  Start(Interrupt(zunaController, "zb-3"));
  co_await Seconds(kTaskLineLasts);

  tween::Move(StandFOrMoney, pos->position(), kStandSlides).OnComplete({this, &Scene2::ShowCoins});
  ArmForOneCoin();
}

void Scene2::ArmForOneCoin() {
  OverrideLevelParams(1, false, "", zunaController);
  StartGame();
}

void Scene2::ShowCoins() {
  for (const Ref<SceneObject>& coin : coins) coin->set_active(true);
  clouds->set_active(true);
  tween::CallInRealSeconds(this, kFareShowsAfter, {this, [this] { priceText->object().set_active(true); }});
}

// Say the fare is 7 and 5 is paid: a 2 completes it, a 1 makes 6 and arms the next coin, and a 5
// would make 10 and is refused. A refused sum is not stored here, because TooMuchMoney adds it
// later, just for show.
void Scene2::OnDropMoney(Ref<DragGame_Child> coin, Ref<DragGame_Parent>) {
  const int sum = currentDeposit_ + coin->objValue;
  Log::Info("{}  {}", coin->name(), sum);
  if (sum == price_) {
    currentDeposit_ = sum;
    RefreshText();
    Praise();
    Start(Completed());
  } else if (sum < price_) {
    ArmForOneCoin();
    currentDeposit_ = sum;
    SpawnMoney(coin);
    RefreshText();
    Praise();
  } else {
    Start(Interrupt(zunaController, Random::Pick(kTooMuch)));
    Start(TooMuchMoney(coin, coin->objValue));
  }
}

Steps Scene2::Completed() {
  co_await Seconds(kNextSceneAfter);
  StaticParams::MoveOn(Scenes::Scene2_End);
}

// Shows the excessive sum for half a second, then restores the deposit: with 5 of 7 paid and a 5
// dropped, the text goes from 5 to 10 and back to 5. The control is armed last, so that no new
// coin is judged while the deposit still includes the excess.
Steps Scene2::TooMuchMoney(Ref<DragGame_Child> coin, int worth) {
  co_await Seconds(kCoinComesBackAfter);
  currentDeposit_ += worth;
  RefreshText();
  const Ref<Animator> animator = coin->Get<Animator>();
  animator->Play("coinBack");
  co_await Seconds(kExcessShows);

  currentDeposit_ -= worth;
  RefreshText();
  // Gives back the pile place that MoveToCorrectPlace counted for this coin.
  --placedCoins_;
  Start(MoveBack(&coin->object()));
  coin->ReturnDefault_OrderInLayer();
  coin->ReturnDefault_SortingLayer();
  animator->set_enabled(false);
  coin->Get<BoxCollider>()->set_enabled(true);
  ArmForOneCoin();
}

Steps Scene2::MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to) {
  // Counted before the glide, so that a coin placed meanwhile gets another spot. The seventh coin,
  // with 6 before it, starts again at the middle, as 6 % 6 is 0.
  const int onStand = placedCoins_++;
  const Vec2 spot = kPileSpots[onStand % kPileSpots.size()];
  do {
    from->set_position(Lerp(from->xy(), to->xy() + spot, kCoinGlide * Time::delta()));
    co_await EndOfFrame();
  } while (Distance(from->xy(), to->xy() + spot) > kCoinLandsWithin);
  const Ref<DragGame_Child> coin = from->Get<DragGame_Child>();
  // The drag's sorting is undone before the pile order is set; the other way round, the pile order
  // would be lost.
  coin->ReturnDefault_OrderInLayer();
  coin->ReturnDefault_SortingLayer();
  // The last coin paid lies on top of the pile.
  StaticParams::SetOrderInLayer(from, onStand);
  const Ref<Animator> animator = from->Get<Animator>();
  animator->set_enabled(true);
  animator->Play("coin");
}

// The paid coin stays on the stand, and a fresh one takes over its resting place and its slot in
// coins. The template is found by the coin's name, so the two names must match.
void Scene2::SpawnMoney(const Ref<DragGame_Child>& old) {
  const Ref<SceneObject> made = Template::Load("Scene2/" + old->name())->Copy(Vec3(old->defaultPosition, 0));
  std::ranges::replace(coins, Ref<SceneObject>(&old->object()), made);
}

void Scene2::RefreshText() {
  TextCurrentDeposit->set_order(kTextOrder);
  TextCurrentDeposit->Get<Animator>()->Play("TextAnimOK");
  // The text turns red only while TooMuchMoney has the excess added; an exact sum shows "OK!" in
  // blue.
  const bool exact = currentDeposit_ == price_;
  TextCurrentDeposit->set_text(exact ? "OK!" : std::to_string(currentDeposit_));
  TextCurrentDeposit->set_color(currentDeposit_ > price_ ? kTooMuchColor : kPaidColor);
}

void Scene2::Praise() {
  Start(Interrupt(zunaController, Random::Pick(kPraise)));
  SFX::Play("открывает книги, дает деньги", 1);
}

void Scene2::DragGame_OnHelperFirst() {
  ShowHint();
  Start(Interrupt(zunaController, "zb-3"));
}

void Scene2::ShowSilhouette() {
  silhouette->set_active(true);
  HideHint();
}

void Scene2::HideSilhouette() {
  silhouette->set_active(false);
  HideHint();
}

void Scene2::ShowHint() {
  HideHint();
  // A coin worth 1 can never exceed a whole fare that is still short, so the hint cannot lead to a
  // refusal. If none is free, no hint appears.
  const auto one = std::ranges::find_if(coins, [](const Ref<SceneObject>& coin) {
    const Ref<DragGame_Child> piece = coin ? coin->Get<DragGame_Child>() : nullptr;
    return piece && piece->objValue == 1 && !piece->placed && !piece->busyBack && coin->active();
  });
  if (one == coins.end()) return;
  if (controlIsHard) {
    hint_ = FingerTutorial(DragNDrop({(*one)->position(), pos->position()}, kHintCarry).SetLoops(Tween::kEndless));
  } else {
    hint_ = FingerTutorial(Tap(*one).SetLoops(Tween::kEndless));
  }
  hint_.GetFinger()->SetEulerAngle(kHintTilt);
  hint_.Play();
}

// Emptying hint_ as it is stopped lets this be called repeatedly; ShowHint does so first, so that
// two hands never run together.
void Scene2::HideHint() { std::exchange(hint_, {}).Stop(); }
