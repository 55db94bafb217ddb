// The one login background video: a looping MPEG-1 file played through the
// video players, its frames uploaded to a backend image and drawn across the
// login scene's window. Main thread only.
#pragma once

#include <string>

#include "graphics/GraphicsBackendServices.h"

namespace qx::scenes {

class LoginBackgroundVideo {
 public:
  // Closes any previous video and opens the file; true when both the player
  // and its image exist (the image holds the first frame).
  static bool Open(const std::string& path);
  static bool IsOpen();
  static void SetLoop(bool loop);
  static void Play();
  // Advances the play time and uploads a frame that came due (true then); at
  // the end it starts again when looping, else it stops on its last frame.
  static bool Advance(double seconds);
  // The current frame over the rectangle, in the current projection's units.
  static void Draw(float x, float y, float width, float height);
  // Closes the video and frees its image.
  static void Close();

  static int Width();
  static int Height();
  static bool IsPlaying();
  static double PlayTime();
  static client::graphics::ImageHandle Image();
};

// Where the video frame goes in a window of width x height: it covers the
// window keeping its aspect, the overflow cropped evenly on both sides; with
// any size 0 it fills the window from its corner.
struct VideoCoverRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};
VideoCoverRect CoverWindowWithVideo(int windowWidth, int windowHeight, int videoWidth, int videoHeight);

}  // namespace qx::scenes
