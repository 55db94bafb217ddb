// The server-fed state of the siege and Riruraz worlds: the setters of
// their messages, built byte by byte, with the terrain files read again from
// a generated folder when the state changes in its own world, and the bad
// values of a message dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingEffectSpawner.h"
#include "tools/writers/RirUrazMessageWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/TerrainFiles.h"
#include "world/TerrainGrid.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterRecords.h"
#include "world/character/SiegeDrawHooks.h"
#include "world/maps/MapManager.h"
#include "world/maps/RirUrazState.h"
#include "world/maps/SiegeState.h"

namespace qx::world {
namespace {

namespace fs = std::filesystem;

// Feeds the siege and Riruraz state through its setters and through byte messages, then checks the
// getters, the terrain files opened, the log text and the calls that reached the Riruraz services.
// The recorder below turns each service call into one string, so a test can compare order and
// arguments in a single list. The fixture registers the recorder, a file reporter and a dialog
// fake before a test and withdraws them afterwards. The state itself is global and outlives a
// fixture, so the expected starting values depend on the destructor having put them back.
class RecordingRirUraz final : public IRirUrazServices {
 public:
  void OpenEventWindow() override { calls.push_back("OpenEventWindow"); }
  void StartBattleClock() override { calls.push_back("StartBattleClock"); }
  void SetDirectionStage(int state) override { calls.push_back("Stage " + std::to_string(state)); }
  // Coordinates are printed without decimals, so small float errors do not break the string
  // comparison in the strike test.
  void StrikeTarget(const float* start, const float* target, int subType) override {
    char line[160];
    std::snprintf(line, sizeof(line), "Strike %.0f,%.0f,%.0f -> %.0f,%.0f,%.0f sub %d", start[0], start[1], start[2],
                  target[0], target[1], target[2], subType);
    calls.push_back(line);
  }
  std::vector<std::string> calls;
};

// The body of a test runs with the terrain reset, the log in a temporary folder and all recorders
// registered. A test still has to choose its own current world.
class EventStateTest : public ::testing::Test {
 protected:
  EventStateTest() : app_(test::AppSlot::kRegister) {
    testing::ResetTerrainState(5);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The reporter captures this fixture, so the destructor has to clear it before opened_ is
    // gone.
    client::data::SetLoadingFileReporter([this](const std::string& path) { opened_.push_back(path); });
    SetRirUrazServices(&services_);
  }
  // Withdraws every pointer to a member while the members still exist, and resets the global state
  // that the next test will read.
  ~EventStateTest() override {
    SetRirUrazServices(nullptr);
    ResetSiegeState();
    ResetRirUrazState();
    // What the reset keeps, put back for the next test.
    SetRirUrazAltars(0, std::vector<uint8_t>(5, 0).data());
    SetRirUrazResult(0, 0);
    // A score of -1 marks an empty ranking row. The ranking test relies on it to show that a cut
    // row was not read.
    for (int row = 0; row < 5; ++row) SetRirUrazRankingRow(row, 0, -1, "", 0);
    client::data::SetLoadingFileReporter(nullptr);
    GetMapManager().WorldActive = -1;
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    text::ClearGlobalTexts();
    testing::ResetTerrainState(0);
  }
  // World w's files under World<w + 1>, with copies under the given names.
  void WriteWorld(int world, const std::vector<std::pair<std::string, std::string>>& copies) {
    test::WriteSampleWorld(folder_.Path(), world, world + 1);
    const std::string dir = "Data/World" + std::to_string(world + 1) + "/";
    // Without options copy_file fails when the target exists, so a copy needs a name that the
    // sample world has not written itself.
    for (const auto& [from, to] : copies) fs::copy_file(folder_.PathOf(dir + from), folder_.PathOf(dir + to));
    // The files have only just appeared, so path lookups remembered from before must not be used.
    client::data::ClearPathCache();
  }
  // Passes the exact size of the vector, so a test that shortens the vector really gives the
  // reader a shorter message.
  void Read(const std::vector<uint8_t>& message) { ReadRirUrazMessage(message.data(), message.size()); }
  // Matches any part of a reported path. The reported paths use backslashes, although WriteWorld
  // builds the folder with forward slashes.
  bool Opened(const std::string& text) const {
    for (const std::string& p : opened_)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // Declared first and therefore destroyed last, after the destructor has closed the log file that
  // lies in it.
  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  RecordingRirUraz services_;
  std::vector<std::string> opened_;
};

TEST_F(EventStateTest, ASiegeStateElsewhereOnlyStoresTheFlag) {
  GetMapManager().WorldActive = 1;
  SetSiegeBattleState(true);
  EXPECT_TRUE(IsSiegeBattleOn());
  EXPECT_TRUE(opened_.empty());
}

TEST_F(EventStateTest, TheSiegeWorldReadsTheFilesOfTheBattleAndAfterIt) {
  // World 30 reads from World31. The battle versions carry an extra 2 at the end of the name:
  // EncTerrain31.att becomes EncTerrain312.att.
  WriteWorld(30, {{"EncTerrain31.att", "EncTerrain312.att"}, {"TerrainLight.OZJ", "TerrainLight2.OZJ"}});
  GetMapManager().WorldActive = 30;
  // Starts from a value other than zero, so the check for 0 below can only pass if the change of
  // state resets the timer.
  SetSiegeMusicTimer(500.0f);
  SetSiegeBattleState(true);
  EXPECT_TRUE(Opened("World31\\EncTerrain312.att")) << Log();
  EXPECT_TRUE(Opened("World31\\TerrainLight2")) << Log();
  EXPECT_EQ(SiegeMusicTimer(), 0.0f) << "the music is chosen again";
  // Forgets the files of the battle, so the checks below see only what the end of the battle
  // reads.
  opened_.clear();
  SetSiegeBattleState(false);
  EXPECT_FALSE(IsSiegeBattleOn());
  EXPECT_TRUE(Opened("World31\\EncTerrain31.att"));
  // The dot matters: without it the text would also match TerrainLight2, the battle light.
  EXPECT_TRUE(Opened("World31\\TerrainLight.")) << "the plain light";
  EXPECT_TRUE(dialogs_.boxes.empty()) << Log();
}

TEST_F(EventStateTest, GateCellsCloseTheRowInFrontAndOpenWithoutAGateSeen) {
  // Bit 0x04 of a cell's attribute is the wall bit. The lambda reads the grid on each call, so it
  // sees later changes.
  const auto wall = [](int x, int y) {
    return (Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(x, y))] & 0x04) != 0;
  };
  // Gate (x, y) closes the cells x - 1 to x + 2 of row y + 1. For (93, 114) that is 92 to 95 in
  // row 115, and the neighbours 91 and 96 stay open.
  SetGateCellBlock(93, 114, true, false);
  for (int x = 92; x <= 95; ++x) EXPECT_TRUE(wall(x, 115)) << x;
  EXPECT_FALSE(wall(91, 115));
  EXPECT_FALSE(wall(96, 115));
  SetGateCellBlock(50, 50, true, false);
  EXPECT_FALSE(wall(50, 51)) << "not a gate cell";

