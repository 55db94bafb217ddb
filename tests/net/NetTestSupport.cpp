/*
 * Supplies what the transport tests run on: a socket back end that follows a script, loops that do
 * the main loop's network work, and a fixture that brings the client's shared state to a known
 * start. Received chunks come from the script, and sent bytes are collected beside it. A pump pass
 * runs the network pump first and then turns queued socket messages into socket events. The
 * fixture's handler records the frames dispatched to it, and a counter stands in for the lost-link
 * hook.
 */
#include "tests/net/NetTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/DeploymentSettings.h"
#include "app/SceneId.h"
#include "net/GameConnection.h"
#include "net/MessageWindowPopups.h"
#include "net/NetworkPump.h"
#include "net/PacketDiagnostics.h"
#include "net/PacketKeyFiles.h"
#include "net/SocketClient.h"
#include "net/SocketEvents.h"
#include "answers/GamePacketDispatcher.h"
#include "platform/ClientLogFile.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "tools/writers/GameFolderWriter.h"
#include "ui/ChatLogWindow.h"
#include "net/NetworkWindowHooks.h"
#include "ui/ReconnectSession.h"

namespace qx::network::testing {

namespace pf = qx::client::platform;

namespace {
// Outside the fixture because the hook is a plain function pointer and cannot carry an object.
int g_lostLinksReported = 0;
void CountLostLink() { ++g_lostLinksReported; }
}  // namespace

int LostLinksReported() { return g_lostLinksReported; }

bool ScriptedBackend::Startup() {
  lastError_ = state_.startupFails ? state_.startupError : 0;
  return !state_.startupFails;
}

bool ScriptedBackend::CreateSocket(int) {
  if (state_.createFails) {
    lastError_ = 10024;
    return false;
  }
  state_.open = true;
  return true;
}

// Counts each call, also when the socket is already closed.
bool ScriptedBackend::Close() {
  ++state_.closes;
  state_.open = false;
  return true;
}

int ScriptedBackend::Send(const uint8_t* data, int length) {
  ++state_.sendCalls;
  if (!state_.open) {
    lastError_ = 10038;
    return -1;
  }
  int taken = length;
  // Each send uses up one scripted result. With {3, -1} and sends of 5 bytes, the first takes 3,
  // the second fails with sendError, and the third, with no script left, takes all 5.
  if (!state_.sendResults.empty()) {
    taken = state_.sendResults.front();
    state_.sendResults.pop_front();
  }
  if (taken < 0) {
    lastError_ = state_.sendError;
    return -1;
  }
  // A scripted count above the length is cut, so the copy below stays inside the caller's data.
  taken = std::min(taken, length);
  state_.sent.insert(state_.sent.end(), data, data + taken);
  lastError_ = 0;
  return taken;
}

int ScriptedBackend::Recv(uint8_t* buffer, int size) {
  if (!state_.open) {
    lastError_ = 10038;
    return -1;
  }
  if (state_.incoming.empty()) {
    // The peer's close shows only after the scripted chunks are used up, as the end of a stream
    // does.
    if (state_.peerClosed) return 0;
    lastError_ = state_.receiveError;
    return -1;
  }
  Bytes& chunk = state_.incoming.front();
  // One call never joins two chunks: a chunk of 10 read with size 4 comes as 4, 4 and 2.
  const int count = std::min(size, static_cast<int>(chunk.size()));
  std::memcpy(buffer, chunk.data(), static_cast<size_t>(count));
  chunk.erase(chunk.begin(), chunk.begin() + count);
  if (chunk.empty()) state_.incoming.pop_front();
  lastError_ = 0;
  return count;
}

bool ScriptedBackend::PeerAddress(PeerAddressRecord& out) const {
  // Reset before the open check, so a failed call leaves a default record and no stale address.
  out = PeerAddressRecord{};
  if (!state_.open) return false;
  out.address[0] = 127;
  out.address[3] = 1;
  out.port = state_.gamePort ? 55901 : 44405;
  return true;
}

void DeliverSocketMessages() {
  pf::MessageQueue& queue = pf::MainMessageQueue();
  std::vector<pf::WindowMessage> others;
  pf::WindowMessage message;
  while (queue.Take(message)) {
    const bool socket = message.message == pf::kSocketMessageFirst ||
                        (message.message >= pf::kChatSocketMessageFirst && message.message <= pf::kChatSocketMessageLast);
    if (!socket) {
      others.push_back(message);
      continue;
    }
    const auto packed = static_cast<uintptr_t>(message.lParam);
    PostSocketEvent(static_cast<int>(message.message - pf::kSocketMessageFirst), pf::LowWord(packed),
                    pf::HighWord(packed));
  }
  // Posted back only once the queue is empty; inside the loop Take would keep finding them and
  // never end. Their order is kept.
  for (const pf::WindowMessage& kept : others) queue.Post(kept);
}

bool PumpUntil(const std::function<bool()>& done, int timeLimitMs) {
  // Measured with the real steady clock, since the fixture's fake clock moves only when a test
  // moves it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
  for (;;) {
    PumpNetwork();
    DeliverSocketMessages();
    // Tested before the deadline, so even a limit of 0 gets one full pass.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void PumpPasses(int passes) {
  for (int i = 0; i < passes; ++i) {
    PumpNetwork();
    DeliverSocketMessages();
  }
}

void NetLinkTest::SetUp() {
  // The link's tests load no picture, sound or model.
  qx::test::WriteMinimalGameFolder(folder_.Path(), qx::test::MinimalFolderAssets::kNone);
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  std::string error;
  ASSERT_TRUE(client::LoadDeploymentSettings(error)) << error;
  ASSERT_TRUE(network::LoadPacketKeys());

  // Closed before the event list and message queue are emptied, so that anything the close leaves
  // there goes too.
  g_pNetworkClient->Close();
  ResetGameConnectionState();
  ResetPacketDiagnostics();
  SocketEventHub::RemoveHandler(kGameConnectionId);
  TakeSocketEvents();
  pf::MainMessageQueue().Clear();
  TakePoppedUpMessages();
  ui::GetChatLogWindow()->Clear();
  ui::GetReconnectSession().Reset();
  // The transport's handover is counted here; a test of the reconnect
  // itself registers the windows' hooks again.
  g_lostLinksReported = 0;
  savedLostLinkHook_ = GetNetworkWindowHooks().gameLinkLost;
  GetNetworkWindowHooks().gameLinkLost = &CountLostLink;
  client::CurrentSceneId = client::kSceneLogin;
  SetGamePacketHandler([this](int head, const uint8_t* frame, int size, bool enciphered) {
    // Copies the bytes so that a test can still compare them after the dispatch has returned.
    DispatchedFrame seen{head, Bytes(frame, frame + size), enciphered};
    dispatched_.push_back(seen);
    return answer_ ? answer_(seen) : 1;
  });
}

void NetLinkTest::TearDown() {
  // The handler holds this fixture's pointer, so it has to go before the fixture does.
  SetGamePacketHandler(nullptr);
  SocketEventHub::RemoveHandler(kGameConnectionId);
  g_pNetworkClient->Close();
  TakeSocketEvents();
  pf::MainMessageQueue().Clear();
  ResetGameConnectionState();
  client::CurrentSceneId = client::kSceneNone;
  GetNetworkWindowHooks().gameLinkLost = savedLostLinkHook_;
  ui::GetReconnectSession().Reset();
}

std::string NetLinkTest::Log() const { return folder_.ReadText("QxError.log"); }

// Counts without overlap: "aa" occurs twice in "aaaa". The text must not be empty, because the
// search moves on by its length.
int NetLinkTest::LogCount(const std::string& text) const {
  const std::string log = Log();
  int count = 0;
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
  return count;
}

}  // namespace qx::network::testing
