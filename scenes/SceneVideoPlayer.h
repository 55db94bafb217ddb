// The one video player a scene shows its full-screen background video with:
// a player of the video table (audio/VideoPlayers) that decodes the file on
// a worker thread, joined to a backend image that holds the current frame
// for drawing. The
// login scene opens its background video here, loops it, advances it every
// frame and closes it when it leaves. Main thread only (the image is a GL
// object).
#pragma once

#include <string>

#include "graphics/GraphicsBackendServices.h"

namespace qx::scenes {

class SceneVideoPlayer {
 public:
  SceneVideoPlayer() = default;
  SceneVideoPlayer(const SceneVideoPlayer&) = delete;
  SceneVideoPlayer& operator=(const SceneVideoPlayer&) = delete;
  ~SceneVideoPlayer();

  // Closes any open video, then opens the file with its first frame in the
  // image; true when both exist (open and paused, elapsed 0). Otherwise
  // everything is released and the player stays closed.
  bool Open(const std::string& path);
  // Destroys the image and the player and clears every field.
  void Close();
  // Starts the video; false when none is open.
  bool Play();
  void Pause();
  // Back to the first frame, paused, elapsed 0; the image shows that frame.
  void Rewind();
  // Back to the first frame, elapsed 0, the image shows it, and playing.
  void Restart();
  void SetLoop(bool loop) { loop_ = loop; }
  // Advances a playing video by the frame time; a new decoded frame goes
  // into the image (true then). With loop set it starts again once the
  // elapsed time reaches the duration or the player reports its end;
  // without loop it stops on its last frame.
  bool Update(double seconds);
  // Seconds of play until Update can bring a new picture (the next frame
  // or a loop's start); 0 when the player cannot tell or nothing plays.
  double SecondsToNextPicture() const;
  // The current frame over the rectangle, in the current projection's units.
  void Draw(float x, float y, float width, float height) const;

  // The frame size and the length in seconds from the player; 0 when closed.
  int Width() const;
  int Height() const;
  double Duration() const;
  // Open and the player reports its end.
  bool IsFinished() const;
  bool IsOpen() const { return open_; }
  bool IsPlaying() const { return playing_; }
  bool IsLooping() const { return loop_; }
  // Playing time since the last open, rewind or restart.
  double Elapsed() const { return elapsed_; }
  client::graphics::ImageHandle Image() const { return image_; }

 private:
  // Uploads the player's current frame into the image, when there is one.
  bool RefreshImage();

  int player_ = 0;
  client::graphics::ImageHandle image_ = 0;
  double elapsed_ = 0.0;
  bool open_ = false;
  bool playing_ = false;
  bool loop_ = false;
};

// The process-wide player.
SceneVideoPlayer& GetSceneVideoPlayer();

// At exit: closes the scene's player, then every player of the video table.
void ShutdownSceneVideo();

}  // namespace qx::scenes
