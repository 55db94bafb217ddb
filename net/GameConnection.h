// The one way to open and close the game link: remembers where and when it
// connected, resets the packet serials, routes the link's socket events and
// decides what a closed link leads to (an automatic retry when it dropped
// within 6 seconds of connecting, at most twice; otherwise a chat line and
// popup 112).
#pragma once

#include <cstdint>

#include "net/SocketEvents.h"

namespace qx::network {

inline constexpr int kMaxAutoRetries = 2;
inline constexpr uint32_t kAutoRetryWindowMs = 6000;
inline constexpr int kConnectFailedPopup = 112;
inline constexpr int kConnectionLostText = 3;

extern uint8_t g_bNetworkStarted;
extern uint8_t g_bAutoRetryInProgress;
extern uint8_t g_bAutoRetryPending;
extern int32_t g_iAutoRetryCount;
extern char g_szServerAddress[64];
extern uint16_t g_wServerPort;
extern uint32_t g_dwConnectTick;
// 1 while the link was opened toward a game server.
extern int32_t g_bGameServerLink;
// The serial of the next enciphered request, and the one expected in the
// next enciphered frame received.
extern uint8_t g_byPacketSerialSend;
extern uint8_t g_byPacketSerialRecv;

// Connects the game link; 1 when the connect was started, 0 when it failed at once.
int ConnectToServer(const char* address, uint16_t port);
// Closes the game link for good (server move), after the close hook ran.
void DisconnectFromServer();
// What forgets the state received over the link when it closes for good (the
// game's spot markers); nothing until one is registered, null removes it.
using LinkCloseHook = void (*)();
void SetLinkCloseHook(LinkCloseHook hook);
// The handler of connection 0.
void OnServerSocketEvent(const NetworkSocketEvent& event);
// Performs a retry the close handler asked for; once per frame.
void RetryConnect();

// Puts every value above back to its start (tests).
void ResetGameConnectionState();

}  // namespace qx::network
