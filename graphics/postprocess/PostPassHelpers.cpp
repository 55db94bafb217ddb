/*
 * Supplies the fullscreen passes with their geometry, state saving, programs, texture copies and
 * camera matrices. A pass needs EnsureFullscreenTriangle to have succeeded before the state guard
 * binds the vertex array and DrawFullscreenTriangle draws it. The triangle and the scene depth
 * copy live in file-wide GL names, where 0 means not made yet, and the delete functions set them
 * back to 0 so that they can be made again. Scene copies try a direct image copy first and fall
 * back to a framebuffer blit.
 */
#include "graphics/postprocess/PostPassHelpers.h"

#include <cmath>
#include <cstring>

#include "graphics/GL.h"
#include "graphics/ProjectionState.h"
#include "graphics/postprocess/PostPassTimes.h"
#include "graphics/postprocess/PostProcessFrame.h"
#include "graphics/postprocess/PostProcessShaderBuild.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics {

// The corners at 3 give vUv = 2, but clipping cuts the triangle to the screen, where vUv runs from
// 0 to 1.
const char* const kFullscreenVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
  vUv = aPosition * 0.5 + 0.5;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

namespace {

// Set together with the buffer name, and only once the whole set-up is done, so a non-zero value
// here means the triangle can be drawn.
GLuint g_fullscreenVao = 0;
GLuint g_fullscreenBuffer = 0;

// The size is that of the texture's last successful allocation; 0 makes CopySceneDepth allocate
// again even though the names exist.
struct SceneDepthCopy {
  GLuint framebuffer = 0;
  GLuint texture = 0;
  int width = 0;
  int height = 0;
};
SceneDepthCopy g_sceneDepthCopy;

int GetPostInt(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void SetPostEnable(GLenum cap, bool on) {
  if (on) {
    glEnable(cap);
  } else {
    glDisable(cap);
  }
}

}  // namespace

// Safe to call every frame, since it returns at once after the first success. It puts back the
// vertex array and buffer bindings it found, and when one of the two names is missing it deletes
// the other.
bool EnsureFullscreenTriangle() {
  if (g_fullscreenVao != 0) return true;
  GLuint vao = 0;
  GLuint buffer = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &buffer);
  if (vao == 0 || buffer == 0) {
    if (vao != 0) glDeleteVertexArrays(1, &vao);
    if (buffer != 0) glDeleteBuffers(1, &buffer);
    return false;
  }
  const GLint previousVao = GetPostInt(GL_VERTEX_ARRAY_BINDING);
  const GLint previousBuffer = GetPostInt(GL_ARRAY_BUFFER_BINDING);
  // The long edge from (3,-1) to (-1,3) passes through (1,1), so this one triangle covers the
  // whole clip square without the inner diagonal two triangles would have.
  static const float kPositions[6] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
  gl::BindVertexArray(vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  gl::BufferData(GL_ARRAY_BUFFER, sizeof(kPositions), kPositions, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
  gl::BindVertexArray(static_cast<GLuint>(previousVao));
  gl::BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previousBuffer));
  g_fullscreenVao = vao;
  g_fullscreenBuffer = buffer;
  return true;
}

uint32_t FullscreenTriangleVertexArray() { return g_fullscreenVao; }

void DeleteFullscreenTriangle() {
  if (g_fullscreenVao != 0) glDeleteVertexArrays(1, &g_fullscreenVao);
  if (g_fullscreenBuffer != 0) glDeleteBuffers(1, &g_fullscreenBuffer);
  g_fullscreenVao = 0;
  g_fullscreenBuffer = 0;
}

// Leaves the triangle's vertex array bound; putting the caller's back is the state guard's work.
void DrawFullscreenTriangle() {
  gl::BindVertexArray(g_fullscreenVao);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  CountPostDraw();
}

