/*
 * Logs in to an FTP server, asks a file's size, starts its retrieval and hands out its bytes block
 * by block. All steps share one curl easy handle, and options set in one step stay in force for
 * the next, so they must run in the order session, connection, open, read. A watcher on the
 * server's reply lines records the last reply, which failure logs quote, and the start of the
 * transfer, which the open step waits for.
 */
#include "net/ShopFtpConnecter.h"

#include <curl/curl.h>

#include "net/ShopFtpReply.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

using Wait = ShopCurlSession::Wait;

// kDone says only that the request ended; curl's code tells whether it succeeded. A request still
// running (kReady) does not pass, so callers that accept one test for it themselves.
bool EndedWell(Wait wait, const ShopCurlSession& session) {
  return wait == Wait::kDone && session.Code() == CURLE_OK;
}

}  // namespace

// The watcher holds this connecter's address, so the connecter must live as long as the session
// can still deliver replies; FileDownloader::Close resets the session before the connecter.
void FTPConnecter::WatchReplies(ShopCurlSession& session) {
  session.SetReplyWatcher([this](std::string_view line) {
    const std::optional<FtpReplyLine> reply = ParseFtpReplyLine(line);
    if (!reply.has_value()) return;
    lastReply_ = FtpReplyForLog(line);
    // A line "150-" only opens a longer reply and has last false; the transfer counts as begun at
    // the closing "150 " line.
    if (reply->last && (reply->code == 150 || reply->code == 125)) transferBegun_ = true;
  });
}

void FTPConnecter::LogFailure(const char* step, const ShopCurlSession& session, bool stalled) const {
  ClientLogWrite("[FTPConnecter::%s] %s: %s; the server's last reply: %s\r\n", step, file_.remotePath.c_str(),
                 stalled ? "the server sent nothing" : session.FailureText().c_str(),
                 lastReply_.empty() ? "none" : lastReply_.c_str());
}

std::string FTPConnecter::FileUrl() const {
  // The path is taken from the server's root ("%2F"), as given, with no
  // change of folder on the way.
  std::string url = "ftp://" + server_.Authority() + "/%2F";
  CURL* escaper = curl_easy_init();
  size_t at = file_.remotePath.empty() || file_.remotePath[0] != '/' ? 0 : 1;
  // The bound includes the size itself, so an empty path or one ending in '/' gets an empty last
  // part; the step to end + 1 then leaves the loop.
  while (at <= file_.remotePath.size()) {
    size_t end = file_.remotePath.find('/', at);
    if (end == std::string::npos) end = file_.remotePath.size();
    const std::string part = file_.remotePath.substr(at, end - at);
    char* escaped = escaper != nullptr ? curl_easy_escape(escaper, part.data(), static_cast<int>(part.size())) : nullptr;
    url += escaped != nullptr ? escaped : "";
    curl_free(escaped);
    if (end < file_.remotePath.size()) url += '/';
    at = end + 1;
  }
  if (escaper != nullptr) curl_easy_cleanup(escaper);
  return url;
}

OperationResult FTPConnecter::CreateSession(OperationResult& out, std::unique_ptr<ShopCurlSession>& session) {
  result_.Reset();
  session = ShopCurlSession::Create(server_.BlockBytes(), server_.stallMs);
  if (session == nullptr) {
    result_.SetError(kDownloadCreateSession, 0, "[FTPConnecter::CreateSession] Fail : InternetOpen, FileName = %s",
                     file_.remotePath.c_str());
  }
  return Report(out);
}

