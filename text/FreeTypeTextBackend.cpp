/*
 * Draws one line of text with FreeType into a caller's 24-bit bitmap. RenderText takes the pen
 * positions from the client's font metrics, gets a face from GetFace and each glyph from GetGlyph,
 * gathers the coverage in a buffer and copies it out at the end. A false return comes before the
 * first write to the bitmap, so the caller can still draw the text another way. Faces and glyphs
 * are cached in the backend, and a separate symbol face fills in for characters the font lacks.
 */
#include "text/FreeTypeTextBackend.h"

#include <algorithm>
#include <cstring>

#include "platform/ClientLogWrite.h"
#include "platform/TextConversion.h"
#include "text/TextFontSettings.h"

namespace qx::text {

namespace {

constexpr int kMaxUnits = 512;
constexpr int kMaxDibSide = 4096;
constexpr uint32_t kMaxFontData = 0x4000000;
constexpr char16_t kBlackStar = 0x2605;

std::string g_symbolFolder = "/usr/share/fonts/truetype/dejavu";
// Tried in this order; the first that opens, scales and has the black star wins.
constexpr const char* kSymbolFiles[] = {"DejaVuSans.ttf"};

// Units are drawn one by one without shaping or joining surrogates, so only scripts and symbols
// that bear this are let in. Hebrew, which begins at 0x0590, falls just outside.
bool InSupportedRange(char16_t unit) {
  return (unit >= 0x0020 && unit <= 0x058F) || (unit >= 0x2190 && unit <= 0x27BF) ||
         (unit >= 0x2B00 && unit <= 0x2BFF);
}

std::string Narrow(const std::u16string& wide) { return client::platform::WideToUtf8(wide); }

// Font bytes shared by every face entry made from the same file while any lives.
std::map<std::u16string, std::weak_ptr<std::vector<uint8_t>>>& FontDataRegistry() {
  static std::map<std::u16string, std::weak_ptr<std::vector<uint8_t>>> registry;
  return registry;
}

// Tag 0 and size 1024 add "|00000000|1024" to the name, so equal names with data of another size
// do not share bytes.
std::u16string RegistryKey(const std::u16string& faceName, uint32_t tag, uint32_t size) {
  char numbers[32];
  std::snprintf(numbers, sizeof numbers, "|%08X|%u", tag, size);
  std::u16string key = faceName;
  for (const char* c = numbers; *c != '\0'; ++c) key.push_back(static_cast<char16_t>(*c));
  return key;
}

}  // namespace

FreeTypeTextBackend& GetFreeTypeTextBackend() {
  static FreeTypeTextBackend backend;
  return backend;
}

FreeTypeTextBackend::~FreeTypeTextBackend() {
  // Faces go before the library: FT_Done_FreeType destroys those still open, and closing them
  // afterwards would touch freed memory.
  ClearFaces();
  ClearSymbolFace();
  if (library_ != nullptr) FT_Done_FreeType(library_);
  library_ = nullptr;
  initialised_ = false;
}

bool FreeTypeTextBackend::EnsureInitialized() {
  // Tried once only; a failure is remembered, so later calls neither retry nor log again.
  if (tried_) return initialised_;
  tried_ = true;
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    initialised_ = false;
    ClientLogWrite("[FREETYPE] FT_Init_FreeType falhou: texto continua em GDI\r\n");
    return false;
  }
  FT_Int major = 0;
  FT_Int minor = 0;
  FT_Int patch = 0;
  FT_Library_Version(library_, &major, &minor, &patch);
  ClientLogWrite("[FREETYPE] biblioteca %d.%d.%d inicializada\r\n", major, minor, patch);
  initialised_ = true;
  return true;
}

// The setting is asked first, so the library is not started while FreeType text is switched off.
bool FreeTypeTextBackend::IsReady() { return IsFreeTypeTextEnabled() && EnsureInitialized(); }

void FreeTypeTextBackend::ClearFaces() {
  for (auto& [key, entry] : faces_) {
    // Failed entries have no face. The faces are closed before clear() lets go of the font bytes
    // they read from.
    if (entry->face != nullptr) FT_Done_Face(entry->face);
  }
  faces_.clear();
}

void FreeTypeTextBackend::ClearSymbolFace() {
  if (symbolFace_ != nullptr) FT_Done_Face(symbolFace_);
  symbolFace_ = nullptr;
  // Lets the next missing character start a new search.
  symbolSearchDone_ = false;
}

