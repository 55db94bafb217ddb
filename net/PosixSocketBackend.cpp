/*
 * Carries one TCP connection from name lookup to close without blocking its caller. Connect either
 * starts the connect at once for a dotted address or hands the name to a detached thread; Poll
 * then collects the answer, finishes the connect and, from there on, turns socket readiness into
 * window messages. The connected, first writable and failed-connect notices travel through
 * SocketEventQueue instead. Failures are translated from errno into the kSocketError codes and
 * kept in lastError_, which Close clears, so callers that close after a failure save the code
 * first.
 */
#include "net/PosixSocketBackend.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "app/ClientClock.h"
#include "net/SocketErrors.h"
#include "net/SocketEvents.h"
#include "net/StreamScramble.h"
#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "platform/WindowMessages.h"

namespace qx::network {

namespace pf = qx::client::platform;

// The flags run in opposite directions: the thread sets done, the back end sets cancelled. error
// and address are plain fields, so they may be read only after done was seen as 1.
struct PendingResolve {
  std::atomic<uint8_t> done{0};
  std::atomic<uint8_t> cancelled{0};
  int error = 0;
  uint32_t address = 0;  // network byte order
};

namespace {

constexpr int kSocketBufferBytes = 65536;
constexpr int kSocketTimeoutMs = 10000;
// A failure the socket layer names no better.
constexpr int kSocketErrorSystemCallFailure = 10107;

// Counts for the whole process, not per back end, and includes slots reserved for threads about to
// start.
std::atomic<int> g_runningResolvers{0};
std::atomic<HostResolver> g_hostResolver{nullptr};

int SocketErrorOfErrno(int error) {
  switch (error) {
    case 0:
      return 0;
    case EINTR:
      return kSocketErrorInterrupted;
    case EBADF:
      return kSocketErrorBadHandle;
    case EACCES:
    case EPERM:
      return kSocketErrorAccessDenied;
    case EFAULT:
      return kSocketErrorBadAddress;
    case EINVAL:
      return kSocketErrorInvalidArgument;
    case EMFILE:
    case ENFILE:
      return kSocketErrorTooManyOpen;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Where both names have the same value, a second case label would not compile.
    case EWOULDBLOCK:
#endif
      return kSocketErrorWouldBlock;
    case EINPROGRESS:
      return kSocketErrorInProgress;
    case EALREADY:
      return kSocketErrorAlready;
    case ENOTSOCK:
      return kSocketErrorNotSocket;
    case EMSGSIZE:
      return kSocketErrorMessageSize;
    case EAFNOSUPPORT:
      return kSocketErrorFamilyNotSupported;
    case EADDRINUSE:
      return kSocketErrorAddressInUse;
    case EADDRNOTAVAIL:
      return kSocketErrorAddressNotAvailable;
    case ENETDOWN:
      return kSocketErrorNetworkDown;
    case ENETUNREACH:
      return kSocketErrorNetworkUnreachable;
    case ECONNABORTED:
      return kSocketErrorConnectionAborted;
    case ECONNRESET:
    case EPIPE:
      return kSocketErrorConnectionReset;
    case ENOBUFS:
    case ENOMEM:
      return kSocketErrorNoBuffers;
    case EISCONN:
      return kSocketErrorIsConnected;
    case ENOTCONN:
      return kSocketErrorNotConnected;
    case ESHUTDOWN:
      return kSocketErrorShutdown;
    case ETIMEDOUT:
      return kSocketErrorTimedOut;
    case ECONNREFUSED:
      return kSocketErrorRefused;
    case EHOSTDOWN:
      return kSocketErrorHostDown;
    case EHOSTUNREACH:
      return kSocketErrorHostUnreachable;
    default:
      return kSocketErrorSystemCallFailure;
  }
}

// getaddrinfo has its own error numbers, so they must not go through SocketErrorOfErrno; just
// EAI_SYSTEM refers to errno, which has to be read before another call changes it.
int SocketErrorOfResolution(int error) {
  switch (error) {
    case EAI_NONAME:
      return kSocketErrorHostNotFound;
    case EAI_AGAIN:
      return kSocketErrorTryAgain;
    case EAI_MEMORY:
      return kSocketErrorNoBuffers;
#ifdef EAI_NODATA
    case EAI_NODATA:
      return kSocketErrorNoData;
#endif
    case EAI_SYSTEM:
      return SocketErrorOfErrno(errno);
    default:
      return kSocketErrorNoRecovery;
  }
}

// Asks for IPv4 alone, as the socket is AF_INET, and takes the first answer. An answer without a
// usable address keeps the host-not-found error and leaves address untouched.
int ResolveWithSystem(const std::string& host, uint32_t& address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* answer = nullptr;
  const int result = getaddrinfo(host.c_str(), nullptr, &hints, &answer);
  if (result != 0) return SocketErrorOfResolution(result);
  int error = kSocketErrorHostNotFound;
  if (answer != nullptr && answer->ai_addr != nullptr && answer->ai_addrlen >= sizeof(sockaddr_in)) {
    sockaddr_in resolved{};
    std::memcpy(&resolved, answer->ai_addr, sizeof(resolved));
    address = resolved.sin_addr.s_addr;
    error = 0;
  }
  freeaddrinfo(answer);
  return error;
}

// Takes host and state by value: the thread is detached and may outlive both the caller's string
// and the back end. Cancelling is noticed only before the lookup; one already under way runs to
// its end and its result is dropped with the state.
void RunResolver(std::string host, std::shared_ptr<PendingResolve> state) {
  uint32_t address = 0;
  int error = kSocketErrorInterrupted;
  if (state->cancelled.load(std::memory_order_acquire) == 0) {
    const HostResolver resolver = g_hostResolver.load();
    error = resolver != nullptr ? resolver(host, address) : ResolveWithSystem(host, address);
  }
  state->error = error;
  state->address = address;
  // The release store pairs with the acquire load in Poll, which makes the error and address
  // written above visible there. Storing done earlier would let Poll read them half written.
  state->done.store(1, std::memory_order_release);
  g_runningResolvers.fetch_sub(1);
}

bool StartResolverThread(const char* host, const std::shared_ptr<PendingResolve>& state) {
  // Reserves the slot before testing, so two callers cannot both take the last one. With 7
  // running, fetch_add returns 7 and the thread starts; with 8 it returns 8 and the reservation is
  // given back.
  if (g_runningResolvers.fetch_add(1) >= kMaxResolverThreads) {
    g_runningResolvers.fetch_sub(1);
    return false;
  }
  try {
    std::thread(RunResolver, std::string(host), state).detach();
  } catch (...) {
    // No thread runs, so RunResolver will not give the slot back; it has to happen here.
    g_runningResolvers.fetch_sub(1);
    return false;
  }
  return true;
}

uint64_t NowMs() {
  const double ms = client::GetClientElapsedMs();
  // A negative double must not be cast to an unsigned type, so such a time counts as 0.
  return ms > 0.0 ? static_cast<uint64_t>(ms) : 0;
}

void SetIntOption(int socket, int level, int name, int value) {
  setsockopt(socket, level, name, &value, sizeof(value));
}

// Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 us.
void SetTimeOption(int socket, int name, int milliseconds) {
  timeval limit{};
  limit.tv_sec = milliseconds / 1000;
  limit.tv_usec = (milliseconds % 1000) * 1000;
  setsockopt(socket, SOL_SOCKET, name, &limit, sizeof(limit));
}

}  // namespace

void SetHostResolver(HostResolver resolver) { g_hostResolver.store(resolver); }
int RunningResolverThreads() { return g_runningResolvers.load(); }

PosixSocketBackend::PosixSocketBackend() = default;

PosixSocketBackend::~PosixSocketBackend() { Close(); }

// Reads errno first, before another call can overwrite it, and records the translated code both
// here and in the shared last socket error.
int PosixSocketBackend::StoreSystemError() {
  const int error = SocketErrorOfErrno(errno);
  lastError_ = error;
  SetSystemLastSocketError(error);
  return error;
}

bool PosixSocketBackend::Startup() {
  // POSIX sockets need no start-up; nothing of an earlier connection is kept.
  lastError_ = 0;
  return true;
}

void PosixSocketBackend::Cleanup() {}

// Replaces a socket still open, which also drops its pending notices. The argument is ignored.
bool PosixSocketBackend::CreateSocket(int) {
  if (socket_ >= 0) Close();
  const int created = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (created < 0) {
    StoreSystemError();
    return false;
  }
  socket_ = created;
  port_ = 0;
  lastError_ = 0;
  return true;
}

// Needs a socket from CreateSocket and an existing main window, and refuses a second call while
// one is pending. True means connected or under way; the outcome arrives as an event.
bool PosixSocketBackend::Connect(const char* host, uint16_t port, uint32_t connectionId) {
  const pf::NativeWindowHandle window = pf::GetMainWindowHandle();
  if (host == nullptr || host[0] == '\0' || socket_ < 0 || window == nullptr || resolving_ || connecting_) {
    lastError_ = kSocketErrorInvalidArgument;
    return false;
  }
  window_ = window;
  connectionId_ = connectionId;
  // Set before anything can be queued, so that Close removes this connection's notices from here
  // on.
  eventsRegistered_ = true;
  port_ = port;
  connectStartMs_ = NowMs();

  in_addr dotted{};
  if (inet_pton(AF_INET, host, &dotted) == 1) {
    if (ConnectAddress(dotted.s_addr)) return true;
    // Close resets lastError_, so the cause is saved before it and put back after.
    const int error = LastError();
    Close();
    lastError_ = error;
    return false;
  }

  auto state = std::make_shared<PendingResolve>();
  pendingResolve_ = state;
  if (StartResolverThread(host, state)) {
    resolving_ = true;
    lastError_ = 0;
    return true;
  }
  Close();
  lastError_ = kSocketErrorNoBuffers;
  return false;
}

// Returns true both for a finished connect and for one in progress; connecting_ tells them apart.
// On false the socket stays open and the caller has to close it.
bool PosixSocketBackend::ConnectAddress(uint32_t address) {
  const int flags = fcntl(socket_, F_GETFL, 0);
  if (flags < 0 || fcntl(socket_, F_SETFL, flags | O_NONBLOCK) < 0) {
    StoreSystemError();
    return false;
  }
  SetIntOption(socket_, IPPROTO_TCP, TCP_NODELAY, 1);
  SetIntOption(socket_, SOL_SOCKET, SO_SNDBUF, kSocketBufferBytes);
  SetIntOption(socket_, SOL_SOCKET, SO_RCVBUF, kSocketBufferBytes);
  SetTimeOption(socket_, SO_SNDTIMEO, kSocketTimeoutMs);
  SetTimeOption(socket_, SO_RCVTIMEO, kSocketTimeoutMs);

  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port_);
  target.sin_addr.s_addr = address;
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0) return RegisterAsyncSelect();
  const int error = StoreSystemError();
  // A non-blocking connect normally ends up here: it has started, and Poll finds out how it ends.
  if (error == kSocketErrorWouldBlock || error == kSocketErrorInProgress || error == kSocketErrorAlready) {
    connecting_ = true;
    lastError_ = 0;
    return true;
  }
  return false;
}

