#include "net/ShopFileDownloader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "net/ShopFtpConnecter.h"
#include "net/ShopHttpConnecter.h"
#include "platform/ExecutablePath.h"
#include "platform/SettingsFileWrites.h"

namespace qx::network {

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

bool CreateDirectories(const std::string& path, bool dropLastPart) {
  if (path.empty()) return false;
  std::string folder = path.substr(0, 259);
  if (dropLastPart) {
    const size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? "." : folder.substr(0, slash);
  }
  // From the outermost missing folder inwards.
  bool made = false;
  for (size_t at = folder.find('/', 1); ; at = folder.find('/', at + 1)) {
    const std::string part = at == std::string::npos ? folder : folder.substr(0, at);
    if (!part.empty() && ::mkdir(part.c_str(), 0755) == 0) made = true;
    if (at == std::string::npos) break;
  }
  return made;
}

std::string GetAgentName() {
  const std::string path = client::platform::ExecutablePath();
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.empty() ? std::string("qxclient") : name.substr(0, 259);
}

FileDownloader::FileDownloader(const DownloadServerInfo& server, DownloadFileInfo& file)
    : server_(server), file_(file) {}

FileDownloader::~FileDownloader() { Close(); }

void FileDownloader::Close() {
  // A file still open did not arrive whole: its temporary goes.
  if (local_ != nullptr) {
    std::fclose(local_);
    local_ = nullptr;
    ::unlink(tempPath_.c_str());
  }
  tempPath_.clear();
  remoteFile_ = nullptr;
  connection_ = nullptr;
  session_.reset();
  connecter_.reset();
}

bool FileDownloader::CheckUserBreak() {
  if (break_.load()) result_.SetError(kDownloadUserBreak, 0, "[FileDownloader] User Break");
  return result_.IsSuccess();
}

// The connect time-out is the library's: the connect (for FTP also the
// login) ends at it on this thread, and the step's result names it.
OperationResult FileDownloader::CreateConnection() {
  connecter_->CreateConnection(result_, *session_, connection_);
  return result_;
}

OperationResult FileDownloader::CreateLocalFile() {
  result_.Reset();
  const std::string& path = file_.localPath;
  if (Exists(path) && server_.overwrite == 0) {
    return result_.SetError(kDownloadLocalFileExists, 0,
                            "[FileDownloader::CreateLocalFile] Fail : Local File Exists, FileName = %s",
                            file_.remotePath.c_str());
  }
  CreateDirectories(path, true);
  client::platform::RemoveLeftoverTemporaries(path, "[FileDownloader]");
  // The bytes go to a temporary beside the file, which takes the file's name
  // only once it is whole: a client ended mid-download leaves no part of it.
  tempPath_ = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(tempPath_.data());
  if (fd >= 0) ::fchmod(fd, 0644);
  local_ = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
  if (local_ == nullptr) {
    const int error = errno;
    if (fd >= 0) {
      ::close(fd);
      ::unlink(tempPath_.c_str());
    }
    tempPath_.clear();
    result_.SetError(kDownloadCreateFile, static_cast<uint32_t>(error),
                     "[FileDownloader::CreateLocalFile] Fail : CreateFile, FileName = %s", file_.remotePath.c_str());
  }
  return result_;
}

OperationResult FileDownloader::ReadRemoteFile(char* buffer, uint32_t& read) {
  read = 0;
  if (remoteFile_ == nullptr) {
    return result_.SetError(kDownloadReadFile, 0, "[FileDownloader::ReadRemoteFile] Fail : ReadRemoteFile, FileName = %s",
                            file_.remotePath.c_str());
  }
  connecter_->ReadRemoteFile(result_, *remoteFile_, buffer, read);
  return result_;
}

OperationResult FileDownloader::WriteLocalFile(const char* buffer, uint32_t count) {
  result_.Reset();
  if (std::fwrite(buffer, 1, count, local_) != count) {
    result_.SetError(kDownloadWriteFile, static_cast<uint32_t>(errno),
                     "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s", file_.remotePath.c_str());
  }
  return result_;
}

OperationResult FileDownloader::SetSizeDiffers() {
  return result_.SetError(kDownloadSizeDiffers, 0,
                          "[FileDownloader::TransferRemoteFile] Fail : Different Down File Size, FileName = %s",
                          file_.remotePath.c_str());
}

OperationResult FileDownloader::TransferRemoteFile() {
  std::vector<char> buffer(static_cast<size_t>(server_.BlockBytes()));
  uint64_t written = 0;
  for (;;) {
    uint32_t read = 0;
    ReadRemoteFile(buffer.data(), read);
    if (!CheckUserBreak()) return result_;
    if (read == 0) break;
    // More than announced is kept within a margin, so a server cannot fill the disk.
    if (written + read > remoteSize_ + kDownloadOverrunMargin) return SetSizeDiffers();
    WriteLocalFile(buffer.data(), read);
    if (!CheckUserBreak()) return result_;
    written += read;
  }
  if (!CheckUserBreak()) return result_;
  if (std::fflush(local_) != 0) {
    return result_.SetError(kDownloadWriteFile, static_cast<uint32_t>(errno),
                            "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s", file_.remotePath.c_str());
  }
  if (written < remoteSize_) return SetSizeDiffers();
  return KeepLocalFile();
}

OperationResult FileDownloader::KeepLocalFile() {
  result_.Reset();
  const bool flushed = ::fsync(::fileno(local_)) == 0;
  const bool closed = std::fclose(local_) == 0;
  local_ = nullptr;
  if (!flushed || !closed || std::rename(tempPath_.c_str(), file_.localPath.c_str()) != 0) {
    const int error = errno;
    ::unlink(tempPath_.c_str());
    result_.SetError(kDownloadWriteFile, static_cast<uint32_t>(error),
                     "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s", file_.remotePath.c_str());
  }
  tempPath_.clear();
  return result_;
}

// A break asked for before the download starts is kept, so the owner's
// break can never fall between making the downloader and starting it.
OperationResult FileDownloader::DownloadFile() {
  remoteSize_ = 0;
  Close();
  result_.Reset();
  if (server_.connecterType == kHttpConnecter) {
    connecter_ = std::make_unique<HTTPConnecter>(server_, file_);
  } else {
    connecter_ = std::make_unique<FTPConnecter>(server_, file_);
  }
  if (!CheckUserBreak()) return result_;
  connecter_->CreateSession(result_, session_);
  if (!CheckUserBreak()) return result_;
  session_->WatchBreak(&break_);
  CreateConnection();
  if (!CheckUserBreak()) return result_;
  connecter_->OpenRemoteFile(result_, *connection_, remoteFile_, remoteSize_);
  if (!CheckUserBreak()) return result_;
  // No shop file is this large: nothing is written for it.
  if (remoteSize_ > kDownloadMaxFileSize) return SetSizeDiffers();
  CreateLocalFile();
  if (!CheckUserBreak()) return result_;
  file_.size = remoteSize_;
  return TransferRemoteFile();
}

// The download runs on a thread of its own while this one waits at most
// limitMs; then the break ends it within a second and the join is short.
OperationResult FileDownloader::DownloadFileWithin(uint32_t limitMs) {
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  bool done = false;
  OperationResult outcome;
  try {
    std::thread worker([&] {
      OperationResult r = DownloadFile();
      std::lock_guard<std::mutex> lock(doneMutex);
      outcome = r;
      done = true;
      doneSignal.notify_all();
    });
    bool finished = false;
    {
      std::unique_lock<std::mutex> lock(doneMutex);
      finished = doneSignal.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return done; });
    }
    if (!finished) Break();
    worker.join();
    if (!finished) {
      Close();
      return result_.SetError(kDownloadTimeOut, 0, "[FileDownloader] Time Out, FileName = %s", file_.remotePath.c_str());
    }
  } catch (const std::system_error& error) {
    return result_.SetError(kDownloadTimeOut, static_cast<uint32_t>(error.code().value()),
                            "[FileDownloader] Fail : _beginthreadex, FileName = %s", file_.remotePath.c_str());
  }
  return outcome;
}

}  // namespace qx::network
