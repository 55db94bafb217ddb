// The season pass window on the recording draw layer, with scripted mouse
// clicks and the test clock: the page it opens on, the claim states of the
// reward cells and what a click on them sends, the two-click premium, the
// missions grid with its tabs, wheel and scroll bar, and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientWindowContext.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/VirtualKeys.h"
#include "text/LayoutCheck.h"
#include "tests/support/FakeClockService.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/ScopedHudLook.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/SeasonPassWindowFrameWriter.h"
#include "ui/NewUIManager.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/TopBar.h"
#include "ui/seasonpass/NewUISeasonPass.h"
#include "ui/seasonpass/SeasonPassAtlas.h"
#include "ui/seasonpass/SeasonPassState.h"

namespace qx::ui::kittest {
namespace season_pass_window_test {

using namespace qx::ui::seasonpass;
using Bytes = std::vector<uint8_t>;

// Builds season pass frames with the test writers, hands them to the client's receivers and drives
// a real window with mouse, wheel, key and clock input, then reads back the drawn texts, the sent
// requests and the sounds. Feed chooses the receiver by the fifth byte, 0xA4 for season data and
// anything else for progress, so a frame needs at least five bytes. The received season is global
// state, which the fixture resets around each test. A season has to be fed before the window
// opens, because opening picks the view and the page from it. Frame empties the recorders first,
// so Drew answers for the latest frame.
void Feed(const Bytes& frame) {
  if (frame[4] == 0xA4)
    ReceiveSeasonPassData(frame.data(), static_cast<int>(frame.size()));
  else
    ReceiveSeasonPassProgress(frame.data(), static_cast<int>(frame.size()));
}

// Each reward gets the same item, group 14 and index 13, whatever its kind. Only those of kind 1
// show up as item icons in the tests below.
test::SeasonRewardFields Reward(uint8_t level, uint8_t track, uint8_t kind, std::string name) {
  test::SeasonRewardFields r;
  r.level = level;
  r.track = track;
  r.kind = kind;
  r.itemGroup = 14;
  r.itemIndex = 13;
  r.name = std::move(name);
  return r;
}

// Ids run up from 0 and the progress is left at its default, which is why the grid draws "0/5".
std::vector<test::SeasonMissionFields> Missions(int count, uint8_t category = 1) {
  std::vector<test::SeasonMissionFields> out;
  for (int i = 0; i < count; ++i) {
    test::SeasonMissionFields m;
    m.id = static_cast<uint16_t>(i);
    m.category = category;
    m.title = "M" + std::to_string(i);
    m.target = 5;
    out.push_back(m);
  }
  return out;
}

// The members are built in the order they are declared and destroyed in reverse, so the manager
// exists before the window that is created in it and outlives it.
class SeasonPassWindowTest : public KitFixture {
 protected:
  SeasonPassWindowTest() {
    // The reset comes before the window is created, so nothing a previous test received can reach
    // it.
    ResetSeasonPassState();
    clock_.tickCount = 1000;
    LoadTestTexture(assets::BITMAP_BPASS_UI, 1024, 1024);
    window_.Create(&manager_);
  }
  ~SeasonPassWindowTest() override {
    ResetSeasonPassState();
    // The bitmap store is a singleton, so the texture loaded by the constructor would otherwise
    // stay for the tests that follow.
    assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_BPASS_UI, true);
  }
  // The demo-like season: level 4, level 3's free reward open, premium off.
  void LoadSeason(bool premium = false) {
    test::SeasonHeaderFields header;
    header.name = "Brumas";
    header.premiumPrice = 500;
    header.serverSeconds = 1000;
    // Two days, three hours and four minutes after the server's time, which the countdown must
    // show as "2d 3h 4m".
    header.endSeconds = 1000 + 2 * 86400 + 3 * 3600 + 4 * 60;
    header.thresholds.assign(32, 0);
    // Level l starts at (l - 1) * 1000 points: level 4 at 3000 and level 5 at 4000. The hero's
    // 3450 points are therefore 450 of the 1000 that lead to level 5.
    for (uint32_t l = 1; l < 32; ++l) header.thresholds[l] = (l - 1) * 1000;
    // Level 3's free cell gets two records. The tests expect the first to hold the cell, with its
    // name and its item icon.
    Feed(test::MakeSeasonHeaderFrame(header, {Reward(1, 0, 2, "Zen"), Reward(2, 1, 1, "Joia"), Reward(3, 0, 1, "Joia x5 x5"),
                                              Reward(3, 0, 2, "second record"), Reward(8, 0, 3, "VCoin")}));
    test::SeasonHeroFields hero;
    hero.totalXp = 3450;
    hero.level = 4;
    hero.premiumActive = premium;
    // Bit 0 stands for level 1, so level 1 is claimed and level 3, bit 2, is still open.
    hero.freeClaimed = 0x1;
    Feed(test::MakeSeasonProgressFrame(hero));
  }
  void OpenWindow() {
    // Show only makes the window visible and keeps the view it had. Open then chooses the view and
    // the reward page, so tests that need a known start call both.
    window_.Show(true);
    window_.Open();
  }
  void Frame() {
    // Without the clearing, a text drawn in an earlier frame would still satisfy Drew.
    draw.calls.clear();
    text.calls.clear();
    window_.Update();
    window_.Render();
  }
  bool Drew(const std::string& line) const {
    // The whole text must match. A label with a varying tail needs a prefix search instead.
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const TextCall& c) { return c.text == line; });
  }
  // A left click at the window point: its press frame, then its release
  // frame, in the key table and the button globals; whether the window let
  // the release pass.
  bool ClickAt(int dx, int dy) {
    // Points are given relative to the window, so the tests hold wherever it is placed.
    return TableClickAt(static_cast<float>(window_.X() + dx), static_cast<float>(window_.Y() + dy),
                        [this] { return window_.UpdateMouseEvent(); });
  }
  // The capture keeps everything it has seen, so this returns only the requests added since the
  // last call and moves the mark. Calling it uses them up: a second call in a row gives an empty
  // list.
  std::vector<Bytes> NewlySent() {
    const std::vector<Bytes> all = capture_.Sent();
    std::vector<Bytes> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }

  test::FakeClockService clock_;
  uitest::SentRequestCapture capture_;
  CNewUIObjManager manager_;
  CNewUISeasonPass window_;
  size_t seen_ = 0;
};

