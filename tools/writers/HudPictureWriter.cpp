/*
 * Paints pictures as RGBA texels in memory and writes them into a game folder as wrapped TGA
 * (.OZT) or JPEG (.OZJ) files. Small painters fill flat colours, rectangles and framed cells,
 * larger ones compose whole sheets from them, and WriteHudPictures hands the buffers to WriteTga
 * or WriteJpg one path after another. Painting overwrites the texel, alpha included, and does not
 * blend, so the later step wins and an opening has to be cut after the fill. A buffer carries no
 * size of its own: the width and height passed beside it must be those it was painted with.
 */
#include "tools/writers/HudPictureWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

constexpr char kSolstice[] = "Data/Interface/SolsticeHUD/";

// Gives w * h texels of one colour, opaque unless an alpha is passed. With alpha 0 it is the empty
// canvas that the slot frame, the check box and the faction marks are drawn on.
std::vector<uint8_t> Fill(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (size_t i = 0; i < out.size(); i += 4) out[i] = r, out[i + 1] = g, out[i + 2] = b, out[i + 3] = a;
  return out;
}

// Rows lie top to bottom without padding, four bytes a texel. Nothing is checked here: x must be
// below w, or the texel lands in the next row, and y must be inside the buffer. PaintRect clips
// before calling; the other painters keep their loops within the sheet.
void SetTexel(std::vector<uint8_t>& px, int w, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t* t = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  t[0] = r, t[1] = g, t[2] = b, t[3] = a;
}

// Clips to the sheet and cuts both edges down to whole texels, the right and bottom ones
// exclusive. A rectangle at x 732.25 of width 47 ends at 779.25 and so covers texels 732 to 778,
// still 47 of them.
void PaintRect(std::vector<uint8_t>& px, int w, int h, float x0, float y0, float rw, float rh, uint8_t r, uint8_t g,
               uint8_t b, uint8_t a) {
  for (int y = static_cast<int>(y0); y < static_cast<int>(y0 + rh) && y < h; ++y)
    for (int x = static_cast<int>(x0); x < static_cast<int>(x0 + rw) && x < w; ++x)
      if (x >= 0 && y >= 0) SetTexel(px, w, x, y, r, g, b, a);
}

// Sets colour and alpha to 0, which turns opaque art into a transparent opening; painting with
// alpha 0 works as an eraser because nothing is blended.
void ClearRect(std::vector<uint8_t>& px, int w, int h, float x0, float y0, float rw, float rh) {
  PaintRect(px, w, h, x0, y0, rw, rh, 0, 0, 0, 0);
}

// A sunken slot: an opaque well in the slot colour inside a two-texel lighter rim, so
// nothing of the world shows through an empty slot.
void PaintSlot(std::vector<uint8_t>& px, int w, int h, float x0, float y0, float rw, float rh) {
  // The rim is painted as a full rectangle and the well over its middle, so the order matters. A
  // 58 x 60 slot keeps a well of 54 x 56.
  PaintRect(px, w, h, x0, y0, rw, rh, 90, 82, 70, 255);
  PaintRect(px, w, h, x0 + 2, y0 + 2, rw - 4, rh - 4, kHudSlotColor[0], kHudSlotColor[1], kHudSlotColor[2], 255);
}

// Keeps the alpha channel, so art with openings or transparent surroundings has to go through here
// and not through WriteJpg.
void WriteTga(const std::filesystem::path& root, const std::string& relative, int w, int h,
              const std::vector<uint8_t>& rgba) {
  WriteFileUnder(root, relative, WrapImage(EncodeTga(w, h, 4, rgba, true), kOztPrefix));
}

// Drops the alpha byte of each texel, as the picture is encoded with three channels. A transparent
// texel would come out in its stored colour, so the callers here pass opaque pictures only.
void WriteJpg(const std::filesystem::path& root, const std::string& relative, int w, int h,
              const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
  WriteFileUnder(root, relative, WrapImage(EncodeJpeg(w, h, 3, rgb), kOzjPrefix));
}

