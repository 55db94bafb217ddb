// The raster text back end of the classic text renderer: measures texts with
// two caches, lays a text out in its box by the alignment codes, rasterises
// it white on black into the text context's raster (FreeType first, the
// context's own text-out when FreeType declines) and draws it in 256-pixel
// strips through the strip texture 30002 in the current text colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/UiFonts.h"
#include "text/LanguageService.h"
#include "text/LayoutRect.h"
#include "text/TextDeviceContext.h"

namespace qx::text {

// The strip texture is BITMAP_FONT, "Interface\FontInput.tga", at least 256 x 32 texels.
inline constexpr int kStripWidth = 256;
// The measure caches are emptied wholesale past this many entries.
inline constexpr size_t kMeasureCacheLimit = 8192;

// What every classic window draws and measures text through. Positions and
// boxes are UI units unless an operation says window pixels; colours are
// packed 0xAABBGGRR.
class IUIRenderText {
 public:
  virtual ~IUIRenderText() = default;
  // Makes the text context and its raster; true when both exist.
  virtual bool Create(const void* graphicsDC) = 0;
  virtual void Release() = 0;
  virtual TextDeviceContext* GetFontDC() = 0;
  virtual uint8_t* GetDIBBits() = 0;
  // Window pixels.
  virtual bool GetTextExtentPointW(const char16_t* text, int length, TextExtent* size) = 0;
  virtual bool GetTextExtentPointA(const char* text, int length, TextExtent* size) = 0;
  virtual uint32_t GetTextColor() = 0;
  virtual uint32_t GetBgColor() = 0;
  virtual void SetTextColor(uint32_t color) = 0;
  virtual void SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) = 0;
  virtual void SetBgColor(uint32_t color) = 0;
  virtual void SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) = 0;
  virtual void SetFont(const client::UiFont* font) = 0;
  // UI units.
  virtual void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                          TextExtent* outSize, bool shadow) = 0;
  virtual void RenderTextNoShadow(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                                  TextExtent* outSize) = 0;
  // Window pixels.
  virtual void RenderTextF(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment,
                           TextExtent* outSize) = 0;
};

// [FPS] MeasureCache (default 1), read once.
bool IsMeasureCacheEnabled();
// Sets the switch as if read (tests); -1 reads the file again on next use.
void SetMeasureCacheEnabledForTest(int enabled);

// The cache of GetTextExtentPointW / GetTextExtentPointA, shared by every back end.
std::unordered_map<std::string, TextExtent>& GetSharedMeasureCache();
// font handle, font generation, code page, kind ('w' or 'a'), then the bytes.
std::string BuildMeasureKey(const client::UiFont* font, char kind, const void* bytes, size_t byteCount);

// The font file of the face table for a face name and weight (empty when the
// face has none or the file is absent), and whether that file already is the
// bold weight.
void ChooseFaceFile(std::u16string_view face, int weight, std::string& file, bool& noSyntheticBold);
// The byte the main frame's HUD sets around texts that must keep the raster path.
void SetGlobalTextSuppressed(bool suppressed);
bool IsGlobalTextSuppressed();
// (int)(byte x factor + 0.5), clamped to 0..255.
uint8_t ScaleColorByte(uint8_t byte, float factor);

class GlobalRenderText;

class CUIRenderTextOriginal final : public IUIRenderText {
 public:
  CUIRenderTextOriginal();
  ~CUIRenderTextOriginal() override;

  bool Create(const void* graphicsDC) override;
  void Release() override;
  TextDeviceContext* GetFontDC() override { return dc_.get(); }
  uint8_t* GetDIBBits() override { return dc_ ? dc_->Pixels() : nullptr; }
  bool GetTextExtentPointW(const char16_t* text, int length, TextExtent* size) override;
  bool GetTextExtentPointA(const char* text, int length, TextExtent* size) override;
  uint32_t GetTextColor() override { return textColor_; }
  uint32_t GetBgColor() override { return bgColor_; }
  void SetTextColor(uint32_t color) override { textColor_ = color; }
  void SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
  void SetBgColor(uint32_t color) override { bgColor_ = color; }
  void SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
  void SetFont(const client::UiFont* font) override;
  void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment, TextExtent* outSize,
                  bool shadow) override;
  void RenderTextNoShadow(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                          TextExtent* outSize) override;
  void RenderTextF(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment,
                   TextExtent* outSize) override;

  // The layout measure in window pixels (an empty text measures as "0").
  void MeasureText(const char* text, TextExtent& out);
  void RasterizeText(const char* text, TextExtent size);
  void CopyStripToTexture(int sourceColumn, int width, int rows);
  void DrawStrip(int x, int y, int width, int height, bool shadow);
  // The font description of the glyph-atlas path.
  void DescribeFont();
  // Draws a laid-out text through the glyph atlas; false leaves it to the raster path.
  bool DrawWithGlobalText(const char* text, TextExtent size, float x, float y, int width, int skip, int alignment,
                          bool shadow);

  // The glyph-atlas instance of the current font, or null.
  GlobalRenderText* GlobalTextRenderer();
  const std::string& FontFile() const { return fontFile_; }
  bool FontNoSyntheticBold() const { return noSyntheticBold_; }
  int FontEmSize() const { return emSize_; }
  bool FontBold() const { return bold_; }
  const client::UiFont* CurrentFont() const { return currentFont_; }
  size_t LayoutCacheSize() const { return layoutCache_.size(); }
  void ClearLayoutCache() { layoutCache_.clear(); }
  // Measuring and text-out go through device instead of the text context
  // (null: the text context again); tests measure with fixed advances.
  void SetTextDevice(ITextDevice* device) { device_ = device; }

 private:
  enum class Units { kUi, kUiNoShadow, kPixels };
  void Render(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment,
              TextExtent* outSize, bool shadow, Units units);
  ITextDevice* Device();
  void DropStaleFont();
  bool MeasureDirectA(const char* text, int length, TextExtent& size);
  bool MeasureDirectW(const char16_t* text, int length, TextExtent& size);
  // The layout check's reports of a text laid out in a box of boxWidth x
  // boxHeight window pixels (a side of 0: no bound).
  void CheckLayout(const char* text, TextExtent measured, float boxWidth, float boxHeight);
  // The layout check's reports of a line drawn at cell (window pixels) under
  // the scissor box in force: cut by its bottom, or crossing another line
  // where the scissor lets both show.
  void CheckDrawnCell(const char* text, const LayoutRect& cell);

  std::unique_ptr<TextDeviceContext> dc_;
  int dibWidth_ = 0;
  int dibHeight_ = 0;
  uint32_t textColor_ = 0xFFFFFFFFu;
  uint32_t bgColor_ = 0;
  int emSize_ = 0;
  bool bold_ = false;
  std::string fontFile_;
  bool noSyntheticBold_ = false;
  int fontGeneration_ = 0;
  const client::UiFont* currentFont_ = nullptr;
  std::unordered_map<std::string, TextExtent> layoutCache_;
  ITextDevice* device_ = nullptr;
};

}  // namespace qx::text
