#include "world/character/CharacterPoses.h"

#include <memory>

#include "assets/BMD.h"
#include "assets/BonePose.h"
#include "graphics/ThreadLanePool.h"

namespace qx::world {

namespace {

struct PoseWork {
  assets::StoredPose* store;
  const assets::BMD* model;
  assets::PoseRequest request;
};

}  // namespace

void PoseCharacters(const std::vector<CHARACTER*>& list, client::graphics::ThreadLanePool& pool) {
  static std::vector<PoseWork> work;
  work.clear();
  for (CHARACTER* c : list) {
    OBJECT& o = c->Object;
    if (o.PrecomputedPose) o.PrecomputedPose->valid = false;
    const assets::BMD* model = FindLoadedModel(o.Type);
    if (model == nullptr || model->NumActions <= 0 || o.GetBoneBuffer() == nullptr ||
        o.BoneBufferCount() < model->NumBones)
      continue;
    if (!o.PrecomputedPose) o.PrecomputedPose = std::make_unique<assets::StoredPose>();
    assets::ReserveStoredPose(*o.PrecomputedPose, *model, o.GetBoneBuffer());
    // The drawing poses the character in place, without scale or origin.
    work.push_back({o.PrecomputedPose.get(), model,
                    assets::MakePoseRequest(*model, o.CurrentAction, o.Scale, o.Position, o.AnimationFrame,
                                            o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false)});
  }
  auto body = [](int i) {
    PoseWork& w = work[static_cast<size_t>(i)];
    assets::StorePose(*w.store, *w.model, w.request);
  };
  pool.ParallelFor(static_cast<uint32_t>(work.size()), body);
}

void ForgetCharacterPoses(const std::vector<CHARACTER*>& list) {
  for (CHARACTER* c : list)
    if (c->Object.PrecomputedPose) c->Object.PrecomputedPose->valid = false;
}

}  // namespace qx::world
