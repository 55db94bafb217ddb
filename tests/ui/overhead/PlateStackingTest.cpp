// The name plates over the world keep clear of each other: the stacking
// rule on its own, then two and three NPCs a cell apart named with Alt held,
// and the marks drawn with the plates (a faction's, a guild's emblem, an
// NPC's icon) kept off the life bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "tests/ui/overhead/OverheadTestSupport.h"
#include "ui/hud/HealthBarOverlay.h"
#include "ui/hud/HealthBarPass.h"
#include "ui/kit/GuildMarks.h"
#include "ui/overhead/NpcIconTable.h"
#include "ui/overhead/OverheadPass.h"
#include "ui/overhead/PlateStacking.h"
#include "ui/social/GensRankingWindow.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/WorldOverlayPlaces.h"

namespace qx::ui::overhead::overheadtest {
namespace {

struct StackCase {
  const char* name;
  std::vector<PlateBox> plates;
  std::vector<int> tops;
  std::vector<PlateBox> bars;  // the life bars drawn before the plates
  int markGap = 0;
};

// A failed case names itself, not its bytes.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class PlateStackingTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(PlateStackingTest, LaterPlatesClimbAboveThoseTheyCross) {
  EXPECT_EQ(StackPlates(GetParam().plates, GetParam().bars, GetParam().markGap), GetParam().tops);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlateStackingTest,
    ::testing::Values(
        StackCase{"NothingToPlace", {}, {}},
        StackCase{"APlateAloneKeepsItsTop", {{100, 200, 60, 12}}, {200}},
        StackCase{"PlatesApartKeepTheirTops", {{100, 200, 60, 12}, {170, 200, 60, 12}}, {200, 200}},
        StackCase{"TouchingEdgesDoNotCross", {{100, 200, 60, 12}, {160, 188, 60, 12}}, {200, 188}},
        // A cell apart: the two names share most of a line.
        StackCase{"TheSecondOfOneLineClimbsAboveTheFirst", {{100, 200, 60, 12}, {130, 200, 60, 12}}, {200, 188}},
        // The plate lower on the screen (nearer the camera) keeps its place, whatever the order.
        StackCase{"TheLowerPlateKeepsItsPlace", {{130, 196, 60, 12}, {100, 200, 60, 12}}, {188, 200}},
        // Three in a row stack into a column; a climb that meets another plate climbs again.
        StackCase{"ThreeInARowStackIntoAColumn",
                  {{100, 200, 60, 12}, {120, 200, 60, 12}, {140, 200, 60, 12}},
                  {200, 188, 176}},
        StackCase{"AClimbIntoAnotherPlateClimbsAgain",
                  {{100, 200, 60, 12}, {200, 195, 60, 12}, {150, 190, 60, 12}},
                  {200, 195, 183}},
        StackCase{"AnEmptyPlateNeverMoves", {{100, 200, 60, 12}, {110, 200, 0, 0}}, {200, 200}},
        // A guild line and a name over a monster's bar: the bar keeps its place, the plate climbs.
        StackCase{"APlateCrossingALifeBarClimbsAboveIt", {{100, 200, 60, 24}}, {186}, {{90, 210, 96, 9}}},
        StackCase{"ALifeBarBesideAPlateLeavesIt", {{100, 200, 60, 24}}, {200}, {{170, 205, 96, 9}}},
        StackCase{"ALifeBarTouchingAPlatesBottomLeavesIt", {{100, 200, 60, 24}}, {200}, {{90, 224, 96, 9}}},
        StackCase{"AClimbAboveABarIntoAnotherBarClimbsAgain",
                  {{100, 200, 60, 12}},
                  {178},
                  {{90, 205, 96, 9}, {90, 190, 96, 9}}},
        // The plate under the bar keeps its place; the one crossing the bar climbs above it, and
        // the third, which now crosses that one, above it in turn.
        StackCase{"APlateClimbsAboveTheBarAndTheNextAboveIt",
                  {{100, 215, 60, 12}, {130, 200, 60, 12}, {150, 188, 60, 12}},
                  {215, 191, 179},
                  {{120, 203, 96, 9}}},
        // Players' bars count as a monster's do: a guild title over another player's bar climbs above it,
        // while each plate keeps its place over its own character's bar.
        StackCase{"AGuildTitleCrossingAnotherPlayersBarClimbsAboveIt",
                  {{100, 200, 60, 24, 7}},
                  {192},
                  {{92, 216, 76, 8, 8}}},
        StackCase{"APlateKeepsItsPlaceOnItsOwnCharactersBar", {{100, 200, 60, 24, 7}}, {200}, {{92, 216, 76, 8, 7}}},
        StackCase{"APlateOfNoCharacterClimbsAboveEveryBar", {{100, 200, 60, 24}}, {192}, {{92, 216, 76, 8, 7}}},
        // Two players side by side, each plate over its own bar and across the other's: each climbs above
        // the other's bar only, the second then above the first plate too.
        StackCase{"PlayersSideBySideClimbAboveEachOthersBars",
                  {{100, 200, 60, 24, 7}, {140, 200, 60, 24, 8}},
                  {194, 170},
                  {{92, 216, 76, 8, 7}, {132, 218, 76, 8, 8}}},
        // A mark (31 x 43 left of a one-line name, reaching 15 above it and 16 below) goes with its plate:
        // a bar across the mark alone lifts the plate until the mark ends the gap above the bar.
        StackCase{"AMarkCrossingABarLiftsItsPlateAboveIt",
                  {{100, 200, 60, 12, 7, {70, 185, 31, 43}}},
                  {175},
                  {{20, 205, 70, 9, 8}},
                  2},
        StackCase{"AMarkTouchingABarLiftsItsPlateByTheGap",
                  {{100, 200, 60, 12, 7, {70, 185, 31, 43}}},
                  {198},
                  {{20, 228, 70, 9, 8}},
                  2},
        StackCase{"BarsTheGapFromAMarkLeaveIt",
                  {{100, 200, 60, 12, 7, {70, 185, 31, 43}}},
                  {200},
                  {{20, 230, 70, 9, 8}, {20, 205, 48, 9, 8}, {20, 174, 70, 9, 8}},
                  2},
        // The plate stands on its own character's bar; its mark keeps off it all the same.
        StackCase{"AMarkKeepsOffItsOwnCharactersBarToo",
                  {{100, 200, 60, 12, 7, {70, 185, 31, 43}}},
                  {175},
                  {{20, 205, 140, 9, 7}},
                  2},
        // Between plates a mark counts as its plate does: touching is clear, no gap is kept.
        StackCase{"AMarkCrossingAnotherPlateLiftsItsPlate",
                  {{100, 200, 60, 12}, {170, 195, 60, 12, -1, {140, 180, 31, 43}}},
                  {200, 172},
                  {},
                  2},
        StackCase{"APlateClimbsAboveAMarkPlacedBeforeIt",
                  {{100, 210, 60, 12, -1, {70, 195, 31, 43}}, {40, 205, 60, 12}},
                  {210, 183},
                  {},
                  2},
        StackCase{"AMarkTouchingAnotherPlateLeavesIt",
                  {{100, 200, 60, 12}, {161, 195, 60, 12, -1, {160, 180, 31, 43}}},
                  {200, 195},
                  {},
                  2}),
    [](const ::testing::TestParamInfo<StackCase>& p) { return std::string(p.param.name); });

// A plate near the window's side moves inside it while any of it and of its
// character shows; one over a character wholly off the window, or wider than
// the window, stays.
TEST(PlateLeftInWindowTest, APlateWhoseCharacterShowsMovesInsideIt) {
  const struct {
    const char* why;
    int left, width, reach, left_drawn;
  } cases[] = {
      {"inside", 100, 80, 20, 100},
      {"cut at the left side", -30, 80, 20, 0},
      {"cut at the right side", 750, 80, 20, 720},
      {"touching both sides", 0, 800, 20, 0},
      {"its middle left of the window, its character's side on it", -50, 80, 20, 0},
      {"its middle right of the window, its character's side on it", 790, 20, 10, 780},
      {"its character's side just on the window", -60, 80, 20, 0},
      {"its character wholly left of the window", -61, 80, 20, -61},
      {"its character wholly right of the window", 790, 20, 0, 790},
      {"itself wholly off the window", -90, 80, 60, -90},
      {"wider than the window", -40, 880, 20, -40},
  };
  for (const auto& c : cases) EXPECT_EQ(PlateLeftInWindow(c.left, c.width, 800, c.reach), c.left_drawn) << c.why;
  EXPECT_EQ(PlateLeftInWindow(-30, 80, 0, 20), -30) << "no window size yet";
}

class AltNamesTest : public OverheadFixture {
 protected:
  // Every name drawn this frame and its cell.
  struct Cell {
    std::string text;
    int left, top, right, bottom;
  };
  std::vector<Cell> Cells(const std::vector<std::string>& names) const {
    std::vector<Cell> cells;
    for (const std::string& name : names)
      for (const kittest::TextCall& call : Drawn(name)) cells.push_back({name, call.x, call.y, call.x + call.w, call.y + call.h});
    return cells;
  }
  // Alt held, and the faction marks drawn and measured as the ranking window
  // draws them.
  static void HoldAltWithTheRankingsMarks(social::CNewUIGensRanking& ranking) {
    OverheadNeighbourHooks& hooks = GetOverheadNeighbourHooks();
    hooks.nameKeyHeld = [] { return true; };
    hooks.renderFactionMark = [&ranking](float x, float y, int faction, int level, float bottom) {
      ranking.RenderGensMark(x, y, faction, level, 1, bottom);
    };
    hooks.factionMarkArea = [&ranking](float x, float y, float bottom) {
      const social::GensMarkPlace at = ranking.ScaledGensMarkPlace(x, y, bottom);
      return MarkArea{at.left, at.top, at.width, at.height};
    };
  }
};

TEST_F(AltNamesTest, NpcsACellApartAreNamedWithoutTheirNamesCrossing) {
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  const std::vector<std::vector<std::string>> rows = {{"Ferreiro", "Muralha"}, {"Ferreiro", "Muralha", "Guarda"}};
  for (const std::vector<std::string>& row : rows) {
    SCOPED_TRACE(row.size());
    CGMHeadChat::GetInstance()->Clear();
    for (size_t i = 0; i < row.size(); ++i)
      Place(170 + static_cast<int>(i), kPlateKindNpc, row[i].c_str(), 1000.0f + 100.0f * static_cast<float>(i), 1000.0f);
    text.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> cells = Cells(row);
    ASSERT_EQ(cells.size(), row.size()) << "each name drawn once";
    for (size_t a = 0; a < cells.size(); ++a)
      for (size_t b = a + 1; b < cells.size(); ++b) {
        const Cell& p = cells[a];
        const Cell& q = cells[b];
        const bool cross = p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
        EXPECT_FALSE(cross) << "\"" << p.text << "\" at " << p.left << "," << p.top << " over \"" << q.text << "\" at "
                            << q.left << "," << q.top;
      }
  }
}

// A player named over a monster's life bar drawn this frame (the hero's
// guild line over the javelin thrower's bar beside him): the plate climbs
// above the bar, and with no bar there it keeps its place.
TEST_F(AltNamesTest, APlateClimbsAboveAMonstersLifeBarItWouldCross) {
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  Place(175, kPlateKindPlayer, "Halvard", 1000.0f, 1000.0f);
  ForgetWorldOverlayPlaces();
  text.calls.clear();
  RenderOverheadTexts();
  std::vector<Cell> alone = Cells({"Halvard"});
  ASSERT_EQ(alone.size(), 1u) << "the name is drawn";
  const Cell name = alone.front();
  // The bar's frame across the name's lower half, wider than it.
  const DrawnLifeBar bar{900, name.left - 20, (name.top + name.bottom) / 2, name.right - name.left + 40, 9};
  NoteLifeBarDrawn(bar);
  text.calls.clear();
  RenderOverheadTexts();
  std::vector<Cell> moved = Cells({"Halvard"});
  ForgetWorldOverlayPlaces();
  ASSERT_EQ(moved.size(), 1u) << "the name is drawn";
  EXPECT_LE(moved.front().bottom, bar.top) << "the name at " << moved.front().top << ".." << moved.front().bottom
                                           << " crosses the bar at " << bar.top << ".." << bar.top + bar.height;
  EXPECT_EQ(moved.front().left, name.left) << "the plate climbs straight up";

  // A monster's own plate (a line it says) stands on its own bar.
  world::CHARACTER& wolf = Place(176, kPlateKindMonster, "Lobo", 1400.0f, 1000.0f);
  CGMHeadChat::GetInstance()->AddChat("Lobo", "Auuu", &wolf, kHeadChatBubble);
  text.calls.clear();
  RenderOverheadTexts();
  std::vector<Cell> said = Cells({"Auuu"});
  ASSERT_EQ(said.size(), 1u) << "the wolf's line is drawn";
  NoteLifeBarDrawn({wolf.Key, said.front().left - 20, said.front().top + 2, said.front().right - said.front().left + 40, 9});
  text.calls.clear();
  RenderOverheadTexts();
  std::vector<Cell> again = Cells({"Auuu"});
  ForgetWorldOverlayPlaces();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.front().top, said.front().top) << "a monster's plate keeps its place on its own bar";
}

