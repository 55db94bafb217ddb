// The admin tool's inspector as model drawing, the bone transforms and the
// effect pools report to it: whether it collects, the mesh draws and mesh
// effects of the object being drawn, the bone transforms that place points
// on it and the sprites, particles, effects and joints made meanwhile.
// Without the admin tool nothing is collected.
#pragma once

#include <cstdint>

namespace qx::assets {

struct BMD;

class IAdminMeshInspector {
 public:
  virtual ~IAdminMeshInspector() = default;
  // The inspector is on and collects mesh draws.
  virtual bool IsMeshCaptureActive() const = 0;
  // One mesh draw of the object being drawn now.
  virtual void RecordMeshDraw(const BMD& model, int meshIndex, int32_t flags, int32_t blendMesh,
                              float blendMeshLight, int32_t texture) = 0;
  // One mesh-effect call of the object being drawn now.
  virtual void RecordMeshEffect(const BMD& model, int meshIndex, int kind, int subType) = 0;
  // A creation in a pool: family 0 sprite, 1 particle, 2 effect, 3 joint.
  virtual void RecordSpawn(int /*family*/, int /*type*/, int /*subType*/, const float* /*point*/) {}
  // A point placed on an object's bone (world position).
  virtual void RecordObjectBoneTransform(const BMD& /*model*/, int /*bone*/, const float* /*point*/) {}
  // A point placed by a bone matrix (model space, before the body scale and origin).
  virtual void RecordBoneMatrixTransform(const BMD& /*model*/, const void* /*matrix*/, const float* /*point*/) {}
};

// Registers the inspector (not owned); null restores the one that collects nothing.
void SetAdminMeshInspector(IAdminMeshInspector* inspector);
// The registered inspector; never null.
IAdminMeshInspector& GetAdminMeshInspector();

}  // namespace qx::assets
