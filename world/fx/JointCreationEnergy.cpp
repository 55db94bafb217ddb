// Creation settings of the energy (32223) and healing (32224) joints.
#include <algorithm>

#include "world/character/CharacterRecords.h"
#include "world/fx/JointCreationRules.h"

namespace qx::world::fx {

namespace energy_settings {

// A very large but finite tick count, so endless joints need no separate flag.
constexpr double kEternal = 999999999.0;

// An eternal joint standing on one of the owner's bone anchors.
void EternalAtAnchor(JointRecord& j, int capacity, int slot) {
  j.Life = kEternal;
  j.Speed = 0.0f;
  j.TailCapacity = capacity;
  PlaceAtBoneAnchor(j, slot);
}

// The colour a subtype takes when its creator gave none.
void DefaultEnergyLight(JointRecord& j) {
  // Subtypes without a case, such as 9 or 48, keep the light they already have, so a colour set in
  // the EnergySettings switch survives this call.
  switch (j.SubType) {
    case 0:
    case 6: SetJointLight(j, 0.4f, 0.3f, 0.2f); break;
    case 1: SetJointLight(j, 0.1f, 0.1f, 0.5f); break;
    case 2:
    case 3:
    case 5: SetJointLight(j, 0.5f, 0.1f, 1.0f); break;
    case 4: SetJointLight(j, 0.3f, 0.15f, 0.1f); break;
    case 8: SetJointLight(j, 1.0f, 0.0f, 0.5f); break;
    case 10:
    case 11: SetJointLight(j, 1.0f, 0.3f, 0.1f); break;
    case 12:
    case 13: SetJointLight(j, 0.7f, 0.3f, 1.0f); break;
    case 14:
    case 15: SetJointLight(j, 1.0f, 0.1f, 0.1f); break;
    case 16: SetJointLight(j, 0.4f, 0.2f, 0.4f); break;
    case 17: SetJointLight(j, 0.8f, 0.2f, 1.0f); break;
    case 18:
    case 19:
    case 20:
    case 21:
    case 26:
    case 27: SetJointLight(j, 0.8f, 0.5f, 1.0f); break;
    case 42: SetJointLight(j, 0.0f, 0.0f, 0.0f); break;
    case 43: SetJointLight(j, 2.5f, 0.0f, 0.0f); break;
    case 46: SetJointLight(j, 0.1f, 0.25f, 0.1f); break;
    case 47: SetJointLight(j, 0.9f, 0.0f, 0.0f); break;
    default: break;
  }
}

}  // namespace energy_settings

using namespace energy_settings;

// The switch sets life, speed, tail and place; the two steps after it choose texture and default
// colour by rules that cut across its cases. A subtype with no case, such as 34, gets its scale
// and otherwise keeps the values of the reset.
void EnergySettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Scale = a.Scale;
  const int s = j.SubType;
  switch (s) {
    case 0:
    case 1:
    case 6:
    case 7:
    case 12:
    case 13:
    case 16:
    case 44:
    case 45:
    case 46:
    case 9:
      if (s == 9) SetJointLight(j, 0.2f, 0.2f, 0.2f);
      j.Life = s == 44 ? 45.0 : 120.0;
      j.TailCapacity = s == 44 ? 20 : 8;
      j.Speed = 3.0f;
      // These four replace the speed of 3 with 10, take a random sign in Aux and, for a
      // non-negative draw, get two angles of 0 to 44 whole degrees.
      if (s == 12 || s == 13 || s == 16 || s == 46) {
        j.Aux = (JointRand() % 2) ? 1.0f : -1.0f;
        j.Speed = 10.0f;
        j.Angle[0] = static_cast<float>(JointRand() % 45);
        j.Angle[1] = static_cast<float>(JointRand() % 45);
      }
      break;
    case 17:
    case 47:
      j.Life = 12.0;
      j.Speed = 0.0f;
      PlaceAtBoneAnchor(j, s == 17 ? 0 : 1);
      break;
    case 2:
    case 4:
    case 5:
    case 8:
    case 10:
    case 14:
      // The tail capacity is 10 for subtype 5, 5 for 10, 15 for 14 and 20 for 2, 4 and 8.
      EternalAtAnchor(j, s == 5 ? 10 : s == 10 ? 5 : s == 14 ? 15 : 20, 0);
      break;
    case 3:
    case 11:
    case 15:
    case 19:
    case 29: EternalAtAnchor(j, 20, 1); break;
    case 18:
    case 28: EternalAtAnchor(j, 20, 0); break;
    case 20:
    case 30: EternalAtAnchor(j, 20, 2); break;
    case 21:
    case 31: EternalAtAnchor(j, 20, 3); break;
    case 26:
    case 32: EternalAtAnchor(j, 20, 4); break;
    case 27:
    case 33: EternalAtAnchor(j, 20, 5); break;
    // The two ribbons of a map object, on its first and second bone anchor.
    case 60:
    case 61: EternalAtAnchor(j, 20, s == 60 ? 0 : 1); break;
    case 22:
    case 24: EternalAtAnchor(j, 10, 0); break;
    case 23:
    case 25: EternalAtAnchor(j, 10, 1); break;
    case 40:
    case 41:
      j.Life = kEternal;
      j.Speed = 0.0f;
      // The joint starts on the target; with none given that is the origin, since the arguments
      // default to zeros.
      std::copy(a.Target, a.Target + 3, j.Position);
      break;
    case 42:
    case 43:
      j.Life = 100.0;
      j.TailCapacity = 6;
      j.Speed = 3.0f;
      break;
    case 48:
    case 49:
    case 50:
    case 51:
    case 52:
    case 53:
      j.Life = kEternal;
      j.TailCapacity = 3;
      SetJointLight(j, 0.5f, 0.5f, 0.9f);
      break;
    case 54: {
      static constexpr int kSlots[4] = {3, 2, 5, 4};
      j.TextureIndex = 32049;
      // ParamA 0, 1, 2, 3 picks slot 3, 2, 5, 4. Other values, the default -1 included, give -1,
      // and the placement below is skipped, so the joint stays where it is.
      const int slot = a.ParamA >= 0 && a.ParamA < 4 ? kSlots[a.ParamA] : -1;
      j.Life = kEternal;
      j.Speed = 0.0f;
      j.TailCapacity = 30;
      if (slot >= 0) PlaceAtBoneAnchor(j, slot);
      break;
    }
    case 55:
    case 56:
      // Subtypes 54 to 57 lie outside the range tested after the switch, so they name their
      // texture themselves.
      j.TextureIndex = 32223;
      j.Life = 10.0;
      j.Speed = 0.0f;
      j.TailCapacity = 8;
      PlaceAtBoneAnchor(j, s == 55 ? 0 : 1);
      break;
    case 57:
      j.TextureIndex = 32223;
      j.Life = 10.0;
      j.Speed = 0.0f;
      j.TailCapacity = a.CharacterRef;
      break;
    default: break;
  }
  // Subtypes 28 to 33 stand on the same anchors as 18 to 21, 26 and 27 but take another texture:
  // 19 gets 32223 and 29 gets 32131, both on slot 1.
  if (s >= 2 && s <= 33) j.TextureIndex = s >= 28 ? 32131 : 32223;
  if (!a.HasLight) DefaultEnergyLight(j);
}

