// The road a player walks, end to end: the sample game folder, the demo
// server and the built client on a display of the test's own, from the login
// scene through the server list, a room, the login window and the character
// scene into the small world, with a picture of each screen on the way
// (under the build tree's e2e-captures folder), and a picture of the world
// saved by Print Screen. The steps are EndToEndRun's: the sample folder's HTML
// panels of the login flow (a click on a room, a double click on the roster),
// and in the classic variant the classic windows with the panels off. The
// client ships no script HTML engine: its log says so once, and the road and
// the normal quit go on as ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/HudPictureWriter.h"
#include "tools/sample/SampleHudDocuments.h"
#include "tools/sample/SampleLoginFlowDocuments.h"
#include "ui/hud/HudMetrics.h"
#include "TestPaths.h"

namespace end_to_end_road_test {

using namespace std::chrono_literals;

std::set<std::filesystem::path> ScreenshotFiles(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.insert(entry.path());
  return files;
}

// The pixels of the guild notice's letters (#8ce6aa) in a part of the screen.
int GuildLinePixels(const qx::test::ScreenPicture& part) {
  int count = 0;
  for (size_t i = 0; i + 3 < part.rgba.size(); i += 4)
    if (part.rgba[i] > 110 && part.rgba[i] < 175 && part.rgba[i + 1] > 200 && part.rgba[i + 2] > 140 &&
        part.rgba[i + 2] < 205)
      ++count;
  return count;
}

class EndToEndRoad : public qx::test::EndToEndRun {
 protected:
  EndToEndRoad() : EndToEndRun("") { heldWalkAnswers_ = true; }

  // The virtual screen of the sample folder's look-6 HUD on this window.
  qx::client::UiScaleResult UiScale() const {
    qx::client::UiScaleInputs in;
    in.width = static_cast<float>(windowWidth_);
    in.height = static_cast<float>(windowHeight_);
    in.uiMode = 1;
    in.hudLook = 6;
    return qx::client::ComputeUiScaleFor(in);
  }
  // A point of the virtual screen on the X screen.
  void UiToScreen(float uiX, float uiY, int& x, int& y) const {
    const qx::client::UiScaleResult ui = UiScale();
    x = windowX_ + static_cast<int>(uiX * ui.scaleX);
    y = windowY_ + static_cast<int>(uiY * ui.scaleY);
  }

  // The look-6 HUD of the sample folder: its base art below the world, the
  // full life orb red and the full mana orb blue at the places the HUD
  // metrics of the window's virtual screen give.
  void ExpectTheHudAtTheBottom(const qx::test::ScreenPicture& world) const {
    const qx::client::UiScaleResult ui = UiScale();
    const qx::ui::hud::HudMetrics m =
        qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    auto mean = [&](float uiX, float uiY, double out[3]) {
      int x = 0, y = 0;
      UiToScreen(uiX, uiY, x, y);
      world.MeanColour(x - 3, y - 3, 7, 7, out);
    };
    const float quarter = 158 * m.scale / 4;
    double life[3], mana[3], base[3], above[3];
    mean(m.ArtX(204.5f) - quarter, m.ArtY(90.5f) + quarter / 2, life);
    mean(m.ArtX(1020.5f) + quarter, m.ArtY(90.5f) + quarter / 2, mana);
    mean(m.ArtX(600), m.ArtY(30), base);
    mean(m.ArtX(600), m.top - 40, above);
    EXPECT_NEAR(life[0], qx::test::kHudLifeColor[0], 12) << "the life orb's red";
    EXPECT_NEAR(life[1], qx::test::kHudLifeColor[1], 12);
    EXPECT_NEAR(mana[2], qx::test::kHudManaColor[2], 12) << "the mana orb's blue";
    EXPECT_NEAR(mana[0], qx::test::kHudManaColor[0], 12);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(base[c], qx::test::kHudBaseColor[c], 8) << "the HUD's base art, channel " << c;
    double difference = 0;
    for (int c = 0; c < 3; ++c) difference += std::abs(above[c] - base[c]);
    EXPECT_GT(difference, 30) << "the world above the HUD looks like the HUD";
  }

