// The doppelganger entry window (66) and event bar (67) over recording
// services: the tickets searched in order and the entry sent as the
// inventory cell, the entered flag that greys the enter button and deafens
// it, the bar's opening reset, its markers easing toward the server's
// places, and what one frame draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/events/DoppelgangerWindows.h"
#include "ui/events/EventEntryWindows.h"

namespace qx::ui::events {
namespace doppelganger_windows_test {

// Drives the entry window and the event bar by direct calls, with no window manager between. This
// service object answers ticket searches from a list and writes the windows' outgoing calls to a
// log as short strings, while the base fixture's draw and text recorders hold what Render puts
// out. Easing is stepped by explicit Advance calls, which makes the frame counts exact. The
// service pointer, the global texts and the frame clock are shared state that the fixture's
// destructor resets.
class RecordingDoppelServices final : public IEventEntryWindowServices {
 public:
  // Returns the cell of the first ticket in list order that matches, where level -1 accepts every
  // level. A miss is -1 and not 0, because 0 is a real cell.
  int FindItemIndex(int type, int level) override {
    searches.push_back(std::to_string(type) + "/" + std::to_string(level));
    for (const Ticket& t : tickets)
      if (t.type == type && (level == -1 || t.level == level)) return t.position;
    return -1;
  }
  void SendDoppelgangerEnter(int position) override { log.push_back("enter " + std::to_string(position)); }
  void ShowDoppelgangerBox(const std::string& line) override { log.push_back("box " + line); }
  void HideWindow(unsigned id) override { log.push_back("hide " + std::to_string(id)); }
  void PlaySound(int id) override { log.push_back("sound " + std::to_string(id)); }
  int HeroKey() override { return 0x0105; }

  struct Ticket {
    int type, level, position;
  };
  std::vector<Ticket> tickets;
  std::vector<std::string> searches;
  std::vector<std::string> log;
};

class DoppelgangerWindowsTest : public kittest::KitFixture {
 protected:
  DoppelgangerWindowsTest() {
    SetEventEntryWindowServices(&services);
    text::SetGlobalText(kDoppelgangerNoTicketText, "no ticket");
    text::SetGlobalText(2762, "server %d");
    text::SetGlobalText(2164, "no server");
    text::SetGlobalText(2772, "stage %d value %d");
  }
  ~DoppelgangerWindowsTest() override {
    SetEventEntryWindowServices(nullptr);
    text::ClearGlobalTexts();
    // The drawing test sets this clock to 1234, and the value would otherwise carry over into
    // later tests.
    client::WorldTimeMs = 0;
  }
  // One click of the left button at the point.
  void ClickAt(CNewUIObj& window, float x, float y) {
    // The window gets three updates: pointer in place, button down, button up. The closing
    // LeftFrame(false) adds a second frame with the button up, so that two clicks in a row stay
    // separate.
    MoveMouse(x, y);
    window.UpdateMouseEvent();
    LeftFrame(true);
    window.UpdateMouseEvent();
    LeftFrame(false);
    window.UpdateMouseEvent();
    LeftFrame(false);
  }
  // Looks through everything recorded since draw.calls was last cleared, so the quads of several
  // Render calls add up.
  std::vector<kittest::DrawCall> QuadsOf(int32_t texture) const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& c : draw.Quads())
      if (c.texture == texture) out.push_back(c);
    return out;
  }
  // Matches the whole line, and also finds lines from earlier Render calls unless text.calls was
  // cleared in between.
  bool Drew(const std::string& line) const {
    for (const kittest::TextCall& c : text.calls)
      if (c.text == line) return true;
    return false;
  }
  RecordingDoppelServices services;
};

TEST_F(DoppelgangerWindowsTest, TheTicketsAreSearchedInOrderAndTheCellSentAsItIs) {
  struct Case {
    const char* why;
    std::vector<RecordingDoppelServices::Ticket> tickets;
    std::vector<std::string> searches;
    std::vector<std::string> log;
  };
  // In the second case the 7279 ticket has level 1, so the search for level 0 misses it and the
  // any-level search for 6781 finds cell 9. In the last case a 7279 ticket of level 3 satisfies
  // neither search, so the box is shown.
  const Case cases[] = {
      {"the level-0 ticket first", {{6781, 2, 9}, {7279, 0, 5}}, {"7279/0"}, {"enter 5"}},
      {"a ticket of another level gives way to the any-level one", {{7279, 1, 5}, {6781, 7, 9}},
       {"7279/0", "6781/-1"}, {"enter 9"}},
      {"cell 0 is a ticket too", {{6781, 0, 0}}, {"7279/0", "6781/-1"}, {"enter 0"}},
      {"none: the event's box and nothing sent", {{7279, 3, 5}}, {"7279/0", "6781/-1"}, {"box no ticket"}},
  };
  CNewUIDoppelGangerWindow window;
  for (const Case& c : cases) {
    // The searches and the log are cleared for each case because one window and one service object
    // serve them all.
    services.tickets = c.tickets;
    services.searches.clear();
    services.log.clear();
    window.Enter();
    EXPECT_EQ(services.searches, c.searches) << c.why;
    EXPECT_EQ(services.log, c.log) << c.why;
  }
}

