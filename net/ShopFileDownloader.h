// Moves one remote file of the shop file server into one local file: a
// connecter (FTPConnecter, or HTTPConnecter for connecter type 1) is driven
// through session, connection, remote file and block transfer, the local
// file is written block by block, a break that another thread may ask for
// at any time ends the step that is running (a blocked one within a
// second), the connect step has its time-out and every step its stall
// limit, and the bytes that arrived are checked against the announced
// size. The bytes go to a temporary file beside the local file, which takes
// the local file's name only once it arrived whole. Every outcome is an
// OperationResult. Local paths keep '/' between their parts, so the Windows
// build's ToBackslashes, which turned them into native '\\' paths, has no
// counterpart here.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "net/ShopConnecter.h"
#include "net/ShopCurlSession.h"
#include "net/ShopDownloadRecords.h"
#include "net/ShopOperationResult.h"

namespace qx::network {

class FileDownloader {
 public:
  // Both records must outlive the downloader.
  FileDownloader(const DownloadServerInfo& server, DownloadFileInfo& file);
  ~FileDownloader();
  FileDownloader(const FileDownloader&) = delete;
  FileDownloader& operator=(const FileDownloader&) = delete;

  OperationResult DownloadFile();
  // DownloadFile on a worker thread, broken off after limitMs in all (a
  // server that trickles its bytes keeps no step stalled): then the result
  // is kDownloadTimeOut and no local file is left.
  OperationResult DownloadFileWithin(uint32_t limitMs);
  // Any thread: the running (or next) step ends with "User Break".
  void Break() { break_.store(true); }
  // Closes the local file, the remote file, the connection and the session,
  // and deletes the connecter.
  void Close();

 private:
  // Each step stores its outcome in the result and returns a copy.
  bool CheckUserBreak();
  OperationResult CreateConnection();
  OperationResult CreateLocalFile();
  OperationResult ReadRemoteFile(char* buffer, uint32_t& read);
  OperationResult WriteLocalFile(const char* buffer, uint32_t count);
  OperationResult TransferRemoteFile();
  OperationResult SetSizeDiffers();
  // Closes the whole temporary and gives it the local file's name.
  OperationResult KeepLocalFile();

  std::atomic<bool> break_{false};
  OperationResult result_;
  const DownloadServerInfo& server_;
  DownloadFileInfo& file_;
  std::unique_ptr<IConnecter> connecter_;
  std::unique_ptr<ShopCurlSession> session_;
  ShopCurlSession* connection_ = nullptr;
  ShopCurlSession* remoteFile_ = nullptr;
  std::FILE* local_ = nullptr;
  std::string tempPath_;  // the temporary local_ writes
  uint64_t remoteSize_ = 0;
};

// Creates every missing folder of the path ('/'-separated); with
// dropLastPart the last component is a file name and is not created.
bool CreateDirectories(const std::string& path, bool dropLastPart);

// The agent text the shop's sessions give the file server: the running
// executable's file name (at most 259 characters), or "qxclient" when the
// executable's path cannot be read.
std::string GetAgentName();

}  // namespace qx::network
