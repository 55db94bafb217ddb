/*
 * Spawns the sprites, particles, joints and effects that decorate one linked item, chosen by the
 * item's type number. RenderLinkedItemEffects wraps the draw request in a LinkedFx helper and
 * switches on the type; longer recipes sit in their own functions, shorter ones in the switch.
 * Each recipe asks for bone points, skips those the model lacks, and spawns there. Points come
 * from the shared bone buffer, so the item's pose must be in it before the call. Motion is mostly
 * computed from world time and random draws; the few values kept between calls live in the crawl
 * state, the link object and the character's object.
 */
#include "world/character/LinkedItemEffects.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "world/EffectSpawner.h"
#include "world/character/AttachmentServices.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterRelease.h"

namespace qx::world {

namespace {

double LinkedFxTime() { return client::WorldTimeMs; }
// The factor k is in radians per unit of world time, so the wave repeats every 2π / k: 0.001 takes
// about 6283 units, 0.7 only about 9, which reads as flicker rather than a slow pulse.
float LinkedFxSin(double k) { return static_cast<float>(std::sin(LinkedFxTime() * k)); }
// Degrees that grow with time and are not wrapped; k is turns per time unit, so 0.0006 makes one
// full turn in about 1667 units.
float LinkedFxSpin(double k) { return static_cast<float>(LinkedFxTime() * k * 360.0); }
// (whole WorldTime × k) mod m, as the steady sprite turns read it.
float LinkedFxWholeTurn(double k, int m) {
  // Time is cut to a whole number before and after scaling, so the angle moves in whole steps from
  // 0 to m - 1. Time 1234.7 with k 0.04 and m 360 gives 1234, then 49.36, then 49.
  const double whole = std::floor(LinkedFxTime());
  return static_cast<float>(std::fmod(std::floor(whole * k), static_cast<double>(m)));
}
// A random value in steps of 1 / d starting at 0: n = 30 and d = 60 give 0 to 29/60, about 0.48.
// Callers add the base value themselves.
float LinkedFxRandomDiv(int n, float d) { return static_cast<float>(RandomBelow(n)) / d; }
bool LinkedOneTimeIn(int n) { return RandomBelow(n) == 0; }

// The spawn helpers of one item's effects.
struct LinkedFx {
  // Held by reference, so the draw request has to outlive this helper; RenderLinkedItemEffects
  // keeps the helper on its own stack for that one call.
  const LinkedItemDraw& d;
  // Only the S helpers read this, at each sprite, so a recipe that wants the link object must set
  // it before its first sprite. Joints and effects name their owner in the call instead.
  OBJECT* owner;  // the sprites' owner: the character's object unless a model says the link object

