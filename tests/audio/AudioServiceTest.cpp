// The facade and the classic sound API against a recording back end.
#include "audio/AudioManager.h"
#include "audio/AudioService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tests/support/RecordingAudioBackend.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::audio {
namespace {

using Calls = std::vector<std::string>;

// Fixture that puts a recording back end behind the audio service. The service owns and may
// destroy the back end object, while the record in backend_ belongs to the fixture, so calls and
// the destroyed count can still be read after a shutdown.
class AudioServiceTest : public ::testing::Test {
 protected:
  AudioServiceTest() {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    // The factory is called when audio starts, not here, and its lambda keeps a pointer to this
    // fixture. The destructor therefore has to unset it.
    SetAudioBackendFactory(
        [this] { return std::make_unique<test::RecordingAudioBackend>(backend_); });
    folder_.WriteText("Data/Sound/a.wav", "a");
    folder_.WriteText("Data/Sound/b.wav", "b");
    folder_.WriteText("Data/Music/x.mp3", "x");
    folder_.WriteText("Data/Music/y.mp3", "y");
    // Each test uses the same relative paths in its own folder, so lookups remembered from an
    // earlier folder must not be reused.
    client::data::ClearPathCache();
  }
  ~AudioServiceTest() override {
    // Shut down first: the back end still writes to backend_ and to the open log while it goes
    // away.
    ShutdownSound();
    // What a test stored must not reach the next one.
    GetAudioManager().SetMuted(false);
    GetAudioManager().SetSoundsVolume(1.0f);
    SetAudioBackendFactory(nullptr);
    client::data::SetLoadingFileReporter(nullptr);
    ClientLogClose();
  }
  // Reads the file anew on each call, so a test can keep one result as a snapshot and compare it
  // with a later one.
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // The calls since the start-up settings were pushed.
  Calls CallsAfterStart() const {
    // A successful start records six calls, Initialize and five settings. With 7 calls the last
    // one is returned; with fewer than 6 the offset is capped at the size, which gives an empty
    // list instead of an iterator past the end.
    Calls calls = backend_.calls;
    const size_t start = calls.size() >= 6 ? 6 : calls.size();
    return Calls(calls.begin() + static_cast<long>(start), calls.end());
  }
  // Turns on music and effects and drops the six start-up calls, so tests can compare the record
  // from its beginning. A failed assertion here leaves only this helper, before the erase; the
  // calling test goes on.
  void Start() {
    ASSERT_TRUE(InitSound(true, true));
    backend_.calls.erase(backend_.calls.begin(), backend_.calls.begin() + 6);
  }

