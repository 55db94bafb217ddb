#include "framework/StripLayer.h"

#include <cstddef>

#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"

namespace qx::framework {

namespace {

namespace gfx = client::graphics;

// The compatibility layer knows triangles, fans and quads: a strip becomes
// its triangles, every second one turned back so all keep the strip's
// winding.
class GraphicsStripLayer final : public IFrameworkStripLayer {
 public:
  void DisableTexture() override {
    gfx::DisableTexture(false);
    gfx::CompatSetTexture2D(false);
  }
  void TriangleStrip(const std::vector<float>& xy) override {
    const size_t count = xy.size() / 2;
    if (count < 3) return;
    gfx::CompatBegin(gfx::kCompatTriangles);
    for (size_t i = 0; i + 2 < count; ++i) {
      const size_t a = i % 2 == 0 ? i : i + 1;
      const size_t b = i % 2 == 0 ? i + 1 : i;
      for (size_t v : {a, b, i + 2}) gfx::CompatVertex2f(xy[2 * v], xy[2 * v + 1]);
    }
    gfx::CompatEnd();
  }
};

GraphicsStripLayer g_graphicsStrips;
IFrameworkStripLayer* g_strips = nullptr;

}  // namespace

IFrameworkStripLayer& FrameworkStrips() { return g_strips != nullptr ? *g_strips : g_graphicsStrips; }

void SetFrameworkStripLayer(IFrameworkStripLayer* layer) { g_strips = layer; }

}  // namespace qx::framework
