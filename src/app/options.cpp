/*
 * Works out how the program is to run. ReadOptions fills an Options with defaults from the
 * environment, then Describe registers options that write over them while CLI11 parses the command
 * line. The content folder is searched for only when none was named. Bad values throw a
 * CLI::ValidationError, which is a ParseError, so they end in the same catch as the library's own
 * complaints.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/names.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Platform;

constexpr int kBadOption = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr std::string_view kFolderName = "brulo-holiday";

// The first of these variables that is set.
std::string Environment(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // A variable set to an empty text counts as unset, and the next one is tried.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

// LANGUAGE is heeded only when the locale is not a plain one. With LANG=de_DE.UTF-8 and
// LANGUAGE=fr the result is "fr"; with LANG=C it stays "C".
std::string Locale() {
  const std::string locale = Environment({"LC_ALL", "LC_MESSAGES", "LANG"});
  const bool plain = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
  const std::string preferred = Environment({"LANGUAGE"});
  return plain || preferred.empty() ? locale : preferred;
}

// A relative path in the variable is ignored, as if it were unset. With HOME=/home/me and no
// XDG_DATA_HOME, the data goes to /home/me/.local/share/brulo-holiday.
std::string UserFolder(const char* variable, std::string_view below_home) {
  const fs::path named = Environment({variable});
  return fs::absolute((named.is_absolute() ? named : fs::path(Environment({"HOME"})) / below_home) / kFolderName);
}

// In the project, or where `cmake --install` has put it.
std::string ContentNearProgram() {
  std::error_code error;
  // Climbs from the running program to the root: for /opt/brulo/bin/brulo it tries /opt/brulo/bin,
  // /opt/brulo, /opt and /. If the link cannot be read the path is empty, the loop does not run
  // and the error below is thrown.
  for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
    folder = folder.parent_path();
    for (const fs::path& content : {folder / "content", folder / BRULO_INSTALLED_CONTENT}) {
      // The scene list marks the right folder, so another folder that happens to be called
      // "content" does not match. With the error code, a folder that cannot be looked into is
      // passed over instead of throwing.
      if (fs::exists(content / "scenes/list.yaml", error)) return content;
    }
  }
  throw CLI::ValidationError("--content", "no content folder lies near the program, so please name one");
}

// Gives nothing unless the whole text is one number that fits the type: "12x" fails, and so does
// "-1" for an unsigned type.
template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A part that is missing or cannot be read becomes 0, so the one range check catches it. "1280"
// alone gives a height of 0 and is refused.
void ReadSize(std::string_view text, engine::HostSettings& host) {
  const size_t cross = text.find('x');
  host.width = ReadWhole<int>(text.substr(0, cross)).value_or(0);
  host.height = cross == std::string_view::npos ? 0 : ReadWhole<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(host.width, host.height) < kSmallestSide || std::max(host.width, host.height) > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("wants WxH, each from {} to {}", kSmallestSide, kLargestSide));
  }
}

void Describe(CLI::App& line, Program program, Options& options) {
  engine::HostSettings& host = options.host;
  // Registers an option whose text goes to `read`. The readers hold `options` by reference, so it
  // must live until the parsing is done.
  const auto add = [&](const char* name, const char* value, const char* help, auto read) {
    line.add_option_function<std::string>(name, read, help)->type_name(value);
  };
  add("--size", "WxH", "The window's size (1280x720)", [&](const std::string& text) { ReadSize(text, host); });
  if (program == Program::Game) line.add_flag("--fullscreen", host.fullscreen, "Fill the screen");
  add("--data-dir", "DIR", "Where the preferences and the cache go", [&](const std::string& text) {
    if (text.empty()) throw CLI::ValidationError("--data-dir", "wants a folder");
    host.data_folder = fs::absolute(text);
    // One option moves both folders, in place of the two taken from the environment.
    host.cache_folder = fs::absolute(text) / "cache";
  });
  // Each --content takes a single folder, and repeating it adds to the list. The empty description
  // keeps the check's own label out of the help.
  line.add_option("--content", host.content_folders, "The content; a later folder lies over the earlier")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->allow_extra_args(false)
      ->type_name("DIR");
  line.add_option("--scene", options.first_scene, "The scene to start in (InitScene)")->type_name("NAME");
  add("--seed", "N", "Fix chance", [&](const std::string& text) {
    const auto seed = ReadWhole<std::uint64_t>(text);
    if (!seed) throw CLI::ValidationError("--seed", "wants a whole number, 0 or more");
    host.seed = *seed;
  });
  add("--platform", "NAME", "desktop (no ads, analytics or network), android, ios or editor",
      [&](const std::string& text) {
        const auto platform = engine::ParseEnum<Platform>(text);
        if (!platform) throw CLI::ValidationError("--platform", "wants desktop, android, ios or editor");
        host.platform = *platform;
      });
}

}  // namespace

engine::HostSettings GameSettings() {
  return {.title = "Brulo Holiday", .app_id = "example.zuv.bruloholiday", .app_version = BRULO_VERSION};
}

std::variant<Options, int> ReadOptions(Program program, int count, const char* const* arguments, std::ostream& out,
                                       std::ostream& errors) {
  Options options{GameSettings()};
  options.host.locale = Locale();
  options.host.data_folder = UserFolder("XDG_DATA_HOME", ".local/share");
  options.host.cache_folder = UserFolder("XDG_CACHE_HOME", ".cache");
  options.host.trusted_certificates = Environment({"SSL_CERT_FILE"});
  // A script gets the same game every time, a child a new one.
  if (program == Program::Game) options.host.seed = std::random_device()();

  CLI::App line(program == Program::Game ? "Brulo Holiday, a touch adventure for children of two to six."
                                         : "Plays Brulo Holiday by commands on standard input; see docs/testing.md.",
                program == Program::Game ? "brulo" : "brulo-drive");
  // After a bad option the whole help is printed, not just a hint.
  line.failure_message(CLI::FailureMessage::help);
  Describe(line, program, options);
  try {
    line.parse(count, arguments);
    // Stays inside the try, so that a failed search is reported like a bad option.
    if (options.host.content_folders.empty()) options.host.content_folders = {ContentNearProgram()};
  } catch (const CLI::ParseError& error) {
    // A request for help exits with 0; each other code of CLI11 becomes kBadOption.
    return line.exit(error, out, errors) == 0 ? 0 : kBadOption;
  }
  return options;
}

}  // namespace app
