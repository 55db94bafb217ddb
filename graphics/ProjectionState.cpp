/*
 * Builds view and projection matrices on the CPU and keeps the current set in one process-wide
 * stack. A builder only fills the caller's record: BeginState clears it, view and projection
 * follow, and FinishState multiplies them last. The record takes effect once it is pushed or set,
 * and the frustum planes and view rows are then read from the current state.
 */
#include "graphics/ProjectionState.h"

#include <cmath>
#include <cstring>

#include "graphics/RendererCamera.h"

namespace qx::client::graphics {

namespace {

constexpr double kPi = 3.1415927;

void CopyMatrix(float out[16], const float m[16]) { std::memcpy(out, m, sizeof(float) * 16); }

// The matrices glRotatef and glTranslatef multiply onto a matrix stack.
enum class Axis { kX, kY, kZ };

// Takes degrees and starts from identity, so only the four entries of the turning plane are
// written. A turn of 90 about z gives c = 0, s = 1, hence out[1] = 1 and out[4] = -1: the x axis
// turns onto y.
void RotationMatrix(float out[16], float degrees, Axis axis) {
  const double radians = static_cast<double>(degrees) * kPi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  SetIdentityMatrix(out);
  switch (axis) {
    case Axis::kX:
      out[5] = c;
      out[6] = s;
      out[9] = -s;
      out[10] = c;
      break;
    case Axis::kY:
      out[0] = c;
      out[2] = -s;
      out[8] = s;
      out[10] = c;
      break;
    case Axis::kZ:
      out[0] = c;
      out[1] = s;
      out[4] = -s;
      out[5] = c;
      break;
  }
}

void TranslationMatrix(float out[16], float x, float y, float z) {
  SetIdentityMatrix(out);
  out[12] = x;
  out[13] = y;
  out[14] = z;
}

// m = m x factor, the order the fixed-function calls apply.
void Apply(float m[16], const float factor[16]) { MultiplyMatrix(m, m, factor); }

void BeginState(ProjectionState& out, int x, int y, int width, int height) {
  // Clearing first leaves 0 in whatever a builder does not fill, such as the camera position of an
  // orthographic state.
  out = ProjectionState{};
  out.viewportX = x;
  out.viewportY = y;
  out.viewportWidth = width;
  out.viewportHeight = height;
  // The casts keep the fraction: 800 by 600 gives 1.333, not 1. A width of 0 gives aspect 0, which
  // MakePerspectiveMatrix replaces.
  out.aspect = height == 0 ? 1.0f : static_cast<float>(width) / static_cast<float>(height);
}

// Has to run after the last change to view or projection, since viewProjection is a stored product
// and does not follow later edits.
void FinishState(ProjectionState& out) { MultiplyMatrix(out.viewProjection, out.projection, out.view); }

}  // namespace

// ---- Stack -----------------------------------------------------------------

ProjectionStack::ProjectionStack() {
  SetIdentityMatrix(current_.view);
  SetIdentityMatrix(current_.projection);
  SetIdentityMatrix(current_.viewProjection);
  current_.aspect = 1.0f;
}

void ProjectionStack::Push(const ProjectionState& state) {
  const ProjectionState next = state;  // state may live in saved_
  // push_back may move the array, which would invalidate a reference into it; the copy taken above
  // survives that.
  saved_.push_back(current_);
  current_ = next;
}

void ProjectionStack::Pop() {
  if (saved_.empty()) return;
  current_ = saved_.back();
  saved_.pop_back();
}

ProjectionStack& GetProjectionStack() {
  static ProjectionStack stack;
  return stack;
}

// The reference shows the live current state, so its contents change with the next push, pop or
// set. Copy the record to keep it.
const ProjectionState& GetProjectionState() { return GetProjectionStack().Current(); }
const float* GetViewProjectionMatrix() { return GetProjectionStack().Current().viewProjection; }
void PushProjectionState(const ProjectionState& state) { GetProjectionStack().Push(state); }
void PopProjectionState() { GetProjectionStack().Pop(); }
void SetProjectionState(const ProjectionState& state) { GetProjectionStack().Set(state); }

void GetViewMatrixRows(Matrix34 out) { MatrixToRows34(GetProjectionState().view, out); }

void MatrixToRows34(const float m[16], Matrix34 out) {
  // Only three rows are copied; the dropped fourth one is 0, 0, 0, 1 for the views built here.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) out[r][c] = m[4 * c + r];
  }
}

