// The mini map: the marker file's records and refusals, the view geometry
// (the cell under a point inverts the drawing at every zoom, the fade, the
// zoom spring, the NPC icons), the navigation map's load, and the
// walk-to-point on a fake path finder and hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/DataFileHelpers.h"
#include "app/InputState.h"
#include "app/Preferences.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MiniMapFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/ui/WindowTestSupport.h"
#include "ui/NewUIManager.h"
#include "ui/map/MiniMap.h"
#include "ui/map/MiniMapGeometry.h"
#include "ui/map/MiniMapMarkers.h"
#include "ui/map/MiniMapNeighbours.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/TerrainGrid.h"
#include "world/maps/MapManager.h"

namespace qx::ui::map {
namespace mini_map_test {

// The tests run from plain data to the live window. Marker files built in memory are read back
// with a key, the geometry functions are called on hand-made views, and the window tests drive a
// real map object over a temporary game folder, a fake set of neighbours and a fixed clock. In the
// window tests a click becomes a route, StepAutoWalk consumes it point by point, and the fakes
// record what the map asked for. The zoom spring, mouse state, active world, clock and neighbours
// are shared beyond one test, so the fixture sets them before the map is created and puts them
// back afterwards.
constexpr uint32_t kKey = test::kTestMiniMapMarkerKey;

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The XOR mask is set through a free function and not passed to the reader, so the fixture's
// constructor puts it in place before each test body builds or reads a file.
class MarkerFileTest : public ::testing::Test {
 protected:
  MarkerFileTest() { client::SetXorMask3(test::TestXorMask3()); }
};

TEST_F(MarkerFileTest, KindsOneToSixWithANameLoadAndTheRestAreDropped) {
  // Of these six records the first, the fourth and the last survive, in file order. Kinds 0 and 7
  // lie just outside the accepted 1 to 6, and the fifth has a valid kind but no name.
  std::vector<test::MarkerSpec> specs = {
      {1, 127, 117, "Ferreiro"}, {0, 1, 1, "kind zero"},  {7, 2, 2, "kind seven"},
      {3, -5, 300, "Portal"},    {6, 9, 9, ""},           {6, 10, 11, std::string(100, 'n')},
  };
  std::vector<MiniMapMarker> markers;
  ASSERT_TRUE(ReadMiniMapMarkers(AsText(test::MakeMiniMapMarkerFile(specs, kKey)), kKey, markers));
  // This must stop the test on a mismatch, because the checks below index markers 0 to 2.
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0].name, "Ferreiro");
  EXPECT_EQ(markers[0].x, 127);
  EXPECT_EQ(markers[0].y, 117);
  EXPECT_EQ(markers[1].kind, 3);
  // The reader keeps a cell outside the 0 to 255 grid, so code that uses a marker's cell cannot
  // take it to be on the map.
  EXPECT_EQ(markers[1].x, -5) << "cells are signed";
  EXPECT_EQ(markers[2].name, std::string(100, 'n')) << "a name without terminator ends with its field";
}

TEST_F(MarkerFileTest, AtMostAHundredMarkersLoad) {
  // The 120 specs are identical and still give 100 markers, so the reader does not merge
  // duplicates. Surplus records are cut without failing the load.
  std::vector<test::MarkerSpec> specs(120, test::MarkerSpec{2, 1, 1, "m"});
  std::vector<MiniMapMarker> markers;
  ASSERT_TRUE(ReadMiniMapMarkers(AsText(test::MakeMiniMapMarkerFile(specs, kKey)), kKey, markers));
  EXPECT_EQ(markers.size(), 100u);
}

