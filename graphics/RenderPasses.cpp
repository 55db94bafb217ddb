/*
 * Sets up and takes down the GL state for 2D passes, 3D passes and model views inside the
 * interface. Opening a pass pushes the projection and modelview matrices and updates the shared
 * ProjectionState; closing it pops the matrices. A 2D pass and a model view also push and pop the
 * ProjectionState, while a 3D pass only replaces it. Model views keep what they change on a stack
 * of saved views, and they flush queued draws on opening and closing, so that each draw meets the
 * state it was queued under.
 */
#include "graphics/RenderPasses.h"

#include "app/Math3D.h"
#include "graphics/Render3DBackendHolder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/ClientWindowContext.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/PostProcessViewport.h"
#include "graphics/ProjectionState.h"
#include "graphics/ScreenProjection.h"
#include "graphics/UIOrigin.h"
#include "graphics/VirtualScreen.h"

namespace qx::client::graphics {

namespace {

constexpr float kUIModelFieldOfView = 1.0f;
constexpr float kUIModelNear = 2000.0f;
constexpr float kUIModelFar = 20000.0f;
constexpr float kUIModelDistance = 75.0f;
constexpr float kUIModelSideOffset = 10000.0f;

// What a UI model view replaced, restored when it closes.
struct SavedView {
  GLint viewport[4];
  GLint scissorBox[4];
  bool scissorEnabled;
  // The switches the model view turns on; the 2D drawing after it expects
  // them as they were (a depth test left on hides what is drawn later where
  // the model stood).
  bool depthTest, depthWrite, cullFace;
  // The ScreenProjection rectangle, in window pixels from the top left. The viewport array above
  // holds what GL reported, after the remap to the render target, so the two can differ and both
  // are saved.
  int viewportX, viewportY, viewportWidth, viewportHeight;
  Matrix34 cameraMatrix;
};

// Used as a stack: the view opened last is restored first, which lets views nest.
std::vector<SavedView>& SavedViews() {
  static std::vector<SavedView> views;
  return views;
}

int WindowWidth() { return static_cast<int>(WindowPixelWidth); }
int WindowHeight() { return static_cast<int>(WindowPixelHeight); }

// glViewport of a top-left window-pixel rectangle, remapped to the render target.
void ApplyWindowViewport(int x, int y, int width, int height) {
  int glX = x;
  // GL counts y from the bottom edge: in a window 768 high, y 100 with height 200 gives 768 - 100
  // - 200 = 468. The flip needs window units, so it comes before the remap.
  int glY = WindowHeight() - y - height;
  int glWidth = width;
  int glHeight = height;
  ScaleViewportToRenderTarget(glX, glY, glWidth, glHeight);
  glViewport(glX, glY, glWidth, glHeight);
}

void StoreScreenViewport(int x, int y, int width, int height) {
  ScreenProjection& screen = GetScreenProjection();
  screen.viewportX = x;
  screen.viewportY = y;
  screen.viewportWidth = width;
  screen.viewportHeight = height;
}

// The fixed state every 3D view starts from, apart from what the caller's
// cache handling decides.
void ApplyFixed3DFunctions() {
  // Equal depth passes, so geometry drawn again at the same depth still shows. While the alpha
  // test is on, fragments with alpha of 0.25 or less are dropped.
  glDepthFunc(GL_LEQUAL);
  glAlphaFunc(GL_GREATER, 0.25f);
}

void ApplyPerspectiveFog() {
  if (!GetGLStateCache().fogSwitch) {
    glDisable(GL_FOG);
    return;
  }
  const float ratio = GetCameraZoomRatio();
  // Fog distances grow with the zoom. At ratio 1 the spread is 0 and fog runs from 0.97 to 1.08 of
  // the far plane; at 2.4, if the maximum allows it, the spread is 1 and fog runs from 0.92 to
  // 1.12 of 2.4 far planes. The clamp needs a maximum ratio of at least 1.
  const float scale = std::clamp(ratio, 1.0f, GetMaxCameraZoomRatio()) * GetRendererCamera().farPlane;
  const float spread = std::clamp((ratio - 1.0f) / 1.4f, 0.0f, 1.0f);
  glEnable(GL_FOG);
  glFogfv(GL_FOG_COLOR, FogColor);
  glFogf(GL_FOG_DENSITY, FogDensity);
  glFogi(GL_FOG_MODE, GL_LINEAR);
  glFogf(GL_FOG_START, (0.97f - 0.05f * spread) * scale);
  glFogf(GL_FOG_END, (1.08f + 0.04f * spread) * scale);
}

// Nothing queued for the enclosing pass may land in a UI model view: the
// compatibility layer is flushed around the captured model draws.
void FlushQueuedDraws() {
  // The first flush draws what was queued before the captured models, the second whatever was
  // queued while they were drawn.
  CompatFlush();
  GetRender3DBackendHolder().Flush();
  CompatFlush();
}

// Leaves GL_PROJECTION as the matrix mode, so code that goes on with the modelview matrix must
// select it again.
void PopPassMatrices() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
}

// Multiplies onto the current matrix instead of replacing it; load identity first to get a plain
// perspective.
void MultiplyPerspective(float fovy, float aspect, float near, float far) {
  float m[16];
  MakePerspectiveMatrix(m, fovy, aspect, near, far);
  glMultMatrixf(m);
}

}  // namespace

