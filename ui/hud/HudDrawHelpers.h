// The drawing steps the look-6 HUD's flat panels (the top bar, the room
// list, the quest tracker, the skill panel) are made of: an untextured
// rectangle in a colour, the inset box, and a text in a font, colour and box
// without a background.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::hud {

void FillHudRect(float x, float y, float w, float h, float r, float g, float b, float a);
// A dark box of the alpha with a one-unit gold line along its top and bottom.
void RenderInsetBox(float x, float y, float w, float h, float alpha);
// True while the texture slot holds image data. The first call that finds
// the slot empty loads the picture into it (`tried` remembers that call), so
// a picture another panel loaded is shared and a missing one is read once.
bool EnsureHudPicture(int32_t index, const char* picture, bool reportFailure, bool& tried);
// The HUD's text in a box; RenderHudText is the call with alignment 3 (centred).
// Font is a kit font code; the alignment is the classic code (1 left, 3 centred, 4 right).
void DrawHudText(int font, uint32_t color, float x, float y, float w, float h, const std::string& text, int alignment);

}  // namespace qx::ui::hud
