/*
 * Keeps a 32-byte key in a file and hands it to the caller, making it when the file does not
 * exist. LoadOrCreateUserSecretKey first tries to read; only a missing file leads to FillRandom
 * and an atomic creation. If another process creates the file in between, its key wins and is read
 * on a second pass, so both end up with the same key.
 */
#include "platform/UserSecretKey.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/ClientLogWrite.h"
#include "platform/RegistryStore.h"
#include "platform/SettingsFileWrites.h"

namespace qx::client::platform {

namespace {

bool FillRandom(uint8_t* out, size_t size) {
  size_t done = 0;
  while (done < size) {
    // May return fewer bytes than asked for, so the rest is requested from done onwards.
    const ssize_t got = getrandom(out + done, size - done, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(got);
  }
  return true;
}

bool ReadKeyFile(int fd, UserSecretKey& key) {
  size_t done = 0;
  while (done < key.size()) {
    const ssize_t got = read(fd, key.data() + done, key.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  uint8_t extra = 0;
  // The key is complete only if the file ends here: a 33rd byte makes the read return 1 and the
  // file is refused.
  return read(fd, &extra, 1) == 0;
}

}  // namespace

std::string UserSecretKeyPath() {
  return std::filesystem::path(GetRegistry().FilePath()).replace_extension(".key").string();
}

// The key is meaningful only when the result is true; after a failure it may hold part of a file
// or random bytes that were never stored.
bool LoadOrCreateUserSecretKey(const std::string& path, UserSecretKey& key) {
  // A key made by a run that was killed mid-write never got the key's name.
  RemoveLeftoverTemporaries(path, "[SavedLogin]");
  // The second pass is for a lost race: the file was missing at open but existed at creation.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
      struct stat info {};
      if (fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) fchmod(fd, 0600);
      const bool ok = S_ISREG(info.st_mode) && ReadKeyFile(fd, key);
      close(fd);
      if (!ok) ClientLogWrite("[SavedLogin] key file unreadable or damaged: %s\r\n", path.c_str());
      return ok;
    }
    // Only a missing file may lead to a new key; replacing one that merely failed to open would
    // lose the existing secret.
    if (errno != ENOENT) {
      ClientLogWrite("[SavedLogin] key file cannot be opened: %s (%s)\r\n", path.c_str(), std::strerror(errno));
      return false;
    }
    if (!FillRandom(key.data(), key.size())) {
      ClientLogWrite("[SavedLogin] no random bytes for the key file\r\n");
      return false;
    }
    // Written whole under a temporary name first, so the key file is never short.
    const NewFileResult made =
        CreateFileAtomically(path, std::string(reinterpret_cast<const char*>(key.data()), key.size()));
    // The bytes just written are already in key, so there is nothing to read back.
    if (made == NewFileResult::kCreated) return true;
    if (made == NewFileResult::kFailed) {
      ClientLogWrite("[SavedLogin] key file cannot be made: %s\r\n", path.c_str());
      return false;
    }
    // Another client made it meanwhile: its key is the one to read.
  }
  return false;
}

}  // namespace qx::client::platform
