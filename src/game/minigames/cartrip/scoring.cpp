/*
 * Keeps the score of a drive and shows it: coins picked up on the road, stars earned by missions,
 * a clock that ends the drive, and the panels that draw the totals. c_MainScr is the shared board:
 * coins and stars add to resultCoins and resultGame, and the panels read both each frame. The
 * clock counts its ticks there too and sets GameFinish, on which the star logic stops, the coin
 * row jumps to its end and the drive's panel is moved away. The coin row works with c_Second,
 * whose pos_coints and way points govern where it rolls.
 */
#include "game/minigames/cartrip/scoring.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/shell/static_params.h"

namespace {

constexpr float kLaneSearchDelay = 1.2f, kLayOutDelay = 1;
constexpr int kCoinsInRow = 6;
constexpr float kCoinSpacing = 2;
// The row ends this far behind the lane's road point 0, and rolls at this speed.
constexpr float kRowEndsBehind = 10, kRowSpeed = 3;
constexpr float kRowArrived = 0.01f, kRowAtEnd = 0.5f;
constexpr Vec3 kRowAway{-50, 0, 0};
constexpr float kCoinRemoved = 0.5f;

constexpr float kStarSpeed = 5, kStarArrived = 0.01f;
// c_stars::OnFrame reads a local y or z of 0 as a star resting in its place, so both must stay 0
// here.
constexpr std::array<Vec3, 3> kStarPlaces{Vec3{-1, 0, 0}, Vec3{0, 0, 0}, Vec3{1, 0, 0}};

// A tick is scheduled while time is 0 to 40, so a full drive takes 41 ticks of one second and
// turns the needle by 41 * 3 = 123.
constexpr int kLastTick = 40;
constexpr float kTick = 1;
constexpr int kNeedleStep = 3;

constexpr Vec3 kPanelAway{-20, 0, 0};
// The older result screen's scenes, by place in the scene list.
constexpr int kAgainScene = 2, kTitleScene = 1;

bool IsLaneEnd(std::string_view name) { return name == "top_start" || name == "center_start" || name == "down_start"; }

}  // namespace

void c_bonusCoins::Describe(Schema<c_bonusCoins>& schema) {
  schema.Field("coins", &c_bonusCoins::coins).Required();
  schema.Field("cointsParent", &c_bonusCoins::cointsParent).Required();
  schema.Field("second_scr", &c_bonusCoins::second_scr).Required();
  schema.Action("f_misCoinsStart", &c_bonusCoins::f_misCoinsStart);
}

// The layout comes first, at 1 second, and uses a lane only if one is already set; the search
// follows at 1.2.
void c_bonusCoins::f_misCoinsStart() {
  second_scr->CallLater("f_checkAwAy3", kLaneSearchDelay, {second_scr.get(), &c_Second::f_checkAwAy3});
  CallLater("f_coins", kLayOutDelay, {this, &c_bonusCoins::f_coins});
}

void c_bonusCoins::f_coins() {
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (!trip) return;
  trip->missCoins = false;
  if (!trip->coinsStart || second_scr->pos_coints == c_Second::notUse || trip->GameFinish) {
    if (!coinsMoov) {
      second_scr->CallLater("f_checkAwAy3", kLaneSearchDelay, {second_scr.get(), &c_Second::f_checkAwAy3});
    }
    return;
  }
  trip->coinsStart = false;
  const Vec3 start = second_scr->ml_wayForCarMIiss3.at(2)->position();
  cointsParent->set_position(start);
  // Six copies stand at x 2, 4 and so on up to 12 past road point 2, as children of cointsParent,
  // so moving the parent rolls the whole row. abr ends up as the last copy, which OnFrame removes.
  for (int i = 1; i <= kCoinsInRow; ++i) {
    abr = coins->Copy(start + Vec3(kCoinSpacing * static_cast<float>(i), 0, 0), coins->rotation(), cointsParent);
  }
  if (!coinsMoov) {
    Start("f_cointMoov", f_cointMoov());
    coinsMoov = true;
  }
}

