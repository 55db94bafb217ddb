/*
 * Measures a text, places it in its box and draws it in one of two ways. Render asks the glyph
 * atlas first; if that declines, the text is rasterised into a memory bitmap, copied piece by
 * piece into one strip texture and drawn as quads. Measures are cached under keys that include the
 * font and its generation, and a changed generation sends the renderer back to the normal font
 * before it measures or selects. Create must succeed before anything is drawn, since the drawing
 * and measuring methods give up without a text context.
 */
#include "text/UIRenderTextOriginal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/ClientWindowContext.h"
#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/QuadPrimitives.h"
#include "graphics/ScissorBox.h"
#include "text/AtlasTextScope.h"
#include "text/FreeTypeTextBackend.h"
#include "app/FontHandle.h"
#include "graphics/IGLCompatibility.h"
#include "platform/DataFileSystem.h"
#include "text/TextFontSettings.h"
#include "text/GlobalRenderText.h"
#include "text/LayoutCheck.h"

namespace qx::text {

namespace {

// Negative means the setting has not been read yet.
int g_measureCacheEnabled = -1;

// Can be null, which is why the callers test it before they convert, measure or rasterise.
const CLanguageService* Language() { return CLanguageService::Global(); }

// A negative length becomes 0 here, as a plain cast would turn it into a huge size.
size_t WideLength(const char16_t* text, int length) { return length < 0 ? 0 : static_cast<size_t>(length); }

// Red is the lowest byte and alpha the highest: 255, 128, 0, 255 packs to 0xFF0080FF.
uint32_t PackColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// The strip texture's record with an RGBA pixel buffer of width x height
// texels; a record loaded from a picture without alpha is widened once.
assets::BitmapEntry* StripTexture() {
  assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_FONT);
  if (entry == nullptr) return nullptr;
  const auto width = static_cast<size_t>(entry->Width);
  const auto height = static_cast<size_t>(entry->Height);
  // A strip of kStripWidth columns must fit in one texture row, so a narrower texture is refused.
  if (width < static_cast<size_t>(kStripWidth) || height < 1) return nullptr;
  if (entry->Components == 3 && entry->RetainedPixels.size() == width * height * 3) {
    // The picture's pixels are dropped, not converted: the buffer starts transparent and
    // CopyStripToTexture fills it.
    std::vector<uint8_t> rgba(width * height * 4, 0);
    entry->RetainedPixels.swap(rgba);
    entry->Components = 4;
    if (entry->GlTexture != 0) {
      gl::BindTexture(GL_TEXTURE_2D, entry->GlTexture);
      // The texture is defined anew with an alpha channel; DrawStrip later replaces only its
      // contents, and glyph coverage travels in alpha.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, entry->RetainedPixels.data());
      // The direct bind has made the recorded texture out of date, so a marker takes its place.
      client::graphics::GetGLStateCache().lastBoundTexture = client::graphics::kTextureRebindMarker;
    }
  }
  // DrawStrip uploads the full width x height from this buffer, so it must never be shorter than
  // that.
  if (entry->RetainedPixels.size() < width * height * 4) entry->RetainedPixels.assign(width * height * 4, 0);
  return entry;
}

}  // namespace

bool IsMeasureCacheEnabled() {
  if (g_measureCacheEnabled < 0) {
    g_measureCacheEnabled =
        clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", "MeasureCache", 1) != 0 ? 1 : 0;
  }
  return g_measureCacheEnabled == 1;
}

// A negative value makes the next question read the setting again; any other value overrides it.
void SetMeasureCacheEnabledForTest(int enabled) { g_measureCacheEnabled = enabled < 0 ? -1 : (enabled != 0); }

// Shared by all renderers, unlike layoutCache_, so a key must carry everything a measure depends
// on.
std::unordered_map<std::string, TextExtent>& GetSharedMeasureCache() {
  static std::unordered_map<std::string, TextExtent> cache;
  return cache;
}

