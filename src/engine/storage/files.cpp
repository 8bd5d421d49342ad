/*
 * Reads, replaces, renames and deletes files through POSIX calls and std::filesystem, and turns
 * failures into FileError with the system's reason. A write goes to a draft beside the target,
 * which is synced and then renamed over it. A draft's name holds the id of the process that wrote
 * it, and DeleteStaleDrafts uses that id to tell abandoned drafts from those still in use.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

// The default argument takes errno at the moment of the call, so a caller that makes another
// system call first must save the code and pass it, as Write does.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::strerror(error)));
}

// Owns one descriptor and closes it at the end of the scope. A copy would close it twice, so there
// is none.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  bool Sync() const { return fsync(descriptor_) == 0; }

  bool IsRegular() const {
    struct stat status{};
    return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
  }

  // Fails with EFBIG past `largest` bytes.
  bool ReadAll(std::string& bytes, size_t largest) const {
    char block[16384];
    while (const ssize_t count = read(descriptor_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) return false;
      // Compares with the room left instead of adding up, so that a limit of the largest size_t
      // cannot overflow. The bytes never exceed the limit, so the subtraction cannot wrap.
      if (count > 0 && static_cast<size_t>(count) > largest - bytes.size()) {
        errno = EFBIG;
        return false;
      }
      if (count > 0) bytes.append(block, count);
    }
    return true;
  }

  bool WriteAll(std::string_view bytes) const {
    // One call may take only part of the bytes, so the loop goes on with the rest. An interrupted
    // call is tried again.
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

 private:
  int descriptor_;
};

constexpr std::string_view kDraftEnd = ".new";

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string Files::Read(const std::string& path, size_t largest) {
  // Without waiting, since opening a pipe would wait for a writer.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.is_open()) Fail("read", path);
  if (!file.IsRegular()) throw FileError(fmt::format("Cannot read {}: it is no regular file", path));
  std::string bytes;
  if (!file.ReadAll(bytes, largest)) Fail("read", path);
  return bytes;
}

void Files::Write(const std::string& path, std::string_view bytes) {
  std::string folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  MakeFolder(folder);

  // The draft carries the process id, so that two running copies never write into the same one.
  const std::string draft = fmt::format("{}.{}{}", path, getpid(), kDraftEnd);
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: the bytes must be on the disk before the rename gives them the real name,
  // or a power cut could leave that name on an incomplete file.
  if (!file.is_open() || !file.WriteAll(bytes) || !file.Sync() || std::rename(draft.c_str(), path.c_str()) != 0) {
    // Saved first, since unlink may change errno.
    const int error = errno;
    unlink(draft.c_str());
    Fail("write", path, error);
  }
  // The new name is an entry in the folder, which needs a sync of its own for the rename to
  // outlast a power cut.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Files::DeleteStaleDrafts(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string start = file.filename().string() + ".";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // At least one character must stand between start and end. Without the length test, "a.new"
    // would match both "a." and ".new" by sharing the dot, and the length taken below would wrap.
    if (name.size() <= start.size() + kDraftEnd.size() || !name.starts_with(start) || !name.ends_with(kDraftEnd)) {
      continue;
    }
    // For "save.json", the draft "save.json.4711.new" leaves "4711".
    const std::string_view number =
        std::string_view(name).substr(start.size(), name.size() - start.size() - kDraftEnd.size());
    pid_t writer = 0;
    const auto [stop, failure] = std::from_chars(number.data(), number.data() + number.size(), writer);
    // The whole middle must be a positive number, since kill takes zero and negative numbers for
    // groups of processes.
    if (failure != std::errc() || stop != number.data() + number.size() || writer <= 0) continue;
    // Signal 0 only asks whether the process exists, and EPERM means that it does but belongs to
    // another user. A draft with this process's own id counts as left by an earlier process that
    // had the same id.
    const bool running = writer != getpid() && (kill(writer, 0) == 0 || errno == EPERM);
    if (!running) unlink(entry->path().c_str());
  }
}

void Files::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Files::Delete(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void Files::MakeFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("make the folder", path, error.value());
}

std::string Files::SafeName(std::string_view text) {
  constexpr size_t kLongest = 200;
  // Keeps the last 200 bytes, so a file extension survives the cut.
  std::string name(text.substr(text.size() > kLongest ? text.size() - kLongest : 0));
  for (char& c : name) {
    // The cast keeps the bytes of non-ASCII UTF-8 characters, which may be negative as char, from
    // counting as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
  }
  // An empty name becomes "_" and ".." becomes "_..", so neither means a folder.
  return name.find_first_not_of('.') == std::string::npos ? "_" + name : name;
}

}  // namespace engine
