// The guild mark drawn for real: a textured quad on bone 26 of a player,
// placed at the object's position, lands on the pixels its matrix predicts,
// with face culling on. QX_GUILD_MARK_SNAPSHOT_DIR names a folder for a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/WrappedImageWriter.h"
#include "tests/world/character/CharacterTestSupport.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterAttachments.h"
#include "world/character/CharacterRecords.h"
#include "world/character/GuildMarkDraw.h"

namespace qx::world {
namespace guild_mark_gl_test {

constexpr int kSize = 64;
const std::vector<uint8_t> kMarkColour = {230, 40, 40};

class GuildMarkGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    if (!context_->Ready()) GTEST_SKIP() << "no OpenGL display available";
    services_ = std::make_unique<test::ActiveOpenGLServices>();
    ASSERT_TRUE(test::LoadTestTexture(folder_, kGuildMarkTexture, 4, 4, 3, test::SolidPixels(4, 4, kMarkColour)));
  }
  void TearDown() override {
    services_.reset();
    context_.reset();
  }

  // The window shows world x and y 0..64 one unit per pixel, looking down
  // the z axis from the side the quad faces (mirrored in x when needed).
  static void View(bool mirrored) {
    test::ResetMeshScene(0.0f);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (mirrored)
      glOrtho(kSize, 0.0, 0.0, kSize, -1000.0, 1000.0);
    else
      glOrtho(0.0, kSize, 0.0, kSize, -1000.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  test::TempGameFolder folder_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> services_;
};

// Signed distance-like test: > 0 inside a counter-clockwise convex polygon.
float EdgeMargin(const std::array<std::array<float, 2>, 4>& poly, float x, float y) {
  float margin = 1e9f;
  for (int i = 0; i < 4; ++i) {
    const auto& a = poly[static_cast<size_t>(i)];
    const auto& b = poly[static_cast<size_t>((i + 1) % 4)];
    const float ex = b[0] - a[0], ey = b[1] - a[1];
    const float len = std::sqrt(ex * ex + ey * ey);
    margin = std::min(margin, (ex * (y - a[1]) - ey * (x - a[0])) / len);
  }
  return margin;
}

TEST_F(GuildMarkGLTest, TheMarkQuadCoversThePixelsItsMatrixPredicts) {
  test::ScopedModel player(MODEL_PLAYER, 1, 30);
  OBJECT o;
  o.Type = MODEL_PLAYER;
  o.AllocateBoneTransform(30);
  client::Matrix34* bones = o.GetBoneBuffer();
  for (int b = 0; b < 30; ++b)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 4; ++k) bones[b][r][k] = r == k ? 1.0f : 0.0f;
  o.Position[0] = 10.0f;
  o.Position[1] = 38.0f;
  o.Angle[2] = 90.0f;

  // Where the four corners land, and which way round they go on the screen.
  client::Matrix34 m;
  ASSERT_TRUE(BuildGuildMarkMatrix(o, 5400, nullptr, m));
  const float corners[4][3] = {{-5, -5, -7}, {5, 5, -7}, {5, 5, 7}, {-5, -5, 7}};
  std::array<std::array<float, 2>, 4> screen{};
  float area = 0.0f;
  for (int i = 0; i < 4; ++i) {
    float p[3];
    client::TransformPoint(corners[i], m, p);
    screen[static_cast<size_t>(i)] = {p[0] + o.Position[0], p[1] + o.Position[1]};
  }
  for (int i = 0; i < 4; ++i) {
    const auto& a = screen[static_cast<size_t>(i)];
    const auto& b = screen[static_cast<size_t>((i + 1) % 4)];
    area += a[0] * b[1] - b[0] * a[1];
  }
  const bool mirrored = area < 0.0f;
  if (mirrored)
    for (auto& p : screen) p[0] = kSize - p[0];
  ASSERT_GT(std::fabs(area), 40.0f) << "the quad faces the view";

  View(mirrored);
  RenderGuildMark(o, 5400, nullptr, 7);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<uint8_t> frame = test::ReadWindowPixels(kSize);
  test::WriteSnapshotPng("QX_GUILD_MARK_SNAPSHOT_DIR", "guild_mark.png", frame, kSize);

  int inside = 0, wrong = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float margin = EdgeMargin(screen, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      if (std::fabs(margin) < 1.0f) continue;  // edge pixels may go either way
      const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
      const bool red = frame[i] > 180 && frame[i + 1] < 90 && frame[i + 2] < 90;
      const bool black = frame[i] < 20 && frame[i + 1] < 20 && frame[i + 2] < 20;
      if (margin > 0.0f) {
        ++inside;
        wrong += red ? 0 : 1;
      } else {
        wrong += black ? 0 : 1;
      }
    }
  }
  EXPECT_GT(inside, 30) << "the mark covers a patch of pixels";
  EXPECT_EQ(wrong, 0);

  // With face culling on, the back of the quad draws nothing.
  View(!mirrored);
  RenderGuildMark(o, 5400, nullptr, 7);
  const std::vector<uint8_t> back = test::ReadWindowPixels(kSize);
  int lit = 0;
  for (size_t i = 0; i < back.size(); i += 4) lit += back[i] > 20 ? 1 : 0;
  EXPECT_EQ(lit, 0);
}

// The mark builder of a registered guild, and an emblem cache that may hold a
// downloaded emblem.
class MarkServices final : public ICharacterAttachmentServices {
 public:
  MarkServices() { SetCharacterAttachmentServices(this); }
  ~MarkServices() override { SetCharacterAttachmentServices(nullptr); }
  bool IsGuildMarkRegistered(int guildIndex) override { return guildIndex == 12; }
  void BuildGuildMarkTexture(int guildIndex, int flag) override { built.push_back({guildIndex, flag}); }
  bool BindGuildEmblemTexture(int) override { return false; }
  std::vector<std::array<int, 2>> built;
};

TEST_F(GuildMarkGLTest, ARegisteredGuildBuildsItsMarkAndDrawsIt) {
  test::ScopedModel player(MODEL_PLAYER, 1, 30);
  MarkServices services;
  CHARACTER c;
  OBJECT& o = c.Object;
  o.Type = MODEL_PLAYER;
  o.Alpha = 1.0f;
  o.AllocateBoneTransform(30);
  client::Matrix34* bones = o.GetBoneBuffer();
  for (int b = 0; b < 30; ++b)
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 4; ++k) bones[b][r][k] = r == k ? 1.0f : 0.0f;
  o.Position[0] = 10.0f;
  o.Position[1] = 38.0f;
  o.Angle[2] = 90.0f;
  MarkTextureGuild = -1;

  for (bool mirrored : {false, true}) {
    View(mirrored);
    c.GuildMarkIndex = 13;
    RenderCharacterGuildMark(c, o);
    c.GuildMarkIndex = 12;
    RenderCharacterGuildMark(c, o);
    const std::vector<uint8_t> frame = test::ReadWindowPixels(kSize);
    int red = 0;
    for (size_t i = 0; i < frame.size(); i += 4) red += frame[i] > 180 && frame[i + 1] < 90 ? 1 : 0;
    if (red > 0) break;
    ASSERT_FALSE(mirrored) << "the mark shows from one side";
  }
  ASSERT_FALSE(services.built.empty());
  for (const auto& b : services.built) EXPECT_EQ(b, (std::array<int, 2>{12, 1})) << "only the registered guild is built";
  EXPECT_EQ(MarkTextureGuild, 12);
}

}  // namespace guild_mark_gl_test
}  // namespace qx::world