// Joins raw bytes: font pointer, font generation, code page, kind, then the text. With 8-byte
// pointers the fixed part is 8 + 4 + 4 + 1 = 17 bytes, which is what the reserve counts. The kind
// keeps a narrow and a wide text with equal bytes apart.
std::string BuildMeasureKey(const client::UiFont* font, char kind, const void* bytes, size_t byteCount) {
  std::string key;
  key.reserve(sizeof font + 9 + byteCount);
  const auto pointer = reinterpret_cast<uintptr_t>(font);
  key.append(reinterpret_cast<const char*>(&pointer), sizeof pointer);
  const int32_t generation = client::FontGeneration;
  key.append(reinterpret_cast<const char*>(&generation), sizeof generation);
  const int32_t codePage = Language() != nullptr ? Language()->GetCodePage() : 0;
  key.append(reinterpret_cast<const char*>(&codePage), sizeof codePage);
  key.push_back(kind);
  if (byteCount > 0) key.append(static_cast<const char*>(bytes), byteCount);
  return key;
}

CUIRenderTextOriginal::CUIRenderTextOriginal() = default;

CUIRenderTextOriginal::~CUIRenderTextOriginal() { Release(); }

// A device set in device_ takes the place of the renderer's own context for measuring and text
// output; Release does not free it.
ITextDevice* CUIRenderTextOriginal::Device() { return device_ != nullptr ? device_ : dc_.get(); }

// Makes a raster as large as the screen and starts with the normal font, opaque white text and no
// background. If the raster cannot be made, the context is released again, so later draws return
// at once.
bool CUIRenderTextOriginal::Create(const void* /*graphicsDC*/) {
  dc_ = std::make_unique<TextDeviceContext>();
  const int width = static_cast<int>(client::GetScreenWidth());
  const int height = static_cast<int>(client::GetScreenHeight());
  const bool raster = dc_->CreateRaster(width, height);
  dibWidth_ = raster ? width : 0;
  dibHeight_ = raster ? height : 0;
  dc_->SelectFont(client::UiFontNormal);
  currentFont_ = client::UiFontNormal;
  fontGeneration_ = client::FontGeneration;
  layoutCache_.clear();
  // Has to follow SelectFont, because it reads the metrics of the font selected in the context.
  DescribeFont();
  bgColor_ = 0;
  textColor_ = 0xFFFFFFFFu;
  if (raster) return true;
  Release();
  return false;
}

void CUIRenderTextOriginal::Release() {
  dc_.reset();
  dibWidth_ = 0;
  dibHeight_ = 0;
}

void CUIRenderTextOriginal::SetTextColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  textColor_ = PackColor(r, g, b, a);
}

void CUIRenderTextOriginal::SetBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { bgColor_ = PackColor(r, g, b, a); }

// Null selects nothing but still lets go of a stale font, which CUIRenderText::GetFont relies on.
// Choosing the current font again costs no new selection or metrics.
void CUIRenderTextOriginal::SetFont(const client::UiFont* font) {
  DropStaleFont();
  if (font == nullptr) return;
  if (font == currentFont_ && fontGeneration_ == client::FontGeneration) return;
  fontGeneration_ = client::FontGeneration;
  if (dc_) dc_->SelectFont(font);
  currentFont_ = font;
  DescribeFont();
}

void CUIRenderTextOriginal::DropStaleFont() {
  // After a rebuilt font set the renderer starts over from the normal font
  // (a font not of the set may be gone); holders select theirs as they draw.
  if (fontGeneration_ == client::FontGeneration) return;
  fontGeneration_ = client::FontGeneration;
  currentFont_ = client::UiFontNormal;
  if (dc_) dc_->SelectFont(currentFont_);
  DescribeFont();
}

namespace {

// One switch for all renderers: while it is set, DrawWithGlobalText declines and texts take the
// raster path.
bool g_globalTextSuppressed = false;

// A null path means the face has no file for that weight; ChooseFaceFile then takes the other one.
struct FaceFiles {
  const char* face;
  const char* regular;
  const char* bold;
};

// The interface faces that ship a font file of their own.
constexpr FaceFiles kFaceFiles[] = {
    {"Arial Unicode MS", ".\\Data\\Font\\arial unicode ms.ttf", ".\\Data\\Font\\arial unicode ms bold.ttf"},
    {"Heiti SC", ".\\Data\\Font\\heiti sc_medium.ttf", nullptr},
    {"PT Root UI", ".\\Data\\Font\\pt root ui_regular.otf", ".\\Data\\Font\\pt root ui_bold.otf"},
    {"PT Root UI Bold", nullptr, ".\\Data\\Font\\pt root ui_bold.otf"},
};

// Ignores case for ASCII letters only; other characters must be equal as they stand.
bool SameFaceName(std::u16string_view a, const char* b) {
  const size_t length = std::strlen(b);
  if (a.size() != length) return false;
  for (size_t i = 0; i < length; ++i) {
    const char16_t c = a[i] < 128 ? static_cast<char16_t>(std::tolower(static_cast<unsigned char>(a[i]))) : a[i];
    if (c != static_cast<char16_t>(std::tolower(static_cast<unsigned char>(b[i])))) return false;
  }
  return true;
}

// Remembers both answers for the life of the process, so a file added later goes unnoticed once
// its path has been asked for.
bool FaceFileExists(const char* path) {
  static std::unordered_map<std::string, bool> known;
  auto found = known.find(path);
  if (found != known.end()) return found->second;
  // Drops the leading dot and backslash, so the lookup gets a path that starts with "Data". A path
  // must have at least these two characters.
  return known[path] = client::data::DataFileExists(std::string(path).substr(2));
}

}  // namespace

