// The demo-server.ini of the sample folder: the rooms, accounts and
// characters tools/demo_server serves. The sample folder writer puts it in
// the folder; the demo server reads it back.
#pragma once

#include <cstdint>
#include <string>

namespace qx::test {

// The account's third character, who carries a bow (the demo server gives
// it SampleBowHeroInventory).
inline constexpr const char* kDemoBowHeroName = "Ylva";
// The fourth, of a master class (base class 2 with its second evolution):
// the demo server sends her master level and learned master skills.
inline constexpr const char* kDemoMasterHeroName = "Brynja";

// The account's characters in roster order: name, level, class byte in its
// packed form (the base class in the high nibble, the evolution flags below
// it) and the world each enters.
struct DemoRosterHero {
  const char* name;
  uint16_t level;
  uint8_t packedClass;
  uint8_t world;
};
inline constexpr DemoRosterHero kDemoRoster[] = {
    {"Halvard", 150, 0x10, 1},  // a knight with his sword
    {"Sigrun", 80, 0x00, 0},    // a wizard, who enters world 0
    {kDemoBowHeroName, 120, 0x20, 1},
    {kDemoMasterHeroName, 400, 0x24, 1},
};

// The game master of the account "gm" (password "gm"): the server marks
// him with the authority byte 0x20, so Y opens the item position editor.
inline constexpr const char* kDemoGameMasterAccount = "gm";
inline constexpr const char* kDemoGameMasterName = "Eirik";
inline constexpr uint8_t kDemoGameMasterAuthority = 0x20;

// Its rooms, the account "demo" (password "demo") with its four characters,
// and the account "gm" with its game master.
std::string DemoServerIniText();

}  // namespace qx::test
