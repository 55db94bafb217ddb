// The party finder, end to end: F10 opens the main menu and its "Buscar
// Party" tile opens the party window on its search list, which the demo
// server fills with its two published parties. A click on Brisa's row and
// on "Entrar" sends the join; the server answers with her party, the hero
// its second member, and her follow command, and the hero walks by himself
// to the cell where she waits. The helper stays off there: "Helper no
// destino" of the options is unticked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tools/sample/SampleHudDocuments.h"

namespace end_to_end_party_search_test {

using namespace std::chrono_literals;

constexpr unsigned long kF10Key = 0xFFC7;
// "Buscar Party" is the main menu's eighth tile.
constexpr int kPartySearchTile = 7;

class EndToEndPartySearch : public qx::test::EndToEndRun {
 protected:
  EndToEndPartySearch() : EndToEndRun("partysearch-") {}
};

TEST_F(EndToEndPartySearch, BuscarPartyListsTheDemoPartiesAndJoiningWalksTheHeroToTheLeader) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(
      hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // A slow frame may miss the click: the menu is opened again then.
  bool listed = false;
  for (int attempt = 0; attempt < 4 && !listed; ++attempt) {
    qx::test::ScreenPicture menu;
    ASSERT_TRUE(PressKeyUntilShown(kF10Key, PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb), menu))
        << "F10 never showed the main menu\n" << Log();
    int tileX = 0, tileY = 0;
    ASSERT_TRUE(MainMenuTileAt(kPartySearchTile, tileX, tileY)) << Log();
    driver_->MoveTo(tileX, tileY);
    driver_->Click(tileX, tileY);
    listed = WaitForLog("[PARTY] search list: 2 parties", kPressAnswerLimit);
  }
  ASSERT_TRUE(listed) << "the search list never came\n" << Log();
  EXPECT_TRUE(WaitForServerLog("party search list sent: 2 parties")) << ServerLog();

  // Window 3, the rightmost 190 x 429 column, in its HTML face: the list's
  // first row from (8, 118), 30 high; the selection's "Entrar" at (52, 370), 90 x 20.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 190.0f;
  const int rowX = windowX_ + px(left + 68), rowY = windowY_ + py(118 + 15);
  const int joinX = windowX_ + px(left + 52 + 45), joinY = windowY_ + py(370 + 10);
  ASSERT_TRUE(RepeatUntilLogged(
      [&] {
        driver_->MoveTo(rowX, rowY);
        driver_->Click(rowX, rowY);
        driver_->WaitForNextFrames(2);
        driver_->MoveTo(joinX, joinY);
        driver_->Click(joinX, joinY);
      },
      "[PARTY] joining listed party 1140"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-search-list", WindowShownAt(px(left), 0, px(190), py(429))));
  EXPECT_TRUE(WaitForServerLog("party search join of party 1140: Brisa calls the hero")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[PARTY] party list shows 2 members", kStepLimit)) << "the join made no party\n" << Log();
  ASSERT_TRUE(WaitForLog("[PARTY] following the leader to 135,120", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[PARTY] the leader is reached at ", kStepLimit)) << "the hero never reached her\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-at-the-leader"));
  // "Procurar" asks for the list again: its answer comes after any helper
  // request the arrival sent, so none reached the server.
  const size_t lists = ServerLogCount("party search list sent: 2 parties");
  const int searchX = windowX_ + px(left + 8 + 59 + 28), searchY = windowY_ + py(31 + 7);
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->MoveTo(searchX, searchY);
        driver_->Click(searchX, searchY);
      },
      [&] { return ServerLogCount("party search list sent: 2 parties") > lists; }))
      << ServerLog();
  EXPECT_EQ(ServerLogCount("helper st"), 0u) << "a join with the option off touched the helper\n" << ServerLog();
  EXPECT_EQ(Count("[HELPER] started"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_party_search_test