  // The pointer over the life orb, the SD bar, the AG bar and the mana orb
  // in turn, each until its tooltip box changes the place it stands: the
  // texts come from the sample folder's table, and the layout check fails
  // the road on a missing number.
  void HoverTheGaugeTooltips() {
    const qx::client::UiScaleResult ui = UiScale();
    const qx::ui::hud::HudMetrics m =
        qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
    const float orbTop = m.ArtY(90.5f) - 79 * m.scale, barY = m.ArtY(73);
    const struct {
      const char* name;
      float x, y;        // under the pointer
      float tipX, tipY;  // the tooltip box's corner
    } kGauges[] = {
        {"10-life-tooltip", m.ArtX(204.5f), m.ArtY(90.5f), m.ArtX(204.5f) - 79 * m.scale, orbTop - 16},
        {"11-sd-tooltip", m.ArtX(274) + 150 * m.scale, barY + 1, m.ArtX(274), barY - 22},
        {"12-ag-tooltip", m.ArtX(638) + 150 * m.scale, barY + 1, m.ArtX(638), barY - 22},
        {"13-mana-tooltip", m.ArtX(1020.5f), m.ArtY(90.5f), m.ArtX(1020.5f) - 79 * m.scale, orbTop - 16},
    };
    for (const auto& gauge : kGauges) {
      int x = 0, y = 0, tipX = 0, tipY = 0;
      UiToScreen(gauge.x, gauge.y, x, y);
      UiToScreen(gauge.tipX, gauge.tipY, tipX, tipY);
      driver_->MoveTo(x, y);
      // The box's first 40 x 10 pixels: it is as wide as "SD: 60 / 60" at least.
      ASSERT_NO_FATAL_FAILURE(CaptureStep(gauge.name, WindowShownAt(tipX - windowX_, tipY - windowY_, 40, 10)));
    }
  }
};

TEST_F(EndToEndRoad, FromTheServerListThroughTheCharacterSceneIntoTheSmallWorld) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ExpectTheHudAtTheBottom(world);
  ASSERT_NO_FATAL_FAILURE(HoverTheGaugeTooltips());
  // The script HTML windows' engine is the client's own, started once.
  EXPECT_EQ(Count("[Sciter] page engine: the built-in one (no sciter.so in the game folder)"), 1u) << Log();
  EXPECT_EQ(Count("[Sciter] No se pudo"), 0u) << Log();
  // The sample holds what the road loads and each texture slot one file:
  // the one replacement left is the start-up set's second load of slot 32118.
  // Every face the interface names is the game folder's own.
  const std::string log = Log();
  for (size_t at = log.find("File not found "); at != std::string::npos; at = log.find("File not found ", at + 1))
    EXPECT_EQ(log.substr(at, log.find('\n', at) - at),
              "File not found Data\\Effect\\Shiny04.jpg (32118)->Data\\Effect\\Shiny05.jpg\r");
  EXPECT_EQ(log.find("is not among the game's fonts"), std::string::npos) << log;

  // Print Screen writes one picture beside the client.
  const std::filesystem::path shots = std::filesystem::path(QX_CLIENT_EXECUTABLE).parent_path() / "ScreenShot";
  const std::set<std::filesystem::path> before = ScreenshotFiles(shots);
  driver_->PressKey(qx::test::XDisplayDriver::kPrint);
  std::set<std::filesystem::path> added;
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  while (added.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    for (const auto& file : ScreenshotFiles(shots))
      if (before.count(file) == 0) added.insert(file);
  }
  EXPECT_EQ(added.size(), 1u) << "Print Screen wrote no picture under " << shots;
  for (const auto& file : added) std::filesystem::remove(file);

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The demo server's welcome notice reaches the notices' document of the
// sample folder and shows there as it was sent, above the world once the
// notice box is closed.
TEST_F(EndToEndRoad, TheWelcomeNoticeShowsInTheNoticesDocument) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  const std::string kReceived = "[NOTICE] kind 0: Bem-vindo ao Vale das Brumas, ";
  ASSERT_TRUE(WaitForLog(kReceived, kStepLimit)) << Log();
  const std::string log = Log();
  const size_t at = log.find(kReceived) + std::string("[NOTICE] kind 0: ").size();
  const std::string welcome = log.substr(at, log.find('\r', at) - at);
  ASSERT_TRUE(WaitForLog("[NOTICE] the document shows \"" + welcome + "\"", kStepLimit)) << Log();
  EXPECT_EQ(Count("[NOTICE] the notices show in the \"MonsterDieNotice\" document"), 1u) << Log();
  EXPECT_EQ(Count("did not open; the classic notices are drawn"), 0u) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("7-notice"));
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The entry's notices stand above the hero: once the notice box is closed,
// with Alt never held (so no name plate stands over him), the welcome line
// shows over the top of the hero's head while the hero's life bar (its blue
// shield line under the life) shows whole under it, and the board's column
// ends above his head.
TEST_F(EndToEndRoad, TheEntrysNoticesStandAboveTheHerosHeadAndLifeBar) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[NOTICE] the document shows \"Bem-vindo ao Vale das Brumas, ", kStepLimit)) << Log();
  {
    // Where the hero stands now: a hero pushed onto another cell meanwhile is logged there again.
    qx::test::HeroScreenPoint now;
    if (qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), now)) hero = now;
  }
  // The sample folder's figure: the top of the head about 182 units over the feet.
  const int headTopY = hero.y - static_cast<int>(std::lround((hero.y - hero.upY) * 1.82));
  // The sample skin's bar: life from the 100-up point 6 pixels down, the
  // shield line (80, 150, 245) a pixel under it, 80 pixels wide.
  const auto shieldPixels = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture bar = p.Region(windowX_ + hero.upX - 40, windowY_ + hero.upY + 7, 80, 2);
    int count = 0;
    for (size_t i = 0; i + 3 < bar.rgba.size(); i += 4)
      if (bar.rgba[i] < 130 && bar.rgba[i + 1] > 110 && bar.rgba[i + 1] < 190 && bar.rgba[i + 2] > 200) ++count;
    return count;
  };
  // The welcome line's gold letters (#ffda6a) in the band over his head: a hundred and more
  // pixels where the world alone shows some thirty (the lamps' light, the fairy's wings).
  const auto noticePixels = [&](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture above = p.Region(windowX_ + hero.upX - 200, windowY_ + headTopY - 40, 400, 39);
    int count = 0;
    for (size_t i = 0; i + 3 < above.rgba.size(); i += 4)
      if (above.rgba[i] > 230 && above.rgba[i + 1] > 190 && above.rgba[i + 1] < 235 && above.rgba[i + 2] > 70 &&
          above.rgba[i + 2] < 150)
        ++count;
    return count;
  };
  qx::test::ScreenPicture shown;
  int shield = 0, notice = 0;
  const bool both = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        shield = shieldPixels(p);
        notice = noticePixels(p);
        return shield >= 60 && notice >= 120;
      },
      std::chrono::seconds(30), shown);
  shown.WritePng(kCaptureFolder + "/road-notices-over-the-hero.png");
  ASSERT_TRUE(both) << "the notice over the hero's head and the hero's bar under it never showed together (last "
                    << "frame: " << shield << " shield pixels, " << notice << " notice pixels)\n"
                    << Log();
  const std::string column = "[NOTICE] the board's column stands at ";
  const std::string placed = LastLineWith(column);
  int columnTop = 0, columnHeight = 0;
  ASSERT_EQ(std::sscanf(placed.c_str() + placed.find(column) + column.size(), "%dpx, %dpx high", &columnTop,
                        &columnHeight),
            2)
      << "the board's column was never moved off the sheet's place\n"
      << Log();
  EXPECT_LE(columnTop + columnHeight, hero.upY - 1) << "the column meets the hero's bar";
  EXPECT_LE(columnTop + columnHeight, headTopY) << "the column meets the hero's head, whose top stands at " << headTopY;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The character sheet opened with C while the entry's notices show, at