// Only texture units 0 to 2 are recorded, so a pass that binds 2D textures on higher units must
// put those back itself. Blending is recorded but left as found: a pass has to set the blend state
// it needs.
void PostPassStateGuard::Save() {
  program_ = GetPostInt(GL_CURRENT_PROGRAM);
  vertexArray_ = GetPostInt(GL_VERTEX_ARRAY_BINDING);
  framebuffer_ = GetPostInt(GL_FRAMEBUFFER_BINDING);
  activeTexture_ = GetPostInt(GL_ACTIVE_TEXTURE);
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
  // The loop changes the active unit, which is why activeTexture_ is read before it.
  for (int unit = 0; unit < 3; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_[unit] = GetPostInt(GL_TEXTURE_BINDING_2D);
  }
  depthTest_ = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  blend_ = glIsEnabled(GL_BLEND) == GL_TRUE;
  cullFace_ = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  scissorTest_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  GLboolean depthMask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  depthWrite_ = depthMask == GL_TRUE;
  GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
  glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
  for (int i = 0; i < 4; ++i) colorWrite_[i] = colorMask[i] == GL_TRUE;
  blendSrcRgb_ = GetPostInt(GL_BLEND_SRC_RGB);
  blendDstRgb_ = GetPostInt(GL_BLEND_DST_RGB);
  blendSrcAlpha_ = GetPostInt(GL_BLEND_SRC_ALPHA);
  blendDstAlpha_ = GetPostInt(GL_BLEND_DST_ALPHA);

  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl::BindVertexArray(g_fullscreenVao);
}

// Must follow a Save on the same guard, or the default member values are written into GL.
void PostPassStateGuard::Restore() {
  for (int unit = 2; unit >= 0; --unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textures_[unit]));
  }
  // Comes after the loop, which ends with unit 0 active whatever the caller had selected.
  glActiveTexture(static_cast<GLenum>(activeTexture_));
  gl::UseProgram(static_cast<GLuint>(program_));
  gl::BindVertexArray(static_cast<GLuint>(vertexArray_));
  // Sets the read and the draw binding alike to the recorded draw framebuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  SetPostEnable(GL_DEPTH_TEST, depthTest_);
  SetPostEnable(GL_BLEND, blend_);
  SetPostEnable(GL_CULL_FACE, cullFace_);
  glDepthMask(depthWrite_ ? GL_TRUE : GL_FALSE);
  // Save switched the scissor test off, so only a test that was on needs any work here, provided
  // the pass leaves it off.
  if (scissorTest_) glEnable(GL_SCISSOR_TEST);
  glColorMask(colorWrite_[0], colorWrite_[1], colorWrite_[2], colorWrite_[3]);
  glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb_), static_cast<GLenum>(blendDstRgb_),
                      static_cast<GLenum>(blendSrcAlpha_), static_cast<GLenum>(blendDstAlpha_));
}

void BindTextureUnit(int unit, uint32_t texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  gl::BindTexture(GL_TEXTURE_2D, texture);
}

int DrainGlErrors() {
  int last = 0;
  // A lost context reports GL_CONTEXT_LOST forever; the bound keeps this finite.
  for (int i = 0; i < 64; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    last = static_cast<int>(error);
  }
  return last;
}

// Once failed is set the function keeps returning 0 without building again, so a broken shader
// costs one build and not one per frame.
uint32_t EnsurePostProgram(uint32_t& slot, bool& failed, const char* fragmentSource, const char* name) {
  if (slot != 0 || failed) return slot;
  slot = LinkPostProcessProgram(kFullscreenVertexShader, fragmentSource);
  if (slot == 0) {
    failed = true;
    ClientLogWrite("[PostProcess] QX Varnel %s shader failed; pass disabled.\r\n", name);
  }
  return slot;
}

bool CopyTextureImage(uint32_t source, uint32_t target, int width, int height) {
  // Image copies are core from GL 4.3 and an extension before that. A true result means the copy
  // was issued; GL errors from it stay in the queue for the caller to read.
  if (source == 0 || target == 0 || !(GLEW_VERSION_4_3 || GLEW_ARB_copy_image)) return false;
  glCopyImageSubData(source, GL_TEXTURE_2D, 0, 0, 0, 0, target, GL_TEXTURE_2D, 0, 0, 0, 0, width, height, 1);
  return true;
}

