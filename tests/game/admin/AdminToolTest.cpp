// The admin tool's gate, its document and driver over recording panel calls,
// the action dispatch, the 150 ms input polling with its clamps, the free
// camera and map texts, the smallest-box pick and the symbolic names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminTarget.h"
#include "game/admin/AdminTool.h"
#include "game/admin/AdminToolWindow.h"
#include "html/AdminToolDocuments.h"
#include "ui/BoxDocumentHost.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"
#include "ui/kit/KeyStates.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "world/CharacterLookup.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapManager.h"

namespace qx::game {
namespace {

// The scene source is a lambda without captures, so the scene number it returns has to live
// outside the fixture. In these tests 5 is the main scene and 4 the character selection.
int g_adminTestScene = 5;

// A command or click only changes state or leaves an action behind; the documents follow when
// Frame runs the driver. The fixture gives the tool its own window manager, clock and panel
// double, with an entitled hero in the main scene.
class AdminToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAdminTool();
    keptHero_ = world::Hero;
    keptWorld_ = world::GetMapManager().WorldActive;
    world::GetMapManager().WorldActive = 0;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->Object.Live = 1;
    world::Hero->CtlCode = 0x20;
    // At 100 units a cell, this position is shown as "123, 67".
    world::Hero->Object.Position[0] = 12345.0f;
    world::Hero->Object.Position[1] = 6789.0f;
    g_adminTestScene = 5;
    world::SetTerrainSceneSource([] { return g_adminTestScene; });
    clock_.tickCount = 10000;
    SetAdminToolWindowManager(&windows_);
  }
  void TearDown() override {
    // The manager is a member of this fixture, so the tool must drop its pointer before the
    // fixture is destroyed.
    SetAdminToolWindowManager(nullptr);
    ui::SetBoxDocumentHost(nullptr);  // a test's own host, should it have stopped early
    ResetAdminTool();
    world::SetTerrainSceneSource(nullptr);
    // The hero's slot is cleared while the pointer still leads to it, before the kept hero
    // returns.
    world::Hero->Initialize();
    world::Hero = keptHero_;
    world::GetMapManager().WorldActive = keptWorld_;
  }
  // One frame of the driver, the clock moved on by 40 ms first.
  void Frame() {
    clock_.tickCount += 40;
    UpdateAdminToolDocument();
  }
  void Open() {
    // The command marks the tool as open; binding the documents is left to the driver, so the
    // frame below is needed.
    ASSERT_TRUE(HandleAdminToolCommand("/admintool"));
    Frame();
    ASSERT_TRUE(GetAdminTool().documentBound);
  }

  test::RecordingPanelDocuments panels_;
  test::FakeClockService clock_;
  ui::CNewUIObjManager windows_;
  world::CHARACTER* keptHero_ = nullptr;
  int keptWorld_ = -1;
};

TEST_F(AdminToolTest, OnlyEntitledHeroesInTheMainSceneOpenTheTool) {
  struct Case {
    const char* name;
    const char* line;
    int scene;
    uint8_t code;
    bool buff;
    bool taken;
  };
  // Either of two control codes or buff 28 entitles a hero, and the command ignores case but must
  // match in full. A refused command returns false, so that whoever called can pass it on.
  const Case cases[] = {
      {"game-master code 0x20", "/admintool", 5, 0x20, false, true},
      {"game-master code 0x08, typed in capitals", "/ADMINTOOL", 5, 0x08, false, true},
      {"the operators' buff alone", "/AdminTool", 5, 0x00, true, true},
      {"a plain hero leaves it to the processor", "/admintool", 5, 0x01, false, false},
      {"the character-select scene", "/admintool", 4, 0x20, false, false},
      {"another command", "/admintools", 5, 0x20, false, false},
  };
  for (const Case& c : cases) {
    ResetAdminTool();
    g_adminTestScene = c.scene;
    world::Hero->CtlCode = c.code;
    // The buff is taken off before each case, or the one registered for the third would entitle
    // the plain hero after it.
    world::Hero->Object.Buffs.UnregisterBuff(28);
    if (c.buff) world::Hero->Object.Buffs.RegisterBuff(28);
    EXPECT_EQ(HandleAdminToolCommand(c.line), c.taken) << c.name;
    EXPECT_EQ(GetAdminTool().open, c.taken) << c.name;
  }
  world::Hero->Object.Buffs.UnregisterBuff(28);
}

