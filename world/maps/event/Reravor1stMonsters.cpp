/*
 * Creates the ruin monsters and drives what they show beyond their body passes: attack effects,
 * weapon trails, sounds, particles and the choice of attack action. RowOf maps a monster type to a
 * fixed row, and CreateMonster builds the character from it. The link names in that row are what
 * the effect code later hands to LinkPoint, so both ends must agree. Creation and action choice
 * switch on monster numbers such as 350, the other entry points on o.Type values such as 883.
 * CurrentAction and AttackTimer decide when an attack shows its effects.
 */
#include <cmath>

#include "assets/ModelManager.h"
#include "platform/Random.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRelease.h"
#include "world/maps/event/Reravor1stMap.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world::Reravor1stMap {

namespace {

using reravor::BoneLinkRow;
using reravor::LinkPoint;
using reravor::MonsterRow;
using reravor::OneIn;
using reravor::Set;

// Two rows share this table. KentaurosAttack asks for the eight numbered entries and
// RenderMonsterVisual for the TAIL and SPAIN ones, by these exact names, so a renamed entry must
// change there too.
constexpr std::initializer_list<BoneLinkRow> kKentaurosLinks = {
    {"KENTAUROS_BIP_23", 27},    {"KENTAUROS_BIP_24", 28},     {"KENTAUROS_BIP_25", 29},
    {"KENTAUROS_BIP_26", 30},    {"KENTAUROS_BIP_18", 34},     {"KENTAUROS_BIP_19", 35},
    {"KENTAUROS_BIP_20", 36},    {"KENTAUROS_BIP_21", 37},     {"KENTAUROS_BIP_TAIL", 81},
    {"KENTAUROS_BIP_TAIL_1", 82}, {"KENTAUROS_BIP_TAIL_2", 83}, {"KENTAUROS_BIP_SPAIN_1", 4},
    {"KENTAUROS_BIP_SPAIN_2", 5}, {"KENTAUROS_BIP_SPAIN_3", 6}};

// The built-in names, in code page 949.
constexpr const char kSplinterWolf[] = "\xBD\xBA\xC7\xC3\xB8\xB0\xC5\xCD\x20\xBF\xEF\xC7\xC1";
constexpr const char kIronRider[] = "\xBE\xC6\xC0\xCC\xBE\xF0\x20\xB6\xF3\xC0\xCC\xB4\xF5";
constexpr const char kSatyros[] = "\xBB\xE7\xC6\xBC\xB7\xCE\xBD\xBA";
constexpr const char kBladeHunter[] = "\xBA\xED\xB7\xB9\xC0\xCC\xB5\xE5\x20\xC7\xE5\xC5\xCD";
constexpr const char kKentauros[] = "\xC4\xCB\xC5\xB8\xBF\xEC\xB7\xCE\xBD\xBA";
constexpr const char kKentaurosWarrior[] = "\xC4\xCB\xC5\xB8\xBF\xEC\xB7\xCE\xBD\xBA\xBF\xF6\xB8\xAE\xBE\xEE";

// The rows are function statics, so the returned pointer stays valid after the call and must not
// be freed. Types 350 and 435 share a row, as do 356 and 434; an unlisted type gives null. The
// first number of a row lies 777 below the o.Type tested further down: BERSERK_MOUTH is in rows
// 106 and 197 and is used for 883 and 974.
const MonsterRow* RowOf(int type) {
  static const MonsterRow kBerserk{106, 0.95f, {{"BERSERK_MOUTH", 9}}, nullptr};
  static const MonsterRow kWolf{107, 0.8f, {{"SPL_WOLF_EYE_26", 16}, {"SPL_WOLF_EYE_25", 17}}, kSplinterWolf};
  static const MonsterRow kRider{108, 1.3f,
                                 {{"IRON_RIDER_BIP01", 2}, {"IRON_RIDER_BOW_6", 42}, {"IRON_RIDER_BOW_15", 52},
                                  {"IRON_RIDER_BOW_16", 47}},
                                 kIronRider};
  static const MonsterRow kSatyr{109, 1.3f, {}, kSatyros};
  static const MonsterRow kBlade{110, 1.3f, {{"BLADE_L_HAND", 12}, {"BOX1", 54}, {"BOX2", 55}}, kBladeHunter};
  static const MonsterRow kKenta{111, 1.1f, kKentaurosLinks, kKentauros};
  static const MonsterRow kGigan{112, 1.2f, {}, nullptr};
  static const MonsterRow kGeno{113, 1.2f, {{"GENO_WP", 47}}, nullptr};
  static const MonsterRow kBerserk553{197, 1.15f, {{"BERSERK_MOUTH", 9}}, nullptr};
  static const MonsterRow kKenta554{198, 1.3f, kKentaurosLinks, kKentaurosWarrior};
  static const MonsterRow kGigan555{199, 1.5f, {}, nullptr};
  static const MonsterRow kGeno556{200, 1.35f, {{"GENO_WP", 47}}, nullptr};
  switch (type) {
    case 350: case 435: return &kBerserk;
    case 351: return &kWolf;
    case 352: return &kRider;
    case 353: return &kSatyr;
    case 354: return &kBlade;
    case 355: return &kKenta;
    case 356: case 434: return &kGigan;
    case 357: return &kGeno;
    case 553: return &kBerserk553;
    case 554: return &kKenta554;
    case 555: return &kGigan555;
    case 556: return &kGeno556;
    default: return nullptr;
  }
}

using reravor::Fx;

// Gives a whole number from 0 to 4, so a point moves toward the positive side of an axis or stays:
// a draw of 7 leaves 2 and returns 2.
float Jitter() { return static_cast<float>(4 - client::Rand() % 5); }

// A point at the link moved by 4 - rand() % 5 on each axis.
bool JitteredLinkPoint(const OBJECT& o, const char* link, float out[3]) {
  // Separate statements fix the order of the random draws as x, y, z; C++ leaves the evaluation
  // order of function arguments open.
  const float x = Jitter();
  const float y = Jitter();
  const float z = Jitter();
  return LinkPoint(o, link, x, y, z, out);
}

void SparkAtLink(OBJECT& o, const char* link) {
  static constexpr float kGreen[3] = {0.8f, 1.0f, 0.8f};
  float p[3];
  if (JitteredLinkPoint(o, link, p)) Fx().SpawnParticlePaced(32049, p, o.Angle, kGreen, 10, 4.0f);
}

// Sparks appear on each call during actions 3 and 4. Effect 518 depends on the attack timer and on
// the link being found, not on the action.
void IronRiderAttack(CHARACTER& c, OBJECT& o) {
  const int action = o.CurrentAction;
  if (action == 3 || action == 4) SparkAtLink(o, "IRON_RIDER_BOW_6");
  float p[3];
  if (c.AttackTimer.Passes(10) && LinkPoint(o, "IRON_RIDER_BOW_6", 0, 0, 0, p))
    Fx().SpawnEffect(518, p, o.Angle, o.Light, 0, &o);
}

void BladeHunterAttack(CHARACTER& c, OBJECT& o) {
  // The timer is asked only in actions 3 and 4, because the action test comes first and ends the
  // condition.
  if ((o.CurrentAction != 3 && o.CurrentAction != 4) || !c.AttackTimer.Passes(14)) return;
  float p[3];
  if (!LinkPoint(o, "BLADE_L_HAND", 140.0f, 0.0f, -30.0f, p)) return;
  static constexpr float kBlue[3] = {0.2f, 0.2f, 1.0f};
  Fx().SpawnEffect(520, p, o.Angle, kBlue, 0, &o);
  // Three sizes, each spawned twice, make a burst of six particles. It uses the unpaced call,
  // unlike the smoke and sparks that run through a whole action.
  for (float scale : {1.3f, 2.3f, 1.8f, 1.3f, 2.3f, 1.8f}) Fx().SpawnParticle(32096, p, o.Angle, kBlue, 0, scale);
}

// Two independent parts: smoke at eight links through actions 3 and 4, then the shot once the
// timer passes 14. Action 3 sends a single effect 519 from one link; any other action reaches the
// fan below.
void KentaurosAttack(CHARACTER& c, OBJECT& o) {
  if (o.CurrentAction == 3 || o.CurrentAction == 4) {
    static constexpr float kSmoke[3] = {0.3f, 0.5f, 0.7f};
    for (const char* link : {"KENTAUROS_BIP_23", "KENTAUROS_BIP_24", "KENTAUROS_BIP_25", "KENTAUROS_BIP_26",
                             "KENTAUROS_BIP_18", "KENTAUROS_BIP_19", "KENTAUROS_BIP_20", "KENTAUROS_BIP_21"}) {
      float p[3];
      if (LinkPoint(o, link, 0, 0, 0, p)) Fx().SpawnParticlePaced(32101, p, o.Angle, kSmoke, 31, 2.0f);
    }
  }
  if (!c.AttackTimer.Passes(14)) return;
  float p[3];
  if (o.CurrentAction == 3) {
    if (LinkPoint(o, "KENTAUROS_BIP_25", 30.0f, -30.0f, 0.0f, p)) Fx().SpawnEffect(519, p, o.Angle, o.Light, 0, &o);
    return;
  }
  if (!LinkPoint(o, "KENTAUROS_BIP_23", 60.0f, -30.0f, 50.0f, p)) return;
  // A fan of three arrows; the object's angle is put back afterwards.
  const float facing = o.Angle[2];
  // Each turn is added to the saved facing and not to the previous angle, so a facing of 90 gives
  // 90, 105 and 75. The angle must be set before the spawn, which reads o.Angle.
  for (float turn : {0.0f, 15.0f, -15.0f}) {
    o.Angle[2] = facing + turn;
    Fx().SpawnEffect(519, p, o.Angle, o.Light, 0, &o);
  }
  o.Angle[2] = facing;
}

void SmokeAtLinks(OBJECT& o, std::initializer_list<std::pair<const char*, int>> links) {
  for (const auto& [link, type] : links) {
    float p[3];
    // Type 32104 is spawned with sub type 3 and other types with 1. A link that cannot be found is
    // skipped and the rest still spawn.
    if (LinkPoint(o, link, 0, 0, 0, p)) Fx().SpawnParticlePaced(type, p, o.Angle, o.Light, type == 32104 ? 3 : 1, 0.3f);
  }
}

}  // namespace

