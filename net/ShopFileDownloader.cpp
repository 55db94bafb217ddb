#include "net/ShopFileDownloader.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>

namespace qx::network {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t CurlWriteToDownloader(char* data, size_t size, size_t count, void* user) {
  return static_cast<FileDownloader*>(user)->TakeBlock(data, size * count);
}

int CurlBreakCheck(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<FileDownloader*>(user)->BreakRequested() ? 1 : 0;
}

bool IsRegularOrAny(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

void DownloadServerInfo::SetServer(std::string_view hostText, uint16_t portNumber, std::string_view user,
                                   std::string_view pass) {
  const size_t colon = hostText.find(':');
  if (colon != std::string_view::npos && hostText.substr(colon + 1, 2) == "//") hostText.remove_prefix(colon + 3);
  host = std::string(hostText.substr(0, 2083));
  port = portNumber;
  userName = std::string(user.substr(0, 127));
  password = std::string(pass.substr(0, 127));
}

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

FileDownloader::FileDownloader(const DownloadServerInfo& server, DownloadFileInfo& file)
    : server_(server), file_(file) {}

FileDownloader::~FileDownloader() { Close(); }

void FileDownloader::Close() {
  if (local_ != nullptr) {
    std::fclose(local_);
    local_ = nullptr;
  }
  if (curl_ != nullptr) {
    curl_easy_cleanup(static_cast<CURL*>(curl_));
    curl_ = nullptr;
  }
}

bool FileDownloader::OpenLocalFile() {
  const std::string& path = file_.localPath;
  if (IsRegularOrAny(path) && server_.overwrite == 0) {
    result_.SetError(kDownloadLocalFileExists, 0, "[FileDownloader::CreateLocalFile] Fail : Local File Exists, FileName = %s",
                     file_.remotePath.c_str());
    return false;
  }
  CreateDirectories(path, true);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) ::chmod(path.c_str(), st.st_mode | S_IWUSR);
  local_ = std::fopen(path.c_str(), "wb");
  if (local_ == nullptr) {
    result_.SetError(kDownloadCreateFile, static_cast<uint32_t>(errno),
                     "[FileDownloader::CreateLocalFile] Fail : CreateFile, FileName = %s", file_.remotePath.c_str());
    return false;
  }
  return true;
}

// The status and length are known once the first body byte (or the end of
// an empty body) arrives; the local file is made only for a good answer.
bool FileDownloader::CheckAnswer() {
  answerChecked_ = true;
  CURL* curl = static_cast<CURL*>(curl_);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) {
    result_.SetError(kDownloadNotOk, 0, "[HTTPConnecter::OpenRemoteFile] Fail : Not HTTP_STATUS_OK, FileName = %s",
                     file_.remotePath.c_str());
    return false;
  }
  curl_off_t length = -1;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) {
    result_.SetError(kDownloadNoLength, 0,
                     "[HTTPConnecter::OpenRemoteFile] Fail : HttpQueryInfo - HTTP_QUERY_CONTENT_LENGTH, FileName = %s",
                     file_.remotePath.c_str());
    return false;
  }
  if (static_cast<uint64_t>(length) > kDownloadMaxFileSize) {
    result_.SetError(kDownloadSizeDiffers, 0,
                     "[FileDownloader::TransferRemoteFile] Fail : Different Down File Size, FileName = %s",
                     file_.remotePath.c_str());
    return false;
  }
  remoteSize_ = static_cast<uint64_t>(length);
  if (!OpenLocalFile()) return false;
  file_.size = remoteSize_;
  return true;
}

