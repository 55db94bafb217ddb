#include "graphics/PostProcessShadows.h"

namespace qx::client::graphics {

namespace {
bool g_active = false;
}  // namespace

bool PostProcessShadowsActive() { return g_active; }

void SetPostProcessShadowsActive(bool active) { g_active = active; }

}  // namespace qx::client::graphics
