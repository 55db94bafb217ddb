/*
 * Joins a decoding player to a drawable image: Open creates both, Update advances the decoder and
 * uploads a changed picture, and Draw shows whatever was uploaded last. open_ is set only once
 * both handles exist, and the playback calls do nothing without it. Open leaves the video paused
 * and, through Close, clears the loop flag, so SetLoop and Play have to come after it.
 */
#include "scenes/SceneVideoPlayer.h"

#include <algorithm>

#include "app/DataFileFault.h"
#include "audio/VideoPlayers.h"
#include "graphics/BackendImageShortcuts.h"
#include "platform/ClientLogWrite.h"

namespace qx::scenes {

namespace {

// Passes on the frame's planes and strides as they stand, without converting pixels, so the
// description is meant for immediate use while the frame is current.
client::graphics::ImageDesc DescribeFrame(const video::VideoFrame& frame) {
  client::graphics::ImageDesc desc;
  desc.width = frame.width;
  desc.height = frame.height;
  // The scene's player hands RGBA pictures converted on its worker; a
  // player decoding on this thread hands its YUV planes.
  desc.format = frame.pixelFormat == 1   ? client::graphics::kImageRgba
                : frame.pixelFormat == 0 ? client::graphics::kImageRgb
                                         : client::graphics::kImageYuv420;
  desc.plane0 = frame.yPlane;
  desc.plane1 = frame.cbPlane;
  desc.plane2 = frame.crPlane;
  desc.pitch0 = frame.yStride;
  desc.pitch1 = frame.cbStride;
  desc.pitch2 = frame.crStride;
  return desc;
}

}  // namespace

SceneVideoPlayer::~SceneVideoPlayer() { Close(); }

bool SceneVideoPlayer::Open(const std::string& path) {
  Close();
  player_ = video::OpenVideoPlayerOnWorker(path);
  if (player_ == 0) {
    // The scene takes its other background; the log says which file failed and how.
    const client::DataFileFault fault = client::FindDataFileFault(path);
    ClientLogWrite("[VIDEO] %s %s; the scene shows its other background\r\n", path.c_str(),
                   fault == client::DataFileFault::kMissing ? "is missing"
                   : fault == client::DataFileFault::kEmpty ? "is empty"
                                                            : "cannot be played (damaged or not an MPEG-1 video)");
    return false;
  }
  // The picture's size and format come from a decoded frame, so the image can only be created once
  // the first one is there.
  if (const video::VideoFrame* frame = video::GetVideoFrame(player_); frame != nullptr)
    image_ = client::graphics::CreateBackendImage(DescribeFrame(*frame));
  // Close has zeroed image_ above, so this catches both a missing first frame and a failed image
  // creation.
  if (image_ == 0) {
    // Without an image there is nothing to show: the scene takes its other background.
    Close();
    return false;
  }
  open_ = true;
  playing_ = false;
  elapsed_ = 0.0;
  return true;
}

void SceneVideoPlayer::Close() {
  // The handles are tested separately because Open also calls this with a player but no image.
  if (image_ != 0) client::graphics::DestroyBackendImage(image_);
  if (player_ != 0) video::CloseVideoPlayer(player_);
  player_ = 0;
  image_ = 0;
  elapsed_ = 0.0;
  open_ = false;
  playing_ = false;
  loop_ = false;
}

bool SceneVideoPlayer::Play() {
  if (!open_) return false;
  video::PlayVideo(player_);
  playing_ = true;
  return true;
}

void SceneVideoPlayer::Pause() {
  if (!open_) return;
  video::PauseVideo(player_);
  playing_ = false;
}

void SceneVideoPlayer::Rewind() {
  if (!open_) return;
  video::RewindVideo(player_);
  playing_ = false;
  elapsed_ = 0.0;
  RefreshImage();
}

void SceneVideoPlayer::Restart() {
  if (!open_) return;
  video::RewindVideo(player_);
  elapsed_ = 0.0;
  // The first picture is uploaded before playing resumes, so a draw before the next Update does
  // not show the old last frame.
  RefreshImage();
  video::PlayVideo(player_);
  playing_ = true;
}

bool SceneVideoPlayer::RefreshImage() {
  // The rewind's report of a new frame is answered here, not by the next update.
  video::TakeVideoFrameChanged(player_);
  const video::VideoFrame* frame = video::GetVideoFrame(player_);
  if (frame == nullptr) return false;
  client::graphics::UpdateBackendImage(image_, DescribeFrame(*frame));
  return true;
}

bool SceneVideoPlayer::Update(double seconds) {
  // A frame time that is not positive (or not a number) would run the elapsed time backwards.
  if (!open_ || !playing_ || !(seconds > 0.0)) return false;
  video::UpdateVideo(player_, static_cast<float>(seconds));
  elapsed_ += seconds;
  bool uploaded = false;
  if (video::TakeVideoFrameChanged(player_)) {
    if (const video::VideoFrame* frame = video::GetVideoFrame(player_); frame != nullptr) {
      client::graphics::UpdateBackendImage(image_, DescribeFrame(*frame));
      uploaded = true;
    }
  }
  const double duration = Duration();
  // The time past the end is dropped: with a duration of 10 s and 10.02 s elapsed, the new round
  // starts at 0, not 0.02. A duration of 0 skips this test and leaves the loop to the player's own
  // end report below.
  if (loop_ && duration > 0.0 && duration <= elapsed_) {
    Restart();
    return true;
  }
  if (video::IsVideoFinished(player_)) {
    if (!loop_) {
      playing_ = false;
      // The final picture may have arrived in this same call, so the upload is still reported.
      return uploaded;
    }
    Restart();
    return true;
  }
  return uploaded;
}

double SceneVideoPlayer::SecondsToNextPicture() const {
  if (!open_ || !playing_) return 0.0;
  double next = video::GetVideoSecondsToNextFrame(player_);
  const double duration = Duration();
  // A loop's start can come before the next frame: with 0.04 s to the next frame, a 10 s duration
  // and 9.98 s elapsed, the answer is 0.02 s. A negative remainder becomes 0 below.
  if (loop_ && duration > 0.0) next = std::min(next, duration - elapsed_);
  return next > 0.0 ? next : 0.0;
}

void SceneVideoPlayer::Draw(float x, float y, float width, float height) const {
  if (!open_ || image_ == 0) return;
  client::graphics::DrawBackendImage(image_, x, y, width, height);
}

int SceneVideoPlayer::Width() const { return open_ ? video::GetVideoWidth(player_) : 0; }
int SceneVideoPlayer::Height() const { return open_ ? video::GetVideoHeight(player_) : 0; }
double SceneVideoPlayer::Duration() const { return open_ ? video::GetVideoDuration(player_) : 0.0; }
bool SceneVideoPlayer::IsFinished() const { return open_ && video::IsVideoFinished(player_); }

SceneVideoPlayer& GetSceneVideoPlayer() {
  // Built on the first call and destroyed at program exit, where the destructor runs Close again;
  // after ShutdownSceneVideo it finds zero handles and releases nothing.
  static SceneVideoPlayer player;
  return player;
}

void ShutdownSceneVideo() {
  // The scene's player goes first, while its handle is still valid in the table; after the table
  // is emptied, Close would pass on a handle that was already closed.
  GetSceneVideoPlayer().Close();
  video::CloseAllVideoPlayers();
}

}  // namespace qx::scenes
