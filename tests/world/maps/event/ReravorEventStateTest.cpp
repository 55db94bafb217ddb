// The boss world's event state as its messages move it: the ground layout
// read again from a generated world folder only when it changes and only in
// world 39, the result and info numbers, Maya's effect stage from her skill,
// the reset a world change makes, and the track each stage plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/EventDirections.h"
#include "world/maps/MapManager.h"
#include "world/maps/WorldChangeServices.h"
#include "world/maps/WorldModuleChains.h"
#include "world/maps/event/Reravor3rdMap.h"
#include "world/maps/event/ReravorEventState.h"

namespace qx::world {
namespace {

namespace fs = std::filesystem;

// Calls the boss world's state functions as its messages would and checks the outcome in three
// places: the attribute files opened, the shared event state, and the current music track. The
// state and the direction outlive a test, so the fixture resets them on both sides. Within a test
// the steps build on each other: whether a call reads a file depends on the layout the previous
// call left.
constexpr const char* kMayaTrack = "data\\music\\ReravorMayaBattle.mp3";
constexpr const char* kNightmareTrack = "data\\music\\ReravorNightmareBattle.mp3";
constexpr const char* kTowerTrack = "data\\music\\ReravorTower.mp3";

// Joins a temporary game folder, a fake platform and a recording audio backend, so real file
// lookups and sound calls run without a game installation or a device.
class ReravorEventStateTest : public ::testing::Test {
 protected:
  ReravorEventStateTest() : app_(test::AppSlot::kRegister) {
    testing::ResetTerrainState(5);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::data::SetLoadingFileReporter([this](const std::string& path) { opened_.push_back(path); });
    // The factory must be set before the sound starts. The small files written next must exist
    // before the path cache is cleared and the tracks and sound 708 are looked up.
    audio::SetAudioBackendFactory([this] { return std::make_unique<test::RecordingAudioBackend>(backend_); });
    for (const char* file : {"data/music/ReravorMayaBattle.mp3", "data/music/ReravorNightmareBattle.mp3",
                             "data/music/ReravorTower.mp3", "data/sound/w39/kan_boss_disfield.wav"})
      folder_.WriteText(file, "x");
    client::data::ClearPathCache();
    EXPECT_TRUE(audio::InitSound(true, true));
    EXPECT_TRUE(audio::LoadSoundEffect(708, "data\\sound\\w39\\kan_boss_disfield.wav"));
    Reravor3rdMap::ResetState();
    GetReravorDirection().StateKind = 0;
  }
  ~ReravorEventStateTest() override {
    // Sound stops first, while the backend member still exists. The callbacks that hold this
    // fixture are then removed, and the log is closed before the temporary folder holding it goes
    // away.
    audio::ShutdownSound();
    audio::SetAudioBackendFactory(nullptr);
    Reravor3rdMap::ResetState();
    GetReravorDirection() = CReravorDirection{};
    client::data::SetLoadingFileReporter(nullptr);
    GetMapManager().WorldActive = -1;
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    testing::ResetTerrainState(0);
  }
  // World 39's files under World40, the normal attribute file copied to the open one.
  void WriteBossWorld() {
    test::WriteSampleWorld(folder_.Path(), 39, 40);
    // The open layout is a plain copy, so the two files differ only in name and the name alone
    // tells which one was read.
    fs::copy_file(folder_.PathOf("Data/World40/EncTerrain40.att"), folder_.PathOf("Data/World40/EncTerrain401.att"));
    client::data::ClearPathCache();
  }
  // Returns the bare names of the attribute files opened since the last call and empties the list,
  // including entries of other kinds. Both slash directions are accepted as the end of the folder
  // part.
  std::vector<std::string> TakeAttributeFiles() {
    std::vector<std::string> files;
    for (const std::string& p : opened_)
      if (p.find(".att") != std::string::npos) files.push_back(p.substr(p.find_last_of("\\/") + 1));
    opened_.clear();
    return files;
  }
  int SoundPlays(int id) const {
    int n = 0;
    // The space after the number is part of the match, so asking for 70 does not count plays of
    // 708.
    for (const std::string& call : backend_.calls)
      if (call.rfind("Play " + std::to_string(id) + " ", 0) == 0) ++n;
    return n;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  // Declared first, so it is destroyed last, after the members that may still use its files.
  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  test::RecordingAudioBackend::Shared backend_;
  std::vector<std::string> opened_;
};

TEST_F(ReravorEventStateTest, TheOpenGroundIsReadOnlyWhenItChangesAndOnlyInTheBossWorld) {
  WriteBossWorld();
  GetMapManager().WorldActive = 39;
  // The rows are a sequence, not separate cases. The third expects no read only because the second
  // already opened the ground, and the last opens it again only because the two before it left it
  // normal.
  const struct {
    int stage, detail;
    std::vector<std::string> files;
    const char* why;
  } kSteps[] = {
      {2, 3, {}, "a fresh world already has the normal layout"},
      {4, 1, {"EncTerrain401.att"}, "the tower opens the ground"},
      {4, 2, {}, "still open: nothing read again"},
      {3, 1, {"EncTerrain40.att"}, "leaving the tower reads the normal file"},
      {4, 3, {}, "detail 3 keeps the normal layout"},
      {4, 2, {"EncTerrain401.att"}, "detail 2 opens it as well"},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.why);
    Reravor3rdMap::SetTerrainState(step.stage, step.detail);
    EXPECT_EQ(TakeAttributeFiles(), step.files) << Log();
  }
  // The two plays belong to the second and the last row, the only ones that turn the normal layout
  // into the open one. Staying open adds none.
  EXPECT_EQ(SoundPlays(708), 2) << "the opening sound, once per opening";
  EXPECT_TRUE(dialogs_.boxes.empty()) << Log();

