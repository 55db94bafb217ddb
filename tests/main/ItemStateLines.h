// The bag and money lines of an end-to-end run, which hold what the screen
// shows against what the demo server holds: the client's "[ITEMS] zen N;
// bag ..." (written with [Debug] ItemStateLog=1 after each answer that moves
// them) and the demo server's "hero state: zen N; bag ..." (after each item
// answer).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "tests/support/TempGameFolder.h"

namespace qx::test {

// The sample folder's config.ini with the client's bag lines switched on.
void SwitchOnItemStateLog(TempGameFolder& folder);
// The text after the last `head` in the log, to the end of its line; empty when there is none.
std::string TextAfterLast(const std::string& log, const std::string& head);
// Waits up to `limit` until the client's last bag line reads as the server's
// last one and holds `part`; both lines as last read, from their "zen ". The
// lives the lines hold are compared only when `part` names one ("life 433").
bool WaitForBagsToAgree(const std::function<std::string()>& clientLog, const std::function<std::string()>& serverLog,
                        const std::string& part, std::chrono::milliseconds limit, std::string& client,
                        std::string& server);

}  // namespace qx::test
