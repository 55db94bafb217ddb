// The helper's "AutoStatus" badge over recorded panel calls: it opens with
// the hunting or moving look and label in the client's language, asks
// nothing of the host while the state stays, is tried again when it cannot
// open, and only loses its "shown" class when both stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Preferences.h"
#include "html/AutoStatusBadge.h"
#include "tests/support/RecordingPanelDocuments.h"

namespace auto_status_badge_test {

// Each test drives a badge through Update(hunting, moving) and compares the panel calls it makes,
// which the recorder logs as text lines instead of touching a real document. Take hands over the
// log and empties it, so an expectation covers only the updates since the previous Take. The label
// depends on a process-wide language code, so the fixture saves that code on construction and puts
// it back on destruction, keeping one test's language out of the next.
class AutoStatusBadgeTest : public ::testing::Test {
 protected:
  AutoStatusBadgeTest() : savedLanguage_(qx::client::g_Preferences.LanguageCode) {}
  ~AutoStatusBadgeTest() override { qx::client::g_Preferences.LanguageCode = savedLanguage_; }

  // Declared before the badge, which is constructed from it; members are built in declaration
  // order and destroyed in reverse.
  qx::test::RecordingPanelDocuments calls;
  qxrml::AutoStatusBadge badge{calls};

 private:
  std::string savedLanguage_;
};

TEST_F(AutoStatusBadgeTest, TheBadgeFollowsTheStateAndChangesOnlyWhenItDoes) {
  qx::client::g_Preferences.LanguageCode = "Por";
  badge.Update(false, false);
  EXPECT_TRUE(calls.Take().empty()) << "neither, as at the start: nothing to do";

  badge.Update(false, true);
  // The whole list is compared, so order counts: the document opens first, and the shown class
  // comes last, once look and label are set.
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{
                              "open AutoStatus",
                              "class AutoStatus auto_status move on",
                              "class AutoStatus auto_status hunt off",
                              "inner AutoStatus auto_status_label Movimento autom\xC3\xA1tico",
                              "class AutoStatus auto_status shown on",
                          }));
  badge.Update(false, true);
  EXPECT_TRUE(calls.Take().empty()) << "the same state asks nothing";

  // The helper starts while the route goes on: hunting wins.
  badge.Update(true, true);
  // No open line this time, since the document is already open. The label's literal is split after
  // \xA7 because a hex escape would otherwise take the following "a" as another digit.
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{
                              "class AutoStatus auto_status move off",
                              "class AutoStatus auto_status hunt on",
                              "inner AutoStatus auto_status_label Ca\xC3\xA7" "a autom\xC3\xA1tica",
                              "class AutoStatus auto_status shown on",
                          }));
  EXPECT_EQ(badge.LastState(), 1);
  badge.Update(false, true);
  EXPECT_EQ(badge.LastState(), 0) << "back to moving";
  // Discards the calls of the change back to moving, so that the next comparison sees only what
  // stopping causes.
  calls.Take();
  badge.Update(false, false);
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"class AutoStatus auto_status shown off"}))
      << "only the shown class goes; the document stays open";
}

TEST_F(AutoStatusBadgeTest, TheLabelIsInTheClientsLanguage) {
  struct Case {
    const char* code;
    const char* hunting;
    const char* why;
  };
  const Case cases[] = {{"Eng", "Auto Hunting", "English"},
                        {"eng", "Auto Hunting", "the code without regard to case"},
                        {"SPN", "Caza autom\xC3\xA1tica", "Spanish"},
                        {"Kor", "Ca\xC3\xA7" "a autom\xC3\xA1tica", "anything else is Portuguese"}};
  for (const Case& c : cases) {
    qx::client::g_Preferences.LanguageCode = c.code;
    qx::test::RecordingPanelDocuments recorder;
    // A new badge for each language: one already hunting would make no calls for the same state,
    // and so set no label.
    qxrml::AutoStatusBadge fresh(recorder);
    fresh.Update(true, false);
    const std::vector<std::string> log = recorder.Take();
    // Stops the test before log[3], the label after the open and two class calls, could be read
    // past the end.
    ASSERT_GE(log.size(), 4u) << c.why;
    EXPECT_EQ(log[3], std::string("inner AutoStatus auto_status_label ") + c.hunting) << c.why;
  }
}

TEST_F(AutoStatusBadgeTest, ABadgeThatCannotOpenIsTriedNextFrameAndAnOffPanelIsLeftAlone) {
  calls.openSucceeds = false;
  badge.Update(true, false);
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"open AutoStatus"}));
  EXPECT_EQ(badge.LastState(), -1) << "the state is not taken";
  calls.openSucceeds = true;
  badge.Update(true, false);
  EXPECT_EQ(badge.LastState(), 1);
  // Five calls, so the retry repeats the open as well as the two looks, the label and the shown
  // class.
  EXPECT_EQ(calls.Take().size(), 5u);

  calls.panelsOn = false;
  badge.Update(false, false);
  EXPECT_TRUE(calls.Take().empty());
  // Still hunting: the stop requested while panels were off was not recorded as the new state.
  EXPECT_EQ(badge.LastState(), 1);
}

}  // namespace auto_status_badge_test