TEST_F(AdminToolTest, FirstOpenBindsBothDocumentsAndLaterOpensOnlyShow) {
  Open();
  EXPECT_EQ(panels_.inlineSources.count(qxrml::kAdminToolDocument), 1u);
  EXPECT_EQ(panels_.inlineSources.count(qxrml::kAdminReloadDocument), 1u);
  EXPECT_TRUE(panels_.visible[qxrml::kAdminToolDocument]);
  EXPECT_EQ(panels_.Value(qxrml::kAdminToolModel, "ObjName").string, "Nenhum");
  EXPECT_EQ(panels_.Value(qxrml::kAdminToolModel, "CamCoord").string, "-");
  EXPECT_EQ(panels_.Value(qxrml::kAdminToolModel, "Coord").string, "123, 67");
  EXPECT_TRUE(panels_.Value(qxrml::kAdminToolModel, "TabMap").boolValue);

  EXPECT_TRUE(HandleAdminToolCommand("/admintool"));
  // Closing hides the document within the command itself, without waiting for a frame.
  EXPECT_FALSE(panels_.visible[qxrml::kAdminToolDocument]) << "the second command closes it";
  // The count is taken here to compare across the reopening: showing a bound document must not
  // open it again.
  const int opens = panels_.opens;
  EXPECT_TRUE(HandleAdminToolCommand("/admintool"));
  Frame();
  EXPECT_TRUE(panels_.visible[qxrml::kAdminToolDocument]);
  EXPECT_EQ(panels_.opens, opens) << "the binding stays for the run";
}

// The tool's document lies outside the window manager's passes, yet it is
// ordered with the windows by when it opened: Escape closes it when it lies
// on top, and the window opened over it first.
TEST_F(AdminToolTest, EscapeClosesTheToolWhenItLiesOnTopOfTheWindows) {
  // A minimal window that closes on Escape. It returns false when it has used the key, which keeps
  // the key from the windows below it.
  struct Window final : ui::CNewUIObj {
    int escapes = 0;
    bool Render() override { return true; }
    bool Update() override { return true; }
    bool UpdateMouseEvent() override { return true; }
    bool UpdateKeyEvent() override {
      if (!IsVisible() || !ui::IsKeyPress(0x1B)) return true;
      ++escapes;
      Show(false);
      return false;
    }
    float GetLayerDepth() override { return 4.2f; }
  } inventory;
  test::FakePlatformApp app{test::AppSlot::kRegister};  // the main window has the keyboard
  windows_.AddUIObj(13, &inventory);
  // What the manager's draw pass notes first: who shows now.
  const auto drawn = [&] {
    for (ui::INewUIBase* window : windows_.Windows()) ui::ReportUIWindowVisible(window, window->IsVisible());
  };
  // The key is pressed for one pass and released again, so that a single Escape cannot close two
  // windows. False means that some window took it.
  const auto press = [&](int key) {
    ui::GetKeyStateTable()[key] = ui::kKeyPress;
    const bool passed = windows_.UpdateKeyEvent();
    ui::GetKeyStateTable()[key] = ui::kKeyNone;
    return passed;
  };

  // The inventory is reported as visible before the tool opens, which makes the tool the later one
  // and puts it on top.
  drawn();
  Open();
  drawn();
  EXPECT_TRUE(press('A')) << "other keys pass the tool";
  EXPECT_TRUE(GetAdminTool().open);
  EXPECT_FALSE(press(0x1B)) << "Escape is taken";
  EXPECT_FALSE(GetAdminTool().open);
  EXPECT_FALSE(panels_.visible[qxrml::kAdminToolDocument]);
  EXPECT_EQ(inventory.escapes, 0);
  EXPECT_TRUE(inventory.IsVisible()) << "the inventory opened before the tool stays";

  // The order is now turned round: the inventory is hidden and reported so, the tool opens, and
  // the inventory shown afterwards counts as the newer window.
  inventory.Show(false);
  drawn();
  ASSERT_TRUE(HandleAdminToolCommand("/admintool"));
  Frame();
  drawn();
  inventory.Show(true);
  drawn();
  EXPECT_FALSE(press(0x1B));
  EXPECT_EQ(inventory.escapes, 1) << "the inventory opened over the tool closes first";
  EXPECT_TRUE(GetAdminTool().open);
  // The inventory's closing has to be reported before the next Escape can fall to the tool.
  drawn();
  EXPECT_FALSE(press(0x1B));
  EXPECT_FALSE(GetAdminTool().open) << "then the tool";
  // Opening the tool twice still leaves its one window object under the id.
  EXPECT_EQ(windows_.FindUIObj(kAdminToolWindowId), &GetAdminToolWindow()) << "it joined the windows once";
}

