/*
 * Defines the one shared water frame counter, which starts at 0.
 */
#include "assets/WaterTextureFrame.h"

namespace qx::assets {

int WaterTextureFrame = 0;

}  // namespace qx::assets
