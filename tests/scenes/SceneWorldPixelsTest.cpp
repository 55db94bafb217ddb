// The login and character scenes' own services on a real context: without
// the video the login look's generated world is drawn through the drifting
// scene camera, the character scene shows its world with the roster drawn
// through the scene's character drawer, and the pointer over a drawn roster
// character picks its slot.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/ImageFileWriters.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/WorldScreenProjection.h"
#include "platform/ClientLogFile.h"
#include "scenes/CharacterScene.h"
#include "scenes/CharacterSceneWorld.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneWorld.h"
#include "scenes/SceneCameraServices.h"
#include "scenes/SceneCamera.h"
#include "scenes/SceneState.h"
#include "scenes/SceneWorldView.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "world/BlurPool.h"
#include "world/CharacterLookup.h"
#include "world/Input.h"
#include "world/LoginSceneArt.h"
#include "world/ObjectBlocks.h"
#include "world/RuntimeSystems.h"
#include "world/character/CharacterCreation.h"

namespace qx::scenes {
namespace scene_world_pixels_test {

constexpr size_t kLoginLookByte = 269;
constexpr size_t kCharacterLookByte = 270;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

std::vector<world::CHARACTER*> g_drawn;

// Stands in for the character drawing: records the character and draws an
// upright red box where it stands.
void DrawCharacterAsBox(world::CHARACTER& character) {
  g_drawn.push_back(&character);
  const float* p = character.Object.Position;
  const float s = character.Object.Scale > 0.0f ? character.Object.Scale : 1.0f;
  const float w = 40.0f * s;
  const float h = 180.0f * s;
  client::graphics::DisableTexture(false);
  client::graphics::IGLCompatibility& gl = client::graphics::GetGLCompatibility();
  gl.SetCull(false);
  gl.Color4f(1.0f, 0.0f, 0.0f, 1.0f);
  const float quads[2][4][3] = {
      {{p[0] - w, p[1], p[2]}, {p[0] + w, p[1], p[2]}, {p[0] + w, p[1], p[2] + h}, {p[0] - w, p[1], p[2] + h}},
      {{p[0], p[1] - w, p[2]}, {p[0], p[1] + w, p[2]}, {p[0], p[1] + w, p[2] + h}, {p[0], p[1] - w, p[2] + h}},
  };
  for (const auto& quad : quads) {
    gl.Begin(GL_TRIANGLE_FAN);
    for (const auto& v : quad) gl.Vertex3f(v[0], v[1], v[2]);
    gl.End();
  }
  gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
}

class SceneWorldPixelsTest : public ::testing::Test {
 protected:
  SceneWorldPixelsTest() = default;
  // A fixture drawing into a window of another size.
  SceneWorldPixelsTest(int width, int height) : width_(width), height_(height) {}
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    world::testing::ResetTerrainState(kSceneLogin);
    // The sample folder's looks: login world 94 and character world 93.
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    auto features = savedFeatures_;
    features[kLoginLookByte] = features[kCharacterLookByte] = 4;
    client::GetClientCustomData().SetFeatureBlock(features);
    client::graphics::SetGraphicsBackendServices(&client::graphics::backends::opengl::GetOpenGLBackendServices());
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    savedWidth_ = client::WindowPixelWidth;
    savedHeight_ = client::WindowPixelHeight;
    client::WindowPixelWidth = width_;
    client::WindowPixelHeight = height_;
    client::ComputeUiScale();
    SetLoginSceneServices(nullptr);
    SetCharacterSceneServices(nullptr);
    world::ClearCharacters(-1);
    ResetRoster();
    GetSceneCameraDrift().Reset();
    // The drift steps by the frame's tick factor: frames of factor 1 and a
    // logic tick, whatever frames earlier tests left behind.
    client::ResetFrameClock();
    g_drawn.clear();
    SetSceneCharacterDrawer(&DrawCharacterAsBox);
  }
  void TearDown() override {
    if (!gl_.Ready()) return;
    SetSceneCharacterDrawer(nullptr);
    world::ClearCharacters(-1);
    ResetRoster();
    world::ClearObjectBlocks();
    world::GetMapManager().ClearWorldResources();
    world::GetMapManager().WorldActive = 0;
    GetSceneCameraDrift().Reset();
    CurrentSceneId = kSceneNone;
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
    client::ComputeUiScale();
    client::graphics::SetGraphicsBackendServices(nullptr);
    ClientLogClose();
    world::testing::ResetTerrainState(0);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // Some drift steps, so the camera has left its first preset.
  static void Drift(int frames) {
    for (int i = 0; i < frames; ++i) DriftSceneCamera(false);
  }

  std::vector<uint8_t> ReadBack(const char* shot) {
    glFinish();
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
      client::graphics::SavePng(std::string(dir) + "/" + shot, width_, height_, pixels.data(), width_ * 4);
    return pixels;
  }
  // Share of pixels in rows [fromRow, toRow) (counted from the bottom) that match.
  template <typename Match>
  double Share(const std::vector<uint8_t>& pixels, int fromRow, int toRow, Match match) {
    size_t hits = 0;
    size_t total = 0;
    for (int row = fromRow; row < toRow; ++row)
      for (int x = 0; x < width_; ++x, ++total) {
        const uint8_t* p = &pixels[(static_cast<size_t>(row) * width_ + x) * 4];
        if (match(p)) ++hits;
      }
    return total > 0 ? double(hits) / double(total) : 0.0;
  }
  static bool Black(const uint8_t* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }
  static bool Red(const uint8_t* p) { return p[0] > 200 && p[1] < 40 && p[2] < 40; }

  // The test context has no presenting device to clear the frame.
  static void ClearTarget() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  std::vector<uint8_t> DrawLoginFrame(const char* shot) {
    ILoginSceneServices& services = GetLoginSceneServices();
    ClearTarget();
    services.BeginFrame();
    services.RenderSceneArt();
    services.EndFrame();
    return ReadBack(shot);
  }
  std::vector<uint8_t> DrawCharacterFrame(int look, int selected) {
    ICharacterSceneServices& services = GetCharacterSceneServices();
    ClearTarget();
    services.BeginFrame();
    services.RenderSetting(look, selected);
    services.EndFrame();
    return ReadBack("character_scene_world.png");
  }

  const int width_ = kWidth, height_ = kHeight;
  test::GLTestContext gl_{width_, height_};
  test::TempGameFolder folder_;
  test::FakePlatformApp app_{test::AppSlot::kRegister};
  unsigned savedWidth_ = 0, savedHeight_ = 0;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
};

TEST_F(SceneWorldPixelsTest, TheLoginLookWithoutVideoDrawsItsWorldsGroundBelowTheHorizon) {
  test::WriteSampleWorld(folder_.Path(), 94, 95);
  CurrentSceneId = kSceneLogin;
  GetLoginSceneServices().BuildLoginWorld(4);
  EXPECT_EQ(world::GetMapManager().WorldActive, 94);
  Drift(30);
  const std::vector<uint8_t> frame = DrawLoginFrame("login_look4_world.png");
  // Look 4 uses the whole height: the lower third is ground, not the black clear.
  EXPECT_LT(Share(frame, 0, kHeight / 3, Black), 0.05) << "the ground is missing\n" << Log();
}

TEST_F(SceneWorldPixelsTest, ALoginWorldWithoutItsFilesStaysBlackAndIsNotDrawn) {
  CurrentSceneId = kSceneLogin;
  GetLoginSceneServices().BuildLoginWorld(4);
  Drift(5);
  EXPECT_GT(Share(DrawLoginFrame("login_missing_world.png"), 0, kHeight, Black), 0.99);
}

TEST_F(SceneWorldPixelsTest, TheLoginStageStandsItsThreeCharactersBeforeTheCamera) {
  CurrentSceneId = kSceneLogin;
  GetLoginSceneServices().BuildLoginWorld(1);
  EXPECT_EQ(world::GetMapManager().WorldActive, -1);
  size_t live = 0;
  for (int slot = 1; slot <= 3; ++slot) live += world::GetCharacter(slot)->IsLive() ? 1u : 0u;
  EXPECT_EQ(live, 3u);
  EXPECT_FLOAT_EQ(world::GetCharacter(3)->Object.Scale, 0.6f);
  EXPECT_FLOAT_EQ(world::GetCharacter(3)->Object.Position[2], 250.0f);
  Drift(10);
  const std::vector<uint8_t> frame = DrawLoginFrame("login_stage.png");
  EXPECT_EQ(g_drawn.size(), 3u) << "every stage character goes through the drawer";
  EXPECT_GT(Share(frame, 0, kHeight, Red), 0.002) << "the stage characters are not in view";
}

TEST_F(SceneWorldPixelsTest, TheCharacterWorldShowsTheSelectedRosterCharacterAndThePointerPicksIt) {
  test::WriteSampleWorld(folder_.Path(), 93, 94);
  world::testing::g_testScene = kSceneCharacterSelect;
  CurrentSceneId = kSceneCharacterSelect;
  ICharacterSceneServices& services = GetCharacterSceneServices();
  services.LoadSceneWorld(CharacterSceneWorldOf(4));
  world::CreateSelectCharacter(0, 1, 0, kFrontSpot[0], kFrontSpot[1], 90.0f);
  world::CreateSelectCharacter(1, 2, 0, kAsideSpot[0], kAsideSpot[1], 90.0f);
  PlaceRosterOnFrontSpot(0);
  EXPECT_FLOAT_EQ(world::GetCharacter(1)->Object.Position[0], kAsideSpot[0]);
  Drift(200);

  world::CInput& input = world::CInput::GetInstance();
  input.x = 0;
  input.y = 0;
  const std::vector<uint8_t> frame = DrawCharacterFrame(4, 0);
  // Below the 25-unit bottom band the view is ground.
  EXPECT_LT(Share(frame, 30, kHeight / 3, Black), 0.05) << "the ground is missing\n" << Log();
  EXPECT_GT(Share(frame, 0, kHeight, Red), 0.01) << "the selected character is not in view";
  EXPECT_EQ(services.PickRosterCharacter(), -1) << "the corner holds no character";

  // The pointer on the character's middle picks its slot the next frame.
  const world::CHARACTER& front = *world::GetCharacter(0);
  const float middle[3] = {front.Object.Position[0], front.Object.Position[1], front.Object.Position[2] + 90.0f};
  int x = 0;
  int y = 0;
  client::graphics::WorldToScreenPixel(middle, x, y);
  input.x = x;
  input.y = y;
  DrawCharacterFrame(4, 0);
  EXPECT_EQ(services.PickRosterCharacter(), 0) << "pointer at " << x << "," << y;
  input.x = input.y = 0;
}

// The chosen character keeps his own colours in a world look: the ground
// rings mark him at his feet, and no band of light rises over him (with white
// ring pictures loaded, an additive band would turn the red figure white).
// The stage look rings its chosen character with the turning band.
TEST_F(SceneWorldPixelsTest, TheChosenCharacterKeepsHisColoursInTheWorldAndTheStageRingsHim) {
  test::WriteSampleWorld(folder_.Path(), 93, 94);
  for (const char* file : {"Data/Effect/sample_band.OZT", "Data/Effect/sample_aurora.OZT"})
    folder_.WriteFile(file, test::WrapImage(test::EncodeTga(32, 32, 4, test::SolidPixels(32, 32, {255, 255, 255, 255})),
                                            test::kOztPrefix));
  ASSERT_TRUE(assets::LoadBitmap("Effect\\sample_band.tga", assets::BITMAP_MAGIC + 2, GL_LINEAR, GL_REPEAT)) << Log();
  ASSERT_TRUE(assets::LoadBitmap("Effect\\sample_aurora.tga", assets::BITMAP_GM_AURORA, GL_LINEAR, GL_REPEAT)) << Log();
  world::testing::g_testScene = kSceneCharacterSelect;
  CurrentSceneId = kSceneCharacterSelect;
  GetCharacterSceneServices().LoadSceneWorld(CharacterSceneWorldOf(4));
  world::CreateSelectCharacter(0, 1, 0, kFrontSpot[0], kFrontSpot[1], 90.0f);
  PlaceRosterOnFrontSpot(0);
  Drift(200);
  world::CInput::GetInstance().x = world::CInput::GetInstance().y = 0;

  const double unchosen = Share(DrawCharacterFrame(4, -1), 0, kHeight, Red);
  ASSERT_GT(unchosen, 0.01) << "the character is not in view\n" << Log();
  const double chosen = Share(DrawCharacterFrame(4, 0), 0, kHeight, Red);
  EXPECT_GT(chosen, unchosen * 0.9) << "the chosen character is washed out";

  // On the stage the band turns round the chosen character, brighter than
  // anything the stage draws without a choice.
  world::ClearCharacters(-1);
  ResetRoster();
  world::CreateSelectCharacter(0, 1, 0, 0.0f, -50.0f, -15.0f);
  const auto bright = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
  const double plain = Share(DrawCharacterFrame(1, -1), 0, kHeight, bright);
  const double ringed = Share(DrawCharacterFrame(1, 0), 0, kHeight, bright);
  EXPECT_GT(ringed, plain + 0.002) << "no band round the chosen character on the stage";
  world::ReleaseSceneTextures();
  for (int number : {assets::BITMAP_MAGIC + 2, assets::BITMAP_GM_AURORA})
    assets::CGlobalBitmap::GetInstance().UnloadImage(number, true);
}

// Counts the frames' trail draws.
class CountingBlurPool final : public world::IBlurPool {
 public:
  void AddBlurPoint(world::CHARACTER*, const float[3], const float[3], const float[3], int, bool, int) override {}
  void AddObjectBlurPoint(world::OBJECT*, const float[3], const float[3], const float[3], int, bool, int,
                          int) override {}
  void UpdateBlurs() override {}
  void DrawBlurs() override { ++draws; }
  void ClearObjectBlurs() override {}
  void RemoveObjectBlurs(const world::OBJECT*) override {}
  int draws = 0;
};

TEST_F(SceneWorldPixelsTest, TheCharacterSceneDrawsTheWeaponTrailsOncePerFrameInTheWorldAndOnTheStage) {
  test::WriteSampleWorld(folder_.Path(), 93, 94);
  world::testing::g_testScene = kSceneCharacterSelect;
  CurrentSceneId = kSceneCharacterSelect;
  GetCharacterSceneServices().LoadSceneWorld(CharacterSceneWorldOf(4));
  world::CreateSelectCharacter(0, 1, 0, kFrontSpot[0], kFrontSpot[1], 90.0f);
  CountingBlurPool pool;
  world::SetBlurPool(&pool);
  DrawCharacterFrame(4, 0);
  EXPECT_EQ(pool.draws, 1) << "the world look";
  DrawCharacterFrame(1, 0);
  EXPECT_EQ(pool.draws, 2) << "the stage look";
  world::SetBlurPool(nullptr);
}

// While a camera tour runs the logo fades in over the world: nothing while
// its brightness is below the alpha test, white once it has risen.
TEST_F(SceneWorldPixelsTest, DuringATourTheLogoFadesInAtTheTopCentre) {
  test::WriteSampleWorld(folder_.Path(), 55, 56);
  folder_.WriteFile("Data/Interface/login_logo.OZT",
                    test::WrapImage(test::EncodeTga(64, 32, 4, test::SolidPixels(64, 32, {255, 255, 255, 255})),
                                    test::kOztPrefix));
  CurrentSceneId = kSceneLogin;
  GetLoginSceneServices().BuildLoginWorld(2);
  ASSERT_NE(assets::CGlobalBitmap::GetInstance().FindTexture(31018), nullptr) << Log();
  CameraTourState& tour = GetSceneCameraServices().Tour();
  tour.active = true;
  tour.zoom = 10.0f;
  GroundLookPoint(12800.0f, 12800.0f, tour.lookPoint);
  // A frame of tick factor 1, whatever frames earlier tests left behind.
  client::ResetFrameClock();
  ResetLoginLogoFade();
  // The logo's middle, in window pixels from the bottom row.
  const int x = kWidth / 2;
  const int row = kHeight - 1 - 76 * kHeight / 480;
  const auto logoPixel = [&](const std::vector<uint8_t>& frame) {
    return &frame[(static_cast<size_t>(row) * kWidth + x) * 4];
  };
  const std::vector<uint8_t> first = DrawLoginFrame("login_tour_first.png");
  EXPECT_NEAR(LoginLogoFade(), 0.02f, 1e-4);
  EXPECT_FALSE(Red(logoPixel(first)) || logoPixel(first)[0] > 200) << "the logo shows before it faded in";
  for (int i = 0; i < 100; ++i) RaiseLoginLogoFade(1.0);
  const std::vector<uint8_t> later = DrawLoginFrame("login_tour_logo.png");
  const uint8_t* p = logoPixel(later);
  EXPECT_GT(p[0], 200);
  EXPECT_GT(p[1], 200);
  EXPECT_GT(p[2], 200);
  tour = CameraTourState{};
  world::ReleaseSceneTextures();
}

// The window sizes the client offers: with the character panel moving the
// stage left, the world's ground still reaches the window's right edge.
struct WindowSize {
  int width, height;
};
void PrintTo(const WindowSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }

class CharacterWorldSizesTest : public SceneWorldPixelsTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  CharacterWorldSizesTest() : SceneWorldPixelsTest(GetParam().width, GetParam().height) {}
  // Share of the column x's ground pixels (above the bottom band, below the
  // horizon of the sample world, which has no sky) that are black.
  double BlackShareOfColumn(const std::vector<uint8_t>& frame, int x) const {
    int black = 0, total = 0;
    const int bottom = 30 * height_ / 480, top = height_ / 5;
    for (int row = bottom; row < top; ++row, ++total) black += Black(&frame[(static_cast<size_t>(row) * width_ + x) * 4]) ? 1 : 0;
    return total > 0 ? double(black) / total : 1.0;
  }
};

TEST_P(CharacterWorldSizesTest, TheGroundReachesTheRightEdgeWithThePanelShown) {
  test::WriteSampleWorld(folder_.Path(), 93, 94);
  world::testing::g_testScene = kSceneCharacterSelect;
  CurrentSceneId = kSceneCharacterSelect;
  CharSelectPanelEnabled() = true;
  ICharacterSceneServices& services = GetCharacterSceneServices();
  services.LoadSceneWorld(CharacterSceneWorldOf(4));
  world::CreateSelectCharacter(0, 1, 0, kFrontSpot[0], kFrontSpot[1], 90.0f);
  PlaceRosterOnFrontSpot(0);
  Drift(200);
  const std::vector<uint8_t> frame = DrawCharacterFrame(4, 0);
  CharSelectPanelEnabled() = false;
  if (const char* dir = std::getenv("QX_SCENE_SHOT_DIR"))
    client::graphics::SavePng(std::string(dir) + "/character_world_" + std::to_string(width_) + ".png", width_, height_,
                              frame.data(), width_ * 4);
  EXPECT_LT(BlackShareOfColumn(frame, width_ - 1), 0.05) << "the right column is black\n" << Log();
  EXPECT_LT(BlackShareOfColumn(frame, 0), 0.05) << "the left column is black\n" << Log();
}

INSTANTIATE_TEST_SUITE_P(Sizes, CharacterWorldSizesTest,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1024, 768}, WindowSize{1280, 1024}));