TEST_F(DoppelgangerWindowsTest, TheEnteredFlagGreysTheEnterButtonAndIgnoresItsClicks) {
  CNewUIDoppelGangerWindow window;
  window.SetPos(834, 0);
  services.tickets = {{7279, 0, 4}};
  const float enterX = 834 + 68 + 20, enterY = 190 + 10;

  window.OpeningProcess();
  // The number does two jobs: 3 sets the entered flag and also fills the server line, while 0
  // further down clears the flag and selects the other text.
  window.SetEnterInfo(3);
  EXPECT_EQ(window.Entered(), 1) << "a non-zero number: the hero entered already";
  ClickAt(window, enterX, enterY);
  EXPECT_TRUE(services.log.empty()) << "a locked enter button takes no click";
  window.Render();
  EXPECT_TRUE(Drew("server 3"));
  EXPECT_TRUE(window.EnterButton().IsLocked());

  // Clearing the flag is enough to make the button work again, with no reopening or Render before
  // the click.
  window.SetEntered(0);
  ClickAt(window, enterX, enterY);
  EXPECT_EQ(services.log, (std::vector<std::string>{"enter 4"}));

  services.log.clear();
  window.OpeningProcess();
  window.SetEnterInfo(0);
  EXPECT_EQ(window.Entered(), 0);
  // Without this the recorder would still hold the lines of the first Render.
  text.calls.clear();
  window.Render();
  EXPECT_TRUE(Drew("no server")) << "number 0 has its own line";
  EXPECT_FALSE(window.EnterButton().IsLocked());

  ClickAt(window, 834 + 169 + 5, 7 + 5);
  EXPECT_EQ(services.log, (std::vector<std::string>{"hide 66"})) << "the close box";
  services.log.clear();
  MoveMouse(834 + 10, 400);
  EXPECT_FALSE(window.UpdateMouseEvent()) << "the panel eats the pointer over it";
  MoveMouse(100, 400);
  EXPECT_TRUE(window.UpdateMouseEvent()) << "and not the play area";
}

TEST_F(DoppelgangerWindowsTest, OpeningTheBarResetsItAndHidingStopsIt) {
  CNewUIDoppelGangerFrame frame;
  EXPECT_EQ(frame.TimeLeft(), 1800);
  EXPECT_FALSE(frame.Running());
  // Stage, bar, members, goal and clock are all moved off their opening values first; otherwise
  // the checks after OpeningProcess would pass even if it reset nothing.
  frame.SetMonsterProgress(0.5f);
  frame.SetStage(2, 7);
  frame.SetMemberPosition(3, 0.5f);
  frame.SetGoalMarker(true, 0.25f);
  frame.SetClockStopped(true);
  frame.OpeningProcess();
  EXPECT_TRUE(frame.Running());
  EXPECT_EQ(frame.TimeLeft(), kDoppelgangerStartSeconds);
  EXPECT_EQ(frame.Stage(), 0);
  EXPECT_EQ(frame.StageValue(), 0);
  EXPECT_EQ(frame.BarTarget(), 0.0f);
  EXPECT_TRUE(frame.Members().empty());
  EXPECT_FALSE(frame.GoalOn());
  EXPECT_FALSE(frame.ClockStopped());
  frame.ClosingProcess();
  EXPECT_FALSE(frame.Running());
}

