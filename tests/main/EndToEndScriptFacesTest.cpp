// The sample's script faces of three systems, end to end: a talk to the
// demo's town crier opens the conversation window "conversa" on his first
// page; the blessing chosen and "Confirmar" send the answer, the demo server
// takes its price from the hero's money and the next page shows; "Até logo"
// ends the talk and closes the window, and Escape closes it once it is open
// again. Ctrl+S opens the soul points window "almas": the first node chosen
// and "Aprender" send one "/soul add 1", the server raises the node and the
// window follows; Escape closes it. The master-class hero's Ctrl+A opens the
// master tree window "mestre": a click on a learnable node asks the learn,
// Enter confirms it and the server raises the node.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/demo/DemoTownCrier.h"

namespace end_to_end_script_faces_test {

using namespace std::chrono_literals;

constexpr unsigned long kLetterA = 0x0061, kLetterS = 0x0073;
// In the windows' units (x, y, w, h). The conversation: its first line, the
// answers' rows (24 high), the chosen answer's requirements and "Confirmar".
constexpr int kTalkFirstLine[4] = {14, 34, 272, 18};
constexpr int kTalkAnswerRow = 78, kTalkAnswerHeight = 24;
constexpr int kTalkRequirements[4] = {14, 180, 272, 18};
constexpr int kTalkConfirm[4] = {14, 206, 126, 24};
// The soul points: the summary, the table's first row (below its 18-high
// header), the state line and "Aprender".
constexpr int kSoulSummary[4] = {14, 34, 396, 18};
constexpr int kSoulFirstRow[4] = {14, 56 + 18, 200, 16};
constexpr int kSoulState[4] = {14, 198, 396, 18};
constexpr int kSoulLearn[4] = {14, 222, 128, 24};
// The master tree: the first tree drawn in 172 x 180 from (14, 138); of its
// two ranks the first holds node 2 (skill 302) in the second of four columns.
constexpr int kMasterNode2[2] = {14 + 172 * 3 / 8, 138 + 180 / 4};

class EndToEndScriptFaces : public qx::test::EndToEndRun {
 protected:
  explicit EndToEndScriptFaces(std::string prefix = "script-faces-") : EndToEndRun(std::move(prefix)) {}

  struct Window {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The window of a "[SFLuaWindow] … opens <id> at X,Y size W,H" line.
  bool WindowOf(const std::string& opens, Window& window) const {
    const std::string line = LastLineWith(opens);
    return std::sscanf(line.c_str(), (opens + " at %d,%d size %d,%d").c_str(), &window.x, &window.y, &window.w,
                       &window.h) == 4;
  }
  int sx(int units) const { return static_cast<int>(units * scale_.scaleX); }
  int sy(int units) const { return static_cast<int>(units * scale_.scaleY); }
  // The screen point at the middle of a part of the window.
  int PartX(const Window& w, const int* part) const { return windowX_ + sx(w.x + part[0] + part[2] / 2); }
  int PartY(const Window& w, const int* part) const { return windowY_ + sy(w.y + part[1] + part[3] / 2); }
  qx::test::ScreenPicture Part(const qx::test::ScreenPicture& p, const Window& w, const int* part) const {
    return p.Region(windowX_ + sx(w.x + part[0]), windowY_ + sy(w.y + part[1]), sx(part[2]), sy(part[3]));
  }
  // A picture once the part differs from the same part of `before`; kept as the step.
  void CaptureChanged(const std::string& step, const Window& w, const int* part, const qx::test::ScreenPicture& before) {
    const qx::test::ScreenPicture old = Part(before, w, part);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(step, [&](const qx::test::ScreenPicture& p) {
      return Part(p, w, part).ChangedShare(old, 24) > 0.02;
    })) << step;
  }
  // The screen once two more of the client's frames have left the window
  // unchanged (a window fades in, and its rows come with the server's
  // answer); kept as the step.
  qx::test::ScreenPicture Settled(const std::string& step, const Window& w) {
    const int whole[4] = {0, 0, w.w, w.h};
    qx::test::ScreenPicture settled = driver_->Capture();
    for (int look = 0; look < 60; ++look) {
      driver_->WaitForNextFrames(2);
      qx::test::ScreenPicture now = driver_->Capture();
      const bool still = Part(now, w, whole).ChangedShare(Part(settled, w, whole)) <= 0.002;
      settled = std::move(now);
      if (still) break;
    }
    settled.WritePng(kCaptureFolder + "/" + capturePrefix_ + step + ".png");
    last_ = settled;
    return settled;
  }
  // Escape until the client logs that it closed the window.
  bool EscapeCloses(const std::string& id) {
    return RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                             "[SFLuaWindow] Escape closes " + id);
  }

  qx::client::UiScaleResult scale_;
};