size_t FileDownloader::TakeBlock(const char* data, size_t size) {
  if (!answerChecked_ && !CheckAnswer()) {
    failedInTransfer_ = true;
    return 0;
  }
  if (written_ + size > remoteSize_ + kDownloadOverrunMargin) {
    result_.SetError(kDownloadSizeDiffers, 0,
                     "[FileDownloader::TransferRemoteFile] Fail : Different Down File Size, FileName = %s",
                     file_.remotePath.c_str());
    failedInTransfer_ = true;
    return 0;
  }
  if (std::fwrite(data, 1, size, local_) != size) {
    result_.SetError(kDownloadWriteFile, static_cast<uint32_t>(errno),
                     "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s", file_.remotePath.c_str());
    failedInTransfer_ = true;
    return 0;
  }
  written_ += size;
  return size;
}

// A break asked for before the download starts is kept, so the owner's
// break can never fall between making the downloader and starting it.
OperationResult FileDownloader::DownloadFile() {
  remoteSize_ = 0;
  written_ = 0;
  answerChecked_ = false;
  failedInTransfer_ = false;
  Close();
  result_.Reset();
  const char* remote = file_.remotePath.c_str();
  if (server_.connecterType != kHttpConnecter) {
    return result_.SetError(kDownloadCreateSession, 0,
                            "[FTPConnecter::CreateSession] Fail : only HTTP is offered, FileName = %s", remote);
  }
  if (break_.load()) return result_.SetError(kDownloadUserBreak, 0, "[FileDownloader] User Break");
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  curl_ = curl;
  if (curl == nullptr) {
    return result_.SetError(kDownloadCreateSession, 0, "[HTTPConnecter::CreateSession] Fail : InternetOpen, FileName = %s",
                            remote);
  }
  std::string url = server_.secure ? "https://" : "http://";
  url += server_.host;
  if (server_.host.find(':') == std::string::npos) url += ":" + std::to_string(server_.port);
  url += file_.remotePath;
  const long stallSeconds = server_.stallMs <= 0 ? 0 : (server_.stallMs + 999) / 1000;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Qxclient-shop/1.0");
  curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, static_cast<long>(server_.blockSize > 0 ? server_.blockSize : 4096));
  if (server_.connectTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(server_.connectTimeoutMs));
  if (stallSeconds > 0) {
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CurlWriteToDownloader);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CurlBreakCheck);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  const CURLcode code = curl_easy_perform(curl);
  if (break_.load()) {
    return result_.SetError(kDownloadUserBreak, 0, "[FileDownloader] User Break");
  }
  if (failedInTransfer_) return result_;
  if (code != CURLE_OK) {
    curl_off_t connectedAt = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectedAt);
    if (code == CURLE_OPERATION_TIMEDOUT && connectedAt == 0) {
      return result_.SetError(kDownloadConnectTimeOut, 0,
                              "[FileDownloader::CreateConnection] Fail : WAIT_TIMEOUT, FileName = %s", remote);
    }
    if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST) {
      return result_.SetError(kDownloadConnect, static_cast<uint32_t>(code),
                              "[HTTPConnecter::CreateConnection] Fail : InternetConnect, FileName = %s", remote);
    }
    if (answerChecked_ && code == CURLE_PARTIAL_FILE) {
      return result_.SetError(kDownloadSizeDiffers, 0,
                              "[FileDownloader::TransferRemoteFile] Fail : Different Down File Size, FileName = %s", remote);
    }
    return result_.SetError(kDownloadReadFile, static_cast<uint32_t>(code),
                            "[HTTPConnecter::ReadRemoteFile] Fail : InternetReadFile, FileName = %s", remote);
  }
  if (!answerChecked_ && !CheckAnswer()) return result_;
  if (local_ != nullptr && std::fflush(local_) != 0) {
    return result_.SetError(kDownloadWriteFile, static_cast<uint32_t>(errno),
                            "[FileDownloader::WriteLocalFile] Fail : WriteFile, FileName = %s", remote);
  }
  if (written_ < remoteSize_) {
    return result_.SetError(kDownloadSizeDiffers, 0,
                            "[FileDownloader::TransferRemoteFile] Fail : Different Down File Size, FileName = %s", remote);
  }
  return result_;
}

}  // namespace qx::network
