// A line of the hero's bag and money for runs that check the screen against
// the server: with [Debug] ItemStateLog=1 in config.ini, every frame whose
// bag or money differ from the last line written logs
// "[STATE] bag <wire position>:<type>+<level>x<durability> ...; zen <money>",
// the items in position order over every grid the inventory holds.
#pragma once

#include <string>

namespace qx::ui {

// The text after "[STATE] ": "bag ...; zen N" (an empty bag reads "bag -; zen N").
std::string DescribeBagState();
// Writes the line when the switch is on and the state changed since the last one.
void LogBagStateWhenChanged();

}  // namespace qx::ui
