/*
 * Paints simple RGBA pictures in memory and writes them as wrapped JPEG or TGA files under a game
 * folder. The entry point picks one look's function, which sends its pictures through a shared
 * writer, and then adds the pictures that do not depend on that look's folder. The painting
 * helpers all work on tightly packed rows of four bytes per texel, top row first, so the width
 * given to a helper must be the one the buffer was made with.
 */
#include "tests/support/ClassicHudPictureWriter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

using Pixels = std::vector<uint8_t>;

Pixels Fill(int w, int h, const uint8_t (&c)[3], uint8_t a = 255) {
  Pixels out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0; i < out.size(); i += 4) out[i] = c[0], out[i + 1] = c[1], out[i + 2] = c[2], out[i + 3] = a;
  return out;
}

// Does no bounds check: x must be below w and y below the buffer's row count. A wrong w would land
// on another row's texel.
void Set(Pixels& px, int w, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t* t = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  t[0] = r, t[1] = g, t[2] = b, t[3] = a;
}

// The frame colour with a lighter rim along the top.
Pixels Bar(int w, int h) {
  Pixels px = Fill(w, h, kClassicFrameColor);
  // The limit by h keeps the two-row rim inside a picture only one row high.
  for (int y = 0; y < std::min(2, h); ++y)
    for (int x = 0; x < w; ++x) Set(px, w, x, y, 140, 120, 90, 255);
  return px;
}

// Transparent ellipse (texel centre cx, cy, radii rx, ry).
void Opening(Pixels& px, int w, int h, float cx, float cy, float rx, float ry) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Half a texel is added so that the distance is measured from the texel's centre. With
      // Ring(96, 44) the centre is 48: in row 48, texel 4 gives (4.5 - 48) / 44 = -0.989 and is
      // cleared, while texel 3 gives -1.011 and stays, leaving a rim four texels wide at the left.
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
      if (dx * dx + dy * dy <= 1.0f) Set(px, w, x, y, 0, 0, 0, 0);
    }
}

// An orb sheet: cells of the size in columns and rows, each filled with the colour.
Pixels Sheet(int cell, int columns, int rows, const uint8_t (&c)[3]) { return Fill(cell * columns, cell * rows, c); }

// A ring (the orb's frame): opaque frame colour outside the inner radius.
Pixels Ring(int size, float inner) {
  Pixels px = Fill(size, size, kClassicFrameColor);
  Opening(px, size, size, size / 2.0f, size / 2.0f, inner, inner);
  return px;
}

// A button strip of four frames stacked downwards, each lighter.
Pixels Strip(int w, int h) {
  // One factor of 4 is for the channels, the other for the stacked frames; h is the height of a
  // single frame.
  Pixels px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4 * 4);
  for (int y = 0; y < 4 * h; ++y)
    for (int x = 0; x < w; ++x) {
      // Integer division gives the frame index 0 to 3, so the lift is 0, 30, 60 or 90. The last
      // frame's red is 90 + 90 = 180, well within a byte.
      const int lift = (y / h) * 30;
      Set(px, w, x, y, static_cast<uint8_t>(90 + lift), static_cast<uint8_t>(80 + lift), static_cast<uint8_t>(60 + lift), 255);
    }
  return px;
}

// Turns a client-style name into a wrapped file under the root, choosing the encoding from the
// extension alone.
class Writer {
 public:
  explicit Writer(const std::filesystem::path& root) : root_(root) {}
  // A name of the client's with its extension: .jpg wraps a JPEG, .tga a TGA.
  void Put(const std::string& name, int w, int h, const Pixels& rgba) {
    std::string relative = "Data/" + name;
    // Backslashes separate folders only on Windows; elsewhere they would become part of one long
    // file name.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Takes exactly four characters, so names must end in a dot and three letters. Anything but
    // the two JPEG spellings is written as a TGA, which is how "cr_gr2.TGA" ends up as
    // "cr_gr2.OZT".
    const std::string ext = relative.substr(relative.size() - 4);
    const bool jpeg = ext == ".jpg" || ext == ".JPG";
    relative = relative.substr(0, relative.size() - 4) + (jpeg ? ".OZJ" : ".OZT");
    if (jpeg) {
      std::vector<uint8_t> rgb;
      rgb.reserve(rgba.size() / 4 * 3);
      // Alpha is dropped here, so a picture that needs transparency must have a TGA name.
      for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
      WriteFileUnder(root_, relative, WrapImage(EncodeJpeg(w, h, 3, rgb), kOzjPrefix));
    } else {
      WriteFileUnder(root_, relative, WrapImage(EncodeTga(w, h, 4, rgba, true), kOztPrefix));
    }
  }

 private:
  std::filesystem::path root_;
};

