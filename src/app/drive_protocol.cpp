/*
 * Answers one line of text with one JSON object while driving the game frame by frame. Answer
 * wraps the line in a Words reader and passes it to Run, which takes the command off the left,
 * reads its arguments in order and calls the matching helper. Malformed input throws, and Answer
 * turns the exception into "refused", so the caller still gets the time, the scene and the counts.
 * The host is stepped here by Wait, Touch and PressKey; the other commands act without a frame.
 */
#include "app/drive_protocol.h"

#include <charconv>

#include "app/inspection.h"
#include "engine/app.h"
#include "engine/audio/mixer.h"
#include "engine/device/screen.h"
#include "engine/device/stepped_host.h"
#include "engine/device/stop_signals.h"
#include "engine/input/input_feed.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"

namespace app {
namespace {

// 86400, the seconds of a day. Wait checks against it before it rounds the product with the frame
// rate to a whole number.
constexpr float kLongestWait = 24 * 60 * 60;

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
  throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// Keeps one decimal, so 12.34 is answered as 12.3.
Json Pixels(std::initializer_list<float> values) {
  Json list = Json::Array();
  for (const float value : values) list.Add(std::round(value * 10) / 10);
  return list;
}

Json TargetsAnswer() {
  Json list = Json::Array();
  for (const Target& target : TargetsInView()) {
    // The window's rows run downward while the screen's y runs upward, so the two corners swap
    // roles and the box is spanned anew between them.
    const Rect box = Rect::Between(Screen::ToWindow(target.box.min()), Screen::ToWindow(target.box.max()));
    list.Add(Json::Object()
                 .Set("name", target.object->name())
                 .Set("ui", target.ui)
                 .Set("box", Pixels({box.x, box.y, box.width, box.height})));
  }
  return list;
}

Json FindAnswer(std::string_view name) {
  const Ref<SceneObject> object = FindInScenes(name);
  // An unknown name is no refusal: the answer is an empty Json, the same value that stands for a
  // missing text below.
  if (!object) return {};
  const Vec2 at = Screen::ToWindow(ScreenPositionOf(*object));
  const std::optional<std::string> text = TextOf(*object);
  return Json::Object()
      .Set("active", object->active_in_scene())
      .Set("at", Pixels({at.x, at.y}))
      .Set("text", text ? Json(*text) : Json());
}

Json HeardAnswer() {
  Json list = Json::Array();
  for (const std::string& clip : Mixer::TakeHeard()) list.Add(clip);
  return list;
}

}  // namespace

// A command line, taken from the left.
class DriveProtocol::Words {
 public:
  // For a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
  // view. Take(0) then drops the leading blanks.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { Take(0); }

  bool empty() const { return rest_.empty(); }

  std::string_view Word(std::string_view what) {
    if (empty()) Refuse("{} is missing", what);
    // On the last word the search gives npos, and substr cuts that down to what is left.
    return Take(rest_.find_first_of(kBlanks));
  }

  // Names of objects and of files may hold blanks.
  std::string_view Rest(std::string_view what) { return empty() ? Word(what) : Take(rest_.size()); }

  template <class T>
  T Number(std::string_view what) {
    const std::string_view word = Word(what);
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12px" is refused, and so is "1.5" where an int is
    // wanted. from_chars also reads "nan" and "inf", which isfinite turns away.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
      Refuse("{} cannot be \"{}\"", what, word);
    }
    return number;
  }

  void End() const {
    if (!empty()) Refuse("\"{}\" is too much", rest_);
  }

 private:
  static constexpr std::string_view kBlanks = " \t\r";

  std::string_view Take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    // Drops the blanks after the taken part too. From "down 10 20" Take(4) gives "down" and leaves
    // "10 20". When nothing follows, the search gives npos and min limits it to the size.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, taken.size()), rest_.size()));
    return taken;
  }

  // Neither starts nor ends with a blank, so empty means that no word is left. It points into the
  // caller's line, which must outlive it.
  std::string_view rest_;
};

