// The sun shadows: the cascade geometry and the cloth grid capture as pure
// tables, then a ground quad with a box caster drawn through the
// post-processed frame with the client's passes and read back.
#include "renderer/SunShadowPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "graphics/ProjectionState.h"
#include "graphics/PostProcessShadows.h"
#include "graphics/WorldReadServices.h"
#include "graphics/postprocess/EnvironmentProfiles.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessPassServices.h"
#include "graphics/postprocess/PostProcessSettingsStore.h"
#include "graphics/postprocess/SunShadowCascades.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "renderer/ScenePostProcessPasses.h"
#include "renderer/ShadowCasterCapture.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/PostProcessIniWriter.h"

namespace qx::client::graphics {
namespace sun_shadow_pass_test {

namespace test = ::qx::test;

// ---- Tables ----

TEST(SunShadowTables, CascadeSplitsForNearFarDistanceAndCounts) {
  // The first four numbers go in; count and maxDistance are what must come out after the cascade
  // count is held to 1..4 and the distance to the far plane.
  struct Case {
    const char* why;
    float nearPlane, farPlane, distance;
    int cascades;
    int count;
    float maxDistance;
  };
  const Case cases[] = {
      {"0 cascades give one", 10.0f, 10000.0f, 5000.0f, 0, 1, 5000.0f},
      {"7 cascades give four", 10.0f, 10000.0f, 5000.0f, 7, 4, 5000.0f},
      {"three as set", 50.0f, 10000.0f, 5000.0f, 3, 3, 5000.0f},
      {"a far plane nearer than the distance caps it", 10.0f, 3000.0f, 5000.0f, 2, 2, 3000.0f},
  };
  for (const Case& c : cases) {
    const ShadowCascadeSplits s = ComputeShadowCascadeSplits(c.nearPlane, c.farPlane, c.distance, c.cascades);
    EXPECT_EQ(s.count, c.count) << c.why;
    EXPECT_EQ(s.maxDistance, c.maxDistance) << c.why;
    EXPECT_EQ(s.splits[0], c.nearPlane) << c.why << ": S[0] is the true near plane";
    // Entries from count onwards repeat the far end, so a reader of the whole array finds no unset
    // values. In the last case S[0] is 10, S[1] lies between, and S[2] and later are 3000.
    for (int i = c.count; i <= kMaxShadowCascades; ++i) EXPECT_EQ(s.splits[static_cast<size_t>(i)], c.maxDistance) << c.why;
    for (int i = 1; i <= c.count; ++i) EXPECT_GT(s.splits[static_cast<size_t>(i)], s.splits[static_cast<size_t>(i - 1)]) << c.why;
  }
  // The formula starts from 200 even for a near plane of 10: with one of 4
  // cascades, 0.3 * (200 + 4800 / 4) + 0.7 * 200 * 25^(1/4).
  const ShadowCascadeSplits four = ComputeShadowCascadeSplits(10.0f, 10000.0f, 5000.0f, 4);
  // This is 420 + 313.05 = 733.05. Starting from the near plane of 10 instead would give about
  // 410, so the test tells the two apart, while splits[0] still reports the true 10.
  EXPECT_NEAR(four.splits[1], 0.3f * (200.0f + 1200.0f) + 0.7f * 200.0f * std::pow(25.0f, 0.25f), 0.01f);
}

TEST(SunShadowTables, MapSizesAndProjectionPlanes) {
  // Each pair is a quality setting and its map size. The pairs sit on both sides of the steps: up
  // to 1024 gives 1024, 1025 to 4095 gives 2048, and 4096 upwards gives 4096.
  const int qualities[][2] = {{0, 1024}, {1024, 1024}, {1025, 2048}, {4095, 2048}, {4096, 4096}, {9000, 4096}};
  for (const auto& q : qualities) EXPECT_EQ(ShadowMapSizeForQuality(q[0]), q[1]) << q[0];
  float m[16] = {};
  MakePerspectiveMatrix(m, 60.0f, 1.0f, 20.0f, 4000.0f);
  Matrix4 projection{};
  std::copy(std::begin(m), std::end(m), projection.begin());
  float nearPlane = 0.0f, farPlane = 0.0f;
  ASSERT_TRUE(ProjectionNearFar(projection, nearPlane, farPlane));
  EXPECT_NEAR(nearPlane, 20.0f, 0.01f);
  // The far plane gets a wider tolerance because it comes from dividing by a small difference. For
  // 20 and 4000 the depth scale is about -1.01005, so the divisor is about 0.01 and float rounding
  // is magnified.
  EXPECT_NEAR(farPlane, 4000.0f, 1.0f);
  const Matrix4 ortho = BuildOrthographicMatrix(-1, 1, -1, 1, -1, 1);
  EXPECT_FALSE(ProjectionNearFar(ortho, nearPlane, farPlane)) << "an orthographic projection has no planes";
}

// Works on the capture lists alone and creates no GL context. Every test begins its own capture
// and shuts the pass down afterwards, so grids do not carry over and the counts below start from
// zero.
class ClothGridCapture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(BeginSunShadowCapture()); }
  void TearDown() override { ShutdownSunShadowPass(); }
  static std::vector<float> Grid(int columns, int rows) {
    std::vector<float> points(static_cast<size_t>(columns) * static_cast<size_t>(rows) * 3);
    // Every float holds its own index, so point n has x = 3n and a copied vertex can be traced to
    // its source: x = 12 can only be point 4.
    for (size_t i = 0; i < points.size(); ++i) points[i] = static_cast<float>(i);
    return points;
  }
};