  test::TempGameFolder folder_;
  test::RecordingAudioBackend::Shared backend_;
};

TEST_F(AudioServiceTest, StartUpPushesTheStoredSettingsAndLogs) {
  // Both values are set while no back end exists, so the manager has to keep them until the start
  // pushes them.
  SetMasterVolumeLevel(3);
  SetSoundMuted(true);
  ASSERT_TRUE(InitSound(false, true));
  // Level 3 is -1045 hundredths of a decibel, and 10^(-10.45/20) is 0.3003. Comparing the whole
  // list also fixes the order, with Initialize ahead of the settings.
  EXPECT_EQ(backend_.calls,
            (Calls{"Initialize", "Master 1", "MusicVolume 1", "AmbientVolume 1", "Sounds 0.3003", "Muted 1"}));
  EXPECT_EQ(Log(), "[Audio] Initializing audio.\r\n[Audio] Audio initialized.\r\n");
  EXPECT_TRUE(GetAudioManager().IsInitialized());
  // A second start keeps the running back end.
  ASSERT_TRUE(InitSound(true, true));
  // Still six calls: the repeated start neither initializes again nor pushes the settings again.
  EXPECT_EQ(backend_.calls.size(), 6u);
}

// With nothing to play, InitSound reports success without creating a back end. Later calls are
// turned away by the service's own switches, before the manager could log a refusal.
TEST_F(AudioServiceTest, BothSwitchesOffNeverStartTheFacade) {
  EXPECT_TRUE(InitSound(false, false));
  EXPECT_FALSE(GetAudioManager().IsInitialized());
  EXPECT_TRUE(backend_.calls.empty());
  EXPECT_FALSE(LoadSoundEffect(1, "Data\\Sound\\a.wav", 1, 0));
  EXPECT_FALSE(PlayMusicTrack("Data\\Music\\x.mp3", false, true));
  EXPECT_EQ(Log(), "");
  // The second argument forces playback past the music switch, so this call does reach the
  // manager, which then logs that it was never started.
  EXPECT_FALSE(PlayMusicTrack("Data\\Music\\x.mp3", true, true));
  EXPECT_EQ(Log(), "[Audio] Cannot run PlayMusicFile because audio is not initialized.\r\n");
}

TEST_F(AudioServiceTest, FailedStartLeavesEveryIdUnregistered) {
  backend_.initializeResult = false;
  EXPECT_FALSE(InitSound(true, true));
  // The switch holds what was asked for, not whether a device opened. That is why the load below
  // gets past the service and is refused, with a log line, by the manager.
  EXPECT_TRUE(IsSoundOn());
  EXPECT_FALSE(LoadSoundEffect(4, "Data\\Sound\\a.wav", 2, 0));
  const std::string before = Log();
  EXPECT_FALSE(PlaySoundEffect(4));
  EXPECT_EQ(Log(), before) << "an unknown id plays silently";
  EXPECT_EQ(before,
            "[Audio] Initializing audio.\r\n[Audio] Audio initialization failed.\r\n"
            "[Audio] Failed to initialize AudioManager.\r\n"
            "[Audio] Cannot run RegisterLegacySound because audio is not initialized.\r\n");
  // Without a device the start-up registers hundreds of sounds: each refused
  // operation is logged once until audio starts or stops again.
  EXPECT_FALSE(LoadSoundEffect(5, "Data\\Sound\\b.wav", 1, 0));
  // Another id but the same refused operation, so no second line appears.
  EXPECT_EQ(Log(), before);
  // The back end stays in place: a later start retries with it.
  backend_.initializeResult = true;
  EXPECT_TRUE(InitSound(true, true));
  // A failed start does not throw the back end away; the retry above ran on the same object.
  EXPECT_EQ(backend_.destroyed, 0);
}

TEST_F(AudioServiceTest, NoBackEndIsACreationFailure) {
  // A null back end is caught before initialization, so the log has no "Initializing audio." line,
  // unlike a back end whose Initialize fails.
  SetAudioBackendFactory([] { return std::unique_ptr<IAudioBackend>(); });
  EXPECT_FALSE(InitSound(true, true));
  EXPECT_EQ(Log(), "[Audio] Failed to create audio backend.\r\n[Audio] Failed to initialize AudioManager.\r\n");
  EXPECT_FALSE(GetAudioManager().IsInitialized());
}

TEST_F(AudioServiceTest, FirstRegistrationWinsAndVoiceCountsStartAtOne) {
  Start();
  std::vector<std::string> reported;
  // The lambda refers to a local vector. The fixture's destructor unsets the reporter, and no load
  // may run between the end of the test and that point.
  client::data::SetLoadingFileReporter([&](const std::string& path) { reported.push_back(path); });
  // A voice count of 0 is raised to 1, as is -2 below, while 3 passes unchanged. 0x101 arrives as
  // 257, so the last argument is handed on unaltered.
  EXPECT_TRUE(LoadSoundEffect(5, "Data\\Sound\\a.wav", 0, 0x101));
  // Loading a taken id returns true although the new file is ignored: the path stays a.wav and the
  // back end sees no second Register for 5.
  EXPECT_TRUE(LoadSoundEffect(5, "Data\\Sound\\b.wav", 4, 0));
  EXPECT_TRUE(LoadSoundEffect(6, "Data\\Sound\\b.wav", -2, 1));
  EXPECT_TRUE(LoadSoundEffect(7, "Data\\Sound\\b.wav", 3, 0));
  EXPECT_EQ(SoundEffectPath(5), "Data\\Sound\\a.wav");
  EXPECT_EQ(backend_.calls, (Calls{"Register 5 Data\\Sound\\a.wav 1 257", "Register 6 Data\\Sound\\b.wav 1 1",
                                   "Register 7 Data\\Sound\\b.wav 3 0"}));
  EXPECT_EQ(reported.size(), 4u) << "every load is reported, also the ignored one";
  EXPECT_EQ(Log().find("[Audio] Failed"), std::string::npos);
}

TEST_F(AudioServiceTest, RefusedRegistrationsLogAndLeaveTheIdOut) {
  Start();
  std::vector<std::string> reported;
  client::data::SetLoadingFileReporter([&](const std::string& path) { reported.push_back(path); });
  EXPECT_FALSE(LoadSoundEffect(-1, "Data\\Sound\\a.wav", 1, 0));
  EXPECT_FALSE(LoadSoundEffect(8, "", 1, 0));
  EXPECT_FALSE(LoadSoundEffect(9, "Data\\Sound\\none.wav", 1, 0));
  // The file exists this time and the back end itself says no. The id must stay out of the table
  // here too, or a later play would reach a sound that was never made.
  backend_.registerResult = false;
  EXPECT_FALSE(LoadSoundEffect(10, "Data\\Sound\\a.wav", 1, 0));
  EXPECT_FALSE(IsSoundEffectLoaded(10));
  // Loads are reported before they are checked, so refused ones appear in the list as well, in
  // call order.
  EXPECT_EQ(reported, (std::vector<std::string>{"Data\\Sound\\a.wav", "", "Data\\Sound\\none.wav",
                                                "Data\\Sound\\a.wav"}));
  const std::string log = Log();
  EXPECT_NE(log.find("[Audio] Missing file for legacy sound 9: Data\\Sound\\none.wav\r\n"), std::string::npos);
  EXPECT_NE(log.find("[Audio] Failed to register legacy sound 10: Data\\Sound\\a.wav\r\n"), std::string::npos);
  const std::string before = Log();
  EXPECT_FALSE(PlaySoundEffect(10));
  EXPECT_EQ(Log(), before);
  // The facade's own checks, for callers that reach it directly.
  EXPECT_FALSE(GetAudioManager().RegisterLegacySound(-3, "Data\\Sound\\a.wav", 1, 0));
  EXPECT_FALSE(GetAudioManager().RegisterLegacySound(3, "", 1, 0));
  EXPECT_NE(Log().find("[Audio] Invalid legacy sound id -3.\r\n[Audio] Legacy sound 3 has no file.\r\n"),
            std::string::npos);
}

TEST_F(AudioServiceTest, PlayStopAndReleaseFollowTheTable) {
  Start();
  ASSERT_TRUE(LoadSoundEffect(5, "Data\\Sound\\a.wav", 2, 0));
  ASSERT_TRUE(LoadSoundEffect(6, "Data\\Sound\\b.wav", 1, 0));
  backend_.calls.clear();
  // Unknown and negative ids are stopped at the table and never reach the back end.
  EXPECT_FALSE(PlaySoundEffect(99));
  EXPECT_FALSE(PlaySoundEffect(-5));
  EXPECT_TRUE(PlaySoundEffect(5, nullptr, false));
  // The second argument only has to be some non-null pointer here. The recorded call differs from
  // the previous one in the loop flag alone.
  EXPECT_TRUE(PlaySoundEffect(5, &backend_, true));
  // Stop is looser than play: 77 was never loaded and is still passed on, while a negative id is
  // dropped.
  StopSoundEffect(77);
  StopSoundEffect(-1);
  EXPECT_EQ(backend_.calls, (Calls{"Play 5 1 0", "Play 5 1 1", "Stop 77"}));
  backend_.calls.clear();
  StopAllSoundEffects();
  // The order in which the sounds are stopped is not part of the rule, so the record is sorted
  // before comparing.
  std::sort(backend_.calls.begin(), backend_.calls.end());
  EXPECT_EQ(backend_.calls, (Calls{"Stop 5", "Stop 6"}));
  backend_.calls.clear();
  // The first release removes the id from the table. The second finds nothing, returns false and
  // sends no further call, and playing the id then fails as for an unknown one.
  EXPECT_TRUE(ReleaseSoundEffect(5));
  EXPECT_FALSE(ReleaseSoundEffect(5));
  EXPECT_FALSE(PlaySoundEffect(5));
  EXPECT_EQ(backend_.calls, (Calls{"Release 5"}));
  backend_.playResult = false;
  EXPECT_FALSE(PlaySoundEffect(6, nullptr, true));
  EXPECT_NE(Log().find("[Audio] Failed to play legacy sound id=6 loop=1.\r\n"), std::string::npos);
}

TEST_F(AudioServiceTest, SoundOffGatesEffectsButNotMusic) {
  // Music on, effects off. Start() would switch on both, so this test starts audio itself and
  // skips the start-up calls through CallsAfterStart.
  ASSERT_TRUE(InitSound(true, false));
  EXPECT_FALSE(LoadSoundEffect(5, "Data\\Sound\\a.wav", 1, 0));
  EXPECT_FALSE(PlaySoundEffect(5));
  EXPECT_FALSE(ReleaseSoundEffect(5));
  StopAllSoundEffects();
  EXPECT_TRUE(PlayMusicTrack("Data\\Music\\x.mp3", false, true));
  EXPECT_EQ(CallsAfterStart(), (Calls{"PlayMusic Data\\Music\\x.mp3 1 1"}));
}

TEST_F(AudioServiceTest, CurrentTrackRule) {
  Start();
  EXPECT_TRUE(PlayMusicTrack("Data\\Music\\x.mp3", false, true));
  // Repeating the current path succeeds without a back end call, so the track is not restarted.
  // The single PlayMusic checked below shows it.
  EXPECT_TRUE(PlayMusicTrack("Data\\Music\\x.mp3", false, true)) << "the current path again";
  // A missing file is noticed before anything changes: x.mp3 stays current and the back end is not
  // called.
  EXPECT_FALSE(PlayMusicTrack("Data\\Music\\gone.mp3", false, true));
  EXPECT_EQ(CurrentMusicPath(), "Data\\Music\\x.mp3");
  EXPECT_FALSE(StopMusicTrack("Data\\Music\\y.mp3", false));
  EXPECT_EQ(backend_.calls, (Calls{"PlayMusic Data\\Music\\x.mp3 1 1"}));
  // Another case of the same file is another track.
  EXPECT_TRUE(PlayMusicTrack("data\\music\\X.mp3", false, false));
  EXPECT_TRUE(StopMusicTrack("", false));
  EXPECT_EQ(CurrentMusicPath(), "");
  EXPECT_FALSE(StopMusicTrack("", false)) << "nothing current";
  EXPECT_FALSE(PlayMusicTrack("", true, true));
  backend_.musicResult = false;
  EXPECT_FALSE(PlayMusicTrack("Data\\Music\\y.mp3", false, true));
  EXPECT_EQ(CurrentMusicPath(), "");
  // Four calls for the whole test. Changing from x.mp3 to X.mp3 sends no StopMusic in between, and
  // the last PlayMusic was tried but refused, so its path never became current.
  EXPECT_EQ(backend_.calls, (Calls{"PlayMusic Data\\Music\\x.mp3 1 1", "PlayMusic data\\music\\X.mp3 0 1",
                                   "StopMusic", "PlayMusic Data\\Music\\y.mp3 1 1"}));
  const std::string log = Log();
  EXPECT_NE(log.find("[Audio] Playing music file 'Data\\Music\\x.mp3' loop=1.\r\n"), std::string::npos);
  EXPECT_NE(log.find("[Audio] Missing music file: Data\\Music\\gone.mp3\r\n"), std::string::npos);
  EXPECT_NE(log.find("[Audio] Failed to play music file 'Data\\Music\\y.mp3'.\r\n"), std::string::npos);
}

TEST_F(AudioServiceTest, MusicOffNeedsForce) {
  ASSERT_TRUE(InitSound(false, true));
  EXPECT_FALSE(PlayMusicTrack("Data\\Music\\x.mp3", false, true));
  // Force starts a track although music is off. Stopping obeys the same switch, so the unforced
  // stop below is refused while the track plays, and the forced one succeeds.
  EXPECT_TRUE(PlayMusicTrack("Data\\Music\\x.mp3", true, true));
  EXPECT_FALSE(StopMusicTrack("", false));
  EXPECT_TRUE(StopMusicTrack("Data\\Music\\x.mp3", true));
}

TEST_F(AudioServiceTest, MuteReachesTheBackEndOnlyWhenItChanges) {
  Start();
  // Unmuted is already the state, so nothing is sent. This relies on the fixture's destructor
  // having cleared the mute of earlier tests, because the manager outlives them.
  SetSoundMuted(false);
  SetSoundMuted(true);
  SetSoundMuted(true);
  SetSoundMuted(false);
  EXPECT_EQ(backend_.calls, (Calls{"Muted 1", "Muted 0"}));
}

TEST_F(AudioServiceTest, ShutdownForgetsEverythingAndAStartRegistersAnew) {
  Start();
  ASSERT_TRUE(LoadSoundEffect(5, "Data\\Sound\\a.wav", 1, 0));
  ASSERT_TRUE(PlayMusicTrack("Data\\Music\\x.mp3", false, true));
  ShutdownSound();
  EXPECT_EQ(backend_.calls.back(), "Shutdown");
  // Unlike a failed start, a shutdown destroys the back end, and it clears both switches as well.
  EXPECT_EQ(backend_.destroyed, 1);
  EXPECT_FALSE(IsSoundOn());
  EXPECT_FALSE(IsMusicOn());
  EXPECT_EQ(CurrentMusicPath(), "");
  EXPECT_FALSE(IsSoundEffectLoaded(5));
  EXPECT_NE(Log().find("[Audio] Shutting down audio.\r\n[Audio] Audio shut down.\r\n"), std::string::npos);
  ASSERT_TRUE(InitSound(true, true));
  // Id 5 accepts another file now. Had the table survived the shutdown, the first registration
  // would have won and the path would still be a.wav.
  EXPECT_TRUE(LoadSoundEffect(5, "Data\\Sound\\b.wav", 1, 0));
  EXPECT_EQ(SoundEffectPath(5), "Data\\Sound\\b.wav");
  EXPECT_FALSE(IsMusicTrackEnded());
  EXPECT_EQ(GetMusicState(), 0);
}

// One volume level with its attenuation in hundredths of a decibel and the resulting linear gain,
// rounded to four digits.
struct LevelCase {
  std::string name;
  int level;
  int db;
  float gain;
};
// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class VolumeLevelTest : public AudioServiceTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(VolumeLevelTest, LevelGivesItsDecibelsAndGain) {
  const LevelCase& c = GetParam();
  EXPECT_EQ(VolumeLevelToDb(c.level), c.db);
  Start();
  SetMasterVolumeLevel(c.level);
  EXPECT_NEAR(GetAudioManager().SoundsVolume(), c.gain, 0.0001);
  // Start() emptied the record, so the single entry is the one caused by the level change.
  ASSERT_EQ(backend_.calls.size(), 1u);
  // rfind with position 0 can match only at the front, which makes this a "starts with" test.
  EXPECT_EQ(backend_.calls[0].rfind("Sounds ", 0), 0u) << "only the effect volume changes";
}