void WriteLookZero(Writer& out) {
  out.Put("Interface\\newui_menu01.jpg", 256, 51, Bar(256, 51));
  out.Put("Interface\\newui_menu02.jpg", 128, 51, Bar(128, 51));
  out.Put("Interface\\partCharge1\\newui_menu03.jpg", 256, 51, Bar(256, 51));
  out.Put("Interface\\partCharge1\\newui_menu04.tga", 113, 82, Bar(113, 82));
  out.Put("Interface\\newui_menu02-03.jpg", 160, 40, Bar(160, 40));
  out.Put("Interface\\newui_menu_red.jpg", 64, 64, Fill(64, 64, kClassicLifeColor));
  out.Put("Interface\\newui_menu_green.jpg", 64, 64, Fill(64, 64, {60, 190, 60}));
  out.Put("Interface\\newui_menu_blue.jpg", 64, 64, Fill(64, 64, kClassicManaColor));
  out.Put("Interface\\newui_menu_ag.jpg", 16, 64, Fill(16, 64, kClassicAgColor));
  out.Put("Interface\\newui_menu_sd.jpg", 16, 64, Fill(16, 64, kClassicSdColor));
  for (int i = 1; i <= 5; ++i)
    out.Put("Interface\\partCharge1\\newui_menu_Bt0" + std::to_string(i) + ".jpg", 30, 41 * 4, Strip(30, 41));
}

// The helper buttons' sheet: the start and stop faces side by side in the
// first row (17 texels each from texel 0.5, rows 2..24), the settings face
// below them (rows 26..48).
Pixels HelperButtons() {
  Pixels px = Fill(64, 64, kClassicFrameColor);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Null means the texel keeps the frame colour, as in row 25 between the faces and everything
      // right of column 34. The three ranges do not overlap, so the order of the tests does not
      // matter.
      const uint8_t* c = nullptr;
      if (y >= 2 && y < 25 && x < 17) c = kClassicHelperStartColor;
      if (y >= 2 && y < 25 && x >= 17 && x < 35) c = kClassicHelperStopColor;
      if (y >= 26 && y < 49 && x < 17) c = kClassicHelperSettingsColor;
      if (c != nullptr) Set(px, 64, x, y, c[0], c[1], c[2], 255);
    }
  return px;
}

// The two Menu03 bar pieces go into the Look-1 folder for both looks; everything else follows the
// look's own folder.
void WriteLookOneTwo(Writer& out, int look) {
  const std::string folder = look == 1 ? "Interface\\HUD\\Look-1\\" : "Interface\\HUD\\Look-2\\";
  out.Put(folder + "Menu01_new.jpg", 256, 64, Bar(256, 64));
  out.Put(folder + "Menu02.jpg", 128, 64, Bar(128, 64));
  out.Put("Interface\\HUD\\Look-1\\Menu03_new.jpg", 256, 64, Bar(256, 64));
  out.Put("Interface\\HUD\\Look-1\\Menu03_new_helper.jpg", 256, 64, Bar(256, 64));
  out.Put(folder + "Menu04.tga", 128, 64, Bar(128, 64));
  out.Put(folder + "newui_menu04.tga", 128, 64, Bar(128, 64));
  out.Put(folder + "helper_buttons.tga", 64, 64, HelperButtons());
  out.Put(folder + "Menu_red.jpg", 64, 64, Fill(64, 64, kClassicLifeColor));
  out.Put(folder + "Menu_green.jpg", 64, 64, Fill(64, 64, {60, 190, 60}));
  out.Put(folder + "Menu_blue.jpg", 64, 64, Fill(64, 64, kClassicManaColor));
  out.Put(folder + "Menu03_new_ag.jpg", 16, 64, Fill(16, 64, kClassicAgColor));
  for (const char* name : {"Menu_character.jpg", "Menu_inventory.jpg", "Menu_party.jpg"})
    out.Put(folder + name, 32, 32, Fill(32, 32, {120, 110, 90}));
  out.Put(folder + "Guild.jpg", 64, 32, Fill(64, 32, {120, 110, 90}));
  if (look == 2) {
    out.Put(folder + "menu01_new2.jpg", 64, 32, Fill(64, 32, {120, 110, 90}));
    out.Put(folder + "menu01_new2_SD.jpg", 16, 64, Fill(16, 64, kClassicSdColor));
  }
}

