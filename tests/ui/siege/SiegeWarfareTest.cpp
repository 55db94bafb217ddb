// The castle siege HUD (52) in the window system: the view each role gets,
// the map window that follows the hero at both zooms, the countdown on the
// injectable clock, the see-through steps, the group orders and battle
// skills, and the commander's group orders as clicks send them.
#include "ui/siege/SiegeWarfare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/FakeClockService.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HudMetrics.h"
#include "ui/siege/SiegeWarCommander.h"
#include "world/CharacterLookup.h"
#include "world/maps/MapManager.h"
#include "world/maps/SiegeState.h"
#include "world/session/GuildCache.h"

namespace qx::ui::kittest {
namespace siege_warfare_test {

using Bytes = std::vector<uint8_t>;

// AddGuild and SetGuildInfo must get the same key, or the name would not land in the entry whose
// index the hero carries.
constexpr int kGuildKey = 41;

// Builds the HUD in the window system and plays it with a hero whose role, place and guild each
// test sets. The active map, the battle flag and the guild cache are shared by the whole process,
// so SetUp saves or clears them and TearDown undoes the changes. Tests usually call Role first,
// then place the hero and run a Frame, and after that read the view or its drawings.
class SiegeWarfareTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    keptWorld_ = world::GetMapManager().WorldActive;
    // The HUD draws in the siege world alone, and with another map active the render tests would
    // find no texts or pictures.
    world::GetMapManager().WorldActive = 30;
    world::SetSiegeBattleState(false);
    world::CGuildCache::Instance().Clear();
    // Registration has to come before SetUpShopWindows, since the HUD is looked up in the finished
    // window system right after it.
    RegisterSiegeWarfareWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    hud_ = GetSiegeWarfare();
    ASSERT_NE(hud_, nullptr);
    ASSERT_EQ(hud_, System().GetWindow(kSiegeWarfareWindowId));
    Sent();
  }
  void TearDown() override {
    SetWindowMaker(kSiegeWarfareWindowId, {});
    TearDownShopWindows();
    world::SetSiegeBattleState(false);
    world::CGuildCache::Instance().Clear();
    world::GetMapManager().WorldActive = keptWorld_;
  }
  // The hero's side mark, guild status and guild (a union name when given),
  // then the view built for him.
  void Role(int mark, int status, int guildIndex = -1, const char* unionName = nullptr) {
    world::CHARACTER& hero = *world::Hero;
    hero.CostumeKind = static_cast<uint8_t>(mark);
    hero.GuildStatus = static_cast<uint8_t>(status);
    hero.GuildMarkIndex = static_cast<int16_t>(guildIndex);
    // An index within the cache's range just asks for a guild: the real index comes from AddGuild
    // and replaces it below. The values -1 and 2000 skip this and reach the HUD as they are, with
    // no cached name behind them.
    if (guildIndex >= 0 && guildIndex < 2000) {
      world::CGuildCache& cache = world::CGuildCache::Instance();
      cache.Clear();
      const int index = cache.AddGuild(kGuildKey);
      uint8_t name[8] = {'L', 'o', 'b', 'o', 's'};
      uint8_t unionBytes[8] = {};
      // The field is eight bytes and zeroed beforehand, so a shorter name ends in zeros. A union
      // name passed to Role must not be longer than that.
      if (unionName != nullptr) std::memcpy(unionBytes, unionName, std::strlen(unionName));
      const uint8_t mark64[32] = {};
      cache.SetGuildInfo(kGuildKey, name, unionBytes, mark64);
      hero.GuildMarkIndex = static_cast<int16_t>(index);
    }
    // The order matters: the old view goes first, then the guild is copied, and InitView picks the
    // new view from what was copied. Pointers and references to the previous view are not valid
    // after this.
    hud_->ResetView();
    hud_->CopyHeroGuild(hero.GuildMarkIndex, hero.GuildStatus);
    hud_->InitView();
  }
  void HeroAt(int x, int y) {
    world::Hero->PositionX = x;
    world::Hero->PositionY = y;
  }
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> bodies;
    for (const ChatRequest& r : Sent()) {
      Bytes body{r.head};
      body.insert(body.end(), r.data.begin(), r.data.end());
      bodies.push_back(body);
    }
    return bodies;
  }
  // Aims at the middle of the button, wherever the view has placed it at that moment.
  static void ClickButton(CNewUIButton& b) { ClickAt(b.GetX() + b.GetWidth() / 2, b.GetY() + b.GetHeight() / 2); }
  // The texts the view draws in one render.
  std::vector<std::string> RenderedTexts() {
    // Both recorders are emptied first, so the result, and the later counts of BitmapsOf and
    // DotsAt, cover this one render. Rendering is not free of effects: on a logic tick it also
    // takes one blink from a group order.
    text.calls.clear();
    draw.calls.clear();
    hud_->Render();
    std::vector<std::string> out;
    for (const TextCall& call : text.calls) out.push_back(call.text);
    return out;
  }
  int BitmapsOf(int32_t texture) const {
    int n = 0;
    for (const DrawCall& call : draw.calls) n += call.kind == "bitmap" && call.texture == texture ? 1 : 0;
    return n;
  }
  // The floats are compared exactly, which works because the expected points are whole pixels
  // converted from int.
  int DotsAt(float x, float y) const {
    int n = 0;
    for (const DrawCall& call : draw.calls) n += call.kind == "rect" && call.x == x && call.y == y ? 1 : 0;
    return n;
  }

  // Time stands still unless a test moves tickCount, and logicTick decides whether a render counts
  // as a logic tick.
  test::FakeClockService clock_;
  CNewUISiegeWarfare* hud_ = nullptr;
  int keptWorld_ = -1;
};

