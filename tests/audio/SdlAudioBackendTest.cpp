// The back end's play rules and volume rule, with the mixer rendered into a
// buffer period by period (no device).
#include "audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioResult.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::audio {
namespace {

// Frames per rendered period. The output is stereo, so a period holds 2048 floats.
constexpr size_t kPeriod = 1024;

// The mixer is rendered by the test.
class ManualOutput final : public IAudioOutput {
 public:
  // The result is what Open will report: anything but kAudioOk plays the part of a device that
  // fails to open. Open starts no thread, so voices advance only when a test renders.
  explicit ManualOutput(int result = kAudioOk) : result_(result) {}
  int Open(AudioMixer&) override { return result_; }
  void Close() override {}

 private:
  int result_;
};

// A constant level is easy to follow through the gains.
std::vector<uint8_t> ConstantWav(int frames, int16_t level = 16384) {
  // The mono level 16384 becomes 0.5 in both output channels. A file of 2000 frames also lasts
  // 2000 mixed frames, so it ends during the second period of 1024.
  test::WavSpec spec;
  spec.sampleRate = 48000;
  spec.channels = 1;
  spec.samples.assign(static_cast<size_t>(frames), level);
  return test::WriteWav(spec);
}

// Runs the real back end and its mixer on an output that never pulls data, which makes playback
// time a matter of how many frames the test renders.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  SdlAudioBackendTest() : backend_(std::make_unique<ManualOutput>()) {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    folder_.WriteFile("Data/Sound/short.wav", ConstantWav(2000));
    folder_.WriteFile("Data/Sound/long.wav", ConstantWav(48000));
    test::WavSpec ramp;
    // Every sample differs from its neighbours, so the output shows from which frame a voice
    // plays. The largest value, 2999 * 8 = 23992, still fits 16 bits.
    for (int i = 0; i < 3000; ++i) ramp.samples.push_back(static_cast<int16_t>(i * 8));
    folder_.WriteFile("Data/Sound/ramp.wav", test::WriteWav(ramp));
    // The file exists but is no valid WAV, which separates decoding errors from missing files.
    folder_.WriteText("Data/Sound/broken.wav", "RIFF....WAVEjunk");
    client::data::ClearPathCache();
  }
  ~SdlAudioBackendTest() override {
    // Shutdown writes to the log, so it comes before the log is closed.
    backend_.Shutdown();
    ClientLogClose();
  }
  // Mixes the next frames into interleaved left and right samples and moves every playing voice
  // forward. Call it only between Initialize and Shutdown, as Mixer() is null otherwise.
  std::vector<float> Render(size_t frames = kPeriod) {
    std::vector<float> out(frames * 2);
    backend_.Mixer()->Render(out.data(), frames);
    return out;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  SdlAudioBackend backend_;
};

// The constant file level as a float, 0.5, before any volume is applied.
constexpr float kLevel = 16384.0f / 32768.0f;

// Largest absolute sample; 0 means the whole buffer is silent.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// One step of a play sequence: 'P' play, 'L' looping play, 'R' render one
// period, 'S' stop, 'X' release; then the voices of the id that are active.
struct Step {
  char op;
  // -1 stands for an id the back end does not know, as opposed to 0 for a known id with no voice
  // playing.
  int activeAfter;
};

// A file registered with the given number of voices, and the steps to run on it.
struct SequenceCase {
  std::string name;
  const char* file;
  int voices;
  std::vector<Step> steps;
};
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class PlayRulesTest : public SdlAudioBackendTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PlayRulesTest, ActiveVoicesFollowTheRules) {
  const SequenceCase& c = GetParam();
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.RegisterLegacySound(1, c.file, c.voices, 0));
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    switch (step.op) {
      // A play must return true even when the rules start no new voice; only the active count
      // below tells the difference.
      case 'P': EXPECT_TRUE(backend_.PlayLegacySound(1, 1.0f, false)) << "step " << i; break;
      case 'L': EXPECT_TRUE(backend_.PlayLegacySound(1, 1.0f, true)) << "step " << i; break;
      case 'R': Render(); break;
      case 'S': backend_.StopLegacySound(1); break;
      case 'X': backend_.ReleaseLegacySound(1); break;
    }
    EXPECT_EQ(backend_.ActiveVoices(1), step.activeAfter) << "after step " << i << " '" << step.op << "'";
  }
}

