/*
 * Loads UI fonts through FreeType and answers questions about them in GDI terms: metrics, raw font
 * data, text extents and opaque text drawing. The public functions go through Loaded, which opens
 * the face on first use and remembers success or failure on the font. Measuring and drawing share
 * one cache of glyph places, so the widths they use agree. A character missing from the font is
 * looked up in a single fallback face of the same em size. Nothing here takes a lock, and drawing
 * reuses the glyph slot of the face, so one font must not be used from two threads at once.
 */
#include "app/FontHandle.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

namespace qx::client {

namespace {

std::string g_fallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Created on first use and not released, so faces closed during static destruction still find it
// alive. A failed start stays null, and every Open then fails.
FT_Library HandleLibrary() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return library;
}

}  // namespace

// The records a loaded face keeps: UiFontFace, declared in UiFonts.h, holds them, so they cannot live in the
// anonymous namespace.
namespace font_handle_detail {

// Sole owner of one FreeType face. Copying is deleted because two owners would each release the
// same face.
class FaceOwner {
 public:
  FaceOwner() = default;
  ~FaceOwner() { Close(); }
  FaceOwner(const FaceOwner&) = delete;
  FaceOwner& operator=(const FaceOwner&) = delete;
  // Closes the previous face first, so after a failure the owner is empty rather than holding the
  // old one.
  bool Open(const std::string& path, long index) {
    Close();
    if (HandleLibrary() == nullptr || FT_New_Face(HandleLibrary(), path.c_str(), index, &face_) != 0) face_ = nullptr;
    return face_ != nullptr;
  }
  void Close() {
    if (face_ != nullptr) FT_Done_Face(face_);
    face_ = nullptr;
  }
  FT_Face Get() const { return face_; }

 private:
  FT_Face face_ = nullptr;
};

// Where one character's glyph comes from and how far it moves the pen.
struct GlyphPlace {
  // Borrowed from the UiFontFace that holds the place, either its own face or its fallback. Index
  // 0 means that neither has the character.
  FT_Face face = nullptr;
  FT_UInt index = 0;
  int advance = 0;
};

}  // namespace font_handle_detail

using namespace font_handle_detail;

namespace {

int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// The weight class of the OS/2 table decides from 600 upwards. Version 0xFFFF is FreeType's mark
// for a missing table; then, or with a weight of 0, the style flag decides. The face must not be
// null.
bool IsFreeTypeFaceBold(FT_FaceRec_* face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass != 0) return os2->usWeightClass >= 600;
  return (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

// What one UiFont has loaded. Size, style and metrics are fixed by the first Load, so later
// changes to the font's height or weight do not reach it.
struct UiFontFace {
  bool tried = false;
  bool usable = false;
  FaceOwner face;
  FaceOwner fallback;
  bool fallbackTried = false;
  int em = 0;
  bool synthBold = false;
  bool synthItalic = false;
  FontTextMetrics metrics;
  std::unordered_map<char16_t, GlyphPlace> places;
  std::vector<uint8_t> bytes;
  bool bytesRead = false;

  bool Load(const UiFont& font) {
    // A failed load is remembered too, so a missing file is not opened again for every text.
    if (tried) return usable;
    tried = true;
    if (!face.Open(font.path, font.faceIndex)) return false;
    FT_Face f = face.Get();
    const double unitsPerEm = f->units_per_EM > 0 ? f->units_per_EM : 2048;
    double ascender = f->ascender;
    // FreeType gives the descender as a negative number below the baseline; here it is kept as a
    // positive distance.
    double descender = -static_cast<double>(f->descender);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascender = os2->usWinAscent;
      descender = os2->usWinDescent;
    }
    // The font's own cell values are fractions of the em, so they are scaled to font units before
    // they replace the file's.
    if (!font.cell.FromFile()) {
      ascender = font.cell.ascent * unitsPerEm;
      descender = font.cell.descent * unitsPerEm;
    }
    // Keeps the sum above zero, since it is a divisor below.
    if (ascender + descender <= 0) {
      ascender = unitsPerEm;
      descender = 0;
    }
    // A positive height asks for the cell, a negative one for the em square.
    int cell = 0;
    if (font.height > 0) {
      cell = font.height;
      // With 2048 units per em, ascender 1900 and descender 500, height 20 gives em 20 * 2048 /
      // 2400 = 17. Height -17 gives em 17 and cell 2400 * 17 / 2048 = 20. Height 0 takes the other
      // branch and ends at em 1.
      em = std::max(1, RoundToInt(cell * unitsPerEm / (ascender + descender)));
    } else {
      em = std::max(1, -font.height);
      cell = std::max(1, RoundToInt((ascender + descender) * em / unitsPerEm));
    }
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(em)) != 0) return false;
    metrics.height = cell;
    // Only the ascent is rounded and the descent takes the rest, so the two always add up to the
    // cell. In the example above, the ascent is 16 and the descent 4.
    metrics.ascent = RoundToInt(ascender * cell / (ascender + descender));
    metrics.descent = cell - metrics.ascent;
    metrics.internalLeading = cell - em;
    metrics.weight = font.weight;
    metrics.italic = font.italic;
    // Bold and italic are imitated only if the face does not already have them.
    synthBold = font.weight >= 600 && !IsFreeTypeFaceBold(f);
    synthItalic = font.italic && (f->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
    usable = true;
    return true;
  }

