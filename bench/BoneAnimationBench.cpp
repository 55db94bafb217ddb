// Animating and skinning one model of 30 bones and 3000 vertices on the CPU
// path, frame after frame: vertices skinned per second (items/s).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "assets/BoneAnimation.h"

namespace {

using qx::assets::BMD;

constexpr int kBones = 30;
constexpr int kMeshes = 3;
constexpr int kVerticesPerMesh = 1000;
constexpr int kKeys = 20;

// A bone chain with branches, one looping action whose rotations turn from
// key to key, and vertices spread over every bone.
void BuildModel(BMD& model) {
  qx::assets::ModelAction action;
  action.NumKeys = kKeys;
  model.Actions.push_back(action);
  model.NumActions = 1;
  for (int b = 0; b < kBones; ++b) {
    qx::assets::ModelBone bone;
    bone.Parent = static_cast<int16_t>(b == 0 ? -1 : (b - 1) / 2);
    const int keyCounts[] = {kKeys};
    qx::assets::BoneKeyTable& keys = bone.BoneKeys;
    keys.Layout(keyCounts);
    for (int k = 0; k < kKeys; ++k) {
      const float t = static_cast<float>(k) / kKeys;
      keys.Positions(0)[k] = {b == 0 ? 0.0f : 10.0f, 2.0f * t, 1.0f};
      keys.Rotations(0)[k] = {0.3f * std::sin(6.28f * t + static_cast<float>(b)), 0.2f * t, 0.1f * static_cast<float>(b)};
      qx::client::EulerRadiansToQuaternion(keys.Rotations(0)[k].data(), keys.Quaternions(0)[k].data());
    }
    model.Bones.push_back(std::move(bone));
  }
  model.NumBones = kBones;
  for (int m = 0; m < kMeshes; ++m) {
    qx::assets::ModelMesh mesh;
    for (int i = 0; i < kVerticesPerMesh; ++i) {
      const int16_t bone = static_cast<int16_t>((i + m * 7) % kBones);
      const float f = static_cast<float>(i);
      mesh.Vertices.push_back({bone, {std::sin(f), std::cos(f), 0.01f * f}});
      mesh.Normals.push_back({bone, {0.0f, 0.6f, 0.8f}, {}});
    }
    mesh.NumVertices = kVerticesPerMesh;
    mesh.NumNormals = kVerticesPerMesh;
    model.Meshs.push_back(std::move(mesh));
  }
  model.NumMeshs = kMeshes;
  model.PerVertexLight = 1;
}

void BM_AnimateAndSkinOneModel(benchmark::State& state) {
  qx::client::ResetFrameClock();
  BMD model;
  BuildModel(model);
  static qx::assets::Matrix34 bones[kBones];
  const float boxMin[3] = {-50, -50, 0};
  const float boxMax[3] = {50, 50, 180};
  const float angle[3] = {0, 0, 45};
  float frame = 0.0f, priorFrame = 0.0f;
  uint16_t priorAction = 0;
  qx::assets::OrientedBox box;
  for (auto _ : state) {
    qx::assets::PlayAnimation(model, &frame, &priorFrame, &priorAction, 0.37f);
    qx::assets::Animation(model, bones, frame, priorFrame, priorAction, angle, nullptr, false, true);
    qx::assets::Transform(model, bones, boxMin, boxMax, box, false, 0.0f);
    benchmark::DoNotOptimize(qx::assets::SkinnedPositions[kMeshes - 1][kVerticesPerMesh - 1][0]);
  }
  state.SetItemsProcessed(state.iterations() * kMeshes * kVerticesPerMesh);
}

BENCHMARK(BM_AnimateAndSkinOneModel);

}  // namespace
