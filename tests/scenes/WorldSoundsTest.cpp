// The main scene's ambient sounds and music over world changes, through the
// audio facade over a recording back end.
#include "scenes/WorldSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioService.h"
#include "tests/support/RecordingSounds.h"

namespace qx::scenes {
namespace {

class WorldSoundsTest : public ::testing::Test {
 protected:
  WorldSoundsTest() : sounds_(true) {
    // Registers the tracks the tests expect to hear. The names use forward slashes here, while the
    // expected calls and paths have backslashes.
    for (const char* track : {"Pub", "main_theme", "Church", "Frostmere", "Sylvaran", "Dungeon", "atlans", "icarus",
                              "tarkan", "lost_tower_a", "ruzoru", "huntingground", "Ashveil", "reravor_1st",
                              "greenhollow", "SwampOfCalmness"})
      sounds_.AddFile(std::string("data/music/") + track + ".mp3");
  }

  // One frame in the state; the back-end calls of that frame.
  std::vector<std::string> Frame(const WorldSoundState& state) {
    // Clearing first leaves only this frame's calls. What is already playing carries over between
    // frames, and the tests use that to check changes of world.
    sounds_.Clear();
    UpdateWorldSounds(state);
    return sounds_.Calls();
  }
  static bool Has(const std::vector<std::string>& calls, const std::string& prefix) {
    // Matches only at the start of a call. The space at the end of prefixes such as "Play 2 "
    // keeps them from matching a longer number.
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  // Fields other than the world keep their defaults, so a test sets only what its case depends on.
  static WorldSoundState InWorld(int world) {
    WorldSoundState state;
    state.world = world;
    return state;
  }

  test::RecordingSounds sounds_;
};

TEST_F(WorldSoundsTest, WorldThreeLoopsItsAmbientAndPlaysTheRareSoundOnlyOnTheRandomHit) {
  WorldSoundState state = InWorld(3);
  state.random = 1;
  std::vector<std::string> calls = Frame(state);
  EXPECT_TRUE(Has(calls, "Play 0 "));
  EXPECT_FALSE(Has(calls, "Play 2 "));
  state.random = 1024;  // low nine bits 0
  calls = Frame(state);
  EXPECT_TRUE(Has(calls, "Play 2 "));
}

// World 81 with tile 12 starts sound 982. After the move to world 80 that one must stop, while 980
// plays and must not be stopped in the same frame.
TEST_F(WorldSoundsTest, LeavingWorld81ForWorld80StopsOnlyTheHighlandSound) {
  WorldSoundState state = InWorld(81);
  state.vashmirWorld = true;
  state.heroTile = 12;
  std::vector<std::string> calls = Frame(state);
  EXPECT_TRUE(Has(calls, "Play 982 "));
  state.world = 80;
  state.heroTile = 0;
  calls = Frame(state);
  EXPECT_TRUE(Has(calls, "Play 980 "));
  EXPECT_TRUE(Has(calls, "Stop 982"));
  EXPECT_FALSE(Has(calls, "Stop 980"));
}

// The frames build on each other: the pub track started on tile 4 is still on when the hero leaves
// the safe zone, so the last change of world has something to stop.
TEST_F(WorldSoundsTest, TownMusicFollowsTheTileAndTheSafeZone) {
  WorldSoundState state = InWorld(0);
  state.heroInSafeZone = true;
  EXPECT_TRUE(Has(Frame(state), "PlayMusic data\\music\\main_theme.mp3"));
  state.heroTile = 4;
  std::vector<std::string> calls = Frame(state);
  EXPECT_TRUE(Has(calls, "PlayMusic data\\music\\Pub.mp3"));
  EXPECT_TRUE(Has(calls, "Stop 0"));
  // Outside the safe zone the town neither starts nor stops its track.
  state.heroInSafeZone = false;
  state.heroTile = 0;
  calls = Frame(state);
  EXPECT_FALSE(Has(calls, "PlayMusic"));
  EXPECT_FALSE(Has(calls, "StopMusic"));
  // Another world stops it.
  EXPECT_TRUE(Has(Frame(InWorld(7)), "StopMusic"));
}

// Only the cell's x changes, from 210 to 215, so the switch of track comes from the cell and not
// from the world or the safe zone.
TEST_F(WorldSoundsTest, TheChurchTrackPlaysInsideItsCellsOnly) {
  WorldSoundState state = InWorld(2);
  state.heroInSafeZone = true;
  state.heroCellX = 210;
  state.heroCellY = 20;
  EXPECT_TRUE(Has(Frame(state), "PlayMusic data\\music\\Church.mp3"));
  state.heroCellX = 215;
  EXPECT_TRUE(Has(Frame(state), "PlayMusic data\\music\\Frostmere.mp3"));
}

struct TrackCase {
  int world;
  const char* track;
};

// Checks the current path instead of the frame's calls, because worlds 1 and 5 share a track that
// need not start again. The cases run in order without a reset, so each one also tests the change
// from the track before it.
TEST_F(WorldSoundsTest, EachWorldPlaysItsTrack) {
  for (const TrackCase& c : {TrackCase{1, "Dungeon"}, TrackCase{5, "Dungeon"}, TrackCase{7, "atlans"},
                             TrackCase{10, "icarus"}, TrackCase{8, "tarkan"}, TrackCase{4, "lost_tower_a"},
                             TrackCase{31, "huntingground"}, TrackCase{33, "Ashveil"}, TrackCase{37, "reravor_1st"},
                             TrackCase{51, "greenhollow"}, TrackCase{56, "SwampOfCalmness"}}) {
    Frame(InWorld(c.world));
    EXPECT_EQ(audio::CurrentMusicPath(), std::string("data\\music\\") + c.track + ".mp3") << "world " << c.world;
  }
}

}  // namespace
}  // namespace qx::scenes
