// The update check that runs on each connect-server link before the server
// list: the list request, the signed file list (its chunks, signature and
// comparison with the game folder), the downloads of what differs as ".new"
// candidates, the confirmation, the client check with the executable's MD5
// and size, a new executable's download and signature, the hand-over to the
// update helper once everything is staged, and the time-out of a silent server.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scenes/UpdaterService.h"
#include "updater/UpdateDownload.h"
#include "updater/UpdateManifest.h"

namespace qx::updater {

enum class UpdaterState : uint32_t {
  kIdle = 0,
  kWaitingListHeader = 1,
  kReceivingList = 2,
  kReceivingFiles = 3,
  kWaitingConfirmation = 4,
  kWaitingClientAnswer = 5,
  kReceivingExecutable = 6,
  kDone = 7,
  kRestarting = 8,
  kFailed = 9,
};

inline constexpr uint8_t kUpdaterHead = 0xF4;
inline constexpr uint8_t kListSubCode = 0x10;
inline constexpr uint8_t kDataChunkSubCode = 0x11;
inline constexpr uint8_t kFileSubCode = 0x12;
inline constexpr uint8_t kConfirmSubCode = 0x13;
inline constexpr uint8_t kClientCheckSubCode = 0x0B;
inline constexpr uint8_t kExecutableChunkSubCode = 0x0C;
inline constexpr uint8_t kExecutableSignatureSubCode = 0x0D;
inline constexpr uint64_t kUpdaterTimeoutMs = 30000;
inline constexpr size_t kLargestExecutable = 268435456;
inline constexpr size_t kMostOpenDownloads = 8;
inline constexpr int32_t kExecutableDownload = -2;

class UpdateCheck final : public scenes::IUpdaterService {
 public:
  // What the check reaches outside itself; tests replace each.
  struct Hooks {
    // Sends a C1 request exactly as built (no cipher, no filter).
    std::function<void(const uint8_t*, size_t)> sendRequest;
    // Asks for the server list once the check is done.
    std::function<void()> requestServerList;
    // The running executable's path.
    std::function<std::string()> executablePath;
    // Milliseconds of a monotonic clock.
    std::function<uint64_t()> now;
    // The public-key blob the file list is checked with.
    std::function<std::vector<uint8_t>()> verifyKey;
    // Starts a program (path, argument text, working folder); false when it did not start.
    std::function<bool(const std::string&, const std::string&, const std::string&)> startProcess;
    // Ends the client at once once the helper runs (the log flushed first).
    std::function<void()> endProcess;
    // The client's own command-line arguments after the program name.
    std::function<std::vector<std::string>()> ownArguments;
    // The game folder with its trailing slash: the working directory the
    // client runs in, wherever its executable lies (unset: the working
    // directory).
    std::function<std::string()> gameFolder;
  };

  // The client's own hooks: the connect-server link, the client clock and /proc/self/exe.
  UpdateCheck();
  explicit UpdateCheck(Hooks hooks);

  void Reset() override;
  bool IsCheckDone() override { return state_ == UpdaterState::kDone; }
  void StartCheck() override;
  void HandlePacket(const uint8_t* frame, int size) override;
  // The check's `UpdateProgressTick`: the time-out here, the progress line in
  // ProgressLine.
  void Tick() override;

  // Ends the check in the failed state with the message on the status line and in the log.
  void FailUpdateCheck(const std::string& message);

  UpdaterState State() const { return state_; }
  // The game folder the listed paths are below: the running executable's folder.
  const std::string& BaseFolder() const { return baseFolder_; }
  const std::vector<UpdateManifestEntry>& Entries() const { return entries_; }
  const std::string& StatusLine() const { return statusLine_; }
  // The progress line as the login screen shows it ("status percent%"), empty when there is no status.
  std::string ProgressLine() const override;
  std::string FailureMessage() const override { return state_ == UpdaterState::kFailed ? statusLine_ : std::string(); }

 private:
  std::string GameFolder() const;
  void SetStatus(const std::string& line);
  void SendListRequest();
  void StartClientCheck();
  void OnListHeader(const uint8_t* frame, int size, bool longFrame);
  void OnDataChunk(const uint8_t* frame, int size, bool longFrame);
  void OnClientAnswer(const uint8_t* frame, int size);
  void OnConfirmAnswer(const uint8_t* frame, int size);
  void OnFileRefusal(const uint8_t* frame, int size);
  void OnExecutableChunk(const uint8_t* frame, int size, bool longFrame);
  void OnExecutableSignature(int size, const uint8_t* frame);
  void RunDataCheck();
  // Why the received list is not trusted (empty when it is); fills the entries.
  std::string ListRefusal();
  // Line number (from 1) of the list bytes, quoted, non-printable bytes as '?', long ones cut.
  std::string ShownListLine(unsigned number) const;
  void RestartUpdateCheck();
  void CloseAllDownloads();
  void RequestNextDownloads();
  bool OpenDownload(int32_t index, const UpdateManifestEntry& entry);
  bool HandleDownloadChunk(int32_t index, uint32_t total, uint32_t offset, uint32_t count, const uint8_t* data);
  bool HasSignedExecutable(const std::vector<uint8_t>& bytes) const;
  // The key signatures are checked with; empty (so every signature is
  // refused) when the owner gave no verifyKey hook.
  std::vector<uint8_t> VerifyKey() const;
  bool IsStagedExecutable(const UpdateManifestEntry& entry) const;
  // Stages what the helper needs and starts it; returns only when the hand-over failed.
  void LaunchUpdateHelper(bool executableMode);
  const UpdateManifestEntry& EntryOfDownload(int32_t index) const;

  Hooks hooks_;
  std::string baseFolder_;
  std::string statusLine_;
  UpdaterState state_ = UpdaterState::kIdle;
  std::vector<uint8_t> listBytes_;
  std::vector<uint8_t> listSignature_;
  std::vector<UpdateManifestEntry> entries_;
  std::vector<uint32_t> downloadList_;
  std::map<int32_t, std::unique_ptr<UpdateDownload>> downloads_;
  UpdateManifestEntry executableEntry_;
  bool executableSignatureReceived_ = false;
  std::vector<uint8_t> executableSignature_;
  uint32_t nextDownload_ = 0;
  uint32_t completedDownloads_ = 0;
  uint32_t restartCount_ = 0;
  std::array<uint8_t, 16> listDigest_{};
  uint32_t declaredFileCount_ = 0;
  uint32_t listBytesReceived_ = 0;
  uint64_t lastActivity_ = 0;
  uint64_t checkStart_ = 0;
};

}  // namespace qx::updater
