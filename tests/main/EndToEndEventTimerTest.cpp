// The event timer, end to end: in the world H opens window 88, which asks
// the demo server for its schedule and lists the events it sends (the one
// with negative seconds left out) over the world.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"

namespace end_to_end_event_timer_test {

using namespace std::chrono_literals;

class EndToEndEventTimer : public qx::test::EndToEndRun {
 protected:
  EndToEndEventTimer() : EndToEndRun("event-timer-") {}
};

TEST_F(EndToEndEventTimer, HOpensTheTimerWithTheDemoServersEvents) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));

  bool opened = false;
  for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
    driver_->PressKey('h');
    opened = WaitForLog("[UI] event timer shown at", 20s);
  }
  ASSERT_TRUE(opened) << "H never opened the event timer\n" << Log();
  const std::string shown = qx::test::ClientLogLineWith(folder_, "[UI] event timer shown at");
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_EQ(std::sscanf(shown.c_str() + shown.find(" at "), " at %d,%d size %d,%d", &x, &y, &w, &h), 4) << shown;
  ASSERT_TRUE(WaitForLog("[UI] event timer lists 4 events", 20s)) << "the demo's events never arrived\n" << Log();
  // The rows' gold names stand where the loading text stood.
  const double scale = w / 190.0;
  const int rowsX = windowX_ + x + static_cast<int>(19 * scale);
  const int rowsY = windowY_ + y + static_cast<int>(46 * scale);
  const int rowsW = static_cast<int>(148 * scale);
  const int rowsH = static_cast<int>(63 * scale);
  const auto listed = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture rows = p.Region(rowsX, rowsY, rowsW, rowsH);
    int gold = 0;
    for (size_t i = 0; i + 3 < rows.rgba.size(); i += 4)
      if (rows.rgba[i] > 200 && rows.rgba[i + 1] > 150 && rows.rgba[i + 2] < 100) ++gold;
    return gold > 20;
  };
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-listed", listed));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_event_timer_test
