// Where the crowd paths of the flush plug in: grouping and sorting, the bone
// preparation, the crowd table, multi-draw-indirect and instanced runs. Until
// they exist every seam answers "not handled" and the flush draws each
// command on its own.
#pragma once

#include <cstddef>
#include <vector>

#include "graphics/ModelDrawCommand.h"

namespace qx::client::graphics {

// The [FPS] crowd switches as the flush sees them.
struct CrowdSwitches {
  bool crowdInstancing = false;
  bool crowdTable = false;
  bool crowdMDI = false;
  bool threadedBonePrep = false;
};
// Read once from [FPS]; each is on only when its key is set and the crowd
// paths exist (they do not yet).
const CrowdSwitches& GetCrowdSwitches();

// Groups and sorts a list of 64 or more commands; false when not handled.
bool GroupAndSortCommands(std::vector<render3d::ModelDrawCommand>& list);
// Reorders stretches of adjacent opaque candidates; false when not handled.
bool SortAdjacentCandidates(std::vector<render3d::ModelDrawCommand>& list);
// Starts bone preparation of the list; false when not handled.
bool StartBonePrep(const std::vector<render3d::ModelDrawCommand>& list);
// Draws an instanced run starting at start; the end of the run drawn, or
// start when not handled.
size_t DrawCrowdRun(std::vector<render3d::ModelDrawCommand>& list, size_t start, bool filterOn);

}  // namespace qx::client::graphics