// In the sample game's 800 x 600 window the pass, centred above the HUD,
// would reach over the look-6 top bar: it opens just under the bar instead.
TEST_F(SeasonPassWindowTest, CentredOverTheTopBarItOpensUnderTheBar) {
  client::UiMetrics screen{800.0f, 600.0f};
  // The metrics are registered by address, so they must be unregistered before this local goes out
  // of scope. The HUD's values are derived from them and need a refresh after both steps.
  client::RegisterUiMetrics(&screen);
  hud::RefreshHudMetrics();
  OpenWindow();
  // This is the precondition of the test: if the centred window already cleared the bar, the check
  // below would prove nothing.
  ASSERT_LT(window_.Y(), hud::kBelowTopBarY) << "centred, it reaches the bar";
  {
    // The look holds for this block only and is put back at its end.
    const ScopedHudLook look(6);
    OpenWindow();
    EXPECT_EQ(window_.Y(), hud::kBelowTopBarY);
  }
  client::UnregisterUiMetrics(&screen);
  hud::RefreshHudMetrics();
}

TEST_F(SeasonPassWindowTest, BeforeAnyHeaderTheWindowShowsThirtyLevelsAndNoPremiumButton) {
  OpenWindow();
  Frame();
  // With no season name the title ends in its separator.
  EXPECT_TRUE(Drew("PASSE DE BATALHA  ·  "));
  EXPECT_TRUE(Drew("Níveis 1 a 5 de 30"));
  EXPECT_TRUE(Drew("NADA PARA RESGATAR"));
  // Finding the prefix at position 0 means "starts with", so the button is noticed whatever
  // follows its label.
  EXPECT_FALSE(std::any_of(text.calls.begin(), text.calls.end(),
                           [](const TextCall& c) { return c.text.rfind("ATIVAR PREMIUM", 0) == 0; }));
  EXPECT_FALSE(std::any_of(text.calls.begin(), text.calls.end(),
                           [](const TextCall& c) { return c.text.rfind("Termina", 0) == 0; }))
      << "no countdown without a header";
  // A page is named by the number of levels before it, not by its ordinal: 30 levels in steps of 5
  // give 0, 5, 10, 15, 20 and 25.
  EXPECT_EQ(GetSeasonRewardLastPage(), 25) << "six pages";
}