// Leaves file empty when the face has no row in the table or its file does not exist.
void ChooseFaceFile(std::u16string_view face, int weight, std::string& file, bool& noSyntheticBold) {
  file.clear();
  noSyntheticBold = false;
  if (face.empty()) return;
  const FaceFiles* row = nullptr;
  for (const FaceFiles& candidate : kFaceFiles) {
    if (SameFaceName(face, candidate.face)) {
      row = &candidate;
      break;
    }
  }
  if (row == nullptr) return;
  const bool bold = weight >= 600;
  // Takes the file for the weight, or the only one there is: "Heiti SC" at 700 gets its regular
  // file, "PT Root UI Bold" at 400 its bold file.
  const char* chosen = bold && row->bold != nullptr ? row->bold : (row->regular != nullptr ? row->regular : row->bold);
  if (chosen == nullptr || !FaceFileExists(chosen)) return;
  file = chosen;
  // A bold file already has thick strokes, so no artificial bold is added below weight 800: "PT
  // Root UI" at 700 sets the flag, at 800 it does not. A regular file never sets it.
  noSyntheticBold = chosen == row->bold && weight < 800;
}

void SetGlobalTextSuppressed(bool suppressed) { g_globalTextSuppressed = suppressed; }
bool IsGlobalTextSuppressed() { return g_globalTextSuppressed; }

uint8_t ScaleColorByte(uint8_t byte, float factor) {
  // Adding 0.5 rounds to nearest: 255 at a factor of 0.5 gives 128. The clamp holds factors above
  // 1 or below 0 within a byte.
  return static_cast<uint8_t>(std::clamp(static_cast<int>(static_cast<float>(byte) * factor + 0.5f), 0, 255));
}

// Derives the atlas lookup values from the selected font. They are reset first, so a failed
// metrics call leaves emSize_ at 0 and GlobalTextRenderer answers null.
void CUIRenderTextOriginal::DescribeFont() {
  emSize_ = 0;
  bold_ = false;
  fontFile_.clear();
  noSyntheticBold_ = false;
  client::FontTextMetrics metrics;
  if (!dc_ || !client::GetFontTextMetrics(dc_->Font(), metrics)) return;
  // The em size is the cell height without the space for accents: 20 - 4 = 16.
  emSize_ = metrics.height - metrics.internalLeading;
  bold_ = metrics.weight >= 600;
  ChooseFaceFile(client::GetFontFaceName(dc_->Font()), metrics.weight, fontFile_, noSyntheticBold_);
}

GlobalRenderText* CUIRenderTextOriginal::GlobalTextRenderer() {
  if (!IsUIGlobalFontEnabled() || emSize_ <= 0) return nullptr;
  return GlobalRenderText::GetForFont(emSize_, bold_ ? 1 : 0, fontFile_, noSyntheticBold_ ? 1 : 0);
}

