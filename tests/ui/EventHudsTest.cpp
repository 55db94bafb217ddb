// The in-match HUDs of the temple (window 31) and of the Riruraz fortress
// (window 50) as one frame draws them and on a driven clock: the score
// banner's digits and separator, the HUD alpha toggle and the number under
// the map; the Riruraz clock's 60/40/20 s announcements and its stop, the
// nine-digit experience, the altar markers and the statue's bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/UIMapName.h"
#include "ui/events/CursedTempleSystem.h"
#include "ui/events/RirUrazWindow.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"

namespace qx::ui::events {
namespace event_huds_test {

// A clock that stands still until a test moves now, so time limits can be hit to the millisecond.
// It installs itself for its lifetime; the frame values stay at 25 frames a second, 40 ms each.
class DrivenClock final : public client::runtime::IClientClockService {
 public:
  DrivenClock() { client::runtime::SetClockService(this); }
  ~DrivenClock() override { client::runtime::SetClockService(nullptr); }
  double ElapsedMs() override { return now; }
  uint32_t TickCount() override { return static_cast<uint32_t>(now); }
  double FrameSeconds() override { return 0.04; }
  double FrameMs() override { return 40; }
  double TickFactor() override { return 1; }
  double TotalTicks() override { return 0; }
  double TargetFps() override { return 25; }
  bool IsLogicTick() override { return true; }
  int RoundTripMs() override { return 0; }
  double now = 100000;
};

class EventHudsTest : public kittest::KitFixture {
 protected:
  EventHudsTest() { keptWorld_ = world::GetMapManager().WorldActive; }
  // The map number and the Riruraz state are global and outlive a test. A banner that has played
  // leaves its mode negative, so that is set back to 0 as well.
  ~EventHudsTest() override {
    world::GetMapManager().WorldActive = keptWorld_;
    world::ResetRirUrazState();
    world::SetRirUrazBannerMode(0);
  }
  std::vector<kittest::DrawCall> QuadsOf(int32_t texture) const {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& c : draw.Quads())
      if (c.texture == texture) out.push_back(c);
    return out;
  }
  // The frame is 14 bytes long, as its second byte says, with the two scores at offsets 10 and 11.
  static std::vector<uint8_t> StateFrame(int a, int b) {
    return {0xC1, 14, 0xBF, 0x01, 0, 0, 0xFF, 0xFF, 0, 0, static_cast<uint8_t>(a), static_cast<uint8_t>(b), 0, 0};
  }
  DrivenClock clock_;
  int keptWorld_ = 0;
};

TEST_F(EventHudsTest, TheScoreBannerClampsItsDigitsAndDrawsItsOwnSeparator) {
  world::GetMapManager().WorldActive = 45;
  struct Case {
    const char* why;
    int a, b;
    std::vector<int32_t> digits;  // the banner's digit images in drawing order
  };
  // The first score's digits are images 31715 to 31724 and the second one's start at 31725: 3
  // gives 31718 and 5 gives 31730. For 150 the tens value 15 is held at 9, so 31724 and 31715 show
  // 90 and no image of the other team is reached.
  const Case cases[] = {
      {"one digit each", 3, 5, {31718, 31730}},
      {"two digits each", 12, 25, {31716, 31717, 31727, 31730}},
      {"a score past 99 stays on the ten images", 150, 7, {31724, 31715, 31732}},
  };
  for (const Case& c : cases) {
    CNewUICursedTempleSystem hud;
    const std::vector<uint8_t> frame = StateFrame(c.a, c.b);
    hud.SetGameInfo(frame.data(), static_cast<int>(frame.size()));
    ASSERT_TRUE(hud.BannerShown()) << c.why;
    draw.calls.clear();
    hud.Render();
    std::vector<int32_t> digits;
    // The width of 56 picks the banner's digits out of any others drawn from the same images.
    for (const kittest::DrawCall& q : draw.Quads())
      if (q.texture >= 31715 && q.texture <= 31734 && q.w == 56) digits.push_back(q.texture);
    EXPECT_EQ(digits, c.digits) << c.why;
    const std::vector<kittest::DrawCall> vs = QuadsOf(31736);
    ASSERT_EQ(vs.size(), 1u) << c.why;
    EXPECT_FLOAT_EQ(vs[0].w, 20.0f) << c.why;
    EXPECT_TRUE(QuadsOf(31737).size() == 1u && QuadsOf(31738).size() == 1u)
        << c.why << ": the team words are drawn once and never as a separator";
  }
}

TEST_F(EventHudsTest, TheBannerFadesInHoldsFiveSecondsAndFadesOut) {
  world::GetMapManager().WorldActive = 45;
  CNewUICursedTempleSystem hud;
  const std::vector<uint8_t> frame = StateFrame(1, 0);
  hud.SetGameInfo(frame.data(), static_cast<int>(frame.size()));
  int frames = 0;
  // The clock stands still here, so the fade is counted in updates: 66 steps reach 0.99, and the
  // 67th would go past 1 and is held there. The limit of 1000 ends the loop if the phase does not
  // change.
  while (hud.BannerPhase() == 0 && frames < 1000) {
    hud.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 67) << "0.015 a frame to full";
  EXPECT_EQ(hud.BannerAlpha(), 1.0f);
  // The hold is timed by the clock from the moment of full alpha and ends at exactly 5000 ms.
  clock_.now += 4999;
  hud.Update();
  EXPECT_EQ(hud.BannerPhase(), 1) << "held to 4999 ms";
  clock_.now += 1;
  hud.Update();
  EXPECT_EQ(hud.BannerPhase(), 2);
  for (int i = 0; i < 80; ++i) hud.Update();
  EXPECT_FALSE(hud.BannerShown());
}

// A page lasts 10000 ms from the turn before it, and the third turn ends the guide rather than
// starting it again.
TEST_F(EventHudsTest, TheGuideTurnsItsThreePagesTenSecondsApart) {
  CNewUICursedTempleSystem hud;
  hud.StartGuide();
  for (int page : {1, 2}) {
    clock_.now += 10000;
    hud.Update();
    EXPECT_EQ(hud.GuidePage(), page);
  }
  clock_.now += 9999;
  hud.Update();
  EXPECT_TRUE(hud.GuideOn()) << "not yet ten seconds";
  clock_.now += 1;
  hud.Update();
  EXPECT_FALSE(hud.GuideOn());
}

// The guide's lines lie under the temple's name banner (its band ends at
// 179.6 of the 768 rows here), one under the other in their 300-unit box;
// with no banner they start 50 units down.
TEST_F(EventHudsTest, TheGuideLiesUnderTheWorldsTitleLineUnderLine) {
  world::GetMapManager().WorldActive = 45;
  const unsigned keptHeight = client::WindowPixelHeight;
  // The band's end depends on the window's pixel height, which is a global, so it is fixed here
  // and put back at the end.
  client::WindowPixelHeight = 768;
  text::MainTextTable().Replace(2369, "Templo Maldito");
  const char* guide[] = {"Templo das ilusoes", "Duas equipes disputam uma reliquia.", "Pegue-a na estatua do centro",
                         "e leve-a ao cofre da sua equipe."};
  for (int i = 0; i < 4; ++i) text::SetGlobalText(2400 + i, guide[i]);
  CUIMapName banner;
  struct Case {
    const char* why;
    CUIMapName* banner;
    int firstLineFrom;
  };
  const Case cases[] = {{"under the banner", &banner, 180}, {"no banner", nullptr, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SetUIMapName(c.banner);
    CNewUICursedTempleSystem hud;
    hud.StartGuide();
    text.calls.clear();
    hud.Render();
    std::vector<kittest::TextCall> lines;
    for (const kittest::TextCall& call : text.calls)
      if (call.w == 300) lines.push_back(call);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, guide[0]);
    EXPECT_GE(lines[0].y, c.firstLineFrom);
    EXPECT_LE(lines[0].y, c.firstLineFrom + 8);
    for (size_t i = 0; i < lines.size(); ++i) {
      // The box starts 140 units into a 640-unit layout centred on the screen; at 8 units a
      // character a line holds at most 37.
      EXPECT_EQ(lines[i].x, static_cast<int>((client::GetScreenWidth() - 640.0f) * 0.5f + 140));
      EXPECT_LE(static_cast<int>(lines[i].text.size()) * 8, 300) << lines[i].text << " leaves its box";
      if (i > 0) {
        EXPECT_GE(lines[i].y, lines[i - 1].y + 12) << "line " << i << " runs into the one above it";
      }
    }
  }
  // The banner is a local object, so the global pointer to it is cleared before it goes.
  SetUIMapName(nullptr);
  client::WindowPixelHeight = keptHeight;
}

TEST_F(EventHudsTest, TheHudIsAnchoredToTheRightEdgeAndHiddenOutsideTheTemple) {
  world::GetMapManager().WorldActive = 45;
  CNewUICursedTempleSystem hud;
  draw.calls.clear();
  hud.Render();
  EXPECT_EQ(QuadsOf(31714).size(), 1u) << "the clock frame";
  // Positions are given for a 640-unit screen and shifted by the extra width, so the map at 512
  // keeps its distance to the right edge.
  const float dx = client::GetScreenWidth() - 640.0f;
  const std::vector<kittest::DrawCall> map = QuadsOf(31701);
  ASSERT_EQ(map.size(), 1u);
  EXPECT_FLOAT_EQ(map[0].x, dx + 512.0f);
  world::GetMapManager().WorldActive = 2;
  draw.calls.clear();
  hud.Render();
  EXPECT_TRUE(draw.Quads().empty()) << "outside the temple nothing is drawn";
}

TEST_F(EventHudsTest, TheRirUrazClockAnnouncesAMinuteThreeTimesAndStopsAtZero) {
  CNewUIRirUraz window;
  window.OpeningProcess();
  window.StartClock();
  struct Step {
    int minutes;
    int ms, phase;
  };
  // Repeating a minute steps the clock down by 20 s: 3 sets 60000, then 40000, then 20000, and a
  // fourth 3 changes nothing. A different minute starts again at 60000 and phase 1.
  const Step steps[] = {{3, 60000, 1}, {3, 40000, 2}, {3, 20000, 0}, {3, 20000, 0}, {2, 60000, 1}};
  for (const Step& s : steps) {
    window.SetTime(0, s.minutes);
    EXPECT_EQ(window.Milliseconds(), s.ms) << s.minutes;
    EXPECT_EQ(window.Phase(), s.phase) << s.minutes;
  }
  EXPECT_TRUE(window.ClockRunning());
  window.SetTime(0, 0);
  // StepClock takes an absolute time, not a step: 30000 after the minute was set leaves 30000, and
  // 60000 after it leaves 0.
  window.StepClock(static_cast<uint32_t>(clock_.now) + 30000);
  EXPECT_EQ(window.Milliseconds(), 30000);
  window.StepClock(static_cast<uint32_t>(clock_.now) + 60000);
  EXPECT_FALSE(window.ClockRunning()) << "minutes 0 and the last second gone";
  EXPECT_EQ(window.Milliseconds(), 0);
}

TEST_F(EventHudsTest, TheRirUrazTablesOfDigitsAndAltars) {
  int digits[kRirUrazExperienceDigits];
  RirUrazExperienceDigits(1234, digits);
  EXPECT_EQ(std::vector<int>(digits, digits + 9), (std::vector<int>{4, 3, 2, 1, 0, 0, 0, 0, 0}))
      << "000001234, units first";
  struct Altar {
    uint8_t byte;
    int32_t image;
  };
  // A high half-byte of 1 selects 31526 plus the low half, and a high half of 0 selects 31510 plus
  // it. Low half 3 has an image in the first group but gives 0, no marker, in the other.
  const Altar altars[] = {{0x11, 31527}, {0x12, 31528}, {0x13, 31529}, {0x01, 31511}, {0x02, 31512}, {0x03, 0}};
  for (const Altar& a : altars) EXPECT_EQ(RirUrazAltarMarker(a.byte), a.image) << int(a.byte);
  EXPECT_FLOAT_EQ(RirUrazBannerPulse(0), 0.3f);
  EXPECT_FLOAT_EQ(RirUrazBannerPulse(35), 1.0f);
  EXPECT_FLOAT_EQ(RirUrazBannerPulse(70), 0.3f);
}

TEST_F(EventHudsTest, TheRirUrazBattlePanelDrawsTheStatuesHealth) {
  world::GetMapManager().WorldActive = 34;
  world::SetRirUrazState(0, 4);
  CNewUIRirUraz window;
  struct Case {
    int health;
    float width;
  };
  // A full bar is 89 units wide and scales with the percentage, so 50 gives 44.5. At 0 the bar has
  // no quad at all, while the panel around it is still drawn.
  for (const Case& c : {Case{100, 89.0f}, Case{50, 44.5f}, Case{0, 0.0f}}) {
    world::SetRirUrazBossHealth(c.health, 1);
    draw.calls.clear();
    window.Render();
    const std::vector<kittest::DrawCall> bar = QuadsOf(31513);
    if (c.width == 0.0f) {
      EXPECT_TRUE(bar.empty()) << "no health draws nothing wide";
    } else {
      ASSERT_EQ(bar.size(), 1u) << c.health;
      EXPECT_NEAR(bar[0].w, c.width, 0.01f) << c.health;
    }
  }
  EXPECT_EQ(QuadsOf(31507).size(), 1u) << "the fortress panel";
}

TEST_F(EventHudsTest, TheRirUrazBannerSlidesInHoldsAndSlidesOutOnce) {
  world::GetMapManager().WorldActive = 34;
  CNewUIRirUraz window;
  draw.calls.clear();
  window.Render();
  EXPECT_TRUE(QuadsOf(31515).empty() && QuadsOf(31514).empty()) << "no banner before the end state";
  world::SetRirUrazState(0, 5);
  int frames = 0;
  // A negative mode marks the banner as played, and the cast to a signed byte lets that sign show.
  // The slide out takes 32 frames, the first of them shared with step 400, so 400 + 32 - 1 = 431
  // frames run.
  while (static_cast<int8_t>(world::RirUrazState().ResultBannerMode) >= 0 && frames < 1000) {
    window.Render();
    ++frames;
  }
  EXPECT_EQ(frames, 400 + 31) << "in and held for 400 steps, then out in 32 frames (the first with the last step)";
  EXPECT_EQ(window.RankSlide(), 390);
  // The state is still 5 here, so it is the negative mode that keeps the banner from starting
  // again.
  draw.calls.clear();
  window.Render();
  EXPECT_TRUE(QuadsOf(31515).empty()) << "it plays once";
}

}  // namespace event_huds_test
}  // namespace qx::ui::events