TEST_F(AdminToolTest, AFailedOpenStaysIdleUntilTheCommandIsTypedAgain) {
  panels_.openSucceeds = false;
  ASSERT_TRUE(HandleAdminToolCommand("/admintool"));
  Frame();
  // The tool still counts as open after the failure. The flag is what keeps the driver from trying
  // again in later frames.
  EXPECT_TRUE(GetAdminTool().openFailed);
  const int opens = panels_.opens;
  Frame();
  EXPECT_EQ(panels_.opens, opens) << "no retry every frame";
  panels_.openSucceeds = true;
  EXPECT_TRUE(HandleAdminToolCommand("/admintool"));  // counts as open: closes
  EXPECT_TRUE(HandleAdminToolCommand("/admintool"));  // and opens again
  Frame();
  EXPECT_TRUE(GetAdminTool().documentBound);
}

TEST_F(AdminToolTest, TwoClicksInOneFrameLeaveOnlyTheLaterAction) {
  Open();
  // A click is kept as one pending action until the next frame, so "tab-obj" replaces "tab-cam".
  // The right click neither acts nor clears what is pending.
  panels_.Click(qxrml::kAdminToolDocument, "tab-cam");
  panels_.Click(qxrml::kAdminToolDocument, "tab-obj");
  panels_.Click(qxrml::kAdminToolDocument, "tab-fx", 1);  // a right click keeps nothing
  Frame();
  EXPECT_EQ(GetAdminTool().tab, kAdminTabObject);
  EXPECT_TRUE(panels_.Value(qxrml::kAdminToolModel, "TabObj").boolValue);
  panels_.Click(qxrml::kAdminToolDocument, "close");
  Frame();
  EXPECT_FALSE(GetAdminTool().open);
  EXPECT_FALSE(panels_.visible[qxrml::kAdminToolDocument]);
}

// Element boxes as the document's last layout left them: the object tab's
// window is taller and holds the pick button.
class LaidOutTabBoxes final : public ui::IBoxDocumentHost {
 public:
  bool IsPanelEnabled(const std::string&) override { return true; }
  bool OpenDocumentWithModel(const std::string&, const std::string&, const ui::MessageBoxDocumentModel&,
                             const std::vector<std::string>&, ui::BoxDocumentEventHandler) override {
    // Documents go through the recording panels in these tests, so this host opens nothing and
    // only answers questions about boxes.
    return false;
  }
  void ShowDocument(const std::string&, bool) override {}
  bool GetElementBox(const std::string&, const std::string& id, int& x, int& y, int& width, int& height) override {
    // The pick button has no box until the object tab is laid out, just as a missing element would
    // report.
    if (id == "at_pick" && !objectTabLaidOut) return false;
    x = 15;
    y = 75;
    width = 318;
    height = objectTabLaidOut ? 228 : 123;
    // Only boxes actually found are counted, so an unchanged number means that none was delivered.
    ++boxesRead;
    return true;
  }
  void SetElementClass(const std::string&, const std::string&, const std::string&, bool) override {}
  uint32_t GetHtmlPassCount() override { return 0; }

