// Holds the process's file-size limit at a few bytes while it lives: a
// stand-in for a full disk that stops root as well, for code that writes
// into a folder of its own choosing. A write past the limit fails (EFBIG);
// the signal it raises is ignored meanwhile.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace qx::test {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

  // Whether the limit was set.
  bool Active() const { return active_; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
  bool active_ = false;
};

}  // namespace qx::test
