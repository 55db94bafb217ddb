// What the text code asks of a font handle: its metrics, face name and file
// bytes, the extents and pen positions of a text (FreeType advances at the
// font's em size, glyphs it lacks taken from the fallback face), and a text
// drawn white on black into a 24-bit raster, with the bold and italic styles
// the face itself does not have synthesised.
#pragma once

#include <cstdint>
#include <string>

#include "app/UiFonts.h"

struct FT_FaceRec_;

namespace qx::client {

// Whether a FreeType face is bold: its OS/2 weight class of 600 or more when
// the table gives one, else its style flag.
bool IsFreeTypeFaceBold(FT_FaceRec_* face);

// The metrics of a font in pixels.
struct FontTextMetrics {
  int height = 0;            // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;   // height - em size
  int weight = 400;
  bool italic = false;
};

// Table tag of a font collection ("ttcf"), and the answer of a failed read.
inline constexpr uint32_t kFontCollectionTag = 0x66637474;
inline constexpr uint32_t kFontDataError = 0xFFFFFFFFu;

// A 24-bit raster, rows top-down, three bytes per pixel (B, G, R), each row
// padded to a multiple of 4 bytes.
struct TextRaster {
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  // Bytes per row.
  int Stride() const { return ((width * 24 + 31) / 32) * 4; }
};

// False for a null font or one whose file does not open.
bool GetFontTextMetrics(const UiFont* font, FontTextMetrics& out);
// The face name the font was answered with, at most 31 UTF-16 units; empty
// for a null font.
std::u16string GetFontFaceName(const UiFont* font);
// The font file's bytes: table 0 the whole file, kFontCollectionTag the whole
// collection (kFontDataError when the file is none), any other tag that
// sfnt table. With a null buffer the size from offset on; otherwise the
// bytes copied. kFontDataError when nothing can be read.
uint32_t GetFontData(const UiFont* font, uint32_t table, uint32_t offset, void* buffer, uint32_t size);
// Extent of count units of text; when penEnds is given, penEnds[i] is the
// width of the first i + 1 units.
bool GetFontTextExtentEx(const UiFont* font, const char16_t* text, int count, int* penEnds, int& cx, int& cy);
// Draws count units at (x, y): each character cell filled black, the glyphs
// white over it; pixels outside the raster are skipped.
bool FontTextOut(const UiFont* font, const TextRaster& raster, int x, int y, const char16_t* text, int count);

// The first unit of the text that neither the font's face nor the fallback
// face has a glyph for (drawn as the face's replacement box); 0 when every
// unit has one. Control characters are not drawn and never count.
char16_t FirstGlyphMissing(const UiFont* font, const char16_t* text, int count);

// The face of glyphs the font lacks (DejaVu Sans of the system font folder
// unless set); an empty path takes no fallback.
void SetFallbackFontFile(const std::string& path);
const std::string& FallbackFontFile();

}  // namespace qx::client