// The HUD's timer clears the look-6 HUD's orbs and bars: its box never
// meets the art; beside the art (a wide screen) and in the classic looks it
// stays under the map, on the 51-unit frame at the bottom.
TEST(SiegeHudPlaceTest, TheTimerClearsTheHudArt) {
  struct Case {
    const char* name;
    float width, height;
    int look;
  };
  const Case cases[] = {
      {"800 x 600", 800, 600, 6}, {"1024 x 768", 1024, 768, 6}, {"a wide 1280 x 600", 1280, 600, 6},
      {"a classic look", 800, 600, 0},
  };
  int moved = 0;
  for (const Case& c : cases) {
    const hud::HudMetrics m = hud::ComputeHudMetrics(0.5352f, c.width, c.height);
    const float artRight = m.left + m.width;
    const int y = static_cast<int>(c.height) - kSiegeHudHeight;
    // At the right edge, and moved left by a window in the right column.
    for (const int x : {static_cast<int>(c.width) - kSiegeHudWidth, static_cast<int>(c.width) - 190 - kSiegeHudWidth}) {
      const SiegeTimerPlace t = SiegeTimerPlaceFor(x, y, c.look, m.left, artRight, m.top);
      // The usual place of the timer is 20 to the right of and 158 below the HUD's corner.
      const bool under = t.x == x + 20 && t.y == y + 158;
      // The boxes overlap sideways when each starts before the other ends. Downwards one test is
      // enough, because the art reaches to the bottom of the screen.
      const bool meetsArt = t.x < artRight && t.x + kSiegeTimerWidth > m.left && t.y + kSiegeTimerHeight > m.top;
      if (c.look == 6) {
        EXPECT_FALSE(meetsArt) << c.name << ", x " << x << ": the timer meets the HUD";
      } else {
        EXPECT_TRUE(under) << c.name << ", x " << x;
      }
      if (under) {
        // This ties the constants together: the HUD's height must equal 158, the timer's height
        // and the 51 units of the bottom frame added up.
        EXPECT_EQ(t.y + kSiegeTimerHeight, static_cast<int>(c.height) - 51) << c.name << ", x " << x;
      } else {
        ++moved;
        // A moved timer ends at or before the map's left edge, so it does not cover the map
        // either.
        EXPECT_LE(t.x + kSiegeTimerWidth, x) << c.name << ", x " << x << ": beside the map";
        EXPECT_GE(t.y + kSiegeTimerHeight, static_cast<int>(m.top) - 4) << c.name << ", x " << x << ": right over the art";
      }
    }
  }
  // Without a lower bound, the checks for a moved timer could pass simply because no case ever
  // reached them.
  EXPECT_GE(moved, 3) << "800 x 600 and 1024 x 768 move the timer off the art";
}

