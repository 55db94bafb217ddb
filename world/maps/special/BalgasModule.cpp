/*
 * Gives worlds 41 and 42 their monsters, scenery effects, weather and music through a table of
 * hooks that BalgasModuleHooks fills. The hooks share one static module object, so state set in
 * one call is still there in the next. CreateMonster raises BossAppeared and UpdateMonsterVisual
 * lowers it at the boss's first update. Scenery runs in two passes: UpdateObject hides the emitter
 * models and moves or lights others, and RenderObjectVisual spawns their particles. Monster
 * movement and update effects go by model alone, while sounds, glow and sparks also need one of
 * the two worlds.
 */
#include "world/maps/special/BalgasModule.h"

#include <cmath>

#include "assets/BMD.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "app/FrameClock.h"
#include "world/EffectSpawner.h"
#include "world/TerrainCamera.h"
#include "world/TerrainHeight.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/WeatherParticle.h"
#include "world/maps/event/ReravorModuleKit.h"
#include "world/maps/special/ActionSounds.h"
#include "world/maps/special/SubStepPoses.h"

namespace qx::world {

namespace {

constexpr float kBalgasWhite[3] = {1.0f, 1.0f, 1.0f};
// Written to HiddenMesh for objects that serve only as emitters. On object 6 it is also the mark
// that its smoke has already been spawned.
constexpr int kBalgasHidden = -2;
constexpr char kBarrackTrack[] = "data\\music\\BalgasBarrack.mp3";
constexpr char kRefugeTrack[] = "data\\music\\BalgasRefuge.mp3";

bool Walking(const OBJECT& o) { return o.CurrentAction == 2 || o.CurrentAction == 10; }

// The crater, blue blurs and shock waves where a heavy blow lands.
void Impact(OBJECT& o, const float p[3], const float light[3], bool paced) {
  IEffectSpawner& fx = GetEffectSpawner();
  // The paced form is for callers that may come here on several frames of one blow. The direct
  // form is for an event that happens once, where a spawn left out by pacing would not be made up
  // later.
  if (paced) {
    fx.SpawnEffectPaced(32240, p, o.Angle, o.Light, 2, &o);
    for (int i = 0; i < 2; ++i) fx.SpawnParticlePaced(32261, p, o.Angle, light, 1, 1.0f);
    for (int i = 0; i < 5; ++i) fx.SpawnEffectPaced(32279, p, o.Angle, light, 8, &o);
  } else {
    fx.SpawnEffect(32240, p, o.Angle, light, 2, &o);
    for (int i = 0; i < 2; ++i) fx.SpawnParticle(32261, p, o.Angle, light, 1, 1.0f);
    for (int i = 0; i < 5; ++i) fx.SpawnEffect(32279, p, o.Angle, light, 8, &o);
  }
}

// The columns are model, first walk sound, then actions 3, 4, 6, 8 and 9. Only 903 has sounds for
// 8 and 9. The table also decides which models RenderMonsterVisual handles, so a model without a
// row gets no glow or sparks either.
constexpr ActionSoundRow kBalgasSounds[] = {{868, 553, 555, 556, 557, 0, 0},
                                      {871, 548, 550, 551, 552, 0, 0},
                                      {870, 572, 574, 575, 576, 0, 0},
                                      {903, 565, 567, 568, 569, 570, 571}};

void BossSparks(OBJECT& o, assets::BMD& model) {
  // Half of the calls end here, and each bone then has an even chance of its own, so a given bone
  // asks for a spark in about one call in four. With ten bones that is 2.5 requests a call on
  // average, before pacing.
  if (client::Rand() % 2 == 0) return;
  static constexpr float kBlue[3] = {0.6f, 0.6f, 0.9f};
  for (int bone : {6, 15, 27, 17, 29, 3, 34, 44, 45, 40}) {
    float p[3];
    if (BonePoint(model, o, bone, 0, 0, 0, p) && client::Rand() % 2 == 0)
      GetEffectSpawner().SpawnEffectPaced(506, p, o.Angle, kBlue, 1, &o);
  }
}

// One even-chance draw of a dust emitter's counter: true when the counter
// rose from a value with the remainder mod 4.
bool CounterDraw(OBJECT& o, int remainder) {
  // A failed draw leaves the counter alone. A successful one advances it whether or not the
  // remainder matches, so the counter keeps cycling through all four remainders.
  if (client::Rand() % 2 != 0) return false;
  const int before = static_cast<int>(o.Timer);
  o.Timer += 1.0f;
  return before % 4 == remainder;
}

// The dust emitters 5 and 85: two draws of the counter a ticking frame,
// dust and smoke at the first, a cloud and smoke at the second.
void Puffs(OBJECT& o) {
  // The spawns below are not paced, so this test is what keeps their rate independent of the frame
  // rate.
  if (!reravor::IsLogicTick()) return;
  IEffectSpawner& fx = GetEffectSpawner();
  if (o.Type == 5) {
    // Both draws advance the same Timer, so their order matters. From 3, two successful draws go 3
    // to 4 without a match, then 4 to 5 with remainder 0, which gives the cloud. From 2, the first
    // draw matches and gives the dust, and the second sees 3 and gives nothing.
    if (CounterDraw(o, 2)) {
      fx.SpawnParticle(32264, o.Position, o.Angle, kBalgasWhite, 0, 1.0f);
      fx.SpawnParticle(32263, o.Position, o.Angle, kBalgasWhite, 0, 1.0f);
    }
    if (CounterDraw(o, 0)) {
      fx.SpawnParticle(32146, o.Position, o.Angle, kBalgasWhite, 6, 1.0f);
      fx.SpawnParticle(32263, o.Position, o.Angle, kBalgasWhite, 1, 1.0f);
    }
    return;
  }
  static constexpr float kPink[3] = {1.0f, 0.4f, 0.4f};
  static constexpr float kDark[3] = {0.0f, 0.0f, 0.0f};
  if (CounterDraw(o, 2)) {
    // The dark dust has a further even chance, so a matching draw may give the smoke alone.
    if (client::Rand() % 2 == 0) fx.SpawnParticle(32264, o.Position, o.Angle, kDark, 1, o.Scale);
    fx.SpawnParticle(32263, o.Position, o.Angle, kPink, 2, o.Scale);
  }
  if (CounterDraw(o, 0)) {
    fx.SpawnParticle(32146, o.Position, o.Angle, kPink, 14, o.Scale);
    fx.SpawnParticle(32263, o.Position, o.Angle, kPink, 2, o.Scale * 2.0f);
  }
}

}  // namespace

bool InBalgasWorlds() {
  const int world = reravor::CurrentWorld();
  return world == 41 || world == 42;
}

// Draws the glow at the two link points that the caster's row in CreateMonster names. The names
// must stay the same in both places, since a link that is not found simply leaves out its sprites.
void RenderMonster94Glow(OBJECT& o) {
  IEffectSpawner& fx = GetEffectSpawner();
  // The flicker r runs from 0 to 0.13, so the violet sprites vary in size from 3.5 to 4.15 and the
  // last sprite of the first link from 0.8 to 0.93.
  const float r = static_cast<float>(client::Rand() % 14) / 100.0f;
  const float q = static_cast<float>(client::Rand() % 360);
  static constexpr float kViolet[3] = {0.3f, 0.3f, 0.7f};
  float p[3];
  if (reravor::LinkPoint(o, "Monster94_zx", 0, 0, 0, p)) {
    fx.SpawnSprite(32257, p, 1.5f, kBalgasWhite, &o, 0.0f, 0);
    for (int i = 0; i < 3; ++i) fx.SpawnSprite(32002, p, 3.5f + 5.0f * r, kViolet, &o, 0.0f, 0);
    fx.SpawnSprite(32258, p, r + 0.8f, kBalgasWhite, &o, q, 0);
  }
  if (reravor::LinkPoint(o, "Monster94_zx01", 0, 0, 0, p)) {
    static constexpr float kDeep[3] = {0.1f, 0.0f, 0.6f};
    static constexpr float kPale[3] = {0.7f, 0.7f, 1.0f};
    fx.SpawnSprite(32114, p, 0.8f, kDeep, &o, q, 0);
    // The pale sprite turns by 360 - q against q for the deep one, so the two are mirrored: a q of
    // 90 gives 270 here.
    if (client::Rand() % 2 == 0) fx.SpawnSprite(32114, p, 0.8f, kPale, &o, 360.0f - q, 0);
    fx.SpawnSprite(32002, p, 1.5f, kViolet, &o, 0.0f, 0);
  }
}

namespace TALVEN3A {

CGM3rdChangeUp& Get3rdChangeUpMap() {
  static CGM3rdChangeUp module;
  return module;
}

bool CGM3rdChangeUp::IsBalgasBarrackWorld() const { return reravor::CurrentWorld() == 41; }
bool CGM3rdChangeUp::IsBalgasRefugeWorld() const { return reravor::CurrentWorld() == 42; }

CHARACTER* CGM3rdChangeUp::CreateMonster(int type, int x, int y, int key) {
  const int world = reravor::CurrentWorld();
  // World 9 may create these monsters too, although the other world tests in this module leave it
  // out. There they keep their movement and update effects but have no action sounds, glow or boss
  // sparks.
  if (world != 41 && world != 42 && world != 9) return nullptr;
  // The row numbers 91, 93, 94 and 126 each lie 777 below the object types 868, 870, 871 and 903
  // that the other methods test.
  static const reravor::MonsterRow kArcher{91, 1.25f, {}, nullptr};
  static const reravor::MonsterRow kCaster{93, 1.25f, {{"Monster94_zx", 27}, {"Monster94_zx01", 28}}, nullptr};
  static const reravor::MonsterRow kBrute{94, 1.3f, {}, nullptr};
  static const reravor::MonsterRow kBoss{126, 1.7f, {{"Left_Hand", 17}}, nullptr};
  const reravor::MonsterRow* row = nullptr;
  switch (type) {
    case 409: case 436: row = &kArcher; break;
    case 410: row = &kCaster; break;
    case 411: case 437: row = &kBrute; break;
    // The entrance impact has to wait: it needs a bone position, and no model is at hand here. The
    // flag leaves it to UpdateMonsterVisual.
    case 412: row = &kBoss; BossAppeared = 1; break;
    default: return nullptr;
  }
  return reravor::CreateFromRow(*row, x, y, key);
}

bool CGM3rdChangeUp::AttackEffect(CHARACTER& c, OBJECT& o, assets::BMD&) {
  // The timer is asked last, so only for model 868 in one of the two worlds. True is returned only
  // on a call that spawns the effect.
  if (!InBalgasWorlds() || o.Type != 868 || !c.AttackTimer.Passes(14)) return false;
  GetEffectSpawner().SpawnEffect(413, o.Position, o.Angle, o.Light, 1, &o);
  return true;
}

void CGM3rdChangeUp::UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  const int action = o.CurrentAction;
  IEffectSpawner& fx = GetEffectSpawner();
  if (o.Type == 870 && (action == 3 || action == 4)) {
    static constexpr float kGreen[3] = {0.2f, 1.0f, 0.4f};
    reravor::SampledBlur(c, o, model, 10, {{27, {0, 250, 0}, 27, {0, 0, 0}, 80}}, kGreen, 3, true);
    CHARACTER* target = GetCharacter(c.TargetIndex);
    float p[3];
    // The window is open at both ends and can hold several frames, hence the paced spawns below.
    // Without a target there is nothing to tie the effects to, so only the trail is drawn.
    if (o.AnimationFrame > 4.5f && o.AnimationFrame < 5.0f && target != nullptr &&
        BonePoint(model, o, 0, 80.0f, 0.0f, 20.0f, p)) {
      p[2] += 50.0f;
      const float facing = o.Angle[2];
      for (int i = 0; i < 4; ++i) {
        // The first two effects turn 90 degrees to one side and the last two to the other, and i %
        // 2 gives each side one of sub-type 0 and one of 1. Facing 30 gives 120, 120, -60 and -60.
        const float turn[3] = {0.0f, 0.0f, facing + (i < 2 ? 90.0f : -90.0f)};
        fx.SpawnEffectPaced(499, p, turn, o.Light, i % 2, &target->Object);
      }
    }
  } else if (o.Type == 871 && action == 4) {
    if (o.AnimationFrame > 5.0f && o.AnimationFrame < 7.0f)
      WalkSubSteps(o, model, [&](int) {
        // The point is looked up inside the callback, so every sub-step asks for its own position
        // instead of reusing one for the whole frame.
        float p[3];
        if (SharedPosePoint(model, 16, 0, 100, -150, p)) fx.SpawnParticlePaced(32071, p, o.Angle, kBalgasWhite, 0, 1.0f);
      });
  } else if (o.Type == 903 && (action == 3 || action == 4)) {
    if (action == 4 && o.AnimationFrame > 4.5f && o.AnimationFrame < 5.0f)
      fx.SpawnEffectPaced(497, o.Position, o.Angle, o.Light, 2, &o);
    // The trail follows whichever bone the first weapon is linked to, unlike the caster's trail,
    // which is fixed to bone 27.
    const int bone = c.Weapon[0].LinkBone;
    reravor::SampledBlur(c, o, model, 10, {{bone, {0, 0, -60}, bone, {0, 0, -150}, 80}}, kBalgasWhite, 3, true);
  } else if (o.Type == 903 && action == 8) {
    float p[3];
    // This link comes from the boss's row in CreateMonster.
    if (reravor::LinkPoint(o, "Left_Hand", 0, 0, 0, p)) {
      static constexpr float kBlue[3] = {0.2f, 0.2f, 0.7f};
      static constexpr float kDim[3] = {0.3f, 0.3f, 0.4f};
      fx.SpawnParticlePaced(32101, p, o.Angle, kBlue, 27, 1.0f);
      fx.SpawnParticlePaced(32003, p, o.Angle, kDim, 2, 0.8f);
      fx.SpawnParticlePaced(32003, p, o.Angle, kDim, 2, 0.6f);
    }
  }
}

// Has no world test and returns false on every path, whatever it spawned.
bool CGM3rdChangeUp::UpdateMonsterVisual(CHARACTER&, OBJECT& o, assets::BMD& model) {
  IEffectSpawner& fx = GetEffectSpawner();
  // The one-in-ten draw stands last, so it is made only for a walking monster of these three
  // models.
  if ((o.Type == 868 || o.Type == 870 || o.Type == 871) && Walking(o) && reravor::OneIn(10)) {
    static constexpr float kRed[3] = {0.9f, 0.2f, 0.1f};
    fx.SpawnParticlePaced(32102, o.Position, o.Angle, o.Type == 871 ? kBalgasWhite : kRed, 0, 1.0f);
  }
  float p[3];
  if (o.Type == 871 && o.CurrentAction == 3) {
    const assets::ModelAction* action = model.GetAction(3);
    const float speed = action != nullptr ? action->PlaySpeed : 0.0f;
    // The window is one play speed wide, so an animation advancing by a full step lands in it
    // once: at speed 0.3, of the frames 6.3, 6.6 and 6.9 only 6.6 counts. Smaller steps can land
    // in it more than once, which the paced spawns allow for. If the action is missing the speed
    // is 0, the window is empty and no impact appears.
    if (o.AnimationFrame >= 6.5f && o.AnimationFrame < 6.5f + speed && BonePoint(model, o, 27, 0, 0, 0, p)) {
      static constexpr float kWarm[3] = {1.0f, 0.6f, 0.4f};
      Impact(o, p, kWarm, true);
      for (int i = 0; i < 4; ++i) {
        fx.SpawnEffectPaced(394, p, o.Angle, o.Light, 10, &o);
        fx.SpawnEffectPaced(354, p, o.Angle, o.Light, 0, &o);
      }
    }
  }
  if (o.Type == 903 && BossAppeared != 0) {
    // Lowered before the bone is looked up, so the entrance is tried once and not repeated on
    // later updates.
    BossAppeared = 0;
    static constexpr float kRed[3] = {1.0f, 0.2f, 0.2f};
    if (BonePoint(model, o, 27, 0, 0, 0, p)) Impact(o, p, kRed, false);
  }
  return false;
}

bool CGM3rdChangeUp::RenderMonsterVisual(CHARACTER&, OBJECT& o, assets::BMD& model) {
  if (!InBalgasWorlds()) return false;
  // The row lookup doubles as the model test; false means that nothing was played or drawn for
  // this object.
  const ActionSoundRow* row = FindActionSoundRow(kBalgasSounds, o.Type);
  if (row == nullptr) return false;
  PlayActionSounds(o, *row);
  if (o.Type == 870) RenderMonster94Glow(o);
  if (o.Type == 903) BossSparks(o, model);
  return true;
}

bool CGM3rdChangeUp::MonsterActionStart(CHARACTER& c, OBJECT& o) {
  // Only indices 409 to 412 get the skill action. 436 and 437, which CreateMonster accepts as
  // types, are outside the range.
  if (!InBalgasWorlds() || c.MonsterIndex < 409 || c.MonsterIndex > 412) return false;
  return SetMonsterSkillAction(c, o);
}

bool CGM3rdChangeUp::UpdateObject(OBJECT& o) {
  if (!InBalgasWorlds()) return false;
  const double t = client::WorldTimeMs;
  switch (o.Type) {
    case 74:
    case 75: reravor::PlaySound(737 + client::Rand() % 2, &o); break;
    case 79: reravor::PlaySound(739, &o); break;
    case 92:
      // The wave passes 0.9 when the sine is above 0.8, about 2.6 seconds in every 12.6.
      // RenderObjectVisual uses the same test for object 92, so sound and effect come together;
      // change both or neither.
      if ((std::sin(t * 0.0005) + 1.0) / 2.0 > 0.9) reravor::PlaySound(740, &o);
      break;
    default: break;
  }
  if (o.Type == 3) {
    // The strength is drawn anew on each call from 0.3 to 0.6, which makes the light flicker. The
    // fixed ratios keep its hue: 0.5 gives 0.5, 0.3 and 0.1.
    const float c = static_cast<float>(client::Rand() % 4 + 3) / 10.0f;
    reravor::GroundLight(o, c, 0.6f * c, 0.2f * c, 3);
  }
  const int type = o.Type;
  // These models are placed only to mark where effects or sounds belong. Object 6 must stay off
  // this list: RenderObjectVisual reads its HiddenMesh to tell whether its smoke was spawned, and
  // hiding it here would suppress the smoke.
  if (type == 2 || type == 3 || type == 5 || (type >= 58 && type <= 60) || (type >= 85 && type <= 93))
    o.HiddenMesh = kBalgasHidden;
  // The offset runs to -2 over ten seconds, two whole repeats of the texture, so the jump back to
  // 0 does not show.
  if (type == 57) o.BlendMeshTexCoordV = -reravor::TimeMod(10000) * 0.0002f;
  if (type == 78) o.Alpha = 0.5f;
  // The height is worked out from the terrain each time instead of added to the old one, so the
  // motion cannot drift. It swings from 250 below the ground to 50 above it: over ground at 300,
  // from 50 to 350.
  if (type == 84)
    o.Position[2] = GetTerrainHeight(o.Position[0], o.Position[1]) + static_cast<float>(std::sin(t * 0.0005)) * 150.0f -
                    100.0f;
  return true;
}

// Spawns the particles of the scenery, mostly for models that UpdateObject has hidden. It answers
// true for every object of the two worlds, including types with no effect.
bool CGM3rdChangeUp::RenderObjectVisual(OBJECT& o, assets::BMD&) {
  if (!InBalgasWorlds()) return false;
  IEffectSpawner& fx = GetEffectSpawner();
  switch (o.Type) {
    case 2:
      if (reravor::OneIn(3)) fx.SpawnParticlePaced(32101, o.Position, o.Angle, kBalgasWhite, 13, o.Scale);
      break;
    case 3:
      if (reravor::OneIn(3)) fx.SpawnParticlePaced(32283, o.Position, o.Angle, kBalgasWhite, 0, o.Scale);
      break;
    case 5:
    case 85: Puffs(o); break;
    case 6:
      // The smoke is spawned on the first visit only, in sub-types 1 to 4, and the object is then
      // hidden, which closes this branch for later frames.
      if (o.HiddenMesh != kBalgasHidden) {
        static constexpr float kDim[3] = {0.2f, 0.2f, 0.2f};
        // Before a double colon the compiler looks only for namespaces and types, so fx:: means
        // the namespace even though a local reference is also called fx. These free functions take
        // the owning object as an extra argument; renaming the local would not affect them.
        for (int sub = 1; sub <= 4; ++sub) fx::SpawnParticle(32146, o.Position, o.Angle, kDim, sub, o.Scale, &o);
        o.HiddenMesh = kBalgasHidden;
      }
      break;
    case 58:
      if (client::Rand() % 2 == 0) fx.SpawnParticlePaced(32287, o.Position, o.Angle, kBalgasWhite, 2, o.Scale);
      break;
    case 59:
      if (reravor::OneIn(3)) fx.SpawnParticlePaced(32288, o.Position, o.Angle, kBalgasWhite, 1, o.Scale);
      break;
    case 60: fx.SpawnParticlePaced(32289, o.Position, o.Angle, kBalgasWhite, 3, o.Scale); break;
    case 88:
      if (reravor::OneIn(4)) fx::SpawnParticlePaced(32146, o.Position, o.Angle, kBalgasWhite, 10, o.Scale, &o);
      break;
    case 89:
      if (reravor::OneIn(4)) {
        // A very dark red, drawn from 0.015 to 0.035 for each particle.
        const float red[3] = {0.015f + static_cast<float>(client::Rand() % 3) / 100.0f, 0.0f, 0.0f};
        fx::SpawnParticlePaced(32146, o.Position, o.Angle, red, 11, o.Scale, &o);
      }
      break;
    case 90:
      // The joint and the particle are not paced, so the tick test limits them. Both take the same
      // aim, tilted 120 to 159 degrees from the object's own angle and turned by up to 29.
      if (reravor::IsLogicTick() && reravor::OneIn(3)) {
        static constexpr float kPink[3] = {1.0f, 0.4f, 0.4f};
        const float aim[3] = {o.Angle[0] + static_cast<float>(120 + client::Rand() % 40), o.Angle[1],
                              o.Angle[2] + static_cast<float>(client::Rand() % 30)};
        fx.SpawnJoint(32222, o.Position, o.Position, aim, 4, &o, 1.0f);
        fx.SpawnParticle(32048, o.Position, aim, kPink, 9, o.Scale);
      }
      break;
    case 92:
      // The same wave as the sound of object 92 in UpdateObject.
      if ((std::sin(client::WorldTimeMs * 0.0005) + 1.0) / 2.0 > 0.9) {
        static constexpr float kPink[3] = {1.0f, 0.4f, 0.4f};
        fx.SpawnEffectPaced(32370, o.Position, o.Angle, kPink, 0, &o);
        fx.SpawnEffectPaced(32370, o.Position, o.Angle, kPink, 0, &o);
      }
      break;
    default: break;
  }
  return true;
}

bool CGM3rdChangeUp::CreateWeather(WeatherParticle& p) {
  // A false answer leaves the particle untouched. The hero is needed because the start position is
  // taken relative to him.
  if (!IsBalgasRefugeWorld() || Hero == nullptr) return false;
  const float* h = Hero->Object.Position;
  p.Type = 32239;
  p.Scale = 0.4f + static_cast<float>(client::Rand() % 50) / 100.0f;
  p.Position[0] = h[0] + static_cast<float>(client::Rand() % 1600 - 800);
  // The y range is lopsided, from 500 behind the hero's coordinate to 899 beyond it, while x is
  // spread evenly, from -800 to 799.
  p.Position[1] = h[1] + static_cast<float>(client::Rand() % 1400 - 500);
  p.Position[2] = h[2] + static_cast<float>(client::Rand() % 300 + 50);
  for (int i = 0; i < 3; ++i) p.StartPosition[i] = p.Position[i];
  float v = -static_cast<float>(client::Rand() % 64 + 64) / 10.0f;
  // The drift along x is normally -6.4 to -12.7. Particles whose y is less than 400 beyond the
  // camera's go the other way and a little faster: -10 becomes 12.2.
  if (p.Position[1] < GetTerrainCameraState().position[1] + 400.0f) v = 2.2f - v;
  p.Velocity[0] = v;
  p.Velocity[1] = static_cast<float>(client::Rand() % 32 - 16) / 10.0f;
  p.Velocity[2] = static_cast<float>(client::Rand() % 32 - 16) / 10.0f;
  p.Spin[0] = static_cast<float>(client::Rand() % 16 - 8) / 10.0f;
  p.Spin[1] = static_cast<float>(client::Rand() % 64 - 32) / 10.0f;
  p.Spin[2] = static_cast<float>(client::Rand() % 16 - 8) / 10.0f;
  return true;
}

// Goes by the current world, so the world must already have changed when this is called. It must
// also be called on entering other worlds, as the last branch is the only place here that stops
// either track.
void CGM3rdChangeUp::PlayWorldMusic() {
  const int world = reravor::CurrentWorld();
  if (world == 41) {
    audio::PlayMusicTrack(kBarrackTrack, false);
  } else if (world == 42) {
    audio::PlayMusicTrack(kRefugeTrack, false);
  } else {
    audio::StopMusicTrack(kBarrackTrack, false);
    audio::StopMusicTrack(kRefugeTrack, false);
  }
}

}  // namespace TALVEN3A