// Enters the connected state with fresh notice flags. The connected event is queued before the
// writable one, so a reader of the queue learns of the link first.
bool PosixSocketBackend::RegisterAsyncSelect() {
  asyncSelect_ = true;
  readPosted_ = false;
  writeWanted_ = false;
  closePosted_ = false;
  connecting_ = false;
  resolving_ = false;
  lastError_ = 0;
  SocketEventQueue::Push(NetworkSocketEvent{connectionId_, SOCKET_EVENT_CONNECTED, 0});
  SocketEventQueue::Push(NetworkSocketEvent{connectionId_, SOCKET_EVENT_WRITABLE, 0});
  return true;
}

void PosixSocketBackend::FailConnect(int error) {
  const uint32_t connectionId = connectionId_;
  // Has to come before the push: Close purges this connection's events and would take the closed
  // event with it. eventsRegistered_ is set again afterwards so that a later Close can still
  // remove that event.
  Close();
  lastError_ = error;
  connectionId_ = connectionId;
  eventsRegistered_ = true;
  SocketEventQueue::Push(NetworkSocketEvent{connectionId, SOCKET_EVENT_CLOSED, error});
}

// Returns 1 when a pending connect completes in this call, -1 when it fails, and 0 while it waits
// or when none is pending.
int PosixSocketBackend::Poll(int) {
  if (!resolving_ && !connecting_) {
    if (asyncSelect_) PostReadiness();
    return 0;
  }
  const uint64_t now = NowMs();
  // A clock that was restarted meanwhile restarts the limit instead of ending it.
  if (now < connectStartMs_) connectStartMs_ = now;
  // One limit covers lookup and connect together: a lookup of 7000 ms leaves 3000 ms for the
  // connect.
  if (now - connectStartMs_ >= kConnectTimeLimitMs) {
    FailConnect(kSocketErrorTimedOut);
    return -1;
  }
  if (resolving_) {
    if (!pendingResolve_ || pendingResolve_->done.load(std::memory_order_acquire) == 0) return 0;
    // Taken out of the member before any FailConnect, whose Close would otherwise mark this
    // finished lookup as cancelled.
    const std::shared_ptr<PendingResolve> resolved = std::move(pendingResolve_);
    pendingResolve_.reset();
    resolving_ = false;
    if (resolved->error != 0) {
      FailConnect(resolved->error);
      return -1;
    }
    if (!ConnectAddress(resolved->address)) {
      FailConnect(LastError());
      return -1;
    }
    // The connect succeeded at once and its events are already queued; otherwise the new connect
    // is polled in this same call.
    if (!connecting_) return 1;
  }

  pollfd ready{};
  ready.fd = socket_;
  ready.events = POLLOUT;
  const int polled = poll(&ready, 1, 0);
  if (polled < 0) {
    FailConnect(StoreSystemError());
    return -1;
  }
  if (polled == 0) return 0;
  int pending = 0;
  socklen_t length = sizeof(pending);
  int error = 0;
  // A failed connect makes the socket writable too, so only SO_ERROR tells success (0) from
  // failure.
  if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &pending, &length) < 0)
    error = StoreSystemError();
  else
    error = SocketErrorOfErrno(pending);
  if (error == 0) return RegisterAsyncSelect() ? 1 : -1;
  FailConnect(error);
  return -1;
}

