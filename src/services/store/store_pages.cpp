/*
 * Pulls app ids and app records out of store pages by searching for fixed pieces of markup. Large
 * pages are first cut to a window of bytes and decoded to well-formed UTF-8, then a Cursor walks
 * forward from marker to marker. A missing required marker gives nothing, while a missing optional
 * one leaves its field as it was. The id check and the description shortening are separate helpers
 * that callers apply to what was found.
 */
#include "services/store/store_pages.h"

#include "engine/prelude.h"
#include "engine/storage/json.h"
#include "framework/core/utils.h"
#include "framework/core/zuv_settings.h"

namespace Zuv::AppStore {
namespace {

// Each window is the offset where reading starts, and each tail is how much shorter than the page
// the piece is. An Android account page of 300,000 bytes is read from 190,000 for 90,000 bytes,
// which leaves its last 20,000 unread. Keep each tail larger than its window, or the piece would
// run past the end of the page.
constexpr size_t kAccountWindowAndroid = 190'000, kAccountTailAndroid = 210'000;
constexpr size_t kAccountWindowIos = 15'000, kAccountTailIos = 100'000;
constexpr size_t kLargeAppPage = 350'000, kAppWindow = 220'000, kAppTail = 250'000;
constexpr size_t kLongestDescription = 100, kShortDescription = 95;
constexpr size_t kLongestId = 255;

// A running position in a decoded page. Every search begins there.
class Cursor {
 public:
  // Only a view is kept, so the decoded string must outlive the cursor.
  explicit Cursor(std::string_view text) : text_(text) {}

  // Where the marker begins, or nothing.
  std::optional<size_t> Find(std::string_view marker, size_t from) const {
    const size_t found = text_.find(marker, std::min(from, text_.size()));
    return found == std::string_view::npos ? std::nullopt : std::optional(found);
  }
  std::optional<size_t> Find(std::string_view marker) const { return Find(marker, pos); }
  // Finds the marker and moves past it.
  bool Skip(std::string_view marker) {
    // On failure the position stays put, so a search for a later marker can still succeed.
    const std::optional<size_t> found = Find(marker);
    if (found) pos = *found + marker.size();
    return found.has_value();
  }
  // From `from` up to the first of the closing characters, or nothing when none follows.
  std::optional<std::string> UpTo(std::string_view closing, size_t from) const {
    // Stops at any one of the given characters, whereas UpToText needs the whole text. A start
    // past the end finds nothing and returns before substr, which would throw.
    const size_t end = text_.find_first_of(closing, std::min(from, text_.size()));
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(text_.substr(from, end - from));
  }
  std::optional<std::string> UpToText(std::string_view closing, size_t from) const {
    const std::optional<size_t> end = Find(closing, from);
    if (!end) return std::nullopt;
    return std::string(text_.substr(from, *end - from));
  }

  size_t pos = 0;

 private:
  std::string_view text_;
};

// Returns 0 for a byte that cannot begin a character: a continuation byte, 0xc0 and 0xc1, or
// anything above 0xf4.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

bool IsWellFormed(std::string_view bytes, size_t at, size_t length) {
  // A character cut off by the end of the bytes is broken, and this check also keeps the reads
  // below in range.
  if (at + length > bytes.size()) return false;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return false;
  }
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  if (length == 3 && ((byte(0) == 0xe0 && byte(1) < 0xa0) || (byte(0) == 0xed && byte(1) >= 0xa0))) return false;
  if (length == 4 && ((byte(0) == 0xf0 && byte(1) < 0x90) || (byte(0) == 0xf4 && byte(1) >= 0x90))) return false;
  return true;
}

}  // namespace

std::string StorePages::DecodeUtf8(std::string_view bytes) {
  static constexpr std::string_view kReplacement = "\xef\xbf\xbd";
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
    if (length > 0 && IsWellFormed(bytes, at, length)) {
      text.append(bytes.substr(at, length));
      at += length;
    } else {
      // Only one byte is skipped, so that good text right after a broken sequence is kept. The
      // bytes e2 82 41 become two replacement characters and "A".
      text.append(kReplacement);
      ++at;
    }
  }
  return text;
}

std::optional<std::string> StorePages::DecodeWindow(std::string_view page, size_t offset, size_t length_less) {
  // The size is compared before subtracting, because the unsigned difference would wrap on a short
  // page. For 10 bytes with offset 3 and length_less 4, the piece is 6 bytes long and covers bytes
  // 3 to 8.
  if (page.size() < length_less || page.size() - length_less == 0) return std::nullopt;
  const size_t length = page.size() - length_less;
  if (offset > page.size() || length > page.size() - offset) return std::nullopt;
  return DecodeUtf8(page.substr(offset, length));
}