// 800 x 600 and at 1024 x 768 (where the world's view narrows beside the side
// windows): the guild line stays over the hero, in the part of the view left
// of the sheet, and the board's column ends above his head, not under the
// sheet and him above the HUD; the layout check fails the road on a line
// laid wider than its box or drawn over the sheet.
class EndToEndRoadSheetDuringNotices : public EndToEndRoad, public ::testing::WithParamInterface<int> {
 protected:
  EndToEndRoadSheetDuringNotices() {
    // The sample's resolution list: 0 is 1024 x 768, 1 (the default) 800 x 600.
    prepareFolder_ = [resolution = GetParam()](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:" + std::to_string(resolution) + "\r\n");
    };
  }
};

TEST_P(EndToEndRoadSheetDuringNotices, TheNoticesStandAboveTheHeroLeftOfTheSheet) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[NOTICE] the document shows \"[Guild] ", kStepLimit)) << Log();
  {
    qx::test::HeroScreenPoint now;
    if (qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), now)) hero = now;
  }
  const int headTopY = hero.y - static_cast<int>(std::lround((hero.y - hero.upY) * 1.82));
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('c'); }, "[UI] window 16 shown")) << Log();
  const size_t sheetShownAt = Log().find("[UI] window 16 shown");
  // The sheet stands 190 units wide a column in from the right edge.
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const int sheetX = static_cast<int>((ui.virtualWidth - 380.0f) * ui.scaleX);
  // Where the column stands since the sheet opened: "<top>px, <height>px high".
  const std::string column = "[NOTICE] the board's column stands at ";
  const auto columnEnd = [&]() {
    const std::string log = Log();
    const size_t at = log.rfind(column);
    int top = 0, height = 0;
    if (at == std::string::npos || at < sheetShownAt ||
        std::sscanf(log.c_str() + at + column.size(), "%dpx, %dpx high", &top, &height) != 2)
      return -1;
    return top + height;
  };
  // The guild line's letters left of the sheet in the band over his head: some four
  // hundred pixels where the world alone shows a hundred at most (the green robes).
  const auto guildPixels = [&](const qx::test::ScreenPicture& p) {
    return GuildLinePixels(p.Region(windowX_, windowY_ + headTopY - 50, sheetX, 50));
  };
  qx::test::ScreenPicture shown;
  int end = -1, guild = 0;
  const bool above = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        end = columnEnd();
        guild = guildPixels(p);
        return end >= 0 && end <= headTopY && guild >= 200;
      },
      std::chrono::seconds(20), shown);
  shown.WritePng(kCaptureFolder + "/road-sheet-during-notices-" + std::to_string(windowWidth_) + ".png");
  ASSERT_TRUE(above) << "with the sheet open the guild line never stood over the hero's head at " << headTopY
                     << " left of the sheet at " << sheetX << " (last frame: the column ends at " << end << ", "
                     << guild << " guild line pixels)\n"
                     << Log();
  // The column is written once per change of what stands over its place
  // (the sheet, the banner going, a new line's width), a handful of lines;
  // one following each bob of the hero's head wrote hundreds in seconds.
  size_t placed = 0;
  {
    const std::string log = Log();
    for (size_t at = log.find(column, sheetShownAt); at != std::string::npos; at = log.find(column, at + 1)) ++placed;
  }
  std::printf("[sheet during notices] %d x %d: the column placed %zu times since the sheet opened\n", windowWidth_,
              windowHeight_, placed);
  EXPECT_LE(placed, 30u) << "the column's place kept changing with the same windows\n" << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(ByWindowSize, EndToEndRoadSheetDuringNotices, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& size) {
                           return std::string(size.param == 0 ? "At1024x768" : "At800x600");
                         });

