/*
 * Downloads a file with a single HTTP GET that spans several steps. CreateConnection only checks
 * the host and sends nothing; OpenRemoteFile starts the request and waits for the end of the
 * header, and ReadRemoteFile then takes the body of that same request. Connect failures therefore
 * first show in OpenRemoteFile, which reports them with the connection codes.
 */
#include "net/ShopHttpConnecter.h"

#include <curl/curl.h>

#include "net/ShopFileDownloader.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

// The request did not get as far as a connection within the connect limit.
bool NotConnected(CURL* curl) {
  curl_off_t connectedAt = 0;
  curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectedAt);
  // curl leaves this time at 0 until the connection is made, which separates a connect that timed
  // out from an answer that did.
  return connectedAt == 0;
}

}  // namespace

OperationResult HTTPConnecter::CreateSession(OperationResult& out, std::unique_ptr<ShopCurlSession>& session) {
  result_.Reset();
  session = ShopCurlSession::Create(server_.BlockBytes(), server_.stallMs);
  if (session == nullptr) {
    result_.SetError(kDownloadCreateSession, 0, "[HTTPConnecter::CreateSession] Fail : InternetOpen, FileName = %s",
                     file_.remotePath.c_str());
  }
  return Report(out);
}

OperationResult HTTPConnecter::CreateConnection(OperationResult& out, ShopCurlSession& session,
                                                ShopCurlSession*& connection) {
  result_.Reset();
  if (server_.Authority().empty()) {
    ClientLogWrite("[HTTPConnecter] the shop file server's host is empty or not a host name: %s\r\n",
                   server_.host.c_str());
    result_.SetError(kDownloadConnect, 0, "[HTTPConnecter::CreateConnection] Fail : InternetConnect, FileName = %s",
                     file_.remotePath.c_str());
  } else {
    // The connection is the session itself under a second pointer; it owns nothing and must not be
    // used after the session is reset.
    connection = &session;
  }
  return Report(out);
}

OperationResult HTTPConnecter::OpenRemoteFile(OperationResult& out, ShopCurlSession& connection,
                                              ShopCurlSession*& remoteFile, uint64_t& size) {
  result_.Reset();
  const char* remote = file_.remotePath.c_str();
  CURL* curl = static_cast<CURL*>(connection.Handle());
  const std::string url = std::string(server_.secure ? "https://" : "http://") + server_.Authority() + file_.remotePath;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // A server may not answer an HTTP/1.0 request with chunked coding, which would carry no length;
  // the open step fails without one.
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  // A redirect is not followed: its 301 or 302 reaches the status test below and fails there.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, GetAgentName().c_str());
  if (server_.connectTimeoutMs > 0) {
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(server_.connectTimeoutMs));
  }
  // Cleared before the start, so the header end of an earlier request cannot satisfy the wait.
  headDone_ = false;
  connection.SetReplyWatcher([this](std::string_view line) {
    // The blank line closes the header; from then on curl can tell the status and the length.
    if (line == "\r\n" || line == "\n") headDone_ = true;
  });
  connection.Start();
  const ShopCurlSession::Wait wait = connection.Run([&] { return headDone_ || connection.Pending() > 0; });
  // An answer with a short or empty body may be complete before the wait looks, so a request that
  // ended with success is accepted like a ready one.
  if (wait != ShopCurlSession::Wait::kReady && !(wait == ShopCurlSession::Wait::kDone && connection.Code() == CURLE_OK)) {
    const int code = connection.Code();
    const bool timedOut = wait == ShopCurlSession::Wait::kStalled || code == CURLE_OPERATION_TIMEDOUT;
    // The order of the tests matters: a time-out before the connection stands is a connect
    // time-out, while CURLE_OPERATION_TIMEDOUT after it matches neither connect code and falls
    // through to kDownloadNoStatus.
    if (timedOut && NotConnected(curl)) {
      result_.SetError(kDownloadConnectTimeOut, 0, "[FileDownloader::CreateConnection] Fail : WAIT_TIMEOUT, FileName = %s",
                       remote);
    } else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST) {
      result_.SetError(kDownloadConnect, static_cast<uint32_t>(code),
                       "[HTTPConnecter::CreateConnection] Fail : InternetConnect, FileName = %s", remote);
    } else {
      result_.SetError(kDownloadNoStatus, static_cast<uint32_t>(code),
                       "[HTTPConnecter::OpenRemoteFile] Fail : HttpQueryInfo - HTTP_QUERY_STATUS_CODE, FileName = %s",
                       remote);
    }
    if (wait != ShopCurlSession::Wait::kBroken) {
      ClientLogWrite("[HTTPConnecter] %s: %s\r\n", url.c_str(),
                     wait == ShopCurlSession::Wait::kStalled ? "the server sent nothing" : connection.FailureText().c_str());
    }
    return Report(out);
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Only 200 is taken, so other successes such as 204 or 206 fail as well.
  if (status != 200) {
    result_.SetError(kDownloadNotOk, 0, "[HTTPConnecter::OpenRemoteFile] Fail : Not HTTP_STATUS_OK, FileName = %s",
                     remote);
    return Report(out);
  }
  curl_off_t length = -1;
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // Without a length the downloader could not check what arrived; a length of 0 is valid and means
  // an empty file.
  if (length < 0) {
    result_.SetError(kDownloadNoLength, 0,
                     "[HTTPConnecter::OpenRemoteFile] Fail : HttpQueryInfo - HTTP_QUERY_CONTENT_LENGTH, FileName = %s",
                     remote);
    return Report(out);
  }
  // Size and remote file are set only on success; after a failure the caller's values stay as they
  // were.
  size = static_cast<uint64_t>(length);
  remoteFile = &connection;
  return Report(out);
}

OperationResult HTTPConnecter::ReadRemoteFile(OperationResult& out, ShopCurlSession& remoteFile, char* buffer,
                                              uint32_t& read) {
  result_.Reset();
  size_t got = 0;
  const ShopCurlSession::Wait wait = remoteFile.ReadBlock(buffer, static_cast<size_t>(server_.BlockBytes()), got);
  read = static_cast<uint32_t>(got);
  // A body shorter than its length ends the file: the size check tells.
  const bool ended = wait == ShopCurlSession::Wait::kDone &&
                     (remoteFile.Code() == CURLE_OK || remoteFile.Code() == CURLE_PARTIAL_FILE);
  // With 1000 bytes announced and 600 received, curl ends with CURLE_PARTIAL_FILE. That is no read
  // error here: the last read gives 0, and the downloader finds 600 < 1000 and reports
  // kDownloadSizeDiffers.
  if (wait != ShopCurlSession::Wait::kReady && !ended) {
    result_.SetError(kDownloadReadFile, static_cast<uint32_t>(remoteFile.Code()),
                     "[HTTPConnecter::ReadRemoteFile] Fail : InternetReadFile, FileName = %s", file_.remotePath.c_str());
  }
  return Report(out);
}

}  // namespace qx::network
