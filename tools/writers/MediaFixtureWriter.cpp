/*
 * Makes sound and video fixtures in two ways: WAV files are assembled in memory, while the
 * compressed formats are left to a child ffmpeg process. The ffmpeg makers build an argument list
 * and pass it to one runner, which finds the program, prepares the output folder and judges
 * success by the exit code. The sample folder writers sit on top of both, and without ffmpeg they
 * return false.
 */
#include "tools/writers/MediaFixtureWriter.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/ChildProcess.h"
#include "tools/writers/ReplacedFile.h"

namespace qx::test {

// Float samples win: when there are any, the 16-bit ones are ignored. A declared frame count
// changes the sizes in the headers but not the samples written, which gives truncated or overlong
// files on purpose. With 10 stereo 16-bit frames and 1000 declared, the data chunk claims 4000
// bytes and 40 follow.
std::vector<uint8_t> WriteWav(const WavSpec& spec) {
  const bool isFloat = !spec.floatSamples.empty();
  const uint32_t width = isFloat ? 4 : 2;
  const uint32_t channels = static_cast<uint32_t>(spec.channels);
  const size_t count = isFloat ? spec.floatSamples.size() : spec.samples.size();
  const uint32_t frames = channels > 0 ? static_cast<uint32_t>(count / channels) : 0;
  const uint32_t declared = spec.declaredFrames != 0 ? spec.declaredFrames : frames;
  const uint32_t dataBytes = declared * channels * width;
  ByteWriter w;
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  w.Bytes("RIFF").U32(36 + dataBytes).Bytes("WAVE");
  // Format tag 3 is IEEE float, 1 is integer PCM.
  w.Bytes("fmt ").U32(16).U16(isFloat ? 3 : 1).U16(static_cast<uint16_t>(channels));
  w.U32(static_cast<uint32_t>(spec.sampleRate)).U32(static_cast<uint32_t>(spec.sampleRate) * channels * width);
  w.U16(static_cast<uint16_t>(channels * width)).U16(static_cast<uint16_t>(width * 8));
  w.Bytes("data").U32(dataBytes);
  for (int16_t sample : spec.samples)
    if (!isFloat) w.U16(static_cast<uint16_t>(sample));
  for (float sample : spec.floatSamples) {
    uint32_t bits = 0;
    std::memcpy(&bits, &sample, sizeof(bits));
    w.U32(bits);
  }
  return w.Take();
}

// The wave starts at phase 0 and each frame repeats its value on all channels. At a quarter of the
// sample rate and amplitude 12000 the frames run 0, 12000, 0, -12000.
std::vector<int16_t> SineSamples(int frames, int channels, double frequency, int sampleRate, int16_t amplitude) {
  std::vector<int16_t> out;
  out.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int i = 0; i < frames; ++i) {
    const double value = std::sin(2.0 * M_PI * frequency * i / sampleRate) * amplitude;
    for (int c = 0; c < channels; ++c) out.push_back(static_cast<int16_t>(std::lround(value)));
  }
  return out;
}

// Searches the folders of PATH in order, anew on each call. An unset PATH falls back to the two
// usual folders, and an empty entry means the current folder, as in a shell.
std::string FfmpegProgram() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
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
  // An error here is not reported by itself: ffmpeg then cannot open its output and ends with a
  // code other than 0.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Without standard input ffmpeg cannot stop to ask a question, and -y lets it replace an earlier
  // output.
  std::vector<std::string> all{"-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  ChildProcess child(program, all, ".");
  if (!child.Started()) return false;
  if (!child.WaitFor(std::chrono::seconds(60))) return false;
  return child.ExitCode() == 0;
}

bool ConvertSoundFile(const std::string& inputPath, const std::string& outputPath) {
  std::vector<std::string> arguments{"-i", inputPath};
  // The comparison is case-sensitive. Other extensions, such as flac, get no codec argument, so
  // ffmpeg picks the encoder from the output name.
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
  // The audio-only stream has a fixed length of 0.3 seconds; the sizes, rate and frame count of
  // the spec are not used for it.
  if (!spec.withVideo)
    return RunFfmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=0.3", "-c:a", "mp2", "-f", "mpeg",
                      outputPath});
  std::ostringstream source;
  source << "testsrc=size=" << spec.width << "x" << spec.height << ":rate=" << spec.framesPerSecond;
  // The test source has no end of its own, so -frames:v is what stops the run. A key picture comes
  // at least every 5 pictures, and without B pictures the stored order is the display order.
  return RunFfmpeg({"-f", "lavfi", "-i", source.str(), "-frames:v", std::to_string(spec.frames), "-c:v",
                    "mpeg1video", "-g", "5", "-bf", "0", "-f", "mpeg", outputPath});
}

bool WriteSampleSounds(const std::string& root) {
  static const char* const kInterfaceSounds[] = {
      "iDuelWindow",   "iDuelStart",    "iTitle",    "iButtonMove", "iButtonClick",
      "iButtonError",  "iCreateWindow", "iRepair",   "iWhisper",    "iFMSGAlert",
      "iFMailAlert",   "iFLogInAlert",  "iEvent3min", "iEventStart"};
  std::filesystem::create_directories(std::filesystem::path(root) / "Data" / "Sound");
  double frequency = 330.0;
  for (const char* name : kInterfaceSounds) {
    // A tenth of a second (2205 of 22050 samples). Each name gets its own pitch, from 330 Hz up in
    // steps of 40, so the sounds can be told apart by ear.
    WavSpec spec;
    spec.sampleRate = 22050;
    spec.samples = SineSamples(2205, 1, frequency, 22050, 6000);
    ReplaceFileBytes(std::filesystem::path(root) / "Data" / "Sound" / (std::string(name) + ".wav"), WriteWav(spec));
    frequency += 40.0;
  }
  // The WAV files are already in place here and stay there when the result is false.
  if (FfmpegProgram().empty()) return false;
  // The small world's track.
  if (!WriteToneMp3((std::filesystem::path(root) / "Data" / "Music" / "Dungeon.mp3").string(), 3.0, 165.0)) return false;
  return WriteToneMp3((std::filesystem::path(root) / "Data" / "Music" / "login_theme.mp3").string(), 3.0, 220.0);
}

bool WriteSampleLoginVideo(const std::string& root) {
  // Tested before the folder is made, so a machine without ffmpeg gets no empty folder.
  if (FfmpegProgram().empty()) return false;
  const std::filesystem::path folder = std::filesystem::path(root) / "Data" / "Engine";
  std::filesystem::create_directories(folder);
  return RunFfmpeg({"-f", "lavfi", "-i",
                    "gradients=size=640x360:rate=25:speed=0.01:n=3:c0=0x0b1430:c1=0x2c3f7a:c2=0x5a3420:x0=0:y0=0:"
                    "x1=640:y1=360:seed=3",
                    "-frames:v", "150", "-c:v", "mpeg1video", "-q:v", "5", "-g", "25", "-bf", "0", "-f", "mpeg",
                    (folder / "bg_login.mpg").string()});
}

}  // namespace qx::test
