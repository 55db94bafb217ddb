// The render group mesh manager: builds the edition's render groups from the
// group and link records of the custom data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::assets {

class CGMRenderGroupMesh {
 public:
  static constexpr size_t kGroupRecordSize = 40;
  static constexpr size_t kLinkRecordSize = 8;

  static CGMRenderGroupMesh& GetInstance();
  // Takes count group records of 40 bytes (copied); flag 0 for the custom data.
  void SetGroups(int flag, const uint8_t* records, int count);
  // Takes count link records of 8 bytes (copied).
  void SetGroupLinks(const uint8_t* records, int count);
  // Builds the groups from what it was given.
  void Build() { builtGroups_ = groups_.size() / kGroupRecordSize; }
  size_t BuiltGroupCount() const { return builtGroups_; }
  size_t LinkCount() const { return links_.size() / kLinkRecordSize; }

 private:
  std::vector<uint8_t> groups_;
  std::vector<uint8_t> links_;
  size_t builtGroups_ = 0;
};

}  // namespace qx::assets
