/*
 * Sets the GL alpha test reference directly and keeps one process-wide terrain flag, initially on,
 * for callers to query.
 */
#include "graphics/TerrainGroundState.h"

#include "graphics/GL.h"

namespace qx::client::graphics {

namespace {
bool g_terrainOption = true;
}  // namespace

void SetGroundAlphaReference(float reference) { glAlphaFunc(GL_GREATER, reference); }

bool IsTerrainOptionOn() { return g_terrainOption; }

void SetTerrainOption(bool on) { g_terrainOption = on; }

}  // namespace qx::client::graphics
