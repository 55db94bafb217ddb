/*
 * Plays a scripted server on the loopback address. The chained calls only queue steps; Start runs
 * them in order on one thread, and Finish waits for the end and tells whether the script went
 * through. Queue every step before Start, because the thread walks the list without a lock. The
 * mutex guards the failure text, the frames and the received bytes, which may be read during the
 * run; the connection, the uncut stream and the running serial are the thread's own until it is
 * joined. The first step that fails ends the script.
 */
#include "tools/writers/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "tools/writers/PeerCipher.h"
#include "tools/writers/PeerFrames.h"

namespace qx::test {

namespace {

// A peer with scrambledPort listens inside this range and scrambles its traffic both ways; without
// that option the system's choice is kept out of it.
constexpr uint16_t kFirstScrambledPort = 55901;
constexpr uint16_t kLastScrambledPort = 56000;
// How often a waiting step looks at the stop flag.
constexpr int kWaitSliceMs = 20;

using Clock = std::chrono::steady_clock;

// Never negative; a remainder under one millisecond counts as 0, which the callers take as time
// over.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// The -1 makes a second call harmless, so the destructor can close descriptors that a step has
// closed already.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

LoopbackPeer::LoopbackPeer() : LoopbackPeer(Options{}) {}

// A failed listener is no exception here: listener_ stays at -1 and Start reports it.
LoopbackPeer::LoopbackPeer(const Options& options) : options_(options) {
  if (!OpenListener()) CloseFd(listener_);
}

LoopbackPeer::~LoopbackPeer() {
  stop_ = true;
  // The thread must end before the sockets close, since it may still be polling them.
  if (thread_.joinable()) thread_.join();
  CloseFd(connection_);
  CloseFd(filler_);
  CloseFd(listener_);
}

bool LoopbackPeer::OpenListener() {
  if (options_.fixedPort != 0) return OpenListenerOn(options_.fixedPort, options_.fixedPort);
  if (!options_.scrambledPort) {
    // The system may pick a port of the scrambled range; pick again then.
    for (int attempt = 0; attempt < 16; ++attempt) {
      // Port 0 lets the system choose; the range from 0 to 0 makes this a single try.
      if (!OpenListenerOn(0, 0)) return false;
      if (port_ < kFirstScrambledPort || port_ > kLastScrambledPort) return true;
      CloseFd(listener_);
      CloseFd(filler_);
    }
    return false;
  }
  return OpenListenerOn(kFirstScrambledPort, kLastScrambledPort);
}

// Tries each port in turn and moves on only when one is taken; another error ends the search. The
// counter is an int so that a last port of 65535 still ends the loop.
bool LoopbackPeer::OpenListenerOn(int first, int last) {
  for (int port = first; port <= last; ++port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address = Loopback(static_cast<uint16_t>(port));
    // Two sockets that may reuse the address both bind a port nobody
    // listens on yet, and only the first to listen keeps it: a peer of
    // another process that got there first sends this one to the next port.
    // A backlog of 0 holds one connection; the filler takes it, and the
    // system then leaves every further connect unanswered.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::listen(listener_, options_.neverAccept ? 0 : 8) == 0)
      break;
    // Saved first, because closing the socket may overwrite errno.
    const int error = errno;
    CloseFd(listener_);
    if (error != EADDRINUSE) return false;
  }
  // Still -1 when every port of the range was taken.
  if (listener_ < 0) return false;
  sockaddr_in bound{};
  socklen_t length = sizeof(bound);
  // After binding to port 0 only the system knows the real number.
  if (getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return false;
  port_ = ntohs(bound.sin_port);
  if (options_.neverAccept) {
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in self = Loopback(port_);
    // The kernel completes the handshake for a queued connection, so this connect returns although
    // nobody accepts it.
    if (filler_ < 0 || ::connect(filler_, reinterpret_cast<sockaddr*>(&self), sizeof(self)) != 0) return false;
  }
  return true;
}

LoopbackPeer& LoopbackPeer::Accept() {
  steps_.push_back(Step{StepKind::kAccept, {}, {}});
  return *this;
}

LoopbackPeer& LoopbackPeer::AcceptAndClose(int times) {
  Step step{StepKind::kAcceptAndClose, {}, {}};
  step.count = times;
  steps_.push_back(step);
  return *this;
}

LoopbackPeer& LoopbackPeer::SendBytes(const Bytes& bytes, const std::vector<size_t>& pieces) {
  steps_.push_back(Step{StepKind::kSend, bytes, pieces});
  return *this;
}

// The frame is kept plain and enciphered only when its step runs, since its serial depends on the
// sends before it.
LoopbackPeer& LoopbackPeer::SendEnciphered(const Bytes& plainFrame, const std::vector<size_t>& pieces, bool forceC4) {
  Step step{StepKind::kSendEnciphered, plainFrame, pieces};
  step.forceC4 = forceC4;
  steps_.push_back(step);
  return *this;
}

LoopbackPeer& LoopbackPeer::SendEncipheredWithSerial(const Bytes& plainFrame, uint8_t serial) {
  Step step{StepKind::kSendEnciphered, plainFrame, {}};
  step.fixedSerial = true;
  step.serial = serial;
  steps_.push_back(step);
  return *this;
}

// The count is a total over the whole script, not per step: after ReceiveFrames(2),
// ReceiveFrames(3) waits for one more frame.
LoopbackPeer& LoopbackPeer::ReceiveFrames(size_t count) {
  Step step{StepKind::kReceiveFrames, {}, {}};
  step.count = static_cast<int>(count);
  steps_.push_back(step);
  return *this;
}

LoopbackPeer& LoopbackPeer::Pause(int milliseconds) {
  Step step{StepKind::kPause, {}, {}};
  step.count = milliseconds;
  steps_.push_back(step);
  return *this;
}

LoopbackPeer& LoopbackPeer::Close() {
  steps_.push_back(Step{StepKind::kClose, {}, {}});
  return *this;
}

LoopbackPeer& LoopbackPeer::Reset() {
  steps_.push_back(Step{StepKind::kReset, {}, {}});
  return *this;
}

LoopbackPeer& LoopbackPeer::WaitForClientClose() {
  steps_.push_back(Step{StepKind::kWaitClose, {}, {}});
  return *this;
}

void LoopbackPeer::Start() {
  if (listener_ < 0) {
    Fail("no listening socket");
    // Lets Finish return at once instead of waiting out its limit.
    done_ = true;
    return;
  }
  thread_ = std::thread([this] { Run(); });
}

bool LoopbackPeer::Finish(int timeLimitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
  while (!done_ && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Noted before the stop flag is raised: steps cut short by the flag report failures of their
  // own, and only the first one is kept.
  if (!done_) Fail("the script did not end in time");
  stop_ = true;
  // Waiting steps see the flag within about one slice, but a pause sleeps to its end first, so
  // this may outlast the time limit. Joining before the result is read also counts a failure from
  // the last step.
  if (thread_.joinable()) thread_.join();
  return Failure().empty();
}

std::string LoopbackPeer::Failure() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return failure_;
}

std::vector<PeerFrame> LoopbackPeer::Frames() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return frames_;
}

Bytes LoopbackPeer::ReceivedBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

void LoopbackPeer::Fail(const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (failure_.empty()) failure_ = why;
}

void LoopbackPeer::CloseConnection() {
  CloseFd(connection_);
  // Half a frame left from this connection must not be put before the next one's bytes.
  stream_.clear();
}

void LoopbackPeer::Run() {
  for (const Step& step : steps_) {
    if (stop_ || !RunStep(step)) break;
  }
  done_ = true;
}

// Waits in short slices so that a stop is noticed soon. An interrupted poll or a failed accept is
// tried again until the step's time is over.
bool LoopbackPeer::AcceptOne(int& out) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.stepTimeLimitMs);
  while (!stop_) {
    const int left = MillisecondsLeft(deadline);
    if (left == 0) break;
    pollfd ready{listener_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, left < kWaitSliceMs ? left : kWaitSliceMs);
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) continue;
    out = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (out >= 0) {
      const int yes = 1;
      // Without this the system may hold back small writes and merge pieces meant to arrive apart.
      setsockopt(out, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
      ++accepted_;
      return true;
    }
  }
  Fail("no connection arrived");
  return false;
}

