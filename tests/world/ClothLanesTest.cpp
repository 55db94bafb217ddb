// Cape steps on the cloth lanes: dozens of cloths stepped as jobs on several
// lanes end bit-equal to the same steps run one after another, and a job that
// went stale is never stepped. Built into the ThreadSanitizer run as well, so
// it reads nothing of the world: the poses are made here.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "graphics/ThreadLanePool.h"
#include "platform/Random.h"
#include "world/PhysicsCloth.h"
#include "world/character/ClothJobs.h"

namespace qx::world {
namespace {

// Builds the same set of capes twice and steps one set in a plain loop and the other through the
// lane pool, then compares the vertex positions bit by bit. A LaneScene owns the wearers, cloths
// and jobs; the jobs only point into them, so the scene has to outlive each run. Both sets read
// the global ClothFrame and wind, which are set before a step and left alone during it.
constexpr int kLaneCapes = 48;
constexpr int kLaneBones = 24;

// The owner is only compared with null by a step; this stands for one.
alignas(16) const unsigned char kLaneOwnerTag[16] = {};
const OBJECT* LaneOwner() { return reinterpret_cast<const OBJECT*>(kLaneOwnerTag); }

// The pose points into this object's own bones, so a copy would still refer to the original's. The
// scene therefore holds wearers by pointer.
struct LaneWearer {
  std::vector<client::Matrix34> bones = std::vector<client::Matrix34>(kLaneBones);
  ClothPose pose;

  explicit LaneWearer(int n) {
    for (int b = 0; b < kLaneBones; ++b) {
      client::Matrix34& m = bones[static_cast<size_t>(b)];
      std::memset(m, 0, sizeof(m));
      // With these entries a local point (x, y, z) lands at (z + 100n, -y, x + 100 + b), so bone
      // 17 stands at height 117, the height of the placement below.
      m[0][2] = 1.0f;
      m[1][1] = -1.0f;
      m[2][0] = 1.0f;
      m[0][3] = static_cast<float>(n * 100);
      m[2][3] = 100.0f + static_cast<float>(b);
    }
    pose.HasOwner = true;
    pose.Facing = static_cast<float>(n * 37 % 360);
    pose.Bones = bones.data();
    pose.BoneCount = kLaneBones;
    pose.HasModel = true;
    std::memset(pose.Placement, 0, sizeof(pose.Placement));
    for (int r = 0; r < 3; ++r) pose.Placement[r][r] = 1.0f;
    pose.Placement[2][3] = 117.0f;
    pose.Placed = true;
  }
};

struct LaneScene {
  std::vector<std::unique_ptr<LaneWearer>> wearers;
  std::vector<std::unique_ptr<CPhysicsCloth>> cloths;
  std::vector<ClothJob> jobs;

  LaneScene() {
    static constexpr uint32_t kFlags[] = {0x1406, 0xC0000205, 0x80002205, 0x1405, 0x9000, 0xD000, 0x1008, 0x4405};
    // Seeding in the constructor gives both scenes the same random draws. Without it their capes
    // could start out different and the comparison would mean nothing.
    client::SeedRandom(3);
    for (int i = 0; i < kLaneCapes; ++i) {
      wearers.push_back(std::make_unique<LaneWearer>(i));
      auto cloth = std::make_unique<CPhysicsCloth>();
      const uint32_t flags = kFlags[i % 8];
      cloth->SetWindRandom(50, 10);
      cloth->CreateWithPose(LaneOwner(), wearers.back()->pose, 17, 0, 12.5f, 2, 5 + i % 6, 5 + i % 5, 65, 70, 1, 1,
                            flags);
      cloth->AddCollisionSphere(0, 10, 0, 15, 2);
      ClothJob job;
      job.Cloth = cloth.get();
      // Every seventh job has a step of 0, so the comparison of Ok covers that input too.
      job.Step = i % 7 == 6 ? 0.0f : 0.005f;
      job.Scale = 1.0f;
      job.Origin[0] = static_cast<float>(i);
      job.Live = 1;
      job.Pose = wearers.back()->pose;
      jobs.push_back(job);
      cloths.push_back(std::move(cloth));
    }
  }
  std::vector<float> Positions() const {
    std::vector<float> out;
    for (const auto& c : cloths)
      for (int i = 0; i < c->VertexCount(); ++i)
        for (float v : c->Vertices()[i].Position) out.push_back(v);
    return out;
  }
};

void SetLaneFrame(int frame) {
  ClothFrame& f = GetClothFrame();
  // Starting from a fresh frame keeps values of an earlier test out; even frames are logic ticks
  // and odd ones are not.
  f = ClothFrame{};
  f.LogicTick = frame % 2 == 0;
  f.LogicTicks = frame * 3;
  f.WorldTimeMs = 1000.0 + 40.0 * frame;
}

TEST(ClothLanesTest, JobsOnSeveralLanesEndBitEqualToInlineSteps) {
  GlobalClothWind = 0.35f;
  LaneScene inlineScene;
  LaneScene laneScene;
  client::graphics::ThreadLanePool pool(4);
  for (int frame = 0; frame < 20; ++frame) {
    SetLaneFrame(frame);
    // The plain loop runs to its end before the lanes start, so both sets see the same frame.
    for (int i = 0; i < kLaneCapes; ++i) RunClothJob(inlineScene.jobs.data(), i);
    EXPECT_GE(RunClothJobs(laneScene.jobs, pool), 1u);
    for (int i = 0; i < kLaneCapes; ++i)
      ASSERT_EQ(inlineScene.jobs[static_cast<size_t>(i)].Ok, laneScene.jobs[static_cast<size_t>(i)].Ok) << i;
  }
  const std::vector<float> a = inlineScene.Positions();
  const std::vector<float> b = laneScene.Positions();
  ASSERT_EQ(a.size(), b.size());
  // Compares bytes, not values: 0.0 and -0.0 would differ here. The size check above keeps memcmp
  // within both buffers.
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
  EXPECT_FALSE(GetClothPoseOverride().Active) << "the caller's override is off again";
  GlobalClothWind = 0.0f;
}

TEST(ClothLanesTest, AStaleJobIsNeverStepped) {
  LaneScene scene;
  scene.jobs[0].Live = 0;
  // Preset to 1 so that the 0 below can only come from RunClothJob, which has to report a stale
  // job as not done.
  scene.jobs[0].Ok = 1;
  const std::vector<float> before = scene.Positions();
  SetLaneFrame(0);
  RunClothJob(scene.jobs.data(), 0);
  EXPECT_EQ(scene.jobs[0].Ok, 0);
  EXPECT_EQ(scene.Positions(), before);
}

}  // namespace
}  // namespace qx::world