TEST_F(MarkerFileTest, AShortFileOrAWrongChecksumLoadsNothing) {
  const std::vector<uint8_t> good = test::MakeMiniMapMarkerFile(test::SampleMiniMapMarkers(), kKey);
  ASSERT_EQ(good.size(), kMarkerFileSize);
  // The list starts with one marker in it, so finding it empty after the refusal proves that a
  // failed read clears its output and does not leave the previous map's markers there.
  std::vector<MiniMapMarker> markers = {MiniMapMarker{}};
  EXPECT_FALSE(ReadMiniMapMarkers(AsText(std::vector<uint8_t>(good.begin(), good.end() - 1)), kKey, markers));
  EXPECT_TRUE(markers.empty());
  std::vector<uint8_t> bent = good;
  // A single flipped bit with the size unchanged gets past any length check, so the refusal has to
  // come from the contents.
  bent[20] ^= 1;
  EXPECT_FALSE(ReadMiniMapMarkers(AsText(bent), kKey, markers));
  EXPECT_FALSE(ReadMiniMapMarkers(AsText(good), kKey + 1, markers)) << "another key";
  // The untouched bytes load with the right key, which shows that the refusals above came from the
  // cut, the bit and the key and not from a bad sample.
  EXPECT_TRUE(ReadMiniMapMarkers(AsText(good), kKey, markers));
  EXPECT_EQ(markers.size(), test::SampleMiniMapMarkers().size());
}

// Each cell goes through WorldToMap and back through ScreenToCell. The right click relies on this
// pair agreeing, so a change to the scale or rotation in one needs the same change in the other.
TEST(MiniMapGeometryTest, TheCellUnderAPointInvertsTheDrawingAtEveryZoomInBothViews) {
  struct Case {
    const char* name;
    bool navigation;
    float zoom;
  };
  const Case cases[] = {{"navigation, zoom 1", true, 1}, {"navigation, zoom 4", true, 4}, {"navigation, zoom 9", true, 9},
                        {"compact, zoom 1", false, 1},   {"compact, zoom 4", false, 4},   {"compact, zoom 9", false, 9}};
  const int cells[][2] = {{130, 120}, {118, 128}, {0, 0}, {255, 255}, {140, 100}, {77, 201}};
  for (const Case& c : cases) {
    MapView view = c.navigation ? NavigationRect(1024, 768) : MapView{};
    // The compact rectangle is written out by hand: 896 + 128 = 1024, so it touches the right edge
    // of the same screen width that the navigation view uses.
    if (!c.navigation) view.x = 896, view.y = 15, view.w = 128, view.h = 128;
    view.navigation = c.navigation;
    // The two views get their scale differently: the navigation view derives it from screen size
    // and zoom, while the compact view uses the zoom itself.
    view.scale = c.navigation ? NavigationScale(1024, 768, c.zoom) : c.zoom;
    // The hero stands in the middle of cell (130, 120): 130 * 100 + 50 = 13050. The points mapped
    // below are cell corners, so the hero's own cell is not mapped exactly to the view's centre.
    view.heroX = 130 * 100 + 50;
    view.heroY = 120 * 100 + 50;
    for (const auto& cell : cells) {
      const MapPoint p = WorldToMap(view, static_cast<float>(cell[0]) * 100, static_cast<float>(cell[1]) * 100);
      // Starting at -1 keeps the cell (0, 0) case honest: with zeros, a call that returned true
      // without writing its outputs would pass.
      int x = -1, y = -1;
      // ScreenToCell takes an offset from the view's centre, not a screen position, hence the
      // subtraction.
      ASSERT_TRUE(ScreenToCell(view, p.x - view.CentreX(), p.y - view.CentreY(), x, y)) << c.name;
      EXPECT_EQ(x, cell[0]) << c.name;
      EXPECT_EQ(y, cell[1]) << c.name;
    }
    // World x -300 is cell -3, while y 12000 is cell 120 and valid, so one bad axis is enough for
    // a refusal.
    const MapPoint outside = WorldToMap(view, -300, 12000);
    int x = 0, y = 0;
    EXPECT_FALSE(ScreenToCell(view, outside.x - view.CentreX(), outside.y - view.CentreY(), x, y))
        << c.name << ": a cell left of the grid";
  }
}

TEST(MiniMapGeometryTest, TheFadeIsAnOvalInTheNavigationViewAndOneInTheCompactView) {
  MapView view = NavigationRect(1000, 1000);
  view.navigation = true;
  EXPECT_FLOAT_EQ(MapFade(view, view.CentreX(), view.CentreY()), 1);
  EXPECT_FLOAT_EQ(MapFade(view, view.x, view.y), 0) << "a corner";
  // 0.4 of the width from the centre is 80% of the way to the side edge, which must land in the
  // soft part of the oval, strictly between 0 and 1.
  const float mid = MapFade(view, view.CentreX() + view.w * 0.4f, view.CentreY());
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  // The same corner that was fully faded above is now fully visible; only the navigation flag
  // differs.
  view.navigation = false;
  EXPECT_FLOAT_EQ(MapFade(view, view.x, view.y), 1);
  view.navigation = true;
  // With a width of zero the result must still be a number. A NaN from dividing by the width would
  // fail this comparison.
  view.w = 0;
  EXPECT_FLOAT_EQ(MapFade(view, 0, 0), 0) << "an empty view";
}

