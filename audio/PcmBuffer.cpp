#include "audio/PcmBuffer.h"

#include <cmath>

namespace qx::audio {

StereoResampler::StereoResampler(int sourceRate, int sourceChannels, int targetRate)
    : channels_(sourceChannels > 0 ? sourceChannels : 1),
      step_(sourceRate > 0 && targetRate > 0 ? static_cast<double>(sourceRate) / targetRate : 1.0) {}

void StereoResampler::Reset() {
  position_ = 0.0;
  lastLeft_ = 0.0f;
  lastRight_ = 0.0f;
}

namespace {
// Float sound files may hold any value, NaN and infinities included; the mix
// must only ever see -1..1.
float Sane(float value) {
  if (!(value >= -1.0f)) return value > 1.0f ? 1.0f : (value < -1.0f ? -1.0f : 0.0f);
  return value > 1.0f ? 1.0f : value;
}
}  // namespace

void StereoResampler::Frame(const float* frame, float& left, float& right) const {
  left = Sane(frame[0]);
  right = channels_ >= 2 ? Sane(frame[1]) : left;
}

void StereoResampler::Push(const float* frames, size_t count, std::vector<float>& out) {
  if (count == 0) return;
  const double last = static_cast<double>(count - 1);
  // position_ lies in [-1, count): below 0 it falls between the previous
  // chunk's last frame and this chunk's first.
  while (position_ <= last) {
    const double whole = std::floor(position_);
    const float fraction = static_cast<float>(position_ - whole);
    const long index = static_cast<long>(whole);
    float aLeft, aRight, bLeft, bRight;
    if (index < 0) {
      aLeft = lastLeft_;
      aRight = lastRight_;
    } else {
      Frame(frames + static_cast<size_t>(index) * channels_, aLeft, aRight);
    }
    const size_t next = static_cast<size_t>(index + 1);
    if (next < count)
      Frame(frames + next * channels_, bLeft, bRight);
    else {
      bLeft = aLeft;
      bRight = aRight;
    }
    out.push_back(aLeft + (bLeft - aLeft) * fraction);
    out.push_back(aRight + (bRight - aRight) * fraction);
    position_ += step_;
  }
  Frame(frames + (count - 1) * channels_, lastLeft_, lastRight_);
  position_ -= static_cast<double>(count);
}

}  // namespace qx::audio