// The entry's friend question opens the friend window at the upper left
// while the sheet (C) or the helper's window (Z) stands at the right, at
// 800 x 600 and at 1024 x 768: the friend window takes its place clear of
// the board's band over the hero's head and of his body under it (but for
// an edge where the screen leaves no more), so the guild line keeps standing
// over his head, the column ending above it; the layout check fails the
// road on a line drawn over a window. The question comes after the notices
// and the window (C, Z) or, as at the demo's own timing, right at the entry,
// before the board first shows: the friend window then moves clear of the
// band once it shows, and of the sheet.
enum class QuestionTime { kAfterTheWindow, kAtTheEntry };
class EndToEndRoadFriendWindowDuringNotices
    : public EndToEndRoad,
      public ::testing::WithParamInterface<std::tuple<int, char, QuestionTime>> {
 protected:
  EndToEndRoadFriendWindowDuringNotices() {
    // The road times the greeting and the friend question itself.
    quietWorld_ = true;
    prepareFolder_ = [resolution = std::get<0>(GetParam())](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:" + std::to_string(resolution) + "\r\n");
    };
  }
  // Where the friend window stands (UI units) as the log last placed it:
  // opened at a place, then moved from it on.
  bool FriendWindowPlace(int& x, int& y, int& w, int& h) const {
    const std::string log = Log();
    const std::string opened = "[FRIEND] friend window open at ";
    const size_t at = log.rfind(opened);
    if (at == std::string::npos || std::sscanf(log.c_str() + at + opened.size(), "%d,%d size %d,%d", &x, &y, &w, &h) != 4)
      return false;
    for (size_t move = log.find("[FRIEND] window ", at); move != std::string::npos;
         move = log.find("[FRIEND] window ", move + 1)) {
      const size_t from = log.find(" from ", move), end = log.find('\n', move);
      int fromX = 0, fromY = 0, toX = 0, toY = 0;
      if (from == std::string::npos || from > end ||
          std::sscanf(log.c_str() + from, " from %d,%d to %d,%d", &fromX, &fromY, &toX, &toY) != 4)
        continue;
      if (fromX == x && fromY == y) {
        x = toX;
        y = toY;
      }
    }
    return true;
  }
};