TEST(MiniMapGeometryTest, ZoomStartsAtFourStepsByHalvesAndEasesToItsTarget) {
  MiniMapZoomSpring() = ZoomSpring{};
  // A zoom of 0 means that none has been set yet. The first ZoomBy then ignores its amount: adding
  // 3 gives neither 3 nor 7 but the opening zoom of 4.
  float zoom = 0;
  ZoomBy(zoom, 3);
  EXPECT_FLOAT_EQ(zoom, 4) << "with no zoom set the current zoom jumps to the target";
  EXPECT_FLOAT_EQ(MiniMapZoomSpring().target, 4);
  // Once a zoom is set, ZoomBy moves just the spring's target; the zoom itself changes in
  // StepZoom.
  ZoomBy(zoom, 0.5f);
  EXPECT_FLOAT_EQ(MiniMapZoomSpring().target, 4.5f);
  EXPECT_FLOAT_EQ(zoom, 4) << "the current zoom eases";
  uint32_t now = 1000;
  // The spring has no earlier time to measure from, so this call cannot advance the zoom. Without
  // that rule the first step would treat the whole clock value as elapsed time.
  StepZoom(zoom, now);
  EXPECT_FLOAT_EQ(zoom, 4) << "the first step only notes the time";
  float last = zoom;
  // 200 steps of 16 ms cover 3.2 seconds, which is enough for the zoom to settle.
  for (int i = 0; i < 200; ++i) {
    now += 16;
    StepZoom(zoom, now);
    // Strict growth is required in the first three steps alone, since after the snap to the target
    // the zoom stays equal from step to step.
    if (i < 3) {
      EXPECT_GT(zoom, last);
    }
    last = zoom;
  }
  EXPECT_FLOAT_EQ(zoom, 4.5f) << "it snaps to the target";
  // Twenty halves from 4.5 would reach 14.5 without the limit. The target itself is clamped, so
  // later steps down take effect at once and do not first work off the excess.
  for (int i = 0; i < 20; ++i) ZoomBy(zoom, 0.5f);
  EXPECT_FLOAT_EQ(MiniMapZoomSpring().target, 9) << "at most 9";
  // Forty halves down from 9 would give -11; the target stops at 1.
  for (int i = 0; i < 40; ++i) ZoomBy(zoom, -0.5f);
  EXPECT_FLOAT_EQ(MiniMapZoomSpring().target, 1) << "at least 1";
  // The three values lie on a straight line that rises by 0.225 per unit of zoom: 0.55 + 0.225 =
  // 0.775, and another 0.225 gives 1.
  EXPECT_FLOAT_EQ(ZoomFactor(1), 0.55f);
  EXPECT_FLOAT_EQ(ZoomFactor(2), 0.775f);
  EXPECT_FLOAT_EQ(ZoomFactor(3), 1);
}

TEST(MiniMapGeometryTest, NpcTypesTakeTheirIconsAndUnlistedTypesIconFive) {
  // Each pair is a type and its expected icon. Types can share an icon, as 239 and 577 share 1,
  // and the last two pairs, 105 and 0, take the fallback 5.
  const int cases[][2] = {{239, 1}, {577, 1}, {383, 3}, {367, 6}, {238, 9}, {257, 10}, {241, 11}, {547, 15},
                          {540, 16}, {578, 19}, {229, 20}, {837, 20}, {453, 21}, {226, 22}, {105, 5}, {0, 5}};
  for (const auto& c : cases) EXPECT_EQ(NpcIconOf(c[0]), c[1]) << c[0];
}

// ---- The window on a game folder, with a fake path finder and hero ----

