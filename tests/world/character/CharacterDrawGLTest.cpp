// Generated players, monsters and NPCs around the hero drawn by the character
// draw pass for a minute of frames through the real mesh drawing: nothing
// reports a GL error, the picture shows the bodies, and the client log holds
// one draw metrics line. QX_CHARACTER_SNAPSHOT_DIR names a folder for a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "platform/ClientLogFile.h"
#include "tests/assets/MeshDrawSupport.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "tests/world/character/CharacterDrawTestSupport.h"
#include "world/character/CharacterDrawPass.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterModelIds.h"

namespace qx::world {
namespace character_draw_gl_test {

// The 2000 units of the view fall on 256 pixels, so one pixel covers about 7.8 world units, which
// limits how near the edge of a body a colour can be sampled.
constexpr int kSize = 256;
constexpr int kMonsterModel = 777 + 30;
constexpr int kNpcModel = 1200;
constexpr int kArmour = MODEL_ARMOR + 3;
constexpr int kHead = MODEL_HELM + 20;
constexpr int32_t kArmourTexture = 32600;
constexpr int32_t kHeadTexture = 32601;
constexpr int32_t kMonsterTexture = 32602;
constexpr int32_t kNpcTexture = 32603;
constexpr int32_t kShadowTexture = 32604;
// The view: 2000 × 2000 world units around the hero's cell (100, 100).
constexpr float kViewLeft = 9050.0f;
// The same left edge and span serve both axes: the view runs from 9050 to 11050 each way, and the
// hero at cell 100 stands at (100 + 0.5) * 100 = 10050, its exact middle.
constexpr float kViewSpan = 2000.0f;

// Each model is a flat square with its own size, height and plain colour, so one pixel at a chosen
// world point tells which body is on top there. The fakes stand in for the neighbours, ground,
// services and effects, while meshes and textures go through a real GL context.
class CharacterDrawGLTest : public test::FreshPool {
 protected:
  void SetUp() override {
    test::FreshPool::SetUp();
    context_ = std::make_unique<test::GLTestContext>(kSize, kSize);
    // GTEST_FAIL returns from SetUp here, so nothing below runs without a context. TearDown has to
    // cope with that half-built state.
    if (!context_->Ready()) GTEST_FAIL() << "no OpenGL display available";
    gl_ = std::make_unique<test::ActiveOpenGLServices>();
    const struct {
      int32_t number;
      std::vector<uint8_t> rgb;
    } textures[] = {{kArmourTexture, {200, 60, 60}},
                    {kHeadTexture, {240, 220, 180}},
                    {kMonsterTexture, {60, 200, 90}},
                    {kNpcTexture, {70, 90, 230}},
                    {kShadowTexture, {20, 20, 20}}};
    // A single RGB pixel per texture gives every square one even colour, so a sample does not
    // depend on where inside the body it falls.
    for (const auto& t : textures) ASSERT_TRUE(test::LoadTestTexture(folder_, t.number, 1, 1, 3, t.rgb));
    testing::ResetTerrainState(5);
    GetMapManager().WorldActive = 0;
    services_.scene = 5;
    // The second number is half the square's side and the third its height. The head (half 25,
    // height 20) lies above the armour (half 50, height 10), so seen from above the armour shows
    // as a rim between 25 and 50 units from the centre.
    Put(MODEL_PLAYER, 10.0f, 0.0f, kHeadTexture);
    Put(1297, 70.0f, -1.0f, kShadowTexture);
    Put(kArmour, 50.0f, 10.0f, kArmourTexture);
    Put(kHead, 25.0f, 20.0f, kHeadTexture);
    Put(kMonsterModel, 60.0f, 100.0f, kMonsterTexture);
    Put(kNpcModel, 45.0f, 100.0f, kNpcTexture);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The client tick counts from its first reading. Reading it once and then moving the clock by
    // a second keeps the first pass from seeing tick 0.
    client::GetClientTickCount();
    clock_.Advance(1000.0);
    // The metrics are global and would otherwise carry counts from an earlier test into the totals
    // checked at the end.
    GetCharacterRenderMetrics() = CharacterRenderMetrics{};
  }
  void TearDown() override {
    ClientLogClose();
    // The models are released while the context still exists, and this is skipped when SetUp found
    // no display. The GL services go next and the context after them, because they were built on
    // top of it.
    if (context_ && context_->Ready()) {
      for (int n : put_) assets::CGMModelManager::GetInstance().TableRecord(n)->Release();
      testing::ResetTerrainState(0);
    }
    GetMapManager().WorldActive = -1;
    gl_.reset();
    context_.reset();
    test::FreshPool::TearDown();
  }
  // Builds a one-square model in memory and reads it into table slot n through the normal body
  // reader, after releasing what the slot held. The slot is remembered in put_ so that TearDown
  // can release it.
  void Put(int n, float half, float z, int32_t texture) {
    assets::BMD& m = *assets::CGMModelManager::GetInstance().TableRecord(n);
    m.Release();
    const std::vector<uint8_t> body = test::WriteModelBody(test::FlatSquareModelSpec(half, z));
    ASSERT_TRUE(m.ReadBody(body.data(), 0, body.size()));
    m.Loaded = true;
    m.GpuState = 1;
    m.ModelIndex = n;
    // The texture and skin lists take their length from m.Textures, which the body read has just
    // filled, so they must be set after ReadBody.
    m.TextureIds.assign(m.Textures.size(), texture);
    m.SkinKind.assign(m.Textures.size(), 0);
    put_.push_back(n);
  }
  // Fills a pool slot from scratch. Both Initialize calls come first, since the fields set
  // afterwards would be lost to them. Other object types than the player body get no body parts.
  CHARACTER& Make(int index, int kind, int type, int x, int y) {
    CHARACTER& c = *GetCharacter(index);
    c.Initialize();
    OBJECT& o = c.Object;
    o.Initialize();
    o.Live = 1;
    o.Visible = 1;
    o.CastShadow = 1;
    o.Kind = static_cast<uint8_t>(kind);
    o.Type = type;
    o.Alpha = 1.0f;
    o.Scale = 1.0f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    SetVector(o.Light, 1.0f, 1.0f, 1.0f);  // no terrain light here
    o.AllocateBoneTransform(1);
    c.Key = static_cast<uint16_t>(index + 1);
    c.GuildMarkIndex = -1;
    c.PositionX = x;
    c.PositionY = y;
    // The object stands at the middle of its 100-unit cell: cell 103 gives 10350. The sample
    // points in the test are offsets from these centres.
    o.Position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
    o.Position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
    if (type == MODEL_PLAYER) {
      c.BodyPart[2].Type = static_cast<int16_t>(kArmour);
      c.BodyPart[0].Type = static_cast<int16_t>(kHead);
    }
    return c;
  }
  // Sets up a straight view from above in which world x and y map directly to the window, and
  // clears colour and depth. It is called before each pass, so every frame is drawn on an empty
  // picture.
  static void View() {
    test::ResetMeshScene(0.1f);
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kViewLeft, kViewLeft + kViewSpan, kViewLeft, kViewLeft + kViewSpan, -10000.0, 10000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  static std::vector<uint8_t> Frame() { return test::ReadWindowPixels(kSize); }
  // Converts a world point to its pixel and returns red, green and blue. The hero's 10050 gives
  // 1000 / 2000 * 256 = 128 on both axes, so the byte index is (128 * 256 + 128) * 4 = 131584. The
  // point must lie inside the view, as nothing is clamped.
  static std::array<int, 3> At(const std::vector<uint8_t>& frame, float worldX, float worldY) {
    const int x = static_cast<int>((worldX - kViewLeft) / kViewSpan * kSize);
    const int y = static_cast<int>((worldY - kViewLeft) / kViewSpan * kSize);
    const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }
  static void WriteSnapshot(const std::vector<uint8_t>& frame) {
    test::WriteSnapshotPng("QX_CHARACTER_SNAPSHOT_DIR", "character_draw_pass.png", frame, kSize);
  }


  test::TempGameFolder folder_;
  test::FakeClockSource clock_{5000.0};
  test::RecordingNeighbours neighbours_;
  test::RecordingGround ground_;
  test::RecordingDrawServices services_;
  test::RecordingEffectSpawner effects_;
  std::unique_ptr<test::GLTestContext> context_;
  std::unique_ptr<test::ActiveOpenGLServices> gl_;
  std::vector<int> put_;
};

TEST_F(CharacterDrawGLTest, PlayersMonstersAndNpcsDrawForAMinuteWithoutGLErrorsAndOneMetricsLine) {
  Make(0, 1, MODEL_PLAYER, 100, 100);
  // These players stand at cells 103, 106, 109 and 112. The last is centred at 11250, beyond the
  // view's edge at 11050, yet it still counts as rendered in the metrics.
  for (int i = 1; i <= 4; ++i) Make(i, 1, MODEL_PLAYER, 100 + 3 * i, 104);
  for (int i = 5; i <= 8; ++i) Make(i, 2, kMonsterModel, 100 + 3 * (i - 4), 96).MonsterIndex = 30;
  Make(9, 4, kNpcModel, 96, 100);
  // Empties the error queue left by the setup, so that an error found in the loop belongs to the
  // frame that reports it.
  while (glGetError() != GL_NO_ERROR) {
  }
  std::vector<uint8_t> frame;
  // The clock moves one second after each pass. Frame 0 opens the metrics period, frame 60 closes
  // it a minute later, and frame 61 shows that no second line follows at once.
  for (int n = 0; n <= 61; ++n) {
    client::WorldTimeMs = 1000.0 * n;
    View();
    RenderCharacters();
    glFinish();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << n;
    frame = Frame();
    clock_.Advance(1000.0);
  }
  WriteSnapshot(frame);
  const auto hero = At(frame, 10050.0f, 10050.0f);
  EXPECT_GT(hero[0], 150) << "the hero's head is drawn over its armour";
  // 40 units east is past the head's half size of 25 and inside the armour's 50. The armour
  // texture has red 200 against green 60, so a margin of 60 leaves room for shading.
  const auto armour = At(frame, 10050.0f + 40.0f, 10050.0f);
  EXPECT_GT(armour[0], armour[1] + 60) << "the armour around it";
  // The ground shadows fall west of the bodies here; the east edges show the bodies.
  const auto monster = At(frame, 10350.0f + 52.0f, 9650.0f);
  EXPECT_GT(monster[1], monster[0] + 60) << "a monster";
  const auto monsterShadow = At(frame, 10350.0f - 40.0f, 9650.0f);
  EXPECT_LT(monsterShadow[0] + monsterShadow[1] + monsterShadow[2], 60) << "and its shadow";
  const auto npc = At(frame, 9650.0f + 40.0f, 10050.0f);
  EXPECT_GT(npc[2], npc[0] + 60) << "the NPC";
  const auto empty = At(frame, 9200.0f, 9200.0f);
  EXPECT_LT(empty[0] + empty[1] + empty[2], 120) << "the ground between them stays clear";

  // The log is closed before it is read back. TearDown closes it a second time.
  ClientLogClose();
  const std::string log = folder_.ReadText("QxError.log");
  size_t lines = 0;
  for (size_t at = log.find("[CharacterRenderMetrics]"); at != std::string::npos;
       at = log.find("[CharacterRenderMetrics]", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << log;
  // The line covers 61 passes over 400 slots, which makes 24400 scans. Ten characters give 610,
  // split into 5 players (305), 4 monsters (244) and one NPC (61).
  EXPECT_NE(log.find("scans=24400 live=610 visible=610 queued=610 rendered=610 players=305 monsters=244 npcs=61"),
            std::string::npos)
      << log;
}

}  // namespace character_draw_gl_test
}  // namespace qx::world