// A sheet of frames stacked in rows and columns; each frame a panel with a lighter edge.
std::vector<uint8_t> Frames(int cellW, int cellH, int columns, int rows, uint8_t r, uint8_t g, uint8_t b) {
  const int w = cellW * columns, h = cellH * rows;
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x % cellW, cy = y % cellH;
      const bool edge = cx < 2 || cy < 2 || cx >= cellW - 2 || cy >= cellH - 2;
      // Each column is 25 lighter than the one to its left and the two-texel edge another 50,
      // while rows do not differ. The sums are capped at 255 before the cast, which would
      // otherwise wrap to a dark value: in the notification sheet column 7 lifts blue 110 by 175
      // to 285, stored as 255.
      const int lift = (x / cellW) * 25 + (edge ? 50 : 0);
      SetTexel(px, w, x, y, static_cast<uint8_t>(std::min(255, r + lift)), static_cast<uint8_t>(std::min(255, g + lift)),
               static_cast<uint8_t>(std::min(255, b + lift)), 255);
    }
  return px;
}

// The main-menu sheet: the 256-texel panel tiled over the sheet, and in it
// the windows' close button (20 x 23 texels at 318) in its three states:
// plain at 548, under the mouse at 568, pressed at 588, each a light cross
// on its own dark red button, so the mark reads in every state.
std::vector<uint8_t> MainMenuSheet() {
  constexpr int kSide = 1024;
  // One panel is made and repeated by taking the coordinates modulo 256, so its lighter edge forms
  // a grid over the sheet. The buttons must be painted after this tiling, or the panels would
  // cover them.
  const std::vector<uint8_t> cell = Frames(256, 256, 1, 1, 30, 30, 40);
  std::vector<uint8_t> px(static_cast<size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const uint8_t* t = &cell[(static_cast<size_t>(y % 256) * 256 + static_cast<size_t>(x % 256)) * 4];
      SetTexel(px, kSide, x, y, t[0], t[1], t[2], t[3]);
    }
  constexpr int kCloseTop = 318, kCloseW = 20, kCloseH = 23;
  struct CloseState {
    int left;
    uint8_t back[3], mark;
  };
  // The left edges lie 20 texels apart, exactly kCloseW, so the three buttons touch without
  // overlapping.
  const CloseState states[] = {{548, {110, 34, 30}, 225}, {568, {160, 48, 40}, 255}, {588, {80, 24, 22}, 205}};
  for (const CloseState& state : states)
    for (int y = 0; y < kCloseH; ++y)
      for (int x = 0; x < kCloseW; ++x) {
        const bool edge = x == 0 || y == 0 || x == kCloseW - 1 || y == kCloseH - 1;
        // The cross's two strokes, three texels thick, corner to corner with a margin of four.
        const float u = (static_cast<float>(x) + 0.5f - 4.0f) / (kCloseW - 8.0f);
        // u and v run from 0 to 1 over the 12 x 15 texels inside the margin, measured at texel
        // centres, so the diagonals are simply u = v and u + v = 1 although the button is not
        // square.
        const float v = (static_cast<float>(y) + 0.5f - 4.0f) / (kCloseH - 8.0f);
        const bool inside = u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
        const float across = static_cast<float>(kCloseW - 8);
        // The distance from a diagonal is scaled back to texels along the row. In row 4, v is
        // 0.033: x 5 has u 0.125, which is 1.1 texels away and marked, while x 6 has u 0.208, 2.1
        // away, and keeps the button colour.
        const bool mark = inside && (std::fabs(u - v) * across <= 1.6f || std::fabs(u + v - 1.0f) * across <= 1.6f);
        // The lift needs no cap: the brightest back value is 160, which gives 200.
        const uint8_t lift = edge ? 40 : 0;
        if (mark)
          SetTexel(px, kSide, state.left + x, kCloseTop + y, state.mark, state.mark, state.mark, 255);
        else
          SetTexel(px, kSide, state.left + x, kCloseTop + y, static_cast<uint8_t>(state.back[0] + lift),
                   static_cast<uint8_t>(state.back[1] + lift), static_cast<uint8_t>(state.back[2] + lift), 255);
      }
  return px;
}