TEST_F(ClothGridCapture, EveryCellBecomesTwoTrianglesWithItsTextureCoordinates) {
  const std::vector<float> points = Grid(3, 2);
  CaptureClothShadowGrid(points.data(), 3, 2, 7, true);
  ASSERT_EQ(CapturedGrids().size(), 1u);
  const ShadowGridRecord& grid = CapturedGrids()[0];
  // 3 x 2 points make 2 x 1 cells, and two triangles a cell make 12 vertices.
  EXPECT_EQ(grid.vertexCount, 12);
  EXPECT_TRUE(grid.alphaTest);
  const std::vector<float>& v = CapturedGridVertices();
  // A vertex is five floats, position then u and v, so 12 of them fill 60 and the third starts at
  // index 10. Its u is column 1 of 0..2, and its v would be 1 without the cap.
  ASSERT_EQ(v.size(), 60u);
  // The third vertex is column 1, row 1: point 4, u = 0.5, v capped at 0.99.
  EXPECT_EQ(v[10], 12.0f);
  EXPECT_EQ(v[13], 0.5f);
  EXPECT_EQ(v[14], 0.99f);
  // The fourth argument is the texture. With 0 the alpha test is dropped even though the last
  // argument still asks for it.
  CaptureClothShadowGrid(points.data(), 3, 2, 0, true);
  EXPECT_FALSE(CapturedGrids()[1].alphaTest) << "no alpha test without a texture";
  // A single column or row has points but no cell between them, so there is nothing to
  // triangulate.
  CaptureClothShadowGrid(points.data(), 1, 6, 0, false);
  CaptureClothShadowGrid(points.data(), 6, 1, 0, false);
  CaptureClothShadowGrid(nullptr, 3, 2, 0, false);
  EXPECT_EQ(CapturedGrids().size(), 2u) << "a grid of one column or row, or without points, is ignored";
}

TEST_F(ClothGridCapture, TheByteCapHoldsWithTheNewGridInIt) {
  // 2 x 33,334 points: 33,333 cells, 199,998 vertices, 3,999,960 bytes.
  const std::vector<float> fits = Grid(2, 33334);
  const std::vector<float> tooLarge = Grid(2, 40000);
  // 39,999 cells of 6 vertices at 20 bytes come to 4,799,880 bytes. Refusing this in an empty list
  // shows that the size of the new grid itself is counted before it is added.
  CaptureClothShadowGrid(tooLarge.data(), 2, 40000, 0, false);
  EXPECT_TRUE(CapturedGrids().empty()) << "one grid larger than the cap is refused although the list was empty";
  CaptureClothShadowGrid(fits.data(), 2, 33334, 0, false);
  ASSERT_EQ(CapturedGrids().size(), 1u);
  const std::vector<float> small = Grid(2, 2);
  // One cell is 6 vertices of 20 bytes, which would bring the total to 4,000,080. The grid is
  // dropped whole, and the one already captured stays.
  CaptureClothShadowGrid(small.data(), 2, 2, 0, false);
  EXPECT_EQ(CapturedGrids().size(), 1u) << "120 more bytes would pass the cap";
  EXPECT_LE(CapturedGridVertices().size() * sizeof(float), kMaxShadowGridBytes);
}

// ---- Pixels ----

constexpr int kWindow = 128;

