#include "graphics/GLCompatibilityPrimitive.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

namespace {

// Constant-initialised, so drawing code run by other start-up globals finds
// the direct layer already in place.
constinit GLCompatibilityPrimitive g_direct;
IGLCompatibility* g_current = &g_direct;

}  // namespace

void SetGLCompatibility(IGLCompatibility* layer) { g_current = layer ? layer : &g_direct; }

IGLCompatibility& GetGLCompatibility() { return *g_current; }

}  // namespace qx::client::graphics
