// Decoded sound data at the mixer's rate, and the converter that brings any
// decoder output (any rate, any channel count) there.
#pragma once

#include <cstddef>
#include <vector>

namespace qx::audio {

// Interleaved stereo float frames at the mixer's sample rate.
struct PcmBuffer {
  std::vector<float> samples;
  size_t FrameCount() const { return samples.size() / 2; }
};

// Turns interleaved frames of one rate and channel count into stereo frames
// at another rate (linear interpolation), chunk after chunk of one stream:
// the chunks join without a seam. Mono plays on both sides; of more than two
// channels the first two are kept.
class StereoResampler {
 public:
  StereoResampler(int sourceRate, int sourceChannels, int targetRate);
  // Appends the converted frames of count input frames to out.
  void Push(const float* frames, size_t count, std::vector<float>& out);
  // Starts over, as at the beginning of a stream.
  void Reset();

 private:
  void Frame(const float* frame, float& left, float& right) const;

  int channels_;
  double step_;
  double position_ = 0.0;
  float lastLeft_ = 0.0f;
  float lastRight_ = 0.0f;
};

}  // namespace qx::audio