void CopySceneColour(const ColorTarget& target) {
  const PostProcessFrameState& f = GetPostProcessFrameState();
  const int w = f.renderWidth;
  const int h = f.renderHeight;
  // The formats are compared first because an image copy moves raw texels without converting them.
  // An RGBA16F scene going into an RGBA8 target therefore takes the blit.
  if (target.internalFormat == static_cast<int32_t>(f.colorInternalFormat) &&
      CopyTextureImage(f.sceneColorTexture, target.texture, w, h)) {
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, f.sceneFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Allocates on a size change, copies, then leaves the scene framebuffer bound for the pass that
// follows. The caller's 2D texture binding is kept.
bool CopySceneDepth(int width, int height) {
  SceneDepthCopy& copy = g_sceneDepthCopy;
  const GLuint scene = GetPostProcessFrameState().sceneFramebuffer;
  if (scene == 0 || width <= 0 || height <= 0) return false;
  if (copy.framebuffer == 0) glGenFramebuffers(1, &copy.framebuffer);
  if (copy.texture == 0) glGenTextures(1, &copy.texture);
  if (copy.framebuffer == 0 || copy.texture == 0) return false;
  if (copy.width != width || copy.height != height) {
    GLint unitTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unitTexture);
    gl::BindTexture(GL_TEXTURE_2D, copy.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without a compare mode an ordinary sampler reads the stored depth itself and not the result
    // of a comparison.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    gl::BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(unitTexture));
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, copy.texture, 0);
    // There is no colour attachment, and older GL versions count a framebuffer as incomplete when
    // its draw or read buffer names a missing one.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    copy.width = width;
    copy.height = height;
  }
  const uint32_t sceneDepth = GetPostProcessFrameState().sceneDepthTexture;
  if (sceneDepth == 0 || !CopyTextureImage(sceneDepth, copy.texture, width, height)) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.framebuffer);
    // GL allows depth and stencil blits with GL_NEAREST only.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scene);
  if (DrainGlErrors() != 0) {
    // A failed allocation is tried again on the next frame.
    copy.width = 0;
    copy.height = 0;
    return false;
  }
  return true;
}

uint32_t SceneDepthCopyTexture() { return g_sceneDepthCopy.texture; }

void DeleteSceneDepthCopy() {
  SceneDepthCopy& copy = g_sceneDepthCopy;
  if (copy.framebuffer != 0) glDeleteFramebuffers(1, &copy.framebuffer);
  if (copy.texture != 0) glDeleteTextures(1, &copy.texture);
  copy = SceneDepthCopy{};
}

// Sampling a texture attached to the framebuffer being drawn is a feedback loop with undefined
// results, so the attachment is removed for this object's lifetime. Stencil goes with it, both
// being in one texture.
ScopedSceneDepthRead::ScopedSceneDepthRead() : texture_(GetPostProcessFrameState().sceneDepthTexture) {
  glBindFramebuffer(GL_FRAMEBUFFER, GetPostProcessFrameState().sceneFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
}

ScopedSceneDepthRead::~ScopedSceneDepthRead() {
  // The pass may have bound another framebuffer meanwhile, so the scene's is bound again before
  // the texture is attached to it, and it stays bound afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, GetPostProcessFrameState().sceneFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

// Writes out only after both inversions have succeeded, so a false result leaves the caller's
// struct as it was.
bool GetCameraMatrices(CameraMatrices& out) {
  const ProjectionState& state = GetProjectionState();
  Matrix4 view{};
  Matrix4 projection{};
  std::memcpy(view.data(), state.view, sizeof(state.view));
  std::memcpy(projection.data(), state.projection, sizeof(state.projection));
  // A perspective projection has 0 in this element and an orthographic one has 1.
  if (std::abs(projection[15]) > 0.0001f) return false;
  Matrix4 inverseView{};
  if (!InvertMatrix4(view, inverseView)) return false;
  const Matrix4 viewProjection = MultiplyMatrix4(projection, view);
  Matrix4 inverse{};
  if (!InvertMatrix4(viewProjection, inverse)) return false;
  out.view = view;
  out.viewProjection = viewProjection;
  out.inverseViewProjection = inverse;
  // The last column of the inverse view is the camera's place: a view that only translates by (0,
  // 0, -10) gives the eye (0, 0, 10). The first two rows of the view are the camera's right and up
  // directions in world space.
  out.eye = {inverseView[12], inverseView[13], inverseView[14]};
  out.right = {view[0], view[4], view[8]};
  out.up = {view[1], view[5], view[9]};
  return true;
}

}  // namespace qx::client::graphics
