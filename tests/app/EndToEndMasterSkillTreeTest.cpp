// The master skill tree, end to end: the road of EndToEndRun with the
// master-class hero (the roster's fourth row), then A opens her tree window;
// a click on a learnable node and on the learn button raises the
// confirmation, Enter sends the learn, and the demo server's answer raises
// the node one level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "tests/app/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_master_skill_tree_test {

using namespace std::chrono_literals;

class EndToEndMasterSkillTree : public qx::test::EndToEndRun {
 protected:
  EndToEndMasterSkillTree() : EndToEndRun("master-") {}
  // The window point of a "[MASTER] … at X,Y" line.
  bool PointOf(const std::string& lineStart, int& x, int& y) const {
    const std::string line = qx::test::ClientLogLineWith(folder_, lineStart);
    const size_t at = line.rfind(" at ");
    return at != std::string::npos && std::sscanf(line.c_str() + at, " at %d,%d", &x, &y) == 2;
  }
};

TEST_F(EndToEndMasterSkillTree, AOpensTheTreesAndALearnClickRaisesTheNode) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(ChooseCharacterRow(3));
  ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world));
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);

  bool shown = false;
  for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
    driver_->PressKey('a');
    shown = WaitForLog("[MASTER] skill tree shown with 7 nodes", 20s);
  }
  ASSERT_TRUE(shown) << "A never opened the master skill tree\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-tree"));

  // Node 2 (skill 302, rank 1, cost 1) is learnable at once.
  int nodeX = 0, nodeY = 0, buttonX = 0, buttonY = 0;
  ASSERT_TRUE(PointOf("[MASTER] node 2 (skill 302)", nodeX, nodeY)) << Log();
  ASSERT_TRUE(PointOf("[MASTER] skill tree shown", buttonX, buttonY)) << Log();
  bool asked = false;
  for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
    driver_->Click(windowX_ + nodeX, windowY_ + nodeY);
    std::this_thread::sleep_for(300ms);
    driver_->Click(windowX_ + buttonX, windowY_ + buttonY);
    asked = WaitForLog("[MASTER] learn of skill 302 asked", 15s);
  }
  ASSERT_TRUE(asked) << "the learn button never raised the confirmation\n" << Log();
  bool requested = false;
  for (int attempt = 0; attempt < 3 && !requested; ++attempt) {
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    requested = WaitForLog("[MASTER] learn of skill 302 requested", 15s);
  }
  ASSERT_TRUE(requested) << "Enter never confirmed the learn\n" << Log();
  EXPECT_TRUE(WaitForLog("[MASTER] skill 302 learned to level 1", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-learned"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_master_skill_tree_test