// The cell tiles of one skill sheet: coloured per cell, or grey when dimmed.
std::vector<uint8_t> SkillSheet(int sheet, bool dimmed) {
  // The cells take 12 x 20 = 240 by 9 x 28 = 252 texels, so a strip of 16 at the right and 4 at
  // the bottom stays black.
  std::vector<uint8_t> px = Fill(256, 256, 0, 0, 0);
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 12; ++column) {
      uint8_t rgb[3];
      SkillCellColor(sheet, column, row, rgb);
      if (dimmed) {
        // Dividing the sum of three channels by 6 gives half their average, so the grey is also
        // darker than the colour. Cell (0, 0) of sheet 1 is 60, 60, 125, which makes 245 / 6 = 40.
        const auto grey = static_cast<uint8_t>((rgb[0] + rgb[1] + rgb[2]) / 6);
        rgb[0] = rgb[1] = rgb[2] = grey;
      }
      // Each tile is 18 x 26 and leaves a one-texel black border in its cell, so neighbouring
      // tiles are two texels apart.
      for (int y = row * 28 + 1; y < row * 28 + 27; ++y)
        for (int x = column * 20 + 1; x < column * 20 + 19; ++x) SetTexel(px, 256, x, y, rgb[0], rgb[1], rgb[2], 255);
    }
  return px;
}

}  // namespace

// The list is built on the first call and shared afterwards, so the reference stays valid for the
// callers. WriteHudPictures states these paths and sizes again by hand; a change to a picture
// listed here has to be made in both places.
const std::vector<HudPictureFile>& HudPictureFiles() {
  static const std::vector<HudPictureFile> files = {
      {std::string(kSolstice) + "UI_HUD_Base_1.OZT", 1224, 180},
      {std::string(kSolstice) + "UI_HUD_LIFE.OZT", 912, 1520},
      {std::string(kSolstice) + "UI_HUD_LIFE_POISON.OZT", 912, 1520},
      {std::string(kSolstice) + "UI_HUD_MANA.OZT", 912, 1520},
      {std::string(kSolstice) + "UI_HUD_SD_Empty.OZT", 346, 11},
      {std::string(kSolstice) + "UI_HUD_SD.OZT", 346, 11},
      {std::string(kSolstice) + "UI_HUD_AG.OZT", 346, 11},
      {std::string(kSolstice) + "UI_Buttons.OZT", 516, 280},
      {std::string(kSolstice) + "UI_SkillsSecondPage.OZT", 324, 19},
      {std::string(kSolstice) + "Slot_Selected.OZT", 52, 52},
      {std::string(kSolstice) + "ActionBarsView_I2B0.OZT", 1408, 8},
      {std::string(kSolstice) + "ActionBarsView_I2B6.OZT", 1408, 8},
      {std::string(kSolstice) + "ActionBarsView_I2AC.OZT", 1448, 10},
      {std::string(kSolstice) + "ActionBarsView_I2BB.OZT", 24, 16},
      {std::string(kSolstice) + "ActionBarsView_I2BE.OZT", 120, 40},
      {std::string(kSolstice) + "ActionBarsView_I2B3.OZT", 32, 32},
      {std::string(kSolstice) + "UI_MainMenuIcons.OZT", 256, 64},
      {std::string(kSolstice) + "UI_HelperSettingsButton.OZT", 105, 35},
      {std::string(kSolstice) + "UI_HUD_NOTIFICATIONS.OZT", 576, 72},
      {std::string(kSolstice) + "NotificationsAnimation.OZT", 64, 64},
      {"Data/Interface/SolsticeUI/main_menu.OZT", 1024, 1024},
      {"Data/Interface/SolsticeUI/solstice_msgbox.OZT", 524, 128},
      {"Data/Interface/SolsticeUI/solstice_invasion_bar.OZT", 256, 32},
      {"Data/Interface/collection.OZT", 32, 32},
      {"Data/Interface/hudsearchparty.OZT", 32, 32},
      {"Data/Interface/newui_skill.OZJ", 256, 256},
      {"Data/Interface/newui_skill2.OZJ", 256, 256},
      {"Data/Interface/newui_command.OZJ", 256, 256},
      {"Data/Interface/newui_skill3.OZJ", 256, 256},
      {"Data/Interface/newui_skillbox.OZJ", 32, 64},
      {"Data/Interface/newui_skillbox2.OZJ", 32, 64},
      {"Data/Interface/newui_non_skill.OZJ", 256, 256},
      {"Data/Interface/newui_non_skill2.OZJ", 256, 256},
      {"Data/Interface/newui_non_command.OZJ", 256, 256},
      {"Data/Interface/newui_non_skill3.OZJ", 256, 256},
      {"Data/Interface/Minimap_positionA.OZT", 32, 32},
      {"Data/Interface/Minimap_positionB.OZT", 32, 32},
      {"Data/Interface/MacroUI/Minimap_positionC.OZT", 128, 32},
      {"Data/Interface/MacroUI/Minimap_positionExt.OZT", 128, 32},
      {"Data/Interface/MacroUI/MacroUI_Setup.OZT", 32, 64},
      {"Data/Interface/MacroUI/MacroUI_Start.OZT", 32, 64},
      {"Data/Interface/MacroUI/MacroUI_Stop.OZT", 32, 64},
      {"Data/Interface/MacroUI/MacroUI_Settings.OZT", 32, 64},
      {"Data/Interface/HUD/Menu1.OZT", 32, 64},
  };
  return files;
}

