#include "html/rml/RmlDecoratorGeometry.h"

#include <algorithm>
#include <cmath>

#include "html/rml/ComputedStyle.h"

namespace qx::rml {
namespace {

constexpr float kDegreesToRadians = 0.0174532925f;
constexpr size_t kMaxTiles = 4096;

struct Point {
  float x, y;
};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Keeps the part of a convex polygon where the signed value is >= 0.
std::vector<Point> ClipHalfPlane(const std::vector<Point>& polygon, float nx, float ny, float offset) {
  std::vector<Point> out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % n];
    const float da = a.x * nx + a.y * ny - offset, db = b.x * nx + b.y * ny - offset;
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      out.push_back({Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)});
    }
  }
  return out;
}

RmlVertex Vertex(float x, float y, const uint8_t c[4]) { return {x, y, 0, 0, c[0], c[1], c[2], c[3]}; }

float ResolveAgainst(const Length& l, float base, float fontSizePx) {
  return LengthToPx(l, fontSizePx, base, LengthContext{});
}

}  // namespace

void GradientColourAt(const std::vector<ColourStop>& stops, const std::vector<float>& places, float t, float opacity,
                      uint8_t out[4]) {
  // Interpolated premultiplied, as CSS blends gradient colours.
  auto premultiplied = [](const Colour& c, float channel[4]) {
    const float a = static_cast<float>(c.a) / 255.0f;
    channel[0] = c.r * a;
    channel[1] = c.g * a;
    channel[2] = c.b * a;
    channel[3] = c.a;
  };
  float from[4], to[4];
  size_t i = 0;
  while (i + 1 < places.size() && places[i + 1] <= t) ++i;
  premultiplied(stops[i].colour, from);
  float mix = 0.0f;
  if (i + 1 < places.size() && t > places[i]) {
    premultiplied(stops[i + 1].colour, to);
    const float span = places[i + 1] - places[i];
    mix = span > 0.0f ? std::clamp((t - places[i]) / span, 0.0f, 1.0f) : 1.0f;
  } else {
    std::copy(from, from + 4, to);
  }
  const float o = std::clamp(opacity, 0.0f, 1.0f);
  for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::lround(std::clamp(Lerp(from[c], to[c], mix) * o, 0.0f, 255.0f)));
}

void AppendLinearGradient(const Decorator& d, const BoxRect& box, float fontSizePx, float opacity,
                          std::vector<RmlVertex>& out) {
  if (box.width <= 0 || box.height <= 0 || d.stops.size() < 2) return;
  float dx, dy;
  if (d.cornerX != 0 && d.cornerY != 0) {
    // Towards a corner the line is perpendicular to the other diagonal.
    dx = static_cast<float>(d.cornerX) * box.height;
    dy = static_cast<float>(d.cornerY) * box.width;
    const float length = std::sqrt(dx * dx + dy * dy);
    dx /= length;
    dy /= length;
  } else {
    const float a = d.angleDegrees * kDegreesToRadians;
    dx = std::sin(a);
    dy = -std::cos(a);
  }
  const float lineLength = std::abs(box.width * dx) + std::abs(box.height * dy);
  if (!(lineLength > 0.0f)) return;
  const std::vector<float> places = ResolveStopPlaces(d.stops, lineLength, fontSizePx);
  const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  // t(p) = ((p - c) . d) / L + 1/2, so t >= a is the half-plane p . d >= offset.
  auto offsetOf = [&](float t) { return (t - 0.5f) * lineLength + cx * dx + cy * dy; };
  auto tOf = [&](const Point& p) { return ((p.x - cx) * dx + (p.y - cy) * dy) / lineLength + 0.5f; };
  std::vector<float> cuts = {0.0f, 1.0f};
  for (float p : places) {
    if (p > 0.0f && p < 1.0f) cuts.push_back(p);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  const std::vector<Point> rect = {{box.x, box.y},
                                   {box.x + box.width, box.y},
                                   {box.x + box.width, box.y + box.height},
                                   {box.x, box.y + box.height}};
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    std::vector<Point> band = ClipHalfPlane(rect, dx, dy, offsetOf(cuts[i]));
    band = ClipHalfPlane(band, -dx, -dy, -offsetOf(cuts[i + 1]));
    if (band.size() < 3) continue;
    std::vector<RmlVertex> corners;
    for (const Point& p : band) {
      uint8_t c[4];
      // Sample just inside the band so a stop shared by two bands keeps each side's colour.
      const float t = std::clamp(tOf(p), cuts[i], cuts[i + 1]);
      GradientColourAt(d.stops, places, t == cuts[i] ? std::nextafter(t, 2.0f) : t == cuts[i + 1] ? std::nextafter(t, -1.0f) : t,
                       opacity, c);
      corners.push_back(Vertex(p.x, p.y, c));
    }
    for (size_t k = 1; k + 1 < corners.size(); ++k) {
      out.push_back(corners[0]);
      out.push_back(corners[k]);
      out.push_back(corners[k + 1]);
    }
  }
}

