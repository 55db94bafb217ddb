/*
 * Stands between the classic windows and the raster back end. The plain drawing methods, in UI
 * units or window pixels, meet in Draw, which translates the text, passes it through the number
 * hook and picks the back end call. The formatted and rainbow methods also call the back end
 * directly, after the same two steps. Font and colours live in the back end, so a setter called
 * before Create or after Destroy has no effect. The diagnostic mode is read at the first question
 * and held until it is reset.
 */
#include "text/UIRenderText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "graphics/GL.h"
#include "graphics/GraphicsPresenter.h"
#include "platform/ClientLogWrite.h"
#include "text/FreeTypeTextBackend.h"
#include "text/GlobalRenderText.h"
#include "text/NumberAnimation.h"
#include "text/TextFontSettings.h"
#include "text/TranslationTable.h"

namespace qx::text {

namespace {

// Negative means the environment has not been asked yet; 0, 1 and 2 are answers.
int g_disableMode = -1;

// Picks the back end call in Draw and, in measure-only mode, whether the size is converted to UI
// units.
enum DrawKind { kDrawText, kDrawNoShadow, kDrawPixels };

constexpr size_t kFormatBufferSize = 1024;
constexpr int kMaxRainbowPrefix = 255;

// The translated text, passed through the number hook.
std::string Displayed(const char* text, int x, int y, int width) {
  // Translation comes first, so the hook sees the words that will be shown and not the lookup
  // text.
  const std::string translated = TranslateText(text);
  return ApplyNumberAnimation(translated.c_str(), x, y, width);
}

// One channel of MakeRainbowColor.
uint8_t RainbowChannel(float v, uint8_t phase, uint8_t centre, uint8_t amplitude, uint8_t frequency) {
  // Approximates sin(frequency * v + phase) without a library sine. The angle, less a quarter
  // turn, is divided by two pi, so x counts whole turns.
  float x = (static_cast<float>(frequency) * v + static_cast<float>(phase) - 1.5707964f) * 0.15915494f;
  // Wraps x into -0.5 to 0.5, the one period for which the parabola below holds.
  x = x - (std::floor(x + 0.25f) + 0.25f);
  x = 16.0f * x * (std::fabs(x) - 0.5f);
  // Bends the parabola closer to a sine; the values 0, 1 and -1 stay where they are.
  x = x + 0.225f * x * (std::fabs(x) - 1.0f);
  return static_cast<uint8_t>(static_cast<int>(x * static_cast<float>(amplitude) + static_cast<float>(centre)) & 0xFF);
}

}  // namespace

int GetTextRenderDisableMode() {
  if (g_disableMode < 0) {
    const char* value = std::getenv("QX_DISABLE_TEXT_RENDER");
    // Only the first character counts: "0" and "0x" draw, "2" does neither, and "yes" or "10" only
    // measure.
    if (value == nullptr || value[0] == '\0' || value[0] == '0') {
      g_disableMode = 0;
    } else if (value[0] == '2') {
      g_disableMode = 2;
    } else {
      g_disableMode = 1;
    }
  }
  return g_disableMode;
}

void ResetTextRenderDisableMode() { g_disableMode = -1; }

uint32_t MakeRainbowColor(float a, float b, float c, uint8_t phaseR, uint8_t phaseG, uint8_t phaseB, uint8_t centre,
                          uint8_t amplitude, uint8_t frequency) {
  const uint32_t red = RainbowChannel(a, phaseR, centre, amplitude, frequency);
  const uint32_t green = RainbowChannel(b, phaseG, centre, amplitude, frequency);
  const uint32_t blue = RainbowChannel(c, phaseB, centre, amplitude, frequency);
  // Red goes into the lowest byte, where the back end looks for it when it fills the strip texels.
  return 0xFF000000u | blue << 16 | green << 8 | red;
}

bool LoadClassicTextRenderer() {
  // Without the strip texture texts are measured but not shown; the renderer is made either way.
  assets::LoadBitmap("Interface\\FontInput.tga", assets::BITMAP_FONT, GL_NEAREST, GL_CLAMP_TO_EDGE, false);
  GlobalRenderText::GetInstance().LoadFontChain(std::max(client::UiBaseFontPx - 1, 1));
  return CUIRenderText::GetInstance().Create(0);
}

CUIRenderText& CUIRenderText::GetInstance() {
  static CUIRenderText instance;
  return instance;
}

bool CUIRenderText::Create(int type) {
  const void* dc = client::graphics::GetGraphicsDC();
  // The old back end goes before the new one is built, so its font and colours are not carried
  // over.
  backend_.reset();
  backend_ = std::make_unique<CUIRenderTextOriginal>();
  if (!backend_->Create(dc)) return false;
  // Reached only on success: a failed Create leaves the override and the flag as they were. A type
  // other than 1 does not undo an earlier override.
  if (type == 1) SetFreeTypeOverride(1);
  freeTypeFlag_ = IsFreeTypeTextEnabled() ? 1 : 0;
  return true;
}

void CUIRenderText::SetRenderTextType(int type) {
  SetFreeTypeOverride(type);
  if (type != 1) GetFreeTypeTextBackend().ClearFaces();
  freeTypeFlag_ = IsFreeTypeTextEnabled() ? 1 : 0;
  ClientLogWrite("[FREETYPE] SetRenderTextType(%d) -> ativo=%d\r\n", type, freeTypeFlag_);
}

bool CUIRenderText::IsFreeTypeActive() const { return IsFreeTypeTextEnabled(); }

void CUIRenderText::Destroy() {
  backend_.reset();
  freeTypeFlag_ = -1;
}

void CUIRenderText::SetFont(const client::UiFont* font) {
  if (backend_) backend_->SetFont(font);
}

const client::UiFont* CUIRenderText::GetFont() {
  if (!backend_ || backend_->GetFontDC() == nullptr) return nullptr;
  // Selecting nothing lets the back end let go of a font a rebuild deleted.
  backend_->SetFont(nullptr);
  return backend_->GetFontDC()->Font();
}

void CUIRenderText::SetTextColor(uint32_t color) {
  if (backend_) backend_->SetTextColor(color);
}
void CUIRenderText::SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (backend_) backend_->SetTextColor(r, g, b, a);
}
void CUIRenderText::SetBgColor(uint32_t color) {
  if (backend_) backend_->SetBgColor(color);
}
void CUIRenderText::SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (backend_) backend_->SetBgColor(r, g, b, a);
}
uint32_t CUIRenderText::GetTextColor() { return backend_ ? backend_->GetTextColor() : 0; }
uint32_t CUIRenderText::GetBgColor() { return backend_ ? backend_->GetBgColor() : 0; }

