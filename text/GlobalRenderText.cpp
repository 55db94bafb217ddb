/*
 * Measures and draws text from cached FreeType glyphs. A text is split into code points, each is
 * looked up or rasterised into an atlas page, and the sum is kept as a layout that the drawing
 * entry points use to place the text before TextOutWithShadow. Instances per font and per scale
 * live in lists beside the default one, each with its own faces, pages and caches. Measuring and
 * drawing follow the current GL context first, because a new context makes the old texture names
 * useless and forces a reload. The text colour is shared state in CUIRenderText, so passes that
 * change it put it back.
 */
#include "text/GlobalRenderText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/ClientClock.h"
#include "app/ConfigCache.h"
#include "platform/ClientLogWrite.h"
#include "platform/SdlGLContext.h"
#include "platform/TextConversion.h"
#include "text/GlyphAtlasUploader.h"
#include "text/LanguageService.h"
#include "text/LayoutCheck.h"
#include "text/UIRenderText.h"

namespace qx::text {
namespace {

constexpr char kEmojiFontPath[] = ".\\Data\\Engine\\Fonts\\NotoColorEmoji.ttf";
constexpr char kFallbackFontPath[] = ".\\Data\\Engine\\Fonts\\Fonts_all.ttf";
constexpr int kFallbackLineHeight = 17;
constexpr size_t kRainbowBufferSize = 256;

// 32-bit FNV-1a: xor the byte in, then multiply. The multiplication is meant to wrap, and zero
// bytes yield the starting value.
uint32_t Fnv1a(const uint8_t* bytes, size_t length) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash;
}

// The first four fields together identify a font. The instance sits behind a unique_ptr so that
// its address survives growth of the vector; callers hold the raw pointer.
struct FontRegistryEntry {
  int pixelSize;
  uint8_t bold;
  std::string path;
  uint8_t noSyntheticBold;
  std::unique_ptr<GlobalRenderText> instance;
};

// key is the scale in thousandths. base is the default pixel size the instance was last loaded
// for, which shows when it has gone stale.
struct ScaleEntry {
  int key;
  int base;
  std::unique_ptr<GlobalRenderText> instance;
};

std::vector<FontRegistryEntry>& FontRegistry() {
  static std::vector<FontRegistryEntry> registry;
  return registry;
}

std::vector<ScaleEntry>& ScaleList() {
  static std::vector<ScaleEntry> list;
  return list;
}

// Appends the decimal digits of a value as the key head wants them.
void AppendInt(std::string& out, int value) {
  char digits[12];
  int count = 0;
  // Widened before negation, because -2147483648 has no positive counterpart in an int.
  long long v = value;
  const bool negative = v < 0;
  if (negative) v = -v;
  // Digits come out lowest first and are pushed in reverse below. The do-while makes 0 give one
  // digit instead of none.
  do {
    digits[count++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (negative) out.push_back('-');
  while (count > 0) out.push_back(digits[--count]);
}

// The setting is read once, so a later change has no effect in this run. Both routes build the
// same bytes for a shadow of 0 or 1.
bool UseFastKeys() {
  static const bool fast = clientconfig::ReadConfigIntCached("FPS", "TextKeyFast", 1) != 0;
  return fast;
}

// Code points of a wide text; a lone surrogate stays a code point of its own.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit&& visit) {
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t cp = text[i];
    // A high surrogate counts as half of a pair only when a low one follows. D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra step skips the second unit.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    if (!visit(cp)) return;
  }
}

}  // namespace

// ---- Notes --------------------------------------------------------------------

namespace {
std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}
}  // namespace

// Compares by content, not by pointer, with a linear search. Pass fixed texts: a note with a
// changing number in it would grow the list on each call.
void NoteOnce(const char* note) {
  auto& notes = Notes();
  if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.emplace_back(note);
}

const std::vector<std::string>& GetTextNotes() { return Notes(); }

// ---- Hashes -------------------------------------------------------------------

size_t GlobalRenderText::KeyHash::operator()(const std::string& key) const {
  return Fnv1a(reinterpret_cast<const uint8_t*>(key.data()), key.size());
}

