// A video decoder that decodes on a worker thread of its own: the worker runs
// the FFmpeg decoder a few pictures ahead of the play time and converts each
// to RGBA, the format the image upload takes, so the calling thread only takes
// the picture that came due and uploads it. The pictures and the times they
// come at are those of the decoder on the calling thread: a picture that is
// due and not ready yet is waited for, never skipped or shown early.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/FfmpegVideoDecoder.h"

namespace qx::video {

class WorkerVideoDecoder final : public IVideoDecoder {
 public:
  // Takes an open decoder (paused on its first frame, as Open leaves it),
  // shows that frame and starts the worker on the frames after it.
  explicit WorkerVideoDecoder(std::unique_ptr<FfmpegVideoDecoder> decoder);
  // Stops the worker and waits for it to end.
  ~WorkerVideoDecoder() override;
  WorkerVideoDecoder(const WorkerVideoDecoder&) = delete;
  WorkerVideoDecoder& operator=(const WorkerVideoDecoder&) = delete;

  void Play() override;
  void Pause() override;
  void Rewind() override;
  void Update(float dt) override;
  bool TakeFrameChanged() override;
  // An RGBA frame (pixelFormat 1, the pixels in the first plane).
  const VideoFrame* Frame() const override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  double Duration() const override { return duration_; }
  bool IsFinished() const override { return finished_; }
  double SecondsToNextFrame() const override;
  // How often taking a picture woke the worker to make more (it makes them
  // in runs, not one a take).
  uint64_t WorkerWakes();
  // Whether the worker sleeps (its queue full, or the stream at its end).
  bool WorkerWaiting();

 private:
  // A converted picture, or the end of the stream where the next would be.
  struct Picture {
    int64_t index = 0;
    bool end = false;
    std::vector<uint8_t> rgba;
  };

  void Work();
  // Converts the decoder's current frame into rgba (sized here).
  void Convert(std::vector<uint8_t>& rgba) const;
  // Waits for the next picture of the worker and takes it.
  Picture TakeNext();
  // Puts a picture's pixels back for the worker to fill again.
  void Recycle(std::vector<uint8_t> rgba);
  // Shows the picture: its pixels become the frame's.
  void Show(Picture& picture);
  // The worker drops what it made and starts from the first frame, which is
  // waited for and shown (a stream that gives none again keeps its last
  // picture, and the next update ends it).
  void RestartFromTheStart();

  // Touched by the worker alone once it runs.
  std::unique_ptr<FfmpegVideoDecoder> decoder_;

  std::mutex mutex_;
  std::condition_variable workerWake_;
  std::condition_variable pictureReady_;
  // Guarded by mutex_: the pictures made and not yet taken, in order; pixel
  // buffers free for the worker; a restart asked for by counting up; the stop.
  std::deque<Picture> made_;
  std::vector<std::vector<uint8_t>> spare_;
  uint64_t restarts_ = 0;
  uint64_t workerWakes_ = 0;
  bool workerWaiting_ = false;
  bool workerEnded_ = false;
  bool stop_ = false;
  std::thread worker_;

  // The calling thread's.
  std::vector<uint8_t> shown_;
  VideoFrame frame_;
  int64_t nextIndex_ = 1;
  double frameRate_ = 0.0;
  double elapsed_ = 0.0;
  double duration_ = 0.0;
  int width_ = 0;
  int height_ = 0;
  bool playing_ = false;
  bool finished_ = false;
  bool frameChanged_ = false;
};

// A decoder opened on path that decodes on a worker; null when the open fails.
std::unique_ptr<IVideoDecoder> CreateWorkerVideoDecoder(const std::string& path);

}  // namespace qx::video
