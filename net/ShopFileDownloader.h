// Moves one remote file of the shop file server into one local file over
// HTTP (libcurl): a connect time-out, a stall limit, a break that another
// thread may ask for at any time and that a blocked transfer notices within
// a second, and a size check against the length the server announced.
// Every outcome is an OperationResult.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "net/ShopOperationResult.h"

namespace qx::network {

// The codes of this layer (the message's file name is the remote path).
inline constexpr int32_t kDownloadUserBreak = 1;
inline constexpr int32_t kDownloadConnectTimeOut = 0x20000004;
inline constexpr int32_t kDownloadLocalFileExists = 0x20000005;
inline constexpr int32_t kDownloadCreateFile = 0x20000006;
inline constexpr int32_t kDownloadSizeDiffers = 0x20000007;
inline constexpr int32_t kDownloadWriteFile = 0x20000008;
inline constexpr int32_t kDownloadCreateSession = 0x20000009;
inline constexpr int32_t kDownloadConnect = 0x2000000A;
inline constexpr int32_t kDownloadNoLength = 0x2000000B;
inline constexpr int32_t kDownloadReadFile = 0x2000000D;
inline constexpr int32_t kDownloadNotOk = 0x2000000F;

// Bytes a server may send past the length it announced before the
// transfer is cut off as a wrong size.
inline constexpr uint64_t kDownloadOverrunMargin = 4096;
// No shop file is larger than this.
inline constexpr uint64_t kDownloadMaxFileSize = 8u * 1024u * 1024u;

// The connecter type that speaks HTTP, the only one the shop uses.
inline constexpr int32_t kHttpConnecter = 1;

// The server side of one download.
struct DownloadServerInfo {
  std::string host;  // a name or address, optionally with ":port"
  std::string userName;
  std::string password;
  uint16_t port = 21;
  int32_t connecterType = 0;
  int32_t blockSize = 4096;
  int32_t overwrite = 1;  // 0: an existing local file is kept
  int32_t passive = 0;
  int32_t connectTimeoutMs = 0;  // 0: no limit of our own
  int32_t stallMs = 3000;        // a transfer that moves nothing this long ends
  bool secure = false;           // https in place of http

  // Keeps only the text after "scheme://" of a host given as an address.
  void SetServer(std::string_view hostText, uint16_t portNumber, std::string_view user, std::string_view pass);
};

// The file side of one download.
struct DownloadFileInfo {
  std::string fileName;
  std::string localPath;
  std::string remotePath;  // starts with '/'
  uint64_t size = 0;       // announced by the server
};

class FileDownloader {
 public:
  // Both records must outlive the downloader.
  FileDownloader(const DownloadServerInfo& server, DownloadFileInfo& file);
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  OperationResult DownloadFile();
  // Any thread: the running (or next) transfer ends with "User Break".
  void Break() { break_.store(true); }
  bool BreakRequested() const { return break_.load(); }
  // Closes the local file and the transfer.
  void Close();

  // Used by the transfer's callbacks.
  size_t TakeBlock(const char* data, size_t size);

 private:
  bool OpenLocalFile();
  bool CheckAnswer();

  std::atomic<bool> break_{false};
  OperationResult result_;
  const DownloadServerInfo& server_;
  DownloadFileInfo& file_;
  void* curl_ = nullptr;
  std::FILE* local_ = nullptr;
  uint64_t remoteSize_ = 0;
  uint64_t written_ = 0;
  bool answerChecked_ = false;
  bool failedInTransfer_ = false;
};

// Creates every missing folder of the path ('/'-separated); with
// dropLastPart the last component is a file name and is not created.
bool CreateDirectories(const std::string& path, bool dropLastPart);

}  // namespace qx::network
