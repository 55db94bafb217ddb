// The PK field's monsters: the bodies of the zombie warrior, the gladiator,
// the ash butcher, the blood assassins and the lava golems, their glows,
// flames, footprints and attack trails, the assassins' death (its body and
// head effects once) and their sounds near the hero.
#include <cmath>

#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/effects/EffectPool.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/PkFieldMap.h"
#include "world/maps/event/RegionMapKit.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

// These are CreateMonster's model indices plus 777, as in 157 + 777 = 934. FieldModel needs the
// run from kZombie to kRedGolem to stay unbroken.
constexpr int kZombie = 934;
constexpr int kPkFieldGladiator = 935;
constexpr int kAshButcher = 936;
constexpr int kRedAssassin = 937;
constexpr int kGreenAssassin = 938;
constexpr int kVioletGolem = 939;
constexpr int kRedGolem = 940;
// CreateMonster starts the assassins' AuxTimer at this value, so the two numbers must stay equal.
constexpr int kDeathMark = 100;
constexpr float kPkFieldEarshot = 500.0f;
constexpr float kPkFieldWhite[3] = {1.0f, 1.0f, 1.0f};

bool FieldModel(int model) { return model >= kZombie && model <= kRedGolem; }
bool IsAssassin(int model) { return model == kRedAssassin || model == kGreenAssassin; }
float T() { return static_cast<float>(fort::WorldTime()); }
// One degree per 10 units of world time, cut to whole degrees: 12345 gives 1234 and then 154, and
// a full turn takes 3600.
float Rotation() { return static_cast<float>(static_cast<int>(T() * 0.1f) % 360); }

void Particle(int type, const float p[3], const OBJECT& o, const float light[3], int sub, float scale) {
  GetEffectSpawner().SpawnParticlePaced(type, p, o.Angle, light, sub, scale);
}

// The dying assassin leaves its body behind as an effect.
void AssassinBody(OBJECT& o) {
  if (!o.AuxTimer.Passes(kDeathMark)) return;
  const int body = o.Type == kRedAssassin ? 631 : 630;
  effects::SpawnEffect(body, o.Position, o.Angle, o.Light, 0, &o, 0, 0, 0, 0, 0.0f, -1);
}

void AssassinMeshes(OBJECT& o, assets::BMD& model) {
  const bool red = o.Type == kRedAssassin;
  // Swings between 0.3 and 0.9, so the extra passes over meshes 1 and 3 do not fade out fully.
  const float c = (std::sin(T() * 0.005f) + 1.0f) * 0.3f + 0.3f;
  fort::ObjectMesh(model, o, 0);
  fort::ObjectMesh(model, o, 1);
  fort::Mesh(model, o, 1, 2, o.Alpha, 1, c, red ? 32416 : 32418);
  fort::ObjectMesh(model, o, 3);
  fort::Mesh(model, o, 3, 2, o.Alpha, 3, c, red ? 32415 : 32417);
  const float w = model.BodyLight[0] * 0.65f;
  // Mesh 2 comes last because the body light is changed for it and not put back. Starting from a
  // light of 1.0, its two passes get an even 0.65 and then 1.3, 0.65, 0.26.
  model.SetBodyLight(w, w, w);
  fort::ObjectMesh(model, o, 2, 0x42);
  model.SetBodyLight(2.0f * w, w, 0.4f * w);
  fort::ObjectMesh(model, o, 2, 0x44);
}

