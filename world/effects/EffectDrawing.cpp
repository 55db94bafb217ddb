/*
 * Draws the live effects of the pool, choosing a routine by type number. DrawEffects walks the
 * slots, drops those that are hidden, out of view or not meant for the blend pass, and hands the
 * rest to DrawByType, which draws a plain model, sprites, ground decals or a mix. Types 524 and
 * 532 are only marked there, and DrawEffectsAfter draws them later on the sky stage, so it has to
 * run after DrawEffects. Models are shared by all effects of a type, so a routine that poses one
 * sets its action, origin and bones right before drawing it.
 */
#include "world/effects/EffectDrawing.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawing.h"
#include "graphics/GLStateCache.h"
#include "graphics/ModelBatch.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/ObjectRenderer.h"
#include "world/TerrainDecals.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainGrid.h"
#include "world/TerrainLight.h"
#include "world/ObjectAnimation.h"
#include "world/character/CharacterModelIds.h"
#include "world/object/ObjectDefaults.h"
#include "world/object/PartObject.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/SiegeDrawHooks.h"
#include "world/effects/EffectPool.h"
#include "world/effects/FxProf.h"
#include "world/fx/ParticleDrawing.h"

namespace qx::world::effects {

namespace {

namespace gfx = client::graphics;

// Held as a function-local static, so it exists on first use whatever the order of start-up. It is
// empty until a query is set.
std::function<bool()>& HideQuery() {
  static std::function<bool()> query;
  return query;
}
std::function<bool()>& SkyQuery() {
  static std::function<bool()> query;
  return query;
}

// The world is compared first, so the query runs only in world 39. An unset query counts as no;
// calling an empty std::function would throw.
bool SkyStage() { return CurrentWorld() == 39 && SkyQuery() && SkyQuery()(); }

}  // namespace

// Owners up to four links deep: the hero's chain is drawn, another player's skipped.
bool IsOwnedByOtherPlayer(const OBJECT& e) {
  const auto* link = static_cast<const OBJECT*>(e.Owner);
  // The limit of four also ends the walk if the owner links form a ring.
  for (int i = 0; i < 4 && link != nullptr; ++i) {
    // Must be asked before the player test, or the hero's own effects could be taken for another
    // player's.
    if (IsHeroObject(link)) return false;
    if (link->Flag == 1 && link->Type == MODEL_PLAYER) return true;
    link = static_cast<const OBJECT*>(link->Owner);
  }
  return false;
}

namespace {

// Besides answering, it stores the result in Targetable. An effect dropped earlier in the loop
// keeps the value it had.
bool Visible(OBJECT& e) {
  bool seen = TestFrustum(e.Position, 10.0f, 0.25f);
  // These two types count as seen in world 39 even when their position is outside the view.
  if (CurrentWorld() == 39 && (e.Type == 524 || e.Type == 525)) seen = true;
  e.Targetable = seen ? 1 : 0;
  return seen;
}

// A BlendMesh of -2 passes, while -1 and anything below -2 is skipped. An effect whose model is
// not loaded is not skipped, since some types draw only sprites or decals.
bool BlendPassSkips(const OBJECT& e) {
  if (e.BlendMesh == -1 || e.BlendMesh < -2) return true;
  const assets::BMD* model = FindLoadedModel(e.Type);
  return model != nullptr && model->NumMeshs < e.BlendMesh;
}

// Blending is switched on and off around each decal, so the draws that follow do not inherit it.
void Decal(int texture, float x, float y, float w, float d, const float colour[3], float rotation, float alpha) {
  gfx::EnableBlendAdditive();
  RenderTerrainBitmap(texture, x, y, w, d, colour, rotation, alpha, 5.0f, true);
  gfx::DisableAlphaBlend();
}

void Generic(OBJECT& e) { AnimateAndRenderObject(e, 0, 0, 0); }

void Sprite(int type, const float position[3], float scale, const float light[3], OBJECT* owner, float angle,
            int subType) {
  GetEffectSpawner().SpawnSprite(type, position, scale, light, owner, angle, subType);
}

// Swings between 0.2 and 0.7. The factor is in radians per millisecond: 0.01 gives a beat of about
// 628 ms, 0.0005 one of about 12.6 seconds.
float Pulse(double k) { return static_cast<float>((std::sin(client::WorldTimeMs * k) + 1.0) * 0.25 + 0.2); }

// A bone's point of the owner: its translation at the model's body scale,
// moved to the owner's position; false without the model or the bone.
bool OwnerBone(const OBJECT& owner, int bone, float out[3]) {
  const assets::BMD* model = FindLoadedModel(owner.Type);
  if (model == nullptr || bone < 0 || bone >= model->NumBones) return false;
  const client::Matrix34* m = owner.GetBoneTransform(bone);
  if (m == nullptr) return false;
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  assets::TransformPosition(*model, *m, origin, out, false);
  // Scale and position are added by hand here. With a scale of 1.2, a bone at (10, 0, 50) lands 12
  // units along x and 60 up from the owner.
  for (int i = 0; i < 3; ++i) out[i] = out[i] * model->ModelScale + owner.Position[i];
  return true;
}

// The owner's weapon model (its item index kept in the owner's SkillSerial)
// drawn in the effect's pose and place, the effect standing in as that model.
void DrawOwnersWeapon(OBJECT& e) {
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  if (owner == nullptr) return;
  const int weapon = MODEL_ITEM + static_cast<int16_t>(owner->SkillSerial);
  assets::BMD* model = FindLoadedModel(weapon);
  if (model == nullptr) return;
  // The missing owner or model has already returned by now, so the changes to e below are made
  // only when the drawing goes through.
  model->CurrentAction = e.CurrentAction;
  for (int k = 0; k < 3; ++k) model->BodyOrigin[k] = e.Position[k];
  const int type = e.Type;
  const float alpha = e.Alpha;
  // Kept because SetupObjectDefaults works on e as if it were the weapon; the value is put back
  // right after that call. The alpha is likewise read beforehand and passed on to the drawing.
  const float verticalSpeed = e.VerticalSpeed;
  e.Type = weapon;
  SetupObjectDefaults(e);
  e.VerticalSpeed = verticalSpeed;
  float colour[3];
  GetTerrainLight(e.Position[0], e.Position[1], colour);
  // The effect's own light is added to that of the ground, so the weapon darkens and brightens
  // with its surroundings.
  for (int k = 0; k < 3; ++k) colour[k] += e.Light[k];
  assets::Animation(*model, ObjectBoneBuffer(e, *model), e.AnimationFrame, e.PriorAnimationFrame, e.PriorAction,
                    e.Angle, e.AuxVector, false, true);
  RenderPartObject(e, weapon, nullptr, colour, alpha, owner->WeaponLevel * 8, 0, 0, false, false, true, 0, 2);
  // Without this the next pass would look up the weapon's number in DrawByType and the effect
  // would no longer be drawn as itself.
  e.Type = type;
}

// The fury strike's weapon, while the strike lasts.
void DrawFuryStrikeWeapon(OBJECT& e) {
  if (e.LifeTime.current > 10.0 && e.Flag == 0) DrawOwnersWeapon(e);
}

// The wheel's afterimage: the weapon turning faster with every frame drawn,
// raised and laid on its side for this drawing only.
void DrawWheelAfterimage(OBJECT& e) {
  // Direction[2] serves as a running turn, not a direction, and is kept between draws. It is
  // therefore not restored below as position and angles are.
  e.Direction[2] -= 30.0f;
  float position[3], angle[3];
  for (int k = 0; k < 3; ++k) {
    position[k] = e.Position[k];
    angle[k] = e.Angle[k];
  }
  e.Angle[2] += e.Direction[2] * static_cast<float>(client::GetTickFactor());
  e.Angle[1] = 90.0f;
  e.Position[2] += 100.0f;
  DrawOwnersWeapon(e);
  for (int k = 0; k < 3; ++k) {
    e.Position[k] = position[k];
    e.Angle[k] = angle[k];
  }
}

// The whirling model drawn additively, fading with its life.
void DrawWhirl(OBJECT& e) {
  assets::BMD* model = FindLoadedModel(440);
  if (model == nullptr) return;
  model->CurrentAction = e.CurrentAction;
  for (int k = 0; k < 3; ++k) model->BodyOrigin[k] = e.Position[k];
  assets::Animation(*model, ObjectBoneBuffer(e, *model), e.AnimationFrame, e.PriorAnimationFrame, e.PriorAction,
                    e.Angle, e.AuxVector, false, true);
  e.BlendMeshLight = 1.0f;
  // A life of 20 gives the full colour and 10 gives half of it.
  const float f = static_cast<float>(e.LifeTime.current * 0.05);
  const float colour[3] = {e.Light[0] * f, e.Light[1] * f, e.Light[2] * f};
  RenderPartObject(e, 440, nullptr, colour, 1.0f, 0, 0, 0, false, false, true, 0, 66);
}

// The effect's own model posed in its place and turn; the bones it was posed into.
client::Matrix34* PoseEffectModel(OBJECT& e, assets::BMD& model) {
  model.CurrentAction = e.CurrentAction;
  model.ModelScale = e.Scale;
  for (int k = 0; k < 3; ++k) model.BodyOrigin[k] = e.Position[k];
  client::Matrix34* bones = ObjectBoneBuffer(e, model);
  assets::Animation(model, bones, e.AnimationFrame, e.PriorAnimationFrame, e.PriorAction, e.Angle, e.AuxVector, false,
                    true);
  return bones;
}

// The summoned creature: blue lights on six of its bones, now and then smoke
// and spray from a random one, then the model.
void DrawSummonedCreature(OBJECT& e) {
  assets::BMD* model = FindLoadedModel(563);
  if (e.SubType != 1 || model == nullptr) return;
  const client::Matrix34* bones = PoseEffectModel(e, *model);
  const float origin[3] = {0.0f, 0.0f, 0.0f};
  const float blue[3] = {0.2f, 0.3f, 1.0f};
  for (int bone = 54; bone <= 59; ++bone) {
    // A model with fewer bones gets fewer lights instead of a read past its last bone.
    if (bone >= model->NumBones) break;
    float at[3];
    // Unlike OwnerBone, nothing is scaled or moved by hand here; the pose above has just stored
    // this effect's scale and origin in the model.
    assets::TransformPosition(*model, bones[bone], origin, at, true);
    Sprite(32119, at, 0.3f * e.Scale, blue, nullptr, 0.0f, 0);
  }
  // One draw in five gets smoke and spray. The bone count is checked as well, since it is the
  // divisor of the next random pick.
  if (client::Rand() % 5 == 0 && model->NumBones > 0) {
    float at[3];
    assets::TransformPosition(*model, bones[client::Rand() % model->NumBones], origin, at, true);
    const float smoke[3] = {0.6f, 0.5f, 0.9f};
    const float spray[3] = {0.7f, 0.7f, 1.0f};
    GetEffectSpawner().SpawnParticlePaced(32101, at, e.Angle, smoke, 57, 2.0f);
    GetEffectSpawner().SpawnParticlePaced(32301, at, e.Angle, spray, 1, 1.0f);
  }
  Generic(e);
}

// The light held at the owner's bone 33: two additive meshes, the second
// stepping through four rows of its texture every 80 ms. Without its model,
// an owner of 34 bones or the owner's bones it ends (and lets go of its owner).
void DrawHandLight(OBJECT& e) {
  if (e.SubType != 0) return;
  assets::BMD* model = FindLoadedModel(624);
  const auto* owner = static_cast<const OBJECT*>(e.Owner);
  const assets::BMD* ownerModel = owner != nullptr ? FindLoadedModel(owner->Type) : nullptr;
  const client::Matrix34* hand = owner != nullptr ? owner->GetBoneTransform(33) : nullptr;
  if (model == nullptr || ownerModel == nullptr || ownerModel->NumBones < 34 || hand == nullptr) {
    FreeEffect(e);
    return;
  }
  // Adds the translation column of the bone to the owner's position on each draw, which keeps the
  // light on the hand as the owner moves.
  for (int k = 0; k < 3; ++k) e.Position[k] = owner->Position[k] + (*hand)[k][3];
  e.Angle[0] = e.Angle[1] = e.Angle[2] = 0.0f;
  const client::Matrix34* bones = PoseEffectModel(e, *model);
  model->SetBodyLight(e.Light);
  TransformObjectModel(e, *model, bones, true);
  // At 200 ms the product is 10, so the step is 2 and the texture row starts at 0.5. All four rows
  // take 320 ms.
  const int step = (static_cast<int>(client::WorldTimeMs * 0.05) % 16) / 4;
  client::graphics::ModelBatchScope batch;
  assets::RenderMesh(*model, 0, 66, e.Alpha, 0, e.Alpha, e.BlendMeshTexCoordU, e.BlendMeshTexCoordV, -1);
  assets::RenderMesh(*model, 1, 66, e.Alpha, 1, e.Alpha, e.BlendMeshTexCoordU, static_cast<float>(step) * 0.25f, -1);
}

// Marks of light on 14 of the owner's bones, fading in and out.
void DrawLightMarks(OBJECT& e) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (owner == nullptr) return;
  const float k = static_cast<float>(client::PowTickFactor(1.035));
  for (float& c : e.Light) c = e.LifeTime.current >= 35.0 ? c / k : c * k;
  // Bone 20 stands in the list twice, which lays two equal sprites on it.
  static constexpr struct {
    int bone;
    float scale;
  } kMarks[14] = {{20, 1.5f}, {20, 1.5f}, {19, 0.6f}, {18, 1.1f}, {17, 0.9f}, {2, 0.8f},  {35, 0.6f},
                  {26, 0.6f}, {36, 0.8f}, {27, 0.8f}, {37, 0.8f}, {28, 0.8f}, {39, 0.7f}, {30, 0.7f}};
  for (const auto& mark : kMarks) {
    float at[3];
    // A bone the owner's model lacks is passed over, and the other marks are still drawn.
    if (OwnerBone(*owner, mark.bone, at)) Sprite(32380, at, mark.scale * e.Scale, e.Light, owner, 0.0f, 0);
  }
}

// The red light: decals at the owner (or itself) and, for subtype 0, sprites on 17 of the owner's bones.
void DrawRedLight(OBJECT& e) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (owner == nullptr) return;
  const int s = e.SubType;
  // Subtypes 3 and 4 take their size from the effect and dim with its life: 50 ticks left give
  // 0.5. The others use a fixed size and a slow pulse.
  const bool sized = s == 3 || s == 4;
  const float size = sized ? e.Scale : 3.5f;
  const float c = sized ? static_cast<float>(e.LifeTime.current * 0.01) : Pulse(0.0005);
  const float colour[3] = {c, c, c};
  const float* at = s == 4 ? e.Position : owner->Position;
  // Subtypes 0 and 4 lay the same decal twice, which doubles the light it adds; subtype 3 lays it
  // once, and the rest have none.
  const int decals = s == 0 || s == 4 ? 2 : s == 3 ? 1 : 0;
  for (int i = 0; i < decals; ++i) {
    client::graphics::EnableBlendAdditive();
    RenderTerrainBitmap(32431, at[0], at[1], size, size, colour, e.Angle[0], e.Alpha, 5.0f, true);
    client::graphics::DisableAlphaBlend();
  }
  if (s != 0) return;
  static constexpr int kBones[17] = {12, 17, 5, 10, 36, 27, 37, 28, 11, 35, 2, 3, 36, 20, 27, 4, 26};
  for (int i = 0; i < 17; ++i) {
    // Leaves the effect standing at its owner, so subtype 0 follows as the owner walks.
    for (int k = 0; k < 3; ++k) e.Position[k] = owner->Position[k];
    float l;
    // The beat goes by place in kBones, not by bone number, so reordering that list changes it.
    // Places 0 to 2 swing from 0.2 to 0.7, the second group from 0.5 to 1.0 at half the speed, the
    // rest from 0.3 to 0.9.
    if (i <= 2)
      l = Pulse(0.01);
    else if (i == 5 || i == 7 || i == 8 || i == 9 || i == 12 || i == 14 || i == 15 || i == 16)
      l = static_cast<float>((std::sin(client::WorldTimeMs * 0.005) + 1.0) * 0.25 + 0.5);
    else
      l = static_cast<float>((std::sin(client::WorldTimeMs * 0.01) + 1.0) * 0.3 + 0.3);
    const float light[3] = {l, l, l};
    float point[3];
    if (OwnerBone(*owner, kBones[i], point)) Sprite(32431, point, 1.5f, light, &e, 0.0f, 0);
  }
}

