// The video decoder on FFmpeg: the whole file in memory, the MPEG program
// stream demultiplexer over it and the MPEG-1 video decoder of its first
// video stream, single-threaded, on the caller's thread. Audio is ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/VideoDecoder.h"

struct AVFormatContext;
struct AVIOContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace qx::video {

class FfmpegVideoDecoder final : public IVideoDecoder {
 public:
  FfmpegVideoDecoder() = default;
  ~FfmpegVideoDecoder() override;
  FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
  FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

  // Reads the file whole (a game path, resolved in the game folder) and
  // opens it paused on its first frame; false on any failure.
  bool Open(const std::string& path);
  // The same over bytes already in memory.
  bool OpenBytes(std::vector<uint8_t> bytes);
  void Close();

  void Play() override;
  void Pause() override;
  void Rewind() override;
  void Update(float dt) override;
  bool TakeFrameChanged() override;
  const VideoFrame* Frame() const override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Duration() const override { return duration_; }
  bool IsFinished() const override { return finished_; }
  double SecondsToNextFrame() const override;

  // Decodes the next frame into Frame(), whatever the play time (a caller
  // that keeps its own clock steps the video with it); false at the end.
  bool DecodeNextFrame() { return DecodeFrame(true); }
  // Frames a second.
  double FrameRate() const { return frameRate_; }

 private:
  static int ReadBytes(void* opaque, uint8_t* buffer, int size);
  static int64_t SeekBytes(void* opaque, int64_t offset, int whence);
  bool Ready() const { return codec_ != nullptr; }
  bool DecodeFrame(bool changed);
  bool ResetStreams();
  // Back to the first frame, the clock at 0.
  void RestartFromTheStart();
  // The time of the next frame: frames decoded so far over the frame rate.
  double NextFrameTime() const;

  std::vector<uint8_t> fileBytes_;
  size_t readPosition_ = 0;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* current_ = nullptr;
  AVFrame* next_ = nullptr;
  int streamIndex_ = -1;
  double frameRate_ = 0.0;
  int64_t framesDecoded_ = 0;
  bool demuxEnded_ = false;
  bool decoderDrained_ = false;
  VideoFrame frame_;
  double elapsed_ = 0.0;
  double duration_ = 0.0;
  int width_ = 0;
  int height_ = 0;
  bool playing_ = false;
  bool finished_ = false;
  bool hasFrame_ = false;
  bool frameChanged_ = false;
};

// A new decoder opened on path; null when the open fails.
std::unique_ptr<IVideoDecoder> CreateVideoDecoder(const std::string& path);

}  // namespace qx::video
