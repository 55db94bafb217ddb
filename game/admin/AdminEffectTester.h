// The admin tool's effect tester: the family, the filtered catalogue list and
// the selection, the spawn point, scale, colour and sub-type, continuous and
// looped spawning, the mesh preview settings and the skip set that a crash
// guard file in a per-user cache folder keeps across runs.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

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

}  // namespace qx::game
