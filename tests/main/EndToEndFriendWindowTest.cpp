// The old friend window, end to end: the road of EndToEndRun into the world
// with the friend's greeting and the second player's request, which brings
// the social window with the friend window (answered with Enter); F closes
// the friend window and opens it again where it was, its Add button asks for
// a name, and the name typed there reaches the demo server as a new friend;
// the letters tab lists Brisa's letter, Read shows it in its window with
// her photo, and a reply typed in the write window reaches the demo server;
// the conversations tab brings up Brisa's room with her hello, and a line
// typed there comes back from the demo chat server; closed, and asked for
// again with the friends tab's "Conversar", her room comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"

namespace end_to_end_friend_window_test {

using namespace std::chrono_literals;

class EndToEndFriendWindow : public qx::test::EndToEndRun {
 protected:
  EndToEndFriendWindow() : EndToEndRun("friend-window-") {
    // A quiet world: the road times the entry's greeting and friend question
    // itself, and setup.sh's openings would come between its steps.
    quietWorld_ = true;
  }

  // The sample folder with [RMLUI] Community on.
  void SwitchCommunityOn() {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t at = config.find("Community=0");
      ASSERT_NE(at, std::string::npos);
      config[at + std::strlen("Community=")] = '1';
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
  // The sample document's window: 350 x 430 pixels inside a 2-pixel border;
  // its tabs, pages and bars stand 6 pixels in, 338 wide; the blocked tab
  // starts 244 in, 94 wide; the add and block lines are 250 wide.
  static constexpr int kWindowWidth = 350, kWindowHeight = 430, kBarWidth = 338, kBlockedTabLeft = 244,
                       kBlockedTabWidth = 94, kInputWidth = 250;
  // F until the community document opens; the screen point of its panel's
  // content, which stands 2% in from the right edge and 10% down.
  void OpenCommunity(int& contentX, int& contentY, const std::string& capture) {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('f'); }, "[FRIEND] community document opened")) << Log();
    const int left = windowWidth_ - windowWidth_ * 2 / 100 - (kWindowWidth + 4), top = windowHeight_ / 10;
    contentX = windowX_ + left + 2;
    contentY = windowY_ + top + 2;
    ASSERT_NO_FATAL_FAILURE(CaptureStep(capture, WindowShownAt(left, top, kWindowWidth + 4, kWindowHeight + 4)));
  }
  // The blocked tab; the name typed into its block line and "Bloquear".
  void BlockInCommunity(int contentX, int contentY, const std::string& name) {
    ASSERT_TRUE(ClickUntilLogged(contentX + 6 + kBlockedTabLeft + kBlockedTabWidth / 2, contentY + 30 + 11, "[FRIEND] community action tab_blocked"))
        << Log();
    ASSERT_TRUE(ClickUntilLogged(contentX + 6 + kInputWidth / 2, contentY + 380 + 10, "[FRIEND] community action block_input"))
        << Log();
    driver_->Type(name);
    ASSERT_TRUE(ClickUntilLogged(contentX + 6 + kBarWidth - 40, contentY + 380 + 10, "[ChatBlocked] \"" + name + "\" blocked."))
        << Log();
    EXPECT_NE(folder_.ReadText("Data/ChatBlocked.txt").find(name), std::string::npos) << "the block list was not saved";
  }
  void CloseCommunityWithEscape() {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                                  "[FRIEND] community document closed"))
        << Log();
  }
};

