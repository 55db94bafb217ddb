// Opening an address of the operator's web site in the desktop's browser:
// only http and https addresses without blanks or control characters, handed
// as one argument to the desktop opener ("xdg-open"), started without a
// shell and not waited for. Anything else is refused with a log line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qx::client::platform {

// Starts a program with its arguments (argv[0] first); false when it could not start.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// True for an http:// or https:// address (scheme in any case) with a host
// and no blank, quote or control character.
bool IsOpenableWebAddress(const std::string& address);
// Checks and opens; false (with a log line) when refused or the opener failed.
bool OpenWebPage(const std::string& address);
// Replaces the launcher (tests record the argument list); null restores the detached spawn.
void SetProgramLauncher(ProgramLauncher launcher);

}  // namespace qx::client::platform
