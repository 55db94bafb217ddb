/*
 * Holds the tables and helpers the fort maps share: a roster drives monster creation, a second
 * table turns skills into actions, and a third gives sounds by model and action. Creation and
 * action choice meet in the caller's rage array: CreateMonsterOfClass clears a slot,
 * StartMonsterAction raises it and RageBurst lowers it again. The trail helpers pose a model at
 * frames around the drawn one into a single buffer, which LastSampledPoint reads until the next
 * sampling overwrites it. The rest wraps drawing, gate placement and common services.
 */
#include "world/maps/event/EmpireGuardianKit.h"

#include <cmath>
#include <cstring>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelManager.h"
#include "audio/AudioService.h"
#include "platform/Random.h"
#include "world/BlurPool.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectPoints.h"
#include "world/character/CharacterRelease.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/MapManager.h"

namespace qx::world::fort {

namespace {

// Turns a model id into the index OpenMonsterModel takes: 941 gives 164.
constexpr int kFortModelBase = 777;
constexpr float kFortSoundReach = 500.0f;

// The last two numbers are the map class and the rage slot, where -1 means no rage flag. A slot
// belongs to a monster type within its class and not to one monster, so two monsters of type 506
// share slot 0, and types 505 and 522 share slot 1. The names are raw bytes and are copied as
// such.
const MonsterRow kFortRoster[] = {
    {504, 941, "\xb0\xa1\xc0\xcc\xbf\xc2 \xc4\xab\xb7\xb9\xc0\xce", 1.4f, 4, 0},
    {505, 942, "\xc1\xa6\xb8\xb0\xc6\xae", 1.45f, 4, 1},
    {522, 942, "\xc1\xa6\xb8\xb0\xc6\xae", 1.45f, 4, 1},
    {506, 943, "\xb7\xb9\xc0\xcc\xb8\xf3\xb5\xe5", 1.45f, 1, 0},
    {507, 944, "\xbf\xa1\xb8\xa3\xc4\xad\xb4\xc0", 1.25f, 1, 1},
    {508, 945, "\xb5\xa5\xbd\xbd\xb7\xaf", 1.55f, 1, 2},
    {509, 946, "\xb9\xf6\xb8\xf3\xc6\xae", 1.3f, 2, 0},
    {510, 947, "\xc4\xab\xc5\xe4", 1.35f, 3, 0},
    {511, 948, "\xb0\xa5\xb8\xae\xbe\xc6", 1.35f, 1, 3},
    {512, 949, "\xba\xb4\xc2\xfc\xc0\xe5\xb1\xb3", 1.27f, 1, -1},
    {513, 950, "\xc0\xfc\xc5\xf5\xb1\xb3\xb0\xfc", 1.25f, 1, -1},
    {514, 951, "\xb1\xe2\xbb\xe7\xb4\xdc\xc0\xe5", 1.35f, 2, -1},
    {515, 952, "\xb4\xeb\xb8\xb6\xb9\xfd\xbb\xe7", 1.3f, 2, -1},
    {516, 953, "\xbe\xcf\xbb\xec\xb4\xdc\xc0\xe5", 1.55f, 3, -1},
    {517, 954, "\xb1\xe2\xb8\xb6\xb4\xdc\xc0\xe5", 1.25f, 3, -1},
    {518, 955, "\xbc\xf6\xc8\xa3\xb1\xba\xb9\xe6\xc6\xd0\xba\xb4", 1.2f, 1, -1},
    {519, 956, "\xbc\xf6\xc8\xa3\xb1\xba\xc4\xa1\xc0\xaf\xba\xb4", 0.9f, 1, -1},
    {520, 957, "\xb1\xe2\xbb\xe7\xb4\xdc", 1.1f, 1, -1},
    {521, 958, "\xc8\xa3\xc0\xa7\xba\xb4", 1.1f, 1, -1},
    {524, 960, "\xc3\xa2\xbb\xec\xc7\xfc \xbc\xba\xb9\xae", 1.25f, 1, -1},
    {525, 961, "\xbb\xe7\xc0\xda\xb8\xd3\xb8\xae \xbc\xba\xb9\xae", 1.25f, 1, -1},
    {526, 962, "\xbc\xae\xbb\xf3", 0.6f, 1, -1},
    {527, 963, "\xc1\xd6\xb8\xbb \xc3\xa2\xbb\xec \xbc\xba\xb9\xae", 1.25f, 4, -1},
    {528, 964, "\xc1\xd6\xb8\xbb \xbc\xba\xb9\xae", 1.25f, 4, -1},
};

// The boss's five swords: model, file name.
struct BossSwordFile {
  int model;
  const char* name;
};
constexpr BossSwordFile kBossSwordFiles[] = {{660, "Boss_Karane_sword_left01"},
                                 {661, "Boss_Karane_sword_left02"},
                                 {662, "Boss_Karane_sword_right01"},
                                 {663, "Boss_Karane_sword_right02"},
                                 {664, "Boss_Karane_sword_main01"}};

// Runs once the character exists and its scale is set. The model may be null: the bone positions
// are then not filled, while the joints are still spawned.
void FortExtras(CHARACTER& c, const MonsterRow& row) {
  OBJECT& o = c.Object;
  IEffectSpawner& fx = Fx();
  assets::BMD* model = assets::GetModel(o.Type);
  switch (row.type) {
    case 504:
      for (const BossSwordFile& sword : kBossSwordFiles) {
        assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
        models.OpenModel(sword.model, "Data\\Monster\\", sword.name, -1);
        models.LoadModelTextures(sword.model, "Monster\\", 0x2901, 0x2600, true);
      }
      break;
    case 508: {
      static constexpr struct {
        const char* name;
        int bone;
      } kLinks[] = {{"node_eyes01", 14},  {"node_eyes02", 15},  {"node_blade01", 71},
                    {"node_blade05", 72}, {"node_blade04", 73}, {"node_blade02", 74}};
      for (const auto& link : kLinks) AddBoneLink(&c, link.name, link.bone);
      if (model != nullptr) UpdateObjectBonePositions(o, *model, 14, 15, 71, 72, 73, 74);
      static constexpr float kLight[3] = {0.7f, 0.7f, 1.0f};
      fx.SpawnJointLit(32223, o.Position, o.Position, o.Angle, kLight, 24, &o, 10.0f);
      fx.SpawnJointLit(32223, o.Position, o.Position, o.Angle, kLight, 25, &o, 10.0f);
      for (int i = 0; i < 4; ++i) fx.SpawnJointLit(32223, o.Position, o.Position, o.Angle, kLight, 54, &o, 100.0f, i);
      break;
    }
    case 515:
      if (model != nullptr) UpdateObjectBonePositions(o, *model, 79, 33);
      fx.SpawnJoint(32223, o.Position, o.Position, o.Angle, 22, &o, 30.0f);
      fx.SpawnJoint(32223, o.Position, o.Position, o.Angle, 23, &o, 30.0f);
      break;
    case 518:
      std::memset(o.AuxVector, 0, sizeof o.AuxVector);
      std::memset(o.SavedPosition, 0, sizeof o.SavedPosition);
      break;
    case 524:
    case 527: o.CastShadow = 0; break;
    case 525:
    case 526:
    case 528:
      o.AuxTimer = {100.0, 100.0};
      o.CastShadow = 0;
      break;
    default: break;
  }
}

// ---- Action choice

struct FortSkillAction {
  int skill;
  int action;
  bool rage;
};
struct FortActionRow {
  int type;
  int mapClass;
  std::initializer_list<FortSkillAction> skills;
  bool keepsSkill;  // a matched skill stays on the character
};
// A type without a row, such as 512, makes StartMonsterAction return false, and a skill not listed
// for its type falls to action 3. Only skill 59 raises rage; action 7 of types 513, 514, 517 and
// 518 leaves the flag alone.
const FortActionRow kFortActions[] = {
    {504, 4, {{59, 7, true}, {64, 4, false}, {65, 8, false}, {66, 9, false}}, false},
    {505, 4, {{55, 4, false}, {59, 7, true}, {61, 8, false}}, false},
    {506, 1, {{52, 8, false}, {59, 7, true}, {60, 4, false}}, false},
    {507, 1, {{59, 7, true}, {62, 4, false}, {63, 8, false}}, false},
    {508, 1, {{57, 4, false}, {58, 8, false}, {59, 7, true}}, false},
    {509, 2, {{59, 7, true}, {60, 4, false}, {61, 8, false}}, false},
    {510, 3, {{58, 4, false}, {59, 7, true}, {60, 8, false}}, false},
    {511, 1, {{58, 4, false}, {59, 7, true}, {60, 8, false}}, false},
    {513, 1, {{47, 4, false}, {49, 7, false}}, false},
    {514, 2, {{47, 4, false}, {50, 7, false}}, false},
    {515, 2, {{51, 4, false}, {52, 4, false}}, true},
    {516, 3, {{47, 4, false}, {53, 8, false}}, false},
    {517, 3, {{54, 4, false}, {55, 7, false}, {56, 8, false}}, false},
    {518, 1, {{44, 7, false}, {45, 4, false}}, false},
    {519, 1, {{46, 4, false}}, false},
};

// ---- Sounds: per model, the ids of actions 2, 3, 4, 6, 7 and 8 (two each).

constexpr int kFortSteps = -1;     // 911 in frame [7, 8), 912 in [1, 2)
// Both codes are negative so that they cannot collide with a sound id or with 0, which stands for
// silence.
constexpr int kFortEitherWalk = -2;  // 911 or 912 at random
struct FortSoundRow {
  int model;
  int mapClass;
  int ids[6][2];
};
const FortSoundRow kFortSounds[] = {
    {941, 4, {{906, 0}, {0, 0}, {0, 0}, {908, 0}, {907, 0}, {0, 0}}},
    {942, 4, {{kFortEitherWalk, 0}, {909, 0}, {133, 0}, {914, 0}, {913, 0}, {910, 836}}},
    {943, 1, {{kFortSteps, 0}, {909, 0}, {915, 0}, {914, 0}, {916, 0}, {915, 0}}},
    {944, 1, {{kFortEitherWalk, 0}, {909, 0}, {910, 0}, {914, 0}, {916, 0}, {917, 0}}},
    {945, 1, {{kFortSteps, 0}, {927, 0}, {918, 0}, {914, 0}, {913, 0}, {919, 0}}},
    {946, 1, {{kFortEitherWalk, 0}, {920, 0}, {921, 0}, {922, 0}, {913, 0}, {920, 0}}},
    {947, 1, {{924, 0}, {927, 0}, {923, 0}, {922, 0}, {916, 0}, {923, 0}}},
    {948, 1, {{924, 0}, {909, 0}, {925, 0}, {922, 0}, {913, 0}, {925, 0}}},
    {949, 1, {{kFortSteps, 0}, {909, 0}, {926, 0}, {914, 0}, {0, 0}, {926, 0}}},
    {950, 1, {{kFortSteps, 0}, {927, 0}, {928, 0}, {914, 0}, {0, 0}, {929, 0}}},
    {951, 1, {{kFortEitherWalk, 0}, {929, 0}, {929, 0}, {914, 0}, {0, 0}, {929, 0}}},
    {952, 1, {{906, 0}, {66, 64}, {740, 0}, {930, 0}, {0, 0}, {64, 0}}},
    {953, 1, {{906, 0}, {927, 0}, {928, 0}, {931, 0}, {0, 0}, {928, 0}}},
    {954, 1, {{0, 0}, {932, 0}, {933, 0}, {827, 0}, {0, 0}, {932, 0}}},
    {955, 1, {{kFortSteps, 0}, {927, 0}, {928, 0}, {936, 0}, {0, 0}, {0, 0}}},
    {956, 1, {{0, 0}, {21, 0}, {830, 0}, {455, 0}, {0, 0}, {0, 0}}},
};

// Action 5 has no column and, like any other unlisted action, gives -1, which the caller treats as
// silence.
int FortSoundColumn(int action) {
  switch (action) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 6: return 3;
    case 7: return 4;
    case 8: return 5;
    default: return -1;
  }
}

void PlayFortCell(int id, const OBJECT& o) {
  if (id == kFortSteps) {
    if (FrameIn(o, 7.0f, 8.0f)) PlaySound(911);
    else if (FrameIn(o, 1.0f, 2.0f)) PlaySound(912);
  } else if (id == kFortEitherWalk) {
    PlaySound(Random() % 2 == 0 ? 911 : 912);
  } else if (id > 0) {
    PlaySound(id);
  }
}

// The poses a sampled trail made; one buffer serves every monster.
client::Matrix34 g_fortPoses[assets::kMaxModelBones];

// Checks the index against both the model and the buffer, since the buffer is fixed in size. The
// point is the bone's own origin; on false, out is left untouched.
bool FortPosePoint(const assets::BMD& model, int bone, float out[3]) {
  if (bone < 0 || bone >= model.NumBones || bone >= assets::kMaxModelBones) return false;
  static constexpr float kOrigin[3] = {0.0f, 0.0f, 0.0f};
  assets::TransformPosition(model, g_fortPoses[bone], kOrigin, out, true);
  return true;
}

}  // namespace

