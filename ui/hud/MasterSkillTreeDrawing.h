// The drawing helpers the master skill tree views share: plain and outlined
// rectangles in byte colours, a node's icon from the master icon sheet and a
// line of text in a kit font.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::hud {

inline constexpr int32_t kMasterIconSheet = 31552;

constexpr uint32_t MasterRgba(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// Texturing is back on afterwards, so pictures and texts can follow.
void MasterFill(float x, float y, float w, float h, int r, int g, int b, int a = 255);
// Four edges of thickness t inside the rectangle.
void MasterOutline(float x, float y, float w, float h, float t, int r, int g, int b, int a = 255);
// The skill's cell of the icon sheet (25 icons a row), tinted.
void MasterIcon(int skill, float x, float y, float w, float h, uint32_t tint);
void MasterText(int font, uint32_t color, int x, int y, const std::string& text, int width, int alignment);
// The skill table's name of a skill ("" outside the table).
std::string MasterSkillName(int skill);

}  // namespace qx::ui::hud
