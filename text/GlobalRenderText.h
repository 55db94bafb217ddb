// Text drawn and measured with FreeType glyphs kept in texture atlases: one
// instance per font set and pixel size (the default instance, one per classic
// font, one per scale of the default size), with the shared text batch that
// draws a frame of texts in one call per page and colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace qx::text {

// ---- Records ----------------------------------------------------------------

struct GlyphInfo {
  int32_t page = 0;
  float width = 0.0f;
  float height = 0.0f;
  float leftU = 0.0f;
  float topV = 0.0f;
  float uWidth = 0.0f;
  float vHeight = 0.0f;
  int32_t bearingX = 0;
  int32_t bearingTop = 0;
  int32_t advance = 0;
  bool valid = false;
};

struct FontFace {
  std::shared_ptr<const std::vector<uint8_t>> bytes;  // FreeType reads the face from these for its whole life
  std::string path;
  FT_Face face = nullptr;
  bool colour = false;
  bool noSyntheticBold = false;
  bool emboldenTwice = false;
  int currentPage = -1;
  int lineHeight = 0;
};

struct AtlasPage {
  uint32_t texture = 0;
  bool colour = false;
  int width = 1024;
  int height = 1024;
  int lineHeight = 1;
  int bytesPerPixel = 1;
  int cursorX = 0;
  int cursorY = 0;
  int rowHeight = 0;
};

struct LayoutItem {
  uint32_t codePoint = 0;
  int32_t advance = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct TextLayout {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<LayoutItem> items;
  uint64_t lastUse = 0;
};

struct TextSize {
  int cx = 0;
  int cy = 0;
};

class GlobalRenderText;

struct TextBatchEntry {
  GlobalRenderText* owner = nullptr;
  int page = 0;
  float colour[4] = {1, 1, 1, 1};
  std::vector<float> positions;
  std::vector<float> texCoords;
  int32_t kind = 0;  // 0 glyphs, 1 outline
  float shadowAlpha = 0.0f;
  std::vector<float> rects;
};

// ---- Seams of the drawing paths ---------------------------------------------

// The tooltip zoom the shader paths apply: positions scaled by factor around
// (centreX, centreY) and alpha multiplied while active.
struct TooltipTextTransform {
  bool active = false;
  float factor = 1.0f;
  float centreX = 0.0f;
  float centreY = 0.0f;
  float alpha = 1.0f;
};
TooltipTextTransform& GetTooltipTextTransform();

// The current UI drawing origin in window pixels; the window manager registers
// its reader, (0, 0) until then.
using UIOriginReader = void (*)(float& x, float& y);
void SetTextUIOriginReader(UIOriginReader reader);
void GetTextUIOrigin(float& x, float& y);
// The orthographic projection of the text programs: window pixels, y down,
// shifted by the UI origin (640 x 480 while the window size is unknown).
void BuildTextProjection(float out[16]);

// The process-wide notes of the text paths, each text once, in order.
void NoteOnce(const char* note);
const std::vector<std::string>& GetTextNotes();

class GlobalRenderText {
 public:
  static constexpr int kMaxFontInstances = 48;
  static constexpr size_t kLayoutCacheLimit = 2048;
  static constexpr int kMaxDrawOffsets = 8;
  static constexpr int kTextVertexCapacity = 65536;

  GlobalRenderText();
  virtual ~GlobalRenderText();
  GlobalRenderText(const GlobalRenderText&) = delete;
  GlobalRenderText& operator=(const GlobalRenderText&) = delete;

  // ---- Instances ----
  static GlobalRenderText& GetInstance();
  // The instance of a classic font; null for a size of 0 or less and beyond 48 fonts.
  static GlobalRenderText* GetForFont(int pixelSize, uint8_t bold, const std::string& fontPath,
                                      uint8_t noSyntheticBold);
  // The instance of a scale of the default size.
  static GlobalRenderText* GetForScale(float scale);
  // Deletes the per-font instances and reloads the default one (not while a batch is open).
  void ResetFontInstances(int size);
  // How many per-font instances the registry holds.
  static size_t FontInstanceCount();
  // How many times ResetFontInstances ran on the default instance.
  int ResetCount() const { return resetCount_; }

  // ---- Text ----
  void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int type, TextSize* outSize,
                  bool shadow);
  void RenderWideText(std::u16string_view text, int x, int y, bool shadow);
  void RenderRainbowText(int x, int y, const char* text, int boxWidth, int boxHeight, int type, TextSize* outSize);
  bool GetTextExtent(const char* text, int length, TextSize* outSize);
  bool GetTextExtentW(std::u16string_view text, TextSize* outSize);
  int GetLineHeight() const { return lineHeight_; }
  int AlignTextTop(float y);
  const GlyphInfo* GetGlyph(uint32_t codePoint);
  bool CanRenderAll(std::u16string_view text);
  // The first code point no face of the chain has (drawn as '?'); 0 when none.
  uint32_t FirstMissingCodePoint(std::u16string_view text);
  void LoadFontChain(int size);
  // QX_DISABLE_TEXT_RENDER, read once: 0 draw, 1 measure only, 2 neither.
  static int GetDisableMode();

  // ---- Glyph atlas ----
  bool AddFace(const std::string& path, int pixelSize);
  int AddAtlasPage(bool colour, int lineHeight);
  const GlyphInfo* RasterizeGlyph(uint32_t codePoint);

  // ---- Drawing ----
  void TextOut(std::u16string_view text, int x, int y, bool shadowPass);
  void FlushPage(int page);
  // Draws the pending quads of one page with the text program, each vertex
  // in the colour it was queued with; false when the program cannot draw.
  bool DrawPageShader(int page);
  void DrawPageFixed(int page);
  bool EnsureTextProgram();
  void ReleaseTextProgram();

