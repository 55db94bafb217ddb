/*
 * Turns shadow text into BoxShadow records and those into premultiplied triangles for the batcher.
 * ParseBoxShadowList splits the list at its top-level commas and reads each entry; AppendBoxShadow
 * draws one entry as a stack of up to eight flat layers whose alphas add up to a blur. Outer
 * layers are rounded rectangles, inset layers are frames of four strips around a hole. Vertices
 * are only appended to out, and a texture plays no part, as their coordinates are all zero.
 */
#include "html/rml/RmlBoxShadow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "html/rml/ComputedStyle.h"

namespace qx::rml {
namespace {

constexpr size_t kMaxShadows = 8;
constexpr int kMaxBlurLayers = 8;
constexpr float kPi = 3.14159265f;

bool ParseOneShadow(std::string_view text, BoxShadow& s) {
  std::string words[8];
  int count = 0;
  SplitValueWords(text, words, 8, count);
  if (count > 7) return false;
  Length lengths[4];
  int lengthCount = 0;
  bool haveColour = false;
  for (int i = 0; i < count; ++i) {
    const std::string lower = ToLowerAscii(words[i]);
    if (lower == "inset" && !s.inset) {
      s.inset = true;
      continue;
    }
    Length l;
    // Words may come in any order, but lengths are told apart by position: offset x, offset y,
    // blur, spread. A fifth length or a second colour matches nothing and fails the entry.
    if (lengthCount < 4 && ParseLength(words[i], l, false)) {
      lengths[lengthCount++] = l;
      continue;
    }
    if (!haveColour && ParseColour(words[i], s.colour)) {
      haveColour = true;
      continue;
    }
    return false;
  }
  if (lengthCount < 2) return false;
  s.offsetX = lengths[0];
  s.offsetY = lengths[1];
  if (lengthCount > 2) s.blur = lengths[2];
  if (lengthCount > 3) s.spread = lengths[3];
  // A negative blur is refused, while a negative spread is allowed and shrinks the shadow.
  return !(s.blur.value < 0);
}

void Premultiplied(Colour c, float alphaScale, uint8_t out[4]) {
  // The clamp keeps alpha within 0 to 1, so the rounded channels fit a byte. Opaque red at scale
  // 0.5 gives 128, 0, 0, 128.
  const float a = static_cast<float>(c.a) / 255.0f * std::clamp(alphaScale, 0.0f, 1.0f);
  out[0] = static_cast<uint8_t>(std::lround(c.r * a));
  out[1] = static_cast<uint8_t>(std::lround(c.g * a));
  out[2] = static_cast<uint8_t>(std::lround(c.b * a));
  out[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
}

void AppendRect(float x0, float y0, float x1, float y1, const uint8_t c[4], std::vector<RmlVertex>& out) {
  // The inset strips rely on this: a side where the hole reaches the padding edge gives an empty
  // strip.
  if (x1 <= x0 || y1 <= y0) return;
  const RmlVertex a{x0, y0, 0, 0, c[0], c[1], c[2], c[3]}, b{x1, y0, 0, 0, c[0], c[1], c[2], c[3]},
      d{x1, y1, 0, 0, c[0], c[1], c[2], c[3]}, e{x0, y1, 0, 0, c[0], c[1], c[2], c[3]};
  out.insert(out.end(), {a, b, d, a, d, e});
}

}  // namespace

bool ParseBoxShadowList(std::string_view text, std::vector<BoxShadow>& out) {
  out.clear();
  text = TrimSpace(text);
  if (text.empty() || ToLowerAscii(text) == "none") return true;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // A comma is imagined past the end so that the last entry is closed like the others. Depth
    // keeps colours whole: in "1px 1px rgba(0,0,0,128), 2px 2px" only the comma after the bracket
    // splits.
    const char c = i < text.size() ? text[i] : ',';
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    if (c != ',' || depth != 0) continue;
    BoxShadow s;
    if (out.size() == kMaxShadows || !ParseOneShadow(TrimSpace(text.substr(start, i - start)), s)) {
      out.clear();
      return false;
    }
    out.push_back(s);
    start = i + 1;
  }
  return true;
}

void AppendRoundedRect(const BoxRect& box, const float radii[4], const uint8_t c[4], std::vector<RmlVertex>& out) {
  if (box.width <= 0 || box.height <= 0) return;
  const float x = box.x, y = box.y, w = box.width, h = box.height;
  const float cx[4] = {x + radii[0], x + w - radii[1], x + w - radii[2], x + radii[3]};
  const float cy[4] = {y + radii[0], y + radii[1], y + h - radii[2], y + h - radii[3]};
  // Each corner sweeps a quarter turn from its start angle. With y growing down, top-left runs
  // from pointing left to pointing up, and the four arcs join clockwise into one outline.
  const float start[4] = {kPi, 1.5f * kPi, 0, 0.5f * kPi};
  std::vector<RmlVertex> outline;
  for (int corner = 0; corner < 4; ++corner) {
    // A rounded corner gives nine points, a square one just its corner point. The radii are used
    // as given, so the caller must keep them within the box.
    const int steps = radii[corner] > 0 ? 8 : 0;
    for (int s = 0; s <= steps; ++s) {
      const float angle = start[corner] + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(std::max(steps, 1));
      outline.push_back({cx[corner] + std::cos(angle) * radii[corner], cy[corner] + std::sin(angle) * radii[corner],
                         0, 0, c[0], c[1], c[2], c[3]});
    }
  }
  const RmlVertex centre{x + w / 2, y + h / 2, 0, 0, c[0], c[1], c[2], c[3]};
  for (size_t i = 0; i < outline.size(); ++i) {
    out.push_back(centre);
    out.push_back(outline[i]);
    out.push_back(outline[(i + 1) % outline.size()]);
  }
}

void AppendBoxShadow(const BoxShadow& shadow, const BoxRect& borderBox, const BoxRect& paddingBox,
                     const float radii[4], float fontSizePx, float opacity, std::vector<RmlVertex>& out) {
  if (shadow.colour.a == 0) return;
  const LengthContext context;
  const float ox = LengthToPx(shadow.offsetX, fontSizePx, 0, context);
  const float oy = LengthToPx(shadow.offsetY, fontSizePx, 0, context);
  const float blur = std::max(0.0f, LengthToPx(shadow.blur, fontSizePx, 0, context));
  const float spread = LengthToPx(shadow.spread, fontSizePx, 0, context);
  // Layers from the faint outer edge (spread + blur) to the solid inner one
  // (spread - blur). A point is covered by the first m layers; each layer's
  // alpha is chosen so that m layers composited give m / layers of the
  // shadow's alpha, a linear ramp across the blur.
  // Clamped as a float first: a blur of any size makes at most eight layers.
  const int layers =
      blur > 0 ? static_cast<int>(std::clamp(std::ceil(blur / 2), 1.0f, static_cast<float>(kMaxBlurLayers))) : 1;
  const float alpha = static_cast<float>(shadow.colour.a) / 255.0f * std::clamp(opacity, 0.0f, 1.0f);
  Colour c = shadow.colour;
  // The shadow's own alpha is already in alpha above; leaving it here would apply it twice.
  c.a = 255;
  for (int k = 0; k < layers; ++k) {
    const float before = 1.0f - alpha * static_cast<float>(k) / static_cast<float>(layers);
    const float after = 1.0f - alpha * static_cast<float>(k + 1) / static_cast<float>(layers);
    uint8_t colour[4];
    // With alpha 0.5 and two layers, before and after are 1 and 0.75, then 0.75 and 0.5. The
    // layers get 0.25 and 0.33, which together cover 0.5.
    Premultiplied(c, before > 0.0f ? 1.0f - after / before : 1.0f, colour);
    // Layers sit evenly around the spread: blur 4 and spread 1 make two layers, grown by 3 and by
    // -1.
    const float grow = layers == 1 ? spread : spread + blur - 2.0f * blur * (static_cast<float>(k) + 0.5f) / layers;
    if (!shadow.inset) {
      BoxRect r{borderBox.x + ox - grow, borderBox.y + oy - grow, borderBox.width + 2 * grow,
                borderBox.height + 2 * grow};
      float rr[4];
      // A square corner stays square however far the shadow grows.
      for (int i = 0; i < 4; ++i) rr[i] = radii[i] > 0 ? std::max(0.0f, radii[i] + grow) : 0.0f;
      // Radii above half the shorter side would make the corner arcs cross.
      const float limit = std::max(0.0f, std::min(r.width, r.height) / 2);
      for (float& v : rr) v = std::min(v, limit);
      AppendRoundedRect(r, rr, colour, out);
      continue;
    }
    // Inset: the padding box less a hole shifted by the offset and shrunk by
    // the spread, cut to the padding box.
    const BoxRect& p = paddingBox;
    // The far edges are clamped to start no earlier than the near ones, so the hole can close but
    // not turn inside out. With x from 0 to 100, offset 5 and grow 2, it spans 7 to 100.
    const float hx0 = std::clamp(p.x + ox + grow, p.x, p.x + p.width);
    const float hy0 = std::clamp(p.y + oy + grow, p.y, p.y + p.height);
    const float hx1 = std::clamp(p.x + p.width + ox - grow, hx0, p.x + p.width);
    const float hy1 = std::clamp(p.y + p.height + oy - grow, hy0, p.y + p.height);
    AppendRect(p.x, p.y, p.x + p.width, hy0, colour, out);
    AppendRect(p.x, hy1, p.x + p.width, p.y + p.height, colour, out);
    // The side strips cover only the height of the hole; overlapping the top and bottom strips
    // would darken the corners.
    AppendRect(p.x, hy0, hx0, hy1, colour, out);
    AppendRect(hx1, hy0, p.x + p.width, hy1, colour, out);
  }
}

}  // namespace qx::rml
