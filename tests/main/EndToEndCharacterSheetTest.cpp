// The character sheet, end to end: the road of EndToEndRun into the world
// (where the demo server grants the hero a buff and sends its detailed
// statistics), then C opens the sheet beside the right edge; "Avançado »"
// opens the advanced list beside it; "+" with free points raises the
// add-points box, whose number goes to the server as the stat's listed
// command ("/forca 5"), and the sheet then shows the strength and free points
// the server's answer gives; the buff's icon stands above the HUD's experience bars and
// the pointer on it shows the buff's tooltip. Points added stay added when the
// hero goes to the character selection and comes back, and so does the level
// "/nivel 50" in the chat gave him: the roster lists it and the sheet shows it.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tools/writers/CharacterSheetPictureWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tests/main/EndToEndRun.h"
#include "tests/main/ItemStateLines.h"
#include "tests/support/XDisplayDriver.h"
#include "tools/demo/DemoWorld.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/writers/DemoServerIni.h"

namespace end_to_end_character_sheet_test {

using namespace std::chrono_literals;

// The fill of the generated stat box picture and of the advanced list's headers.
constexpr std::array<int, 3> kSectionHeadFill = {70, 50, 15};
// The stat box header bars of the sample's "CharInfo" document.
constexpr std::array<int, 3> kHtmlStatBoxHead = {42, 52, 72};
const std::array<int, 3> kStatBoxFill = [] {
  const std::vector<uint8_t> panel = qx::test::PanelPixels(170, 21, 63, 60, static_cast<uint8_t>(120 - 63 / 4));
  const size_t centre = (10 * 170 + 85) * 4;
  return std::array<int, 3>{panel[centre], panel[centre + 1], panel[centre + 2]};
}();

// The pixels of the picture within 12 of the colour on every channel.
int PixelsNear(const qx::test::ScreenPicture& p, const std::array<int, 3>& c) {
  int n = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    if (std::abs(p.rgba[i] - c[0]) <= 12 && std::abs(p.rgba[i + 1] - c[1]) <= 12 && std::abs(p.rgba[i + 2] - c[2]) <= 12)
      ++n;
  return n;
}

class EndToEndCharacterSheet : public qx::test::EndToEndRun {
 protected:
  EndToEndCharacterSheet() : EndToEndRun("sheet-") {
    prepareFolder_ = [](qx::test::TempGameFolder& folder) { qx::test::SwitchOnItemStateLog(folder); };
  }
  // Talks to the smith and rests the pointer on each ware of the shop's
  // first row until the client logs the requirement lines its tooltip shows
  // ("[ITEMS] tooltip requirements of <item>: <lines>"); Escape closes the
  // shop again. The lines by item ("<type>+<level> at <column>,<row>").
  std::map<std::string, std::string> ShopRequirementLines() {
    std::map<std::string, std::string> lines;
    const std::string opened = "[SHOP] ware at cell 5 on screen at";
    if (!TalkToNpc(qx::demo::kSmith.key, opened, Count(opened))) return lines;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const std::string first = qx::test::TextAfterLast(Log(), "[SHOP] ware at cell 0 on screen at ");
    const std::string second = qx::test::TextAfterLast(Log(), "[SHOP] ware at cell 1 on screen at ");
    if (std::sscanf(first.c_str(), "%d,%d", &x0, &y0) != 2 || std::sscanf(second.c_str(), "%d,%d", &x1, &y1) != 2)
      return lines;
    const double unit = (x1 - x0) / 20.0;
    const std::string head = "[ITEMS] tooltip requirements of ";
    for (int column = 0; column < 8; ++column) {
      const size_t before = Count(head);
      driver_->MoveTo(windowX_ + x0 + static_cast<int>(column * 20 * unit), windowY_ + y0);
      const auto limit = std::chrono::steady_clock::now() + 3s;
      while (Count(head) == before && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
      const std::string line = qx::test::TextAfterLast(Log(), head);
      const size_t colon = line.find(": ");
      if (Count(head) > before && colon != std::string::npos) lines[line.substr(0, colon)] = line.substr(colon + 2);
    }
    // The shop is window 12.
    const size_t hidden = Count("[UI] window 12 hidden");
    RepeatUntil([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); },
                [&] { return Count("[UI] window 12 hidden") > hidden; });
    return lines;
  }
};

TEST_F(EndToEndCharacterSheet, COpensTheSheetAndItsAdvancedList) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const qx::test::DemoHeroBuild build = qx::test::DemoRosterHeroBuild(qx::test::kDemoRoster[0].name);
  ASSERT_GE(build.points, 5u) << "five points to add";
  const std::string strength = std::to_string(build.stats[0] + 5), pointsLeft = std::to_string(build.points - 5);

