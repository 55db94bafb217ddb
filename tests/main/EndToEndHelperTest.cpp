// The auto-hunt helper, end to end: the road of EndToEndRun with the
// account's first character, whose stored helper settings (the demo
// server's block at the first entry) name the sword's skill; a middle click
// over the world asks the server to start the helper, the server's answer
// starts it, and the hero then casts at the demo monsters with no further
// input, kills the nearest one (the javelin thrower), picks up the coins a killed one drops and walks back to its start;
// a second middle click stops it. Z then opens the helper settings window,
// whose "Ajustes" buttons open the detail window on their pages, and whose
// save button sends the settings block the server keeps. Every step
// waits on a client or server log line, never on the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_helper_test {

using namespace std::chrono_literals;

// The helper's detail window, in units.
constexpr float kDetailWidth = 190.0f, kDetailHeight = 429.0f;

class EndToEndHelper : public qx::test::EndToEndRun {
 protected:
  EndToEndHelper() : EndToEndRun("helper-") {
    // A quiet world: the road times the javelins and counts the hero's life
    // and blows, which the crowd's and Rival's fights would change.
    quietWorld_ = true;
  }

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }

  // Waits for the instant hunting log's header plate, its gold rim round its
  // wine-dark face, in the box of the screen's picture; the last picture
  // taken in `plate`.
  bool CaptureHuntingLogPlate(int left, int top, int width, int height, qx::test::ScreenPicture& plate) {
    return driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          const qx::test::ScreenPicture region = p.Region(left, top, width, height);
          const int rim = qx::test::CountPixels(region, [](const uint8_t* px) {
            return std::abs(px[0] - 206) <= 16 && std::abs(px[1] - 164) <= 16 && std::abs(px[2] - 74) <= 16;
          });
          const int face = qx::test::CountPixels(region, [](const uint8_t* px) {
            return px[0] >= 28 && px[0] <= 70 && px[1] >= 9 && px[1] <= 28 && px[2] >= 12 && px[2] <= 32 &&
                   px[0] > px[2] + 12;
          });
          return rim >= 60 && face >= 400;
        },
        kStepLimit, plate);
  }

  // Middle clicks above the hero until the line shows (a slow frame or the
  // notice box may eat a click).
  bool MiddleClickUntil(const qx::test::HeroScreenPoint& hero, const std::string& line) {
    return RepeatUntil([&] { driver_->MiddleClick(windowX_ + hero.upX, windowY_ + hero.upY - 40); },
                       [&] { return Count(line) > 0; });
  }

  // The badge road at 800 x 600 or (large) 1024 x 768.
  void BadgeKeepsClearOfTheHelperWindowAndThePartyList(bool large);
};