// Violet lights on every bone of a player owner.
void DrawOwnerGlow(OBJECT& e) {
  auto* owner = static_cast<OBJECT*>(e.Owner);
  if (e.SubType != 0 || owner == nullptr || owner->Type != MODEL_PLAYER) return;
  const assets::BMD* model = FindLoadedModel(owner->Type);
  if (model == nullptr) return;
  // Runs from 0.1 to 0.6. The absolute value folds the sine, so one beat takes about 3.1 seconds.
  const float q = static_cast<float>((std::fabs(std::sin(client::WorldTimeMs * 0.001)) + 0.2) * 0.5);
  const float light[3] = {0.7f * q, 0.3f * q, 0.9f * q};
  for (int b = 0; b < model->NumBones; ++b) {
    float at[3];
    if (OwnerBone(*owner, b, at)) Sprite(32002, at, 1.8f, light, &e, 0.0f, 0);
  }
}

// The types drawn as plain models; every other type without a row of its own draws nothing.
bool DrawsGeneric(int type) {
  switch (type) {
    case 9: case 294: case 299: case 300: case 307: case 339: case 340: case 342: case 841: case 1275: case 1276:
    case 3872:
      return true;
    // These four lie inside the range from 343 to 775 accepted below and must be ruled out before
    // it.
    case 366: case 367: case 408: case 413:
      return false;
    default:
      return (type >= 61 && type <= 64) || (type >= 318 && type <= 332) || (type >= 343 && type <= 775);
  }
}