TEST_F(EndToEndScriptFaces, TheTownCriersTalkAndTheSoulPointsAnswerThroughTheirScripts) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(
      WalkIntoTheWorld(hero, world, {"--wander", "off", "--town-crier", "on", "--log-file", ServerLogPath()}));
  for (const char* script : {"conversa.lua", "almas.lua", "mestre.lua"})
    EXPECT_NE(Log().find(std::string("[SFLuaWindow] Loaded script: .\\Data\\Lua\\Windows\\") + script),
              std::string::npos)
        << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  scale_ = HudLookSixScale();

  // The town crier's talk opens his first page.
  const std::string opens = "[SFLuaWindow] #conversa opens conversa";
  ASSERT_TRUE(TalkToNpc(qx::demo::kDemoTownCrierKey, opens)) << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("talk to the town crier: his conversation opens"), 1u) << ServerLog();
  Window talk;
  ASSERT_TRUE(WindowOf(opens, talk)) << Log();
  const qx::test::ScreenPicture firstPage = Settled("7-talk", talk);

  // The blessing (the second answer) chosen shows its price; "Confirmar"
  // sends it once, the server takes the price and the next page shows.
  const int blessingRow[4] = {14, kTalkAnswerRow + kTalkAnswerHeight, 272, kTalkAnswerHeight};
  const qx::test::ScreenPicture unchosen = Part(firstPage, talk, kTalkRequirements);
  ASSERT_TRUE(RepeatUntil([&] { driver_->Click(PartX(talk, blessingRow), PartY(talk, blessingRow)); },
                          [&] { return Part(driver_->Capture(), talk, kTalkRequirements).ChangedShare(unchosen, 24) > 0.02; }))
      << Log();
  Settled("7a-blessing-chosen", talk);
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->Click(PartX(talk, blessingRow), PartY(talk, blessingRow));
        driver_->WaitForNextFrames(2);
        driver_->Click(PartX(talk, kTalkConfirm), PartY(talk, kTalkConfirm));
      },
      [&] { return ServerLogCount("town crier: the blessing paid with 1000 zen") > 0; }))
      << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("NPC talk action 2 answered"), 1u) << "one click, one answer\n" << ServerLog();
  EXPECT_EQ(ServerLogCount("paid 1000 zen, money "), 1u) << ServerLog();
  // The next page comes as another talk the server opens.
  ASSERT_TRUE(WaitForLog(opens + " at", kStepLimit)) << Log();
  const auto pageShown = [&] { return Count(opens) >= 2; };
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (!pageShown() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(pageShown()) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureChanged("7b-blessed", talk, kTalkFirstLine, firstPage));
  // The pointer rests on "Confirmar": no answer of the new page is lit (the
  // right of each of its two rows, past the caption, is as dark as the
  // list's empty third row).
  {
    const qx::test::ScreenPicture blessed = Settled("7b-blessed-settled", talk);
    const auto rightOfRow = [&](int row) {
      const int right[4] = {14 + 150, kTalkAnswerRow + row * kTalkAnswerHeight + 3, 120, kTalkAnswerHeight - 6};
      double mean[3] = {0, 0, 0};
      blessed.MeanColour(windowX_ + sx(talk.x + right[0]), windowY_ + sy(talk.y + right[1]), sx(right[2]), sy(right[3]),
                         mean);
      return (mean[0] + mean[1] + mean[2]) / 3;
    };
    const double ground = rightOfRow(2);
    for (int row = 0; row < 2; ++row)
      EXPECT_LT(rightOfRow(row) - ground, 5.0) << "row " << row << " of the new page is lit for the pointer that left it";
  }

  // "Até logo" (the second answer of that page) ends the talk and closes
  // the window; talked to again, Escape closes it.
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->Click(PartX(talk, blessingRow), PartY(talk, blessingRow));
        driver_->WaitForNextFrames(2);
        driver_->Click(PartX(talk, kTalkConfirm), PartY(talk, kTalkConfirm));
      },
      [&] { return ServerLogCount("town crier: the talk ends") > 0; }))
      << ServerLog() << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7c-talk-ended"));
  // The hero stands beside him now: a click where he stands talks at once.
  qx::test::ScreenSpot crier;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == qx::demo::kDemoTownCrierKey) crier = spot;
  ASSERT_EQ(crier.key, qx::demo::kDemoTownCrierKey) << Log();
  const size_t talks = Count(opens);
  ASSERT_TRUE(ClickUntil(windowX_ + crier.x, windowY_ + crier.y, [&] { return Count(opens) > talks; })) << Log();
  ASSERT_TRUE(EscapeCloses("conversa")) << Log();

  // The soul points: the opening asks for the state; the first node and
  // "Aprender" raise it once, and the window shows the new state.
  Window soul;
  {
    ScriptWindowRect opened;
    ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterS, "almas", opened)) << Log();
    soul = {opened.x, opened.y, opened.w, opened.h};
  }
  ASSERT_TRUE(WaitForServerLog("soul: state sent with 12 free points")) << ServerLog();
  const qx::test::ScreenPicture before = Settled("8-soul", soul);
  ASSERT_TRUE(RepeatUntil(
      [&] {
        driver_->Click(PartX(soul, kSoulFirstRow), PartY(soul, kSoulFirstRow));
        driver_->WaitForNextFrames(2);
        driver_->Click(PartX(soul, kSoulLearn), PartY(soul, kSoulLearn));
      },
      [&] { return ServerLogCount("soul: node 1 raised to level 2") > 0; }))
      << ServerLog() << Log();
  EXPECT_EQ(ServerLogCount("soul: node 1 raised"), 1u) << "one click, one raise\n" << ServerLog();
  // The summary shows the points the raise took, and the state line says so.
  ASSERT_NO_FATAL_FAILURE(CaptureChanged("8a-soul-raised", soul, kSoulSummary, before));
  EXPECT_GT(Part(Settled("8b-soul-settled", soul), soul, kSoulState).ChangedShare(Part(before, soul, kSoulState), 24),
            0.02);
  ASSERT_TRUE(EscapeCloses("almas")) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

