// The Zidoze Dovadudi entry window (70) and stage clock (71): the enter
// button sends the entry with its sound, the close box and Esc close, the
// panel eats only the pointer over it; the clock shows what the server last
// sent, its colour by the minutes left, and the phase line by the phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/events/EmpireGuardianWindows.h"
#include "ui/events/EventEntryWindows.h"

namespace qx::ui::events {
namespace empire_guardian_windows_test {

// Puts every call into one log, so a test can check the order of calls as well as their content.
class RecordingGuardianServices final : public IEventEntryWindowServices {
 public:
  void SendEmpireGuardianEnter() override { log.push_back("enter"); }
  void HideWindow(unsigned id) override { log.push_back("hide " + std::to_string(id)); }
  void PlaySound(int id) override { log.push_back("sound " + std::to_string(id)); }
  std::vector<std::string> log;
};

// Registers its own services member globally and takes it out again in the destructor, so no
// pointer to a destroyed recorder remains. The texts set here are the ones the clock's expected
// lines are built from.
class EmpireGuardianWindowsTest : public kittest::KitFixture {
 protected:
  EmpireGuardianWindowsTest() {
    SetEventEntryWindowServices(&services);
    text::SetGlobalText(2805, "day %d zone %d");
    text::SetGlobalText(2844, "waiting");
    text::SetGlobalText(865, "time");
    text::SetGlobalText(2845, "battle");
  }
  ~EmpireGuardianWindowsTest() override {
    SetEventEntryWindowServices(nullptr);
    text::ClearGlobalTexts();
  }
  // Plays a whole click as the window sees it: hover, press, release, with one mouse update for
  // each.
  void ClickAt(CNewUIObj& window, float x, float y) {
    MoveMouse(x, y);
    window.UpdateMouseEvent();
    LeftFrame(true);
    window.UpdateMouseEvent();
    LeftFrame(false);
    window.UpdateMouseEvent();
    // One more frame with the button up, not passed to the window, separates this click from the
    // next.
    LeftFrame(false);
  }
  // Returns the drawn texts in drawing order, which the phase table relies on.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const kittest::TextCall& c : text.calls) out.push_back(c.text);
    return out;
  }
  RecordingGuardianServices services;
};

TEST_F(EmpireGuardianWindowsTest, EnterSendsTheEntryWithItsSoundAndTheWindowStaysOpen) {
  CNewUIEmpireGuardianNPC window;
  window.SetPos(834, 0);
  EXPECT_TRUE(window.EnterAllowed());
  // Click positions are written as the window's x of 834 plus an offset inside it, so they must
  // move with SetPos.
  ClickAt(window, 834 + 68 + 20, 190 + 10);
  EXPECT_EQ(services.log, (std::vector<std::string>{"enter", "sound 28"}));
  // Entering is barred after the first click. The log held no hide call, so the window did not ask
  // to be closed.
  EXPECT_FALSE(window.EnterAllowed());

  services.log.clear();
  ClickAt(window, 834 + 68 + 20, 380 + 10);
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 70"})) << "the close button";
  services.log.clear();
  ClickAt(window, 834 + 169 + 5, 7 + 5);
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 70"})) << "the close box";

  MoveMouse(834 + 100, 420);
  // False means the pointer was consumed. At x 934 it is over the panel; at 400 it is left of the
  // window's edge and passes through.
  EXPECT_FALSE(window.UpdateMouseEvent()) << "the panel eats the pointer over it";
  MoveMouse(400, 420);
  EXPECT_TRUE(window.UpdateMouseEvent());

  services.log.clear();
  window.Show(true);
  // Old key states are wiped first so that Esc (0x1B) counts as newly pressed; UpdateKeyStates
  // must follow SetKey to pick it up.
  GetKeyStateTable().fill(0);
  client::GetInputState().SetKey(0x1B, true);
  UpdateKeyStates();
  EXPECT_FALSE(window.UpdateKeyEvent());
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 70", "sound 25"}));
}

TEST_F(EmpireGuardianWindowsTest, TheClockShowsTheServersTimeInTheColourOfItsMinutes) {
  struct Case {
    int ms;
    std::string text;
    uint32_t colour;
  };
  // The colour follows whole minutes, so the rows sit on both sides of each limit. 180000 ms is
  // 3:00 and keeps the first colour; one millisecond less is cut to 2:59 and takes the second.
  // Below one minute the third applies.
  const Case cases[] = {
      {600000, "10:00(4)", 0xFF0096FFu}, {180000, "03:00(4)", 0xFF0096FFu}, {179999, "02:59(4)", 0xFF0046FFu},
      {60000, "01:00(4)", 0xFF0046FFu},  {59999, "00:59(4)", 0xFF0000FFu},  {0, "00:00(4)", 0xFF0000FFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatEmpireGuardianClock(c.ms, 4), c.text) << c.ms;
    EXPECT_EQ(EmpireGuardianClockColour(c.ms), c.colour) << c.ms;
  }
}

TEST_F(EmpireGuardianWindowsTest, ThePhaseLineFollowsThePhaseAndTheClockIsAlwaysDrawn) {
  CNewUIEmpireGuardianTimer timer;
  EXPECT_EQ(timer.Phase(), 1);
  EXPECT_EQ(timer.MillisecondsLeft(), 600000);
  EXPECT_EQ(timer.Zone(), 1);
  timer.SetDay(3, 2, 90000);
  struct Case {
    int phase;
    std::vector<std::string> lines;
  };
  // Phases 0 and 1 share the waiting text, phase 2 joins two texts, and 3 and -1 leave the middle
  // line out. The clock line is 90000 ms as 01:30 with SetPhase's last argument, 7, in brackets.
  const Case cases[] = {
      {0, {"day 3 zone 2", "waiting", "01:30(7)"}},
      {1, {"day 3 zone 2", "waiting", "01:30(7)"}},
      {2, {"day 3 zone 2", "time (battle)", "01:30(7)"}},
      {3, {"day 3 zone 2", "01:30(7)"}},
      {-1, {"day 3 zone 2", "01:30(7)"}},
  };
  for (const Case& c : cases) {
    timer.SetPhase(c.phase, 90000, 7);
    // Without this the lines of the previous phase would still be in the list.
    text.calls.clear();
    timer.Render();
    EXPECT_EQ(Lines(), c.lines) << c.phase;
  }
}

}  // namespace empire_guardian_windows_test
}  // namespace qx::ui::events
