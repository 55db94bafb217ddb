/*
 * Draws the basic pieces of the master skill tree views through the shared kit draw layer and text
 * renderer. Both hold state from one call to the next, so a fill sets its own colour and a text
 * its own font and colours before drawing. Skill numbers are checked against the attribute table
 * before they index it, so an unknown skill is harmless here.
 */
#include "ui/hud/MasterSkillTreeDrawing.h"

#include <cstring>

#include "assets/GameDataTables.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

void MasterFill(float x, float y, float w, float h, int r, int g, int b, int a) {
  SetKitColorBytes(r, g, b, a);
  KitDraw().ColorRect(x, y, w, h, 0.0f, 0, true);
  // The plain rectangle turned texturing off; the pictures and texts after it need it back.
  KitDraw().EnableAlphaTestWhite();
}

void MasterOutline(float x, float y, float w, float h, float t, int r, int g, int b, int a) {
  MasterFill(x, y, w, t, r, g, b, a);
  MasterFill(x, y + h - t, w, t, r, g, b, a);
  MasterFill(x, y, t, h, r, g, b, a);
  MasterFill(x + w - t, y, t, h, r, g, b, a);
}

void MasterIcon(int skill, float x, float y, float w, float h, uint32_t tint) {
  const auto& table = assets::SkillAttributeTable();
  // A skill outside the table gets icon 0. Icon 27 is column 27 % 25 = 2 and row 27 / 25 = 1, so
  // its cell starts at 0.078125 across and 0.0546875 down.
  const int icon =
      skill >= 0 && static_cast<size_t>(skill) < table.size() ? table[static_cast<size_t>(skill)].IconNumber() : 0;
  RenderColoredBitmap(kMasterIconSheet, x, y, w, h, static_cast<float>(icon % 25) * 0.0390625f,
                      static_cast<float>(icon / 25) * 0.0546875f, 0.0390625f, 0.0546875f, tint);
}

void MasterText(int font, uint32_t color, int x, int y, const std::string& text, int width, int alignment) {
  IKitTextRenderer& renderer = KitText();
  renderer.SetFont(font);
  renderer.SetTextColor(color);
  renderer.SetBgColor(0);
  renderer.RenderText(x, y, text.c_str(), width, 0, alignment);
}

std::string MasterSkillName(int skill) {
  const auto& table = assets::SkillAttributeTable();
  if (skill < 0 || static_cast<size_t>(skill) >= table.size()) return "";
  const char* name = table[static_cast<size_t>(skill)].Name();
  // Reads at most 32 bytes, so a name without a terminator in that span still ends.
  return std::string(name, strnlen(name, 32));
}

}  // namespace qx::ui::hud
