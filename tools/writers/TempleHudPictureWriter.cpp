#include "tools/writers/TempleHudPictureWriter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

class Picture {
 public:
  Picture(int w, int h, Rgba fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4) { Fill(0, 0, w, h, fill); }
  void Fill(int x0, int y0, int rw, int rh, Rgba c) {
    for (int y = y0; y < y0 + rh && y < h_; ++y)
      for (int x = x0; x < x0 + rw && x < w_; ++x) {
        uint8_t* t = &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
        t[0] = c.r, t[1] = c.g, t[2] = c.b, t[3] = c.a;
      }
  }
  // A frame of width t around the rectangle.
  void Frame(int x0, int y0, int rw, int rh, int t, Rgba c) {
    Fill(x0, y0, rw, t, c);
    Fill(x0, y0 + rh - t, rw, t, c);
    Fill(x0, y0, t, rh, c);
    Fill(x0 + rw - t, y0, t, rh, c);
  }
  void WriteTga(const std::filesystem::path& root, const std::string& name) const {
    WriteFileUnder(root, "Data/Interface/" + name + ".OZT", WrapImage(EncodeTga(w_, h_, 4, px_), kOztPrefix));
  }
  void WriteJpg(const std::filesystem::path& root, const std::string& name) const {
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < px_.size(); i += 4) rgb.insert(rgb.end(), {px_[i], px_[i + 1], px_[i + 2]});
    WriteFileUnder(root, "Data/Interface/" + name + ".OZJ", WrapImage(EncodeJpeg(w_, h_, 3, rgb), kOzjPrefix));
  }

 private:
  int w_, h_;
  std::vector<uint8_t> px_;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kGold{200, 160, 70, 255};
constexpr Rgba kPanel{28, 24, 34, 230};
constexpr Rgba kSand{150, 128, 88, 255};
constexpr Rgba kPath{104, 88, 62, 255};
constexpr Rgba kTeam0{90, 150, 240, 255};
constexpr Rgba kTeam1{240, 90, 70, 255};

// A seven-segment digit in the 56 x 66 cell of a 64 x 128 picture.
Picture Digit(int digit, Rgba colour) {
  static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  Picture p(64, 128, kClear);
  const uint8_t s = kSegments[digit];
  const int l = 10, r = 40, t = 6, m = 30, b = 54, k = 7;
  if (s & 0x01) p.Fill(l, t, r - l + k, k, colour);
  if (s & 0x02) p.Fill(r, t, k, m - t + k, colour);
  if (s & 0x04) p.Fill(r, m, k, b - m + k, colour);
  if (s & 0x08) p.Fill(l, b, r - l + k, k, colour);
  if (s & 0x10) p.Fill(l, m, k, b - m + k, colour);
  if (s & 0x20) p.Fill(l, t, k, m - t + k, colour);
  if (s & 0x40) p.Fill(l, m, r - l + k, k, colour);
  return p;
}

// A small square marker in the used part of its picture.
void Marker(const std::filesystem::path& root, const std::string& name, int size, int used, Rgba colour) {
  Picture p(size, size, kClear);
  p.Fill(0, 0, used, used, {20, 20, 20, 255});
  p.Fill(1, 1, used - 2, used - 2, colour);
  p.WriteTga(root, name);
}

}  // namespace

