// One session of the transfer library (libcurl) for the shop's downloads:
// an easy handle driven by a multi handle of its own, so that each step of
// a download (an FTP login, a size query, a retrieval, an HTTP request) is
// one request on the same connection, run a little at a time. Received
// bytes wait in a buffer of about two blocks (the transfer pauses beyond
// one); a break asked for by another thread and a server that sends nothing
// for the stall limit end every wait, also the library's own blocking waits
// for a reply, within a second; every reply line of the server (the FTP
// replies, the HTTP header lines) goes to a watcher.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qx::network {

class ShopCurlSession {
 public:
  // How a wait ended: what it waited for holds, the request ended, a break
  // was asked for, or the server sent nothing for the stall limit.
  enum class Wait { kReady, kDone, kBroken, kStalled };

  // Null when the library cannot make its handles.
  static std::unique_ptr<ShopCurlSession> Create(int32_t blockBytes, int32_t stallMs);
  ~ShopCurlSession();
  ShopCurlSession(const ShopCurlSession&) = delete;
  ShopCurlSession& operator=(const ShopCurlSession&) = delete;

  // The easy handle (a CURL*), for the options of the next request.
  void* Handle() const { return easy_; }
  // The flag whose setting ends every wait; it must outlive the session.
  void WatchBreak(const std::atomic<bool>* flag) { breakFlag_ = flag; }
  // Called with every reply line of the server, line end included.
  void SetReplyWatcher(std::function<void(std::string_view)> watcher) { watcher_ = std::move(watcher); }

  // Starts the request set up on Handle(); false when the library refused it.
  bool Start();
  // Runs the request until ready() holds or the wait ends otherwise.
  Wait Run(const std::function<bool()>& ready);
  // Moves at most max received bytes into out; 0 when none wait. The
  // request is pumped until bytes wait or it ends.
  Wait ReadBlock(char* out, size_t max, size_t& read);

  // The last request ended, and its result (a CURLcode).
  bool Done() const { return done_; }
  int Code() const { return code_; }
  // The library's text for the last failure.
  std::string FailureText() const;
  size_t Pending() const { return pending_.size(); }

  // Used by the library's callbacks.
  size_t TakeBody(const char* data, size_t size);
  void TakeReply(const char* data, size_t size);
  bool ShouldAbort();

 private:
  ShopCurlSession(void* easy, void* multi, size_t blockBytes, int32_t stallMs);
  void Detach();
  bool Stalled() const;
  void Unpause();

  void* easy_ = nullptr;
  void* multi_ = nullptr;
  size_t blockBytes_ = 4096;
  int32_t stallMs_ = 0;
  const std::atomic<bool>* breakFlag_ = nullptr;
  std::function<void(std::string_view)> watcher_;
  bool attached_ = false;
  bool done_ = false;
  bool paused_ = false;
  int code_ = 0;
  Wait abortedAs_ = Wait::kDone;
  std::chrono::steady_clock::time_point activity_;
  std::string pending_;
  char errorText_[256] = {};
};

}  // namespace qx::network