void PosixSocketBackend::PostSocketMessage(unsigned eventBit, int error) {
  pf::PostWindowMessage(window_, pf::kSocketMessageFirst + connectionId_, static_cast<uintptr_t>(socket_),
                        pf::MakeLParam(static_cast<int>(eventBit), error));
}

void PosixSocketBackend::PostReadiness() {
  if (socket_ < 0 || closePosted_) return;
  pollfd ready{};
  ready.fd = socket_;
  ready.events = static_cast<short>(POLLIN | (writeWanted_ ? POLLOUT : 0));
  if (poll(&ready, 1, 0) <= 0) return;
  // Handled before the read part, which may return early while a read notice is still outstanding.
  if (writeWanted_ && (ready.revents & POLLOUT) != 0) {
    writeWanted_ = false;
    PostSocketMessage(pf::FD_WRITE, 0);
  }
  if ((ready.revents & (POLLIN | POLLERR | POLLHUP)) == 0 || readPosted_) return;
  // A readable socket either holds data or reports how the peer left.
  uint8_t byte = 0;
  // Peeking leaves the byte for Recv. A result of 0 means the peer closed in order and is posted
  // as a close with error 0.
  const ssize_t peeked = recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  if (peeked > 0) {
    readPosted_ = true;
    PostSocketMessage(pf::FD_READ, 0);
    return;
  }
  const int error = peeked == 0 ? 0 : SocketErrorOfErrno(errno);
  if (error == kSocketErrorWouldBlock) return;
  closePosted_ = true;
  PostSocketMessage(pf::FD_CLOSE, error);
}

