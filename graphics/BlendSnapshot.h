// The blend switch and function of the current GL context as a value, and
// the glow blend (source alpha, one) a highlight pass draws with. Without a
// current context nothing is read or set.
#pragma once

namespace qx::client::graphics {

struct BlendSnapshot {
  bool enabled = false;
  int sourceRgb = 1;  // GL_ONE
  int destinationRgb = 0;  // GL_ZERO
  int sourceAlpha = 1;
  int destinationAlpha = 0;
};

BlendSnapshot SaveBlend();
// Blending on with (GL_SRC_ALPHA, GL_ONE).
void SetGlowBlend();
void RestoreBlend(const BlendSnapshot& snapshot);

}  // namespace qx::client::graphics
