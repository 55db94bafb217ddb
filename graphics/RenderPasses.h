// Opening and closing the drawing passes of a frame: the 3D pass through the
// renderer camera, 2D passes in window pixels, and scissored 3D views of one
// model inside an interface rectangle. Each pass keeps the fixed-function
// matrices and the current ProjectionState in step, and every viewport goes
// through ScaleViewportToRenderTarget. Main thread, GL context current.
#pragma once

#include <cstddef>

#include "app/Matrix34.h"
#include "graphics/RendererCamera.h"

namespace qx::client::graphics {

// ---- Passes (brackets: every begin pairs with its end) ---------------------

// A 2D pass in window pixels, origin top left, y down, moved by the UI origin.
void BeginOrtho2D();
void EndOrtho2D();
// A 3D pass through the renderer camera over a rectangle in 640x480 units,
// converted by the UI scale (useUiScale) or by stretching over the window.
void BeginPerspective3D(int x, int y, int width, int height, bool useUiScale);
// Pops the matrices; the pass's ProjectionState stays current.
void EndPerspective3D();
// Copies the record into the renderer camera, then BeginPerspective3D.
void SetCameraState(const CameraRecord& camera, int x, int y, int width, int height, bool useUiScale);
// A scissored 3D view of one model inside an interface rectangle in 640x480
// units (always by the UI scale); opens inside a 2D pass.
void BeginUIModelView(int x, int y, int width, int height, const float position[3], const float angles[3]);
// Closes the view and restores the enclosing pass's viewport, scissor and
// camera matrix.
void EndUIModelView();
// Open UI model views.
size_t UIModelViewDepth();

// ---- Viewport, matrices and camera matrix -----------------------------------

// The viewport from a top-left window-pixel rectangle.
void SetViewport(int x, int y, int width, int height);
// Clears the depth inside the current viewport only (and inside the scissor
// box while the test is on), leaving the scissor as it was: a model drawn
// into a small rectangle needs no more, and a clear of the whole buffer costs
// the software rasteriser a pass over every tile of the window.
void ClearViewportDepth();
// gluPerspective on the current matrix, plus the screen-projection values.
void SetPerspective(float fovy, float aspect, float near, float far);
// The current matrix becomes a translation by minus the renderer camera
// position, taken as the camera matrix and camera position.
void UpdateCameraMatrix();
// glPushMatrix and glLoadIdentity on the current matrix, with no shader
// program or buffer left bound.
void PushIdentityModelview();
// GL_MODELVIEW_MATRIX as a row-major 3x4 matrix.
void ReadModelviewMatrix34(Matrix34 out);

}  // namespace qx::client::graphics