TEST_P(EndToEndRoadFriendWindowDuringNotices, TheNoticesStandAboveTheHeroBesideTheFriendWindow) {
  const char key = std::get<1>(GetParam());
  const bool atEntry = std::get<2>(GetParam()) == QuestionTime::kAtTheEntry;
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  if (atEntry) {
    // Brisa greets as the hero enters and Corvo asks a moment later, before
    // the hero stands on the screen and the board over him first shows.
    ASSERT_NO_FATAL_FAILURE(
        WalkIntoTheWorld(hero, world, {"--greet-after-ms", "100", "--friend-request-after-ms", "100"}));
    ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
    const std::string log = Log();
    ASSERT_LT(log.find("[FRIEND] friend window open at"), log.find("[WORLD] hero on screen at"))
        << "the friend window opened after the hero stood on the screen\n"
        << log;
    // The question on top takes the first Escape; the notice box the next.
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey(qx::test::XDisplayDriver::kEscape); }, "closed by Escape"))
        << Log();
  } else {
    // Brisa greets 8 s after the entry, once the notice box is closed and the
    // window opened, and Corvo asks half a second later, while the entry's
    // notices show.
    ASSERT_NO_FATAL_FAILURE(
        WalkIntoTheWorld(hero, world, {"--greet-after-ms", "8000", "--friend-request-after-ms", "500"}));
  }
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[NOTICE] the document shows \"[Guild] ", kStepLimit)) << Log();
  {
    qx::test::HeroScreenPoint now;
    if (qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), now)) hero = now;
  }
  const int headTopY = hero.y - static_cast<int>(std::lround((hero.y - hero.upY) * 1.82));
  const size_t openedAt = Log().size();
  if (key == 'c')
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('c'); }, "[UI] window 16 shown")) << Log();
  else
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('z'); }, "[HELPER] settings window opened")) << Log();
  const qx::client::UiScaleResult ui = HudLookSixScale();
  size_t askedAt = openedAt;
  // The question is drawn once its frame's dark brown panel (26, 19, 17)
  // shows in the band under its buttons (150 x 100 at the logged place).
  std::function<bool(const qx::test::ScreenPicture&)> questionDrawn = [](const qx::test::ScreenPicture&) { return true; };
  if (!atEntry) {
    ASSERT_EQ(Count("[FRIEND] friend request of Corvo asked at"), 0u) << "the question came before the window opened\n"
                                                                      << Log();
    ASSERT_TRUE(WaitForLog("[FRIEND] friend request of Corvo asked at", kStepLimit)) << Log();
    ASSERT_TRUE(WaitForLog("[UI] window 1 shown", kStepLimit)) << "the question opened no friend window\n" << Log();
    askedAt = Log().rfind("[FRIEND] friend request of Corvo asked at");
    int askedX = 0, askedY = 0;
    ASSERT_EQ(std::sscanf(Log().c_str() + askedAt, "[FRIEND] friend request of Corvo asked at %d,%d", &askedX, &askedY),
              2);
    questionDrawn = [&, askedX, askedY](const qx::test::ScreenPicture& p) {
      double mean[3] = {0, 0, 0};
      p.MeanColour(windowX_ + static_cast<int>((askedX + 6) * ui.scaleX),
                   windowY_ + static_cast<int>((askedY + 21 + 65) * ui.scaleY), static_cast<int>(138 * ui.scaleX),
                   static_cast<int>(8 * ui.scaleY), mean);
      return std::abs(mean[0] - 26) <= 12 && std::abs(mean[1] - 19) <= 12 && std::abs(mean[2] - 17) <= 12;
    };
  }
  const std::string column = "[NOTICE] the board's column stands at ";
  // The column as last set since the question came (or the window opened):
  // its end, or the height's 41 % where it was never set off its place (it
  // ends above the hero then).
  const auto columnEnd = [&]() {
    const std::string log = Log();
    const size_t at = log.rfind(column);
    int top = 0, height = 0;
    if (at == std::string::npos || at < askedAt) return 0;
    if (std::sscanf(log.c_str() + at + column.size(), "%dpx, %dpx high", &top, &height) != 2) return -1;
    return top + height;
  };
  // The guild line's letters in the band over his head, across the view.
  const auto guildPixels = [&](const qx::test::ScreenPicture& p) {
    return GuildLinePixels(p.Region(windowX_, windowY_ + headTopY - 50, windowWidth_, 50));
  };
  // The sheet stands 190 units wide a column in from the right edge.
  const float sheetLeft = ui.virtualWidth - 380.0f;
  int friendX = 0, friendY = 0, friendW = 0, friendH = 0;
  // The hero's body under the band, window pixels: from the top of his head
  // to his feet, a little wider than his 100-up line.
  const int bodyLeft = std::min(hero.x, hero.upX) - 20, bodyRight = std::max(hero.x, hero.upX) + 20;
  // The friend window clear of the sheet and inside the screen, where the log
  // last placed it, and over no more than an edge of the hero's body (a
  // quarter of it: beside the sheet at 1024 x 768 the screen leaves the
  // window no place clear of both the board's band and his feet).
  const auto friendWindowClear = [&]() {
    if (!FriendWindowPlace(friendX, friendY, friendW, friendH)) return false;
    const bool inside = friendX >= 0 && friendY >= 0 && friendX + friendW <= ui.virtualWidth &&
                        friendY + friendH <= ui.virtualHeight;
    const float left = static_cast<float>(friendX) * ui.scaleX, right = static_cast<float>(friendX + friendW) * ui.scaleX;
    const float top = static_cast<float>(friendY) * ui.scaleY, bottom = static_cast<float>(friendY + friendH) * ui.scaleY;
    const float overWidth = std::min(right, static_cast<float>(bodyRight)) - std::max(left, static_cast<float>(bodyLeft));
    const float overHeight = std::min(bottom, static_cast<float>(hero.y)) - std::max(top, static_cast<float>(headTopY));
    const float over = overWidth > 0 && overHeight > 0 ? overWidth * overHeight : 0.0f;
    const float body = static_cast<float>((bodyRight - bodyLeft) * (hero.y - headTopY));
    return inside && over <= 0.25f * body && (key != 'c' || static_cast<float>(friendX + friendW) <= sheetLeft);
  };
  qx::test::ScreenPicture shown;
  int end = -1, guild = 0;
  bool drawn = false, clear = false;
  const bool above = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        end = columnEnd();
        guild = guildPixels(p);
        drawn = questionDrawn(p);
        clear = friendWindowClear();
        return drawn && clear && end >= 0 && end <= headTopY && guild >= 200;
      },
      std::chrono::seconds(20), shown);
  shown.WritePng(kCaptureFolder + "/road-friend-window-during-notices-" + key + "-" + std::to_string(windowWidth_) +
                 (atEntry ? "-asked-at-entry" : "") + ".png");
  ASSERT_TRUE(above) << "with the friend window and window " << key << " open the guild line never stood over the "
                     << "hero's head at " << headTopY << " (last frame: the question " << (drawn ? "drawn" : "not drawn")
                     << ", the friend window at " << friendX << "," << friendY << " size " << friendW << "," << friendH
                     << (clear ? "" : " not") << " clear of the sheet at " << sheetLeft << " and of most of the hero's body at "
                     << bodyLeft << ".." << bodyRight << " x " << headTopY << ".." << hero.y << " px, the column ends at " << end
                     << ", " << guild << " guild line pixels)\n"
                     << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(
    ByWindowSize, EndToEndRoadFriendWindowDuringNotices,
    ::testing::Combine(::testing::Values(1, 0), ::testing::Values('c', 'z'),
                       ::testing::Values(QuestionTime::kAfterTheWindow, QuestionTime::kAtTheEntry)),
    [](const ::testing::TestParamInfo<std::tuple<int, char, QuestionTime>>& c) {
      return std::string(std::get<0>(c.param) == 0 ? "At1024x768" : "At800x600") +
             (std::get<1>(c.param) == 'c' ? "WithTheSheet" : "WithTheHelper") +
             (std::get<2>(c.param) == QuestionTime::kAtTheEntry ? "AskedAtTheEntry" : "");
    });

// The master tree opened with A while the entry's notices show, at 800 x 600
// and at 1024 x 768: the tree stands over the hero's place, so the board
// takes the band under it, and its rows read there whole, above the HUD's
// top and off the tree's nodes; the layout check fails the road on a line
// drawn over the tree.
class EndToEndRoadMasterTreeDuringNotices : public EndToEndRoad, public ::testing::WithParamInterface<int> {
 protected:
  EndToEndRoadMasterTreeDuringNotices() {
    prepareFolder_ = [resolution = GetParam()](qx::test::TempGameFolder& folder) {
      folder.WriteText("registry.ini", "[Config]\r\nResolution=dword:" + std::to_string(resolution) + "\r\n");
    };
  }
};