bool InFortWorld() {
  return IsEmpireGuardian1World() || IsEmpireGuardian2World() || IsEmpireGuardian3World() ||
         IsEmpireGuardian4World();
}
int CurrentWorld() { return GetMapManager().WorldActive; }
double WorldTime() { return client::WorldTimeMs; }
// The n > 0 test guards the modulo against zero; OneIn(1) is always true.
bool OneIn(int n) { return n > 0 && client::Rand() % n == 0; }
int Random() { return client::Rand(); }
bool IsLogicTick() { return client::SDKChrono::Instance().IsLogicTick(); }
IEffectSpawner& Fx() { return GetEffectSpawner(); }
void PlaySound(int id) { audio::PlaySoundEffect(id, nullptr, false); }

void PlayFortMusic() {
  static constexpr const char* kTrack = "data\\music\\ImperialGuardianFort.mp3";
  if (InFortWorld()) audio::PlayMusicTrack(kTrack, false, false);
  else audio::StopMusicTrack(kTrack, false);
}

const MonsterRow* FindMonsterRow(int type) {
  for (const MonsterRow& row : kFortRoster)
    if (row.type == type) return &row;
  return nullptr;
}

// Returns null if the type is not in the roster, belongs to another class, or CreateCharacter
// gives nothing. The class test comes before the model is opened, so a type of another class loads
// nothing.
CHARACTER* CreateMonsterOfClass(int mapClass, int type, int x, int y, int key, uint8_t* rage) {
  const MonsterRow* row = FindMonsterRow(type);
  if (row == nullptr || row->mapClass != mapClass) return nullptr;
  MonsterCreationServices().OpenMonsterModel(row->model - kFortModelBase);
  CHARACTER* c = CreateCharacter(key, row->model, x, y, 0.0f);
  if (c == nullptr) return nullptr;
  std::strncpy(c->Name, row->name, sizeof c->Name - 1);
  c->Name[sizeof c->Name - 1] = '\0';
  c->Object.Scale = row->scale;
  FortExtras(*c, *row);
  // A new monster clears the flag of its slot, and with it a rage still pending for others of the
  // same type.
  if (rage != nullptr && row->rageSlot >= 0) rage[row->rageSlot] = 0;
  return c;
}

