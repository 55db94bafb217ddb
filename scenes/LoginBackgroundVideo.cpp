#include "scenes/LoginBackgroundVideo.h"

#include "audio/VideoPlayers.h"
#include "graphics/BackendImageShortcuts.h"

namespace qx::scenes {

namespace {

struct LoginVideoState {
  int handle = 0;
  client::graphics::ImageHandle image = 0;
  double playTime = 0.0;
  bool open = false;
  bool playing = false;
  bool loop = false;
  int width = 0;
  int height = 0;
};

LoginVideoState& VideoState() {
  static LoginVideoState state;
  return state;
}

client::graphics::ImageDesc DescribeFrame(const video::VideoFrame& frame) {
  client::graphics::ImageDesc desc;
  desc.width = frame.width;
  desc.height = frame.height;
  desc.format = client::graphics::kImageYuv420;
  desc.plane0 = frame.yPlane;
  desc.plane1 = frame.cbPlane;
  desc.plane2 = frame.crPlane;
  desc.pitch0 = frame.yStride;
  desc.pitch1 = frame.cbStride;
  desc.pitch2 = frame.crStride;
  return desc;
}

}  // namespace

bool LoginBackgroundVideo::Open(const std::string& path) {
  Close();
  LoginVideoState& state = VideoState();
  state.handle = video::OpenVideoPlayer(path);
  if (state.handle == 0) return false;
  const video::VideoFrame* frame = video::GetVideoFrame(state.handle);
  if (frame != nullptr) state.image = client::graphics::CreateBackendImage(DescribeFrame(*frame));
  if (state.image == 0) {
    // Without an image there is nothing to show: the scene takes its 3D background.
    Close();
    return false;
  }
  video::TakeVideoFrameChanged(state.handle);
  state.width = video::GetVideoWidth(state.handle);
  state.height = video::GetVideoHeight(state.handle);
  state.open = true;
  return true;
}

bool LoginBackgroundVideo::IsOpen() { return VideoState().open; }

void LoginBackgroundVideo::SetLoop(bool loop) { VideoState().loop = loop; }

void LoginBackgroundVideo::Play() {
  LoginVideoState& state = VideoState();
  if (!state.open) return;
  video::PlayVideo(state.handle);
  state.playing = true;
}

bool LoginBackgroundVideo::Advance(double seconds) {
  LoginVideoState& state = VideoState();
  if (!state.open || !state.playing || !(seconds > 0.0)) return false;
  state.playTime += seconds;
  video::UpdateVideo(state.handle, static_cast<float>(seconds));
  bool uploaded = false;
  if (video::TakeVideoFrameChanged(state.handle)) {
    if (const video::VideoFrame* frame = video::GetVideoFrame(state.handle); frame != nullptr) {
      client::graphics::UpdateBackendImage(state.image, DescribeFrame(*frame));
      uploaded = true;
    }
  }
  if (!video::IsVideoFinished(state.handle)) return uploaded;
  if (state.loop) {
    // Rewinding decodes the first frame again; it is shown from the next advance.
    video::RewindVideo(state.handle);
    video::PlayVideo(state.handle);
    state.playTime = 0.0;
  } else {
    state.playing = false;
  }
  return uploaded;
}

void LoginBackgroundVideo::Draw(float x, float y, float width, float height) {
  const LoginVideoState& state = VideoState();
  if (!state.open) return;
  client::graphics::DrawBackendImage(state.image, x, y, width, height);
}

void LoginBackgroundVideo::Close() {
  LoginVideoState& state = VideoState();
  if (state.image != 0) client::graphics::DestroyBackendImage(state.image);
  if (state.handle != 0) video::CloseVideoPlayer(state.handle);
  state = LoginVideoState{};
}

int LoginBackgroundVideo::Width() { return VideoState().width; }
int LoginBackgroundVideo::Height() { return VideoState().height; }
bool LoginBackgroundVideo::IsPlaying() { return VideoState().playing; }
double LoginBackgroundVideo::PlayTime() { return VideoState().playTime; }
client::graphics::ImageHandle LoginBackgroundVideo::Image() { return VideoState().image; }

VideoCoverRect CoverWindowWithVideo(int windowWidth, int windowHeight, int videoWidth, int videoHeight) {
  const float w = static_cast<float>(windowWidth);
  const float h = static_cast<float>(windowHeight);
  if (windowWidth <= 0 || windowHeight <= 0 || videoWidth <= 0 || videoHeight <= 0) return {0.0f, 0.0f, w, h};
  const float aspect = static_cast<float>(videoWidth) / static_cast<float>(videoHeight);
  if (aspect > w / h) return {(w - aspect * h) / 2.0f, 0.0f, aspect * h, h};
  return {0.0f, (h - w / aspect) / 2.0f, w, w / aspect};
}

}  // namespace qx::scenes