// An unlisted type returns null before anything is created. The extra set-up for 351 and 354 has
// to follow CreateFromRow, since it works on the new object.
CHARACTER* CreateMonster(int type, int x, int y, int key) {
  const MonsterRow* row = RowOf(type);
  if (row == nullptr) return nullptr;
  CHARACTER* c = reravor::CreateFromRow(*row, x, y, key);
  OBJECT& o = c->Object;
  if (type == 351) {
    // Bones 16 and 17 are the two that the wolf row links. They are brought up to date before the
    // trails are spawned; without a loaded model this step is skipped and the trails still start.
    if (const assets::BMD* model = assets::GetModel(o.Type)) UpdateObjectBonePositions(o, *model, 16, 17);
    static constexpr float kEyeTrail[3] = {1.5f, 0.01f, 0.0f};
    for (int sub : {24, 25}) Fx().SpawnJointLit(32223, o.Position, o.Position, o.Angle, kEyeTrail, sub, &o, 10.0f);
  } else if (type == 354) {
    o.Angle[0] = 0.0f;
    o.Timer = 0.0f;
    // Gives 0.0 to 1.9 in steps of 0.1, so that several monsters of this type need not start in
    // the same phase: a draw of 37 leaves 17 and gives 1.7.
    o.PhaseOffset = static_cast<float>(client::Rand() % 20) / 10.0f;
  }
  return c;
}