// The boss beam: 20 steps along its direction, each a sprite and a glow,
// ending at a wall cell during a siege.
void DrawBeam(OBJECT& e) {
  // The beam walks on a copy, so the effect's own position stays at the start of the beam.
  float p[3] = {e.Position[0], e.Position[1], e.Position[2]};
  for (int step = 0; step < 20; ++step) {
    if (e.SubType == 1 || e.SubType == 2) {
      // Taken off at each of the 20 steps, so a full beam is twisted by 2 from end to end and the
      // next draw goes on from there.
      e.Angle[2] -= 0.1f;
      if (e.SubType == 1) {
        e.Light[0] = e.Light[1] = e.Light[2] = 1.0f;
      } else {
        e.Light[0] = 0.0f;
        e.Light[1] = 0.2f;
        e.Light[2] = 1.0f;
      }
      Sprite(32072, p, e.Scale, e.Light, &e, e.Angle[2], 0);
      if (e.SubType == 1) {
        // The white of the sprite gives way to a dim red for the decal and the ground light. The
        // next step sets white again before its sprite.
        e.Light[0] = 0.2f;
        e.Light[1] = e.Light[2] = 0.0f;
        Decal(32101, p[0], p[1], 4.0f, 4.0f, e.Light, -e.Angle[2], 1.0f);
      }
    } else {
      Sprite(32049, p, e.Scale, e.Light, &e, 0.0f, 0);
    }
    for (int i = 0; i < 3; ++i) p[i] += e.Direction[i];
    // Tested after the move, so the point inside the wall gets no light and no sprite.
    if (SiegeDrawHooks().IsSiegeBattleOn() && (GetTerrainAttribute(p[0], p[1]) & 0x100) != 0) return;
    CharacterEffectServices().AddTerrainLight(p[0], p[1], e.Light, 2);
  }
}