// Does not drop a symbol face already found; the new folder counts from the next search, which
// ClearSymbolFace makes possible.
void FreeTypeTextBackend::SetSymbolFontFolder(const std::string& folder) { g_symbolFolder = folder; }

bool FreeTypeTextBackend::RenderText(TextDeviceContext* dc, const char16_t* text, int count, uint8_t* pixels,
                                     int dibWidth, int dibHeight, int boxWidth, int boxHeight) {
  if (!EnsureInitialized() || dc == nullptr || text == nullptr || pixels == nullptr) return false;
  if (count < 1 || count > kMaxUnits) return false;
  // The box must lie inside the bitmap, since the copy at the end writes the whole box. The side
  // limit keeps the size arithmetic small.
  if (boxWidth <= 0 || boxWidth > dibWidth || dibWidth > kMaxDibSide) return false;
  if (boxHeight <= 0 || boxHeight > dibHeight || dibHeight > kMaxDibSide) return false;
  // One unit out of range refuses the whole text, so a line is not drawn in part.
  for (int i = 0; i < count; ++i) {
    if (!InSupportedRange(text[i])) return false;
  }
  const client::UiFont* font = dc->Font();
  client::FontTextMetrics metrics;
  if (font == nullptr || !client::GetFontTextMetrics(font, metrics)) return false;
  const std::u16string faceName = client::GetFontFaceName(font);
  if (faceName.empty()) return false;
  FreeTypeFaceEntry* entry = GetFace(dc, metrics, *font, faceName);
  if (entry == nullptr) return false;

  std::vector<int> penEnds(static_cast<size_t>(count));
  int extentX = 0;
  int extentY = 0;
  // penEnds[i] is the distance from the start of the text to the end of unit i. Using these
  // instead of FreeType's advances keeps the drawn text as wide as the client measures it.
  if (!client::GetFontTextExtentEx(font, text, count, penEnds.data(), extentX, extentY)) return false;

  coverage_.assign(static_cast<size_t>(boxWidth) * static_cast<size_t>(boxHeight), 0);
  for (int i = 0; i < count; ++i) {
    // A space has nothing to draw; its width is already in penEnds.
    if (text[i] == u' ') continue;
    const FreeTypeGlyph* glyph = GetGlyph(*entry, text[i]);
    if (glyph == nullptr) return false;
    if (glyph->width <= 0 || glyph->rows <= 0) continue;
    const int pen = i == 0 ? 0 : penEnds[static_cast<size_t>(i - 1)];
    const int after = penEnds[static_cast<size_t>(i)];
    // A symbol-face glyph was not made for this advance, so it is centred in it: pen 10, after 22
    // and width 8 give 10 + (22 - 8 - 10) / 2 = 12.
    const int left = glyph->fallback ? pen + (after - glyph->width - pen) / 2 : pen + glyph->left;
    // The glyph's top counts upwards from the baseline and rows count downwards: ascent 12 and top
    // 9 start at row 3.
    const int top = metrics.ascent - glyph->top;
    for (int r = 0; r < glyph->rows; ++r) {
      const int y = top + r;
      if (y < 0 || y >= boxHeight) continue;
      for (int c = 0; c < glyph->width; ++c) {
        const int x = left + c;
        if (x < 0 || x >= boxWidth) continue;
        uint8_t& cell = coverage_[static_cast<size_t>(y) * boxWidth + x];
        // The larger value wins where neighbouring glyphs overlap, so neither erases the other and
        // the sum cannot overflow.
        cell = std::max(cell, glyph->pixels[static_cast<size_t>(r) * glyph->width + c]);
      }
    }
  }
  // Bitmap rows are padded to 4 bytes: a width of 10 needs 30 bytes and takes 32.
  const size_t stride = static_cast<size_t>(((dibWidth * 24 + 31) / 32) * 4);
  // Writes the box only, zero coverage included; the rest of the bitmap keeps its content.
  for (int y = 0; y < boxHeight; ++y) {
    uint8_t* row = pixels + stride * static_cast<size_t>(y);
    for (int x = 0; x < boxWidth; ++x) {
      const uint8_t value = coverage_[static_cast<size_t>(y) * boxWidth + x];
      row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = value;
    }
  }
  return true;
}

