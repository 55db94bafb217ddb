// The monster model manager: here the custom monsters of the edition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx::assets {

class CGMMonsterMng {
 public:
  static constexpr size_t kCustomMonsterSize = 144;

  static CGMMonsterMng& GetInstance();
  // Takes count custom monster records of 144 bytes (copied).
  void SetCustomMonsters(const uint8_t* records, int count);
  size_t CustomMonsterCount() const { return monsters_.size() / kCustomMonsterSize; }

 private:
  std::vector<uint8_t> monsters_;
};

}  // namespace qx::assets
