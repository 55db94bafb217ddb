// The admin tool's effect tester: the family, the filtered catalogue list and
// the selection, the spawn point, scale, colour and sub-type, continuous and
// looped spawning, the mesh preview settings and the skip set that a crash
// guard file in a per-user cache folder keeps across runs.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qx::world {
class OBJECT;
}

namespace qx::game {

struct AdminEffectTester {
  int family = 1;
  int selected[5] = {};
  std::string filter;
  std::vector<int> list;
  bool spawnAtCamera = false;
  float scale = 1.0f;
  float colour[3] = {1.0f, 1.0f, 1.0f};
  int subType = 0;
  int subMax = 5;
  int intervalMs = 1200;
  bool continuous = false;
  bool effectLoop = false;
  bool variableLoop = false;
  uint32_t nextContinuous = 0;
  uint32_t nextLoop = 0;
  uint32_t renderFlags = 0x42;
  int flagIndex = 0;
  int selectedMesh = -1;
  int blendMesh = -1;
  float blendMeshLight = 1.0f;
  float texU = 0.0f, texV = 0.0f;
  bool meshPreview = false;
  std::set<std::string> skipSet;
  std::string lastPath, skipPath;
  bool guardLoaded = false;
};

AdminEffectTester& GetAdminEffectTester();
void ResetAdminEffectTester();

inline constexpr int kAdminRenderFlagCount = 22;
struct AdminRenderFlag {
  const char* name;
  uint32_t bit;
};
// The render-flag word's bits the mesh preview tries, in table order.
const AdminRenderFlag* AdminRenderFlags();

// The catalogue rows of the family that pass the filter (lower case, contained).
void RebuildAdminEffectList();
// The next (+1) or previous (-1) row of the list that is not skipped; for
// the meshes of RenderMesh: all, 0 … n − 1 in a circle.
void StepAdminEffect(int direction);
// The selected row of the family spawned once.
void ApplyAdminEffect(std::string& hint);
// Creates one of the family's types at the selected bone or the camera
// point; a creation that throws puts the row on the skip list.
void SpawnAdminEffect(int family, int number, int subType, std::string& hint);
// Continuous spawning and the loops, once a frame.
void TickAdminEffectLoop(uint32_t now, std::string& hint);
// The crash guard of the loops, read once a run from the folder: a
// last-entry file left by a run that died in a loop step joins the skip file.
void LoadAdminCrashGuard(const std::string& folder);
// The skip file's entries: one per line, at most 63 characters each (the
// rest of a longer line is dropped), trailing CR and LF stripped, empty lines left out.
void AddAdminSkipLines(const std::string& text, std::set<std::string>& skipSet);
// The last-entry file goes when both loops are off or the tool closes.
void RemoveAdminLastEntryFile();
// fam-N, fx-prev, fx-next, fx:N, fx-apply, fx-cont, fx-loop, fx-varloop,
// fx-clear, skip-clear, where-0, where-1, flag:N; false for any other action.
bool HandleAdminEffectAction(const std::string& action, bool hasTarget, bool playerBody, std::string& hint);
// The mesh preview over an object just drawn, when it is the tool's target
// (a world object, a character or the item preview) and its model has
// meshes: all meshes (selectedMesh -1) or the selected one, with the
// tester's render flags, blend mesh, its light and texture offsets, the
// model's body light set to the tester's colour.
void RenderAdminMeshPreview(world::OBJECT& object);
// "%d:%d" of the family and row.
std::string AdminSkipKey(int family, int row);
// The effects tab's texts: the selected name and its place in the list.
std::string AdminEffectName();
std::string AdminEffectPosition();

}  // namespace qx::game
