#include "updater/UpdateHelper.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/ExecutablePath.h"
#include "platform/SdlUserDialogService.h"
#include "platform/TextConversion.h"
#include "updater/UpdateFiles.h"
#include "updater/UpdateInstall.h"
#include "updater/UpdateSignature.h"
#include "updater/UpdateStaging.h"

namespace qx::updater {

namespace {

constexpr uint64_t kGameExitWaitMs = 30000;
constexpr const char* kHelperCaption = "QX Varnel - Atualizacao";
constexpr const char* kStagingSuffix = ".qx-update/";

bool EndsWithIgnoringCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && ToLowerAscii(text.substr(text.size() - suffix.size())) == suffix;
}

// A decimal process id that uses the whole argument and is not 0.
bool ReadParentId(const std::string& text, pid_t& pid) {
  if (text.empty() || text.size() > 10) return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value == 0 || value > 0x7FFFFFFF) return false;
  pid = static_cast<pid_t>(value);
  return true;
}

// The helper's own lines, appended to ".qx-update/helper.log" of the game
// folder (the game started next writes its own log afresh); standard error
// keeps the one message.
void HelperLog(const std::string& gameFolder, const std::string& line) {
  if (gameFolder.empty()) return;
  if (FILE* log = std::fopen((gameFolder + kStagingSuffix + "helper.log").c_str(), "ab")) {
    std::fprintf(log, "[UpdateHelper] %s\n", line.c_str());
    std::fclose(log);
  }
}

uint64_t HelperNowMs() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Waits, within 30 s in all, for the process that handed over to end and to
// be collected by its parent: an ended process not yet collected still
// holds its id, and the game started next would take it for an instance
// still open. Whatever its executable (the game may have been started from
// another folder than the game folder). A process still running at the
// limit is refused; one ended but still not collected is logged and let be.
std::string WaitForParent(pid_t parent, const std::string& gameFolder) {
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, parent, 0));
  if (handle < 0) return errno == ESRCH ? std::string() : "Cannot wait for game process";
  const uint64_t start = HelperNowMs();
  const auto left = [start] {
    const uint64_t spent = HelperNowMs() - start;
    return spent >= kGameExitWaitMs ? 0 : static_cast<int>(kGameExitWaitMs - spent);
  };
  pollfd wait{handle, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&wait, 1, left());
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) {
    ::close(handle);
    HelperLog(gameFolder, "game process " + std::to_string(parent) + " still runs after " +
                              std::to_string(kGameExitWaitMs) + " ms; giving up");
    return "Game process did not exit";
  }
  // Signal 0 reaches a process until it is collected.
  bool collected = false;
  bool told = false;
  while (!collected) {
    collected = ::syscall(SYS_pidfd_send_signal, handle, 0, nullptr, 0) != 0 && errno == ESRCH;
    if (collected || left() == 0) break;
    if (!told) {
      HelperLog(gameFolder, "game process " + std::to_string(parent) + " ended; waiting for it to be collected");
      told = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::close(handle);
  if (!collected) {
    HelperLog(gameFolder, "game process " + std::to_string(parent) + " ended but was not collected within " +
                              std::to_string(kGameExitWaitMs) + " ms; giving up waiting");
  }
  return {};
}

bool ReadStaged(const std::string& gameFolder, const std::string& name, std::vector<uint8_t>& out, uint64_t largest) {
  return ReadWholeSafeFile(gameFolder, std::string(kStagingFolder) + "\\" + name, out, largest);
}

// The candidate of the executable is signed with the staged executable signature.
bool IsSignedCandidate(const std::string& gameFolder, const std::string& path, const std::vector<uint8_t>& key) {
  std::vector<uint8_t> candidate;
  std::vector<uint8_t> signature;
  return ReadWholeSafeFile(gameFolder, path + ".new", candidate, kLargestListedFile) &&
         ReadStaged(gameFolder, "qxclient.sig", signature, kSignatureSize) && signature.size() == kSignatureSize &&
         VerifyRsaSignature(candidate, signature, key);
}

void ShowHelperMessage(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", kHelperCaption, text.c_str());
  std::fflush(stderr);
  client::platform::ShowSystemMessageBox(client::platform::Utf8ToWide(text),
                                         client::platform::Utf8ToWide(kHelperCaption),
                                         client::platform::kDialogError, false, nullptr);
}

}  // namespace

