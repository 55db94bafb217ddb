#include "graphics/CrowdSeams.h"

namespace qx::client::graphics {

const CrowdSwitches& GetCrowdSwitches() {
  // The crowd paths are not built: every switch stays off whatever the keys say.
  static const CrowdSwitches switches;
  return switches;
}

bool GroupAndSortCommands(std::vector<render3d::ModelDrawCommand>&) { return false; }
bool SortAdjacentCandidates(std::vector<render3d::ModelDrawCommand>&) { return false; }
bool StartBonePrep(const std::vector<render3d::ModelDrawCommand>&) { return false; }
size_t DrawCrowdRun(std::vector<render3d::ModelDrawCommand>&, size_t start, bool) { return start; }

}  // namespace qx::client::graphics