size_t GlobalRenderText::CodePointHash::operator()(uint32_t cp) const {
  // Split by shifts, lowest byte first, so the hash does not depend on the machine's byte order.
  const uint8_t bytes[4] = {static_cast<uint8_t>(cp), static_cast<uint8_t>(cp >> 8), static_cast<uint8_t>(cp >> 16),
                            static_cast<uint8_t>(cp >> 24)};
  return Fnv1a(bytes, 4);
}

// ---- Instances ------------------------------------------------------------------

GlobalRenderText::GlobalRenderText() = default;

// The context check must come first: it zeroes GL names from an ended context, which the releases
// below would otherwise delete in the new one.
GlobalRenderText::~GlobalRenderText() {
  DropObjectsOfEndedContext();
  layouts_.clear();
  glyphs_.clear();
  missing_.clear();
  ReleaseTextProgram();
  ReleaseFonts();
}

GlobalRenderText& GlobalRenderText::GetInstance() {
  static GlobalRenderText instance;
  return instance;
}

// Finds or makes the instance for exactly these four values. A font file that fails to open still
// gets its entry, drawing with the rest of the chain. The pointer holds until ResetFontInstances
// clears the registry.
GlobalRenderText* GlobalRenderText::GetForFont(int pixelSize, uint8_t bold, const std::string& fontPath,
                                               uint8_t noSyntheticBold) {
  if (pixelSize <= 0) return nullptr;
  auto& registry = FontRegistry();
  for (auto& entry : registry) {
    if (entry.pixelSize == pixelSize && entry.bold == bold && entry.path == fontPath &&
        entry.noSyntheticBold == noSyntheticBold) {
      return entry.instance.get();
    }
  }
  if (registry.size() >= kMaxFontInstances) return nullptr;
  auto instance = std::make_unique<GlobalRenderText>();
  // These three members must be set before LoadFontChain, which reads them to choose and mark the
  // font's own face.
  instance->bold_ = bold != 0;
  instance->fontPath_ = fontPath;
  instance->noSyntheticBold_ = noSyntheticBold != 0;
  instance->LoadFontChain(pixelSize);
  registry.push_back({pixelSize, bold, fontPath, noSyntheticBold, std::move(instance)});
  return registry.back().instance.get();
}

// Scales of 0 or less, or within about a thousandth of 1, share the default instance. With a
// default size of 14, scale 1.25 gives key 1250 and size 18 (17.5 rounded up).
GlobalRenderText* GlobalRenderText::GetForScale(float scale) {
  GlobalRenderText& base = GetInstance();
  if (scale <= 0.0f || (scale > 0.999f && scale < 1.001f)) return &base;
  const int key = static_cast<int>(scale * 1000.0f + 0.5f);
  const int baseSize = base.pixelSize_;
  const int size = std::max(static_cast<int>(static_cast<float>(baseSize) * scale + 0.5f), 1);
  for (auto& entry : ScaleList()) {
    if (entry.key != key) continue;
    // The default size has changed since this entry was loaded. Reloading in place keeps pointers
    // already handed out valid.
    if (entry.base != baseSize) {
      entry.instance->LoadFontChain(size);
      entry.base = baseSize;
    }
    return entry.instance.get();
  }
  auto instance = std::make_unique<GlobalRenderText>();
  instance->LoadFontChain(size);
  ScaleList().push_back({key, baseSize, std::move(instance)});
  return ScaleList().back().instance.get();
}

void GlobalRenderText::ResetFontInstances(int size) {
  ++resetCount_;
  // Open batch entries point to their owner instance, so clearing the registry now would leave
  // them dangling. The call is still counted.
  if (IsBatching()) return;
  FontRegistry().clear();
  // A default instance that has no library yet is left unloaded. Scale instances are not touched
  // here; GetForScale reloads them when it sees the new base size.
  if (library_ != nullptr) LoadFontChain(std::max(size, 1));
}

size_t GlobalRenderText::FontInstanceCount() { return FontRegistry().size(); }

int GlobalRenderText::GetDisableMode() { return GetTextRenderDisableMode(); }

// ---- Font chain -------------------------------------------------------------------

