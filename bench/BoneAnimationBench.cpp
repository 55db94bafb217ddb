// Animating and skinning one model of 30 bones and 3000 vertices on the CPU
// path, frame after frame: vertices skinned per second (items/s). Each
// iteration also does the same frame's work written plainly (slerp of the
// two keys, the bone chain, every vertex and normal through its bone, the
// light level per normal) into arrays of its own, timed apart: "ratio" is that
// plain loop's time over the engine path's; the time reported is the engine's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>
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
    // Builds a binary tree: bones 1 and 2 hang on 0, 3 and 4 on 1, and 29 on 14. A parent's index
    // is always below its child's, which lets the plain loop finish the chain in one ascending
    // pass.
    bone.Parent = static_cast<int16_t>(b == 0 ? -1 : (b - 1) / 2);
    const int keyCounts[] = {kKeys};
    qx::assets::BoneKeyTable& keys = bone.BoneKeys;
    // Sizes the table for one action of kKeys keys; it has to come before the writes by key below.
    keys.Layout(keyCounts);
    for (int k = 0; k < kKeys; ++k) {
      const float t = static_cast<float>(k) / kKeys;
      keys.Positions(0)[k] = {b == 0 ? 0.0f : 10.0f, 2.0f * t, 1.0f};
      // The first angle swings through about one full sine period over the keys, and the bone
      // number shifts its phase, so bones do not move alike.
      keys.Rotations(0)[k] = {0.3f * std::sin(6.28f * t + static_cast<float>(b)), 0.2f * t, 0.1f * static_cast<float>(b)};
      // The plain loop interpolates the quaternions, not these angles, so both must describe the
      // same rotation.
      qx::client::EulerRadiansToQuaternion(keys.Rotations(0)[k].data(), keys.Quaternions(0)[k].data());
    }
    model.Bones.push_back(std::move(bone));
  }
  model.NumBones = kBones;
  for (int m = 0; m < kMeshes; ++m) {
    qx::assets::ModelMesh mesh;
    for (int i = 0; i < kVerticesPerMesh; ++i) {
      // Neighbouring vertices use different bones, and each mesh starts 7 bones further on: vertex
      // 0 is on bone 0, 7 or 14 by mesh, and vertex 29 of mesh 2 is on 43 % 30 = 13.
      const int16_t bone = static_cast<int16_t>((i + m * 7) % kBones);
      const float f = static_cast<float>(i);
      mesh.Vertices.push_back({bone, {std::sin(f), std::cos(f), 0.01f * f}});
      // A unit vector (0.36 + 0.64 = 1), equal to the light direction of the plain loop.
      mesh.Normals.push_back({bone, {0.0f, 0.6f, 0.8f}, {}});
    }
    mesh.NumVertices = kVerticesPerMesh;
    mesh.NumNormals = kVerticesPerMesh;
    model.Meshs.push_back(std::move(mesh));
  }
  model.NumMeshs = kMeshes;
  model.PerVertexLight = 1;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the plain loop writes.
struct PlainFrame {
  // Positions and normals take 36000 bytes each with four-byte floats, so the benchmark keeps its
  // one instance static instead of on the stack.
  qx::assets::Matrix34 bones[kBones];
  float positions[kMeshes][kVerticesPerMesh][3];
  float normals[kMeshes][kVerticesPerMesh][3];
  float light[kMeshes][kVerticesPerMesh];
};

