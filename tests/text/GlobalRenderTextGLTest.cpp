// The glyph atlas drawing for real: the immediate route, the batch with its
// outline and draw offsets, and the fixed pipeline when the text program is
// refused, read back from the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/TextConversion.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/text/ClassicTextFixture.h"
#include "text/GlobalRenderText.h"
#include "text/GlyphAtlasUploader.h"

namespace qx::text {
namespace global_render_text_gl_test {

namespace gfx = qx::client::graphics;

// The context, the projection and the read back all use this one size, so a text coordinate is a
// window pixel; a window read as RGBA takes 320 * 64 * 4 = 81920 bytes.
constexpr int kWidth = 320;
constexpr int kHeight = 64;

// Each test draws with text_, an instance of its own beside the GetInstance() singleton, and
// judges the pixels ReadWindow returns or the entries a batch collected. Batches, outline mode and
// draw offsets are static state of GlobalRenderText, and the text colour sits in the CUIRenderText
// facade, so a test that opens a batch flushes it and one that changes the colour sets it back to
// white before its next plain text.
class AtlasDrawTest : public testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for again
    // here before anything touches the folder or GL.
    if (IsSkipped()) return;
    if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")) {
      GTEST_FAIL() << "fonts-noto-color-emoji is not installed";
    }
    ASSERT_TRUE(test::CopyGlyphAtlasFonts(folder_.Path()));
    // The fonts have just been added to the folder, so path answers remembered from before the
    // copy must go before the chain looks for them.
    client::data::ClearPathCache();
    gl_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
    // The failure returns from SetUp, but TearDown still runs; that is why TearDown asks Ready()
    // before it touches GL.
    if (!gl_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    gfx::SetGraphicsBackendServices(&gfx::backends::opengl::GetOpenGLBackendServices());
    client::WindowPixelWidth = kWidth;
    client::WindowPixelHeight = kHeight;
    // Instances of earlier tests hold pages of a context that is gone.
    GlobalRenderText::GetInstance().ResetFontInstances(14);
    // A fully transparent 256 x 32 image stands in for the input font bitmap. It is written as
    // .OZT and asked for below as .tga, the name the loader is given.
    folder_.WriteFile("Data/Interface/FontInput.OZT",
                      test::WrapImage(test::EncodeTga(256, 32, 4, std::vector<uint8_t>(256 * 32 * 4, 0)), 4));
    client::data::ClearPathCache();
    ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImage(assets::BITMAP_FONT, "Data\\Interface\\FontInput.tga",
                                                               GL_NEAREST, GL_CLAMP_TO_EDGE));
    ASSERT_TRUE(CUIRenderText::GetInstance().Create(0));
    CUIRenderText::GetInstance().SetTextColor(0xFFFFFFFFu);
    // Maps text coordinates one to one to window pixels with y growing downwards, which the box
    // checks and the LitBox comparisons rely on.
    test::UseWindowPixelProjection(kWidth, kHeight);
    glEnable(GL_TEXTURE_2D);
    Clear();
    // Made last, when the context and the backend services are in place, since loading the chain
    // already creates atlas pages.
    text_ = std::make_unique<GlobalRenderText>();
    text_->LoadFontChain(20);
  }
  // The order matters: text_, the shared instances, the facade and the bitmap let go of their GL
  // objects while the context still lives, and gl_ goes after them. Without a ready context there
  // is nothing of theirs to release.
  void TearDown() override {
    if (gl_ && gl_->Ready()) {
      text_.reset();
      GlobalRenderText::GetInstance().ResetFontInstances(14);
      CUIRenderText::GetInstance().Destroy();
      assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_FONT, true);
      gfx::SetGraphicsBackendServices(nullptr);
    }
    gl_.reset();
    ClassicTextFixture::TearDown();
  }
  static void Clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // RGBA, top row first.
  static std::vector<uint8_t> ReadWindow() {
    // Waits for the drawing to end, so the pixels read are those of the finished text.
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> flipped(pixels.size());
    const size_t row = static_cast<size_t>(kWidth) * 4;
    // glReadPixels gives the bottom row first, so row 0 of the result is copied from row 63 of the
    // read, row 1 from row 62 and so on.
    for (int y = 0; y < kHeight; ++y) std::copy_n(pixels.data() + (kHeight - 1 - y) * row, row, flipped.data() + y * row);
    return flipped;
  }
  // Points into w, so the window must outlive the pointer. Pixel (10, 20) starts at byte (20 * 320
  // + 10) * 4 = 25640.
  static const uint8_t* At(const std::vector<uint8_t>& w, int x, int y) {
    return &w[(static_cast<size_t>(y) * kWidth + x) * 4];
  }
  // Does nothing unless QX_TEXT_SCREENSHOT is set; its value is the start of the file name and the
  // suffix tells the pictures apart. The rows are turned over again, so SavePng gets them bottom
  // row first, as GL delivers them.
  static void SaveScreenshot(const std::vector<uint8_t>& window, const char* suffix) {
    const char* path = std::getenv("QX_TEXT_SCREENSHOT");
    if (path == nullptr) return;
    std::vector<uint8_t> rows(window.size());
    const size_t row = static_cast<size_t>(kWidth) * 4;
    for (int y = 0; y < kHeight; ++y) std::copy_n(window.data() + (kHeight - 1 - y) * row, row, rows.data() + y * row);
    gfx::SavePng(std::string(path) + suffix + ".png", kWidth, kHeight, rows.data(), kWidth * 4);
  }
  static std::u16string Wide(const char* utf8) { return client::platform::Utf8ToWide(utf8); }

  std::unique_ptr<test::GLTestContext> gl_;
  std::unique_ptr<GlobalRenderText> text_;
};