// The values before the switch are a base that the cases override, so they must be written first;
// a subtype without a case keeps them.
void HealingSettings(JointRecord& j, const JointSpawnArgs& a) {
  j.Life = 12.0;
  j.Scale = a.Scale;
  j.TailCapacity = 2;
  j.Speed = 0.0f;
  // Aims at a point over the creator's target: a target height of 50 with a lift of 100 gives 150.
  auto aboveTarget = [&](float lift) {
    std::copy(a.Target, a.Target + 3, j.TargetPoint);
    j.TargetPoint[2] += lift;
  };
  switch (j.SubType) {
    case 4:
      j.Life = 30.0;
      j.TargetPoint[0] = static_cast<float>(JointRand() % 64 - 32);
      j.TargetPoint[1] = -10.0f;
      j.TargetPoint[2] = 0.0f;
      break;
    case 5:
      j.Scale += static_cast<float>(JointRand() % 10 - 5);
      j.Speed = static_cast<float>(JointRand() % 20 + 6);
      j.Life = JointRand() % 8 + 8;
      j.TailCapacity = 8;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 6: j.TailCapacity = 4; SetJointLight(j, 1.0f, 1.0f, 0.5f); break;
    case 7: j.TailCapacity = 4; SetJointLight(j, 1.0f, 1.0f, 0.0f); break;
    case 8:
      j.Life = 17.0;
      j.TailCapacity = 3;
      // Blue runs from 0.5 to about 0.998, as 127 / 255 is the largest addition.
      SetJointLight(j, 0.5f, 0.5f, 0.5f + static_cast<float>(JointRand() % 128) / 255.0f);
      aboveTarget(100.0f);
      break;
    case 9:
    case 10: {
      const bool ten = j.SubType == 10;
      j.Life = ten ? 80.0 : 90.0;
      j.TailCapacity = 20;
      j.TailCount = 0;
      // The fraction is cut off before the comparison: 225.9 becomes 225 and sets Triggered for
      // subtype 10, while 224.9 becomes 224 and does not. Subtype 9 keeps the fraction in Aux.
      const int whole = static_cast<int>(j.Angle[2]);
      j.Aux = ten ? static_cast<float>(whole) : j.Angle[2];
      if (ten) j.Triggered = whole == 225 || whole == 405;
      j.Speed = 0.0f;
      j.Drift[0] = ten ? 80.0f : 50.0f;
      SetJointLight(j, 1.0f / 11.0f, 1.0f / 22.0f, 1.0f / 11.0f);
      // The target must be settled before it is copied into Position. Without an owner, the joint
      // starts on the TargetPoint it already had.
      if (j.Owner) std::copy(j.Owner->Position, j.Owner->Position + 3, j.TargetPoint);
      std::copy(j.TargetPoint, j.TargetPoint + 3, j.Position);
      break;
    }
    case 13:
      j.Life = 17.0;
      j.TailCapacity = 10;
      SetJointLight(j, 1.0f, 0.3f, 0.2f);
      aboveTarget(200.0f);
      break;
    case 14:
      j.Life = 10.0;
      j.TailCapacity = 10;
      SetJointLight(j, 0.8f, 1.0f, 0.8f);
      aboveTarget(0.0f);
      break;
    case 15:
    case 16:
      j.Life = 10.0;
      j.TailCapacity = 2;
      j.Speed = 0.0f;
      if (j.SubType == 16) j.BlendKind = 3;
      break;
    case 17:
      j.Life = 17.0;
      j.TailCapacity = 3;
      SetJointLight(j, static_cast<float>(JointRand() % 128) / 255.0f + 0.6f, 0.1f, 0.0f);
      aboveTarget(100.0f);
      break;
    default: break;
  }
}

}  // namespace qx::world::fx