// ---- Builders --------------------------------------------------------------

void MakeOrthoProjectionState(ProjectionState& out, int x, int y, int width, int height, float left, float right,
                              float bottom, float top, float near, float far) {
  BeginState(out, x, y, width, height);
  out.near = near;
  out.far = far;
  SetIdentityMatrix(out.view);
  SetIdentityMatrix(out.projection);
  // Opposite bounds must differ, or these divide by zero. With left 0 and right 640 the scale is
  // 0.003125 and the offset -1, so x = 0 maps to -1 and x = 640 to 1. A bottom of 480 with a top
  // of 0 makes the y scale negative, which turns y downwards.
  out.projection[0] = 2.0f / (right - left);
  out.projection[5] = 2.0f / (top - bottom);
  out.projection[10] = -2.0f / (far - near);
  out.projection[12] = -(right + left) / (right - left);
  out.projection[13] = -(top + bottom) / (top - bottom);
  out.projection[14] = -(far + near) / (far - near);
  FinishState(out);
}

void MakePerspectiveProjectionState(ProjectionState& out, int x, int y, int width, int height, float fovy, float near,
                                    float far) {
  BeginState(out, x, y, width, height);
  out.fovy = fovy;
  out.near = near;
  out.far = far;
  SetIdentityMatrix(out.view);
  MakePerspectiveMatrix(out.projection, fovy, out.aspect, near, far);
  FinishState(out);
}

void MakeCameraProjectionState(ProjectionState& out, int x, int y, int width, int height) {
  const CameraRecord& camera = GetRendererCamera();
  BeginState(out, x, y, width, height);
  for (int i = 0; i < 3; ++i) {
    out.cameraPosition[i] = camera.position[i];
    out.cameraAngles[i] = camera.angles[i];
  }
  out.fovy = camera.fieldOfView;
  out.near = camera.nearPlane;

  const float zoom = GetCameraZoomRatio();
  const float maxZoom = GetMaxCameraZoomRatio();
  // The zoom is raised to at least 1 and then capped by the maximum, which wins even when it is
  // below 1. Zoom 1.5 with maximum 1.2 gives 1.2, and a far plane of 1000 becomes 1000 * 1.2 * 1.4
  // = 1680.
  const float factor = maxZoom < zoom ? maxZoom : (zoom > 1.0f ? zoom : 1.0f);
  out.far = factor * camera.farPlane * 1.4f;
  MakePerspectiveMatrix(out.projection, out.fovy, out.aspect, out.near, out.far);

  float factorMatrix[16];
  // Each Apply multiplies on the right, so the factors act on a world point in reverse order: move
  // by the negated camera position, turn about z, then x, then y. Reordering the calls changes the
  // view.
  RotationMatrix(out.view, out.cameraAngles[1], Axis::kY);
  // A non-zero topView leaves out the tilt about x; the angle is still stored in the record.
  if (camera.topView == 0) {
    RotationMatrix(factorMatrix, out.cameraAngles[0], Axis::kX);
    Apply(out.view, factorMatrix);
  }
  RotationMatrix(factorMatrix, out.cameraAngles[2], Axis::kZ);
  Apply(out.view, factorMatrix);
  TranslationMatrix(factorMatrix, -out.cameraPosition[0], -out.cameraPosition[1], -out.cameraPosition[2]);
  Apply(out.view, factorMatrix);
  FinishState(out);
}

