// The projection of the current pass as a plain record, for the shader paths
// that cannot see the fixed-function matrix stacks: the record, the one
// current state with its stack of saved states, the builders for the four
// kinds of view, small 4x4 matrix helpers and the view-frustum planes.
// Matrices are column-major (element 4 * column + row). Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "app/Matrix34.h"

namespace qx::client::graphics {

struct ProjectionState {
  float view[16] = {};            // world to eye
  float projection[16] = {};      // eye to clip
  float viewProjection[16] = {};  // projection x view
  float cameraPosition[3] = {};   // 0 when the builder has none
  float cameraAngles[3] = {};     // degrees; 0 when none
  float fovy = 0.0f;              // degrees; 0 for orthographic states
  float aspect = 0.0f;            // viewport width / height; 1 when the height is 0
  float near = 0.0f;
  float far = 0.0f;
  int viewportX = 0;  // as the caller passed it
  int viewportY = 0;
  int viewportWidth = 0;
  int viewportHeight = 0;
};

// Six planes (a, b, c, d), a*x + b*y + c*z + d = 0, inside where positive.
enum FrustumPlane { kPlaneLeft, kPlaneRight, kPlaneBottom, kPlaneTop, kPlaneNear, kPlaneFar };
struct FrustumPlanes {
  float planes[6][4] = {};
};

// The current state and the saved states; the array only allocates when it
// grows beyond its largest depth so far.
class ProjectionStack {
 public:
  // Identity matrices, aspect 1, everything else 0; no saved states.
  ProjectionStack();
  const ProjectionState& Current() const { return current_; }
  // Saves the current state, then makes the given one current.
  void Push(const ProjectionState& state);
  // Makes the last saved state current again; nothing on an empty stack.
  void Pop();
  // Replaces the current state; the saved states stay.
  void Set(const ProjectionState& state) { current_ = state; }
  size_t Depth() const { return saved_.size(); }

 private:
  ProjectionState current_;
  std::vector<ProjectionState> saved_;
};

// The process-wide stack.
ProjectionStack& GetProjectionStack();

// ---- The current state -----------------------------------------------------

const ProjectionState& GetProjectionState();
const float* GetViewProjectionMatrix();
void PushProjectionState(const ProjectionState& state);
void PopProjectionState();
void SetProjectionState(const ProjectionState& state);
// The current view matrix as the row-major 3x4 camera matrix.
void GetViewMatrixRows(Matrix34 out);
// Row r of out = (m[r], m[4 + r], m[8 + r], m[12 + r]).
void MatrixToRows34(const float m[16], Matrix34 out);

// ---- Builders (each clears the whole record first) -------------------------

// The glOrtho projection of the bounds; identity view.
void MakeOrthoProjectionState(ProjectionState& out, int x, int y, int width, int height, float left, float right,
                              float bottom, float top, float near, float far);
// The gluPerspective projection for the viewport's aspect; identity view.
void MakePerspectiveProjectionState(ProjectionState& out, int x, int y, int width, int height, float fovy, float near,
                                    float far);
// The game camera of the renderer camera record, its far plane stretched by
// the camera zoom.
void MakeCameraProjectionState(ProjectionState& out, int x, int y, int width, int height);
// One model inside an interface rectangle, seen with a one-degree field of
// view from 10000 units to the side, so almost without perspective.
void MakeUIModelProjectionState(ProjectionState& out, int x, int y, int width, int height, const float position[3],
                                const float angles[3], float distance);

// ---- Frustum ---------------------------------------------------------------

// The planes of the current viewProjection, normalised where the normal is
// not zero.
void ExtractFrustumPlanes(FrustumPlanes& out);
// False when the point lies further than radius * (1 + margin) outside a plane.
bool SphereInFrustum(const FrustumPlanes& planes, const float point[3], float radius, float margin);

// ---- Matrix helpers --------------------------------------------------------

void SetIdentityMatrix(float m[16]);
// out = a x b; out may be a or b.
void MultiplyMatrix(float out[16], const float a[16], const float b[16]);
// The gluPerspective matrix; an aspect of 0 is taken as 1.
void MakePerspectiveMatrix(float out[16], float fovy, float aspect, float near, float far);

}  // namespace qx::client::graphics