TEST_F(EndToEndHelper, AMiddleClickStartsTheHelperWhichCastsAtTheMonstersOnItsOwnUntilASecondClickStopsIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The javelin thrower steps in a second into the world, nearer the hero than anyone: the helper
  // chooses it and must kill it, as the road of the sample folder has it. The dead stay away, so
  // once the monsters around are killed and their coins picked up the hero walks back.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--javelins-after-ms", "1000", "--respawn-ms", "600000",
                                            "--log-file", ServerLogPath()}));
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  ASSERT_TRUE(MiddleClickUntil(hero, "[HELPER] started at")) << "the middle click started no helper\n" << Log();
  EXPECT_GT(Count("[HUD] middle click asks the helper to start"), 0u);
  CaptureStep("7-helper-started");

  // No input from here: the helper points the hero at a monster and casts the sword's skill
  // (walking into range first when it stands too far).
  auto casts = [&] { return Count("skill 20 on key"); };
  const auto castLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (casts() < 2 && std::chrono::steady_clock::now() < castLimit) std::this_thread::sleep_for(50ms);
  ASSERT_GE(casts(), 2u) << "the running helper cast nothing on its own\n" << Log();
  CaptureStep("8-helper-hunting");
  // The hunting badge stands under the top bar at the left of the world's
  // view: its red plate spans a sixth of the window from a twentieth in,
  // an eighth down.
  {
    const int left = windowX_ + windowWidth_ * 6 / 100, top = windowY_ + windowHeight_ * 12 / 100 + 4;
    const int width = windowWidth_ * 14 / 100, height = 12;
    qx::test::ScreenPicture badge;
    const bool shown = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return qx::test::CountPixels(p.Region(left, top, width, height), [](const uint8_t* px) {
                   return px[0] >= 80 && px[0] <= 170 && px[1] <= 60 && px[2] <= 50;
                 }) > width * height / 3;
        },
        kStepLimit, badge);
    badge.WritePng(kCaptureFolder + "/helper-8-badge.png");
    EXPECT_TRUE(shown) << "no hunting badge while the helper runs";
  }
  // The instant hunting log stands at the right edge while the helper runs,
  // under its header plate: the plate's wine-dark face inside its gold rim.
  {
    const int left = windowX_ + windowWidth_ * 2 / 3, top = windowY_ + windowHeight_ / 4;
    const int width = windowWidth_ / 3, height = windowHeight_ * 3 / 4;
    qx::test::ScreenPicture plate;
    const bool shown = CaptureHuntingLogPlate(left, top, width, height, plate);
    plate.WritePng(kCaptureFolder + "/helper-8-hunting-log.png");
    EXPECT_TRUE(shown) << "no hunting log plate at the right edge while the helper runs";
    // The panel was measured when it first showed and is not measured again
    // while the hunt goes on frame after frame.
    const size_t measured = Count("[HUD] hunting log measured ");
    EXPECT_GE(measured, 1u) << Log();
    driver_->WaitForNextFrames(30);
    EXPECT_EQ(Count("[HUD] hunting log measured "), measured) << "the unchanged panel was measured again\n" << Log();
  }
  // The kill's experience rises over the hero's shoulder for a moment: "+1.250 EXP" in yellow.
  {
    ASSERT_TRUE(WaitForServerLog("monster 1005 dies")) << "the helper killed not the nearest monster\n" << ServerLog();
    // The label starts 45 pixels right of the hero, about his head's height up.
    const int unit = std::max(hero.y - hero.upY, 8);
    const int left = windowX_ + hero.x + 30, top = windowY_ + hero.y - 5 * unit / 2;
    const int width = 140, height = 5 * unit / 2 - unit / 3;
    qx::test::ScreenPicture gain;
    const bool shown = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) {
          return qx::test::CountPixels(p.Region(left, top, width, height), [](const uint8_t* px) {
                   return px[0] >= 245 && px[1] >= 210 && px[1] <= 238 && px[2] >= 20 && px[2] <= 65;
                 }) > 30;
        },
        3s, gain);
    gain.WritePng(kCaptureFolder + "/helper-9-experience.png");
    EXPECT_TRUE(shown) << "no experience rose over the hero after the kill\n" << Log();
  }
  // The killed monster's coins are picked up, and away from its start the hero walks back.
  EXPECT_TRUE(WaitForLog("[HELPER] picks up item", kStepLimit)) << Log();
  EXPECT_TRUE(WaitForLog("[HELPER] walks back to the start", kStepLimit)) << Log();

  ASSERT_TRUE(MiddleClickUntil(hero, "[HELPER] stopped")) << "the second middle click did not stop the helper\n"
                                                           << Log();
  EXPECT_GT(Count("[HUD] middle click asks the helper to stop"), 0u);

  // Z opens the settings window at the screen's right edge (380 units wide).
  {
    RepeatUntil([&] { driver_->PressKey('z'); }, [&] { return Count("[HELPER] settings window opened") > 0; });
    ASSERT_GT(Count("[HELPER] settings window opened"), 0u) << "Z opened no settings window\n" << Log();
  }
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const float left = ui.virtualWidth - 380.0f;
  // The window's frame is drawn the frame after it opens: wait for it before the picture.
  CaptureStep("10-helper-settings", WindowShownAt(px(left), 0, px(380), py(429)));
  // Each "Ajustes" of the knight's hunting tab opens the detail window
  // beside the settings window (190 units wide, 570 from the right edge),
  // once per click in either shape a player clicks, on its option's page and
  // with the potion threshold of the block the server sent; the detail
  // window's close button and Escape each close it, and leave the settings
  // window open.
  {
    const std::string sent = ServerLog();
    const size_t at = sent.find("demo helper settings sent with skill 20, potion below ");
    ASSERT_NE(at, std::string::npos) << "the server sent no demo block\n" << sent;
    const std::string potion = sent.substr(at + 54, sent.find('%', at) - at - 54);
    const float subLeft = ui.virtualWidth - 570.0f;
    const struct {
      const char* what;
      float x, y, w, h;
      int page;
    } settings[] = {{"second skill", 292, 212, 72, 16, 1}, {"third skill", 292, 262, 72, 16, 2},
                    {"potion", 112, 256, 72, 20, 5}};
    for (const auto& b : settings)
      for (const bool held : {false, true}) {
        SCOPED_TRACE(std::string(b.what) + (held ? ", a held click" : ", a click in one frame"));
        const size_t shown = Count("[UI] window 80 shown"), pages = Count("[HELPER] detail window shows page");
        const size_t hidden = Count("[UI] window 80 hidden"), settingsHidden = Count("[UI] window 79 hidden");
        const int bx = windowX_ + px(left + b.x + b.w / 2), by = windowY_ + py(b.y + b.h / 2);
        const int detailX = windowX_ + px(subLeft), detailW = px(kDetailWidth), detailH = py(kDetailHeight);
        const qx::test::ScreenPicture closed = driver_->Capture().Region(detailX, windowY_, detailW, detailH);
        if (held)
          driver_->ClickHeld(bx, by);
        else
          driver_->ClickInOneFrame(bx, by);
        ASSERT_TRUE(WaitForMore("[UI] window 80 shown", shown)) << "Ajustes opened no detail window\n" << Log();
        driver_->WaitForNextFrames(10);
        EXPECT_EQ(Count("[UI] window 80 shown"), shown + 1) << Log();
        EXPECT_EQ(Count("[HELPER] detail window shows page"), pages + 1) << "one click, one page set\n" << Log();
        EXPECT_EQ(LastLineWith("[HELPER] detail window shows page"),
                  "[HELPER] detail window shows page " + std::to_string(b.page) + ": potion below " + potion + "%")
            << Log();
        EXPECT_EQ(Count("[UI] window 80 hidden"), hidden) << "the click that opened it closed it again\n" << Log();
        if (!held) {
          // Over the world where it opened: most of its place has changed.
          qx::test::ScreenPicture detail;
          EXPECT_TRUE(driver_->CaptureWhen(
              [&](const qx::test::ScreenPicture& p) {
                return p.Region(detailX, windowY_, detailW, detailH).ChangedShare(closed) > 0.5;
              },
              kStepLimit, detail))
              << "the detail window drew nothing where it opened";
          detail.WritePng(kCaptureFolder + "/helper-10-detail-page" + std::to_string(b.page) + ".png");
          // Its boxes, bars and buttons are drawn from their pictures: no
          // flat white panel stands where they are, only the white of a text.
          const int white = qx::test::CountPixels(detail.Region(detailX, windowY_, detailW, detailH),
                                                  [](const uint8_t* c) { return c[0] >= 240 && c[1] >= 240 && c[2] >= 240; });
          EXPECT_LT(white, detailW * detailH / 50) << "white panels in the detail window: " << white << " pixels";
        }
        // The click in one frame is closed with the close button, the held one with Escape.
        if (held)
          driver_->PressKey(qx::test::XDisplayDriver::kEscape);
        else
          driver_->ClickInOneFrame(windowX_ + px(subLeft + 20 + 18), windowY_ + py(388 + 14));
        ASSERT_TRUE(WaitForMore("[UI] window 80 hidden", hidden))
            << (held ? "Escape" : "the close button") << " left the detail window open\n" << Log();
        driver_->WaitForNextFrames(5);
        EXPECT_EQ(Count("[UI] window 79 hidden"), settingsHidden) << "the settings window closed too\n" << Log();
      }
  }
  // The save button (294, 394, 74 x 26 in the window) sends the block and closes the window.
  const size_t kept = ServerLogCount("helper settings of ");
  const int saveX = windowX_ + px(left + 294 + 37), saveY = windowY_ + py(394 + 13);
  ClickUntil(saveX, saveY, [&] { return Count("[HELPER] settings window saves") > 0; });
  ASSERT_GT(Count("[HELPER] settings window saves range 6 and skill 20"), 0u)
      << "the save button saved nothing, or not the stored range and skill\n" << Log();
  const auto keptLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (ServerLogCount("helper settings of ") <= kept && std::chrono::steady_clock::now() < keptLimit)
    std::this_thread::sleep_for(50ms);
  EXPECT_GT(ServerLogCount("helper settings of "), kept) << "the server kept no new block\n" << ServerLog();
  // Every skill answer of the hunt reached the client as it takes them: no
  // report of a plain answer came back, and nothing was taken for a logout.
  EXPECT_EQ(ServerLogCount("the client reports"), 0u) << ServerLog();
  EXPECT_EQ(ServerLogCount("logout"), 0u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The greeting opens the friend window at the lower right with the friend's
// question at the left; a middle click then starts the helper, whose hunting
// log comes up at that same corner under the friend window, and its badge
// under the top bar. The friend window moves clear of the log, of its
// question and of the badge (drawn over the windows, it hid the window's
// tabs), and the log's plate shows where the friend window stood.
TEST_F(EndToEndHelper, TheFriendWindowMovesClearOfTheHuntingLogTheHelperShowsUnderIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--javelins-after-ms", "600000", "--log-file",
                                            ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] friend window open at", kStepLimit)) << Log();
  int qx = 0, qy = 0, fx = 0, fy = 0, fw = 0, fh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend request of Corvo asked at").c_str(),
                        "[FRIEND] friend request of Corvo asked at %d,%d", &qx, &qy),
            2);
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &fx, &fy, &fw, &fh),
            4);

  ASSERT_TRUE(MiddleClickUntil(hero, "[HELPER] started at")) << "the middle click started no helper\n" << Log();
  ASSERT_TRUE(WaitForServerLog("helper start asked: started")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[HUD] hunting log shown at", kStepLimit)) << Log();
  int lx = 0, ly = 0, lw = 0, lh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[HUD] hunting log shown at").c_str(), "[HUD] hunting log shown at %d,%d size %d x %d",
                        &lx, &ly, &lw, &lh),
            4);
  const auto overlaps = [](int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
  };
  ASSERT_TRUE(overlaps(fx, fy, fw, fh, lx, ly, lw, lh)) << "the log comes up clear of where the friend window opened";
  // The friend window (the first of the social windows) moves in the pass after the log first drew.
  ASSERT_TRUE(WaitForLog("the hunting log from", kStepLimit)) << "the friend window stayed over the log\n" << Log();
  const std::string moved = LastLineWith("the hunting log from");
  int nx = 0, ny = 0, ox = 0, oy = 0;
  ASSERT_EQ(std::sscanf(moved.substr(moved.find(" from ")).c_str(), " from %d,%d to %d,%d", &ox, &oy, &nx, &ny), 4)
      << moved;
  EXPECT_EQ(ox, fx) << moved;
  EXPECT_EQ(oy, fy) << moved;
  EXPECT_FALSE(overlaps(nx, ny, fw, fh, qx, qy, 150, 100)) << moved << ": over its question";
  EXPECT_EQ(Count("[FRIEND] friend request of Corvo asked at"), 1u) << Log();
  // The helper's badge under the top bar is drawn over the windows: the
  // friend window keeps clear of it too, where the log sent it or moved on
  // again once the badge showed under it.
  const std::string badgeShown = "[RMLUI] HUD panel Data/UI/AutoStatus.rml shown at";
  ASSERT_TRUE(WaitForLog(badgeShown, kStepLimit)) << "the helper's badge never showed\n" << Log();
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(badgeShown).c_str(), "[RMLUI] HUD panel Data/UI/AutoStatus.rml shown at %d,%d size %d x %d",
                        &bx, &by, &bw, &bh),
            4);
  if (overlaps(nx, ny, fw, fh, bx, by, bw, bh)) {
    ASSERT_TRUE(WaitForLog("Data/UI/AutoStatus.rml from", kStepLimit)) << "the friend window stayed under the badge\n" << Log();
    const std::string again = LastLineWith("Data/UI/AutoStatus.rml from");
    ASSERT_EQ(std::sscanf(again.substr(again.find(" from ")).c_str(), " from %d,%d to %d,%d", &ox, &oy, &nx, &ny), 4)
        << again;
  }
  EXPECT_FALSE(overlaps(nx, ny, fw, fh, bx, by, bw, bh)) << "at " << nx << "," << ny << ": under the badge at " << bx << ","
                                                         << by << "\n" << Log();
  EXPECT_FALSE(overlaps(nx, ny, fw, fh, qx, qy, 150, 100)) << "at " << nx << "," << ny << ": over its question";
  // Where the question, the badge and the log leave no place clear of all
  // three, the log's figures stay in sight, with no more of it under the
  // window than its plate's rim (6 units) and a step of the search (8).
  EXPECT_TRUE(!overlaps(nx, ny, fw, fh, lx, ly, lw, lh) || nx + fw - lx <= 14)
      << "at " << nx << "," << ny << ": over the log at " << lx << "," << ly;

  // What the player sees: the log's plate (its gold rim round its wine-dark face) where the friend window stood.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int left = windowX_ + static_cast<int>(lx * ui.scaleX), top = windowY_ + static_cast<int>(ly * ui.scaleY);
  const int width = static_cast<int>(lw * ui.scaleX), height = static_cast<int>(36 * ui.scaleY);
  qx::test::ScreenPicture plate;
  const bool shown = CaptureHuntingLogPlate(left, top, width, height, plate);
  plate.WritePng(kCaptureFolder + "/helper-friend-clear-of-log.png");
  EXPECT_TRUE(shown) << "the hunting log's plate is hidden where the friend window stood";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The helper's badge over the world's view, at both window sizes the sample