void RadialRadii(const Decorator& d, const BoxRect& box, float fontSizePx, float& centreX, float& centreY,
                 float& radiusX, float& radiusY) {
  centreX = box.x + ResolveAgainst(d.centreX, box.width, fontSizePx);
  centreY = box.y + ResolveAgainst(d.centreY, box.height, fontSizePx);
  const float left = std::abs(centreX - box.x), right = std::abs(box.x + box.width - centreX);
  const float top = std::abs(centreY - box.y), bottom = std::abs(box.y + box.height - centreY);
  const float nearX = std::min(left, right), farX = std::max(left, right);
  const float nearY = std::min(top, bottom), farY = std::max(top, bottom);
  constexpr float kRoot2 = 1.41421356f;
  switch (d.extent) {
    case RadialExtent::ClosestSide:
      radiusX = nearX;
      radiusY = nearY;
      if (d.circle) radiusX = radiusY = std::min(nearX, nearY);
      break;
    case RadialExtent::FarthestSide:
      radiusX = farX;
      radiusY = farY;
      if (d.circle) radiusX = radiusY = std::max(farX, farY);
      break;
    case RadialExtent::ClosestCorner:
      radiusX = nearX * kRoot2;
      radiusY = nearY * kRoot2;
      if (d.circle) radiusX = radiusY = std::hypot(nearX, nearY);
      break;
    case RadialExtent::FarthestCorner:
      radiusX = farX * kRoot2;
      radiusY = farY * kRoot2;
      if (d.circle) radiusX = radiusY = std::hypot(farX, farY);
      break;
    case RadialExtent::Explicit:
      radiusX = std::max(0.0f, ResolveAgainst(d.radiusX, box.width, fontSizePx));
      radiusY = std::max(0.0f, ResolveAgainst(d.radiusY, box.height, fontSizePx));
      if (d.circle) radiusY = radiusX;
      break;
  }
}

