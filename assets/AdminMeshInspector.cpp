/*
 * Holds one shared inspector pointer that starts at a do-nothing object and returns to it on null,
 * so callers can report without a null check.
 */
#include "assets/AdminMeshInspector.h"

namespace qx::assets {

namespace {

class NullAdminMeshInspector final : public IAdminMeshInspector {
 public:
  bool IsMeshCaptureActive() const override { return false; }
  void RecordMeshDraw(const BMD&, int, int32_t, int32_t, float, int32_t) override {}
  void RecordMeshEffect(const BMD&, int, int, int) override {}
};

NullAdminMeshInspector g_nullInspector;
IAdminMeshInspector* g_inspector = &g_nullInspector;

}  // namespace

void SetAdminMeshInspector(IAdminMeshInspector* inspector) {
  // Only the address is kept, so the inspector must outlive its registration.
  g_inspector = inspector != nullptr ? inspector : &g_nullInspector;
}

IAdminMeshInspector& GetAdminMeshInspector() { return *g_inspector; }

}  // namespace qx::assets
