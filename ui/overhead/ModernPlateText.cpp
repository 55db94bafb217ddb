/*
 * Measures and draws plate text through the glyph renderer unless another implementation is
 * registered. ModernPlateText() looks at the registered pointer on each call, so a change applies
 * from the next call on. That pointer is not owned: a registered text has to be replaced or reset
 * to null before it is destroyed.
 */
#include "ui/overhead/ModernPlateText.h"

#include <cstring>

#include "text/GlobalRenderText.h"
#include "text/UIRenderText.h"

namespace qx::ui::overhead {

namespace {

// Align code of the glyph renderer: x is the middle of the text.
constexpr int kCentredOnX = 8;

class GlyphAtlasPlateText final : public IModernPlateText {
 public:
  int LineHeight() override { return text::GlobalRenderText::GetInstance().GetLineHeight(); }
  bool Extent(const char* s, int& width) override {
    // Zeroed first, so a caller that ignores a false result still reads a width of 0.
    width = 0;
    if (s == nullptr || s[0] == '\0') return false;
    text::TextSize size;
    if (!text::GlobalRenderText::GetInstance().GetTextExtent(s, static_cast<int>(std::strlen(s)), &size))
      return false;
    width = size.cx;
    return true;
  }
  void DrawCentred(int centreX, int y, const char* s, uint32_t colour) override {
    // The glyph renderer draws in the classic renderer's text colour.
    text::CUIRenderText& facade = text::CUIRenderText::GetInstance();
    // The facade's colour is shared, so it is put back after the draw; otherwise later text would
    // take on the plate's colour.
    const uint32_t saved = facade.GetTextColor();
    facade.SetTextColor(colour);
    text::GlobalRenderText::GetInstance().RenderText(centreX, y, s, 0, 0, kCentredOnX, nullptr, true);
    facade.SetTextColor(saved);
  }
};

GlyphAtlasPlateText g_glyphAtlasText;
IModernPlateText* g_text = nullptr;

}  // namespace

IModernPlateText& ModernPlateText() { return g_text != nullptr ? *g_text : g_glyphAtlasText; }

void SetModernPlateText(IModernPlateText* text) { g_text = text; }

}  // namespace qx::ui::overhead
