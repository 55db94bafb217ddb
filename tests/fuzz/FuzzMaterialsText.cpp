// The material rules text from arbitrary bytes: every line is accepted or
// counted, the counts stay within the lines of the input, every category
// stays inside its clamp range, and every texture path the input names is
// classified without leaving the table.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "graphics/postprocess/MaterialClassification.h"
#include "graphics/postprocess/MaterialRules.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::fuzz::Fail;

}  // namespace

QX_FUZZ_TARGET(FuzzMaterialsText)(const uint8_t* data, size_t size) {
  using namespace qx::client::graphics;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MaterialTable table = ParseMaterialsText(text);
  size_t newlines = 0;
  for (char c : text) newlines += c == '\n' ? 1 : 0;
  if (table.lines < 0 || static_cast<size_t>(table.lines) > newlines + 1) Fail("more lines than the text holds");
  if (table.errors < 0 || table.errors > table.lines) Fail("more errors than lines");
  for (const MaterialCategory& c : table.categories) {
    const float values[8] = {c.metallic, c.roughness, c.specular, c.normal, c.emissive, c.mask, c.boost, c.spot};
    for (float v : values) {
      if (!std::isfinite(v) || v < 0.0f || v > 3.0f) Fail("a category left its range");
    }
  }
  for (const MaterialRule& rule : table.rules) {
    if (rule.category < 0 || rule.category > 12) Fail("a rule names no category");
    bool fell = false;
    const int category = MatchMaterialRule(table, rule.folder + "/" + rule.namePart + ".jpg", fell);
    if (category < 0 || category > 12) Fail("a path got no category");
  }
  bool fell = false;
  const int category = MatchMaterialRule(table, text, fell);
  if (category < 0 || category > 12) Fail("the input as a path got no category");
  return 0;
}
