// Render-group text files: any bytes give only in-range recipe links and
// group records, line by line, without a crash. The bytes are also tried as
// the columns after a valid start of line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/RenderGroupFiles.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void Check(const std::string& text) {
  for (const qx::assets::RenderGroupLink& link : qx::assets::ParseRecipeFile(text))
    if (link.Type < 0 || link.Type > 15 * 512 + 511 || link.Recipe < 0) std::abort();
  for (const qx::assets::GroupFileLine& line : qx::assets::ParseGroupFile(text)) {
    const qx::assets::GroupRecord& r = line.record;
    if (r.Type < 0 || r.Type > 15 * 512 + 511 || r.GroupId < 0 || r.Texture != -1 || line.textureFile.empty())
      std::abort();
    if (r.Color != 0 && (r.Color >> 24) != 0xFF) std::abort();
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzRenderGroupFiles)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  Check("12 29 " + bytes);
  Check("12 29 0 2 \"a b.jpg\" 1 0.5 " + bytes + "\n12 30 0 2 -1 1 1 1 1 -1 0 0 1\n");
  return 0;
}