class EndToEndMasterScriptFace : public EndToEndScriptFaces {
 protected:
  EndToEndMasterScriptFace() : EndToEndScriptFaces("script-faces-master-") {}
};

TEST_F(EndToEndMasterScriptFace, TheMasterHerosTreeLearnsANodeThroughItsScript) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(3, hero, world, {"--wander", "off", "--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  scale_ = HudLookSixScale();

  Window tree;
  {
    ScriptWindowRect opened;
    ASSERT_TRUE(OpenScriptWindowByHotKey(kLetterA, "mestre", opened)) << Log();
    tree = {opened.x, opened.y, opened.w, opened.h};
  }
  Settled("7-master", tree);
  const int node[4] = {kMasterNode2[0] - 4, kMasterNode2[1] - 4, 8, 8};
  ASSERT_TRUE(RepeatUntil([&] {
    driver_->MoveTo(PartX(tree, node), PartY(tree, node));
    driver_->WaitForNextFrames(2);
    driver_->Click(PartX(tree, node), PartY(tree, node));
  }, [&] { return Count("[MASTER] learn of skill 302 asked") > 0; }))
      << Log();
  EXPECT_EQ(Count("[MASTER] learn of skill 302 asked"), 1u) << "one click, one question\n" << Log();
  const qx::test::ScreenPicture asked = Settled("7a-learn-asked", tree);
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kReturn); },
                                "[MASTER] learn of skill 302 requested"))
      << Log();
  EXPECT_TRUE(WaitForLog("[MASTER] skill 302 learned to level 1", kStepLimit)) << Log();
  EXPECT_TRUE(WaitForServerLog("master skill 302 learned to level 1")) << ServerLog();
  // The node's tooltip under the pointer grows by the next level's lines.
  const int tooltip[4] = {kMasterNode2[0] - 10, kMasterNode2[1] + 26, 80, 100};
  ASSERT_NO_FATAL_FAILURE(CaptureChanged("7b-learned", tree, tooltip, asked));
  // The second tree's tab, then the pointer on its second node (skill 310,
  // whose node has no value): its tooltip shows the description as written,
  // and the layout check at the end of the road holds that no raw format
  // or missing text reached the screen.
  const int secondTab[4] = {14 + 58, 110, 56, 22};
  const qx::test::ScreenPicture firstTree = Settled("7c-first-tree", tree);
  const int treeArea[4] = {14, 138, 172, 180};
  ASSERT_TRUE(RepeatUntil([&] { driver_->Click(PartX(tree, secondTab), PartY(tree, secondTab)); },
                          [&] { return Part(driver_->Capture(), tree, treeArea).ChangedShare(Part(firstTree, tree, treeArea), 24) > 0.01; }))
      << "the second tree's tab never showed its nodes\n" << Log();
  const qx::test::ScreenPicture secondTree = Settled("7d-second-tree", tree);
  // Its one rank stands in the middle of the tree's height.
  const int unvalued[4] = {kMasterNode2[0] - 4, 138 + 180 / 2 - 4, 8, 8};
  const int unvaluedTip[4] = {unvalued[0] - 6, unvalued[1] + 30, 80, 100};
  driver_->MoveTo(PartX(tree, unvalued), PartY(tree, unvalued));
  ASSERT_NO_FATAL_FAILURE(CaptureChanged("7e-unvalued-node-tooltip", tree, unvaluedTip, secondTree));
  ASSERT_TRUE(EscapeCloses("mestre")) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_script_faces_test