FreeTypeFaceEntry* FreeTypeTextBackend::GetFace(TextDeviceContext* /*dc*/, const client::FontTextMetrics& metrics,
                                                const client::UiFont& font, const std::u16string& faceName) {
  // The cell height without its internal leading is the em size FreeType expects: 16 less 3 gives
  // 13.
  const int emSize = metrics.height - metrics.internalLeading;
  const FreeTypeFaceKey key{faceName, font.height, font.weight, font.italic ? 1 : 0, emSize};
  // Failed entries stay cached too, so a font that cannot be used is not loaded and logged again
  // at every call.
  if (auto found = faces_.find(key); found != faces_.end()) {
    return found->second->failed ? nullptr : found->second.get();
  }
  // A full cache is emptied whole, which ends every entry pointer handed out before. RenderText
  // asks for its entry once and keeps it for that call only.
  if (faces_.size() >= kMaxCachedFaces) {
    ClientLogWrite("[FREETYPE] cache de faces cheio (%d): limpando\r\n", static_cast<int>(kMaxCachedFaces));
    ClearFaces();
  }
  // Entered before loading, so a failure below is recorded under the key. The unique_ptr keeps the
  // entry's address steady while the map changes.
  FreeTypeFaceEntry* entry = faces_.emplace(key, std::make_unique<FreeTypeFaceEntry>()).first->second.get();
  const std::string name = Narrow(faceName);
  // Closes the face before its bytes go and leaves the entry marked as failed.
  auto fail = [entry]() -> FreeTypeFaceEntry* {
    if (entry->face != nullptr) FT_Done_Face(entry->face);
    entry->face = nullptr;
    entry->fontData.reset();
    entry->failed = true;
    return nullptr;
  };

  uint32_t tag = client::kFontCollectionTag;
  // A null buffer asks for the size only. The whole collection is tried first, then tag 0 for the
  // single font.
  uint32_t size = client::GetFontData(&font, tag, 0, nullptr, 0);
  if (size == client::kFontDataError || size == 0) {
    tag = 0;
    size = client::GetFontData(&font, 0, 0, nullptr, 0);
  }
  if (size == client::kFontDataError || size == 0 || size > kMaxFontData) {
    ClientLogWrite("[FREETYPE] GetFontData falhou para '%s' (h=%d w=%d): GDI\r\n", name.c_str(), font.height,
                        font.weight);
    return fail();
  }
  // A reference into the map, so assigning to it below records the newly read bytes for other
  // sizes and weights of this font.
  std::weak_ptr<std::vector<uint8_t>>& shared = FontDataRegistry()[RegistryKey(faceName, tag, size)];
  entry->fontData = shared.lock();
  if (!entry->fontData) {
    auto data = std::make_shared<std::vector<uint8_t>>(size, 0);
    if (client::GetFontData(&font, tag, 0, data->data(), size) != size) {
      ClientLogWrite("[FREETYPE] GetFontData (leitura) falhou para '%s': GDI\r\n", name.c_str());
      return fail();
    }
    entry->fontData = data;
    shared = data;
  }
  const auto* bytes = reinterpret_cast<const FT_Byte*>(entry->fontData->data());
  const auto length = static_cast<FT_Long>(entry->fontData->size());
  if (FT_New_Memory_Face(library_, bytes, length, 0, &entry->face) != 0) {
    entry->face = nullptr;
    ClientLogWrite("[FREETYPE] FT_New_Memory_Face falhou para '%s': GDI\r\n", name.c_str());
    return fail();
  }
  const bool wantBold = font.weight >= 600;
  const bool wantItalic = font.italic;
  // In a collection the first face whose bold and italic flags both match is taken. If none does,
  // face 0 stays open and the style check below decides.
  if (entry->face->num_faces > 1) {
    for (FT_Long i = 0; i < entry->face->num_faces; ++i) {
      FT_Face probe = nullptr;
      if (FT_New_Memory_Face(library_, bytes, length, i, &probe) != 0) continue;
      const bool bold = (probe->style_flags & FT_STYLE_FLAG_BOLD) != 0;
      const bool italic = (probe->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
      FT_Done_Face(probe);
      if (bold != wantBold || italic != wantItalic) continue;
      // Face 0 is already open, so only a later index needs reopening.
      if (i > 0) {
        FT_Done_Face(entry->face);
        entry->face = nullptr;
        if (FT_New_Memory_Face(library_, bytes, length, i, &entry->face) != 0) {
          entry->face = nullptr;
          return fail();
        }
      }
      break;
    }
  }
  if ((entry->face->face_flags & FT_FACE_FLAG_SCALABLE) == 0) {
    ClientLogWrite("[FREETYPE] '%s' nao e escalavel: GDI\r\n", name.c_str());
    return fail();
  }
  const bool faceBold = client::IsFreeTypeFaceBold(entry->face);
  const bool faceItalic = (entry->face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  // A style the file does not hold would have to be synthesised, so the font is refused instead of
  // being drawn in the wrong weight or slant.
  if (faceBold != wantBold || faceItalic != wantItalic) {
    ClientLogWrite(
        "[FREETYPE] '%s' h=%d: estilo sintetizado (pedido bold=%d ital=%d, face bold=%d ital=%d): GDI\r\n",
        name.c_str(), font.height, wantBold ? 1 : 0, wantItalic ? 1 : 0, faceBold ? 1 : 0, faceItalic ? 1 : 0);
    return fail();
  }
  // Width 0 means the same as the height. An em size of 0 or less goes on to the failure below.
  if (emSize > 0 && FT_Set_Pixel_Sizes(entry->face, 0, static_cast<FT_UInt>(emSize)) == 0) {
    entry->pixelSize = emSize;
    ClientLogWrite("[FREETYPE] face '%s' h=%d w=%d em=%d ascent=%d (faces em cache: %d)\r\n", name.c_str(),
                        font.height, font.weight, emSize, metrics.ascent, static_cast<int>(faces_.size()));
    return entry;
  }
  ClientLogWrite("[FREETYPE] FT_Set_Pixel_Sizes(%d) falhou para '%s': GDI\r\n", emSize, name.c_str());
  return fail();
}

void FreeTypeTextBackend::FindSymbolFace() {
  // Set before the search, so a fruitless one is not repeated for each missing character.
  symbolSearchDone_ = true;
  for (const char* file : kSymbolFiles) {
    const std::string path = g_symbolFolder + "/" + file;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) continue;
    if ((face->face_flags & FT_FACE_FLAG_SCALABLE) != 0 && FT_Get_Char_Index(face, kBlackStar) != 0) {
      symbolFace_ = face;
      ClientLogWrite("[FREETYPE] fonte de simbolos: %s\r\n", path.c_str());
      return;
    }
    FT_Done_Face(face);
  }
  ClientLogWrite("[FREETYPE] nenhuma fonte de simbolos encontrada\r\n");
}

// The pointer holds until this entry's glyphs are cleared, which a later call may do when the
// cache is full; RenderText finishes with each glyph before asking for the next.
const FreeTypeGlyph* FreeTypeTextBackend::GetGlyph(FreeTypeFaceEntry& entry, char16_t unit) {
  if (auto found = entry.glyphs.find(unit); found != entry.glyphs.end()) return &found->second;
  if (entry.glyphs.size() >= kMaxCachedGlyphs) entry.glyphs.clear();
  FT_Face face = entry.face;
  FT_UInt index = FT_Get_Char_Index(face, unit);
  // FreeType gives index 0 for a character the face lacks.
  if (index == 0) {
    if (!symbolSearchDone_) FindSymbolFace();
    if (symbolFace_ == nullptr || entry.pixelSize <= 0) return nullptr;
    index = FT_Get_Char_Index(symbolFace_, unit);
    // The symbol face is shared by entries of different sizes, so its size is set anew before each
    // load.
    if (index == 0 || FT_Set_Pixel_Sizes(symbolFace_, 0, static_cast<FT_UInt>(entry.pixelSize)) != 0) return nullptr;
    face = symbolFace_;
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return nullptr;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // The copy below takes one byte per pixel, which only the gray mode has. An empty bitmap passes
  // in any mode, as there is nothing to copy.
  if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return nullptr;
  if (bitmap.width > 4096 || bitmap.rows > 4096) return nullptr;
  FreeTypeGlyph glyph;
  glyph.left = face->glyph->bitmap_left;
  glyph.top = face->glyph->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.fallback = face == symbolFace_;
  glyph.pixels.resize(static_cast<size_t>(glyph.width) * glyph.rows);
  for (int r = 0; r < glyph.rows; ++r) {
    // Rows are stored top first without padding. A negative pitch means the bottom row comes first
    // in memory: of 3 rows, row 0 is then read 2 pitches in.
    const unsigned char* source = bitmap.pitch >= 0
                                      ? bitmap.buffer + static_cast<size_t>(r) * bitmap.pitch
                                      : bitmap.buffer + static_cast<size_t>(-bitmap.pitch) * (glyph.rows - 1 - r);
    if (glyph.width > 0) std::memcpy(glyph.pixels.data() + static_cast<size_t>(r) * glyph.width, source, glyph.width);
  }
  return &entry.glyphs.emplace(unit, std::move(glyph)).first->second;
}

}  // namespace qx::text