// The lambdas capture nothing and fetch the shared module on each call, so copies of the table all
// act on the same state.
WorldModuleHooks BalgasModuleHooks() {
  using TALVEN3A::Get3rdChangeUpMap;
  WorldModuleHooks hooks;
  hooks.createMonster = [](int type, int x, int y, int key) { return Get3rdChangeUpMap().CreateMonster(type, x, y, key); };
  hooks.attackEffect = [](CHARACTER& c, OBJECT& o, assets::BMD& m) { return Get3rdChangeUpMap().AttackEffect(c, o, m); };
  hooks.updateMonsterMove = [](CHARACTER& c, OBJECT& o, assets::BMD& m) {
    Get3rdChangeUpMap().UpdateMonsterMove(c, o, m);
  };
  hooks.updateMonsterVisual = [](CHARACTER& c, OBJECT& o, assets::BMD& m) {
    return Get3rdChangeUpMap().UpdateMonsterVisual(c, o, m);
  };
  hooks.renderMonsterVisual = [](CHARACTER& c, OBJECT& o, assets::BMD& m) {
    return Get3rdChangeUpMap().RenderMonsterVisual(c, o, m);
  };
  hooks.monsterActionStart = [](CHARACTER& c, OBJECT& o) { return Get3rdChangeUpMap().MonsterActionStart(c, o); };
  // The world tests stand in for the set-up of both worlds; their answer is not used.
  hooks.setupObject = [](OBJECT&) {
    Get3rdChangeUpMap().IsBalgasBarrackWorld();
    Get3rdChangeUpMap().IsBalgasRefugeWorld();
    return false;
  };
  hooks.updateObject = [](OBJECT& o) { return Get3rdChangeUpMap().UpdateObject(o); };
  hooks.renderObjectMesh = [](OBJECT& o, assets::BMD& m, int flag) {
    return Get3rdChangeUpMap().RenderObjectMesh(o, m, flag);
  };
  hooks.renderObjectAfter = [](OBJECT& o, assets::BMD& m, int flag) { Get3rdChangeUpMap().RenderObjectAfter(o, m, flag); };
  hooks.renderObjectVisual = [](OBJECT& o, assets::BMD& m) { return Get3rdChangeUpMap().RenderObjectVisual(o, m); };
  hooks.createWeather = [](WeatherParticle& p) { return Get3rdChangeUpMap().CreateWeather(p); };
  // The hook's argument is dropped; PlayWorldMusic reads the current world itself.
  hooks.playWorldMusic = [](int) { Get3rdChangeUpMap().PlayWorldMusic(); };
  return hooks;
}

}  // namespace qx::world