TEST_F(AtlasDrawTest, EmojiAndAccentsDrawInsideTheMeasuredBox) {
  TextSize out;
  text_->RenderText(10, 20, "Ol\xC3\xA1 caf\xC3\xA9 \xC3\x9C \xF0\x9F\x98\x80!", 0, 0, 1, &out, false);
  const std::vector<uint8_t> window = ReadWindow();
  SaveScreenshot(window, "-atlas");
  EXPECT_GT(out.cx, 80);
  int lit = 0;
  int coloured = 0;
  int outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = At(window, x, y);
      const int hi = std::max({p[0], p[1], p[2]});
      const int lo = std::min({p[0], p[1], p[2]});
      // Pixels this dark count as background, so the faint edge of a glyph neither adds to the lit
      // count nor falls outside the box.
      if (hi < 40) continue;
      ++lit;
      // White text on black has equal channels at whatever coverage, so a spread above 60 can come
      // from the emoji but not from the letters.
      if (hi - lo > 60) ++coloured;
      // The measured box starts at the pen (10, 20) and is widened by two pixels on each side for
      // edges that reach past the advance.
      if (x < 10 - 2 || x > 10 + out.cx + 2 || y < 20 - 2 || y > 20 + out.cy + 2) ++outside;
    }
  }
  EXPECT_GT(lit, 200);
  EXPECT_GT(coloured, 30) << "the emoji keeps its colours";
  EXPECT_EQ(outside, 0);
  // The route enabled blending behind the cache's back.
  EXPECT_EQ(gfx::GetGLStateCache().blendMode, gfx::kBlendModeUnknown);
  EXPECT_NE(std::find(GetTextNotes().begin(), GetTextNotes().end(), "Text shader330 ready"), GetTextNotes().end());
}

// The two routes must agree for plain text, so a machine whose driver refuses the program shows
// the same picture.
TEST_F(AtlasDrawTest, FixedPipelineDrawsTheSameTextWhenTheProgramFails) {
  text_->RenderText(10, 20, "Fixed caf\xC3\xA9", 0, 0, 1, nullptr, false);
  const std::vector<uint8_t> shader = ReadWindow();
  Clear();
  // A second instance takes the failure, so text_ keeps its working program. The failure is set
  // before the first draw, the one that would otherwise use the program.
  GlobalRenderText fixed;
  fixed.LoadFontChain(20);
  fixed.FailTextProgramForTest();
  fixed.RenderText(10, 20, "Fixed caf\xC3\xA9", 0, 0, 1, nullptr, false);
  const std::vector<uint8_t> legacy = ReadWindow();
  int lit = 0;
  // The step of 4 compares the red channel alone, which for white text on black is the coverage.
  // The margin of 8 in 255 leaves room for the different rounding of the two pipelines.
  for (size_t i = 0; i < shader.size(); i += 4) {
    ASSERT_NEAR(shader[i], legacy[i], 8) << "pixel " << i / 4;
    lit += shader[i] > 100;
  }
  // Two black windows would agree as well, so some bright pixels are required.
  EXPECT_GT(lit, 100);
}