// In the first sequence the second P is ignored: the voice has played 1024 of 2000 frames and ends
// in the next period, whereas a restart would keep it active. In the second, three plays without a
// render between them start one voice, and a fifth voice is never added to the pool of four. A
// loop request does nothing while a voice of the id is active, yet a plain play may join a looping
// voice, giving 2.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PlayRulesTest,
    ::testing::Values(
        // 2000 frames: ends within the second period unless restarted.
        SequenceCase{"SingleVoiceIsNotRestartedWhilePlaying", "Data\\Sound\\short.wav", 1,
                     {{'P', 1}, {'R', 1}, {'P', 1}, {'R', 0}, {'P', 1}}},
        SequenceCase{"OneStartPerPeriodThenFullPool", "Data\\Sound\\long.wav", 4,
                     {{'P', 1}, {'P', 1}, {'P', 1}, {'R', 1}, {'P', 2}, {'R', 2}, {'P', 3}, {'R', 3},
                      {'P', 4}, {'R', 4}, {'P', 4}, {'R', 4}}},
        SequenceCase{"LoopingIdIsNotStartedTwice", "Data\\Sound\\short.wav", 4,
                     {{'L', 1}, {'R', 1}, {'L', 1}, {'R', 1}, {'R', 1}, {'R', 1}, {'P', 2}, {'R', 2}}},
        SequenceCase{"LoopRequestWhileAnyVoicePlays", "Data\\Sound\\long.wav", 4,
                     {{'P', 1}, {'R', 1}, {'L', 1}, {'R', 1}}},
        SequenceCase{"StopFreesEveryVoice", "Data\\Sound\\long.wav", 2,
                     {{'P', 1}, {'R', 1}, {'P', 2}, {'S', 0}, {'R', 0}, {'P', 1}}},
        SequenceCase{"EndedVoicesAreReused", "Data\\Sound\\short.wav", 2,
                     {{'P', 1}, {'R', 1}, {'P', 2}, {'R', 1}, {'R', 0}, {'P', 1}, {'R', 1}, {'P', 2}}},
        SequenceCase{"ReleaseForgetsTheId", "Data\\Sound\\short.wav", 2, {{'P', 1}, {'X', -1}}}),
    test::CaseName());

TEST_F(SdlAudioBackendTest, StoppedVoiceStartsAgainFromItsFirstFrame) {
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.RegisterLegacySound(2, "Data\\Sound\\ramp.wav", 1, 0));
  ASSERT_TRUE(backend_.PlayLegacySound(2, 1.0f, false));
  const std::vector<float> first = Render();
  // The voice now stands at frame 1124. If stopping kept that position, the ramp would continue
  // from there and differ from the first buffer.
  Render(100);
  backend_.StopLegacySound(2);
  ASSERT_TRUE(backend_.PlayLegacySound(2, 1.0f, false));
  EXPECT_EQ(Render(), first);
}

TEST_F(SdlAudioBackendTest, ReleasedIdIsMissingAndLogged) {
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.RegisterLegacySound(3, "Data\\Sound\\short.wav", 2, 0));
  backend_.ReleaseLegacySound(3);
  // Releasing an id that is already gone must be tolerated.
  backend_.ReleaseLegacySound(3);
  EXPECT_FALSE(backend_.PlayLegacySound(3, 1.0f, false));
  // Release takes the id's idle voices out of the mixer as well, both of them here.
  EXPECT_EQ(backend_.Mixer()->VoiceCount(), 0u);
  const std::string log = Log();
  EXPECT_NE(log.find("[Audio] MiniAudio released legacy sound id=3.\r\n[Audio] MiniAudio PlayLegacySound "
                     "missing cached sound id=3.\r\n"),
            std::string::npos);
}