std::string InstallStagedPlan(const std::string& gameFolder) {
  std::vector<uint8_t> modeBytes;
  if (!ReadStaged(gameFolder, "mode", modeBytes, 8)) return "Missing update plan";
  const std::string mode(modeBytes.begin(), modeBytes.end());
  const std::vector<uint8_t>& key = UpdateVerifyKey();
  std::vector<UpdateManifestEntry> entries;
  if (mode == "data") {
    std::vector<uint8_t> list;
    std::vector<uint8_t> signature;
    if (!ReadStaged(gameFolder, "manifest.txt", list, kLargestList) ||
        !ReadStaged(gameFolder, "manifest.sig", signature, kListSignatureSize)) {
      return "Invalid signed update plan";
    }
    std::string error;
    if (!VerifyUpdateManifest(list, signature, key, entries, error)) return error;
    for (const UpdateManifestEntry& entry : entries) {
      if (entry.pathClass == kPathExecutable && !IsFileInPlace(gameFolder, entry, false) &&
          !IsSignedCandidate(gameFolder, entry.path, key)) {
        return "Invalid Qxclient signature in data update";
      }
    }
  } else if (mode == "qxclient") {
    std::vector<uint8_t> candidate;
    if (!IsSignedCandidate(gameFolder, "Qxclient.exe", key) ||
        !ReadWholeSafeFile(gameFolder, "Qxclient.exe.new", candidate, kLargestListedFile)) {
      return "Invalid Qxclient signature";
    }
    UpdateManifestEntry entry;
    entry.path = "Qxclient.exe";
    entry.size = static_cast<uint32_t>(candidate.size());
    entry.pathClass = kPathExecutable;
    if (!ComputeMd5(candidate, entry.md5)) return "Hash failure";
    entries.push_back(entry);
  } else {
    return "Invalid update mode";
  }
  std::string error;
  if (!ApplyStagedUpdate(gameFolder, entries, error)) return error.empty() ? "Apply failure" : error;
  return {};
}

bool RunUpdateHelperMode(const std::vector<std::string>& arguments, int& exitCode) {
  if (arguments.empty() || arguments[0] != kHelperSwitch) return false;
  exitCode = 1;
  const std::string helperFolder = DirectoryOfPath(client::platform::ExecutablePath());
  std::string error;
  std::string gameFolder;
  pid_t parent = 0;
  if (arguments.size() < 2 || !EndsWithIgnoringCase(helperFolder, kStagingSuffix)) {
    error = "Invalid helper location";
  } else {
    gameFolder = helperFolder.substr(0, helperFolder.size() - std::string(kStagingSuffix).size());
    if (!ReadParentId(arguments[1], parent)) error = "Invalid parent process";
  }
  if (error.empty()) error = WaitForParent(parent, gameFolder);
  // The key is the deployment's, read from the game folder the helper serves.
  if (error.empty() && chdir(gameFolder.c_str()) != 0) error = "Missing update plan";
  if (error.empty() && !LoadUpdateVerifyKey()) error = "Invalid signed update plan";
  if (error.empty()) error = InstallStagedPlan(gameFolder);
  if (error.empty()) {
    std::string gameArguments;
    for (size_t i = 2; i < arguments.size(); ++i) {
      gameArguments += (gameArguments.empty() ? "" : " ") + QuoteCommandLineArgument(arguments[i]);
    }
    // The game folder's Qxclient.exe; a game started from elsewhere (the
    // build's client run in the game folder) is started again as it was.
    std::string game = gameFolder + "Qxclient.exe";
    std::vector<uint8_t> staged;
    if (::access(game.c_str(), X_OK) != 0 && ReadStaged(gameFolder, kStagedGameFileName, staged, 4096)) {
      const std::string ranFrom(staged.begin(), staged.end());
      if (!ranFrom.empty() && ranFrom[0] == '/' && ::access(ranFrom.c_str(), X_OK) == 0) game = ranFrom;
    }
    HelperLog(gameFolder, "starting " + game + " in " + gameFolder);
    if (LaunchProcess(game, gameArguments, gameFolder)) {
      exitCode = 0;
    } else {
      error = "Files updated, but game could not restart. Open Qxclient.exe manually.";
    }
  }
  if (!error.empty()) {
    HelperLog(gameFolder, error);
    ShowHelperMessage(error);
  }
  return true;
}

}  // namespace qx::updater
