// Creation settings of the spear skill (440) and the flare families (32131
// and 32229, which share one table, and 32132).
#include <algorithm>
#include <cmath>

#include "app/Math3D.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/JointCreationRules.h"
#include "world/fx/SpritePool.h"

namespace qx::world::fx {

namespace flare_settings {

// The owner is read without a check, so a caller tests for one first, as the rows do with
// FreeWithoutOwner or a plain null test.
void CopyOwnerLight(JointRecord& j) { std::copy(j.Owner->Light, j.Owner->Light + 3, j.Light); }

void CopyLinkedPosition(JointRecord& j) {
  // Two links are followed, the joint's owner and then that object's own Owner; if either is null
  // the anchor keeps its old value.
  const auto* link = j.Owner ? static_cast<const OBJECT*>(j.Owner->Owner) : nullptr;
  if (link) std::copy(link->Position, link->Position + 3, j.AnchorPoint);
}

void Spray(JointRecord& j) {
  j.Drift[2] = static_cast<float>(JointRand() % 150) / 100.0f;
  j.Drift[1] = static_cast<float>(JointRand() % 500 - 250);
}

// (random 360, -k sin(-a), -k cos(-a)) with a the yaw in radians.
void SwirlDrift(JointRecord& j, float k) {
  // For example k = 2 and a yaw of 90 degrees give Drift[1] = 2 and Drift[2] close to 0; a yaw of
  // 0 gives 0 and -2.
  const float a = j.Angle[2] * 3.14159265f / 180.0f;
  j.Drift[0] = static_cast<float>(JointRand() % 360);
  j.Drift[1] = -k * std::sin(-a);
  j.Drift[2] = -k * std::cos(-a);
}

}  // namespace flare_settings

using namespace flare_settings;

void SpearSkillSettings(JointRecord& j, const JointSpawnArgs& a) {
  if (j.Owner) std::copy(j.Owner->Position, j.Owner->Position + 3, j.TargetPoint);
  j.Scale = a.Scale;
  switch (j.SubType) {
    case 0:
      j.TextureIndex = 32229;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      j.Life = 999999.0;
      // Life and tail capacity are set in ticks throughout these tables. SpawnJoint turns both
      // into frames once the table returns, so converting here as well would do it twice.
      j.TailCapacity = 30;
      break;
    case 1:
      j.TextureIndex = 32220;
      SetJointLight(j, 0.2f, 0.2f, 0.2f);
      j.Life = 999999.0;
      j.TailCapacity = 30;
      break;
    case 2:
      // The owner's position may just have been written over TargetPoint, so this row puts the
      // caller's target back.
      if (a.HasTarget) std::copy(a.Target, a.Target + 3, j.TargetPoint);
      j.TextureIndex = 32230;
      SetJointLight(j, 1.0f, 0.3f, 0.3f);
      j.Life = 20.0;
      j.TailCapacity = 5;
      break;
    case 3:
      if (j.Owner)
        CopyOwnerLight(j);
      else
        SetJointLight(j, 0.5f, 0.0f, 0.0f);
      j.Angle[0] = -90.0f;
      j.Angle[1] = j.Angle[2] = 0.0f;
      j.Drift[0] = j.Drift[2] = 0.0f;
      j.Drift[1] = static_cast<float>(JointRand() % 500);
      j.Speed = static_cast<float>(JointRand() % 5 + 5);
      j.Life = 999999.0;
      j.TailCapacity = 30;
      j.TextureIndex = 32220;
      break;
    case 4:
    case 9:
      j.TextureIndex = 32229;
      SetJointLight(j, 0.4f, 0.8f, 0.2f);
      j.Life = 10000.0;
      j.TailCapacity = 30;
      break;
    case 5:
    case 6:
    case 7: {
      // Indexed by SubType - 5: sub type 6 takes the middle row, (1.0, 0.8, 1.0). A new case
      // sharing this block needs a row here too.
      static constexpr float kLights[3][3] = {{1.0f, 1.0f, 0.8f}, {1.0f, 0.8f, 1.0f}, {0.8f, 1.0f, 1.0f}};
      j.Life = 60.0;
      j.FaceMask = 1;
      j.TailCapacity = 30;
      j.Counter = 0;
      j.DrawTail = false;
      const float* l = kLights[j.SubType - 5];
      SetJointLight(j, l[0], l[1], l[2]);
      j.TextureIndex = 32132;
      j.Drift[0] = j.Drift[2] = 0.0f;
      j.Drift[1] = 800.0f;
      // The joint is anchored at the target, and its head starts 800 units along local y from
      // there, turned by the joint's angle.
      std::copy(a.Target, a.Target + 3, j.AnchorPoint);
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      MoveByRotated(j, j.Angle, j.Drift, j.Position);
      // SpawnJoint builds no first point for these sub types because the head has only now been
      // placed. From -1 the push raises the count to 0 and fills point 0; from 0 it would also
      // keep a zero-filled point behind it.
      j.TailCount = -1;
      client::Matrix34 r;
      client::EulerDegreesToMatrix(j.Angle, r);
      PushJointTail(j, r, false);
      break;
    }
    case 8: {
      j.Life = 40.0;
      j.FaceMask = 1;
      j.TailCapacity = 30;
      j.DrawTail = false;
      SetJointLight(j, 0.5f, 0.5f, 0.5f);
      j.TextureIndex = 32002;
      const float drift[3] = {0.0f, -40.0f, 0.0f};
      std::copy(drift, drift + 3, j.Drift);
      std::copy(a.Target, a.Target + 3, j.AnchorPoint);
      std::copy(j.AnchorPoint, j.AnchorPoint + 3, j.Position);
      MoveByRotated(j, j.Angle, j.Drift, j.Position);
      break;
    }
    case 10:
    case 11:
      j.TextureIndex = 32325;
      SetJointLight(j, 1.0f, 0.6f, 0.6f);
      j.Life = 10000.0;
      j.TailCapacity = 30;
      break;
    case 14:
      if (a.HasLight) std::copy(a.Light, a.Light + 3, j.Light);
      j.Life = 100.0;
      j.TailCapacity = 30;
      j.TextureIndex = 32002;
      break;
    case 15:
    case 17:
      if (j.SubType == 15)
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      else
        SetJointLight(j, 0.7f, 0.2f, 1.0f);
      j.Life = 100.0;
      j.TailCapacity = 20;
      j.TextureIndex = 32220;
      // These two rows take their anchor from the object that owns the owner, not from the owner
      // itself.
      CopyLinkedPosition(j);
      break;
    case 16:
      SetJointLight(j, 1.0f, 1.0f, 0.0f);
      j.Life = 100.0;
      j.TailCapacity = 30;
      j.TextureIndex = 32002;
      break;
    default: break;
  }
}

void FlareSettings(JointRecord& j, const JointSpawnArgs& a) {
  // Both types share the rows; this flag alone separates them, in the blend of sub type 18 and in
  // the life and capacity of sub type 6.
  const bool blue = j.Type == 32229;
  // Defaults for the rows below, which replace just what differs. The caller's scale is not used
  // until a row copies it.
  j.Life = 100.0;
  j.TailCapacity = 20;
  j.Scale = 10.0f;
  switch (j.SubType) {
    case 0:
    case 10:
    case 18:
      if (j.SubType == 18 && !blue) j.BlendKind = 4;
      j.Scale = a.Scale;
      Spray(j);
      j.Speed = 40.0f;
      // Above scale 10 the life is halved to 50 ticks and Drift[2] is drawn from 2.00 to 4.49 in
      // place of 0 to 1.49. Scale 10 itself keeps the lower range.
      if (j.Scale > 10.0f) {
        j.Life = 50.0;
        j.Drift[2] = static_cast<float>(JointRand() % 250 + 200) / 100.0f;
      }
      if (!FreeWithoutOwner(j)) CopyOwnerLight(j);
      break;
    case 2:
    case 24:
    case 50:
    case 51:
      if (j.SubType == 24) j.TextureIndex = 32231;
      if (j.SubType == 50 || j.SubType == 51) j.TextureIndex = 32229;
      j.Drift[2] = static_cast<float>(JointRand() % 20 + 35);
      j.Scale = a.Scale;
      j.Life = JointRand() % 50 + 25;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 3: {
      j.Speed = 50.0f;
      j.Scale = a.Scale;
      j.Life = 5.0;
      j.TailCapacity = 10;
      j.Angle[0] = 0.0f;
      j.Angle[1] = 45.0f;
      j.Angle[2] = -90.0f;
      const float ahead[3] = {0.0f, 100.0f, 0.0f};
      // The angle is fixed first because the step of 100 units along local y is turned by it; the
      // signs flip at the end of the row, after the move.
      MoveByRotated(j, j.Angle, ahead, j.Position);
      // Size, 2.4 to 4.5, and turn are drawn into locals so that their order is fixed; C++ leaves
      // the order of argument evaluation open.
      const float size = static_cast<float>(JointRand() % 8 + 8) * 0.3f;
      const float turn = static_cast<float>(JointRand() % 360);
      // The sprite takes the joint's light before the next line makes the joint white. Swapping
      // the two would whiten the sprite as well.
      SpawnSprite(32114, j.Position, size, j.Light, nullptr, turn, 0);
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      for (float& v : j.Angle) v = -v;
      break;
    }
    case 4:
      j.Scale = a.Scale;
      j.Life = 110.0;
      j.TailCapacity = 200;
      if (!FreeWithoutOwner(j)) CopyOwnerLight(j);
      SwirlDrift(j, 2.0f);
      break;
    case 5:
      j.Life = 2.0;
      j.TailCapacity = 3;
      j.Drift[2] = -static_cast<float>(JointRand() % 3 + 40);
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 6:
      j.Scale = a.Scale;
      j.Life = blue ? 15.0 : 20.0;
      j.TailCapacity = blue ? 15 : 30;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      SwirlDrift(j, 2.0f);
      break;
    case 7:
    case 45:
    case 46:
    case 47:
      if (j.SubType == 47)
        SetJointLight(j, 0.7f, 0.7f, 1.0f);
      else
        SetJointLight(j, 0.2f, 0.2f, 1.0f);
      // The random 0 to 9 is kept in Aux as well as added to the life: Aux 4 gives 34 ticks. Sub
      // types 11 and 25 are the fixed form, with Aux 0 and 30 ticks.
      j.Aux = static_cast<float>(JointRand() % 10);
      j.Life = j.Aux + 30.0;
      j.TailCapacity = 15;
      j.Drift[0] = static_cast<float>(JointRand() % 3000);
      j.Scale = 30.0f;
      break;
    case 8: {
      std::fill(j.Angle, j.Angle + 3, 0.0f);
      std::fill(j.Drift, j.Drift + 3, 0.0f);
      // Anchoring comes before the move, so it works from the spawn position and not from the
      // shifted head.
      AnchorJointAtPosition(j);
      const float back[3] = {0.0f, -50.0f, 0.0f};
      // In this row the target is passed as rotation angles, not as a point: it turns the 50 unit
      // step along local -y.
      MoveByRotated(j, a.Target, back, j.Position);
      break;
    }
    case 9:
      LayStraightBolt(j, a.Target, 10, false);
      j.Life = 0.0;
      j.Scale = a.Scale;
      SetJointLight(j, 0.3f, 0.3f, 1.0f);
      break;
    case 11:
    case 25:
      if (j.SubType == 25)
        SetJointLight(j, 0.9f, 0.4f, 0.6f);
      else
        SetJointLight(j, 0.2f, 0.2f, 1.0f);
      j.Life = 30.0;
      j.Aux = 0.0f;
      j.TailCapacity = 15;
      j.Drift[0] = static_cast<float>(JointRand() % 3000);
      j.Scale = 30.0f;
      break;
    case 12:
      j.Scale = a.Scale;
      j.Life = 70.0;
      j.TailCapacity = 50;
      SetJointLight(j, 0.1f, 0.1f, 1.0f);
      SwirlDrift(j, 4.0f);
      break;
    case 13:
    case 19:
      j.Drift[2] = static_cast<float>(JointRand() % 20 + 35);
      if (j.SubType == 19) j.Drift[2] = -j.Drift[2];
      j.Scale = a.Scale;
      j.Life = JointRand() % 50 + 25;
      if (j.SubType == 13)
        SetJointLight(j, 0.5f, 0.5f, 0.5f);
      else
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 14:
    case 15:
      j.BlendKind = 4;
      j.Scale = a.Scale;
      j.TextureIndex = 32220;
      Spray(j);
      j.Speed = 30.0f;
      SetJointLight(j, 0.2f, 0.4f, 0.8f);
      if (j.Scale > 10.0f) j.Drift[2] = static_cast<float>(JointRand() % 250 + 150) / 100.0f;
      j.Life = 20.0;
      j.Position[2] += static_cast<float>(JointRand() % 25);
      break;
    case 16: {
      j.Life = 60.0;
      j.DrawTail = false;
      SetJointLight(j, 0.1f, 0.1f, 0.1f);
      j.Scale = a.Scale;
      client::Matrix34 r;
      client::EulerDegreesToMatrix(j.Angle, r);
      // Twenty points whatever the frame rate: the capacity is still in ticks.
      for (int p = 0; p < 20; ++p) {
        // Point 0 from SpawnJoint is already there. With capacity 20 the count stops at 19, so the
        // twentieth push drops that point and the tail spans 50 to 1000 units above the start.
        j.Position[2] += 50.0f;
        PushJointTail(j, r, false);
      }
      break;
    }
    case 17:
      j.Position[0] += static_cast<float>(JointRand() % 500 - 500);
      j.Position[1] += static_cast<float>(JointRand() % 500 - 500);
      std::fill(j.Drift, j.Drift + 3, 0.0f);
      j.Speed = static_cast<float>(JointRand() % 200 + 10) / 25.0f;
      j.Scale = a.Scale;
      j.Life = JointRand() % 10 + 20;
      SetJointLight(j, 0.0f, 0.0f, 1.0f);
      break;
    case 20: {
      // Leaves the switch with the joint freed, before the owner's type and bones are read.
      if (FreeWithoutOwner(j)) break;
      j.Life = 30.0;
      j.TailCapacity = 10;
      j.Scale = a.Scale;
      j.TextureIndex = 32211;
      SetJointLight(j, 0.8f, 0.3f, 1.0f);
      const float origin[3] = {};
      float at[3];
      // The zero local point gives the origin of the bone. On false the spawn position is kept, as
      // nothing is copied from the unset array.
      if (OwnerBoneTarget(j.Owner, j.Owner->Type, origin, at)) std::copy(at, at + 3, j.Position);
      break;
    }
    case 23: {
      const int p = a.ParamA;
      // ParamA shortens the life by one tick a step: 4 gives 20 ticks. Value 5 replaces this with
      // 10 in the switch below.
      j.Life = 24 - p;
      j.Scale = a.Scale;
      j.TailCapacity = 15;
      // Back to no points: the one SpawnJoint built sat at the unraised position, and the next
      // push fills point 0 anew.
      j.TailCount = -1;
      j.Speed = 0.0f;
      j.Drift[0] = 1.0f;
      j.Drift[1] = 5.0f;
      j.Drift[2] = 1.0f;
      j.DrawTail = false;
      std::copy(j.Angle, j.Angle + 3, j.Heading);
      j.Aux = static_cast<float>(p);
      switch (p) {
        case 0: j.Heading[2] += 90.0f; j.Position[2] += 200.0f; break;
        case 1: j.Heading[2] += 90.0f; j.Position[2] += 10.0f; break;
        case 2: j.Heading[2] -= 90.0f; j.Position[2] += 200.0f; break;
        case 3: j.Heading[2] -= 90.0f; j.Position[2] += 10.0f; break;
        case 4: j.Heading[2] += 180.0f; j.Position[2] += 100.0f; break;
        case 5:
          j.Heading[0] = 90.0f;
          j.Position[2] += 100.0f;
          j.Life = 10.0;
          j.TailCapacity = 20;
          j.FaceMask = 2;
          break;
        default: break;
      }
      AnchorJointAtPosition(j);
      break;
    }
    case 41:
      j.Scale = a.Scale;
      j.Life = 40.0;
      j.TailCapacity = 120;
      SetJointLight(j, 1.0f - static_cast<float>(JointRand() % 300) / 1000.0f,
                    1.0f - static_cast<float>(JointRand() % 300) / 1000.0f, 1.0f);
      j.Drift[2] = static_cast<float>(JointRand() % 5 + 5);
      break;
    case 42: {
      const float ahead[3] = {0.0f, -15.0f, 0.0f};
      MoveByRotated(j, j.Angle, ahead, j.Position);
      // Here the anchor is taken after the move, the reverse of sub type 8.
      AnchorJointAtPosition(j);
      j.Drift[0] = j.Drift[2] = 0.0f;
      j.Drift[1] = -50.0f;
      j.DrawTail = false;
      j.Scale = a.Scale;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    }
    case 43:
      j.Life = 100.0;
      // With capacity 0 a push rewrites point 0 and leaves the count at 0, so DrawJoints passes
      // the joint over.
      j.TailCapacity = 0;
      j.DrawTail = false;
      break;
    case 44:
      j.Scale = a.Scale;
      j.Life = 15.0;
      j.TailCapacity = 30;
      j.DrawTail = true;
      j.Drift[2] = static_cast<float>(JointRand() % 2 + 2);
      break;
    default: j.DrawTail = false; break;
  }
  // SpawnJoint keeps no target for a flare with an owner, so it is stored here, after the switch,
  // for every row.
  if (a.HasTarget) std::copy(a.Target, a.Target + 3, j.TargetPoint);
}

void WideFlareSettings(JointRecord& j, const JointSpawnArgs& a) {
  // ParamA is the life in ticks here and is cleared from the record once used; the copy in the
  // arguments is unchanged.
  j.Life = a.ParamA;
  j.ParamA = 0;
  j.TailCapacity = 120;
  // ParamB picks a size and colour that the sub type rows may replace. Other values leave the
  // scale and light as they were.
  switch (a.ParamB) {
    case 0: j.Scale = 20.0f; SetJointLight(j, 0.5f, 0.5f, 0.5f); break;
    case 1: j.Scale = 40.0f; SetJointLight(j, 1.0f, 0.5f, 0.0f); break;
    case 2:
      j.Scale = 20.0f;
      if (j.Owner) CopyOwnerLight(j);
      break;
    default: break;
  }
  const int s = j.SubType;
  switch (s) {
    case 0:
    case 1:
    case 2:
    case 3: {
      static constexpr float kSpeeds[4] = {0.0f, 90.0f, 180.0f, 240.0f};
      // The sub type is the index, 0 to 3. The caller's scale goes into Drift[0], 20 giving 30,
      // while ParamB chooses the width.
      j.Speed = kSpeeds[s];
      j.Drift[0] = a.Scale * 1.5f;
      j.Drift[1] = j.Drift[2] = 0.0f;
      break;
    }
    case 4:
      j.BlendKind = 3;
      LayStraightBolt(j, a.Target, 10, false);
      j.Life = 0.0;
      j.Scale = a.Scale;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      break;
    case 5:
    case 16:
      j.Life = s == 5 ? 50.0 : 35.0;
      if (s == 5)
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      else
        SetJointLight(j, 1.0f, 0.5f, 0.3f);
      j.BlendKind = 4;
      j.FaceMask = 2;
      j.TailCapacity = 8;
      j.Speed = s == 5 ? 3.0f : 7.0f;
      j.DrawPass = 2;
      break;
    case 6:
      j.Scale = a.Scale;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      j.BlendKind = 4;
      j.TailCapacity = 16;
      j.Speed = 5.0f;
      break;
    case 7: {
      j.Scale = a.Scale;
      SetJointLight(j, 1.0f, 1.0f, 1.0f);
      j.Drift[0] = 15.0f;
      j.Drift[1] = j.Drift[2] = 0.0f;
      j.BlendKind = 4;
      j.TailCapacity = 16;
      j.Speed = 10.0f;
      j.TextureIndex = 32131;
      // The head starts a short way off the target, on a random side.
      const float side = static_cast<float>(JointRand() % 360) * 3.14159265f / 180.0f;
      // A point on a circle of radius 40 around the target: 90 degrees gives the target's x and
      // its y less 40. The height stays that of the spawn position.
      j.Position[0] = a.Target[0] + 40.0f * std::cos(side);
      j.Position[1] = a.Target[1] - 40.0f * std::sin(side);
      AnchorJointAtPosition(j);
      break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
      if (s == 8 || s == 9) j.FaceMask = 2;
      j.BlendKind = 4;
      j.Scale = a.Scale;
      j.Life = 100.0;
      j.TailCapacity = s <= 9 ? 20 : 10;
      j.Speed = 0.0f;
      j.DrawPass = 1;
      j.Aux = a.ParamB;
      if (s <= 9)
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      else
        SetJointLight(j, 0.7f, 0.7f, 0.7f);
      std::fill(j.Drift, j.Drift + 3, 0.0f);
      // The owner's position and angle are read just below, so a joint without an owner has to
      // leave the switch here.
      if (FreeWithoutOwner(j)) break;
      std::copy(j.Owner->Position, j.Owner->Position + 3, j.Position);
      std::copy(j.Owner->Angle, j.Owner->Angle + 3, j.Angle);
      // Sub type 8 sits at the absolute height 300, 9 at ParamB above the owner, 10 and 11 at the
      // owner's own height.
      if (s == 8) j.Position[2] = 300.0f;
      if (s == 9) j.Position[2] += j.Aux;
      break;
    case 12:
    case 13:
      if (s == 12)
        SetJointLight(j, 0.6f, 0.2f, 0.8f);
      else
        SetJointLight(j, 0.7f, 0.7f, 0.3f);
      j.BlendKind = 4;
      j.Scale = a.Scale;
      j.TailCapacity = 16;
      j.Speed = 70.0f;
      break;
    case 14:
    case 15:
    case 17:
      if (s == 15)
        SetJointLight(j, 0.4f, 0.9f, 0.5f);
      else
        SetJointLight(j, 1.0f, 1.0f, 1.0f);
      j.BlendKind = 1;
      j.Scale = a.Scale;
      j.TailCapacity = 16;
      j.Speed = 70.0f;
      break;
    case 18:
      std::copy(a.Light, a.Light + 3, j.Light);
      j.BlendKind = 1;
      j.Scale = a.Scale;
      j.TailCapacity = 7;
      j.Speed = 70.0f;
      break;
    case 19:
    case 20:
      j.Scale = a.Scale;
      SetJointLight(j, 0.5f, 0.5f, 1.0f);
      j.BlendKind = 1;
      j.Life = 50.0;
      j.TailCapacity = 14;
      j.Speed = 30.0f;
      break;
    default: break;
  }
  if (a.HasTarget) std::copy(a.Target, a.Target + 3, j.TargetPoint);
}

}  // namespace qx::world::fx
