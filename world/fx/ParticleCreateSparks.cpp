// Creation rules of the light motes, sparks, energy and lightning types.
#include <cmath>

#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace create_sparks {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;

// Leaves the record as it came: a subtype served by this rule keeps the life, scale and motion it
// held before the rule ran.
void Defaults(P, A) {}

// ---- 32002 BITMAP_LIGHT

const CreateTable::Row kLightRows[] = {
    {{0, 2, 6, 8}, [](P p, A a) {
       SetLife(p, R(10) + 10);
       p.Gravity = Rf(10) + 10;
       // A percentage of the caller's scale: with Rf(50) at 25 the mote gets 0.75 of a.Scale.
       p.Scale = (Rf(50) + 50) / 100.0f * a.Scale;
     }},
    {{1, 5}, [](P p, A) { SetLife(p, 50); }},
    {{3}, [](P p, A) { SetLife(p, 10); }},
    {{4}, [](P p, A a) {
       SetLife(p, 10);
       p.Gravity = 0;
       // Here the caller's scale carries the starting rotation, not a size; the size is fixed at 2
       // below.
       p.Rotation = a.Scale;
       p.Scale = 2;
     }},
    {{7}, [](P p, A a) {
       SetLife(p, R(10) + 30);
       p.Gravity = Rf(10) + 10;
       p.Scale = (Rf(15) + 30) / 100.0f * a.Scale;
     }},
    {{9}, [](P p, A a) { SetLife(p, a.Scale * 40.0); }},
    {{10}, [](P p, A a) {
       SetLife(p, 100);
       p.Scale = a.Scale + Rf(10) * 0.02f;
     }},
    {{11, 12, 13}, [](P p, A a) {
       // The three subtypes differ only in life, where 11 starts from a base 30 higher than 12 and
       // 13.
       SetLife(p, R(10) + (p.SubType == 11 ? 130 : 100));
       p.Gravity = Rf(2) + 2;
       p.Scale = (Rf(20) + 20) / 100.0f * a.Scale;
     }},
    {{14}, [](P p, A a) {
       SetLife(p, 50);
       p.Scale = a.Scale + Rf(10) * 0.02f;
     }},
    {{15}, [](P p, A a) {
       SetLife(p, R(10) + 100);
       p.Gravity = Rf(3) + 2;
       p.Scale = (Rf(20) + 20) / 100.0f * a.Scale;
       // The starting point keeps the caller's x and y but has its height set to 0, so it can't
       // serve as the full spawn position.
       Set3(p.StartPosition, a.Position[0], a.Position[1], 0.0f);
       // Motion holds the caller's light colour for this subtype, not a movement, and Alpha starts
       // at 0.
       Copy3(p.Motion, a.Light);
       p.Alpha = 0;
     }},
    {{}, Defaults},
};
const CreateTable kLight(kLightRows);

// ---- 32003 BITMAP_LIGHT+1

void CreateLightOne(P p, A) {
  // Set before the switch so that subtypes without a case still get a life; the cases below
  // overwrite it with their own fixed value.
  SetLife(p, R(8) + 20);
  switch (p.SubType) {
    case 1: SetLife(p, 5); p.Angle[0] = Rf(4) - 2; break;
    case 2: SetLife(p, 19); p.Position[1] += Rf(60) - 30; break;
    case 3: SetLife(p, 7); p.TextureIndex = 32114; break;
    case 4: SetLife(p, 4); p.Rotation = Rf(180) - 360; p.TextureIndex = 32114; break;
    case 5: SetLife(p, 3); break;
    default: break;
  }
}

// ---- 32004 BITMAP_LIGHT+2

void SpinStart(P p) {
  // The tilt is random but the rotation comes from the clock, so puffs born at the same clock
  // reading start with the same rotation.
  p.Angle[0] = Rf(360);
  p.Rotation = ClockDegrees();
}

