// The effect bench: fake models in the model table by bone count (with a
// head bone and one action of a number of keys) and a flat terrain, for the
// effect tests and the effect benchmark. Header-only: it fills records of
// the asset tables the test links.
#pragma once

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tests/support/TableModels.h"
#include "world/TerrainGrid.h"

namespace qx::test {

// Model `type` gets `bones` bones (none a dummy, every key the rest pose),
// the head bone and one action of `keys` keys; it counts as loaded. Release it with ReleaseFakeEffectModel.
inline assets::BMD& InstallFakeEffectModel(int type, int bones, int headBone = -1, int keys = 10) {
  assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(type);
  model.Release();
  model.NumBones = static_cast<int16_t>(bones);
  model.Bones.assign(static_cast<size_t>(bones), assets::ModelBone{});
  // Every key of every bone is the rest pose (no turn, no offset).
  const int counts[1] = {keys};
  for (assets::ModelBone& bone : model.Bones) {
    bone.BoneKeys.Layout(counts);
    for (auto& p : bone.BoneKeys.Positions(0)) p = {0.0f, 0.0f, 0.0f};
    for (auto& r : bone.BoneKeys.Rotations(0)) r = {0.0f, 0.0f, 0.0f};
    for (auto& q : bone.BoneKeys.Quaternions(0)) q = {0.0f, 0.0f, 0.0f, 1.0f};
  }
  model.HeadBone = headBone;
  model.NumActions = 1;
  model.Actions.assign(1, assets::ModelAction{});
  model.Actions[0].NumKeys = static_cast<int16_t>(keys);
  model.Actions[0].PlaySpeed = 0.3f;
  model.ModelScale = 1.0f;
  model.Loaded = true;
  return model;
}

inline void ReleaseFakeEffectModel(int type) {
  assets::BMD& model = *assets::CGMModelManager::GetInstance().TableRecord(type);
  model.Release();
  model.NumBones = 0;
  model.Bones.clear();
  model.NumActions = 0;
  model.Actions.clear();
  model.HeadBone = -1;
  model.Loaded = false;
}

// A generated model of two meshes and `bones` bones with one action of 8
// keys, read back into model slot `type` (the benchmark's drawn effects).
inline assets::BMD* PutEffectModel(int type, int bones) {
  return PutTableModel(type, SampleModelSpec(2, bones, 1, 8));
}

// A flat ground at height 0 (the terrain grid as a fresh world has it).
inline void FlatEffectTerrain() { world::ResetTerrainGrid(); }

}  // namespace qx::test