// False means nothing was drawn and the caller must rasterise. size is the raster measure of the
// whole text, x the left edge of its visible part, width the visible width and skip the columns
// hidden on the left.
bool CUIRenderTextOriginal::DrawWithGlobalText(const char* text, TextExtent size, float x, float y, int width,
                                               int skip, int alignment, bool shadow) {
  if (g_globalTextSuppressed || text == nullptr || *text == '\0' || *text == '\n' || width <= 0) return false;
  GlobalRenderText* atlas = GlobalTextRenderer();
  if (atlas == nullptr || Language() == nullptr) return false;
  std::u16string wide;
  Language()->ToWide(wide, text);
  // One character the atlas cannot draw sends the whole text to the raster path, so the two kinds
  // of glyph do not mix within a text.
  if (wide.empty() || !atlas->CanRenderAll(wide)) return false;
  // The setting can only add a shadow; it does not remove one the caller asked for.
  if (IsUIGlobalShadowEnabled()) shadow = true;
  std::string utf8;
  // 65001 is the code page number of UTF-8, the form handed to the atlas.
  CLanguageService::ToMultiByte(utf8, wide, 65001);
  if (utf8.empty()) return false;
  TextSize measured;
  atlas->GetTextExtent(utf8.c_str(), static_cast<int>(utf8.size()), &measured);
  const int lineHeight = atlas->GetLineHeight();
  // The atlas width can differ from the raster width the box was laid out with. The weight says
  // how much of the difference goes to the left: 0 keeps the left edge, 0.5 the middle and 1 the
  // right edge.
  float weight = 0.0f;
  switch (alignment) {
    // This alignment holds the left edge until the text is too long; then its end is shown and the
    // right edge has to match.
    case 2: weight = skip > 0 ? 1.0f : 0.0f; break;
    case 3:
    case 8:
    case 9: weight = 0.5f; break;
    case 4:
    case 7: weight = 1.0f; break;
    default: break;
  }
  // x - skip is where the uncut text would begin. With widths 100 and 90, x 50 and no skip,
  // centring gives 10 * 0.5 + 50 + 0.5 = 55.5, so 55; right alignment gives 60.
  const int gx = static_cast<int>(std::floor(static_cast<float>(size.cx - measured.cx) * weight + (x - skip) + 0.5f));
  const int gy = atlas->AlignTextTop(static_cast<float>(size.cy) * 0.5f + y);

  const uint32_t savedColour = textColor_;
  float current[4] = {1, 1, 1, 1};
  glGetFloatv(GL_CURRENT_COLOR, current);
  // The atlas call takes no colour, so the tint of the current GL colour is worked into textColor_
  // for its duration. A nearly white current colour changes nothing and is skipped.
  if (current[0] < 0.999f || current[1] < 0.999f || current[2] < 0.999f || current[3] < 0.999f) {
    const uint32_t c = textColor_;
    textColor_ = static_cast<uint32_t>(ScaleColorByte(c >> 24, current[3])) << 24 |
                 static_cast<uint32_t>(ScaleColorByte((c >> 16) & 0xFF, current[2])) << 16 |
                 static_cast<uint32_t>(ScaleColorByte((c >> 8) & 0xFF, current[1])) << 8 |
                 ScaleColorByte(c & 0xFF, current[0]);
  }
  {
    // The inner block ends the scope, and with it the clipping, before the text colour is put
    // back.
    AtlasTextScope scope;
    if (width < size.cx) scope.ClipToLine(static_cast<int>(x), static_cast<int>(x) + width, gy, lineHeight);
    atlas->RenderText(gx, gy, utf8.c_str(), 0, 0, 1, nullptr, shadow);
  }
  textColor_ = savedColour;
  return true;
}

bool CUIRenderTextOriginal::MeasureDirectA(const char* text, int length, TextExtent& size) {
  size = TextExtent{};
  return Language() != nullptr && Language()->GetTextExtentPoint(Device(), text, length, size);
}

bool CUIRenderTextOriginal::MeasureDirectW(const char16_t* text, int length, TextExtent& size) {
  size = TextExtent{};
  return CLanguageService::GetTextExtentPointW(Device(), text, length, size);
}

void CUIRenderTextOriginal::MeasureText(const char* text, TextExtent& out) {
  DropStaleFont();
  // An empty text is measured as "0", so an empty box with a background still gets the height of a
  // line.
  if (text == nullptr || *text == '\0') text = "0";
  char prefix[48];
  std::snprintf(prefix, sizeof prefix, "%p|%u|", static_cast<const void*>(currentFont_),
                static_cast<unsigned>(client::FontGeneration));
  std::string key = prefix;
  key += text;
  if (auto found = layoutCache_.find(key); found != layoutCache_.end()) {
    out = found->second;
    return;
  }
  MeasureDirectA(text, static_cast<int>(std::strlen(text)), out);
  // The cache is emptied as a whole once it is over the limit, so it never holds more than
  // kMeasureCacheLimit + 1 entries.
  if (layoutCache_.size() > kMeasureCacheLimit) layoutCache_.clear();
  layoutCache_[key] = out;
}

