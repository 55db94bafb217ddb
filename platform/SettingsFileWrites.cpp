/*
 * Both writers share WriteTemporary and differ in the last step: a rename replaces the target, a
 * link refuses to. The temporary lies in the target's folder because neither works across file
 * systems. Failures remove it, but a crash can leave one behind, which RemoveLeftoverTemporaries
 * finds by its name.
 */
#include "platform/SettingsFileWrites.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/ClientLogWrite.h"

namespace qx::client::platform {

namespace {

// The temporary file of a write: the file's name, this suffix and six
// characters of mkstemp.
constexpr std::string_view kTemporarySuffix = ".tmp-";

// The bytes in a new temporary file beside filePath, flushed to the disk;
// its path, or an empty one when it could not be written.
std::string WriteTemporary(const std::string& filePath, const std::string& bytes, unsigned mode) {
  if (!CreateParentFolders(filePath)) return {};
  std::string tempPath = filePath + std::string(kTemporarySuffix) + "XXXXXX";
  // mkstemp replaces the six X characters in place, so the path must be a writable string.
  const int fd = mkstemp(tempPath.data());
  if (fd < 0) return {};
  // fchmod sets the exact mode, which the process umask does not reduce.
  bool ok = fchmod(fd, static_cast<mode_t>(mode)) == 0;
  size_t written = 0;
  while (ok && written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    // A signal arrived before anything was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) written += static_cast<size_t>(n);
  }
  // The bytes must reach the disk before the file takes the target's name, or a crash could leave
  // that name on incomplete data.
  ok = ok && fsync(fd) == 0;
  // Kept because close and unlink may overwrite errno.
  int error = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(tempPath.c_str());
    errno = error;
    return {};
  }
  return tempPath;
}

}  // namespace

bool CreateParentFolders(const std::string& filePath) {
  // Starts at 1 to skip the root: "/a/b/c.cfg" makes "/a", then "/a/b", and never the last part.
  for (size_t slash = filePath.find('/', 1); slash != std::string::npos; slash = filePath.find('/', slash + 1)) {
    const std::string folder = filePath.substr(0, slash);
    if (mkdir(folder.c_str(), 0700) == 0) continue;
    struct stat info {};
    // An existing name is accepted only if it is a folder; stat follows links, so a link to a
    // folder will do.
    if (errno != EEXIST || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  }
  return true;
}

bool WriteFileAtomically(const std::string& filePath, const std::string& bytes, unsigned mode) {
  const std::string tempPath = WriteTemporary(filePath, bytes, mode);
  if (tempPath.empty()) return false;
  if (std::rename(tempPath.c_str(), filePath.c_str()) == 0) return true;
  const int error = errno;
  unlink(tempPath.c_str());
  errno = error;
  return false;
}

NewFileResult CreateFileAtomically(const std::string& filePath, const std::string& bytes) {
  const std::string tempPath = WriteTemporary(filePath, bytes, 0600);
  if (tempPath.empty()) return NewFileResult::kFailed;
  // A link, unlike a rename, never replaces a file another process made meanwhile.
  const bool linked = link(tempPath.c_str(), filePath.c_str()) == 0;
  const int linkError = errno;
  unlink(tempPath.c_str());
  if (linked) return NewFileResult::kCreated;
  return linkError == EEXIST ? NewFileResult::kAlreadyThere : NewFileResult::kFailed;
}

// Call this while no write of filePath is running, since its temporary would match too.
void RemoveLeftoverTemporaries(const std::string& filePath, const char* logTag) {
  const size_t slash = filePath.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string(".") : filePath.substr(0, std::max<size_t>(slash, 1));
  const std::string prefix =
      (slash == std::string::npos ? filePath : filePath.substr(slash + 1)) + std::string(kTemporarySuffix);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    const std::string_view suffix = name.substr(prefix.size());
    if (!std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat info {};
    // lstat does not follow links, so only regular files are removed.
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(path.c_str()) == 0)
      ClientLogWrite("%s removed %s, left by an interrupted write\r\n", logTag, path.c_str());
  }
  closedir(dir);
}

}  // namespace qx::client::platform