Steps c_bonusCoins::f_cointMoov() {
  const Vec3 first = second_scr->ml_wayForCarMIiss3.at(0)->position();
  endCoins = first - Vec3(kRowEndsBehind, 0, 0);
  while (Distance(cointsParent->position(), endCoins) > kRowArrived) {
    const Ref<c_MainScr> trip = c_MainScr::instance();
    if (!trip || trip->GameFinish) {
      // The end of the drive puts the row on its end point, so the loop finds no distance left and
      // OnFrame frees the lane.
      cointsParent->set_position(endCoins);
      second_scr->missCoins = false;
    } else {
      cointsParent->set_position(MoveTowards(cointsParent->position(), endCoins, kRowSpeed * Time::delta()));
    }
    co_await NextFrame();
    coinsMoov = false;
  }
}

void c_bonusCoins::OnFrame() {
  if (Distance(cointsParent->position(), endCoins) > kRowAtEnd) return;
  // The last coin may have been taken already; the lane is freed all the same.
  if (abr) Destroy(abr);
  abr = nullptr;
  second_scr->pos_coints = c_Second::notUse;
  // The row has to go far from endCoins, or the distance test above would pass again on each frame
  // and keep freeing the lane.
  cointsParent->set_position(kRowAway);
  Stop("f_cointMoov");
  second_scr->missCoins = false;
}

void c_coinsDell::Describe(Schema<c_coinsDell>& schema) {
  schema.Field("star", &c_coinsDell::star).Required();
  schema.Field("star1", &c_coinsDell::star1);
  schema.Field("audStar", &c_coinsDell::audStar);
  schema.Action("f_dell", &c_coinsDell::f_dell);
}

void c_coinsDell::OnTriggerEnter(SceneObject& other) {
  // A coin counts once, however often the car's box touches it before it goes.
  if (taken_) return;
  if (other.name() == "car") {
    taken_ = true;
    if (audStar) audStar->Play();
    if (const Ref<c_MainScr> trip = c_MainScr::instance()) ++trip->resultCoins;
    // The coin stays for half a second, which leaves time for the sound and the take animation. A
    // lane end removes it at once and counts nothing.
    Destroy(star, kCoinRemoved);
    if (star1) {
      if (const Ref<Animator> animator = star1->Get<Animator>()) animator->Play("moneyTake");
    }
  } else if (IsLaneEnd(other.name())) {
    taken_ = true;
    Destroy(star);
  }
}

void c_stars::Describe(Schema<c_stars>& schema) {
  schema.Field("ob_car", &c_stars::ob_car).Required();
  schema.Field("star1", &c_stars::star1).Required();
  schema.Field("star2", &c_stars::star2).Required();
  schema.Field("star3", &c_stars::star3).Required();
  schema.Field("sec_scr", &c_stars::sec_scr);
}

void c_stars::OnCreated() {
  if (!sec_scr) sec_scr = Require<c_Second>("Road");
}

void c_stars::f_starPref() {
  const std::array stars{star1, star2, star3};
  for (size_t i = 0; i < stars.size(); ++i) {
    stars[i]->object().set_local_position(kStarPlaces[i]);
    Show(stars[i], true);
  }
  needReset = false;
}

void c_stars::HideAll() {
  for (const Ref<SpriteView>& star : {star1, star2, star3}) Show(star, false);
}

