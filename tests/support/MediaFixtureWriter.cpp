/*
 * Builds media inputs in two ways: WAV bytes and sine samples are computed in memory, while MP3,
 * Ogg and MPEG files come from an external ffmpeg program. The functions that make those files
 * only assemble arguments for RunFfmpeg, which finds the program through FfmpegProgram, creates
 * the output folder and waits for the child process. RunFfmpeg takes the last argument as the
 * output path, so callers must put it there. A false result can mean that ffmpeg is not installed
 * as well as that a run failed.
 */
#include "tests/support/MediaFixtureWriter.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/support/ByteWriter.h"
#include "tests/support/ChildProcess.h"

namespace qx::test {

std::vector<uint8_t> WriteWav(const WavSpec& spec) {
  const uint32_t channels = static_cast<uint32_t>(spec.channels);
  // Samples are interleaved, so 6 stereo samples are 3 frames; zero channels give 0 frames instead
  // of a division by zero.
  const uint32_t frames = channels > 0 ? static_cast<uint32_t>(spec.samples.size() / channels) : 0;
  // A nonzero declaredFrames replaces the real count in the header only, so the header can promise
  // more or less data than follows.
  const uint32_t declared = spec.declaredFrames != 0 ? spec.declaredFrames : frames;
  const uint32_t dataBytes = declared * channels * 2;
  ByteWriter w;
  // The RIFF size leaves out its own 8 bytes: 3 stereo frames are 12 data bytes, giving 48.
  w.Bytes("RIFF").U32(36 + dataBytes).Bytes("WAVE");
  w.Bytes("fmt ").U32(16).U16(1).U16(static_cast<uint16_t>(channels)).U32(static_cast<uint32_t>(spec.sampleRate));
  w.U32(static_cast<uint32_t>(spec.sampleRate) * channels * 2).U16(static_cast<uint16_t>(channels * 2)).U16(16);
  w.Bytes("data").U32(dataBytes);
  for (int16_t sample : spec.samples) w.U16(static_cast<uint16_t>(sample));
  return w.Take();
}

std::vector<int16_t> SineSamples(int frames, int channels, double frequency, int sampleRate, int16_t amplitude) {
  std::vector<int16_t> out;
  out.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int i = 0; i < frames; ++i) {
    // At 441 Hz and 44100 samples a second a period is 100 frames, so frame 25 holds the positive
    // peak.
    const double value = std::sin(2.0 * M_PI * frequency * i / sampleRate) * amplitude;
    for (int c = 0; c < channels; ++c) out.push_back(static_cast<int16_t>(std::lround(value)));
  }
  return out;
}

std::string FfmpegProgram() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty PATH entry stands for the current folder.
    const std::string candidate = (folder.empty() ? "." : folder) + "/ffmpeg";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

bool RunFfmpeg(const std::vector<std::string>& arguments) {
  const std::string program = FfmpegProgram();
  if (program.empty() || arguments.empty()) return false;
  // The output is the last argument; its folder may not exist yet.
  const std::filesystem::path folder = std::filesystem::path(arguments.back()).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Without -nostdin ffmpeg could read the test's own input; -y overwrites an earlier output
  // instead of refusing.
  std::vector<std::string> all{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  ChildProcess child(program, all, ".");
  if (!child.Started()) return false;
  if (!child.WaitFor(std::chrono::seconds(60))) return false;
  return child.ExitCode() == 0;
}

bool ConvertSoundFile(const std::string& inputPath, const std::string& outputPath) {
  std::vector<std::string> arguments{"-i", inputPath};
  // With no dot in the path this is the whole path, and no codec is forced.
  const std::string extension = outputPath.substr(outputPath.find_last_of('.') + 1);
  if (extension == "ogg") arguments.insert(arguments.end(), {"-c:a", "libvorbis"});
  if (extension == "mp3") arguments.insert(arguments.end(), {"-c:a", "libmp3lame"});
  arguments.push_back(outputPath);
  return RunFfmpeg(arguments);
}

bool WriteToneMp3(const std::string& outputPath, double seconds, double frequency) {
  std::ostringstream source;
  source << "sine=frequency=" << frequency << ":sample_rate=44100:duration=" << seconds;
  return RunFfmpeg({"-f", "lavfi", "-i", source.str(), "-c:a", "libmp3lame", "-b:a", "64k", outputPath});
}

bool WriteMpegVideo(const std::string& outputPath, const MpegVideoSpec& spec) {
  if (!spec.withVideo)
    return RunFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.3", "-c:a", "mp2", "-f", "mpeg",
                      outputPath});
  std::ostringstream source;
  source << "testsrc=size=" << spec.width << "x" << spec.height << ":rate=" << spec.framesPerSecond;
  // A key frame comes at least every 5 frames, and without B-frames the decoding order is the
  // display order.
  return RunFfmpeg({"-f", "lavfi", "-i", source.str(), "-frames:v", std::to_string(spec.frames), "-c:v",
                    "mpeg1video", "-g", "5", "-bf", "0", "-f", "mpeg", outputPath});
}

}  // namespace qx::test
