// present_floor: what the GL driver alone costs the main thread to show the
// login scene's picture at the client's frame rate, with none of the client's
// own work. It opens a window of the client's size through the same platform
// layer and frame limiter, and every frame clears, draws one window-sized
// textured quad (the background video's), flushes and swaps; a 640 x 360 RGBA
// picture is uploaded into that texture at the video's 25 frames a second.
// It prints the processor share of the main thread and of the whole process
// (the driver's own rasterizer threads with it), the figures tools/idle_cpu.sh
// sets beside the client's. With "pictures" last it draws and swaps only on
// the frames that bring a new video picture, as the idle client does, so its
// whole process is the driver's cost of the client's picture rate; it then
// leaves the clear out, as the client does for its video picture (the quad
// covers every pixel opaquely and nothing tests depth), so the floor counts
// no work the client need not do.
//   present_floor [seconds] [width] [height] [pictures]  (defaults 20, 800, 600)
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FrameLimiter.h"
#include "graphics/GL.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"
#include "tools/ToolUsage.h"

namespace {

constexpr int kVideoWidth = 640;
constexpr int kVideoHeight = 360;
constexpr int kVideoFramesPerSecond = 25;
constexpr int kFramesPerSecond = 60;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

int ArgumentOr(int argc, char** argv, int index, int fallback) {
  if (argc <= index) return fallback;
  const int value = std::atoi(argv[index]);
  return value > 0 ? value : fallback;
}

void DrawQuad(int width, int height) {
  const GLfloat positions[8] = {0.0f, 0.0f, 0.0f, static_cast<GLfloat>(height), static_cast<GLfloat>(width),
                                static_cast<GLfloat>(height), static_cast<GLfloat>(width), 0.0f};
  const GLfloat coords[8] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, positions);
  glTexCoordPointer(2, GL_FLOAT, 0, coords);
  qx::gl::DrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: present_floor [seconds] [width] [height] [pictures]\n"
      "Shows the login scene's picture with the GL calls alone (defaults 20, 800, 600) and prints\n"
      "the main thread's processor share; with \"pictures\" it draws only the frames that bring a\n"
      "new video picture.\n";
  if (const auto answered = qx::tools::AnswerUsage(argc, argv, "present_floor", kUsage)) return *answered;
  if (argc > 5 || (argc == 5 && std::string(argv[4]) != "pictures")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  namespace platform = qx::client::platform;
  const int seconds = ArgumentOr(argc, argv, 1, 20);
  const int width = ArgumentOr(argc, argv, 2, 800);
  const int height = ArgumentOr(argc, argv, 3, 600);
  const bool newPicturesOnly = argc > 4 && std::string(argv[4]) == "pictures";

  platform::SdlWindow window;
  platform::WindowDesc desc;
  desc.clientWidth = width;
  desc.clientHeight = height;
  desc.title = u"present floor";
  if (!window.Create(desc)) {
    std::fprintf(stderr, "present_floor: no window (is there a display?)\n");
    return 1;
  }
  window.Show(1);
  platform::GLContextRequest request;
  request.versioned = true;
  std::string error;
  platform::GLContextHandle context = platform::CreateGLContext(window.NativeHandle(), request, error);
  if (context == nullptr || !qx::gl::LoadEntryPoints()) {
    std::fprintf(stderr, "present_floor: no OpenGL context: %s\n", error.c_str());
    return 1;
  }
  platform::SetGLSwapInterval(0);

  std::vector<unsigned char> picture(static_cast<size_t>(kVideoWidth) * kVideoHeight * 4, 96);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kVideoWidth, kVideoHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);

  qx::client::FrameLimiter limiter;
  const double periodMs = 1000.0 / kFramesPerSecond;
  const double wallStart = WallSeconds();
  const double cpuStart = ThreadSeconds();
  const double processStart = ProcessSeconds();
  long frames = 0;
  long videoFrames = 0;
  long presented = 0;
  while (WallSeconds() - wallStart < seconds) {
    // A new video picture whenever the video's clock passes a frame.
    const long due = frames * kVideoFramesPerSecond / kFramesPerSecond + 1;
    const bool newPicture = due > videoFrames;
    if (newPicture || !newPicturesOnly) {
      if (!newPicturesOnly) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      }
      if (newPicture) {
        videoFrames = due;
        picture[static_cast<size_t>(videoFrames) % picture.size()] ^= 0xff;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kVideoWidth, kVideoHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.data());
      }
      DrawQuad(width, height);
      glFlush();
      platform::SwapGLWindow(window.NativeHandle());
      ++presented;
    }
    ++frames;
    limiter.WaitForNextFrame(periodMs);
  }
  const double wall = WallSeconds() - wallStart;
  const double cpu = ThreadSeconds() - cpuStart;
  const double process = ProcessSeconds() - processStart;
  std::printf(
      "present floor (%dx%d, %.1f frames a second, %.1f presented, %ld video pictures): main thread %.2f %% of a "
      "core, process %.2f %% of a core\n",
      width, height, static_cast<double>(frames) / wall, static_cast<double>(presented) / wall, videoFrames,
      100.0 * cpu / wall, 100.0 * process / wall);
  glDeleteTextures(1, &texture);
  platform::ReleaseCurrentGLContext(window.NativeHandle());
  platform::DeleteGLContext(context);
  return 0;
}
