// The shop's versioned file sets (the catalogue, the banner list): a set
// lives in a version folder below a local folder and is fetched from the
// shop file server when a file of it is missing, on a worker thread under a
// time-out; any failure deletes the whole set. The text file reader that the
// set loaders share is here too.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/ShopFileDownloader.h"
#include "net/ShopOperationResult.h"

namespace qx::network {

inline constexpr int32_t kListTimeOut = 1;
inline constexpr int32_t kListFileSizeZero = 2;
inline constexpr int32_t kListSealedSetMissing = 7;
inline constexpr int32_t kListThreadFailed = 8;

// Three numbers naming a version folder "%03d.%04d.%03d".
struct ShopFileVersion {
  uint16_t Major = 0;
  uint16_t Minor = 0;
  uint16_t Patch = 0;
  bool operator==(const ShopFileVersion&) const = default;
  std::string FolderName() const;
};

// Reads a set file whole (at most 8 MiB) and hands out its lines with the
// CR of a CR LF dropped.
class ShopTextFile {
 public:
  enum class Line { kRead, kEnd, kTooLong };
  // False for a missing file, a folder, a file too large or unreadable.
  bool Open(const std::string& path);
  bool IsOpen() const { return opened_; }
  // The next line of at most maxChars characters; a longer one is kTooLong.
  Line ReadLine(std::string& line, size_t maxChars);
  // The system error of the last failed Open.
  uint32_t OpenError() const { return openError_; }

 private:
  std::string text_;
  size_t position_ = 0;
  bool opened_ = false;
  uint32_t openError_ = 0;
};

// True when the registered data file system is the sealed one (nothing is
// downloaded then).
bool ShopDataIsSealed();

// A copy of a manager's settings handed to the loader.
struct DownloadJob {
  int32_t connecterType = kHttpConnecter;
  std::string host;
  int32_t port = 80;
  std::string userName;
  std::string password;
  std::string remoteFolder;  // ends with '/'
  std::string localFolder;   // ends with '/'
  bool passive = false;
  ShopFileVersion version;
  std::vector<std::string> fileNames;
};

// Fetches the files of a job one after the other.
class CFTPFileDownLoader {
 public:
  virtual ~CFTPFileDownLoader();
  OperationResult DownloadFiles(const DownloadJob& job);
  // Any thread: ends the running file and the set. One lock covers the
  // downloader's creation, deletion and this call.
  void Break();

 private:
  std::atomic<bool> break_{false};
  std::mutex mutex_;
  std::unique_ptr<FileDownloader> downloader_;
};

class CListManager {
 public:
  virtual ~CListManager();
  // Port 80 for a non-zero connecter type, else 21, and passive off; then
  // the full form.
  void SetServer(int32_t connecterType, const std::string& host, const std::string& userName,
                 const std::string& password, const std::string& remoteFolder, const std::string& localFolder,
                 const ShopFileVersion& version, uint32_t timeOutMs);
  // Creates the local folder when missing; the folders end with their
  // separator. Passive 1 asks for passive FTP.
  void SetServer(int32_t connecterType, const std::string& host, uint16_t port, const std::string& userName,
                 const std::string& password, const std::string& remoteFolder, const std::string& localFolder,
                 int32_t passive, const ShopFileVersion& version, uint32_t timeOutMs);
  // The local folder, the version's folder name and '/'.
  std::string GetVersionFolder() const;
  // Every set file is a present regular file.
  bool AllFilesPresent() const;
  void DeleteFiles() const;
  // Fetches the set when forced or a file is missing, then loads it.
  OperationResult Download(OperationResult& out, bool force);
  virtual OperationResult LoadScript(OperationResult& out, bool force) = 0;
  const std::string& Host() const { return host_; }
  const std::vector<std::string>& FileNames() const { return fileNames_; }

 protected:
  void AddFileName(const std::string& name) { fileNames_.push_back(name); }

 private:
  OperationResult DoDownload();

  int32_t connecterType_ = 0;
  std::string host_;
  uint16_t port_ = 0;
  std::string userName_;
  std::string password_;
  std::string remoteFolder_;
  int32_t passive_ = 0;
  std::string localFolder_;
  uint32_t timeOutMs_ = 0;
  ShopFileVersion version_;
  std::vector<std::string> fileNames_;
  OperationResult result_;
  std::mutex loaderMutex_;
  std::unique_ptr<CFTPFileDownLoader> loader_;
};

}  // namespace qx::network
