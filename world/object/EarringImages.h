// The three built-in earring images, complete JPEG files the build writes
// into the program (tools/make_earring_images): slot 0 the chrome sweep,
// 1 the pink glow, 2 the blue glow.
#pragma once

#include "world/object/EmbeddedImage.h"

namespace qx::world {

// The image of a slot; empty outside 0..2.
EmbeddedImage EmbeddedEarringImage(int slot);

}  // namespace qx::world