// Common path of the three plain drawing methods. While drawing is on, a missing back end or null
// text returns with outSize untouched; while it is off, outSize is first zeroed and then filled
// only in mode 1.
void CUIRenderText::Draw(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment,
                         TextExtent* outSize, bool shadow, int kind) {
  const int mode = GetTextRenderDisableMode();
  if (mode == 0) {
    if (!backend_ || text == nullptr) return;
    const int hookX = static_cast<int>(x);
    const int hookY = static_cast<int>(y);
    const std::string shown = Displayed(text, hookX, hookY, static_cast<int>(boxWidth));
    switch (kind) {
      case kDrawText:
        backend_->RenderText(hookX, hookY, shown.c_str(), static_cast<int>(boxWidth), static_cast<int>(boxHeight),
                             alignment, outSize, shadow);
        break;
      case kDrawNoShadow:
        backend_->RenderTextNoShadow(hookX, hookY, shown.c_str(), static_cast<int>(boxWidth),
                                     static_cast<int>(boxHeight), alignment, outSize);
        break;
      default: backend_->RenderTextF(x, y, shown.c_str(), boxWidth, boxHeight, alignment, outSize); break;
    }
    return;
  }
  if (outSize == nullptr) return;
  *outSize = TextExtent{};
  if (mode != 1 || text == nullptr || *text == '\0') return;
  // Takes the untranslated text because GetTextExtentPoint translates for itself. The number hook
  // is not run here.
  GetTextExtentPoint(text, static_cast<int>(std::strlen(text)), outSize);
  if (kind != kDrawPixels) {
    // The measure is in window pixels: 90 pixels at a scale of 1.5 become 60 UI units. A scale of
    // zero leaves the pixels as they are.
    if (client::UiScaleX > 0.0f) outSize->cx = static_cast<int>(static_cast<float>(outSize->cx) / client::UiScaleX);
    if (client::UiScaleY > 0.0f) outSize->cy = static_cast<int>(static_cast<float>(outSize->cy) / client::UiScaleY);
  }
}

void CUIRenderText::RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                               TextExtent* outSize, bool shadow) {
  Draw(static_cast<float>(x), static_cast<float>(y), text, static_cast<float>(boxWidth),
       static_cast<float>(boxHeight), alignment, outSize, shadow, kDrawText);
}

void CUIRenderText::RenderText(int x, int y, const std::string& text, int boxWidth, int boxHeight, int alignment,
                               TextExtent* outSize, bool shadow) {
  RenderText(x, y, text.c_str(), boxWidth, boxHeight, alignment, outSize, shadow);
}

void CUIRenderText::RenderTextNoShadow(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                                       TextExtent* outSize) {
  Draw(static_cast<float>(x), static_cast<float>(y), text, static_cast<float>(boxWidth),
       static_cast<float>(boxHeight), alignment, outSize, false, kDrawNoShadow);
}

void CUIRenderText::RenderTextF(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment,
                                TextExtent* outSize) {
  Draw(x, y, text, boxWidth, boxHeight, alignment, outSize, false, kDrawPixels);
}

