#include "world/effects/RockMonsterDebris.h"

#include "world/character/CharacterRecords.h"
#include "world/effects/DebrisMotion.h"
#include "world/effects/EffectPool.h"
#include "world/effects/EffectUpdate.h"
#include "world/effects/FallingDebrisPieces.h"

namespace qx::world::effects {

namespace rock_monster_debris {

// Each group of body pieces is followed by its stones.
struct Group {
  int firstPiece, lastPiece, firstStone, lastStone;
};
constexpr Group kGroups[] = {{692, 701, 702, 707}, {708, 723, 724, 727}};

// The monster hands over no life, speed or gravity: the pieces are thrown
// like the golem's and keep the scale they were made with.
BounceLaunchRow PieceLaunch() {
  BounceLaunchRow row = kGolemLaunch;
  row.scaleFrom = BounceLaunchRow::ScaleFrom::kKeep;
  return row;
}

void SetUpPiece(OBJECT& e, const EffectSpawnArgs& a) {
  static const BounceLaunchRow launch = PieceLaunch();
  LaunchBounce(e, launch, a.scale);
}

bool StepPiece(OBJECT& e, int, EffectFrame&) {
  StepBounce(e, kGolemBounce);
  return true;
}

// The stones are the broken ice's shards in the shape of the monster's
// stones, with the size they were made with.
void SetUpStone(OBJECT& e, const EffectSpawnArgs& a) {
  const float scale = e.Scale;
  SetUpBrokenIce(e, a);
  if (e.SubType == 0) e.Scale = scale;
}

}  // namespace rock_monster_debris

void RegisterRockMonsterDebris() {
  namespace r = rock_monster_debris;
  for (const r::Group& g : r::kGroups) {
    for (int type = g.firstPiece; type <= g.lastPiece; ++type) {
      SetEffectSetup(type, r::SetUpPiece);
      SetEffectStep(type, r::StepPiece);
    }
    for (int type = g.firstStone; type <= g.lastStone; ++type) {
      SetEffectSetup(type, r::SetUpStone);
      SetEffectStep(type, StepBrokenIce);
    }
  }
}

}  // namespace qx::world::effects