bool GlobalRenderText::DropObjectsOfEndedContext() {
  const unsigned current = client::platform::GLContextGeneration();
  if (glGeneration_ == current) return false;
  glGeneration_ = current;
  // Deleting these names now would delete the new context's objects.
  program_ = vertexArray_ = vertexBuffer_ = 0;
  capacity_ = 0;
  locProjection_ = locAtlas_ = locMode_ = -1;
  // A failure belonged to the old context, so the new one gets its own attempt at building the
  // program.
  programFailed_ = false;
  if (pages_.empty()) return false;
  for (AtlasPage& page : pages_) page.texture = 0;
  return true;
}

void GlobalRenderText::FollowCurrentContext() {
  if (DropObjectsOfEndedContext()) LoadFontChain(pixelSize_);
}

// Faces go before the library, since FT_Done_FreeType destroys whatever faces remain and a later
// FT_Done_Face would free them twice. The vector is cleared only after that, because it holds the
// font bytes FreeType reads from.
void GlobalRenderText::ReleaseFonts() {
  DropObjectsOfEndedContext();
  for (auto& face : faces_) {
    if (face.face != nullptr) FT_Done_Face(face.face);
  }
  faces_.clear();
  if (library_ != nullptr) FT_Done_FreeType(library_);
  library_ = nullptr;
  for (const auto& page : pages_) GetGlyphAtlasUploader().DeletePage(page.texture);
  pages_.clear();
}

// Rebuilds everything that depends on the size. Cached glyphs hold page indices and layouts hold
// their advances, so both are emptied along with the pages. The faces are added in order: the
// font's own, emoji, then the general fallback. Pointers from GetGlyph and GetLayout are invalid
// afterwards.
void GlobalRenderText::LoadFontChain(int size) {
  pixelSize_ = std::max(size, 1);
  layouts_.clear();
  ReleaseFonts();
  glyphs_.clear();
  missing_.clear();
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    lineHeight_ = kFallbackLineHeight;
    return;
  }
  if (!fontPath_.empty()) {
    if (AddFace(fontPath_, pixelSize_)) {
      // This reference is only good until the next AddFace, which can move the vector's elements.
      FontFace& own = faces_.back();
      own.noSyntheticBold = noSyntheticBold_;
      own.emboldenTwice = bold_ && !noSyntheticBold_ && fontPath_.size() >= 4 &&
                          fontPath_.find("bold") != std::string::npos;
    } else {
      ClientLogWrite("[FONTS] GlobalRenderText: falha ao abrir '%s' (usando Fonts_all)\r\n", fontPath_.c_str());
    }
  }
  AddFace(kEmojiFontPath, pixelSize_);
  // AddFace stands first in the condition so that it runs on each load; the flag only silences the
  // repeated log line.
  if (!AddFace(kFallbackFontPath, pixelSize_) && !fallbackReported_) {
    // Without it, text the chosen face lacks (or all text, without one) is not drawn.
    ClientLogWrite("[FONTS] GlobalRenderText: falha ao abrir '%s'; glyphs outside the chosen face are not drawn\r\n",
                   kFallbackFontPath);
    fallbackReported_ = true;
  }
  // Needs the faces in place. A bar 15 pixels high gives a line height of 17.
  const GlyphInfo* bar = GetGlyph('|');
  lineHeight_ = bar != nullptr ? static_cast<int>(bar->height + 2.0f) : kFallbackLineHeight;
}

// ---- Layout -------------------------------------------------------------------------

std::string GlobalRenderText::BuildLayoutKey(std::u16string_view text, int pixelSize, int width, int height,
                                             int sort, int shadow) {
  std::string key;
  key.reserve(64 + text.size() * 2);
  if (UseFastKeys()) {
    key += "size=";
    AppendInt(key, pixelSize);
    key += ";width=";
    AppendInt(key, width);
    key += ";height=";
    AppendInt(key, height);
    key += ";sort=";
    AppendInt(key, sort);
    key += ";shadow=";
    key.push_back(static_cast<char>('0' + shadow));
    key.push_back(';');
  } else {
    char head[128];
    std::snprintf(head, sizeof(head), "size=%d;width=%d;height=%d;sort=%d;shadow=%c;", pixelSize, width, height, sort,
                  static_cast<char>('0' + shadow));
    key += head;
  }
  // Each unit goes in low byte first, so 'A' becomes 41 00. The key therefore contains zero bytes
  // and must be handled by its length, not as a C string.
  for (char16_t unit : text) {
    key.push_back(static_cast<char>(unit & 0xFF));
    key.push_back(static_cast<char>(unit >> 8));
  }
  return key;
}

