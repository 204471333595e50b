#include "update/ini_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>

#include "files/regular_file.h"
#include "update/in_place_rewrite.h"
#include "update/ini_text_editing.h"

namespace orlenta {
namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return content;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The path up to and including its last "/" ("" for a bare name), and the rest.
std::pair<std::string, std::string> splitAtLastSlash(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string(), path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// ".<name>.tmp": the start of every temporary file name of <name>.
std::string temporaryPrefix(const std::string& fileName) { return "." + fileName + ".tmp"; }

// Opens a new, unused file beside `path` for the replacement text.
int openTemporarySibling(const std::string& path, std::string& temporaryPath) {
  const auto [leading, fileName] = splitAtLastSlash(path);
  const std::string stem = leading + temporaryPrefix(fileName) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = stem + std::to_string(attempt);
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

enum class ReplaceResult { replaced, failed, noTemporaryFile };

// Writes the new text beside the file and renames it over the file, so that
// a failed write never leaves the old file half rewritten.
ReplaceResult replaceByRename(const std::string& path, const std::string& content, const struct stat* existing) {
  std::string temporaryPath;
  const int fd = openTemporarySibling(path, temporaryPath);
  if (fd < 0) return ReplaceResult::noTemporaryFile;
  bool ok = writeAll(fd, content);
  if (ok && existing) {
    ok = ::fchmod(fd, existing->st_mode & 07777) == 0;
    if (ok && ::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
      // Only a privileged process may give the file away; keeping our own
      // ownership is acceptable.
    }
  }
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temporaryPath.c_str(), path.c_str()) == 0) return ReplaceResult::replaced;
  ::unlink(temporaryPath.c_str());
  return ReplaceResult::failed;
}

// Read-only in the Windows sense: no write permission bit at all, which holds
// even for a privileged process, or no write access for this process.
bool isReadOnly(const std::string& path, const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

bool writeIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
  return writeIniValues(path, section, {{key, value}});
}

bool writeIniValues(const std::string& path, const std::string& section,
                    const std::vector<std::pair<std::string, std::string>>& keyValues) {
  struct stat linkStatus {};
  const bool exists = ::lstat(path.c_str(), &linkStatus) == 0;
  if (!exists && errno != ENOENT) return false;

  struct stat status {};
  std::string content;
  if (exists) {
    if (!isRegularFile(path) || ::stat(path.c_str(), &status) != 0) return false;
    if (isReadOnly(path, status)) return false;
    auto current = readWholeFile(path);
    if (!current) return false;
    content = std::move(*current);
  }

  std::string updated = content;
  for (const auto& [key, value] : keyValues) updated = withIniValue(updated, section, key, value);
  if (exists && updated == content) return true;

  // A symbolic link is written through, so that the link itself stays.
  if (exists && S_ISLNK(linkStatus.st_mode)) return rewriteInPlace(path, updated);

  switch (replaceByRename(path, updated, exists ? &status : nullptr)) {
    case ReplaceResult::replaced: return true;
    case ReplaceResult::failed: return false;
    case ReplaceResult::noTemporaryFile:
      // The directory takes no new file; a writable existing file is then
      // rewritten where it is.
      return exists && rewriteInPlace(path, updated);
  }
  return false;
}

namespace {

// The writer's process id when `entry` is named ".<fileName>.tmp<pid>-<n>".
std::optional<pid_t> writerOfTemporaryFile(std::string_view entry, const std::string& fileName) {
  const std::string prefix = temporaryPrefix(fileName);
  if (entry.substr(0, prefix.size()) != prefix) return std::nullopt;
  entry.remove_prefix(prefix.size());
  const std::size_t dash = entry.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == entry.size()) return std::nullopt;
  const std::string_view pidText = entry.substr(0, dash);
  const std::string_view attempt = entry.substr(dash + 1);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) return std::nullopt;
  for (const char c : attempt) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return pid;
}

// A process that no longer exists cannot finish its write. Our own id is
// stale too: nothing of ours is being written while we look.
bool writerIsGone(pid_t pid) { return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH); }

}  // namespace

void removeStaleTemporaryFiles(const std::string& directory, const std::string& fileName) {
  const std::string where = directory.empty() ? "/" : directory;
  DIR* listing = ::opendir(where.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::optional<pid_t> writer = writerOfTemporaryFile(entry->d_name, fileName);
    if (!writer || !writerIsGone(*writer)) continue;
    const std::string path = directory + "/" + entry->d_name;
    struct stat status {};
    // Only plain files: a link or a directory of that name is not ours.
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(listing);
}

}  // namespace orlenta