// At the minimum font's line (14 pixels, where the header's rows step 10)
// no two of the header's texts cross as the layout check sees them: the
// level's label stands a line above its digit.
TEST_F(SeasonPassWindowTest, TheHeadersTextsStandClearOfEachOtherAtTheMinimumFont) {
  constexpr int kLine = 14;
  text.lineHeight = kLine;
  LoadSeason();
  OpenWindow();
  Frame();
  // Both texts must have been drawn, or the pair check would pass without having looked at them.
  ASSERT_TRUE(Drew("N\xC3\x8DVEL"));
  ASSERT_TRUE(Drew("4"));
  std::vector<std::pair<std::string, text::LayoutRect>> header;
  for (const TextCall& call : text.calls) {
    // Texts from 113 units below the window's top downwards belong to the body and are left out,
    // as are empty ones.
    if (call.text.empty() || call.y - window_.Y() >= 113) continue;
    const int width = static_cast<int>(call.text.size()) * text.advance;
    // The recorder keeps the box a text was given, not where its letters fall. Alignment 3 centres
    // it and 4 sets it to the right: a text of 40 units in a box of 100 at x 10 starts at 40 or at
    // 70.
    const int x = call.alignment == 3 ? call.x + (call.w - width) / 2 : call.alignment == 4 ? call.x + call.w - width : call.x;
    header.push_back({call.text, {x, call.y, width, kLine}});
  }
  // The inner loop starts at i + 1, so each pair is tested once and no text against itself.
  for (size_t i = 0; i < header.size(); ++i)
    for (size_t j = i + 1; j < header.size(); ++j)
      EXPECT_FALSE(text::TextCellsCross(header[i].second, header[j].second))
          << "\"" << header[i].first << "\" and \"" << header[j].first << "\"";
}

TEST_F(SeasonPassWindowTest, OpeningShowsTheRewardPageOfTheFirstClaimAndACellClickClaimsIt) {
  LoadSeason();
  // Shown on the missions view last time: claimable rewards bring the rewards view back.
  window_.Show(true);
  ClickAt(196 + 10, 376 + 10);
  EXPECT_EQ(window_.View(), kSeasonViewMissions);
  OpenWindow();
  EXPECT_EQ(window_.View(), kSeasonViewRewards);
  // Level 3, the first open claim, is among levels 1 to 5, the page at offset 0.
  EXPECT_EQ(window_.RewardPage(), 0);
  Frame();
  EXPECT_TRUE(Drew("PASSE DE BATALHA  ·  Brumas"));
  // Only level 3 counts: level 1 is claimed, level 2 needs the premium track, and level 8 is above
  // the hero's level 4.
  EXPECT_TRUE(Drew("RECOMPENSAS (1)"));
  EXPECT_TRUE(Drew("RESGATAR TODOS (1)"));
  EXPECT_TRUE(Drew("RESGATAR")) << "the open cell's status";
  EXPECT_TRUE(Drew("Resgatado")) << "level 1 is claimed";
  EXPECT_TRUE(Drew("Joia x5")) << "the doubled count suffix goes";
  EXPECT_TRUE(Drew("450 / 1.000 XP  para o nível 5"));
  EXPECT_TRUE(Drew("Termina em 2d 3h 4m"));
  ASSERT_EQ(window_.Icons().Icons().size(), 2u) << "the item rewards not claimed: level 2 premium and level 3 free";
  // The type is group times 512 plus index, here 7181.
  EXPECT_EQ(window_.Icons().Icons()[1].itemType, 14 * 512 + 13);
  for (const QueuedItemIcon& icon : window_.Icons().Icons()) {
    // Each model is clipped to its 40-unit cell, 3 units above and left of it.
    EXPECT_EQ(icon.excellent, 0);
    EXPECT_FLOAT_EQ(icon.clipX, icon.x - 3);
    EXPECT_FLOAT_EQ(icon.clipY, icon.y - 3);
    EXPECT_FLOAT_EQ(icon.clipWidth, 40);
    EXPECT_FLOAT_EQ(icon.clipHeight, 40);
  }

  sounds.Clear();
  // Level 2's premium cell: premium is off, nothing is sent and no click plays.
  ClickAt(132 + 99 + 40, 241 + 50);
  EXPECT_TRUE(NewlySent().empty());
  EXPECT_TRUE(sounds.Ids().empty());
  // Level 5's free cell has no record.
  ClickAt(132 + 4 * 99 + 40, 133 + 50);
  EXPECT_TRUE(NewlySent().empty());
  // Level 3's free cell.
  EXPECT_FALSE(ClickAt(132 + 2 * 99 + 40, 133 + 50));
  // The request carries the level, 3, and the track, 0 for free.
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{{network::kCharacterHead, network::kSubSeasonRewardClaim, 3, 0}}));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  // Claim all.
  ClickAt(40 + 20, 422 + 10);
  // The same request with level 0 and track 255 asks for all open rewards.
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{{network::kCharacterHead, network::kSubSeasonRewardClaim, 0, 255}}));
}