TEST_F(SdlAudioBackendTest, RegistrationKeepsTheFirstFileAndRefusesWhatItCannotDecode) {
  // Before Initialize there is no mixer to hold voices, so the registration is refused and logged.
  EXPECT_FALSE(backend_.RegisterLegacySound(1, "Data\\Sound\\short.wav", 1, 0));
  ASSERT_TRUE(backend_.Initialize());
  EXPECT_FALSE(backend_.RegisterLegacySound(-1, "Data\\Sound\\short.wav", 1, 0));
  EXPECT_FALSE(backend_.RegisterLegacySound(2, "Data\\Sound\\none.wav", 1, 0));
  EXPECT_FALSE(backend_.RegisterLegacySound(3, "Data\\Sound\\broken.wav", 1, 0));
  // The file was found but could not be decoded, and the id must remain unknown rather than known
  // without voices.
  EXPECT_EQ(backend_.ActiveVoices(3), -1);
  ASSERT_TRUE(backend_.RegisterLegacySound(4, "Data\\Sound\\ramp.wav", 1, 0));
  // Repeating an id reports success but keeps ramp.wav with its one voice. VoiceCount includes
  // idle voices, so applying the second request would have changed the 1.
  ASSERT_TRUE(backend_.RegisterLegacySound(4, "Data\\Sound\\long.wav", 3, 0));
  EXPECT_EQ(backend_.Mixer()->VoiceCount(), 1u) << "the second registration changed nothing";
  const std::string log = Log();
  EXPECT_NE(log.find("[Audio] MiniAudio RegisterLegacySound 1 failed because backend is not initialized.\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("[Audio] MiniAudio backend initialized (0.11.25).\r\n"), std::string::npos);
  EXPECT_NE(log.find("[Audio] MiniAudio RegisterLegacySound invalid id -1.\r\n"), std::string::npos);
  EXPECT_NE(log.find("[Audio] MiniAudio RegisterLegacySound missing file for 2: Data\\Sound\\none.wav\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("[Audio] MiniAudio RegisterLegacySound 3 failed (-6): Data\\Sound\\broken.wav\r\n"),
            std::string::npos);
}

TEST_F(SdlAudioBackendTest, DeviceFailureIsLoggedWithItsCode) {
  // A second back end beside the fixture's one; its message goes to the same log. After the failed
  // open no mixer may remain, hence the null check.
  SdlAudioBackend failing(std::make_unique<ManualOutput>(kAudioDeviceFailed));
  EXPECT_FALSE(failing.Initialize());
  EXPECT_EQ(failing.Mixer(), nullptr);
  EXPECT_NE(Log().find("[Audio] MiniAudio ma_engine_init failed (-9).\r\n"), std::string::npos);
}

// Three volumes and the mute flag that feed one voice, with the gain expected from them.
struct VolumeCase {
  std::string name;
  float master, sounds, own;
  bool muted;
  float expected;
};
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

class VolumeRuleTest : public SdlAudioBackendTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeRuleTest, OutputIsTheProductOfTheVolumes) {
  const VolumeCase& c = GetParam();
  // Stored before the start and applied to the voices made later.
  backend_.SetMasterVolume(c.master);
  backend_.SetSoundsVolume(c.sounds);
  backend_.SetMuted(c.muted);
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.RegisterLegacySound(1, "Data\\Sound\\long.wav", 1, 0));
  ASSERT_TRUE(backend_.PlayLegacySound(1, c.own, false));
  // Checks the computed volume first, so a failure shows whether the rule or the mixing is wrong.
  EXPECT_NEAR(backend_.EffectiveVolume(SoundCategory::kSounds, c.own), c.expected, 1e-6);
  const std::vector<float> out = Render();
  // Silence must be exact, not merely close to zero.
  if (c.expected == 0.0f) {
    for (float s : out) ASSERT_EQ(s, 0.0f);
  } else {
    // The first and the last sample of the period carry the same gain, so a voice starts at its
    // full volume without a fade-in.
    EXPECT_NEAR(out[0], kLevel * c.expected, 1e-4);
    EXPECT_NEAR(out[kPeriod * 2 - 1], kLevel * c.expected, 1e-4);
  }
}

// Product gives 0.5 * 0.5 * 0.8 = 0.2, so samples of 0.1. Each volume is limited to 0 to 1 before
// multiplying: a master of 3 counts as 1 and the result is 0.5, whereas limiting only the product
// 1.5 would give 1.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeRuleTest,
                         ::testing::Values(VolumeCase{"Full", 1, 1, 1, false, 1},
                                           VolumeCase{"Product", 0.5f, 0.5f, 0.8f, false, 0.2f},
                                           VolumeCase{"ClampedAboveOne", 3, 1, 0.5f, false, 0.5f},
                                           VolumeCase{"NegativeIsZero", 1, -1, 1, false, 0},
                                           VolumeCase{"Muted", 1, 1, 1, true, 0}),
                         test::CaseName());

