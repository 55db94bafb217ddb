// What the tests that start the real client share: the environment the
// client runs in (dialogs answered in the log, no sound device, the registry
// file inside the game folder) and waiting for a line of its log.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempGameFolder.h"

namespace qx::test {

std::map<std::string, std::string> ClientRunEnvironment(const TempGameFolder& folder);

// The client's log in the folder ("QxError.log"), empty while there is none.
std::string ClientRunLog(const TempGameFolder& folder);

// Waits until the log holds the text; gives up at the limit, or at once when
// the client (if given) has ended without writing it.
bool WaitForClientLog(const TempGameFolder& folder, const std::string& text, std::chrono::milliseconds limit,
                      ChildProcess* client = nullptr);

}  // namespace qx::test