TEST(CharacterSceneViewportTest, TheHtmlPanelMovesTheStageLeftBySixteenPercentOfTheHeight) {
  struct Case {
    bool panel;
    int width, height, x;
  };
  const Case cases[] = {{false, 1920, 1080, 0}, {true, 1920, 1080, -58}, {true, 1024, 768, -77}, {true, 0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CharacterSceneViewportX(c.panel, c.width, c.height), c.x) << c.width << "x" << c.height;
}

TEST(CharacterSceneViewportTest, TheWorldViewKeepsTheShiftedMiddleAndReachesTheRightEdge) {
  struct Case {
    bool panel;
    int width, height;
  };
  const Case cases[] = {{false, 1024, 768}, {true, 800, 600}, {true, 1024, 768}, {true, 1280, 1024}};
  for (const Case& c : cases) {
    const SceneViewport v = CharacterWorldViewport(c.panel, c.width, c.height);
    EXPECT_EQ(v.x + v.width, 640) << c.width << "x" << c.height;
    EXPECT_EQ(v.x + v.width / 2, 320 + CharacterSceneViewportX(c.panel, c.width, c.height)) << c.width << "x" << c.height;
    EXPECT_EQ(v.y, 25);
    EXPECT_EQ(v.height, 430);
  }
}

TEST(LoginStageViewportTest, TheStageViewIsCentredAndScaledByTheWindowShape) {
  struct Case {
    int width, height, y, h;
  };
  const Case cases[] = {{640, 480, 80, 320}, {1920, 1080, 27, 426}, {0, 0, 80, 320}};
  for (const Case& c : cases) {
    const SceneViewport v = StageViewportForWindow(c.width, c.height);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.width, 640);
    EXPECT_EQ(v.y, c.y) << c.width << "x" << c.height;
    EXPECT_EQ(v.height, c.h) << c.width << "x" << c.height;
  }
}

}  // namespace scene_world_pixels_test
}  // namespace qx::scenes