void c_stars::OnFrame() {
  const Ref<c_MainScr> found = c_MainScr::instance();
  if (!found || found->GameFinish) return;
  c_MainScr& trip = *found;
  const c_Second& drive = *sec_scr;

  // chekWayMiss1 drives the stars of the first mission car: -1 brings all three back, 1 and 2 hide
  // star1 and star2, 3 hides all. needReset makes the next -1 restore them even if star1 is
  // showing.
  if (ob_car == drive.ob_carToMission) {
    if (trip.chekWayMiss1 == -1 && (needReset || !Shown(star1))) f_starPref();
    if (trip.chekWayMiss1 == 1) {
      Show(star1, false);
      needReset = true;
    }
    if (trip.chekWayMiss1 == 2) Show(star2, false);
    if (trip.chekWayMiss1 == 3 && drive.miss1 && star3->object().local_position().z == 0) {
      needReset = true;
      // No branch here tests 6, so the hiding runs once and not on each frame.
      trip.chekWayMiss1 = 6;
      HideAll();
    }
    if (trip.missComplet1) {
      // Cleared before the flights start, or they would be started again on the next frame.
      trip.missComplet1 = false;
      StartFlights();
    }
  }

  if (ob_car == drive.ob_carToMission2) {
    // Two missions use this car, so a value counts only while its own mission's flag is set:
    // chekWayMiss4 at 1 does nothing unless miss4 is true.
    const auto holds = [&](int v) {
      return (trip.chekWayMiss2 == v && drive.miss2) || (trip.chekWayMiss4 == v && drive.miss4);
    };
    if (holds(-1) && (needReset || star1->object().local_position().y != 0)) f_starPref();
    if (holds(1)) {
      needReset = true;
      Show(star1, false);
    }
    if (holds(2)) Show(star2, false);
    if (holds(3)) {
      trip.chekWayMiss2 = trip.chekWayMiss4 = 6;
      needReset = true;
      HideAll();
    }
    if ((trip.missComplet2 && drive.miss2) || (trip.missComplet4 && drive.miss4)) {
      trip.missComplet2 = trip.missComplet4 = false;
      trip.chekWayMiss2 = trip.chekWayMiss4 = 0;
      if (star1->object().local_position().y == 0) StartFlights();
    }
  }

  // This stands outside the car tests: the first star component to run takes the point and clears
  // the flag, so several of them still add only one.
  if (trip.missComplet3) {
    ++trip.resultGame;
    trip.missComplet3 = false;
  }
}

void c_stars::StartFlights() {
  Start("f_goStar1", f_goStar(star1, true));
  Start("f_goStar2", f_goStar(star2, false));
  Start("f_goStar3", f_goStar(star3, false));
}

Steps c_stars::f_goStar(Ref<SpriteView> star, bool count_points) {
  if (count_points) {
    int points = 0;
    // Stars are lost in order, star1 first: star1 hidden gives 2, star1 and star2 hidden give 1,
    // and a mix outside that order gives 0. The count has to come before the flight, which hides
    // the star at its end.
    if (Shown(star1) && Shown(star2) && Shown(star3)) {
      points = 3;
    } else if (!Shown(star1) && Shown(star2) && Shown(star3)) {
      points = 2;
    } else if (!Shown(star1) && !Shown(star2) && Shown(star3)) {
      points = 1;
    }
    if (const Ref<c_MainScr> trip = c_MainScr::instance()) trip->resultGame += points;
  }
  SceneObject& flying = star->object();
  const Ref<SceneObject> car = ob_car;
  while (Distance(flying.position(), car->position()) > kStarArrived) {
    flying.set_position(MoveTowards(flying.position(), car->position(), kStarSpeed * Time::delta()));
    co_await NextFrame();
  }
  flying.set_position(car->position());
  Show(star, false);
}

void c_timer::Describe(Schema<c_timer>& schema) {
  schema.Field("strelka", &c_timer::strelka).Required();
  schema.Field("startPosStrelka", &c_timer::startPosStrelka);
  schema.Field("sec_scr", &c_timer::sec_scr).Required();
}

void c_timer::OnFirstFrame() {
  if (const Ref<c_MainScr> trip = c_MainScr::instance()) {
    // Must be cleared before f_time, which would otherwise end the drive at once.
    trip->GameFinish = false;
    // The state outlives a drive; each drive's dial starts from nothing.
    trip->time = 0;
  }
  f_time();
  if (startPosStrelka) startPosStrelka->set_rotation(strelka->rotation());
}

// f_time and f_radial call each other in turn, once per tick, until time runs out. A GameFinish
// set by something else is noticed at the next tick, and without a c_MainScr the drive ends on the
// first call.
void c_timer::f_time() {
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (trip && trip->time <= kLastTick && !trip->GameFinish) {
    CallLater("f_radial", kTick, {this, &c_timer::f_radial});
    return;
  }
  sec_scr->f_endOfGame();
  if (trip) trip->GameFinish = true;
  StaticParams::MoveOn(Zuv::Scenes::Scene1_End);
}

void c_timer::f_radial() {
  z -= kNeedleStep;
  if (const Ref<c_MainScr> trip = c_MainScr::instance()) ++trip->time;
  strelka->set_local_angles({0, 0, static_cast<float>(z)});
  f_time();
}

