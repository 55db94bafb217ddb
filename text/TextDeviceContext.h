// The text context of the classic text renderer: the selected font and a
// 24-bit raster that texts are drawn into, white on black. It is the device
// the language service measures and draws through.
#pragma once

#include <vector>

#include "app/FontHandle.h"
#include "text/LanguageService.h"

namespace qx::text {

class TextDeviceContext final : public ITextDevice {
 public:
  TextDeviceContext() = default;

  // Allocates a raster of width x height pixels (black); false when a size
  // is not above 0 or above 8192.
  bool CreateRaster(int width, int height);
  void ReleaseRaster();

  // Selects a font and returns the one selected before.
  const client::UiFont* SelectFont(const client::UiFont* font);
  const client::UiFont* Font() const { return font_; }

  const client::TextRaster& Raster() const { return raster_; }
  uint8_t* Pixels() { return raster_.pixels; }

  bool GetTextExtentPoint32W(const char16_t* text, int count, TextExtent& size) override;
  bool TextOutW(int x, int y, const char16_t* text, int count) override;

 private:
  const client::UiFont* font_ = nullptr;
  std::vector<uint8_t> storage_;
  client::TextRaster raster_;
};

}  // namespace qx::text