void MakeUIModelProjectionState(ProjectionState& out, int x, int y, int width, int height, const float position[3],
                                const float angles[3], float distance) {
  BeginState(out, x, y, width, height);
  out.fovy = 1.0f;
  out.near = 2000.0f;
  out.far = 20000.0f;
  for (int i = 0; i < 3; ++i) {
    out.cameraPosition[i] = position[i];
    out.cameraAngles[i] = angles[i];
  }
  MakePerspectiveMatrix(out.projection, out.fovy, out.aspect, out.near, out.far);

  float factorMatrix[16];
  // Only angles 0 and 2 turn the view; angles[1] is merely recorded.
  RotationMatrix(out.view, angles[0], Axis::kX);
  RotationMatrix(factorMatrix, angles[2], Axis::kZ);
  Apply(out.view, factorMatrix);
  // This offset sits between the rotations and the move by -position, so the point at position
  // lands on (-10000, 0, -distance) and is then rotated. With angles (-90, 0, -90) it ends at (0,
  // -distance, -10000), between the near and far planes. At that depth one degree covers about 175
  // units of height.
  TranslationMatrix(factorMatrix, -10000.0f, 0.0f, -distance);
  Apply(out.view, factorMatrix);
  TranslationMatrix(factorMatrix, -position[0], -position[1], -position[2]);
  Apply(out.view, factorMatrix);
  FinishState(out);
}

// ---- Frustum ---------------------------------------------------------------

void ExtractFrustumPlanes(FrustumPlanes& out) {
  const float* m = GetViewProjectionMatrix();
  auto row = [m](int r, int c) { return m[4 * c + r]; };
  // Each plane is row 3 plus or minus one of rows 0..2.
  static constexpr struct {
    int row;
    float sign;
  } kPlaneRows[6] = {{0, 1.0f}, {0, -1.0f}, {1, 1.0f}, {1, -1.0f}, {2, 1.0f}, {2, -1.0f}};
  for (int p = 0; p < 6; ++p) {
    float* plane = out.planes[p];
    // A visible point has -w <= x <= w in clip space, so w + x >= 0, row 3 plus row 0, is the left
    // plane. The table must keep the order of FrustumPlane. Since the matrix includes the view,
    // the planes are in world space.
    for (int c = 0; c < 4; ++c) plane[c] = row(3, c) + kPlaneRows[p].sign * row(kPlaneRows[p].row, c);
    const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
    // Dividing all four values makes the plane equation yield a distance in world units, which
    // SphereInFrustum compares with a radius. A zero normal would divide by zero.
    if (length > 0.0f) {
      for (int c = 0; c < 4; ++c) plane[c] /= length;
    }
  }
}

bool SphereInFrustum(const FrustumPlanes& planes, const float point[3], float radius, float margin) {
  // Radius 100 with margin 0.2 gives -120. True is no proof of visibility: a sphere beyond a
  // corner can pass all six planes.
  const float limit = -(radius * margin + radius);
  for (const float* plane : planes.planes) {
    const float distance = plane[0] * point[0] + plane[1] * point[1] + plane[2] * point[2] + plane[3];
    if (distance < limit) return false;
  }
  return true;
}

// ---- Matrix helpers --------------------------------------------------------

void SetIdentityMatrix(float m[16]) {
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

void MultiplyMatrix(float out[16], const float a[16], const float b[16]) {
  // The product is gathered apart because each column of out needs every column of a; Apply passes
  // the same matrix as out and a.
  float result[16];
  for (int column = 0; column < 4; ++column) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a[4 * k + r] * b[4 * column + k];
      result[4 * column + r] = sum;
    }
  }
  CopyMatrix(out, result);
}

void MakePerspectiveMatrix(float out[16], float fovy, float aspect, float near, float far) {
  // The cotangent of half the angle: 90 degrees gives about 1, 60 about 1.732. An angle of 0 has
  // no finite result.
  const float f = static_cast<float>(1.0 / std::tan(static_cast<double>(fovy) * kPi / 180.0 * 0.5));
  if (aspect == 0.0f) aspect = 1.0f;
  for (int i = 0; i < 16; ++i) out[i] = 0.0f;
  out[0] = f / aspect;
  out[5] = f;
  // Near and far must differ. With near 1 and far 3 this is -2 and out[14] is -3: eye z = -1 gives
  // -1 / 1 = -1 and z = -3 gives 3 / 3 = 1, the ends of the depth range. out[11] supplies the
  // divisor w = -z.
  out[10] = (near + far) / (near - far);
  out[11] = -1.0f;
  out[14] = 2.0f * far * near / (near - far);
}

}  // namespace qx::client::graphics
