/*
 * Loads one language's text table and reports it through onDone_. An identifier that is not a
 * valid URL is read from the resources; for a URL the cached copy is tried first and the web after
 * it. Each way fills result_ through LocalizationText::TryParse, and a downloaded table is written
 * to the cache once it has been reported.
 */
#include "framework/localization/loadable_lang_text.h"

#include "engine/device/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/parse_error.h"
#include "framework/localization/localization_manager.h"

namespace Zuv::Localization {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
  // Returning early leaves format_ at none, and that is how GetInstruction knows there is nothing
  // to load.
  if (format == TextFormat::none || format == TextFormat::Obsolete) {
    Log::Error("LoadableLangText: are not supported text format {}", EnumName(format));
    return;
  }
  format_ = format;
  targetLang_ = targetLang;
  onDone_ = std::move(onDone);
}

Steps LoadableLangText::GetInstruction() {
  // The constructor turned the format down and never set onDone_, so it must not be called.
  if (format_ == TextFormat::none) co_return;
  if (!IsValidURL()) {
    // result_ is passed by reference, so the receiver sees the table that LoadFromResources fills
    // in, whichever argument is evaluated first.
    onDone_(result_, LoadFromResources(), targetLang_);
  } else if (const std::string cachedPath = GetCachePath(identifier()); LoadFromCache(cachedPath)) {
    onDone_(result_, true, targetLang_);
  } else {
    co_await Download(cachedPath);
  }
}

bool LoadableLangText::LoadFromResources() {
  const std::string file = std::string(Content::kResources) + FileName();
  const std::string complaint = "LoadableLangText: could not read " + file;
  // Checked before the read, so a path that leads outside is never opened.
  if (!Content::StaysInside(file)) {
    Log::Error("{}: the path leads out of the content", complaint);
    return false;
  }
  const std::optional<std::string> text = Content::Read(file);
  return text && Parse(*text, complaint);
}

bool LoadableLangText::LoadFromCache(const std::string& cachedPath) {
  if (!Files::Exists(cachedPath)) return false;
  try {
    if (LocalizationText::TryParse(Files::Read(cachedPath), format_, result_)) return true;
  } catch (const FileError& error) {
    Utils::LogException(error, "LoadableLangText: Read cache error:");
  } catch (const ParseError&) {
    // It is only a copy, and is fetched again.
  }
  // Reached when the copy could not be read, was malformed or held no table. It is removed so that
  // the next load does not stumble over it, and false sends GetInstruction on to the download.
  Utils::Try("LoadableLangText: Delete cache error:", [&] { Files::Delete(cachedPath); });
  return false;
}

// The path is taken by value, so the coroutine owns it across its waits.
Steps LoadableLangText::Download(std::string cachedPath) {
  const WebRequest request(FileName());
  co_await Until([&] { return request.done(); });
  // An empty body counts as a failure without being parsed.
  const bool parsed =
      !request.body().empty() && Parse(request.body(), "LoadableLangText: could not read " + FileName());
  onDone_(result_, parsed, targetLang_);

  co_await NextFrame();
  // Only a text that parsed is stored, so a broken answer is not kept for the next start. An empty
  // path means that the cache folder could not be made.
  if (!parsed || cachedPath.empty()) co_return;
  Utils::Try("LoadableLangText: Write cache error:", [&] { Files::Write(cachedPath, request.body()); });
}

bool LoadableLangText::Parse(std::string_view text, std::string_view complaint) {
  bool parsed = false;
  // Try reports an exception itself and returns false. The line below is for a text that raised
  // none but has the wrong shape, so each failure is logged once.
  const bool well_formed = Utils::Try(complaint, [&] { parsed = LocalizationText::TryParse(text, format_, result_); });
  if (well_formed && !parsed) Log::Error("{}: it holds no table of texts", complaint);
  return parsed;
}

std::string LoadableLangText::FileName() const {
  return identifier() + std::string(LocalizationManager::FileExtension(format_));
}

std::string LoadableLangText::GetCachePath(std::string_view url) {
  const std::string folder = Device::cache_folder() + std::string(cacheFolder);
  if (!Utils::Try("LoadableLangText", [&] { Files::MakeFolder(folder); })) return {};
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text. For
  // "texts/Russian" and app version 1.2 the name handed to SafeName is "Russian1.2.t", so a new
  // version of the app does not pick up the old copy.
  const std::string_view last_segment = url.substr(url.rfind('/') + 1);
  return folder + Files::SafeName(fmt::format("{}{}.t", last_segment, Device::app_version()));
}

}  // namespace Zuv::Localization
