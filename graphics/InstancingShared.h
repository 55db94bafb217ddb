// What joint and sprite instancing share: the drawing state read from the
// bound compatibility layer, the instancing programs (own vertex stage, the
// immediate-mode fragment stage) with their vertex arrays, and the settings
// switches.
#pragma once

#include <cstdint>

#include "graphics/BasicShader.h"
#include "graphics/GLTypes.h"
#include "graphics/GLBatchTypes.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

// ---- State of the bound layer ------------------------------------------------

// The key the layer's next primitive would be recorded under and its current colour.
struct LayerDrawState {
  GLBatchKey key;
  float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// Reads a layer's drawing state; the batching layers keep it private, so
// the reader is registered by whoever can see it.
using LayerDrawStateReader = LayerDrawState (*)(const IGLCompatibility& layer);
// Registers the reader; null removes it. Without a reader no instancing pass
// binds, so the drawing code keeps drawing through its layer.
void SetLayerDrawStateReader(LayerDrawStateReader reader);
bool HasLayerDrawStateReader();
// The layer's state; a new layer's state (texture 0, opaque, every switch on,
// white) without a reader.
LayerDrawState ReadLayerDrawState(const IGLCompatibility& layer);

// ---- Programs ------------------------------------------------------------------

struct InstancingProgram {
  GLuint program = 0;
  GLuint vertexArray = 0;
  BasicShaderUniforms uniforms;
};

// Compiles vertexSource with the immediate-mode fragment stage, links, looks
// up the basic uniforms and makes a vertex array with attributes
// 0..attributeCount-1 enabled at divisor 1. False (nothing kept) on any failure.
bool BuildInstancingProgram(const char* vertexSource, int attributeCount, InstancingProgram& out);

// Points attribute location at the bound GL_ARRAY_BUFFER: components floats at
// byteOffset with stride.
void SetInstanceAttribute(GLuint location, GLint components, GLsizei stride, size_t byteOffset);

// Applies a key's GL state, binds its texture (none while texturing is off)
// and makes the program current with its basic uniforms; viewOverride (16
// floats) replaces the view matrix when not null.
void PrepareInstancedDraw(const InstancingProgram& program, const GLBatchKey& key, const float* viewOverride);

// ---- Switches of ".\Data\Custom\config.ini" ----------------------------------

// [FPS] JointInstancing (default 1).
bool JointInstancingSwitch();
// [FPS] SpriteInstancing (default 0).
bool SpriteInstancingSwitch();
// [FX] TrailSmooth (default 1).
bool TrailSmoothSwitch();

}  // namespace qx::client::graphics
