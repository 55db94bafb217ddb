#include "html/rml/RmlShownText.h"

#include <algorithm>
#include <vector>

#include "html/rml/ComputedStyle.h"
#include "html/rml/RmlClipChain.h"

namespace qx::rml {

namespace {

// Half a pixel of slack: a glyph that ends on the clip's edge still shows.
constexpr float kEdgeSlack = 0.5f;

struct ClipRect {
  float left = -1e30f, top = -1e30f, right = 1e30f, bottom = 1e30f;
};

void AppendShown(const Element& text, FontMetrics& fonts, std::string& out) {
  std::vector<ClipStep> chain;
  ClipChainOf(text, chain);
  ClipRect clip;
  float dx = 0, dy = 0;
  ApplyClipChain(chain, dx, dy, [&clip](float x, float y, float w, float h) {
    clip.left = std::max(clip.left, x);
    clip.top = std::max(clip.top, y);
    clip.right = std::min(clip.right, x + w);
    clip.bottom = std::min(clip.bottom, y + h);
  });
  const float size = TextSizePx(fonts, text.Style());
  const float ascent = fonts.Ascent(size), descent = fonts.Descent(size);
  for (const TextRun& run : text.Box().runs) {
    // A line box may stand a little taller than the box that holds it: the
    // run shows while the middle of its glyphs lies inside the clip.
    const float middle = run.baseline - dy - (ascent - descent) / 2;
    if (middle < clip.top || middle > clip.bottom) continue;
    std::string shown;
    float x = run.x - dx;
    for (size_t at = 0; at < run.text.size();) {
      const size_t from = at;
      const float advance = fonts.Advance(NextCodepoint(run.text, at), size);
      if (x >= clip.left - kEdgeSlack && x + advance <= clip.right + kEdgeSlack) shown += run.text.substr(from, at - from);
      x += advance;
    }
    if (shown.empty()) continue;
    if (!out.empty() && out.back() != ' ' && shown.front() != ' ') out += ' ';
    out += shown;
  }
}

void Walk(const Element& e, FontMetrics& fonts, std::string& out) {
  for (int i = 0; i < e.ChildCount(); ++i) {
    const Element& child = *e.Child(i);
    if (child.IsText()) {
      AppendShown(child, fonts, out);
    } else if (child.Box().visible) {
      Walk(child, fonts, out);
    }
  }
}

}  // namespace

std::string ShownTextOf(const Element& element, FontMetrics& fonts) {
  std::string out;
  if (element.IsText()) {
    AppendShown(element, fonts, out);
  } else if (element.Box().visible) {
    Walk(element, fonts, out);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace qx::rml