TEST_P(EndToEndRoadMasterTreeDuringNotices, TheNoticesReadWholeUnderTheTreeAboveTheHud) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  // The roster's fourth row is the demo's master hero, whose tree A opens.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorldAs(3, hero, world));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[NOTICE] the document shows \"[Guild] ", kStepLimit)) << Log();
  const size_t treeShownAt = Log().size();
  ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('a'); }, "[MASTER] skill tree panel shown")) << Log();
  const std::string shownLine = LastLineWith("[MASTER] skill tree panel shown");
  int treeX = 0, treeY = 0, treeW = 0, treeH = 0;
  ASSERT_EQ(std::sscanf(shownLine.c_str() + shownLine.rfind(" at "), " at %d,%d size %d,%d", &treeX, &treeY, &treeW,
                        &treeH),
            4)
      << shownLine;
  const int treeBottom = treeY + treeH;
  const qx::client::UiScaleResult ui = HudLookSixScale();
  const qx::ui::hud::HudMetrics m = qx::ui::hud::ComputeHudMetrics(ui.panelWidthRatio, ui.virtualWidth, ui.virtualHeight);
  const int hudTop = static_cast<int>(std::floor(m.top * ui.scaleY));
  ASSERT_LT(treeBottom, hudTop) << "the tree reaches the HUD";
  // Where the column stands since the tree opened: "<top>px, <height>px high".
  const std::string column = "[NOTICE] the board's column stands at ";
  int columnTop = -1, columnHeight = -1;
  const auto columnPlace = [&]() {
    const std::string log = Log();
    const size_t at = log.rfind(column);
    return at != std::string::npos && at > treeShownAt &&
           std::sscanf(log.c_str() + at + column.size(), "%dpx, %dpx high", &columnTop, &columnHeight) == 2;
  };
  // The guild line's letters between the tree and the HUD, and the lowest
  // row they reach down to (over the HUD's top when they run under it).
  int guild = 0, lowestRow = -1;
  const auto readRows = [&](const qx::test::ScreenPicture& p) {
    guild = GuildLinePixels(p.Region(windowX_, windowY_ + treeBottom, windowWidth_, hudTop - treeBottom));
    lowestRow = -1;
    for (int row = treeBottom; row < hudTop + 16 && row < windowHeight_; ++row)
      if (GuildLinePixels(p.Region(windowX_ + treeX, windowY_ + row, treeW, 1)) >= 3) lowestRow = row;
  };
  qx::test::ScreenPicture shown;
  bool placed = false;
  const bool read = driver_->CaptureWhen(
      [&](const qx::test::ScreenPicture& p) {
        placed = columnPlace();
        readRows(p);
        return placed && guild >= 200;
      },
      std::chrono::seconds(20), shown);
  shown.WritePng(kCaptureFolder + "/road-master-tree-during-notices-" + std::to_string(windowWidth_) + ".png");
  ASSERT_TRUE(read) << "with the tree open the guild line never read between the tree at " << treeBottom
                    << " and the HUD at " << hudTop << " (last frame: the column "
                    << (placed ? "placed" : "never placed since the tree opened") << ", " << guild
                    << " guild line pixels)\n"
                    << Log();
  EXPECT_GE(columnTop, treeBottom) << "the column meets the tree";
  EXPECT_LE(columnTop + columnHeight, hudTop + 1) << "the column reaches under the HUD's top at " << hudTop;
  EXPECT_LT(lowestRow, hudTop) << "the guild line's letters run down to " << lowestRow << ", over the HUD's top at "
                               << hudTop;
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

INSTANTIATE_TEST_SUITE_P(ByWindowSize, EndToEndRoadMasterTreeDuringNotices, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& size) {
                           return std::string(size.param == 0 ? "At1024x768" : "At800x600");
                         });

// Escape from the login card back to the server list and the room chosen
// again: every opening puts the caret in the account field as the first one
// did, so the account typed right away reaches the demo server, which
// accepts it. The table's case names the click that opens the card again;
// the first opening takes the other one.
class EndToEndRoadReopenedLogin : public EndToEndRoad, public ::testing::WithParamInterface<bool> {};

TEST_P(EndToEndRoadReopenedLogin, EveryOpeningOfTheLoginCardTakesTheAccountTypedAtOnce) {
  const bool heldReopening = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  const qx::sample::PanelRows& rows = qx::sample::kServerSelectRoomRows;
  const int roomX = windowX_ + static_cast<int>(rows.CentreX() * windowWidth_);
  const int roomY = windowY_ + static_cast<int>(rows.CentreY(0) * windowHeight_);
  const double* card = qx::sample::kServerSelectLoginCard;
  const auto cardShown = PanelColourShown(card[0], card[1] + card[3] * 0.1, 0.024, card[3] * 0.6, qx::sample::kLoginCardRgb);
  const std::string takesInput = "> Login window takes input.";
  const std::string shape = heldReopening ? "held" : "quick";
  for (const bool held : {!heldReopening, heldReopening}) {
    const bool reopening = held == heldReopening;
    const std::string name = shape + (reopening ? "-reopened" : "-first");
    const size_t before = ClientLogCount(folder_, takesInput);
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
      if (held) driver_->ClickHeld(roomX, roomY);
      else driver_->ClickInOneFrame(roomX, roomY);
      opened = WaitForClientLogCount(folder_, takesInput, before, 20s, client_.get());
    }
    ASSERT_TRUE(opened) << name << ": the room's click never opened a login card taking input\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("3-login-" + name, cardShown));
    if (reopening) break;
    // Back on the list once the connect server sent its rooms again.
    const size_t lists = ClientLogCount(folder_, "Success Receive Server List.");
    driver_->PressKey(qx::test::XDisplayDriver::kEscape);
    ASSERT_TRUE(WaitForClientLogCount(folder_, "Success Receive Server List.", lists, kStepLimit, client_.get()))
        << name << ": Escape never brought the server list back\n" << Log();
    ASSERT_NO_FATAL_FAILURE(CaptureStep("2-back-to-rooms-" + name));
  }
  // The reopened card's focus takes the account at once, no click on the field first.
  driver_->Type("demo");
  driver_->PressKey(qx::test::XDisplayDriver::kTab);
  driver_->Type("demo");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("> Try to Login \"", kStepLimit)) << Log();
  EXPECT_NE(Log().find("> Try to Login \"demo\""), std::string::npos) << Log();
  ASSERT_TRUE(WaitForServerLog("login accepted for account demo")) << ServerLog();
  ASSERT_TRUE(WaitForLog("> Request Character list", kStepLimit)) << Log();
}