  bool objectTabLaidOut = false;
  int boxesRead = 0;
};

// A tab change updates the model in its frame; the document is laid out anew
// by the next update, so the boxes are read in the frame after it, not from
// the old layout (which would name no pick button on the object tab).
TEST_F(AdminToolTest, ElementBoxesAreReadOnceTheNewTabIsLaidOut) {
  // The host starts with the first tab's layout and is switched by hand, which lets the test
  // choose the frame in which the new layout appears.
  LaidOutTabBoxes boxes;
  ui::SetBoxDocumentHost(&boxes);
  Open();
  EXPECT_TRUE(GetAdminTool().boxesLogged) << "the opened document's boxes";
  panels_.Click(qxrml::kAdminToolDocument, "tab-obj");
  // The count is taken after the click but before the frame that handles it, so it covers just the
  // frame of the change.
  const int read = boxes.boxesRead;
  Frame();
  EXPECT_EQ(GetAdminTool().tab, kAdminTabObject);
  EXPECT_FALSE(GetAdminTool().boxesLogged);
  EXPECT_EQ(boxes.boxesRead, read) << "the frame of the change reads no box";
  // This stands for the document's own update between two frames of the tool.
  boxes.objectTabLaidOut = true;
  Frame();
  EXPECT_TRUE(GetAdminTool().boxesLogged);
  EXPECT_GT(boxes.boxesRead, read);
}

TEST_F(AdminToolTest, InputFieldsArePolledEvery150MsAndClamped) {
  Open();
  GetAdminTool().tab = kAdminTabEffects;
  const std::string doc = qxrml::kAdminToolDocument;
  // Values are looked up under the document's name, a space and the element id. They are texts, as
  // a form gives them, and the empty one must not be read as zero.
  panels_.formValues[doc + " at_scale"] = "";
  panels_.formValues[doc + " at_interval"] = "10";
  panels_.formValues[doc + " at_r"] = "7.5";
  panels_.formValues[doc + " at_sub"] = "42";
  panels_.formValues[doc + " at_blend"] = "-3";
  GetAdminEffectTester().scale = 2.5f;
  const uint32_t start = clock_.tickCount;
  // A full second is added so that the first poll is due whatever the frame in Open did with the
  // timer.
  PollAdminToolInputs(start + 1000);
  const AdminEffectTester& fx = GetAdminEffectTester();
  EXPECT_FLOAT_EQ(fx.scale, 2.5f) << "an empty field keeps the value";
  // The limits show in the results: an interval of 10 is raised to 150, a red of 7.5 is cut to 5,
  // and a blend mesh of -3 becomes -1.
  EXPECT_EQ(fx.intervalMs, 150);
  EXPECT_FLOAT_EQ(fx.colour[0], 5.0f);
  EXPECT_EQ(fx.subType, 42);
  EXPECT_EQ(fx.blendMesh, -1);

  panels_.formValues[doc + " at_scale"] = "99";
  const int reads = panels_.formReads;
  // The new scale is already in the field, so only the timer can hold it back. The first poll was
  // at 1000: at 1149 it is not due, at 1150 it is, and 99 is then cut to 50.
  PollAdminToolInputs(start + 1149);
  EXPECT_EQ(panels_.formReads, reads) << "149 ms later nothing is read";
  EXPECT_FLOAT_EQ(fx.scale, 2.5f);
  PollAdminToolInputs(start + 1150);
  EXPECT_FLOAT_EQ(fx.scale, 50.0f);
}

