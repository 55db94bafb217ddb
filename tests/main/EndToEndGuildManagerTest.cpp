// The guild manager, end to end: the road of EndToEndRun into the world with
// the friend's greeting, which makes the hero the master of "Aurora"; G
// opens window 128 on its member page, which asks the demo server for the
// members and the manager figures and shows the guild with its mark; the
// announcement shows the guild's notice, and the notice the master sets
// with "@>" in the chat joins it; on the budget page a typed
// deposit reaches the demo server, and Escape closes the window. With the
// HTML face off, the classic face walks the same guild through its pages
// and into the demo server's garden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/main/EndToEndRun.h"

namespace end_to_end_guild_manager_test {

constexpr unsigned long kKeyEscape = 0xff1b;

// The roads of the guild manager, each ended by Escape on the window.
class GuildManagerRun : public qx::test::EndToEndRun {
 protected:
  explicit GuildManagerRun(const std::string& prefix) : EndToEndRun(prefix) {}

  // Escape closed the window once and the key routing's line names it, the
  // window is hidden as often as it was shown, and no line of the client
  // speaks of a window it cannot name.
  void ExpectClosedOnceByEscape() const {
    EXPECT_TRUE(WaitForLog("[UI] Escape taken by CNewUIGuildManager(128)", kStepLimit)) << Log();
    EXPECT_EQ(Count("[GUILD] guild manager closed by Escape"), 1u) << Log();
    EXPECT_GT(Count("[UI] window 128 shown"), 0u) << Log();
    EXPECT_EQ(Count("[UI] window 128 hidden"), Count("[UI] window 128 shown")) << Log();
    EXPECT_EQ(Count("INTERFACE_UNKNOWN"), 0u) << LastLineWith("INTERFACE_UNKNOWN");
  }
};

class EndToEndGuildManager : public GuildManagerRun {
 protected:
  EndToEndGuildManager() : GuildManagerRun("guild-manager-") {}
};

TEST_F(EndToEndGuildManager, GOpensTheManagerOnTheDemoGuildAndATypedDepositReachesTheServer) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('g'); }, "[GUILD] guild manager opened on page 0"))
      << "G opened no guild manager\n" << Log();
  int ux = 0, uy = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[GUILD] guild manager opened on page 0 at ").c_str(),
                        "[GUILD] guild manager opened on page 0 at %d,%d", &ux, &uy),
            2)
      << Log();
  ASSERT_TRUE(WaitForServerLog("guild member list asked: 2 members of Aurora")) << ServerLog();
  ASSERT_TRUE(WaitForServerLog("guild manager information of Aurora sent")) << ServerLog();
  EXPECT_EQ(Log().find("GuildWin could not be opened"), std::string::npos) << Log();

  const qx::client::UiScaleResult ui = HudLookSixScale();
  constexpr float kWidth = 560.0f, kHeight = 463.58975f;
  // A point at a share of the document's window, on the screen.
  const auto at = [&](double sx, double sy) {
    return std::pair<int, int>{windowX_ + static_cast<int>((ux + sx * kWidth) * ui.scaleX),
                               windowY_ + static_cast<int>((uy + sy * kHeight) * ui.scaleY)};
  };
  const int left = static_cast<int>(ux * ui.scaleX), top = static_cast<int>(uy * ui.scaleY);
  const int width = static_cast<int>(kWidth * ui.scaleX), height = static_cast<int>(kHeight * ui.scaleY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-members", WindowShownAt(left, top, width, height)));

  // Announce (the first side button) shows the guild's notice.
  const auto announce = at(0.889, 0.35);
  ASSERT_TRUE(ClickUntilLogged(announce.first, announce.second, "[GUILD] guild manager action announce")) << Log();
  // The box's title and its text rows (its dark inside lies over the dark member list).
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-notices", WindowShownAt(left + width / 5 + 4, top + height / 5 + 4,
                                                                 width * 3 / 5 - 8, height * 12 / 100)));
  const auto popClose = at(0.5, 0.12 + 0.55 * 0.93 + 0.08);
  ASSERT_TRUE(ClickUntilLogged(popClose.first, popClose.second, "[GUILD] guild manager action popclose")) << Log();

  // The master sets the notice as the overlay says, with "@>" in the chat:
  // the letters go to the chat line, not to the windows' hot keys (S, X), and
  // the demo server's notice reaches the guild's notice list and the overlay.
  ASSERT_TRUE(PressEnterUntilChatInput(true)) << Log();
  const size_t shown = Count("[UI] window ");
  // The greeting's notice was kept already: the new one is a line more.
  const size_t kept = Count("[GUILD] notice kept in");
  driver_->Type("@>Saida as 20h, tragam o mapa e a caixa extra");
  driver_->WaitForNextFrames(3);
  EXPECT_EQ(Count("[UI] window "), shown) << "a letter of the notice opened or closed a window\n" << Log();
  ASSERT_TRUE(PressEnterUntilChatInput(false)) << Log();
  EXPECT_TRUE(WaitForServerLog("guild notice of Aurora set by Halvard: Saida as 20h, tragam o mapa e a caixa extra"))
      << ServerLog();
  EXPECT_TRUE(WaitForMore("[GUILD] notice kept in", kept)) << Log();
  EXPECT_NE(LastLineWith("[GUILD] notice kept in").find("Saida as 20h"), std::string::npos) << Log();
  ASSERT_TRUE(ClickUntilLogged(announce.first, announce.second, "[GUILD] guild manager action announce")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8b-notice-set"));
  ASSERT_TRUE(ClickUntilLogged(popClose.first, popClose.second, "[GUILD] guild manager action popclose")) << Log();

  // The budget page: the deposit field takes the typed amount, Deposit sends it.
  const size_t infos = ServerLogCount("guild manager information of Aurora sent");
  const auto budget = at(0.14, 0.39);
  ASSERT_TRUE(ClickUntilLogged(budget.first, budget.second, "[GUILD] guild manager action tab:2")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild manager information of Aurora sent") &&
              ServerLogCount("guild manager information of Aurora sent") > infos)
      << "the budget page asked for nothing\n" << ServerLog();
  const auto field = at(0.455, 0.631);
  ASSERT_TRUE(ClickUntilLogged(field.first, field.second, "[GUILD] guild manager action depfocus")) << Log();
  // The field reads the keys down at each frame: the next key waits for the
  // client's next frames, or two presses of 0 within one slow frame are one.
  for (unsigned long key : {'5', '0', '0', '0'}) {
    driver_->PressKey(key);
    driver_->WaitForNextFrames(2);
  }
  // The field's box (a quarter of the page wide) shows the typed amount, then
  // the zen the answer to the deposit brings.
  const auto fieldLeft = at(0.28 + 0.7 * 0.02, 0.12 + 0.78 * 0.62);
  const int fieldW = static_cast<int>(0.7 * 0.46 * width), fieldH = static_cast<int>(0.78 * 0.07 * height);
  const qx::test::ScreenPicture empty = last_.Region(fieldLeft.first, fieldLeft.second, fieldW, fieldH);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-typed", [&](const qx::test::ScreenPicture& p) {
    return p.Region(fieldLeft.first, fieldLeft.second, fieldW, fieldH).ChangedShare(empty, 24) > 0.02;
  }));
  const qx::test::ScreenPicture zenBefore = last_.Region(windowX_ + left, fieldLeft.second, width / 4, fieldH);
  const auto deposit = at(0.805, 0.631);
  ASSERT_TRUE(ClickUntilLogged(deposit.first, deposit.second, "[GUILD] guild manager action deposit")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild zen deposit of 5000 kept")) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-deposited", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + left, fieldLeft.second, width / 4, fieldH).ChangedShare(zenBefore, 24) > 0.01;
  }));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "[GUILD] guild manager closed by Escape")) << Log();
  // The document goes with the window: the world shows where it stood.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-closed", WindowShownAt(left, top, width, height)));
  ExpectClosedOnceByEscape();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The garden on the HTML face: the member page's Garden button asks the
