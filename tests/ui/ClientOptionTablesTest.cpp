// The client option tables over config.ini fixtures: the defaults with no
// file, the flag reads and their range, the per-frame write-back of a
// changed switch (stored values that already count as on stay as they are,
// every other key stays), the tabbed look's defaults and the low-spec cap of
// the render level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "app/LowSpecMode.h"
#include "tests/support/TempGameFolder.h"
#include "ui/ClientOptionTables.h"
#include "ui/OptionWindow.h"

namespace qx::ui {
namespace client_option_tables_test {

constexpr char kConfig[] = "Data/Custom/config.ini";

// The int cache and the option tables outlive a test, so both are reset on either side of it. The
// folder member is built before the constructor's body and removed after the destructor's, so the
// resets run while the temporary folder exists.
class ClientOptionTablesTest : public ::testing::Test {
 protected:
  ClientOptionTablesTest() {
    clientconfig::ClearConfigIntCache();
    ResetClientOptionTables();
  }
  ~ClientOptionTablesTest() override {
    clientconfig::ClearConfigIntCache();
    ResetClientOptionTables();
  }
  // Reads the file itself and not the cache, so it shows what was really written. The fallback -99
  // is a value no test stores and therefore means that the key is absent.
  int Stored(const char* section, const char* key) const {
    return clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, section, key, -99);
  }
  // The files of the config folder other than config.ini (a temporary file left behind).
  int StrayFiles() const {
    // The iterator throws when the folder does not exist, so a test must have written config.ini
    // before it calls this.
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.PathOf("Data/Custom")))
      if (entry.path().filename() != "config.ini") ++count;
    return count;
  }
  test::TempGameFolder folder;
};

TEST_F(ClientOptionTablesTest, WithNoFileEveryValueIsItsDefault) {
  LoadClientOptions();
  LoadGraphicsOptions();
  struct Case {
    int index;
    const char* key;
    uint8_t on;
  };
  const Case flags[] = {{0, "UIGlobalShadow", 1}, {1, "ShowFps", 1}, {2, "ExpFloat", 1}, {3, "DamageText", 0},
                        {4, "HelperRing", 1},     {5, "QuestTrack", 1}, {6, "SpriteInstancing", 0},
                        {7, "DamageSdf", 0},      {8, "Players", 0},    {16, "MapHelper", 0}, {17, "PartyHelper", 0}};
  for (const Case& c : flags) {
    EXPECT_STREQ(ClientFlagTable()[static_cast<size_t>(c.index)].key, c.key);
    EXPECT_EQ(ClientFlagTable()[static_cast<size_t>(c.index)].value, c.on) << c.key;
  }
  EXPECT_EQ(ScaledOptionTable()[0].value, 100);
  EXPECT_EQ(ScaledOptionTable()[1].value, 100);
  EXPECT_EQ(ScaledOptionTable()[2].value, 12);
  EXPECT_EQ(GraphicsOptionTable()[0].value, 0);
  EXPECT_EQ(GraphicsOptionTable()[1].value, 1) << "TerrainDynLight is on by default";
  EXPECT_EQ(GraphicsOptionTable()[2].value, 0);
  WriteBackChangedClientOptions();
  EXPECT_FALSE(folder.Exists(kConfig)) << "nothing changed, nothing written";
}

TEST_F(ClientOptionTablesTest, FlagsReadAsOnOffAndOnlyTheirRangeAnswers) {
  folder.WriteText(kConfig, "[HIDE]\r\nPlayers=7\r\nWeapon=0\r\n[MOVE]\r\nMapHelper=1\r\n[UI]\r\nScale=120\r\n");
  LoadClientOptions();
  EXPECT_EQ(ClientFlagTable()[8].value, 1) << "7 loads as 1";
  EXPECT_EQ(ScaledOptionTable()[0].value, 120);
  struct Case {
    int index;
    bool on;
    const char* why;
  };
  // These numbers count from the first [HIDE] flag, which is entry 8 of the whole table: 0 is
  // entry 8 (Players), 8 is entry 16 (MapHelper) and 9 is entry 17 (PartyHelper). A number outside
  // 0 to 9 answers false instead of reading past the table.
  const Case cases[] = {{0, true, "[HIDE] Players 7"}, {2, false, "[HIDE] Weapon 0"},   {8, true, "[MOVE] MapHelper"},
                        {9, false, "PartyHelper default"}, {10, false, "past the last"}, {-1, false, "negative"}};
  for (const Case& c : cases) EXPECT_EQ(GetClientOptionFlag(c.index), c.on) << c.why;
}