void DigitSprites::Describe(Schema<DigitSprites>& schema) { schema.Field("digits", &DigitSprites::digits); }

void DigitSprites::Show(const Ref<SpriteView>& units, const Ref<SpriteView>& tens, int n) const {
  constexpr int kDigits = 10;
  const auto digit = [this](int d) { return d >= 0 && d < static_cast<int>(digits.size()) ? digits[d] : Sprite{}; };
  // In C++ the remainder keeps the sign of n, so 10 is added: -3 gives the digit 7, not a negative
  // index.
  if (units) units->set_sprite(digit(((n % kDigits) + kDigits) % kDigits));
  const int tens_digit = n / kDigits;
  if (!tens) return;
  // 7 blanks the tens and 42 shows 4; from 100 up, or from -10 down, the tens keep their last
  // sprite.
  if (tens_digit == 0) {
    tens->set_sprite({});
  } else if (tens_digit > 0 && tens_digit < kDigits) {
    tens->set_sprite(digit(tens_digit));
  }
}

void resulOfTheGame::Describe(Schema<resulOfTheGame>& schema) {
  schema.Field("result", &resulOfTheGame::result).Required();
  schema.Field("result_1", &resulOfTheGame::result_1).Required();
  schema.Field("resultCoins", &resulOfTheGame::resultCoins).Required();
  schema.Field("resultCoins1", &resulOfTheGame::resultCoins1).Required();
  schema.Field("numbers", &resulOfTheGame::numbers).Required();
  schema.Field("mainPanel", &resulOfTheGame::mainPanel).Required();
  schema.Field("anim_star", &resulOfTheGame::anim_star);
  schema.Field("aud_str", &resulOfTheGame::aud_str);
}

void resulOfTheGame::OnFirstFrame() { startPosPanel = mainPanel->local_position(); }

void resulOfTheGame::OnFrame() {
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (!trip) return;
  if (trip->GameFinish) {
    mainPanel->set_position(kPanelAway);
    return;
  }
  if (mainPanel->local_position() != startPosPanel) mainPanel->set_local_position(startPosPanel);
  // Only a change of resultGame plays the sound and animation, and res_temp then takes the new
  // value so that they play once per change. Coins change silently.
  if (trip->resultGame != res_temp) {
    if (aud_str) aud_str->Play();
    if (anim_star) anim_star->Play("Anim");
    res_temp = trip->resultGame;
  }
  numbers.Show(result, result_1, trip->resultGame);
  numbers.Show(resultCoins, resultCoins1, trip->resultCoins);
}

void resultFinal::Describe(Schema<resultFinal>& schema) {
  schema.Field("result", &resultFinal::result);
  schema.Field("result_1", &resultFinal::result_1);
  schema.Field("resultCoins", &resultFinal::resultCoins);
  schema.Field("resultCoins1", &resultFinal::resultCoins1);
  schema.Field("numbers", &resultFinal::numbers);
  schema.Action("f_endGame", &resultFinal::f_endGame);
}

void resultFinal::OnFrame() {
  if (Input::PointerWentDown()) {
    if (const Hit hit = Physics::AtPointer()) {
      if (hit.object()->name() == "yes") Stage::Load(kAgainScene);
      if (hit.object()->name() == "no") CallLater("f_endGame", 0, {this, &resultFinal::f_endGame});
    }
  }
  const Ref<c_MainScr> trip = c_MainScr::instance();
  if (!trip) return;
  numbers.Show(result, result_1, trip->resultGame);
  numbers.Show(resultCoins, resultCoins1, trip->resultCoins);
}

void resultFinal::f_endGame() {
  // Set before the load, so the flag is already true when the title scene starts.
  c_MainScr::endGame() = true;
  Stage::Load(kTitleScene);
}

void c_particle::Describe(Schema<c_particle>& schema) { schema.Field("ps1", &c_particle::ps1).Required(); }

void c_particle::OnLateFrame() {
  // done_ is tested first, so ps1 is not touched again after its object was handed to Destroy.
  if (done_ || ps1->alive()) return;
  done_ = true;
  Destroy(ps1->object());
}