  // Tried once, and only after a successful Load, because it needs em. A fallback that cannot be
  // sized is closed, so callers get either a ready face or null.
  FT_Face Fallback() {
    if (!fallbackTried) {
      fallbackTried = true;
      if (!g_fallbackFile.empty() && fallback.Open(g_fallbackFile, 0) &&
          FT_Set_Pixel_Sizes(fallback.Get(), 0, static_cast<FT_UInt>(em)) != 0) {
        fallback.Close();
      }
    }
    return fallback.Get();
  }

  // Works on single UTF-16 units, so the halves of a surrogate pair are looked up separately. The
  // returned reference survives later insertions, since an unordered_map does not move its
  // elements.
  const GlyphPlace& Place(char16_t unit) {
    if (auto found = places.find(unit); found != places.end()) return found->second;
    GlyphPlace place;
    place.face = face.Get();
    place.index = FT_Get_Char_Index(place.face, unit);
    // If the fallback lacks the character too, the place stays on the main face with index 0, the
    // face's missing-glyph shape.
    if (place.index == 0) {
      if (FT_Face other = Fallback(); other != nullptr) {
        if (const FT_UInt index = FT_Get_Char_Index(other, unit); index != 0) {
          place.face = other;
          place.index = index;
        }
      }
    }
    if (FT_Load_Glyph(place.face, place.index, FT_LOAD_DEFAULT) == 0) {
      // Advances are in 1/64 pixel and rounded to the nearest: 672 is 10.5 pixels and gives (672 +
      // 32) >> 6 = 11. A glyph that fails to load keeps advance 0, which the widening below leaves
      // alone.
      place.advance = static_cast<int>((place.face->glyph->advance.x + 32) >> 6);
    }
    // Emboldening by a pixel widens every character by one, as the system does.
    if (synthBold && place.advance > 0) ++place.advance;
    return places.emplace(unit, place).first->second;
  }

