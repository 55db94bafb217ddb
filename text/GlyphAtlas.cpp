// The glyph side of a glyph-atlas instance: faces of the font chain, atlas
// pages, and the rasterising and shelf packing of one glyph.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "text/GlobalRenderText.h"

#include FT_BITMAP_H
#include FT_SYNTHESIS_H

#include "text/SdfText.h"
#include "text/GlyphAtlasUploader.h"

namespace qx::text {
namespace {

// Width and height of each atlas page in texels; glyph texture coordinates are fractions of it.
constexpr int kPageSize = 1024;
constexpr FT_Long kColourFaceFlag = 1L << 14;
constexpr FT_Int32 kLoadColourRender = (1L << 20) | 4;
constexpr FT_Int32 kLoadRender = 4;
constexpr unsigned char kPixelModeBgra = 7;

// Two ranges count as emoji, 0x1F000 to 0x1FAFF and 0x2600 to 0x27BF, both ends included. U+2764
// is in the second, so RasterizeGlyph asks the colour faces for it first.
bool IsEmojiCodePoint(uint32_t cp) {
  return cp >= 0x80 && ((cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF));
}

}  // namespace

// Adds a face at the end of the chain. RasterizeGlyph tries faces in that order, so the one added
// first wins. False means no face was added; a size that can't be set is only printed and the face
// still joins.
bool GlobalRenderText::AddFace(const std::string& path, int pixelSize) {
  if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    return false;
  }
  FontFace face;
  face.path = path;
  if (!LoadFaceFromDataFile(library_, path, face.bytes, &face.face)) {
    std::printf("-Error: no se pudo cargar la fuente '%s'\n", path.c_str());
    return false;
  }
  // A face with fixed sizes takes its first one, and pixelSize then serves only as the fallback
  // line height.
  if ((face.face->face_flags & FT_FACE_FLAG_FIXED_SIZES) != 0 && face.face->num_fixed_sizes > 0) {
    if (FT_Select_Size(face.face, 0) != 0) std::printf("-No se pudo seleccionar tamano fijo\n");
  } else if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    std::printf("-No se pudo establecer tamano en pixeles\n");
  }
  face.colour = (face.face->face_flags & kColourFaceFlag) != 0;
  // FreeType gives this height in 1/64 pixel: 1216 >> 6 is 19.
  face.lineHeight = face.face->size != nullptr ? static_cast<int>(face.face->size->metrics.height >> 6) : pixelSize;
  if (face.lineHeight <= 0) face.lineHeight = pixelSize;
  // The page comes before the face is stored, so on failure the FreeType face is released here and
  // the chain stays unchanged.
  face.currentPage = AddAtlasPage(face.colour, face.lineHeight);
  if (face.currentPage < 0) {
    FT_Done_Face(face.face);
    return false;
  }
  faces_.push_back(std::move(face));
  return true;
}

// Returns the index of the new page, or -1 with pages_ unchanged when the uploader gives no
// texture. Faces and glyphs refer to pages by this index, so a page must keep its position.
int GlobalRenderText::AddAtlasPage(bool colour, int lineHeight) {
  AtlasPage page;
  page.colour = colour;
  page.width = kPageSize;
  page.height = kPageSize;
  page.lineHeight = std::max(lineHeight, 1);
  page.bytesPerPixel = colour ? 4 : 1;
  page.texture = GetGlyphAtlasUploader().CreatePage(colour, page.width, page.height);
  if (page.texture == 0) return -1;
  pages_.push_back(page);
  return static_cast<int>(pages_.size()) - 1;
}