TEST_F(SdlAudioBackendTest, MuteSilencesEveryVoiceAtOnceAndUnmuteRestores) {
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.RegisterLegacySound(1, "Data\\Sound\\long.wav", 2, 0));
  ASSERT_TRUE(backend_.LoadSound("chime", "Data\\Sound\\long.wav"));
  ASSERT_TRUE(backend_.PlayLegacySound(1, 0.5f, true));
  ASSERT_TRUE(backend_.PlaySound("chime", 0.25f));
  // The registered sound at 0.5 and the one-shot at 0.25 add up: 0.5 * 0.75 = 0.375.
  EXPECT_NEAR(Render()[0], kLevel * 0.75f, 1e-4);
  backend_.SetMuted(true);
  for (float s : Render()) ASSERT_EQ(s, 0.0f);
  // A volume change during mute is stored but must not let sound through. It shows after unmuting,
  // when the sum is halved to 0.1875.
  backend_.SetSoundsVolume(0.5f);
  for (float s : Render()) ASSERT_EQ(s, 0.0f);
  backend_.SetMuted(false);
  EXPECT_NEAR(Render()[0], kLevel * 0.75f * 0.5f, 1e-4);
}

TEST_F(SdlAudioBackendTest, OneShotsPlayTogetherAndAreReapedAfterTheirEnd) {
  ASSERT_TRUE(backend_.Initialize());
  // One-shots are played by name and need a LoadSound first.
  EXPECT_FALSE(backend_.PlaySound("chime", 1.0f));
  ASSERT_TRUE(backend_.LoadSound("chime", "Data\\Sound\\short.wav"));
  ASSERT_TRUE(backend_.PlaySound("chime", 0.25f));
  ASSERT_TRUE(backend_.PlaySound("chime", 0.25f));
  EXPECT_NEAR(Render()[0], kLevel * 0.5f, 1e-4);
  // Two periods are 2048 frames, so both one-shots of 2000 frames have ended.
  Render();
  ASSERT_TRUE(backend_.PlaySound("chime", 0.25f));
  // Only the new one-shot is left. Without clearing out the ended ones the count would be 3.
  EXPECT_EQ(backend_.OneShotCount(), 1u);
  EXPECT_NE(Log().find("[Audio] MiniAudio PlaySound missing cached sound 'chime'.\r\n"), std::string::npos);
}

