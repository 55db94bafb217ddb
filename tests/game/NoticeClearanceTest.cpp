// The notice board beside the shown windows: with a window of any layer over
// its place (the ranking panel and the option window outside the window
// order's layers, the inventory inside them), the board's column moves into
// a free band clear of it and of the windows beside it; the layout check writes a "[LAYOUT]" line for a
// notice line drawn over a shown window, and none beside one or over a piece
// of the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "graphics/WorldScreenProjection.h"
#include "framework/RankingPanel.h"
#include "game/NoticeClearance.h"
#include "game/NoticeDocument.h"
#include "game/NoticeDrawing.h"
#include "game/Notices.h"
#include "platform/ClientLogFile.h"
#include "tests/graphics/ScopedTestCamera.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "text/LayoutCheck.h"
#include "text/ScreenAnchors.h"
#include "ui/ChatLogWindow.h"
#include "ui/WorldOverlayPlaces.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/NoticeBandPlace.h"
#include "ui/UIMapName.h"
#include "ui/UIWindowPlacement.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/HealthBarPass.h"
#include "ui/overhead/HeadChat.h"
#include "ui/overhead/OverheadNeighbours.h"
#include "ui/overhead/OverheadPass.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace notice_clearance_test {

constexpr unsigned kOptionWindow = 35, kInventory = 13;
constexpr char kWelcome[] = "Bem-vindo ao Vale das Brumas, Halvard!";

// The board's column as the notices' document calls last placed it (the
// given top and height where they set none), and whether the welcome line
// stood on it.
struct BoardColumn {
  float top = 0;
  float height = 0;
  bool welcomeShown = false;
};
BoardColumn ReadBoardColumn(const std::vector<std::string>& calls, float top, float height) {
  BoardColumn column{top, height, false};
  const std::string prefix = "property MonsterDieNotice nt_board ";
  for (const std::string& call : calls) {
    if (call.rfind(prefix + "top=", 0) == 0) column.top = std::stof(call.substr(prefix.size() + 4));
    if (call.rfind(prefix + "height=", 0) == 0 && call.back() == 'x')
      column.height = std::stof(call.substr(prefix.size() + 7));
    if (call.rfind("inner MonsterDieNotice line1 ", 0) == 0 && call.find(kWelcome) != std::string::npos)
      column.welcomeShown = true;
  }
  return column;
}

// What the notices' document calls last set as the column's first slot's
// line (its newest), given the one set before.
std::string ReadNewestLine(const std::vector<std::string>& calls, std::string newest) {
  const std::string prefix = "inner MonsterDieNotice line1 ";
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) newest = call.substr(prefix.size());
  return newest;
}

// The wide look, the kit's measuring text, the hero Halvard standing in the
// camera's sight and the plates' table, for the test that holds it.
struct HeroScene {
  HeroScene() {
    auto block = savedFeatures;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
    client::GetClientCustomData().SetFeatureBlock(block);
    ui::SetKitTextRenderer(&text);
    hero.Initialize();
    hero.Object.Initialize();
    hero.Object.Live = hero.Object.Visible = 1;
    hero.Object.Kind = static_cast<uint8_t>(ui::overhead::kPlateKindPlayer);
    hero.Object.Type = world::MODEL_PLAYER;
    hero.Object.Position[0] = 1000.0f;
    hero.Object.Position[1] = 1900.0f;
    hero.GuildMarkIndex = -1;
    hero.Key = 269;
    std::strncpy(hero.Name, "Halvard", sizeof hero.Name - 1);
    world::Hero = &hero;
    ui::overhead::CGMHeadChat::GetInstance()->Clear();
    ui::overhead::CGMHeadChat::SetTickConverter([](unsigned ticks) { return static_cast<int64_t>(ticks); });
  }
  ~HeroScene() {
    ui::overhead::CGMHeadChat::GetInstance()->Clear();
    ui::overhead::CGMHeadChat::SetTickConverter(nullptr);
    ui::overhead::ResetOverheadNeighbourHooks();
    world::Hero = savedHero;
    hero.Initialize();
    hero.Object.Initialize();
    ui::SetKitTextRenderer(nullptr);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures);
  }
  // The camera the scene is seen by in a window of this size, for the
  // caller's scope: from the south, pitched 50 degrees down at the hero.
  static test::ScopedTestCamera Camera(unsigned width, unsigned height) {
    const float eye[3] = {1000.0f, 0.0f, 1200.0f};
    return test::ScopedTestCamera(static_cast<int>(width), static_cast<int>(height), -50.0f, eye);
  }
  const std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures =
      client::GetClientCustomData().FeatureBlock();
  world::CHARACTER* const savedHero = world::Hero;
  world::CHARACTER& hero = *world::GetCharacter(169);
  ui::kittest::FixedAdvanceText text;
};

