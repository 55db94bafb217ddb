/*
 * Builds the mini map's marker file and pictures in memory and writes them under a game folder.
 * WriteMiniMapFiles drives the rest: the picture functions return raw RGBA texels that WriteMapTga
 * encodes and wraps, while MakeMiniMapMarkerFile lays out the marker records, scrambles them and
 * adds the checksum. Texel buffers are row by row with four bytes per texel, so the width given to
 * SetMapTexel has to be the one the buffer was made with. The sample markers and NavigationPicture
 * use the same cell coordinates, so moving a place means changing both.
 */
#include "tools/writers/MiniMapFileWriter.h"

#include <algorithm>
#include <cstring>

#include "tools/writers/DataFileScrambler.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// 100 records of 116 bytes make 11600, and the other 45 bytes of the body stay zero. The checksum
// comes after the body and is not counted in kBody.
constexpr size_t kRecord = 116, kRecords = 100, kBody = 11645;

// Stores the value low byte first whatever the host's byte order; the unsigned copy makes the
// shifts plain bit moves for negative values too.
void PutMarkerI32(std::vector<uint8_t>& out, size_t at, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> MapRgba(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = a;
  return px;
}

// There is no bounds check, so x and y must lie inside the picture.
void SetMapTexel(std::vector<uint8_t>& px, int w, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  uint8_t* t = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  t[0] = r, t[1] = g, t[2] = b, t[3] = a;
}

void WriteMapTga(const std::filesystem::path& root, const std::string& relative, int w, int h, const std::vector<uint8_t>& px) {
  WriteFileUnder(root, relative, WrapImage(EncodeTga(w, h, 4, px, true), kOztPrefix));
}

// The demo world seen from above: grass, the dusty square round the join
// cell, the road to the gate, the wall column and the rim of blocked cells.
// Two texels per cell; u runs along the world's y, v along its x.
std::vector<uint8_t> NavigationPicture() {
  constexpr int n = 512;
  std::vector<uint8_t> px = MapRgba(n, n, 52, 86, 44, 255);
  for (int v = 0; v < n; ++v)
    for (int u = 0; u < n; ++u) {
      // Two texels per cell: cell (138, 121) covers v 276 to 277 and u 242 to 243.
      const int cellX = v / 2, cellY = u / 2;
      // The first matching test below picks the colour, so their order matters. The wall at x 138
      // lies inside the square and would vanish if the square were tested first, and the road
      // shows only where it leaves the square.
      const bool rim = cellX < 2 || cellY < 2 || cellX > 253 || cellY > 253;
      const bool square = cellX >= 118 && cellX <= 142 && cellY >= 108 && cellY <= 132;
      const bool road = (cellY >= 118 && cellY <= 121 && cellX >= 100 && cellX <= 130) ||
                        (cellX >= 117 && cellX <= 120 && cellY >= 120 && cellY <= 140);
      const bool wall = cellX == 138 && cellY >= 118 && cellY <= 124;
      const bool grid = cellX % 16 == 0 || cellY % 16 == 0;
      if (rim)
        SetMapTexel(px, n, u, v, 20, 24, 30);
      else if (wall)
        SetMapTexel(px, n, u, v, 70, 66, 72);
      else if (square)
        SetMapTexel(px, n, u, v, 150, 128, 92);
      else if (road)
        SetMapTexel(px, n, u, v, 128, 110, 80);
      else if (grid)
        SetMapTexel(px, n, u, v, 60, 96, 50);
    }
  return px;
}

// The frame atlas: 2 x 8 cells of 64 x 32, a ring per cell in its own colour.
std::vector<uint8_t> FrameAtlas() {
  std::vector<uint8_t> px = MapRgba(128, 256, 0, 0, 0, 0);
  for (int c = 0; c < 16; ++c) {
    // Cell 5 is column 1, row 2, so its centre is (96, 80). A radius of 12 keeps the disc inside
    // the 32 rows of its cell.
    const int cx = (c % 2) * 64 + 32, cy = (c / 2) * 32 + 16;
    const uint8_t r = static_cast<uint8_t>(120 + (c * 37) % 135), g = static_cast<uint8_t>(200 - (c * 23) % 120);
    for (int y = cy - 12; y <= cy + 12; ++y)
      for (int x = cx - 12; x <= cx + 12; ++x) {
        // Squared distances spare the root: 64 and 144 stand for the radii 8 and 12. Texels of the
        // box beyond 12 stay transparent.
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d <= 144 && d >= 64) SetMapTexel(px, 128, x, y, r, g, 60);
        else if (d < 64) SetMapTexel(px, 128, x, y, 250, 240, 200, 220);
      }
  }
  return px;
}

// A white disc on transparent ground. The strict test against 14 squared fills x 3 to 29 in the
// middle row, which leaves a clear margin at the picture's edge.
std::vector<uint8_t> SpotPicture() {
  std::vector<uint8_t> px = MapRgba(32, 32, 0, 0, 0, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 196) SetMapTexel(px, 32, x, y, 255, 255, 255);
  return px;
}

