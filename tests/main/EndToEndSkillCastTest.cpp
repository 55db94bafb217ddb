// The right button casts, end to end: the road of EndToEndRun with the
// account's second character, the spell hero the demo server gives its
// spells, into a world whose monsters stay on their cells; key 2 of the
// skill bar chooses the second spell, then the right button held on the
// nearest monster casts it (walking
// into range first when it stands too far), the server answers each cast
// with the skill answer and the blow's damage, and the client takes the
// death answer that the last one brings; last, Q drinks a potion. Every step waits on a client log
// line, never on the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/demo/DemoHeroLife.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/sample/SampleHudDocuments.h"
#include "ui/hud/HudMetrics.h"

namespace end_to_end_skill_cast_test {

using namespace std::chrono_literals;

using qx::test::CharactersOnScreen;
using qx::test::ScreenSpot;

// The number after `word` in the last line of the log that holds one of the
// heads; -1 when none does.
int LastNumberAfter(const std::string& log, const std::vector<std::string>& heads, const std::string& word) {
  int number = -1;
  size_t bestAt = 0;
  for (const std::string& head : heads) {
    const size_t at = log.rfind(head);
    if (at == std::string::npos || (number >= 0 && at < bestAt)) continue;
    const size_t w = log.find(word, at + head.size());
    const size_t end = log.find('\n', at);
    if (w == std::string::npos || (end != std::string::npos && w > end)) continue;
    number = std::atoi(log.c_str() + w + word.size());
    bestAt = at;
  }
  return number;
}

class EndToEndSkillCast : public qx::test::EndToEndRun {
 protected:
  EndToEndSkillCast() : EndToEndRun("cast-") {}

  size_t Count(const std::string& text) const { return qx::test::ClientLogCount(folder_, text); }
};

TEST_F(EndToEndSkillCast, KeyTwoChoosesASpellAndTheRightButtonHeldOnAMonsterCastsItUntilTheServerKillsIt) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));
  // The demo server's notice box greets the hero; Escape closes it.
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  // Key 2 of the skill bar holds the second spell (once the box is gone, the key reaches the bar).
  const std::string chosen = "[HUD] skill key 2 chooses skill 2";
  RepeatUntil([&] { driver_->PressKey('2'); }, [&] { return Count(chosen) > 0; });
  ASSERT_GT(Count(chosen), 0u) << "key 2 chose no skill\n" << Log();

  ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster)) << "no monster on the window\n" << Log();
  const unsigned key = monster.key;
  const std::string cast = "[HERO] cast skill 2 on key " + std::to_string(key);
  const std::string walk = "[HERO] walk into range of skill 2";
  const std::string dies = "[HERO] skill target key " + std::to_string(key) + " dies";

  // A press while the notice box is still up is the box's; the press is
  // made again until the hero takes it.
  const auto pressLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(cast) == 0 && Count(walk) == 0 && std::chrono::steady_clock::now() < pressLimit) {
    driver_->PressRightAt(windowX_ + monster.x, windowY_ + monster.y);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(cast) == 0 && Count(walk) == 0 && std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(20ms);
    if (Count(cast) == 0 && Count(walk) == 0) driver_->ReleaseRight();
  }
  ASSERT_TRUE(WaitForLog(cast, kStepLimit)) << "the right press on monster " << key << " at " << monster.x << ","
                                            << monster.y << " cast nothing\n"
                                            << Log();
  driver_->ReleaseRight();
  CaptureStep("7-spell-cast");

  // Held on it where the window shows it now (the hero may have walked), the spell goes out again and again
  // until the server's blow ends its life.
  ScreenSpot now;
  bool found = false;
  for (const ScreenSpot& spot : CharactersOnScreen(Log()))
    if (spot.key == key) now = spot, found = true;
  ASSERT_TRUE(found) << Log();
  driver_->PressRightAt(windowX_ + now.x, windowY_ + now.y);
  const bool died = WaitForLog(dies, kStepLimit);
  driver_->ReleaseRight();
  ASSERT_TRUE(died) << "the server's death answer for monster " << key << " did not come\n" << Log();
  EXPECT_GE(Count(cast), 2u) << "a held button casts again";
  CaptureStep("8-killed-by-spell");

  // Each cast took the spell's 5 mana on the server; the mana orb shows what the server holds.
  EXPECT_GE(ServerLogCount("skill 2 costs 5 mana"), 2u) << ServerLog();
  const auto serverMana = [&] { return LastNumberAfter(ServerLog(), {"skill 2 costs 5 mana, ", "mana comes back, "}, "mana "); };
  const auto orbMana = [&] { return LastNumberAfter(Log(), {"[HUD] orbs show "}, "mana "); };
  const auto agreeLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (!(orbMana() >= 0 && orbMana() == serverMana()) && std::chrono::steady_clock::now() < agreeLimit)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(orbMana(), serverMana()) << Log() << ServerLog();
  const int fullMana = static_cast<int>(qx::test::DemoRosterHeroBuild(qx::test::kDemoRoster[1].name).maxMana);
  EXPECT_LE(serverMana(), fullMana - 2 * 5 + 2 * static_cast<int>(qx::demo::kHeroRegenMana))
      << "two casts spent their mana";

  // Q drinks a healing potion of the sample's pile (its count on the slot drops).
  const std::string drink = "[HUD] item key Q uses inventory item";
  RepeatUntil([&] { driver_->PressKey('q'); }, [&] { return Count(drink) > 0; });
  ASSERT_GT(Count(drink), 0u) << "Q used no potion\n" << Log();
  CaptureStep("9-potion-drunk");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The account's first character holds the sample sword, whose skill (20)
