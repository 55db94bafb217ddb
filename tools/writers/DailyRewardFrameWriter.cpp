/*
 * Produces the daily reward's state frame and window picture, and reads the flag out of a request
 * body. The frame is written with an empty size field, cut or padded to the wanted length, and
 * only then given its size. The picture is painted on a cleared RGBA canvas, where later shapes
 * overwrite earlier ones, then encoded and wrapped for the game folder.
 */
#include "tools/writers/DailyRewardFrameWriter.h"

#include <cmath>
#include <vector>

#include "net/requests/RequestSubCodes.h"
#include "tools/writers/ByteWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr int kDailyAtlasSize = 1024;

struct DailyCanvas {
  std::vector<uint8_t> px = std::vector<uint8_t>(static_cast<size_t>(kDailyAtlasSize) * kDailyAtlasSize * 4, 0);

  void Set(int x, int y, int r, int g, int b, int a = 255) {
    // Pixels outside the canvas are dropped, which also clips the shapes, since they all draw
    // through Set.
    if (x < 0 || y < 0 || x >= kDailyAtlasSize || y >= kDailyAtlasSize) return;
    uint8_t* t = &px[(static_cast<size_t>(y) * kDailyAtlasSize + static_cast<size_t>(x)) * 4];
    t[0] = static_cast<uint8_t>(r), t[1] = static_cast<uint8_t>(g), t[2] = static_cast<uint8_t>(b);
    // Alpha is stored, not blended: a half-clear colour replaces what was there.
    t[3] = static_cast<uint8_t>(a);
  }
  void Fill(int x0, int y0, int w, int h, int r, int g, int b, int a = 255) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) Set(x, y, r, g, b, a);
  }
  void Border(int x0, int y0, int w, int h, int t, int r, int g, int b) {
    Fill(x0, y0, w, t, r, g, b);
    Fill(x0, y0 + h - t, w, t, r, g, b);
    Fill(x0, y0, t, h, r, g, b);
    Fill(x0 + w - t, y0, t, h, r, g, b);
  }
  // A plate shaded from top to bottom with a border.
  void Plate(int x0, int y0, int w, int h, int r, int g, int b, int br, int bg, int bb) {
    for (int y = 0; y < h; ++y) {
      // Brightness falls from 1 at the top towards 0.55 at the bottom: in a plate 32 high, row 16
      // has factor 0.775, so a red of 170 becomes 131.
      const float f = 1.0f - 0.45f * static_cast<float>(y) / static_cast<float>(h);
      Fill(x0, y0 + y, w, 1, static_cast<int>(static_cast<float>(r) * f), static_cast<int>(static_cast<float>(g) * f),
           static_cast<int>(static_cast<float>(b) * f));
    }
    // Drawn last, or the shading would cover it.
    Border(x0, y0, w, h, 2, br, bg, bb);
  }
};

void DrawDailyAtlas(DailyCanvas& c) {
  // The panel: dark blue with a gold frame and a title band.
  c.Plate(0, 0, 687, 530, 28, 36, 60, 200, 160, 80);
  c.Fill(6, 6, 675, 60, 44, 52, 84);
  // The plain and today's day cells.
  c.Plate(690, 0, 90, 102, 52, 60, 86, 120, 130, 160);
  c.Plate(782, 0, 90, 102, 150, 110, 40, 255, 214, 90);
  // The claim button: normal, hovered and disabled.
  c.Plate(690, 104, 124, 32, 170, 120, 30, 250, 220, 140);
  c.Plate(690, 138, 124, 32, 210, 160, 50, 255, 240, 180);
  c.Plate(690, 172, 124, 32, 80, 80, 84, 130, 130, 136);
  // The claimed mark: a green tick on a clear square.
  for (int i = 0; i < 30; ++i) {
    // The tick falls one pixel per column to (712, 262), then climbs two per column to (729, 228).
    // The nine-pixel vertical stroke keeps the steep part unbroken.
    const int x = 700 + i, y = i < 12 ? 250 + i : 262 - (i - 12) * 2;
    for (int t = -4; t <= 4; ++t) c.Set(x, y + t, 80, 220, 100);
  }
  // The close button and its hovered look: a red square with a light cross.
  for (int variant = 0; variant < 2; ++variant) {
    const int y0 = variant * 30;
    c.Plate(876, y0, 28, 28, variant == 0 ? 150 : 210, 40, 40, 230, 190, 120);
    for (int i = 7; i < 21; ++i)
      for (int t = -1; t <= 1; ++t) {
        // The two strokes mirror each other across the 28-pixel button, each three pixels wide.
        c.Set(876 + i + t, y0 + i, 250, 235, 220);
        c.Set(876 + 27 - i + t, y0 + i, 250, 235, 220);
      }
  }
  // The not-eligible veil: a dark, half-clear shade.
  c.Fill(0, 532, 636, 309, 10, 10, 16, 170);
}

}  // namespace

Bytes MakeDailyRewardStateFrame(const DailyRewardStateFields& s, int size) {
  ByteWriter w;
  w.U8(0xC2).U16(0).U8(network::kCharacterHead).U8(0xDA);
  w.U8(s.enabled).U8(s.eligible).U8(s.claimedToday).U8(s.dayCount).U32(s.reserved);
  for (const DailyRewardEntryFields& e : s.entries)
    w.U8(e.kind).U16(e.itemType).U8(e.level).U16(e.count).U16(e.minutes).U32(static_cast<uint32_t>(e.amount));
  Bytes frame = w.Take();
  // The full frame is 13 bytes plus 21 entries of 12, which is 265. At least 5 bytes are kept, so
  // the header survives and the size bytes below exist.
  frame.resize(static_cast<size_t>(size > 5 ? size : 5), 0);
  // High byte first: 265 is stored as 01 09.
  frame[1] = static_cast<uint8_t>(frame.size() >> 8);
  frame[2] = static_cast<uint8_t>(frame.size());
  return frame;
}

int ReadDailyRewardRequest(const Bytes& body) {
  // The length is tested first, so short bodies are never indexed; longer ones are accepted and
  // their extra bytes ignored. A real flag is 0 to 255, so it can't be mistaken for -1.
  if (body.size() < 3 || body[0] != network::kCharacterHead || body[1] != network::kSubDailyReward) return -1;
  return body[2];
}

void WriteDailyRewardPicture(const std::filesystem::path& root) {
  DailyCanvas canvas;
  DrawDailyAtlas(canvas);
  WriteFileUnder(root, "Data/Interface/DailyReward/daily_ui.OZT",
                 WrapImage(EncodeTga(kDailyAtlasSize, kDailyAtlasSize, 4, canvas.px, true), kOztPrefix));
}

}  // namespace qx::test
