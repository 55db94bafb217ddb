// The demo-server.ini of the sample folder: the rooms, accounts and
// characters tools/demo_server serves. The sample folder writer puts it in
// the folder; the demo server reads it back.
#pragma once

#include <string>

namespace qx::test {

// The account's third character, who carries a bow (the demo server gives
// it SampleBowHeroInventory).
inline constexpr const char* kDemoBowHeroName = "Ylva";
// The fourth, of a master class (base class 2 with its second evolution):
// the demo server sends her master level and learned master skills.
inline constexpr const char* kDemoMasterHeroName = "Brynja";

// Its rooms, the account "demo" (password "demo") and its four characters.
std::string DemoServerIniText();

}  // namespace qx::test
