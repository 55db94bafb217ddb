// The one text renderer of the classic windows: it owns the raster back end,
// passes every text through the translation table and the number animation
// hook on its way there, and answers the diagnostic switch that turns text
// drawing off.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "text/TextArgFormat.h"
#include "text/UIRenderTextOriginal.h"

namespace qx::text {

// QX_DISABLE_TEXT_RENDER, read once: 0 draw, 1 measure only, 2 neither.
int GetTextRenderDisableMode();
// Forgets the value read (tests set the variable and read again).
void ResetTextRenderDisableMode();

// A packed 0xFFBBGGRR colour from the parabolic sine approximation per channel.
uint32_t MakeRainbowColor(float a, float b, float c, uint8_t phaseR, uint8_t phaseG, uint8_t phaseB, uint8_t centre,
                          uint8_t amplitude, uint8_t frequency);

// The start-up step of the interface data: loads the strip texture
// "Interface\FontInput.tga" into texture 30002 and creates the back end.
bool LoadClassicTextRenderer();

class GlobalRenderText;

class CUIRenderText {
 public:
  static CUIRenderText& GetInstance();

  // Replaces the back end by a new raster back end built on the graphics
  // context; type 1 forces FreeType rasterising on. False (the new back end
  // stays) when its text context cannot be made.
  bool Create(int type);
  // Type 1 switches FreeType rasterising on, every other value off (and
  // empties the face cache).
  void SetRenderTextType(int type);
  // -1 before the first Create, then whether FreeType was on at the last
  // Create or SetRenderTextType.
  int FreeTypeFlag() const { return freeTypeFlag_; }
  bool IsFreeTypeActive() const;

  IUIRenderText* Backend() { return backend_.get(); }
  // Drops the back end (tests end with a renderer like a fresh process's).
  void Destroy();

  void SetFont(const client::UiFont* font);
  const client::UiFont* GetFont();
  void SetTextColor(uint32_t color);
  void SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  void SetBgColor(uint32_t color);
  void SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  uint32_t GetTextColor();
  uint32_t GetBgColor();

  // UI units; outSize (when given) in UI units.
  void RenderText(int x, int y, const char* text, int boxWidth = 0, int boxHeight = 0, int alignment = 1,
                  TextExtent* outSize = nullptr, bool shadow = false);
  void RenderText(int x, int y, const std::string& text, int boxWidth = 0, int boxHeight = 0, int alignment = 1,
                  TextExtent* outSize = nullptr, bool shadow = false);
  void RenderTextNoShadow(int x, int y, const char* text, int boxWidth = 0, int boxHeight = 0, int alignment = 1,
                          TextExtent* outSize = nullptr);
  // Window pixels.
  void RenderTextF(float x, float y, const char* text, float boxWidth = 0.0f, float boxHeight = 0.0f,
                   int alignment = 1, TextExtent* outSize = nullptr);
  // The placeholders of format filled by the checked filler (%d, %i, %u, %s,
  // %%), cut to 1023 bytes, then drawn like RenderText without shadow.
  void RenderTextFormat(int x, int y, int boxWidth, int boxHeight, int alignment, std::string_view format,
                        std::initializer_list<TextArg> args);
  // Draws the text once, then its first count - i bytes in the colour of
  // pass i, so the colours run along the text and move every 100 ms.
  void RenderRainbowText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                         TextExtent* outSize, int count, bool uiUnits);

  // The displayed size of a narrow text, window pixels.
  bool GetTextExtentPoint(const char* text, int length, TextExtent* size);
  // The back end's wide measure, window pixels.
  bool GetTextExtentPointW(const char16_t* text, int length, TextExtent* size);
  // The glyph-atlas instance of the back end's current font, or null.
  GlobalRenderText* GetGlobalTextRenderer();
  // The atlas width of a text in window pixels; -1 without an atlas instance or text.
  int GetGlobalTextWidth(const char* text);

 private:
  CUIRenderText() = default;
  void Draw(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment, TextExtent* outSize,
            bool shadow, int kind);

  std::unique_ptr<IUIRenderText> backend_;
  int freeTypeFlag_ = -1;
};

}  // namespace qx::text