  // Reads the whole file once and keeps it. An unreadable or empty file gives null, and it is not
  // read again.
  const std::vector<uint8_t>* Bytes(const UiFont& font) {
    if (!bytesRead) {
      bytesRead = true;
      std::ifstream file(font.path, std::ios::binary);
      if (file) bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return bytes.empty() ? nullptr : &bytes;
  }
};

namespace {

// The font is const to callers, but the loaded face is cached on it, hence the cast. Null comes
// back for a null font and for one whose load failed.
UiFontFace* Loaded(const UiFont* font) {
  if (font == nullptr) return nullptr;
  auto* self = const_cast<UiFont*>(font);
  if (!self->loaded) self->loaded = std::make_shared<UiFontFace>();
  return self->loaded->Load(*font) ? self->loaded.get() : nullptr;
}

// A null buffer asks for the number of bytes from the offset to the end, whatever the size says.
// With 100 bytes in total, offset 90 and size 20, 10 bytes are copied; offset 100 gives 0 and
// offset 101 the error value.
uint32_t CopyOut(const uint8_t* data, uint32_t total, uint32_t offset, void* buffer, uint32_t size) {
  if (offset > total) return kFontDataError;
  const uint32_t available = total - offset;
  if (buffer == nullptr) return available;
  const uint32_t count = std::min(available, size);
  std::memcpy(buffer, data + offset, count);
  return count;
}

}  // namespace

bool GetFontTextMetrics(const UiFont* font, FontTextMetrics& out) {
  UiFontFace* loaded = Loaded(font);
  if (loaded == nullptr) return false;
  out = loaded->metrics;
  return true;
}

std::u16string GetFontFaceName(const UiFont* font) {
  if (font == nullptr) return std::u16string();
  const std::string& name = font->chosenFace.empty() ? font->face : font->chosenFace;
  // Face names are ASCII family names.
  std::u16string wide;
  for (char c : name) {
    if (wide.size() >= 31) break;
    // The step through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  }
  return wide;
}

// Table 0 reads the file from its start, and the collection tag does so only for a file that
// begins with "ttcf". Other tags hold the file's bytes lowest first, so they are reversed for
// FreeType: "head" arrives as 0x64616568 and becomes 0x68656164.
uint32_t GetFontData(const UiFont* font, uint32_t table, uint32_t offset, void* buffer, uint32_t size) {
  UiFontFace* loaded = Loaded(font);
  if (loaded == nullptr) return kFontDataError;
  const std::vector<uint8_t>* bytes = loaded->Bytes(*font);
  if (bytes == nullptr) return kFontDataError;
  const auto total = static_cast<uint32_t>(bytes->size());
  const bool collection = total >= 4 && std::memcmp(bytes->data(), "ttcf", 4) == 0;
  if (table == kFontCollectionTag) {
    return collection ? CopyOut(bytes->data(), total, offset, buffer, size) : kFontDataError;
  }
  if (table == 0) return CopyOut(bytes->data(), total, offset, buffer, size);
  // One sfnt table of the face; the tag is given as the bytes appear in the file.
  const FT_ULong tag = ((table & 0xFF) << 24) | ((table & 0xFF00) << 8) | ((table >> 8) & 0xFF00) | (table >> 24);
  FT_ULong length = 0;
  // The first call, without a buffer, only fetches the length; the second fills the vector of that
  // size.
  if (FT_Load_Sfnt_Table(loaded->face.Get(), tag, 0, nullptr, &length) != 0) return kFontDataError;
  std::vector<uint8_t> data(length);
  if (FT_Load_Sfnt_Table(loaded->face.Get(), tag, 0, data.data(), &length) != 0) return kFontDataError;
  return CopyOut(data.data(), static_cast<uint32_t>(length), offset, buffer, size);
}

// Sums the single advances without kerning: advances 7, 5 and 6 give pen ends 7, 12 and 18.
// penEnds needs room for count entries. A count of 0 succeeds, even with null text, with width 0
// and the full cell height.
bool GetFontTextExtentEx(const UiFont* font, const char16_t* text, int count, int* penEnds, int& cx, int& cy) {
  cx = 0;
  cy = 0;
  UiFontFace* loaded = Loaded(font);
  if (loaded == nullptr || (text == nullptr && count > 0) || count < 0) return false;
  int pen = 0;
  for (int i = 0; i < count; ++i) {
    pen += loaded->Place(text[i]).advance;
    if (penEnds != nullptr) penEnds[i] = pen;
  }
  cx = pen;
  cy = loaded->metrics.height;
  return true;
}

bool FontTextOut(const UiFont* font, const TextRaster& raster, int x, int y, const char16_t* text, int count) {
  UiFontFace* loaded = Loaded(font);
  if (loaded == nullptr || raster.pixels == nullptr || (text == nullptr && count > 0) || count < 0) return false;
  const int stride = raster.Stride();
  // Three bytes per pixel. Nothing is checked here, so callers clip the coordinates first.
  auto pixel = [&](int px, int py) { return raster.pixels + static_cast<size_t>(py) * stride + 3 * px; };
  int width = 0;
  int height = 0;
  std::vector<int> penEnds(static_cast<size_t>(count));
  GetFontTextExtentEx(font, text, count, penEnds.data(), width, height);
  // The opaque background of the character cells.
  for (int row = std::max(0, y); row < std::min(raster.height, y + height); ++row) {
    const int left = std::max(0, x);
    const int right = std::min(raster.width, x + width);
    if (right > left) std::memset(pixel(left, row), 0, static_cast<size_t>(right - left) * 3);
  }
  int pen = 0;
  for (int i = 0; i < count; ++i) {
    const GlyphPlace& place = loaded->Place(text[i]);
    const int penX = x + pen;
    // Moved on before the checks that may skip the glyph, so an undrawable character leaves its
    // gap and the rest keep their places.
    pen = penEnds[static_cast<size_t>(i)];
    // Loaded again although Place has done so, because a face's slot holds only the last glyph
    // loaded into it.
    if (FT_Load_Glyph(place.face, place.index, FT_LOAD_DEFAULT) != 0) continue;
    FT_GlyphSlot slot = place.face->glyph;
    // Slanting and emboldening change the outline, so they must come before rendering.
    if (loaded->synthItalic) FT_GlyphSlot_Oblique(slot);
    if (loaded->synthBold) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    const FT_Bitmap& bitmap = slot->bitmap;
    // The loop below reads one coverage byte per pixel, so bitmaps in other formats are skipped.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
    const int left = penX + slot->bitmap_left;
    // The baseline lies at y plus the ascent, and bitmap_top counts upwards from it. With y 10,
    // ascent 16 and bitmap_top 12, the first row is 14.
    const int top = y + loaded->metrics.ascent - slot->bitmap_top;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      const int py = top + static_cast<int>(r);
      if (py < 0 || py >= raster.height) continue;
      // With a negative pitch the bottom row comes first in memory, so row 0 of 10 is read from
      // stored row 9.
      const unsigned char* source = bitmap.pitch >= 0
                                        ? bitmap.buffer + static_cast<size_t>(r) * bitmap.pitch
                                        : bitmap.buffer + static_cast<size_t>(-bitmap.pitch) * (bitmap.rows - 1 - r);
      for (unsigned c = 0; c < bitmap.width; ++c) {
        const int px = left + static_cast<int>(c);
        if (px < 0 || px >= raster.width || source[c] == 0) continue;
        uint8_t* target = pixel(px, py);
        // Keeping the brighter value stops a glyph from darkening the edge of a neighbour it
        // overlaps: 200 stays 200 under a coverage of 90.
        const uint8_t value = std::max(target[0], source[c]);
        target[0] = target[1] = target[2] = value;
      }
    }
  }
  return true;
}

// Checks the fallback as well, through Place, and skips control characters. A result of 0 means
// that nothing is missing, but also that the font did not load or the text is null.
char16_t FirstGlyphMissing(const UiFont* font, const char16_t* text, int count) {
  UiFontFace* loaded = Loaded(font);
  if (loaded == nullptr || text == nullptr) return 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < 0x20) continue;
    if (loaded->Place(text[i]).index == 0) return text[i];
  }
  return 0;
}

// Fonts that have already tried their fallback keep the result; the new path reaches only those
// that have not. An empty path turns the fallback off for them.
void SetFallbackFontFile(const std::string& path) { g_fallbackFile = path; }
const std::string& FallbackFontFile() { return g_fallbackFile; }

}  // namespace qx::client