// All 60 frames hold the same disc, so an animation running over the sheet shows no change. The
// buffer starts at zero, which leaves the texels outside the discs transparent.
std::vector<uint8_t> HudOrbSheetPixels(const uint8_t (&rgb)[3]) {
  constexpr int kCell = 152, kW = kCell * 6, kH = kCell * 10;
  std::vector<uint8_t> px(static_cast<size_t>(kW) * kH * 4, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The centre 75.5 lies midway between texels 75 and 76 of the 152-texel cell, which keeps
      // the disc symmetric. With radius 74 it covers texels 2 to 149, so two clear texels remain
      // on each side and frames never touch.
      const float dx = static_cast<float>(x % kCell) - 75.5f, dy = static_cast<float>(y % kCell) - 75.5f;
      if (dx * dx + dy * dy <= 74.0f * 74.0f) SetTexel(px, kW, x, y, rgb[0], rgb[1], rgb[2], 255);
    }
  return px;
}

// Works from the back to the front: opaque base, round orb openings, top rim, bar openings, then
// slots. The rectangular openings must follow the loop, because the first one starts at the top
// edge and has to cut through the rim painted there.
std::vector<uint8_t> HudBasePixels() {
  constexpr int kW = 1224, kH = 180;
  std::vector<uint8_t> px = Fill(kW, kH, kHudBaseColor[0], kHudBaseColor[1], kHudBaseColor[2]);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Both orb openings are tested for each texel, with radius 72 around height 90.5. They begin
      // at about row 18, so the three-row rim below does not run into them.
      for (float cx : {204.5f, 1020.5f}) {
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - 90.5f;
        if (dx * dx + dy * dy <= 72.0f * 72.0f) SetTexel(px, kW, x, y, 0, 0, 0, 0);
      }
      // A lighter rim along the top edge.
      if (y < 3) SetTexel(px, kW, x, y, 120, 110, 90, 255);
    }
  // The bars draw under the base and show through their openings, and the buff icon
  // bar stands over the world above the left bar, in a notch of the top edge that the
  // world above runs into (a closed box round it read as a hole through the HUD);
  // every slot is an opaque well, so a monster behind the HUD stays hidden.
  ClearRect(px, kW, kH, 296, 0, 294, 70);
  // These two openings are nine rows high, 73 to 81, and end above the slots, which start at row
  // 97.
  ClearRect(px, kW, kH, 274, 73, 305, 9);
  ClearRect(px, kW, kH, 638, 73, 308, 9);
  // A step of 65 leaves seven texels of base between the 58-wide slots; the last one ends at 608,
  // before the single slot at 617.
  for (int i = 0; i < 5; ++i) PaintSlot(px, kW, kH, 291.0f + 65.0f * static_cast<float>(i), 97, 58, 60);
  PaintSlot(px, kW, kH, 617, 97, 58, 60);
  // The step of 51.25 is cut down to whole texels by PaintRect, so the left edges fall at 681,
  // 732, 783, 834 and 886. Each slot stays 47 wide, as both its edges carry the same fraction.
  for (int i = 0; i < 5; ++i) PaintSlot(px, kW, kH, 681.0f + 51.25f * static_cast<float>(i), 112, 47, 47);
  return px;
}