// folder offers (the UI is 800 x 600 units at each): the greeting's party
// docks its list beside the helper window Z opens, the window's on/off
// button starts the hunt (clicked in one frame, then, after a stop, held),
// and the badge that shows then covers neither the window's top row (the
// hunt's state, "Ligado") nor the party list's rows.
void EndToEndHelper::BadgeKeepsClearOfTheHelperWindowAndThePartyList(bool large) {
  if (large)
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      // The sample's resolution 0 is 1024 x 768 (the first entry is 800 x 600).
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:0\r\n");
    };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--wander", "off", "--javelins-after-ms", "600000", "--log-file",
                                            ServerLogPath(), "--greet-after-ms", "3000"}));
  ASSERT_EQ(windowWidth_, large ? 1024 : 800);
  ASSERT_EQ(windowHeight_, large ? 768 : 600);
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[PARTY] party list shows 2 members", kStepLimit)) << "the greeting made no party\n" << Log();
  RepeatUntil([&] { driver_->PressKey('z'); }, [&] { return Count("[HELPER] settings window opened") > 0; });
  ASSERT_GT(Count("[HELPER] settings window opened"), 0u) << "Z opened no settings window\n" << Log();

  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  struct Area {
    int x, y, w, h;
  };
  const auto overlaps = [](const Area& a, const Area& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  const auto text = [](const Area& a) {
    return std::to_string(a.x) + "," + std::to_string(a.y) + " size " + std::to_string(a.w) + " x " + std::to_string(a.h);
  };
  // The window stands at the right edge from the top, 380 x 429 units.
  const Area window{static_cast<int>(ui.virtualWidth) - 380, 0, 380, 429};
  const int buttonX = windowX_ + px(window.x + 272 + 46), buttonY = windowY_ + py(51 + 12);
  const std::string badgeShown = "[RMLUI] HUD panel Data/UI/AutoStatus.rml shown at ";
  const std::string rowsAt = "[PARTY] party list rows at ";
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "a held click" : "a click in one frame");
    const size_t started = Count("[HELPER] started at"), stopped = Count("[HELPER] stopped");
    if (held)
      driver_->ClickHeld(buttonX, buttonY);
    else
      driver_->ClickInOneFrame(buttonX, buttonY);
    ASSERT_TRUE(WaitForMore("[HELPER] started at", started)) << "the on/off button started no hunt\n" << Log();
    ASSERT_TRUE(WaitForLog(badgeShown, kStepLimit)) << "the helper's badge never showed\n" << Log();
    driver_->WaitForNextFrames(5);
    Area badge{}, rows{};
    const std::string badgeLine = LastLineWith(badgeShown), rowsLine = LastLineWith(rowsAt);
    ASSERT_EQ(std::sscanf(badgeLine.c_str() + badgeShown.size(), "%d,%d size %d x %d", &badge.x, &badge.y, &badge.w,
                          &badge.h),
              4)
        << badgeLine;
    ASSERT_EQ(std::sscanf(rowsLine.c_str() + rowsAt.size(), "%d,%d size %d x %d", &rows.x, &rows.y, &rows.w, &rows.h),
              4)
        << "no place of the party list's rows in the log\n" << Log();
    // Docked beside the window, left of it.
    EXPECT_LE(rows.x + rows.w, window.x) << rowsLine;
    EXPECT_FALSE(overlaps(badge, window)) << "the badge at " << text(badge) << " covers the helper window at "
                                          << text(window);
    EXPECT_FALSE(overlaps(badge, rows)) << "the badge at " << text(badge) << " covers the party list at " << text(rows);
    CaptureStep(std::string("13-badge-") + (large ? "1024" : "800") + (held ? "-held" : "-one-frame"));
    // The button (reading "Desligar" now) stops the hunt again.
    ClickUntil(buttonX, buttonY, [&] { return Count("[HELPER] stopped") > stopped; });
    ASSERT_GT(Count("[HELPER] stopped"), stopped) << "the on/off button did not stop the hunt\n" << Log();
  }
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndHelper, At800x600TheBadgeCoversNeitherTheHelperWindowNorThePartyList) {
  BadgeKeepsClearOfTheHelperWindowAndThePartyList(false);
}