class FakeMapNeighbours final : public IMiniMapNeighbours {
 public:
  // The fake records requests and changes almost nothing, so a test moves the hero itself with
  // PlaceHero. The helper is never running and can always start, which leaves the decision to
  // helperOption or to the caller.
  bool MapHelperOption() override { return helperOption; }
  bool HelperRunning() override { return false; }
  bool HelperCanStart() override { return true; }
  void SendHelperStart() override { ++helperStarts; }
  // A path is found to whatever cell is asked for, so routes here never fail on terrain. The
  // recorded cells show which point each leg aimed at.
  bool FindHeroPath(world::CHARACTER&, int x, int y) override {
    paths.push_back({x, y});
    return true;
  }
  // Movement is set and never cleared here, so a later leg starts while the hero still counts as
  // walking.
  void StartHeroWalk(world::CHARACTER& hero) override {
    hero.Movement = 1;
    ++walks;
  }
  void SendChat(const char* text) override { chat.push_back(text); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool ChatFloodPending() override { return flood; }

  bool helperOption = false, flood = false;
  int helperStarts = 0, walks = 0;
  std::vector<std::pair<int, int>> paths;
  std::vector<std::string> chat, messages;
};

// Time stands still in this clock: TickCount stays at 1000, so nothing that waits for elapsed
// milliseconds can move. The logic tick is the one value a test can switch.
class TickClock final : public client::runtime::IClientClockService {
 public:
  double ElapsedMs() override { return 0; }
  uint32_t TickCount() override { return 1000; }
  double FrameSeconds() override { return 0.016; }
  double FrameMs() override { return 16; }
  double TickFactor() override { return 0.4; }
  double TotalTicks() override { return 0; }
  double TargetFps() override { return 60; }
  bool IsLogicTick() override { return tick; }
  int RoundTripMs() override { return 0; }
  // It starts off, so no leg of a walk can begin until the test turns it on.
  bool tick = false;
};

class MiniMapWindowTest : public hudtest::HudFixture {
 protected:
  // The order matters: the mask, language, key file, map files, neighbours, clock and world are
  // all in place before Create runs, so the map does not meet a half-prepared environment.
  MiniMapWindowTest() {
    client::SetXorMask3(test::TestXorMask3());
    client::g_Preferences.LanguageCode = "Por";
    folder_.WriteText("Data/Custom/deployment.ini", "[Data]\r\nMiniMapMarkerKey=" + std::to_string(kKey) + "\r\n");
    test::WriteMiniMapFiles(folder_.Path());
    SetMiniMapNeighbours(&near_);
    client::runtime::SetClockService(&clock_);
    // The spring is shared by all maps, so a target left by an earlier test would otherwise
    // replace the opening zoom of 4.
    MiniMapZoomSpring() = ZoomSpring{};
    world::GetMapManager().WorldActive = 1;
    PlaceHero(130, 120);
    // A constructor cannot use the ASSERT macros, which return from the function on failure, so a
    // failed Create is reported here and the constructor goes on.
    EXPECT_TRUE(map_.Create(&manager_, 0, 0));
    map_.Show(true);
    map_.UpdateLayout();
  }
  // The map is released while its neighbours and clock are still installed. Both pointers are then
  // cleared, because they refer to members of this fixture that are destroyed right after this
  // body.
  ~MiniMapWindowTest() override {
    map_.Release();
    world::GetMapManager().WorldActive = -1;
    client::g_Preferences.LanguageCode = "Por";
    client::runtime::SetClockService(nullptr);
    SetMiniMapNeighbours(nullptr);
    client::RightButtonReleased = client::RightButtonPressed = client::RightButtonDown = 0;
  }
  // Cell and world position are stored separately and have to agree: the cell steers the walk, and
  // the world position centres the view. Cell 130 becomes 13050, the middle of the cell.
  void PlaceHero(int x, int y) {
    hero->PositionX = x;
    hero->PositionY = y;
    hero->Object.Position[0] = static_cast<float>(x) * 100 + 50;
    hero->Object.Position[1] = static_cast<float>(y) * 100 + 50;
  }
  // A right-button release over the screen point of a cell.
  bool RightClickOnCell(int x, int y) {
    // The view follows the hero, so it is laid out again before the cell is turned into a screen
    // point. With the layout from before a PlaceHero the click would land on another cell.
    map_.UpdateLayout();
    // Cell (x, y) stands for the world point (100 x, 100 y).
    const MapPoint p = WorldToMap(map_.View(), static_cast<float>(x) * 100, static_cast<float>(y) * 100);
    client::PointerPixelX = p.x;
    client::PointerPixelY = p.y;
    client::RightButtonReleased = 1;
    return map_.HandleMapMouse();
  }