// ---- 2D pass ---------------------------------------------------------------

void BeginOrtho2D() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  int x = 0;
  int y = 0;
  int width = WindowWidth();
  int height = WindowHeight();
  ScaleViewportToRenderTarget(x, y, width, height);
  glViewport(x, y, width, height);

  // The window manager moves the whole interface by the UI origin.
  const float originX = GetUIOriginPixelX();
  const float originY = GetUIOriginPixelY();
  // With an origin of 10 pixels in an 800-pixel window, left is -10 and right 790, so x = 0 lands
  // on pixel 10. Bottom is larger than top, which makes y grow downwards.
  const float left = -originX;
  const float right = static_cast<float>(WindowWidth()) - originX;
  const float bottom = static_cast<float>(WindowHeight()) - originY;
  const float top = -originY;
  glOrtho(left, right, bottom, top, -1.0, 1.0);
  ProjectionState state;
  MakeOrthoProjectionState(state, 0, 0, WindowWidth(), WindowHeight(), left, right, bottom, top, -1.0f, 1.0f);
  PushProjectionState(state);

  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  DisableDepthTest();
}

void EndOrtho2D() {
  PopPassMatrices();
  PopProjectionState();
}

// ---- 3D pass ---------------------------------------------------------------

void BeginPerspective3D(int x, int y, int width, int height, bool useUiScale) {
  const PixelRect pixels = VirtualRectToPixels(x, y, width, height, useUiScale);
  StoreScreenViewport(pixels.x, pixels.y, pixels.width, pixels.height);
  ApplyWindowViewport(pixels.x, pixels.y, pixels.width, pixels.height);

  ProjectionState state;
  MakeCameraProjectionState(state, pixels.x, pixels.y, pixels.width, pixels.height);
  // Set, not pushed, which is why EndPerspective3D has no ProjectionState to pop.
  SetProjectionState(state);
  UpdateScreenCenterAndTangents(state.fovy, state.aspect);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadMatrixf(state.projection);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadMatrixf(state.view);

  ForcePerspectivePassState();
  ApplyFixed3DFunctions();
  ApplyPerspectiveFog();
  GetViewMatrixRows(CameraMatrix);
}

void EndPerspective3D() { PopPassMatrices(); }

void SetCameraState(const CameraRecord& camera, int x, int y, int width, int height, bool useUiScale) {
  // The camera must be in place before the pass opens, because the fog there reads its far plane.
  // It stays in place after the pass ends.
  GetRendererCamera() = camera;
  BeginPerspective3D(x, y, width, height, useUiScale);
}

// ---- UI model view ---------------------------------------------------------

