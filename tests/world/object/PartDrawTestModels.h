// Generated models put into numbered table slots for the part drawing tests,
// released again when the fixture goes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tools/writers/ModelFileWriter.h"

namespace qx::world::part_draw_test_models {

class TestModels {
 public:
  TestModels() = default;
  ~TestModels() {
    for (int n : slots_)
      if (assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n)) m->Release();
  }
  TestModels(const TestModels&) = delete;
  TestModels& operator=(const TestModels&) = delete;

  // A model of meshes × bones (actions of two keys, one by default) in slot n.
  assets::BMD& Put(int n, int meshes = 4, int bones = 8, int actions = 1) {
    assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n);
    EXPECT_NE(m, nullptr);
    m->Release();
    const std::vector<uint8_t> body = test::WriteModelBody(test::SampleModelSpec(meshes, bones, actions, 2));
    EXPECT_TRUE(m->ReadBody(body.data(), 0, body.size()));
    m->Loaded = true;
    m->ModelIndex = n;
    m->SetBodyLight(1, 1, 1);
    slots_.push_back(n);
    return *m;
  }
  void PutAll(std::initializer_list<int> numbers, int meshes = 4, int bones = 8) {
    for (int n : numbers) Put(n, meshes, bones);
  }

 private:
  std::vector<int> slots_;
};

}  // namespace qx::world::part_draw_test_models
