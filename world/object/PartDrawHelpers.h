// Small helpers the part drawing passes share: body and mesh draws through
// the mesh draw target, the bounds-checked bone point of the posed model and
// the world-clock values the recipes take.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "app/FrameClock.h"
#include "app/Matrix34.h"
#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"

namespace qx::world {

class OBJECT;

namespace partdraw {

inline void Body(assets::BMD& m, int flags, float alpha, int bm, float l, float u, float v, int hidden, int texture) {
  assets::GetMeshDrawTarget().DrawBody(m, flags, alpha, bm, l, u, v, hidden, texture);
}

// A mesh the model does not have draws nothing.
inline void Mesh(assets::BMD& m, int mesh, int flags, float alpha, int bm, float l, float u, float v, int texture) {
  if (mesh < 0 || mesh >= m.NumMeshs) return;
  assets::GetMeshDrawTarget().DrawMesh(m, mesh, flags, alpha, bm, l, u, v, texture);
}

inline void BatchColor(float r, float g, float b, float a = 1.0f) {
  assets::GetMeshDrawTarget().SetBatchColor(r, g, b, a);
}
inline void BatchBodyLight(const assets::BMD& m, float a = 1.0f) {
  BatchColor(m.BodyLight[0], m.BodyLight[1], m.BodyLight[2], a);
}

// A model batch scope through the draw target; ends on every exit.
class BatchScope {
 public:
  BatchScope() { assets::GetMeshDrawTarget().BeginBatch(); }
  ~BatchScope() { assets::GetMeshDrawTarget().EndBatch(); }
  BatchScope(const BatchScope&) = delete;
  BatchScope& operator=(const BatchScope&) = delete;
};

inline bool IsOneOf(int v, std::initializer_list<int> list) {
  for (int x : list)
    if (x == v) return true;
  return false;
}
inline bool InRange(int v, int first, int last) { return v >= first && v <= last; }

// The world time and sin(W × k), the product rounded to a float first.
inline double WorldMs() { return client::WorldTimeMs; }
float WorldSine(double k);
// The whole world time modulo m (negative first when negate is set), as C's
// remainder takes it.
int64_t TimeMod(int64_t m, bool negate = false);

// The world point of a bone of the posed model (with local offset, may be
// null): false when the model or the buffer has no such bone. Without world
// the bone matrix alone places the point (bones posed at their origin).
bool BonePoint(const assets::BMD& model, const client::Matrix34* bones, int bone, const float* local, float out[3],
               bool world = true);

}  // namespace partdraw
}  // namespace qx::world