// Renders the code point from the first face that has it, reserves room on that face's current
// page, uploads the bitmap and records the glyph. The result points into glyphs_. A miss is
// remembered only after the whole chain was tried; when the library or a new page fails, the next
// request tries again.
const GlyphInfo* GlobalRenderText::RasterizeGlyph(uint32_t cp) {
  if (missing_.count(cp) != 0) return nullptr;
  if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    return nullptr;
  }
  const bool emoji = IsEmojiCodePoint(cp);
  const int passes = emoji ? 2 : 1;
  // An emoji gets a pass over colour faces and then one over the others; any other code point
  // skips colour faces.
  for (int pass = 0; pass < passes; ++pass) {
    const bool wantColour = emoji && pass == 0;
    for (FontFace& face : faces_) {
      if (face.face == nullptr || face.colour != wantColour) continue;
      const FT_UInt index = FT_Get_Char_Index(face.face, cp);
      // Index 0 means the face lacks the character, so the next face is asked.
      if (index == 0) continue;
      const bool synthBold = bold_ && !face.colour && !face.noSyntheticBold;
      if (synthBold) {
        // Emboldening changes the outline, so the glyph is loaded unrendered, thickened once or
        // twice and rendered last.
        if (FT_Load_Glyph(face.face, index, 0) != 0) continue;
        FT_GlyphSlot_Embolden(face.face->glyph);
        if (face.emboldenTwice) FT_GlyphSlot_Embolden(face.face->glyph);
        if (FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
      } else if (FT_Load_Glyph(face.face, index, face.colour ? kLoadColourRender : kLoadRender) != 0) {
        continue;
      }
      if (face.currentPage < 0 || face.currentPage >= static_cast<int>(pages_.size())) continue;
      const FT_GlyphSlot slot = face.face->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      // An empty bitmap, such as a space, still reserves one texel, while the glyph keeps its size
      // of 0 and its advance.
      const int w = std::max(static_cast<int>(bitmap.width), 1);
      const int h = std::max(static_cast<int>(bitmap.rows), 1);
      AtlasPage* page = &pages_[face.currentPage];
      // On a 1024 texel page a glyph 20 wide stays in the row at x 1002, but at x 1003 it reaches
      // 1024 and opens a new row, one texel below the tallest glyph of the old one.
      if (page->cursorX + w + 1 >= page->width) {
        page->cursorX = 0;
        page->cursorY = page->cursorY + page->rowHeight + 1;
        page->rowHeight = 0;
      }
      if (page->cursorY + h + 1 >= page->height) {
        const int added = AddAtlasPage(face.colour, face.lineHeight);
        if (added < 0) return nullptr;
        face.currentPage = added;
        // The pointer still names the full page, so it is taken again before the cursors are read.
        page = &pages_[added];
      }
      UploadGlyph(face.currentPage, bitmap, page->cursorX, page->cursorY, face.colour);
      GlyphInfo glyph;
      glyph.page = face.currentPage;
      glyph.width = static_cast<float>(bitmap.width);
      glyph.height = static_cast<float>(bitmap.rows);
      glyph.leftU = static_cast<float>(page->cursorX) / static_cast<float>(page->width);
      glyph.topV = static_cast<float>(page->cursorY) / static_cast<float>(page->height);
      glyph.uWidth = static_cast<float>(bitmap.width) / static_cast<float>(page->width);
      glyph.vHeight = static_cast<float>(bitmap.rows) / static_cast<float>(page->height);
      glyph.bearingX = slot->bitmap_left;
      glyph.bearingTop = slot->bitmap_top;
      glyph.advance = static_cast<int32_t>(slot->advance.x >> 6);
      glyph.valid = true;
      // The extra texel keeps linear filtering from mixing in the neighbouring glyph.
      page->cursorX += w + 1;
      page->rowHeight = std::max(page->rowHeight, h);
      return &glyphs_.insert_or_assign(cp, glyph).first->second;
    }
  }
  missing_.insert(cp);
  return nullptr;
}

bool GlobalRenderText::UploadGlyph(int page, const FT_Bitmap& bitmap, int x, int y, bool colour) {
  if (bitmap.width == 0 || bitmap.rows == 0) return true;
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  const int pitch = bitmap.pitch;
  // The uploader wants rows without padding, while FreeType rows lie pitch bytes apart, so they
  // are copied one by one.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * rows * (colour ? 4 : 1));
  for (int i = 0; i < rows; ++i) {
    const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(i) * pitch;
    if (!colour) {
      std::copy(source, source + width, pixels.begin() + static_cast<ptrdiff_t>(i) * width);
      continue;
    }
    for (int j = 0; j < width; ++j) {
      uint8_t* out = &pixels[(static_cast<size_t>(i) * width + j) * 4];
      if (bitmap.pixel_mode == kPixelModeBgra) {
        const uint8_t* in = source + 4 * j;
        // FreeType stores blue first; the page is RGBA, so red and blue change places.
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = in[3];
      } else {
        // Plain coverage on a colour page becomes white with the coverage as alpha.
        out[0] = out[1] = out[2] = 255;
        out[3] = source[j];
      }
    }
  }
  GetGlyphAtlasUploader().UploadGlyph(pages_[page].texture, colour, x, y, width, rows, pixels.data());
  return true;
}

}  // namespace qx::text