  // ---- Shared text batch ----
  static void BeginBatch();
  static void FlushBatches();
  static bool SetOutlineMode(bool on);
  static void SetDrawOffsets(int count, const int* dx, const int* dy);
  static bool IsBatching();
  static bool WasOutlineDrawn();
  static bool WereDrawOffsetsUsed();
  static bool EnsureOutlineProgram();
  static bool DrawOutlineBatch(TextBatchEntry& entry);
  // The open batch's entries (tests and the benchmark look at them).
  static const std::vector<TextBatchEntry>& BatchEntries();
  // Forces this instance's text program to count as failed (the fixed pipeline then draws).
  void FailTextProgramForTest() { programFailed_ = true; }

  // ---- Inspection ----
  int PixelSize() const { return pixelSize_; }
  const std::vector<FontFace>& Faces() const { return faces_; }
  const std::vector<AtlasPage>& Pages() const { return pages_; }
  size_t LayoutCount() const { return layouts_.size(); }
  bool HasLayout(std::u16string_view text, bool shadow) const;
  bool IsMissing(uint32_t codePoint) const { return missing_.count(codePoint) != 0; }
  size_t PendingVertexCount() const { return pendingPositions_.size() / 2; }
  int VertexCapacity() const { return capacity_; }

  // ---- Layout ----
  static std::string BuildLayoutKey(std::u16string_view text, int pixelSize, int width, int height, int sort,
                                    int shadow);
  const TextLayout* GetLayout(std::u16string_view text, int width, int height, int sort, int shadow);

 private:
  // The layout check's reports of a drawn text and its box (a side of 0: no bound).
  void CheckLayout(const char* text, std::u16string_view wide, const TextSize& size, int boxWidth, int boxHeight);
  struct KeyHash {
    size_t operator()(const std::string& key) const;
  };
  struct CodePointHash {
    size_t operator()(uint32_t cp) const;
  };

  void ReleaseFonts();
  // Forgets (without deleting) the pages and the program when they belong to
  // a context that has ended; true when pages were forgotten, so the glyphs
  // in them must be made again.
  bool DropObjectsOfEndedContext();
  // Loads the chain again when its pages belonged to an ended context.
  void FollowCurrentContext();
  // The shadow's colour for a text of this colour: black in 90 % of its
  // alpha (at least 1); 0, no shadow, for a text without alpha.
  static uint32_t ShadowColour(uint32_t colour);
  // The shadow pass: the text one pixel down and right in its shadow colour.
  void DrawShadowPass(std::u16string_view text, int x, int y);
  // TextOut after the shadow pass when shadow is set; on the immediate
  // route both passes share one set-up of the text's GL state. Its callers
  // have followed the current context already.
  void TextOutWithShadow(std::u16string_view text, int x, int y, bool shadow);
  bool UploadGlyph(int page, const FT_Bitmap& bitmap, int x, int y, bool colour);
  // One quad per layout item with a glyph; false stops the walk.
  template <typename Emit>
  void WalkQuads(const TextLayout& layout, int x, int y, bool shadowPass, Emit&& emit);
  void BatchGlyphs(const TextLayout& layout, int x, int y, bool shadowPass);
  void BatchOutline(const TextLayout& layout, int x, int y, bool shadowPass);
  void DrawImmediate(std::u16string_view text, int x, int y, bool shadowPass);
  // The immediate route in parts: the set-up of the text's GL state (true
  // when the fixed pipeline draws), one pass of a text in the current text
  // colour, and the undoing of the set-up.
  bool BeginImmediate();
  // A pass leaves its last page's quads pending without flushAtEnd, for the
  // next pass to continue in the same draw.
  void DrawImmediatePass(std::u16string_view text, int x, int y, bool shadowPass, bool flushAtEnd);
  void EndImmediate(bool fixed);

  int pixelSize_ = 14;
  // Whether the missing fallback face was logged (once a run).
  bool fallbackReported_ = false;
  bool bold_ = false;
  std::string fontPath_;
  bool noSyntheticBold_ = false;
  int lineHeight_ = 17;
  FT_Library library_ = nullptr;
  std::vector<FontFace> faces_;
  std::vector<AtlasPage> pages_;
  std::unordered_map<uint32_t, GlyphInfo, CodePointHash> glyphs_;
  std::unordered_set<uint32_t, CodePointHash> missing_;
  std::unordered_map<std::string, TextLayout, KeyHash> layouts_;
  uint64_t useCounter_ = 0;
  int resetCount_ = 0;

  // The context generation (platform/SdlGLContext.h) its GL objects belong to.
  unsigned glGeneration_ = 0;
  bool programFailed_ = false;
  uint32_t program_ = 0;
  uint32_t vertexArray_ = 0;
  uint32_t vertexBuffer_ = 0;
  int capacity_ = 0;
  int locProjection_ = -1;
  int locAtlas_ = -1;
  int locMode_ = -1;

  // Within an immediate draw the text program stays bound between its
  // pages' draws (holdShader_); shaderBound_ while it is, with whether the
  // alpha test was on before it, to switch it back on after.
  bool holdShader_ = false;
  bool shaderBound_ = false;
  bool alphaTestWasOn_ = false;
  // Unbinds the text program, its vertex array and buffer when bound.
  void ReleaseShaderBinding();

  void ClearPending();

  // Position, atlas coordinates and RGBA colour of each vertex drawn.
  static constexpr int kTextVertexFloats = 8;
  // The queued quads (six vertices each) of pendingPage_, with each vertex's colour.
  std::vector<float> pendingPositions_;
  std::vector<float> pendingTexCoords_;
  std::vector<float> pendingColours_;
  int pendingPage_ = -1;
  std::vector<float> interleaved_;
};

}  // namespace qx::text