// An 800 x 600 screen with the main scene's windows, the ranking panel among
// them; the client log in a folder of the test's own.
class NoticeClearanceTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    folder_ = std::make_unique<test::TempGameFolder>();
    ClientLogOpen(folder_->PathOf("QxError.log").c_str());
    UseScreen(800, 600);
    // The window context registers its own record when it is first built
    // (the option window's resolution list builds it): built here first,
    // it leaves the test's record in place whichever test runs first.
    client::GetClientWindowContext();
    client::RegisterUiMetrics(&metrics_);
    framework::RegisterRankingPanel();
    ui::CNewUISystem::Destroy();
    ui::CNewUISystem::Create();
    ASSERT_TRUE(ui::CNewUISystem::GetInstance()->LoadMainSceneInterface());
    BindNoticesToThisThread();
    ClearNoticeTable();
    ClientNoticeDocument() = NoticeDocument{};
  }
  void TearDown() override {
    ui::ForgetWorldOverlayPlaces();
    ui::ForgetNoticeBand();
    ClearNoticeTable();
    ClientNoticeDocument() = NoticeDocument{};
    text::SetLayoutCheckForTest(-1);
    text::ResetLayoutCheck();
    ui::CNewUIMessageBoxMng::GetInstance().Release();
    ui::CNewUISystem::Destroy();
    client::UnregisterUiMetrics(&metrics_);
    client::WindowPixelWidth = kept_.width;
    client::WindowPixelHeight = kept_.height;
    client::UiScaleX = kept_.scaleX;
    client::UiScaleY = kept_.scaleY;
    ClientLogClose();
    folder_.reset();
    SentRequestTest::TearDown();
  }
  // The window's size in pixels and the UI scale that follows from it.
  void UseScreen(unsigned width, unsigned height) {
    client::WindowPixelWidth = width;
    client::WindowPixelHeight = height;
    client::UiScaleInputs inputs;
    inputs.width = static_cast<int>(width);
    inputs.height = static_cast<int>(height);
    const client::UiScaleResult scale = client::ComputeUiScaleFor(inputs);
    client::UiScaleX = scale.scaleX;
    client::UiScaleY = scale.scaleY;
    metrics_.width = scale.virtualWidth;
    metrics_.height = scale.virtualHeight;
  }
  // Nothing left from the case before: the queue's spacing gone by, no
  // notice in the table, the board's document empty.
  static void StartAnEmptyBoard(test::FakeClockSource& clock) {
    clock.Advance(2 * kNoticeQueueSpacingMs);
    ClearNoticeTable();
    ClientNoticeDocument() = NoticeDocument{};
  }
  static ui::CNewUISystem& Windows() { return *ui::CNewUISystem::GetInstance(); }
  // The window shown, drawing its frame at the rectangle (UI units) as its
  // pass does.
  static void ShowDrawn(unsigned id, float x, float y, float w, float h) {
    Windows().Show(id);
    ui::INewUIBase* window = Windows().GetWindowManager()->FindUIObj(id);
    ASSERT_NE(window, nullptr) << id;
    ASSERT_TRUE(window->IsVisible()) << id;
    ui::BeginUIWindowScope(window, true);
    ui::AddUIDrawnRect(x * client::UiScaleX, y * client::UiScaleY, w * client::UiScaleX, h * client::UiScaleY);
    ui::EndUIWindowScope(true);
  }
  std::string Log() const {
    std::ifstream in(folder_->PathOf("QxError.log"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  struct Kept {
    unsigned width = client::WindowPixelWidth, height = client::WindowPixelHeight;
    float scaleX = client::UiScaleX, scaleY = client::UiScaleY;
  } kept_;
  client::UiMetrics metrics_;
  std::unique_ptr<test::TempGameFolder> folder_;
};

TEST_F(NoticeClearanceTest, TheBoardsColumnStandsClearOfAWindowOfAnyLayerOverItsPlace) {
  // The board's column ends at 41 % of the height, centred.
  const float centre = client::GetScreenWidth() * 0.5f;
  const float panelX = static_cast<float>(text::CenterOnScreenXInt(framework::kRankingPanelWidth));
  const float panelY = static_cast<float>(text::CenterAboveHudY(framework::kRankingPanelHeight));
  struct Drawn {
    unsigned id;
    float x, y, w, h;
  };
  const struct {
    const char* name;
    unsigned id;
    float x, y, w, h;
    std::vector<Drawn> others;  // shown beside it
  } cases[] = {
      {"the ranking panel (layer 10)", framework::kRankingPanelWindowId, panelX, panelY,
       static_cast<float>(framework::kRankingPanelWidth), static_cast<float>(framework::kRankingPanelHeight)},
      {"the option window (layer 12)", kOptionWindow, centre - 100, 120, 200, 260},
      {"the inventory (in the window order)", kInventory, centre - 95, 100, 190, 300},
      {"the option window over the inventory, which reaches further down", kOptionWindow, centre - 100, 100, 200, 117,
       {{kInventory, centre - 20, 2, 190, 429}}},
  };
  test::FakeClockSource clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    for (const Drawn& other : c.others) ASSERT_NO_FATAL_FAILURE(ShowDrawn(other.id, other.x, other.y, other.w, other.h));
    ASSERT_NO_FATAL_FAILURE(ShowDrawn(c.id, c.x, c.y, c.w, c.h));
    ASSERT_LT(c.y, client::GetScreenHeight() * 0.41f) << "the window stands outside the board's column";
    ASSERT_GE(CreateNotice(kWelcome, 0), 1);
    RenderNotices();
    RenderNotices();
    const auto [columnTop, columnHeight, welcomeShown] = ReadBoardColumn(documents.Take(), -1, -1);
    ASSERT_GE(columnTop, 0.0f) << "the column was not moved beside the window";
    ASSERT_GE(columnHeight, 20.0f * client::UiScaleY) << "the column holds no line";
    const float sy = client::UiScaleY;
    std::vector<Drawn> shown = c.others;
    shown.push_back({c.id, c.x, c.y, c.w, c.h});
    for (const Drawn& window : shown)
      EXPECT_TRUE(columnTop + columnHeight <= window.y * sy || columnTop >= (window.y + window.h) * sy)
          << "the column " << columnTop << " + " << columnHeight << " px meets window " << window.id << " at "
          << window.y * sy << ".." << (window.y + window.h) * sy;
    for (const Drawn& window : shown) Windows().Hide(window.id);
  }
}

// The master tree (A) stands over the hero's place from under the top bar
// down past his head: the board takes the band under it, its lines whole
// there, off the tree and ending on the HUD's fixed parts under its width
// (a piece of the bottom bar rising over the HUD's top edge, a badge) as on
// the HUD's top, so none of its lines is drawn under them. A part beside the
// board's width leaves the band as it is.
TEST_F(NoticeClearanceTest, UnderTheMasterTreeTheBoardEndsOnTheHudsFixedPartsUnderIt) {
  // The bag stands in the tree's place (the tree shows only for a master
  // hero); the main frame draws the bottom bar's pieces.
  constexpr unsigned kMasterTree = kInventory, kHudPart = 53;
  const float hudTop = client::GetScreenHeight() - 51.0f, centre = client::GetScreenWidth() * 0.5f;
  const struct {
    const char* name;
    std::array<float, 4> part;  // left, top, width, height (units); no width: none
    float end;                  // the column ends at or above here (units)
  } cases[] = {
      {"the HUD's top edge under the band", {}, hudTop},
      {"a bottom bar piece rising over the HUD's top under the board", {centre - 70, hudTop - 24, 140, 30}, hudTop - 24},
      {"a badge at the HUD's top under the board's end", {centre + 20, hudTop - 40, 40, 20}, hudTop - 40},
      {"a piece rising beside the board's width", {0, hudTop - 24, 60, 30}, hudTop},
  };
  // The kit measures the welcome line as wide as the board's place about the middle.
  ui::kittest::FixedAdvanceText measure;
  ui::SetKitTextRenderer(&measure);
  struct Unset {
    ~Unset() { ui::SetKitTextRenderer(nullptr); }
  } unset;
  // The chat log's lines, which end the band on their own, fold away.
  Windows().Hide(ui::kChatLogWindowId);
  test::FakeClockSource clock;
  const float sy = client::UiScaleY;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    // The tree 345 x 297 about the middle, from under the top bar.
    ASSERT_NO_FATAL_FAILURE(ShowDrawn(kMasterTree, centre - 172, 25, 345, 297));
    if (c.part[2] > 0) {
      ASSERT_NO_FATAL_FAILURE(ShowDrawn(kHudPart, c.part[0], c.part[1], c.part[2], c.part[3]));
    }
    ASSERT_GE(CreateNotice(kWelcome, 0), 1);
    RenderNotices();
    RenderNotices();
    const auto [columnTop, columnHeight, welcomeShown] = ReadBoardColumn(documents.Take(), -1, -1);
    ASSERT_GE(columnTop, 0.0f) << "the column was not moved off the tree";
    EXPECT_TRUE(welcomeShown) << "the welcome line is not on the board";
    EXPECT_GE(columnTop, 322.0f * sy) << "the column meets the tree, whose bottom stands at " << 322.0f * sy;
    EXPECT_GE(columnHeight, 20.0f * sy) << "the column holds no line";
    EXPECT_LE(columnTop + columnHeight, c.end * sy) << "the column's lines reach under the HUD at " << c.end * sy;
    if (c.part[2] > 0 && c.end == hudTop) {
      EXPECT_GE(columnTop + columnHeight, (hudTop - 4.0f) * sy) << "a part beside the board shortened the column";
    }
    Windows().Hide(kMasterTree);
    if (c.part[2] > 0) Windows().Hide(kHudPart);
  }
}

