// The admin tool's inspector as model drawing reports to it: whether it
// collects mesh draws, and the mesh draws and mesh effects of the object it
// follows. Until the admin tool exists nothing is collected.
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
};

// Registers the inspector (not owned); null restores the one that collects nothing.
void SetAdminMeshInspector(IAdminMeshInspector* inspector);
// The registered inspector; never null.
IAdminMeshInspector& GetAdminMeshInspector();

}  // namespace qx::assets
