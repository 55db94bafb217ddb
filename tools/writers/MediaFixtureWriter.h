// Sound and video fixtures: WAV files written byte by byte, and FLAC, OGG,
// MP3 and MPEG-1 program-stream files made with the ffmpeg program (when it
// is installed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

struct WavSpec {
  int sampleRate = 48000;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved
  // When not empty: a 32-bit IEEE float file of these samples instead.
  std::vector<float> floatSamples;
  // The frame count the data chunk declares; 0 declares what is there.
  uint32_t declaredFrames = 0;
};

std::vector<uint8_t> WriteWav(const WavSpec& spec);
// A sine tone of frames frames on every channel.
std::vector<int16_t> SineSamples(int frames, int channels, double frequency, int sampleRate,
                                 int16_t amplitude = 12000);

// The ffmpeg program's path; empty when it is not installed.
std::string FfmpegProgram();
// Runs ffmpeg with the arguments (quietly, overwriting); true when it ended with 0.
bool RunFfmpeg(const std::vector<std::string>& arguments);
// Re-encodes a sound file by the output's extension (.flac, .ogg, .mp3).
bool ConvertSoundFile(const std::string& inputPath, const std::string& outputPath);
// A tone of seconds as an MP3 (for the sample game folder's music).
bool WriteToneMp3(const std::string& outputPath, double seconds, double frequency);

struct MpegVideoSpec {
  int width = 64;
  int height = 48;
  int framesPerSecond = 25;
  int frames = 10;
  bool withVideo = true;  // false: a program stream with one audio stream only
};
// An MPEG program stream with an MPEG-1 video stream of moving test pictures.
bool WriteMpegVideo(const std::string& outputPath, const MpegVideoSpec& spec);

// The sample game folder's sounds: a short tone for every interface sound
// the start-up load registers, data\music\login_theme.mp3 and the small
// world's data\music\Dungeon.mp3 (when the ffmpeg program is installed). Returns false when the music could not be made.
bool WriteSampleSounds(const std::string& root);
// The sample game folder's login background, Data\Engine\bg_login.mpg: six
// seconds of slowly drifting colour (when the ffmpeg program is installed).
bool WriteSampleLoginVideo(const std::string& root);

}  // namespace qx::test