// Keeps late notices of this connection from reaching whoever uses the same id next.
void PosixSocketBackend::PurgePendingEvents() {
  if (!eventsRegistered_) return;
  std::vector<NetworkSocketEvent> kept;
  NetworkSocketEvent event;
  // Empties the queue before refilling it: pushing the others back inside this loop would keep it
  // from ending. Their order is preserved.
  while (SocketEventQueue::Pop(event))
    if (event.connectionId != connectionId_) kept.push_back(event);
  for (const NetworkSocketEvent& other : kept) SocketEventQueue::Push(other);

  if (window_ != nullptr && window_ == pf::GetMainWindowHandle()) {
    const unsigned message = pf::kSocketMessageFirst + connectionId_;
    pf::WindowMessage taken;
    while (pf::MainMessageQueue().Peek(taken, message, message, true)) {
      if (taken.message == pf::WM_QUIT) {
        // A quit message can be returned despite the message filter. It is posted again so it
        // isn't lost, and the loop stops because the next Peek could return it once more.
        pf::PostQuitMessage(static_cast<int>(static_cast<intptr_t>(taken.wParam)));
        break;
      }
    }
  }
  eventsRegistered_ = false;
}

bool PosixSocketBackend::Close() {
  if (pendingResolve_) {
    // The detached thread cannot be joined; it holds its own reference to the state, so letting go
    // here is enough.
    pendingResolve_->cancelled.store(1, std::memory_order_release);
    pendingResolve_.reset();
  }
  connecting_ = false;
  resolving_ = false;
  const int closing = socket_;
  socket_ = -1;
  asyncSelect_ = false;
  readPosted_ = false;
  writeWanted_ = false;
  closePosted_ = false;
  if (closing >= 0) {
    // Reset rather than linger: nothing unsent is worth waiting for.
    linger noLinger{};
    noLinger.l_onoff = 1;
    noLinger.l_linger = 0;
    setsockopt(closing, SOL_SOCKET, SO_LINGER, &noLinger, sizeof(noLinger));
    close(closing);
  }
  // Needs window_ to find the posted messages, so it runs before that is cleared.
  PurgePendingEvents();
  window_ = nullptr;
  lastError_ = 0;
  return true;
}

