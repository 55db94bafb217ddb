/*
 * Turns the kit's font codes into client fonts and hands drawing, colours and measuring to the
 * classic renderer singleton. The adapter keeps no state, so fonts and colours set through the kit
 * stay in that singleton. The registration call puts it in the kit's renderer slot.
 */
#include "ui/kit/KitClassicText.h"

#include <cstring>

#include "app/UiFonts.h"
#include "text/UIRenderText.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

const client::UiFont* FontOfCode(int fontCode) {
  switch (fontCode) {
    case kKitFontBold: return client::UiFontBold;
    case kKitFontBig: return client::UiFontLargeBold;
    case kKitFontFixed: return client::UiFontFixed;
    // Without a title font, titles fall back to the large bold one.
    case kKitFontTitle: return client::UiFontTitle != nullptr ? client::UiFontTitle : client::UiFontLargeBold;
    default: return client::UiFontNormal;
  }
}

class ClassicKitText final : public IKitTextRenderer {
 public:
  void SetFont(int fontCode) override { Renderer().SetFont(FontOfCode(fontCode)); }
  void SetFontHandle(const void* font) override {
    if (font != nullptr) Renderer().SetFont(static_cast<const client::UiFont*>(font));
  }
  const void* GetFontHandle() override { return Renderer().GetFont(); }
  void SetTextColor(uint32_t color) override { Renderer().SetTextColor(color); }
  void SetBgColor(uint32_t color) override { Renderer().SetBgColor(color); }
  uint32_t GetTextColor() const override { return Renderer().GetTextColor(); }
  uint32_t GetBgColor() const override { return Renderer().GetBgColor(); }
  void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment) override {
    Renderer().RenderText(x, y, text, boxWidth, boxHeight, alignment);
  }
  KitTextExtent GetTextExtentPoint(const char* text) override {
    text::TextExtent size;
    // Null text or a failed measurement yields 0 x 0; the null test comes first because strlen
    // cannot take null.
    if (text == nullptr || !Renderer().GetTextExtentPoint(text, static_cast<int>(std::strlen(text)), &size)) return {};
    return {size.cx, size.cy};
  }

 private:
  static text::CUIRenderText& Renderer() { return text::CUIRenderText::GetInstance(); }
};

}  // namespace

void RegisterClassicKitText() {
  // The kit keeps only this pointer, so the object is static to outlive the call.
  static ClassicKitText renderer;
  SetKitTextRenderer(&renderer);
}

}  // namespace qx::ui