// Chooses the action from rage first, then the skill, then the default 3. For type 510, skill 58
// gives action 4; skill 59 gives 7 and raises the flag, and until RageBurst clears it any later
// call gives 7 whatever the skill.
bool StartMonsterAction(int mapClass, CHARACTER& c, OBJECT& o, uint8_t* rage) {
  const FortActionRow* row = nullptr;
  for (const FortActionRow& r : kFortActions)
    if (r.type == c.MonsterIndex && r.mapClass == mapClass) row = &r;
  if (row == nullptr) return false;
  const MonsterRow* monster = FindMonsterRow(row->type);
  // Null if the caller passes no array or the type has slot -1; rage is then ignored in all that
  // follows.
  uint8_t* flag = rage != nullptr && monster != nullptr && monster->rageSlot >= 0 ? &rage[monster->rageSlot] : nullptr;
  // No table row lists -1, so a monster without a skill falls through to action 3.
  const int skill = c.MonsterSkill == kNoSkill ? -1 : c.MonsterSkill;
  int action = 3;
  bool keep = false;
  if (flag != nullptr && *flag != 0) {
    action = 7;
  } else {
    for (const FortSkillAction& s : row->skills) {
      if (s.skill != skill) continue;
      action = s.action;
      keep = row->keepsSkill;
      if (s.rage && flag != nullptr) *flag = 1;
      break;
    }
  }
  SetObjectAction(o, action, 1);
  // Clears the skill so that the next attack does not repeat it. Type 515 keeps a matched one: 51
  // stays set after it has chosen action 4.
  if (!keep) c.MonsterSkill = kNoSkill;
  return true;
}