// The immediate route draws a shadowed text in one set-up of its GL state,
// the text program bound from the first page's draw to the last and the
// shadow in the same draw as the text's quads of its page: the same pixels
// as the shadow pass and the text drawn apart, one draw fewer, and
// afterwards no program or vertex array bound and the alpha test on as it was.
TEST_F(AtlasDrawTest, AShadowedTextDrawsAsItsTwoPassesApartAndLeavesTheStateAsItFoundIt) {
  const char* text = "Sombra caf\xC3\xA9 \xF0\x9F\x98\x80!";
  // Alpha testing starts enabled here so that the check after the draw can tell whether RenderText
  // put it back. With GREATER 0 the test discards fully transparent pixels only.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0f);
  // The counter runs on through the whole process, so only differences of it mean anything.
  const uint64_t drawsBefore = gl::Counters().drawCalls;
  text_->RenderText(10, 20, text, 0, 0, 1, nullptr, true);
  const uint64_t drawsTogether = gl::Counters().drawCalls - drawsBefore;
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  // They start at -1 so that a query which wrote nothing could not pass for the expected 0.
  GLint program = -1, vertexArray = -1;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  EXPECT_EQ(program, 0);
  EXPECT_EQ(vertexArray, 0);
  const std::vector<uint8_t> together = ReadWindow();

  Clear();
  CUIRenderText& facade = CUIRenderText::GetInstance();
  // The colour's top byte is alpha: 90 % of 255 is 229.5, cut to 229, and the three zero bytes
  // below it make black.
  facade.SetTextColor(229u << 24);  // black in 90 % of white's alpha
  const uint64_t drawsApartBefore = gl::Counters().drawCalls;
  // The shadow goes one pixel right and down of the text and is drawn first, so that the white
  // text at (10, 20) covers it where they overlap.
  text_->TextOut(Wide(text), 11, 21, true);
  facade.SetTextColor(0xFFFFFFFFu);
  text_->TextOut(Wide(text), 10, 20, false);
  const uint64_t drawsApart = gl::Counters().drawCalls - drawsApartBefore;
  const std::vector<uint8_t> apart = ReadWindow();
  // Apart: the shadow's page, then the text's three runs (letters, the
  // colour glyph, the '!'); together the shadow joins the letters' draw.
  EXPECT_EQ(drawsApart, 4u);
  EXPECT_EQ(drawsTogether, 3u);
  glDisable(GL_ALPHA_TEST);

  int lit = 0;
  // No margin is allowed here: joining the draws may not change the blending order, so each
  // channel of each pixel has to be identical.
  for (size_t i = 0; i < together.size(); ++i) {
    ASSERT_EQ(together[i], apart[i]) << "pixel " << i / 4 << " channel " << i % 4;
    // Counts a pixel once, by its red channel.
    lit += i % 4 == 0 && together[i] > 100;
  }
  EXPECT_GT(lit, 100);
}