// demo server for the garden, whose goods the document lists four at a time
// (its scroll arrow shows the fifth) with the budget the server holds. A
// good's Buy shows the zen or VCoin choice, which Escape closes without
// closing the window; the guild's zen buys the shrine and its first level,
// and each time the budget shown is what the server then holds. Escape then
// closes the window.
TEST_F(EndToEndGuildManager, TheHtmlGardenListsEveryGoodAndItsZenChoiceBuysTheShrine) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('g'); }, "[GUILD] guild manager opened on page 0"))
      << "G opened no guild manager\n" << Log();
  int ux = 0, uy = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[GUILD] guild manager opened on page 0 at ").c_str(),
                        "[GUILD] guild manager opened on page 0 at %d,%d", &ux, &uy),
            2)
      << Log();
  ASSERT_TRUE(WaitForServerLog("guild manager information of Aurora sent")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[GUILD] guild manager information 1 arrived", kStepLimit)) << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  constexpr float kWidth = 560.0f, kHeight = 463.58975f;
  const auto at = [&](double sx, double sy) {
    return std::pair<int, int>{windowX_ + static_cast<int>((ux + sx * kWidth) * ui.scaleX),
                               windowY_ + static_cast<int>((uy + sy * kHeight) * ui.scaleY)};
  };
  const int left = static_cast<int>(ux * ui.scaleX), top = static_cast<int>(uy * ui.scaleY);
  const int width = static_cast<int>(kWidth * ui.scaleX), height = static_cast<int>(kHeight * ui.scaleY);
  // The server's garden and what the document shows of it.
  const auto serverGarden = [&](uint64_t& budget, int& goods) {
    const std::string log = ServerLog();
    const size_t line = log.rfind("guild garden sent: budget ");
    unsigned long long b = 0;
    return line != std::string::npos &&
           std::sscanf(log.c_str() + line, "guild garden sent: budget %llu zen, %d goods", &b, &goods) == 2 &&
           ((budget = b), true);
  };
  struct Shown {
    int first = 0, last = 0, goods = 0;
    uint64_t budget = 0;
    std::string choice;
  };
  const auto shown = [&](Shown& out) {
    const std::string line = LastLineWith("[GUILD] guild garden shows goods ");
    char budget[32] = {}, choice[64] = {};
    if (std::sscanf(line.c_str(), "[GUILD] guild garden shows goods %d-%d of %d, Budget Money: %31s Zen, purchase choice: %63[^\r\n]",
                    &out.first, &out.last, &out.goods, budget, choice) != 5)
      return false;
    std::string digits = budget;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    out.budget = std::strtoull(digits.c_str(), nullptr, 10);
    out.choice = choice;
    return true;
  };

  // The member page's Garden (its fourth side button).
  const auto garden = at(0.889, 0.12 + 0.78 * (0.53 + 0.035));
  ASSERT_TRUE(ClickUntilLogged(garden.first, garden.second, "[GUILD] guild garden shows goods")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild garden of Aurora opened")) << ServerLog();
  uint64_t budget = 0;
  int goods = 0;
  ASSERT_TRUE(serverGarden(budget, goods)) << ServerLog();
  Shown view;
  ASSERT_TRUE(shown(view)) << Log();
  EXPECT_EQ(view.goods, goods) << "the garden holds every good that arrived";
  EXPECT_EQ(view.budget, budget) << "the document shows the server's budget";
  EXPECT_EQ(view.choice, "none");
  ASSERT_EQ(view.first, 1);
  // The window's plain left column below its tabs, in the document's background colour.
  const int kWindowRgb[3] = {16, 22, 32};
  const auto windowShown = PanelColourShown((left + 0.03 * width) / windowWidth_, (top + 0.5 * height) / windowHeight_,
                                            0.2 * width / windowWidth_, 0.3 * height / windowHeight_, kWindowRgb);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("12-html-garden", windowShown));
  // The list's down arrow until its last row is the last good, then up again.
  const auto down = at(0.939, 0.8475), up = at(0.939, 0.1866);
  for (int row = view.last; row < goods; ++row)
    ASSERT_TRUE(ClickUntilLogged(down.first, down.second,
                                 "[GUILD] guild garden shows goods " + std::to_string(row - view.last + 2) + "-"))
        << Log();
  ASSERT_TRUE(shown(view)) << Log();
  EXPECT_EQ(view.last, goods) << "the list reaches the last good";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("13-html-garden-scrolled"));
  while (view.first > 1) {
    ASSERT_TRUE(ClickUntilLogged(up.first, up.second, "[GUILD] guild garden shows goods " + std::to_string(view.first - 1) + "-"))
        << Log();
    ASSERT_TRUE(shown(view)) << Log();
  }

  // The shrine's Buy (the second row's) shows the choice; Escape closes only the choice.
  const auto buy = at(0.28 + 0.63 * 0.89, 0.1824 + 0.7176 * 0.36);
  const char kChoice[] = "purchase choice: Guild Shrine";
  ASSERT_TRUE(ClickUntilLogged(buy.first, buy.second, kChoice)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("14-html-garden-choice", WindowShownAt(left + width * 27 / 100, top + height * 30 / 100,
                                                                             width * 46 / 100, height * 32 / 100)));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "purchase choice: none")) << Log();
  EXPECT_EQ(Count("[GUILD] guild manager closed by Escape"), 0u) << "Escape closed the choice only";
  ASSERT_TRUE(ClickUntilLogged(buy.first, buy.second, kChoice)) << Log();
  const auto zen = at(0.271 + 0.464 * 0.5, 0.295 + 0.322 * 0.46);
  ASSERT_TRUE(ClickUntilLogged(zen.first, zen.second, "[GUILD] guild manager action buyzen")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild garden purchase of Guild Shrine kept, paid with the garden budget")) << ServerLog();
  const uint64_t before = budget;
  ASSERT_TRUE(RepeatUntil([] {}, [&] { return serverGarden(budget, goods) && budget != before; })) << ServerLog();
  ASSERT_TRUE(RepeatUntil([] {}, [&] { return shown(view) && view.budget == budget && view.choice == "none"; }))
      << "the document shows the budget the server holds\n" << ServerLog() << Log();
  // With the shrine bought its panel's tab shows below the oracle's.
  const int kTabRgb[3] = {38, 48, 62};
  ASSERT_NO_FATAL_FAILURE(CaptureStep("15-html-garden-bought", PanelColourShown((left + 0.03 * width) / windowWidth_,
                                                                               (top + 0.36 * height) / windowHeight_,
                                                                               0.22 * width / windowWidth_,
                                                                               0.06 * height / windowHeight_, kTabRgb)));
  // The shrine's panel and its first level, paid from the budget the document then shows.
  const auto shrineTab = at(0.14, 0.39);
  ASSERT_TRUE(ClickUntilLogged(shrineTab.first, shrineTab.second, "[GUILD] guild manager action gtab:2")) << Log();
  const qx::test::ScreenPicture list = last_.Region(windowX_ + left + width * 3 / 10, windowY_ + top + height / 5,
                                                    width * 6 / 10, height / 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("16-html-garden-shrine", [&](const qx::test::ScreenPicture& p) {
    return p.Region(windowX_ + left + width * 3 / 10, windowY_ + top + height / 5, width * 6 / 10, height / 2)
               .ChangedShare(list, 24) > 0.1;
  }));
  const auto upgrade = at(0.28 + 0.70 * 0.5, 0.12 + 0.78 * 0.535);
  ASSERT_TRUE(ClickUntilLogged(upgrade.first, upgrade.second, "[GUILD] guild manager action shrineup")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild shrine upgraded to level 1")) << ServerLog();
  const uint64_t beforeShrine = budget;
  ASSERT_TRUE(RepeatUntil([] {}, [&] { return serverGarden(budget, goods) && budget != beforeShrine; })) << ServerLog();
  ASSERT_TRUE(RepeatUntil([] {}, [&] { return shown(view) && view.budget == budget; }))
      << "the document shows the budget the server holds\n" << ServerLog() << Log();
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "[GUILD] guild manager closed by Escape")) << Log();
  ExpectClosedOnceByEscape();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The same road with the GuildWin panel off and the Interface/GuildCV