// Returns false only when the model has no row for this class; silence from distance or an empty
// cell still counts as handled.
bool PlayFortMonsterSound(int mapClass, OBJECT& o) {
  const FortSoundRow* row = nullptr;
  for (const FortSoundRow& r : kFortSounds) {
    const bool mine = mapClass == 1 ? r.model >= 943 && r.model <= 956 : r.mapClass == mapClass;
    if (r.model == o.Type && mine) row = &r;
  }
  if (row == nullptr) return false;
  if (Hero != nullptr) {
    const float dx = Hero->Object.Position[0] - o.Position[0];
    const float dy = Hero->Object.Position[1] - o.Position[1];
    // At offsets of 300 and 400 the distance is exactly 500, which is still heard. Without a hero
    // the test is skipped.
    if (std::sqrt(dx * dx + dy * dy) > kFortSoundReach) return true;
  }
  const int action = o.CurrentAction;
  if (row->model == 956 && action <= 1) PlaySound(937);
  if (row->model == 954 && action == 9) PlaySound(933);
  // This model walks with its own two step sounds and returns before the table, whose cell for
  // action 2 is 0.
  if (row->model == 954 && action == 2) {
    if (FrameIn(o, 7.0f, 8.0f)) PlaySound(934);
    else if (FrameIn(o, 1.0f, 2.0f)) PlaySound(935);
    return true;
  }
  const int column = FortSoundColumn(action);
  if (column < 0) return true;
  // Both ids of a cell are played: model 952 in action 3 starts 66 and 64 together.
  for (int id : row->ids[column]) PlayFortCell(id, o);
  return true;
}