bool CUIRenderTextOriginal::GetTextExtentPointW(const char16_t* text, int length, TextExtent* size) {
  DropStaleFont();
  if (!dc_ || text == nullptr) {
    if (size != nullptr) *size = TextExtent{};
    return false;
  }
  if (size == nullptr) return false;
  // A negative length has no byte count to build a key from, so such a call is measured directly.
  if (!IsMeasureCacheEnabled() || length < 0 || currentFont_ == nullptr) return MeasureDirectW(text, length, *size);
  auto& cache = GetSharedMeasureCache();
  // Two bytes per UTF-16 unit; here only the measured part of the text goes into the key.
  const std::string key = BuildMeasureKey(currentFont_, 'w', text, 2 * WideLength(text, length));
  if (auto found = cache.find(key); found != cache.end()) {
    *size = found->second;
    return true;
  }
  const bool measured = MeasureDirectW(text, length, *size);
  // A failed measure is not stored, so the next call tries again.
  if (measured) {
    if (cache.size() > kMeasureCacheLimit) cache.clear();
    cache[key] = *size;
  }
  return measured;
}

bool CUIRenderTextOriginal::GetTextExtentPointA(const char* text, int length, TextExtent* size) {
  DropStaleFont();
  if (!dc_ || text == nullptr) {
    if (size != nullptr) *size = TextExtent{};
    return false;
  }
  if (size == nullptr) return false;
  if (!IsMeasureCacheEnabled() || length < 0 || currentFont_ == nullptr) return MeasureDirectA(text, length, *size);
  auto& cache = GetSharedMeasureCache();
  // The narrow measure takes the whole text whatever the length says, so the
  // key holds the whole text: a shorter length must not file its width under
  // a shorter text.
  const std::string key = BuildMeasureKey(currentFont_, 'a', text, std::strlen(text));
  if (auto found = cache.find(key); found != cache.end()) {
    *size = found->second;
    return true;
  }
  const bool measured = MeasureDirectA(text, length, *size);
  if (measured) {
    if (cache.size() > kMeasureCacheLimit) cache.clear();
    cache[key] = *size;
  }
  return measured;
}

void CUIRenderTextOriginal::RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                                       TextExtent* outSize, bool shadow) {
  Render(static_cast<float>(x), static_cast<float>(y), text, static_cast<float>(boxWidth),
         static_cast<float>(boxHeight), alignment, outSize, shadow, Units::kUi);
}

void CUIRenderTextOriginal::RenderTextNoShadow(int x, int y, const char* text, int boxWidth, int boxHeight,
                                               int alignment, TextExtent* outSize) {
  Render(static_cast<float>(x), static_cast<float>(y), text, static_cast<float>(boxWidth),
         static_cast<float>(boxHeight), alignment, outSize, false, Units::kUiNoShadow);
}

void CUIRenderTextOriginal::RenderTextF(float x, float y, const char* text, float boxWidth, float boxHeight,
                                        int alignment, TextExtent* outSize) {
  Render(x, y, text, boxWidth, boxHeight, alignment, outSize, false, Units::kPixels);
}