void WriteLookThreeFour(Writer& out, int look) {
  const std::string folder = look == 3 ? "Interface\\HUD\\Look-3\\" : "Interface\\HUD\\Look-4\\";
  // The bar's texels (0, 22) .. (934, 128) cover 640 x 72 units; openings
  // where the two orbs (60 units at x 108 and 465, top at the bar's top) show.
  Pixels bar = Bar(934, 128);
  // Texels per unit, about 1.459 across and 1.472 down. The left orb's centre is at unit 108 + 30
  // = 138, which is texel 201.4, and at 22 + 30 * 1.472 = 66.2 down. The radius of 29 units is one
  // less than the orb's 30, so the bar covers the orb's outer edge.
  const float sx = 934.0f / 640.0f, sy = 106.0f / 72.0f;
  for (float left : {108.0f, 465.0f}) Opening(bar, 934, 128, (left + 30) * sx, 22 + 30 * sy, 29 * sx, 29 * sy);
  out.Put(folder + "newui_menu01.tga", 934, 128, bar);
  out.Put(folder + "newui_menu02.tga", 96, 48, Fill(96, 48, {150, 140, 110}));
  // The looks differ in their orb grid: 8 cells of 128 make a 1024 sheet, 6 cells of 152 a 912
  // one. Cell size and count must multiply to the size passed to Put.
  if (look == 3) {
    out.Put(folder + "newui_menu03.tga", 96, 96, Ring(96, 44));
    out.Put(folder + "newui_menu_red.tga", 1024, 1024, Sheet(128, 8, 8, kClassicLifeColor));
    out.Put(folder + "newui_menu_green.tga", 1024, 1024, Sheet(128, 8, 8, {60, 190, 60}));
    out.Put(folder + "newui_menu_blue.tga", 1024, 1024, Sheet(128, 8, 8, kClassicManaColor));
  } else {
    out.Put(folder + "newui_menu03.tga", 162, 162, Ring(162, 76));
    out.Put(folder + "newui_menu_red.tga", 912, 912, Sheet(152, 6, 6, kClassicLifeColor));
    out.Put(folder + "newui_menu_green.tga", 912, 912, Sheet(152, 6, 6, {60, 190, 60}));
    out.Put(folder + "newui_menu_blue.tga", 912, 912, Sheet(152, 6, 6, kClassicManaColor));
  }
  out.Put(folder + "newui_menu_ag.jpg", 122, 16, Fill(122, 16, kClassicAgColor));
  out.Put(folder + "newui_menu_sd.jpg", 122, 16, Fill(122, 16, kClassicSdColor));
  for (int i = 1; i <= 6; ++i) out.Put(folder + "newui_menu_Bt0" + std::to_string(i) + ".tga", 35, 38 * 4, Strip(35, 38));
}

void WriteLookFive(Writer& out) {
  const std::string folder = "Interface\\HUD\\Look-5\\";
  // Texels (0, 4) .. (988, 180) cover 450 x 80 units at (95, H - 86); the
  // orbs (68 x 65 at x 131 and 442, top H - 80) show through openings.
  Pixels main = Bar(988, 180);
  // About 2.196 and 2.2 texels per unit. The picture starts at unit 95, so the left orb's centre
  // is (131 + 34 - 95) * 2.196 = 153.7 across. The orb's top lies 86 - 80 = 6 units below the
  // picture's, giving 4 + 38.5 * 2.2 = 88.7 down. Radii of 32 and 31 stay inside the orb's half
  // sizes of 34 and 32.5.
  const float sx = 988.0f / 450.0f, sy = 176.0f / 80.0f;
  for (float left : {131.0f, 442.0f})
    Opening(main, 988, 180, (left + 34 - 95) * sx, 4 + (6 + 32.5f) * sy, 32 * sx, 31 * sy);
  out.Put(folder + "Main_IE.tga", 988, 180, main);
  out.Put(folder + "MainBar.tga", 1024, 24, Bar(1024, 24));
  out.Put(folder + "MainBack.tga", 162, 162, Ring(162, 76));
  out.Put(folder + "MainDecor.tga", 120, 39, Fill(120, 39, {150, 140, 110}));
  out.Put(folder + "Menu-Red.tga", 912, 912, Sheet(152, 6, 6, kClassicLifeColor));
  out.Put(folder + "Menu-Green.tga", 912, 912, Sheet(152, 6, 6, {60, 190, 60}));
  out.Put(folder + "Menu-Blue.tga", 912, 912, Sheet(152, 6, 6, kClassicManaColor));
  out.Put(folder + "Menu-AG.tga", 169, 17, Fill(169, 17, kClassicAgColor));
  out.Put(folder + "Menu-SD.tga", 169, 17, Fill(169, 17, kClassicSdColor));
  // Alpha 0 makes this picture wholly transparent.
  out.Put(folder + "none.tga", 4, 4, Fill(4, 4, {0, 0, 0}, 0));
  out.Put("Interface\\SolsticeHUD\\ActionBarsView_I2B0.tga", 1408, 8, Fill(1408, 8, {200, 120, 230}));
}

}  // namespace

// Any look outside 1 to 5 gets the pictures of look 0. Files of another look already under the
// root are not removed.
void WriteClassicHudPictures(const std::filesystem::path& root, int look) {
  Writer out(root);
  switch (look) {
    case 1: case 2: WriteLookOneTwo(out, look); break;
    case 3: case 4: WriteLookThreeFour(out, look); break;
    case 5: WriteLookFive(out); break;
    default: WriteLookZero(out); break;
  }
  out.Put("Interface\\newui_exbar.jpg", 16, 8, Fill(16, 8, {200, 120, 230}));
  out.Put("Interface\\Exbar_Master.jpg", 16, 8, Fill(16, 8, {240, 170, 60}));
  out.Put("Interface\\cr_gr2.TGA", 130, 126, Fill(130, 126, {40, 30, 20}, 220));
  // Looks 1 and 2 get neither of the two round button strips, each four 64-texel frames high.
  if (look != 1 && look != 2) {
    out.Put("Interface\\collection.tga", 64, 64 * 4, Strip(64, 64));
    out.Put("Interface\\hudsearchparty.tga", 64, 64 * 4, Strip(64, 64));
  }
}

}  // namespace qx::test