void AppendRadialGradient(const Decorator& d, const BoxRect& box, float fontSizePx, float opacity,
                          std::vector<RmlVertex>& out) {
  if (box.width <= 0 || box.height <= 0 || d.stops.size() < 2) return;
  float cx, cy, rx, ry;
  RadialRadii(d, box, fontSizePx, cx, cy, rx, ry);
  const std::vector<float> places = ResolveStopPlaces(d.stops, rx, fontSizePx);
  uint8_t last[4];
  GradientColourAt(d.stops, places, 1e9f, opacity, last);
  if (!(rx > 0.0f && ry > 0.0f)) {
    // A degenerate ellipse shows the last colour, as CSS draws it.
    const RmlVertex a = Vertex(box.x, box.y, last), b = Vertex(box.x + box.width, box.y, last),
                    c = Vertex(box.x + box.width, box.y + box.height, last), e = Vertex(box.x, box.y + box.height, last);
    out.insert(out.end(), {a, b, c, a, c, e});
    return;
  }
  // Rings of the ellipse at every stop, out to the farthest corner so the
  // last colour fills the box; the colour is linear along each ring's width,
  // so it is exact at every stop. Triangles are cut to the box.
  float reach = 1.0f;
  for (const Point corner : {Point{box.x, box.y}, Point{box.x + box.width, box.y}, Point{box.x, box.y + box.height},
                             Point{box.x + box.width, box.y + box.height}}) {
    reach = std::max(reach, std::hypot((corner.x - cx) / rx, (corner.y - cy) / ry) * 1.01f);
  }
  std::vector<float> rings = {0.0f, reach};
  for (float p : places) {
    if (p > 0.0f && p < reach) rings.push_back(p);
  }
  std::sort(rings.begin(), rings.end());
  rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
  struct Coloured {
    float x, y;
    float c[4];
  };
  auto at = [&](float t, float angle, bool inner) {
    uint8_t c[4];
    GradientColourAt(d.stops, places, inner ? std::nextafter(t, 1e9f) : std::nextafter(t, -1.0f), opacity, c);
    return Coloured{cx + rx * t * std::cos(angle), cy + ry * t * std::sin(angle),
                    {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), static_cast<float>(c[3])}};
  };
  const float edges[4][3] = {{1, 0, box.x}, {-1, 0, -(box.x + box.width)}, {0, 1, box.y}, {0, -1, -(box.y + box.height)}};
  auto emit = [&](std::vector<Coloured> polygon) {
    for (const auto& e : edges) {
      std::vector<Coloured> kept;
      for (size_t i = 0; i < polygon.size() && polygon.size() >= 3; ++i) {
        const Coloured& a = polygon[i];
        const Coloured& b = polygon[(i + 1) % polygon.size()];
        const float da = a.x * e[0] + a.y * e[1] - e[2], db = b.x * e[0] + b.y * e[1] - e[2];
        if (da >= 0) kept.push_back(a);
        if ((da >= 0) != (db >= 0)) {
          const float t = da / (da - db);
          Coloured m{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), {}};
          for (int k = 0; k < 4; ++k) m.c[k] = Lerp(a.c[k], b.c[k], t);
          kept.push_back(m);
        }
      }
      polygon = std::move(kept);
    }
    for (size_t k = 1; k + 1 < polygon.size(); ++k) {
      for (const Coloured* p : {&polygon[0], &polygon[k], &polygon[k + 1]}) {
        out.push_back({p->x, p->y, 0, 0, static_cast<uint8_t>(std::lround(p->c[0])),
                       static_cast<uint8_t>(std::lround(p->c[1])), static_cast<uint8_t>(std::lround(p->c[2])),
                       static_cast<uint8_t>(std::lround(p->c[3]))});
      }
    }
  };
  constexpr int kSegments = 64;
  constexpr float kTurn = 6.28318531f;
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < kSegments; ++s) {
      const float a0 = kTurn * static_cast<float>(s) / kSegments, a1 = kTurn * static_cast<float>(s + 1) / kSegments;
      if (rings[r] == 0.0f) {
        emit({at(0, a0, true), at(rings[r + 1], a0, false), at(rings[r + 1], a1, false)});
      } else {
        emit({at(rings[r], a0, true), at(rings[r + 1], a0, false), at(rings[r + 1], a1, false), at(rings[r], a1, true)});
      }
    }
  }
}

std::vector<TexturedQuad> PlaceImage(const Decorator& d, const ImageRegion& image, const BoxRect& box,
                                     float fontSizePx) {
  std::vector<TexturedQuad> quads;
  if (box.width <= 0 || box.height <= 0 || image.width <= 0 || image.height <= 0) return quads;
  float u0 = image.u0, u1 = image.u1, v0 = image.v0, v1 = image.v1;
  if (d.flipX) std::swap(u0, u1);
  if (d.flipY) std::swap(v0, v1);
  float w = image.width, h = image.height;
  const float contain = std::min(box.width / w, box.height / h);
  switch (d.fit) {
    case ImageFit::Fill:
      quads.push_back({box.x, box.y, box.x + box.width, box.y + box.height, u0, v0, u1, v1});
      return quads;
    case ImageFit::Contain:
      w *= contain;
      h *= contain;
      break;
    case ImageFit::Cover: {
      const float cover = std::max(box.width / w, box.height / h);
      w *= cover;
      h *= cover;
      break;
    }
    case ImageFit::ScaleDown:
      if (contain < 1.0f) {
        w *= contain;
        h *= contain;
      }
      break;
    case ImageFit::ScaleNone:
      break;
    case ImageFit::Repeat:
    case ImageFit::RepeatX:
    case ImageFit::RepeatY: {
      // Tiles keep the image's own size; one row or column unless repeated both ways.
      const bool alongX = d.fit != ImageFit::RepeatY, alongY = d.fit != ImageFit::RepeatX;
      const float right = alongX ? box.x + box.width : std::min(box.x + w, box.x + box.width);
      const float bottom = alongY ? box.y + box.height : std::min(box.y + h, box.y + box.height);
      for (float y = box.y; y < bottom && quads.size() < kMaxTiles; y += h) {
        for (float x = box.x; x < right && quads.size() < kMaxTiles; x += w) {
          // The last tile of a row or column is cut, not squeezed.
          const float x1 = std::min(x + w, right), y1 = std::min(y + h, bottom);
          quads.push_back({x, y, x1, y1, u0, v0, Lerp(u0, u1, (x1 - x) / w), Lerp(v0, v1, (y1 - y) / h)});
        }
      }
      return quads;
    }
  }
  // Aligned in the box, then cropped to it with the texture cut to match.
  const float x0 = box.x + ResolveAgainst(d.alignX, box.width - w, fontSizePx);
  const float y0 = box.y + ResolveAgainst(d.alignY, box.height - h, fontSizePx);
  const float cx0 = std::max(x0, box.x), cy0 = std::max(y0, box.y);
  const float cx1 = std::min(x0 + w, box.x + box.width), cy1 = std::min(y0 + h, box.y + box.height);
  if (cx1 <= cx0 || cy1 <= cy0) return quads;
  auto u = [&](float x) { return Lerp(u0, u1, (x - x0) / w); };
  auto v = [&](float y) { return Lerp(v0, v1, (y - y0) / h); };
  quads.push_back({cx0, cy0, cx1, cy1, u(cx0), v(cy0), u(cx1), v(cy1)});
  return quads;
}