TEST_F(AdminToolTest, LeavingTheMainSceneClosesTheToolAndTheReloadBar) {
  Open();
  panels_.Click(qxrml::kAdminToolDocument, "reloads");
  Frame();
  ASSERT_TRUE(GetAdminTool().reloadsOn);
  EXPECT_TRUE(panels_.visible[qxrml::kAdminReloadDocument]);
  g_adminTestScene = 4;
  // The scene is checked by the driver, so leaving it takes effect in the next frame and not at
  // once.
  Frame();
  EXPECT_FALSE(GetAdminTool().open);
  EXPECT_FALSE(GetAdminTool().reloadsOn);
  EXPECT_FALSE(panels_.visible[qxrml::kAdminToolDocument]);
  EXPECT_FALSE(panels_.visible[qxrml::kAdminReloadDocument]);
  g_adminTestScene = 5;
  Frame();
  // The open state was cleared and not just hidden, so the command is needed again after
  // returning.
  EXPECT_FALSE(GetAdminTool().open) << "entering again does not reopen it";
}

TEST_F(AdminToolTest, CameraGoClampsTheFocusAndHomeLeavesTheOnState) {
  struct Case {
    const char* name;
    const char* x;
    const char* y;
    float focusX, focusY;
  };
  // A cell becomes the middle of its square: 3 gives 3 * 100 + 50 = 350 and 250 gives 25050. Cell
  // 0 would give 50, which is raised to the lower clamp of 100.
  const Case cases[] = {
      {"inside the clamp", "3", "250", 350.0f, 25050.0f},
      {"cell 0 clamps to 100", "0", "0", 100.0f, 100.0f},
      {"an empty Y turns it on at the hero", "3", "", 12345.0f, 6789.0f},
  };
  for (const Case& c : cases) {
    ResetAdminFreeCamera();
    EXPECT_TRUE(HandleFreeCameraAction("cam-go", c.x, c.y));
    EXPECT_TRUE(IsFreeCameraOn()) << c.name;
    EXPECT_FLOAT_EQ(GetAdminFreeCamera().focusX, c.focusX) << c.name;
    EXPECT_FLOAT_EQ(GetAdminFreeCamera().focusY, c.focusY) << c.name;
  }
  ResetAdminFreeCamera();
  // The focus is moved away from the hero while the camera is off. Home must bring it back without
  // switching the camera on.
  GetAdminFreeCamera().focusX = 500.0f;
  HandleFreeCameraAction("cam-home", "", "");
  EXPECT_FALSE(IsFreeCameraOn());
  EXPECT_FLOAT_EQ(GetAdminFreeCamera().focusX, 12345.0f);
  EXPECT_EQ(BuildAdminMapTexts().camCoord, "-");
  // Thirty presses are more than enough to reach either end of the range, so both loops test the
  // limits of 100 and 5 and not the size of a step.
  for (int i = 0; i < 30; ++i) HandleFreeCameraAction("cam-fast", "", "");
  EXPECT_EQ(BuildAdminMapTexts().camSpeed, "100 tiles/s");
  for (int i = 0; i < 30; ++i) HandleFreeCameraAction("cam-slow", "", "");
  EXPECT_EQ(GetAdminFreeCamera().speed, 5);
}

TEST_F(AdminToolTest, AWorldChangeTurnsTheFreeCameraOffAndHoldsTheMouseWhileOn) {
  // Switching on takes the hero's position as the focus, which is why the point below comes back
  // with x 12345.
  ToggleFreeCamera();
  std::string hint;
  EXPECT_TRUE(IsAdminToolHoldingMouse(hint)) << "the hero stays still under the free camera";
  float point[3] = {1.0f, 2.0f, 3.0f};
  ApplyFreeCameraFocus(point);
  EXPECT_FLOAT_EQ(point[0], 12345.0f);
  world::GetMapManager().WorldActive = 3;
  // The world is compared during the key update, so the camera turns off there even with no key
  // held.
  UpdateFreeCameraKeys(clock_.tickCount + 40);
  EXPECT_FALSE(IsFreeCameraOn());
  EXPECT_FALSE(IsAdminToolHoldingMouse(hint));
}

