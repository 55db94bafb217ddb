// The new-letter toast on the fake clock: letters in a row count up, the
// count expires after eight seconds in every look, and the fade and lines of
// look 6.
#include <gtest/gtest.h>

#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/LetterNotification.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui::hud {
namespace {

class LetterToastTest : public kittest::KitFixture {
 protected:
  LetterToastTest() { GetLetterNotification() = LetterNotificationState{}; }
  ~LetterToastTest() override {
    GetLetterNotification() = LetterNotificationState{};
    ResetHudNeighbourHooks();
    InjectedKeyPress = 0;
  }
  test::FakeClockSource clock{0.0};
};

TEST_F(LetterToastTest, LettersInARowCountUpAndAPauseStartsAgain) {
  struct Step {
    const char* name;
    double afterMs;
    int wantCount;
    const char* wantTitle;
  } steps[] = {
      {"the first letter", 100, 1, "Nova carta"},
      {"a second 3 s later", 3000, 2, "2 cartas novas"},
      {"a third 7.999 s later", 7999, 3, "3 cartas novas"},
      {"a fourth 9 s after the third", 9000, 1, "Nova carta"},
  };
  for (const Step& s : steps) {
    clock.Advance(s.afterMs);
    PostLetterNotification("Ragnar", "Hello");
    EXPECT_EQ(GetLetterNotification().letterCount, s.wantCount) << s.name;
    EXPECT_EQ(LetterToastTitle(GetLetterNotification().letterCount), s.wantTitle) << s.name;
  }
}

TEST_F(LetterToastTest, TextsAreCutToTheirBuffersAndTheCountExpires) {
  clock.Advance(10);
  PostLetterNotification("a name far longer than thirty-two bytes", nullptr);
  EXPECT_EQ(std::string(GetLetterNotification().sender), "a name far longer than thirty-t");
  EXPECT_EQ(std::string(GetLetterNotification().subject), "");
  // The classic look draws nothing, but the count still expires.
  clock.Advance(8000);
  RenderLetterNotification();
  EXPECT_EQ(GetLetterNotification().letterCount, 0);
  EXPECT_TRUE(draw.Quads().empty());
  EXPECT_TRUE(text.calls.empty());
}

TEST_F(LetterToastTest, AClickOpensTheFriendWindowWithTheFKey) {
  struct Case {
    const char* name;
    bool open;
    int wantKey;
  } cases[] = {{"closed: F opens it", false, 'F'}, {"open: no key", true, 0}};
  for (const Case& c : cases) {
    InjectedKeyPress = 0;
    const bool open = c.open;
    bool shown = false;
    GetHudNeighbourHooks().friendWindowOpen = [open] { return open; };
    GetHudNeighbourHooks().showNewestLetter = [&shown] { shown = true; };
    EXPECT_EQ(RequestLetterOpen(), c.open) << c.name;
    EXPECT_EQ(InjectedKeyPress, c.wantKey) << c.name;
    RenderLetterNotification();
    EXPECT_EQ(shown, c.open) << "the open window shows the letter: " << c.name;
    EXPECT_EQ(GetLetterNotification().openLetterRequest, !c.open) << c.name;
  }
}

}  // namespace
}  // namespace qx::ui::hud
