// The shared compatibility shader: the immediate-mode program the batching
// pipelines draw their fixed-path batches with on a 3.3 context.
#pragma once

#include <span>

#include "graphics/GLBatchTypes.h"

namespace qx::client::graphics {

// Builds the program, its vertex array and buffer on first call; false once
// that failed.
bool EnsureCompatShader();
// Built and not failed.
bool IsCompatShaderReady();
// Stores the key as the shader's current key and sets its uniforms for it.
void SetCompatShaderUniforms(const GLBatchKey& key);
// Streams the triangle list into the shader's buffer and draws it.
void DrawCompatShaderBatch(std::span<const VertexGPU> vertices);
// Forgets the program and buffers without deleting them, for a new context.
void ForgetCompatShaderObjects();

}  // namespace qx::client::graphics
