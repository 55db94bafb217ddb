// Where the lighting and material code of post-processing plugs into the
// scene shaders: shader injection, material uniforms and the test for
// material textures (no texture has a material until textures are
// classified).
#pragma once

#include <cstdint>

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// Compiles a lighting/material variant of source into shader (the plain
// source when the edit is refused or injection is off); true when it handled
// the compile, and the caller reads the status.
bool CompileInjectedShader(GLuint shader, GLenum type, const char* source);
// Looks up and caches the program's lighting and material uniforms.
void CachePbrUniforms(GLuint program);
// Sets the program's lighting and material uniforms for one draw.
void ApplyMaterialUniforms(GLuint program, int32_t boundTexture, bool lit, bool texturedOpaque,
                           const float* projection, const float* view, int blendMode, int extra);
// One skinned-model draw: its texture, matrices, model number and mesh, the
// chrome/oil/metal pass (0 plain), the character part (0 none, 1 skin,
// 2 armour, 3 weapon, 4 shield, 5 wing), the draw flags (bit 0 a character
// draw), the wing phase, the level glow and the item.
struct ModelMaterialInputs {
  int32_t texture = -1;
  bool textured = false;
  bool opaque = false;
  const float* projection = nullptr;
  const float* view = nullptr;
  int32_t model = 0;
  int32_t mesh = -1;
  int passKind = 0;
  int partKind = 0;
  int drawFlags = 0;
  float phase = 0.0f;
  float glow = 0.0f;
  int32_t item = -1;
  int blendMode = -1;
};
void ApplyModelMaterialUniforms(GLuint program, const ModelMaterialInputs& model);
// No frame has set up lights, materials or the effect pass: every injected
// program shades exactly as its classic text (each injected term is off).
bool InjectedShadingOff();
// The GPU ground's lights and packed tile materials.
void ApplyTerrainMaterialUniforms(GLuint program, const float* projection, const float* view);
// Materials are active and the texture is a ground tile with a surface code.
bool IsMaterialTexture(int32_t texture);
// The frame's character material level (0 while materials are off).
int MaterialCharacterLevel();

}  // namespace qx::client::graphics
