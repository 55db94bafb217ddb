// Rasterises a text in the text context's selected font with FreeType, at the
// pen positions the context's own measure gives, into its raster as grey
// coverage. Whatever it cannot draw exactly (a synthesised style, a character
// outside the supported ranges, a missing glyph) it declines, and the caller
// draws through the context's own text-out.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "text/TextDeviceContext.h"

namespace qx::text {

// Ordered by face name, height, weight, italic and em size.
struct FreeTypeFaceKey {
  std::u16string faceName;
  int height = 0;
  int weight = 0;
  int italic = 0;
  int emSize = 0;
  bool operator<(const FreeTypeFaceKey& other) const {
    return std::tie(faceName, height, weight, italic, emSize) <
           std::tie(other.faceName, other.height, other.weight, other.italic, other.emSize);
  }
};

struct FreeTypeGlyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  bool fallback = false;
  std::vector<uint8_t> pixels;  // width x rows coverage, top row first
};

struct FreeTypeFaceEntry {
  FT_Face face = nullptr;
  std::shared_ptr<std::vector<uint8_t>> fontData;
  std::map<char16_t, FreeTypeGlyph> glyphs;
  bool failed = false;
  int pixelSize = 0;
};

inline constexpr size_t kMaxCachedFaces = 16;
inline constexpr size_t kMaxCachedGlyphs = 2048;

class FreeTypeTextBackend {
 public:
  FreeTypeTextBackend() = default;
  ~FreeTypeTextBackend();
  FreeTypeTextBackend(const FreeTypeTextBackend&) = delete;
  FreeTypeTextBackend& operator=(const FreeTypeTextBackend&) = delete;

  bool EnsureInitialized();
  // The switch is on and the library works.
  bool IsReady();
  // Frees every cached face entry (the symbol face stays).
  void ClearFaces();
  // True when count units of text were rasterised into the raster's top-left
  // boxWidth x boxHeight box.
  bool RenderText(TextDeviceContext* dc, const char16_t* text, int count, uint8_t* pixels, int dibWidth,
                  int dibHeight, int boxWidth, int boxHeight);

  FreeTypeFaceEntry* GetFace(TextDeviceContext* dc, const client::FontTextMetrics& metrics,
                             const client::UiFont& font, const std::u16string& faceName);
  const FreeTypeGlyph* GetGlyph(FreeTypeFaceEntry& entry, char16_t unit);

  size_t CachedFaces() const { return faces_.size(); }
  // Where the symbol face is searched (the system font folder unless set);
  // the search runs again after the next ClearSymbolFace.
  static void SetSymbolFontFolder(const std::string& folder);
  void ClearSymbolFace();

 private:
  void FindSymbolFace();

  FT_Library library_ = nullptr;
  bool initialised_ = false;
  bool tried_ = false;
  std::map<FreeTypeFaceKey, std::unique_ptr<FreeTypeFaceEntry>> faces_;
  std::vector<uint8_t> coverage_;
  FT_Face symbolFace_ = nullptr;
  bool symbolSearchDone_ = false;
};

// The one back end, made on first use and torn down at exit.
FreeTypeTextBackend& GetFreeTypeTextBackend();

}  // namespace qx::text
