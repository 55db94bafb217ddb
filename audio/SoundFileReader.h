// Sound files (WAV, FLAC, OGG, MP3) decoded by libsndfile over a data file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/PcmBuffer.h"
#include "platform/DataFileSystem.h"

struct sf_private_tag;

namespace qx::audio {

// Longest sound decoded in full (about six minutes at 48 kHz): a file that
// expands beyond it is refused instead of filling memory.
inline constexpr size_t kMaxDecodedFrames = size_t{1} << 24;
// Sample rates a sound file may declare.
inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 768000;

class SoundFileReader {
 public:
  SoundFileReader() = default;
  ~SoundFileReader();
  SoundFileReader(const SoundFileReader&) = delete;
  SoundFileReader& operator=(const SoundFileReader&) = delete;

  // Opens path through the data-file system; an AudioResult.
  int Open(const std::string& path);
  // Takes an open file; an AudioResult.
  int Open(std::unique_ptr<client::data::IDataFile> file);
  void Close();
  bool IsOpen() const { return sound_ != nullptr; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // Reads up to count frames of Channels() interleaved floats; 0 at the end.
  size_t Read(float* frames, size_t count);
  // Back to the first frame.
  bool Rewind();

 private:
  std::unique_ptr<client::data::IDataFile> file_;
  sf_private_tag* sound_ = nullptr;
  int sampleRate_ = 0;
  int channels_ = 0;
};

// Decodes a whole file into stereo frames at targetRate. The buffer holds
// exactly the frames the decoder produced, whatever the header declared.
// An AudioResult; out is empty on failure.
int DecodeSoundFile(const std::string& path, int targetRate, PcmBuffer& out);
int DecodeSoundFile(std::unique_ptr<client::data::IDataFile> file, int targetRate, PcmBuffer& out);

}  // namespace qx::audio