bool LoopbackPeer::WriteAll(const uint8_t* data, size_t size) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.stepTimeLimitMs);
  size_t written = 0;
  while (written < size) {
    if (stop_ || MillisecondsLeft(deadline) == 0) {
      Fail("a write did not finish in time");
      return false;
    }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // ends the process; MSG_DONTWAIT keeps a full send buffer from blocking past the deadline.
    const ssize_t sent = ::send(connection_, data + written, size - written, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      written += static_cast<size_t>(sent);
      continue;
    }
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      Fail("the client's side refused a write");
      return false;
    }
    pollfd ready{connection_, POLLOUT, 0};
    ::poll(&ready, 1, kWaitSliceMs);
  }
  return true;
}

// Sends the bytes cut at the given sizes, with a pause after each listed piece, and the rest in
// one go. Ten bytes with pieces {3, 4} go out as 3, 4 and 3; with {3, 20} as 3 and 7; with no
// pieces, whole.
bool LoopbackPeer::WritePieces(Bytes bytes, const std::vector<size_t>& pieces) {
  if (connection_ < 0) {
    Fail("nothing to write to");
    return false;
  }
  // Works on this call's own copy, so the queued step keeps its plain bytes.
  if (options_.scrambledPort) ScrambleBytes(bytes);
  size_t offset = 0;
  for (size_t piece : pieces) {
    if (offset >= bytes.size()) break;
    const size_t size = piece < bytes.size() - offset ? piece : bytes.size() - offset;
    if (!WriteAll(bytes.data() + offset, size)) return false;
    offset += size;
    std::this_thread::sleep_for(std::chrono::milliseconds(options_.piecePauseMs));
  }
  return offset >= bytes.size() || WriteAll(bytes.data() + offset, bytes.size() - offset);
}