// Draws the same label first as an outline and then as plain text in one batch, and compares with
// a plain drawing at the same place to learn which pixels belong to the glyphs.
TEST_F(AtlasDrawTest, BatchedOutlineDrawsARingOutsideTheGlyphs) {
  const char* label = "Ring";
  text_->RenderText(40, 20, label, 0, 0, 1, nullptr, false);
  const std::vector<uint8_t> plain = ReadWindow();
  Clear();

  GlobalRenderText::BeginBatch();
  // Outline mode is accepted only while a batch is open, so BeginBatch has to come first.
  ASSERT_TRUE(GlobalRenderText::SetOutlineMode(true));
  // The lowest byte of the colour is red and the highest is alpha, so 0xFF0000FF is opaque red.
  CUIRenderText::GetInstance().SetTextColor(0xFF0000FFu);  // red outline
  text_->RenderText(40, 20, label, 0, 0, 1, nullptr, false);
  EXPECT_TRUE(GlobalRenderText::WasOutlineDrawn());
  // Plain drawing must be back before the white text is added, or the label would be collected as
  // a second outline.
  EXPECT_TRUE(GlobalRenderText::SetOutlineMode(false));
  CUIRenderText::GetInstance().SetTextColor(0xFFFFFFFFu);
  text_->RenderText(40, 20, label, 0, 0, 1, nullptr, false);
  // Outline and text differ in colour and kind, so they stay two entries. They are drawn in the
  // order they were collected, which puts the white text on top.
  ASSERT_EQ(GlobalRenderText::BatchEntries().size(), 2u);
  GlobalRenderText::FlushBatches();
  const std::vector<uint8_t> outlined = ReadWindow();
  SaveScreenshot(outlined, "-outline");

  int ring = 0;
  int ringOnGlyph = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = At(outlined, x, y);
      // White has a high green channel too, so asking for green below 60 leaves out the text and
      // the pixels where it blends into the red.
      const bool red = p[0] > 120 && p[1] < 60;
      if (!red) continue;
      ++ring;
      // Above 200 in the plain window means the solid inside of a glyph; its soft edges may keep
      // some red.
      ringOnGlyph += At(plain, x, y)[0] > 200;
    }
  }
  EXPECT_GT(ring, 60);
  EXPECT_EQ(ringOnGlyph, 0) << "the white text covers the outline where the glyph is";
}