void BeginUIModelView(int x, int y, int width, int height, const float position[3], const float angles[3]) {
  // Must come before any state changes, or draws queued for the enclosing pass would be drawn with
  // this view's matrices and scissor.
  FlushQueuedDraws();

  SavedView saved{};
  glGetIntegerv(GL_VIEWPORT, saved.viewport);
  glGetIntegerv(GL_SCISSOR_BOX, saved.scissorBox);
  saved.scissorEnabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  saved.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  GLboolean depthWrite = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  saved.depthWrite = depthWrite == GL_TRUE;
  saved.cullFace = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
  const ScreenProjection& screen = GetScreenProjection();
  saved.viewportX = screen.viewportX;
  saved.viewportY = screen.viewportY;
  saved.viewportWidth = screen.viewportWidth;
  saved.viewportHeight = screen.viewportHeight;
  std::memcpy(saved.cameraMatrix, CameraMatrix, sizeof(Matrix34));
  SavedViews().push_back(saved);

  // The aspect comes from the unscaled rectangle, so a non-uniform UI scale
  // does not squash the model.
  const float aspect = height == 0 ? 1.0f : static_cast<float>(width) / static_cast<float>(height);
  const PixelRect pixels = VirtualRectToPixels(x, y, width, height, true);

  // Takes the scaled pixel origin but the unscaled size, so its proportions agree with the aspect
  // above.
  ProjectionState modelState;
  MakeUIModelProjectionState(modelState, pixels.x, pixels.y, width, height, position, angles, kUIModelDistance);
  ProjectionState cameraState;
  MakePerspectiveProjectionState(cameraState, pixels.x, pixels.y, width, height, kUIModelFieldOfView, kUIModelNear,
                                 kUIModelFar);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  StoreScreenViewport(pixels.x, pixels.y, pixels.width, pixels.height);
  ApplyWindowViewport(pixels.x, pixels.y, pixels.width, pixels.height);

  // The scissor box is in window pixels, never remapped to the render target.
  int left = pixels.x;
  int bottom = WindowHeight() - pixels.y - pixels.height;
  int right = left + pixels.width;
  int top = bottom + pixels.height;
  // Under an active scissor the view may only shrink: a span of 100 to 300 inside a box of 250 to
  // 350 becomes 250 to 300. Spans that do not meet give a negative size, which glScissor rejects,
  // so it is raised to 0 and nothing is drawn.
  if (saved.scissorEnabled) {
    left = std::max(left, saved.scissorBox[0]);
    bottom = std::max(bottom, saved.scissorBox[1]);
    right = std::min(right, saved.scissorBox[0] + saved.scissorBox[2]);
    top = std::min(top, saved.scissorBox[1] + saved.scissorBox[3]);
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));

  MultiplyPerspective(kUIModelFieldOfView, aspect, kUIModelNear, kUIModelFar);
  UpdateScreenCenterAndTangents(kUIModelFieldOfView, aspect);

  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // CameraMatrix comes from the plain perspective state, which is built without position and
  // angles; those go into the GL modelview matrix and modelState.
  MatrixToRows34(cameraState.view, CameraMatrix);
  // GL applies the last call first: a vertex is moved by minus position, then by the fixed side
  // offset and distance, then turned about z and finally about x.
  glRotatef(angles[0], 1.0f, 0.0f, 0.0f);
  glRotatef(angles[2], 0.0f, 0.0f, 1.0f);
  glTranslatef(-kUIModelSideOffset, 0.0f, -kUIModelDistance);
  glTranslatef(-position[0], -position[1], -position[2]);

  PushProjectionState(modelState);

  GLStateCache& cache = GetGLStateCache();
  // Cache and GL are written together, so they agree whatever the cache held before.
  cache.alphaTest = false;
  glDisable(GL_ALPHA_TEST);
  cache.texture2D = true;
  glEnable(GL_TEXTURE_2D);
  EnableDepthTest();
  EnableCullFace();
  EnableDepthMask();
  ApplyFixed3DFunctions();
  glDisable(GL_FOG);
  // glClear obeys the scissor box and the depth mask, so it has to follow both: the box keeps the
  // depth outside the rectangle, and with the mask off nothing would be cleared.
  glClear(GL_DEPTH_BUFFER_BIT);
}

