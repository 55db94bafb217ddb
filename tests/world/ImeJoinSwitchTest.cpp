// The input method's switch at a map join: the modes it closes or keeps,
// what it remembers for the hero control, and the setting that leaves the
// IME alone.
#include "world/ImeJoinSwitch.h"

#include <gtest/gtest.h>

#include "tests/support/FakeImeModes.h"

namespace qx::world {
namespace ime_join_switch_test {

// Each test sets the conversion and sentence modes of a fake input method, calls the join switch,
// then checks the modes left behind and the values kept. The leave-alone setting and the restore
// values outlive a test, so the fixture resets both when it is destroyed.
class ImeJoinSwitchTest : public ::testing::Test {
 protected:
  ~ImeJoinSwitchTest() override {
    SetLeaveImeAlone(0);
    GetImeRestoreValues() = {};
  }
};

TEST_F(ImeJoinSwitchTest, TheJoinClosesAnOpenImeUnlessItIsLeftAlone) {
  struct Case {
    const char* name;
    int leaveAlone;
    unsigned conversion, sentence;
    bool turnOff;
    bool result;
    unsigned conversionAfter, sentenceAfter, saved;
  };
  // The result is true when either mode was non-zero and the setting is off, even if nothing is
  // turned off, as in the third row. Turning off leaves 0 as the saved conversion, not the old 9.
  const Case cases[] = {
      {"an open IME is closed", 0, 9, 8, true, true, 0, 0, 0},
      {"only the sentence mode open", 0, 0, 8, true, true, 0, 0, 0},
      {"without turning off the conversion is saved", 0, 9, 8, false, true, 9, 8, 9},
      {"already closed", 0, 0, 0, true, false, 0, 0, 0},
      {"left alone: nothing changes, the earlier saved value stays", 1, 9, 8, true, false, 9, 8, 5},
  };
  for (const Case& c : cases) {
    test::FakeImeModes ime(5, 0);
    SetLeaveImeAlone(0);
    // The saved 5 lets the last row tell a kept value from one reset to 0.
    SwitchImeOffOnJoin(false, 0);  // an earlier switch saved conversion 5
    ime.conversion = c.conversion;
    ime.sentence = c.sentence;
    // This must follow the first switch, which would otherwise be skipped and save nothing.
    SetLeaveImeAlone(c.leaveAlone);
    EXPECT_EQ(SwitchImeOffOnJoin(c.turnOff, 0), c.result) << c.name;
    EXPECT_EQ(ime.conversion, c.conversionAfter) << c.name;
    EXPECT_EQ(ime.sentence, c.sentenceAfter) << c.name;
    EXPECT_EQ(SavedImeConversion(), c.saved) << c.name;
  }
}

TEST_F(ImeJoinSwitchTest, TheRememberBitsKeepTheModesForTheHeroControl) {
  test::FakeImeModes ime(9, 8);
  EXPECT_TRUE(SwitchImeOffOnJoin(true, 0));
  EXPECT_EQ(GetImeRestoreValues().conversion, 0u) << "nothing asked to be remembered";
  // The previous switch closed both modes, so they are opened again before each further call.
  ime.conversion = 9;
  ime.sentence = 8;
  EXPECT_TRUE(SwitchImeOffOnJoin(true, kRememberImeConversion));
  EXPECT_EQ(GetImeRestoreValues().conversion, 9u);
  // The sentence mode was 8, but without its bit it is not remembered.
  EXPECT_EQ(GetImeRestoreValues().sentence, 0u);
  ime.conversion = 5;
  ime.sentence = 4;
  EXPECT_TRUE(SwitchImeOffOnJoin(true, kRememberImeConversion | kRememberImeSentence));
  EXPECT_EQ(GetImeRestoreValues().conversion, 5u);
  EXPECT_EQ(GetImeRestoreValues().sentence, 4u);
}

}  // namespace ime_join_switch_test
}  // namespace qx::world
