/*
 * Brackets item drawing between two calls that must pair up: the begin pushes the projection
 * matrix, the modelview matrix and a ProjectionState, and the end pops all three before 2D drawing
 * resumes.
 */
#include "graphics/UIItem3DPass.h"

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "graphics/RenderPasses.h"
#include "graphics/RendererCamera.h"

namespace qx::client::graphics {
namespace {
constexpr float kItemFov = 1.0f;
constexpr float kItemNear = 20.0f;
constexpr float kItemFar = 2000.0f;
}  // namespace

void BeginUIItem3DPass(int width, int height) {
  EndOrtho2D();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  SetViewport(0, 0, width, height);
  // A height of 0 gives aspect 1 instead of a division by zero.
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  SetPerspective(kItemFov, aspect, kItemNear, kItemFar);
  ProjectionState state;
  MakePerspectiveProjectionState(state, 0, 0, width, height, kItemFov, kItemNear, kItemFar);
  PushProjectionState(state);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  GetViewMatrixRows(CameraMatrix);
  EnableDepthTest();
  // glClear obeys the depth mask, so depth writes must be on before the clear or the old depth
  // values would stay.
  EnableDepthMask();
  glClear(GL_DEPTH_BUFFER_BIT);
}

void EndUIItem3DPass() {
  UpdateCameraMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  PopProjectionState();
  BeginOrtho2D();
}

void SetAlphaTestThreshold(float threshold) { glAlphaFunc(GL_GREATER, threshold); }

}  // namespace qx::client::graphics
