// The demo-server.ini of the sample folder: the rooms, accounts and
// characters tools/demo_server serves. The sample folder writer puts it in
// the folder; the demo server reads it back.
#pragma once

#include <string>

namespace qx::test {

// Its rooms, the account "demo" (password "demo") and its two characters.
std::string DemoServerIniText();

}  // namespace qx::test
