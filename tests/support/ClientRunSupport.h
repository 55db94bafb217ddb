// What the tests that start the real client share: the environment the
// client runs in (dialogs answered in the log, no sound device, the registry
// file inside the game folder), a free loopback port for the servers it talks
// to, waiting for lines of its log, and the interface's layout check.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "tools/writers/ChildProcess.h"
#include "tests/support/TempGameFolder.h"

namespace qx::test {

std::map<std::string, std::string> ClientRunEnvironment(const TempGameFolder& folder);

// A loopback port nobody listens on now (the system's pick, given back at
// once, never one of the scrambled range 55901..56000 that the scrambling
// peers, the demo servers' own game ports and the chat server take); 0 when
// none could be had.
uint16_t FreeLocalPort();

// The client's log in the folder ("QxError.log"), empty while there is none.
std::string ClientRunLog(const TempGameFolder& folder);

// How often the log holds the text.
size_t ClientLogCount(const TempGameFolder& folder, const std::string& text);

// The whole first line of the log holding the text, without its line end;
// empty when there is none.
std::string ClientLogLineWith(const TempGameFolder& folder, const std::string& text);

// Waits until the log holds the text; gives up at the limit, or at once when
// the client (if given) has ended without writing it.
bool WaitForClientLog(const TempGameFolder& folder, const std::string& text, std::chrono::milliseconds limit,
                      ChildProcess* client = nullptr);

// Waits until the log holds the text more often than `count` times, with the
// same limits.
bool WaitForClientLogCount(const TempGameFolder& folder, const std::string& text, size_t count,
                           std::chrono::milliseconds limit, ChildProcess* client = nullptr);

// Switches the client's layout check on in the folder's custom config
// ([Debug] LayoutCheck=1 in Data/Custom/config.ini).
void EnableLayoutCheck(const TempGameFolder& folder);

// The "[LAYOUT]" lines of a client log, its lines of numbers the text
// table lacks and of transforms a document could not draw, each with its
// line end; empty when the run found every text it asked for, drew each
// inside its box, no panels over each other and every transform asked for.
std::string LayoutCheckLines(const std::string& log);

}  // namespace qx::test
