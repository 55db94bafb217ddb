// Where the post-processed frame's time goes, pass by pass. While the timing
// is on, each mark waits for the driver to finish what was sent (glFinish)
// and adds the time since the previous mark to its pass, so the totals add up
// to the frame from BeginScene to the end of EndScene. Off (the default) a
// mark does nothing; on, the waits keep the driver from overlapping passes,
// so the totals are for finding the costly pass, not for the frame's time.
#pragma once

#include <array>
#include <cstdint>

namespace qx::client::graphics {

enum class PostPass : int {
  kScene,          // the world drawn into the scene target
  kSunShadows,     // the shadow maps and their receiver, inside the world
  kAtmosphere,     // the atmosphere's fog and tint, inside the world
  kWaterFog,       // the fog under a water surface, inside the world
  kObjectShadows,  // the object shadow pass at the end of the scene
  kSsao,
  kOutline,
  kDof,
  kBloom,
  kComposite,
  kFxaa,
  kEasu,
  kRcas,
  kCount
};

inline constexpr int kPostPassCount = static_cast<int>(PostPass::kCount);

struct PostPassTotals {
  std::array<double, kPostPassCount> seconds{};
  // The processor time of the whole process in each pass (the driver's
  // threads with it): the pass's work, which the machine's load moves less.
  std::array<double, kPostPassCount> cpuSeconds{};
  uint32_t frames = 0;  // the frames whose EndScene finished while timing
  // The fullscreen draws of those frames: on a software rasteriser each one
  // has its threads meet, whatever its size, so fewer draws is time saved.
  uint32_t draws = 0;
};

// Switches the timing on or off; either way the totals start again.
void SetPostPassTiming(bool on);
bool PostPassTimingOn();
// The frame's first mark: BeginScene, after which the scene is drawn.
void StartPostPassTimes();
// The end of a pass: its time since the previous mark.
void MarkPostPass(PostPass pass);
// One fullscreen draw of the frame (counted while the timing is on).
void CountPostDraw();
// The end of the frame's last pass (counts the frame).
void EndPostPassTimes();
const PostPassTotals& GetPostPassTotals();
// "scene", "sun_shadows", "ssao", ... (for counters and log lines).
const char* PostPassName(PostPass pass);

}  // namespace qx::client::graphics
