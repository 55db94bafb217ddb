// The roster after a creation and a deletion is the server's, end to end:
// in the character scene the demo account's four characters; "Criar
// personagem" with a typed name adds a fifth, and the roster shows the five
// the demo server lists; the card's delete line asks "Deseja apagar Ingrid?",
// then for the deletion code: a wrong code is answered as wrong and deletes
// nothing, the demo's code deletes her, and the roster shows the four the
// server lists again. A row clicked in either shape is chosen alone, a click
// on bare ground changes nothing, and a double click on a row enters as the
// character the server listed there. A hero who has entered the world (the
// master of the demo's guild) is not deleted, and the box says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "scenes/winkit/MsgWin.h"
#include "tests/main/EndToEndRun.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/demo/DemoServerCharacters.h"
#include "tools/sample/SampleLoginFlowDocuments.h"

namespace end_to_end_roster_changes_test {

using qx::test::XDisplayDriver;

constexpr char kNewName[] = "Ingrid";

std::vector<std::string> SplitNames(const std::string& names) {
  std::vector<std::string> out;
  for (size_t at = 0; at < names.size();) {
    const size_t comma = names.find(", ", at);
    out.push_back(names.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
    at = comma == std::string::npos ? names.size() : comma + 2;
  }
  return out;
}

class EndToEndRosterChanges : public qx::test::EndToEndRun {
 protected:
  EndToEndRosterChanges() : EndToEndRun("roster-") {}

  // The names of the server's last list of the account (the one it sent,
  // or the one a creation or deletion left).
  std::vector<std::string> ServerRoster() const {
    const std::string log = ServerLog();
    size_t last = std::string::npos, from = 0;
    for (const std::string head : {"character list sent: ", "roster now: "}) {
      const size_t at = log.rfind(head);
      if (at != std::string::npos && (last == std::string::npos || at > last)) {
        last = at;
        from = at + head.size();
      }
    }
    if (last == std::string::npos) return {};
    return SplitNames(log.substr(from, log.find('\n', from) - from));
  }
  // The roster as the client shows it: its count line and its rows.
  std::string ShownRoster() const { return LastLineWith("> Character roster shows "); }

  // Waits until the roster shows the server's list: "N/5" for its count and
  // each of its names, in its order, and `gone` nowhere.
  void ExpectRosterOfTheServer(const std::string& gone) {
    std::vector<std::string> server;
    const auto agrees = [&] {
      server = ServerRoster();
      const std::string shown = ShownRoster();
      if (shown.find("| " + std::to_string(server.size()) + "/5\"") == std::string::npos) return false;
      size_t at = shown.find("\": ");
      for (const std::string& name : server) {
        at = shown.find(name, at);
        if (at == std::string::npos) return false;
      }
      return gone.empty() || shown.find(gone) == std::string::npos;
    };
    const auto end = std::chrono::steady_clock::now() + kStepLimit;
    while (!agrees() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(agrees()) << "the roster shows " << ShownRoster() << "\nthe server lists " << server.size()
                          << " characters\n" << ServerLog();
  }

  // The message window's OK button in its layout with the code field.
  void ClickCodeBoxOk() {
    const int x = (windowWidth_ - qx::scenes::kMsgDialogWidth) / 2 + 209 + 27;
    const int y = (windowHeight_ - qx::scenes::kMsgDialogHeight) / 2 + 72 + 15;
    driver_->ClickInOneFrame(windowX_ + x, windowY_ + y);
  }
  std::string Popup(int code) const { return "[MSGWIN] PopUp code=" + std::to_string(code) + " "; }

  // The message window's OK button in its layout with OK alone.
  void OkAloneButton(int& x, int& y) const {
    x = windowX_ + (windowWidth_ - qx::scenes::kMsgDialogWidth) / 2 + 149 + 27;
    y = windowY_ + (windowHeight_ - qx::scenes::kMsgDialogHeight) / 2 + 72 + 15;
  }

  // The card's delete line (the card of the selected character) clicked
  // until the box with `code` pops up.
  void ClickDeleteLineUntil(int code) {
    constexpr char kDeleteLine[] = "> Character card's delete line at ";
    int cx = 0, cy = 0, width = 0, height = 0;
    double dp = 0;
    ASSERT_EQ(std::sscanf(LastLineWith(kDeleteLine).c_str() + std::strlen(kDeleteLine), "%d,%d", &cx, &cy), 2) << Log();
    ASSERT_EQ(std::sscanf(LastLineWith("[RMLUI] ligado ").c_str(), "[RMLUI] ligado %dx%d dp=%lf", &width, &height, &dp), 3)
        << Log();
    const int x = windowX_ + static_cast<int>((cx + 20 * dp) * windowWidth_ / width);
    const int y = windowY_ + static_cast<int>((cy + 8 * dp) * windowHeight_ / height);
    ASSERT_TRUE(ClickUntilLogged(x, y, Popup(code))) << Log();
  }

  void GuildHeroIsNotDeletedAndTheBoxSaysWhy(bool large);

  // The card's delete line clicked, then Enter on the question, the code
  // typed and the code box's OK clicked.
  void DeleteWithCode(const std::string& code, const std::string& shot) {
    ASSERT_NO_FATAL_FAILURE(ClickDeleteLineUntil(94));
    driver_->WaitForNextFrames(3);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(shot + "-question"));
    ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kReturn); }, Popup(95))) << Log();
    driver_->Type(code);
    driver_->WaitForNextFrames(3);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(shot + "-code"));
    ASSERT_TRUE(RepeatUntilLogged([this] { ClickCodeBoxOk(); }, Popup(93))) << Log();
  }
};