// Two players named a little apart, the bar over the one on the right drawn
// wide to its left, across both names (as a skin's wide bar over a crowd
// lies): the other player's guild and name climb above it, as over a
// monster's bar; her own plate keeps its place on her own bar.
TEST_F(AltNamesTest, APlateClimbsAboveAnotherPlayersLifeBarButNotItsOwn) {
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  hud::HealthBarOverlay& bars = hud::HealthBarOverlay::GetInstance();
  bars.Clear();
  bars.ResetSkins();
  bars.LoadSkinsFromText(R"({"elements":{"fill":{"texture":"a.png","src":[0,0,100,10]}},
      "player":{"life":[{"element":"fill","layout":[-400,-150,420,300]}]}})");
  Place(175, kPlateKindPlayer, "Halvard", 1000.0f, 1000.0f);
  world::CHARACTER& ann = Place(177, kPlateKindPlayer, "Ann", 1150.0f, 1000.0f);
  bars.SetBar(ann.Key, 1, 100, 0, 0, 0);
  ForgetWorldOverlayPlaces();
  text.calls.clear();
  RenderOverheadTexts();
  const std::vector<Cell> before = Cells({"Halvard", "Ann"});
  ASSERT_EQ(before.size(), 2u) << "both names are drawn";

  ForgetWorldOverlayPlaces();
  hud::RenderHealthBars(-1);
  const std::vector<DrawnLifeBar> drawn = LifeBarsDrawn();
  const auto hers = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnLifeBar& b) { return b.key == ann.Key; });
  ASSERT_NE(hers, drawn.end()) << "her bar is not among the bars the plates keep clear of";
  const DrawnLifeBar bar = *hers;
  const auto crosses = [&bar](const Cell& c) {
    return c.left < bar.left + bar.width && bar.left < c.right && c.top < bar.top + bar.height && bar.top < c.bottom;
  };
  ASSERT_TRUE(crosses(before[0]) && crosses(before[1])) << "the bar does not lie across both names";
  text.calls.clear();
  RenderOverheadTexts();
  const std::vector<Cell> after = Cells({"Halvard", "Ann"});
  ForgetWorldOverlayPlaces();
  bars.Clear();
  bars.ResetSkins();
  ASSERT_EQ(after.size(), 2u) << "both names are drawn";
  EXPECT_FALSE(crosses(after[0])) << "his name at " << after[0].top << ".." << after[0].bottom << " crosses her bar at "
                                  << bar.top << ".." << bar.top + bar.height;
  EXPECT_EQ(after[0].left, before[0].left) << "his plate climbs straight up";
  EXPECT_EQ(after[1].top, before[1].top) << "her plate keeps its place on her own bar";
}

