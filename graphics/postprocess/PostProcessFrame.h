// The post-processed frame: the gate that decides whether a frame runs
// through it, the bracket BeginScene / EndScene around the world, the scene
// targets with their format fallbacks, the reduced render size of upscaling
// and the frame state the passes share.
#pragma once

#include <array>
#include <cstdint>

namespace qx::client::graphics {

// An off-screen colour target; a failed allocation leaves size and format 0.
struct ColorTarget {
  uint32_t framebuffer = 0;
  uint32_t texture = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t internalFormat = 0;
};

struct PostProcessFrameState {
  bool sceneActive = false;
  bool upscaleActive = false;
  bool targetsFailed = false;
  bool depthTextureFailed = false;
  // The failure of a latched frame has been logged once.
  bool latchedFailureLogged = false;
  int previousFramebuffer = 0;
  std::array<int, 4> savedViewport{};
  int renderWidth = 0;
  int renderHeight = 0;
  uint32_t colorInternalFormat = 0;
  uint32_t colorFormat = 0;
  uint32_t colorType = 0;
  const char* colorFormatName = "Uninitialized";
  bool hdr = false;
  uint32_t frameCounter = 0;
  std::array<float, 16> projectionMatrix{};
  float characterFocusDepth = 0.0f;
  bool shadowCaptureActive = false;
  uint32_t lastSceneGateLog = 0;
  uint32_t lastActiveLog = 0;
  uint32_t lastFinalLog = 0;
  bool activeLogged = false;
  bool finalLogged = false;
  bool gateLogged = false;
  std::array<int, 4> lastGateValues{};

  // The scene target.
  uint32_t sceneFramebuffer = 0;
  uint32_t sceneColorTexture = 0;
  uint32_t sceneDepthTexture = 0;
  uint32_t sceneDepthRenderbuffer = 0;
  bool sceneFormatChosen = false;
  int allocatedWidth = 0;
  int allocatedHeight = 0;

  ColorTarget compositeTarget;
  ColorTarget antiAliasTarget;
  ColorTarget upscaleTarget;
  // At exactly twice the render size the enlarged picture lies in four
  // layers of a 2D array texture at the render size plus one (one layer per
  // quarter of a 2 x 2 block); upscaleTarget then holds the sharpened
  // picture where the driver sharpens by blocks, and is not made otherwise.
  ColorTarget upscaleQuarters;
};

// The one frame state (main thread only).
PostProcessFrameState& GetPostProcessFrameState();

// The render size of an upscale mode 1..4 for a viewport size: the size
// divided by 1.3, 1.5, 1.7 or 2.0, rounded up, at least 1; mode 0 keeps it.
int UpscaledRenderSize(int size, int upscaleMode);

// Whether this frame runs post-processed: the PostProcessEnable setting on
// the modern backend with no frame-diagnostic stage (0, or 100 and above).
// Applies the Anisotropy setting on every call.
bool PostProcessSceneGate(int stage, bool supportsModernBackend);
// Starts the post-processed frame; true when the world now draws into the
// scene target.
bool BeginScene();
// BeginScene with the viewport set to the whole window first.
bool BeginSceneOverWindow(int windowWidth, int windowHeight);
// Finishes it through the passes to the window; nothing without a scene.
void EndScene();
// Allocates or resizes the scene target and binds it.
bool CreateSceneTargets(int width, int height);
// Makes a colour target of that size and format, reused when unchanged;
// leaves its framebuffer bound.
bool EnsureColorTarget(ColorTarget& target, int width, int height, uint32_t internalFormat, uint32_t format,
                       uint32_t type);
// Makes the four-layer RGBA8 target of the enlargement at exactly twice the
// render size, each layer on its own colour attachment, reused when
// unchanged; leaves its framebuffer bound.
bool EnsureQuarterTarget(ColorTarget& target, int width, int height);
// A scene of this frame is being drawn into the scene target.
bool IsPostProcessSceneActive();

// Deletes every GL object of the frame and forgets the frame state and the
// current settings (the fast exit, and tests between contexts).
void ShutdownPostProcessing();

// Makes the next build of the composite program fail, as a driver that
// rejects it would (tests of the latch).
void ForceCompositeBuildFailureForTest();

}  // namespace qx::client::graphics
