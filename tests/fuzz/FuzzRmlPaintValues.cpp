// Decorator, box-shadow and transform texts from arbitrary bytes: parsing
// ends, a list that parses draws a bounded number of shapes over a box, and
// joining image sources to a sheet folder keeps a parsable list parsable.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "html/rml/RmlBoxShadow.h"
#include "html/rml/RmlDecoratorGeometry.h"
#include "html/rml/RmlDecorators.h"
#include "html/rml/RmlTransform.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// Ends the process with abort, so a broken bound counts as a crash for the fuzzer; the message
// goes to stderr first to tell which bound it was.
void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "FuzzRmlPaintValues: %s\n", what);
  std::abort();
}

}  // namespace

QX_FUZZ_TARGET(FuzzRmlPaintValues)(const uint8_t* data, size_t size) {
  using namespace qx::rml;
  // The fixed limits below are totals or counts for input of at most 4096 bytes; raising this cap
  // lets longer lists through and may call for higher limits.
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
  const BoxRect box{3, 5, 64, 48};
  const float radii[4] = {4, 0, 8, 2};

  std::vector<Decorator> decorators;
  if (ParseDecoratorList(text, decorators)) {
    // Shared by every decorator in the list, so the 4000000 limit is on their sum, while the tile
    // and patch limits apply to each decorator alone.
    std::vector<RmlVertex> vertices;
    const ImageRegion image{0, 0, 1, 1, 7, 3};
    const ImageRegion inner{0.25f, 0.25f, 0.75f, 0.5f, 3, 1};
    for (const Decorator& d : decorators) {
      AppendLinearGradient(d, box, 12, 1, vertices);
      AppendRadialGradient(d, box, 12, 1, vertices);
      Check(PlaceImage(d, image, box, 12).size() <= 4096, "unbounded tiles");
      Check(PlaceNinePatch(image, inner, d.scale, box).size() <= 9, "more than nine patches");
    }
    Check(vertices.size() < 4000000, "unbounded gradient shapes");
    std::vector<Decorator> again;
    Check(ParseDecoratorList(ResolveDecoratorSources(text, "ui/skin/main.rcss"), again), "joined sources refused");
    // Only the number of decorators is compared, not their contents.
    Check(again.size() == decorators.size(), "joined sources changed the list");
  }

  std::vector<BoxShadow> shadows;
  if (ParseBoxShadowList(text, shadows)) {
    std::vector<RmlVertex> vertices;
    // The radii mix a square corner (0) with rounded ones.
    for (const BoxShadow& s : shadows) AppendBoxShadow(s, box, box, radii, 12, 1, vertices);
    Check(vertices.size() < 100000, "unbounded shadow shapes");
  }

  std::vector<TransformFunction> functions;
  if (ParseTransformList(text, functions)) {
    float x = 10, y = 20;
    // 32 and 24 are half of the 64 by 48 box. The resulting point is not checked, only that the
    // calls finish.
    BuildTransform(functions, box.x, box.y, box.width, box.height, 32, 24, 12).Apply(x, y);
  }
  return 0;
}