// The flames the dying assassins burn in at bones 5, 6 and 7.
void AssassinFlames(OBJECT& o, const assets::BMD& model) {
  const bool red = o.Type == kRedAssassin;
  static constexpr int kRedKinds[3][2] = {{32392, 0}, {32371, 4}, {32393, 0}};
  static constexpr int kGreenKinds[3][2] = {{32394, 0}, {32395, 4}, {32396, 0}};
  float glow[3];
  if (red) reravor::Set(glow, 1.0f, 0.2f, 0.0f);
  else reravor::Set(glow, 0.2f, 1.0f, 0.0f);
  for (int bone = 5; bone <= 7; ++bone) {
    float p[3];
    fort::ObjectBone(model, o, bone, p);
    if (bone == 5) p[2] += 50.0f;
    GetEffectSpawner().SpawnSprite(32002, p, bone == 5 ? 2.5f : 1.0f, glow, &o, 0.0f, 0);
    const int reach = bone == 5 ? 20 : 10;
    float local[3];
    for (float& axis : local) axis = static_cast<float>(client::Rand() % reach - reach / 2);
    // Overwrites p with a jittered point, so the 50 units added above lift only the sprite. The
    // jitter is -10 to 9 on each axis for bone 5 and -5 to 4 for the other two.
    fort::ObjectBone(model, o, bone, p, local);
    for (int i = 0; i < 2; ++i) {
      const float scale = static_cast<float>(client::Rand() % 5 + 18) * 0.03f;
      const int* kind = (red ? kRedKinds : kGreenKinds)[client::Rand() % 3];
      // The green assassin's colour is written into the object's own light, which keeps it after
      // the call; the red one passes plain white and leaves the light alone.
      if (!red) reravor::Set(o.Light, 0.6f, 0.9f, 0.1f);
      Particle(kind[0], p, o, red ? kPkFieldWhite : o.Light, kind[1], scale);
    }
  }
}

void AssassinVisual(OBJECT& o, const assets::BMD& model) {
  const bool red = o.Type == kRedAssassin;
  float light[3];
  if (red) reravor::Set(light, 0.9f, 0.2f, 0.1f);
  else reravor::Set(light, 0.3f, 0.9f, 0.2f);
  if (o.CurrentAction == 6) {
    if (!o.AuxTimer.Passes(kDeathMark)) return;
    // Moved below the mark so the head and the body go once.
    o.AuxTimer = {90.0, 90.0};
    o.CastShadow = 0;
    float head[3];
    // The mark is already used up at this point, so if the bone cannot be read the head is left
    // out and not tried again.
    if (fort::OwnBone(model, o, 5, 0.0f, 0.0f, 0.0f, head))
      effects::SpawnEffect(red ? 629 : 628, head, o.Angle, kPkFieldWhite, 0, &o, 0, 0, 0, 0, 0.0f, -1);
    return;
  }
  float p[3];
  for (int bone : {37, 11, 70, 65}) {
    // Each of the four bones has a one in four chance, so on average one of them gives off
    // particles per call.
    if (client::Rand() % 4 != 0) continue;
    region::Bone(model, o, bone, p);
    Particle(32101, p, o, light, 50, 1.0f);
    Particle(32386 + client::Rand() % 3, p, o, light, 0, 0.01f);
  }
  if (o.CurrentAction != 3 || Hero == nullptr) return;
  region::Bone(model, o, 6, p);
  // Normalising leaves only the direction, which is level because z is 0; the point then moves 50
  // units towards the hero. With the hero straight ahead along x, a bone at x 100 gives 150.
  float toward[3] = {(Hero->Object.Position[0] - p[0]) * 0.5f, (Hero->Object.Position[1] - p[1]) * 0.5f, 0.0f};
  client::NormalizeVector(toward);
  for (int i = 0; i < 3; ++i) p[i] += toward[i] * 50.0f;
  Particle(32004, p, o, light, 7, 0.5f);
  if (red) reravor::Set(light, 0.9f, 0.4f, 0.1f);
  else reravor::Set(light, 0.6f, 0.9f, 0.2f);
  Particle(32049, p, o, light, 29, 1.0f);
}

// A lava golem's footprint and the smoke where its foot lands.
void Footprint(OBJECT& o, const assets::BMD& model, int bone, float printScale, float smokeScale) {
  float p[3];
  region::Bone(model, o, bone, p);
  // The print goes straight to the effect pool, so it is held to logic ticks; otherwise each call
  // inside the frame window would add one. The smoke uses the paced spawner and has no such test.
  if (fort::IsLogicTick()) {
    const int print = o.Type == kVioletGolem ? 633 : 632;
    effects::SpawnEffect(print, p, o.Angle, kPkFieldWhite, 0, &o, -1, 0, 0, 0, printScale, -1);
  }
  Particle(32101, p, o, kPkFieldWhite, 62, smokeScale);
}