TEST_F(EndToEndHelper, At1024x768TheBadgeCoversNeitherTheHelperWindowNorThePartyList) {
  BadgeKeepsClearOfTheHelperWindowAndThePartyList(true);
}

// Brynja, the elf with the bow, gets the bow's skill in her first helper
// block, and her helper shoots it at the monsters from where she stands and
// kills one; the server counts her shots. Her settings window then shows
// that skill in its first slot.
TEST_F(EndToEndHelper, TheBowHerosHelperShootsHerBowsSkillAtTheMonstersUntilOneDies) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(3, hero, world,
                                             {"--wander", "off", "--javelins-after-ms", "1000", "--respawn-ms",
                                              "600000", "--log-file", ServerLogPath()}));
  ASSERT_TRUE(WaitForServerLog("demo helper settings sent with skill 24")) << ServerLog();
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  ASSERT_TRUE(MiddleClickUntil(hero, "[HELPER] started at")) << "the middle click started no helper\n" << Log();
  EXPECT_GT(Count("[HELPER] started at"), 0u);
  // No input from here: the helper shoots on its own.
  ASSERT_TRUE(WaitForServerLog("skill 24 on key")) << "the helper shot nothing\n" << ServerLog() << Log();
  ASSERT_TRUE(WaitForServerLog("dies")) << "the helper's shots killed nothing\n" << ServerLog();
  CaptureStep("11-bow-helper-hunting");
  EXPECT_EQ(ServerLogCount("skill 20 on key"), 0u) << "a sword skill from the bow\n" << ServerLog();
  ASSERT_TRUE(MiddleClickUntil(hero, "[HELPER] stopped")) << Log();
  // Z opens the settings window on the server's block: the first skill slot
  // holds the skill the server sent, the bow's "Disparo Certeiro", under the
  // slot's own label.
  {
    const std::string sent = ServerLog(), mark = "demo helper settings sent with skill ";
    const size_t at = sent.find(mark);
    ASSERT_NE(at, std::string::npos) << sent;
    const int skill = std::atoi(sent.c_str() + at + mark.size());
    RepeatUntil([&] { driver_->PressKey('z'); }, [&] { return Count("[HELPER] settings window opened") > 0; });
    ASSERT_GT(Count("[HELPER] settings window opened"), 0u) << "Z opened no settings window\n" << Log();
    const std::string opened = LastLineWith("[HELPER] settings window opened");
    const std::string holds = "the first skill slot holds skill " + std::to_string(skill) + " \"Disparo Certeiro\"";
    EXPECT_NE(opened.find(holds), std::string::npos) << "the server sent skill " << skill << ", the window shows: " << opened
                                                     << "\n" << Log();
    CaptureStep("12-bow-helper-settings");
  }
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_helper_test