TEST_F(SeasonPassWindowTest, PagesMoveByFiveWithinTheSeason) {
  LoadSeason();
  OpenWindow();
  ClickAt(624 + 5, 223 + 5);
  EXPECT_EQ(window_.RewardPage(), 5);
  Frame();
  EXPECT_TRUE(Drew("Níveis 6 a 10 de 30"));
  MoveMouse(static_cast<float>(window_.X() + 300), static_cast<float>(window_.Y() + 200));
  // Four steps take the page from 5 to 25, and the other six must leave it there.
  for (int i = 0; i < 10; ++i) {
    client::WheelSteps = -1;
    window_.UpdateMouseEvent();
  }
  EXPECT_EQ(window_.RewardPage(), 25) << "the last page";
  // The window uses up the wheel steps, so nothing else reacts to the same turn.
  EXPECT_EQ(client::WheelSteps, 0);
  ClickAt(100 + 5, 223 + 5);
  EXPECT_EQ(window_.RewardPage(), 20);
}

TEST_F(SeasonPassWindowTest, PremiumTakesASecondClickWithinFiveSeconds) {
  LoadSeason();
  OpenWindow();
  // The first click only arms the button. No request may leave before the second.
  ClickAt(431 + 20, 422 + 10);
  EXPECT_TRUE(window_.PremiumArmed());
  EXPECT_TRUE(NewlySent().empty());
  Frame();
  EXPECT_TRUE(Drew("CLIQUE DE NOVO PARA CONFIRMAR"));
  // Four seconds are within the limit. The clock is moved by hand, so the window has to be updated
  // before it can notice the time.
  clock_.tickCount += 4000;
  window_.Update();
  ClickAt(431 + 20, 422 + 10);
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{{network::kCharacterHead, network::kSubSeasonPremium}}));
  EXPECT_FALSE(window_.PremiumArmed());

  ClickAt(431 + 20, 422 + 10);
  clock_.tickCount += 6000;
  window_.Update();
  EXPECT_FALSE(window_.PremiumArmed()) << "dropped after five seconds";
  ClickAt(431 + 20, 422 + 10);
  EXPECT_TRUE(window_.PremiumArmed()) << "the late second click arms again";
  // The last request was read above, so the expired click and the new arming have sent nothing.
  EXPECT_TRUE(NewlySent().empty());
  Frame();
  EXPECT_TRUE(Drew("CLIQUE DE NOVO PARA CONFIRMAR"));

  // New progress with premium active replaces the button's text, even though the button is still
  // armed.
  LoadSeason(true);
  Frame();
  EXPECT_TRUE(Drew("PASSE PREMIUM ATIVO"));
}