// The decibels follow 2000 * log10(level / 10), cut toward zero: level 2 gives -1397.94, so -1397,
// and a gain of 10^(-1397/2000) = 0.2002. Level 0 has no logarithm and uses the silence value.
// Levels outside 0 to 9 are clamped, 12 to 9 and -3 to 0, so even the top level stays at 0.9005.
INSTANTIATE_TEST_SUITE_P(Levels, VolumeLevelTest,
                         ::testing::Values(LevelCase{"L0", 0, -10000, 0.0f}, LevelCase{"L1", 1, -2000, 0.1f},
                                           LevelCase{"L2", 2, -1397, 0.2002f}, LevelCase{"L3", 3, -1045, 0.3003f},
                                           LevelCase{"L4", 4, -795, 0.4004f}, LevelCase{"L5", 5, -602, 0.5f},
                                           LevelCase{"L6", 6, -443, 0.6005f}, LevelCase{"L7", 7, -309, 0.7006f},
                                           LevelCase{"L8", 8, -193, 0.8008f}, LevelCase{"L9", 9, -91, 0.9005f},
                                           LevelCase{"Above", 12, -91, 0.9005f},
                                           LevelCase{"Below", -3, -10000, 0.0f}),
                         test::CaseName());

// The plain formula would still give 0.00001 at -10000, so silence there is a deliberate cut, and
// -9999 lies just above it. Positive values are capped: 500 would be a gain of about 1.78 but
// yields 1.
TEST(SoundVolumeDb, SilenceOnlyFromMinusTenThousand) {
  EXPECT_EQ(DbToGain(-10000), 0.0f);
  EXPECT_EQ(DbToGain(-20000), 0.0f);
  EXPECT_GT(DbToGain(-9999), 0.0f);
  EXPECT_NEAR(DbToGain(-9999), 0.00001f, 0.000001f);
  EXPECT_EQ(DbToGain(0), 1.0f);
  EXPECT_EQ(DbToGain(500), 1.0f);
}

}  // namespace
}  // namespace qx::audio