TEST_F(AdminToolTest, FacingOctants) {
  // A sector is 45 degrees wide and centred on its direction, so the borders lie at 22.5, 67.5 and
  // so on. Thus 22 is still octant 1 and 23 is octant 2. The range wraps: 350 falls in octant 1,
  // while 337, just short of 337.5, falls in octant 0.
  const std::pair<float, int> cases[] = {{0.0f, 1},   {22.0f, 1},  {350.0f, 1}, {23.0f, 2},
                                         {45.0f, 2},  {90.0f, 3},  {180.0f, 5}, {337.0f, 0}};
  for (const auto& [degrees, octant] : cases) EXPECT_EQ(FacingOctant(degrees), octant) << degrees;
}

TEST_F(AdminToolTest, ThePickTakesTheSmallestBoxTheSegmentMeets) {
  // The box is a cube given relative to the object's position, with "half" as the distance from
  // its centre to a side.
  auto box = [](world::OBJECT& o, float x, float half) {
    o.Position[0] = x;
    o.Scale = 1.0f;
    for (int i = 0; i < 3; ++i) {
      o.BoundingBoxMin[i] = -half;
      o.BoundingBoxMax[i] = half;
    }
  };
  world::OBJECT building, npc, away;
  box(building, 0.0f, 500.0f);
  box(npc, 100.0f, 50.0f);
  box(away, 3000.0f, 10.0f);
  // The segment runs along y at x 100. It passes through the building (-500 to 500) and the NPC
  // (50 to 150) but misses the third box, which starts at 2990. The result is an index into the
  // list, or -1.
  const float start[3] = {100.0f, -2000.0f, 0.0f};
  const float end[3] = {100.0f, 2000.0f, 0.0f};
  EXPECT_EQ(SmallestBoxHit(start, end, {&building, &npc, &away}), 1) << "the NPC in front of the building";
  EXPECT_EQ(SmallestBoxHit(start, end, {&building}), 0);
  EXPECT_EQ(SmallestBoxHit(start, end, {&away}), -1);
  world::OBJECT tile;
  box(tile, 100.0f, 60.0f);
  // The tile has no height, so a comparison by volume would give it 0 against the NPC's 1,000,000
  // and let it win.
  tile.BoundingBoxMin[2] = tile.BoundingBoxMax[2] = 0.0f;
  EXPECT_EQ(SmallestBoxHit(start, end, {&npc, &tile}), 0) << "a flat ground tile under the NPC does not win";
}

TEST_F(AdminToolTest, TheTargetIsDroppedWhenItsCharacterOrWorldGoes) {
  world::CHARACTER* monster = world::GetCharacter(5);
  monster->Initialize();
  monster->Object.Live = 1;
  monster->Key = 77;
  std::strcpy(monster->Name, "Budge Dragon");
  SelectAdminCharacterTarget(*monster);
  EXPECT_EQ(GetAdminTarget().kind, 2);
  EXPECT_EQ(GetAdminTarget().name.rfind("Budge Dragon (", 0), 0u);
  UpdateAdminTargetFrame();
  EXPECT_EQ(GetAdminTarget().kind, 2);
  // The character's slot remains valid memory after it dies, so the Live flag is what tells the
  // target that its character has gone.
  monster->Object.Live = 0;
  UpdateAdminTargetFrame();
  EXPECT_EQ(GetAdminTarget().kind, 0);
  EXPECT_EQ(GetAdminTarget().name, "Nenhum");

  monster->Object.Live = 1;
  SelectAdminCharacterTarget(*monster);
  // The monster is alive again here, so the change of map alone must drop the target.
  world::GetMapManager().WorldActive = 2;
  UpdateAdminTargetFrame();
  EXPECT_EQ(GetAdminTarget().kind, 0) << "a map change drops it";
  monster->Initialize();
}

