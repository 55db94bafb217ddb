// "gltex:" image sources from arbitrary bytes: a source that parses names a
// texture and a region inside the texture's edges, and its texel rectangle
// on any texture size lies inside that texture.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "html/RmlRenderInterface.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzGlTexSource)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  qxrml::GlTextureSource source;
  std::string why;
  if (!qxrml::ParseGlTextureSource(text, source, why)) {
    if (why.empty()) Fail("a refusal without a reason");
    return 0;
  }
  if (source.texture == 0) Fail("texture 0 accepted");
  if (!(source.u >= 0 && source.u <= 1 && source.v >= 0 && source.v <= 1 && source.du > 0 && source.du <= 1 &&
        source.dv > 0 && source.dv <= 1))
    Fail("a region outside the texture accepted");
  for (const int side : {1, 2, 100, 8192}) {
    qxrml::TexelRegion region;
    if (!qxrml::ComputeTexelRegion(source, side, side, region)) continue;
    if (region.x < 0 || region.y < 0 || region.width < 1 || region.height < 1 || region.x + region.width > side ||
        region.y + region.height > side)
      Fail("a texel region outside the texture");
  }
  return 0;
}