TEST_F(EndToEndFriendWindow, FOpensTheFriendWindowAndItsAddSendsTheTypedName) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The client logs its zen after each money answer ("[ITEMS] zen …"): the
  // letter's fee must show as the server took it.
  prepareFolder_ = [](qx::test::TempGameFolder& folder) {
    qx::test::SetClientConfigValue(folder, "Debug", "ItemStateLog", "1");
  };
  // The room link reaches this road's chat server alone (an address of its own).
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world,
                                           {"--log-file", ServerLogPath(), "--chat-port", "55980", "--chat-own-address",
                                            "on", "--greet-after-ms", "3000"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  // The question of the second player comes first; Enter answers the front question.
  ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kReturn); },
                                "[FRIEND] friend request of Corvo answered"))
      << Log();
  ASSERT_TRUE(WaitForServerLog("friend request of Corvo accepted")) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-question-answered"));

  // The question brought the social window with the friend window; F closes
  // it and F again opens it where it was.
  ASSERT_GT(Count("[FRIEND] friend window open at"), 0u) << Log();
  const auto pressUntil = [&](const std::string& line) {
    return RepeatUntilLogged([&] { driver_->PressKey('f'); }, line);
  };
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] friend window open at").c_str(),
                        "[FRIEND] friend window open at %d,%d size %d,%d", &x, &y, &w, &h),
            4)
      << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const auto px = [&](int units) { return static_cast<int>(static_cast<float>(units) * ui.scaleX); };
  const auto py = [&](int units) { return static_cast<int>(static_cast<float>(units) * ui.scaleY); };
  ASSERT_TRUE(pressUntil("[FRIEND] social windows hidden")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-friend-window-closed", WindowShownAt(px(x), py(y), px(w), py(h))));
  ASSERT_TRUE(pressUntil("[FRIEND] friend window open at")) << Log();
  ASSERT_EQ(LastLineWith("[FRIEND] friend window open at"),
            "[FRIEND] friend window open at " + std::to_string(x) + "," + std::to_string(y) + " size " +
                std::to_string(w) + "," + std::to_string(h))
      << "reopened where it was\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-friend-window", WindowShownAt(px(x), py(y), px(w), py(h))));

  // Brisa's letter came with the greeting, so the window opened on the
  // letters tab; the friends tab's cell is the first of the strip, at (0, 2)
  // of the client area, 80 x 19. Add sits at the foot of the friends tab:
  // (2, tab height - 18) of the tab, which starts 42 units below the
  // window's top, one unit in.
  const int tabHeight = h - 26 - 19;
  const int step = (w - 10 - 4) / 4;
  const int addX = windowX_ + px(x + 1 + 2 + (step - 3) / 2), addY = windowY_ + py(y + 42 + tabHeight - 18 + 8);
  const size_t walksBefore = Count("[HERO] walk to");
  if (Count("[FRIEND] add-friend name asked at") == 0)
    RepeatUntilLogged(
        [&] {
          driver_->Click(windowX_ + px(x + 1 + 40), windowY_ + py(y + 21 + 2 + 9));
          driver_->Click(addX, addY);
        },
        "[FRIEND] add-friend name asked at");
  ASSERT_GT(Count("[FRIEND] add-friend name asked at"), 0u) << Log();
  EXPECT_EQ(Count("[HERO] walk to"), walksBefore) << "the clicks stayed in the window\n" << Log();
  driver_->Type("Thora");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForServerLog("friend Thora added")) << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-friend-added"));
  // With the friends tab drawn, the unchosen "Conversas" cell (the strip's
  // third) keeps its face: its band above the caption is the face's green,
  // not the window's bare background.
  {
    const qx::test::ScreenPicture shown = driver_->Capture();
    double mean[3] = {0, 0, 0};
    shown.MeanColour(windowX_ + px(x + 1 + 165), windowY_ + py(y + 21 + 2), px(70), std::max(py(3), 1), mean);
    EXPECT_GT(mean[1], mean[0] + 30.0) << "the Conversas cell lost its face: " << mean[0] << "," << mean[1] << "," << mean[2];
  }

  // The letters tab (the strip's second cell) lists Brisa's letter: its row
  // is the list's first, 17 units below the tab's top, and Read, the tab's
  // second button, asks for its text, which opens its read window.
  const int rowX = windowX_ + px(x + 1 + 25 + 30), rowY = windowY_ + py(y + 42 + 17 + 6);
  const int readX = windowX_ + px(x + 1 + 53 + 25), readY = windowY_ + py(y + 42 + tabHeight - 17 + 7);
  if (Count("[FRIEND] letter ") == 0)
    RepeatUntilLogged(
        [&] {
          driver_->Click(windowX_ + px(x + 1 + 80 + 40), windowY_ + py(y + 21 + 2 + 9));
          driver_->Click(rowX, rowY);
          driver_->Click(readX, readY);
        },
        "[FRIEND] letter ");
  ASSERT_TRUE(WaitForServerLog("letter 1 read")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] letter 1 shown at", kStepLimit)) << Log();
  int lx = 0, ly = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter 1 shown at").c_str(), "[FRIEND] letter 1 shown at %d,%d", &lx, &ly), 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("11-letter-read", WindowShownAt(px(lx), py(ly), px(520), py(260))));

  // Responder (the read window's first button, at (2, 16) from its client
  // area's bottom) opens the write window to Brisa with the text box in
  // focus; the typed line goes with Enviar (its first button, at (12, 16))
  // and the demo server's answer closes the window.
  const int replyX = windowX_ + px(lx + 1 + 2 + 32), replyY = windowY_ + py(ly + 21 + (260 - 26) - 16 + 7);
  if (Count("[FRIEND] letter write window at") == 0) ClickUntilLogged(replyX, replyY, "[FRIEND] letter write window at");
  int wx = 0, wy = 0, ww = 0, wh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] letter write window at").c_str(),
                        "[FRIEND] letter write window at %d,%d size %d,%d", &wx, &wy, &ww, &wh),
            4)
      << Log();
  // It opens over the read window, so the picture only has to change.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("12-letter-write"));
  // The body takes what is typed after a quick click and after a held press
  // on it, and shows it in the window's pale text over its black frame, with
  // no blank white block where it stands (the bar's column aside).
  const int bodyLeft = windowX_ + px(wx + 1 + 5), bodyTop = windowY_ + py(wy + 21 + 33);
  const auto bodyShowsText = [bodyLeft, bodyTop, bodyWidth = px(238 - 14), bodyHeight = py(135)](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture body = p.Region(bodyLeft, bodyTop, bodyWidth, bodyHeight);
    const auto blank = [](const uint8_t* rgba) { return rgba[0] > 250 && rgba[1] > 250 && rgba[2] > 250; };
    const auto pale = [](const uint8_t* rgba) { return rgba[0] > 180 && rgba[1] > 160 && rgba[2] > 140 && rgba[2] < 245; };
    return qx::test::CountPixels(body, blank) < 50 && qx::test::CountPixels(body, pale) > 15;
  };
  const auto bodyShown = [&](const std::string& shot) {
    qx::test::ScreenPicture picture;
    const bool shown = driver_->CaptureWhen(bodyShowsText, kStepLimit, picture);
    picture.WritePng(kCaptureFolder + "/" + capturePrefix_ + shot + ".png");
    return shown;
  };
  const int bodyX = bodyLeft + px(100), bodyY = bodyTop + py(60);
  driver_->ClickInOneFrame(bodyX, bodyY);
  driver_->Type("Ola");
  ASSERT_TRUE(bodyShown("12a-body-typed-after-a-click")) << "no text in the letter's body\n" << Log();
  // A held press selects what the body holds: the line typed then replaces it.
  driver_->ClickHeld(bodyX, bodyY);
  driver_->Type("Ate logo");
  ASSERT_TRUE(bodyShown("12b-body-typed-after-a-held-press")) << "no text in the letter's body\n" << Log();
  const int sendX = windowX_ + px(wx + 1 + 12 + 25), sendY = windowY_ + py(wy + 21 + (wh - 26) - 16 + 7);
  if (Count("[FRIEND] letter sent") == 0) ClickUntilLogged(sendX, sendY, "[FRIEND] letter sent");
  ASSERT_TRUE(WaitForServerLog("letter to Brisa sent, text of 8 bytes \"Ate logo\"")) << ServerLog() << Log();
  ASSERT_GT(Count("[FRIEND] letter sent"), 0u) << Log();
  // The letter's fee, as the chat line announces it, left the hero's zen on
  // the server, and the bag shows the zen the server holds.
  ASSERT_TRUE(WaitForServerLog("paid 1000 zen, money ")) << "the letter cost nothing\n" << ServerLog();
  const std::string money = qx::test::TextAfterLast(ServerLog(), "paid 1000 zen, money ");
  const std::string zen = money.substr(0, money.find_first_not_of("0123456789"));
  EXPECT_TRUE(WaitForLog("[ITEMS] zen " + zen + ";", kStepLimit)) << "the server holds " << zen << "\n" << Log();

  // Brisa's hello brought her invitation's room window back minimised onto
  // the "Conversas" tab (the strip's third cell); a press on its row brings
  // it up in front with her hello (a second press would minimise it), and
  // a line typed there goes to the demo chat server and comes back.
  ASSERT_TRUE(WaitForServerLog("room 7 joined by")) << ServerLog() << Log();
  const int roomRowX = windowX_ + px(x + 1 + 40), roomRowY = windowY_ + py(y + 42 + 17 + 6);
  if (Count(" in front at ") == 0)
    RepeatUntilLogged(
        [&] {
          // The friend window's title bar, right of the letter window over its tab strip, brings it to the front.
          driver_->Click(windowX_ + px(x + w - 60), windowY_ + py(y + 10));
          driver_->Click(windowX_ + px(x + 1 + 160 + 40), windowY_ + py(y + 21 + 2 + 9));
          driver_->Click(roomRowX, roomRowY);
        },
        " in front at ");
  unsigned room = 0;
  int rx = 0, ry = 0, rw = 0, rh = 0;
  ASSERT_EQ(std::sscanf(LastLineWith(" in front at ").c_str(), " in front at %d,%d size %d,%d", &rx, &ry, &rw, &rh), 4)
      << Log();
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] room window ").c_str(), "[FRIEND] room window %u", &room), 1) << Log();
  EXPECT_EQ(rw, 250) << "the room window's own size";
  const std::string shows = "[FRIEND] room window " + std::to_string(room) + " shows ";
  ASSERT_TRUE(WaitForLog(shows + "1 lines", kStepLimit)) << "her hello\n" << Log();
  // It comes up over the white letter window, so the picture only has to change.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("13-room-hello"));
  driver_->Type("Ola Brisa");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForServerLog(": Ola Brisa")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog(shows + "2 lines", kStepLimit)) << "the echo\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("14-room-echo"));

  // Closed (its title bar's close button), her room is left; "Conversar" on
  // Brisa (the friends tab's third button; her row is the list's third, under
  // Thora and Corvo in the name order) asks the demo server for a new room
  // with her, whose window opens as "Conversa Brisa" with her hello.
  for (int press = 0; press < 3 && ServerLogCount("room 7 left") == 0; ++press) {
    driver_->Click(windowX_ + px(rx + rw - 12), windowY_ + py(ry + 12));
    WaitForServerLog("room 7 left", kStepLimit / 3);
  }
  ASSERT_GT(ServerLogCount("room 7 left"), 0u) << ServerLog() << Log();
  const int brisaRowY = windowY_ + py(y + 42 + 17 + 6 + 2 * 13);
  const int chatX = windowX_ + px(x + 1 + 2 + 2 * step + (step - 3) / 2), chatY = addY;
  const size_t roomsOpened = Count(" open at 100,100");
  if (Count("[FRIEND] room with ") == 0)
    RepeatUntilLogged(
        [&] {
          driver_->Click(windowX_ + px(x + w - 60), windowY_ + py(y + 10));
          driver_->Click(windowX_ + px(x + 1 + 40), windowY_ + py(y + 21 + 2 + 9));
          driver_->Click(roomRowX, brisaRowY);
          driver_->Click(chatX, chatY);
        },
        "[FRIEND] room with ");
  ASSERT_EQ(LastLineWith("[FRIEND] room with "), "[FRIEND] room with Brisa asked") << Log();
  ASSERT_TRUE(WaitForServerLog("room 8 with Brisa handed out")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForServerLog("room 8 joined by")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForMore(" open at 100,100", roomsOpened)) << Log();
  ASSERT_EQ(std::sscanf(LastLineWith("[FRIEND] room window ").c_str(), "[FRIEND] room window %u", &room), 1) << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] room window " + std::to_string(room) + " shows 1 lines", kStepLimit)) << Log();
  // The picture waits for her name in the title, right of "Conversa" (the
  // frame drawn after the log line).
  const int nameLeft = windowX_ + px(100 + 66), nameTop = windowY_ + py(100 + 6);
  const auto named = [nameLeft, nameTop, nameWidth = px(36), nameHeight = py(16)](const qx::test::ScreenPicture& p) {
    const auto darkText = [](const uint8_t* rgba) { return rgba[0] + rgba[1] + rgba[2] < 500; };
    return qx::test::CountPixels(p.Region(nameLeft, nameTop, nameWidth, nameHeight), darkText) > 15;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("15-room-with-brisa", named));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// With [RMLUI] Community on, F shows the "Community" document in place of