// Works in window pixels whatever the units of the call: it measures, fits the text into the box,
// paints the background, draws by atlas or strips and converts the size back. An empty text
// without a box width returns early and leaves outSize alone.
void CUIRenderTextOriginal::Render(float x, float y, const char* text, float boxWidth, float boxHeight, int alignment,
                                   TextExtent* outSize, bool shadow, Units units) {
  if (!dc_ || text == nullptr || (*text == '\0' && boxWidth == 0.0f)) return;
  const float sx = client::UiScaleX;
  const float sy = client::UiScaleY;
  TextExtent measured;
  MeasureText(text, measured);
  const auto tw = static_cast<float>(measured.cx);
  const auto th = static_cast<float>(measured.cy);
  const bool ui = units != Units::kPixels;
  float X = ui ? x * sx : x;
  float Y = ui ? y * sy : y;
  float BW = ui ? boxWidth * sx : boxWidth;
  float BH = ui ? boxHeight * sy : boxHeight;
  // Runs before the defaults are filled in, so the check still sees 0 for a side the caller gave
  // no size for.
  if (LayoutCheckOn() && *text != '\0' && *text != '\n') CheckLayout(text, measured, BW, BH);
  // A width of 0 means as wide as the text, and a height of 0 as high as the text. A given height
  // centres the line in it.
  if (BW == 0.0f) BW = tw;
  if (BH != 0.0f) {
    Y += (BH - th) / 2.0f;
  } else {
    BH = th;
  }
  const bool fits = tw <= BW;
  // C is the gap before the text, D the columns cut from its left and W the width shown. In a box
  // of 100, a text of 60 gets C 20 centred or 40 right-aligned; a text of 140 gets W 100 with D 20
  // or 40.
  float C = 0.0f;
  float D = 0.0f;
  float W = tw;
  auto centre = [&] {
    if (fits) {
      C = (BW - tw) / 2.0f;
    } else {
      D = (tw - BW) / 2.0f;
      W = BW;
    }
  };
  auto right = [&] {
    if (fits) {
      C = BW - tw;
    } else {
      D = tw - BW;
      W = BW;
    }
  };
  // 1 cuts a long text at its right end and 2 at its left; 3 centres and 4 aligns right within the
  // box. For 7 the box ends at x, for 8 it is centred on x, and for 9 on y as well. Other values
  // show the full width uncut.
  switch (alignment) {
    case 1: W = std::min(BW, tw); break;
    case 2:
      if (!fits) {
        D = tw - BW;
        W = BW;
      }
      break;
    case 3: centre(); break;
    case 4: right(); break;
    case 7:
      X -= BW;
      right();
      break;
    case 8:
      X -= BW / 2.0f;
      centre();
      break;
    case 9:
      X -= BW / 2.0f;
      Y -= BH / 2.0f;
      centre();
      break;
    default: break;
  }
  // Whole pixels keep raster columns and screen columns in step: a text of 61 in a box of 100
  // starts at 19, not 19.5.
  C = std::trunc(C);
  D = std::trunc(D);
  if (LayoutCheckOn() && *text != '\0' && *text != '\n')
    CheckDrawnCell(text, {static_cast<int>(X + C), static_cast<int>(Y), static_cast<int>(W), static_cast<int>(th)});

  // Painted before the text, which has to lie on top. A colour of 0 means no background.
  if (bgColor_ != 0) {
    namespace g = client::graphics;
    g::EnableAlphaTest(true);
    g::CompatColor4f((bgColor_ & 0xFF) / 255.0f, ((bgColor_ >> 8) & 0xFF) / 255.0f,
                     ((bgColor_ >> 16) & 0xFF) / 255.0f, ((bgColor_ >> 24) & 0xFF) / 255.0f);
    // Keeps the way back to UI units from dividing by zero.
    const float safeX = sx > 0.0f ? sx : 1.0f;
    const float safeY = sy > 0.0f ? sy : 1.0f;
    switch (units) {
      // Reaches one UI unit past the box on each side; the pixel variant reaches two pixels, and
      // the one without shadow keeps to the box and uses the caller's y.
      case Units::kUi: g::RenderColorRect(X / safeX - 1.0f, Y / safeY, BW / safeX + 2.0f, BH / safeY, 0.0f, -1, true); break;
      case Units::kUiNoShadow: g::RenderColorRect(X / safeX, y, BW / safeX, BH / safeY, 0.0f, -1, true); break;
      case Units::kPixels: g::RenderColorRect(X - 2.0f, Y, BW + 4.0f, BH, 0.0f, -1, false); break;
    }
    g::EnableAlphaTestWhite();
  }

  if (*text != '\0' && !DrawWithGlobalText(text, measured, X + C, Y, static_cast<int>(W), static_cast<int>(D),
                                           alignment, shadow)) {
    if (text[0] != '\n') {
      RasterizeText(text, measured);
    } else if (dc_ && dc_->Pixels() != nullptr) {
      // Nothing is rasterised for such a text; the strips below must not show
      // whatever the previous text left in the raster.
      const int rows = std::min(measured.cy, dibHeight_);
      const int columns = std::min(measured.cx, dibWidth_);
      const int stride = dc_->Raster().Stride();
      for (int row = 0; row < rows; ++row) std::memset(dc_->Pixels() + row * stride, 0, 3 * std::max(columns, 0));
    }
    const int drawn = static_cast<int>(W);
    // The last strip takes the remainder: with strips of 256, a width of 600 gives 256, 256 and
    // 88. An exact multiple such as 512 ends with a strip of width 0, which DrawStrip skips.
    const int strips = drawn / kStripWidth + 1;
    for (int i = 0; i < strips; ++i) {
      const int width = i == strips - 1 ? drawn % kStripWidth : kStripWidth;
      // All strips share one texture, so each must be drawn before the next is copied.
      CopyStripToTexture(static_cast<int>(D) + kStripWidth * i, width, static_cast<int>(th));
      DrawStrip(static_cast<int>(kStripWidth * i + X + C), static_cast<int>(Y), width, static_cast<int>(th),
                shadow);
    }
  }

  if (outSize != nullptr) {
    if (ui) {
      *outSize = TextExtent{static_cast<int>(W / sx), static_cast<int>(th / sy)};
    } else {
      *outSize = TextExtent{static_cast<int>(W), static_cast<int>(th)};
    }
  }
}