TEST_F(SiegeWarfareTest, TheViewFollowsTheHeroRoleMarkAndUnion) {
  struct Case {
    const char* what;
    int mark, status, guild;
    const char* unionName;
    SiegeViewKind kind;
    bool hasRole;
  };
  // A commander needs status 128, a side mark and either no union or a union of his own guild's
  // name. At index 2000 no guild name or union can be looked up, and the master still commands.
  // Status 0, a wrong mark or no guild leaves an observer.
  const Case cases[] = {
      {"a master of his own guild", 6, 128, 0, nullptr, SiegeViewKind::kCommander, true},
      {"a master whose union carries his guild's name", 7, 128, 0, "Lobos", SiegeViewKind::kCommander, true},
      {"a master whose union is led by another guild", 8, 128, 0, "Corvos", SiegeViewKind::kSoldier, true},
      {"a master of a guild index of 2000 or more", 12, 128, 2000, nullptr, SiegeViewKind::kCommander, true},
      {"an assistant master", 6, 32, 0, nullptr, SiegeViewKind::kSoldier, true},
      {"a battle master", 12, 64, 0, nullptr, SiegeViewKind::kSoldier, true},
      {"a plain member (guild status 0)", 6, 0, 0, nullptr, SiegeViewKind::kObserver, false},
      {"a master without a siege side mark", 3, 128, 0, nullptr, SiegeViewKind::kObserver, false},
      {"no guild", 6, 255, -1, nullptr, SiegeViewKind::kObserver, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Role(c.mark, c.status, c.guild, c.unionName);
    EXPECT_EQ(hud_->ViewKind(), c.kind);
    EXPECT_EQ(hud_->HasRole(), c.hasRole);
    // Even the observer has a view; a null view comes from ResetView alone in this test.
    ASSERT_NE(hud_->View(), nullptr);
    EXPECT_TRUE(hud_->IsVisible());
    EXPECT_EQ(hud_->Commander() != nullptr, c.kind == SiegeViewKind::kCommander);
  }
  hud_->ResetView();
  EXPECT_EQ(hud_->View(), nullptr);
  EXPECT_EQ(hud_->ViewKind(), SiegeViewKind::kNone);
  EXPECT_TRUE(RenderedTexts().empty()) << "without a view the HUD draws nothing";
}

TEST_F(SiegeWarfareTest, TheMapWindowFollowsTheHeroAndStopsAtTheCastleEdges) {
  // Status 255 gives the plain observer view, so no command buttons or battle skills get in the
  // way of the map clicks.
  Role(6, 255);
  CNewUISiegeWarBase& view = *hud_->View();
  const int mx = view.MapX(), my = view.MapY();
  EXPECT_EQ(mx, hud_->X() + 25);
  EXPECT_EQ(my, hud_->Y() + 28);
  struct Case {
    int x, y, zoom;
    int ox, oy, dotX, dotY;
    float u, v;
  };
  // At zoom 1 the square shows 128 of 256 cells with the hero in the middle: ox = 100 - 64 = 36,
  // and since y grows upwards, oy = 256 - 100 - 64 = 92. Both offsets stay within 0 to 128, so at
  // (250, 10) the dot moves instead, to 250 - 128 = 122 and 246 - 128 = 118. At zoom 2 the offsets
  // are 0 and the places are halved: 100 / 2 = 50, 156 / 2 = 78.
  const Case cases[] = {
      {100, 100, 1, 36, 92, 64, 64, 36.0f / 256, 92.0f / 256},
      {250, 10, 1, 128, 128, 122, 118, 0.5f, 0.5f},  // beyond x 192 and below y 64 the window stops
      {30, 240, 1, 0, 0, 30, 16, 0.0f, 0.0f},
      {100, 100, 2, 0, 0, 50, 78, 0.0f, 0.0f},  // the whole castle, the hero at his true place
      {250, 10, 2, 0, 0, 125, 123, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " zoom " << c.zoom);
    // The corner toggles and the zoom carries over from the previous case, so it is clicked just
    // when the zoom differs.
    if (view.Zoom() != c.zoom) ClickAt(static_cast<float>(hud_->X() + 140), static_cast<float>(hud_->Y() + 12));
    ASSERT_EQ(view.Zoom(), c.zoom) << "the zoom corner toggles the zoom";
    HeroAt(c.x, c.y);
    // The view works out its offsets from the hero's place during a frame, so moving him alone
    // changes nothing yet.
    Frame();
    EXPECT_EQ(view.OffsetX(), c.ox);
    EXPECT_EQ(view.OffsetY(), c.oy);
    EXPECT_EQ(view.HeroDotX(), mx + c.dotX);
    EXPECT_EQ(view.HeroDotY(), my + c.dotY);
    EXPECT_FLOAT_EQ(view.TextureU(), c.u);
    EXPECT_FLOAT_EQ(view.TextureV(), c.v);
    RenderedTexts();
    bool mapDrawn = false;
    for (const DrawCall& call : draw.calls) {
      if (call.kind != "bitmap" || call.texture != kSiegeMapPicture) continue;
      mapDrawn = true;
      // Zoom 1 shows 128 of the picture's 256 cells, which is a texture width of 0.5.
      EXPECT_FLOAT_EQ(call.uw, 0.5f * static_cast<float>(c.zoom)) << "zoom 2 spans the whole picture";
      EXPECT_FLOAT_EQ(call.u, c.u);
    }
    EXPECT_TRUE(mapDrawn);
  }
  world::GetMapManager().WorldActive = 3;
  EXPECT_TRUE(RenderedTexts().empty());
  EXPECT_EQ(BitmapsOf(kSiegeMapPicture), 0) << "outside the siege world nothing is drawn";
}

TEST_F(SiegeWarfareTest, TheCountdownTakesAMinuteAtATimeAndBorrowsAnHourOnALaterFrame) {
  Role(6, 255);
  world::SetSiegeBattleState(true);
  clock_.tickCount = 5000;
  // Setting the time starts a fresh minute at the current tick, hence the full 60000 ms left.
  hud_->SetBattleTime(2, 0);
  EXPECT_EQ(hud_->MsLeft(), 60000);
  struct Step {
    uint32_t advanceMs;
    int hours, minutes;
    const char* clock;
  };
  // The colon blinks each half second of world time; the times are read with it shown.
  const Step steps[] = {
      {59999, 2, 0, "2:00"}, {1, 1, 60, "1:60"}, {0, 1, 59, "1:59"}, {60000, 1, 58, "1:58"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clock);
    clock_.tickCount += s.advanceMs;
    Frame();
    EXPECT_EQ(hud_->Hours(), s.hours);
    EXPECT_EQ(hud_->Minutes(), s.minutes);
    EXPECT_EQ(hud_->View()->ShownHours(), s.hours);
    EXPECT_EQ(hud_->View()->ShownMinutes(), s.minutes);
    const std::vector<std::string> texts = RenderedTexts();
    std::string shown;
    for (const std::string& t : texts)
      if (t.size() == 4 && (t[1] == ':' || t[1] == ' ')) shown = t;
    std::string expected = s.clock;
    // Whether the colon is lit depends on the world time, so a blank in its place is accepted and
    // the expected text is changed to match.
    if (shown.find(' ') != std::string::npos) expected[expected.find(':')] = ' ';
    EXPECT_EQ(shown, expected);
  }
  // The end holds at 0:00.
  hud_->SetBattleTime(0, 0);
  clock_.tickCount += 60000;
  Frame();
  // A second minute runs out at 0:00, which would send the numbers below zero if the borrowing did
  // not stop there.
  clock_.tickCount += 60000;
  Frame();
  EXPECT_EQ(hud_->Hours(), 0);
  EXPECT_EQ(hud_->Minutes(), 0);
  // Without the battle the clock stands still and is not drawn.
  hud_->SetBattleTime(1, 30);
  world::SetSiegeBattleState(false);
  // Two full minutes pass and a frame runs, yet the 30 minutes below must not move.
  clock_.tickCount += 120000;
  Frame();
  EXPECT_EQ(hud_->Minutes(), 30);
  for (const std::string& t : RenderedTexts()) EXPECT_EQ(t.find("1:3"), std::string::npos) << t;
}

TEST_F(SiegeWarfareTest, TheSeeThroughButtonStepsTheAlphaDownAndBackToFull) {
  Role(6, 255);
  CNewUISiegeWarBase& view = *hud_->View();
  EXPECT_EQ(view.ClearnessButton().GetName(), "100");
  std::vector<std::string> captions;
  // Six clicks make one full round: five steps of ten from 100 down to 50, and then the jump back
  // to 100.
  for (int i = 0; i < 6; ++i) {
    ClickButton(view.ClearnessButton());
    captions.push_back(view.ClearnessButton().GetName());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"90", "80", "70", "60", "50", "100"}));
  EXPECT_FLOAT_EQ(view.Alpha(), 1.0f);
}

