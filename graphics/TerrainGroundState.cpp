#include "graphics/TerrainGroundState.h"

#include "graphics/GL.h"

namespace qx::client::graphics {

void SetGroundAlphaReference(float reference) { glAlphaFunc(GL_GREATER, reference); }

}  // namespace qx::client::graphics