// the old windows: a name typed into the add line and "Adicionar" reach the
// demo server, whose answer lists the friend; in the blocked tab a name
// typed into the block line and "Bloquear" go to the chat block list;
// Escape hides the window and the HTML pass closes the document.
TEST_F(EndToEndFriendWindow, WithTheCommunityPanelFShowsTheDocumentWhoseTabsAddAndBlockNames) {
  SwitchCommunityOn();
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--chat-port", "55981"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  int x = 0, y = 0;
  ASSERT_NO_FATAL_FAILURE(OpenCommunity(x, y, "16-community-open"));
  ASSERT_TRUE(ClickUntilLogged(x + 6 + kInputWidth / 2, y + 380 + 10, "[FRIEND] community action add_input")) << Log();
  driver_->Type("Corvo");
  ASSERT_TRUE(ClickUntilLogged(x + 6 + kBarWidth - 40, y + 380 + 10, "[FRIEND] community action btn_add")) << Log();
  ASSERT_TRUE(WaitForServerLog("friend Corvo added")) << ServerLog() << Log();
  ASSERT_TRUE(WaitForLog("[FRIEND] community document lists friends: 1", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("17-community-friend-added"));
  ASSERT_NO_FATAL_FAILURE(BlockInCommunity(x, y, "Rival"));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("18-community-blocked"));
  ASSERT_NO_FATAL_FAILURE(CloseCommunityWithEscape());
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A blocked name stays blocked after a restart: "Guia" is blocked, the
// client is closed and started again in the same folder, it reads the list
// back, and the demo server's answer to "/ajuda", spoken by Guia, is left
// out of the chat; the blocked tab still lists the name.
TEST_F(EndToEndFriendWindow, ABlockedNameStaysBlockedAfterARestart) {
  SwitchCommunityOn();
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--chat-port", "55982"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  int x = 0, y = 0;
  ASSERT_NO_FATAL_FAILURE(OpenCommunity(x, y, "19-community-before-restart"));
  ASSERT_NO_FATAL_FAILURE(BlockInCommunity(x, y, "Guia"));
  ASSERT_NO_FATAL_FAILURE(CloseCommunityWithEscape());
  ASSERT_NO_FATAL_FAILURE(CloseClient());

  ASSERT_NO_FATAL_FAILURE(WalkBackIntoTheWorld(hero, world));
  EXPECT_NE(Log().find("[ChatBlocked] Blocked names read: 1."), std::string::npos)
      << "the restarted client did not read the list\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(SayInChat("/ajuda")) << Log();
  ASSERT_TRUE(WaitForServerLog("chat command /ajuda answered")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[ChatBlocked] Lines from \"Guia\" are left out of the chat", kStepLimit))
      << "Guia's answer was not left out\n" << Log();
  ASSERT_NO_FATAL_FAILURE(OpenCommunity(x, y, "20-community-after-restart"));
  ASSERT_TRUE(ClickUntilLogged(x + 6 + kBlockedTabLeft + kBlockedTabWidth / 2, y + 30 + 11, "[FRIEND] community action tab_blocked")) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("21-guia-still-blocked"));
  ASSERT_NO_FATAL_FAILURE(CloseCommunityWithEscape());
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_friend_window_test