// A player of a faction named beside the life bars of others, as Rival's red
// mark hung over the hero's bar beside him and the hero's blue one over the
// javelin thrower's: a bar that crosses or touches the mark alone, never the
// name, lifts the plate until the mark ends a gap above the bar; the mark
// stays beside the name as it stood, and the plate climbs straight up. Her
// own bar counts as well: her plate stands over it, her mark does not.
TEST_F(AltNamesTest, AFactionMarkKeepsAGapAboveEveryLifeBarAndItsPlateClimbsWithIt) {
  ASSERT_TRUE(kittest::LoadTestTexture(social::kGensMarkAtlasSecond, 256, 256));
  struct Unload {
    ~Unload() { assets::CGlobalBitmap::GetInstance().UnloadImage(social::kGensMarkAtlasSecond, true); }
  } unload;
  social::CNewUIGensRanking ranking;
  HoldAltWithTheRankingsMarks(ranking);
  world::CHARACTER& rival = Place(178, kPlateKindPlayer, "Rival", 1000.0f, 1000.0f);
  rival.GensFamily = 2;
  rival.GensRank = 9;
  struct Mark {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  // The name and its mark as drawn this frame, in window pixels.
  const auto drawnFrame = [&](Cell& name, Mark& mark) {
    text.calls.clear();
    draw.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> names = Cells({"Rival"});
    std::vector<kittest::DrawCall> marks;
    for (const kittest::DrawCall& call : draw.OfKind("bitmap"))
      if (call.texture == social::kGensMarkAtlasSecond) marks.push_back(call);
    ASSERT_EQ(names.size(), 1u) << "the name is drawn";
    ASSERT_EQ(marks.size(), 1u) << "the mark is drawn";
    const float sx = KitScaleX(), sy = KitScaleY();
    name = names.front();
    mark = {marks[0].x * sx, marks[0].y * sy, (marks[0].x + marks[0].w) * sx, (marks[0].y + marks[0].h) * sy};
  };
  ForgetWorldOverlayPlaces();
  Cell name{};
  Mark mark;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(name, mark));
  ASSERT_GT(mark.bottom - mark.top, static_cast<float>(name.bottom - name.top)) << "the mark reaches below the name";
  const int markLeft = static_cast<int>(mark.left), markTop = static_cast<int>(mark.top);
  const int markWidth = static_cast<int>(mark.right - mark.left), markBottom = static_cast<int>(mark.bottom);
  const struct {
    const char* why;
    DrawnLifeBar bar;
  } cases[] = {
      {"another player's bar across the mark's lower half, left of the name",
       {300, markLeft - 40, (markTop + markBottom) / 2, 40 + markWidth / 2, 8}},
      {"a monster's bar touching the mark's tip from below", {301, markLeft, markBottom, markWidth, 9}},
      {"her own bar across the mark", {rival.Key, markLeft - 40, (markTop + markBottom) / 2, 40 + markWidth / 2, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const DrawnLifeBar& bar = c.bar;
    ASSERT_TRUE(bar.left + bar.width <= name.left || bar.top >= name.bottom) << "the bar crosses the name itself";
    ForgetWorldOverlayPlaces();
    NoteLifeBarDrawn(bar);
    Cell lifted{};
    Mark moved;
    ASSERT_NO_FATAL_FAILURE(drawnFrame(lifted, moved));
    ForgetWorldOverlayPlaces();
    EXPECT_GE(static_cast<float>(bar.top) - moved.bottom, 2.0f)
        << "the mark at " << moved.top << ".." << moved.bottom << " reaches the bar at " << bar.top;
    EXPECT_FLOAT_EQ(moved.top - static_cast<float>(lifted.top), mark.top - static_cast<float>(name.top))
        << "the mark keeps its place beside the name";
    EXPECT_FLOAT_EQ(moved.left, mark.left) << "the mark climbs straight up";
    EXPECT_EQ(lifted.left, name.left) << "the plate climbs straight up";
  }
}

// In the wide look a player's long speech in its box above her plate widens
// the plate, not the lines drawn under the box: her faction mark stays beside
// her name as it stood before she spoke, not out at the box's left edge.
TEST_F(AltNamesTest, AFactionMarkStaysBesideTheNameWhileTheSpeechBoxShows) {
  ASSERT_TRUE(kittest::LoadTestTexture(social::kGensMarkAtlasSecond, 256, 256));
  const WideLookScope wide([] { assets::CGlobalBitmap::GetInstance().UnloadImage(social::kGensMarkAtlasSecond, true); });
  social::CNewUIGensRanking ranking;
  HoldAltWithTheRankingsMarks(ranking);
  world::CHARACTER& brynja = Place(181, kPlateKindPlayer, "Brynja", 1000.0f, 1000.0f);
  brynja.GensFamily = 2;
  brynja.GensRank = 9;
  // The left of her name's letters (centred on the plate, 8 pixels each) and
  // of her mark as drawn this frame, in window pixels.
  const auto drawnFrame = [&](float& nameLeft, float& markLeft, float& markRight) {
    text.calls.clear();
    draw.calls.clear();
    RenderOverheadTexts();
    const std::vector<kittest::TextCall> names = Drawn("Brynja");
    std::vector<kittest::DrawCall> marks;
    for (const kittest::DrawCall& call : draw.OfKind("bitmap"))
      if (call.texture == social::kGensMarkAtlasSecond) marks.push_back(call);
    ASSERT_EQ(names.size(), 1u) << "her name is drawn";
    ASSERT_EQ(marks.size(), 1u) << "her mark is drawn";
    ASSERT_EQ(names[0].alignment, 3) << "her name is centred on the plate";
    nameLeft = static_cast<float>(names[0].x) + static_cast<float>(names[0].w - 8 * 6) / 2.0f;
    markLeft = marks[0].x * KitScaleX();
    markRight = (marks[0].x + marks[0].w) * KitScaleX();
  };
  ForgetWorldOverlayPlaces();
  float nameLeft = 0, left = 0, right = 0;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(nameLeft, left, right));
  ASSERT_LE(right, nameLeft + 1.0f) << "the mark stands left of her name";
  const char* words = "ola a todos, que mensagem comprida";  // two lines of the box, each wider than her name
  CGMHeadChat::GetInstance()->AddChat("Brynja", words, &brynja, kHeadChatBubble);
  float speakingLeft = 0, markLeft = 0, markRight = 0;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(speakingLeft, markLeft, markRight));
  ForgetWorldOverlayPlaces();
  ASSERT_FALSE(Drawn("mensagem comprida").empty()) << "her words are drawn in the box";
  EXPECT_NEAR(markLeft - speakingLeft, left - nameLeft, 1.0f)
      << "the mark at " << markLeft << ".." << markRight << " beside her name at " << speakingLeft;
}

