/*
 * Supplies the monsters, attack effects and object emitters of world 35. Creation looks up a row
 * by monster type, while the later hooks recognise the monster by its model number. Objects take
 * two steps: the update hook lights them and hides meshes, and the visual hook then spawns their
 * particles, with HiddenMesh and Timer on the object carrying state from one call to the next.
 */
#include "world/maps/special/World35Module.h"

#include <cmath>

#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/fx/ParticlePool.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

constexpr float kWorld35White[3] = {1.0f, 1.0f, 1.0f};
constexpr int kWorld35Hidden = -2;

bool InWorld() { return reravor::CurrentWorld() == kWorld35; }

// The rows are function statics, so the returned pointer stays valid after the call. The first
// number of a row and the model numbers tested further down differ by 777: 95 goes with 872, 96
// with 873 and 97 with 874. A type without a row gives null.
const reravor::MonsterRow* World35Row(int type) {
  static const reravor::MonsterRow kArcher{91, 1.25f, {}, nullptr};
  static const reravor::MonsterRow kHead{95, 1.25f, {{"Monster95_Head", 6}}, nullptr};
  static const reravor::MonsterRow kGlow{
      96, 1.2f, {{"Monster96_Top", 27}, {"Monster96_Center", 28}, {"Monster96_Bottom", 29}}, nullptr};
  static const reravor::MonsterRow kLancer{97, 1.2f, {}, nullptr};
  static const reravor::MonsterRow kStone{98, 1.2f, {}, nullptr};
  switch (type) {
    case 310: return &kArcher;
    case 315: return &kHead;
    case 316: return &kGlow;
    case 317: return &kLancer;
    case 318: return &kStone;
    default: return nullptr;
  }
}

CHARACTER* CreateWorld35Monster(int type, int x, int y, int key) {
  if (!InWorld()) return nullptr;
  const reravor::MonsterRow* row = World35Row(type);
  return row != nullptr ? reravor::CreateFromRow(*row, x, y, key) : nullptr;
}

bool World35AttackEffect(CHARACTER& c, OBJECT& o, assets::BMD&) {
  if (!InWorld()) return false;
  const int arrow = o.Type == 868 ? 413 : o.Type == 873 ? 390 : -1;
  // The arrow is tested first, so the attack timer is asked only for the two models that shoot.
  if (arrow < 0 || !c.AttackTimer.Passes(14)) return false;
  GetEffectSpawner().SpawnEffect(arrow, o.Position, o.Angle, o.Light, 1, &o);
  return true;
}

// There is no world test here, unlike in the hooks around it, so the trails follow the model
// wherever it is drawn.
void World35MonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (o.Type == 872 && o.CurrentAction == 4) {
    reravor::SampledBlur(c, o, model, 10,
                         {reravor::BlurPair{80, {0, 0, -90}, 80, {0, 0, 0}, 80}, reravor::BlurPair{82, {0, 0, 90}, 82, {0, 0, 0}, 84}},
                         kWorld35White, 3, true);
  } else if (o.Type == 874 && o.CurrentAction == 3) {
    reravor::SampledBlur(c, o, model, 10, {reravor::BlurPair{25, {0, 0, 120}, 25, {0, 0, 0}, 25}}, kWorld35White, 3, true);
  }
}

// The result is false on each path, even after something was spawned, so it does not tell a caller
// whether the monster was handled.
bool World35MonsterVisual(CHARACTER&, OBJECT& o, assets::BMD&) {
  if (!InWorld()) return false;
  IEffectSpawner& fx = GetEffectSpawner();
  switch (o.Type) {
    case 874:
      if (o.CurrentAction == 4 && reravor::FrameWithin(o, 4.0f, 6.0f)) {
        static constexpr float kPierce[3] = {1.0f, 0.0f, 0.5f};
        fx.SpawnEffect(446, o.Position, o.Angle, kPierce, 1, nullptr);
      }
      break;
    case 873: RenderMonster96Glow(o); break;
    case 872: {
      static constexpr float kEmber[3] = {0.9f, 0.2f, 0.1f};
      float p[3];
      // The ember glow needs both an action other than 6 and a head link that can be found;
      // without the link p is not used.
      if (o.CurrentAction != 6 && reravor::LinkPoint(o, "Monster95_Head", 0, 0, 0, p)) fx.SpawnSprite(32002, p, 3.5f, kEmber, &o, 0.0f, 0);
      if ((o.CurrentAction == 2 || o.CurrentAction == 10) && reravor::OneIn(10))
        fx.SpawnParticle(32102, o.Position, o.Angle, kEmber, 0, 1.0f);
      break;
    }
    default: break;
  }
  return false;
}