void EndUIModelView() {
  // The model's draws are still queued and need this view's matrices, viewport and scissor, so
  // they are flushed before anything is restored.
  FlushQueuedDraws();
  PopPassMatrices();
  PopProjectionState();
  std::vector<SavedView>& views = SavedViews();
  if (views.empty()) return;
  // A copy, because pop_back destroys the stacked element.
  const SavedView saved = views.back();
  views.pop_back();
  // These values were read from GL and are already in render-target units; passing them through
  // ApplyWindowViewport would flip and remap them again.
  glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
  std::memcpy(CameraMatrix, saved.cameraMatrix, sizeof(Matrix34));
  StoreScreenViewport(saved.viewportX, saved.viewportY, saved.viewportWidth, saved.viewportHeight);
  glScissor(saved.scissorBox[0], saved.scissorBox[1], saved.scissorBox[2], saved.scissorBox[3]);
  if (saved.scissorEnabled) {
    glEnable(GL_SCISSOR_TEST);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  GLStateCache& cache = GetGLStateCache();
  // The cache is set to the opposite of each saved switch, so a helper that compares with it sees
  // a change and still issues its GL call.
  cache.depthTest = !saved.depthTest;
  cache.depthWrite = !saved.depthWrite;
  cache.cullFace = !saved.cullFace;
  saved.depthTest ? EnableDepthTest() : DisableDepthTest();
  saved.depthWrite ? EnableDepthMask() : DisableDepthMask();
  saved.cullFace ? EnableCullFace() : DisableCullFace();
}

size_t UIModelViewDepth() { return SavedViews().size(); }

// ---- Viewport, matrices and camera matrix -----------------------------------

void SetViewport(int x, int y, int width, int height) {
  StoreScreenViewport(x, y, width, height);
  ApplyWindowViewport(x, y, width, height);
}

// Limits the clear with a temporary scissor box, since glClear ignores the viewport. The depth
// mask must be on for it to have an effect.
void ClearViewportDepth() {
  GLint viewport[4] = {};
  GLint box[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  int left = viewport[0], bottom = viewport[1];
  int right = viewport[0] + viewport[2], top = viewport[1] + viewport[3];
  if (scissored) {
    left = std::max(left, box[0]);
    bottom = std::max(bottom, box[1]);
    right = std::min(right, box[0] + box[2]);
    top = std::min(top, box[1] + box[3]);
  }
  glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
  if (!scissored) glEnable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The old box is put back even if the test was off, since code that enables the test later may
  // rely on it.
  glScissor(box[0], box[1], box[2], box[3]);
  if (!scissored) glDisable(GL_SCISSOR_TEST);
}

void SetPerspective(float fovy, float aspect, float near, float far) {
  MultiplyPerspective(fovy, aspect, near, far);
  UpdateScreenCenterAndTangents(fovy, aspect);
}

// Expects GL_MODELVIEW as the matrix mode: the load and translation act on the current matrix, but
// the result is read back from the modelview matrix.
void UpdateCameraMatrix() {
  const float* position = GetRendererCamera().position;
  glLoadIdentity();
  glTranslatef(-position[0], -position[1], -position[2]);
  ReadModelviewMatrix34(CameraMatrix);
  // The matrix has no rotation, so negating its last column returns the camera position: a
  // position of 5 is stored as -5 and comes back as 5.
  const float translation[3] = {-CameraMatrix[0][3], -CameraMatrix[1][3], -CameraMatrix[2][3]};
  RotateVectorInverse(translation, CameraMatrix, CameraPosition);
}

void PushIdentityModelview() {
  glPushMatrix();
  glLoadIdentity();
  ResetShaderBindings();
}

// GL returns the matrix column by column, so it is rearranged into rows; the matrix mode does not
// matter here.
void ReadModelviewMatrix34(Matrix34 out) {
  float m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  MatrixToRows34(m, out);
}

}  // namespace qx::client::graphics
