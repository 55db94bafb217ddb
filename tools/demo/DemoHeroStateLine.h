// The demo server's line of the hero's bag and money, in the form of the
// client's own state line ("[STATE] bag ...; zen N" with [Debug]
// ItemStateLog=1), so a run compares what the screen holds with what the
// server holds: "hero state: bag <wire position>:<type>+<level>x<durability>
// ...; zen <money>", the items of the grids (wire positions 22..213) in
// position order.
#pragma once

#include <cstdint>
#include <string>

#include "tools/demo/DemoItemMoves.h"

namespace qx::demo {

std::string DemoHeroStateLine(const DemoItemMoves& items, uint64_t money);

}  // namespace qx::demo