  // A ware of the smith that asks for more strength than the hero's own says in its tooltip how much
  // he lacks. The roster's heroes may have outgrown every ware: then each ware's tooltip asks nothing.
  const std::map<std::string, std::string> before = ShopRequirementLines();
  ASSERT_FALSE(before.empty()) << "the smith's wares showed no tooltips\n" << Log();
  std::string lacking;
  int lacks = 0;
  for (const auto& [item, line] : before)
    if (lacking.empty() && std::sscanf(line.c_str(), "(faltam %d de força)", &lacks) == 1) lacking = item;

  const qx::client::UiScaleResult ui = HudLookSixScale();
  // The sheet: 190 x 429 units at (virtual width - 380, 0).
  const float left = ui.virtualWidth - 380.0f;
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const int sheetX = windowX_ + px(left), sheetW = px(190), sheetH = py(429);
  const auto sheetShown = [&](const qx::test::ScreenPicture& p) {
    // The stat boxes' picture fills a good part of the sheet, or (the sample's HTML form) their header bars do.
    const qx::test::ScreenPicture sheet = p.Region(sheetX, windowY_, sheetW, sheetH);
    return PixelsNear(sheet, kStatBoxFill) > sheetW * sheetH / 20 ||
           PixelsNear(sheet, kHtmlStatBoxHead) > sheetW * sheetH / 40;
  };
  bool open = false;
  qx::test::ScreenPicture shown;
  for (int attempt = 0; attempt < 3 && !open; ++attempt) {
    driver_->PressKey('c');
    open = driver_->CaptureWhen(sheetShown, std::chrono::seconds(15), shown);
  }
  shown.WritePng(kCaptureFolder + "/sheet-7-open.png");
  ASSERT_TRUE(open) << "C never opened the character sheet\n" << Log();

