#include "world/character/CharacterPoses.h"

#include <memory>

#include "assets/BMD.h"
#include "assets/BonePose.h"
#include "graphics/ThreadLanePool.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

// One character's whole step: its checks, its store (the copy of the bones
// it starts from) and its pose touch nothing of any other character.
void PoseOne(CHARACTER& c) {
  OBJECT& o = c.Object;
  if (o.PrecomputedPose) o.PrecomputedPose->valid = false;
  const assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr || model->NumActions <= 0 || o.GetBoneBuffer() == nullptr ||
      o.BoneBufferCount() < model->NumBones)
    return;
  if (!o.PrecomputedPose) o.PrecomputedPose = std::make_unique<assets::StoredPose>();
  assets::ReserveStoredPose(*o.PrecomputedPose, *model, o.GetBoneBuffer());
  // The drawing poses the character in place, without scale or origin.
  assets::StorePose(*o.PrecomputedPose, *model,
                    assets::MakePoseRequest(*model, o.CurrentAction, o.Scale, o.Position, o.AnimationFrame,
                                            o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false));
}

}  // namespace

void PoseCharacters(const std::vector<CHARACTER*>& list, client::graphics::ThreadLanePool& pool) {
  auto body = [&list](int i) { PoseOne(*list[static_cast<size_t>(i)]); };
  pool.ParallelFor(static_cast<uint32_t>(list.size()), body);
}

void ForgetCharacterPoses(const std::vector<CHARACTER*>& list) {
  for (CHARACTER* c : list)
    if (c->Object.PrecomputedPose) c->Object.PrecomputedPose->valid = false;
}

}  // namespace qx::world
