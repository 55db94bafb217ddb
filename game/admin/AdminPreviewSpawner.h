// The admin tool's inspector search and preview spawner: the item table or
// the monster names searched by a text, and a preview NPC made in front of
// the camera to look at. The preview NPC is removed through the pool slot it
// was made in, so no server character that happens to carry its key is hit.
#pragma once

#include <string>
#include <vector>

namespace qx::world {
struct CHARACTER;
class OBJECT;
}

namespace qx::game {

inline constexpr int kAdminPreviewNpcKey = 0xFFF0;
inline constexpr size_t kAdminMaxSearchRows = 60;

struct AdminSearchRow {
  int id = 0;
  std::string text;
};

struct AdminPreviewSpawner {
  int searchKind = 0;  // 0 items, 1 NPCs
  std::string searchText;
  std::vector<AdminSearchRow> searchRows;
  int previewLevel = 0;
  bool previewExcellent = false;
  int previewNpcSlot = -1;  // pool slot of the preview NPC; -1 none
  bool previewItemOn = false;
  int previewItemType = -1;
};

AdminPreviewSpawner& GetAdminPreviewSpawner();
void ResetAdminPreviewSpawner();

// The rows for the search text (at least 2 characters, at most 60 rows).
void RebuildAdminSearchRows();
// A preview NPC of the monster type two cells beside the camera point (on
// it with the free camera), selected as the target.
void SpawnAdminPreviewNpc(int type, std::string& hint);
// Removes the preview NPC from its slot when that slot still holds it.
void ClearAdminPreviewNpc();
// The item's model 120 units above the camera point, selected as the target
// (kind 3); the tool owns its object.
void SpawnAdminPreviewItem(int type);
world::OBJECT& AdminPreviewObject();
// The item preview's animation step (each tool frame) and its drawing (the
// overlay's 3D pass), while it is on.
void AdvanceAdminPreviewItem();
void RenderAdminPreviewItem();
// kind-item, kind-npc, exc, cap-clear, sel:N; false for any other action.
bool HandleAdminInspectorAction(const std::string& action, std::string& hint);

}  // namespace qx::game
