// The connect server's side of the login flow for the loopback peer: its
// answers (the list prompt, the server list, a game-server address) built
// on their own, the script that waits for each request and answers it, and
// the exact request frames the client must send.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::test {

struct ServerListEntry {
  uint16_t code = 0;
  uint8_t load = 0;
  std::string namePrefix;  // at most 31 bytes
};

// 0xF4/0x05 (C1): ask for the server list now.
Bytes MakeServerListPrompt();
// 0xF4/0x06 (C2); declaredCount < 0 declares the entries given.
Bytes MakeServerListAnswer(const std::vector<ServerListEntry>& entries, int declaredCount = -1);
// 0xF4/0x03 (C1, 22 bytes): address (15 bytes kept), a byte not read, port.
Bytes MakeServerAddressAnswer(const std::string& address, uint16_t port);

// 0xF4/0x10 (C2, 286 bytes): the updater's list header with its status
// (0 a list follows, 2 no list: check the client), file count and list size.
Bytes MakeUpdaterListHeader(uint8_t status, uint32_t fileCount = 0, uint32_t listSize = 0);
// 0xF4/0x0B (C1, 25 bytes): the answer to the client check (0 or 2 current,
// 1 a new executable of that size follows, other outdated).
Bytes MakeClientCheckAnswer(uint8_t status, uint32_t newSize = 0);

// The request frames as the client sends them (plain, unfiltered).
Bytes ExpectedGreeting(const char machineId[36]);
Bytes ExpectedServerListRequest();
Bytes ExpectedServerAddressRequest(uint16_t serverCode);
Bytes ExpectedUpdaterListRequest();
// The client check: MD5 and size of the executable's bytes.
Bytes ExpectedClientCheckRequest(const Bytes& executable);

// Accept; greeting in, list prompt out; list request in, list out; address
// request in, address of the game server out; then wait until the client
// closes the link.
void ScriptConnectServer(LoopbackPeer& peer, const std::vector<ServerListEntry>& list,
                         const std::string& gameAddress, uint16_t gamePort);

}  // namespace qx::test
