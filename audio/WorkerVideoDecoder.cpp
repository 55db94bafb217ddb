#include "audio/WorkerVideoDecoder.h"

#include <utility>

#include "graphics/Yuv420ToRgba.h"
#include "platform/ThreadName.h"

namespace qx::video {

namespace {

// Pictures the worker makes ahead of the one shown: enough that the next due
// one is ready when a frame of the caller comes late, few enough to hold
// little memory (a picture of 640 x 360 is 900 KB). The worker fills the
// queue in runs: a take wakes it only when the queue is down to the last of
// them, so it is woken once for every few pictures (each wake of a sleeping
// thread costs the caller a system call), and it still has a whole picture's
// time to make the next.
constexpr size_t kPicturesAhead = 4;
constexpr size_t kRefillAt = 1;

}  // namespace

WorkerVideoDecoder::WorkerVideoDecoder(std::unique_ptr<FfmpegVideoDecoder> decoder) : decoder_(std::move(decoder)) {
  width_ = decoder_->Width();
  height_ = decoder_->Height();
  duration_ = decoder_->Duration();
  frameRate_ = decoder_->FrameRate();
  // The open showed the first frame without a change: so does this.
  decoder_->TakeFrameChanged();
  Convert(shown_);
  frame_.width = width_;
  frame_.height = height_;
  frame_.pixelFormat = 1;
  frame_.yPlane = shown_.data();
  frame_.yStride = width_ * 4;
  frame_.time = 0.0;
  worker_ = std::thread(&WorkerVideoDecoder::Work, this);
  // Named from here, so the name is there when the constructor returns.
  client::platform::NameThread(worker_, "qx-video");
}

WorkerVideoDecoder::~WorkerVideoDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  workerWake_.notify_all();
  worker_.join();
}

void WorkerVideoDecoder::Convert(std::vector<uint8_t>& rgba) const {
  const VideoFrame* frame = decoder_->Frame();
  rgba.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  if (frame == nullptr) return;
  client::graphics::ConvertYuv420ToRgba(frame->yPlane, frame->yStride, frame->cbPlane, frame->cbStride, frame->crPlane,
                                        frame->crStride, width_, height_, rgba.data());
}

void WorkerVideoDecoder::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  uint64_t restarts = restarts_;
  int64_t index = 1;  // the open decoded the first
  bool ended = false;
  for (;;) {
    workerWaiting_ = true;
    workerWake_.wait(lock, [&] { return stop_ || restarts != restarts_ || (!ended && made_.size() < kPicturesAhead); });
    workerWaiting_ = false;
    if (stop_) return;
    const bool restart = restarts != restarts_;
    restarts = restarts_;
    std::vector<uint8_t> rgba;
    if (!spare_.empty()) {
      rgba = std::move(spare_.back());
      spare_.pop_back();
    }
    lock.unlock();
    bool decoded = false;
    if (restart) {
      decoder_->Rewind();
      decoded = decoder_->TakeFrameChanged();
      index = 0;
    } else {
      decoded = decoder_->DecodeNextFrame();
    }
    if (decoded) Convert(rgba);
    lock.lock();
    if (restarts != restarts_) {
      // Asked to start again meanwhile: this picture belongs to the old run.
      spare_.push_back(std::move(rgba));
      continue;
    }
    ended = !decoded;
    workerEnded_ = ended;
    made_.push_back(Picture{index, ended, std::move(rgba)});
    if (decoded) ++index;
    pictureReady_.notify_all();
  }
}

WorkerVideoDecoder::Picture WorkerVideoDecoder::TakeNext() {
  std::unique_lock<std::mutex> lock(mutex_);
  pictureReady_.wait(lock, [&] { return !made_.empty(); });
  Picture picture = std::move(made_.front());
  made_.pop_front();
  // A worker still at work goes on by itself, and one at the stream's end
  // makes nothing more: only one sleeping for room is woken.
  const bool refill = workerWaiting_ && !workerEnded_ && made_.size() <= kRefillAt;
  if (refill) ++workerWakes_;
  lock.unlock();
  if (refill) workerWake_.notify_all();
  return picture;
}

uint64_t WorkerVideoDecoder::WorkerWakes() {
  std::lock_guard<std::mutex> lock(mutex_);
  return workerWakes_;
}

bool WorkerVideoDecoder::WorkerWaiting() {
  std::lock_guard<std::mutex> lock(mutex_);
  return workerWaiting_;
}

void WorkerVideoDecoder::Recycle(std::vector<uint8_t> rgba) {
  std::lock_guard<std::mutex> lock(mutex_);
  spare_.push_back(std::move(rgba));
}

void WorkerVideoDecoder::Show(Picture& picture) {
  std::swap(shown_, picture.rgba);
  Recycle(std::move(picture.rgba));
  frame_.yPlane = shown_.data();
  frame_.time = static_cast<double>(picture.index) / frameRate_;
  nextIndex_ = picture.index + 1;
  frameChanged_ = true;
}

void WorkerVideoDecoder::RestartFromTheStart() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++restarts_;
    for (Picture& old : made_) spare_.push_back(std::move(old.rgba));
    made_.clear();
  }
  workerWake_.notify_all();
  Picture first = TakeNext();
  if (first.end) {
    Recycle(std::move(first.rgba));
    frame_.time = 0.0;
    nextIndex_ = 0;
  } else {
    Show(first);
  }
  elapsed_ = 0.0;
}

void WorkerVideoDecoder::Update(float dt) {
  if (!playing_ || finished_ || !(dt > 0.0f)) return;
  elapsed_ += static_cast<double>(dt);
  while (static_cast<double>(nextIndex_) / frameRate_ <= elapsed_ + kFrameDueSlack) {
    Picture picture = TakeNext();
    if (picture.end) {
      Recycle(std::move(picture.rgba));
      playing_ = false;
      finished_ = true;
      return;
    }
    Show(picture);
  }
}

void WorkerVideoDecoder::Play() {
  if (finished_) {
    playing_ = false;
    finished_ = false;
    RestartFromTheStart();
  }
  playing_ = true;
}

void WorkerVideoDecoder::Pause() { playing_ = false; }

void WorkerVideoDecoder::Rewind() {
  playing_ = false;
  finished_ = false;
  RestartFromTheStart();
}

bool WorkerVideoDecoder::TakeFrameChanged() {
  const bool changed = frameChanged_;
  frameChanged_ = false;
  return changed;
}

const VideoFrame* WorkerVideoDecoder::Frame() const { return &frame_; }

double WorkerVideoDecoder::SecondsToNextFrame() const {
  if (!playing_ || finished_ || !(frameRate_ > 0.0)) return 0.0;
  const double due = static_cast<double>(nextIndex_) / frameRate_ - elapsed_;
  return due > 0.0 ? due : 0.0;
}

std::unique_ptr<IVideoDecoder> CreateWorkerVideoDecoder(const std::string& path) {
  auto decoder = std::make_unique<FfmpegVideoDecoder>();
  if (!decoder->Open(path)) return nullptr;
  return std::make_unique<WorkerVideoDecoder>(std::move(decoder));
}

}  // namespace qx::video
