// The fixture of the monster, boss, summoner and class effect family tests:
// the effect test fixture with a record of every effect creation by type
// and subtype, frames of a chosen length, the live and recorded counts, and
// an owner whose model has a number of bones at a height.
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "tests/world/effects/EffectTestSupport.h"

namespace qx::test {

class EffectFamilyTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    world::effects::SetSpawnInspector([this](int kind, int type, int subType, const float*) {
      if (kind == 2) ++created_[{type, subType}];
    });
    Frame(40.0);
  }
  void TearDown() override {
    world::effects::SetSpawnInspector(nullptr);
    for (int type : families_) {
      world::effects::SetEffectSetup(type, nullptr);
      world::effects::SetEffectStep(type, nullptr);
    }
    for (int type : models_) ReleaseFakeEffectModel(type);
    EffectTest::TearDown();
  }
  // The types the test registered, cleared again after it.
  void Registered(int first, int last) {
    for (int type = first; type <= last; ++type) families_.push_back(type);
  }
  void Registered(std::initializer_list<int> types) { families_.insert(families_.end(), types); }
  void Updates(int n, double ms = 40.0) {
    for (int i = 0; i < n; ++i) {
      Frame(ms);
      world::effects::UpdateEffects();
    }
  }
  static int LiveOf(int type) {
    int n = 0;
    for (int i = 0; i < world::effects::kMaxEffects; ++i) {
      const world::OBJECT& e = world::effects::EffectSlot(i);
      n += e.Live != 0 && e.Type == type ? 1 : 0;
    }
    return n;
  }
  int Recorded(SpawnRecord::Kind what, int type) const {
    return static_cast<int>(std::count_if(spawner_.records.begin(), spawner_.records.end(),
                                          [&](const SpawnRecord& r) { return r.what == what && r.type == type; }));
  }
  // Effects created of the type (and subtype; -1 any) since the test began or the last clear.
  int Created(int type, int subType = -1) const {
    int n = 0;
    for (const auto& [key, count] : created_)
      if (key.first == type && (subType == -1 || key.second == subType)) n += count;
    return n;
  }
  // The object gets model `model` of `bones` bones (released after the test)
  // and bone matrices that put every bone `height` above its body.
  world::OBJECT& BonyOwner(world::OBJECT& o, int model, int bones, float height) {
    InstallFakeEffectModel(model, bones);
    models_.push_back(model);
    o.Live = 1;
    o.Type = model;
    o.AllocateBoneTransform(bones);
    for (int b = 0; b < bones; ++b) {
      client::Matrix34& m = o.GetBoneBuffer()[b];
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
      m[2][3] = height;
    }
    return o;
  }

  std::map<std::pair<int, int>, int> created_;
  std::vector<int> families_;
  std::vector<int> models_;
};

}  // namespace qx::test
