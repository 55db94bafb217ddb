// The master skill tree, end to end: the road of EndToEndRun with the
// master-class hero (the roster's fourth row), then A opens her tree window;
// a click on a learnable node and on the learn control raises the
// confirmation, Enter sends the learn, and the demo server's answer raises
// the node one level. The sample folder shows the tree as its HTML document,
// whose elements the steps click where its measured box puts them; the
// classic variant switches the document off and clicks the classic window.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/sample/SampleMasterWinDocument.h"

namespace end_to_end_master_skill_tree_test {

using namespace std::chrono_literals;

class EndToEndMasterSkillTree : public qx::test::EndToEndRun {
 protected:
  explicit EndToEndMasterSkillTree(std::string prefix = "master-") : EndToEndRun(std::move(prefix)) {}
  // The window point of a "[MASTER] … at X,Y" line (and its "size W,H").
  bool PointOf(const std::string& lineStart, int& x, int& y, int* w = nullptr, int* h = nullptr) const {
    const std::string line = qx::test::ClientLogLineWith(folder_, lineStart);
    const size_t at = line.rfind(" at ");
    if (at == std::string::npos || std::sscanf(line.c_str() + at, " at %d,%d", &x, &y) != 2) return false;
    if (w == nullptr) return true;
    const size_t size = line.rfind(" size ");
    return size != std::string::npos && std::sscanf(line.c_str() + size, " size %d,%d", w, h) == 2;
  }
  // The shown panel's window place and its window pixels a document unit.
  struct PanelPlace {
    int x = 0, y = 0;
    double dp = 0.0;
    void Point(double unitX, double unitY, int& outX, int& outY) const {
      outX = x + static_cast<int>(unitX * dp);
      outY = y + static_cast<int>(unitY * dp);
    }
  };
  void ReadPanelPlace(PanelPlace& panel) {
    int w = 0, h = 0;
    ASSERT_TRUE(PointOf("[MASTER] skill tree panel shown", panel.x, panel.y, &w, &h)) << Log();
    ASSERT_GT(w, 0) << Log();
    panel.dp = w / static_cast<double>(qx::sample::kMasterWinWidth);
  }
  // The master-class hero in the world, the greeting closed, then A (again,
  // when a slow frame took the tap) until the log shows the tree.
  void EnterAndOpenTree(const std::string& shown) {
    qx::test::HeroScreenPoint hero;
    qx::test::ScreenPicture world;
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(3, hero, world));
    // The demo server's notice box greets the hero; Escape closes it.
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
      driver_->PressKey('a');
      opened = WaitForLog(shown, 20s);
    }
    ASSERT_TRUE(opened) << "A never opened the master skill tree\n" << Log();
  }
  // Enter confirms the learn the control asked, and the server's answer
  // raises the node (the picture waits for `learned` when given).
  void ConfirmLearn(const std::function<bool(const qx::test::ScreenPicture&)>& learned = nullptr) {
    bool requested = false;
    for (int attempt = 0; attempt < 3 && !requested; ++attempt) {
      driver_->PressKey(qx::test::XDisplayDriver::kReturn);
      requested = WaitForLog("[MASTER] learn of skill 302 requested", 15s);
    }
    ASSERT_TRUE(requested) << "Enter never confirmed the learn\n" << Log();
    EXPECT_TRUE(WaitForLog("[MASTER] skill 302 learned to level 1", kStepLimit)) << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("8-learned", learned));
    ASSERT_NO_FATAL_FAILURE(CloseClient());
  }
};

