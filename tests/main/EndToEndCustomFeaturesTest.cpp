// The server-fed custom features, end to end: in the demo world the NPC 247
// south of the vault keeper stands dressed as the sample's npc247.json says, the
// valley player's item announcement colours its chat line in the excellent
// item's green and shows the item's tooltip with its rarity lines under the
// pointer (Shift and a click list the player's announced items in a panel),
// Ctrl+Z mounts the hero on the bag's mount in use, and Ctrl and a click on
// an inventory item announce it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/main/EndToEndRun.h"
#include "tools/writers/CustomFeatureWriter.h"

namespace end_to_end_custom_features_test {

constexpr unsigned long kControl = 0xFFE3;
constexpr unsigned long kZ = 0x007A;
constexpr unsigned long kShiftLeft = 0xFFE1;
constexpr unsigned kNpc247Key = 1109;

// The excellent item's line colour, 36, 242, 136, through the text's smoothing.
bool AnnouncedGreen(const uint8_t* rgba) {
  return rgba[1] > 170 && rgba[0] < 110 && rgba[2] > 80 && rgba[2] < 190 && rgba[1] > rgba[2] + 50;
}

// The rarity colours of the announced sword's tooltip lines: epic 255, 75, 75
// and legendary 255, 140, 0, through the text's smoothing.
bool EpicRed(const uint8_t* rgba) {
  return rgba[0] > 200 && rgba[1] > 45 && rgba[1] < 105 && rgba[2] > 45 && rgba[2] < 105;
}
bool LegendaryOrange(const uint8_t* rgba) {
  return rgba[0] > 200 && rgba[1] > 105 && rgba[1] < 170 && rgba[2] < 50;
}

// An announced line's yellows: its bracketed head, 240, 212, 106, and a plain
// item's 255, 232, 118, through the text's smoothing.
bool LineYellow(const uint8_t* rgba) {
  return rgba[0] > 200 && rgba[1] > 170 && rgba[1] < 245 && rgba[2] > 60 && rgba[2] < 150 && rgba[0] > rgba[2] + 90;
}

// The Gear Score line's violet, 180, 140, 255: no colour of the valley.
bool GearScoreViolet(const uint8_t* rgba) {
  return rgba[0] > 150 && rgba[0] < 210 && rgba[1] > 110 && rgba[1] < 170 && rgba[2] > 225;
}

// The middle of the green line: the row with the most green pixels (other
// green bits of the corner, as the frame counter's, are smaller), and the
// middle of that row's green run; false without any.
bool GreenLineCentre(const qx::test::ScreenPicture& p, int& x, int& y) {
  const auto green = [&p](int column, int row) {
    return AnnouncedGreen(&p.rgba[(static_cast<size_t>(row) * static_cast<size_t>(p.width) + static_cast<size_t>(column)) * 4]);
  };
  int bestRow = -1, bestCount = 0;
  for (int row = 0; row < p.height; ++row) {
    int count = 0;
    for (int column = 0; column < p.width; ++column) count += green(column, row) ? 1 : 0;
    if (count > bestCount) bestCount = count, bestRow = row;
  }
  if (bestRow < 0) return false;
  int left = p.width, right = -1;
  for (int column = 0; column < p.width; ++column)
    if (green(column, bestRow)) left = std::min(left, column), right = std::max(right, column);
  x = (left + right) / 2;
  y = bestRow;
  return true;
}

class EndToEndCustomFeatures : public qx::test::EndToEndRun {
 protected:
  EndToEndCustomFeatures() : EndToEndRun("custom-") {}
  // The chat log's corner of the window: its lower left third.
  qx::test::ScreenPicture ChatCorner(const qx::test::ScreenPicture& p) const {
    return p.Region(windowX_, windowY_ + windowHeight_ * 2 / 3, windowWidth_ / 2, windowHeight_ / 3);
  }
};

TEST_F(EndToEndCustomFeatures, TheDressedNpcTheAnnouncedItemsLineAndCtrlZMounts) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));

  // NPC 247 took the file's look at its creation.
  const std::string applied = "[NPC247] mapa " + std::to_string(qx::test::kSampleNpc247World) + " (" +
                              std::to_string(qx::test::kSampleNpc247X) + "," +
                              std::to_string(qx::test::kSampleNpc247Y) +
                              "): config aplicada (nome=" + qx::test::kSampleNpc247Name + " classe=0 anim=-1)";
  ASSERT_TRUE(WaitForLog(applied, kStepLimit)) << Log();
  EXPECT_NE(Log().find("[NPC247] 1 configuracao(oes) carregada(s) de .\\Data\\Engine\\npc247.json"),
            std::string::npos);
  bool npcOnScreen = false;
  for (const qx::test::ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    if (spot.key == kNpc247Key) {
      npcOnScreen = true;
      last_.Region(windowX_ + spot.x - 80, windowY_ + spot.y - 160, 160, 180).WritePng(kCaptureFolder + "/custom-7-npc247.png");
    }
  EXPECT_TRUE(npcOnScreen) << "NPC 247 stands in sight of the join cell\n" << Log();

  // The announcement came before its chat line; the line is drawn in the item's colour.
  ASSERT_TRUE(WaitForLog(std::string("[ITEMLINK] anuncio recebido: ") + qx::test::kDemoAnnouncerName + " \"" +
                             qx::test::kDemoAnnouncedText + "\"",
                         kStepLimit))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-announced-line", [this](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(ChatCorner(p), AnnouncedGreen) > 30;
  }));
  ChatCorner(last_).WritePng(kCaptureFolder + "/custom-8-chat-corner.png");
  EXPECT_GT(qx::test::CountPixels(ChatCorner(last_), AnnouncedGreen), 30) << "the line is not in the item's green";

  // The pointer on the green line shows the announced sword's tooltip, whose
  // two excellent options lead with their rarity in its colour.
  int lineX = 0, lineY = 0;
  ASSERT_TRUE(GreenLineCentre(ChatCorner(last_), lineX, lineY));
  const int pointerX = windowX_ + lineX, pointerY = windowY_ + windowHeight_ * 2 / 3 + lineY;
  // The tooltip stands above the pointer, mostly to its right.
  const auto nearPointer = [&](const qx::test::ScreenPicture& p) {
    return p.Region(pointerX - windowWidth_ / 4, pointerY - windowHeight_ / 2, windowWidth_ * 3 / 4,
                    windowHeight_ / 2 + 40);
  };
  const int epicBefore = qx::test::CountPixels(nearPointer(last_), EpicRed);
  const int legendaryBefore = qx::test::CountPixels(nearPointer(last_), LegendaryOrange);
  const int violetBefore = qx::test::CountPixels(nearPointer(last_), GearScoreViolet);
  driver_->MoveTo(pointerX, pointerY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-announced-tooltip", [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(nearPointer(p), EpicRed) > epicBefore + 20 &&
           qx::test::CountPixels(nearPointer(p), LegendaryOrange) > legendaryBefore + 20 &&
           qx::test::CountPixels(nearPointer(p), GearScoreViolet) > violetBefore + 10;
  }));
  nearPointer(last_).WritePng(kCaptureFolder + "/custom-8-tooltip-detail.png");

  // Shift and a click on the line ask the server for Bardo's announced items,
  // which open in the panel at the left of the screen; a right click in it closes it.
  driver_->HoldKey(kShiftLeft, true);
  bool listed = false;
  for (int attempt = 0; attempt < 4 && !listed; ++attempt) {
    driver_->Click(pointerX, pointerY);
    listed = WaitForServerLog(std::string("announced items of ") + qx::test::kDemoAnnouncerName + " listed",
                              kPressAnswerLimit);
  }
  driver_->HoldKey(kShiftLeft, false);
  ASSERT_TRUE(listed) << ServerLog();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int panelX = static_cast<int>(10 * ui.scaleX), panelY = static_cast<int>(90 * ui.scaleY);
  const int panelW = static_cast<int>(256 * ui.scaleX), panelH = static_cast<int>(88 * ui.scaleY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-announced-list", WindowShownAt(panelX, panelY, panelW, panelH)));
  driver_->RightClick(windowX_ + panelX + panelW / 2, windowY_ + panelY + panelH / 2);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-announced-list-closed", WindowShownAt(panelX, panelY, panelW, panelH)));
  driver_->MoveTo(windowX_ + windowWidth_ / 2, windowY_ + windowHeight_ / 4);

  // On foot at the entry; Ctrl+Z asks the server, whose answer mounts the hero.
  EXPECT_NE(Log().find("[MOUNT] estado: montaria 61 corvo -1 codigo 5 desmontado 1"), std::string::npos) << Log();
  ASSERT_TRUE(RepeatUntilLogged([this] { driver_->PressKeyWith(kControl, kZ); },
                                "[MOUNT] estado: montaria 61 corvo -1 codigo 6 desmontado 0"))
      << Log() << "\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-mounted"));

  // Ctrl and a click on the shield of the open inventory (bag position 8)
  // show it to everybody: the server relays the hero's announcement.
  qx::test::ScreenPicture shown;
  ASSERT_TRUE(OpenInventory(last_, shown)) << Log();
  const double scale = static_cast<double>(windowWidth_) / 800;
  const int shieldX = windowX_ + static_cast<int>((800 - 190 + 15 + 20) * scale);
  const int shieldY = windowY_ + static_cast<int>((200 + 40) * scale);
  const std::string received = "[ITEMLINK] anuncio recebido: ";
  const size_t before = Count(received);
  const int yellowBefore = qx::test::CountPixels(ChatCorner(shown), LineYellow);
  driver_->HoldKey(kControl, true);
  bool announced = false;
  for (int attempt = 0; attempt < 4 && !announced; ++attempt) {
    driver_->Click(shieldX, shieldY);
    announced = WaitForServerLog("the hero announces the item at 30", kPressAnswerLimit);
  }
  driver_->HoldKey(kControl, false);
  ASSERT_TRUE(announced) << ServerLog();
  ASSERT_TRUE(WaitForMore(received, before)) << Log();
  EXPECT_NE(LastLineWith(received).find(qx::test::kDemoHeroAnnouncedText), std::string::npos) << Log();
  // The hero's line follows in the chat, its head and its item part in their yellows.
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-hero-announced", [&](const qx::test::ScreenPicture& p) {
    return qx::test::CountPixels(ChatCorner(p), LineYellow) > yellowBefore + 40;
  }));
  ChatCorner(last_).WritePng(kCaptureFolder + "/custom-10-chat-corner.png");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_custom_features_test