void WriteTempleHudPictures(const std::filesystem::path& root) {
  // The clock frame: 134 x 37 of 256 x 64.
  Picture clock(256, 64, kClear);
  clock.Fill(0, 0, 134, 37, kPanel);
  clock.Frame(0, 0, 134, 37, 2, kGold);
  clock.WriteTga(root, "newui_ctgametimeframe");
  // The map: sand with the temple's two crossing ways; its frame (128 x 165
  // of 128 x 256) leaves the map's 128 x 128 free from row 31.
  Picture map(128, 128, kSand);
  map.Fill(0, 58, 128, 12, kPath);
  map.Fill(58, 0, 12, 128, kPath);
  map.WriteJpg(root, "newui_ctminmap");
  Picture frame(128, 256, kClear);
  frame.Frame(0, 0, 128, 165, 3, kGold);
  frame.Fill(0, 0, 128, 31, kPanel);
  frame.Frame(0, 0, 128, 31, 2, kGold);
  frame.WriteTga(root, "newui_ctminmapframe");
  // The skill panel: 128 x 53 of 128 x 64.
  Picture skills(128, 64, kClear);
  skills.Fill(0, 0, 128, 53, kPanel);
  skills.Frame(0, 0, 128, 53, 2, kGold);
  skills.WriteTga(root, "newui_ctskillframe");
  // The buttons: normal, over and pressed frames stacked.
  const auto button = [&](const std::string& name, int w, int h, Rgba face) {
    Picture p(w, h * 3, face);
    for (int k = 0; k < 3; ++k) p.Frame(0, k * h, w, h, 1, k == 1 ? Rgba{255, 230, 150, 255} : kGold);
    p.WriteJpg(root, name);
  };
  button("newui_Bt_clearness_illusion", 38, 24, {70, 70, 90, 255});
  button("newui_ctskillup", 15, 13, {60, 110, 60, 255});
  button("newui_ctskilldown", 15, 13, {110, 60, 60, 255});
  // The markers: members, NPCs and storages of both teams, the relic and the hero.
  Marker(root, "newui_ctminmap_TeamA_member", 8, 7, kTeam0);
  Marker(root, "newui_ctminmap_TeamB_member", 8, 7, kTeam1);
  Marker(root, "newui_ctminmap_TeamA_npc", 16, 9, kTeam0);
  Marker(root, "newui_ctminmap_TeamB_npc", 16, 9, kTeam1);
  Marker(root, "newui_ctminmap_TeamA_box", 16, 8, kTeam0);
  Marker(root, "newui_ctminmap_TeamB_box", 16, 8, kTeam1);
  Marker(root, "newui_ctminmap_Relic", 16, 14, {250, 220, 60, 255});
  Marker(root, "newui_ctminmap_Hero", 16, 11, {250, 250, 250, 255});
  // The banner: each team's ten digits, the separator, the two words and the sides.
  for (int d = 0; d < 10; ++d) {
    Digit(d, kTeam0).WriteTga(root, "newui_ctscorealliednum" + std::to_string(d));
    Digit(d, kTeam1).WriteTga(root, "newui_ctscoreillusionnum" + std::to_string(d));
  }
  Picture vs(32, 64, kClear);
  vs.Fill(6, 18, 8, 8, kGold);
  vs.WriteTga(root, "newui_ctscorevs1");
  Picture versus(64, 32, kClear);
  versus.Fill(4, 4, 41, 19, kGold);
  versus.WriteTga(root, "newui_ctscorevs0");
  for (const auto& [name, colour] : {std::pair<const char*, Rgba>{"newui_ctscorealliedgaail", kTeam0},
                                     std::pair<const char*, Rgba>{"newui_ctscoreillsiongaail", kTeam1}}) {
    Picture word(64, 64, kClear);
    word.Fill(2, 8, 36, 20, colour);
    word.WriteTga(root, name);
  }
  // The result window's pictures: 352 x 115 of 512 x 128, a gold or a grey banner.
  for (const auto& [name, colour] : {std::pair<const char*, Rgba>{"illusion_success", {230, 190, 80, 255}},
                                     std::pair<const char*, Rgba>{"illusion_failure", {120, 120, 130, 255}}}) {
    Picture banner(512, 128, kClear);
    banner.Fill(0, 20, 352, 75, kPanel);
    banner.Frame(0, 20, 352, 75, 4, colour);
    banner.Fill(120, 48, 112, 18, colour);
    banner.WriteTga(root, name);
  }
  for (const char* side : {"newui_ctscoreleft", "newui_ctscoreright"}) {
    Picture piece(128, 128, kClear);
    piece.Frame(4, 4, 59, 117, 4, kGold);
    piece.WriteTga(root, side);
  }
}

}  // namespace qx::test