  // The gate cell (67, 114) itself is a wall: with no gate seen this frame its row opens; the
  // row of (93, 114), whose own cell is no wall, stays.
  SetTerrainAttributeRect(67, 114, 1, 1, 0x04, true);
  // The row is closed by hand with the same layout: four cells from 66 to 69 for the gate at 67.
  SetTerrainAttributeRect(66, 115, 4, 1, 0x04, true);
  // The note lasts for one reset. The first reset finds it, keeps the row and uses it up; the
  // second finds none and opens the row.
  NoteSiegeGateSeen();
  ResetSiegeFrameState();
  EXPECT_TRUE(wall(66, 115)) << "a gate was seen";
  ResetSiegeFrameState();
  EXPECT_FALSE(wall(66, 115));
  // This row was closed by the first call of the test, but its gate cell (93, 114) was never made
  // a wall, so the reset passes it by.
  EXPECT_TRUE(wall(92, 115));
}

TEST_F(EventStateTest, ACastleGateAmongTheFramesCharactersKeepsItsRowClosed) {
  const auto wall = [](int x, int y) {
    return (Terrain().TerrainAttributes[static_cast<size_t>(GetTerrainIndex(x, y))] & 0x04) != 0;
  };
  // What the character pass asks of its registered services and hooks by default.
  ICharacterFrameServices frame;
  ISiegeDrawHooks draw;
  CHARACTER gate;
  gate.MonsterIndex = 277;
  SetTerrainAttributeRect(67, 114, 1, 1, 0x04, true);
  SetTerrainAttributeRect(66, 115, 4, 1, 0x04, true);
  // The gate comes twice in a row to show that it is noted anew in each frame. A character of type
  // 278 then takes its place and notes no gate, so the row opens.
  const struct {
    int world;
    int monster;
    bool closed;
  } kFrames[] = {{30, 277, true}, {30, 277, true}, {30, 278, false}};
  for (const auto& f : kFrames) {
    GetMapManager().WorldActive = f.world;
    gate.MonsterIndex = static_cast<int16_t>(f.monster);
    frame.UpdateSiegeCharacter(gate, gate.Object);
    // Has to follow the character update, since it acts on the gates noted during the frame and
    // then starts the next one.
    draw.RefreshSiegeTerrainMarks();
    EXPECT_EQ(wall(66, 115), f.closed) << "monster " << f.monster;
  }
  // Elsewhere a gate type is no castle gate: the siege world's next frame opens the row.
  SetTerrainAttributeRect(66, 115, 4, 1, 0x04, true);
  // The gate is updated while world 31 is current, so no gate is noted. The refresh in world 30
  // then finds none.
  GetMapManager().WorldActive = 31;
  gate.MonsterIndex = 277;
  frame.UpdateSiegeCharacter(gate, gate.Object);
  GetMapManager().WorldActive = 30;
  draw.RefreshSiegeTerrainMarks();
  EXPECT_FALSE(wall(66, 115));
}

TEST_F(EventStateTest, ALifeStoneMadeWithTheNewKeyBitGathersTheGuildsAuraForItsFrame) {
  test::RecordingEffectSpawner spawner;
  // Hero is a global pointer and is aimed at a local below, so it must be restored before the test
  // returns. The checks are EXPECT, which do not leave early.
  CHARACTER* savedHero = Hero;
  CHARACTER hero;
  hero.GuildMarkIndex = 7;
  Hero = &hero;
  GetMapManager().WorldActive = 30;
  SetSiegeBattleState(true);
  CHARACTER member;
  member.GuildMarkIndex = 7;
  member.Object.Visible = 1;
  // The member stands 100 units from the stone along x, and shares guild mark 7 with the hero.
  member.Object.Position[0] = 5100.0f;
  member.Object.Position[1] = 6000.0f;
  CHARACTER stone;
  stone.Object.Position[0] = 5000.0f;
  stone.Object.Position[1] = 6000.0f;
  ICharacterFrameServices frame;
  // Only the first case meets both conditions, type 278 and flag bit 0x80. Each of the others
  // lacks exactly one.
  const struct {
    const char* what;
    int monster;
    uint8_t flag;
    bool aura;
  } kFrames[] = {{"flagged stone", 278, 0x80, true},
                 {"unflagged stone", 278, 0, false},
                 {"flagged castle gate", 277, 0x80, false}};
  for (const auto& f : kFrames) {
    spawner.records.clear();
    stone.MonsterIndex = static_cast<int16_t>(f.monster);
    stone.ViewportFlag = f.flag;
    frame.UpdateSiegeCharacter(stone, stone.Object);
    SpawnSiegeAuraParticles(member, member.Object, 20, true);
    EXPECT_EQ(spawner.records.size(), f.aura ? 1u : 0u) << f.what;
    // Ends the frame, so a stone gathered in one case cannot give an aura in the next.
    ResetSiegeFrameState();
  }
  Hero = savedHero;
}

TEST_F(EventStateTest, SiegeSidesPairUp) {
  struct Case {
    uint8_t a, b;
    bool same;
  };
  // The pairs are 6 with 9, 7 with 10, 8 with 11 and 12 with 13, in either order. Equal values are
  // not enough: 13 with 13 is the same side, but 0 with 0 and 5 with 5 are not.
  const Case cases[] = {{6, 9, true},  {9, 6, true},   {7, 10, true}, {8, 11, true}, {12, 13, true},
                        {6, 7, false}, {6, 12, false}, {0, 0, false}, {5, 5, false}, {13, 13, true}};
  // The casts make the failure text show numbers, since a uint8_t would be printed as a character.
  for (const Case& c : cases) EXPECT_EQ(IsSameSiegeSide(c.a, c.b), c.same) << int(c.a) << "/" << int(c.b);
}

TEST_F(EventStateTest, TheRirUrazStatesOpenTheWindowStartTheBattleAndSetTheResult) {
  // The first argument is the variant and the second the state. The variant stays 0 here, so only
  // the state changes.
  Read(test::RirUrazStateMessage(0, 3));
  EXPECT_EQ(GetRirUrazState(), 3);
  EXPECT_TRUE(IsRirUrazBattleState());
  Read(test::RirUrazStateMessage(0, 4));
  EXPECT_EQ(RirUrazState().BattleStarted, 1);
  Read(test::RirUrazStateMessage(0, 4));
  Read(test::RirUrazStateMessage(0, 5));
  // A new state opens the window and then sets the stage; state 4 also starts the clock between
  // the two. The repeated 4 adds only its second "Stage 4".
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"OpenEventWindow", "Stage 3", "OpenEventWindow",
                                                       "StartBattleClock", "Stage 4", "Stage 4", "OpenEventWindow",
                                                       "Stage 5"}))
      << "the same state again changes nothing but the direction";
  EXPECT_EQ(RirUrazState().ResultBannerMode, 1);
  EXPECT_EQ(RirUrazState().ResultBannerImage, 11);
  EXPECT_EQ(RirUrazState().ResultSuccess, 1);
  EXPECT_EQ(RirUrazState().RankingScores[0], -1);
  ResetRirUrazState();
  EXPECT_EQ(GetRirUrazState(), 0);
  // The reset does not simply zero the state: boss health returns to 100 and the help page to -1.
  EXPECT_EQ(RirUrazState().BossHealth, 100);
  EXPECT_EQ(RirUrazState().HelpPage, -1);
}

