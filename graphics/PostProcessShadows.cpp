#include "graphics/PostProcessShadows.h"

namespace qx::client::graphics {

namespace {
bool g_shadowsActive = false;
}  // namespace

bool PostProcessShadowsActive() { return g_shadowsActive; }

void SetPostProcessShadowsActive(bool active) { g_shadowsActive = active; }

}  // namespace qx::client::graphics