// Sets a random heading before Turn uses the record, then stores the throw in Motion and leaves
// Velocity alone. With Rf(2) at 1 the throw is 6.1 long before turning. The lift is added after
// the turn, so it goes straight onto z whatever the heading is.
void ThrowFromBoneOrOwner(P p, float lift) {
  p.Angle[2] = Rf(360);
  const float v[3] = {0.0f, (Rf(2) + 60) * 0.1f, 0.0f};
  Turn(p, v, p.Motion);
  p.Motion[2] += lift;
  p.Rotation = ClockDegrees();
  p.Alpha = 1;
}

const CreateTable::Row kLightTwoRows[] = {
    {{0, 4}, [](P p, A) { SetLife(p, 16); p.Scale += (Rf(32) + 48) * 0.01f; SpinStart(p); }},
    {{1}, [](P p, A) {
       p.TextureIndex = 32101;
       SetLife(p, 20);
       // Adds to the scale the record already holds, so the final size still depends on what was
       // set before this rule.
       p.Scale += (Rf(10) + 10) * 0.01f;
       SpinStart(p);
       p.Gravity = (Rf(10) + 40) * 0.04f;
       p.Position[1] += 10;
     }},
    {{2}, [](P p, A) { SetLife(p, 10); p.Scale -= (Rf(40) + 48) * 0.008f; SpinStart(p); p.Gravity = 0; }},
    {{3}, [](P p, A) {
       SetLife(p, 20);
       p.Scale += (Rf(32) + 48) * 0.008f;
       SpinStart(p);
       // The puff is placed from its owner; without one it is dropped.
       if (!OwnerAlive(p)) return FreeParticle(p);
       Copy3(p.StartPosition, p.Owner->Position);
     }},
    {{5}, [](P p, A) {
       p.TextureIndex = 32263;
       const assets::BMD* model = OwnerAlive(p) ? FindLoadedModel(p.Owner->Type) : nullptr;
       // The order of these tests matters: the model is looked up only for a live owner, so a dead
       // one ends the test before p.Owner is used. A count below 1 has to be refused before it
       // becomes the bound of the bone draw.
       if (model == nullptr || model->NumBones < 1 || p.Owner->GetBoneBuffer() == nullptr) return FreeParticle(p);
       const int bone = R(model->NumBones);
       const client::Matrix34* m = p.Owner->GetBoneTransform(bone);
       if (m == nullptr) return FreeParticle(p);
       // The bone's own origin, so the transform yields the place of the bone itself.
       const float origin[3] = {0.0f, 0.0f, 0.0f};
       float at[3];
       assets::TransformPosition(*model, *m, origin, at, false);
       // The model's scale is applied before the owner's position is added: a bone at 10 with
       // scale 1.5 and an owner at 200 gives 215.
       for (int k = 0; k < 3; ++k) p.Position[k] = at[k] * model->ModelScale + p.Owner->Position[k];
       // Cleared because the throw below goes into Motion.
       Set3(p.Velocity, 0, 0, 0);
       SetLife(p, 21);
       p.Scale = (Rf(4) + 8) * 0.01f;
       p.Gravity = 0.4f;
       ThrowFromBoneOrOwner(p, 4.0f);
     }},
    {{6, 7}, [](P p, A a) {
       SetLife(p, p.SubType == 6 ? 21 : 18);
       // Unlike subtype 5, these start where the record already is and take their size from the
       // caller, with a small random addition.
       p.Scale = a.Scale + (Rf(4) + 8) * 0.01f;
       p.Gravity = 0.1f;
       ThrowFromBoneOrOwner(p, 2.0f);
     }},
    {{}, Defaults},
};
const CreateTable kLightTwo(kLightTwoRows);

// ---- 32005 BITMAP_LIGHT+3