TEST_F(SiegeWarfareTest, GroupOrdersBlinkOnLogicTicksAndOnlyKnownGroupsAndCommandsShow) {
  Role(6, 32, 0);
  // With the hero at (128, 128) the square begins at cell 64 on both axes, so the orders near 120
  // and 130 lie inside it and (0, 0) does not.
  HeroAt(128, 128);
  Frame();
  CNewUISiegeWarBase& view = *hud_->View();
  hud_->SetGroupOrder(7, 120, 120, 0);
  hud_->SetGroupOrder(1, 130, 130, 1);
  // The order is accepted for group 2, but command 3 has no icon, so it must not show up as an
  // attack or a wait.
  hud_->SetGroupOrder(2, 128, 128, 3);
  for (int g = 0; g < kSiegeGroups; ++g) EXPECT_NE(view.Order(g).group, 7) << "group 7 is ignored";
  EXPECT_EQ(view.Order(1).blink, kSiegeOrderBlink);
  // This render is needed for its count as much as for its drawings: it takes the one blink that
  // is checked below.
  RenderedTexts();
  EXPECT_EQ(BitmapsOf(kSiegeDefenceIcon), 1) << "the defence order of group 2";
  EXPECT_EQ(BitmapsOf(kSiegeAttackIcon) + BitmapsOf(kSiegeWaitIcon), 0) << "command 3 is hidden";
  EXPECT_EQ(view.Order(1).blink, kSiegeOrderBlink - 1) << "a logic tick takes one blink";
  // With the logic tick off, a further render must leave the blink alone, so drawing more often
  // does not make an order fade sooner.
  clock_.logicTick = false;
  RenderedTexts();
  EXPECT_EQ(view.Order(1).blink, kSiegeOrderBlink - 1);
  // An order outside the visible square is not drawn.
  hud_->SetGroupOrder(1, 0, 0, 1);
  RenderedTexts();
  // The new order has replaced the one group 1 had at (130, 130), so no defence icon is left in
  // the square.
  EXPECT_EQ(BitmapsOf(kSiegeDefenceIcon), 0);
}

