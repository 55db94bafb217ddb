/*
 * Keeps one process-wide flag that holds its last set value between frames.
 */
#include "graphics/PostProcessShadows.h"

namespace qx::client::graphics {

namespace {
bool g_shadowsActive = false;
}  // namespace

bool IsSunShadowFrame() { return g_shadowsActive; }

void SetSunShadowFrame(bool active) { g_shadowsActive = active; }

}  // namespace qx::client::graphics