// Takes the flag by reference and lowers it, so a map can call this on every frame of action 7 and
// get one burst.
void RageBurst(OBJECT& o, uint8_t& flag) {
  if (flag == 0) return;
  IEffectSpawner& fx = Fx();
  fx.SpawnGroundBurstRing(o.Position, 0);
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  for (int i = 0; i < 2; ++i) fx.SpawnEffect(356, o.Position, o.Angle, kWhite, 4, &o);
  flag = 0;
}

bool OwnBone(const assets::BMD& model, const OBJECT& o, int bone, float x, float y, float z, float out[3]) {
  return BonePoint(model, o, bone, x, y, z, out);
}

// Builds a pose from the object's animation state and gives it a static buffer of its own, apart
// from the trail buffer, so a call here does not disturb what LastSampledPoint returns.
void ObjectBone(const assets::BMD& model, const OBJECT& o, int bone, float out[3], const float* local) {
  static client::Matrix34 bones[assets::kMaxModelBones];
  assets::ObjectPose pose;
  pose.AnimationFrame = o.AnimationFrame;
  pose.PriorAnimationFrame = o.PriorAnimationFrame;
  pose.PriorAction = o.PriorAction;
  CopyVector(o.Angle, pose.Angle);
  CopyVector(o.Position, pose.Position);
  pose.Scale = o.Scale;
  pose.BoneTransform = bones;
  CopyVector(o.Position, out);
  assets::TransformByObjectBone(model, out, &pose, bone, local);
}