TEST_F(EventStateTest, AVariantChangeInTheFortressReadsItsFiles) {
  // World 34 reads from World35, and variant 1 adds a 1 to the names: EncTerrain35.att becomes
  // EncTerrain351.att.
  WriteWorld(34, {{"EncTerrain35.att", "EncTerrain351.att"}, {"TerrainLight.OZJ", "TerrainLight1.OZJ"}});
  GetMapManager().WorldActive = 34;
  Read(test::RirUrazStateMessage(1, 2));
  EXPECT_EQ(GetRirUrazVariant(), 1);
  EXPECT_TRUE(Opened("World35\\EncTerrain351.att")) << Log();
  EXPECT_TRUE(Opened("World35\\TerrainLight1")) << Log();
  EXPECT_TRUE(dialogs_.boxes.empty()) << Log();

  // Elsewhere the variant is kept for the next entry and no file is read.
  opened_.clear();
  GetMapManager().WorldActive = 1;
  Read(test::RirUrazStateMessage(2, 2));
  EXPECT_EQ(GetRirUrazVariant(), 2);
  EXPECT_TRUE(opened_.empty());
}

TEST_F(EventStateTest, AltarsBossAndResultFollowTheirMessagesWithinTheirBounds) {
  GetMapManager().WorldActive = 34;
  Read(test::RirUrazAltarsMessage(55, {0x11, 0x10, 0x01, 0x00, 0x12}));
  EXPECT_EQ(RirUrazState().BarPercent, 55);
  EXPECT_TRUE(IsRirUrazAltarBusy(0));
  EXPECT_FALSE(IsRirUrazAltarBusy(2));
  // Index 5 lies just past the five altars and is answered with false.
  EXPECT_FALSE(IsRirUrazAltarBusy(5));

  // Contracts and the boss count only in the battle states.
  Read(test::RirUrazContractMessage(1, 0x21, 318));
  EXPECT_EQ(RirUrazState().AltarStates[1], 0x10) << "not in a battle state";
  Read(test::RirUrazStateMessage(0, 3));
  // Altar numbers start at 317, so 318 is index 1. The same message was dropped above and counts
  // now because state 3 is a battle state.
  Read(test::RirUrazContractMessage(1, 0x21, 318));
  EXPECT_EQ(RirUrazState().AltarStates[1], 0x21);
  // Number 319 is index 2. The first argument 0 says that no contract was made, so the altar keeps
  // its 0x01.
  Read(test::RirUrazContractMessage(0, 0x33, 319));
  EXPECT_EQ(RirUrazState().AltarStates[2], 0x01) << "no contract made";
  // 316 and 322 lie directly beside the valid range; 0 and 65535 are the ends of the 16-bit
  // number. The last altar keeps its first value.
  for (uint16_t number : {316, 322, 0, 65535}) Read(test::RirUrazContractMessage(1, 0x44, number));
  EXPECT_EQ(RirUrazState().AltarStates[4], 0x12);
  EXPECT_NE(Log().find("[RIRURAZ] altar number 322 is outside 317..321 and is dropped"), std::string::npos) << Log();

  Read(test::RirUrazBossMessage(40, 3));
  EXPECT_EQ(RirUrazState().BossHealth, 40);
  EXPECT_EQ(RirUrazState().BossHealthKnown, 1);
  EXPECT_EQ(RirUrazState().RemainingCount, 3);
  // A health of -1 means that the boss health is not known, so it clears the flag instead of being
  // shown as a value.
  Read(test::RirUrazBossMessage(-1, 0));
  EXPECT_EQ(RirUrazState().BossHealthKnown, 0);

  Read(test::RirUrazResultMessage(4, 123456));
  EXPECT_EQ(RirUrazState().Rank, 4);
  EXPECT_EQ(RirUrazState().Experience, 123456);
}

