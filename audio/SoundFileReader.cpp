/*
 * Lets libsndfile read through the data-file system and decodes whole sounds for the mixer. The
 * Virtual callbacks turn libsndfile's requests into Vfs calls on the IDataFile passed as user
 * data. DecodeSoundFile opens a SoundFileReader, then feeds its chunks through one StereoResampler
 * until the reader returns no frames.
 */
#include "audio/SoundFileReader.h"

#include <sndfile.h>

#include <vector>

#include "audio/AudioResult.h"
#include "audio/DataFileVfs.h"

namespace qx::audio {

namespace {

using client::data::IDataFile;

IDataFile* FileOf(void* user) { return static_cast<IDataFile*>(user); }

sf_count_t VirtualLength(void* user) {
  int64_t size = 0;
  return VfsSize(FileOf(user), size) == kAudioOk ? size : -1;
}

// libsndfile expects the new absolute position back, not zero for success as with fseek: seeking
// to 44 from the start returns 44.
sf_count_t VirtualSeek(sf_count_t offset, int whence, void* user) {
  const int origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? 1 : whence == SEEK_END ? 2 : -1;
  if (VfsSeek(FileOf(user), offset, origin) != kAudioOk) return -1;
  int64_t position = 0;
  return VfsTell(FileOf(user), position) == kAudioOk ? position : -1;
}

sf_count_t VirtualRead(void* buffer, sf_count_t count, void* user) {
  int64_t read = 0;
  // The result code is not needed: libsndfile judges a read by the byte count, which starts at 0.
  VfsRead(FileOf(user), buffer, count, read);
  return read;
}

sf_count_t VirtualWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t VirtualTell(void* user) {
  int64_t position = 0;
  return VfsTell(FileOf(user), position) == kAudioOk ? position : -1;
}

constexpr size_t kChunkFrames = 4096;

}  // namespace

SoundFileReader::~SoundFileReader() { Close(); }

void SoundFileReader::Close() {
  // sf_close comes before file_.reset because libsndfile holds the raw file pointer for its
  // callbacks.
  if (sound_ != nullptr) sf_close(sound_);
  sound_ = nullptr;
  file_.reset();
  sampleRate_ = 0;
  channels_ = 0;
}

int SoundFileReader::Open(const std::string& path) {
  Close();
  std::unique_ptr<IDataFile> file;
  const int result = VfsOpen(path, file);
  if (result != kAudioOk) return result;
  return Open(std::move(file));
}

// On failure the reader ends up closed and the file passed in is destroyed; an earlier sound is
// closed in either case.
int SoundFileReader::Open(std::unique_ptr<IDataFile> file) {
  Close();
  if (!file || !file->IsOpen()) return kAudioDoesNotExist;
  file_ = std::move(file);
  static SF_VIRTUAL_IO io{VirtualLength, VirtualSeek, VirtualRead, VirtualWrite, VirtualTell};
  SF_INFO info{};
  sound_ = sf_open_virtual(&io, SFM_READ, &info, file_.get());
  if (sound_ == nullptr) {
    file_.reset();
    return kAudioFormatUnsupported;
  }
  // Below kMinSampleRate one decoded chunk would expand past the length cap
  // before the cap could be checked.
  if (info.channels <= 0 || info.channels > 256 || info.samplerate < kMinSampleRate ||
      info.samplerate > kMaxSampleRate) {
    Close();
    return kAudioFormatUnsupported;
  }
  // Decoders report clipped floats when asked; keeps wild files in -1..1.
  sf_command(sound_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sampleRate_ = info.samplerate;
  channels_ = info.channels;
  return kAudioOk;
}

size_t SoundFileReader::Read(float* frames, size_t count) {
  if (sound_ == nullptr || count == 0) return 0;
  const sf_count_t got = sf_readf_float(sound_, frames, static_cast<sf_count_t>(count));
  // A negative count is reported as 0, so callers see the same result as at the end.
  return got > 0 ? static_cast<size_t>(got) : 0;
}

bool SoundFileReader::Rewind() { return sound_ != nullptr && sf_seek(sound_, 0, SEEK_SET) == 0; }

int DecodeSoundFile(const std::string& path, int targetRate, PcmBuffer& out) {
  out.samples.clear();
  std::unique_ptr<IDataFile> file;
  const int result = VfsOpen(path, file);
  if (result != kAudioOk) return result;
  return DecodeSoundFile(std::move(file), targetRate, out);
}

int DecodeSoundFile(std::unique_ptr<IDataFile> file, int targetRate, PcmBuffer& out) {
  out.samples.clear();
  SoundFileReader reader;
  const int result = reader.Open(std::move(file));
  if (result != kAudioOk) return result;
  StereoResampler resampler(reader.SampleRate(), reader.Channels(), targetRate);
  // Read counts frames, not floats, so the chunk needs room for each channel: 4096 stereo frames
  // take 8192 floats.
  std::vector<float> chunk(kChunkFrames * static_cast<size_t>(reader.Channels()));
  // Sized by what the decoder gives, chunk by chunk: a header may declare
  // any number of frames.
  for (;;) {
    const size_t got = reader.Read(chunk.data(), kChunkFrames);
    if (got == 0) break;
    resampler.Push(chunk.data(), got, out.samples);
    // Checked after each chunk, so the buffer can pass the cap by one chunk's output at most: 4096
    // frames at 1000 Hz become about 196608 at 48 kHz.
    if (out.FrameCount() > kMaxDecodedFrames) {
      out.samples = {};
      return kAudioTooLong;
    }
  }
  if (out.samples.empty()) return kAudioNoData;
  // Growing by push_back can leave spare capacity, which a cached sound would hold for as long as
  // it lives.
  out.samples.shrink_to_fit();
  return kAudioOk;
}

}  // namespace qx::audio
