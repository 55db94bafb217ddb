// Every world of the warp list as a player meets it, in one client run: the
// road of EndToEndRun into the valley, then for each place "/move <name>"
// (or its second name) carries the hero there, where the place greets him
// with its own notice, its own dwellers stand around (none of the valley's
// crowd), the client logs the world's load line and the maker of its
// monsters, and "/move Vale das Brumas" brings him back to the valley's
// monsters. A hero who joins in the fort meets the fort. A name the warp
// list lacks moves nobody and says why in the chat.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/DemoHeroBuilds.h"
#include "tools/demo/DemoWorld.h"
#include "tools/sample/SampleLoginFlowDocuments.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/SamplePlaces.h"

namespace end_to_end_worlds_test {

using qx::test::ScreenSpot;

// One place of the road: the warp it names, the name typed after "/move"
// (a display name in any letter case, or a second name), what the world's
// load line names as serving it, and the maker the client names for its
// monsters ("" when the common monster code makes them).
struct WorldRow {
  int32_t destination;
  const char* typed;
  const char* loaded;  // what the world's load line says serves it
  const char* maker;
};

constexpr WorldRow kRows[] = {
    {4, "Fortaleza Imperial", "served by GMEmpireGuardian1", "GMEmpireGuardian1"},
    {5, "Ruzoru", "its block", "module Ruzoru"},
    {6, "Vila Nova", "its block", "module QuestWorlds"},
    {7, "Templo Maldito", "its block", "module CursedTemple"},
    {8, "Ruinas", "its block", "module Worlds37And40"},
    {9, "planicie", "its block", "module World31"},
    {10, "Pantano", "its block", "module World56"},
    {11, "Castelo do Cerco", "its block", "module Siege"},
    {12, "Lago", "served by custom map of world 113", ""},
    {13, "Reliquias", "its block", "module World38"},
    {14, "Castelo Sangrento", "its block", ""},
};

// The lines the client writes when a file a world asks for is not in the
// game folder (a picture, a sound, a height file, a damaged model), or when
// the world itself cannot be entered.
constexpr const char* kMissingFileMarks[] = {"LoadBitmap Failed", "missing file", "is missing or short",
                                             "is not a readable model", "cannot be entered"};

// The lines of the text that name a file the game folder lacks.
std::string MissingFileLines(const std::string& log) {
  std::string lines;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(start, end - start);
    for (const char* mark : kMissingFileMarks)
      if (line.find(mark) != std::string::npos) {
        lines += line + "\n";
        break;
      }
    start = end + 1;
  }
  return lines;
}

// The values of the sheet's stat boxes, in order, from its line
// ("Name: level L, points P; Box V | detail; Box V ...").
std::vector<std::string> SheetBoxValues(const std::string& sheet) {
  std::vector<std::string> values;
  for (size_t at = sheet.find("; "); at != std::string::npos; at = sheet.find("; ", at + 2)) {
    const size_t value = sheet.find(' ', at + 2);
    if (value == std::string::npos) break;
    const size_t end = sheet.find_first_of(" ;\r\n", value + 1);
    values.push_back(sheet.substr(value + 1, end == std::string::npos ? std::string::npos : end - value - 1));
  }
  return values;
}

// Warm white-yellow light, brighter than any colour of the character
// scene's ground and figures (white wings are not warm).
bool Glaring(const uint8_t* rgba) { return rgba[0] >= 230 && rgba[1] >= 190 && rgba[2] <= 215; }

// Blue well above the green and red of the picture, as a pale blue square
// over the hero's green coat shows.
bool BlueTinted(const uint8_t* rgba) { return rgba[2] > rgba[1] + 15 && rgba[2] > rgba[0] + 30; }

class EndToEndWorlds : public qx::test::EndToEndRun {
 protected:
  EndToEndWorlds() : EndToEndRun("worlds-") {}