TEST_F(EventStateTest, RankingRowsAreReadOnlyWhileTheyFitAndWithinTheTable) {
  // The message announces 9 rows but carries four. Row 7 is outside the table, yet row 4 behind it
  // is still read.
  std::vector<uint8_t> message = test::RirUrazRankingMessage(
      {{0, "Halvard", 900, 2}, {7, "Beyond", 5, 1}, {4, "AVeryLongNameHere", 300, 3}, {1, "Cut", 20, 1}}, 9);
  message.resize(message.size() - 1);  // the last row is one byte short
  Read(message);
  EXPECT_EQ(RirUrazState().RankingScores[0], 900);
  EXPECT_EQ(std::string(RirUrazState().RankingNames[0].data()), "Halvard");
  EXPECT_EQ(RirUrazState().RankingClasses[0], 2);
  EXPECT_EQ(std::string(RirUrazState().RankingNames[4].data()), "AVeryLongN") << "ten characters";
  EXPECT_EQ(RirUrazState().RankingScores[1], -1) << "the cut row is not read";
  EXPECT_NE(Log().find("[RIRURAZ] ranking row 7 is outside 0..4 and is dropped"), std::string::npos) << Log();
  EXPECT_NE(Log().find("[RIRURAZ] ranking of 9 rows"), std::string::npos) << Log();
}