TEST_F(SiegeWarfareTest, BattleSkillsFollowTheGuildStatusAndTheWheelWalksThem) {
  struct Case {
    int status, heroClass;
    std::vector<int> skills;
  };
  // Status 32 gets skills 67 to 69, while 64 and 128 get 70 and 71. With status 128, class 4 adds
  // 72. A hero without a guild gets an empty list, and the rest of the loop is skipped for him.
  const Case cases[] = {
      {32, 0, {67, 68, 69}}, {64, 0, {70, 71}}, {128, 0, {70, 71}}, {128, 4, {70, 71, 72}}, {255, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << c.status << " class " << c.heroClass);
    // The class has to be set before StartBattleSkills, which picks the list by status and class.
    world::Hero->Class = static_cast<uint8_t>(c.heroClass);
    Role(6, c.status, c.status == 255 ? -1 : 0);
    world::SetSiegeBattleState(true);
    hud_->StartBattleSkills();
    CNewUISiegeWarBase& view = *hud_->View();
    EXPECT_EQ(view.HasBattleSkills(), !c.skills.empty());
    ASSERT_EQ(view.BattleSkillCount(), static_cast<int>(c.skills.size()));
    if (c.skills.empty()) continue;
    EXPECT_EQ(world::Hero->SiegeSkill, c.skills.front());
    // The wheel over the skill frame.
    MoveMouse(static_cast<float>(hud_->X() + 30), static_cast<float>(hud_->Y() - 45));
    std::vector<int> walked{view.CurrentBattleSkill()};
    // One turn more than there are steps between the skills: with {70, 71} the walk reads 70, 71,
    // 71, which shows that it does not start over from the first.
    for (size_t i = 0; i < c.skills.size(); ++i) {
      client::WheelSteps = -1;
      Frame();
      // The steps are set back to 0, so the same turn is not left over for another window or the
      // next frame.
      EXPECT_EQ(client::WheelSteps, 0) << "the HUD takes the wheel";
      walked.push_back(view.CurrentBattleSkill());
    }
    std::vector<int> expected = c.skills;
    expected.push_back(c.skills.back());  // the end stays on the last one
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(world::Hero->SiegeSkill, c.skills.back());
    ClickButton(view.SkillUpButton());
    // The button goes one back from the last skill. Each list that gets this far has at least two
    // entries, so the index is valid.
    EXPECT_EQ(view.CurrentBattleSkill(), c.skills[c.skills.size() - 2]);
    hud_->ClearBattleSkills();
    EXPECT_FALSE(view.HasBattleSkills());
    world::SetSiegeBattleState(false);
  }
  // The hero is a shared object and TearDown does not reset his class.
  world::Hero->Class = 0;
}