void CreateLightThree(P p, A a) {
  // Subtypes other than 0 and 1 pass through without a change.
  if (p.SubType == 0) {
    SetLife(p, R(10) + 140);
    p.Gravity = Rf(10) + 5;
    p.Scale = (Rf(20) + 20) / 100.0f * a.Scale;
    p.Position[0] += Rf(100) - 50;
    p.Position[1] += Rf(100) - 50;
  } else if (p.SubType == 1) {
    // StartPosition[0] holds the starting scale for this subtype, not an x coordinate, so it must
    // not be read as a place.
    p.Scale = p.StartPosition[0] = 0.1f;
    SetLife(p, R(10) + 20);
    Jitter(p, 50);
    p.Gravity = 1;
    // The angles have to be set before Turn, which gets the direction of the velocity from the
    // record.
    Set3(p.Angle, Rf(360), Rf(360), Rf(360));
    const float v[3] = {0.4f, 0.4f, 0.4f};
    Turn(p, v, p.Velocity);
    p.Rotation = Rf(20) - 10;
  }
}

// ---- 32048 BITMAP_SPARK

const CreateTable::Row kSparkRows[] = {
    {{0, 2, 3, 4, 6, 11, 13, 14}, [](P p, A a) {
       SetLife(p, R(16) + 24);
       // Subtype 14 keeps the angles it was given, since its velocity is built from them further
       // down.
       if (p.SubType != 14) p.Angle[2] = Rf(360);
       p.Gravity = Rf(16) + 6;
       // Speed along y before turning: with Rf(20) at 10 it is 3, which subtype 2 raises to 9 and
       // subtype 4 to 30. The switch must therefore run before Turn.
       float v[3] = {0.0f, (Rf(20) + 20) * 0.1f, 0.0f};
       switch (p.SubType) {
         case 2: p.Scale *= 2; v[1] *= 3; break;
         case 4: p.Scale *= 3; v[1] *= 10; break;
         case 6:
           SetLife(p, R(4) + 4);
           // Replaces the base scale from CreateSpark, where the other cases of this switch
           // multiply it or leave it.
           p.Scale = a.Scale;
           p.Gravity = 0;
           p.TextureIndex = 32049;
           v[1] = (Rf(20) + 20) * 0.2f;
           break;
         case 11: Set3(p.Light, 1.0f, 0.3f, 0.3f); break;
         case 13: p.Scale *= 1.6f; v[1] *= 1.5f; p.TextureIndex = 32049; break;
         default: break;
       }
       Turn(p, v, p.Velocity);
       // Overwrites the velocity just computed with one made from the given angles, so an angle of
       // 90 contributes 20.7. The angles are replaced by a random heading only afterwards, because
       // both the vector and Turn need the old ones.
       if (p.SubType == 14) {
         p.Scale *= 2.6f;
         const float w[3] = {p.Angle[0] * 0.23f, p.Angle[1] * 0.23f, p.Angle[2] * 0.23f};
         Turn(p, w, p.Velocity);
         Set3(p.Angle, 0.0f, 0.0f, Rf(360));
       }
     }},
    {{5}, [](P p, A a) {
       // A spark that follows its owner starts from it; without one it is dropped.
       if (!OwnerAlive(p)) return FreeParticle(p);
       Copy3(p.StartPosition, p.Owner->Position);
       p.Scale = a.Scale;
       SetLife(p, R(4) + 12);
       p.Gravity = 0;
       p.TextureIndex = 32049;
     }},
    {{7}, [](P p, A a) {
       SetLife(p, R(12) + 12);
       p.Scale = (Rf(4) + 4) * 0.1f + a.Scale;
     }},
    {{8, 10}, [](P p, A) {
       p.TextureIndex = p.SubType == 10 ? 32260 : 32049;
       SetLife(p, R(16) + 24);
       p.Angle[2] = Rf(360);
       p.Gravity = Rf(16) + 6;
       p.Scale *= 1.5f;
       // Taking 30 off lets the spark go forwards or backwards along its heading: Rf(60) at 50
       // gives 6, at 10 it gives -6.
       const float v[3] = {0.0f, (Rf(60) - 30) * 0.3f, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{9}, [](P p, A a) {
       // Drops the base scale from CreateSpark and draws a new one on top of 1.2 times the
       // caller's scale.
       p.Scale = (Rf(4) + 4) * 0.1f + a.Scale * 1.2f;
       SetLife(p, R(16) + 50);
       p.Angle[2] = Rf(360);
       p.Gravity = Rf(2);
       const float v[3] = {0.0f, (Rf(10) + 10) * 0.05f, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{12}, [](P p, A a) {
       p.Scale = (Rf(4) + 4) * 0.1f + a.Scale;
       SetLife(p, R(16) + 24);
       p.Angle[2] = Rf(360);
       p.Gravity = Rf(16) + 6;
       const float v[3] = {0.0f, (Rf(20) + 20) * 0.1f, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{}, [](P p, A) { SetLife(p, R(8) + 8); }},
};
const CreateTable kSpark(kSparkRows);

void CreateSpark(P p, A a) {
  p.Scale = (Rf(4) + 4) * 0.1f;
  kSpark.Find(p.SubType)(p, a);
}

// ---- 32049 BITMAP_SPARK+1

// Velocity towards the owner's position over k steps; the spark is dropped
// without an owner.
void HomeIn(P p, float k) {
  if (!OwnerAlive(p)) return FreeParticle(p);
  // The velocity is worked out once, from where the owner stands now: an owner 60 away on x with k
  // = 10 gives 6 per step. As a divisor, k must not be 0.
  for (int i = 0; i < 3; ++i) p.Velocity[i] = (p.Owner->Position[i] - p.Position[i]) / k;
}

// HomeIn comes last because it may free the record, after which nothing more should be written to
// it; callers likewise set their own fields first. The life may be longer than k: subtype 2 lives
// 15 with k = 10, while subtype 26 uses 20 for both.
void HomingStart(P p, double life, float k) {
  SetLife(p, life);
  Set3(p.Angle, 0, 0, 0);
  Copy3(p.StartPosition, p.Position);
  HomeIn(p, k);
}

// Scales a random vector to a speed of 12: (3, 4, 0) has length 5 and becomes (7.2, 9.6, 0). A
// vector of zero length gives a standing spark instead of a division by zero.
void ScatterDirection(P p) {
  float d[3] = {Rf(16) - 8, Rf(16) - 8, Rf(16) - 8};
  const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  for (int k = 0; k < 3; ++k) p.Velocity[k] = len > 0.0f ? d[k] / len * 12.0f : 0.0f;
}

// Both factors act before the turn, spread on x and lift on y. Because a already carries a factor
// of 0.1, the callers' 0.25 and 2.5 give both axes the same span: Rf(40) at 30 yields 2.5 on
// either.
void SwirlVelocity(P p, float spread, float lift) {
  const float a = (Rf(40) - 20) * 0.1f;
  const float v[3] = {(Rf(40) - 20) * spread, a * lift, 0.0f};
  Turn(p, v, p.Velocity);
}

const CreateTable::Row kSparkOneRows[] = {
    {{1}, [](P p, A) {
       Set3(p.Angle, Rf(360), Rf(360), Rf(360));
       const float v[3] = {0.0f, -50.0f, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{2}, [](P p, A) { HomingStart(p, 15, 10); }},
    {{3}, [](P p, A) { SetLife(p, 5); }},
    {{4}, [](P p, A) { p.Alpha = 0.1f; HomingStart(p, 10, 6); }},
    {{5}, [](P p, A a) {
       SetLife(p, 10);
       // Only the caller's heading survives; the other two angles are zeroed so that they can't
       // tilt the throw.
       Set3(p.Angle, 0, 0, a.Angle[2]);
       const float v[3] = {-(Rf(2) + 2), 0.0f, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{6}, [](P p, A) {
       // Unless R(50) comes out as 0, the spark gets a life of 0 and its other fields stay as they
       // were.
       if (R(50) != 0) return SetLife(p, 0);
       SetLife(p, 50);
       p.Gravity = Rf(20) / 5 + 1;
       p.Scale = Rf(5) / 10 + 1;
     }},
    {{7}, [](P p, A) {
       p.Alpha = 1;
       Jitter(p, 60);
       SetLife(p, 30);
       p.Gravity = 1.3f;
       p.Scale = Rf(5) / 10 + 1;
     }},
    {{8}, [](P p, A) { SetLife(p, 10); }},
    {{9}, [](P p, A) {
       SetLife(p, 30);
       Set3(p.Angle, 0, Rf(360), 0);
       // The offset of 160 or more is turned by the random angle just set, which spreads the
       // starting points around the given position. The velocity below is set directly and does
       // not follow that angle.
       const float v[3] = {0.0f, 0.0f, Rf(10) + 160};
       float o[3];
       Turn(p, v, o);
       for (int k = 0; k < 3; ++k) p.Position[k] += o[k];
       Set3(p.Velocity, 12, 0, -2);
     }},
    {{10}, [](P p, A) {
       p.Alpha = 1;
       Set3(p.Velocity, Rf(8) - 4, 0, Rf(8) - 4);
       SetLife(p, 20);
       p.Scale = Rf(5) / 10 + 1;
     }},
    {{11, 13}, [](P p, A) {
       p.Alpha = 1;
       Set3(p.Velocity, Rf(8) - 4, Rf(4), Rf(4));
       SetLife(p, 30);
       p.Scale = Rf(5) / 10 + 1;
     }},
    {{12}, [](P p, A a) {
       p.TextureIndex = 32113;
       p.Alpha = 1;
       // Moves the start 100 back along the record's own direction; the scatter and the rise of
       // 150 are added after the turn and so follow the world axes.
       const float back[3] = {0.0f, -100.0f, 0.0f};
       float o[3];
       Turn(p, back, o);
       for (int k = 0; k < 3; ++k) p.Position[k] += o[k];
       p.Position[0] += Rf(16) - 8;
       p.Position[1] += Rf(16) - 8;
       p.Position[2] += 150;
       Set3(p.Velocity, Rf(20) / 10 - 1, Rf(20) / 10 - 1, -Rf(3) - 3);
       SetLife(p, 40);
       p.Scale = a.Scale - Rf(15) / 10;
     }},
    {{14}, [](P p, A) {
       if (R(2) == 0) return;
       p.Alpha = 1;
       Set3(p.Velocity, Rf(4) - 4, Rf(4), Rf(4));
       SetLife(p, 30);
       p.Scale = Rf(5) / 10 + 0.4f;
     }},
    {{15}, [](P p, A) {
       if (R(3) != 0) return;
       p.Alpha = 1;
       SetLife(p, 35);
       p.Velocity[2] = -(Rf(5) + 5) * 0.5f;
     }},
    {{16, 18}, [](P p, A a) {
       p.Alpha = 1;
       SetLife(p, p.SubType == 16 ? 100 : 80);
       p.Frame = 77;
       p.Scale = a.Scale - Rf(3) / 3 + 0.01f;
       Set3(p.Velocity, Rf(50) / 10 - 2.5f, Rf(4) / 10 - 0.2f, Rf(50) / 10 - 2.5f);
       // Subtype 16 stays within a narrow band on y, while 18 gets the same spread there as on x
       // and z. This must precede the offset, which is built from the velocity.
       if (p.SubType == 18) p.Velocity[1] = Rf(50) / 10 - 2.5f;
       // The start is moved ten velocity steps out and 100 up: a velocity of (1, 0, 1) gives (10,
       // 0, 110) before turning. The turn affects this offset only, and the stored velocity stays
       // unturned.
       const float v[3] = {p.Velocity[0] * 10, p.Velocity[1] * 10, p.Velocity[2] * 10 + 100};
       float o[3];
       Turn(p, v, o);
       for (int k = 0; k < 3; ++k) p.Position[k] += o[k];
       p.Gravity = 3.5f;
     }},
    {{17}, [](P p, A) {
       SetLife(p, 200);
       p.Scale += Rf(3) * 0.1f;
       p.Gravity = Rf(5) * 0.3f + 2;
       p.Rotation = Rf(20) * 0.0001f + 0.002f;
       p.Alpha = Rf(10) * 0.1f + 0.5f;
       Copy3(p.StartPosition, p.Position);
     }},
    {{19}, [](P p, A) {
       SetLife(p, 50);
       p.Gravity = Rf(20) * 0.1f + 1;
       // Replaces the incoming height with a point 5 below the ground at the spark's x and y, so
       // those two must be final by now.
       p.Position[2] = GroundAt(p.Position[0], p.Position[1]) - 5;
       p.Scale = Rf(10) * 0.08f + 0.8f;
     }},
    {{20}, [](P p, A a) {
       p.Scale = a.Scale + Rf(10) * 0.02f;
       SetLife(p, R(10) + 60);
       p.Angle[2] = Rf(360);
       p.Gravity = Rf(10) + 15;
       SwirlVelocity(p, 0.25f, 2.5f);
     }},
    {{21, 27}, [](P p, A) {
       ScatterDirection(p);
       // Life is the only difference between 21 and 27, with a base of 20 against 10.
       SetLife(p, R(10) + (p.SubType == 21 ? 20 : 10));
       p.Scale = Rf(20) / 20 + 1;
     }},
    {{22}, [](P p, A) {
       p.Scale = Rf(20) / 20 + 1;
       SetLife(p, R(10) + 20);
       p.Angle[2] = Rf(360);
       p.Gravity = 20;
       SwirlVelocity(p, 0.25f, 2.5f);
     }},
    {{23, 24}, [](P p, A) {
       p.Alpha = 1;
       const float k = p.SubType == 23 ? 1.5f : 2.0f;
       // Taking 1 off allows both signs: Rf(3) at 2 gives 1.5 for subtype 23 and 2 for subtype 24.
       Set3(p.Velocity, (Rf(3) - 1) * k, (Rf(3) - 1) * k, (Rf(3) - 1) * k);
       SetLife(p, p.SubType == 23 ? 20 : 16);
       p.Rotation = 0;
       p.Scale = Rf(5) / 10 + (p.SubType == 23 ? 0.8f : 0.4f);
     }},
    {{25}, [](P p, A) {
       p.Alpha = 1;
       Set3(p.Velocity, Rf(6) - 2, Rf(4), Rf(4));
       SetLife(p, 20);
     }},
    {{26}, [](P p, A) { HomingStart(p, 20, 20); }},
    {{28, 29}, [](P p, A) {
       // Both share the swirl of subtype 22. The second one is smaller, has a shorter life and
       // takes the opposite sign of gravity.
       const bool first = p.SubType == 28;
       p.Scale = Rf(20) / 20 + (first ? 1.0f : 0.5f);
       SetLife(p, R(10) + (first ? 20 : 10));
       p.Angle[2] = Rf(360);
       p.Gravity = first ? 20.0f : -20.0f;
       SwirlVelocity(p, 0.25f, 2.5f);
     }},
    {{30}, [](P p, A) {
       SetLife(p, R(5) + 50);
       p.Scale = Rf(10) / 10 + 0.2f;
       Set3(p.Velocity, Rf(5) - 2, Rf(5) - 2, Rf(5) - 2);
       p.Gravity = 0.5f;
     }},
    {{31}, [](P p, A) {
       // This table isn't entered through CreateSpark, so the row has to set its base scale
       // itself.
       p.Scale = (Rf(4) + 4) * 0.1f;
       SetLife(p, R(16) + 24);
       p.Angle[2] = Rf(360);
       p.Gravity = Rf(16) + 6;
       const float v[3] = {0.0f, (Rf(20) + 20) * 0.3f, 0.0f};
       Turn(p, v, p.Velocity);
     }},
    {{}, Defaults},
};
const CreateTable kSparkOne(kSparkOneRows);

// ---- 32050 BITMAP_SPARK+2, 32054 BITMAP_ENERGY, lightning

void CreateSparkTwo(P p, A a) {
  switch (p.SubType) {
    case 0: SetLife(p, 16); p.Scale = a.Scale + (Rf(10) - 5) * 0.03f; Jitter(p, 10); break;
    case 1: SetLife(p, 12); break;
    case 2:
    case 3: p.Scale = 0.4f; SetLife(p, 16); break;
    default: break;
  }
}

void CreateEnergy(P p, A a) {
  // Scale, rotation and gravity are set for every subtype first; with Rf(8) at 4 and a.Scale at 1
  // the scale is 1. Subtypes without a case keep these values and the life they came with.
  p.Scale = (Rf(8) + 6) * a.Scale * 0.1f;
  p.Rotation = Rf(360);
  p.Gravity = 20;
  switch (p.SubType) {
    case 1: SetLife(p, 10); LightGrey(p, 0.5f); break;
    case 2:
      p.TextureIndex = 32141;
      SetLife(p, 10);
      // Draws the scale afresh instead of adding to the one above, so the two random parts are
      // unrelated.
      p.Scale = (Rf(8) + 6) * a.Scale * 0.1f + 0.3f;
      p.Rotation = 0;
      p.Gravity = 0;
      break;
    case 3:
    case 4:
    case 5: SetLife(p, 25); break;
    case 6: SetLife(p, 20); break;
    case 7: SetLife(p, 5); break;
    default: break;
  }
}

void CreateLightning(P p, A) {
  SetLife(p, 10);
  p.Scale = 1.8f;
  p.Angle[0] = 30;
  // Each channel has its own draw, so the tint varies as well as the brightness; Rf(4) at 2 gives
  // 0.8.
  for (float& c : p.Light) c = (Rf(4) + 6) * 0.1f;
  p.Position[2] += 260;
}

void CreateLightningOne(P p, A a) {
  switch (p.SubType) {
    case 0: p.Scale = 0.15f; break;
    case 1: p.Scale = 0; SetLife(p, 10); break;
    case 2: p.Scale = 1; SetLife(p, 20); break;
    case 3: p.Scale = a.Scale; SetLife(p, 1); break;
    case 4: p.Scale = 0.25f; break;
    default: break;
  }
  // Subtypes 4 and 5 keep the light already in the record. The rest take the caller's light plus
  // 0.5 per channel, so 0.4 becomes 0.9 and brighter input can go above 1.
  if (p.SubType != 4 && p.SubType != 5)
    for (int k = 0; k < 3; ++k) p.Light[k] = a.Light[k] + 0.5f;
}

const TypeCreateRule kRules[] = {
    {{32002}, [](P p, A a) { kLight.Find(p.SubType)(p, a); }},
    {{32003}, CreateLightOne},
    {{32004}, [](P p, A a) { kLightTwo.Find(p.SubType)(p, a); }},
    {{32005}, CreateLightThree},
    {{32039}, [](P p, A) {
       SetLife(p, 10);
       p.Gravity = 0.1f;
       // The rotation is derived from the heading: 45 gives 180.
       p.Rotation = p.Angle[2] + 135;
     }},
    {{32048}, CreateSpark},
    {{32049}, [](P p, A a) { kSparkOne.Find(p.SubType)(p, a); }},
    {{32050}, CreateSparkTwo},
    {{32054}, CreateEnergy},
    {{32065}, CreateLightning},
    {{32066}, CreateLightningOne},
};

}  // namespace create_sparks

// Pairs the array with its length, so a rule added to kRules is counted without a change here.
RuleList<TypeCreateRule> SparkCreateRules() { return {create_sparks::kRules, std::size(create_sparks::kRules)}; }

}  // namespace qx::world::fx