void DrawByType(OBJECT& e) {
  const int s = e.SubType;
  switch (e.Type) {
    case 333:
      if (s == 0) {
        // Counts draws, and each one turns the wave sprite by another -3.
        ++e.Phase;
        const float wave[3] = {0.6f, 0.8f, 0.6f};
        const float glow[3] = {0.8f, 0.6f, 0.0f};
        Sprite(32279, e.Position, 0.8f, wave, &e, -3.0f * static_cast<float>(e.Phase), 0);
        Sprite(32002, e.Position, 5.0f, glow, &e, 0.0f, 0);
        Generic(e);
      } else if (s == 1) {
        Sprite(32002, e.Position, 5.0f, e.Light, &e, 0.0f, 0);
        Sprite(32002, e.Position, 3.0f, e.Light, &e, 0.0f, 0);
        Sprite(32002, e.Position, 3.0f, e.Light, &e, 0.0f, 0);
        Sprite(32119, e.Position, 2.0f, e.Light, &e, 0.0f, 0);
        Generic(e);
      } else if (s == 2) {
        Generic(e);
      }
      return;
    case 336: case 337:
      if (s >= 0 && s <= 2) Generic(e);
      return;
    case 360:
      // These subtypes are a turning decal on the ground and have no model; the others are plain
      // models.
      if (s >= 3 && s <= 7) {
        const float grey[3] = {0.3f, 0.3f, 0.3f};
        gfx::EnableBlendAdditive();
        RenderTerrainBitmap(32265, e.Position[0], e.Position[1], 2.0f, 2.0f, grey,
                            static_cast<float>(client::WorldTimeMs), 1.0f, 5.0f, true);
      } else {
        Generic(e);
      }
      return;
    case 430:
      if (s != 3) Generic(e);
      return;
    case 446:
      if (s != 1 && s != 2) Generic(e);
      return;
    case 478:
      Generic(e);
      // Mirrors the height about a level 200 above the start and draws the model a second time.
      // With a start of 100 and a height of 250, the twin stands at 350. Mirroring again gives
      // back the first height.
      e.Position[2] = 2.0f * e.StartPosition[2] + 400.0f - e.Position[2];
      Generic(e);
      return;
    case 507:
      // The double remainder keeps the texture within its five frames even for a negative phase:
      // -2 becomes 3 and picks 32254.
      Decal(32251 + ((e.Phase % 5) + 5) % 5, e.Position[0], e.Position[1], 0.6f, 0.6f, e.Light, 0.0f, 1.0f);
      return;
    case 510: case 513:
      if (s == 1) Generic(e);
      return;
    case 521:
      if (s == 0)
        Decal(32049, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, 0.0f, e.Alpha);
      else if (s == 1 || s == 2)
        Decal(32146, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, e.Angle[0], e.Alpha);
      return;
    case 524: case 532:
      // Only marks the effect; DrawEffectsAfter looks for this mark.
      e.DrawAfter = 1;
      return;
    case 551: case 552:
      if (s == 0) Generic(e);
      return;
    case 616: case 665:
      // Nothing shows until the life has come down to 24.
      if (e.LifeTime.current > 24.0) return;
      if (s == 0) {
        const float at[3] = {e.Position[0], e.Position[1], e.Position[2] + 65.0f};
        const float blue[3] = {0.5f, 0.5f, 1.0f};
        Sprite(32281, at, 3.0f + static_cast<float>(client::Rand() % 10) * 0.011f, blue, nullptr, 0.0f, 0);
      } else if (s == 1) {
        const float at[3] = {e.Position[0], e.Position[1], e.Position[2] + 100.0f};
        const float light[3] = {0.5f * e.Light[0], 0.5f * e.Light[1], e.Light[2]};
        Sprite(32002, at, e.Scale, light, nullptr, 0.0f, 0);
      }
      return;
    case 632: case 633:
      Decal(e.Type == 632 ? 32421 : 32422, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, 0.0f, 1.0f);
      return;
    case 751: case 9558: case 9559: case 9560:
      if (assets::BMD* model = FindLoadedModel(e.Type)) {
        // The light is set to full because the shared model may still hold what an earlier draw
        // left in it.
        if (e.Type != 751) model->BodyLight[0] = model->BodyLight[1] = model->BodyLight[2] = 1.0f;
        model->CurrentAction = e.CurrentAction;
        // The animation is moved on here, before Generic draws the model.
        assets::PlayAnimation(*model, &e.AnimationFrame, &e.PriorAnimationFrame, &e.PriorAction, e.PlaySpeed / 6.0f);
        Generic(e);
      }
      return;
    case 31766:
      Decal(31766, e.Position[0], e.Position[1], e.Scale, e.Scale, e.Light, e.Angle[0], e.Alpha);
      return;
    case 32089: case 32090: case 32091:
      DrawBeam(e);
      return;
    case 623:
      DrawOwnerGlow(e);
      return;
    case 32380:
      DrawLightMarks(e);
      return;
    case 32431:
      DrawRedLight(e);
      return;
    case 409:
      DrawWheelAfterimage(e);
      return;
    case 419:
      DrawFuryStrikeWeapon(e);
      return;
    case 440:
      DrawWhirl(e);
      return;
    case 563:
      DrawSummonedCreature(e);
      return;
    case 624:
      DrawHandLight(e);
      return;
    // A boss sword in flight is a plain model; one held in the boss's hand
    // waits for the boss visuals that hold it.
    case 660: case 661: case 662: case 663: case 664:
      if (e.Attached == 0) Generic(e);
      return;
    default:
      // Types with no case above end here, and those DrawsGeneric turns down stay undrawn without
      // any message.
      if (DrawsGeneric(e.Type)) Generic(e);
      return;
  }
}

}  // namespace