// In the wide look a known NPC carries its icon over her name, and the icon
// goes with the plate as a faction mark does: Lia standing before the hero,
// her icon across his life bar while her name lies under the bar, her plate
// climbs until the icon ends a gap above the bar, the icon still over her
// name.
TEST_F(AltNamesTest, AnNpcsIconKeepsAGapAboveALifeBarAndItsPlateClimbsWithIt) {
  const WideLookScope wide([] { assets::CGlobalBitmap::GetInstance().UnloadImage(kNpcIconTexture, true); });
  ASSERT_TRUE(kittest::LoadTestTexture(kNpcIconTexture, 416, 208));
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  world::CHARACTER& lia = Place(179, kPlateKindNpc, "Lia", 1000.0f, 1000.0f);
  lia.MonsterIndex = 251;  // a known NPC: icon 15
  struct Icon {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  // Her name and its icon as drawn this frame, in window pixels.
  const auto drawnFrame = [&](Cell& name, Icon& icon) {
    text.calls.clear();
    draw.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> names = Cells({"Lia"});
    std::vector<kittest::DrawCall> icons;
    for (const kittest::DrawCall& call : draw.Quads())
      if (call.texture == kNpcIconTexture) icons.push_back(call);
    ASSERT_EQ(names.size(), 1u) << "her name is drawn";
    ASSERT_EQ(icons.size(), 1u) << "her icon is drawn";
    const float sx = KitScaleX(), sy = KitScaleY();
    name = names.front();
    icon = {icons[0].x * sx, icons[0].y * sy, (icons[0].x + icons[0].w) * sx, (icons[0].y + icons[0].h) * sy};
  };
  ForgetWorldOverlayPlaces();
  Cell name{};
  Icon icon;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(name, icon));
  ASSERT_LE(icon.bottom, static_cast<float>(name.top)) << "the icon stands over her name";
  // The hero's bar across the icon's lower half, wider than the icon, ending above her name.
  const int barTop = static_cast<int>((icon.top + icon.bottom) / 2);
  const DrawnLifeBar bar{300, static_cast<int>(icon.left) - 30, barTop,
                         static_cast<int>(icon.right - icon.left) + 60, std::min(6, name.top - barTop)};
  ASSERT_GT(bar.height, 0);
  NoteLifeBarDrawn(bar);
  Cell lifted{};
  Icon moved;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(lifted, moved));
  ForgetWorldOverlayPlaces();
  EXPECT_GE(static_cast<float>(bar.top) - moved.bottom, 2.0f)
      << "the icon at " << moved.top << ".." << moved.bottom << " reaches the bar at " << bar.top;
  EXPECT_LE(lifted.bottom, bar.top) << "her name under the icon climbs above the bar too";
  EXPECT_FLOAT_EQ(moved.top - static_cast<float>(lifted.top), icon.top - static_cast<float>(name.top))
      << "the icon keeps its place over her name";
  EXPECT_EQ(lifted.left, name.left) << "the plate climbs straight up";
}

