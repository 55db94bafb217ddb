/*
 * Runs a libcurl transfer that its caller can wait on, read in blocks and break off. Start
 * attaches the easy handle to the multi handle, Run drives it until a condition holds, the
 * transfer ends, or a break or stall is seen, and ReadBlock uses Run to wait for body bytes. The
 * callbacks run inside the libcurl calls made here; they fill pending_ and renew activity_, from
 * which a stall is measured. Once pending_ holds a block the transfer pauses until ReadBlock has
 * drained it below that size.
 */
#include "net/ShopCurlSession.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace qx::network {

namespace {

// How long one pass of a wait sleeps on the sockets before it looks at the
// break and stall again.
constexpr int kPollMs = 50;

void InitCurlOnce() {
  // The library's global set-up is process-wide, so sessions made on several threads share one
  // call.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t CurlBody(char* data, size_t size, size_t count, void* user) {
  // Any result other than the full byte count or the pause value makes libcurl fail the transfer.
  return static_cast<ShopCurlSession*>(user)->TakeBody(data, size * count);
}

size_t CurlReply(char* data, size_t size, size_t count, void* user) {
  static_cast<ShopCurlSession*>(user)->TakeReply(data, size * count);
  return size * count;
}

// Also called inside the library's blocking waits for a reply.
int CurlProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A 1 ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Run turns back into the reason
  // noted in abortedAs_.
  return static_cast<ShopCurlSession*>(user)->ShouldAbort() ? 1 : 0;
}

}  // namespace

std::unique_ptr<ShopCurlSession> ShopCurlSession::Create(int32_t blockBytes, int32_t stallMs) {
  InitCurlOnce();
  CURL* easy = curl_easy_init();
  CURLM* multi = easy != nullptr ? curl_multi_init() : nullptr;
  if (multi == nullptr) {
    if (easy != nullptr) curl_easy_cleanup(easy);
    return nullptr;
  }
  // At least 1: with a block of 0, TakeBody would pause even on an empty buffer and no byte would
  // ever arrive.
  const size_t block = static_cast<size_t>(std::max(blockBytes, 1));
  std::unique_ptr<ShopCurlSession> session(new ShopCurlSession(easy, multi, block, stallMs));
  // Keeps libcurl from using signals, which do not suit a program with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(block));
  // The library keeps this pointer and the session pointers below, so the session must stay at one
  // address for as long as the easy handle lives.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, session->errorText_);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CurlBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, session.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, CurlReply);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, session.get());
  // Progress calls are off by default; without this CurlProgress would never run.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, CurlProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, session.get());
  // The library's own waits for a reply (and for the reply to the closing
  // QUIT of an FTP connection) last no longer than the stall limit.
  if (stallMs > 0) curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>((stallMs + 999) / 1000));
  return session;
}

ShopCurlSession::ShopCurlSession(void* easy, void* multi, size_t blockBytes, int32_t stallMs)
    : easy_(easy), multi_(multi), blockBytes_(blockBytes), stallMs_(stallMs) {}

ShopCurlSession::~ShopCurlSession() {
  // A request still running ends here; the library then drops its
  // connection without waiting for the server.
  Detach();
  // The order counts: the easy handle is removed from the multi handle first, then cleaned up, and
  // the multi handle goes last.
  curl_easy_cleanup(static_cast<CURL*>(easy_));
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void ShopCurlSession::Detach() {
  if (!attached_) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
  attached_ = false;
}

bool ShopCurlSession::Start() {
  // The easy handle can be attached only once, so an earlier request is ended before the state is
  // reset.
  Detach();
  done_ = false;
  paused_ = false;
  code_ = CURLE_OK;
  abortedAs_ = Wait::kDone;
  pending_.clear();
  errorText_[0] = '\0';
  activity_ = std::chrono::steady_clock::now();
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_)) != CURLM_OK) {
    // Marked as done so that a later Run returns at once with the failure in code_.
    done_ = true;
    code_ = CURLE_FAILED_INIT;
    return false;
  }
  attached_ = true;
  return true;
}

// A limit of 0 or less turns stall detection off.
bool ShopCurlSession::Stalled() const {
  return stallMs_ > 0 && std::chrono::steady_clock::now() - activity_ > std::chrono::milliseconds(stallMs_);
}

bool ShopCurlSession::ShouldAbort() {
  // A break is tested before a stall, so it is the reason reported when both hold.
  if (breakFlag_ != nullptr && breakFlag_->load()) {
    abortedAs_ = Wait::kBroken;
    return true;
  }
  if (Stalled()) {
    abortedAs_ = Wait::kStalled;
    return true;
  }
  return false;
}

ShopCurlSession::Wait ShopCurlSession::Run(const std::function<bool()>& ready) {
  CURLM* multi = static_cast<CURLM*>(multi_);
  for (;;) {
    // Tested before the end of the transfer, so bytes still buffered are delivered after the
    // server has finished. An empty function means waiting for the end alone.
    if (ready && ready()) return Wait::kReady;
    // kDone says only that the transfer ended; whether it succeeded is in code_.
    if (done_) return code_ == CURLE_ABORTED_BY_CALLBACK && abortedAs_ != Wait::kDone ? abortedAs_ : Wait::kDone;
    if (ShouldAbort()) return abortedAs_;
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) {
        code_ = message->data.result;
        done_ = true;
      }
    }
    if (done_) {
      Detach();
      // Goes round once more so that ready can see bytes that came with the last step.
      continue;
    }
    // Skips the sleep when the step just made has already met the condition.
    if (ready && ready()) continue;
    curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
  }
}

ShopCurlSession::Wait ShopCurlSession::ReadBlock(char* out, size_t max, size_t& read) {
  read = 0;
  const Wait wait = Run([this] { return !pending_.empty(); });
  // The buffer decides, not the wait result: with nothing buffered, the caller learns why through
  // kDone, kBroken or kStalled and read stays 0.
  if (pending_.empty()) return wait;
  read = std::min(max, pending_.size());
  std::memcpy(out, pending_.data(), read);
  pending_.erase(0, read);
  Unpause();
  return Wait::kReady;
}

void ShopCurlSession::Unpause() {
  // With a block of 4096 and 6000 bytes pending, a read of 1000 leaves 5000 and the pause stays;
  // the next leaves 4000 and the transfer resumes.
  if (!paused_ || pending_.size() >= blockBytes_) return;
  // Cleared before the call below, because TakeBody may run inside it and set the pause again.
  paused_ = false;
  // The library hands over the bytes it held at once, through TakeBody.
  curl_easy_pause(static_cast<CURL*>(easy_), CURLPAUSE_CONT);
}

size_t ShopCurlSession::TakeBody(const char* data, size_t size) {
  if (pending_.size() >= blockBytes_) {
    paused_ = true;
    // Nothing is taken in this case; libcurl keeps these bytes and offers them again after the
    // pause, so appending them here would double them.
    return CURL_WRITEFUNC_PAUSE;
  }
  pending_.append(data, size);
  activity_ = std::chrono::steady_clock::now();
  return size;
}

void ShopCurlSession::TakeReply(const char* data, size_t size) {
  activity_ = std::chrono::steady_clock::now();
  // The view points into libcurl's buffer and holds only during the call; a watcher must copy what
  // it wants to keep.
  if (watcher_) watcher_(std::string_view(data, size));
}

std::string ShopCurlSession::FailureText() const {
  // The library's detailed text is preferred; it may leave the buffer empty, and then the general
  // text for code_ serves.
  if (errorText_[0] != '\0') return errorText_;
  return curl_easy_strerror(static_cast<CURLcode>(code_));
}

}  // namespace qx::network