// Columns change only red, rows only green and sheets only blue, so a colour tells which cell it
// came from. The values fit a byte for the cells drawn here, up to 225, 220 and 230 at column 11,
// row 8, sheet 4; sheet 5 would give 265 and wrap to 9.
void SkillCellColor(int sheet, int column, int row, uint8_t (&rgb)[3]) {
  rgb[0] = static_cast<uint8_t>(60 + 15 * column);
  rgb[1] = static_cast<uint8_t>(60 + 20 * row);
  rgb[2] = static_cast<uint8_t>(90 + 35 * sheet);
}

namespace {

// A faction's mark atlas: 5 columns of 50 x 69 cells, rank level 14 first;
// each mark a shield in the faction's colour with a gold rim, carrying one
// gold pip for each level above the lowest.
std::vector<uint8_t> FactionMarkAtlas(uint8_t r, uint8_t g, uint8_t b) {
  constexpr int kW = 256, kCellW = 50, kCellH = 69;
  std::vector<uint8_t> px = Fill(kW, kW, 0, 0, 0, 0);
  // The outline in cell coordinates: straight sides from x 6 to 44 down to row 46, then tapering
  // to the single texel x 25 at row 64. The slope is compared in whole numbers: at row 55, 9 * 19
  // = 171 allows a distance of 9 from the middle, x 16 to 34. It reads no texels, so the rim test
  // may ask about points outside the cell.
  const auto inside = [](int x, int y) {
    if (y < 4 || y > 64 || x < 6 || x > 44) return false;
    return y <= 46 || std::abs(x - 25) * 18 <= (64 - y) * 19;
  };
  for (int t = 0; t < 14; ++t) {
    // Mark 0 gets 13 pips and mark 13 none. Mark 7, for example, sits in column 2 of row 1, at
    // (100, 69), and carries 6 pips.
    const int left = (t % 5) * kCellW, top = (t / 5) * kCellH, pips = 13 - t;
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x) {
        if (!inside(x, y)) continue;
        // A texel belongs to the rim when a step of two in one of the four directions leaves the
        // shield, which gives the rim its thickness of two along the straight sides.
        const bool rim = !inside(x - 2, y) || !inside(x + 2, y) || !inside(x, y - 2) || !inside(x, y + 2);
        // Pips are 5 x 5 squares every 8 texels, numbered along rows of five. The number means
        // nothing left of x 7 or above row 10, where the division rounds toward zero, so onPip
        // checks those limits as well. Six pips fill the first row and one place of the second.
        const int pip = ((y - 10) / 8) * 5 + (x - 7) / 8;
        const bool onPip = y >= 10 && x >= 7 && (x - 7) % 8 < 5 && (y - 10) % 8 < 5 && (x - 7) / 8 < 5 && pip < pips;
        if (rim || onPip) SetTexel(px, kW, left + x, top + y, 240, 200, 80, 255);
        else SetTexel(px, kW, left + x, top + y, r, g, b, 255);
      }
  }
  return px;
}

}  // namespace

