// The showcase figures of the scenery worlds: map objects 133..147 stand in
// for posed player characters and 149..155 for monsters. Each figure is made
// once per object in a free character slot, under a key no server character
// can have, so a server packet never finds one and no live character is
// overwritten; when every slot is live no figure is made.
#pragma once

#include <cstdint>

namespace qx::world {
class OBJECT;
}

namespace qx::world::GMNewTown {

// Bit 15 marks a showcase key: server keys are 15-bit.
inline constexpr uint16_t kShowcaseKeyBit = 0x8000;

// True for the showcase types; makes the object's figure on its first call
// and poses it on later ones.
bool ShowcaseFigure(OBJECT& object);

}  // namespace qx::world::GMNewTown
