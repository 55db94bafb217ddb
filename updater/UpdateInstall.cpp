#include "updater/UpdateInstall.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "updater/UpdateFiles.h"
#include "updater/UpdateStaging.h"

namespace qx::updater {

namespace {

constexpr int kMoveAttempts = 50;
constexpr auto kMoveRetryWait = std::chrono::milliseconds(100);
constexpr const char* kRollbackSuffix = "; rollback incomplete, backups preserved";

// A file another program holds gives these; the move is tried again a while.
bool IsBusyError(int error) { return error == EBUSY || error == ETXTBSY; }

// Runs the file operation until it succeeds, a non-busy error comes or the attempts run out.
template <typename Operation>
bool WithBusyRetries(Operation operation) {
  for (int attempt = 1;; ++attempt) {
    if (operation()) return true;
    if (!IsBusyError(errno) || attempt == kMoveAttempts) return false;
    std::this_thread::sleep_for(kMoveRetryWait);
  }
}

bool CopyInto(int fromFolder, const std::string& fromName, int toFolder, const std::string& toName) {
  const int from = ::openat(fromFolder, fromName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (from < 0) return false;
  struct stat info {};
  const int to = ::fstat(from, &info) == 0 && S_ISREG(info.st_mode)
                     ? ::openat(toFolder, toName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                info.st_mode & 07777)
                     : -1;
  bool copied = to >= 0;
  char block[65536];
  while (copied) {
    const ssize_t got = ::read(from, block, sizeof(block));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      copied = got == 0;
      break;
    }
    for (ssize_t done = 0; copied && done < got;) {
      const ssize_t put = ::write(to, block + done, static_cast<size_t>(got - done));
      copied = put > 0;
      if (copied) done += put;
    }
  }
  copied = copied && ::fsync(to) == 0;
  if (to >= 0) ::close(to);
  ::close(from);
  return copied;
}

// Keeps the live file's content at the backup path: a hard link, or a copy
// where the folders do not allow one.
bool MakeBackup(const std::string& game, const InstallStep& step) {
  SafeTarget target;
  SafeTarget backup;
  if (!target.Open(game, step.target, false) || !backup.Open(game, step.backup, true)) return false;
  const bool made = WithBusyRetries([&] {
    if (::linkat(target.Folder(), target.Name().c_str(), backup.Folder(), backup.Name().c_str(), 0) == 0) return true;
    if (errno != EXDEV && errno != EPERM && errno != EMLINK) return false;
    return CopyInto(target.Folder(), target.Name(), backup.Folder(), backup.Name());
  });
  return made && ::fsync(backup.Folder()) == 0;
}

// Renames the candidate over the target in one step, with the target's mode
// (an executable keeps its exec bit).
bool InstallCandidate(const std::string& game, const InstallStep& step) {
  SafeTarget candidate;
  SafeTarget target;
  if (!candidate.Open(game, step.candidate, false) || !target.Open(game, step.target, false)) return false;
  struct stat live {};
  mode_t mode = IsExecutableStep(step) ? 0755 : 0644;
  if (::fstatat(target.Folder(), target.Name().c_str(), &live, AT_SYMLINK_NOFOLLOW) == 0) mode = live.st_mode & 07777;
  if (::fchmodat(candidate.Folder(), candidate.Name().c_str(), mode, 0) != 0) return false;
  const bool moved = WithBusyRetries([&] {
    return ::renameat(candidate.Folder(), candidate.Name().c_str(), target.Folder(), target.Name().c_str()) == 0;
  });
  return moved && ::fsync(target.Folder()) == 0;
}

// Gives the candidate path its file back and, when there was one, the
// target its old content; the target is never left without a file.
bool UndoStep(const std::string& game, const InstallStep& step) {
  if (!step.installed) return true;
  SafeTarget target;
  SafeTarget candidate;
  if (!target.Open(game, step.target, false) || !candidate.Open(game, step.candidate, false)) return false;
  if (!step.backedUp) {
    return WithBusyRetries([&] {
      return ::renameat2(target.Folder(), target.Name().c_str(), candidate.Folder(), candidate.Name().c_str(),
                         RENAME_NOREPLACE) == 0;
    });
  }
  SafeTarget backup;
  if (!backup.Open(game, step.backup, false)) return false;
  const std::string restoring = target.Name() + ".qx-restore";
  ::unlinkat(target.Folder(), restoring.c_str(), 0);
  return WithBusyRetries([&] {
           return ::linkat(target.Folder(), target.Name().c_str(), candidate.Folder(), candidate.Name().c_str(), 0) ==
                      0 ||
                  errno == EEXIST;
         }) &&
         WithBusyRetries([&] {
           return ::linkat(backup.Folder(), backup.Name().c_str(), target.Folder(), restoring.c_str(), 0) == 0 ||
                  CopyInto(backup.Folder(), backup.Name(), target.Folder(), restoring);
         }) &&
         WithBusyRetries([&] {
           return ::renameat(target.Folder(), restoring.c_str(), target.Folder(), target.Name().c_str()) == 0;
         }) &&
         ::fsync(target.Folder()) == 0;
}

uint64_t SteadyMilliseconds() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace

bool IsExecutableStep(const InstallStep& step) {
  const size_t slash = step.target.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? step.target : step.target.substr(slash + 1);
  return ToLowerAscii(name) == "qxclient.exe";
}

bool ApplyStagedUpdate(const std::string& gameFolder, const std::vector<UpdateManifestEntry>& entries,
                       std::string& error, const InstallStepGate& gate) {
  error.clear();
  const std::string rollback = std::string(kStagingFolder) + "\\rollback-" + std::to_string(::getpid()) + "-" +
                               std::to_string(SteadyMilliseconds());
  std::vector<InstallStep> steps;
  for (const UpdateManifestEntry& entry : entries) {
    if (IsFileInPlace(gameFolder, entry, false)) continue;
    if (!IsFileInPlace(gameFolder, entry, true)) {
      error = "missing/invalid candidate: " + entry.path;
      return false;
    }
    InstallStep step;
    step.target = entry.path;
    step.candidate = entry.path + ".new";
    // The kept file has its own path below the rollback folder, so it can be
    // put back by name.
    step.backup = rollback + "\\" + entry.path;
    if (!IsSafeTargetPath(gameFolder, step.backup, true)) {
      error = "unsafe rollback path";
      return false;
    }
    SafeTarget target;
    if (!target.Open(gameFolder, step.target, false) || !IsSafeTargetPath(gameFolder, step.candidate, false)) {
      error = "unsafe target";
      return false;
    }
    struct stat info {};
    step.targetExisted = ::fstatat(target.Folder(), target.Name().c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    steps.push_back(std::move(step));
  }
  std::stable_partition(steps.begin(), steps.end(), [](const InstallStep& step) { return !IsExecutableStep(step); });

  for (InstallStep& step : steps) {
    if (step.targetExisted) {
      if (!MakeBackup(gameFolder, step)) {
        error = "file locked; update cancelled";
        break;
      }
      step.backedUp = true;
    }
    if ((gate && !gate(step)) || !InstallCandidate(gameFolder, step)) {
      error = "cannot install candidate";
      break;
    }
    step.installed = true;
  }
  if (error.empty()) return true;
  bool undone = true;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) undone = UndoStep(gameFolder, *step) && undone;
  if (!undone) error += kRollbackSuffix;
  return false;
}

}  // namespace qx::updater