// The plain text and the batched outline, drawn on the window of the current context.
std::vector<uint8_t> DrawPlainAndOutlined(GlobalRenderText& text) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  text.RenderText(10, 8, "Caf\xC3\xA9 42", 0, 0, 1, nullptr, false);
  GlobalRenderText::BeginBatch();
  EXPECT_TRUE(GlobalRenderText::SetOutlineMode(true));
  text.RenderText(10, 36, "Ring", 0, 0, 1, nullptr, false);
  EXPECT_TRUE(GlobalRenderText::SetOutlineMode(false));
  GlobalRenderText::FlushBatches();
  glFinish();
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// A new context (a renderer switch makes one; so does every drawing test)
// has none of the old one's pages and programs, and their names may
// already stand for its own textures: the text is made again, drawn the
// same, and the new context's textures stay untouched.
TEST_F(AtlasDrawTest, TextOfAnEndedContextDrawsTheSameInTheNextAndLeavesItsTexturesAlone) {
  const std::vector<uint8_t> before = DrawPlainAndOutlined(*text_);
  ASSERT_GT(std::count_if(before.begin(), before.end(), [](uint8_t v) { return v > 100; }), 100);

  // The old context ends before the next is made, while text_ lives on with its glyphs, layouts
  // and page names; that leftover state is what the test is about.
  gl_.reset();
  gl_ = std::make_unique<test::GLTestContext>(kWidth, kHeight);
  ASSERT_TRUE(gl_->Ready());
  test::UseWindowPixelProjection(kWidth, kHeight);
  glEnable(GL_TEXTURE_2D);
  // The new context's first textures take the names the old pages had.
  GLuint own[8] = {};
  glGenTextures(8, own);
  const uint8_t blue[4] = {0, 0, 255, 255};
  for (GLuint name : own) {
    // glIsTexture answers true only for a name that has been bound once, so the check at the end
    // depends on this bind as well as on glGenTextures.
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  // The binds above went past the state cache. The marker makes its next bind a real one instead
  // of trusting a texture of the old context.
  gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;

  const std::vector<uint8_t> after = DrawPlainAndOutlined(*text_);
  size_t differing = 0;
  for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
  EXPECT_EQ(differing, 0u) << "the text differs in the second context";
  // The instance goes while the second context is current: it may delete the pages it made there,
  // but not names left over from the first.
  text_.reset();
  for (GLuint name : own) EXPECT_TRUE(glIsTexture(name)) << "texture " << name << " of the new context was deleted";
  glDeleteTextures(8, own);
}

// One colour glyph is enough to refuse the outline for the whole text: the 'a' in front of it is
// not collected either, and WasOutlineDrawn lets the caller know.
TEST_F(AtlasDrawTest, OutlineSkipsTextsWithColourGlyphs) {
  GlobalRenderText::BeginBatch();
  ASSERT_TRUE(GlobalRenderText::SetOutlineMode(true));
  text_->RenderText(10, 20, "a \xF0\x9F\x98\x80", 0, 0, 1, nullptr, false);
  EXPECT_FALSE(GlobalRenderText::WasOutlineDrawn());
  EXPECT_TRUE(GlobalRenderText::BatchEntries().empty());
  // Flushing closes the batch even when it holds nothing, which is why the next request for
  // outline mode is refused.
  GlobalRenderText::FlushBatches();
  EXPECT_FALSE(GlobalRenderText::SetOutlineMode(true)) << "no batch open";
}

TEST_F(AtlasDrawTest, DrawOffsetsCopyEveryGlyphOncePerOffsetAndNeverUnshifted) {
  // The first eight offsets are the neighbours of a pixel. The ninth, (5, 5), is one more than is
  // taken, and its size makes it easy to recognise if it were used.
  int dx[9] = {-1, 0, 1, -1, 1, -1, 0, 1, 5};
  int dy[9] = {-1, -1, -1, 0, 0, 1, 1, 1, 5};
  GlobalRenderText::BeginBatch();
  GlobalRenderText::SetDrawOffsets(9, dx, dy);
  text_->RenderText(10, 20, "I", 0, 0, 1, nullptr, false);
  EXPECT_TRUE(GlobalRenderText::WereDrawOffsetsUsed());
  ASSERT_EQ(GlobalRenderText::BatchEntries().size(), 1u);
  const auto& positions = GlobalRenderText::BatchEntries()[0].positions;
  // Positions are x, y pairs and a glyph is two triangles, so eight copies of one glyph give 8 * 6
  // = 48 vertices.
  EXPECT_EQ(positions.size() / 2, 48u);
  const GlyphInfo* glyph = text_->GetGlyph('I');
  // The left edge the glyph would have without an offset: the pen at 10 plus its left bearing.
  const float x0 = 10.0f + static_cast<float>(glyph->bearingX);
  // Twelve floats make one quad, so i stands at the first corner of each copy.
  for (size_t i = 0; i < positions.size(); i += 12) {
    EXPECT_NE(positions[i], x0 + 5.0f) << "the ninth offset is dropped";
    // The offset copies go beneath a text that is drawn separately, so none of them may sit at the
    // unshifted corner. The top edge is the pen's y plus the line height less the glyph's bearing.
    EXPECT_FALSE(positions[i] == x0 && positions[i + 1] == 20.0f + text_->GetLineHeight() - glyph->bearingTop);
  }
  GlobalRenderText::FlushBatches();
  EXPECT_FALSE(GlobalRenderText::IsBatching());
  // The second batch sets no offsets, so a single quad of 6 vertices shows that none were carried
  // over.
  GlobalRenderText::BeginBatch();
  text_->RenderText(10, 20, "I", 0, 0, 1, nullptr, false);
  EXPECT_EQ(GlobalRenderText::BatchEntries()[0].positions.size() / 2, 6u) << "FlushBatches cleared the offsets";
  GlobalRenderText::FlushBatches();
}

TEST_F(AtlasDrawTest, AColourGlyphCastsNoShadowButMovesTheShadowPen) {
  GlobalRenderText::BeginBatch();
  // The literal is split before the b because b is a hex digit and would otherwise be read as part
  // of the \x80 escape.
  text_->RenderText(10, 20, "a\xF0\x9F\x98\x80" "b", 0, 0, 1, nullptr, true);
  // Both point into the batch's own list, so they are good only until FlushBatches.
  const TextBatchEntry* shadow = nullptr;
  const TextBatchEntry* plain = nullptr;
  // The emoji lies on a colour page and is passed over. Of the entries left, the one with no red
  // is the black shadow and the other is the white text.
  for (const auto& entry : GlobalRenderText::BatchEntries()) {
    if (text_->Pages()[entry.page].colour) continue;
    (entry.colour[0] == 0.0f ? shadow : plain) = &entry;
  }
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(shadow->positions.size(), plain->positions.size()) << "a and b only";
  // The shadow of b sits one pixel right and down of b itself.
  EXPECT_FLOAT_EQ(shadow->positions[12], plain->positions[12] + 1.0f);
  EXPECT_FLOAT_EQ(shadow->positions[13], plain->positions[13] + 1.0f);
  GlobalRenderText::FlushBatches();
}

TEST_F(AtlasDrawTest, NewGLPagesStartCleared) {
  // A page of the same size filled and deleted first, so a reused allocation would show.
  {
    const std::vector<uint8_t> full(1024 * 1024 * 4, 0xFF);
    IGlyphAtlasUploader& gl = GetGLGlyphAtlasUploader();
    const uint32_t dirty = gl.CreatePage(true, 1024, 1024);
    gl.UploadGlyph(dirty, true, 0, 0, 1024, 1024, full.data());
    gl.DeletePage(dirty);
  }
  for (bool colour : {false, true}) {
    const uint32_t page = GetGLGlyphAtlasUploader().CreatePage(colour, 1024, 1024);
    ASSERT_NE(page, 0u);
    // Filled with 0x55 so that a read back which wrote nothing is not taken for a cleared page.
    std::vector<uint8_t> texels(1024 * 1024 * 4, 0x55);
    glBindTexture(GL_TEXTURE_2D, page);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A colour page holds four bytes a texel and a plain one a single alpha byte, so a plain page
    // fills just the first 1048576 bytes of the buffer and only those are counted.
    glGetTexImage(GL_TEXTURE_2D, 0, colour ? GL_RGBA : GL_ALPHA, GL_UNSIGNED_BYTE, texels.data());
    const size_t bytes = colour ? texels.size() : texels.size() / 4;
    EXPECT_EQ(std::count(texels.begin(), texels.begin() + static_cast<ptrdiff_t>(bytes), 0), static_cast<ptrdiff_t>(bytes));
    GetGLGlyphAtlasUploader().DeletePage(page);
  }
}

// The batch may hold more vertices than the buffer was made for; the buffer has to grow when the
// batch is flushed, not cut the text short.
TEST_F(AtlasDrawTest, VertexBufferGrowsByDoubling) {
  ASSERT_TRUE(text_->EnsureTextProgram());
  EXPECT_EQ(text_->VertexCapacity(), GlobalRenderText::kTextVertexCapacity);
  // 70000 vertices of 'x' glyphs in one batch entry.
  std::string line(100, 'x');
  GlobalRenderText::BeginBatch();
  // 117 lines of 100 glyphs with 6 vertices each make 70200 vertices. Colour and page are the same
  // throughout, so they gather in the first entry.
  for (int i = 0; i < 117; ++i) text_->RenderText(0, 0, line.c_str(), 0, 0, 1, nullptr, false);
  ASSERT_GE(GlobalRenderText::BatchEntries()[0].positions.size() / 2, 70000u);
  GlobalRenderText::FlushBatches();
  // 70200 is above 65536, so the next power of two, 131072, is the first doubled size that holds
  // the entry.
  EXPECT_EQ(text_->VertexCapacity(), 131072);
}

// Measuring takes UTF-16 and drawing UTF-8, yet both must arrive at the same cache key, or each
// text would be laid out twice. The shadow flag is part of the key, so the shadowed draw adds
// exactly one layout.
TEST_F(AtlasDrawTest, MeasureAndDrawShareALayoutAndTheShadowHasItsOwn) {
  TextSize size;
  text_->GetTextExtentW(u"Shared", &size);
  const size_t before = text_->LayoutCount();
  text_->RenderText(10, 20, "Shared", 0, 0, 1, nullptr, false);
  EXPECT_EQ(text_->LayoutCount(), before);
  text_->RenderText(10, 20, "Shared", 0, 0, 1, nullptr, true);
  EXPECT_EQ(text_->LayoutCount(), before + 1);
  EXPECT_TRUE(text_->HasLayout(u"Shared", true));
}

TEST_F(AtlasDrawTest, RainbowPrefixesStopAtTheLastWholeCharacterWithin255Bytes) {
  // 150 two-byte characters: byte 255 is the second byte of the 128th.
  std::string text;
  for (int i = 0; i < 150; ++i) text += "\xC3\xA9";
  GlobalRenderText::BeginBatch();
  text_->RenderRainbowText(0, 0, text.c_str(), 0, 0, 1, nullptr);
  // Black entries with some alpha are the shadow; the coloured prefixes have at least one channel
  // above zero.
  size_t shadowVertices = 0;
  for (const auto& entry : GlobalRenderText::BatchEntries()) {
    if (entry.colour[0] == 0.0f && entry.colour[1] == 0.0f && entry.colour[2] == 0.0f && entry.colour[3] > 0.0f) {
      shadowVertices += entry.positions.size() / 2;
    }
  }
  GlobalRenderText::FlushBatches();
  // 127 characters take 254 bytes and the 128th would need 256, so it is left out whole. The exact
  // count of 762 vertices also shows that the shadow is collected for one prefix and not again for
  // the others.
  EXPECT_EQ(shadowVertices, 127u * 6) << "the first prefix holds 127 whole characters and no broken one";
}

// The lit box of a window: left, top, right, bottom; all -1 when dark.
struct LitBox {
  int left = -1, top = -1, right = -1, bottom = -1;
};

// Takes a window with the top row first. Rows are walked downwards, so the first lit row is the
// top and the last one seen is the bottom; left and right need comparing because each row starts
// over. Lit means a red channel of 100 or more.
LitBox FindLitBox(const std::vector<uint8_t>& window) {
  LitBox box;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (window[(static_cast<size_t>(y) * kWidth + x) * 4] < 100) continue;
      if (box.left < 0 || x < box.left) box.left = x;
      if (box.top < 0) box.top = y;
      box.right = std::max(box.right, x);
      box.bottom = y;
    }
  }
  return box;
}