// A player of a guild and a faction named beside a life bar that crosses
// his guild emblem alone, between his shield and his name: the emblem is
// part of the marks drawn with the plate, so the plate climbs until the
// emblem ends a gap above the bar, with the emblem kept beside the name.
TEST_F(AltNamesTest, AGuildEmblemKeepsAGapAboveALifeBarAndItsPlateClimbsWithIt) {
  struct EmblemsOn {
    EmblemsOn() : saved(client::GetClientCustomData().FeatureBlock()), mark(GuildMarkTable()[7]) {
      auto block = saved;
      block[client::ClientCustomData::kFeatureByteOffset + 50] = 1;
      client::GetClientCustomData().SetFeatureBlock(block);
      std::strcpy(GuildMarkTable()[7].guildName, "Wolves");
    }
    ~EmblemsOn() {
      client::GetClientCustomData().SetFeatureBlock(saved);
      GuildMarkTable()[7] = mark;
      assets::CGlobalBitmap::GetInstance().UnloadImage(social::kGensMarkAtlasSecond, true);
    }
    std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved;
    GuildMarkRecord mark;
  } emblems;
  ASSERT_TRUE(kittest::LoadTestTexture(social::kGensMarkAtlasSecond, 256, 256));
  social::CNewUIGensRanking ranking;
  HoldAltWithTheRankingsMarks(ranking);
  world::CHARACTER& lobo = Place(180, kPlateKindPlayer, "Lobo", 1000.0f, 1000.0f);
  lobo.GuildMarkIndex = 7;
  lobo.GuildStatus = 0;
  lobo.GensFamily = 2;
  lobo.GensRank = 9;
  struct Area {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  // His name, his emblem and his shield as drawn this frame, in window pixels.
  const auto drawnFrame = [&](Cell& name, Area& emblem, Area& shield) {
    text.calls.clear();
    draw.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> names = Cells({"Lobo"});
    std::vector<kittest::DrawCall> emblemCalls, shieldCalls;
    for (const kittest::DrawCall& call : draw.OfKind("bitmap")) {
      if (call.texture == assets::BITMAP_GUILD) emblemCalls.push_back(call);
      if (call.texture == social::kGensMarkAtlasSecond) shieldCalls.push_back(call);
    }
    ASSERT_EQ(names.size(), 1u) << "his name is drawn";
    ASSERT_EQ(emblemCalls.size(), 1u) << "his emblem is drawn";
    ASSERT_EQ(shieldCalls.size(), 1u) << "his shield is drawn";
    const float sx = KitScaleX(), sy = KitScaleY();
    name = names.front();
    const auto pixels = [&](const kittest::DrawCall& c) {
      return Area{c.x * sx, c.y * sy, (c.x + c.w) * sx, (c.y + c.h) * sy};
    };
    emblem = pixels(emblemCalls[0]);
    shield = pixels(shieldCalls[0]);
  };
  ForgetWorldOverlayPlaces();
  Cell name{};
  Area emblem, shield;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(name, emblem, shield));
  ASSERT_LE(emblem.right, static_cast<float>(name.left)) << "the emblem stands left of his name";
  ASSERT_GT(emblem.left, shield.right - 2.0f) << "and right of his shield";
  // A bar in the emblem's columns alone, across its lower half, farther from
  // the shield than the gap a mark keeps.
  const int barLeft = static_cast<int>(std::ceil(shield.right)) + 3;
  const int barTop = static_cast<int>((emblem.top + emblem.bottom) / 2);
  const DrawnLifeBar bar{300, barLeft, barTop, static_cast<int>(emblem.right) - barLeft, 4};
  ASSERT_GT(bar.width, 0);
  NoteLifeBarDrawn(bar);
  Cell lifted{};
  Area moved, movedShield;
  ASSERT_NO_FATAL_FAILURE(drawnFrame(lifted, moved, movedShield));
  ForgetWorldOverlayPlaces();
  EXPECT_GE(static_cast<float>(bar.top) - moved.bottom, 2.0f)
      << "the emblem at " << moved.top << ".." << moved.bottom << " reaches the bar at " << bar.top;
  EXPECT_FLOAT_EQ(moved.top - static_cast<float>(lifted.top), emblem.top - static_cast<float>(name.top))
      << "the emblem keeps its place beside his name";
  EXPECT_FLOAT_EQ(movedShield.top - moved.top, shield.top - emblem.top) << "and his shield beside it";
  EXPECT_EQ(lifted.left, name.left) << "the plate climbs straight up";
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest

namespace qx::ui::overhead::overheadtest {
namespace {

// An NPC named with Alt held under a panel of the interface, as the hero at
// 131,115 of the demo valley sees the quest giver two cells ahead, straight
// above him on the window, just under the boss bar: the panel counts against
// the name where it is drawn (an NPC's name sits lower than its plate's top,
// and the room above it holds nothing), a name the panel only touches moves
// off it, and one it covers stays hidden.
TEST_F(AltNamesTest, AnNpcsNameUnderAPanelIsDrawnWhereThePanelLeavesRoomForIt) {
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  Place(178, kPlateKindNpc, "Lia", 1000.0f, 1000.0f);
  BeginWorldOverlays();
  text.calls.clear();
  RenderOverheadTexts();
  const std::vector<Cell> alone = Cells({"Lia"});
  ASSERT_EQ(alone.size(), 1u) << "the name is drawn";
  const Cell name = alone.front();
  const int width = name.right - name.left + 40, line = name.bottom - name.top;
  struct PanelCase {
    const char* why;
    int top, bottom;  // the panel's rows (pixels), as wide as the name and more
    bool drawn;
    int drawnTop;  // where the name's line then starts, give or take the pixel kept off the panel
  } cases[] = {
      {"a panel ending above the name leaves it where it stands", name.top - 30, name.top - 2, true, name.top},
      {"a panel across the name's top moves it just below", name.top - 30, name.top + line / 2, true,
       name.top + line / 2},
      {"a panel over the whole name hides it", name.top - 30, name.bottom + 30, false, 0},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.why);
    NoteInterfaceArea("boss bar", {name.left - 20, c.top, width, c.bottom - c.top});
    BeginWorldOverlays();
    text.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> cells = Cells({"Lia"});
    BeginWorldOverlays();
    if (!c.drawn) {
      EXPECT_TRUE(cells.empty()) << "the name is drawn at " << cells.front().top << " under the panel";
      continue;
    }
    ASSERT_EQ(cells.size(), 1u) << "the name is not drawn";
    EXPECT_GE(cells.front().top, c.bottom) << "the name crosses the panel";
    EXPECT_LE(cells.front().top, c.drawnTop + 1) << "the name moves farther than off the panel";
    EXPECT_EQ(cells.front().left, name.left) << "the name moves straight down";
  }
}

// In the wide look the quest giver carries her icon over her name, and the
// boss bar across the icon's top alone moves the two off it together: her
// plate would otherwise stay hidden for its icon.
TEST_F(AltNamesTest, AnNpcsIconUnderAPanelMovesOffItWithHerName) {
  const WideLookScope wide([] {
    assets::CGlobalBitmap::GetInstance().UnloadImage(kNpcIconTexture, true);
    BeginWorldOverlays();
  });
  ASSERT_TRUE(kittest::LoadTestTexture(kNpcIconTexture, 416, 208));
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  world::CHARACTER& lia = Place(179, kPlateKindNpc, "Lia", 1000.0f, 1000.0f);
  lia.MonsterIndex = 251;  // a known NPC: icon 15
  // Her name and its icon as drawn this frame (window pixels); false when either is missing.
  const auto drawnFrame = [&](Cell& name, kittest::DrawCall& icon) {
    text.calls.clear();
    draw.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> names = Cells({"Lia"});
    std::vector<kittest::DrawCall> icons;
    for (const kittest::DrawCall& call : draw.Quads())
      if (call.texture == kNpcIconTexture) icons.push_back(call);
    if (names.size() != 1 || icons.size() != 1) return false;
    name = names.front();
    icon = icons.front();
    return true;
  };
  BeginWorldOverlays();
  Cell name{};
  kittest::DrawCall icon{};
  ASSERT_TRUE(drawnFrame(name, icon)) << "her name and icon are drawn";
  const int panelBottom = static_cast<int>(icon.y) + 6;
  NoteInterfaceArea("boss bar", {name.left - 40, panelBottom - 40, name.right - name.left + 80, 40});
  BeginWorldOverlays();
  Cell moved{};
  kittest::DrawCall movedIcon{};
  ASSERT_TRUE(drawnFrame(moved, movedIcon)) << "her plate is hidden for its icon under the panel";
  EXPECT_GE(movedIcon.y, static_cast<float>(panelBottom)) << "the icon still crosses the panel";
  EXPECT_FLOAT_EQ(movedIcon.y - static_cast<float>(moved.top), icon.y - static_cast<float>(name.top))
      << "the icon keeps its place over her name";
  EXPECT_EQ(moved.left, name.left) << "the plate moves straight down";
}

// In the wide look, with Alt held, the hero's speech box is translucent
// black: a name drawn over it is read across his words. Another character
// standing behind him, her name falling in his box, climbs above the box;
// with the boss bar over the place she climbs to, she cannot move off the
// bar onto his words: her name is not drawn there. It moved off the bar
// by its height and was drawn across his second line.
TEST_F(AltNamesTest, NamesKeepClearOfTheHerosSpeechBoxUnderTheBossBarToo) {
  const WideLookScope wide([] {
    ForgetWorldOverlayPlaces();
    BeginWorldOverlays();
  });
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  const struct {
    int kind;
    const char* name;
  } others[] = {{kPlateKindPlayer, "Brisa"}, {kPlateKindNpc, "Ferreiro"}};
  for (const auto& other : others) {
    for (const bool bossBar : {false, true}) {
      SCOPED_TRACE(std::string(other.name) + (bossBar ? ", the boss bar over the box" : ", nothing over the box"));
      CGMHeadChat::GetInstance()->Clear();
      BeginWorldOverlays();
      world::CHARACTER& hero = Place(175, kPlateKindPlayer, "Halvard", 1000.0f, 1000.0f);
      world::Hero = &hero;
      Place(176, other.kind, other.name, 1000.0f, 1200.0f);
      CGMHeadChat::GetInstance()->AddChat("Halvard", "ola a todos, vamos juntos", &hero, kHeadChatBubble);
      const auto frame = [&](Cell& box, std::vector<Cell>& names) {
        ForgetWorldOverlayPlaces();
        text.calls.clear();
        draw.calls.clear();
        RenderOverheadTexts();
        const std::vector<Cell> said = Cells({"ola a todos, "});
        ASSERT_EQ(said.size(), 1u) << "his words are drawn";
        const Cell& words = said.front();
        bool found = false;
        for (const kittest::DrawCall& r : draw.OfKind("rect"))
          if (!found && r.x <= words.left && r.x + r.w >= words.right && r.y <= words.top && r.y + r.h >= words.bottom) {
            box = {"box", static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w),
                   static_cast<int>(r.y + r.h)};
            found = true;
          }
        ASSERT_TRUE(found) << "no box round his words";
        names = Cells({other.name});
      };
      Cell box{};
      std::vector<Cell> names;
      ASSERT_NO_FATAL_FAILURE(frame(box, names));
      ASSERT_EQ(names.size(), 1u) << "her name is drawn";
      if (bossBar) {
        // The bar ends two pixels above the box, across the name's lower rows.
        NoteInterfaceArea("boss bar", {box.left - 40, 0, box.right - box.left + 80, box.top - 2});
        BeginWorldOverlays();
        ASSERT_NO_FATAL_FAILURE(frame(box, names));
      }
      for (const Cell& name : names) {
        const bool cross =
            name.left < box.right && box.left < name.right && name.top < box.bottom && box.top < name.bottom;
        EXPECT_FALSE(cross) << "her name at " << name.left << "," << name.top << ".." << name.right << ","
                            << name.bottom << " lies on his box at " << box.left << "," << box.top << ".."
                            << box.right << "," << box.bottom;
      }
    }
  }
}

// In the wide look the hero's speech stands in its box above his plate, and
// the life bars are drawn before the plates: a monster's bar across the box
// would show through its translucent black over the words. The box goes with
// the plate, which climbs above the bar as it climbs above a bar crossing
// its name, and his own bar, under his name, holds nothing back.
TEST_F(AltNamesTest, TheHerosSpeechBoxClimbsAboveAMonstersLifeBarItWouldCross) {
  const WideLookScope wide([] { ForgetWorldOverlayPlaces(); });
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  world::CHARACTER& hero = Place(175, kPlateKindPlayer, "Halvard", 1000.0f, 1000.0f);
  CGMHeadChat::GetInstance()->AddChat("Halvard", "ola a todos", &hero, kHeadChatBubble);
  // The words' box, as drawn this frame: the translucent rectangle round the line.
  const auto drawnBox = [&](Cell& words, kittest::DrawCall& box) {
    text.calls.clear();
    draw.calls.clear();
    RenderOverheadTexts();
    const std::vector<Cell> said = Cells({"ola a todos"});
    ASSERT_EQ(said.size(), 1u) << "his words are drawn";
    words = said.front();
    const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
    const auto round = std::find_if(rects.begin(), rects.end(), [&](const kittest::DrawCall& r) {
      return r.x <= words.left && r.x + r.w >= words.right && r.y <= words.top && r.y + r.h >= words.bottom;
    });
    ASSERT_NE(round, rects.end()) << "no box round his words";
    box = *round;
  };
  ForgetWorldOverlayPlaces();
  Cell words{};
  kittest::DrawCall box{};
  ASSERT_NO_FATAL_FAILURE(drawnBox(words, box));
  const std::vector<Cell> named = Cells({"Halvard"});
  ASSERT_EQ(named.size(), 1u);
  // A wolf's bar across the box's middle, wider than it, well above his name;
  // his own bar under his name.
  const DrawnLifeBar wolfBar{900, static_cast<int>(box.x) - 20, static_cast<int>(box.y + box.h / 2),
                             static_cast<int>(box.w) + 40, 9};
  NoteLifeBarDrawn(wolfBar);
  NoteLifeBarDrawn({hero.Key, named.front().left - 10, named.front().bottom + 2, 100, 9});
  Cell lifted{};
  kittest::DrawCall moved{};
  ASSERT_NO_FATAL_FAILURE(drawnBox(lifted, moved));
  const std::vector<Cell> renamed = Cells({"Halvard"});
  ForgetWorldOverlayPlaces();
  EXPECT_LE(moved.y + moved.h, static_cast<float>(wolfBar.top))
      << "the box at " << moved.y << ".." << moved.y + moved.h << " crosses the wolf's bar at " << wolfBar.top << ".."
      << wolfBar.top + wolfBar.height;
  EXPECT_FLOAT_EQ(moved.x, box.x) << "the box climbs straight up";
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_EQ(renamed.front().top - lifted.top, named.front().top - words.top) << "the box keeps its place over his name";
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest
