// The immediate-mode GLSL program that stands in for the fixed-function
// pipeline on a 3.3 context (texture times vertex colour, alpha test, the
// three fog modes), with its compilation, uniform set and the small helpers
// that apply a batch's GL state and vertex layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// Uniform locations of one program object; -1 for a name the program lacks.
struct BasicShaderUniforms {
  GLint proj = -1;
  GLint view = -1;
  GLint useTexture = -1;
  GLint texture = -1;
  GLint fogEnabled = -1;
  GLint fogMode = -1;
  GLint fogColor = -1;
  GLint fogDensity = -1;
  GLint fogStart = -1;
  GLint fogEnd = -1;
  GLint alphaTestEnabled = -1;
  GLint alphaTestThreshold = -1;
};

// What the material hook is told about one draw.
struct MaterialHookInputs {
  int32_t texture = 0;
  bool lit = false;
  bool texturedOpaque = false;
  int extra = 0;
};

// The two stages; the instancing programs pair their own vertex stage with
// the same fragment stage.
extern const char* const kBasicVertexShaderSource;
extern const char* const kBasicFragmentShaderSource;

// Compiles one stage; 0 when it does not compile, with the driver's message
// (at most 1024 bytes) in *log when asked. Logs nothing itself. An injectable
// stage may be built in the post-processing hooks' extended form.
GLuint CompileShaderStage(GLenum type, const char* source, std::string* log = nullptr, bool injectable = true);
// Links a program of the two compiled stages and deletes the stages (the
// program keeps them while it lives); 0 when it does not link, with nothing
// left behind. Logs nothing itself.
GLuint LinkShaderStages(GLuint vertex, GLuint fragment);
// Compiles and links both stages; 0 on any failure.
GLuint CompileBasicShader();
// Caches the material uniforms, then looks up the twelve basic names.
void GetBasicShaderUniforms(GLuint program, BasicShaderUniforms& out);

// Uses the program and fills its uniforms from the current projection state,
// GL's alpha reference (blend 2 only) and GL's fog (when wanted and enabled).
// viewOverride (16 floats) replaces the view matrix when not null; extra goes
// to the material hook.
void SetBasicShaderUniforms(GLuint program, const BasicShaderUniforms& uniforms, int blendMode, bool texture2D,
                            bool fogWanted, const float* viewOverride, int extra);
// The same with the material hook's inputs chosen by the caller.
void SetBasicShaderUniformsWithMaterial(GLuint program, const BasicShaderUniforms& uniforms, int blendMode,
                                        bool texture2D, bool fogWanted, const float* viewOverride,
                                        const MaterialHookInputs& material);
// The hook inputs of an ordinary draw: the cache's last bound texture;
// textured-opaque = texturing on with blend 0 or 2; lit = texturing on and
// blend 0, or blend 2 on a material texture.
MaterialHookInputs DefaultMaterialHookInputs(int blendMode, bool texture2D, int extra);

// Attributes 0 (3 floats), 1 (2 floats) and 2 (4 floats) at the byte offsets
// of the bound GL_ARRAY_BUFFER.
void SetBasicVertexAttributes(GLsizei stride, size_t positionOffset, size_t uvOffset, size_t colorOffset);
// Disables attributes 2, 1 and 0.
void DisableBasicVertexAttributes();
// glDrawArrays (GL_TRIANGLES, 0, count).
void DrawTriangleList(GLsizei count);

// The blend toggle of the mode, then the switches, as a batch key would.
void ApplyBatchStateBytes(int blendMode, bool depthTest, bool depthWrite, bool cullFace, bool texture2D, bool fog);
// Binds the texture through the cache when texturing is on, else binds 0.
void BindBatchTexture(int32_t texture, bool texture2D);
// Unbinds the array and index buffers, the vertex array and the program.
void ResetGLBindings();

}  // namespace qx::client::graphics
