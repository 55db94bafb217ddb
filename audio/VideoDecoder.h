// Silent MPEG-1 videos (program stream files such as the login background)
// decoded frame by frame, in step with the time the caller gives.
#pragma once

namespace qx::video {

// A decoded frame in planar YUV 4:2:0; the field order is the one of the
// client's image description, so it goes straight to the image functions.
struct VideoFrame {
  int width = 0;
  int height = 0;
  int pixelFormat = 2;  // 2: planar YUV 4:2:0 (0 RGB, 1 RGBA)
  const unsigned char* yPlane = nullptr;
  const unsigned char* cbPlane = nullptr;
  const unsigned char* crPlane = nullptr;
  int yStride = 0;
  int cbStride = 0;
  int crStride = 0;
  double time = 0.0;  // presentation time in seconds
};

// A frame is due when its time is at most the play time plus this.
inline constexpr double kFrameDueSlack = 0.000001;

class IVideoDecoder {
 public:
  virtual ~IVideoDecoder() = default;
  // Plays on (a finished video starts again from its first frame).
  virtual void Play() = 0;
  virtual void Pause() = 0;
  // Paused on the first frame.
  virtual void Rewind() = 0;
  // Advances a playing video by dt seconds, decoding every frame that came due.
  virtual void Update(float dt) = 0;
  // Whether a new frame was decoded since the last call (and clears that).
  virtual bool TakeFrameChanged() = 0;
  // The current frame (planes owned by the decoder, valid until the next
  // decode, rewind or close); null before the first.
  virtual const VideoFrame* Frame() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Seconds; 0 when the file does not tell.
  virtual double Duration() const = 0;
  virtual bool IsFinished() const = 0;
  // Seconds of play time until the next frame comes due; 0 when the decoder
  // cannot tell or the video does not play (a caller then asks every frame).
  virtual double SecondsToNextFrame() const { return 0.0; }
};

}  // namespace qx::video