TEST_F(DoppelgangerWindowsTest, MarkersEaseTowardTheirPlacesAndAnEmptyListHidesThemAll) {
  EXPECT_EQ(DoppelgangerBarPosition(22), 0.0f) << "22 is the left end";
  EXPECT_EQ(DoppelgangerBarPosition(0), 1.0f) << "0 is the right end";

  struct Ease {
    float shown, target, next;
  };
  // A step is 0.01 in either direction and never passes the target: from 0.3 to 0.305 only 0.005
  // is left, so the value lands on 0.305 and not 0.31.
  const Ease eases[] = {{0.0f, 1.0f, 0.01f}, {0.5f, 0.2f, 0.49f}, {0.3f, 0.305f, 0.305f}, {0.7f, 0.7f, 0.7f}};
  for (const Ease& e : eases) EXPECT_FLOAT_EQ(DoppelgangerEase(e.shown, e.target), e.next) << e.shown << "->" << e.target;

  CNewUIDoppelGangerFrame frame;
  frame.OpeningProcess();
  frame.SetMonsterProgress(1.0f);
  for (int i = 0; i < 99; ++i) frame.Advance();
  EXPECT_LT(frame.BarShown(), 1.0f) << "99 frames are not enough for the whole bar";
  frame.Advance();
  // The comparison is exact, so the last step has to land on the target itself and not on a
  // rounded sum of hundredths.
  EXPECT_EQ(frame.BarShown(), 1.0f) << "a jump from 0 to 1 takes 100 frames";

  frame.SetGoalMarker(true, 0.5f);
  EXPECT_EQ(frame.GoalShown(), 0.5f) << "switched on, the marker starts at its target";
  // The marker is already on, so only its target changes: one step takes it from 0.5 to 0.51
  // instead of jumping to 0.8.
  frame.SetGoalMarker(true, 0.8f);
  frame.Advance();
  EXPECT_FLOAT_EQ(frame.GoalShown(), 0.51f) << "once on, it eases";

  // New members start at 0 and move at the same speed whatever their target, so after 20 frames
  // both stand at 0.2. The 20 frames after hiding must not move them.
  frame.SetMemberPosition(0x0105, 0.5f);
  frame.SetMemberPosition(0x0200, 1.0f);
  for (int i = 0; i < 20; ++i) frame.Advance();
  frame.HideAllMembers();  // the position answer with n = 0
  for (int i = 0; i < 20; ++i) frame.Advance();
  ASSERT_EQ(frame.Members().size(), 2u) << "the keys stay";
  EXPECT_FLOAT_EQ(frame.Members().at(0x0105).shown, 0.2f) << "a hidden marker keeps its last place";
  frame.Render();
  EXPECT_TRUE(QuadsOf(31678).empty());
  EXPECT_TRUE(QuadsOf(31679).empty()) << "no marker is drawn";

  frame.SetMemberPosition(0x0105, 0.5f);
  frame.Render();
  ASSERT_EQ(QuadsOf(31678).size(), 1u) << "the hero's own mark, resuming from its last place";
  EXPECT_TRUE(QuadsOf(31679).empty()) << "the other member is still hidden";
  // No Advance comes between the new position and this Render, yet the marker is one step on, at
  // 0.21 and not 0.2, so drawing a frame eases too. The 4.5 shifts the picture left of its place
  // on the 167 wide track.
  EXPECT_FLOAT_EQ(QuadsOf(31678)[0].x, static_cast<float>(frame.X() + 59) - 4.5f + 167.0f * 0.21f);
}

TEST_F(DoppelgangerWindowsTest, TheBarDrawsItsStageColoursClockAndLayers) {
  CNewUIDoppelGangerFrame frame;
  frame.Create(nullptr, 0, 0);
  frame.OpeningProcess();
  struct Case {
    int stage;
    int green;
    std::vector<int32_t> layers;
  };
  // Layers are listed in drawing order, the later one on top. Stages past 2 look like stage 2, and
  // a negative stage draws no layer but keeps the text colour of stage 0. The progress is still 0
  // here, and the layers are recorded all the same.
  const Case cases[] = {
      {0, 150, {31677}}, {1, 70, {31677, 31676}}, {2, 0, {31676, 31675}}, {5, 0, {31676, 31675}}, {-1, 150, {}}};
  client::WorldTimeMs = 1234;
  for (const Case& c : cases) {
    frame.SetStage(c.stage, 4);
    draw.calls.clear();
    text.calls.clear();
    frame.Render();
    std::vector<int32_t> layers;
    // The texture range leaves out the panel and the markers, which are drawn in the same pass.
    for (const kittest::DrawCall& q : draw.Quads())
      if (q.texture >= 31675 && q.texture <= 31677) {
        layers.push_back(q.texture);
        // Each layer shows its picture's top 0.75, not one texel of it.
        EXPECT_NEAR(q.vh, 0.75f, 1e-4) << c.stage;
      }
    EXPECT_EQ(layers, c.layers) << c.stage;
    bool stageLine = false;
    for (const kittest::TextCall& t : text.calls)
      if (t.text == "stage " + std::to_string(c.stage) + " value 4") {
        stageLine = true;
        // Red sits in the lowest byte and green in the next: green 150 is 0x96, which gives
        // 0xFF0096FF. Less green turns the line from orange to red as the stage rises.
        EXPECT_EQ(t.textColor, 0xFF0000FFu | static_cast<uint32_t>(c.green) << 8) << c.stage;
      }
    EXPECT_TRUE(stageLine) << c.stage;
  }
  // 125 seconds are 2 minutes and 5 seconds. The clock stands at 1234, whose remainder by 100 is
  // 34, and 99 - 34 gives the 65.
  frame.SetTimeLeft(125);
  text.calls.clear();
  frame.Render();
  EXPECT_TRUE(Drew("02:05:65")) << "99 less the frame clock's milliseconds mod 100";
  frame.SetClockStopped(true);
  text.calls.clear();
  frame.Render();
  EXPECT_TRUE(Drew("02:05:00")) << "a stopped clock";
}

}  // namespace doppelganger_windows_test
}  // namespace qx::ui::events
