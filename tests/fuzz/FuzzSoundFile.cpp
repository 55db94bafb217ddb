// Random bytes as a sound file, as they are and behind a WAV header built
// from the first bytes (so most inputs reach the sample decoding), through
// the data-file callbacks and the decoder: a refused file leaves no PCM, an
// accepted one holds whole stereo frames within -1..1 and within the cap.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "audio/AudioResult.h"
#include "audio/SoundFileReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/MediaFixtureWriter.h"
#include "tests/support/MemoryDataFileSystem.h"

namespace {

using namespace qx::audio;

using qx::fuzz::ByteAt;
using qx::fuzz::Fail;

void Check(const std::vector<uint8_t>& bytes, int rate) {
  PcmBuffer pcm;
  const int result = DecodeSoundFile(std::make_unique<qx::test::MemoryDataFile>(bytes), rate, pcm);
  if (result != kAudioOk) {
    if (!pcm.samples.empty()) Fail("a refused file left samples behind");
    return;
  }
  if (pcm.samples.empty() || pcm.samples.size() % 2 != 0) Fail("an accepted file without whole stereo frames");
  if (pcm.FrameCount() > kMaxDecodedFrames) Fail("more frames than a sound may hold");
  for (float s : pcm.samples)
    if (!(s >= -1.0001f && s <= 1.0001f)) Fail("a sample outside -1..1");
}

}  // namespace

QX_FUZZ_TARGET(FuzzSoundFile)(const uint8_t* data, size_t size) {
  if (data == nullptr) size = 0;
  const std::vector<uint8_t> raw(data, data + size);
  Check(raw, 48000);

  qx::test::WavSpec spec;
  const int rates[] = {8000, 11025, 22050, 44100, 48000, 96000, 1, 0};
  spec.sampleRate = rates[ByteAt(data, size, 0) % 8];
  spec.channels = 1 + ByteAt(data, size, 1) % 3;
  spec.declaredFrames = (ByteAt(data, size, 2) & 1) != 0 ? 0xFFFFFFFFu / 8 : 0;
  std::vector<uint8_t> wav = qx::test::WriteWav(spec);
  if (size > 3) wav.insert(wav.end(), data + 3, data + size);
  Check(wav, 44100);
  return 0;
}