  // Members are destroyed in reverse order, so the map and the manager go before the clock, the
  // neighbours and the folder they work with.
  test::TempGameFolder folder_;
  FakeMapNeighbours near_;
  TickClock clock_;
  CNewUIObjManager manager_;
  CNewUIMiniMap map_;
};

TEST_F(MiniMapWindowTest, TheWorldsMapAndMarkersLoadAndADamagedMarkerFileOnlyCostsTheMarkers) {
  map_.LoadNaviMap("World2");
  EXPECT_TRUE(map_.IsMapLoaded());
  EXPECT_EQ(map_.Markers().size(), test::SampleMiniMapMarkers().size());
  EXPECT_FLOAT_EQ(map_.CurrentZoom(), 4);
  // The valley's autumn (world 0) lies on the same ground and names the same places.
  map_.LoadNaviMap("World1");
  EXPECT_TRUE(map_.IsMapLoaded());
  EXPECT_EQ(map_.Markers().size(), test::SampleMiniMapMarkers().size()) << "the autumn's map names no places";
  map_.LoadNaviMap("World2");
  std::vector<uint8_t> bad = folder_.ReadFile("Data/Local/Por/Minimap/Minimap_World2_Por.bmd");
  // One missing byte makes the file the wrong size. Loading World2 again right after World2 also
  // proves that the call reads the file anew and keeps no earlier markers.
  bad.pop_back();
  folder_.WriteFile("Data/Local/Por/Minimap/Minimap_World2_Por.bmd", bad);
  map_.LoadNaviMap("World2");
  EXPECT_TRUE(map_.IsMapLoaded()) << "the client goes on with its map";
  EXPECT_TRUE(map_.Markers().empty());
  // Folder names run one ahead of the world number: world 4 is World5, as world 1 is World2. The
  // picture loaded before must not count for a world that has none.
  world::GetMapManager().WorldActive = 4;
  map_.LoadNaviMap("World5");
  EXPECT_FALSE(map_.IsMapLoaded()) << "a world without a picture";
}

TEST_F(MiniMapWindowTest, ARightClickPlansARouteThatTheHeroWalksLegByLegOnLogicTicks) {
  client::RightButtonPressed = 1;
  map_.UpdateLayout();
  client::PointerPixelX = map_.View().CentreX();
  client::PointerPixelY = map_.View().CentreY();
  EXPECT_TRUE(map_.HandleMapMouse()) << "a press over the map is taken";
  EXPECT_FALSE(map_.IsAutoWalking()) << "nothing happens before the release";
  client::RightButtonPressed = 0;

  // The goal is 20 cells from the hero at (130, 120), so the route is y 120, 113, 106 and then the
  // goal 100, the last leg being 6 cells and not 7.
  ASSERT_TRUE(RightClickOnCell(130, 100));
  ASSERT_TRUE(map_.IsAutoWalking());
  EXPECT_EQ(client::RightButtonReleased, 0) << "the map spent the release";
  // The route: the start, every 7th cell, the goal.
  EXPECT_FALSE(map_.StepAutoWalk()) << "the start point is reached at once";
  // StepAutoWalk returns false while a route remains and true when there is none, so false here
  // means that the walk is still waiting.
  EXPECT_FALSE(map_.StepAutoWalk());
  EXPECT_EQ(near_.walks, 0) << "no leg starts off a logic tick";
  clock_.tick = true;
  EXPECT_FALSE(map_.StepAutoWalk());
  EXPECT_EQ(near_.walks, 1);
  ASSERT_FALSE(near_.paths.empty());
  // The first leg ends 7 cells on: 120 - 7 = 113.
  EXPECT_EQ(near_.paths.back(), (std::pair<int, int>{130, 113}));
  // The hero reaches the leg's end: the next leg retargets the walk.
  PlaceHero(130, 113);
  // The fake leaves Movement at 1, so this step shows that a leg reached on the way hands over to
  // the next one without waiting for the hero to stand still.
  map_.StepAutoWalk();
  EXPECT_EQ(near_.walks, 2);
  EXPECT_EQ(near_.paths.back(), (std::pair<int, int>{130, 106}));
  // A second click stops the walk and plans nothing.
  EXPECT_TRUE(RightClickOnCell(140, 110));
  // The click is taken, yet (140, 110) does not become a new goal: while a walk runs, a click
  // spends itself on stopping it.
  EXPECT_FALSE(map_.IsAutoWalking());
  EXPECT_TRUE(map_.StepAutoWalk()) << "no route";
}

TEST_F(MiniMapWindowTest, StrayingTwelveCellsCancelsAndArrivalStartsTheHelperWhenAsked) {
  near_.helperOption = true;
  ASSERT_TRUE(RightClickOnCell(130, 110));
  EXPECT_TRUE(map_.StartsHelperOnArrival());
  // This step uses up the start point, so the distance below is measured to the next point, (130,
  // 113).
  map_.StepAutoWalk();
  ASSERT_TRUE(map_.IsAutoWalking());
  // The hero is now 20 cells off in x and 27 in y, well past the limit of 12.
  PlaceHero(150, 140);
  map_.StepAutoWalk();
  EXPECT_FALSE(map_.IsAutoWalking()) << "12 cells or more from the point";
  // Cancelling also drops the wish to start the helper; if it stayed set, a later plain walk could
  // start the helper when it arrives.
  EXPECT_FALSE(map_.StartsHelperOnArrival());
  EXPECT_EQ(near_.helperStarts, 0);

  PlaceHero(130, 120);
  // Four cells away is far enough for a route to be planned; below 3 cells the arrival is
  // immediate, as the last part of the test shows.
  ASSERT_TRUE(RightClickOnCell(130, 116));
  // The hero is put on each point before the step that consumes it, so every pass shortens the
  // route and the loop ends. No logic tick is needed, since no leg has to start.
  while (map_.IsAutoWalking()) {
    PlaceHero(map_.Path().front().first, map_.Path().front().second);
    map_.StepAutoWalk();
  }
  EXPECT_EQ(near_.helperStarts, 1) << "the option starts the helper on arrival";

  // The hero stands on (130, 116) after the loop, one cell off in each direction. No route is
  // made, and the helper start is counted within the call.
  EXPECT_TRUE(map_.WalkToCell(131, 117, true)) << "closer than 3 cells: at once";
  EXPECT_EQ(near_.helperStarts, 2);
  EXPECT_FALSE(map_.IsAutoWalking());
}

TEST_F(MiniMapWindowTest, CtrlRightClickTypesTheTeleportForAnAdministratorOnly) {
  constexpr int kControl = 0x11;
  GetKeyStateTable()[kControl] = kKeyRepeat;
  std::strcpy(hero->Name, "Halvard");
  ASSERT_TRUE(RightClickOnCell(125, 118));
  EXPECT_TRUE(near_.chat.empty()) << "without administrator bits it is a plain walk";
  EXPECT_TRUE(map_.IsAutoWalking());
  // The walk from the plain click has to go first, because a click during a walk stops it and
  // would not reach the next case.
  map_.CancelAutoWalk();

  hero->CtlCode = 0x20;
  ASSERT_TRUE(RightClickOnCell(125, 118));
  ASSERT_EQ(near_.chat.size(), 1u);
  // The command carries the hero's name, a 1 that matches the active world of the fixture, and the
  // clicked cell.
  EXPECT_EQ(near_.chat[0], "/gmmove Halvard 1 125 118");
  EXPECT_FALSE(map_.IsAutoWalking());

  near_.flood = true;
  // The refusals are compared as English text, so the language is switched from the fixture's
  // setting before the first one is produced.
  client::g_Preferences.LanguageCode = "Eng";
  ASSERT_TRUE(RightClickOnCell(125, 118));
  EXPECT_EQ(near_.chat.size(), 1u) << "the flood counter runs: nothing is sent";
  ASSERT_EQ(near_.messages.size(), 1u);
  EXPECT_EQ(near_.messages[0], "Wait a moment and try again.");
  // With the flood counter off, the next refusal can come from the wall alone.
  near_.flood = false;
  world::AddTerrainAttributeBits(138, 120, world::kTerrainWall);
  ASSERT_TRUE(RightClickOnCell(138, 120));
  // The attribute is taken off before the next check that could leave the test early, so the wall
  // does not stay in the shared terrain.
  world::RemoveTerrainAttributeBits(138, 120, world::kTerrainWall);
  ASSERT_EQ(near_.messages.size(), 2u) << "a wall cell";
  EXPECT_EQ(near_.messages[1], "Choose an accessible point on the map.");
  GetKeyStateTable()[kControl] = kKeyNone;
}

// The help box stands at a corner of the navigation view that no window of
// the order covers: those windows are drawn over the map, so a box at the
// corner a window stands on (the friend window at the lower right of a
// 1024 x 768 screen) would be hidden under it. With every corner covered it
// waits.
TEST_F(MiniMapWindowTest, TheHelpBoxTakesACornerOfTheViewNoWindowCovers) {
  map_.LoadNaviMap("World2");
  ASSERT_TRUE(map_.IsMapLoaded());
  std::vector<std::string> log;
  windowtest::FakeWindow friends{log, "friends", 6.0f};
  ASSERT_TRUE(manager_.AddUIObj(1, &friends));
  // The view is held by reference, so the rectangles below follow a layout that changes while the
  // manager renders.
  const MapView& v = map_.View();
  // The help box: the dark rectangle drawn in its colour, or none.
  const auto helpBox = [&]() -> std::optional<std::array<float, 4>> {
    // Dropping the earlier calls limits the search to this one rendering.
    draw.calls.clear();
    manager_.Render();
    bool boxColour = false;
    for (const kittest::DrawCall& call : draw.calls) {
      // Every colour change updates the flag, so a rectangle counts just while the box's own
      // colour is the current one. The result is left, top, right and bottom, not a width and
      // height.
      if (call.kind == "setcolor") boxColour = call.r == 0.02f && call.g == 0.03f && call.b == 0.05f;
      if (call.kind == "rect" && boxColour) return std::array<float, 4>{call.x, call.y, call.x + call.w, call.y + call.h};
    }
    return std::nullopt;
  };
  // The side of the square piece that the fake window draws at a corner, in pixels.
  const float half = 100;
  // The cases show the order of preference: lower right, then lower left, then upper right. Each
  // one covers the corners that earlier cases took.
  const struct {
    const char* name;
    std::vector<std::array<float, 2>> covered;  // the view's corners the window's pieces stand on (0 left/top, 1 right/bottom)
    bool shown;
    float expectedRight, expectedBottom;  // which corner the box takes
  } cases[] = {
      {"NothingCoversTheView", {}, true, 1, 1},
      {"AWindowAtTheLowerRight", {{1, 1}}, true, 0, 1},
      {"WindowsAtBothLowerCorners", {{1, 1}, {0, 1}}, true, 1, 0},
      {"EveryCornerCovered", {{1, 1}, {0, 1}, {1, 0}, {0, 0}}, false, 0, 0},
  };
  for (const auto& c : cases) {
    friends.Show(!c.covered.empty());
    friends.onRender = [&] {
      for (const auto& corner : c.covered)
        AddUIDrawnRect(corner[0] != 0 ? v.x + v.w - half : v.x, corner[1] != 0 ? v.y + v.h - half : v.y, half, half);
    };
    helpBox();  // the window's area is the one of its last drawing
    const std::optional<std::array<float, 4>> box = helpBox();
    ASSERT_EQ(box.has_value(), c.shown) << c.name;
    if (!box) continue;
    const float left = (*box)[0], top = (*box)[1], right = (*box)[2], bottom = (*box)[3];
    // The box is checked by the edges that touch its corner. For the expected corner (0, 1) that
    // is its left edge at v.x and its bottom at v.y + v.h.
    EXPECT_FLOAT_EQ(c.expectedRight != 0 ? right : left, c.expectedRight != 0 ? v.x + v.w : v.x) << c.name;
    EXPECT_FLOAT_EQ(c.expectedBottom != 0 ? bottom : top, c.expectedBottom != 0 ? v.y + v.h : v.y) << c.name;
    for (const auto& corner : c.covered) {
      const float cx = corner[0] != 0 ? v.x + v.w - half : v.x, cy = corner[1] != 0 ? v.y + v.h - half : v.y;
      // The comparisons are strict, so a box that merely touches a window's piece does not count
      // as lying over it.
      EXPECT_FALSE(left < cx + half && right > cx && top < cy + half && bottom > cy) << c.name << ": over the window";
    }
  }
  // The window is a local and the manager is a fixture member that outlives it, so it has to be
  // unregistered before the test body ends.
  manager_.RemoveUIObj(&friends);
}

// Whatever is drawn on top at a point takes the pointer there. The window
// menu is drawn over the navigation map: over the smith's marker it takes
// the hover (the map names nothing) and the right click (the map plans no
// walk). A window the player opens (the friend window) is drawn under the
// map, as is a HUD piece (the chat log): over the marker, or the menu beside
// it, they leave both to the map.
TEST_F(MiniMapWindowTest, WhatIsDrawnOnTopAtThePointerTakesTheHoverAndTheClick) {
  map_.LoadNaviMap("World2");
  ASSERT_TRUE(map_.IsMapLoaded());
  std::vector<std::string> log;
  // The last argument sets the place in the stacking. The menu at 10.4 comes after the map, while
  // 6.0 and 5.1 come before it.
  windowtest::FakeWindow menu{log, "menu", 10.4f};
  windowtest::FakeWindow friends{log, "friends", 6.0f};
  windowtest::FakeWindow chat{log, "chat", 5.1f};
  ASSERT_TRUE(manager_.AddUIObj(34, &menu));
  ASSERT_TRUE(manager_.AddUIObj(1, &friends));
  ASSERT_TRUE(manager_.AddUIObj(41, &chat));
  map_.UpdateLayout();
  const MapPoint smith = WorldToMap(map_.View(), 127 * 100, 117 * 100);
  const struct {
    const char* name;
    windowtest::FakeWindow* window;
    bool overMarker;
    bool drawnOverMap;
    bool mapAnswers;
  } cases[] = {
      {"TheMenuOverTheMarker", &menu, true, true, false},
      {"TheMenuBesideTheMarker", &menu, false, true, true},
      {"TheFriendWindowUnderTheMapOverTheMarker", &friends, true, false, true},
      {"TheChatLogUnderTheMapOverTheMarker", &chat, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One window is shown per case, so the result cannot come from another one lying at the same
    // point.
    menu.Show(c.window == &menu);
    friends.Show(c.window == &friends);
    chat.Show(c.window == &chat);
    // The rectangle is 80 by 80, so an offset of -40 centres it on the marker; the other position
    // lies 4 pixels inside the view's upper left corner.
    const float x = c.overMarker ? smith.x - 40 : map_.View().x + 4, y = c.overMarker ? smith.y - 40 : map_.View().y + 4;
    // Whether the map's hero arrow, its last drawing, came before the window's.
    bool mapDrawnFirst = false;
    // The callback runs in the middle of the rendering, so draw.calls holds just what was drawn
    // before this window. The second rendering overwrites the flag, and that value is the one
    // checked.
    c.window->onRender = [&, x, y] {
      AddUIDrawnRect(x, y, 80, 80);
      mapDrawnFirst = std::any_of(draw.calls.begin(), draw.calls.end(), [](const kittest::DrawCall& call) {
        return call.kind == "rotate" && call.texture == 31661;
      });
    };
    // The pointer sits on the marker in every case, so the window's position and stacking alone
    // decide the answer.
    MoveMouse(smith.x, smith.y);
    draw.calls.clear();
    manager_.Render();  // the window's area is the one of its last drawing
    draw.calls.clear();
    manager_.Render();
    EXPECT_EQ(mapDrawnFirst, c.drawnOverMap) << "the window's place in the stacking";
    EXPECT_EQ(map_.HoverText() != nullptr, c.mapAnswers) << "the marker's name";
    if (c.mapAnswers && map_.HoverText() != nullptr) {
      EXPECT_STREQ(map_.HoverText(), "Ferreiro");
    }
    client::RightButtonReleased = 1;
    // The click goes through the manager and not straight to the map, because the manager decides
    // which window is asked first.
    manager_.UpdateMouseEvent();
    // When the menu takes the click the map does not spend the release, so it is cleared by hand
    // and cannot reach the next case.
    client::RightButtonReleased = 0;
    EXPECT_EQ(map_.IsAutoWalking(), c.mapAnswers) << "the right click's walk";
    // A route left running would turn the next case's click into a stop.
    map_.CancelAutoWalk();
  }
  manager_.RemoveUIObj(&chat);
  manager_.RemoveUIObj(&friends);
  manager_.RemoveUIObj(&menu);
}

}  // namespace mini_map_test
}  // namespace qx::ui::map