// The entry's notices stand above the hero: where the hero's life bar and
// name plate stand (the camera puts them about a third of the way down, under
// the sheet's column end at 41 %), the column ends above them with the newest
// lines in it, at either window size; a window over the column's place still
// moves it, and the band under the window keeps above the plate.
TEST_F(NoticeClearanceTest, TheBoardsColumnEndsAboveTheHerosLifeBarAndNamePlate) {
  struct Part {
    float top, height;  // shares of the window's height
  };
  const struct {
    const char* name;
    unsigned width, height;
    std::vector<Part> plate;
    bool window;  // the option window over the column's top
  } cases[] = {
      {"the hero's bar at 800 x 600", 800, 600, {{0.31f, 0.016f}}, false},
      {"the bar and the name plate over it at 800 x 600", 800, 600, {{0.31f, 0.016f}, {0.28f, 0.025f}}, false},
      {"the bar and the name plate at 1024 x 768", 1024, 768, {{0.31f, 0.016f}, {0.28f, 0.025f}}, false},
      {"a window over the column's top at 1024 x 768", 1024, 768, {{0.31f, 0.016f}, {0.28f, 0.025f}}, true},
  };
  test::FakeClockSource clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height);
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    const float sy = client::UiScaleY;
    constexpr float kWindowTop = 52, kWindowHeight = 40;
    if (c.window) {
      ASSERT_NO_FATAL_FAILURE(
          ShowDrawn(kOptionWindow, client::GetScreenWidth() * 0.5f - 100, kWindowTop, 200, kWindowHeight));
    }
    float plateTop = static_cast<float>(c.height);
    ASSERT_GE(CreateNotice(kWelcome, 0), 1);
    for (int frame = 0; frame < 2; ++frame) {
      // Each frame's overlays place the plate before the board draws.
      ui::ForgetWorldOverlayPlaces();
      for (const Part& part : c.plate) {
        const float top = part.top * static_cast<float>(c.height);
        ui::NoteHeroPart(static_cast<float>(c.width) * 0.5f - 40.0f, top, 80.0f,
                         part.height * static_cast<float>(c.height));
        plateTop = std::min(plateTop, top);
      }
      RenderNotices();
    }
    ASSERT_LT(plateTop, 0.41f * static_cast<float>(c.height)) << "the plate stands outside the sheet's column";
    // Where the sheet puts the column unless the board moved it.
    const auto [columnTop, columnHeight, shown] =
        ReadBoardColumn(documents.Take(), 0, 0.41f * static_cast<float>(c.height));
    EXPECT_TRUE(shown) << "the welcome line is not on the board";
    EXPECT_LE(columnTop + columnHeight, plateTop)
        << "the column " << columnTop << " + " << columnHeight << " px meets the hero's plate at " << plateTop;
    EXPECT_GE(columnHeight, 20.0f * sy) << "the column holds no line";
    if (c.window) {
      EXPECT_TRUE(columnTop >= (kWindowTop + kWindowHeight) * sy || columnTop + columnHeight <= kWindowTop * sy)
          << "the column " << columnTop << " + " << columnHeight << " px meets the window";
      Windows().Hide(kOptionWindow);
    }
  }
}

