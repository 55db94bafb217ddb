// Random bytes as a video file, as they are and behind the start of a real
// MPEG-1 program stream (so mutations reach the packets and pictures),
// opened, played, rewound and restarted: any frame handed out is planar
// YUV 4:2:0 with strides that cover its width, and time never runs ahead.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "audio/FfmpegVideoDecoder.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using qx::video::FfmpegVideoDecoder;
using qx::video::VideoFrame;

using qx::fuzz::Fail;

void CheckFrame(const FfmpegVideoDecoder& decoder, double elapsed) {
  const VideoFrame* frame = decoder.Frame();
  if (frame == nullptr) Fail("an open video without a frame");
  if (frame->pixelFormat != 2 || frame->width <= 0 || frame->height <= 0) Fail("a frame that is not YUV 4:2:0");
  if (frame->yStride < frame->width || frame->cbStride < (frame->width + 1) / 2 ||
      frame->crStride < (frame->width + 1) / 2)
    Fail("a stride shorter than its row");
  if (frame->yPlane == nullptr || frame->cbPlane == nullptr || frame->crPlane == nullptr) Fail("a missing plane");
  // Touch the last byte of every plane.
  volatile unsigned char sink = frame->yPlane[(frame->height - 1) * frame->yStride + frame->width - 1];
  sink = frame->cbPlane[((frame->height + 1) / 2 - 1) * frame->cbStride + (frame->width + 1) / 2 - 1];
  sink = frame->crPlane[((frame->height + 1) / 2 - 1) * frame->crStride + (frame->width + 1) / 2 - 1];
  (void)sink;
  if (frame->time > elapsed + 0.00001) Fail("a frame shown before its time");
}

void Run(std::vector<uint8_t> bytes, uint8_t steps) {
  FfmpegVideoDecoder decoder;
  if (!decoder.OpenBytes(std::move(bytes))) {
    if (decoder.Frame() != nullptr) Fail("a failed open left a frame");
    return;
  }
  CheckFrame(decoder, 0.0);
  decoder.Play();
  double elapsed = 0.0;
  for (int i = 0; i < 4 + steps % 8 && !decoder.IsFinished(); ++i) {
    const float dt = 0.02f * static_cast<float>(1 + (steps >> (i % 8) & 3));
    decoder.Update(dt);
    elapsed += dt;
    CheckFrame(decoder, elapsed);
  }
  decoder.Rewind();
  CheckFrame(decoder, 0.0);
  decoder.Play();
  decoder.Update(0.5f);
  CheckFrame(decoder, 0.5);
}

// A pack header and a system header of an MPEG program stream.
const uint8_t kStreamStart[] = {0x00, 0x00, 0x01, 0xBA, 0x21, 0x00, 0x01, 0x00, 0x01, 0x80, 0x1B, 0x91,
                                0x00, 0x00, 0x01, 0xBB, 0x00, 0x09, 0x80, 0x1B, 0x91, 0x04, 0xE1, 0xFF,
                                0xE0, 0xE0, 0x2E, 0x00, 0x00, 0x01, 0xE0};

}  // namespace

QX_FUZZ_TARGET(FuzzVideoFile)(const uint8_t* data, size_t size) {
  if (data == nullptr) size = 0;
  const uint8_t steps = size > 0 ? data[0] : 0;
  Run(std::vector<uint8_t>(data, data + size), steps);
  std::vector<uint8_t> framed(std::begin(kStreamStart), std::end(kStreamStart));
  framed.insert(framed.end(), data, data + size);
  Run(std::move(framed), steps);
  return 0;
}
