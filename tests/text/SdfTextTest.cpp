// The signed-distance-field text: built once from the interface's bold face,
// measured from its glyph table, queued and drawn in one call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/text/GlyphAtlasFixture.h"
#include "text/SdfText.h"

namespace qx::text {
namespace sdf_text_test {

class SdfTextTest : public testing::GlyphAtlasFixture {
 protected:
  void SetUp() override {
    savedWidth_ = client::WindowPixelWidth;
    savedHeight_ = client::WindowPixelHeight;
    recording_ = false;
    GlyphAtlasFixture::SetUp();
    if (IsSkipped()) return;
    SdfText::ResetForTest();
  }
  void TearDown() override {
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
    SdfText::ResetForTest();
    GlyphAtlasFixture::TearDown();
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  unsigned savedWidth_ = 0;
  unsigned savedHeight_ = 0;
};

TEST_F(SdfTextTest, BuildsUnderTheDriverAndDrawsLitDigits) {
  QX_REQUIRE_GL(gl);
  client::WindowPixelWidth = 64;
  client::WindowPixelHeight = 64;
  glViewport(0, 0, 64, 64);
  ASSERT_TRUE(SdfText::Initialize());
  EXPECT_TRUE(SdfText::Initialize());
  EXPECT_EQ(Count(Log(), "[SdfText] pronto"), 1u);
  EXPECT_GT(SdfText::DigitTop(), 0.0f);
  EXPECT_TRUE(SdfText::Glyph(' ').valid);
  EXPECT_EQ(SdfText::Glyph(' ').width, 0.0f);

  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const float white[4] = {1, 1, 1, 1};
  SdfText::DrawText("88", 4, 32, 40, 0, white, 2, 0.75f);
  EXPECT_EQ(SdfText::PendingVertexCount(), 12u);
  SdfText::Flush();
  EXPECT_EQ(SdfText::PendingVertexCount(), 0u);
  std::vector<uint8_t> pixels(64 * 64 * 4);
  glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (const char* path = std::getenv("QX_TEXT_SCREENSHOT")) {
    client::graphics::SavePng(std::string(path) + "-sdf.png", 64, 64, pixels.data(), 64 * 4);
  }
  int lit = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 200;
  EXPECT_GT(lit, 100);
}

// The text outlives its context in the tests and benchmarks, which make one
// after another: a context made after the first builds the atlas again and
// draws from it, not from names that stood for the first one's objects.
TEST_F(SdfTextTest, AContextMadeAfterTheFirstBuildsItsOwnAtlas) {
  {
    QX_REQUIRE_GL(first);
    ASSERT_TRUE(SdfText::Initialize());
  }
  QX_REQUIRE_GL(second);
  client::WindowPixelWidth = 64;
  client::WindowPixelHeight = 64;
  glViewport(0, 0, 64, 64);
  ASSERT_TRUE(SdfText::Initialize());
  EXPECT_EQ(Count(Log(), "[SdfText] pronto"), 2u) << Log();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const float white[4] = {1, 1, 1, 1};
  SdfText::DrawText("88", 4, 32, 40, 0, white, 2, 0.75f);
  SdfText::Flush();
  std::vector<uint8_t> pixels(64 * 64 * 4);
  glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int lit = 0;
  for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 200;
  EXPECT_GT(lit, 100);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A glyph's field goes into the atlas the first time a text needs it: a text
// of letters drawn after the digits were uploaded is drawn from the atlas
// as it stands then, and a letter measures the same before and after.
TEST_F(SdfTextTest, GlyphsFirstNeededAfterTheAtlasWasUploadedAreDrawnToo) {
  QX_REQUIRE_GL(gl);
  client::WindowPixelWidth = 128;
  client::WindowPixelHeight = 64;
  glViewport(0, 0, 128, 64);
  ASSERT_TRUE(SdfText::Initialize());
  const float white[4] = {1, 1, 1, 1};
  const auto litAfterDrawing = [&](const char* text) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SdfText::DrawText(text, 4, 32, 40, 0, white, 0, 0);
    SdfText::Flush();
    std::vector<uint8_t> pixels(128 * 64 * 4);
    glReadPixels(0, 0, 128, 64, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 200;
    return lit;
  };
  EXPECT_GT(litAfterDrawing("80"), 100);
  const float before = SdfText::MeasureText("WM", 40, 0);
  EXPECT_GT(litAfterDrawing("WM"), 200) << "the letters' fields were never uploaded";
  EXPECT_FLOAT_EQ(SdfText::MeasureText("WM", 40, 0), before);
  EXPECT_GT(SdfText::Glyph('W').width, 0.0f);
  EXPECT_NE(SdfText::Glyph('W').ua, SdfText::Glyph('M').ua);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SdfTextTest, MeasuresFromTheTableAndSkipsBytesWithoutGlyphs) {
  QX_REQUIRE_GL(gl);
  ASSERT_TRUE(SdfText::Initialize());
  const float one = SdfText::Glyph('1').advance;
  EXPECT_FLOAT_EQ(SdfText::MeasureText("11", 56, 0), 2 * one);
  EXPECT_FLOAT_EQ(SdfText::MeasureText("11", 28, 3), one + 3);
  EXPECT_EQ(SdfText::MeasureText("", 56, 5), 0.0f);
  // Bytes 127..159 have no glyph: nothing queued, but the spacing still counts.
  const char control[] = {static_cast<char>(0x81), static_cast<char>(0x90), 0};
  EXPECT_FLOAT_EQ(SdfText::MeasureText(control, 56, 4), 4.0f);
  const float colour[4] = {1, 1, 1, 1};
  SdfText::DrawText(control, 0, 0, 56, 4, colour, 1, 1);
  EXPECT_EQ(SdfText::PendingVertexCount(), 0u);
  // More than 256 quads grow the buffer to twice the count.
  std::string many(300, '8');
  SdfText::DrawText(many.c_str(), 0, 0, 10, 0, colour, 1, 1);
  SdfText::Flush();
  EXPECT_EQ(SdfText::VertexCapacity(), 2 * 300 * 6);
}

TEST_F(SdfTextTest, AMissingFontFailsOnceAndStaysFailed) {
  std::filesystem::remove(folder_.PathOf("Data/Font/pt root ui_bold.otf"));
  client::data::ClearPathCache();
  QX_REQUIRE_GL(gl);
  EXPECT_FALSE(SdfText::Initialize());
  EXPECT_FALSE(SdfText::Initialize());
  EXPECT_EQ(Count(Log(), "[SdfText] falhou; numeros no modo antigo"), 1u);
  EXPECT_EQ(SdfText::MeasureText("12", 56, 0), 0.0f);
}

}  // namespace sdf_text_test
}  // namespace qx::text