// Returns the id just as the page has it, so callers must put it through IsAppId before using it.
std::optional<std::string> StorePages::MostImportantApp(std::string_view page, Platform platform) {
  if (platform == Platform::Ios) {
    const std::optional<std::string> text = DecodeWindow(page, kAccountWindowIos, kAccountTailIos);
    if (!text) return std::nullopt;
    Cursor cursor(*text);
    if (!cursor.Skip(ZuvSettings::settings().ios_store_origin + "/us/app/")) return std::nullopt;
    // The data sits inside an HTML attribute, where quotes are written as &quot;. The first
    // targetId after the first app link is taken, up to the next &quot;.
    if (!cursor.Skip("&quot;targetId&quot;:&quot;")) return std::nullopt;
    return cursor.UpToText("&quot;", cursor.pos);
  }
  const std::optional<std::string> text = DecodeWindow(page, kAccountWindowAndroid, kAccountTailAndroid);
  if (!text) return std::nullopt;
  Cursor cursor(*text);
  const std::optional<size_t> found = cursor.Find("<a href=\"/store/apps/details?id=");
  // A link at the very start of the window counts as not found.
  if (!found || *found == 0) return std::nullopt;
  cursor.Skip("<a href=\"/store/apps/details?id=");
  return cursor.UpTo("\"", cursor.pos);
}

std::optional<ApplicationInfo> StorePages::ParseAndroidPage(std::string_view page, ApplicationInfo info,
                                                            std::string* decoded) {
  // The dereference relies on the constants: a page above 350,000 bytes is always longer than the
  // 250,000 tail, and the window then ends 30,000 bytes before its end.
  std::string text = page.size() > kLargeAppPage ? *DecodeWindow(page, kAppWindow, kAppTail) : DecodeUtf8(page);
  Cursor cursor(text);

  const std::optional<size_t> icon = cursor.Find("<img src=\"");
  std::optional<std::string> icon_address;
  if (icon && *icon > 0) icon_address = cursor.UpTo("\"", *icon + std::string_view("<img src=\"").size());
  // The icon is the one required marker. Without it the text is moved out to the caller, who may
  // want to keep it.
  if (!icon_address) {
    if (decoded) *decoded = std::move(text);
    return std::nullopt;
  }
  cursor.pos = *icon + std::string_view("<img src=\"").size();
  info.artworkUrl100 = *icon_address;

  // The searches from here on follow the order of the page, each starting where the last
  // successful one stopped. Changing their order can make a marker unreachable.
  if (cursor.Skip("itemprop=\"name\">")) {
    // The name lies inside a further tag: from itemprop="name"><span>Title</span> this takes
    // "Title".
    if (const std::optional<size_t> close = cursor.Find(">")) {
      cursor.pos = *close + 1;
      if (auto name = cursor.UpTo("<", cursor.pos)) info.trackName = Utils::UnencodeHtml(*name);
    }
  }
  // The marker stops in the middle of a word to match both "dev?id=" and "developer?id=" links.
  // The stored id has no leading slash.
  if (cursor.Skip("href=\"/store/apps/dev")) {
    if (auto rest = cursor.UpTo("\"", cursor.pos)) info.artistId = "store/apps/dev" + *rest;
  }
  if (const std::optional<size_t> shots = cursor.Find("data-screenshot-item-index=")) {
    if (const std::optional<size_t> srcset = cursor.Find("srcset=\"", *shots)) {
      cursor.pos = *srcset + std::string_view("srcset=\"").size();
      // A srcset may list an address followed by a size, as in "address 2x", so reading stops at
      // the first space or quote.
      if (auto image = cursor.UpTo(" \"", cursor.pos)) info.set_imageURL(*image);
    }
  }
  if (cursor.Skip("<meta itemprop=\"description\" ") && cursor.Skip("content=\"")) {
    if (auto description = cursor.UpToText("\">", cursor.pos)) info.description = ShortDescription(*description);
  }
  if (const std::optional<size_t> version = cursor.Find(">Current Version<")) {
    const std::optional<size_t> dot = cursor.Find(".", *version + 1);
    if (dot) {
      if (auto number = cursor.UpTo("<", *dot - 1)) info.version = *number;
    }
  }
  return info;
}

std::optional<ApplicationInfo> StorePages::ParseIosLookup(std::string_view answer) {
  Json lookup;
  try {
    lookup = Json::Parse(DecodeUtf8(answer));
  } catch (const ParseError&) {
    // An answer that is no JSON has no results either.
  }
  const std::span<const Json> results = lookup["results"].items();
  if (results.empty()) {
    Log::Error("AppiOSLookup is empty");
    return std::nullopt;
  }
  return ApplicationInfo::FromJson(results.front());
}

// Keeps characters such as "&", "/", "?" and "%" from reaching an address, where they would change
// its meaning.
bool StorePages::IsAppId(std::string_view id, Platform platform) {
  if (id.empty() || id.size() > kLongestId) return false;
  if (platform == Platform::Ios) return std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
  return std::ranges::all_of(id, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}

std::string StorePages::ShortDescription(std::string text) {
  // Counted in characters, not bytes, so that no letter is cut in half.
  size_t characters = 0, short_end = text.size();
  for (size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) continue;
    // Marks the byte where the 96th character begins. For 101 two-byte letters that is byte 190.
    if (characters++ == kShortDescription) short_end = at;
  }
  // Texts of 96 to 100 characters come back whole although the mark is set. A shortened one has 98
  // characters, so shortening it again, as LastPageAd does, changes nothing.
  if (characters <= kLongestDescription) return text;
  return text.substr(0, short_end) + "...";
}

}  // namespace Zuv::AppStore