  // Elsewhere only the flags move; the world change puts them back before
  // world 39's files are read, so its layout starts normal.
  GetMapManager().WorldActive = 38;
  // The last row left the ground open, so the flag has something to drop here, and it does so
  // without a file being read.
  Reravor3rdMap::SetTerrainState(3, 0);
  EXPECT_TRUE(TakeAttributeFiles().empty());
  EXPECT_FALSE(GetReravorEventState().OpenTerrainApplied);
  Reravor3rdMap::SetTerrainState(4, 1);
  EXPECT_TRUE(GetReravorEventState().OpenTerrainApplied);
  WorldChangeServices().ResetReravorState();
  EXPECT_FALSE(GetReravorEventState().OpenTerrainApplied);
  GetMapManager().WorldActive = 39;
  // Stage 1 wants the normal layout. Had the reset left the open flag set, this call would read
  // the normal file again.
  Reravor3rdMap::SetTerrainState(1, 0);
  EXPECT_TRUE(TakeAttributeFiles().empty()) << "the reset layout is the normal one";
}

// Works on one reference to the live state, which stays valid through the reset because the reset
// changes that object in place.
TEST_F(ReravorEventStateTest, ResultsCountsAndMayasStageFollowTheirRules) {
  ReravorEventState& s = GetReravorEventState();
  GetReravorDirection().StateKind = 2;
  Reravor3rdMap::SetResult(1);
  EXPECT_EQ(s.Result, -1) << "success outside the Nightmare stage is ignored";
  Reravor3rdMap::SetResult(0);
  EXPECT_EQ(s.Result, 0) << "a failure always shows";
  // A number that is neither 0 nor 1 leaves the former result standing.
  Reravor3rdMap::SetResult(7);
  EXPECT_EQ(s.Result, 0);
  GetReravorDirection().StateKind = 3;
  // The stage is now 3, so the same success that was ignored above is taken, and it replaces the
  // failure.
  Reravor3rdMap::SetResult(1);
  EXPECT_EQ(s.Result, 1);

  Reravor3rdMap::SetInfoCounts(5, 9);
  EXPECT_EQ(s.InfoValue1, 9) << "the window's first line takes the second number";
  EXPECT_EQ(s.InfoValue2, 5);

  // Maya's skill names her effect stage in its low byte; stage 1 arms the
  // meteors without touching a burst count already running.
  CHARACTER maya;
  maya.MonsterIndex = 364;
  // The low byte of 0x0201 is 1. The high byte is 2, itself a valid stage, so reading the wrong
  // byte would show up as stage 2.
  maya.MonsterSkill = 0x0201;
  // A count already under way, which arming the meteors must leave at 2.
  s.MeteorBursts = 2;
  EXPECT_TRUE(SetMonsterSkillAction(maya, maya.Object));
  EXPECT_EQ(s.MayaEffectStage, 1);
  EXPECT_TRUE(s.MeteorsArmed);
  EXPECT_EQ(s.MeteorBursts, 2);
  Reravor3rdMap::SetMayaEffect(2);
  EXPECT_EQ(s.MayaEffectStage, 2);

  WorldChangeServices().ResetReravorState();
  EXPECT_EQ(s.Result, -1);
  EXPECT_EQ(s.MayaEffectStage, -1);
  EXPECT_FALSE(s.MeteorsArmed);
  EXPECT_EQ(s.MeteorBursts, 0);
  // The banner restarts at 0.1, not at zero like the counts around it.
  EXPECT_FLOAT_EQ(s.BannerAlpha, 0.1f);
  EXPECT_EQ(s.InfoValue1, 0);
  EXPECT_EQ(GetReravorDirection().StateKind, 0);
}

// The rows run in order on one audio service, so each also tests the change from the track before
// it. World 38 silences the music with the stage still at 2, and the last row shows that it starts
// again on return.
TEST_F(ReravorEventStateTest, EachStagePlaysItsTrackInTheBossWorldAndNoneElsewhere) {
  const struct {
    int world, stage;
    const char* track;
  } kCases[] = {{39, 1, kMayaTrack},  {39, 2, kMayaTrack}, {39, 3, kNightmareTrack}, {39, 4, kTowerTrack},
                {39, 0, kTowerTrack}, {39, 2, kMayaTrack}, {38, 2, ""},              {39, 3, kNightmareTrack}};
  for (const auto& c : kCases) {
    GetMapManager().WorldActive = c.world;
    GetReravorDirection().StateKind = c.stage;
    ChainPlayWorldMusic(c.world);
    // The second call stands for the next request in the same state, which must leave the chosen
    // track, or the silence, as it is.
    ChainPlayWorldMusic(c.world);
    EXPECT_EQ(audio::CurrentMusicPath(), c.track) << "world " << c.world << " stage " << c.stage;
  }
}

}  // namespace
}  // namespace qx::world
