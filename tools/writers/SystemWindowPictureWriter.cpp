/*
 * Paints pictures from small functions that give the colour of one texel. A single rule table ties
 * each file name, size and format to its function; the public list is copied from that table, and
 * the pixel function finds its rule again by file name. The writer goes through the list, has each
 * picture painted as RGBA and encodes it as a JPEG or a TGA before wrapping it. Both tables are
 * built on first use and kept, so the references handed out stay valid.
 */
#include "tools/writers/SystemWindowPictureWriter.h"

#include <algorithm>
#include <functional>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct SysWinTexel {
  uint8_t r, g, b, a;
};

using SysWinTexelFunction = std::function<SysWinTexel(int x, int y)>;

constexpr SysWinTexel kSysWinStone{40, 40, 58, 255};
constexpr SysWinTexel kSysWinRim{176, 146, 88, 255};
constexpr SysWinTexel kSysWinRimDark{92, 74, 44, 255};
constexpr SysWinTexel kSysWinClear{0, 0, 0, 0};

SysWinTexel MixSysWinTexel(SysWinTexel a, SysWinTexel b, float t) {
  // The subtraction is done in int, so a fall in value works as well as a rise. Clamping t keeps
  // the result between x and y, and thus within a byte.
  auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * std::clamp(t, 0.0f, 1.0f)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// A gold rim of two texels on the named sides over a vertical shade.
SysWinTexel SysWinFramePiece(int x, int y, int w, int h, bool top, bool bottom, SysWinTexel from, SysWinTexel to) {
  // The left and right rims are drawn on every piece; only the top and bottom ones are chosen by
  // the flags.
  const bool rimX = x < 2 || x >= w - 2;
  const bool rimY = (top && y < 2) || (bottom && y >= h - 2);
  if (rimX || rimY) return (x + y) % 2 == 0 ? kSysWinRim : kSysWinRimDark;
  // Dividing by h - 1 makes the last row exactly the end shade, at h = 64 row 63 gives 63 / 63 =
  // 1. The max avoids a division by zero for a piece one texel high.
  return MixSysWinTexel(from, to, static_cast<float>(y) / static_cast<float>(std::max(h - 1, 1)));
}

// Frames stacked vertically, each a rounded button face in its own shade.
SysWinTexel SysWinButtonStrip(int x, int y, int w, int frameHeight, const std::vector<SysWinTexel>& faces) {
  // Row 65 of a strip with 30-texel frames is row 5 of frame 2. The min keeps rows past the last
  // face on that face, but faces must not be empty.
  const int frame = std::min(y / frameHeight, static_cast<int>(faces.size()) - 1);
  const int fy = y % frameHeight;
  const bool rim = x < 1 || x >= w - 1 || fy < 1 || fy >= frameHeight - 1;
  if (rim) return kSysWinRimDark;
  const SysWinTexel face = faces[static_cast<size_t>(frame)];
  // The upper half is lifted 12% towards white: a red of 84 becomes 104.
  return fy < frameHeight / 2 ? MixSysWinTexel(face, SysWinTexel{255, 255, 255, 255}, 0.12f) : face;
}

SysWinTexel SysWinCheckStrip(int x, int y) {
  // Two frames of 16 rows, the empty box above and the ticked one below.
  const int frame = y / 16;
  const int fy = y % 16;
  if (x < 1 || x >= 15 || fy < 1 || fy >= 15) return kSysWinRim;
  // Frame 1 carries the tick: the two diagonals of a cross.
  if (frame == 1 && x >= 4 && x <= 11 && fy >= 4 && fy <= 11 && (x - fy == 0 || x + fy == 15))
    return SysWinTexel{240, 226, 170, 255};
  return SysWinTexel{20, 20, 26, 255};
}

struct SysWinPictureRule {
  SystemWindowPicture picture;
  SysWinTexelFunction texel;
};

const std::vector<SysWinPictureRule>& SysWinPictureRules() {
  static const std::vector<SysWinPictureRule> rules = [] {
    const SysWinTexel topFrom{70, 60, 96, 255};
    const SysWinTexel topTo = kSysWinStone;
    std::vector<SysWinPictureRule> list;
    // The name is the key SystemWindowPicturePixels searches by, so each may be added only once.
    auto add = [&list](std::string name, int w, int h, bool jpeg, SysWinTexelFunction texel) {
      list.push_back({{"Data/Interface/" + std::move(name), w, h, jpeg}, std::move(texel)});
    };
    // One plain stone, the shade the top piece ends in and the bottom piece
    // starts from: tiled over the box's middle it reads as the box's body.
    // Any pattern in it repeats every 128 texels and shows as a hatched band.
    add("op1_stone.OZJ", 128, 128, true, [](int, int) { return kSysWinStone; });
    // Captured by copy, because topFrom and topTo are gone once the list is built while the
    // functions live on. The size in the call must match the one given to add, or the rims miss
    // the edges.
    add("op1_back1.OZT", 213, 64, false,
        [=](int x, int y) { return SysWinFramePiece(x, y, 213, 64, true, false, topFrom, topTo); });
    add("op2_back1.OZT", 213, 65, false,
        [=](int x, int y) { return SysWinFramePiece(x, y, 213, 65, true, false, topFrom, topTo); });
    // The shades are swapped here, so the first row is the stone colour and meets the body without
    // a step.
    add("op1_back2.OZT", 213, 43, false,
        [=](int x, int y) { return SysWinFramePiece(x, y, 213, 43, false, true, topTo, topFrom); });
    add("op1_back3.OZJ", 5, 8, true, [](int x, int) { return x < 2 ? kSysWinRim : kSysWinStone; });
    add("op1_back4.OZJ", 5, 8, true, [](int x, int) { return x >= 3 ? kSysWinRim : kSysWinStone; });
    // 120 rows are four frames of 30, one for each of the four shades.
    add("op1_b_all.OZT", 108, 120, false, [](int x, int y) {
      return SysWinButtonStrip(x, y, 108, 30,
                         {{84, 62, 36, 255}, {128, 98, 54, 255}, {56, 42, 26, 255}, {60, 60, 60, 255}});
    });
    add("op2_ch.OZT", 16, 32, false, [](int x, int y) { return SysWinCheckStrip(x, y); });
    add("op2_volume3.OZT", 13, 13, false, [](int x, int y) {
      const int dx = x - 6;
      const int dy = y - 6;
      // A disc of radius 6 around the middle texel: (0, 6) gives 36 and is inside, (1, 2) gives 41
      // and stays clear.
      return dx * dx + dy * dy <= 36 ? SysWinTexel{226, 200, 140, 255} : kSysWinClear;
    });
    add("op2_volume1.OZT", 98, 13, false, [](int x, int y) {
      // The rim leaves a trough of 92 x 7 texels, as high as the 7 rows of op2_volume2.
      return (y < 3 || y >= 10 || x < 3 || x >= 95) ? kSysWinRimDark : SysWinTexel{16, 16, 22, 255};
    });
    add("op2_volume2.OZJ", 4, 7, true, [](int, int) { return SysWinTexel{96, 150, 210, 255}; });
    add("server_ex03.OZT", 4, 4, false, [](int, int) { return SysWinTexel{0, 0, 0, 150}; });
    add("server_ex01.OZT", 512, 12, false, [](int, int y) { return y == 2 || y == 9 ? kSysWinRim : SysWinTexel{0, 0, 0, 150}; });
    add("server_ex02.OZJ", 6, 4, true, [](int x, int) { return x == 1 || x == 4 ? kSysWinRim : SysWinTexel{0, 0, 0, 255}; });
    return list;
  }();
  return rules;
}

}  // namespace