void WriteHudPictures(const std::filesystem::path& root) {
  const std::string s = kSolstice;
  WriteTga(root, s + "UI_HUD_Base_1.OZT", 1224, 180, HudBasePixels());
  WriteTga(root, s + "UI_HUD_LIFE.OZT", 912, 1520, HudOrbSheetPixels(kHudLifeColor));
  WriteTga(root, s + "UI_HUD_LIFE_POISON.OZT", 912, 1520, HudOrbSheetPixels(kHudPoisonColor));
  WriteTga(root, s + "UI_HUD_MANA.OZT", 912, 1520, HudOrbSheetPixels(kHudManaColor));
  WriteTga(root, s + "UI_HUD_SD_Empty.OZT", 346, 11, Fill(346, 11, 24, 22, 28));
  WriteTga(root, s + "UI_HUD_SD.OZT", 346, 11, Fill(346, 11, 230, 190, 50));
  WriteTga(root, s + "UI_HUD_AG.OZT", 346, 11, Fill(346, 11, 60, 200, 210));
  // The buttons' pictures fill only the lower half of their cells.
  std::vector<uint8_t> buttons = Frames(172, 56, 3, 5, 70, 50, 30);
  // Rows 0 to 27 of each 56-row cell are made transparent after the frames are painted, which also
  // removes the cell's top edge; the side and bottom edges remain in rows 28 to 55.
  for (int y = 0; y < 280; ++y)
    if (y % 56 < 28)
      for (int x = 0; x < 516; ++x) SetTexel(buttons, 516, x, y, 0, 0, 0, 0);
  WriteTga(root, s + "UI_Buttons.OZT", 516, 280, buttons);
  WriteTga(root, s + "UI_SkillsSecondPage.OZT", 324, 19, Fill(324, 19, 90, 80, 60));
  std::vector<uint8_t> frame = Fill(52, 52, 0, 0, 0, 0);
  // Only a three-texel border is painted; the 46 x 46 middle stays transparent.
  for (int y = 0; y < 52; ++y)
    for (int x = 0; x < 52; ++x)
      if (x < 3 || y < 3 || x >= 49 || y >= 49) SetTexel(frame, 52, x, y, 250, 210, 80, 255);
  WriteTga(root, s + "Slot_Selected.OZT", 52, 52, frame);
  WriteTga(root, s + "ActionBarsView_I2B0.OZT", 1408, 8, Fill(1408, 8, 200, 120, 230));
  WriteTga(root, s + "ActionBarsView_I2B6.OZT", 1408, 8, Fill(1408, 8, 240, 170, 60));
  WriteTga(root, s + "ActionBarsView_I2AC.OZT", 1448, 10, Fill(1448, 10, 16, 14, 20));
  WriteTga(root, s + "ActionBarsView_I2BB.OZT", 24, 16, Fill(24, 16, 150, 140, 120));
  WriteTga(root, s + "ActionBarsView_I2BE.OZT", 120, 40, Frames(120, 40, 1, 1, 60, 54, 70));
  WriteTga(root, s + "ActionBarsView_I2B3.OZT", 32, 32, Fill(32, 32, 60, 60, 60));
  WriteTga(root, s + "UI_MainMenuIcons.OZT", 256, 64, Frames(32, 32, 8, 2, 60, 80, 100));
  WriteTga(root, s + "UI_HelperSettingsButton.OZT", 105, 35, Frames(35, 35, 3, 1, 80, 70, 40));
  WriteTga(root, s + "UI_HUD_NOTIFICATIONS.OZT", 576, 72, Frames(72, 72, 8, 1, 50, 90, 110));
  WriteTga(root, s + "NotificationsAnimation.OZT", 64, 64, Fill(64, 64, 200, 60, 60));
  WriteTga(root, "Data/Interface/SolsticeUI/main_menu.OZT", 1024, 1024, MainMenuSheet());
  WriteTga(root, "Data/Interface/SolsticeUI/solstice_msgbox.OZT", 524, 128, Frames(524, 128, 1, 1, 30, 30, 40));
  WriteTga(root, "Data/Interface/SolsticeUI/solstice_invasion_bar.OZT", 256, 32, Fill(256, 32, 90, 30, 30));
  WriteTga(root, "Data/Interface/collection.OZT", 32, 32, Fill(32, 32, 120, 90, 40));
  WriteTga(root, "Data/Interface/hudsearchparty.OZT", 32, 32, Fill(32, 32, 40, 90, 120));
  // The sheet number sets the blue of the tiles. A dimmed file must use the number of its coloured
  // partner, so that its greys derive from the same colours. JPEG is lossy, so decoded tiles may
  // differ slightly from SkillCellColor.
  WriteJpg(root, "Data/Interface/newui_command.OZJ", 256, 256, SkillSheet(1, false));
  WriteJpg(root, "Data/Interface/newui_skill.OZJ", 256, 256, SkillSheet(2, false));
  WriteJpg(root, "Data/Interface/newui_skill2.OZJ", 256, 256, SkillSheet(3, false));
  WriteJpg(root, "Data/Interface/newui_skill3.OZJ", 256, 256, SkillSheet(4, false));
  WriteJpg(root, "Data/Interface/newui_non_command.OZJ", 256, 256, SkillSheet(1, true));
  WriteJpg(root, "Data/Interface/newui_non_skill.OZJ", 256, 256, SkillSheet(2, true));
  WriteJpg(root, "Data/Interface/newui_non_skill2.OZJ", 256, 256, SkillSheet(3, true));
  WriteJpg(root, "Data/Interface/newui_non_skill3.OZJ", 256, 256, SkillSheet(4, true));
  WriteJpg(root, "Data/Interface/newui_skillbox.OZJ", 32, 64, Frames(32, 64, 1, 1, 60, 50, 40));
  WriteJpg(root, "Data/Interface/newui_skillbox2.OZJ", 32, 64, Frames(32, 64, 1, 1, 90, 80, 40));
  // The hero position box in the top-left corner and its helper buttons.
  WriteTga(root, "Data/Interface/Minimap_positionA.OZT", 32, 32, Fill(32, 32, 40, 36, 30));
  WriteTga(root, "Data/Interface/Minimap_positionB.OZT", 32, 32, Fill(32, 32, 40, 36, 30));
  WriteTga(root, "Data/Interface/MacroUI/Minimap_positionC.OZT", 128, 32, Fill(128, 32, 40, 36, 30));
  WriteTga(root, "Data/Interface/MacroUI/Minimap_positionExt.OZT", 128, 32, Fill(128, 32, 40, 36, 30));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_Setup.OZT", 32, 64, Frames(32, 64, 1, 1, 90, 80, 50));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_Start.OZT", 32, 64, Frames(32, 64, 1, 1, 50, 120, 50));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_Stop.OZT", 32, 64, Frames(32, 64, 1, 1, 140, 50, 50));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_Settings.OZT", 32, 64, Frames(32, 64, 1, 1, 90, 90, 90));
  WriteTga(root, "Data/Interface/HUD/Menu1.OZT", 32, 64, Frames(32, 64, 1, 1, 90, 90, 90));
  WriteHelperSettingsPictures(root);
  // The party list's row and life bar, the leader's flag and the X, and the
  // party window's life bar behind and in front.
  WriteTga(root, "Data/Interface/newui_party_back.OZT", 128, 32, Fill(128, 32, 60, 44, 30, 200));
  WriteJpg(root, "Data/Interface/newui_party_hpbar.OZJ", 128, 4, Fill(128, 4, 220, 40, 30));
  WriteTga(root, "Data/Interface/newui_party_flag.OZT", 16, 16, Fill(16, 16, 255, 170, 40));
  WriteTga(root, "Data/Interface/newui_party_x.OZT", 16, 16, Frames(16, 16, 1, 1, 150, 30, 30));
  WriteJpg(root, "Data/Interface/newui_party_lifebar01.OZJ", 256, 8, Fill(256, 8, 40, 20, 16));
  WriteJpg(root, "Data/Interface/newui_party_lifebar02.OZJ", 256, 4, Fill(256, 4, 220, 40, 30));
}

