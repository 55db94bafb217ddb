// Colour calls of the legacy model drawing: while the model renderer captures
// draws the colour tints the captured draws instead of going to GL.
#pragma once

namespace qx::client::graphics {

void ModelColor3f(float r, float g, float b);
void ModelColor3fv(const float* rgb);
void ModelColor4f(float r, float g, float b, float a);

}  // namespace qx::client::graphics
