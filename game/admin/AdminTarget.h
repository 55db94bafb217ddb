// What the admin tool works on: the world object, character or preview it
// selected (by mouse pick or "Meu personagem"), dropped when it vanishes,
// with the positions of its bones for the current frame, the overlay that
// shows them and the gate that keeps the hero from the mouse while the tool
// owns it.
#pragma once

#include <string>
#include <vector>

namespace qx::world {
class CHARACTER;
class OBJECT;
}

namespace qx::assets {
class BMD;
}

namespace qx::game {

inline constexpr int kAdminMaxBones = 200;

struct AdminTarget {
  int kind = 0;  // 0 none, 1 world object, 2 character, 3 item preview
  world::OBJECT* object = nullptr;
  world::CHARACTER* character = nullptr;
  uint16_t characterKey = 0;
  int world = -1;
  assets::BMD* model = nullptr;
  int boneCount = 0;
  float bonePositions[kAdminMaxBones][3] = {};
  int selectedBone = -1;
  bool showBones = true;
  bool boneNames = false;
  bool pickMode = false;
  std::string name = "Nenhum";
  std::string info;
  bool overlayOn = false;
};

AdminTarget& GetAdminTarget();
void ResetAdminTarget();

void SelectAdminCharacterTarget(world::CHARACTER& character);
void SelectAdminObjectTarget(world::OBJECT& object);
void SetAdminTargetInfo(const std::string& name);
void ClearAdminTarget();
// The smallest box the mouse segment meets among the characters and the map
// objects; the hint says when nothing lies under the cursor.
void PickAdminTargetUnderCursor(std::string& hint);
// Smallest-box choice over candidate objects, for the pick and its tests:
// the index of the one the segment meets with the smallest box volume; -1 none.
int SmallestBoxHit(const float start[3], const float end[3], const std::vector<const world::OBJECT*>& objects);
// Asked by the hero's mouse handling each frame: true drops its buttons.
// With pick mode on a fresh left press off the tool's window picks first.
bool IsAdminToolHoldingMouse(std::string& hint);
// The target's per-frame checks: dropped when gone, bones placed.
void UpdateAdminTargetFrame();
// pick, self, obj-clear, bones, bonenames, bone:N; false for any other action.
bool HandleAdminTargetAction(const std::string& action, std::string& hint);

// The object tab's rows of the target's bones: "%d  %s", "bone:%d", selected.
struct AdminRow {
  std::string text;
  std::string act;
  bool sel = false;
};
std::vector<AdminRow> BuildAdminBoneRows();

// The 3D bone overlay and the 2D bone labels of the main scene's passes.
void RenderAdminOverlay3D();
void DrawAdminBoneLabels();

}  // namespace qx::game