TEST_F(EventStateTest, StrikesComeFromTheSideTheServerNames) {
  // The target cell (10, 20) becomes (1000, 2000), 100 units to a cell. Code 116 starts 800 units
  // further along y, 183 starts 800 further along x and 62 starts 800 back along x.
  Read(test::RirUrazStrikeMessage(116, 10, 20));
  Read(test::RirUrazStrikeMessage(183, 10, 20));
  Read(test::RirUrazStrikeMessage(62, 10, 20));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"Strike 1000,2800,800 -> 1000,2000,100 sub 2",
                                                       "Strike 1800,2000,800 -> 1000,2000,100 sub 1",
                                                       "Strike 200,2000,800 -> 1000,2000,100 sub 0"}));
}

TEST_F(EventStateTest, ShortMessagesAreIgnored) {
  for (const std::vector<uint8_t>& full :
       {test::RirUrazStateMessage(1, 3), test::RirUrazAltarsMessage(9, {1, 1, 1, 1, 1}),
        test::RirUrazBossMessage(5, 5), test::RirUrazResultMessage(3, 9), test::RirUrazStrikeMessage(1, 2, 3)}) {
    // One byte less than the full length is the closest case to a valid message, so it tests the
    // exact limit of each length check.
    const std::vector<uint8_t> cut(full.begin(), full.end() - 1);
    Read(cut);
  }
  // The messages carried values other than zero, such as state 3, bar 9 and rank 3, so these zeros
  // show that no part of them was taken over.
  EXPECT_EQ(GetRirUrazState(), 0);
  EXPECT_EQ(RirUrazState().BarPercent, 0);
  EXPECT_EQ(RirUrazState().Rank, 0);
  EXPECT_TRUE(services_.calls.empty());
  EXPECT_NE(Log().find("is shorter than its"), std::string::npos) << Log();
}

}  // namespace
}  // namespace qx::world