// Music and ambient streams are filled by a worker thread, so sound appears at no fixed period and
// these tests poll for it.
class StreamTest : public SdlAudioBackendTest {
 public:
  // Renders until a period peaks above threshold (the worker fills the
  // rings soon after a start); the last peak when none does within 2 s.
  float NextPeak(float threshold = 0.0f) {
    float peak = 0.0f;
    for (int i = 0; i < 400; ++i) {
      peak = Peak(Render());
      // The comparison is strict, so with the default threshold of 0 a silent period, such as one
      // with nothing decoded yet, is skipped.
      if (peak > threshold) return peak;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return peak;
  }
};

TEST_F(StreamTest, LoopingMusicKeepsPlayingPastItsEnd) {
  ASSERT_TRUE(backend_.Initialize());
  backend_.SetMusicVolume(0.5f);
  ASSERT_TRUE(backend_.PlayMusic("Data\\Sound\\short.wav", true, 1.0f));
  EXPECT_NEAR(NextPeak(), kLevel * 0.5f, 1e-4);
  // Ten times the file's length.
  float lastPeak = 0.0f;
  // 20 periods are at least 20480 frames of a 2000 frame file, so continued sound proves that it
  // loops.
  for (int i = 0; i < 20; ++i) {
    lastPeak = NextPeak();
    ASSERT_GT(lastPeak, 0.0f) << "period " << i;
  }
  backend_.StopMusic();
  // The stop takes effect in the very next period, even if decoded data is still waiting.
  EXPECT_EQ(Peak(Render()), 0.0f);
}

TEST_F(StreamTest, MusicWithoutLoopEndsAndMissingFilesKeepTheCurrentTrack) {
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.PlayAmbient("wind", "Data\\Sound\\long.wav", true, 0.5f));
  // The ambient sounds before the music starts: were the music's ring filled
  // first, its 2000 frames could be mixed alone and end before the worker
  // (late on a busy machine) reached the ambient.
  EXPECT_NEAR(NextPeak(), kLevel * 0.5f, 1e-4);
  ASSERT_TRUE(backend_.PlayMusic("Data\\Sound\\short.wav", false, 1.0f));
  EXPECT_FALSE(backend_.PlayMusic("Data\\Sound\\none.wav", true, 1.0f));
  // Ambient alone peaks at 0.25, music alone at 0.5, both at 0.75. The threshold of 0.6 is passed
  // only when they sound together, which also proves that the failed request for none.wav left the
  // music running.
  EXPECT_GT(NextPeak(kLevel * 1.2f), kLevel * 1.2f) << "music and ambient together";
  // The music ends after 2000 frames; the ambient goes on.
  for (int i = 0; i < 20; ++i) Render();
  EXPECT_NEAR(NextPeak(), kLevel * 0.5f, 1e-4);
  // A file that cannot be decoded: the music is gone already.
  EXPECT_FALSE(backend_.PlayAmbient("wind", "Data\\Sound\\broken.wav", true, 1.0f));
  // Silence means that the old "wind" stream is gone too. A file that cannot be decoded costs the
  // current stream, unlike a missing file, which leaves it playing.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Peak(Render()), 0.0f);
  const std::string log = Log();
  EXPECT_NE(log.find("[Audio] MiniAudio Playmusic missing file: Data\\Sound\\none.wav\r\n"), std::string::npos);
  EXPECT_NE(log.find("[Audio] MiniAudio Playambient init failed (-6): Data\\Sound\\broken.wav\r\n"),
            std::string::npos);
}

TEST_F(StreamTest, StreamsBeforeStartAreRefused) {
  EXPECT_FALSE(backend_.PlayMusic("Data\\Sound\\short.wav", true, 1.0f));
  EXPECT_NE(Log().find("[Audio] MiniAudio Playmusic failed because backend is not initialized.\r\n"),
            std::string::npos);
}

TEST_F(SdlAudioBackendTest, ShutdownEmptiesEverythingAndAStartBeginsFresh) {
  ASSERT_TRUE(backend_.Initialize());
  ASSERT_TRUE(backend_.RegisterLegacySound(1, "Data\\Sound\\long.wav", 2, 0));
  ASSERT_TRUE(backend_.PlayMusic("Data\\Sound\\long.wav", true, 1.0f));
  // Shuts down while a looping stream is still active.
  backend_.Shutdown();
  EXPECT_EQ(backend_.Mixer(), nullptr);
  ASSERT_TRUE(backend_.Initialize());
  // The second start has a new mixer with no voices, and registrations do not carry over: id 1 is
  // unknown again.
  EXPECT_EQ(backend_.ActiveVoices(1), -1);
  EXPECT_EQ(backend_.Mixer()->VoiceCount(), 0u);
  EXPECT_NE(Log().find("[Audio] MiniAudio backend shut down.\r\n"), std::string::npos);
}

