/*
 * Holds byte copies of the group and link records, so callers may free theirs. New groups show in
 * the built count only after the next Build.
 */
#include "assets/RenderGroupMesh.h"

namespace qx::assets {

namespace {

void CopyRecords(std::vector<uint8_t>& to, const uint8_t* records, int count, size_t size) {
  // Null or empty input thus empties the list instead of keeping older records.
  to.clear();
  if (records != nullptr && count > 0) to.assign(records, records + static_cast<size_t>(count) * size);
}

}  // namespace

CGMRenderGroupMesh& CGMRenderGroupMesh::GetInstance() {
  static CGMRenderGroupMesh manager;
  return manager;
}

void CGMRenderGroupMesh::SetGroups(int, const uint8_t* records, int count) {
  CopyRecords(groups_, records, count, kGroupRecordSize);
}

void CGMRenderGroupMesh::SetGroupLinks(const uint8_t* records, int count) {
  CopyRecords(links_, records, count, kLinkRecordSize);
}

}  // namespace qx::assets