// Zero when the model has no such action; the samplers then pose the same frame again and again.
float PlaySpeed(assets::BMD& model, const OBJECT& o) {
  const assets::ModelAction* action = model.GetAction(o.CurrentAction);
  return action != nullptr ? action->PlaySpeed : 0.0f;
}

// Poses the model count times from one step behind the drawn frame, moving speed / divisor each
// time, and adds a blur point per bone pair. With frame 8.0, speed 0.4 and ten samples at divisor
// 10, the poses run from 7.6 to 7.96. A count more than one above the divisor runs past the drawn
// frame.
void SampledTrail(CHARACTER& c, OBJECT& o, assets::BMD& model, int count, float divisor,
                  std::initializer_list<TrailPair> pairs, const TrailLook& look) {
  // The bone limit protects the fixed buffer and the divisor test the division below; on an early
  // return the buffer keeps its earlier poses.
  if (model.NumBones <= 0 || model.NumBones > assets::kMaxModelBones || divisor <= 0.0f) return;
  const float speed = PlaySpeed(model, o);
  float frame = o.AnimationFrame - speed;
  IBlurPool& blurs = GetBlurPool();
  for (int i = 0; i < count; ++i) {
    PoseSampled(model, o, frame);
    for (const TrailPair& pair : pairs) {
      float p1[3], p2[3];
      if (!FortPosePoint(model, pair.bone1, p1) || !FortPosePoint(model, pair.bone2, p2)) continue;
      if (look.objectTrail)
        blurs.AddObjectBlurPoint(&o, p1, p2, look.light, look.kind, look.flag, pair.id, look.life);
      else
        blurs.AddBlurPoint(&c, p1, p2, look.light, look.kind, true, pair.id);
    }
    frame += speed / divisor;
  }
}

// Overwrites the one shared buffer, so points must be read before anything else is sampled, and
// with the same model, since the buffer does not record whose pose it holds.
void PoseSampled(assets::BMD& model, const OBJECT& o, float frame) {
  if (model.NumBones <= 0 || model.NumBones > assets::kMaxModelBones) return;
  assets::Animation(model, g_fortPoses, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadTurn, false,
                    false);
}

bool LastSampledPoint(const assets::BMD& model, int bone, float out[3]) { return FortPosePoint(model, bone, out); }

void WalkDust(OBJECT& o, const assets::BMD& model, const StepDust& d, bool paced) {
  // The first window wins; outside both the bone is -1 and nothing changes, the object's light
  // included.
  const int bone = FrameIn(o, d.a0, d.a1) ? d.boneA : FrameIn(o, d.b0, d.b1) ? d.boneB : -1;
  if (bone < 0) return;
  if (d.setsLight) CopyVector(d.light, o.Light);
  float p[3];
  ObjectBone(model, o, bone, p);
  p[2] += d.lift;
  if (paced) Fx().SpawnParticlePaced(d.type, p, o.Angle, d.light, d.subType, d.scale);
  else Fx().SpawnParticle(d.type, p, o.Angle, d.light, d.subType, d.scale);
}