const TextLayout* GlobalRenderText::GetLayout(std::u16string_view text, int width, int height, int sort,
                                              int shadow) {
  std::string key = BuildLayoutKey(text, pixelSize_, width, height, sort, shadow);
  // Serves as a clock for eviction: a higher lastUse means a more recent use.
  ++useCounter_;
  if (auto found = layouts_.find(key); found != layouts_.end()) {
    found->second.lastUse = useCounter_;
    return &found->second;
  }
  TextLayout layout;
  ForEachCodePoint(text, [&](uint32_t cp) {
    if (cp == 0) return true;
    const GlyphInfo* glyph = GetGlyph(cp);
    // A code point without a usable page adds neither an item nor width.
    if (glyph == nullptr || glyph->page < 0 || glyph->page >= static_cast<int>(pages_.size())) return true;
    const AtlasPage& page = pages_[glyph->page];
    int h = static_cast<int>(glyph->height);
    int adv = glyph->advance;
    // Colour glyphs are laid out at the line height instead of their bitmap size: a line height of
    // 17 gives an advance of 19.
    if (page.colour) {
      h = lineHeight_;
      adv = lineHeight_ + 2;
    }
    // The item keeps the code point asked for, even where GetGlyph supplied '?' in its place.
    layout.items.push_back({cp, adv, static_cast<int32_t>(glyph->width), static_cast<int32_t>(glyph->height)});
    layout.width += adv;
    layout.height = std::max({layout.height, h, page.lineHeight});
    return true;
  });
  layout.lastUse = useCounter_;
  auto inserted = layouts_.insert_or_assign(std::move(key), std::move(layout)).first;
  // Stays valid through the eviction below: erasing other entries does not move this one, and its
  // lastUse is the highest, so it is not chosen. A later GetLayout may evict it.
  const TextLayout* result = &inserted->second;
  while (layouts_.size() > kLayoutCacheLimit) {
    auto oldest = layouts_.begin();
    for (auto it = layouts_.begin(); it != layouts_.end(); ++it) {
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    layouts_.erase(oldest);
  }
  return result;
}

bool GlobalRenderText::HasLayout(std::u16string_view text, bool shadow) const {
  // The zeros and the sort of 1 must match the values GetTextExtentW passes, or the key would not
  // be found. lastUse is left alone.
  return layouts_.count(BuildLayoutKey(text, pixelSize_, 0, 0, 1, shadow ? 1 : 0)) != 0;
}

// ---- Measuring ------------------------------------------------------------------------

bool GlobalRenderText::GetTextExtentW(std::u16string_view text, TextSize* outSize) {
  if (outSize == nullptr) return false;
  FollowCurrentContext();
  if (GetDisableMode() == 2) {
    *outSize = {};
    return true;
  }
  const TextLayout* layout = GetLayout(text, 0, 0, 1, 0);
  *outSize = layout != nullptr ? TextSize{layout->width, layout->height} : TextSize{};
  return true;
}

bool GlobalRenderText::GetTextExtent(const char* text, int /*length*/, TextSize* outSize) {
  if (text == nullptr) return false;
  if (GetDisableMode() == 2) {
    if (outSize != nullptr) *outSize = {};
    return true;
  }
  GetTextExtentW(client::platform::Utf8ToWide(text), outSize);
  return false;
}

// Returns the top at which half the capital height, less a full line, is offset from y. For y 100,
// a line of 17 and a capital of 10: 5 + 100 - 17 + 0.5 = 88.5, floored to 88.
int GlobalRenderText::AlignTextTop(float y) {
  FollowCurrentContext();
  const GlyphInfo* bar = GetGlyph('|');
  const float line = bar != nullptr ? static_cast<float>(static_cast<int>(bar->height + 2.0f)) : kFallbackLineHeight;
  const GlyphInfo* capital = GetGlyph('H');
  const float cap = capital != nullptr && capital->bearingTop > 0 ? static_cast<float>(capital->bearingTop) : 0.7f * line;
  return static_cast<int>(std::floor(cap * 0.5f + y - line + 0.5f));
}

// Tries the cache, then the faces, then '?'. Null means code point 0 or that not even '?' can be
// made.
const GlyphInfo* GlobalRenderText::GetGlyph(uint32_t codePoint) {
  if (codePoint == 0) return nullptr;
  if (auto found = glyphs_.find(codePoint); found != glyphs_.end()) return &found->second;
  if (const GlyphInfo* glyph = RasterizeGlyph(codePoint)) return glyph;
  if (auto found = glyphs_.find('?'); found != glyphs_.end()) return &found->second;
  return RasterizeGlyph('?');
}

bool GlobalRenderText::CanRenderAll(std::u16string_view text) { return FirstMissingCodePoint(text) == 0; }

uint32_t GlobalRenderText::FirstMissingCodePoint(std::u16string_view text) {
  FollowCurrentContext();
  uint32_t missing = 0;
  ForEachCodePoint(text, [&](uint32_t cp) {
    // Control characters, space, lone surrogates, the zero-width joiner and variation selectors
    // are not expected to have a visible glyph, so they do not count as missing.
    if (cp <= 32 || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F)) return true;
    if (glyphs_.count(cp) != 0) return true;
    // Asks RasterizeGlyph directly, since GetGlyph would hide the gap behind '?'. Glyphs that are
    // found stay cached for drawing.
    if (RasterizeGlyph(cp) == nullptr) {
      missing = cp;
      return false;
    }
    return true;
  });
  return missing;
}

