// The new-letter toast on the fake clock: letters in a row count up, the
// count expires after eight seconds in every look, a click on the shown
// toast asks for the letter and ends it, and the letter asked for is the one
// the toast names.
#include <gtest/gtest.h>

#include <vector>

#include "assets/GlobalBitmap.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/LetterNotification.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/social/LetterStore.h"
#include "ui/social/SocialWindowSet.h"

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


// Only a click inside the toast while it shows in look 6 takes it: the
// friend window is asked for (F while it is shut) and the toast ends.
TEST_F(LetterToastTest, AClickOnTheShownToastAsksForTheLetterAndEndsTheToast) {
  ASSERT_TRUE(kittest::LoadTestTexture(kNotificationTexture, 256, 128));
  struct Case {
    const char* name;
    int look;
    double ageMs;
    float x, y;
    bool down;  // a press held rather than a release
    bool taken, ended;
  } cases[] = {
      {"a click on the toast", 6, 100, 80, 40, false, true, true},
      {"its top left corner", 6, 100, 4.5f, 22.5f, false, true, true},
      {"a press is taken but waits for its release", 6, 100, 80, 40, true, true, false},
      {"right of the toast", 6, 100, 170, 40, false, false, false},
      {"below the toast", 6, 100, 80, 62, false, false, false},
      {"a classic look draws no toast", 0, 100, 80, 40, false, false, false},
      {"after eight seconds it is gone", 6, 8000, 80, 40, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetLetterNotification() = LetterNotificationState{};
    InjectedKeyPress = 0;
    const int look = c.look;
    GetKitNeighbourHooks().hudLook = [look] { return look; };
    GetHudNeighbourHooks().friendWindowOpen = [] { return false; };
    PostLetterNotification("Ragnar", "Hello");
    clock.Advance(c.ageMs);
    MoveMouse(c.x, c.y);
    LeftFrame(true);
    if (!c.down) {
      UpdateLetterNotificationMouse();
      LeftFrame(false);
    }
    EXPECT_EQ(UpdateLetterNotificationMouse(), c.taken);
    EXPECT_EQ(GetLetterNotification().letterStamp == 0, c.ended);
    EXPECT_EQ(GetLetterNotification().openLetterRequest, c.ended);
    EXPECT_EQ(InjectedKeyPress, c.ended ? 'F' : 0) << "the F key opens the shut friend window";
    if (c.ended) {
      EXPECT_EQ(GetLetterNotification().letterCount, 0);
    }
    LeftFrame(false);
  }
  assets::CGlobalBitmap::GetInstance().UnloadImage(kNotificationTexture, true);
}

// The toast's texts were cut from the letter's sender and subject, so the
// letter it names is found by their beginnings; an unread one goes first,
// and without a named letter the first unread one is shown.
TEST_F(LetterToastTest, TheNewestLetterIsTheOneTheToastNames) {
  struct Letter {
    uint16_t id;
    const char* sender;
    const char* subject;
    uint8_t read;
  };
  struct Case {
    const char* name;
    std::vector<Letter> box;
    int shown;  // the id whose window comes to the front, 0 for none
  } cases[] = {
      {"the named unread letter",
       {{1, "Bjorn", "Old news", 0}, {2, "Ragnarsson", "Hello there", 1}, {3, "Ragnarsson", "Hello there", 0}},
       3},
      {"a named letter already read", {{1, "Bjorn", "Old news", 1}, {2, "Ragnarsson", "Hello there", 1}}, 2},
      {"no named letter: the first unread", {{1, "Bjorn", "Old news", 1}, {4, "Eirik", "Trade", 0}}, 4},
      {"a sender that only shares a part", {{5, "Ragna", "Hello there", 1}}, 0},
      {"an empty box", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    social::ResetSocial();
    social::SocialWindowSet& windows = social::GetSocialWindows();
    std::vector<std::pair<uint16_t, int>> windowOf;
    for (const Letter& l : c.box) {
      social::GetLetterList().AddLetter({l.id, l.sender, l.subject, "", "", l.read});
      windowOf.emplace_back(l.id, windows.OpenLetterWindow(l.id).id);
    }
    windows.SetCurrentWindowId(0);
    GetLetterNotification() = LetterNotificationState{};
    PostLetterNotification("Ragnarsson", "Hello");
    EXPECT_EQ(ShowNewestLetter(), c.shown != 0);
    int front = 0;
    for (const auto& [id, window] : windowOf)
      if (window == windows.CurrentWindowId()) front = id;
    EXPECT_EQ(front, c.shown);
  }
  social::ResetSocial();
}

}  // namespace
}  // namespace qx::ui::hud