INSTANTIATE_TEST_SUITE_P(ByClick, EndToEndRoadReopenedLogin, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& shape) {
                           return std::string(shape.param ? "HeldPress" : "QuickClick");
                         });

// The creation view over the roster: its classes scroll inside their list
// and its buttons stand clear of the name field, so the layout check of the
// road finds nothing; "Voltar" takes the player back to the roster.
TEST_F(EndToEndRoad, TheCreationViewKeepsItsClassesAndButtonsInsideTheWindow) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  ASSERT_NO_FATAL_FAILURE(OpenCharacterCreation());
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-creation"));
  // "Voltar" at the left of the buttons' row (left 42 %, top 84 % and 10 px down).
  ASSERT_TRUE(ClickUntilLogged(windowX_ + static_cast<int>(0.45 * windowWidth_),
                               windowY_ + static_cast<int>(0.84 * windowHeight_) + 18, "> Character creation closed."))
      << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// A login the server accepted is kept: the client started again reads it
// back, and its login view offers it, as the player who saved it expects.
TEST_F(EndToEndRoad, TheLoginSavedInOneRunIsOfferedByTheNext) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({}));
  EXPECT_TRUE(WaitForLog("[SavedLogins] no saved login in ", kStepLimit)) << "a new folder holds no saved login\n" << Log();
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(CloseClient());

  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_TRUE(WaitForLog("[SavedLogins] 1 saved login(s) read from ", kStepLimit))
      << "the next start found no saved login\n" << Log();
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The login card's fields as a player uses them, in both shapes of a click:
// a press held 250 ms whose release the letters follow at once, and a press
// and release inside one frame. Every click on a field, focused or not,
// selects its text and the next letters replace it; letters typed as the
// press is let go reach the field it focused. The client sends what the
// fields hold and the demo server accepts the account it knows.
TEST_F(EndToEndRoad, TheLoginFieldsTakeTheFocusOnTheirClickAndDrawTheSelectionTheyHold) {
  ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(ReachServerList());
  ASSERT_NO_FATAL_FAILURE(ChooseRoom());
  ASSERT_TRUE(WaitForLog("> Login window takes input.", kStepLimit)) << Log();
  const double* card = qx::sample::kServerSelectLoginCard;
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-login-window", PanelColourShown(card[0], card[1] + card[3] * 0.1, 0.024,
                                                                         card[3] * 0.6, qx::sample::kLoginCardRgb)));
  // The fields' centres (left of the password's eye) as shares of the window.
  const int fieldX = windowX_ + static_cast<int>(0.45 * windowWidth_);
  const int accountY = windowY_ + static_cast<int>(0.472 * windowHeight_);
  const int passwordY = windowY_ + static_cast<int>(0.59 * windowHeight_);
  // The selected account on the card's gold, inside the field's border.
  const int selX = windowX_ + static_cast<int>(0.368 * windowWidth_), selY = windowY_ + static_cast<int>(0.455 * windowHeight_);
  const int selW = static_cast<int>(0.05 * windowWidth_), selH = static_cast<int>(0.033 * windowHeight_);
  const auto accountSelected = [=](const qx::test::ScreenPicture& p) {
    const qx::test::ScreenPicture cut = p.Region(selX, selY, selW, selH);
    size_t gold = 0;
    for (size_t i = 0; i + 3 < cut.rgba.size(); i += 4)
      gold += std::abs(int(cut.rgba[i]) - 240) <= 30 && std::abs(int(cut.rgba[i + 1]) - 200) <= 30 &&
                      std::abs(int(cut.rgba[i + 2]) - 96) <= 30
                  ? 1
                  : 0;
    return !cut.Empty() && double(gold) * 4.0 > double(cut.rgba.size()) * 0.25;
  };
  driver_->Type("xemo");
  // Held on the empty password, a letter typed while it is held and one right at the release.
  driver_->ClickHeldTyping(fieldX, passwordY, "g", "m");
  // Held on the account holding "xemo": its text selected, then replaced.
  driver_->ClickHeld(fieldX, accountY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-login-account-selected", accountSelected));
  driver_->Type("demo");
  // A quick click on the focused account selects "demo" again: typed over, not after it.
  driver_->ClickInOneFrame(fieldX, accountY);
  ASSERT_NO_FATAL_FAILURE(CaptureStep("3-login-account-reselected", accountSelected));
  driver_->Type("demo");
  // The password holding "gm", by a quick click, then by a held press while it has the focus.
  driver_->ClickInOneFrame(fieldX, passwordY);
  driver_->Type("xx");
  driver_->ClickHeldTyping(fieldX, passwordY, "de", "mo");
  driver_->PressKey(qx::test::XDisplayDriver::kReturn);
  ASSERT_TRUE(WaitForLog("> Try to Login \"", kStepLimit)) << Log();
  EXPECT_NE(Log().find("> Try to Login \"demo\""), std::string::npos) << "the account field held \"demo\"\n" << Log();
  ASSERT_TRUE(WaitForServerLog("login accepted for account demo")) << "the password field held \"demo\"\n"
                                                                   << ServerLog();
  ASSERT_TRUE(WaitForLog("> Request Character list", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// The top bar's room button in the virtual screen, from the last line the
// client logged for it: "[HUD] room button "NAME" at X,Y size W,H".
bool RoomButtonOf(const std::string& log, std::string& name, int& x, int& y, int& w, int& h) {
  const size_t at = log.rfind("[HUD] room button \"");
  if (at == std::string::npos) return false;
  const size_t nameAt = at + 19, nameEnd = log.find('"', nameAt);
  if (nameEnd == std::string::npos) return false;
  name = log.substr(nameAt, nameEnd - nameAt);
  return std::sscanf(log.c_str() + nameEnd, "\" at %d,%d size %d,%d", &x, &y, &w, &h) == 4;
}

// The room list opens from the top bar by the pointer, the other room of
// Aurora is picked and confirmed with Enter; the demo server sends the
// client back to itself as the new room, the client reconnects and the
// hero stands in the world again, the room button naming the new room.
TEST_F(EndToEndRoad, TheTopBarSwitchesToTheOtherRoomOfTheGroup) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_TRUE(WaitForLog("[HUD] room button \"", kStepLimit)) << Log();
  std::string before;
  int bx = 0, by = 0, bw = 0, bh = 0;
  ASSERT_TRUE(RoomButtonOf(Log(), before, bx, by, bw, bh)) << Log();

  // A slow frame may take a click unseen: click again until the list opens.
  int x = 0, y = 0;
  UiToScreen(static_cast<float>(bx) + static_cast<float>(bw) / 2, static_cast<float>(by + bh / 2), x, y);
  bool opened = false;
  for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
    driver_->Click(x, y);
    opened = WaitForLog("[HUD] room list open with 1 rooms", std::chrono::seconds(15));
  }
  ASSERT_TRUE(opened) << Log();
  // The list's body covers the world beside the room button.
  const qx::client::UiScaleResult ui = UiScale();
  ASSERT_NO_FATAL_FAILURE(CaptureStep(
      "7-room-list", WindowShownAt(static_cast<int>((static_cast<float>(bx) + 8) * ui.scaleX),
                                   static_cast<int>(22 * ui.scaleY), static_cast<int>(130 * ui.scaleX),
                                   static_cast<int>(30 * ui.scaleY))));

  // The list's one row lies 37 units down, 4 in from the list's left (the room button's).
  UiToScreen(static_cast<float>(bx) + 40, 44, x, y);
  driver_->Click(x, y);
  ASSERT_TRUE(WaitForLog("[ROOM] room 1 chosen: confirmation asked", std::chrono::seconds(30))) << Log();
  bool asked = false;
  for (int attempt = 0; attempt < 3 && !asked; ++attempt) {
    driver_->PressKey(qx::test::XDisplayDriver::kReturn);
    asked = WaitForLog("[ROOM] switch to room 1 asked", std::chrono::seconds(15));
  }
  ASSERT_TRUE(asked) << Log();

  ASSERT_TRUE(WaitForServerLog("room switch to room 1: back to 127.0.0.1:")) << ServerLog();
  ASSERT_TRUE(WaitForLog("[SERVER MOVE] redirected to 127.0.0.1:", kStepLimit)) << Log();
  ASSERT_TRUE(WaitForLog("[ROOM] switched to ", kStepLimit)) << Log();
  ASSERT_TRUE(qx::test::WaitForClientLogCount(folder_, "[WORLD] hero on screen at", 1, kStepLimit, client_.get()))
      << Log();
  ASSERT_TRUE(qx::test::WaitForClientLogCount(folder_, "[HUD] room button \"", 1, kStepLimit, client_.get()))
      << Log();
  std::string after;
  ASSERT_TRUE(RoomButtonOf(Log(), after, bx, by, bw, bh)) << Log();
  EXPECT_NE(after, before) << "the room button names the new room";
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-room-switched"));
  ExpectTheHudAtTheBottom(last_);
  EXPECT_EQ(qx::test::ClientLogCount(folder_, "[SERVER MOVE] refused"), 0) << Log();
  // The new room's entry brings the duel keeper's list, the greeting and
  // Corvo's question again: closed as after the first, the game menu last.
  ASSERT_NO_FATAL_FAILURE(CloseEntryOpenings(world, "8"));
  ASSERT_NO_FATAL_FAILURE(CloseMiddleBox(world));

  // The menu button opens the main menu as the sample folder's HTML document.
  UiToScreen(10, 8, x, y);
  const auto menuShown = PanelColourShown(0.44, 0.47, 0.12, 0.06, qx::sample::kSolsticeMenuRgb);
  qx::test::ScreenPicture menu;
  bool shown = false;
  for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
    driver_->Click(x, y);
    shown = driver_->CaptureWhen(menuShown, std::chrono::seconds(15), menu);
  }
  ASSERT_TRUE(shown) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-main-menu", menuShown));

  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

class EndToEndRoadClassic : public qx::test::EndToEndRun {
 protected:
  EndToEndRoadClassic() : EndToEndRun("classic-") {
    loginFlowPanels_ = false;
    heldWalkAnswers_ = true;
  }
};

TEST_F(EndToEndRoadClassic, TheClassicWindowsLeadIntoTheWorldWithThePanelsOff) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world));
  EXPECT_EQ(Log().find("[RMLUI] nao abriu"), std::string::npos) << "no panel document was asked for";
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_road_test