bool UpdateWorld35Object(OBJECT& o) {
  if (!InWorld()) return false;
  // Type 6 must not be hidden in this function: its visual step takes a hidden mesh as the sign
  // that its clouds were already made, and would then make none.
  if (o.Type == 2 || o.Type == 5) o.HiddenMesh = kWorld35Hidden;
  if (o.Type == 3) {
    // k is 3 to 6, so the light flickers between (0.3, 0.18, 0.06) and (0.6, 0.36, 0.12) and keeps
    // its colour.
    const float k = static_cast<float>(3 + client::Rand() % 4);
    reravor::GroundLight(o, 0.1f * k, 0.06f * k, 0.02f * k, 3);
    o.HiddenMesh = kWorld35Hidden;
  }
  return true;
}

// The emitters create on ticking frames only, and a cloud emitter makes one
// set of clouds, so a full world of them cannot fill the particle pool.
bool RenderWorld35ObjectVisual(OBJECT& o, assets::BMD&) {
  if (!InWorld()) return false;
  IEffectSpawner& spawner = GetEffectSpawner();
  switch (o.Type) {
    case 2:
      if (reravor::OneIn(3)) spawner.SpawnParticlePaced(32101, o.Position, o.Angle, kWorld35White, 21, o.Scale);
      break;
    case 3:
      if (reravor::OneIn(2)) spawner.SpawnParticlePaced(32283, o.Position, o.Angle, kWorld35White, 5, o.Scale);
      break;
    case 5:
      if (reravor::OneIn(2)) {
        // Both rolls share and advance Timer, but this one tests two ahead. At Timer 2 it sees 4,
        // spawns its pair and leaves 3. At Timer 4 it sees 6 and spawns nothing; if this roll
        // fails there, the second roll sees 4 and spawns the other pair.
        if (static_cast<int>(o.Timer + 2.0f) % 4 == 0) {
          spawner.SpawnParticlePaced(32264, o.Position, o.Angle, kWorld35White, 0, 1.0f);
          spawner.SpawnParticlePaced(32263, o.Position, o.Angle, kWorld35White, 0, 1.0f);
        }
        o.Timer += 1.0f;
      }
      if (reravor::OneIn(2)) {
        if (static_cast<int>(o.Timer) % 4 == 0) {
          spawner.SpawnParticlePaced(32146, o.Position, o.Angle, kWorld35White, 6, 1.0f);
          spawner.SpawnParticlePaced(32263, o.Position, o.Angle, kWorld35White, 1, 1.0f);
        }
        o.Timer += 1.0f;
      }
      break;
    case 6:
      if (o.HiddenMesh != kWorld35Hidden) {
        static constexpr float kGrey[3] = {0.2f, 0.2f, 0.2f};
        for (int sub = 1; sub <= 4; ++sub) fx::SpawnParticle(32146, o.Position, o.Angle, kGrey, sub, o.Scale, &o);
        // Hiding the mesh also marks the set as made, so the next call skips the loop.
        o.HiddenMesh = kWorld35Hidden;
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace

void RenderMonster96Glow(OBJECT& o) {
  // s runs from 0.5 to 2.1, which takes the green part of the centre glow from 0.25 to 1.05.
  const float s = std::sin(reravor::WorldTime() * 0.0012f) * 0.8f + 1.3f;
  // In actions 3 and 4 the sprites are drawn at half size.
  const float k = o.CurrentAction == 3 || o.CurrentAction == 4 ? 0.5f : 1.0f;
  const float r = static_cast<float>(client::Rand() % 360);
  IEffectSpawner& fx = GetEffectSpawner();
  float p[3];
  const float green[3] = {0.0f, 0.5f * s, 0.1f * s};
  if (reravor::LinkPoint(o, "Monster96_Center", 0, 0, 0, p)) fx.SpawnSprite(32002, p, k, green, &o, 0.0f, 0);
  static constexpr float kGrey[3] = {0.5f, 0.5f, 0.5f};
  for (const char* link : {"Monster96_Top", "Monster96_Bottom"}) {
    // A missing link drops only its own end; the other end is still drawn.
    if (!reravor::LinkPoint(o, link, 0, 0, 0, p)) continue;
    fx.SpawnSprite(32114, p, k / 2.0f, kGrey, &o, r, 0);
    // The second sprite is turned the opposite way, for example 90 and 270 degrees, so the pair
    // looks mirrored. One r serves both ends within a call.
    fx.SpawnSprite(32114, p, k / 2.0f, kGrey, &o, 360.0f - r, 0);
  }
}

WorldModuleHooks World35ModuleHooks() {
  WorldModuleHooks hooks;
  hooks.createMonster = CreateWorld35Monster;
  hooks.attackEffect = World35AttackEffect;
  // Answers only whether world 35 is active; the object itself is not changed.
  hooks.setupObject = [](OBJECT&) { return InWorld(); };
  hooks.updateMonsterMove = World35MonsterMove;
  hooks.updateMonsterVisual = World35MonsterVisual;
  hooks.updateObject = UpdateWorld35Object;
  hooks.renderObjectVisual = RenderWorld35ObjectVisual;
  return hooks;
}

}  // namespace qx::world
