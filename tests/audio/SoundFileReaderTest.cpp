// Decoding sound files through the data files, and the file callbacks.
#include "audio/SoundFileReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "audio/AudioResult.h"
#include "audio/DataFileVfs.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::audio {
namespace {

// Tone, ramp and deliberately odd files are written to a temporary game folder and decoded to
// stereo floats, and the length, the level and the result codes are compared with values worked
// out from the input. Below the decoder, the file callbacks are driven directly for seeks, reads
// and closing, and the resampler is fed in pieces. The path cache is cleared after files change,
// so that lookups see the current folder.
class SoundFileReaderTest : public ::testing::Test {
 protected:
  SoundFileReaderTest() { client::data::ClearPathCache(); }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder_.WriteFile(relative, bytes);
    client::data::ClearPathCache();
  }

  test::TempGameFolder folder_;
};

// The mean runs over the samples of both channels. Summing in double keeps small squares from
// being lost, and an empty buffer gives 0 instead of a division by zero.
float Rms(const PcmBuffer& pcm) {
  double sum = 0;
  for (float s : pcm.samples) sum += static_cast<double>(s) * s;
  return pcm.samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / pcm.samples.size()));
}

struct FormatCase {
  std::string name;
  std::string extension;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class SoundFormatTest : public SoundFileReaderTest, public ::testing::WithParamInterface<FormatCase> {};

// 0.25 s of a 440 Hz tone at 44.1 kHz stereo, converted to each format,
// comes out at the mixer's 48 kHz with its loudness.
TEST_P(SoundFormatTest, DecodesToStereoAtTheMixerRate) {
  const FormatCase& c = GetParam();
  test::WavSpec spec;
  spec.sampleRate = 44100;
  spec.channels = 2;
  // 11025 frames at 44100 Hz become 11025 * 48000 / 44100 = 12000 frames. The tolerance below,
  // 1500 frames, is about 31 ms.
  spec.samples = test::SineSamples(11025, 2, 440.0, 44100, 16384);
  Write("Data/Sound/tone.wav", test::WriteWav(spec));
  std::string path = "Data\\Sound\\tone.wav";
  if (c.extension != "wav") {
    if (test::FfmpegProgram().empty()) GTEST_FAIL() << "the ffmpeg program is not installed";
    const std::string out = folder_.PathOf("Data/Sound/tone." + c.extension);
    ASSERT_TRUE(test::ConvertSoundFile(folder_.PathOf("Data/Sound/tone.wav"), out));
    client::data::ClearPathCache();
    // The changed case and the backslashes make the path lookup part of the test.
    path = "data\\sound\\TONE." + c.extension;
  }
  PcmBuffer pcm;
  ASSERT_EQ(DecodeSoundFile(path, 48000, pcm), kAudioOk);
  // Lossy coders add a little silence at the start or the end.
  EXPECT_NEAR(static_cast<double>(pcm.FrameCount()), 12000.0, 1500.0);
  // The peak is 16384 / 32768 = 0.5, and the RMS of a sine is its peak over the root of two, about
  // 0.354.
  EXPECT_NEAR(Rms(pcm), 0.5f / std::sqrt(2.0f), 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundFormatTest,
                         ::testing::Values(FormatCase{"Wav", "wav"}, FormatCase{"Flac", "flac"},
                                           FormatCase{"Ogg", "ogg"}, FormatCase{"Mp3", "mp3"}),
                         test::CaseName());

TEST_F(SoundFileReaderTest, DecodedLengthIsWhatTheFileHoldsNotWhatItsHeaderClaims) {
  test::WavSpec spec;
  spec.samples.assign(1000, 8000);
  // The header promises a thousand times the frames that follow it.
  spec.declaredFrames = 1000000;
  Write("claims.wav", test::WriteWav(spec));
  PcmBuffer pcm;
  ASSERT_EQ(DecodeSoundFile("claims.wav", 48000, pcm), kAudioOk);
  EXPECT_EQ(pcm.FrameCount(), 1000u);
  // No spare room may stay behind from the claimed length.
  EXPECT_EQ(pcm.samples.capacity(), pcm.samples.size());
}

TEST_F(SoundFileReaderTest, MonoPlaysOnBothSidesAtTheSameRateUnchanged) {
  test::WavSpec spec;
  // The ramp runs from -15000 to 14994, inside 16 bits, and no two samples are equal, so a shifted
  // or repeated frame shows.
  for (int i = 0; i < 5000; ++i) spec.samples.push_back(static_cast<int16_t>(i * 6 - 15000));
  Write("ramp.wav", test::WriteWav(spec));
  PcmBuffer pcm;
  ASSERT_EQ(DecodeSoundFile("ramp.wav", 48000, pcm), kAudioOk);
  ASSERT_EQ(pcm.FrameCount(), 5000u);
  // The step of 499 samples the ramp at eleven places, from 0 to 4990.
  for (size_t i = 0; i < 5000; i += 499) {
    EXPECT_FLOAT_EQ(pcm.samples[i * 2], spec.samples[i] / 32768.0f) << i;
    EXPECT_FLOAT_EQ(pcm.samples[i * 2 + 1], spec.samples[i] / 32768.0f) << i;
  }
}

TEST_F(SoundFileReaderTest, FloatFilesReachTheMixOnlyWithinOne) {
  test::WavSpec spec;
  // NaN becomes silence, the infinities and values beyond one are clamped to the nearer limit, and
  // values in range pass unchanged.
  spec.floatSamples = {0.25f, NAN, INFINITY, -INFINITY, 3.0f, -3.0f, -0.5f, 1.0f};
  Write("wild.wav", test::WriteWav(spec));
  PcmBuffer pcm;
  ASSERT_EQ(DecodeSoundFile("wild.wav", 48000, pcm), kAudioOk);
  std::vector<float> left;
  for (size_t i = 0; i < pcm.FrameCount(); ++i) left.push_back(pcm.samples[i * 2]);
  // A NaN that slipped through would fail this too, since it equals nothing.
  EXPECT_EQ(left, (std::vector<float>{0.25f, 0.0f, 1.0f, -1.0f, 1.0f, -1.0f, -0.5f, 1.0f}));
}

TEST_F(SoundFileReaderTest, RefusalsCarryTheirCodes) {
  folder_.WriteText("empty.wav", "");
  folder_.WriteText("text.wav", "this is not a sound file at all, only words");
  test::WavSpec silent;
  // This is a well-formed file with zero frames, so its code differs from that of a file that is
  // no sound at all. Write also clears the path cache for the two text files above.
  Write("noframes.wav", test::WriteWav(silent));
  PcmBuffer pcm;
  EXPECT_EQ(DecodeSoundFile("missing.wav", 48000, pcm), kAudioDoesNotExist);
  EXPECT_EQ(DecodeSoundFile("", 48000, pcm), kAudioInvalidArgs);
  EXPECT_EQ(DecodeSoundFile("empty.wav", 48000, pcm), kAudioFormatUnsupported);
  EXPECT_EQ(DecodeSoundFile("text.wav", 48000, pcm), kAudioFormatUnsupported);
  EXPECT_EQ(DecodeSoundFile("noframes.wav", 48000, pcm), kAudioNoData);
  // One buffer goes through all five failures and must come out empty.
  EXPECT_TRUE(pcm.samples.empty());
}

TEST_F(SoundFileReaderTest, SeeksBeyondThirtyTwoBitsAreInvalidArguments) {
  folder_.WriteText("f.bin", "0123456789");
  std::unique_ptr<client::data::IDataFile> file;
  ASSERT_EQ(VfsOpen("f.bin", file), kAudioOk);
  // The sum is made in 64 bits, as INT_MAX + 1 would overflow an int.
  EXPECT_EQ(VfsSeek(file.get(), int64_t{INT_MAX} + 1, 0), kAudioInvalidArgs);
  EXPECT_EQ(VfsSeek(file.get(), int64_t{INT_MIN} - 1, 1), kAudioInvalidArgs);
  // Origins 0, 1 and 2 are the start, the current position and the end; 3 is none of them.
  EXPECT_EQ(VfsSeek(file.get(), 0, 3), kAudioInvalidArgs);
  // Four back from the end of ten bytes is position 6.
  EXPECT_EQ(VfsSeek(file.get(), -4, 2), kAudioOk);
  int64_t position = 0;
  ASSERT_EQ(VfsTell(file.get(), position), kAudioOk);
  EXPECT_EQ(position, 6);
  char buffer[8];
  int64_t read = 0;
  EXPECT_EQ(VfsRead(file.get(), buffer, 8, read), kAudioOk);
  // A short read still succeeds. Only the next one, with nothing left, reports the end, while a
  // read of zero bytes succeeds even there.
  EXPECT_EQ(read, 4);
  EXPECT_EQ(VfsRead(file.get(), buffer, 8, read), kAudioAtEnd);
  EXPECT_EQ(VfsRead(file.get(), buffer, 0, read), kAudioOk);
  // This offset fits 32 bits but lands before the start, hence a different code from the refusals
  // above.
  EXPECT_EQ(VfsSeek(file.get(), -20, 0), kAudioBadSeek);
  file->Close();
  // After Close the object still exists, and the call answers with an error.
  EXPECT_EQ(VfsTell(file.get(), position), kAudioBadSeek);
  EXPECT_EQ(VfsOpen("none.bin", file), kAudioDoesNotExist);
  EXPECT_EQ(VfsSeek(nullptr, 0, 0), kAudioInvalidArgs);
}

TEST(StereoResampler, ChunksJoinWithoutASeam) {
  std::vector<float> source;
  for (int i = 0; i < 1000; ++i) source.push_back(static_cast<float>(i) / 1000.0f);
  std::vector<float> whole, chunked;
  StereoResampler one(44100, 1, 48000);
  one.Push(source.data(), source.size(), whole);
  StereoResampler many(44100, 1, 48000);
  // 27 chunks of 37 frames leave a last one of a single frame. The resampler has to carry its
  // position and last input from one push to the next, or the joins would show.
  for (size_t at = 0; at < source.size(); at += 37) many.Push(source.data() + at, std::min<size_t>(37, source.size() - at), chunked);
  ASSERT_EQ(whole.size(), chunked.size());
  for (size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(whole[i], chunked[i], 1e-6) << i;
  // The output is stereo, so half its size is the frame count, about 1088 here.
  EXPECT_NEAR(whole.size() / 2.0, 1000.0 * 48000 / 44100, 2.0);
  // A rising ramp stays a rising ramp.
  for (size_t i = 2; i < whole.size(); i += 2) ASSERT_GT(whole[i], whole[i - 2]);
}

}  // namespace
}  // namespace qx::audio
