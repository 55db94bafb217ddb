// An admin mesh inspector that records what model drawing reports to it,
// registered for its lifetime.
#pragma once

#include <vector>

#include "assets/AdminMeshInspector.h"

namespace qx::test {

class RecordingAdminInspector final : public assets::IAdminMeshInspector {
 public:
  struct Report {
    int mesh;
    int a;  // flags, or the effect kind
    int b;  // blend mesh, or the sub-type
    int texture;
  };

  explicit RecordingAdminInspector(bool active = true) : active_(active) { assets::SetAdminMeshInspector(this); }
  ~RecordingAdminInspector() override { assets::SetAdminMeshInspector(nullptr); }
  RecordingAdminInspector(const RecordingAdminInspector&) = delete;
  RecordingAdminInspector& operator=(const RecordingAdminInspector&) = delete;

  bool IsMeshCaptureActive() const override { return active_; }
  void RecordMeshDraw(const assets::BMD&, int meshIndex, int32_t flags, int32_t blendMesh, float,
                      int32_t texture) override {
    draws.push_back({meshIndex, flags, blendMesh, texture});
  }
  void RecordMeshEffect(const assets::BMD&, int meshIndex, int kind, int subType) override {
    effects.push_back({meshIndex, kind, subType, 0});
  }

  std::vector<Report> draws;
  std::vector<Report> effects;

 private:
  bool active_;
};

}  // namespace qx::test