bool AttackEffect(CHARACTER& c, OBJECT& o, assets::BMD& /*model*/) {
  if (reravor::CurrentWorld() != kWorld) return false;
  switch (o.Type) {
    // These models spawn nothing here, yet they answer true like the ones that do. Type 886 is not
    // listed and falls to the default, false.
    case 883: case 884: case 889: case 890: case 974: case 976: case 977:
      return true;
    case 885:
      IronRiderAttack(c, o);
      return true;
    case 887:
      BladeHunterAttack(c, o);
      return true;
    case 888:
    case 975:
      KentaurosAttack(c, o);
      return true;
    default:
      return false;
  }
}

// Trails need action 3 or 4 and an animation frame inside the window of the model, so they cover
// just part of the attack. A blur entry names two bones with local offsets, the two edges of the
// trail.
void UpdateMonsterMove(CHARACTER& c, OBJECT& o, assets::BMD& model) {
  if (o.CurrentAction != 3 && o.CurrentAction != 4) return;
  using reravor::FrameWithin;
  using reravor::SampledBlur;
  switch (o.Type) {
    case 883:
    case 974:
      if (FrameWithin(o, 3.5f, 6.7f)) {
        static constexpr float kGreen[3] = {0.3f, 2.0f, 0.5f};
        SampledBlur(c, o, model, 10, {{33, {-20, 0, 0}, 34, {100, 0, 0}, 0}}, kGreen, 1, false);
      }
      break;
    case 886:
      if (FrameWithin(o, 3.6f, 6.0f)) {
        // Both edges hang on bone 44: one at its origin, the other 200 along its negative z, which
        // gives the trail its width without a second bone.
        static constexpr float kBlue[3] = {0.3f, 1.0f, 3.5f};
        SampledBlur(c, o, model, 10, {{44, {0, 0, 0}, 44, {0, 0, -200}, 0}}, kBlue, 1, false);
      }
      break;
    case 887:
      if (FrameWithin(o, 5.9f, 7.55f)) {
        static constexpr float kSteel[3] = {1.0f, 1.2f, 2.0f};
        SampledBlur(c, o, model, 10, {{55, {0, 0, 0}, 54, {0, 0, 0}, 0}}, kSteel, 0, false);
      }
      break;
    case 889:
    case 975:
      if (FrameWithin(o, 3.5f, 5.9f)) {
        static constexpr float kSteel[3] = {1.0f, 1.2f, 2.0f};
        SampledBlur(c, o, model, 10, {{34, {0, 0, 0}, 33, {0, 0, 0}, 0}}, kSteel, 0, false);
      }
      break;
    case 890:
    case 976:
      if (FrameWithin(o, 5.5f, 6.9f)) {
        static constexpr float kFire[3] = {1.0f, 0.2f, 0.0f};
        // Four trails in one call, each spanning x -40 to 10 on its own bone. The last number of
        // an entry differs from 0 to 3, which keeps the four apart.
        SampledBlur(c, o, model, 18,
                    {{49, {-40, 0, 0}, 49, {10, 0, 0}, 0},
                     {51, {-40, 0, 0}, 51, {10, 0, 0}, 1},
                     {50, {-40, 0, 0}, 50, {10, 0, 0}, 2},
                     {52, {-40, 0, 0}, 52, {10, 0, 0}, 3}},
                    kFire, 0, true);
      }
      break;
    default:
      break;
  }
}

