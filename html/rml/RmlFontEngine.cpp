#include "html/rml/RmlFontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "graphics/GL.h"
#include "platform/ClientLogWrite.h"

namespace qx::rml {

struct RmlFontEngine::Library {
  FT_Library library = nullptr;
  ~Library() {
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

// Sizes beyond this are drawn at it, so a huge font-size cannot exhaust memory.
constexpr int kMaxPixelSize = 256;

FT_Face AsFace(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

RmlFontEngine::RmlFontEngine() : library_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&library_->library) != 0) library_->library = nullptr;
}

RmlFontEngine::~RmlFontEngine() {
  if (face_ != nullptr) FT_Done_Face(AsFace(face_));
  if (atlas_ != 0) glDeleteTextures(1, &atlas_);
}

bool RmlFontEngine::LoadFace(std::vector<uint8_t> bytes) {
  if (library_->library == nullptr) return false;
  if (face_ != nullptr) FT_Done_Face(AsFace(face_));
  face_ = nullptr;
  bytes_ = std::move(bytes);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library_->library, bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face) != 0) {
    ClientLogWrite("[RML] the font face does not load\r\n");
    return false;
  }
  face_ = face;
  facePixels_ = 0;
  glyphs_.clear();
  metrics_.clear();
  shelfX_ = 3;
  shelfY_ = shelfHeight_ = 0;
  return true;
}

float RmlFontEngine::ShapedSize(const std::string& family, float sizePx) {
  return sizeRule_ ? sizeRule_(family, sizePx) : sizePx;
}

int RmlFontEngine::PixelSize(float sizePx) const {
  return std::clamp(static_cast<int>(std::lround(sizePx)), 1, kMaxPixelSize);
}

const RmlFontEngine::SizeMetrics& RmlFontEngine::Metrics(int pixels) {
  auto it = metrics_.find(pixels);
  if (it != metrics_.end()) return it->second;
  SizeMetrics m{pixels * 0.8f, pixels * 0.2f};
  if (face_ != nullptr && FT_Set_Pixel_Sizes(AsFace(face_), 0, static_cast<FT_UInt>(pixels)) == 0) {
    facePixels_ = pixels;
    const FT_Size_Metrics& sm = AsFace(face_)->size->metrics;
    m.ascent = static_cast<float>(sm.ascender) / 64.0f;
    m.descent = static_cast<float>(-sm.descender) / 64.0f;
  }
  return metrics_.emplace(pixels, m).first->second;
}

float RmlFontEngine::Ascent(float sizePx) { return Metrics(PixelSize(sizePx)).ascent; }
float RmlFontEngine::Descent(float sizePx) { return Metrics(PixelSize(sizePx)).descent; }

float RmlFontEngine::Advance(char32_t codepoint, float sizePx) {
  return GlyphOf(codepoint, PixelSize(sizePx), false).advance;
}

bool RmlFontEngine::EnsureAtlas() {
  if (atlas_ != 0) return true;
  glGenTextures(1, &atlas_);
  gl::BindTexture(GL_TEXTURE_2D, atlas_);
  std::vector<uint8_t> clear(static_cast<size_t>(atlasSize_) * static_cast<size_t>(atlasSize_) * 4, 0);
  // A white 2x2 block at the origin for solid shapes; glyphs start beside it.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) {
      std::fill_n(&clear[(static_cast<size_t>(y) * static_cast<size_t>(atlasSize_) + static_cast<size_t>(x)) * 4], 4,
                  uint8_t{255});
    }
  }
  if (shelfX_ < 3) shelfX_ = 3;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSize_, atlasSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return atlas_ != 0;
}

bool RmlFontEngine::SolidTexel(unsigned& texture, float& u, float& v) const {
  if (atlas_ == 0) return false;
  texture = atlas_;
  u = v = 1.0f / static_cast<float>(atlasSize_);
  return true;
}

RmlFontEngine::Glyph& RmlFontEngine::GlyphOf(char32_t codepoint, int pixels, bool needBitmap) {
  const uint64_t key = (static_cast<uint64_t>(pixels) << 32) | codepoint;
  Glyph& glyph = glyphs_[key];
  if (glyph.advance == 0 && face_ == nullptr) glyph.advance = pixels * 0.5f;
  if (face_ == nullptr || (glyph.advance != 0 && (!needBitmap || glyph.inAtlas))) return glyph;
  FT_Face face = AsFace(face_);
  if (facePixels_ != pixels) {
    Metrics(pixels);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    facePixels_ = pixels;
  }
  const FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (FT_Load_Glyph(face, index, needBitmap ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) != 0) {
    glyph.advance = pixels * 0.5f;
    glyph.inAtlas = true;
    return glyph;
  }
  glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
  if (!needBitmap) return glyph;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  glyph.left = face->glyph->bitmap_left;
  glyph.top = face->glyph->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.inAtlas = true;
  if (glyph.width == 0 || glyph.height == 0 || !EnsureAtlas()) return glyph;
  if (shelfX_ + glyph.width + 1 > atlasSize_) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + glyph.height > atlasSize_ || glyph.width > atlasSize_) {
    // A full atlas draws the glyph as nothing rather than overwrite others.
    glyph.width = glyph.height = 0;
    return glyph;
  }
  glyph.atlasX = shelfX_;
  glyph.atlasY = shelfY_;
  shelfX_ += glyph.width + 1;
  shelfHeight_ = std::max(shelfHeight_, glyph.height);
  std::vector<uint8_t> rgba(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height) * 4);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
      uint8_t* texel = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(glyph.width) + static_cast<size_t>(x)) * 4];
      // Premultiplied white.
      texel[0] = texel[1] = texel[2] = texel[3] = coverage;
    }
  }
  gl::BindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.atlasX, glyph.atlasY, glyph.width, glyph.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  rgba.data());
  return glyph;
}

void RmlFontEngine::DrawText(RmlBatcher& batcher, const std::string& text, float x, float baseline, float sizePx,
                             const uint8_t rgba[4]) {
  if (face_ == nullptr) return;
  const int pixels = PixelSize(sizePx);
  float penX = std::round(x);
  const float penY = std::round(baseline);
  const float scale = 1.0f / static_cast<float>(atlasSize_);
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodepoint(text, pos);
    const Glyph& g = GlyphOf(c, pixels, true);
    if (g.width > 0 && g.height > 0 && atlas_ != 0) {
      const float gx = std::round(penX) + static_cast<float>(g.left), gy = penY - static_cast<float>(g.top);
      batcher.AddQuad(gx, gy, gx + static_cast<float>(g.width), gy + static_cast<float>(g.height),
                      static_cast<float>(g.atlasX) * scale, static_cast<float>(g.atlasY) * scale,
                      static_cast<float>(g.atlasX + g.width) * scale, static_cast<float>(g.atlasY + g.height) * scale,
                      rgba, atlas_);
    }
    penX += g.advance;
  }
}

}  // namespace qx::rml