// sits on key 2: held on the nearest monster, the sword's skill goes out
// (on arrival as the weapon skill when the hero walked) until the server's
// blow ends the monster's life. Then the current-skill button opens the
// skill panel, and a right click on the Q slot drinks a potion.
TEST_F(EndToEndSkillCast, TheFirstCharactersSwordSkillOnKeyTwoIsCastAtAMonsterUntilItDies) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--wander", "off"}));
  driver_->PressKey(qx::test::XDisplayDriver::kEscape);
  const std::string chosen = "[HUD] skill key 2 chooses skill 20";
  RepeatUntil([&] { driver_->PressKey('2'); }, [&] { return Count(chosen) > 0; });
  ASSERT_GT(Count(chosen), 0u) << "key 2 chose no skill\n" << Log();

  ScreenSpot monster;
  ASSERT_TRUE(NearestMonster(hero, monster)) << "no monster on the window\n" << Log();
  const unsigned key = monster.key;
  const std::string handCast = "[HERO] cast hand skill 20 on key " + std::to_string(key);
  const std::string weaponCast = "[HERO] cast weapon skill 20 on key " + std::to_string(key);
  const std::string walk = "[HERO] walk into range of skill 20";
  const std::string dies = "[HERO] skill target key " + std::to_string(key) + " dies";
  auto casts = [&] { return Count(handCast) + Count(weaponCast); };
  const auto pressLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (casts() == 0 && Count(walk) == 0 && std::chrono::steady_clock::now() < pressLimit) {
    driver_->PressRightAt(windowX_ + monster.x, windowY_ + monster.y);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (casts() == 0 && Count(walk) == 0 && std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(20ms);
    if (casts() == 0 && Count(walk) == 0) driver_->ReleaseRight();
  }
  const auto castLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (casts() == 0 && std::chrono::steady_clock::now() < castLimit) std::this_thread::sleep_for(20ms);
  driver_->ReleaseRight();
  ASSERT_GT(casts(), 0u) << "the right press on monster " << key << " cast no sword skill\n" << Log();
  CaptureStep("7-sword-skill-cast");

  // Held where the window shows the monster now, the skill goes out until it dies.
  const auto killLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(dies) == 0 && std::chrono::steady_clock::now() < killLimit) {
    ScreenSpot now;
    bool found = false;
    for (const ScreenSpot& spot : CharactersOnScreen(Log()))
      if (spot.key == key) now = spot, found = true;
    ASSERT_TRUE(found) << Log();
    driver_->PressRightAt(windowX_ + now.x, windowY_ + now.y);
    const auto retry = std::chrono::steady_clock::now() + 3s;
    while (Count(dies) == 0 && std::chrono::steady_clock::now() < retry) std::this_thread::sleep_for(20ms);
    driver_->ReleaseRight();
  }
  ASSERT_GT(Count(dies), 0u) << "the server's death answer for monster " << key << " did not come\n" << Log();
  CaptureStep("8-killed-by-sword-skill");

  // The current-skill button of the HUD opens the skill panel over the world.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const qx::ui::hud::HudMetrics m = qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
  const int buttonX = windowX_ + static_cast<int>((m.ArtX(617.0f) + m.skillSlotWidth / 2) * ui.scaleX);
  const int buttonY = windowY_ + static_cast<int>((m.ArtY(97.0f) + m.skillSlotHeight / 2) * ui.scaleY);
  const std::string opened = "[HUD] skill list opened";
  const auto openLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(opened) == 0 && std::chrono::steady_clock::now() < openLimit) {
    driver_->Click(buttonX, buttonY);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(opened) == 0 && std::chrono::steady_clock::now() < retry) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(opened), 0u) << "the current-skill button opened no panel\n" << Log();
  // The sample's HTML panel over the middle, its ground below the first row of cells.
  CaptureStep("9-skill-panel", PanelColourShown(0.55, 0.47, 0.1, 0.04, qx::sample::kSkillPanelRgb));
  // The mouse on the panel's second cell (the sword's skill) asks for that
  // skill's tooltip. The sample panel (684 x 340 dp, centred at 50 % across
  // and 40 % down) has its 60 dp cells 66.4 dp apart from 9.2 dp off its left
  // and 42 dp below its top, inside its 2 dp border, at the host's default dp
  // ratio of the window height over 960.
  const double dp = std::clamp(windowHeight_ / 960.0, 0.6, 2.0);
  const int cellX = windowX_ + static_cast<int>(windowWidth_ / 2.0 - 342 * dp + (39.2 + 66.4) * dp);
  const int cellY = windowY_ + static_cast<int>(windowHeight_ * 0.4 - 170 * dp + 72 * dp);
  const std::string hovered = "[HUD] skill panel hovers slot 1";
  const auto hoverLimit = std::chrono::steady_clock::now() + kStepLimit;
  for (int wiggle = 0; Count(hovered) == 0 && std::chrono::steady_clock::now() < hoverLimit; ++wiggle) {
    driver_->MoveTo(cellX + wiggle % 3, cellY);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(hovered) == 0 && std::chrono::steady_clock::now() < retry) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(hovered), 0u) << "the mouse on the panel's second cell hovered no sword skill\n" << Log();
  CaptureStep("9-skill-tooltip");

  // A right click on the Q slot of the bar drinks a healing potion.
  const int slotX = windowX_ + static_cast<int>((m.ArtX(681.0f) + m.itemSlotSize / 2) * ui.scaleX);
  const int slotY = windowY_ + static_cast<int>((m.ArtY(112.0f) + m.itemSlotSize / 2) * ui.scaleY);
  const std::string drunk = "[HUD] item slot 0 click uses inventory item";
  const auto drinkLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (Count(drunk) == 0 && std::chrono::steady_clock::now() < drinkLimit) {
    driver_->RightClick(slotX, slotY);
    const auto retry = std::chrono::steady_clock::now() + kPressAnswerLimit;
    while (Count(drunk) == 0 && std::chrono::steady_clock::now() < retry) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(drunk), 0u) << "the right click on the Q slot used nothing\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_skill_cast_test