TEST_F(EndToEndMasterSkillTree, AOpensTheDocumentAndALearnClickRaisesTheNode) {
  ASSERT_NO_FATAL_FAILURE(EnterAndOpenTree("[MASTER] skill tree panel shown with 7 nodes"));
  PanelPlace panel;
  ASSERT_NO_FATAL_FAILURE(ReadPanelPlace(panel));
  const double dp = panel.dp;
  const auto windowPoint = [&](double x, double y, int& outX, int& outY) { panel.Point(x, y, outX, outY); };
  // The panel's ground shows in the first tree's empty lower half.
  const auto share = [&](int px, int py, int w, int h) {
    return std::array<double, 4>{px / double(windowWidth_), py / double(windowHeight_), w / double(windowWidth_),
                                 h / double(windowHeight_)};
  };
  int groundX = 0, groundY = 0;
  windowPoint(qx::sample::kMasterWinTreeLeft + 20, qx::sample::kMasterWinNodeAreaTop + 160, groundX, groundY);
  const auto ground = share(groundX, groundY, static_cast<int>(120 * dp), static_cast<int>(100 * dp));
  constexpr int kTreeGround[3] = {16, 28, 44};
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-tree", PanelColourShown(ground[0], ground[1], ground[2], ground[3], kTreeGround)));

  // Node 2 (skill 302, rank 1, cost 1) of the first tree is learnable at
  // once; the model puts column (2 - 1) mod 4 at 58 x 1 + 13 and rank 1 at 0.
  int nodeX = 0, nodeY = 0, buttonX = 0, buttonY = 0;
  windowPoint(qx::sample::kMasterWinTreeLeft + 71 + qx::sample::kMasterWinNodeWidth / 2,
              qx::sample::kMasterWinNodeAreaTop + qx::sample::kMasterWinNodeHeight / 2, nodeX, nodeY);
  const qx::sample::MasterWinBox& learn = qx::sample::kMasterWinLearnButton;
  int learnX = 0, learnY = 0;
  windowPoint(learn.left, learn.top, learnX, learnY);
  windowPoint(learn.CentreX(), learn.CentreY(), buttonX, buttonY);
  int titleX = 0, titleY = 0;
  windowPoint(qx::sample::kMasterWinWidth / 2, 14, titleX, titleY);
  const auto button = share(learnX, learnY, static_cast<int>(learn.width * dp), static_cast<int>(learn.height * dp));
  qx::test::ScreenPicture selected;
  bool asked = false;
  for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
    driver_->Click(windowX_ + nodeX, windowY_ + nodeY);
    // The learn control shows once the node is selected; the pointer goes
    // to the title, off the node and its detail.
    driver_->MoveTo(windowX_ + titleX, windowY_ + titleY);
    qx::test::ScreenPicture picture;
    const bool shown = driver_->CaptureWhen(
        PanelColourShown(button[0], button[1], button[2], button[3], qx::sample::kMasterWinLearnRgb), 15s, picture);
    if (!picture.Empty()) picture.WritePng(kCaptureFolder + "/" + capturePrefix_ + "7-selected.png");
    if (!shown) continue;
    selected = picture;
    driver_->Click(windowX_ + buttonX, windowY_ + buttonY);
    asked = WaitForLog("[MASTER] learn of skill 302 asked", 15s);
  }
  ASSERT_TRUE(asked) << "the document's learn control never raised the confirmation\n" << Log();
  // The node's level under its icon changes with the server's answer.
  const int nodeW = static_cast<int>(qx::sample::kMasterWinNodeWidth * dp);
  const int nodeH = static_cast<int>(qx::sample::kMasterWinNodeHeight * dp);
  const int nodeLeft = windowX_ + nodeX - nodeW / 2, nodeTop = windowY_ + nodeY - nodeH / 2;
  const qx::test::ScreenPicture nodeBefore = selected.Region(nodeLeft, nodeTop, nodeW, nodeH);
  ASSERT_NO_FATAL_FAILURE(ConfirmLearn([&](const qx::test::ScreenPicture& p) {
    return p.Region(nodeLeft, nodeTop, nodeW, nodeH).ChangedShare(nodeBefore) > 0.02;
  }));
}

// A click on node 2 of the first tree (in one frame, or held a quarter
// second), the pointer left on it as a player leaves it: the node wears the
// chosen frame, and its detail beside the pointer leaves the whole learn
// control to see and to press (with the same click), whose learn the demo
// server answers.
class EndToEndMasterSkillTreeChoice : public EndToEndMasterSkillTree,
                                      public ::testing::WithParamInterface<bool> {
 protected:
  EndToEndMasterSkillTreeChoice() : EndToEndMasterSkillTree(GetParam() ? "master-held-" : "master-quick-") {}
  void ClickAt(int x, int y) {
    if (GetParam())
      driver_->ClickHeld(x, y);
    else
      driver_->ClickInOneFrame(x, y);
  }
};