  // The client's log from the byte on.
  std::string LogFrom(size_t from) const {
    const std::string log = Log();
    return from < log.size() ? log.substr(from) : std::string();
  }
  // Waits until the client logged the text after the log's first `from` bytes.
  bool WaitForLogAfter(const std::string& text, size_t from) const {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    do {
      if (LogFrom(from).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  // Waits until every key is among the characters the client drew after `from`.
  bool WaitForKeysDrawn(const std::vector<uint16_t>& keys, size_t from) const {
    const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
    do {
      const std::vector<ScreenSpot> spots = qx::test::CharactersOnScreen(LogFrom(from));
      if (std::all_of(keys.begin(), keys.end(), [&](uint16_t key) {
            return std::any_of(spots.begin(), spots.end(), [key](const ScreenSpot& s) { return s.key == key; });
          }))
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
};

TEST_F(EndToEndWorlds, EachWorldOfTheWarpListGreetsWithItsOwnDwellersAndModuleAndTheValleyWaitsForTheReturn) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  const std::string heroName = "Halvard";

  for (const WorldRow& row : kRows) {
    const qx::test::SamplePlace& place = *qx::test::FindSamplePlace(row.destination);
    SCOPED_TRACE(place.name);
    const size_t from = Log().size();
    const size_t moves = ServerLogCount("moves the hero into world " + std::to_string(place.world) + " ");
    ASSERT_TRUE(SayInChat(std::string("/move ") + row.typed)) << Log();
    ASSERT_TRUE(WaitForServerLog("warp " + std::to_string(place.destination) + " moves the hero into world " +
                                 std::to_string(place.world)))
        << ServerLog();
    EXPECT_EQ(ServerLogCount("moves the hero into world " + std::to_string(place.world) + " "), moves + 1);
    // The place's own greeting, not the valley's.
    EXPECT_TRUE(WaitForLogAfter("[NOTICE] kind 0: " + std::string(place.greeting) + ", " + heroName + "!", from))
        << LogFrom(from);
    EXPECT_EQ(LogFrom(from).find("Bem-vindo ao Vale"), std::string::npos) << LogFrom(from);
    // The world's load line, and who makes its monsters.
    const std::string worldLine = "[MAPS] world " + std::to_string(place.world);
    EXPECT_TRUE(WaitForLogAfter(worldLine + " loaded: " + row.loaded, from)) << LogFrom(from);
    if (*row.maker != '\0') {
      EXPECT_TRUE(WaitForLogAfter(worldLine + ": " + row.maker + " makes monster type", from)) << LogFrom(from);
    }
    // Its dwellers stand around, none of the valley's.
    std::vector<uint16_t> keys;
    for (const qx::test::SamplePlaceMonster& m : place.monsters) keys.push_back(m.key);
    EXPECT_TRUE(WaitForKeysDrawn(keys, from)) << LogFrom(from);
    ASSERT_TRUE(WaitForLogAfter("[WORLD] hero on screen at", from)) << LogFrom(from);
    ASSERT_NO_FATAL_FAILURE(CaptureStep(std::string("7-world-") + std::to_string(place.world)));
    // The sample ships every file the place loads.
    EXPECT_EQ(MissingFileLines(LogFrom(from)), "") << "world " << place.world;
    // No see-through blue square on the hero's chest (a siege side's mark
    // drawn without its picture, at the height of a bone under the head,
    // sat there from the siege world on); the marsh's smoke tints all blue.
    if (place.world != qx::test::kSampleMarshWorld) {
      qx::test::HeroScreenPoint at;
      ASSERT_TRUE(qx::test::ParseHeroScreenPoint(LastLineWith("[WORLD] hero on screen at"), at));
      constexpr int kSide = 50;
      const qx::test::ScreenPicture chest =
          last_.Region(windowX_ + at.x - kSide / 2, windowY_ + at.y - kSide - 4, kSide, kSide);
      EXPECT_LT(qx::test::CountPixels(chest, BlueTinted), kSide * kSide / 5) << "a blue square on the hero";
    }
    // Nobody of the valley (its monsters, NPCs and crowd, keys 1001 to 2999) is drawn there.
    const std::string there = LogFrom(from);
    const size_t loaded = there.find(worldLine + " loaded: ");
    ASSERT_NE(loaded, std::string::npos);
    for (const ScreenSpot& spot : qx::test::CharactersOnScreen(there.substr(loaded))) {
      EXPECT_TRUE(spot.key < qx::demo::kMonsters[0].key || spot.key >= 3000)
          << "valley dweller " << spot.key << " in world " << place.world;
    }

    // Back to the valley, where its monsters wait.
    const size_t back = Log().size();
    const size_t returns = ServerLogCount("the hero is back in the valley");
    ASSERT_TRUE(SayInChat("/move Vale das Brumas")) << Log();
    ASSERT_TRUE(WaitForServerLog("warp 1 moves the hero to")) << ServerLog();
    EXPECT_EQ(ServerLogCount("the hero is back in the valley"), returns + 1) << ServerLog();
    ASSERT_TRUE(WaitForLogAfter("[MAPS] world 1 loaded: ", back)) << LogFrom(back);
    EXPECT_TRUE(WaitForKeysDrawn({qx::demo::kMonsters[0].key, qx::demo::kSmith.key}, back)) << LogFrom(back);
    // The siege battle is the visit's: it ends when he leaves, and the side
    // marks over the fighters' heads with it.
    if (place.world == qx::test::kSampleSiegeWorld) {
      EXPECT_TRUE(WaitForServerLog("siege battle over: the hero left the siege world")) << ServerLog();
    }
  }
  EXPECT_EQ(ServerLog().find("chat from"), std::string::npos) << "no move line went out as chat\n" << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

// Each character of the demo account, chosen on the roster, stands clear in
// the character scene (no glare over him) beside a card that names his
// class's role; he enters the world he starts in, and the sample folder holds
// every file the client loads there (no message box about a missing picture
// pops up, nor does any other missing-file line show); C opens his sheet
// with his own level, points, statistics, life and mana as the demo server
// built them for his class and level.
TEST_F(EndToEndWorlds, EachCharacterOfTheRosterStandsClearHasHisOwnSheetAndEntersHisWorldWithEveryFileItLoads) {
  // The role each one's class card names, in roster order.
  constexpr const char* kRoles[] = {"Combate corpo a corpo", "Magia \xC3\xA0 dist\xC3\xA2ncia", "Arco e suporte",
                                    "Arco e suporte"};
  static_assert(std::size(kRoles) == std::size(qx::test::kDemoRoster));
  for (size_t row = 0; row < std::size(kRoles); ++row) {
    const qx::test::DemoRosterHero& character = qx::test::kDemoRoster[row];
    SCOPED_TRACE(character.name);
    capturePrefix_ = std::string("worlds-") + character.name + "-";
    qx::test::HeroScreenPoint hero;
    qx::test::ScreenPicture world;
    if (row == 0) {
      ASSERT_NO_FATAL_FAILURE(StartServerAndClient({"--log-file", ServerLogPath()}));
    } else {
      std::filesystem::remove(std::filesystem::path(folder_.Path()) / "QxError.log");
      ASSERT_NO_FATAL_FAILURE(StartClient());
    }
    ASSERT_NO_FATAL_FAILURE(ReachServerList());
    ASSERT_NO_FATAL_FAILURE(ChooseRoom());
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // The character chosen on the roster stands clear in the scene: no
    // glaring column of light over him.
    ASSERT_NO_FATAL_FAILURE(SelectFirstCharacter());
    const qx::sample::PanelRows& rows = qx::sample::kCharSelectRosterRows;
    const std::string card = std::string("> Character card shows ") + character.name + ":";
    if (row != 0) {
      ASSERT_TRUE(ClickUntilLogged(windowX_ + static_cast<int>(rows.CentreX() * windowWidth_),
                                   windowY_ + static_cast<int>(rows.CentreY(static_cast<int>(row)) * windowHeight_), card))
          << Log();
    }
    ASSERT_TRUE(WaitForLog(card, kStepLimit)) << Log();
    EXPECT_NE(LastLineWith(card).find(std::string("; role ") + kRoles[row]), std::string::npos) << LastLineWith(card);
    // The screen may still hold the frame drawn before the click: the
    // picture after the next one shows the chosen character. The glow round
    // him and his white wings light a few hundred pixels of the stage, more
    // for a frame where the glow's sparks bunch up; a column of light over
    // him lights several thousand in every frame.
    const auto glare = [&] {
      const qx::test::ScreenPicture stage =
          last_.Region(windowX_ + windowWidth_ * 36 / 100, windowY_ + windowHeight_ * 40 / 100,
                       windowWidth_ * 26 / 100, windowHeight_ * 45 / 100);
      return std::pair<int, int>(qx::test::CountPixels(stage, Glaring), stage.width * stage.height / 20);
    };
    // The least lit of three pictures: sparks bunch up in one or two, a
    // column of light stands in all three.
    int least = 0, limit = 0;
    for (int picture = 0; picture < 3; ++picture) {
      ASSERT_NO_FATAL_FAILURE(CaptureStep("4-chosen"));
      const auto [lit, share] = glare();
      least = picture == 0 ? lit : std::min(least, lit);
      limit = share;
    }
    EXPECT_LT(least, limit) << "a glare washes the chosen character out";
    ASSERT_NO_FATAL_FAILURE(DoubleClickRosterRow(static_cast<int>(row)));
    ASSERT_NO_FATAL_FAILURE(EnterWorld(hero, world, character.world));
    EXPECT_TRUE(WaitForServerLog(std::string("world entered by ") + character.name)) << ServerLog();
    // The entry's banner has had its frames by the time the hero stands.
    ASSERT_TRUE(WaitForLog("[UI] map name banner for world " + std::to_string(character.world), kStepLimit)) << Log();
    EXPECT_EQ(MissingFileLines(Log()), "") << Log();
    // C opens his sheet, with his own values.
    ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
    const std::string sheetLine = std::string("[CHARINFO] sheet shows ") + character.name + ":";
    ASSERT_TRUE(RepeatUntilLogged([&] { driver_->PressKey('c'); }, sheetLine)) << Log();
    const std::string sheet = LastLineWith(sheetLine);
    ASSERT_NO_FATAL_FAILURE(CaptureStep("7-sheet"));
    const qx::test::DemoHeroBuild build = qx::test::DemoRosterHeroBuild(character.name);
    EXPECT_NE(sheet.find(": level " + std::to_string(character.level) + ", points " + std::to_string(build.points) + ";"),
              std::string::npos)
        << sheet;
    const std::vector<std::string> boxes = SheetBoxValues(sheet);
    ASSERT_GE(boxes.size(), 4u) << sheet;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(boxes[i], std::to_string(build.stats[i])) << "box " << i << "\n" << sheet;
    // His own maxima; the values under them may already have fallen to a
    // valley monster's blow on a loaded machine.
    for (const auto& [vital, most] : {std::pair<std::string, int>{"Vida: ", build.maxLife}, {"Mana: ", build.maxMana}}) {
      const size_t at = sheet.find(vital);
      ASSERT_NE(at, std::string::npos) << sheet;
      const int now = std::atoi(sheet.c_str() + at + vital.size());
      EXPECT_EQ(sheet.compare(at, vital.size() + std::to_string(now).size() + 3 + std::to_string(most).size(),
                              vital + std::to_string(now) + " / " + std::to_string(most)),
                0)
          << sheet;
      EXPECT_GT(now, 0) << sheet;
      EXPECT_LE(now, most) << sheet;
    }
    ASSERT_NO_FATAL_FAILURE(CloseClient());
  }
}

// A hero whose join world is the fort enters there: the fort greets him,
// its gate and guards stand around him, none of the valley's crowd, and the
// valley's monsters wait for his first warp there.
TEST_F(EndToEndWorlds, AHeroWhoJoinsInTheFortMeetsTheFortAndNotTheValley) {
  const qx::test::SamplePlace& fort = *qx::test::FindSamplePlace(4);
  prepareFolder_ = [](qx::test::TempGameFolder& folder) {
    std::string ini = folder.ReadText("demo-server.ini");
    const std::string halvard = "Character=Halvard,150,16";
    const size_t at = ini.find(halvard);
    ASSERT_NE(at, std::string::npos) << ini;
    ini.insert(at + halvard.size(), "," + std::to_string(qx::test::kSampleFortWorld));
    folder.WriteText("demo-server.ini", ini);
  };
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkUpToTheLoading({"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(SettleInWorld(hero, world, qx::test::kSampleFortWorld));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  EXPECT_TRUE(WaitForLog("[NOTICE] kind 0: Bem-vindo à Fortaleza Imperial, Halvard!", kStepLimit)) << Log();
  EXPECT_EQ(Log().find("Bem-vindo ao Vale"), std::string::npos) << Log();
  EXPECT_TRUE(WaitForLog("[MAPS] world 69 loaded: served by GMEmpireGuardian1", kStepLimit)) << Log();
  std::vector<uint16_t> keys;
  for (const qx::test::SamplePlaceMonster& m : fort.monsters) keys.push_back(m.key);
  EXPECT_TRUE(WaitForKeysDrawn(keys, 0)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("10-joined-in-the-fort"));
  for (const ScreenSpot& spot : qx::test::CharactersOnScreen(Log()))
    EXPECT_TRUE(spot.key < qx::demo::kMonsters[0].key || spot.key >= 3000) << "valley dweller " << spot.key;
  const size_t back = Log().size();
  ASSERT_TRUE(SayInChat("/move Vale das Brumas")) << Log();
  ASSERT_TRUE(WaitForServerLog("the hero is back in the valley")) << ServerLog();
  EXPECT_TRUE(WaitForKeysDrawn({qx::demo::kMonsters[0].key, qx::demo::kSmith.key}, back)) << LogFrom(back);
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

TEST_F(EndToEndWorlds, AnUnknownWarpNameMovesNobodyAndTheChatSaysWhy) {
  qx::test::HeroScreenPoint hero;
  qx::test::ScreenPicture world;
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheWorld(hero, world, {"--log-file", ServerLogPath()}));
  ASSERT_NO_FATAL_FAILURE(CloseNoticeBox(world));
  ASSERT_NO_FATAL_FAILURE(CaptureStep("8-valley"));
  // The chat log's corner of the window: its lower left.
  const int chatX = windowX_, chatY = windowY_ + windowHeight_ * 55 / 100;
  const int chatW = windowWidth_ * 35 / 100, chatH = windowHeight_ * 18 / 100;
  const qx::test::ScreenPicture chat = last_.Region(chatX, chatY, chatW, chatH);
  ASSERT_TRUE(SayInChat("/move norwen")) << Log();
  ASSERT_TRUE(WaitForLog("[WARP] no warp named \"norwen\" in the warp list; nothing sent", kStepLimit)) << Log();
  ASSERT_NO_FATAL_FAILURE(CaptureStep("9-unknown-warp", [&](const qx::test::ScreenPicture& p) {
    return p.Region(chatX, chatY, chatW, chatH).ChangedShare(chat, 24) > 0.01;
  }));
  EXPECT_EQ(ServerLog().find("warp to"), std::string::npos) << "no warp request left\n" << ServerLog();
  EXPECT_EQ(ServerLog().find("chat from"), std::string::npos) << "nor a chat line\n" << ServerLog();
  // The warp list's second name of the valley leads there.
  ASSERT_TRUE(SayInChat("/move brumas")) << Log();
  EXPECT_TRUE(WaitForServerLog("warp 1 moves the hero to")) << ServerLog();
  ASSERT_NO_FATAL_FAILURE(CloseClient());
}

}  // namespace end_to_end_worlds_test