// In the wide look what the hero says stands in its box over his plate, as
// the name plates' pass draws it: while the box shows, the board's column
// ends above it, at either window size.
TEST_F(NoticeClearanceTest, TheBoardsColumnEndsAboveWhatTheHeroSays) {
  HeroScene scene;
  constexpr char kSaid[] = "vendo espada barata";
  const struct {
    const char* name;
    unsigned width, height;
  } cases[] = {{"800 x 600", 800, 600}, {"1024 x 768", 1024, 768}};
  test::FakeClockSource clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height);
    const test::ScopedTestCamera camera = HeroScene::Camera(c.width, c.height);
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    ui::overhead::CGMHeadChat::GetInstance()->AddChat("Halvard", kSaid, &scene.hero, ui::overhead::kHeadChatBubble);
    ASSERT_GE(CreateNotice(kWelcome, 0), 1);
    for (int frame = 0; frame < 2; ++frame) {
      // The plates' pass places the hero's plate and his speech before the board draws.
      ui::ForgetWorldOverlayPlaces();
      scene.text.calls.clear();
      ui::overhead::CGMHeadChat::GetInstance()->Render();
      RenderNotices();
    }
    // The kit draws its text in interface units; the board's column is in pixels.
    float saidTop = -1;
    for (const ui::kittest::TextCall& call : scene.text.calls)
      if (call.text == kSaid) saidTop = static_cast<float>(call.y) * client::UiScaleY;
    ASSERT_GE(saidTop, 0.0f) << "his speech is not drawn";
    ASSERT_LT(saidTop, 0.41f * static_cast<float>(c.height)) << "his speech stands outside the sheet's column";
    const auto [columnTop, columnHeight, shown] =
        ReadBoardColumn(documents.Take(), 0, 0.41f * static_cast<float>(c.height));
    EXPECT_TRUE(shown) << "the welcome line is not on the board";
    EXPECT_LE(columnTop + columnHeight, saidTop)
        << "the column " << columnTop << " + " << columnHeight << " px meets what he says at " << saidTop;
    ui::overhead::CGMHeadChat::GetInstance()->Clear();
  }
}

// Without Alt held the hero shows no name plate, only his life bar across
// his chest: the column still ends above the top of his head; with Alt held
// his plate stands over his head and the column ends above it, at either
// window size.
TEST_F(NoticeClearanceTest, TheBoardsColumnEndsAboveTheHerosHeadWithOrWithoutHisNamePlate) {
  HeroScene scene;
  // A figure whose box reaches the top of his head, 180 units over his feet.
  constexpr float kHeadTop = 180.0f;
  scene.hero.Object.BoundingBoxMin[0] = scene.hero.Object.BoundingBoxMin[1] = -40.0f;
  scene.hero.Object.BoundingBoxMax[0] = scene.hero.Object.BoundingBoxMax[1] = 40.0f;
  scene.hero.Object.BoundingBoxMax[2] = kHeadTop;
  // His bar hangs under its point 100 units over his feet, as the sample folder's skin hangs it.
  struct Skin {
    Skin() {
      bars.Clear();
      bars.ResetSkins();
      bars.LoadSkinsFromText(R"({"elements":{"fill":{"texture":"a.png","src":[0,0,100,10]}},
          "player":{"life":[{"element":"fill","layout":[-40,0,80,6]}]}})");
    }
    ~Skin() {
      bars.Clear();
      bars.ResetSkins();
    }
    ui::hud::HealthBarOverlay& bars = ui::hud::HealthBarOverlay::GetInstance();
  } skin;
  const struct {
    const char* name;
    unsigned width, height;
    bool altHeld;
  } cases[] = {
      {"800 x 600 without Alt", 800, 600, false},
      {"800 x 600 with Alt", 800, 600, true},
      {"1024 x 768 without Alt", 1024, 768, false},
      {"1024 x 768 with Alt", 1024, 768, true},
  };
  test::FakeClockSource clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height);
    const test::ScopedTestCamera camera = HeroScene::Camera(c.width, c.height);
    // The plates of the case before are gone.
    ui::overhead::CGMHeadChat::GetInstance()->Clear();
    ui::overhead::GetOverheadNeighbourHooks().nameKeyHeld = [held = c.altHeld] { return held; };
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    ASSERT_GE(CreateNotice(kWelcome, 0), 1);
    for (int frame = 0; frame < 2; ++frame) {
      // The world's overlays place the hero, his bar and his plate before the board draws.
      ui::ForgetWorldOverlayPlaces();
      scene.text.calls.clear();
      ui::hud::RenderHealthBars(-1);
      ui::overhead::RenderOverheadTexts();
      RenderNotices();
    }
    const float head[3] = {scene.hero.Object.Position[0], scene.hero.Object.Position[1],
                           scene.hero.Object.Position[2] + kHeadTop};
    float headX = 0, headY = 0;
    client::graphics::WorldToScreenPixelF(head, headX, headY);
    ASSERT_LT(headY, 0.41f * static_cast<float>(c.height)) << "his head stands outside the sheet's column";
    // The kit draws its text in interface units; the board's column is in pixels.
    float nameTop = -1;
    for (const ui::kittest::TextCall& call : scene.text.calls)
      if (call.text == "Halvard") nameTop = static_cast<float>(call.y) * client::UiScaleY;
    EXPECT_EQ(nameTop >= 0.0f, c.altHeld) << "his name plate shows only with Alt held";
    const float clearOf = nameTop >= 0.0f ? std::min(headY, nameTop) : headY;
    const auto [columnTop, columnHeight, shown] =
        ReadBoardColumn(documents.Take(), 0, 0.41f * static_cast<float>(c.height));
    EXPECT_TRUE(shown) << "the welcome line is not on the board";
    EXPECT_GE(columnHeight, 20.0f * client::UiScaleY) << "the column holds no line";
    EXPECT_LE(columnTop + columnHeight, clearOf)
        << "the column " << columnTop << " + " << columnHeight << " px meets the hero at " << clearOf
        << " (the top of his head at " << headY << ")";
  }
}

