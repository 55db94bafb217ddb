/*
 * Pins the table of music paths and the function that stops whichever of its tracks is playing.
 * Parameterised rows compare single entries by text, one test compares entries by address, and the
 * last one goes through the audio service. That service remembers the current path between calls,
 * so each step there depends on the one before.
 */
#include "assets/MusicTrackTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "audio/AudioService.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

struct TrackCase {
  std::string name;
  size_t index;
  const char* path;
};

void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }

class MusicTrackTableRows : public ::testing::TestWithParam<TrackCase> {};

TEST_P(MusicTrackTableRows, Path) { EXPECT_STREQ(MusicTrackTable[GetParam().index], GetParam().path); }

INSTANTIATE_TEST_SUITE_P(
    Rows, MusicTrackTableRows,
    ::testing::Values(TrackCase{"FirstEntry", 0, "data\\music\\Pub.mp3"},
                      TrackCase{"RuzoruSea", 11, "data\\music\\ruzoru.mp3"},
                      TrackCase{"FirstOggEntry", 18, "data\\music\\riruraz_ready-02.ogg"},
                      TrackCase{"LoginTheme", 32, "data\\music\\login_theme.mp3"},
                      TrackCase{"LastSingleBeforeSharedRun", 38, "data\\music\\PK_Field.mp3"},
                      TrackCase{"SharedRunStart", 39, "data\\music\\ImperialGuardianFort.mp3"},
                      TrackCase{"SharedRunEnd", 42, "data\\music\\ImperialGuardianFort.mp3"},
                      TrackCase{"SecondSharedPair", 44, "data\\music\\iDoppelganger.mp3"},
                      TrackCase{"LastEntry", 46, "data\\music\\Vashmir_B.mp3"}),
    qx::test::CaseName());

TEST(MusicTrackTable, SharedEntriesPointAtOneText) {
  // EXPECT_EQ on C strings compares addresses, not characters. Entries 39 to 42 must therefore be
  // one pointer, as must 43 and 44; equal text stored twice would not be enough.
  for (size_t i = 40; i <= 42; ++i) EXPECT_EQ(MusicTrackTable[i], MusicTrackTable[39]);
  EXPECT_EQ(MusicTrackTable[44], MusicTrackTable[43]);
}

TEST(MusicTrackTable, StopAllStopsAnyTableTrackButNotOtherMusic) {
  // Index 41 lies inside the shared run, so a path listed several times is stopped too.
  for (size_t index : {size_t{0}, size_t{21}, size_t{41}, size_t{46}}) {
    audio::PlayMusicTrack(MusicTrackTable[index]);
    StopAllMusicTracks();
    EXPECT_EQ(audio::CurrentMusicPath(), "") << "track " << index;
  }
  audio::PlayMusicTrack("data\\music\\elsewhere.mp3");
  StopAllMusicTracks();
  EXPECT_EQ(audio::CurrentMusicPath(), "data\\music\\elsewhere.mp3");
  // The track from outside the table is still current here; stopping it leaves no path behind for
  // later tests.
  audio::StopMusicTrack("", false);
  EXPECT_EQ(audio::CurrentMusicPath(), "");
}

}  // namespace
}  // namespace qx::assets