Json DriveProtocol::Answer(std::string_view line) {
  Json answer = Json::Object();
  try {
    Run(Words(line), answer);
  } catch (const std::exception& reason) {
    answer.Set("refused", reason.what());
  }
  // This and the fields below are read after Run, so they show what the command has led to, also
  // when it was refused halfway.
  if (Device::quit_requested()) answer.Set("quit", true);
  return answer.Set("time", std::round(host_.seconds_stepped() * 1e6) / 1e6)
      .Set("scene", Stage::active_scene()->name())
      .Set("errors", Log::count(LogLevel::Error))
      .Set("exceptions", Log::count(LogLevel::Exception));
}

// Commands without arguments call End before they act, so a line with a word too many changes
// nothing. Those that take Rest use up the line and need no End.
void DriveProtocol::Run(Words words, Json& answer) {
  const std::string_view command = words.Word("the command");
  if (command == "wait") {
    const float seconds = words.Number<float>("SECONDS");
    words.End();
    Wait(seconds);
  } else if (command == "down" || command == "move" || command == "up") {
    Touch(command, words);
  } else if (command == "key") {
    PressKey(words.Rest("NAME"));
  } else if (command == "away" || command == "back") {
    words.End();
    game_.set_in_background(command == "away");
  } else if (command == "find") {
    answer.Set("found", FindAnswer(words.Rest("NAME")));
  } else if (command == "shot") {
    SaveShot(std::string(words.Rest("FILE")));
  } else if (command == "targets") {
    words.End();
    answer.Set("targets", TargetsAnswer());
  } else if (command == "heard") {
    words.End();
    answer.Set("heard", HeardAnswer());
  } else if (command == "prefs") {
    words.End();
    answer.Set("prefs", Preferences::all());
  } else {
    Refuse("there is no command \"{}\"", command);
  }
}

void DriveProtocol::Wait(float seconds) {
  if (seconds < 0 || seconds > kLongestWait) Refuse("SECONDS must be from 0 to {}", kLongestWait);
  // Any wait above 0 steps at least one frame, even when it is shorter than half a frame; a wait
  // of 0 steps none.
  const long frames = std::max(std::lround(seconds * SteppedHost::kFramesPerSecond), seconds > 0 ? 1L : 0L);
  for (long i = 0; i < frames && !Device::quit_requested() && !StopSignals::received(); ++i) host_.Step(game_);
}

void DriveProtocol::Touch(std::string_view command, Words& words) {
  Vec2 position;
  // Braces evaluate from left to right, so X is taken off the line before Y. For "up" no position
  // is read: "up 1" lifts finger 1, and "up" alone finger 0.
  if (command != "up") position = {words.Number<float>("X"), words.Number<float>("Y")};
  const int finger = words.empty() ? 0 : words.Number<int>("FINGER");
  words.End();
  if (finger < 0) Refuse("FINGER cannot be negative");

  // In the background the touch is dropped, but the frame below still passes.
  if (!game_.in_background()) {
    if (command == "down") InputFeed::Press(finger, position);
    if (command == "move") InputFeed::Move(finger, position);
    if (command == "up") InputFeed::Release(finger);
  }
  host_.Step(game_);
}

void DriveProtocol::PressKey(std::string_view name) {
  const std::optional<Key> key = KeyNamed(name);
  if (!key) Refuse("there is no key \"{}\"", name);
  if (!game_.in_background()) {
    // Press and release are both fed before the one Step below.
    InputFeed::PressKey(*key);
    InputFeed::ReleaseKey(*key);
    // A name of one character is typed as that character. Space goes by its key, since Words
    // strips blanks and a lone blank can never arrive as a name.
    if (name.size() == 1) InputFeed::Type(name);
    if (key == Key::Space) InputFeed::Type(" ");
  }
  host_.Step(game_);
}

}  // namespace app