// The character sheet open during the entry's notices, with a guild line
// that reaches under it about the window's centre: the column stands in the
// part of the view left of the sheet, over the hero, as near the centre as
// the line lets it and as wide as the window (moved, never narrowed, so no
// line is laid narrower than it needs), and ends above him; a line the
// document lays wider than that part keeps the column where it stood and
// beside the sheet as beside any window; with no window over the column's
// place it does not move sideways at all.
TEST_F(NoticeClearanceTest, TheBoardsColumnStaysAboveTheHeroBesideTheCharacterSheet) {
  constexpr unsigned kCharacterSheet = 16, kHudPart = 53;  // the main frame, which draws the quest tracker
  constexpr float kSheetWidth = 190, kSheetHeight = 429;
  const std::string kGuildLine = "[Guild] Bem-vindos a Aurora! Reuniao hoje.";
  const std::string kLongGuildLine = "[Guild] Bem-vindos a Aurora! Reuniao hoje na fogueira, tragam lenha";
  const struct {
    const char* name;
    unsigned width, height;
    float sheetFromRight;     // the sheet's left end, units from the right edge; 0: no sheet
    float heroX;              // the hero's middle, a share of the screen's width
    const std::string& line;  // the guild line, as wide as the kit measures it
    float documentLineWidth;  // UI units; 0: the document's layout has not measured the lines
    bool beside;              // the column moves into the part of the view left of the sheet
    float hudPartRight = 0;   // a HUD part over the band from the left edge to here (units); 0: none
  } cases[] = {
      {"the sheet in the second column at 800 x 600", 800, 600, 380, 0.5f, kGuildLine, 0, true},
      {"the sheet at the right edge at 800 x 600", 800, 600, 190, 0.5f, kLongGuildLine, 0, true},
      {"the sheet at 1024 x 768, the hero in the narrowed view", 1024, 768, 380, 0.38f, kGuildLine, 0, true},
      {"the document's line as wide as the view left of the sheet", 1024, 768, 380, 0.38f, kGuildLine, 410, true},
      {"the document's line wider than the view left of the sheet", 1024, 768, 380, 0.38f, kGuildLine, 430, false},
      {"no window over the column at 1024 x 768", 1024, 768, 0, 0.5f, kGuildLine, 0, false},
      // The quest tracker's shape on the other side: the board moved off the
      // sheet would land on it.
      {"a HUD part left of the hero leaving too little beside the sheet", 800, 600, 190, 0.5f, kLongGuildLine, 0, false,
       330},
  };
  ui::kittest::FixedAdvanceText measure;
  ui::SetKitTextRenderer(&measure);
  struct Unset {
    ~Unset() { ui::SetKitTextRenderer(nullptr); }
  } unset;
  test::FakeClockSource clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height);
    clock.Advance(2 * kNoticeQueueSpacingMs);
    ClearNoticeTable();
    ClientNoticeDocument() = NoticeDocument{};
    test::RecordingPanelDocuments documents;
    const float sx = client::UiScaleX, sy = client::UiScaleY, screenWidth = client::GetScreenWidth();
    const bool sheet = c.sheetFromRight > 0;
    const float sheetLeft = sheet ? screenWidth - c.sheetFromRight : screenWidth;
    if (sheet) {
      ASSERT_NO_FATAL_FAILURE(ShowDrawn(kCharacterSheet, sheetLeft, 0, kSheetWidth, kSheetHeight));
    }
    if (c.hudPartRight > 0) {
      ASSERT_NO_FATAL_FAILURE(ShowDrawn(kHudPart, 0, 40, c.hudPartRight, 160));
    }
    // The kit measures the guild line under the sheet about the window's centre, yet left of it.
    measure.SetFont(ui::kKitFontBold);
    const float measured = static_cast<float>(measure.GetTextExtentPoint(c.line.c_str()).cx) / sx + 10.0f;
    if (sheet) {
      ASSERT_GT(screenWidth * 0.5f + measured * 0.5f, sheetLeft) << "the line does not reach under the sheet";
      ASSERT_LT(measured, sheetLeft - 4.0f) << "the line does not fit left of the sheet";
    }
    if (c.documentLineWidth > 0) {
      documents.elementWidth = c.documentLineWidth * sx;
      documents.elementHeight = 20 * sy;
      for (const char* slot : {"line1", "line2", "line3", "line4", "line5", "line_out"})
        documents.positions[std::string(kNoticeDocument) + " " + slot] = {0.0f, 0.0f};
    }
    const float heroX = c.heroX * screenWidth * sx, plateTop = 0.3f * static_cast<float>(c.height);
    ASSERT_GE(CreateNotice(kWelcome, 0), 1);
    std::vector<std::string> calls;
    for (int frame = 0; frame < 3; ++frame) {
      // The guild line comes a queue spacing after the welcome.
      if (frame == 1) {
        clock.Advance(2 * kNoticeQueueSpacingMs);
        ASSERT_GE(CreateNotice(c.line.c_str(), 0), 1);
      }
      ui::ForgetWorldOverlayPlaces();
      ui::NoteHeroPart(heroX - 40.0f, plateTop, 80.0f, 0.03f * static_cast<float>(c.height));
      RenderNotices();
      for (std::string& call : documents.Take()) calls.push_back(std::move(call));
    }
    ASSERT_NE(ReadNewestLine(calls, "").find("[Guild]"), std::string::npos) << "the guild line is not on the board";
    // The band the windows placed by the client keep clear of: above his
    // head, over him, as wide as the board's widest line.
    std::array<float, 4> band{};
    ASSERT_TRUE(ui::NoticeBand(band)) << "no band noted for the board over the hero";
    EXPECT_LE(band[3] * sy, plateTop) << "the band reaches down over the hero's head";
    EXPECT_LT(band[1], band[3]);
    EXPECT_TRUE(band[0] * sx <= heroX && heroX <= band[2] * sx) << "the band " << band[0] << ".." << band[2]
                                                                 << " lies beside the hero at " << heroX / sx;
    EXPECT_GE(band[2] - band[0], std::min(std::max(measured, c.documentLineWidth), screenWidth))
        << "the band is narrower than the board";
    const auto [columnTop, columnHeight, shown] = ReadBoardColumn(calls, 0, 0.41f * static_cast<float>(c.height));
    EXPECT_TRUE(shown) << "the welcome line is not on the board";
    EXPECT_GE(columnHeight, 20.0f * sy) << "the column holds no line";
    // The column's ends as last set (the sheet's: 0 and 0).
    float left = 0, right = 0;
    bool endsSet = false;
    const std::string prefix = "property MonsterDieNotice nt_board ";
    for (const std::string& call : calls) {
      if (call.rfind(prefix + "left=", 0) == 0) {
        left = std::stof(call.substr(prefix.size() + 5));
        endsSet = true;
      }
      if (call.rfind(prefix + "right=", 0) == 0) {
        right = std::stof(call.substr(prefix.size() + 6));
        endsSet = true;
      }
    }
    EXPECT_FLOAT_EQ(left, -right) << "the column is not as wide as the window";
    const float centre = (static_cast<float>(c.width) - right + left) * 0.5f;
    if (c.beside) {
      const float lineWidth = std::max(measured, c.documentLineWidth) * sx;
      EXPECT_LE(centre + lineWidth * 0.5f, sheetLeft * sx) << "the line about " << centre << " reaches under the sheet";
      EXPECT_GE(centre - lineWidth * 0.5f, 0.0f) << "the line about " << centre << " leaves the window";
      EXPECT_TRUE(centre - lineWidth * 0.5f <= heroX && heroX <= centre + lineWidth * 0.5f)
          << "the line about " << centre << " stands beside the hero at " << heroX;
      EXPECT_LE(columnTop + columnHeight, plateTop)
          << "the column " << columnTop << " + " << columnHeight << " px meets or lies under the hero at " << plateTop;
    } else {
      EXPECT_FLOAT_EQ(centre, static_cast<float>(c.width) * 0.5f) << "the column moved sideways";
    }
    if (!sheet) {
      EXPECT_FALSE(endsSet) << "the column's ends were set with no window over it";
      EXPECT_LE(columnTop + columnHeight, plateTop) << "the column meets the hero";
    }
    if (sheet && !c.beside) {
      EXPECT_TRUE(columnTop >= kSheetHeight * sy || columnTop + columnHeight <= 0.0f)
          << "the column " << columnTop << " + " << columnHeight << " px meets the sheet";
    }
    if (sheet) Windows().Hide(kCharacterSheet);
    if (c.hudPartRight > 0) Windows().Hide(kHudPart);
  }
}

