// The ambient-occlusion, FXAA, bloom and atmosphere passes computed on the processor for a
// small input, written from the algorithms the passes implement (not from
// their shader text), so that a pixel test can hold the shaders' pictures:
// one kernel sample or one edge step changed in a shader moves its picture
// away from these.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qx::test {

// The inputs of the occlusion pass at the scene's size (width × height):
// the depth buffer (row 0 at the bottom, as glReadPixels gives it), the
// projection (column-major), the kernel and the 4 × 4 rotation texture, and
// the settings the pass reads.
struct AmbientOcclusionInput {
  int width = 0;
  int height = 0;
  std::vector<float> depth;
  std::array<float, 16> projection{};
  std::array<std::array<float, 3>, 16> kernel{};
  std::array<std::array<float, 3>, 16> noise{};
  float radius = 1.0f;
  float bias = 0.025f;  // the settings' bias; the pass scales it by the radius
  float strength = 1.0f;
};

// The factor the pass multiplies into each pixel of the scene (row 0 at the
// bottom): the occlusion at half size, each stage stored in 8 bits, blurred
// across and then down with the five-tap kernel, and read back at full size
// through a linear filter.
std::vector<float> AmbientOcclusionFactors(const AmbientOcclusionInput& input);

// The FXAA pass over an RGBA8 picture of size × size (row 0 at the bottom)
// with the client's edge thresholds and the given sharpness: RGB in 0..1.
std::vector<std::array<float, 3>> FxaaPicture(const std::vector<uint8_t>& rgba, int size, float sharpness);

// Bloom over an RGBA8 scene of size × size (row 0 at the bottom, size even)
// with the settings' threshold, radius and intensity, and the composite that
// adds it with nothing else on: the bright part at half size, blurred across
// and down twice with the five linearly filtered taps, read back at full size
// through a linear filter. RGB in 0..1.
std::vector<std::array<float, 3>> BloomPicture(const std::vector<uint8_t>& rgba, int size, float threshold,
                                               float radius, float intensity);

// The inputs of the atmosphere pass without its caustics and refraction:
// the depth buffer (row 0 at the bottom), the camera's inverse view-projection
// (column-major), its eye, the hero's place and the values the pass derives
// from the world's profile and the environment level.
struct AtmosphereInput {
  int width = 0;
  int height = 0;
  std::vector<float> depth;
  std::array<float, 16> inverseViewProjection{};
  std::array<float, 3> eye{};
  std::array<float, 3> hero{};
  std::array<float, 4> fog{};  // density, height density, height falloff, cap
  std::array<float, 3> grade{1.0f, 1.0f, 1.0f};
  std::array<float, 3> sky{};  // the sky tone of luminance 1
  std::array<float, 3> fogColor{};
  float perspective = 0.0f;
};

// The atmosphere over an RGBA8 picture of the input's size (row 0 at the
// bottom): the scene multiplied by the aerial tint, the grade and the
// fog's transmission, and lit by the fog's colour. RGB in 0..1.
std::vector<std::array<float, 3>> AtmospherePicture(const std::vector<uint8_t>& rgba, const AtmosphereInput& input);

}  // namespace qx::test