void GlobalRenderText::CheckLayout(const char* text, std::u16string_view wide, const TextSize& size, int boxWidth,
                                   int boxHeight) {
  CheckShownText(text);
  // One line, centred in the box's height.
  CheckLineInBoxHeight(text, size.cx, size.cy, boxWidth, boxHeight);
  if (const uint32_t missing = FirstMissingCodePoint(wide); missing != 0) ReportReplacementGlyph(text, missing);
}

// ---- Drawing entry points ---------------------------------------------------------------

void GlobalRenderText::RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int type,
                                  TextSize* outSize, bool shadow) {
  FollowCurrentContext();
  if (text == nullptr || (*text == '\0' && boxHeight == 0)) return;
  const int mode = GetDisableMode();
  if (mode != 0) {
    if (outSize != nullptr) {
      *outSize = {};
      if (mode == 1) GetTextExtent(text, static_cast<int>(std::strlen(text)), outSize);
    }
    return;
  }
  NoteOnce("RenderText fallback: drawing through FreeType _TextOut");
  const std::u16string wide = client::platform::Utf8ToWide(text);
  if (wide.empty()) return;
  TextSize size;
  GetTextExtentW(wide, &size);
  if (LayoutCheckOn()) CheckLayout(text, wide, size, boxWidth, boxHeight);
  // A box side of 0 or less takes the text's own size, which makes the alignment offsets below
  // zero.
  const int bw = boxWidth > 0 ? boxWidth : size.cx;
  const int bh = boxHeight > 0 ? boxHeight : size.cy;
  switch (type) {
    case 2:
      if (size.cx > bw) x += size.cx - bw;
      break;
    // A text wider than its box moves right by its overflow (half of it when
    // centred) instead of being cropped.
    case 3:
      x += size.cx > bw ? (size.cx - bw) / 2 : (bw - size.cx) / 2;
      break;
    // x is the right edge here: the text ends at x and the box width plays no part.
    case 4:
    case 7:
      x -= size.cx;
      break;
    // x is the centre of the box. With x 200, a box of 100 and a text of 60: 200 - 50 + 20 = 170,
    // so the text spans 170 to 230.
    case 8:
      x = x - bw / 2 + (size.cx > bw ? (size.cx - bw) / 2 : (bw - size.cx) / 2);
      break;
    default:
      break;
  }
  // A text of 17 in a box of 30 moves down by 6. A taller text keeps its y.
  if (boxHeight > 0 && size.cy < bh) y += (bh - size.cy) / 2;
  TextOutWithShadow(wide, x, y, shadow);
  if (outSize != nullptr) *outSize = size;
}

