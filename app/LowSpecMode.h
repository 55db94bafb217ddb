// Low-spec mode: decided once after the GL context exists, then answered by
// small getters that give the normal value while the mode is off.
#pragma once

#include <cstddef>
#include <string_view>

namespace qx::client {

// Decides once, after the GL context exists, whether low-spec mode is on, from
// the renderer and version texts, the dedicated video memory in MiB and
// whether the renderer is the generic software one; reads the [LOWSPEC]
// limits when it is on and logs the outcome.
void DecideLowSpecMode(std::string_view renderer, std::string_view version, unsigned videoMemoryMiB,
                       bool softwareRenderer);

// True when the hardware counts as low-end; the reason goes into the buffer
// (cut to its size). Empty texts count as absent.
bool ClassifyGpuForLowSpec(std::string_view renderer, std::string_view version, unsigned videoMemoryMiB,
                           bool softwareRenderer, char* reason, std::size_t reasonSize);

// True when word occurs in text ignoring case; only the first 255 bytes of
// the text and 63 of the word count. A null text or word gives false.
bool ContainsNoCase(const char* text, const char* word);

// ---- Getters: the [LOWSPEC] value while the mode is on, else the normal one --

bool IsLowSpecActive();
// -1 while off.
int LowSpecRenderLevel();
// The frame-rate cap; 0 while off.
int LowSpecFpsLimit();
// 200 while off.
int LowSpecMaxEffects();
// 3000 while off.
int LowSpecMaxParticles();
// 500 while off.
int LowSpecMaxJoints();
bool IsLowSpecGrassDisabled();
bool IsLowSpecClothDisabled();
bool IsLowSpecDynamicLightDisabled();
bool IsLowSpecLeavesDisabled();
// 0 while off.
float LowSpecPlayerDistance();

// Back to undecided (tests decide again).
void ResetLowSpecMode();

}  // namespace qx::client
