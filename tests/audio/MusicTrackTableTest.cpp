/*
 * Checks the table of music paths by position and the service call that stops whichever table
 * track is current. Chosen rows are compared as text, repeated entries as pointers. The last test
 * starts the audio service on a recording back end, plays tracks from a temporary folder, and
 * follows the current path through StopAllMusicTracks. It has no fixture, so it installs and
 * removes the back end factory itself.
 */
#include "audio/MusicTrackTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::audio {
namespace {

struct TrackCase {
  std::string name;
  size_t index;
  const char* path;
};

void PrintTo(const TrackCase& c, std::ostream* os) { *os << c.name; }

class MusicTrackTableRows : public ::testing::TestWithParam<TrackCase> {};

TEST_P(MusicTrackTableRows, Path) { EXPECT_STREQ(MusicTrackTable[GetParam().index], GetParam().path); }

// The rows sit at the edges of the shared runs, so an entry inserted or dropped before one of them
// shifts it and fails here.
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
  // EXPECT_EQ on char pointers compares addresses, which is stricter than equal text.
  for (size_t i = 40; i <= 42; ++i) EXPECT_EQ(MusicTrackTable[i], MusicTrackTable[39]);
  EXPECT_EQ(MusicTrackTable[44], MusicTrackTable[43]);
}

TEST(MusicTrackTable, StopAllStopsAnyTableTrackButNotOtherMusic) {
  test::TempGameFolder folder;
  test::RecordingAudioBackend::Shared backend;
  SetAudioBackendFactory([&] { return std::make_unique<test::RecordingAudioBackend>(backend); });
  ASSERT_TRUE(InitSound(true, false));
  // Table paths use backslashes while the file is created with forward slashes. The path cache is
  // cleared because the file has only just appeared.
  auto play = [&](const char* path) {
    std::string file = path;
    std::replace(file.begin(), file.end(), '\\', '/');
    folder.WriteText(file, "music");
    client::data::ClearPathCache();
    return PlayMusicTrack(path);
  };
  // Index 41 lies inside the shared run 39 to 42, so a repeated entry is covered too.
  for (size_t index : {size_t{0}, size_t{21}, size_t{41}, size_t{46}}) {
    ASSERT_TRUE(play(MusicTrackTable[index]));
    StopAllMusicTracks();
    EXPECT_EQ(CurrentMusicPath(), "") << "track " << index;
  }
  ASSERT_TRUE(play("data\\music\\elsewhere.mp3"));
  StopAllMusicTracks();
  EXPECT_EQ(CurrentMusicPath(), "data\\music\\elsewhere.mp3");
  StopMusicTrack("", false);
  EXPECT_EQ(CurrentMusicPath(), "");
  // The back end and its factory refer to locals of this test, so both must be gone before it
  // returns.
  ShutdownSound();
  SetAudioBackendFactory(nullptr);
}

}  // namespace
}  // namespace qx::audio