void CUIRenderText::RenderTextFormat(int x, int y, int boxWidth, int boxHeight, int alignment,
                                     std::string_view format, std::initializer_list<TextArg> args) {
  if (!backend_ || GetTextRenderDisableMode() > 0) return;
  // The placeholders are filled before translation, so the table is asked for the finished text
  // and not for the format.
  std::string text = FormatTextArgs(format, args);
  if (text.size() > kFormatBufferSize - 1) text.resize(kFormatBufferSize - 1);
  const std::string shown = Displayed(text.c_str(), x, y, boxWidth);
  backend_->RenderText(x, y, shown.c_str(), boxWidth, boxHeight, alignment, nullptr, false);
}

// Paints ever shorter prefixes over each other, so each byte keeps the colour of the last pass
// that reached it. For "abc" and count 3 the passes draw "abc", "ab" and "a": c keeps pass 0, b
// pass 1 and a pass 2.
void CUIRenderText::RenderRainbowText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                                      TextExtent* outSize, int count, bool uiUnits) {
  const client::UiFont* font = GetFont();
  auto drawOnce = [&] {
    if (uiUnits) {
      RenderText(x, y, text, boxWidth, boxHeight, alignment, outSize, false);
    } else {
      RenderTextF(static_cast<float>(x), static_cast<float>(y), text, static_cast<float>(boxWidth),
                  static_cast<float>(boxHeight), alignment, outSize);
    }
  };
  // With drawing off, one call is enough to fill outSize; it still needs the bold font so that the
  // size matches the drawn text.
  if (GetTextRenderDisableMode() != 0) {
    SetFont(client::UiFontBold);
    drawOnce();
    SetFont(font);
    return;
  }
  const uint32_t background = GetBgColor();
  const uint32_t colour = GetTextColor();
  SetFont(client::UiFontBold);
  drawOnce();
  // The first draw has painted the background; a colour of 0 keeps the passes from painting it
  // again over the text.
  SetBgColor(0);
  const uint32_t t = client::GetClientTickCount();
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  count = std::min(count, kMaxRainbowPrefix);
  for (int i = 0; backend_ && text != nullptr && i < count; ++i) {
    // Moves on by one every 100 ms and by one per pass: at tick 12345, pass 2 gets 123 + 2 = 125.
    const auto frequency = static_cast<uint8_t>(((t / 100) % 255 + static_cast<uint32_t>(i)) % 256);
    SetTextColor(MakeRainbowColor(0.5f, 0.5f, 0.5f, 0, 2, 4, 128, 127, frequency));
    // A count above the length repeats the whole text first: length 3 and count 5 give three full
    // passes, then two bytes, then one.
    const std::string prefix(text, std::min(length, static_cast<size_t>(count - i)));
    const std::string shown = Displayed(prefix.c_str(), x, y, boxWidth);
    if (uiUnits) {
      // No size is asked for, so outSize keeps the measure of the full text from the first draw.
      backend_->RenderText(x, y, shown.c_str(), boxWidth, boxHeight, alignment, nullptr, false);
    } else {
      backend_->RenderTextF(static_cast<float>(x), static_cast<float>(y), shown.c_str(), static_cast<float>(boxWidth),
                            static_cast<float>(boxHeight), alignment, nullptr);
    }
  }
  SetFont(font);
  SetBgColor(background);
  SetTextColor(colour);
}

bool CUIRenderText::GetTextExtentPoint(const char* text, int length, TextExtent* size) {
  if (!backend_) {
    if (size != nullptr) *size = TextExtent{};
    return false;
  }
  if (text == nullptr) return backend_->GetTextExtentPointA(text, length, size);
  const std::string translated = TranslateText(text);
  const auto textLength = static_cast<int>(std::strlen(text));
  // A length short of the whole text refers to bytes of the original, which have no counterpart in
  // the translation, so the original is measured.
  if (translated == text || length != textLength) return backend_->GetTextExtentPointA(text, length, size);
  return backend_->GetTextExtentPointA(translated.c_str(), static_cast<int>(translated.size()), size);
}

bool CUIRenderText::GetTextExtentPointW(const char16_t* text, int length, TextExtent* size) {
  if (!backend_) {
    if (size != nullptr) *size = TextExtent{};
    return false;
  }
  return backend_->GetTextExtentPointW(text, length, size);
}

GlobalRenderText* CUIRenderText::GetGlobalTextRenderer() {
  // The cast gives null both for another kind of back end and for none at all.
  auto* original = dynamic_cast<CUIRenderTextOriginal*>(backend_.get());
  return original != nullptr ? original->GlobalTextRenderer() : nullptr;
}

int CUIRenderText::GetGlobalTextWidth(const char* text) {
  GlobalRenderText* atlas = GetGlobalTextRenderer();
  // The text is measured as given, without translation or number hook, so a caller wanting the
  // shown width passes the shown text.
  if (atlas == nullptr || text == nullptr || *text == '\0') return -1;
  TextSize size;
  atlas->GetTextExtent(text, static_cast<int>(std::strlen(text)), &size);
  return size.cx;
}

}  // namespace qx::text