TEST_F(SdlAudioBackendTest, SampleFolderSoundsAndMusicDecode) {
  const bool music = test::WriteSampleSounds(folder_.Path());
  // The samples were written after the constructor cleared the cache, so it has to be cleared
  // again.
  client::data::ClearPathCache();
  ASSERT_TRUE(backend_.Initialize());
  int id = 0;
  for (const char* name : {"iTitle", "iButtonMove", "iButtonClick", "iButtonError", "iEventStart"})
    EXPECT_TRUE(backend_.RegisterLegacySound(id++, std::string("Data\\Sound\\") + name + ".wav", 1, 0)) << name;
  // The WAV checks above run in either case. Without the music file the test fails openly rather
  // than passing with the MP3 part left out.
  if (!music) GTEST_FAIL() << "no login music without the ffmpeg program";
  EXPECT_TRUE(backend_.PlayMusic("data\\music\\login_theme.mp3", true, 1.0f));
}

// The device thread mixes while the game thread plays, stops, releases and
// changes volumes (the ThreadSanitizer build runs this too).
TEST_F(StreamTest, MixingOnAnotherThreadWhileTheGameCalls) {
  ASSERT_TRUE(backend_.Initialize());
  // The pools hold 1 to 4 voices, so both single-voice and multi-voice rules run under load.
  for (int id = 0; id < 8; ++id) ASSERT_TRUE(backend_.RegisterLegacySound(id, "Data\\Sound\\short.wav", 1 + id % 4, 0));
  ASSERT_TRUE(backend_.LoadSound("chime", "Data\\Sound\\short.wav"));
  std::atomic<bool> stop{false};
  // Counted so that the test cannot finish before the other thread has mixed at least ten periods.
  std::atomic<int> periods{0};
  // Fetched once and used by the thread without asking again, so the mixer must live until that
  // thread is joined.
  AudioMixer* mixer = backend_.Mixer();
  std::thread device([&] {
    std::vector<float> out(kPeriod * 2);
    while (!stop.load()) {
      mixer->Render(out.data(), kPeriod);
      periods.fetch_add(1);
    }
  });
  // The different divisors make the calls fall together in changing combinations. Results of the
  // plays are not checked, since they depend on how far the mixing thread has come.
  for (int i = 0; i < 2000; ++i) {
    const int id = i % 8;
    backend_.PlayLegacySound(id, 0.5f, i % 5 == 0);
    if (i % 7 == 0) backend_.StopLegacySound(id);
    if (i % 11 == 0) backend_.PlaySound("chime", 0.3f);
    // Multiples of 13 alternate between even and odd, so the mute flips each time.
    if (i % 13 == 0) backend_.SetMuted(i % 2 == 0);
    if (i % 17 == 0) backend_.SetSoundsVolume(static_cast<float>(i % 10) / 10.0f);
    if (i % 97 == 0) backend_.PlayMusic("Data\\Sound\\long.wav", true, 1.0f);
    // Replaces an id whose voices may be in the middle of being mixed, 20 times in all.
    // Registration must succeed because the release before it freed the id.
    if (i % 101 == 0) {
      backend_.ReleaseLegacySound(id);
      ASSERT_TRUE(backend_.RegisterLegacySound(id, "Data\\Sound\\ramp.wav", 2, 0));
    }
  }
  while (periods.load() < 10) std::this_thread::yield();
  // Stop and join before Shutdown: the thread uses the raw mixer pointer, and Shutdown ends the
  // mixer.
  stop = true;
  device.join();
  backend_.Shutdown();
  EXPECT_EQ(backend_.Mixer(), nullptr);
}

}  // namespace
}  // namespace qx::audio