// Makes one short attempt to read. True with nothing read is normal, as after a quiet slice, so
// callers loop; false means a socket error or bytes that form no frame.
bool LoopbackPeer::ReadSome(bool& peerClosed) {
  peerClosed = false;
  pollfd ready{connection_, POLLIN, 0};
  const int polled = ::poll(&ready, 1, kWaitSliceMs);
  if (polled <= 0) return polled == 0 || errno == EINTR;
  uint8_t buffer[4096];
  const ssize_t got = ::recv(connection_, buffer, sizeof(buffer), MSG_DONTWAIT);
  // A reset counts as a close too, so a client that drops the connection hard still satisfies
  // WaitForClientClose.
  if (got == 0 || (got < 0 && errno == ECONNRESET)) {
    peerClosed = true;
    return true;
  }
  if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  // Done in place, so the received bytes and the frames both hold unscrambled data.
  if (options_.scrambledPort) UnscrambleBytes(buffer, static_cast<size_t>(got));
  stream_.insert(stream_.end(), buffer, buffer + got);
  std::vector<PeerFrame> cut;
  const bool good = CutPeerFrames(TestPeerCipherKeys(), stream_, cut);
  std::lock_guard<std::mutex> lock(mutex_);
  received_.insert(received_.end(), buffer, buffer + got);
  // Frames cut before the bad bytes are kept even when the stream then fails.
  for (PeerFrame& frame : cut) frames_.push_back(std::move(frame));
  // Set directly, because Fail would lock the mutex that this thread already holds.
  if (!good && failure_.empty()) failure_ = "the client sent bytes that start no frame";
  return good;
}

bool LoopbackPeer::RunStep(const Step& step) {
  switch (step.kind) {
    case StepKind::kAccept:
      CloseConnection();
      // Serials count per connection, so each accepted one starts again at 0.
      nextSerial_ = 0;
      return AcceptOne(connection_);
    case StepKind::kAcceptAndClose:
      for (int i = 0; i < step.count; ++i) {
        int accepted = -1;
        if (!AcceptOne(accepted)) return false;
        CloseFd(accepted);
      }
      return true;
    case StepKind::kSend:
      return WritePieces(step.bytes, step.pieces);
    case StepKind::kSendEnciphered: {
      const uint8_t serial = step.fixedSerial ? step.serial : nextSerial_;
      // A fixed serial also moves the count: after 7 the next frame gets 8, and 255 is followed by
      // 0.
      nextSerial_ = static_cast<uint8_t>(serial + 1);
      return WritePieces(EncipherFrame(TestPeerCipherKeys(), step.bytes, serial, step.forceC4), step.pieces);
    }
    case StepKind::kReceiveFrames: {
      const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.stepTimeLimitMs);
      while (!stop_ && MillisecondsLeft(deadline) > 0) {
        // Looked at before reading, since an earlier read may have brought in more frames than its
        // step needed.
        if (Frames().size() >= static_cast<size_t>(step.count)) return true;
        bool closed = false;
        if (!ReadSome(closed)) return false;
        if (closed) break;
      }
      // The last read may have completed the count just as the time ran out.
      if (Frames().size() >= static_cast<size_t>(step.count)) return true;
      Fail("the client's frames did not arrive");
      return false;
    }
    case StepKind::kPause:
      std::this_thread::sleep_for(std::chrono::milliseconds(step.count));
      return true;
    case StepKind::kClose:
      CloseConnection();
      return true;
    case StepKind::kReset: {
      linger noLinger{};
      noLinger.l_onoff = 1;
      // Lingering for zero seconds makes the close send a reset and drop unsent data, instead of
      // ending the stream in order.
      noLinger.l_linger = 0;
      if (connection_ >= 0) setsockopt(connection_, SOL_SOCKET, SO_LINGER, &noLinger, sizeof(noLinger));
      CloseConnection();
      return true;
    }
    case StepKind::kWaitClose: {
      const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options_.stepTimeLimitMs);
      while (!stop_ && MillisecondsLeft(deadline) > 0) {
        bool closed = false;
        // Data sent before the close has to be read first, and is still recorded as frames.
        if (!ReadSome(closed)) return false;
        if (closed) {
          CloseConnection();
          return true;
        }
      }
      Fail("the client did not close");
      return false;
    }
  }
  return false;
}

}  // namespace qx::test