// May send less than length: of 1000 bytes with 600 accepted it returns 600 and asks for a write
// notice, and the caller keeps the rest.
int PosixSocketBackend::Send(const uint8_t* data, int length) {
  if (resolving_ || connecting_) {
    lastError_ = kSocketErrorWouldBlock;
    return -1;
  }
  if (socket_ < 0) {
    lastError_ = kSocketErrorNotSocket;
    return -1;
  }
  const uint8_t* bytes = data;
  if (data != nullptr && length > 0 && IsGameServerPort()) {
    // Scrambles into a copy, so the caller's bytes stay plain and can be offered again after a
    // partial or refused send.
    scrambled_.resize(static_cast<size_t>(length));
    ScrambleStream(scrambled_.data(), data, static_cast<size_t>(length));
    bytes = scrambled_.data();
  }
  // MSG_NOSIGNAL turns a send to a closed peer into EPIPE, reported as a connection reset, instead
  // of a SIGPIPE that would end the process by default.
  const ssize_t sent = send(socket_, bytes, length > 0 ? static_cast<size_t>(length) : 0, MSG_NOSIGNAL);
  if (sent < 0) {
    if (StoreSystemError() == kSocketErrorWouldBlock) writeWanted_ = true;
    return -1;
  }
  lastError_ = 0;
  if (sent < length) writeWanted_ = true;
  return static_cast<int>(sent);
}

int PosixSocketBackend::Recv(uint8_t* buffer, int size) {
  if (resolving_ || connecting_) {
    lastError_ = kSocketErrorWouldBlock;
    return -1;
  }
  if (socket_ < 0) {
    lastError_ = kSocketErrorNotSocket;
    return -1;
  }
  // Cleared before receiving, whatever the result, so that Poll can announce remaining data or the
  // peer's close.
  readPosted_ = false;
  const ssize_t received = recv(socket_, buffer, size > 0 ? static_cast<size_t>(size) : 0, 0);
  if (received < 0) {
    StoreSystemError();
    return -1;
  }
  lastError_ = 0;
  if (received > 0 && IsGameServerPort()) UnscrambleStream(buffer, static_cast<size_t>(received));
  return static_cast<int>(received);
}

// With no error of its own it falls back to the shared one, so lastError_ being 0 does not mean
// this returns 0.
int PosixSocketBackend::LastError() const { return lastError_ != 0 ? lastError_ : SystemLastSocketError(); }

bool PosixSocketBackend::IsWouldBlock(int error) const { return error == kSocketErrorWouldBlock; }

// The port the link was made to: the peer's address is gone from the socket
// once the peer has reset it, and the link stays a game server's link until
// it is closed here.
bool PosixSocketBackend::IsGameServerPort() const { return socket_ >= 0 && IsGameServerPortNumber(port_); }

bool PosixSocketBackend::PeerAddress(PeerAddressRecord& out) const {
  // Cleared first, so a false return leaves an empty record. On success the address bytes stay in
  // network order while the port is turned into host order.
  out = PeerAddressRecord{};
  if (socket_ < 0) return false;
  sockaddr_in peer{};
  socklen_t length = sizeof(peer);
  if (getpeername(socket_, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET)
    return false;
  std::memcpy(out.address, &peer.sin_addr.s_addr, 4);
  out.port = ntohs(peer.sin_port);
  return true;
}

}  // namespace qx::network