std::vector<TexturedQuad> PlaceNinePatch(const ImageRegion& outer, const ImageRegion& inner, float scale,
                                         const BoxRect& box) {
  std::vector<TexturedQuad> quads;
  const float du = outer.u1 - outer.u0, dv = outer.v1 - outer.v0;
  if (box.width <= 0 || box.height <= 0 || du == 0 || dv == 0 || outer.width <= 0 || outer.height <= 0) return quads;
  // Corner sizes in the sprite's pixels, from where the inner sprite sits.
  float left = (inner.u0 - outer.u0) / du * outer.width, right = (outer.u1 - inner.u1) / du * outer.width;
  float top = (inner.v0 - outer.v0) / dv * outer.height, bottom = (outer.v1 - inner.v1) / dv * outer.height;
  if (left < 0 || right < 0 || top < 0 || bottom < 0) return quads;  // the inner sprite lies outside
  left *= scale;
  right *= scale;
  top *= scale;
  bottom *= scale;
  if (left + right > box.width) {
    const float f = box.width / (left + right);
    left *= f;
    right *= f;
  }
  if (top + bottom > box.height) {
    const float f = box.height / (top + bottom);
    top *= f;
    bottom *= f;
  }
  const float xs[4] = {box.x, box.x + left, box.x + box.width - right, box.x + box.width};
  const float ys[4] = {box.y, box.y + top, box.y + box.height - bottom, box.y + box.height};
  const float us[4] = {outer.u0, inner.u0, inner.u1, outer.u1};
  const float vs[4] = {outer.v0, inner.v0, inner.v1, outer.v1};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      quads.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]});
    }
  }
  return quads;
}

std::vector<TexturedQuad> PlaceTiles(DecoratorKind kind, const std::vector<ImageRegion>& t, const BoxRect& box) {
  std::vector<TexturedQuad> out;
  // Splits a span into start, middle and end parts of which the ends keep their size.
  auto split = [](float span, float first, float last, float cuts[4]) {
    const float ends = first + last;
    const float shrink = ends > span && ends > 0 ? span / ends : 1.0f;
    cuts[0] = 0;
    cuts[1] = first * shrink;
    cuts[2] = span - last * shrink;
    cuts[3] = span;
  };
  auto quad = [&](const ImageRegion& r, float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    out.push_back({box.x + x0, box.y + y0, box.x + x1, box.y + y1, r.u0, r.v0, r.u1, r.v1});
  };
  if (kind == DecoratorKind::TiledHorizontal && t.size() == 3) {
    float xs[4];
    split(box.width, t[0].width, t[2].width, xs);
    for (int i = 0; i < 3; ++i) quad(t[static_cast<size_t>(i)], xs[i], 0, xs[i + 1], box.height);
  } else if (kind == DecoratorKind::TiledVertical && t.size() == 3) {
    float ys[4];
    split(box.height, t[0].height, t[2].height, ys);
    for (int i = 0; i < 3; ++i) quad(t[static_cast<size_t>(i)], 0, ys[i], box.width, ys[i + 1]);
  } else if (kind == DecoratorKind::TiledBox && t.size() == 9) {
    float xs[4], ys[4];
    split(box.width, std::max(t[0].width, t[6].width), std::max(t[2].width, t[8].width), xs);
    split(box.height, std::max(t[0].height, t[2].height), std::max(t[6].height, t[8].height), ys);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        quad(t[static_cast<size_t>(row * 3 + col)], xs[col], ys[row], xs[col + 1], ys[row + 1]);
      }
    }
  }
  return out;
}

}  // namespace qx::rml