// In the valley, its name banner set up to show over the board, under a
// fixed clock and with the kit's text measured at a fixed advance; all of it
// put back at the end.
struct ValleyBannerScene {
  static constexpr int kValley = 1;
  ValleyBannerScene() {
    ticks.tickCount = 20000;
    text::MainTextTable().Replace(kValley + 30, "Vale das Brumas");
    world::GetMapManager().WorldActive = kValley;
    ui::SetKitTextRenderer(&measure);
    ui::SetUIMapName(&banner);
  }
  ~ValleyBannerScene() {
    ui::SetKitTextRenderer(nullptr);
    ui::SetUIMapName(nullptr);
    world::GetMapManager().WorldActive = -1;
  }
  test::FakeClockSource clock;
  test::FakeClockService ticks;
  ui::kittest::FixedAdvanceText measure;
  ui::CUIMapName banner;
};

// At an entry the world's name rises at a fifth of the height while the
// entry's notices come: the board's column keeps clear of the banner's band
// as of a window over its place, in the free band that holds a line (over
// the banner where the hero stands close under it, between them where he
// stands lower), with the newest line in it; once the banner has gone the
// column ends above the hero again.
TEST_F(NoticeClearanceTest, TheBoardsColumnKeepsClearOfTheWorldsNameBannerWhileItShows) {
  const char* const kLines[] = {"[Guild] Bem-vindos a Aurora! Reuniao hoje na fogueira.", kWelcome};
  const struct {
    const char* name;
    unsigned width, height;
    float plateTop;  // the hero's plate, a share of the window's height
    bool overTheBanner;
  } cases[] = {
      {"the hero close under the banner at 800 x 600", 800, 600, 0.28f, true},
      {"the hero lower at 1024 x 768", 1024, 768, 0.38f, false},
  };
  ValleyBannerScene scene;
  test::FakeClockSource& clock = scene.clock;
  test::FakeClockService& ticks = scene.ticks;
  ui::CUIMapName& banner = scene.banner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height);
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    const float sy = client::UiScaleY, height = static_cast<float>(c.height);
    const float plateTop = c.plateTop * height;
    const auto frame = [&] {
      ui::ForgetWorldOverlayPlaces();
      ui::NoteHeroPart(static_cast<float>(c.width) * 0.5f - 40.0f, plateTop, 80.0f, 0.03f * height);
      RenderNotices();
    };
    banner.Reset();
    banner.Show();
    for (const char* line : kLines) {
      ASSERT_GE(CreateNotice(line, 0), 1);
      frame();
      clock.Advance(2 * kNoticeQueueSpacingMs);
      ticks.tickCount += 2 * kNoticeQueueSpacingMs;
    }
    frame();
    text::LayoutRect band;
    ASSERT_TRUE(banner.ShownBand(band)) << "the banner has gone too early";
    std::vector<std::string> calls = documents.Take();
    BoardColumn column = ReadBoardColumn(calls, 0, 0.41f * height);
    std::string newest = ReadNewestLine(calls, "");
    const float bandTop = static_cast<float>(band.y) * sy, bandBottom = static_cast<float>(band.y + band.height) * sy;
    EXPECT_TRUE(column.top + column.height <= bandTop || column.top >= bandBottom)
        << "the column " << column.top << " + " << column.height << " px meets the banner at " << bandTop << ".."
        << bandBottom;
    EXPECT_EQ(column.top + column.height <= bandTop, c.overTheBanner)
        << "the column " << column.top << " + " << column.height << " px, the banner at " << bandTop;
    EXPECT_LE(column.top + column.height, plateTop) << "the column meets the hero's plate";
    EXPECT_GE(column.height, 20.0f * sy) << "the column holds no line";
    EXPECT_NE(newest.find(kWelcome), std::string::npos) << "the newest line is not on the board: " << newest;

    // The banner's five seconds run out; the lines are still recent.
    ticks.tickCount += 5300;
    clock.Advance(2000);
    frame();
    ASSERT_FALSE(banner.ShownBand(band)) << "the banner still shows";
    calls = documents.Take();
    column = ReadBoardColumn(calls, column.top, column.height);
    EXPECT_TRUE(column.top < bandTop && column.top + column.height > bandBottom)
        << "the column " << column.top << " + " << column.height << " px did not come back over the banner's place";
    EXPECT_LE(column.top + column.height, plateTop) << "the column meets the hero's plate";
    EXPECT_GE(column.height, 2 * 20.0f * sy) << "the column holds fewer than both lines";
  }
}

