/*
 * Brings a versioned set of files into a local folder and hands it to the subclass's LoadScript.
 * Download checks the folder first; when a file is missing or the caller forces it, DoDownload
 * copies the stored settings into a DownloadJob and CFTPFileDownLoader fetches the files in order.
 * With a time-out the fetch runs on a worker thread, and a break travels from the manager through
 * the loader to the running FileDownloader. loaderMutex_ guards the manager's loader pointer and
 * mutex_ the loader's downloader pointer. With sealed data Download neither fetches nor deletes.
 */
#include "net/ShopListManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>

#include "platform/DataFileSystem.h"

namespace qx::network {

using client::data::GetDataFileSystem;
using client::data::IDataFile;
using client::data::ISealedDataFileSystem;

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string WithTrailing(std::string folder, char separator) {
  if (folder.empty() || folder.back() != separator) folder += separator;
  return folder;
}

}  // namespace

// Version 1.2.3 gives "001.0002.003". The widths are minimums: three values of 65535 take 17
// characters, which still fit the buffer.
std::string ShopFileVersion::FolderName() const {
  char name[32];
  std::snprintf(name, sizeof name, "%03d.%04d.%03d", Major, Minor, Patch);
  return name;
}

bool ShopDataIsSealed() { return dynamic_cast<ISealedDataFileSystem*>(&GetDataFileSystem()) != nullptr; }

// Starts from a clean state, so one object can open several files in turn. OpenError is set only
// when stat or the stream's opening fails; a folder, an oversized file or a short read returns
// false with 0.
bool ShopTextFile::Open(const std::string& path) {
  opened_ = false;
  text_.clear();
  position_ = 0;
  openError_ = 0;
  if (ShopDataIsSealed()) {
    std::unique_ptr<IDataFile> file = GetDataFileSystem().Open(path);
    if (file == nullptr || file->Size() < 0 || static_cast<uint64_t>(file->Size()) > kDownloadMaxFileSize) return false;
    text_.resize(static_cast<size_t>(file->Size()));
    // An empty file opens successfully: the read is skipped and ReadLine reports the end at once.
    if (!text_.empty() && file->Read(text_.data(), file->Size()) != file->Size()) return false;
  } else {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
      openError_ = static_cast<uint32_t>(errno);
      return false;
    }
    if (!S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > kDownloadMaxFileSize) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      openError_ = static_cast<uint32_t>(errno);
      return false;
    }
    text_.resize(static_cast<size_t>(st.st_size));
    if (!text_.empty() && !in.read(text_.data(), static_cast<std::streamsize>(text_.size()))) return false;
  }
  opened_ = true;
  return true;
}

// For "abc\r\ndef" the first call returns "abc" and moves to position 5, the second returns "def"
// although no newline ends it. A final newline adds no extra empty line.
ShopTextFile::Line ShopTextFile::ReadLine(std::string& line, size_t maxChars) {
  if (position_ >= text_.size()) return Line::kEnd;
  size_t end = text_.find('\n', position_);
  const size_t next = end == std::string::npos ? text_.size() : end + 1;
  if (end == std::string::npos) end = text_.size();
  size_t length = end - position_;
  if (length > 0 && text_[end - 1] == '\r') --length;
  if (length > maxChars) {
    // Jumping to the end stops the reading for good: later calls return kEnd, and the caller's
    // line keeps its old content.
    position_ = text_.size();
    return Line::kTooLong;
  }
  line.assign(text_, position_, length);
  position_ = next;
  return Line::kRead;
}

CFTPFileDownLoader::~CFTPFileDownLoader() {
  std::lock_guard<std::mutex> lock(mutex_);
  downloader_.reset();
}

void CFTPFileDownLoader::Break() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The flag outlives the current downloader, so a break that falls between two files still ends
  // the set.
  break_.store(true);
  if (downloader_ != nullptr) downloader_->Break();
}

OperationResult CFTPFileDownLoader::DownloadFiles(const DownloadJob& job) {
  OperationResult result;
  DownloadServerInfo server;
  server.passive = job.passive ? 1 : 0;
  server.overwrite = 1;
  server.connectTimeoutMs = 3000;
  server.SetServer(job.host, static_cast<uint16_t>(job.port), job.userName, job.password);
  // The connecter the job names: FTP or HTTP, as the shop's host says.
  server.connecterType = job.connecterType;
  const std::string folderName = job.version.FolderName();
  const std::string remoteFolder = job.remoteFolder + folderName + "/";
  const std::string localFolder = job.localFolder + folderName + "/";
  for (const std::string& name : job.fileNames) {
    DownloadFileInfo file;
    file.fileName = name;
    file.localPath = localFolder + name;
    file.remotePath = remoteFolder + name;
    FileDownloader* downloader = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      downloader_ = std::make_unique<FileDownloader>(server, file);
      downloader = downloader_.get();
      // A break that came before this downloader existed could not reach it, so it is passed on
      // here under the same lock.
      if (break_.load()) downloader->Break();
    }
    // Runs without the lock, because Break needs mutex_ while the transfer blocks.
    result = downloader->DownloadFile();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      downloader_.reset();
    }
    // A break outranks the file's own result, so even a file that has just completed is reported
    // as kListTimeOut.
    if (break_.load()) {
      result.SetError(kListTimeOut, 0, "Time Out Break");
      break;
    }
    if (!result.IsSuccess()) break;
  }
  return result;
}

CListManager::~CListManager() {
  std::lock_guard<std::mutex> lock(loaderMutex_);
  loader_.reset();
}