// A box of 100 x 100 x 200 standing on the origin, as a skinned model of one
// bone: attribute 0 the position, 2 the texture coordinate, 3 the bone index.
class BoxCaster {
 public:
  // Needs a current GL context. The vertex array records the attribute setup and the index buffer,
  // so the capture later needs to pass on just vao_ and the index count.
  BoxCaster() {
    const float x0 = -50, x1 = 50, y0 = -50, y1 = 50, z0 = 0, z1 = 200;
    const float corners[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                 {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    std::vector<float> positions;
    for (const auto& c : corners) positions.insert(positions.end(), c, c + 3);
    const uint32_t faces[12][3] = {{0, 1, 2}, {0, 2, 3}, {4, 6, 5}, {4, 7, 6}, {0, 4, 5}, {0, 5, 1},
                                   {1, 5, 6}, {1, 6, 2}, {2, 6, 7}, {2, 7, 3}, {3, 7, 4}, {3, 4, 0}};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(3, buffers_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(float)), positions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer call stores whichever array buffer is bound at that moment, so each attribute is
    // set up straight after binding its own buffer.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 12, nullptr);
    // Attribute 2 has no array enabled, so all vertices read this constant. It belongs to the
    // context and not to the vertex array.
    glVertexAttrib2f(2, 0.0f, 0.0f);
    const uint32_t bones[8] = {};
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(bones), bones, GL_STATIC_DRAW);
    glEnableVertexAttribArray(3);
    // The integer form of the call is needed for a uint shader input; the plain form would convert
    // the bone indices to float.
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, 4, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(faces), faces, GL_STATIC_DRAW);
    // The vertex array is released first, while the index buffer is still bound, because it
    // remembers that binding. Unbinding the index buffer before this would leave the box without
    // indices.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
  }
  ~BoxCaster() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(3, buffers_);
  }
  // A copy would delete the same GL names a second time.
  BoxCaster(const BoxCaster&) = delete;
  BoxCaster& operator=(const BoxCaster&) = delete;
  // Hands the box to the capture as the model draws would.
  void Capture() const {
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The palette goes in first, because the caster below refers to it through
    // GetCapturedPaletteStart().
    CaptureSkinPalette(kIdentity, 1);
    const float origin[3] = {0, 0, 0};
    const float cull[3] = {0, 0, 100};
    // 36 indices are the 12 triangles of the box. The origin is at its foot, while the cull centre
    // sits at half its height of 200.
    CaptureSkinnedShadowCaster(vao_, 36, GetCapturedPaletteStart(), 1, origin, cull, nullptr, 0, 0, false);
  }

 private:
  GLuint vao_ = 0;
  GLuint buffers_[3] = {};
};