TEST_F(ClientOptionTablesTest, TheWriteBackWritesChangedSwitchesAndKeepsEverythingElse) {
  folder.WriteText(kConfig, "; the player's own file\r\n[HIDE]\r\nPlayers=7\r\n[OTHER]\r\nKeep=5\r\n[HUD]\r\nShowFps=1\r\n");
  // Before the load the values are the defaults (Players off), not the
  // player's: nothing is written over the stored 7.
  WriteBackChangedClientOptions();
  EXPECT_EQ(Stored("HIDE", "Players"), 7) << "nothing is written before the load";
  LoadClientOptions();
  // Puts the old value 1 into the cache. Without this read the cached check after the write-back
  // would fetch the new value from the file and prove nothing about the cache being refreshed.
  EXPECT_EQ(clientconfig::ReadConfigIntCached("HUD", "ShowFps", 1), 1);
  DisplayFlag(kDisplayShowFps).value = 0;
  GraphicsOptionTable()[0].value = 1;  // not loaded yet: not written
  WriteBackChangedClientOptions();
  EXPECT_EQ(Stored("HUD", "ShowFps"), 0);
  EXPECT_EQ(clientconfig::ReadConfigIntCached("HUD", "ShowFps", 1), 0) << "the cached reader sees the change at once";
  // The loaded value is 1 and the file says 7; the two are compared as on or off, so the file is
  // not rewritten to 1.
  EXPECT_EQ(Stored("HIDE", "Players"), 7) << "a stored 7 already counts as on";
  EXPECT_EQ(Stored("OTHER", "Keep"), 5);
  EXPECT_NE(folder.ReadText(kConfig).find("; the player's own file"), std::string::npos);
  EXPECT_EQ(Stored("GRAPHICS", "GpuTerrain"), -99) << "graphics values wait until they are loaded";
  EXPECT_EQ(StrayFiles(), 0) << "the file is replaced whole, no temporary file stays";

  // Loading the graphics values is what lets the write-back touch them; from here a changed entry
  // reaches the file.
  LoadGraphicsOptions();
  GraphicsOptionTable()[2].value = 1;
  WriteBackChangedClientOptions();
  EXPECT_EQ(Stored("GRAPHICS", "TerrainPBR"), 1);
  EXPECT_EQ(Stored("GRAPHICS", "TerrainDynLight"), -99) << "an unchanged default is not written";
}

TEST_F(ClientOptionTablesTest, RestoringTheDefaultsWritesThemAndTellsWhetherTheDisplayChanged) {
  folder.WriteText(kConfig, "[FONT]\r\nTooltipScale=130\r\n[FPS]\r\nCrowdPlayers=20\r\n[HIDE]\r\nHud=1\r\n");
  LoadClientOptions();
  bool tooltip = false;
  // Writes the file by itself: the stored values are checked below without a call of the
  // write-back. The argument tells separately whether the tooltip scale changed, here from 130 to
  // 100.
  EXPECT_TRUE(RestoreScaledAndFlagDefaults(tooltip));
  EXPECT_TRUE(tooltip);
  EXPECT_EQ(Stored("FONT", "TooltipScale"), 100);
  EXPECT_EQ(Stored("FPS", "CrowdPlayers"), 12);
  EXPECT_EQ(Stored("HIDE", "Hud"), 0);
  EXPECT_FALSE(GetClientOptionFlag(kHideFlagHud));
  // The argument still holds true from the first call, so the false below shows that the function
  // sets it in both cases.
  EXPECT_FALSE(RestoreScaledAndFlagDefaults(tooltip)) << "already at the defaults";
  EXPECT_FALSE(tooltip);
}

TEST_F(ClientOptionTablesTest, TheRenderLevelIsCappedByTheLowSpecLevel) {
  struct Case {
    const char* lowSpec;
    int windowLevel;
    int expected;
  };
  // With the mode enabled the lower level wins: 4 against a cap of 1 gives 1, 3 against a cap of 4
  // stays 3. With Enable=0 the cap of 1 is ignored and 4 stays.
  const Case cases[] = {{"[LOWSPEC]\r\nEnable=1\r\nRenderLevel=1\r\n", 4, 1},
                        {"[LOWSPEC]\r\nEnable=1\r\nRenderLevel=4\r\n", 3, 3},
                        {"[LOWSPEC]\r\nEnable=0\r\nRenderLevel=1\r\n", 4, 4}};
  for (const Case& c : cases) {
    folder.WriteText(kConfig, c.lowSpec);
    // The decision is taken from the file just written, so it has to be made again for each case
    // before the window is asked.
    client::DecideLowSpecMode("Test GPU", "4.5", 4096, false);
    CNewUIOptionWindow window;
    window.SetRenderLevel(c.windowLevel);
    EXPECT_EQ(window.GetRenderLevel(), c.expected) << c.lowSpec;
  }
  // The low-spec decision outlives the test and the fixture does not reset it; deciding again
  // without a file keeps the last case's settings from reaching other tests.
  std::filesystem::remove(folder.PathOf(kConfig));
  client::DecideLowSpecMode("Test GPU", "4.5", 4096, false);
}

}  // namespace client_option_tables_test
}  // namespace qx::ui