// Draws through the CUIRenderText facade instead of text_, with the UIGlobalFont setting choosing
// between the raster path and the atlas.
class ClassicAtlasTest : public AtlasDrawTest {
 protected:
  // Brings both runs to the same start, so the setting is the one difference between them:
  // configuration first, then the font, a clear window, the state cache and the colours.
  void DrawClassic(bool atlas, const char* text) {
    WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("UIGlobalFont", atlas ? 1 : 0));
    CUIRenderText::GetInstance().SetFont(font_);
    Clear();
    // Earlier drawing changed GL behind the cache, so the cache is set to its defaults and the
    // marker forces the next texture bind.
    gfx::GetGLStateCache() = gfx::GLStateCache{};
    gfx::GetGLStateCache().lastBoundTexture = gfx::kTextureRebindMarker;
    gfx::EnableAlphaTest(false);
    glColor4f(1, 1, 1, 1);
    CUIRenderText::GetInstance().SetTextColor(0xFFFFFFFFu);
    CUIRenderText::GetInstance().SetBgColor(0);
    CUIRenderText::GetInstance().RenderText(20, 16, text, 0, 0, 1, nullptr);
  }
  // The cast is not checked at run time: it holds as long as the facade's backend, made by
  // Create(0) in SetUp, is a CUIRenderTextOriginal.
  CUIRenderTextOriginal* Backend() { return static_cast<CUIRenderTextOriginal*>(CUIRenderText::GetInstance().Backend()); }
  void SetUp() override {
    AtlasDrawTest::SetUp();
    if (IsSkipped()) return;
    font_ = MakeFont("Arial Unicode MS", 20);
    ASSERT_NE(font_, nullptr);
  }
  const client::UiFont* font_ = nullptr;
};