void GolemVisual(OBJECT& o, const assets::BMD& model) {
  const float rotation = Rotation();
  // The mark at bone 3 swings in size from 1.5 to 2.3 and those at bones 37 and 43 from 0.5 to
  // 1.3, all in step.
  const float s1 = (std::sin(T() * 0.003f) + 1.0f) * 0.4f + 1.5f;
  const float s2 = (std::sin(T() * 0.003f) + 1.0f) * 0.4f + 0.5f;
  float light[3];
  if (o.Type == kVioletGolem) reravor::Set(light, 0.5f, 0.1f, 0.9f);
  else reravor::Set(light, 0.9f, 0.4f, 0.1f);
  const struct {
    int bone;
    float scale;
  } kMarks[] = {{3, s1}, {37, s2}, {43, s2}};
  float p[3];
  for (const auto& mark : kMarks) {
    region::Bone(model, o, mark.bone, p);
    GetEffectSpawner().SpawnSprite(32402, p, mark.scale, light, &o, rotation, 0);
  }
  // Each footfall has its own frame window: in action 2, bone 36 prints at frames 2.0 to 2.4 and
  // bone 42 at 7.0 to 7.4. The numbers follow the model's animation and must change with it.
  if (o.CurrentAction == 2 && fort::FrameWithin(o, 2.0f, 2.4f)) Footprint(o, model, 36, 1.3f, 1.0f);
  if (o.CurrentAction == 2 && fort::FrameWithin(o, 7.0f, 7.4f)) Footprint(o, model, 42, 1.3f, 1.0f);
  if (o.CurrentAction == 4 && fort::FrameWithin(o, 6.0f, 6.4f)) Footprint(o, model, 42, 1.6f, 4.0f);
  if (client::Rand() % 4 == 0) {
    reravor::Set(o.Light, light[0], light[1], light[2]);
    region::Bone(model, o, 7, p, 0.0f, 50.0f, 0.0f);
    Particle(32101, p, o, o.Light, 61, 1.0f);
  }
}

}  // namespace

bool CGM_PK_Field::RenderMonsterMesh(OBJECT& o, assets::BMD& model) {
  const float pulse = (std::sin(T() * 0.004f) + 1.0f) * 0.4f + 0.2f;
  switch (o.Type) {
    case kZombie:
    case kPkFieldGladiator: {
      static constexpr float kMark[3] = {0.1f, 0.4f, 0.5f};
      float p[3];
      region::Bone(model, o, 9, p);
      GetEffectSpawner().SpawnSprite(32402, p, pulse, kMark, &o, Rotation(), 0);
      fort::ObjectMesh(model, o, 1);
      fort::ObjectMesh(model, o, 2);
      assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
      // Mesh 0 is drawn last and without the depth test, so it shows even where something nearer
      // has been drawn. The test must be switched on again before returning, or later draws would
      // ignore depth too.
      target.SetDepthTest(false);
      fort::Mesh(model, o, 0, 0x42, o.Alpha, 0, pulse * o.BlendMeshLight);
      target.SetDepthTest(true);
      return true;
    }
    case kAshButcher:
      fort::ObjectMesh(model, o, 1);
      fort::ObjectMesh(model, o, 2);
      fort::ObjectMesh(model, o, 0);
      fort::Mesh(model, o, 0, 0x42, o.Alpha, 0, (std::sin(T() * 0.003f) + 1.0f) * 0.5f, 32423);
      return true;
    case kRedAssassin:
    case kGreenAssassin:
      if (o.CurrentAction == 6) AssassinBody(o);
      else AssassinMeshes(o, model);
      return true;
    case kVioletGolem:
    case kRedGolem: {
      fort::ObjectMesh(model, o, 1);
      fort::ObjectMesh(model, o, 2);
      fort::ObjectMesh(model, o, 0);
      // d runs from -1 to 1. In the negative half the texture is laid on once at strength -d, in
      // the other half three times at d, so 0.5 means three passes at 0.5. Both halves meet at 0,
      // where the change of pass count does not show.
      const float d = std::sin(T() * 0.001f);
      const int texture = o.Type == kVioletGolem ? 32420 : 32419;
      if (d < 0.0f) {
        fort::Mesh(model, o, 0, 2, 1.0f, 0, -d, texture);
      } else {
        for (int i = 0; i < 3; ++i) fort::Mesh(model, o, 0, 0x42, 1.0f, 0, d, texture);
      }
      return true;
    }
    default: return false;
  }
}

bool CGM_PK_Field::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || !InPkField() || !IsAssassin(object->Type)) return false;
  // Only the flames depend on action 6 and a model; the answer is true for an assassin in either
  // case.
  if (object->CurrentAction == 6 && model != nullptr) AssassinFlames(*object, *model);
  return true;
}