// The entry's notices with the character sheet open, while the hero's head
// bobs a pixel or two each frame as he breathes: the column keeps one place
// (its top and height set once, one log line), under the world's name banner
// as over the hero with the banner gone; a column following each bob was
// laid out again every frame and wrote its line hundreds of times.
TEST_F(NoticeClearanceTest, TheBoardsColumnSettlesBesideTheSheetWhileTheHerosHeadBobs) {
  constexpr unsigned kCharacterSheet = 16;
  constexpr float kSheetWidth = 190, kSheetHeight = 429;
  const char* const kLines[] = {"[Guild] Bem-vindos a Aurora! Reuniao hoje.", kWelcome};
  // The head's top in window pixels about where it stands, frame by frame.
  const float kBob[] = {0.0f, 1.5f, -0.5f, 2.0f, 0.0f, 1.0f, -1.0f, 2.0f, 0.5f, 1.5f};
  const struct {
    const char* name;
    unsigned width, height;
    float heroX;  // the hero's middle, a share of the screen's width
    bool banner;
  } cases[] = {
      {"under the banner at 800 x 600", 800, 600, 0.5f, true},
      {"under the banner at 1024 x 768", 1024, 768, 0.38f, true},
      {"the banner gone at 1024 x 768", 1024, 768, 0.38f, false},
  };
  ValleyBannerScene scene;
  test::FakeClockSource& clock = scene.clock;
  test::FakeClockService& ticks = scene.ticks;
  ui::CUIMapName& banner = scene.banner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen(c.width, c.height);
    StartAnEmptyBoard(clock);
    test::RecordingPanelDocuments documents;
    const float height = static_cast<float>(c.height), screenWidth = client::GetScreenWidth();
    const float heroX = c.heroX * screenWidth * client::UiScaleX, plateTop = 0.38f * height;
    ASSERT_NO_FATAL_FAILURE(ShowDrawn(kCharacterSheet, screenWidth - 380.0f, 0, kSheetWidth, kSheetHeight));
    banner.Reset();
    if (c.banner) banner.Show();
    int frames = 0;
    const auto frame = [&] {
      ui::ForgetWorldOverlayPlaces();
      const float bob = kBob[static_cast<size_t>(frames++) % std::size(kBob)];
      ui::NoteHeroPart(heroX - 40.0f, plateTop + bob, 80.0f, 0.03f * height);
      RenderNotices();
    };
    for (const char* line : kLines) {
      ASSERT_GE(CreateNotice(line, 0), 1);
      frame();
      clock.Advance(2 * kNoticeQueueSpacingMs);
      ticks.tickCount += 2 * kNoticeQueueSpacingMs;
    }
    frame();
    text::LayoutRect band;
    ASSERT_EQ(banner.ShownBand(band), c.banner);
    const BoardColumn settled = ReadBoardColumn(documents.Take(), 0, 0.41f * height);
    ASSERT_TRUE(settled.welcomeShown) << "the welcome line is not on the board";
    ASSERT_GE(settled.height, 20.0f * client::UiScaleY) << "the column holds no line";
    const std::string column = "[NOTICE] the board's column stands at ";
    const auto lines = [&] {
      const std::string log = Log();
      size_t count = 0;
      for (size_t at = log.find(column); at != std::string::npos; at = log.find(column, at + 1)) ++count;
      return count;
    };
    const size_t logged = lines();
    for (size_t f = 0; f < 2 * std::size(kBob); ++f) {
      frame();
      clock.Advance(16);
      ticks.tickCount += 16;
    }
    ASSERT_EQ(banner.ShownBand(band), c.banner) << "the banner went during the frames";
    std::vector<std::string> moves;
    for (const std::string& call : documents.Take())
      if (call.rfind("property MonsterDieNotice nt_board ", 0) == 0) moves.push_back(call);
    EXPECT_TRUE(moves.empty()) << "the column, set at " << settled.top << " + " << settled.height
                               << " px, moved again: " << moves.front() << " (" << moves.size() << " calls)";
    EXPECT_EQ(lines(), logged) << "the column's line was written again for the same windows";
    EXPECT_LE(settled.top + settled.height, plateTop - 0.5f) << "the column meets the hero's head at its highest";
    Windows().Hide(kCharacterSheet);
  }
}