void CUIRenderTextOriginal::CheckLayout(const char* text, TextExtent measured, float boxWidth, float boxHeight) {
  CheckShownText(text);
  // One line, centred in the box's height.
  CheckLineInBoxHeight(text, measured.cx, measured.cy, static_cast<int>(std::lround(boxWidth)),
                       static_cast<int>(std::lround(boxHeight)));
  // The glyph check asks the context's own font, so it is left out when device_ draws the text
  // instead.
  if (Language() == nullptr || device_ != nullptr || !dc_) return;
  std::u16string wide;
  Language()->ToWide(wide, text);
  if (const char32_t missing = client::FirstGlyphMissing(dc_->Font(), wide.data(), static_cast<int>(wide.size()));
      missing != 0)
    ReportReplacementGlyph(text, missing);
}

void CUIRenderTextOriginal::CheckDrawnCell(const char* text, const LayoutRect& cell) {
  const client::graphics::ScissorBox scissor = client::graphics::GetScissorBox();
  if (!scissor.enabled) {
    CheckTextCell(text, cell);
    return;
  }
  // The scissor box counts from the window's bottom; the cell from its top.
  const LayoutRect clip{scissor.x, static_cast<int>(client::WindowPixelHeight) - scissor.y - scissor.height,
                        scissor.width, scissor.height};
  // Sees the whole cell, while the cell check below gets only the part inside the clip. In a
  // window 768 high, a scissor box at y 100 with height 200 has its top at 768 - 100 - 200 = 468.
  CheckLineCutByClip(text, cell, clip);
  LayoutRect shown = cell;
  if (ClipCell(shown, clip)) CheckTextCell(text, shown);
}

void CUIRenderTextOriginal::RasterizeText(const char* text, TextExtent size) {
  if (!dc_ || text == nullptr) return;
  const CLanguageService* language = Language();
  if (language == nullptr) return;
  FreeTypeTextBackend& freeType = GetFreeTypeTextBackend();
  // FreeType writes straight into the pixels of the own context, so it is used only when no other
  // device is set. If it is not ready or reports failure, the language service draws the text
  // below.
  if (device_ == nullptr && freeType.IsReady() && dc_->Pixels() != nullptr) {
    std::u16string wide;
    language->ToWide(wide, text);
    if (!wide.empty() && dibWidth_ > 0 && dibHeight_ > 0 &&
        freeType.RenderText(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), dc_->Pixels(), dibWidth_,
                            dibHeight_, size.cx, size.cy)) {
      return;
    }
  }
  language->TextOut(Device(), 0, 0, text, static_cast<int>(std::strlen(text)));
}