void WriteHelperSettingsPictures(const std::filesystem::path& root) {
  // The check box: checked (a lit square in a frame) above unchecked (the frame alone).
  std::vector<uint8_t> check = Fill(16, 32, 0, 0, 0, 0);
  // Two 15 x 15 boxes stand one above the other; the last column and the last two rows of the 16 x
  // 32 picture stay transparent. Only the upper box, y below 15, gets the 7 x 7 mark.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 15; ++x) {
      const int row = y % 15;
      const bool edge = x == 0 || x == 14 || row == 0 || row == 14;
      const bool mark = y < 15 && x >= 4 && x <= 10 && row >= 4 && row <= 10;
      if (edge) SetTexel(check, 16, x, y, 170, 150, 100, 255);
      else if (mark) SetTexel(check, 16, x, y, 255, 200, 80, 255);
      else SetTexel(check, 16, x, y, 20, 18, 14, 255);
    }
  WriteTga(root, "Data/Interface/newui_option_check.OZT", 16, 32, check);
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_OptionButton.OZT", 16, 32, check);
  WriteTga(root, "Data/Interface/newui_guild_tab01.OZT", 64, 32, Fill(64, 32, 45, 38, 28));
  WriteTga(root, "Data/Interface/newui_guild_tab02.OZT", 64, 32, Fill(64, 32, 110, 85, 40));
  WriteTga(root, "Data/Interface/newui_guild_tab03.OZT", 64, 32, Fill(64, 32, 60, 45, 25));
  // The faction ranking's panel behind the hero's rank.
  WriteTga(root, "Data/Interface/newui_gens_rankback.OZT", 256, 128, Fill(256, 128, 40, 32, 24));
  // The two factions' mark atlases, blue and red.
  WriteTga(root, "Data/Interface/Gens_mark_D_new.OZT", 256, 256, FactionMarkAtlas(50, 90, 190));
  WriteTga(root, "Data/Interface/Gens_mark_V_new.OZT", 256, 256, FactionMarkAtlas(190, 50, 40));
  // The NPC dialogue's faction points bar.
  WriteTga(root, "Data/Interface/Gens_point.OZT", 256, 32, Fill(256, 32, 90, 70, 30));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_RangeMinus.OZT", 16, 16, Fill(16, 16, 150, 110, 50));
  // The detail window's threshold bars: a dark track inside a bronze rim, and
  // the amber fill drawn over it to the value's tenth.
  std::vector<uint8_t> track = Fill(128, 16, 28, 22, 16);
  // The rim is one texel wide at the left, two at the top and bottom and six at the right, which
  // leaves the track at x 1 to 121 and y 2 to 13.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 128; ++x)
      if (x == 0 || x >= 122 || y <= 1 || y >= 14) SetTexel(track, 128, x, y, 120, 95, 60, 255);
  WriteTga(root, "Data/Interface/newui_option_volume01.OZT", 128, 16, track);
  WriteTga(root, "Data/Interface/newui_option_volume02.OZT", 128, 16, Fill(128, 16, 220, 150, 40));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_InputNumber.OZT", 32, 16, Fill(32, 16, 230, 225, 210));
  WriteTga(root, "Data/Interface/MacroUI/MacroUI_InputString.OZT", 128, 16, Fill(128, 16, 230, 225, 210));
  // The range digits 1..8, drawn from a 3 x 5 pattern in 3 x 3 texels on a dark plate.
  constexpr uint16_t kDigits[8] = {0x2492, 0x73E7, 0x79E7, 0x49ED, 0x79CF, 0x7BCF, 0x4927, 0x7BEF};
  // Bit 0 is the top left cell of the pattern, and bits run along rows of three. Bit 7 gives
  // column 1, row 2 and so the texels x 6 to 8, y 8 to 10. A digit lies within x 3 to 11 and y 2
  // to 16, and the lower half of the plate stays plain.
  for (int d = 0; d < 8; ++d) {
    std::vector<uint8_t> px = Fill(16, 32, 30, 26, 20);
    for (int bit = 0; bit < 15; ++bit) {
      if ((kDigits[d] >> bit & 1) == 0) continue;
      const int cx = bit % 3, cy = bit / 3;
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) SetTexel(px, 16, 3 + cx * 3 + x, 2 + cy * 3 + y, 255, 210, 120, 255);
    }
    WriteTga(root, "Data/Interface/icon_Rank_" + std::to_string(d + 1) + ".OZT", 16, 32, px);
  }
}

}  // namespace qx::test