const std::vector<SystemWindowPicture>& SystemWindowPictures() {
  static const std::vector<SystemWindowPicture> pictures = [] {
    std::vector<SystemWindowPicture> list;
    for (const SysWinPictureRule& rule : SysWinPictureRules()) list.push_back(rule.picture);
    return list;
  }();
  return pictures;
}

std::vector<uint8_t> SystemWindowPicturePixels(const SystemWindowPicture& picture) {
  std::vector<uint8_t> rgba;
  for (const SysWinPictureRule& rule : SysWinPictureRules()) {
    // A name without a rule gives an empty result. The loop does not stop at a match, so two rules
    // with one name would append both pictures.
    if (rule.picture.relative != picture.relative) continue;
    rgba.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const SysWinTexel t = rule.texel(x, y);
        rgba.insert(rgba.end(), {t.r, t.g, t.b, t.a});
      }
  }
  return rgba;
}

void WriteSystemWindowPictures(const std::filesystem::path& root) {
  for (const SystemWindowPicture& picture : SystemWindowPictures()) {
    const std::vector<uint8_t> rgba = SystemWindowPicturePixels(picture);
    if (picture.jpeg) {
      std::vector<uint8_t> rgb;
      // JPEG has no alpha, so the fourth byte of each texel is dropped; a picture that needs clear
      // texels has to be a TGA.
      for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
      WriteFileUnder(root, picture.relative, WrapImage(EncodeJpeg(picture.width, picture.height, 3, rgb), kOzjPrefix));
    } else {
      WriteFileUnder(root, picture.relative,
                     WrapImage(EncodeTga(picture.width, picture.height, 4, rgba, true), kOztPrefix));
    }
  }
}

}  // namespace qx::test