// Adds a guild master to the siege fixture, so the view is the commander's and his group and
// command buttons exist.
class SiegeCommanderTest : public SiegeWarfareTest {
 protected:
  void SetUp() override {
    SiegeWarfareTest::SetUp();
    // An ASSERT that failed in the base SetUp ended just that function. Without this check Role
    // would go on to use a HUD that may be null.
    if (HasFatalFailure()) return;
    Role(6, 128, 0);
    commander_ = hud_->Commander();
    ASSERT_NE(commander_, nullptr);
  }
  // Belongs to the view that Role built in SetUp. Another Role call drops that view, so a test has
  // to ask hud_->Commander() again afterwards.
  CNewUISiegeWarCommander* commander_ = nullptr;
};

TEST_F(SiegeCommanderTest, AGroupACommandAndAMapClickSendTheOrderAndKeepTheGroup) {
  HeroAt(100, 100);
  // The frame brings the map offsets up to date with the hero's new place, and the cell of the
  // click further down is worked out from them.
  Frame();
  ClickButton(commander_->GroupButton(2));
  ClickButton(commander_->GroupButton(2));
  ASSERT_EQ(commander_->SelectedGroup(), -1) << "the selected group's button deselects it";
  ClickButton(commander_->CommandButton(1));
  EXPECT_EQ(commander_->ChosenCommand(), -1) << "a command button without a group does nothing";
  ClickButton(commander_->GroupButton(2));
  EXPECT_EQ(commander_->SelectedGroup(), 2);
  ClickButton(commander_->CommandButton(1));
  EXPECT_EQ(commander_->ChosenCommand(), 1);
  const CNewUISiegeWarBase& view = *hud_->View();
  // (ox 36, oy 92) + the point within the map; y counts upwards.
  ClickAt(static_cast<float>(view.MapX() + 10), static_cast<float>(view.MapY() + 20));
  // The bytes after the head are group, x, y and command. The click at (10, 20) gives x = 36 + 10
  // = 46 and y = 256 - (92 + 20) = 144.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, 0x1D, 2, 46, 144, 1}}));
  EXPECT_EQ(commander_->ChosenCommand(), -1) << "the order drops the command";
  EXPECT_EQ(commander_->SelectedGroup(), 2) << "and keeps the group";
  // The same point is clicked again with the group still chosen, so the missing request can be put
  // down to the dropped command alone.
  ClickAt(static_cast<float>(view.MapX() + 10), static_cast<float>(view.MapY() + 20));
  EXPECT_TRUE(SentBodies().empty()) << "no command, no order";
  // Another group drops the command; the selected group's button deselects it.
  ClickButton(commander_->CommandButton(2));
  ClickButton(commander_->GroupButton(6));
  EXPECT_EQ(commander_->SelectedGroup(), 6);
  EXPECT_EQ(commander_->ChosenCommand(), -1);
  EXPECT_EQ(commander_->CommandButton(0).GetY(), static_cast<float>(hud_->Y() + 5 + 88))
      << "groups 6 and 7 show their commands higher up";
  ClickButton(commander_->GroupButton(6));
  EXPECT_EQ(commander_->SelectedGroup(), -1);
}

