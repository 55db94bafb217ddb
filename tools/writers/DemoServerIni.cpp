#include "tools/writers/DemoServerIni.h"

#include "tools/writers/IniWriter.h"

namespace qx::test {

std::string DemoServerIniText() {
  IniWriter ini;
  ini.Line("; Rooms, accounts and characters of the local demo server (tools/demo_server).");
  ini.Section("Servers");
  ini.Key("Room", "0,20,Aurora");
  ini.Key("Room", "1,55,Aurora");
  ini.Key("Room", "20,100,Boreal");
  // Boreal's second room is open; its game server's feature flags (the
  // fourth field) draw item tiers as stars and reroll the jewel by stars.
  ini.Key("Room", "21,30,Boreal,64");
  ini.Section("Account.demo");
  ini.Key("Password", "demo");
  // Halvard, a knight, carries the sword; Sigrun enters world 0, whose
  // leaves drift round her; Brynja, an elf at her second class evolution
  // ("Alta Elfa"), spends master points in her skill trees.
  for (const DemoRosterHero& hero : kDemoRoster) {
    std::string line = std::string(hero.name) + "," + std::to_string(hero.level) + "," + std::to_string(hero.packedClass);
    if (hero.world != 1) line += "," + std::to_string(hero.world);
    ini.Key("Character", line);
  }
  ini.Section(std::string("Account.") + kDemoGameMasterAccount);
  ini.Key("Password", kDemoGameMasterAccount);
  // name,level,class,world,authority: he enters world 1 with the game masters' byte.
  ini.Key("Character", std::string(kDemoGameMasterName) + ",200,16,1," + std::to_string(kDemoGameMasterAuthority));
  return ini.Text();
}

}  // namespace qx::test
