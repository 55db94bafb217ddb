/*
 * Holds one global integer, starting at 0, shared through its header.
 */
#include "scenes/WaterTextureFrame.h"

namespace qx::scenes {

int WaterTextureFrame = 0;

}  // namespace qx::scenes
