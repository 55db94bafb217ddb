// Monster creation services that record the model loads the creation code
// asks for, registered for their lifetime.
#pragma once

#include <vector>

#include "world/character/MonsterCreation.h"

namespace qx::test {

class RecordingMonsterLoads final : public world::IMonsterCreationServices {
 public:
  RecordingMonsterLoads() { world::SetMonsterCreationServices(this); }
  ~RecordingMonsterLoads() override { world::SetMonsterCreationServices(nullptr); }
  RecordingMonsterLoads(const RecordingMonsterLoads&) = delete;
  RecordingMonsterLoads& operator=(const RecordingMonsterLoads&) = delete;
  void OpenMonsterModel(int n) override { monsterFiles.push_back(n); }
  void OpenNpcModel(int model) override { npcModels.push_back(model); }
  // The monster file numbers and NPC model numbers asked for, in order.
  std::vector<int> monsterFiles;
  std::vector<int> npcModels;
};

}  // namespace qx::test