TEST_F(SeasonPassWindowTest, TheMissionsGridScrollsOnlyPastTwelveAndTabsFilter) {
  LoadSeason();
  OpenWindow();
  ClickAt(196 + 10, 376 + 10);
  ASSERT_EQ(window_.View(), kSeasonViewMissions);
  Frame();
  // The season is loaded but no missions frame has come, so the view shows its waiting text.
  EXPECT_TRUE(Drew("Carregando o Passe de Batalha..."));

  Feed(test::MakeSeasonMissionsFrame(false, Missions(12)));
  Frame();
  // Rows counts the rows that do not fit, not all rows. The grid shows four rows of three, so 12
  // missions leave 0 over, and 19 fill seven rows and leave 3.
  EXPECT_EQ(window_.Rows(), 0);
  MoveMouse(static_cast<float>(window_.X() + 300), static_cast<float>(window_.Y() + 200));
  client::WheelSteps = -1;
  window_.UpdateMouseEvent();
  EXPECT_EQ(window_.ScrollRow(), 0) << "twelve missions fit: no scrolling";
  EXPECT_TRUE(Drew("MISSÕES (12)"));
  EXPECT_TRUE(Drew("0/5"));

  Feed(test::MakeSeasonMissionsFrame(false, Missions(19)));
  Frame();
  EXPECT_EQ(window_.Rows(), 3);
  EXPECT_EQ(window_.ThumbHeight(), 122);
  client::WheelSteps = -1;
  window_.UpdateMouseEvent();
  EXPECT_EQ(window_.ScrollRow(), 1);
  // The thumb dragged to the bottom of the track.
  MoveMouse(static_cast<float>(window_.X() + 652), static_cast<float>(window_.Y() + 145));
  // The pressed flag marks only the frame of the press, while the down flag stays set and keeps
  // the drag alive.
  client::LeftButtonPressed = 1;
  client::LeftButtonDown = 1;
  EXPECT_FALSE(window_.UpdateMouseEvent());
  client::LeftButtonPressed = 0;
  // The pointer goes far below the thumb's start, and the scroll row must stop at 3, the number of
  // hidden rows.
  MoveMouse(static_cast<float>(window_.X() + 652), static_cast<float>(window_.Y() + 400));
  window_.UpdateMouseEvent();
  EXPECT_EQ(window_.ScrollRow(), 3);
  client::LeftButtonDown = 0;
  // This update sees the released button and ends the drag before the tab is clicked.
  window_.UpdateMouseEvent();

  // Tab 1 (category 0): none of the missions, which are all of category 1.
  const int tab1 = 34 + static_cast<int>(std::string("Todas as categorias").size()) * 8 + 30;
  ClickAt(tab1 + 4, 120);
  // Category returns the tab's place, which is one more than the category number it filters by.
  EXPECT_EQ(window_.Category(), 1);
  // The row was 3 before the click. A shorter list must not keep the old scroll position.
  EXPECT_EQ(window_.ScrollRow(), 0);
  EXPECT_TRUE(window_.Filtered().empty());
  Frame();
  EXPECT_TRUE(Drew("Nenhuma missão nesta categoria."));
}

TEST_F(SeasonPassWindowTest, EscapeClosesAndARewardAboveLevelThirtyTwoIsNeverClaimed) {
  test::SeasonHeaderFields header;
  header.maxLevel = 40;
  Feed(test::MakeSeasonHeaderFrame(header, {Reward(33, 0, 2, "High")}));
  test::SeasonHeroFields hero;
  hero.level = 40;
  // All 32 bits are set, so levels 1 to 32 count as claimed and level 33 has no bit of its own.
  hero.freeClaimed = 0xFFFFFFFFu;
  Feed(test::MakeSeasonProgressFrame(hero));
  OpenWindow();
  // The page at offset 30 shows levels 31 to 35. Level 33's cell is therefore in view when the
  // next checks find no status on it.
  EXPECT_EQ(window_.RewardPage(), 30);
  Frame();
  EXPECT_FALSE(Drew("Resgatado"));
  EXPECT_FALSE(Drew("RESGATAR")) << "with no claim bit the server's claim could never show";
  EXPECT_TRUE(Drew("NADA PARA RESGATAR"));

  sounds.Clear();
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
  // The key states are taken from the input table here, so the press is not seen until this runs.
  UpdateKeyStates();
  EXPECT_FALSE(window_.UpdateKeyEvent());
  EXPECT_FALSE(window_.IsVisible());
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25}));
  // The input state is shared, so the key is let go before the next test.
  client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
  UpdateKeyStates();
}

}  // namespace season_pass_window_test
}  // namespace qx::ui::kittest