TEST_P(EndToEndMasterSkillTreeChoice, TheChosenNodeIsFramedAndItsDetailLeavesTheLearnControlFree) {
  ASSERT_NO_FATAL_FAILURE(EnterAndOpenTree("[MASTER] skill tree panel shown with 7 nodes"));
  PanelPlace panel;
  ASSERT_NO_FATAL_FAILURE(ReadPanelPlace(panel));
  const double dp = panel.dp;
  const auto windowPoint = [&](double x, double y, int& outX, int& outY) { panel.Point(x, y, outX, outY); };
  int nodeX = 0, nodeY = 0, learnX = 0, learnY = 0, buttonX = 0, buttonY = 0;
  windowPoint(qx::sample::kMasterWinTreeLeft + 71 + qx::sample::kMasterWinNodeWidth / 2,
              qx::sample::kMasterWinNodeAreaTop + qx::sample::kMasterWinNodeHeight / 2, nodeX, nodeY);
  const qx::sample::MasterWinBox& learn = qx::sample::kMasterWinLearnButton;
  windowPoint(learn.left, learn.top, learnX, learnY);
  windowPoint(learn.CentreX(), learn.CentreY(), buttonX, buttonY);
  const auto button = PanelColourShown(learnX / double(windowWidth_), learnY / double(windowHeight_),
                                       learn.width * dp / windowWidth_, learn.height * dp / windowHeight_,
                                       qx::sample::kMasterWinLearnRgb);
  const int nodeW = static_cast<int>(qx::sample::kMasterWinNodeWidth * dp);
  const int nodeH = static_cast<int>(qx::sample::kMasterWinNodeHeight * dp);
  const int nodeLeft = windowX_ + nodeX - nodeW / 2, nodeTop = windowY_ + nodeY - nodeH / 2;
  // A row of the node's top edge between its rounded corners is white (the
  // frame of a state is coloured: yellow, green, blue or grey).
  const auto framedWhite = [&](const qx::test::ScreenPicture& p) {
    for (int row = nodeTop - 2; row <= nodeTop + 3; ++row) {
      double mean[3] = {0, 0, 0};
      p.MeanColour(nodeLeft + nodeW / 4, row, nodeW / 2, 1, mean);
      if (mean[0] > 200 && mean[1] > 200 && mean[2] > 200) return true;
    }
    return false;
  };

  bool chosen = false;
  for (int attempt = 0; attempt < 3 && !chosen; ++attempt) {
    ClickAt(windowX_ + nodeX, windowY_ + nodeY);
    chosen = WaitForLog("[MASTER] skill 302 selected", 10s);
  }
  ASSERT_TRUE(chosen) << "the click never chose the node\n" << Log();
  // The pointer stays on the node: its detail shows and the control is whole.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-chosen", [&](const qx::test::ScreenPicture& p) {
    return framedWhite(p) && button(p);
  })) << "framed " << framedWhite(last_) << ", learn control whole " << button(last_);
  ClickAt(windowX_ + buttonX, windowY_ + buttonY);
  ASSERT_TRUE(WaitForLog("[MASTER] learn of skill 302 asked", 15s)) << "the learn control never took the click\n" << Log();
  ASSERT_NO_FATAL_FAILURE(ConfirmLearn());
}

INSTANTIATE_TEST_SUITE_P(ClickShapes, EndToEndMasterSkillTreeChoice, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& shape) { return shape.param ? "Held" : "OneFrame"; });

class EndToEndMasterSkillTreeClassic : public EndToEndMasterSkillTree {
 protected:
  EndToEndMasterSkillTreeClassic() : EndToEndMasterSkillTree("master-classic-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) {
      std::string config = folder.ReadText("Data/Custom/config.ini");
      const size_t at = config.find("MasterWin=");
      if (at != std::string::npos) config[at + std::strlen("MasterWin=")] = '0';
      folder.WriteText("Data/Custom/config.ini", config);
    };
  }
};

TEST_F(EndToEndMasterSkillTreeClassic, AOpensTheClassicWindowWithThePanelOffAndALearnClickRaisesTheNode) {
  ASSERT_NO_FATAL_FAILURE(EnterAndOpenTree("[MASTER] skill tree shown with 7 nodes"));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-tree"));
  // Node 2 (skill 302, rank 1, cost 1) is learnable at once.
  int nodeX = 0, nodeY = 0, buttonX = 0, buttonY = 0;
  ASSERT_TRUE(PointOf("[MASTER] node 2 (skill 302)", nodeX, nodeY)) << Log();
  ASSERT_TRUE(PointOf("[MASTER] skill tree shown", buttonX, buttonY)) << Log();
  bool asked = false;
  for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
    driver_->Click(windowX_ + nodeX, windowY_ + nodeY);
    // The learn button takes the hint's place once the node is selected.
    qx::test::ScreenPicture picture;
    const int left = windowX_ + buttonX - 50, top = windowY_ + buttonY - 10;
    const qx::test::ScreenPicture hint = last_.Region(left, top, 100, 20);
    if (!driver_->CaptureWhen(
            [&](const qx::test::ScreenPicture& p) { return p.Region(left, top, 100, 20).ChangedShare(hint) > 0.1; }, 15s,
            picture))
      continue;
    driver_->Click(windowX_ + buttonX, windowY_ + buttonY);
    asked = WaitForLog("[MASTER] learn of skill 302 asked", 15s);
  }
  ASSERT_TRUE(asked) << "the learn button never raised the confirmation\n" << Log();
  ASSERT_NO_FATAL_FAILURE(ConfirmLearn());
}

}  // namespace end_to_end_master_skill_tree_test