// Turns raster columns from sourceColumn on into texels at the left edge of the strip. The raster
// supplies only coverage; the colour comes from textColor_.
void CUIRenderTextOriginal::CopyStripToTexture(int sourceColumn, int width, int rows) {
  assets::BitmapEntry* strip = StripTexture();
  if (strip == nullptr || !dc_ || dc_->Pixels() == nullptr) return;
  const uint8_t* pixels = dc_->Pixels();
  const int stride = dc_->Raster().Stride();
  const size_t textureRow = static_cast<size_t>(strip->Width) * 4;
  // Bounds writes by both the buffer and the texture. Later texels lie further on, so the first
  // one past the limit ends the copy.
  const size_t limit = std::min(strip->RetainedPixels.size(), textureRow * static_cast<size_t>(strip->Height));
  const uint32_t alpha = textColor_ >> 24;
  for (int k = 0; k < rows && k < dibHeight_; ++k) {
    for (int j = 0; j < width; ++j) {
      const int column = sourceColumn + j;
      const size_t offset = static_cast<size_t>(k) * textureRow + 4 * static_cast<size_t>(j);
      if (offset + 4 > limit) return;
      uint8_t* texel = strip->RetainedPixels.data() + offset;
      // Columns outside the raster hold no text.
      uint8_t coverage = 0;
      if (column >= 0 && column < dibWidth_) {
        const uint8_t* source = pixels + static_cast<size_t>(k) * stride + 3 * static_cast<size_t>(column);
        // The brightest of the three channels counts as coverage.
        coverage = std::max({source[0], source[1], source[2]});
      }
      if (coverage == 0) {
        // Blank texels are written too, as the texture still holds the previous strip.
        std::memset(texel, 0, 4);
        continue;
      }
      texel[0] = static_cast<uint8_t>(textColor_ & 0xFF);
      texel[1] = static_cast<uint8_t>((textColor_ >> 8) & 0xFF);
      texel[2] = static_cast<uint8_t>((textColor_ >> 16) & 0xFF);
      // Scales the text's alpha by coverage: alpha 128 at coverage 128 gives 128 * 128 / 255 = 64.
      texel[3] = static_cast<uint8_t>(alpha * coverage / 255);
    }
  }
}

// Cuts the quad to the window, uploads the strip and draws it. Texture coordinates follow the cut,
// so glyphs are cropped and not squeezed.
void CUIRenderTextOriginal::DrawStrip(int x, int y, int width, int height, bool shadow) {
  namespace g = client::graphics;
  assets::BitmapEntry* strip = StripTexture();
  if (strip == nullptr) return;
  const float TW = strip->Width;
  const float TH = strip->Height;
  const auto windowWidth = static_cast<int>(client::WindowPixelWidth);
  const auto windowHeight = static_cast<int>(client::WindowPixelHeight);
  float u = 0.0f;
  float v = 0.0f;
  int visibleWidth = width;
  int visibleHeight = height;
  if (x < 0) {
    // Skips the texels left of the window: at x -10 with width 50, u starts 10.01 texels in and 40
    // columns remain. The 0.01 keeps the coordinate off the texel border.
    u = (0.01f - static_cast<float>(x)) / TW;
    visibleWidth = x + width;
    x = 0;
  } else if (x + width > windowWidth) {
    visibleWidth = windowWidth - x;
  }
  if (y < 0) {
    v = (0.01f - static_cast<float>(y)) / TH;
    visibleHeight = y + height;
    y = 0;
  } else if (y + height > windowHeight) {
    visibleHeight = windowHeight - y;
  }
  // Leaves before the upload when nothing would be visible, which also covers strips of width 0.
  if (visibleWidth <= 0 || visibleHeight <= 0) return;
  // Draws batched before this strip read the texture as it is now.
  g::CompatFlush();
  gl::BindTexture(GL_TEXTURE_2D, strip->GlTexture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(TW), static_cast<GLsizei>(TH), GL_RGBA,
                  GL_UNSIGNED_BYTE, strip->RetainedPixels.data());
  g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
  const float uw = (static_cast<float>(visibleWidth) + 0.01f) / TW;
  const float vh = (static_cast<float>(visibleHeight) + 0.01f) / TH;
  const bool alphaTest = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
  // With the test on, the faint texels at glyph edges could be discarded.
  if (alphaTest) glDisable(GL_ALPHA_TEST);
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  const auto fw = static_cast<float>(visibleWidth);
  const auto fh = static_cast<float>(visibleHeight);
  // The black copy, one pixel right and down, goes first so that the text covers it. The caller's
  // colour is saved and restored because the text itself is drawn with it.
  if (shadow) {
    GLfloat colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    g::CompatColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    g::RenderBitmap(assets::BITMAP_FONT, fx + 1.0f, fy + 1.0f, fw, fh, u, v, uw, vh, false, false, 0.0f);
    g::CompatColor4f(colour[0], colour[1], colour[2], colour[3]);
  }
  g::RenderBitmap(assets::BITMAP_FONT, fx, fy, fw, fh, u, v, uw, vh, false, false, 0.0f);
  // The batched quads must be drawn before the alpha test comes back on, or they would be drawn
  // with it.
  g::CompatFlush();
  if (alphaTest) glEnable(GL_ALPHA_TEST);
}

}  // namespace qx::text