// Renders whole frames and reads them back. A test calls Settings to write and load the options,
// then Frame to draw the ground and run the passes, then GroundGreen to look up a ground point in
// the result. The box is handed to the shadow capture but never drawn in colour, so it cannot hide
// the ground around it; just its shadow shows.
class SunShadowPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    // Paths resolved for another test's folder must not be found again here.
    data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    ShutdownPostProcessing();
    RegisterScenePostProcessPasses();
    CurrentSceneId = kSceneMainGame;
    box_ = std::make_unique<BoxCaster>();
    // The camera: from (0, -800, 600) onto the origin, z up.
    ProjectionState state;
    // The eye is 1000 units from the origin, since 800 and 600 are the sides of a right triangle,
    // so the scene lies well between the planes at 10 and 5000.
    MakePerspectiveMatrix(state.projection, 60.0f, 1.0f, 10.0f, 5000.0f);
    const Matrix4 view = BuildLookAtMatrix({0, -800, 600}, {0, 0, 0}, {0, 0, 1});
    std::copy(view.begin(), view.end(), state.view);
    SetProjectionState(state);
    // The camera is kept twice: in the projection state for the client code, and in these members
    // for the fixed-function matrices and GroundGreen. Both must describe the same view, or the
    // sampled pixels would miss the shadow.
    std::copy(std::begin(state.projection), std::end(state.projection), projection_.begin());
    view_ = view;
  }
  void TearDown() override {
    // The box deletes GL objects, so it goes first, while context_ still exists. After a failed
    // SetUp the pointer is null and this does nothing.
    box_.reset();
    if (context_.Ready()) ShutdownPostProcessing();
    SetPostProcessPassServices(nullptr);
    SetProjectionState(ProjectionState{});
    CurrentSceneId = kSceneNone;
    ClientLogClose();
    data::ClearPathCache();
  }
  // Turns off the other listed effects, which could change the ground colour, so that a pixel is
  // the plain ground times the shadow. The values are text because they go straight into the ini
  // file.
  void Settings(const char* shadows, const char* cascades, const char* cinematic = "0") {
    test::WritePostProcessIni(folder_.Path(), {{"CinematicOstrelEnable", cinematic},{"PostProcessEnable", "1"}, {"FXAAEnable", "0"},
                                               {"VignetteIntensity", "0"}, {"SSAOEnable", "0"},
                                               {"BloomEnable", "0"}, {"WaterFogEnable", "0"},
                                               {"ToneMappingEnable", "0"}, {"GammaCorrectEnable", "0"},
                                               {"ShadowEnable", shadows}, {"ShadowIntensity", "1"},
                                               {"ShadowQuality", "1024"}, {"ShadowCascades", cascades},
                                               {"ShadowDistance", "5000"}});
    // The cache is cleared after writing and before loading, so the reload looks the file up
    // afresh.
    data::ClearPathCache();
    ReloadPostProcessSettings();
  }
  std::vector<uint8_t> Frame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWindow, kWindow);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection_.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view_.data());
    glUseProgram(0);
    glBindVertexArray(0);
    EXPECT_TRUE(BeginScene());
    // Read once BeginScene has set up the frame; the tests use it to see whether sun shadows were
    // chosen for this frame.
    sunFrame_ = IsSunShadowFrame();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // 0.8 of 255 is 204, the value of unshadowed ground that the tests expect.
    glColor3f(0.8f, 0.8f, 0.8f);
    glBegin(GL_QUADS);
    glVertex3f(-1500, -1500, 0);
    glVertex3f(1500, -1500, 0);
    glVertex3f(1500, 1500, 0);
    glVertex3f(-1500, 1500, 0);
    glEnd();
    glDisable(GL_DEPTH_TEST);
    box_->Capture();
    // Runs after the ground has written its depth and the box has been captured, and before
    // EndScene finishes the picture that is read from the window.
    PostProcessPassServices().RunSunShadowPass();
    EndScene();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return test::ReadWindowPixels(kWindow);
  }
  // The window pixel of a ground point.
  int GroundGreen(const std::vector<uint8_t>& pixels, float x, float y) const {
    // The point has z = 0, so the third matrix column drops out. After the division by w the range
    // -1..1 becomes pixels: the origin lands on 0.5 * 128 = 64 both ways. There is no bounds
    // check, so the point must lie inside the view.
    const Matrix4 vp = MultiplyMatrix4(projection_, view_);
    const float cx = vp[0] * x + vp[4] * y + vp[12];
    const float cy = vp[1] * x + vp[5] * y + vp[13];
    const float cw = vp[3] * x + vp[7] * y + vp[15];
    const int px = static_cast<int>((cx / cw * 0.5f + 0.5f) * kWindow);
    const int py = static_cast<int>((cy / cw * 0.5f + 0.5f) * kWindow);
    return pixels[(static_cast<size_t>(py) * kWindow + static_cast<size_t>(px)) * 4 + 1];
  }

  std::string ClientLog() const { return folder_.ReadText("QxError.log"); }

  test::GLTestContext context_{kWindow, kWindow};
  test::TempGameFolder folder_;
  std::unique_ptr<BoxCaster> box_;
  Matrix4 projection_{};
  Matrix4 view_{};
  bool sunFrame_ = false;
};

TEST_F(SunShadowPixels, TheBoxDarkensTheGroundBehindItToTheSunsDarknessAndLeavesTheLitGround) {
  Settings("0", "1");
  const std::vector<uint8_t> plain = Frame();
  EXPECT_FALSE(sunFrame_) << "without shadows the flat ground shadows stay";
  // Makes sure the reference frame really is lit ground before the shadowed frames are measured
  // against it.
  ASSERT_NEAR(GroundGreen(plain, -150, 95), 204, 2);

  const float darkness = 1.0f - GetSunProfile(-1).shadowStrength;
  // The sun stands at (0.68, -0.42, 0.6): the shadow falls towards -x, +y.
  const float shadowed[][2] = {{-120, 75}, {-170, 110}, {-230, 140}};
  // The last point mirrors the first shadowed one through the origin, so a shadow cast towards the
  // sun would be caught.
  const float lit[][2] = {{250, -200}, {-300, -300}, {300, 300}, {120, -75}};
  for (const char* cascades : {"1", "3"}) {
    Settings("1", cascades);
    // With three cascades the far map is redrawn in every second frame, so several frames cover
    // both a fresh and a reused map.
    for (int frame = 0; frame < 3; ++frame) {
      const std::vector<uint8_t> shadowedFrame = Frame();
      EXPECT_TRUE(sunFrame_);
      // The top of the box is 200 high, so its centre throws its shadow 200 * 0.68 / 0.6 = 227
      // towards -x and 200 * 0.42 / 0.6 = 140 towards +y. The third point lies beside that spot,
      // the others nearer the foot.
      for (const auto& p : shadowed) {
        EXPECT_NEAR(GroundGreen(shadowedFrame, p[0], p[1]), 204 * darkness, 204 * 0.05f)
            << cascades << " cascades, frame " << frame << ", ground " << p[0] << "," << p[1];
      }
      for (const auto& p : lit) {
        EXPECT_NEAR(GroundGreen(shadowedFrame, p[0], p[1]), GroundGreen(plain, p[0], p[1]), 2)
            << cascades << " cascades, frame " << frame << ", lit ground " << p[0] << "," << p[1];
      }
    }
  }
  EXPECT_EQ(ClientLog().find("shadow pass GL error"), std::string::npos) << ClientLog();
}