  // The advanced toggle sits at (x + 127, y + 103), 53 x 15; the list opens left of the sheet.
  const int panelX = windowX_ + px(left - 190), panelW = px(190), panelH = py(429);
  driver_->Click(windowX_ + px(left + 150), windowY_ + py(110));
  qx::test::ScreenPicture advanced;
  const bool listed = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        // The six section headers' brown bars.
        return PixelsNear(p.Region(panelX, windowY_, panelW, panelH), kSectionHeadFill) > panelW * panelH / 25;
      },
      std::chrono::seconds(30), advanced);
  advanced.WritePng(kCaptureFolder + "/sheet-8-advanced.png");
  EXPECT_TRUE(listed) << "the advanced list did not open\n" << Log();
  // The wheel over the list brings up its last section, the star bonuses,
  // whose refine row has the list's longest name beside its value.
  const int listTop = windowY_ + py(94), listH = py(265);
  const qx::test::ScreenPicture listBefore = advanced.Region(panelX, listTop, panelW, listH);
  driver_->MoveTo(panelX + panelW / 2, listTop + listH / 2);
  driver_->Wheel(-10);
  qx::test::ScreenPicture stars;
  const bool scrolled = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(panelX, listTop, panelW, listH).ChangedShare(listBefore, 24) > 0.05; },
      kStepLimit, stars);
  stars.WritePng(kCaptureFolder + "/sheet-8b-advanced-stars.png");
  EXPECT_TRUE(scrolled) << "the wheel did not scroll the advanced list\n" << Log();

  // With free points, Strength's "+" (16 x 15 at x + 160, y + 122) raises the
  // add-points box, 230 x 117 units in the middle above the bottom bar.
  const int boxX = windowX_ + px((ui.virtualWidth - 230.0f) / 2.0f + 15.0f);
  const int boxY = windowY_ + py((ui.virtualHeight - 51.0f - 117.0f) / 2.0f + 10.0f);
  const int boxW = px(200), boxH = py(95);
  const qx::test::ScreenPicture beforeBox = advanced.Region(boxX, boxY, boxW, boxH);
  // The pointer rests on the button first (the move waits for the client's
  // frames to show it), so the release lands on it.
  driver_->MoveTo(windowX_ + px(left + 168), windowY_ + py(129));
  driver_->Click(windowX_ + px(left + 168), windowY_ + py(129));
  qx::test::ScreenPicture raised;
  const bool boxed = driver_->CaptureWhen(
      // The box may lie over the dark statistics panel (the sample's HTML form), which it changes less than the world.
      [&](const qx::test::ScreenPicture& p) { return p.Region(boxX, boxY, boxW, boxH).ChangedShare(beforeBox, 30) > 0.25; },
      kStepLimit, raised);
  raised.WritePng(kCaptureFolder + "/sheet-9-add-points.png");
  EXPECT_TRUE(boxed) << "\"+\" did not raise the add-points box\n" << Log();
  // Five points typed and Enter: the box sends Strength's entry of the
  // server's command list with them, and the demo server hears the line.
  driver_->Type("5");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  EXPECT_TRUE(WaitForServerLog(": /forca 5")) << "the add-points box sent no points\n" << ServerLog();
  // The server adds them to his own strength and points and its answer reaches the sheet, which shows what it holds.
  EXPECT_TRUE(WaitForServerLog("5 points to forca, now " + strength + " with " + pointsLeft + " free")) << ServerLog();
  EXPECT_TRUE(WaitForLog("[SHEET] strength " + strength + ", " + pointsLeft + " free points", kStepLimit))
      << "the sheet does not show the server's strength and free points\n" << Log();
  // The damage line follows the server's new strength: the sheet shows the figures the server worked out from
  // the hero's class, stats and sword at the entry, then the new ones it sent with the added points.
  const std::string figuresHead = "sheet figures of " + std::string(qx::test::kDemoRoster[0].name) + ": ";
  const std::string entered = qx::test::TextAfterLast(ServerLog().substr(0, ServerLog().find(": /forca 5")), figuresHead);
  const std::string pointsLine = "5 points to forca, now ";
  const auto sentAfterPoints = [&] {
    const std::string log = ServerLog();
    const size_t at = log.rfind(pointsLine);
    return at == std::string::npos ? std::string() : qx::test::TextAfterLast(log.substr(at), figuresHead);
  };
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (sentAfterPoints().empty() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
  const std::string added = sentAfterPoints();
  ASSERT_FALSE(added.empty()) << "the server sent no new figures after the points\n" << ServerLog();
  EXPECT_NE(entered, added) << "five strength move the knight's damage\n" << ServerLog();
  EXPECT_NE(Log().find("[SHEET] " + entered), std::string::npos) << "the sheet did not show the entered figures\n" << Log();
  EXPECT_TRUE(WaitForLog("[SHEET] " + added, kStepLimit)) << "the damage line does not follow the server's strength\n" << Log();
  driver_->WaitForNextFrames(6);
  CaptureStep("9b-points-added");

  // The buff's icon: the first cell of the wide bar, 16.335 x 22.275 units
  // above the HUD; the pointer on it shows the buff's tooltip above.
  const float s = ui.panelWidthRatio;
  const float iconX = (ui.virtualWidth - 640.0f) / 2.0f + (640.0f - 1224.0f * s) / 2.0f + 310.0f * s;
  const float iconY = 73.0f * s + ui.virtualHeight - (180.0f * s + 4.0f) - 4.0f - 22.275f;
  const int tipX = windowX_ + px(iconX - 40.0f), tipY = windowY_ + py(iconY - 70.0f);
  const int tipW = px(160), tipH = py(65);
  driver_->MoveTo(windowX_ + px(iconX + 40.0f), windowY_ + py(iconY - 120.0f));
  const qx::test::ScreenPicture beforeTip = driver_->Capture();
  const qx::test::ScreenPicture tipArea = beforeTip.Region(tipX, tipY, tipW, tipH);
  // Buff 1 draws cell 0 of the first atlas.
  double icon[3];
  beforeTip.MeanColour(windowX_ + px(iconX + 5.0f), windowY_ + py(iconY + 7.0f), px(6), py(8), icon);
  const std::array<uint8_t, 3> cell = qx::test::BuffCellColor(0, 0);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(icon[c], cell[c], 14) << "the buff's icon, channel " << c;
  driver_->MoveTo(windowX_ + px(iconX + 8.0f), windowY_ + py(iconY + 11.0f));
  qx::test::ScreenPicture tipped;
  const bool tooltip = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(tipX, tipY, tipW, tipH).ChangedShare(tipArea, 30) > 0.2; },
      kStepLimit, tipped);
  tipped.WritePng(kCaptureFolder + "/sheet-10-buff-tooltip.png");
  EXPECT_TRUE(tooltip) << "the pointer on the buff's icon showed no tooltip\n" << Log();

  // With the server's 5 more strength a lacking ware's tooltip lacks 5 less (none once it is met);
  // what asked nothing asks nothing still.
  driver_->PressKey('c');
  const std::map<std::string, std::string> after = ShopRequirementLines();
  for (const auto& [item, line] : before) {
    ASSERT_EQ(after.count(item), 1u) << "the ware " << item << " showed no tooltip\n" << Log();
    const std::string expected =
        item != lacking ? line : lacks > 5 ? "(faltam " + std::to_string(lacks - 5) + " de força)" : std::string("none");
    EXPECT_EQ(after.at(item), expected) << "the requirement line of " << item << " does not follow the points\n" << Log();
  }
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// Points added through Strength's "+" stay spent when the hero leaves for the
// character selection and comes back: the sheet opened after each return
// shows the strength and free points the server holds for him, never his
// build's again. The "+" is clicked in one frame before the first switch and
// held a quarter second before the second.
TEST_F(EndToEndCharacterSheet, PointsAddedStayAddedAfterTheHeroSwitchesAndComesBack) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const qx::test::DemoRosterHero& halvard = qx::test::kDemoRoster[0];
  const qx::test::DemoHeroBuild build = qx::test::DemoRosterHeroBuild(halvard.name);
  ASSERT_GE(build.points, 8u) << "five points, then three";
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const float left = ui.virtualWidth - 380.0f;
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const std::string sheetShown = "[UI] window 16 shown", sheetHidden = "[UI] window 16 hidden";
  const std::string sheetLine = "[SHEET] strength ";
  // C until the sheet shows, then a few frames for its texts.
  const auto openSheet = [&] {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('c'); }, sheetShown)) << Log();
    driver_->WaitForNextFrames(6);
  };
  const auto closeSheet = [&] {
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, sheetHidden)) << Log();
  };
  // Strength's "+" (16 x 15 at x + 160, y + 122) clicked in the shape raises the add-points box in the middle
  // above the bottom bar; the points typed and Enter go to the server, whose answer the sheet then shows.
  uint32_t strength = build.stats[0], free = build.points;
  const auto addStrength = [&](bool held, uint32_t points, const std::string& step) {
    SCOPED_TRACE(step);
    const int boxX = windowX_ + px((ui.virtualWidth - 230.0f) / 2.0f + 15.0f);
    const int boxY = windowY_ + py((ui.virtualHeight - 51.0f - 117.0f) / 2.0f + 10.0f);
    const int boxW = px(200), boxH = py(95);
    const int plusX = windowX_ + px(left + 168), plusY = windowY_ + py(129);
    driver_->MoveTo(plusX, plusY);
    const qx::test::ScreenPicture beforeBox = driver_->Capture().Region(boxX, boxY, boxW, boxH);
    if (held)
      driver_->ClickHeld(plusX, plusY);
    else
      driver_->ClickInOneFrame(plusX, plusY);
    qx::test::ScreenPicture box;
    const bool boxed = driver_->CaptureWhen(
        [&](const qx::test::ScreenPicture& p) { return p.Region(boxX, boxY, boxW, boxH).ChangedShare(beforeBox, 30) > 0.25; },
        kStepLimit, box);
    box.WritePng(kCaptureFolder + "/sheet-13-" + step + "-box.png");
    ASSERT_TRUE(boxed) << "\"+\" did not raise the add-points box\n" << Log();
    const size_t sent = ServerLogCount(": /forca " + std::to_string(points));
    driver_->Type(std::to_string(points));
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    strength += points, free -= points;
    ASSERT_TRUE(WaitForServerLog(std::to_string(points) + " points to forca, now " + std::to_string(strength) + " with " +
                                 std::to_string(free) + " free"))
        << ServerLog();
    EXPECT_EQ(ServerLogCount(": /forca " + std::to_string(points)), sent + 1) << "one click, one command";
    ASSERT_TRUE(WaitForLog(sheetLine + std::to_string(strength) + ", " + std::to_string(free) + " free points", kStepLimit))
        << Log();
  };
  // After a switch and the return, the sheet shows what the server entered him with.
  const auto switchAndComeBack = [&](bool heldSwitch, const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_NO_FATAL_FAILURE(closeSheet());
    const size_t entries = ServerLogCount("world entered by " + std::string(halvard.name));
    ASSERT_NO_FATAL_FAILURE(SwitchCharacterThroughGameMenu(heldSwitch));
    ASSERT_NO_FATAL_FAILURE(EnterRowAgain(0, 1, "sheet-13-" + step, world));
    ASSERT_GT(ServerLogCount("world entered by " + std::string(halvard.name)), entries) << ServerLog();
    ASSERT_NO_FATAL_FAILURE(openSheet());
    const std::string shown = std::to_string(strength) + ", " + std::to_string(free) + " free points";
    const auto limit = std::chrono::steady_clock::now() + kStepLimit;
    while (qx::test::TextAfterLast(Log(), sheetLine) != shown && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(20ms);
    EXPECT_EQ(qx::test::TextAfterLast(Log(), sheetLine), shown) << "the sheet after the return is not the server's\n"
                                                                 << ServerLog();
    CaptureStep("13-" + step + "-sheet");
  };

  ASSERT_NO_FATAL_FAILURE(openSheet());
  ASSERT_NO_FATAL_FAILURE(addStrength(false, 5, "one-frame"));
  ASSERT_NO_FATAL_FAILURE(switchAndComeBack(false, "back-once"));
  ASSERT_NO_FATAL_FAILURE(addStrength(true, 3, "held"));
  ASSERT_NO_FATAL_FAILURE(switchAndComeBack(true, "back-twice"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// "/nivel 50" in the chat raises the hero's level; after "Trocar personagem"
// the roster's row of the hero reads the level the demo server logged, and
// entered again, his sheet (C) shows it too, not the roster's old one.
TEST_F(EndToEndCharacterSheet, TheLevelTheChatGaveStaysAfterTheHeroSwitchesAndComesBack) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::string name = qx::test::kDemoRoster[0].name;
  const std::string reached = "chat command /nivel: the hero reaches level ";
  ASSERT_TRUE(SayInChat("/nivel 50")) << Log();
  ASSERT_TRUE(WaitForServerLog(reached)) << ServerLog();
  const std::string level = qx::test::TextAfterLast(ServerLog(), reached);
  ASSERT_EQ(level, std::to_string(qx::test::kDemoRoster[0].level + 50)) << ServerLog();
  const std::string sheetLevel = "[SHEET] level ";
  // The sheet shows the level it was at the last time it drew; the step waits until it shows the server's.
  const auto sheetShows = [&](const std::string& step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('c'); }, "[UI] window 16 shown")) << Log();
    const auto limit = std::chrono::steady_clock::now() + kStepLimit;
    while (qx::test::TextAfterLast(Log(), sheetLevel) != level && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(20ms);
    EXPECT_EQ(qx::test::TextAfterLast(Log(), sheetLevel), level) << "the sheet's level is not the server's\n" << Log();
    CaptureStep("14-" + step + "-sheet");
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "[UI] window 16 hidden"))
        << Log();
  };
  ASSERT_NO_FATAL_FAILURE(sheetShows("raised"));

  // At the selection, the hero's row of the roster: "<name> <class> Nv. <level> <resets> resets".
  const size_t entries = ServerLogCount("world entered by " + name);
  ASSERT_NO_FATAL_FAILURE(SwitchCharacterThroughGameMenu(false));
  const auto listedLevel = [&] {
    const std::string roster = LastLineWith("> Character roster shows ");
    const size_t row = roster.find("\": " + name + " ");
    const size_t at = row == std::string::npos ? row : roster.find("Nv. ", row);
    if (at == std::string::npos) return std::string();
    const size_t end = roster.find(' ', at + 4);
    return roster.substr(at + 4, end == std::string::npos ? std::string::npos : end - at - 4);
  };
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (listedLevel() != level && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
  EXPECT_EQ(listedLevel(), level) << "the roster's level of " << name << " is not the server's\n"
                                  << LastLineWith("> Character roster shows ") << "\n" << ServerLog();
  CaptureStep("14-roster");

  ASSERT_NO_FATAL_FAILURE(EnterRowAgain(0, 1, "sheet-14-back", world));
  ASSERT_GT(ServerLogCount("world entered by " + name), entries) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(sheetShows("back"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The wizard's energy is her mana and her magic: her sheet shows the magic
// range the server works out from her energy (no "Magia: 0~0"); three points
// through Energy's "+" raise her maximum mana, and the sheet's mana and
// magic line show what the server now holds for her.
TEST_F(EndToEndCharacterSheet, TheWizardsEnergyRaisesTheManaAndMagicTheSheetShows) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoWorldZero(hero, world, {"--log-file", ServerLogPath(), "--wander", "off"}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::string name = qx::test::kDemoRoster[1].name;
  const qx::test::DemoHeroBuild build = qx::test::DemoRosterHeroBuild(name);
  ASSERT_GE(build.points, 3u) << "three points to add";
  // What the server's line and the sheet's line say, "mana <now>/<maximum>, magic <min>~<max>".
  const std::string serverHead = "sheet magic of " + name + ": ", sheetHead = "[SHEET] ";
  const auto serverMagic = [&] { return qx::test::TextAfterLast(ServerLog(), serverHead); };
  const auto sheetShows = [&](const std::string& figures) {
    return !figures.empty() && Log().find(sheetHead + figures) != std::string::npos;
  };
  ASSERT_TRUE(WaitForServerLog(serverHead)) << "the server worked out no magic for the wizard\n" << ServerLog();
  const std::string entered = serverMagic();
  EXPECT_EQ(entered.find("magic 0~0"), std::string::npos) << entered;

  const qx::client::UiScaleResult ui = HudLookSixScale();
  const float left = ui.virtualWidth - 380.0f;
  const auto px = [&](float units) { return static_cast<int>(units * ui.scaleX); };
  const auto py = [&](float units) { return static_cast<int>(units * ui.scaleY); };
  const std::string opened = "[UI] window 16 shown";
  for (int attempt = 0; attempt < 3 && Count(opened) == 0; ++attempt) {
    driver_->PressKey('c');
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (Count(opened) == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
  }
  ASSERT_GT(Count(opened), 0u) << "C never opened the character sheet\n" << Log();
  const auto limit = std::chrono::steady_clock::now() + kStepLimit;
  while (!sheetShows(entered) && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(sheetShows(entered)) << "the sheet does not show the server's " << entered << "\n" << Log();
  driver_->WaitForNextFrames(6);
  CaptureStep("11-wizard-sheet");

  // Energy's "+" (16 x 15 at x + 160, y + 297), the pointer resting on it first; three points and Enter.
  // The add-points box comes up in the middle above the bottom bar.
  const int boxX = windowX_ + px((ui.virtualWidth - 230.0f) / 2.0f + 15.0f);
  const int boxY = windowY_ + py((ui.virtualHeight - 51.0f - 117.0f) / 2.0f + 10.0f);
  const int boxW = px(200), boxH = py(95);
  const qx::test::ScreenPicture beforeBox = driver_->Capture().Region(boxX, boxY, boxW, boxH);
  driver_->MoveTo(windowX_ + px(left + 168), windowY_ + py(304));
  driver_->Click(windowX_ + px(left + 168), windowY_ + py(304));
  qx::test::ScreenPicture box;
  const bool boxed = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) { return p.Region(boxX, boxY, boxW, boxH).ChangedShare(beforeBox, 30) > 0.25; },
      kStepLimit, box);
  box.WritePng(kCaptureFolder + "/sheet-11b-energy-points.png");
  ASSERT_TRUE(boxed) << "Energy's \"+\" did not raise the add-points box\n" << Log();
  driver_->Type("3");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForServerLog(": /energia 3")) << "the add-points box sent no energy\n" << ServerLog();
  const qx::test::DemoHeroMaxima more = qx::test::DemoHeroMaximaOf(
      qx::test::kDemoRoster[1].level, qx::test::kDemoRoster[1].packedClass,
      {build.stats[0], build.stats[1], build.stats[2], build.stats[3] + 3, build.stats[4]});
  EXPECT_GT(more.mana, build.maxMana);
  ASSERT_TRUE(WaitForServerLog("maxima of " + name + ": life " + std::to_string(more.life) + ", mana " +
                               std::to_string(more.mana)))
      << ServerLog();
  const auto afterPoints = [&] {
    const std::string log = ServerLog();
    const size_t at = log.rfind(": /energia 3");
    return at == std::string::npos ? std::string() : qx::test::TextAfterLast(log.substr(at), serverHead);
  };
  const auto sentLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (afterPoints().empty() && std::chrono::steady_clock::now() < sentLimit) std::this_thread::sleep_for(20ms);
  const std::string added = afterPoints();
  EXPECT_NE(added.find("/" + std::to_string(more.mana) + ","), std::string::npos) << added;
  EXPECT_NE(added, entered) << "three energy move the wizard's mana and magic\n" << ServerLog();
  const auto shownLimit = std::chrono::steady_clock::now() + kStepLimit;
  while (!sheetShows(added) && std::chrono::steady_clock::now() < shownLimit) std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(sheetShows(added)) << "the sheet does not show the server's " << added << "\n" << Log();
  driver_->WaitForNextFrames(6);
  CaptureStep("12-wizard-energy-added");
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_character_sheet_test