TEST_F(EndToEndRosterChanges, TheRosterAfterACreationAndADeletionIsTheServersList) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  ASSERT_NO_FATAL_FAILURE(ExpectRosterOfTheServer(kNewName));
  ASSERT_EQ(ServerRoster().size(), 4u) << ServerLog();

  // "Criar personagem": the creation view, the name typed, Enter.
  ClickShare(0.80, 0.785);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("5-creation"));
  driver_->Type(kNewName);
  ASSERT_TRUE(RepeatUntil([this] { driver_->PressKey(XDisplayDriver::kReturn); },
                          [this] { return ServerLogCount(std::string("character ") + kNewName + " created") > 0; }))
      << Log() << ServerLog();
  ASSERT_NO_FATAL_FAILURE(ExpectRosterOfTheServer(""));
  ASSERT_EQ(ServerRoster().size(), 5u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("6-created"));

  // Her card (the new character is the chosen one; otherwise her row is
  // clicked), its delete line: a wrong code is answered as wrong.
  const std::string herCard = std::string("> Character card shows ") + kNewName;
  if (LastLineWith("> Character card shows ").rfind(herCard, 0) != 0) {
    const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
    const int last = static_cast<int>(ServerRoster().size()) - 1;
    ASSERT_TRUE(ClickUntilLogged(windowX_ + static_cast<int>(rows.CentreX() * windowWidth_),
                                 windowY_ + static_cast<int>(rows.CentreY(last) * windowHeight_), herCard))
        << Log();
  }
  ASSERT_NO_FATAL_FAILURE(DeleteWithCode("7654321", "7-wrong"));
  ASSERT_TRUE(WaitForLog(Popup(98), kStepLimit)) << Log();
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-wrong-answer"));
  EXPECT_NE(ServerLog().find("deletion refused for " + std::string(kNewName) + ": wrong code"), std::string::npos)
      << ServerLog();
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kReturn); }, "> Message window 98 answered OK."))
      << Log();
  ASSERT_NO_FATAL_FAILURE(ExpectRosterOfTheServer(""));
  // The Enter that answered the box is the box's: the roster under it did not enter the game with it.
  EXPECT_EQ(Count("> Character selected"), 0u) << Log();

  // The demo's code deletes her.
  ASSERT_NO_FATAL_FAILURE(DeleteWithCode(qx::demo::kDemoDeletionCode, "8-right"));
  ASSERT_TRUE(WaitForLog(Popup(96), kStepLimit)) << Log() << ServerLog();
  driver_->WaitForNextFrames(3);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-deleted"));
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKey(XDisplayDriver::kReturn); }, "> Message window 96 answered OK."))
      << Log();
  ASSERT_NO_FATAL_FAILURE(ExpectRosterOfTheServer(kNewName));
  ASSERT_EQ(ServerRoster().size(), 4u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-roster-after"));
  EXPECT_EQ(Count("> Character selected"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The HTML roster as a player clicks it: a row clicked in one frame, then
// another held a quarter second, is chosen once and alone (its card shows
// the character the server listed in that place); a click of each shape and
// a double click beside every panel and figure change nothing; a double
// click on the last row enters the game as the character the server listed
// there.
TEST_F(EndToEndRosterChanges, ARowClickChoosesThatRowAloneAndAClickOnBareGroundNothing) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
  ASSERT_NO_FATAL_FAILURE(ExpectRosterOfTheServer(""));
  const std::vector<std::string> server = ServerRoster();
  ASSERT_EQ(server.size(), 4u) << ServerLog();
  const std::string card = "> Character card shows ";
  const auto cardShows = [&](const std::string& name) { return LastLineWith(card).rfind(card + name + ":", 0) == 0; };
  ASSERT_TRUE(RepeatUntil([this] { driver_->WaitForNextFrames(1); }, [&] { return cardShows(server[0]); })) << Log();

  const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
  for (const int row : {1, 2}) {
    const bool held = row == 2;
    SCOPED_TRACE(held ? "held" : "in one frame");
    const std::string chosen = "> Character slot " + std::to_string(row + 1) + " chosen.";
    const size_t choices = Count(" chosen."), chosenBefore = Count(chosen);
    const int x = windowX_ + static_cast<int>(rows.CentreX() * windowWidth_);
    const int y = windowY_ + static_cast<int>(rows.CentreY(row) * windowHeight_);
    if (held)
      driver_->ClickHeld(x, y);
    else
      driver_->ClickInOneFrame(x, y);
    ASSERT_TRUE(WaitForMore(chosen, chosenBefore)) << Log();
    ASSERT_TRUE(RepeatUntil([this] { driver_->WaitForNextFrames(1); }, [&] { return cardShows(server[row]); }))
        << Log();
    driver_->WaitForNextFrames(3);
    EXPECT_EQ(Count(" chosen."), choices + 1) << "one click, one choice: no figure behind the row\n" << Log();
  }

  // Beside the card, clear of every figure: a click of each shape and a double click.
  const int bareX = windowX_ + static_cast<int>(0.02 * windowWidth_);
  const int bareY = windowY_ + static_cast<int>(0.45 * windowHeight_);
  const size_t choices = Count(" chosen.");
  driver_->ClickInOneFrame(bareX, bareY);
  driver_->WaitForNextFrames(3);
  driver_->ClickHeld(bareX, bareY);
  driver_->WaitForNextFrames(3);
  driver_->DoubleClick(bareX, bareY);
  driver_->WaitForNextFrames(3);
  EXPECT_EQ(Count(" chosen."), choices) << Log();
  EXPECT_TRUE(cardShows(server[2])) << LastLineWith(card);
  EXPECT_EQ(Count("> Character selected"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-after-bare-clicks"));

  ASSERT_NO_FATAL_FAILURE(DoubleClickRosterRow(3));
  ASSERT_TRUE(WaitForServerLog("world entry of " + server[3] + ":")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A hero who has entered the world is the master of the demo's guild: back
// in the roster after a switch, his card's delete line is refused with the
// box that says why (in its box at either window size: the layout check
// reports a text wider than it), OK closes it in either click shape, and the
// server deletes nothing (the roster still lists him).
void EndToEndRosterChanges::GuildHeroIsNotDeletedAndTheBoxSaysWhy(bool large) {
  if (large)
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      // The sample's resolution 0 is 1024 x 768 (the first entry is 800 x 600).
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:0\r\n");
    };
  qx::test::HeroScreenPoint point;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(0, point, world, {"--wander", "off"}));
  ASSERT_EQ(windowWidth_, large ? 1024 : 800);
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::vector<std::string> server = ServerRoster();
  ASSERT_FALSE(server.empty()) << ServerLog();
  const std::string& hero = server[0];
  ASSERT_TRUE(WaitForServerLog("world entry of " + hero)) << ServerLog();

  ASSERT_NO_FATAL_FAILURE(SwitchCharacterThroughGameMenu(false));
  ASSERT_TRUE(WaitForServerLog("back to the character selection")) << ServerLog();
  const std::string card = "> Character card shows " + hero + ":";
  ASSERT_TRUE(RepeatUntil([this] { driver_->WaitForNextFrames(1); },
                          [&] { return LastLineWith("> Character card shows ").rfind(card, 0) == 0; }))
      << Log();

  const std::string shown = "> Message window 146 shows \"Um personagem de uma guilda não pode ser apagado.\".";
  const std::string answered = "> Message window 146 answered OK.";
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "OK held" : "OK in one frame");
    const size_t boxes = Count(shown), answers = Count(answered);
    ASSERT_NO_FATAL_FAILURE(ClickDeleteLineUntil(146));
    ASSERT_TRUE(WaitForMore(shown, boxes)) << LastLineWith("> Message window 146 shows") << "\n" << Log();
    driver_->WaitForNextFrames(3);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(std::string(large ? "11-large-" : "11-") + (held ? "guild-box-held" : "guild-box")));
    int x = 0, y = 0;
    OkAloneButton(x, y);
    ASSERT_TRUE(RepeatUntil(
        [&] {
          if (held)
            driver_->ClickHeld(x, y);
          else
            driver_->ClickInOneFrame(x, y);
        },
        [&] { return Count(answered) > answers; }))
        << Log();
    driver_->WaitForNextFrames(3);
    EXPECT_EQ(Count(answered), answers + 1) << "one click, one answer\n" << Log();
    EXPECT_EQ(Count(Popup(94)), 0u) << "the deletion's question came after the refusal\n" << Log();
  }
  EXPECT_EQ(ServerLogCount("deletion refused"), 0u) << ServerLog();
  EXPECT_EQ(ServerLogCount("character " + hero + " deleted"), 0u) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(ExpectRosterOfTheServer(""));
  const std::vector<std::string> after = ServerRoster();
  EXPECT_NE(std::find(after.begin(), after.end(), hero), after.end()) << ServerLog();
  EXPECT_NE(ShownRoster().find(hero), std::string::npos) << ShownRoster();
  ASSERT_NO_FATAL_FAILURE(CaptureStep(large ? "12-large-roster-after-refusal" : "12-roster-after-refusal"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndRosterChanges, At800x600AHeroOfAGuildIsNotDeletedAndTheBoxSaysWhy) {
  GuildHeroIsNotDeletedAndTheBoxSaysWhy(false);
}

TEST_F(EndToEndRosterChanges, At1024x768AHeroOfAGuildIsNotDeletedAndTheBoxSaysWhy) {
  GuildHeroIsNotDeletedAndTheBoxSaysWhy(true);
}

}  // namespace end_to_end_roster_changes_test
