/*
 * Signal handlers store the signal number in one atomic slot, which normal code polls through
 * TakeEndRequestSignal.
 */
#include "platform/EndRequestSignals.h"

#include <signal.h>

#include <atomic>

namespace qx::client::platform {

namespace {

constexpr int kEndRequestSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only a lock-free atomic may be touched from a signal handler.
std::atomic<int> g_endRequest{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnEndRequestSignal(int signal) { g_endRequest.store(signal); }

}  // namespace

void CatchEndRequestSignals() {
  for (const int signal : kEndRequestSignals) {
    struct sigaction action {};
    action.sa_handler = OnEndRequestSignal;
    // Restartable system calls resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

// Reading and clearing in one step loses no signal in between; SIGINT after an untaken SIGTERM
// replaces it.
int TakeEndRequestSignal() { return g_endRequest.exchange(0); }

const char* EndRequestSignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: return "?";
  }
}

}  // namespace qx::client::platform