// One frame of the model at frame (0 .. kKeys), written plainly.
void PlainAnimateAndSkin(BMD& model, float frame, PlainFrame& out) {
  // The last key blends back into the first: frame 19.5 gives key 19, next 0 and s 0.5. The frame
  // must not be negative, or the index would be too.
  const int key = static_cast<int>(frame) % kKeys;
  const int next = (key + 1) % kKeys;
  const float s = frame - static_cast<float>(static_cast<int>(frame));
  for (int b = 0; b < kBones; ++b) {
    qx::assets::ModelBone& bone = model.Bones[static_cast<size_t>(b)];
    float q2[4];
    for (int k = 0; k < 4; ++k) q2[k] = bone.BoneKeys.Quaternions(0)[next][static_cast<size_t>(k)];
    float q[4];
    qx::client::QuaternionSlerp(bone.BoneKeys.Quaternions(0)[key].data(), q2, s, q);
    qx::assets::Matrix34 local;
    qx::client::QuaternionToMatrix(q, local);
    const auto& p1 = bone.BoneKeys.Positions(0)[key];
    const auto& p2 = bone.BoneKeys.Positions(0)[next];
    // Column 3 holds the translation, blended linearly while the rotation is slerped: at s = 0.25
    // it is three quarters of the first key's position and one quarter of the next's.
    for (int k = 0; k < 3; ++k) local[k][3] = (1.0f - s) * p1[static_cast<size_t>(k)] + s * p2[static_cast<size_t>(k)];
    if (bone.Parent < 0) {
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) out.bones[b][r][c] = local[r][c];
    } else {
      // Reads the parent's finished matrix, so bones must be visited parents first.
      qx::client::ConcatMatrix34(out.bones[bone.Parent], local, out.bones[b]);
    }
  }
  const float lightDirection[3] = {0.0f, 0.6f, 0.8f};
  for (int m = 0; m < kMeshes; ++m) {
    const qx::assets::ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    for (int i = 0; i < kVerticesPerMesh; ++i) {
      const qx::assets::ModelVertex& vertex = mesh.Vertices[static_cast<size_t>(i)];
      qx::client::TransformPoint(vertex.Position.data(), out.bones[vertex.BoneIndex], out.positions[m][i]);
    }
    for (int i = 0; i < kVerticesPerMesh; ++i) {
      const qx::assets::ModelNormal& normal = mesh.Normals[static_cast<size_t>(i)];
      float* n = out.normals[m][i];
      // Normals are only rotated; the bone's translation would spoil their direction.
      qx::client::RotateVector(normal.Normal.data(), out.bones[normal.BoneIndex], n);
      const float dot = lightDirection[0] * n[0] + lightDirection[1] * n[1] + lightDirection[2] * n[2];
      // A normal facing the light gives 1.2 and one at a right angle 0.4; from a dot of -0.25 down
      // the floor of 0.2 holds. Nothing caps the upper end.
      out.light[m][i] = std::max(0.2f, 0.8f * dot + 0.4f);
    }
  }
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
  static PlainFrame plain;
  float plainFrame = 0.0f;
  double plainSeconds = 0.0;
  double engineSeconds = 0.0;
  for (auto _ : state) {
    const auto plainStart = std::chrono::steady_clock::now();
    plainFrame += 0.37f;
    // Subtracting keeps the fraction past the loop point: 19.98 + 0.37 = 20.35 goes on at about
    // 0.35. Both paths start at frame 0 and are given the same step of 0.37.
    if (plainFrame >= static_cast<float>(kKeys)) plainFrame -= static_cast<float>(kKeys);
    PlainAnimateAndSkin(model, plainFrame, plain);
    benchmark::DoNotOptimize(plain.light[kMeshes - 1][kVerticesPerMesh - 1]);
    // Together with the line above, makes the compiler treat the results as used, so it cannot
    // drop the plain loop's writes.
    benchmark::ClobberMemory();
    plainSeconds += SecondsSince(plainStart);

    const auto start = std::chrono::steady_clock::now();
    qx::assets::PlayAnimation(model, &frame, &priorFrame, &priorAction, 0.37f);
    qx::assets::Animation(model, bones, frame, priorFrame, priorAction, angle, nullptr, false, true);
    qx::assets::Transform(model, bones, boxMin, boxMax, box, false, 0.0f);
    benchmark::DoNotOptimize(qx::assets::SkinnedPositions[kMeshes - 1][kVerticesPerMesh - 1][0]);
    benchmark::ClobberMemory();
    // Read once, so the ratio and the reported time rest on the same figure.
    const double seconds = SecondsSince(start);
    engineSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  // Above 1 the engine path is the faster: 60 us plain against 40 us for the engine gives 1.5.
  if (engineSeconds > 0.0) state.counters["ratio"] = plainSeconds / engineSeconds;
  // Counts 3000 vertices an iteration, the engine's alone, to match the manual time.
  state.SetItemsProcessed(state.iterations() * kMeshes * kVerticesPerMesh);
}

// Manual time makes the library use the seconds set in each iteration; measured by itself, the
// loop would include the plain work as well.
BENCHMARK(BM_AnimateAndSkinOneModel)->UseManualTime();

}  // namespace
