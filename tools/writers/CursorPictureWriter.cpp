#include "tools/writers/CursorPictureWriter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

using Shape = std::function<bool(float x, float y)>;

struct Style {
  const char* file;
  uint8_t rgb[3];
};

constexpr Style kStyles[] = {
    {"Cursor.tga", {245, 245, 245}},        {"CursorPush.tga", {250, 220, 90}},
    {"CursorAttack.tga", {220, 40, 40}},    {"CursorAttack2.tga", {240, 140, 30}},
    {"CursorGet.tga", {60, 200, 80}},       {"CursorTalk.tga", {90, 170, 250}},
    {"CursorRepair.tga", {170, 170, 180}},  {"CursorLeanAgainst.tga", {180, 120, 230}},
    {"CursorSitDown.tga", {120, 90, 220}},  {"CursorDontMove.tga", {230, 30, 30}},
    {"CursorID.tga", {245, 245, 245}},
};

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The classic arrow: tip at the top-left corner.
bool Arrow(float x, float y) {
  if (x < 0 || y < 0 || y > 22) return false;
  if (y <= 16) return x <= y * 0.72f;
  // The tail below the head.
  return SegmentDistance(x, y, 5.0f, 14.0f, 10.0f, 23.0f) < 2.2f;
}

bool Sword(float x, float y) {
  return SegmentDistance(x, y, 1, 1, 22, 22) < 2.0f || SegmentDistance(x, y, 16, 26, 26, 16) < 2.0f ||
         SegmentDistance(x, y, 22, 22, 29, 29) < 2.5f;
}

bool Hand(float x, float y) {
  if (std::hypot(x - 16, y - 20) < 9.0f) return true;
  for (int f = 0; f < 4; ++f)
    if (SegmentDistance(x, y, 9.0f + 4.7f * f, 14, 9.0f + 4.7f * f, 3.0f + (f == 0 || f == 3 ? 3 : 0)) < 1.9f)
      return true;
  return SegmentDistance(x, y, 3, 13, 8, 20) < 2.0f;
}

bool Bubble(float x, float y, int frame) {
  const bool body = std::pow((x - 16) / 14.0f, 2.0f) + std::pow((y - 13) / 10.0f, 2.0f) < 1.0f;
  const bool tail = SegmentDistance(x, y, 9, 20, 4, 29) < 2.2f;
  // The dots of the frame are cut out of the bubble.
  for (int d = 0; d <= frame % 3; ++d)
    if (std::hypot(x - (9.0f + 7.0f * d), y - 13) < 2.2f) return false;
  return body || tail;
}

bool Hammer(float x, float y) {
  return SegmentDistance(x, y, 8, 8, 26, 26) < 2.0f || SegmentDistance(x, y, 2, 12, 12, 2) < 4.0f;
}

bool Seat(float x, float y) {
  return SegmentDistance(x, y, 8, 4, 8, 26) < 2.2f || SegmentDistance(x, y, 8, 18, 24, 18) < 2.2f ||
         SegmentDistance(x, y, 24, 18, 24, 28) < 2.2f;
}

bool Lean(float x, float y) {
  return SegmentDistance(x, y, 26, 2, 26, 30) < 2.2f || SegmentDistance(x, y, 24, 6, 12, 30) < 2.2f ||
         std::hypot(x - 18, y - 8) < 4.0f;
}

bool NoWay(float x, float y) {
  const float r = std::hypot(x - 16, y - 16);
  return (r < 14.0f && r > 10.0f) || (r < 12.0f && SegmentDistance(x, y, 8, 8, 24, 24) < 2.2f);
}

bool IdArrow(float x, float y) {
  if (Arrow(x, y)) return true;
  // "I" and "D" beside the arrow.
  if (SegmentDistance(x, y, 18, 18, 18, 29) < 1.3f) return true;
  const bool bow = std::fabs(std::hypot((x - 22) / 6.0f, (y - 23.5f) / 5.5f) - 1.0f) < 0.2f && x >= 22;
  return SegmentDistance(x, y, 22, 18, 22, 29) < 1.3f || bow;
}

Shape ShapeOf(const std::string& file) {
  if (file == "Cursor.tga" || file == "CursorPush.tga") return Arrow;
  if (file == "CursorAttack.tga" || file == "CursorAttack2.tga") return Sword;
  if (file == "CursorGet.tga") return Hand;
  if (file == "CursorRepair.tga") return Hammer;
  if (file == "CursorLeanAgainst.tga") return Lean;
  if (file == "CursorSitDown.tga") return Seat;
  if (file == "CursorDontMove.tga") return NoWay;
  return IdArrow;
}

const Style& StyleOf(const std::string& file) {
  for (const Style& s : kStyles)
    if (file == s.file) return s;
  return kStyles[0];
}

// A shape of the colour with a black outline on transparent texels.
void Paint(std::vector<uint8_t>& px, int stride, int ox, int oy, const std::function<bool(float, float)>& inside,
           const uint8_t (&rgb)[3]) {
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      uint8_t* t = &px[static_cast<size_t>(((oy + y) * stride + ox + x) * 4)];
      if (inside(fx, fy)) {
        t[0] = rgb[0], t[1] = rgb[1], t[2] = rgb[2], t[3] = 255;
        continue;
      }
      bool edge = false;
      for (int k = 0; k < 8 && !edge; ++k) {
        const float a = static_cast<float>(k) * 0.785398f;
        edge = inside(fx + 1.5f * std::cos(a), fy + 1.5f * std::sin(a));
      }
      if (edge) t[0] = t[1] = t[2] = 0, t[3] = 255;
    }
  }
}

}  // namespace

const std::vector<CursorPicture>& CursorPictures() {
  static const std::vector<CursorPicture> pictures = [] {
    std::vector<CursorPicture> out;
    for (const Style& s : kStyles) {
      const bool sheet = std::string(s.file) == "CursorTalk.tga";
      out.push_back({s.file, sheet ? 64 : 32, sheet ? 64 : 32});
    }
    return out;
  }();
  return pictures;
}

void CursorPictureColour(const std::string& file, uint8_t (&rgb)[3]) {
  const Style& s = StyleOf(file);
  for (int i = 0; i < 3; ++i) rgb[i] = s.rgb[i];
}

std::vector<uint8_t> CursorPicturePixels(const std::string& file) {
  const Style& style = StyleOf(file);
  if (file == "CursorTalk.tga") {
    std::vector<uint8_t> px(64 * 64 * 4, 0);
    for (int frame = 0; frame < 4; ++frame)
      Paint(px, 64, (frame % 2) * 32, (frame / 2) * 32, [frame](float x, float y) { return Bubble(x, y, frame); },
            style.rgb);
    return px;
  }
  std::vector<uint8_t> px(32 * 32 * 4, 0);
  Paint(px, 32, 0, 0, ShapeOf(file), style.rgb);
  return px;
}

void WriteCursorPictures(const std::filesystem::path& root) {
  for (const CursorPicture& p : CursorPictures()) {
    const std::string stem = p.file.substr(0, p.file.size() - 4);
    WriteFileUnder(root, "Data/Interface/" + stem + ".OZT",
                   WrapImage(EncodeTga(p.width, p.height, 4, CursorPicturePixels(p.file)), kOztPrefix));
  }
}

}  // namespace qx::test
