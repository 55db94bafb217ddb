// The admin tool's draw inspector: while its tab is shown and a target is
// selected, the model drawing, the bone transforms and the four effect pools
// report what they draw and make for that target; each report is listed once
// under its key and counted when it comes again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {
class OBJECT;
}

namespace qx::game {

inline constexpr size_t kAdminMaxCaptures = 400;

struct AdminCaptureEntry {
  std::string text;
  unsigned count = 0;
};

// Turns the capture on or off (from the tool's frame step); off forgets the
// inspect context. Reports come only from the thread that turned it on.
void SetAdminCaptureOn(bool on);
bool AdminCaptureOn();

// Opens the inspect context around a draw or update of the object: the
// outermost object stays the context's object, a part other than -1 becomes
// its part. The answer goes back to RestoreAdminInspectContext.
const void* BeginAdminInspect(world::OBJECT* object, int part);
void RestoreAdminInspectContext(const void* remembered);

// The hooks' reports, taken only while the context's object is the target.
void RecordAdminObjectBone(const assets::BMD& model, int bone, const float* point);
void RecordAdminBoneMatrix(const assets::BMD& model, const void* matrix, const float* point);
// family 0 sprite, 1 particle, 2 effect, 3 joint.
void CaptureAdminSpawn(int family, int type, int subType, const float* point);
void CaptureAdminMesh(const assets::BMD& model, int mesh, int renderFlags, int blendMesh, float blendMeshLight,
                      int texture);
void CaptureAdminMeshEffect(const assets::BMD& model, int mesh, int type, int subType);

// The capture list: a known key counts, a new one is listed while fewer than
// 400 entries exist.
bool CountAdminCapture(const std::string& key);
void AddAdminCapture(const std::string& key, const std::string& text);
void ClearAdminCaptures();
const std::vector<AdminCaptureEntry>& AdminCaptures();
// Grows with every change of the list (the document's push follows it).
unsigned AdminCaptureVersion();

// Registers the inspector with the model drawing (once, from the boot).
void RegisterAdminInspector();

}  // namespace qx::game