TEST_F(ClassicAtlasTest, ClassicTextsGoThroughTheAtlasWithinTwoPixelsOfTheRasterPath) {
  // Split before "ber" because b and e are hex digits and would extend the \x9C escape.
  const char* text = "Classic caf\xC3\xA9 \xC3\x9C" "ber";
  DrawClassic(false, text);
  const LitBox raster = FindLitBox(ReadWindow());
  // Taken after the raster run and before the atlas run, so the growth below belongs to the atlas.
  const size_t before = GlobalRenderText::FontInstanceCount();
  DrawClassic(true, text);
  const std::vector<uint8_t> window = ReadWindow();
  SaveScreenshot(window, "-classic-atlas");
  const LitBox atlas = FindLitBox(window);
  EXPECT_GT(GlobalRenderText::FontInstanceCount(), before) << "the atlas instance of the font was made";
  // A dark window gives -1 on each side, and two dark windows would pass the comparisons below.
  ASSERT_GE(raster.left, 0);
  EXPECT_NEAR(atlas.left, raster.left, 2);
  EXPECT_NEAR(atlas.right, raster.right, 2);
  EXPECT_NEAR(atlas.top, raster.top, 2);
  EXPECT_NEAR(atlas.bottom, raster.bottom, 2 + 1) << "the atlas shadow reaches one row lower";
  EXPECT_GT(CUIRenderText::GetInstance().GetGlobalTextWidth(text), 100);
}

