// What the cloth tests share: a wearer model in the table, a wearer object
// whose bones stand at known places, and checks on a cloth's vertices.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "tools/writers/ModelFileWriter.h"
#include "world/PhysicsCloth.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace qx::world::cloth_test {

inline constexpr int kWearerModel = MODEL_PLAYER;
inline constexpr int kWearerBones = 24;

// Puts a sample model of the bones into table slot n; released when it goes.
class WearerModel {
 public:
  explicit WearerModel(int n = kWearerModel, int bones = kWearerBones, int meshes = 1) : n_(n) {
    assets::BMD* m = assets::CGMModelManager::GetInstance().TableRecord(n);
    m->Release();
    const std::vector<uint8_t> body = test::WriteModelBody(test::SampleModelSpec(meshes, bones, 1, 2));
    EXPECT_TRUE(m->ReadBody(body.data(), 0, body.size()));
    m->Loaded = true;
    m->ModelIndex = n;
    m->ModelScale = 1.0f;
  }
  ~WearerModel() { assets::CGMModelManager::GetInstance().TableRecord(n_)->Release(); }
  WearerModel(const WearerModel&) = delete;
  WearerModel& operator=(const WearerModel&) = delete;
  assets::BMD& Model() { return *assets::CGMModelManager::GetInstance().TableRecord(n_); }

 private:
  int n_;
};

// Bone b of the wearer at (shift, 0, 100 + b), turned so that a cloth's
// layout axes are the world's: local (x, y, z) lands at (x, y, z) + origin.
inline void PlaceWearerBones(OBJECT& o, float shiftX = 0.0f, int bones = kWearerBones) {
  if (o.BoneBufferCount() != bones) o.AllocateBoneTransform(bones);
  static constexpr float kTurn[3][3] = {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}};
  for (int b = 0; b < bones; ++b) {
    client::Matrix34& m = o.GetBoneBuffer()[b];
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) m[r][c] = kTurn[r][c];
    m[0][3] = shiftX;
    m[1][3] = 0.0f;
    m[2][3] = 100.0f + static_cast<float>(b);
  }
}

inline void PrepareWearer(OBJECT& o, int type = kWearerModel) {
  o.Type = type;
  o.Live = 1;
  PlaceWearerBones(o);
}

// Every position of the cloth is a finite number.
inline bool AllFinite(const CPhysicsCloth& cloth) {
  for (int i = 0; i < cloth.VertexCount(); ++i)
    for (float v : cloth.Vertices()[i].Position)
      if (!std::isfinite(v)) return false;
  return true;
}

inline std::vector<float> Positions(const CPhysicsCloth& cloth) {
  std::vector<float> out;
  for (int i = 0; i < cloth.VertexCount(); ++i)
    for (float v : cloth.Vertices()[i].Position) out.push_back(v);
  return out;
}

// A frame of fixed values: a logic tick, tick factor 1, world 0.
inline void FixedClothFrame(int logicTicks = 0, int world = 0) {
  ClothFrame& f = GetClothFrame();
  f = ClothFrame{};
  f.World = world;
  f.LogicTicks = logicTicks;
}

}  // namespace qx::world::cloth_test
