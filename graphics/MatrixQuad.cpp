/*
 * Transforms a quad on the CPU and sends it through the compatibility layer at once, and offers a
 * matching push and pop of the model-view matrix around such draws.
 */
#include "graphics/MatrixQuad.h"

#include "app/Math3D.h"
#include "graphics/GL.h"
#include "graphics/IGLCompatibility.h"

namespace qx::client::graphics {

// Local x equals y at each corner, so the quad stands on the diagonal: a = 10, b = 5 gives about
// 28.3 by 10 units before the matrix.
void RenderMatrixQuad(float a, float b, const Matrix34 matrix) {
  const float corners[4][3] = {{-a, -a, -b}, {a, a, -b}, {a, a, b}, {-a, -a, b}};
  const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  IGLCompatibility& layer = GetGLCompatibility();
  layer.Begin(kCompatQuads);
  for (int i = 0; i < 4; ++i) {
    float p[3];
    TransformPoint(corners[i], matrix, p);
    layer.TexCoord2f(uv[i][0], uv[i][1]);
    layer.Vertex3f(p[0], p[1], p[2]);
  }
  layer.End();
  // A batching layer draws later; the quad must meet the model-view matrix of now.
  layer.Flush();
}

// Leaves the matrix mode at GL_MODELVIEW, and each push needs one PopModelview.
void PushTranslatedModelview(const float point[3]) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslatef(point[0], point[1], point[2]);
}

void PopModelview() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

}  // namespace qx::client::graphics