void BuffSparks(OBJECT& o, const assets::BMD& model, bool paced) {
  if (!o.Buffs.HasAnyBuff() || !o.Buffs.HasBuff(81)) return;
  static constexpr float kRed[3] = {1.0f, 0.1f, 0.1f};
  IEffectSpawner& fx = Fx();
  for (int i = 0; i < model.NumBones; ++i) {
    // Bones 0, 5, 10 and so on can spark, each with one chance in six: of 60 bones 12 qualify and
    // about two spark per call.
    if (Random() % 6 != 0 || i % 5 != 0) continue;
    float p[3];
    ObjectBone(model, o, i, p);
    const int line = 32386 + Random() % 3;
    if (paced) {
      fx.SpawnParticlePaced(32101, p, o.Angle, kRed, 50, 1.0f);
      fx.SpawnParticlePaced(line, p, o.Angle, kRed, 0, 1.0f);
    } else {
      fx.SpawnParticle(32101, p, o.Angle, kRed, 50, 1.0f);
      fx.SpawnParticle(line, p, o.Angle, kRed, 0, 1.0f);
    }
  }
}

// Null for a negative index or a character that is not found, so callers must test the result.
OBJECT* TargetObject(const CHARACTER& c) {
  if (c.TargetIndex < 0) return nullptr;
  CHARACTER* target = GetCharacter(c.TargetIndex);
  return target != nullptr ? &target->Object : nullptr;
}

// Moves a gate from its map tile to exact coordinates. The first matching row wins, a row scale of
// 0 or less keeps the gate's own, and with no match the object is left alone.
void PlaceGate(OBJECT& o, const GateRow* rows, int count) {
  const int world = CurrentWorld();
  // Division by 100 and truncation give the tile: x 5080 is tile 50, inside a box of 49 to 51.
  const int cx = static_cast<int>(o.Position[0] / 100.0f);
  const int cy = static_cast<int>(o.Position[1] / 100.0f);
  for (int i = 0; i < count; ++i) {
    const GateRow& r = rows[i];
    if (r.model != o.Type || (r.world != 0 && r.world != world)) continue;
    if (cx < r.x0 || cx > r.x1 || cy < r.y0 || cy > r.y1) continue;
    o.Position[0] = r.x;
    o.Position[1] = r.y;
    if (r.scale > 0.0f) o.Scale = r.scale;
    return;
  }
}

void ObjectMesh(assets::BMD& model, const OBJECT& o, int mesh, int flags) {
  assets::GetMeshDrawTarget().DrawMesh(model, mesh, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight,
                                       o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
}

// The caller sets alpha, blend mesh, light and texture, while the texture coordinates still come
// from the object.
void Mesh(assets::BMD& model, const OBJECT& o, int mesh, int flags, float alpha, int blendMesh, float light,
          int texture) {
  assets::GetMeshDrawTarget().DrawMesh(model, mesh, flags, alpha, blendMesh, light, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, texture);
}

void ObjectBody(assets::BMD& model, const OBJECT& o, int flags) {
  assets::GetMeshDrawTarget().DrawBody(model, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU,
                                       o.BlendMeshTexCoordV, o.HiddenMesh, -1);
}

// Copies the light before changing it, and the destructor puts it back, so the change ends with
// the scope. It holds a reference, so the model must outlive it.
BodyLightScope::BodyLightScope(assets::BMD& model, float r, float g, float b) : model_(model) {
  std::memcpy(saved_, model.BodyLight, sizeof saved_);
  model.SetBodyLight(r, g, b);
}

BodyLightScope::~BodyLightScope() { model_.SetBodyLight(saved_); }

}  // namespace qx::world::fort