TEST_F(AdminToolTest, PickModeHoldsTheMouseAndSaysWhenNothingIsHit) {
  std::string hint;
  EXPECT_TRUE(HandleAdminTargetAction("pick", hint));
  EXPECT_EQ(hint, "Clique em um objeto, NPC ou jogador");
  EXPECT_TRUE(IsAdminToolHoldingMouse(hint));
  // Nothing is set up to be hit, so this is a miss; it changes the hint but leaves pick mode on
  // for another try.
  PickAdminTargetUnderCursor(hint);
  EXPECT_EQ(hint, "Nada sob o cursor, tente outro ponto");
  EXPECT_TRUE(GetAdminTarget().pickMode) << "pick mode stays on after a miss";
  EXPECT_TRUE(HandleAdminTargetAction("bone:5", hint));
  EXPECT_EQ(GetAdminTarget().selectedBone, 5);
  // The bone action needs its colon and number; a name that merely begins alike is not handled.
  EXPECT_FALSE(HandleAdminTargetAction("bonez", hint));
}

TEST(AdminEffectCatalogueTest, FamiliesHoldTheirRowsSortedByName) {
  struct Family {
    int family;
    size_t rows;
    const char* first;
    int firstNumber;
  };
  // The sprite list lacks one name our texture numbering does not hold.
  const Family families[] = {{0, 44, "BITMAP_BLUR", 32018},
                             {1, 98, "BITMAP_ADV_SMOKE", 32263},
                             {2, 408, "MODEL_1_STREAMBREATHFIRE", 626},
                             {3, 30, "BITMAP_2LINE_GHOST", 32405}};
  for (const Family& f : families) {
    const AdminNamedTable table = GetAdminEffectFamily(f.family);
    // The count is asserted first, because the rows are indexed right after it.
    ASSERT_EQ(table.count, f.rows) << f.family;
    EXPECT_STREQ(table.rows[0].name, f.first);
    EXPECT_EQ(table.rows[0].number, f.firstNumber);
    // Strictly less means that the names are sorted and that no name occurs twice. The numbers
    // follow no such order.
    for (size_t i = 1; i < table.count; ++i)
      EXPECT_LT(std::strcmp(table.rows[i - 1].name, table.rows[i].name), 0) << table.rows[i].name;
  }
  // A family number past the last one gives an empty table, not an error.
  EXPECT_EQ(GetAdminEffectFamily(4).count, 0u);
  EXPECT_EQ(GetAdminEffectFamily(2).rows[GetAdminEffectFamily(2).count - 1].number, 321);
}

TEST(AdminEffectCatalogueTest, SymbolicNamesTakeTheNearestLowerRow) {
  // A number takes the highest row that is not above it and shows the distance: 32003 is one past
  // 32002. An offset of 511 is still named, while 600 is too far and 100 lies below both rows, so
  // these two fall back to "#" and the number.
  const AdminNamedNumber rows[] = {{"BITMAP_LIGHT", 32002}, {"BITMAP_BLUR", 32018}};
  const AdminNamedTable table{rows, 2};
  EXPECT_EQ(SymbolicNameIn(table, 32002), "BITMAP_LIGHT");
  EXPECT_EQ(SymbolicNameIn(table, 32003), "BITMAP_LIGHT+1");
  EXPECT_EQ(SymbolicNameIn(table, 32018 + 511), "BITMAP_BLUR+511");
  EXPECT_EQ(SymbolicNameIn(table, 32018 + 600), "#32618");
  EXPECT_EQ(SymbolicNameIn(table, 100), "#100");
  EXPECT_EQ(GetSymbolicName(SymbolTable::kModel, 444), "MODEL_AIR_FORCE");
  EXPECT_EQ(GetSymbolicName(SymbolTable::kTexture, 32018), "BITMAP_BLUR");
}

}  // namespace
}  // namespace qx::game