void CListManager::SetServer(int32_t connecterType, const std::string& host, const std::string& userName,
                             const std::string& password, const std::string& remoteFolder,
                             const std::string& localFolder, const ShopFileVersion& version, uint32_t timeOutMs) {
  SetServer(connecterType, host, connecterType != 0 ? 80 : 21, userName, password, remoteFolder, localFolder, 0,
            version, timeOutMs);
}

void CListManager::SetServer(int32_t connecterType, const std::string& host, uint16_t port,
                             const std::string& userName, const std::string& password,
                             const std::string& remoteFolder, const std::string& localFolder, int32_t passive,
                             const ShopFileVersion& version, uint32_t timeOutMs) {
  connecterType_ = connecterType;
  host_ = host;
  port_ = port;
  userName_ = userName;
  password_ = password;
  passive_ = passive;
  version_ = version;
  timeOutMs_ = timeOutMs;
  localFolder_ = localFolder;
  // mkdir makes one level only, so the parent must exist; for a folder already there it fails
  // without effect.
  if (!ShopDataIsSealed() && !localFolder_.empty()) ::mkdir(localFolder_.c_str(), 0755);
  localFolder_ = WithTrailing(localFolder_, '/');
  remoteFolder_ = WithTrailing(remoteFolder, '/');
}

std::string CListManager::GetVersionFolder() const { return localFolder_ + version_.FolderName() + "/"; }

// True for an empty name list, so an unforced Download then goes straight to LoadScript.
bool CListManager::AllFilesPresent() const {
  const std::string folder = GetVersionFolder();
  for (const std::string& name : fileNames_) {
    const bool present = ShopDataIsSealed() ? GetDataFileSystem().Exists(folder + name) : IsRegularFile(folder + name);
    if (!present) return false;
  }
  return true;
}

void CListManager::DeleteFiles() const {
  const std::string folder = GetVersionFolder();
  // A name with no file behind it is passed over, and the version folder itself stays.
  for (const std::string& name : fileNames_) ::unlink((folder + name).c_str());
}

OperationResult CListManager::DoDownload() {
  CFTPFileDownLoader* loader = nullptr;
  {
    std::lock_guard<std::mutex> lock(loaderMutex_);
    if (loader_ != nullptr) loader_->Break();
    loader_ = std::make_unique<CFTPFileDownLoader>();
    loader = loader_.get();
  }
  DownloadJob job;
  job.connecterType = connecterType_;
  job.host = host_;
  job.port = port_;
  job.userName = userName_;
  job.password = password_;
  job.remoteFolder = remoteFolder_;
  job.localFolder = localFolder_;
  job.passive = passive_ == 1;
  job.version = version_;
  job.fileNames = fileNames_;
  // The loader stays alive until this returns: only this thread replaces it.
  return loader->DownloadFiles(job);
}

OperationResult CListManager::Download(OperationResult& out, bool force) {
  if (ShopDataIsSealed()) {
    // Force has no effect on sealed data; a complete set is just loaded.
    if (AllFilesPresent()) return out = LoadScript(out, false);
    result_.SetError(kListSealedSetMissing, 0, "Catálogo ausente. Atualize o jogo pelo launcher.");
    return out = result_;
  }
  if (force || !AllFilesPresent()) {
    // A time-out of 0 means no limit: the fetch then runs on the calling thread.
    if (timeOutMs_ != 0) {
      std::mutex doneMutex;
      std::condition_variable doneSignal;
      bool done = false;
      OperationResult workerResult;
      try {
        // The worker uses this function's locals by reference, so both outcomes below join it
        // before they go out of scope.
        std::thread worker([&] {
          OperationResult r = DoDownload();
          std::lock_guard<std::mutex> lock(doneMutex);
          workerResult = r;
          done = true;
          doneSignal.notify_all();
        });
        bool finished = false;
        {
          std::unique_lock<std::mutex> lock(doneMutex);
          // Testing done covers a worker that finished before the wait began as well as a spurious
          // wake-up.
          finished = doneSignal.wait_for(lock, std::chrono::milliseconds(timeOutMs_), [&] { return done; });
        }
        if (!finished) {
          // The break reaches a blocked transfer within a second, so this join is short.
          {
            // The lock ends with this block, before the join: DoDownload takes loaderMutex_ too,
            // and a join under it could wait forever.
            std::lock_guard<std::mutex> lock(loaderMutex_);
            if (loader_ != nullptr) loader_->Break();
          }
          worker.join();
          std::lock_guard<std::mutex> lock(loaderMutex_);
          loader_.reset();
          // The worker's own result is dropped, even if it completed between the time-out and the
          // join.
          result_.SetError(kListTimeOut, 0, "Time Out!");
        } else {
          worker.join();
          result_ = workerResult;
        }
      } catch (const std::system_error& error) {
        // Reached when the thread could not be started; the error then takes the common failure
        // path below.
        result_.SetError(kListThreadFailed, static_cast<uint32_t>(error.code().value()), "Fail : _beginthreadex");
      }
    } else {
      result_ = DoDownload();
    }
    if (!result_.IsSuccess()) {
      // Removes each named file, including those present before this call, so no partial set is
      // left to be taken for a complete one.
      DeleteFiles();
      return out = result_;
    }
    if (!AllFilesPresent()) {
      DeleteFiles();
      result_.SetError(kListFileSizeZero, 0, "File Size Zero");
      return out = result_;
    }
  }
  OperationResult loaded;
  result_ = LoadScript(loaded, force);
  // A set that does not load is deleted even when nothing was fetched now, so the next Download
  // fetches it anew instead of failing on the same files.
  if (!result_.IsSuccess()) DeleteFiles();
  return out = result_;
}

}  // namespace qx::network