void GlobalRenderText::RenderWideText(std::u16string_view text, int x, int y, bool shadow) {
  FollowCurrentContext();
  if (text.empty()) return;
  if (LayoutCheckOn()) {
    std::string utf8;
    CLanguageService::ToMultiByte(utf8, text, 65001);
    CheckLayout(utf8.c_str(), text, TextSize{}, 0, 0);
  }
  TextOutWithShadow(text, x, y, shadow);
}

uint32_t GlobalRenderText::ShadowColour(uint32_t colour) {
  const uint32_t alpha = colour >> 24;
  if (alpha == 0) return 0;
  // Alpha 255 becomes 229; alpha 1 would truncate to 0, and the clamp keeps it at 1.
  const int shadowAlpha = std::clamp(static_cast<int>(static_cast<float>(alpha) * 0.9f), 1, 255);
  return static_cast<uint32_t>(shadowAlpha) << 24;
}

void GlobalRenderText::DrawShadowPass(std::u16string_view text, int x, int y) {
  CUIRenderText& facade = CUIRenderText::GetInstance();
  const uint32_t colour = facade.GetTextColor();
  const uint32_t shadow = ShadowColour(colour);
  if (shadow == 0) return;
  // TextOut draws in the facade's current colour, so it is swapped for this pass and restored for
  // the text itself.
  facade.SetTextColor(shadow);
  TextOut(text, x + 1, y + 1, true);
  facade.SetTextColor(colour);
}

void GlobalRenderText::RenderRainbowText(int x, int y, const char* text, int boxWidth, int boxHeight, int type,
                                         TextSize* outSize) {
  FollowCurrentContext();
  if (GetDisableMode() != 0) {
    RenderText(x, y, text, boxWidth, boxHeight, type, outSize, false);
    return;
  }
  if (text == nullptr) return;
  CUIRenderText& facade = CUIRenderText::GetInstance();
  const uint32_t saved = facade.GetTextColor();
  // Runs one pass with a fully transparent colour to get the size; the local size is used because
  // outSize may be null.
  facade.SetTextColor(0);
  TextSize size;
  RenderText(x, y, text, boxWidth, boxHeight, type, &size, false);
  if (outSize != nullptr) *outSize = size;
  const int drawX = type == 8 ? static_cast<int>(static_cast<float>(x + boxWidth) - size.cx * 0.5f) : x;
  // The colours advance one step every 100 ms and start over after 255 steps, 25.5 seconds.
  const uint32_t phase = (client::GetClientTickCount() / 100) % 255;
  const size_t length = std::strlen(text);
  // Prefixes fit the 256-byte buffer: a longer text is cut to the last whole
  // UTF-8 character within 255 bytes.
  size_t limit = std::min(length, kRainbowBufferSize - 1);
  if (limit < length) {
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  }
  char buffer[kRainbowBufferSize];
  // Draws ever shorter prefixes over each other, so each character ends in the colour of the last
  // prefix containing it. For "abc" the passes are "abc", "ab" and "a", leaving c in the first
  // colour and a in the last. Only the first, longest pass casts a shadow, which covers the whole
  // text.
  for (size_t i = 0; i < limit; ++i) {
    facade.SetTextColor(MakeRainbowColor(0.5f, 0.5f, 0.5f, 0, 2, 4, 128, 127,
                                         static_cast<uint8_t>((phase + i) % 256)));
    const size_t prefix = limit - i;
    std::memcpy(buffer, text, prefix);
    buffer[prefix] = '\0';
    RenderText(drawX, y, buffer, size.cx, boxHeight, 1, nullptr, i == 0);
  }
  facade.SetTextColor(saved);
}

}  // namespace qx::text
