// Untextured triangle strips of the framework's controls (the ring gauge's
// arcs), in window pixels with y down, in the current drawing colour. The
// default layer draws through the graphics compatibility layer; tests
// register a recording layer in the slot.
#pragma once

#include <vector>

namespace qx::framework {

class IFrameworkStripLayer {
 public:
  virtual ~IFrameworkStripLayer() = default;
  // Texturing off for the untextured strips that follow.
  virtual void DisableTexture() = 0;
  // One strip: x, y pairs of its vertices in order.
  virtual void TriangleStrip(const std::vector<float>& xy) = 0;
};

// The registered layer, or the one that draws through graphics/.
IFrameworkStripLayer& FrameworkStrips();
// Registers a layer (not owned); null restores the drawing one.
void SetFrameworkStripLayer(IFrameworkStripLayer* layer);

}  // namespace qx::framework