void CGM_PK_Field::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr || !InPkField()) return;
  OBJECT& o = *object;
  if (o.CurrentAction != 3 && o.CurrentAction != 4) return;
  switch (o.Type) {
    case kPkFieldGladiator:
      if (fort::FrameWithin(o, 3.0f, 7.0f))
        fort::SampledTrail(*character, o, *model, 5, 5.0f, {{39, 40, 0}}, {{0.0f, 0.3f, 0.2f}, 0});
      break;
    case kAshButcher:
      if (fort::FrameWithin(o, 4.0f, 10.0f))
        fort::SampledTrail(*character, o, *model, 5, 5.0f, {{33, 34, 0}}, {{0.3f, 0.3f, 0.3f}, 0});
      break;
    case kRedAssassin:
    case kGreenAssassin: {
      if (!fort::FrameWithin(o, 3.0f, 8.0f)) break;
      // Starts as the red assassin's look; for the green one only the colour is replaced, and the
      // 5 stays.
      fort::TrailLook look{{0.9f, 0.2f, 0.1f}, 5};
      if (o.Type == kGreenAssassin) reravor::Set(look.light, 0.2f, 0.9f, 0.1f);
      fort::SampledTrail(*character, o, *model, 5, 5.0f, {{40, 40, 0}, {40, 40, 1}, {40, 53, 2}, {14, 14, 3}, {14, 27, 4}},
                         look);
      break;
    }
    default: break;
  }
}

bool CGM_PK_Field::RenderMonsterVisual(CHARACTER* /*character*/, OBJECT* object, assets::BMD* model) {
  // The zombie and the gladiator pass this test too: they have no effects below, but the answer
  // for them is still true.
  if (object == nullptr || model == nullptr || !InPkField() || !FieldModel(object->Type)) return false;
  OBJECT& o = *object;
  switch (o.Type) {
    case kAshButcher:
      if (client::Rand() % 4 == 0) {
        reravor::Set(o.Light, 1.0f, 1.0f, 1.0f);
        float p[3];
        region::Bone(*model, o, 6, p, 0.0f, 50.0f, 0.0f);
        Particle(32101, p, o, o.Light, 61, 1.0f);
      }
      break;
    case kRedAssassin:
    case kGreenAssassin: AssassinVisual(o, *model); break;
    case kVioletGolem:
    case kRedGolem: GolemVisual(o, *model); break;
    default: break;
  }
  return true;
}

bool CGM_PK_Field::PlayMonsterSound(OBJECT* object) {
  if (object == nullptr || !InPkField() || !FieldModel(object->Type)) return false;
  OBJECT& o = *object;
  // Being out of earshot counts as handled, so the answer is true although nothing plays.
  if (region::BeyondHero(o, kPkFieldEarshot)) return true;
  struct Sounds {
    int move, attack, secondAttack, hit, death;
  };
  static constexpr Sounds kZombieSounds = {862, 859, 859, 860, 864};
  static constexpr Sounds kGladiatorSounds = {869, 865, 865, 866, 868};
  static constexpr Sounds kButcherSounds = {875, 871, 871, 872, 874};
  static constexpr Sounds kAssassinSounds = {881, 877, 877, 878, 880};
  static constexpr Sounds kGolemSounds = {888, 883, 884, 885, 887};
  // FieldModel has let through only the seven models, so the last branch can only be a golem. A
  // model added to that range would get the golem sounds unless it has a branch of its own.
  const Sounds& s = o.Type == kZombie        ? kZombieSounds
                    : o.Type == kPkFieldGladiator   ? kGladiatorSounds
                    : o.Type == kAshButcher  ? kButcherSounds
                    : IsAssassin(o.Type)     ? kAssassinSounds
                                             : kGolemSounds;
  int id = -1;
  switch (o.CurrentAction) {
    // Only the movement sound is thinned out, to about one call in 20; actions 3 to 6 ask for
    // their sound on each call.
    case 2: id = client::Rand() % 20 == 0 ? s.move : -1; break;
    case 3: id = s.attack; break;
    case 4: id = s.secondAttack; break;
    case 5: id = s.hit; break;
    case 6: id = s.death; break;
    default: break;
  }
  if (id >= 0) audio::PlaySoundEffect(id);
  return true;
}

}  // namespace qx::world
