/*
 * Sends each colour call either to the batch colour or to GL, never to both, deciding anew on
 * every call by whether the backend is ready and capturing.
 */
#include "graphics/ModelColor.h"

#include "graphics/GL.h"
#include "graphics/ModelBatch.h"
#include "graphics/Render3DBackendHolder.h"

namespace qx::client::graphics {

namespace {

bool RoutesToModelBatch() {
  const Render3DBackendHolder& holder = GetRender3DBackendHolder();
  return holder.IsReady() && holder.IsCapturing();
}

}  // namespace

void ModelColor3f(float r, float g, float b) {
  if (RoutesToModelBatch()) {
    // Alpha becomes 1 because glColor3f sets it so too; both routes then agree.
    SetModelBatchColor(r, g, b, 1.0f);
    return;
  }
  glColor3f(r, g, b);
}

void ModelColor3fv(const float* rgb) {
  if (rgb == nullptr) return;
  if (RoutesToModelBatch()) {
    SetModelBatchColor(rgb[0], rgb[1], rgb[2], 1.0f);
    return;
  }
  glColor3fv(rgb);
}

void ModelColor4f(float r, float g, float b, float a) {
  if (RoutesToModelBatch()) {
    SetModelBatchColor(r, g, b, a);
    return;
  }
  glColor4f(r, g, b, a);
}

}  // namespace qx::client::graphics
