// Shared pieces of the transport tests: a clock service the test moves by
// hand, a scripted socket back end, the window procedure's part in socket
// messages, and a fixture that sets up a game folder with the test
// deployment, a main window and a clean game link.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "net/NetworkSocketBackend.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"

namespace qx::network::testing {

using Bytes = std::vector<uint8_t>;

// Time and the logic tick as the test sets them; registered while it lives.
class FakeClockService final : public client::runtime::IClientClockService {
 public:
  FakeClockService() { client::runtime::SetClockService(this); }
  ~FakeClockService() override { client::runtime::SetClockService(nullptr); }
  FakeClockService(const FakeClockService&) = delete;
  FakeClockService& operator=(const FakeClockService&) = delete;

  double ElapsedMs() override { return nowMs; }
  uint32_t TickCount() override { return static_cast<uint32_t>(static_cast<uint64_t>(nowMs)); }
  double FrameSeconds() override { return 0.04; }
  double FrameMs() override { return 40.0; }
  double TickFactor() override { return 1.0; }
  double TotalTicks() override { return 0.0; }
  double TargetFps() override { return 25.0; }
  bool IsLogicTick() override { return logicTick; }
  int RoundTripMs() override { return 0; }

  double nowMs = 50000.0;
  bool logicTick = true;
};

// A back end whose socket is whatever the test scripts: received chunks,
// results of sends, and a record of what was sent and how often it closed.
class ScriptedBackend final : public INetworkSocketBackend {
 public:
  struct State {
    std::deque<Bytes> incoming;      // one chunk per receive; none: would block
    bool peerClosed = false;         // receive returns 0 once incoming is empty
    std::deque<int> sendResults;     // per send: bytes taken, 0, or -1 (sendError); none: all
    int sendError = 10035;
    int receiveError = 10035;
    Bytes sent;
    int sendCalls = 0;
    int closes = 0;
    bool open = true;
    bool gamePort = false;
    bool startupFails = false;
    int startupError = 0;
    bool createFails = false;
  };

  explicit ScriptedBackend(State& state) : state_(state) {}

  bool Startup() override;
  void Cleanup() override {}
  bool CreateSocket(int) override;
  bool Connect(const char*, uint16_t, uint32_t) override { return state_.open; }
  bool Close() override;
  int Send(const uint8_t* data, int length) override;
  int Recv(uint8_t* buffer, int size) override;
  int Poll(int) override { return 0; }
  int LastError() const override { return lastError_; }
  bool IsWouldBlock(int error) const override { return error == 10035; }
  bool IsGameServerPort() const override { return state_.open && state_.gamePort; }
  bool PeerAddress(PeerAddressRecord& out) const override;
  int SocketHandle() const override { return state_.open ? 7 : -1; }

 private:
  State& state_;
  int lastError_ = 0;
};

// The window procedure's part: every socket message in the main queue
// becomes a socket event; other messages stay queued.
void DeliverSocketMessages();
// Runs passes of the main loop (network pump, then the socket messages)
// until done holds or the time limit passes; true when done held.
bool PumpUntil(const std::function<bool()>& done, int timeLimitMs = 3000);
// Runs a number of passes.
void PumpPasses(int passes);

// The version tag of the test deployment, as its requests carry it.
inline constexpr std::array<uint8_t, 5> kTestVersionTag = {0x32, 0x33, 0x36, 0x35, 0x3B};

// How many lost game links the transport handed over since the fixture's
// set-up (the fixture counts them in place of the reconnect window).
int LostLinksReported();

// One frame as the game-packet dispatcher saw it.
struct DispatchedFrame {
  int head = 0;
  Bytes frame;
  bool enciphered = false;
};

// A game folder with the test deployment loaded (keys, masks, scramble), a
// registered main window, a frozen clock, a clean game link and a recorder
// of dispatched frames.
class NetLinkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Log() const;
  // How often text occurs in the client log.
  int LogCount(const std::string& text) const;

  qx::test::TempGameFolder folder_;
  qx::test::FakePlatformApp app_{qx::test::AppSlot::kRegister};
  FakeClockService clock_;
  std::vector<DispatchedFrame> dispatched_;
  // What the dispatcher answers; 1 unless a test changes it.
  std::function<int(const DispatchedFrame&)> answer_;
  void (*savedLostLinkHook_)() = nullptr;
};

}  // namespace qx::network::testing