// Replaces the earlier query; an empty function switches the hiding off again.
void SetHideSkillsQuery(std::function<bool()> query) { HideQuery() = std::move(query); }
bool HideSkillsOn() { return HideQuery() && HideQuery()(); }
void SetSkyStageQuery(std::function<bool()> query) { SkyQuery() = std::move(query); }

void DrawEffects(bool blendPass) {
  if (!fx::EffectsOn()) return;
  // Asked once per pass, so all slots are judged by the same answer.
  const bool hide = HideSkillsOn();
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    if (e.Live == 0) continue;
    // Comes before the view test, which spares hidden effects the frustum check.
    if (hide && IsOwnedByOtherPlayer(e)) continue;
    if (!Visible(e)) continue;
    FxProfScope scope(FxKind::kEffect, e.Type);
    // With blendPass off nothing is skipped here, so an effect with a blend mesh is drawn in both
    // kinds of pass.
    if (blendPass && BlendPassSkips(e)) continue;
    DrawByType(e);
  }
}

void DrawEffectsAfter(bool blendPass) {
  // Away from the sky stage this returns at once, and effects that were only marked are not drawn.
  if (!fx::EffectsOn() || !SkyStage()) return;
  for (int i = 0; i < kEffectDrawSlots; ++i) {
    OBJECT& e = EffectDrawSlot(i);
    if (e.Live == 0 || e.DrawAfter == 0) continue;
    if (!Visible(e)) continue;
    FxProfScope scope(FxKind::kEffect, e.Type);
    if (blendPass && BlendPassSkips(e)) continue;
    // The late path of the object renderer draws these storm and star types.
    if (e.Type == 524 || e.Type == 525 || e.Type == 532) Generic(e);
  }
}

}  // namespace qx::world::effects