TEST_F(SunShadowPixels, TheFarCascadeIsRedrawnEverySecondFrameFromThreeCascadesOn) {
  struct Case {
    const char* cascades;
    bool cached;
  };
  for (const Case& c : {Case{"2", false}, Case{"3", true}, Case{"4", true}}) {
    Settings("1", c.cascades);
    // One frame goes uncounted, so work done just after the settings change does not disturb the
    // comparison.
    Frame();
    std::vector<uint64_t> draws;
    for (int frame = 0; frame < 4; ++frame) {
      gl::Counters() = gl::DrawCounters{};
      Frame();
      draws.push_back(gl::Counters().drawCalls);
    }
    // The box is one draw per cascade it is drawn into.
    if (c.cached) {
      EXPECT_EQ(draws[0], draws[2]) << c.cascades;
      EXPECT_EQ(draws[1], draws[3]) << c.cascades;
      // Either frame of the pair may be the one that redraws, so the smaller count is taken from
      // the larger; the counters are unsigned and would wrap the other way round.
      EXPECT_EQ(draws[0] > draws[1] ? draws[0] - draws[1] : draws[1] - draws[0], 1u) << c.cascades
                                                                                       << " cascades: one frame skips the far one";
    } else {
      EXPECT_EQ(draws[0], draws[1]) << c.cascades << " cascades: nothing is cached";
      EXPECT_EQ(draws[1], draws[2]) << c.cascades;
    }
  }
}

// A world with the hero standing at the origin.
class HeroAtOrigin final : public IWorldReadServices {
 public:
  explicit HeroAtOrigin(int world) : world_(world) {}
  int ActiveWorld() override { return world_; }
  // Returning true reports that a hero exists; cell and position are all zero, matching the spot
  // the camera looks at.
  bool HeroPlace(int& cellX, int& cellY, float* position) override {
    cellX = cellY = 0;
    position[0] = position[1] = position[2] = 0.0f;
    return true;
  }

 private:
  int world_;
};

TEST_F(SunShadowPixels, TheCinematicSunlightDrawsTheSkyOfItsWorldOnly) {
  struct Case {
    int world;
    bool skyDrawn;
  };
  for (const Case& c : {Case{82, true}, Case{1, false}}) {
    HeroAtOrigin hero(c.world);
    SetWorldReadServices(&hero);
    Settings("1", "3", "1");
    const std::vector<uint8_t> p = Frame();
    // hero lives on this loop's stack, so the global pointer is cleared before it goes out of
    // scope.
    SetWorldReadServices(nullptr);
    // The top rows look past the ground's far edge into the sky.
    const size_t sky = (static_cast<size_t>(kWindow - 2) * kWindow + kWindow / 2) * 4;
    const int brightness = p[sky] + p[sky + 1] + p[sky + 2];
    if (c.skyDrawn) {
      EXPECT_GT(brightness, 30) << "world " << c.world << " gets the drawn sky";
    } else {
      EXPECT_EQ(brightness, 0) << "world " << c.world << " keeps its sky";
    }
  }
  // The log collects both worlds' frames, so this line needs to appear in one of them, while a
  // shader failure in either fails the test.
  EXPECT_NE(ClientLog().find("[PostProcess] sunlight shadows=1 volume=8steps size="), std::string::npos) << ClientLog();
  EXPECT_EQ(ClientLog().find("shader failed"), std::string::npos) << ClientLog();
}

}  // namespace sun_shadow_pass_test
}  // namespace qx::client::graphics
