// Text for the RML engine: one FreeType face, measured for layout and drawn
// from a glyph atlas texture that grows by shelves as sizes and glyphs are
// first used. Family and weight fall back to the one face loaded; a glyph the
// face lacks is taken, glyph by glyph, from the first fallback face that has
// it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "html/rml/LayoutBox.h"
#include "html/rml/RmlBatcher.h"

namespace qx::rml {

class RmlFontEngine final : public FontMetrics {
 public:
  RmlFontEngine();
  ~RmlFontEngine() override;
  RmlFontEngine(const RmlFontEngine&) = delete;
  RmlFontEngine& operator=(const RmlFontEngine&) = delete;

  // Loads the face from the bytes (kept); false with a log line when FreeType refuses them.
  bool LoadFace(std::vector<uint8_t> bytes);
  bool HasFace() const { return face_ != nullptr; }
  // Adds a face for the glyphs the face lacks, after those added before;
  // false with a log line when FreeType refuses the bytes.
  bool AddFallbackFace(std::vector<uint8_t> bytes);
  size_t FallbackFaceCount() const { return fallbacks_.size(); }
  // The first code point of the text that no face has (drawn as the face's
  // replacement box); 0 when every one has a glyph.
  char32_t FirstMissingGlyph(const std::string& text, float sizePx);
  // How far the drawn glyphs of the text reach above and below the
  // baseline, in pixels; false for a text that draws nothing.
  bool InkExtent(const std::string& text, float sizePx, float& above, float& below);

  float Ascent(float sizePx) override;
  float Descent(float sizePx) override;
  float Advance(char32_t codepoint, float sizePx) override;
  float ShapedSize(const std::string& family, float sizePx) override;

  // Makes the atlas texture (with a white texel) now; needs a current context.
  bool EnsureAtlas();
  // The atlas texture and the centre of its white texel; false before the atlas exists.
  bool SolidTexel(unsigned& texture, float& u, float& v) const;

  // A rule that turns a family's requested size into the size the face is
  // shaped at (measure and draw alike); none keeps the requested size.
  using SizeRule = std::function<float(const std::string& family, float sizePx)>;
  void SetSizeRule(SizeRule rule) {
    sizeRule_ = std::move(rule);
    metrics_.clear();
  }
  bool HasSizeRule() const { return static_cast<bool>(sizeRule_); }

  // Draws a run's glyphs with its baseline at (x, baseline); needs a current context.
  void DrawText(RmlBatcher& batcher, const std::string& text, float x, float baseline, float sizePx,
                const uint8_t rgba[4]);

 private:
  struct Glyph {
    float advance = 0;
    int left = 0, top = 0, width = 0, height = 0;
    int atlasX = 0, atlasY = 0;
    bool inAtlas = false;
    bool missing = false;  // no face has it: the face's replacement box
  };
  struct FallbackFace {
    void* face = nullptr;
    std::vector<uint8_t> bytes;
    int pixels = 0;
  };
  struct SizeMetrics {
    float ascent = 0, descent = 0;
  };

  int PixelSize(float sizePx) const;
  const SizeMetrics& Metrics(int pixels);
  Glyph& GlyphOf(char32_t codepoint, int pixels, bool needBitmap);
  // The face that has the code point at the size (set to it) and its glyph
  // index; the face itself with index 0 when none has it.
  void* FaceFor(char32_t codepoint, int pixels, unsigned& index);

  struct Library;
  std::unique_ptr<Library> library_;
  void* face_ = nullptr;
  std::vector<uint8_t> bytes_;
  std::vector<FallbackFace> fallbacks_;
  int facePixels_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, SizeMetrics> metrics_;
  unsigned atlas_ = 0;
  int atlasSize_ = 1024;
  SizeRule sizeRule_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace qx::rml
