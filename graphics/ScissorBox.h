// The scissor test of the current GL context as a value: whether it is on
// and its box in window pixels (bottom-left origin). Without a current
// context the test reads as off and setting it does nothing.
#pragma once

namespace qx::client::graphics {

struct ScissorBox {
  bool enabled = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

ScissorBox GetScissorBox();
// Turns the test on with the box, or off (the box is then left as it is).
void SetScissorBox(const ScissorBox& box);

}  // namespace qx::client::graphics