TEST_F(ClassicAtlasTest, ACharacterTheAtlasLacksKeepsTheRasterPath) {
  WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("UIGlobalFont", 1));
  CUIRenderText::GetInstance().SetFont(font_);
  GlobalRenderText* atlas = CUIRenderText::GetInstance().GetGlobalTextRenderer();
  ASSERT_NE(atlas, nullptr);
  // U+E000 is in no face of the chain.
  const char* text = "Private \xEE\x80\x80";
  const size_t layouts = atlas->LayoutCount();
  // False tells the caller to draw the text by the raster path. The characters are checked before
  // any layout is made, so a refused text costs the cache nothing.
  EXPECT_FALSE(Backend()->DrawWithGlobalText(text, TextExtent{100, 20}, 20, 16, 100, 0, 1, false));
  EXPECT_EQ(atlas->LayoutCount(), layouts) << "nothing was laid out in the atlas";
  EXPECT_TRUE(Backend()->DrawWithGlobalText("Plain", TextExtent{60, 20}, 20, 16, 60, 0, 1, false));
  WriteConfig(test::IniWriter().Section("FONT").Key("Defaults", 1).Key("UIGlobalFont", 0));
  // The setting takes effect without another SetFont; with the atlas off there is no renderer and
  // the width is -1, which cannot be mistaken for a measured one.
  EXPECT_EQ(CUIRenderText::GetInstance().GetGlobalTextRenderer(), nullptr);
  EXPECT_EQ(CUIRenderText::GetInstance().GetGlobalTextWidth("Plain"), -1);
}

TEST_F(ClassicAtlasTest, FaceTableGivesTheFontFileAndTheSyntheticBoldFlag) {
  struct Case {
    const char* face;
    int weight;
    const char* file;
    bool noSyntheticBold;
  };
  // The same bold file serves weights 700 and 800, but only 700 sets the flag; the face name is
  // matched without regard to case, a face named Bold sets the flag at weight 400 too, and an
  // unknown face gives no file.
  const Case cases[] = {
      {"PT Root UI", 700, ".\\Data\\Font\\pt root ui_bold.otf", true},
      {"PT Root UI", 800, ".\\Data\\Font\\pt root ui_bold.otf", false},
      {"pt root ui", 400, ".\\Data\\Font\\pt root ui_regular.otf", false},
      {"PT Root UI Bold", 400, ".\\Data\\Font\\pt root ui_bold.otf", true},
      {"Heiti SC", 700, ".\\Data\\Font\\heiti sc_medium.ttf", false},
      {"DejaVu Sans", 400, "", false},
  };
  for (const Case& c : cases) {
    std::string file;
    // Starts as true so that the cases expecting false show the function writes it.
    bool noSyntheticBold = true;
    ChooseFaceFile(client::platform::Utf8ToWide(c.face), c.weight, file, noSyntheticBold);
    EXPECT_EQ(file, c.file) << c.face << " " << c.weight;
    EXPECT_EQ(noSyntheticBold, c.noSyntheticBold) << c.face << " " << c.weight;
  }
  // The DejaVu copies answer as DejaVu Sans: bold from the weight, no face file.
  CUIRenderText::GetInstance().SetFont(MakeFont("PT Root UI", 18, 700));
  EXPECT_TRUE(Backend()->FontBold());
  EXPECT_EQ(Backend()->FontEmSize() > 0, true);
}

TEST_F(ClassicAtlasTest, AHalfTransparentGLColourHalvesTheTextAlpha) {
  // 255 * 0.5 is 127.5 and rounds up to 128; 200 * 2 is 400 and stops at 255; a negative product
  // stops at 0.
  EXPECT_EQ(ScaleColorByte(255, 0.5f), 128);
  EXPECT_EQ(ScaleColorByte(200, 2.0f), 255);
  EXPECT_EQ(ScaleColorByte(10, -1.0f), 0);
}

}  // namespace global_render_text_gl_test
}  // namespace qx::text