OperationResult FTPConnecter::CreateConnection(OperationResult& out, ShopCurlSession& session,
                                               ShopCurlSession*& connection) {
  result_.Reset();
  const char* remote = file_.remotePath.c_str();
  if (server_.Authority().empty()) {
    ClientLogWrite("[FTPConnecter] the shop file server's host is empty or not a host name: %s\r\n",
                   server_.host.c_str());
    result_.SetError(kDownloadConnect, 0, "[FTPConnecter::CreateConnection] Fail : InternetConnect, FileName = %s",
                     remote);
    return Report(out);
  }
  CURL* curl = static_cast<CURL*>(session.Handle());
  const std::string url = "ftp://" + server_.Authority() + "/";
  // curl copies string options, so the local URL may go out of scope while the handle keeps its
  // setting.
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
  // Without a user name neither option is set, and curl uses its own anonymous login.
  if (!server_.userName.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, server_.userName.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, server_.password.c_str());
  }
  // No folder change is sent: the whole path goes into the SIZE and RETR commands, which is why
  // FileUrl builds it from the root.
  curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  // Active mode: the server connects back to the address of this side.
  if (server_.passive == 0) curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
  if (server_.connectTimeoutMs > 0) {
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(server_.connectTimeoutMs));
  }
  // The login alone: the server's root is asked for nothing.
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  WatchReplies(session);
  session.Start();
  const Wait wait = session.Run(nullptr);
  if (EndedWell(wait, session)) {
    connection = &session;
    return Report(out);
  }
  // A silent server and curl's own time-out share one result. The login belongs to this step, so a
  // server that accepts the connection but then stalls before the login is through is also
  // reported as a connect time-out.
  if (wait == Wait::kStalled || session.Code() == CURLE_OPERATION_TIMEDOUT) {
    result_.SetError(kDownloadConnectTimeOut, 0, "[FileDownloader::CreateConnection] Fail : WAIT_TIMEOUT, FileName = %s",
                     remote);
  } else {
    result_.SetError(kDownloadConnect, static_cast<uint32_t>(session.Code()),
                     "[FTPConnecter::CreateConnection] Fail : InternetConnect, FileName = %s", remote);
  }
  // A break by the user is not logged as a server failure; FileDownloader::CheckUserBreak sets its
  // own code after the step.
  if (wait != Wait::kBroken) LogFailure("CreateConnection", session, wait == Wait::kStalled);
  return Report(out);
}

OperationResult FTPConnecter::OpenRemoteFile(OperationResult& out, ShopCurlSession& connection,
                                             ShopCurlSession*& remoteFile, uint64_t& size) {
  result_.Reset();
  const char* remote = file_.remotePath.c_str();
  CURL* curl = static_cast<CURL*>(connection.Handle());
  const std::string url = FileUrl();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // The size of the file, from the server's SIZE reply.
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  WatchReplies(connection);
  connection.Start();
  Wait wait = connection.Run(nullptr);
  // curl also reports -1 for an unknown size, so a failed request and a missing size take the same
  // error branch. An empty file has length 0 and passes.
  curl_off_t length = -1;
  if (EndedWell(wait, connection)) curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) {
    result_.SetError(kDownloadFindFile, 0, "[FTPConnecter::OpenRemoteFile] Fail : FtpFindFirstFile, FileName = %s",
                     remote);
    if (wait != Wait::kBroken) LogFailure("OpenRemoteFile", connection, wait == Wait::kStalled);
    return Report(out);
  }
  size = static_cast<uint64_t>(length);
  // The retrieval; the size was taken above, and what arrives is checked
  // against it by the downloader, so the library does not ask again.
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
  // Binary mode keeps the bytes unchanged; a text transfer may convert line ends, and the count
  // would no longer match the size taken above.
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
  // Cleared before the start, or the mark of an earlier retrieval would end the wait below at
  // once.
  transferBegun_ = false;
  connection.Start();
  wait = connection.Run([&] { return transferBegun_ || connection.Pending() > 0; });
  // A small or empty file can be finished before the wait sees it begin, so a request that already
  // ended with success counts as opened too.
  if (wait == Wait::kReady || EndedWell(wait, connection)) {
    remoteFile = &connection;
    return Report(out);
  }
  result_.SetError(kDownloadOpenFile, static_cast<uint32_t>(connection.Code()),
                   "[FTPConnecter::OpenRemoteFile] Fail : FtpOpenFile, FileName = %s", remote);
  if (wait != Wait::kBroken) LogFailure("OpenRemoteFile", connection, wait == Wait::kStalled);
  return Report(out);
}

OperationResult FTPConnecter::ReadRemoteFile(OperationResult& out, ShopCurlSession& remoteFile, char* buffer,
                                             uint32_t& read) {
  result_.Reset();
  size_t got = 0;
  const Wait wait = remoteFile.ReadBlock(buffer, static_cast<size_t>(server_.BlockBytes()), got);
  // The block is at most kDownloadMaxBlockSize, so the count fits 32 bits. A finished request with
  // nothing left gives 0 and no error, which FileDownloader::TransferRemoteFile takes as the end
  // of the file.
  read = static_cast<uint32_t>(got);
  if (wait != Wait::kReady && !EndedWell(wait, remoteFile)) {
    result_.SetError(kDownloadReadFile, static_cast<uint32_t>(remoteFile.Code()),
                     "[FTPConnecter::ReadRemoteFile] Fail : InternetReadFile, FileName = %s", file_.remotePath.c_str());
    if (wait != Wait::kBroken) LogFailure("ReadRemoteFile", remoteFile, wait == Wait::kStalled);
  }
  return Report(out);
}

}  // namespace qx::network
