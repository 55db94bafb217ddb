// The GLSL texts that shader injection splices into the scene shaders: the
// lighting and material library (sun, dynamic lights, numbered surface
// materials, the metal/roughness shade by category), the per-kind texture
// slope and detail functions, and the effects block with its soft fade.
#pragma once

#include <string>

namespace qx::client::graphics {

// Uniforms, inputs and functions shared by every injected fragment shader.
extern const char* const kLightingLibraryText;
// The character look of the model shader: per-part body light, relief,
// specular, rim, weapon reflection, wing glow and wing alpha.
extern const char* const kCharacterLibraryText;
// The effects block: the sFx uniforms and sFxApply (colour, fog distance).
extern const char* const kEffectsBlockText;

// The terrain environment of the GPU ground: normals from the height map,
// ambient occlusion and relief, snow on flat ground and reflective water.
extern const char* const kTerrainEnvironmentLibraryText;

// sSlope and sPbrDetail over a 2D sampler of the host shader, or over one
// layer of a texture array.
std::string TextureSlopeFunctionsText(const char* sampler);
std::string TextureSlopeFunctionsText(const char* sampler, const char* layer);

}  // namespace qx::client::graphics
