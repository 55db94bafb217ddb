/*
 * Keeps the raster's pixels in a byte vector and passes measuring and drawing to the client font
 * functions, with the font last given to SelectFont and the raster last made by CreateRaster.
 */
#include "text/TextDeviceContext.h"

namespace qx::text {

namespace {
constexpr int kMaxRasterSide = 8192;
}

bool TextDeviceContext::CreateRaster(int width, int height) {
  // The old raster goes before the size is checked, so a refused size, such as a width of 8193,
  // leaves an empty one.
  ReleaseRaster();
  if (width <= 0 || height <= 0 || width > kMaxRasterSide || height > kMaxRasterSide) return false;
  raster_.width = width;
  raster_.height = height;
  storage_.assign(static_cast<size_t>(raster_.Stride()) * static_cast<size_t>(height), 0);
  raster_.pixels = storage_.data();
  return true;
}

void TextDeviceContext::ReleaseRaster() {
  storage_.clear();
  storage_.shrink_to_fit();
  raster_ = client::TextRaster{};
}

const client::UiFont* TextDeviceContext::SelectFont(const client::UiFont* font) {
  const client::UiFont* previous = font_;
  font_ = font;
  return previous;
}

bool TextDeviceContext::GetTextExtentPoint32W(const char16_t* text, int count, TextExtent& size) {
  size = TextExtent{};
  return client::GetFontTextExtentEx(font_, text, count, nullptr, size.cx, size.cy);
}

bool TextDeviceContext::TextOutW(int x, int y, const char16_t* text, int count) {
  return client::FontTextOut(font_, raster_, x, y, text, count);
}

}  // namespace qx::text