// The band above the hero that the board takes: about the board's centre,
// moved inside the screen near an edge, nothing where the column has no height.
TEST(NoticeBandTest, TheBandStandsAboutTheBoardInsideTheScreen) {
  constexpr float kTop = 48, kEnd = 200, kGap = 4, kScreen = 800;
  const struct {
    const char* name;
    float centre, width, end;
    std::array<float, 4> band;
  } cases[] = {
      {"about the board in the middle", 400, 300, kEnd, {246, kTop, 554, kEnd}},
      {"a board near the left edge: moved right", 60, 300, kEnd, {0, kTop, 308, kEnd}},
      {"a board near the right edge: moved left", 780, 300, kEnd, {492, kTop, 800, kEnd}},
      {"a board wider than the screen: the whole width", 400, 900, kEnd, {0, kTop, 800, kEnd}},
      {"a column with no height: none", 400, 300, kTop, {0, 0, 0, 0}},
      {"no board: none", 400, 0, kEnd, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BoardBandOverHero(c.centre, c.width, kTop, c.end, kGap, kScreen), c.band);
  }
}

TEST_F(NoticeClearanceTest, TheLayoutCheckWritesANoticeLineDrawnOverAShownWindow) {
  text::SetLayoutCheckForTest(1);
  text::ResetLayoutCheck();
  const float panelX = static_cast<float>(text::CenterOnScreenXInt(framework::kRankingPanelWidth));
  const float panelY = static_cast<float>(text::CenterAboveHudY(framework::kRankingPanelHeight));
  ASSERT_NO_FATAL_FAILURE(ShowDrawn(framework::kRankingPanelWindowId, panelX, panelY,
                                    static_cast<float>(framework::kRankingPanelWidth),
                                    static_cast<float>(framework::kRankingPanelHeight)));
  const ui::CNewUIChatLogWindow* log = ui::GetChatLogWindow();
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(Windows().IsVisible(ui::kChatLogWindowId));
  ASSERT_NO_FATAL_FAILURE(ShowDrawn(ui::kChatLogWindowId, 0, 300, 280, 100));
  const struct {
    const char* name;
    float x, y, w, h;
    bool written;
  } cases[] = {
      {"over the panel's rows", panelX + 60, panelY + 60, 200, 13, true},
      {"beside the panel", panelX - 60, panelY - 20, 200, 13, false},
      {"touching the panel's top edge", panelX + 60, panelY - 13, 200, 13, false},
      {"over the chat log, a piece of the HUD", 10, 320, 200, 13, false},
  };
  for (const auto& c : cases) {
    text::ResetLayoutCheck();
    const size_t before = Log().size();
    CheckNoticeLineClear(std::string(kWelcome) + " (" + c.name + ")", c.x, c.y, c.w, c.h);
    const std::string written = Log().substr(before);
    EXPECT_EQ(written.find("[LAYOUT] screen text over a window in INTERFACE_TOP_RANKING") != std::string::npos, c.written)
        << c.name << "\n" << written;
    if (!c.written) {
      EXPECT_EQ(written.find("[LAYOUT]"), std::string::npos) << c.name << "\n" << written;
    }
  }
}

}  // namespace notice_clearance_test
}  // namespace qx::game