  explicit LinkedFx(const LinkedItemDraw& draw) : d(draw), owner(&draw.owner) {}
  IEffectSpawner& Spawn() const { return GetEffectSpawner(); }
  // The offset x, y, z is in the bone's own space, so it turns with the bone. On false the output
  // is not written; test the result before using the point.
  bool Bone(int bone, float out[3], float x = 0, float y = 0, float z = 0) const {
    return LinkedItemBonePoint(d.model, bone, x, y, z, out);
  }
  // The link object's bone: its world position (the same pose, placed at the link object).
  bool LinkBone(int bone, float out[3]) const {
    float local[3];
    if (!LinkedItemBonePoint(d.model, bone, 0, 0, 0, local)) return false;
    // Keeps the bone's offset from the body origin and moves it to the link object: a point at 110
    // with the origin at 100 and the link object at 250 lands at 260.
    for (int k = 0; k < 3; ++k) out[k] = local[k] - d.model.BodyOrigin[k] + d.link.Position[k];
    return true;
  }
  // The rotation is in degrees and comes last in both overloads, after three colour floats here or
  // after a light array in the other.
  void S(int type, const float at[3], float scale, float r, float g, float b, float rotation = 0.0f) const {
    const float light[3] = {r, g, b};
    Spawn().SpawnSprite(type, at, scale, light, owner, rotation, 0);
  }
  void S(int type, const float at[3], float scale, const float light[3], float rotation = 0.0f) const {
    Spawn().SpawnSprite(type, at, scale, light, owner, rotation, 0);
  }
  // Unlike S, this passes no owner; the particle gets only its point, angle and light.
  void P(int type, const float at[3], const float angle[3], float r, float g, float b, int subType,
         float scale) const {
    const float light[3] = {r, g, b};
    Spawn().SpawnParticlePaced(type, at, angle, light, subType, scale);
  }
  // Two stars 32114 turning against each other: at `first` degrees, then at 360 - first.
  void CrossedStars(const float at[3], float scale, float r, float g, float b, float first) const {
    // The two angles mirror each other, so a growing `first` turns the stars in opposite
    // directions: 90 draws at 90 and 270.
    S(32114, at, scale, r, g, b, first);
    S(32114, at, scale, r, g, b, 360.0f - first);
  }
  // Sprites at consecutive bones from firstBone on, one scale per bone; the
  // link object's bones when linkBones is set, else the item's.
  void SpritesAlongBones(int type, int firstBone, std::initializer_list<float> scales, float r, float g, float b,
                         bool linkBones) const {
    // The bone number advances even when a lookup fails, so every scale stays with its own bone. A
    // first bone of 2 with six scales covers bones 2 to 7.
    int bone = firstBone;
    for (float scale : scales) {
      float at[3];
      if (linkBones ? LinkBone(bone, at) : Bone(bone, at)) S(type, at, scale, r, g, b);
      ++bone;
    }
  }
  // A sprite at each bone of a list with its own scale.
  void SpritesAtBones(int type, std::initializer_list<int> bones, float scale, float r, float g, float b) const {
    for (int bone : bones) {
      float at[3];
      if (Bone(bone, at)) S(type, at, scale, r, g, b);
    }
  }
  void SpritesAtLinkBones(int type, std::initializer_list<int> bones, float scale, float r, float g, float b) const {
    for (int bone : bones) {
      float at[3];
      if (LinkBone(bone, at)) S(type, at, scale, r, g, b);
    }
  }
};

// Lightning of models 1325, 1335 and 1329: only in action 144, outside
// world 10, one time in 2 and not during the sky-like stage.
void LinkedLightning(const LinkedFx& fx, int bone) {
  // The fixed conditions come first, so outside action 144 or in world 10 no random number is
  // drawn.
  if (fx.d.owner.CurrentAction != 144 || CurrentWorld() == 10) return;
  if (!LinkedOneTimeIn(2) || CharacterAttachmentServices().IsSkyLikeStage()) return;
  float at[3];
  if (!fx.Bone(bone, at)) return;
  // The point is shifted once, by -15 to 14 in x and y and 20 upwards, and all four bolts below
  // then start from that same point.
  at[0] += static_cast<float>(RandomBelow(30) - 15);
  at[1] += static_cast<float>(RandomBelow(30) - 15);
  at[2] += 20.0f;
  for (int i = 0; i < 4; ++i) {
    // A new first angle of 150 to 209 degrees for each bolt fans them out, while the third angle
    // keeps them aligned with the character's heading.
    const float angle[3] = {static_cast<float>(RandomBelow(60) + 150), 0.0f, fx.d.owner.Angle[2]};
    fx.Spawn().SpawnJointPaced(32222, at, at, angle, 0, &fx.d.owner, 10.0f);
    fx.P(32048, at, angle, 1, 1, 1, 0, 1.0f);
  }
}

// Models 1323, 2341 and 3874: a flicker of grey stars and a warm glow.
void LinkedEmber(const LinkedFx& fx, const float at[3]) {
  // The brightness comes with the draw request, so all points of one item glow alike in a call,
  // while the star is rolled separately for each point.
  const float r = fx.d.random;
  if (LinkedOneTimeIn(3)) fx.S(32114, at, 0.6f, 0.4f, 0.4f, 0.4f, static_cast<float>(RandomBelow(360)));
  fx.S(32002, at, 2.0f, r, 0.3f * r, 0.1f * r);
}

void LinkedModel1329(const LinkedFx& fx) {
  float at[3];
  if (fx.Bone(1, at)) {
    fx.S(32002, at, 1.0f, 1.0f, 0.1f, 0.0f);
    // The scale jitters between 0.2 and about 0.68 on each call, while q swings between 0.1 and
    // 0.5.
    const float k = LinkedFxRandomDiv(30, 60.0f) + 0.2f, q = LinkedFxSin(0.7) * 0.2f + 0.3f;
    fx.S(32005, at, k, q + 0.1f, 0.2f, 0.0f, LinkedFxSpin(0.0006));
  }
  const float q = LinkedFxSin(0.7) * 0.2f + 0.3f;
  LinkedCrawlState& crawl = LinkedItemCrawl();
  // A spot creeps along one bone in steps of 1.5 per call. Offsets run 0, 1.5 and so on up to 21;
  // the next call finds 20 passed, returns to 0 and picks a new bone from 2 to 6. The state is
  // shared, so all items of this type move the same spot.
  if (crawl.Offset >= 20.0f) {
    crawl.Offset = 0.0f;
    crawl.Bone = RandomBelow(5) + 2;
  } else {
    crawl.Offset += 1.5f;
  }
  if (fx.Bone(crawl.Bone, at, 0, crawl.Offset, 0)) {
    fx.S(32290, at, 0.7f, 1.0f - q, 0.0f, 0.0f);
    fx.S(32288, at, 0.3f, 0.1f, 0.1f, 0.1f);
  }
  fx.SpritesAtBones(32002, {2, 3, 4, 5, 6}, 1.1f, LinkedFxSin(0.4) * 0.25f + 1.0f, 0.1f, 0.0f);
  LinkedLightning(fx, 6);
}

void LinkedModel1332(const LinkedFx& fx) {
  const float k = LinkedFxRandomDiv(15, 30.0f) + 0.5f;
  for (int bone : {8, 9, 10, 11}) {
    float at[3];
    if (!fx.Bone(bone, at)) continue;
    fx.S(32229, at, 0.4f, fx.d.owner.Light);
    // Only bones 8 and 9 use the jittering scale k, 0.5 to about 0.97; bones 10 and 11 stay at
    // 0.4. One k serves both, so they flicker together.
    fx.S(32119, at, bone <= 9 ? k : 0.4f, 0.1f, 0.4f, 0.9f);
    if (bone == 8) {
      // The point is stored in the character's object, which the joint also receives, before the
      // joint is spawned. Models 3876 and 3895 write the same slot 0.
      CopyVector(at, fx.d.owner.BoneAnchor[0]);
      fx.Spawn().SpawnJointPaced(32223, at, at, fx.d.owner.Angle, 17, &fx.d.owner, 25.0f);
    }
  }
  // Six shrinking sprites on item bones 2 to 7 form a tapering tail.
  fx.SpritesAlongBones(32402, 2, {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f}, 0.0f, 0.3f, 0.7f, false);
}

void LinkedModel2344(LinkedFx& fx) {
  fx.SpritesAtLinkBones(32119, {11, 10}, 0.2f, 0.5f, 0.8f, 0.5f);
  fx.SpritesAtLinkBones(32119, {9, 8, 1}, 0.2f, 0.9f, 0.1f, 0.3f);
  fx.SpritesAtLinkBones(32002, {1}, 0.8f, 0.9f, 0.1f, 0.3f);
  float at[3];
  // Bone 24 is the centre of the glow. Its positions come from the link object, yet the sprites
  // stay owned by the character because this recipe leaves the owner unchanged.
  if (fx.LinkBone(24, at)) {
    fx.S(32119, at, 0.3f, 0.5f, 0.8f, 0.6f);
    fx.S(32002, at, 2.0f, 0.5f, 0.8f, 0.6f);
    // Three layers of growing size turn at different speeds, the middle one backwards: a full turn
    // takes 9000, 12000 and 18000 time units.
    fx.S(32376, at, 0.5f, 0.5f, 0.8f, 0.6f, LinkedFxWholeTurn(0.04, 360));
    fx.S(32376, at, 0.7f, 0.5f, 0.8f, 0.6f, -LinkedFxWholeTurn(0.03, 360));
    fx.S(32376, at, 0.9f, 0.5f, 0.8f, 0.6f, LinkedFxWholeTurn(0.02, 360));
    float low[3] = {at[0], at[1], at[2] - 15.0f};
    if (RandomBelow(3) != 0) fx.P(32260, low, fx.d.owner.Angle, 0.5f, 0.8f, 0.8f, 9, 0.4f);
    if (LinkedOneTimeIn(10)) {
      float p[3];
      // Scatters each axis by -30 to 27 in steps of 3 around the lowered point.
      for (int k = 0; k < 3; ++k) p[k] = low[k] + 3.0f * static_cast<float>(RandomBelow(20) - 10);
      const float light[3] = {0.5f, 0.8f, 0.6f};
      fx.Spawn().SpawnEffectPaced(615, p, fx.d.owner.Angle, light, 0, &fx.d.link);
    }
  }
  fx.SpritesAtLinkBones(32002, {12, 13, 14, 15}, 0.2f, 0.5f, 0.8f, 0.6f);
  fx.SpritesAtLinkBones(32002, {16, 17, 18, 19, 20}, 0.3f, 0.5f, 0.8f, 0.6f);
  fx.SpritesAtLinkBones(32002, {21, 22, 23}, 0.4f, 0.5f, 0.8f, 0.6f);
}

void LinkedModel3375(LinkedFx& fx) {
  fx.owner = &fx.d.link;
  // Covers 43 bones, 0 to 43 without bone 1; numbers past the end of a smaller model are skipped
  // by the bone lookup.
  for (int bone = 0; bone <= 43; ++bone)
    if (bone != 1) fx.SpritesAtLinkBones(32002, {bone}, 0.8f, 0.2f, 0.25f, 0.3f);
  // The glow above is drawn on every call, but the burst below needs the character's animation
  // frame between 4.5 and 5.0, both ends included.
  if (fx.d.owner.AnimationFrame < 4.5f || fx.d.owner.AnimationFrame > 5.0f) return;
  float a[3], b[3];
  if (!fx.LinkBone(2, a) || !fx.LinkBone(3, b)) return;
  const float light[3] = {0.2f, 0.25f, 0.3f};
  // Zero to two rounds, drawn once at loop start. Each round spawns four effects, two sub types at
  // two bones, so a call adds 0, 4 or 8.
  for (int n = RandomBelow(3); n > 0; --n)
    for (const float* at : {a, b})
      for (int sub : {0, 1}) fx.Spawn().SpawnEffect(417, at, fx.d.owner.Angle, light, sub, &fx.d.owner);
}

void LinkedModel3372(const LinkedFx& fx) {
  const float r = fx.d.random;
  // Runs from 0 to 1.6, so the glow shrinks to nothing at the bottom of each wave.
  const float c = (LinkedFxSin(0.001) + 1.0f) * 0.8f;
  fx.SpritesAtBones(32002, {6, 2}, c, 3 * r, r, r);
  // A non-zero SafeZone ends the recipe here, leaving just the two glows at bones 6 and 2.
  if (fx.d.character.SafeZone != 0) return;
  // The brightness p follows the same wave as the scale c, so both peak together. The angle a
  // swings between -360 and 360 rather than turning steadily.
  const float p = LinkedFxSin(0.001) * 0.3f + 0.3f, a = LinkedFxSin(0.01) * 360.0f;
  float at[3];
  if (!fx.Bone(9, at, 10, 0, 0)) return;
  fx.S(32002, at, c, p, p, p);
  fx.CrossedStars(at, 0.8f, 3 * p, p, p, 360.0f - a);
}

void LinkedModel3896(LinkedFx& fx) {
  fx.owner = &fx.d.link;
  OBJECT& link = fx.d.link;
  float at[3];
  if (fx.LinkBone(1, at)) {
    fx.S(32119, at, 0.7f, 1, 0.1f, 0.2f);
    fx.S(32402, at, 0.6f, 1, 0.1f, 0.2f);
    fx.S(32002, at, 2.0f, 1, 0.1f, 0.2f);
    fx.S(32279, at, 0.65f, 0.7f, 0.1f, 0.6f, -LinkedFxWholeTurn(0.05, 360));
    // The ring keeps its size in AuxScale and its colour in StrikePoint.
    float& g = link.AuxScale;
    // Growth is scaled by the tick factor, so the ring's speed does not depend on how often this
    // runs. From 0.15 to 0.9 takes 75 ticks.
    g += 0.01f * static_cast<float>(CharacterTickFactor());
    // The lower bound also starts the ring when the link object still holds 0: size and colour are
    // set here before the first ring sprite.
    if (g <= 0.1f || g > 0.9f) {
      g = 0.15f;
      SetVector(link.StrikePoint, 0.7f, 0.1f, 0.6f);
    }
    if (g > 0.5f) {
      // A power of the tick factor keeps the fade even: two half ticks dim as much as one whole
      // tick. Over the 40 ticks from 0.5 to 0.9 the colour falls to about 13 percent.
      const float f = static_cast<float>(std::pow(0.95, CharacterTickFactor()));
      for (float& v : link.StrikePoint) v *= f;
    }
    fx.S(32279, at, g, link.StrikePoint);
    fx.S(32402, at, LinkedFxRandomDiv(5, 25.0f) + 0.3f, 0.9f, 0.5f, 0.2f);
  }
  if (fx.LinkBone(2, at)) {
    fx.S(32119, at, 0.3f, 0.9f, 0.7f, 0.4f);
    fx.S(32402, at, 0.4f, 0.9f, 0.1f, 0.3f);
  }
  if (fx.LinkBone(3, at)) {
    fx.S(32119, at, 0.2f, 0.9f, 0.7f, 0.4f);
    fx.S(32402, at, 0.3f, 0.9f, 0.1f, 0.3f);
  }
}

void LinkedModel2345(LinkedFx& fx) {
  OBJECT& link = fx.d.link;
  float a[3], b[3];
  // Both bones are needed; if either is missing nothing is drawn and the kept values stay as they
  // are.
  if (!fx.LinkBone(3, a) || !fx.LinkBone(4, b)) return;
  const float q = std::fabs(LinkedFxSin(0.0008));
  // The kept values live in the link object: g0 in ExtState, the jitters in
  // the first two bone anchors.
  if (std::fmod(std::floor(LinkedFxTime()), 1000.0) < 100.0) {
    // In the first 100 of every 1000 time units each call rolls new values; for the other 900 they
    // hold still. Time 12050 rolls, time 12300 keeps.
    link.ExtState = RandomBelow(100);
    for (int k = 0; k < 3; ++k) link.BoneAnchor[0][k] = static_cast<float>(RandomBelow(10) - 5);
    for (int k = 0; k < 3; ++k) link.BoneAnchor[1][k] = static_cast<float>(RandomBelow(10) - 5) * 1.2f;
  }
  // Takes the tens digit modulo 3 to pick one of the types 32389 to 32391: a kept 57 gives 5, then
  // 2. It relies on ExtState holding no negative value.
  const int g = (link.ExtState / 10) % 3;
  const float w = 0.8f * q + 0.2f;
  fx.S(32002, a, LinkedFxRandomDiv(10, 10.0f) + 1.0f, 0.6f, 0.5f, 0.8f);
  fx.S(32114, a, 0.5f, w * 0.6f, w * 0.5f, w * 0.8f);
  float j[3];
  for (int k = 0; k < 3; ++k) j[k] = a[k] + link.BoneAnchor[0][k];
  // The random part is negative, -0.2 to -0.1, so the scale comes out between 0.3 and 0.4; the
  // sprite at the second bone gets 0.4 to 0.6.
  fx.S(32389 + g, j, static_cast<float>(RandomBelow(11) - 20) / 100.0f + 0.5f, 0.8f, 0.8f, 0.8f,
       static_cast<float>(RandomBelow(380)));
  fx.S(32002, b, LinkedFxRandomDiv(10, 5.0f) + 1.5f, 0.6f, 0.5f, 0.8f);
  fx.S(32114, b, 1.0f, w * 0.6f, w * 0.5f, w * 0.8f);
  for (int k = 0; k < 3; ++k) j[k] = b[k] + link.BoneAnchor[1][k];
  fx.S(32389 + g, j, static_cast<float>(RandomBelow(11) - 20) / 50.0f + 0.8f, 0.8f, 0.8f, 0.8f);
}

void LinkedModel3376(LinkedFx& fx) {
  fx.owner = &fx.d.link;
  for (int bone : {7, 11}) {
    float at[3];
    if (!fx.LinkBone(bone, at)) continue;
    fx.S(32002, at, 0.8f, 0.2f, 0.8f, 0.5f);
    fx.S(32002, at, 0.8f, 0.2f, 0.8f, 0.5f);
    constexpr float kDegrees = 3.14159265f / 180.0f;
    // The angle runs from 0 to 89 degrees: its sine grows the ring while its cosine fades the
    // colour, then both snap back. At 45 degrees the scale is about 0.21 and the colour 71
    // percent. One cycle takes 4500 time units.
    const float t1 = LinkedFxWholeTurn(0.02, 90) * kDegrees, w = std::fabs(std::cos(t1));
    fx.S(32279, at, std::fabs(std::sin(t1)) * 0.3f, 0.2f * w, 0.8f * w, 0.5f * w);
    // A second, faster ring runs from 30 to 89 degrees in 1200 time units, so it starts at half
    // its full size instead of at nothing.
    const float t2 = (LinkedFxWholeTurn(0.05, 60) + 30.0f) * kDegrees, w2 = std::fabs(std::cos(t2));
    fx.S(32279, at, std::fabs(std::sin(t2)) * 0.3f, 0.2f * w2, 0.8f * w2, 0.5f * w2);
  }
  if (EffectInRange(fx.d.owner.CurrentAction, 38, 155))
    fx.SpritesAtLinkBones(32131, {22, 23, 24, 25, 26, 27, 28, 29}, 0.4f, 0.2f, 0.8f, 0.5f);
}

void LinkedModel3876(const LinkedFx& fx) {
  OBJECT& o = fx.d.owner;
  // The same a, -1.5 to 1.45, is added to both y and z below, so the glow trembles along a
  // diagonal around a spot 170 units down the bone's y axis.
  const float a = LinkedFxRandomDiv(60, 20.0f) - 1.5f, s = LinkedFxRandomDiv(15, 20.0f) + 1.8f;
  float at[3];
  if (fx.Bone(0, at, 0, a - 170, a)) {
    fx.S(32049, at, s, 0.4f, 0.4f, 0.4f);
    // Stored in the character's object before the joint that receives that object is spawned.
    CopyVector(at, o.BoneAnchor[0]);
    fx.Spawn().SpawnJointPaced(32223, at, at, o.Angle, 17, &o, 30.0f);
    const float t = LinkedFxRandomDiv(15, 20.0f) + 1.0f;
    fx.S(32002, at, t, 1, 0.4f, 1);
    fx.S(32114, at, t, 1, 0.4f, 1);
    fx.S(32114, at, t - 0.3f, 1, 0.4f, 1, 90.0f);
    fx.P(32049, at, o.Angle, 1, 0.4f, 1, 11, 2.0f);
  }
  const float p = LinkedFxSin(0.7) * 0.2f + 0.4f, b = LinkedFxSpin(0.0006);
  // Each row is a bone, its local x and y offset, and the scales of two stars drawn at right
  // angles to each other.
  const struct {
    int bone;
    float x, y;
    float first, second;
  } spots[] = {{2, 0, 10, 1.5f, 1.2f}, {1, -40, -10, 1.0f, 0.7f}, {1, -160, -5, 1.2f, 1.0f}};
  for (const auto& spot : spots) {
    if (!fx.Bone(spot.bone, at, spot.x, spot.y, 0)) continue;
    fx.S(32114, at, spot.first, p, 0.1f, p, b);
    fx.S(32114, at, spot.second, p, 0.1f, p, b + 90.0f);
  }
}

void LinkedModel3877(const LinkedFx& fx) {
  const float q = LinkedFxSin(0.7) * 0.2f + 0.3f;
  // A function rather than a value, so each use draws its own shiver of 0 to 0.018 and the layers
  // do not pulse in step.
  const auto e = [] { return LinkedFxRandomDiv(10, 500.0f); };
  float at[3];
  if (fx.Bone(9, at)) {
    fx.S(32002, at, e() + 0.3f, 0.7f, 0.7f, 0.7f);
    fx.S(32002, at, e() + 4.0f, 0.2f, q + 0.6f, 0.2f);
    fx.S(32114, at, LinkedFxRandomDiv(30, 60.0f) + 1.2f, 0.4f, q + 0.5f, 0.4f, -LinkedFxSpin(0.0004));
    fx.S(32140, at, e() + 0.25f, 0.6f, 1, 0.6f, LinkedFxSpin(0.0006));
  }
  // One loop serves two chains of four bones: 5 to 8 in green and 10 to 13 in grey.
  for (int k = 0; k < 4; ++k) {
    if (fx.Bone(5 + k, at)) fx.S(32002, at, 0.2f, 0.1f, 0.8f, 0.1f);
    if (fx.Bone(10 + k, at)) fx.S(32002, at, 0.3f, 0.5f, 0.5f, 0.5f);
  }
  if (fx.Bone(4, at)) fx.S(32114, at, e() + 0.6f, 0.1f, 0.8f, 0.1f, LinkedFxSpin(0.0006));
  if (fx.Bone(2, at)) {
    fx.S(32140, at, e() + 0.15f, 0.6f, 1, 0.6f);
    fx.S(32002, at, e() + 0.7f, 0.8f, 0.8f, 0.8f);
    fx.S(32114, at, e() + 0.5f, 0.1f, 1, 0.1f);
    fx.S(32002, at, e() + 2.0f, 0.2f, q + 0.6f, 0.2f);
  }
}

void LinkedModel3895(const LinkedFx& fx) {
  OBJECT& o = fx.d.owner;
  float at[3];
  for (int bone : {2, 3}) {
    if (!fx.Bone(bone, at)) continue;
    for (float s : {2.0f, 2.0f, 2.5f, 2.5f}) fx.S(32002, at, s, 0.3f, 0.3f, 0.9f);
  }
  if (fx.Bone(4, at)) fx.S(32002, at, 3.0f, 0.3f, 0.3f, 0.9f);
  // Everything below hangs on bone 5, so a model without it gets the blue glows alone.
  if (!fx.Bone(5, at)) return;
  fx.S(32002, at, 2.0f, 0.7f, 0.1f, 0.2f);
  fx.S(32119, at, 0.8f, 0.9f, 0.3f, 0.5f);
  const float t = LinkedFxRandomDiv(15, 20.0f) + 1.0f;
  fx.S(32114, at, t, 0.9f, 0.3f, 0.5f);
  fx.S(32114, at, t - 0.3f, 0.9f, 0.3f, 0.5f, 90.0f);
  fx.P(32049, at, o.Angle, 0.9f, 0.3f, 0.5f, 11, 2.0f);
  // The point goes into slot 0 of the character's object before the joint is spawned with that
  // object.
  CopyVector(at, o.BoneAnchor[0]);
  fx.Spawn().SpawnJointPaced(32223, at, at, o.Angle, 17, &o, 30.0f);
  fx.S(32115, at, 2.0f, 0.7f, 0.7f, 0.7f);
}

void LinkedModel3898(LinkedFx& fx) {
  fx.owner = &fx.d.link;
  float at[3];
  if (fx.LinkBone(1, at)) {
    fx.S(32119, at, 1.4f, 0.4f, 0.2f, 1);
    fx.S(32002, at, 1.5f, 0.7f, 0.1f, 0.9f);
    fx.S(32115, at, 1.5f, 0, 0, 1);
    fx.S(32376, at, 0.7f, 0.4f, 0.4f, 1, -LinkedFxWholeTurn(0.04, 360));
    fx.S(32376, at, 0.8f, 0.4f, 0.4f, 1, -LinkedFxWholeTurn(0.03, 360));
    constexpr float kDegrees = 3.14159265f / 180.0f;
    // The growing and fading pair of rings works as in LinkedModel3376, with sprite 32140 and a
    // largest scale of 0.5.
    const float t1 = LinkedFxWholeTurn(0.02, 90) * kDegrees, w = std::fabs(std::cos(t1));
    const float t2 = (LinkedFxWholeTurn(0.05, 60) + 30.0f) * kDegrees, w2 = std::fabs(std::cos(t2));
    fx.S(32140, at, std::fabs(std::sin(t1)) * 0.5f, 0.7f * w, 0.1f * w, 0.9f * w);
    // The added 0.1 keeps some red and blue in this ring when its cosine factor nears zero.
    fx.S(32140, at, std::fabs(std::sin(t2)) * 0.5f, 0.7f * w2 + 0.1f, 0.1f * w2, 0.3f * w2 + 0.1f);
  }
  if (fx.LinkBone(2, at)) fx.S(32119, at, 0.8f, 0.9f, 0.0f, 0.1f);
  if (fx.LinkBone(3, at)) fx.S(32119, at, 0.6f, 0.9f, 0.4f, 0.7f);
}

}  // namespace

// One state for the whole program, created on the first call and returned by reference, so changes
// made by LinkedModel1329 last until its next draw.
LinkedCrawlState& LinkedItemCrawl() {
  static LinkedCrawlState state;
  return state;
}

bool LinkedItemBonePoint(const assets::BMD& model, int bone, float x, float y, float z, float out[3]) {
  // Checks the model's own bone count and also the capacity of the shared buffer, since the bone
  // number indexes that buffer directly. On false `out` is left unwritten.
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  const float local[3] = {x, y, z};
  // The matrix comes from the shared buffer, not from the model, so a pose written there for
  // another model would put the point in the wrong place.
  assets::TransformPosition(model, assets::SharedBoneBuffer[bone], local, out, true);
  return true;
}

// A type without a case spawns nothing. The `at` array is scratch space that cases overwrite with
// each successful bone lookup.
void RenderLinkedItemEffects(const LinkedItemDraw& draw) {
  LinkedFx fx(draw);
  const float r = draw.random;
  float at[3];
  switch (draw.type) {
    case 1323:
      for (int bone = 2; bone <= 8; ++bone)
        if (fx.Bone(bone, at)) LinkedEmber(fx, at);
      break;
    case 2341:
      if (fx.Bone(0, at)) LinkedEmber(fx, at);
      break;
    case 3874:
      // Ten embers in a row along bone 0, at x from -180 to 90 in steps of 30.
      for (int j = 0; j <= 9; ++j)
        if (fx.Bone(0, at, 30.0f * static_cast<float>(j) - 180.0f, -40.0f, 0.0f)) LinkedEmber(fx, at);
      break;
    case 1324:
      for (int bone : {1, 2}) {
        if (!fx.Bone(bone, at)) continue;
        // The pulse p, 0.3 to 1.0, drives both size and colour of the first sprite, so it shrinks
        // as it dims.
        const float p = LinkedFxSin(0.002) * 0.35f + 0.65f;
        fx.S(32002, at, 0.9f * p, 0.43f * p, 0.14f * p, 0.6f * p);
        fx.S(32002, at, LinkedFxSin(0.002) * 0.5f + 0.4f, 0.3f, 0.3f, 0.3f);
      }
      break;
    case 1325:
    case 1335:
      LinkedLightning(fx, 1);
      break;
    case 1326: {
      const float p = LinkedFxSin(0.4) * 0.25f + 0.7f;
      if (fx.Bone(0, at, 5, -22, -10)) fx.S(32003, at, 0.75f, p, p - 0.5f, p - 0.5f);
      if (fx.Bone(0, at, -5, -22, -10)) fx.S(32003, at, 0.75f, p, p - 0.5f, p - 0.5f);
      break;
    }
    case 1327: {
      // The offset a is used for y and z alike, and the size s runs from 1.5 to 2.95; both are
      // redrawn on each call.
      const float a = LinkedFxRandomDiv(60, 20.0f) - 1.5f, s = LinkedFxRandomDiv(30, 20.0f) + 1.5f;
      const float light[3] = {0.2f, 0.2f, LinkedFxSin(0.7) * 0.2f + 0.5f};
      if (fx.Bone(4, at, 0, a, a)) {
        fx.S(32114, at, s, light, LinkedFxSpin(0.0006));
        fx.S(32114, at, s - 0.4f, light, LinkedFxSpin(0.0006) + 90.0f);
        fx.S(32002, at, 2.3f, light);
      }
      if (fx.Bone(4, at, 30, 0, 0)) fx.S(32002, at, 2.0f, light);
      for (int bone : {6, 7})
        if (fx.Bone(bone, at)) fx.S(32002, at, 2.0f, light);
      if (fx.Bone(8, at)) fx.S(32002, at, 1.0f, light);
      break;
    }
    case 1328: {
      if (fx.Bone(2, at, 0, 0, 3)) fx.S(32003, at, 0.45f, 0.6f, 0.6f, 0.6f);
      if (fx.Bone(2, at, 0, 0, -3)) fx.S(32003, at, 0.45f, 0.6f, 0.6f, 0.6f);
      if (fx.Bone(2, at)) {
        fx.S(32114, at, 0.7f, 0.6f, 0.6f, 0.6f);
        fx.S(32114, at, LinkedFxRandomDiv(100, 180.0f) + 0.5f, 0.6f, 0.6f, 0.6f, LinkedFxSpin(0.0006));
        const float p = LinkedFxSin(0.4) * 0.25f + 0.6f;
        fx.S(32002, at, 3.0f, p, p, p);
      }
      break;
    }
    case 1329:
      LinkedModel1329(fx);
      break;
    case 1330:
      if (fx.LinkBone(11, at)) {
        fx.S(32002, at, 0.6f, 0.8f, 0.6f, 0.2f);
        fx.S(32002, at, 0.6f, 0.8f, 0.6f, 0.2f);
      }
      for (int bone : {12, 13}) {
        if (!fx.LinkBone(bone, at)) continue;
        fx.S(32002, at, 0.5f, 0.8f, 0.6f, 0.2f);
        fx.S(32002, at, 0.3f, 0.3f, 0.8f, 0.7f);
      }
      // Seven scales, so the trail covers the link object's bones 1 to 7.
      fx.SpritesAlongBones(32402, 1, {0.8f, 0.7f, 0.7f, 0.7f, 0.6f, 0.5f, 0.5f}, 0.9f, 0.1f, 0.1f, true);
      break;
    case 1331: {
      fx.SpritesAlongBones(32402, 1, {0.6f, 0.5f, 0.5f, 0.5f, 0.4f, 0.3f, 0.3f}, 0.1f, 0.9f, 0.1f, true);
      // Each of the seven bones rolls its own one-in-four chance, so a call adds 0 to 7 particles.
      // The roll comes before the bone lookup, which saves the lookup on a miss.
      for (int bone = 1; bone <= 7; ++bone)
        if (LinkedOneTimeIn(4) && fx.LinkBone(bone, at)) fx.P(32290, at, draw.link.Angle, 1, 1, 1, 12, 0.5f);
      break;
    }
    case 1332:
      LinkedModel1332(fx);
      break;
    case 2335:
      if (fx.Bone(1, at)) {
        fx.S(32002, at, 2.0f, r, 0.9f * r, 0.0f);
        fx.S(32002, at, LinkedFxSin(0.002) + 0.5f, 0.5f, 0.5f, 0.5f);
      }
      break;
    case 2336: {
      // The glow's size n, 0 to 2, and the stars' grey, 0 to 1, follow the same slow wave and peak
      // together.
      const float n = LinkedFxSin(0.001) + 1.0f;
      const float a = LinkedFxSin(0.01) * 360.0f, grey = LinkedFxSin(0.001) * 0.5f + 0.5f;
      for (float x : {-15.0f, 10.0f}) {
        if (!fx.Bone(1, at, x, 0, 0)) continue;
        fx.S(32002, at, n, 0.2f * r, 0.1f * r, 3 * r);
        fx.CrossedStars(at, 0.6f, grey, grey, grey, 360.0f - a);
      }
      break;
    }
    case 2337:
      for (int bone = 2; bone <= 5; ++bone) {
        if (!fx.Bone(bone, at, -10, 0, 0)) continue;
        const float p = LinkedFxSin(0.002) * 0.35f + 0.65f;
        fx.S(32002, at, 1.0f, 0.6f * p, 0.8f * p, p);
        if (bone == 4) fx.S(32114, at, 0.6f, 0.5f, 0.5f, 0.5f, static_cast<float>(RandomBelow(360)));
      }
      break;
    case 2338: {
      // The pulse z, 0.2 to 1.2, also moves the second glow: at -10 * z it slides between -2 and
      // -12 along the x axis of bone 1.
      const float z = LinkedFxSin(0.001) * 0.5f + 0.7f;
      if (fx.Bone(2, at)) {
        fx.S(32002, at, 1.5f, z, 0.8f * z, 0.6f * z);
        fx.S(32114, at, 0.5f * z, z, 0.8f * z, 0.6f * z);
      }
      if (fx.Bone(1, at, -10 * z, 0, 0)) {
        fx.S(32002, at, 0.7f, 0.6f, 0.8f, 1.0f);
        // One random angle and its mirror, as in CrossedStars, but written out because the two
        // stars have different scales.
        const float a = static_cast<float>(RandomBelow(360));
        fx.S(32114, at, 0.5f, 0.6f, 0.8f, 1.0f, a);
        fx.S(32114, at, 0.4f, 0.6f, 0.8f, 1.0f, 360.0f - a);
      }
      break;
    }
    case 2339:
      if (fx.Bone(1, at)) fx.S(32002, at, 1.3f, 1.0f, 0.6f, 0.3f);
      for (int j = 0; j < 3; ++j) {
        // Three points along bone 2, at x = -10, 5 and 20.
        if (!fx.Bone(2, at, 15.0f * static_cast<float>(j) - 10.0f, 0, 0)) continue;
        fx.S(32002, at, 1.3f, 1.0f, 0.6f, 0.3f);
        fx.S(32114, at, 0.4f, 1.0f, 0.6f, 0.3f, static_cast<float>(RandomBelow(360)));
      }
      break;
    case 2340: {
      const float q = LinkedFxSin(0.002) * 0.3f + 0.7f, a = static_cast<float>(RandomBelow(360));
      if (fx.Bone(1, at)) {
        fx.S(32002, at, 2.0f, 0.0f, 0.5f * q, q);
        fx.CrossedStars(at, 1.0f, 0.5f, 0.5f, 0.5f, a);
      }
      break;
    }
    case 2342: {
      float a = LinkedFxRandomDiv(60, 20.0f) - 1.5f;
      const float s = LinkedFxRandomDiv(10, 20.0f) + 1.4f;
      if (fx.Bone(0, at, 0, a - 100, a)) {
        fx.S(32114, at, s, 1, 0.3f, 0);
        fx.S(32114, at, s - 0.3f, 1, 0.3f, 0, 20.0f);
      }
      // A fresh offset, so the glow trembles independently of the two stars drawn just before it.
      a = LinkedFxRandomDiv(60, 20.0f) - 1.5f;
      const float t = LinkedFxRandomDiv(10, 20.0f) + 1.0f;
      if (fx.Bone(0, at, 0, a - 100, a)) fx.S(32002, at, t + 0.3f, 1, 0.3f, 0);
      const float b = LinkedFxRandomDiv(40, 20.0f) - 1.0f, u = LinkedFxRandomDiv(8, 20.0f) + 0.4f;
      // The second cluster sits on the other side of bone 0, at y near +100 instead of -100, with
      // smaller stars.
      if (fx.Bone(0, at, 0, b + 100, b)) {
        fx.S(32114, at, u, 1, 0.3f, 0);
        fx.S(32114, at, u - 0.2f, 1, 0.3f, 0, 90.0f);
      }
      break;
    }
    case 2343: {
      const float p = LinkedFxSin(0.002) * 0.3f + 0.1f, k = LinkedFxRandomDiv(10, 30.0f) + 1.7f;
      if (fx.Bone(1, at)) {
        fx.S(32114, at, k, p + 0.8f, p + 0.5f, p + 0.1f);
        fx.S(32002, at, 3.0f, 0.7f, 0.5f, 0.3f);
      }
      if (fx.Bone(2, at)) fx.S(32002, at, 1.5f, 0.8f, 0.6f, 0.4f);
      if (fx.Bone(3, at)) fx.S(32002, at, 1.2f, 0.8f, 0.6f, 0.4f);
      break;
    }
    case 2344:
      LinkedModel2344(fx);
      break;
    case 2345:
      LinkedModel2345(fx);
      break;
    case 2346:
      fx.owner = &draw.link;
      if (fx.LinkBone(5, at)) {
        fx.S(32114, at, 0.5f, 0.5f, 0.8f, 0.9f);
        fx.S(32402, at, 1.0f, 0.4f, 0.7f, 0.9f);
        // Spawns only when the whole time value divides by 14: 70 does, 71 does not. Calls that
        // fall between multiples add nothing.
        if (static_cast<long long>(std::floor(LinkedFxTime())) % 14 == 0) {
          const float light[3] = {0.4f, 0.6f, 0.9f};
          fx.Spawn().SpawnParticle(32119, at, draw.owner.Angle, light, 1, 1.0f);
        }
      }
      fx.SpritesAtLinkBones(32114, {6}, 1.1f, 0.5f, 0.6f, 0.9f);
      fx.SpritesAtLinkBones(32114, {2, 3}, 0.5f, 0.8f, 0.5f, 0.2f);
      if (fx.LinkBone(4, at)) fx.S(32131, at, std::fabs(LinkedFxSin(0.0015)) * 0.5f, 1, 1, 1);
      break;
    case 2850:
      fx.SpritesAtBones(32002, {1, 2, 3, 4, 5, 6, 7, 8}, 1.3f, 0.2f * r, 0.1f * r, 0.8f * r);
      break;
    case 2851:
      if (fx.LinkBone(3, at)) fx.S(32119, at, 0.8f, 0.9f, 0.2f, 0.7f);
      if (fx.LinkBone(4, at)) fx.S(32119, at, 0.3f, 0.9f, 0.2f, 0.7f);
      if (fx.LinkBone(5, at)) fx.S(32002, at, 1.5f, 0.2f, 0.9f, 0.1f);
      break;
    case 3356:
    case 3357: {
      const float light[3] = {r, 0.6f * r, 0.2f * r};
      // This spawn does not go through the LinkedFx bone lookup, so the bone number is compared
      // with the model's count here.
      for (int bone : {2, 6})
        if (bone < draw.model.NumBones) SpawnSpriteAtPoseBone(draw.model, 32114, bone, 1.0f, light, &draw.owner);
      break;
    }
    case 3358:
      fx.SpritesAtBones(32114, {13, 14, 15, 16, 17, 18}, 1.0f, 0.6f * r, r, 0.8f * r);
      break;
    case 3369: {
      const float light[3] = {0.5f * r, 0.5f * r, 0.8f * r};
      for (int bone = 13; bone <= 18; ++bone)
        if (bone < draw.model.NumBones) SpawnSpriteAtPoseBone(draw.model, 32114, bone, 1.0f, light, &draw.owner);
      fx.SpritesAtBones(32114, {5, 6, 7, 8}, 1.0f, 0.5f * r, 0.5f * r, 0.8f * r);
      break;
    }
    case 3371:
      for (int bone = 1; bone <= 5; ++bone) {
        if (!fx.Bone(bone, at, 0, 0, 10)) continue;
        fx.S(32114, at, 1.0f, 0.5f * r, 0.5f * r, 0.8f * r);
        // Bone 5 gets a full white glow that ignores the draw's random brightness; the other bones
        // flicker with it.
        if (bone == 5)
          fx.S(32002, at, 2.0f, 1, 1, 1);
        else
          fx.S(32002, at, 2.0f, 0.5f * r, 0.5f * r, 0.8f * r);
      }
      break;
    case 3372:
      LinkedModel3372(fx);
      break;
    case 3373:
      // A single roll decides for both bones, so they emit together or not at all.
      if (LinkedOneTimeIn(2))
        for (int bone : {4, 12})
          if (fx.Bone(bone, at)) fx.P(32049, at, draw.owner.Angle, 0.8f, 0.8f, 0.2f, 11, 0.8f);
      fx.SpritesAtBones(32002, {7, 15}, 2.0f, 0.5f, 0.5f, 0.1f);
      if (fx.Bone(0, at, 20, 0, 0))
        for (float s : {0.8f, 1.3f, 2.0f}) fx.S(32002, at, s, 1, 1, 0.4f);
      break;
    case 3374:
      fx.SpritesAtBones(32002, {10, 28, 34, 16}, 1.2f, 0.0f, 0.7f, 0.0f);
      // One roll again covers the whole group, here four bones.
      if (LinkedOneTimeIn(2))
        for (int bone : {10, 28, 34, 16})
          if (fx.Bone(bone, at)) fx.P(32049, at, draw.owner.Angle, 0.3f, 0.9f, 0.2f, 14, 0.05f);
      break;
    case 3375:
      LinkedModel3375(fx);
      break;
    case 3376:
      LinkedModel3376(fx);
      break;
    case 3875: {
      // Both q and the angle a are fixed once per call, so the stars at bones 5, 6 and 8 share the
      // same tilt.
      const float q = LinkedFxSin(0.002) * 0.3f + 0.7f, a = static_cast<float>(RandomBelow(360));
      for (int bone : {5, 6}) {
        if (!fx.Bone(bone, at)) continue;
        fx.S(32002, at, 1.0f, 0.0f, 0.5f * q, q);
        fx.CrossedStars(at, 0.5f, 0.5f, 0.5f, 0.5f, a);
      }
      if (fx.Bone(8, at)) {
        fx.S(32002, at, 2.0f, 0.0f, 0.5f * q, q);
        fx.CrossedStars(at, 1.0f, 0.5f, 0.5f, 0.5f, a);
      }
      break;
    }
    case 3894: {
      // Bones 4 to 9 in order of the scales, which puts the large 2.0 glow on bone 8.
      fx.SpritesAlongBones(32002, 4, {0.8f, 0.4f, 0.8f, 0.8f, 2.0f, 0.8f}, 0.8f, 0.3f, 0.1f, false);
      const float q = std::fabs(LinkedFxSin(0.001)) * 0.8f + 0.2f, k = LinkedFxRandomDiv(10, 20.0f) + 0.8f;
      for (int bone : {2, 3}) {
        if (!fx.Bone(bone, at)) continue;
        fx.S(32002, at, 2.0f, 0.8f * q, 0.1f * q, 0.3f * q);
        fx.S(32119, at, k, 0.8f, 0.2f, 0.4f);
        if (bone == 3) {
          // Uses slot 1 of the character's object, so it does not overwrite the point that models
          // 1332, 3876 and 3895 keep in slot 0.
          CopyVector(at, draw.owner.BoneAnchor[1]);
          fx.Spawn().SpawnJoint(32223, at, at, draw.owner.Angle, 47, &draw.owner, 25.0f);
        }
      }
      break;
    }
    case 3897: {
      fx.owner = &draw.link;
      if (fx.LinkBone(8, at)) {
        fx.S(32002, at, 3.5f, 0.9f, 0.1f, 0.4f);
        const float q = std::fabs(LinkedFxSin(0.0008));
        // The ring sprite and the spawned effect share this pulsing light; the added 0.1 keeps red
        // and blue from reaching zero when q does.
        const float light[3] = {0.8f * q + 0.1f, 0.1f * q, 0.4f * q + 0.1f};
        fx.S(32140, at, 0.3f, light);
        fx.Spawn().SpawnEffectPaced(333, at, draw.owner.Angle, light, 2, &draw.owner);
        fx.S(32114, at, 1.0f, 0.8f, 0.8f, 0.2f);
      }
      for (int bone = 1; bone <= 7; ++bone) {
        if (!fx.LinkBone(bone, at)) continue;
        fx.S(32002, at, 0.6f, 0.8f, 0.1f, 0.4f);
        fx.S(32140, at, 0.12f, 0.8f, 0.1f, 0.4f);
        fx.S(32114, at, 0.3f, 0.8f, 0.8f, 0.2f);
      }
      break;
    }
    case 3896:
      LinkedModel3896(fx);
      break;
    case 3876:
      LinkedModel3876(fx);
      break;
    case 3877:
      LinkedModel3877(fx);
      break;
    case 3895:
      LinkedModel3895(fx);
      break;
    case 3898:
      LinkedModel3898(fx);
      break;
    case 4391:
      if (fx.Bone(1, at, 15, -15, 0)) {
        fx.S(32114, at, 1.5f, 0.6f * r, 0.6f * r, 2 * r);
        // The random brightness is added to the scale as well, so a brighter glow is also a larger
        // one.
        fx.S(32002, at, r + 1.5f, 0.6f * r, 0.6f * r, 2 * r);
      }
      break;
    case 4393: {
      fx.SpritesAtLinkBones(32002, {4, 5, 6, 7, 8, 9, 10}, 1.5f, 0.8f, 0.6f, 0.2f);
      // The absolute sine makes the grey reach zero twice per wave, about every 6283 time units,
      // and the three sprites on link bones 1 to 3 go dark then.
      const float q = std::fabs(LinkedFxSin(0.0005));
      fx.SpritesAlongBones(32231, 1, {0.5f, 0.3f, 0.3f}, q, q, q, true);
      break;
    }
    case 4394:
      if (fx.LinkBone(1, at)) {
        fx.S(32002, at, 2.0f, 0.9f, 0.0f, 0.2f);
        // One draw picks both the particle type and its sub type: 1 gives 32371 with sub type 4,
        // while 0 and 2 give 32392 and 32393 with sub type 0.
        const int pick = RandomBelow(3);
        const int type = pick == 0 ? 32392 : pick == 1 ? 32371 : 32393;
        fx.P(type, at, draw.link.Angle, 1, 1, 1, pick == 1 ? 4 : 0, 0.7f);
      }
      break;
    case 4396: {
      // Ranges from 0.1 to 1.1, so the nine glows dim but do not go out.
      const float q = std::fabs(LinkedFxSin(0.001)) + 0.1f;
      fx.SpritesAtBones(32002, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1.5f, 0.8f * q, 0.3f * q, 0.8f * q);
      break;
    }
    case 4397: {
      fx.owner = &draw.link;
      const float q = std::fabs(LinkedFxSin(0.001)) + 0.1f;
      fx.SpritesAtLinkBones(32002, {4, 5, 6, 7}, 1.2f, 0.2f * q, 0.2f * q, 0.8f * q);
      fx.SpritesAtLinkBones(32002, {8, 9, 10, 11, 12, 13}, 1.4f, 0.2f * q, 0.6f * q, 0.6f * q);
      break;
    }
    default:
      break;
  }
}

}  // namespace qx::world