// pictures gone: the classic face has no art, so it shows only its message
// over the canvas, and Escape still closes it.
class EndToEndGuildManagerWithoutArt : public GuildManagerRun {
 protected:
  EndToEndGuildManagerWithoutArt() : GuildManagerRun("guild-manager-no-art-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t at = config.find("GuildWin=1");
      if (at != std::string::npos) config.replace(at, 10, "GuildWin=0");
      folder.WriteText("Data/Custom/config.ini", config);
      std::filesystem::remove_all(std::filesystem::path(folder.Path()) / "Data" / "Interface" / "GuildCV");
    };
  }
};

TEST_F(EndToEndGuildManagerWithoutArt, TheClassicFaceShowsItsMissingArtMessageAndEscapeClosesIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('g'); }, "[GUILD] guild manager opened on page 0"))
      << "G opened no guild manager\n" << Log();
  int ux = 0, uy = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[GUILD] guild manager opened on page 0 at ").c_str(),
                        "[GUILD] guild manager opened on page 0 at %d,%d", &ux, &uy),
            2)
      << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int left = static_cast<int>(ux * ui.scaleX), top = static_cast<int>(uy * ui.scaleY);
  const int width = static_cast<int>(560.0f * ui.scaleX), height = static_cast<int>(463.58975f * ui.scaleY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-no-art", WindowShownAt(left, top, width, height)));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "[GUILD] guild manager closed by Escape"))
      << Log();
  ExpectClosedOnceByEscape();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The classic face with the sample's art: the member page, the rank and
// ranking pages, then the garden teleport, which the demo server answers by
// opening the garden; the shrine is bought with the garden budget and
// upgraded once, and Escape closes the window.
class EndToEndGuildManagerClassic : public GuildManagerRun {
 protected:
  EndToEndGuildManagerClassic() : GuildManagerRun("guild-manager-classic-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t at = config.find("GuildWin=1");
      if (at != std::string::npos) config.replace(at, 10, "GuildWin=0");
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
};

TEST_F(EndToEndGuildManagerClassic, ThePagesShowTheDemoGuildAndTheGardenSellsAndUpgradesTheShrine) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAsGuildMaster(hero, world));
  const std::string info = "[GUILD] guild manager information 1 arrived: rank 2 of 5, 2 member rows";
  size_t infos = Count(info);
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('g'); }, "[GUILD] guild manager opened on page 0"))
      << "G opened no guild manager\n" << Log();
  int ux = 0, uy = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[GUILD] guild manager opened on page 0 at ").c_str(),
                        "[GUILD] guild manager opened on page 0 at %d,%d", &ux, &uy),
            2)
      << Log();
  ASSERT_TRUE(WaitForServerLog("guild member list asked: 2 members of Aurora")) << ServerLog();
  ASSERT_TRUE(WaitForMore(info, infos)) << Log();
  EXPECT_EQ(Log().find("Arte do Guild Manager"), std::string::npos) << Log();

  const qx::client::UiScaleResult ui = HudLookSixScale();
  constexpr float kCanvas = 560.0f / 819.0f;
  // The middle of a canvas rectangle of the classic face, on the screen.
  const auto at = [&](float x, float y, float w, float h) {
    return std::pair<int, int>{windowX_ + static_cast<int>((ux + (x + w / 2) * kCanvas) * ui.scaleX),
                               windowY_ + static_cast<int>((uy + (y + h / 2) * kCanvas) * ui.scaleY)};
  };
  // Clicks the point until the client logs the line once more.
  const auto clickUntil = [&](std::pair<int, int> point, const std::string& line) {
    return ClickUntilLogged(point.first, point.second, line);
  };
  // A canvas rectangle of the screen's picture.
  const auto region = [&](const qx::test::ScreenPicture& p, float x, float y, float w, float h) {
    const std::pair<int, int> corner = at(x, y, 0, 0);
    return p.Region(corner.first, corner.second, static_cast<int>(w * kCanvas * ui.scaleX),
                    static_cast<int>(h * kCanvas * ui.scaleY));
  };
  // Probes for a capture: text drawn in the rectangle, or the rectangle
  // changed from the step before (a picture may lag a frame behind the log).
  const auto textIn = [&](float x, float y, float w, float h) {
    return [=](const qx::test::ScreenPicture& p) { return region(p, x, y, w, h).NonBackgroundShare(24) > 0.03; };
  };
  const auto changedIn = [&](float x, float y, float w, float h) {
    const qx::test::ScreenPicture before = region(last_, x, y, w, h);
    return [=](const qx::test::ScreenPicture& p) { return region(p, x, y, w, h).ChangedShare(before, 24) > 0.05; };
  };
  // The window's plain frame below the side tabs (the world shows there while it is closed).
  const auto frameShown = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture plain = region(p, 40, 360, 190, 200);
    double mean[3] = {0, 0, 0};
    plain.MeanColour(0, 0, plain.width, plain.height, mean);
    return mean[0] < 60 && mean[1] < 60 && mean[2] < 70 && plain.NonBackgroundShare(24) < 0.1;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-classic-members", textIn(300, 150, 280, 52)));

  ASSERT_TRUE(clickUntil(at(40, 127 + 58.4f, 190, 37), info)) << "the rank tab asked for nothing\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-classic-rank", changedIn(262, 123, 515, 440)));
  ASSERT_TRUE(clickUntil(at(40, 127 + 58.4f * 3, 190, 37), "[GUILD] guild ranking 0 arrived with 3 rows")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-classic-ranking", textIn(270, 149, 470, 78)));
  ASSERT_TRUE(clickUntil(at(40, 127 + 58.4f * 2, 190, 37), info)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-classic-budget", changedIn(262, 123, 515, 440)));
  ASSERT_TRUE(clickUntil(at(40, 127, 190, 37), info)) << Log();

  // The garden teleport closes the window; the demo server's garden opens it again.
  ASSERT_TRUE(clickUntil(at(629, 554, 140, 26), "[GUILD] guild garden arrived with 5 goods, opened")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild garden of Aurora opened")) << ServerLog();
  ASSERT_NE(Log().find("[GUILD] guild manager action gardentp"), std::string::npos) << Log();
  const auto shopTitles = textIn(274, 127, 205, 14);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-classic-garden", [&](const qx::test::ScreenPicture& p) {
    return frameShown(p) && shopTitles(p);
  }));

  // The shrine (the second row) with the garden budget.
  ASSERT_TRUE(clickUntil(at(670, 241 + 76, 53 / kCanvas, 13 / kCanvas), "[GUILD] guild manager action buy:2"))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-classic-purchase", changedIn(222, 200, 380, 218)));
  const size_t gardens = Count("[GUILD] guild garden arrived with 5 goods");
  ASSERT_TRUE(clickUntil(at(252, 300, 155, 26), "[GUILD] guild garden purchase of 2 with the guild's zen")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild garden purchase of Guild Shrine kept, paid with the garden budget"))
      << ServerLog();
  ASSERT_TRUE(WaitForMore("[GUILD] guild garden arrived with 5 goods", gardens)) << Log();
  // With the oracle and the shrine both bought, "Shrine" is the third side tab.
  ASSERT_TRUE(clickUntil(at(40, 243.8f, 190, 37), "[GUILD] guild manager action gtab:2")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("12-classic-shrine", changedIn(262, 123, 515, 200)));
  ASSERT_TRUE(clickUntil(at(508, 627, 124, 30), "[GUILD] guild manager action shrineup")) << Log();
  ASSERT_TRUE(WaitForServerLog("guild shrine upgraded to level 1")) << ServerLog();
  ASSERT_TRUE(WaitForMore("[GUILD] guild garden arrived with 5 goods", gardens + 1)) << Log();
  // The next level's price changes with the answer (and turns red: the budget is spent).
  ASSERT_NO_FATAL_FAILURE(CaptureStep("13-classic-shrine-upgraded", changedIn(453, 283, 100, 14)));

  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(kKeyEscape); }, "[GUILD] guild manager closed by Escape"))
      << Log();
  ExpectClosedOnceByEscape();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_guild_manager_test
