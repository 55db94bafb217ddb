// Monster and NPC model loads that read no file (the tests register the
// models themselves), registered for the object's lifetime; the last
// monster model index asked for is kept.
#pragma once

#include "world/character/MonsterCreation.h"

namespace qx::test {

class QuietMonsterModels final : public world::IMonsterCreationServices {
 public:
  QuietMonsterModels() { world::SetMonsterCreationServices(this); }
  ~QuietMonsterModels() override { world::SetMonsterCreationServices(nullptr); }
  QuietMonsterModels(const QuietMonsterModels&) = delete;
  QuietMonsterModels& operator=(const QuietMonsterModels&) = delete;
  void OpenMonsterModel(int index) override { lastOpened = index; }
  void OpenNpcModel(int) override {}
  int lastOpened = -1;
};

}  // namespace qx::test