// The NPC icon atlas: 8 x 4 cells of 64 x 64; a cell shows a light shield in
// the top-left 32 x 32 (icon 2 is 44 wide).
std::vector<uint8_t> IconAtlas() {
  std::vector<uint8_t> px = MapRgba(512, 256, 0, 0, 0, 0);
  for (int icon = 0; icon < 32; ++icon) {
    // Icon 10 starts at (128, 64). Even the 44-wide icon 2 fits its 64-wide cell, so no shield
    // spills into the next one.
    const int ox = (icon % 8) * 64, oy = (icon / 8) * 64, w = icon == 2 ? 44 : 32;
    for (int y = 4; y < 28; ++y)
      for (int x = 4; x < w - 4; ++x) {
        const bool edge = x < 6 || y < 6 || x >= w - 6 || y >= 26;
        // The fill's green drops by 4 per icon, from 200 down to 76 at icon 31, so the cells can
        // be told apart.
        SetMapTexel(px, 512, ox + x, oy + y, edge ? 60 : 250, edge ? 40 : static_cast<uint8_t>(200 - icon * 4),
            edge ? 20 : 70);
      }
  }
  return px;
}

}  // namespace

std::vector<uint8_t> MakeMiniMapMarkerFile(const std::vector<MarkerSpec>& markers, uint32_t checksumKey) {
  std::vector<uint8_t> out(kBody + 4, 0);
  // Markers past the hundredth are dropped without an error.
  for (size_t i = 0; i < std::min(markers.size(), kRecords); ++i) {
    const MarkerSpec& m = markers[i];
    // Marker 1 starts at 116, with its x at 120, y at 124 and name at 132. Bytes 1 to 3 and 12 to
    // 15 of a record stay zero.
    const size_t at = i * kRecord;
    out[at] = m.kind;
    PutMarkerI32(out, at + 4, m.x);
    PutMarkerI32(out, at + 8, m.y);
    // The name field ends with the record (16 + 100 = 116), so a longer copy would run into the
    // next one.
    std::memcpy(&out[at + 16], m.name.data(), std::min<size_t>(m.name.size(), 100));
  }
  // Scrambling must come before the checksum, which is taken over the scrambled records and the
  // spare bytes and is itself stored unscrambled.
  for (size_t i = 0; i < kRecords; ++i) ScrambleXor3(out, i * kRecord, kRecord, TestXorMask3());
  PutMarkerI32(out, kBody, static_cast<int32_t>(DataChecksum(out.data(), kBody, checksumKey)));
  return out;
}

const std::vector<MarkerSpec>& SampleMiniMapMarkers() {
  static const std::vector<MarkerSpec> markers = {
      {1, 127, 117, "Ferreiro"},
      {3, 118, 128, "Portal"},
      {5, 138, 121, "Muralha"},
  };
  return markers;
}

void WriteMiniMapFiles(const std::filesystem::path& root) {
  // The valley (world 1) and its autumn (world 0) share their ground, so one picture serves both.
  WriteMapTga(root, "Data/Interface/HUD/NaviMap/Navimap02.OZT", 512, 512, NavigationPicture());
  WriteMapTga(root, "Data/Interface/HUD/NaviMap/Navimap01.OZT", 512, 512, NavigationPicture());
  // The same ground has the same places, so the autumn's map names them as the valley's does.
  for (const char* file : {"Data/Local/Por/Minimap/Minimap_World2_Por.bmd", "Data/Local/Por/Minimap/Minimap_World1_Por.bmd"})
    WriteFileUnder(root, file, MakeMiniMapMarkerFile(SampleMiniMapMarkers(), kTestMiniMapMarkerKey));
  WriteMapTga(root, "Data/Interface/HUD/minimap_frame.OZT", 128, 256, FrameAtlas());
  WriteMapTga(root, "Data/Interface/HUD/minimap_spot.OZT", 32, 32, SpotPicture());
  WriteMapTga(root, "Data/Interface/NaviMap/navimap_npcs.OZT", 512, 256, IconAtlas());
  WriteMapTga(root, "Data/Interface/NaviMap/navimap_legend.OZT", 64, 8, MapRgba(64, 8, 220, 190, 120, 255));
  for (const char* name : {"mini_map_ui_cha", "mini_map_ui_portal", "mini_map_ui_npc", "mini_map_ui_cancel"})
    WriteMapTga(root, std::string("Data/Interface/") + name + ".OZT", 32, 32, MapRgba(32, 32, 90, 90, 90, 255));
  std::vector<uint8_t> rgb(32 * 8 * 3, 120);
  WriteFileUnder(root, "Data/Interface/mini_map_ui_line.OZJ", WrapImage(EncodeJpeg(32, 8, 3, rgb), kOzjPrefix));
}

}  // namespace qx::test