// The result does not simply mean that the type was handled: 886, 887 and 888 run their sounds and
// effects and still return false.
bool RenderMonsterVisual(CHARACTER& /*c*/, OBJECT& o, assets::BMD& model) {
  const int action = o.CurrentAction;
  switch (o.Type) {
    case 883:
    case 974: {
      reravor::PlayActionSounds(o, 15, 619, true, 621, 623);
      float p[3];
      if (action != 3 && action != 4 && action != 6 && LinkPoint(o, "BERSERK_MOUTH", 0, 0, 0, p))
        Fx().SpawnParticlePaced(32101, p, o.Angle, o.Light, 42, o.Scale);
      return true;
    }
    case 884:
      reravor::PlayActionSounds(o, 15, 648, true, 650, 652);
      // Refreshes the same two bones that CreateMonster prepared for the eye trails, on each call
      // and in any action.
      UpdateObjectBonePositions(o, model, 16, 17);
      return true;
    case 885: {
      if (action == 6) {
        float p[3];
        if (LinkPoint(o, "IRON_RIDER_BIP01", 0, 0, 0, p)) {
          static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
          Fx().SpawnParticlePaced(32104, p, o.Angle, kWhite, 3, 2.0f);
          Fx().SpawnParticlePaced(32104, p, o.Angle, kWhite, 4, 1.0f);
        }
      } else {
        SparkAtLink(o, "IRON_RIDER_BOW_15");
        SparkAtLink(o, "IRON_RIDER_BOW_16");
      }
      reravor::PlayActionSounds(o, 15, 653, true, 655, 657);
      return true;
    }
    case 886:
      reravor::PlayActionSounds(o, 15, 643, true, 645, 647);
      return false;
    case 887:
      reravor::GroundRing(o, reravor::RingLook::kBlue);
      // PlayActionSounds must stay on the left: it is what plays the sounds, and its result
      // decides about the dust. World 39 gets the sounds without the dust.
      if (reravor::PlayActionSounds(o, 10, 638, true, 640, 642) && reravor::CurrentWorld() != 39)
        Fx().SpawnParticle(32102, o.Position, o.Angle, o.Light, 0, 1.0f);
      return false;
    case 888:
    case 975:
      reravor::PlayActionSounds(o, 15, 633, true, 635, 637);
      // The action test comes first, so the one in ten draw is made only in actions 2 and 10.
      if ((action == 2 || action == 10) && OneIn(10)) Fx().SpawnParticlePaced(32102, o.Position, o.Angle, o.Light, 0, 1.0f);
      if (action == 6)
        SmokeAtLinks(o, {{"KENTAUROS_BIP_TAIL", 32104}, {"KENTAUROS_BIP_TAIL_1", 32102},
                         {"KENTAUROS_BIP_TAIL_2", 32104}, {"KENTAUROS_BIP_SPAIN_1", 32102},
                         {"KENTAUROS_BIP_SPAIN_2", 32104}, {"KENTAUROS_BIP_SPAIN_3", 32102}});
      // Both types share the code above and differ only in this answer: true for 975, false for
      // 888.
      return o.Type == 975;
    case 889:
    case 976: {
      reravor::PlayActionSounds(o, 15, 624, false, 625, 627);
      // The sounds come before this return and the next one, so they play in action 6 and also
      // when the bone point is lacking.
      if (action == 6) return true;
      float p[3];
      if (!reravor::PosePoint(model, o, 7, 19.0f, -2.0f, 0.0f, p)) return true;
      // The object's own light serves as the sprite colour. It is not put back, so after the call
      // o.Light holds the second, pulsing colour.
      Set(o.Light, 0.4f, 0.6f, 0.8f);
      Fx().SpawnSprite(32002, p, 3.0f, o.Light, &o, 0.5f, 0);
      // The factor swings between 0.5 and 1.3, so the blue part of the smaller sprite goes from
      // 0.4 to 1.04.
      const float w = std::sin(reravor::WorldTime() * 0.05f) * 0.4f + 0.9f;
      Set(o.Light, 0.3f * w, 0.5f * w, 0.8f * w);
      Fx().SpawnSprite(32002, p, 1.0f, o.Light, &o, 0.0f, 0);
      return true;
    }
    case 890:
    case 977: {
      reravor::PlayActionSounds(o, 15, 628, true, 630, 632);
      float p[3];
      if (action == 2 && LinkPoint(o, "GENO_WP", 0, 0, 0, p)) {
        Fx().SpawnParticlePaced(32102, p, o.Angle, o.Light, 1, o.Scale);
        // Picks effect 353 or 354 with a coin toss; unlike the attack effects it is given no
        // object.
        Fx().SpawnEffectPaced(353 + client::Rand() % 2, p, o.Angle, o.Light, 0, nullptr);
      }
      return true;
    }
    default:
      return false;
  }
}

// Sets the action itself and reports back only for the plain fighters. Types 353 and 354 are not
// listed, so they get false with their action untouched.
bool MonsterActionStart(CHARACTER& c, OBJECT& o) {
  if (reravor::CurrentWorld() != kWorld) return false;
  int skill = -1;
  switch (c.MonsterIndex) {
    case 350: case 351: case 352: case 356: case 357: case 555:
      // The lowest bit of the draw is 0 or 1, which gives action 3 or 4.
      SetObjectAction(o, (client::Rand() & 1) + 3, 1);
      return true;
    case 355: case 554: skill = 14; break;
    case 553: skill = 70; break;
    case 556: skill = 71; break;
    default: return false;
  }
  // A waiting skill plays action 4 and is then used up: 0xFFFF matches none of 14, 70 and 71, so
  // the next start plays action 3 unless the skill has been set again. Type 355 with skill 14, for
  // example, plays 4 once and then 3.
  if (c.MonsterSkill == skill) {
    SetObjectAction(o, 4, 1);
    c.MonsterSkill = 0xFFFF;
  } else {
    SetObjectAction(o, 3, 1);
  }
  return false;
}

}  // namespace qx::world::Reravor1stMap
