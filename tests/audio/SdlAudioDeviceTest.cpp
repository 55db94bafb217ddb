// The whole path through SDL's audio device: the disk driver writes what the
// mixer sends to the device into a file, which the test reads back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioService.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::audio {
namespace {

// Sound is played through the audio service with SDL's disk driver, and the raw stereo floats it
// wrote are read back and checked for loudness. Two environment variables select the driver and
// its output file, so they are set before sound starts. Each test writes a tone, starts sound,
// plays for a while, shuts sound down and only then reads the file. Times are turned into sample
// positions with this rate and two samples a frame.
constexpr int kRate = 48000;

class ScopedEnv {
 public:
  // The name is kept as a pointer, so it must outlive the object; the callers here pass literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned. The
    // flag tells a variable that was set but empty from one that was not set.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  // The folder is declared before the two variables, so its path is ready for them here and they
  // are restored before it is destroyed.
  SdlAudioDeviceTest()
      : driver_("SDL_AUDIODRIVER", "disk"), output_("SDL_DISKAUDIOFILE", folder_.PathOf("device.raw")) {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  ~SdlAudioDeviceTest() override {
    // Sound stops first, while the log, the variables and the folder still exist.
    ShutdownSound();
    ClientLogClose();
  }
  // A tone file in the format of the extension; false when it cannot be made.
  bool WriteTone(const std::string& name, const std::string& extension, double seconds, double frequency) {
    test::WavSpec spec;
    spec.sampleRate = 44100;
    spec.samples = test::SineSamples(static_cast<int>(seconds * 44100), 1, frequency, 44100, 16000);
    folder_.WriteFile("Data/Sound/" + name + ".wav", test::WriteWav(spec));
    bool made = true;
    // The wav is written in every case, as it is also the source of the conversion.
    if (extension != "wav")
      made = test::ConvertSoundFile(folder_.PathOf("Data/Sound/" + name + ".wav"),
                                    folder_.PathOf("Data/Sound/" + name + "." + extension));
    client::data::ClearPathCache();
    return made;
  }
  // The device output as stereo float frames.
  std::vector<float> DeviceOutput() const {
    const std::vector<uint8_t> bytes = folder_.ReadFile("device.raw");
    // The division drops a partial float at the end of the file.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }
  // The loudest sample between two times (seconds).
  static float PeakBetween(const std::vector<float>& samples, double from, double to) {
    float peak = 0.0f;
    const size_t end = std::min(samples.size(), static_cast<size_t>(to * kRate) * 2);
    // Frames are counted before doubling, so the index starts on a left sample: 0.5 s is frame
    // 24000, index 48000.
    for (size_t i = static_cast<size_t>(from * kRate) * 2; i < end; ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
  ScopedEnv driver_;
  ScopedEnv output_;
};

struct EffectCase {
  std::string name;
  std::string extension;
};
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class DeviceEffectTest : public SdlAudioDeviceTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(DeviceEffectTest, EffectReachesTheDevice) {
  const EffectCase& c = GetParam();
  // A missing program fails the test rather than skipping it; the wav case runs without it.
  if (c.extension != "wav" && test::FfmpegProgram().empty()) GTEST_FAIL() << "the ffmpeg program is not installed";
  ASSERT_TRUE(WriteTone("effect", c.extension, 0.15, 440.0));
  ASSERT_TRUE(InitSound(false, true));
  // The file on disk is effect in Data/Sound, so this also needs a lookup that ignores case and
  // takes backslashes.
  ASSERT_TRUE(LoadSoundEffect(12, "data\\sound\\EFFECT." + c.extension, 2, 0));
  ASSERT_TRUE(PlaySoundEffect(12));
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  // The file is read only after the device has stopped writing. The destructor shuts down a second
  // time.
  ShutdownSound();
  const std::vector<float> out = DeviceOutput();
  ASSERT_GT(out.size(), static_cast<size_t>(0.2 * kRate) * 2) << "the device wrote too little";
  // The tone peaks at 16000 / 32768, about 0.49, which leaves room for coding loss.
  EXPECT_GT(PeakBetween(out, 0.0, 0.3), 0.2f);
  EXPECT_NE(Log().find("[Audio] MiniAudio backend initialized (0.11.25).\r\n[Audio] Audio initialized.\r\n"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Formats, DeviceEffectTest,
                         ::testing::Values(EffectCase{"Wav", "wav"}, EffectCase{"Flac", "flac"},
                                           EffectCase{"Ogg", "ogg"}, EffectCase{"Mp3", "mp3"}),
                         test::CaseName());

TEST_F(SdlAudioDeviceTest, LoopingMusicKeepsReachingTheDevice) {
  if (test::FfmpegProgram().empty()) GTEST_FAIL() << "the ffmpeg program is not installed";
  ASSERT_TRUE(WriteTone("theme", "mp3", 0.2, 660.0));
  ASSERT_TRUE(InitSound(true, false));
  ASSERT_TRUE(PlayMusicTrack("Data\\Sound\\theme.mp3", false, true));
  // This is four lengths of the 0.2 s track.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  ShutdownSound();
  const std::vector<float> out = DeviceOutput();
  ASSERT_GT(out.size(), static_cast<size_t>(0.7 * kRate) * 2) << "the device wrote too little";
  // Three times the track's length: only a loop still sounds there.
  EXPECT_GT(PeakBetween(out, 0.5, 0.7), 0.2f);
  EXPECT_NE(Log().find("[Audio] Playing music file 'Data\\Sound\\theme.mp3' loop=1.\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qx::audio
