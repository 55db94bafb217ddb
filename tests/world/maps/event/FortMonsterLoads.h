// The monster model loads of the fort tests: recorded, nothing read.
#pragma once

#include <vector>

#include "world/character/MonsterCreation.h"

namespace qx::test {

class FortMonsterLoads final : public world::IMonsterCreationServices {
 public:
  FortMonsterLoads() { world::SetMonsterCreationServices(this); }
  ~FortMonsterLoads() override { world::SetMonsterCreationServices(nullptr); }
  FortMonsterLoads(const FortMonsterLoads&) = delete;
  FortMonsterLoads& operator=(const FortMonsterLoads&) = delete;
  void OpenMonsterModel(int n) override { files.push_back(n); }
  void OpenNpcModel(int) override {}
  std::vector<int> files;
};

}  // namespace qx::test
