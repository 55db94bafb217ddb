/*
 * Selects the font on the kit renderer before drawing; an empty text returns before the font is
 * touched.
 */
#include "ui/seasonpass/SeasonPassDrawing.h"

#include "ui/kit/KitText.h"

namespace qx::ui::seasonpass {

void SeasonText(const std::string& text, int x, int y, int width, uint32_t colour, int font, int alignment) {
  if (text.empty()) return;
  KitText().SetFont(font);
  RenderTextWithColors(text.c_str(), x, y, width, 0, colour, 0, alignment);
}

}  // namespace qx::ui::seasonpass
