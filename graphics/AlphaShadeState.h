// The alpha test's function and reference and the shade model of the current
// GL context as a value, so a 2D pass can change and put them back. Without
// a current context the state reads as the GL defaults and setting it does
// nothing.
#pragma once

namespace qx::client::graphics {

struct AlphaShadeState {
  bool alphaTest = false;
  int alphaFunction = 0x0207;  // GL_ALWAYS
  float alphaReference = 0;
  int shadeModel = 0x1D01;  // GL_SMOOTH
};

inline constexpr int kAlphaGreater = 0x0204;
inline constexpr int kShadeSmooth = 0x1D01;

AlphaShadeState GetAlphaShadeState();
void SetAlphaShadeState(const AlphaShadeState& state);

}  // namespace qx::client::graphics