TEST_F(SiegeCommanderTest, MapClicksAtTheCastleEdgesSendCellsWithinTheGrid) {
  struct Case {
    const char* what;
    int heroX, heroY, zoom;
    int dx, dy;  // the click within the map square, right of the group's command buttons
    int x, y;
  };
  // In the first case x = 128 + 127 = 255 and y = 256 - (92 + 10) = 154. The top row comes out as
  // 256 - 0 = 256, which would wrap to 0 in a byte and send the group to the bottom of the castle,
  // so it is held at 255. At zoom 2 a pixel is two cells: 127 gives x = 254 and y = 256 - 254 = 2.
  const Case cases[] = {
      {"the last column with the window stopped", 250, 100, 1, 127, 10, 255, 154},
      {"the top row at zoom 1", 100, 230, 1, 40, 0, 76, 255},
      {"the top row at zoom 2", 100, 100, 2, 40, 0, 80, 255},
      {"the bottom row at zoom 2", 100, 100, 2, 127, 127, 254, 2},
  };
  const CNewUISiegeWarBase& view = *hud_->View();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (view.Zoom() != c.zoom) ClickAt(static_cast<float>(hud_->X() + 140), static_cast<float>(hud_->Y() + 12));
    ASSERT_EQ(view.Zoom(), c.zoom);
    HeroAt(c.heroX, c.heroY);
    Frame();
    // The group stays chosen after an order, and pressing its button once more would deselect it,
    // so it is pressed in the first case and then left.
    if (commander_->SelectedGroup() != 0) ClickButton(commander_->GroupButton(0));
    ClickButton(commander_->CommandButton(0));
    ASSERT_EQ(commander_->ChosenCommand(), 0);
    // Empties the capture, so the comparison below sees the request of the map click alone.
    Sent();
    ClickAt(static_cast<float>(view.MapX() + c.dx), static_cast<float>(view.MapY() + c.dy));
    EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, 0x1D, 0, static_cast<uint8_t>(c.x), static_cast<uint8_t>(c.y), 0}}));
  }
}

TEST_F(SiegeCommanderTest, MarkersShowOnlyInsideTheSquareAndTheSideIsNotDottedTwice) {
  HeroAt(100, 100);
  Frame();
  const CNewUISiegeWarBase& view = *hud_->View();
  // An enemy and an ally far outside the visible square (grid 250, 10).
  world::CHARACTER* enemy = world::GetCharacter(5);
  // Slot 5 belongs to the shared character table. It is initialized before use and again at the
  // end, so no live enemy stays behind for other tests.
  enemy->Initialize();
  enemy->Object.Live = true;
  enemy->Object.Kind = 1;
  enemy->PositionX = 250;
  enemy->PositionY = 10;
  hud_->ClearAllyMarkers();
  hud_->AddAllyMarker(0, 250, 10);
  // This marker lies on the hero's own cell and the next one right beside it, so the dot at (101,
  // 100) can be counted apart from his.
  hud_->AddAllyMarker(1, 100, 100);
  hud_->AddAllyMarker(2, 101, 100);
  // A marker outside the square is still stored; leaving it out is decided when the map is drawn.
  EXPECT_EQ(commander_->Markers().size(), 3u);
  RenderedTexts();
  const auto px = static_cast<float>(view.MapPointX(250)), py = static_cast<float>(view.MapPointY(10));
  // The enemy and ally marker 0 share this point. A count of 2 would mean that the marker was
  // drawn outside the square too, and 0 that the enemy was lost.
  EXPECT_EQ(DotsAt(px, py), 1) << "the enemy's dot is drawn unclipped, the marker there is not";
  EXPECT_EQ(DotsAt(static_cast<float>(view.MapPointX(101)), static_cast<float>(view.MapPointY(100))), 1);
  // A hero without a commander view keeps no markers.
  Role(6, 32, 0);
  // Markers live in the commander's view, so with a soldier's view this call has to pass without
  // touching a null pointer.
  hud_->AddAllyMarker(0, 100, 100);
  EXPECT_EQ(hud_->Commander(), nullptr);
  enemy->Initialize();
}

}  // namespace siege_warfare_test
}  // namespace qx::ui::kittest
