/*
 * Gives the monsters and map objects of worlds 80 and 81 their looks, sounds and effects through
 * the hooks of one stateless map class. CreateMonster turns a type into a model, name and scale
 * from a table, and the later hooks choose their work by that model in the object's Type. Drawing
 * of map objects takes two steps: RenderObjectMesh marks an object for the after pass, and
 * RenderObjectAfter then draws it. The two golems carry a timer from creation, which their death
 * effects use to release the stone pieces once. Hooks with a world test do nothing outside the
 * region, while creation, weapon trails, the ambient sound and the music run in any world.
 */
#include "world/maps/event/VashmirMap.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "assets/BMD.h"
#include "audio/AudioService.h"
#include "graphics/GLStateCache.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterRelease.h"
#include "world/character/MonsterCreation.h"
#include "world/maps/CustomMapDrawing.h"
#include "world/maps/MapManager.h"
#include "world/maps/event/EmpireGuardianKit.h"
#include "world/maps/event/RegionMapKit.h"
#include "world/maps/event/ReravorModuleKit.h"

namespace qx::world {

namespace {

// Subtracted from a table model to get the index for OpenMonsterModel: 986 - 777 = 209 for the
// first row and 993 - 777 = 216 for the last.
constexpr int kVashmirModelBase = 777;
constexpr float kVashmirSoundReach = 600.0f;
constexpr int kInsectSound = 981;
constexpr const char* kTrackA = "data\\music\\Vashmir_A.mp3";
constexpr const char* kTrackB = "data\\music\\Vashmir_B.mp3";
constexpr int kVashmirTextured = 2;
constexpr int kVashmirBright = 66;
constexpr float kVashmirWhite[3] = {1.0f, 1.0f, 1.0f};
constexpr int kFogLayer = 32045;

// One monster of the region. The model is stored as the object's Type on creation, so it is the
// key for the sound table and the drawing switches, while the type is used for creation alone.
struct VashmirMonsterRow {
  int type;
  int model;
  const char* name;  // code page 949
  float scale;
  // Gives the monster the timer that GolemDeath tests; a row without it gets no timer value here.
  bool breaksApart;
};

// Type and model rise together, always 417 apart. A new row also needs its model in kVashmirSounds
// to be heard and a case in DrawMonster if it has passes of its own.
const VashmirMonsterRow kVashmirMonsters[] = {
    {569, 986, "\xb8\xcd\xb5\xb6\xb0\xed\xb8\xae\xc0\xfc\xb0\xa5", 1.0f, false},
    {570, 987, "\xba\xbb\xbd\xba\xc4\xdd\xc7\xc7\xbf\xc2", 0.58f, false},
    {571, 988, "\xbf\xc0\xb8\xa3\xc4\xbf\xbd\xba", 0.64f, false},
    {572, 989, "\xb0\xf1\xb7\xcf", 1.5f, false},
    {573, 990, "\xc5\xa9\xb8\xb3\xc5\xb8", 1.5f, false},
    {574, 991, "\xc5\xa9\xb8\xb3\xc6\xf7\xbd\xba", 1.25f, false},
    {575, 992, "\xc4\xdc\xb5\xe5\xb6\xf3", 1.45f, true},
    {576, 993, "\xb3\xaa\xb8\xa3\xc4\xdc\xb5\xe5\xb6\xf3", 1.55f, true},
};

// The sound ids of a model: the two walk steps (0 none), the attacks of
// actions 3 and 4, the hit and the death (0 none).
struct VashmirSoundRow {
  // Matched against the object's Type, so it has to equal the model in kVashmirMonsters.
  int model;
  int walk1, walk2;
  int attack3, attack4;
  int hit;
  int death;
};

// Ids may be shared between rows: 992 and 993 walk and die with the same sounds, and 990 and 991
// share the death sound 970.
const VashmirSoundRow kVashmirSounds[] = {
    {986, 0, 0, 952, 952, 954, 953},     {987, 0, 0, 955, 955, 957, 956},
    {988, 958, 959, 960, 961, 0, 962},   {989, 963, 964, 965, 965, 0, 966},
    {990, 967, 968, 969, 969, 0, 970},   {991, 971, 972, 973, 974, 0, 970},
    {992, 975, 976, 977, 977, 0, 978},   {993, 975, 976, 979, 979, 0, 978},
};

// One piece of a golem's break-apart: the effect model at an object bone.
struct PieceRow {
  int effect;
  int bone;
};
// Each row spawns one piece, and a bone may serve several: 694 and 695 both start at bone 33. The
// effect ids 692 to 701 end just before the loose stones, which begin at 702.
const PieceRow kCondraPieces[] = {{692, 12}, {693, 13}, {694, 33}, {695, 33}, {696, 34},
                                  {697, 11}, {698, 32}, {699, 0},  {700, 4},  {701, 6}};
// The pieces take ids 708 to 723, between the stones of the other golem (702 to 707) and this
// one's own (724 to 727).
const PieceRow kNarcondraPieces[] = {{708, 12}, {709, 12}, {710, 11}, {711, 34}, {712, 35}, {713, 35},
                                     {714, 36}, {715, 82}, {716, 80}, {717, 78}, {718, 76}, {719, 74},
                                     {720, 72}, {721, 0},  {722, 4},  {723, 6}};

bool InRegion() { return IsVashmirWorld(); }

// The point of a bone of the pose the object is drawn in.
void PoseBone(const assets::BMD& m, const OBJECT& o, int bone, float out[3], float x = 0, float y = 0, float z = 0) {
  // The offset is in the bone's own axes, so it turns with the bone; with the default zeros the
  // result is the bone's origin.
  const float local[3] = {x, y, z};
  fort::ObjectBone(m, o, bone, out, local);
}

// Texture offsets are fixed at 0 here, so a scroll value held by the object does not move these
// meshes. MonsterMesh is the variant that follows the object's offsets.
void NormalMesh(const OBJECT& o, assets::BMD& m, int mesh) {
  reravor::Mesh(m, mesh, kVashmirTextured, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
}
// The blend mesh and light come from the caller, not from the object, so one mesh can be drawn
// again as a glow over its normal pass. A texture other than -1 is named for such glows, as 32485
// is for model 987.
void BrightMesh(const OBJECT& o, assets::BMD& m, int mesh, int blendMesh, float light, int texture = -1) {
  reravor::Mesh(m, mesh, kVashmirBright, o.Alpha, blendMesh, light, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, texture);
}
// Takes the horizontal texture offset from the caller, which lets two meshes of one monster scroll
// at different speeds; the vertical offset is still the object's.
void BrightMeshU(const OBJECT& o, assets::BMD& m, int mesh, int blendMesh, float light, float u) {
  reravor::Mesh(m, mesh, kVashmirBright, o.Alpha, blendMesh, light, u, o.BlendMeshTexCoordV);
}
// A monster's mesh in its own values, with the object's texture offsets.
void MonsterMesh(const OBJECT& o, assets::BMD& m, int mesh) { reravor::ObjectMesh(o, m, mesh, kVashmirTextured); }

// Replaces the golem's body with its pieces. The timer goes to 90 first, away from the 100 that
// GolemDeath waits for, so the pieces are not released a second time. The shadow is turned off
// because the body is no longer drawn.
void Break(OBJECT& o, const assets::BMD& m, const PieceRow* rows, size_t count) {
  o.AuxTimer = {90.0, 90.0};
  o.CastShadow = 0;
  float p[3];
  for (size_t i = 0; i < count; ++i) {
    // The bone is read for each piece, so the pieces start where the body parts are in the current
    // pose, and all take the golem's facing.
    region::Bone(m, o, rows[i].bone, p);
    reravor::Fx().SpawnEffect(rows[i].effect, p, o.Angle, kVashmirWhite, 0, &o);
  }
  float base[3];
  region::Bone(m, o, 5, base);
  region::BreakSmoke(o, base);
}

// A dying golem: stones while the death starts, the pieces once when the
// life counter passes 100.
void GolemDeath(OBJECT& o, const assets::BMD& m, int stoneBase, int stoneKinds, int stones, const PieceRow* rows,
                size_t count) {
  // Only the first frame of the death action throws stones, all of them from bone 6.
  if (o.AnimationFrame < 1.0f) {
    float p[3];
    region::Bone(m, o, 6, p);
    // The kind is rolled per stone: base 702 with 6 kinds gives 702 to 707, and base 724 with 4
    // kinds gives 724 to 727. Raising the number of kinds would run into other effect ids.
    for (int i = 0; i < stones; ++i) reravor::Fx().SpawnEffectPaced(stoneBase + client::Rand() % stoneKinds, p, o.Angle, kVashmirWhite, 0, &o);
  }
  if (o.AuxTimer.Passes(100)) Break(o, m, rows, count);
}

// The golem's blow at bone 14. All effects share the point, which is read once; the fire has its
// own orange colour while the others take the object's light.
void CondraStrike(OBJECT& o, const assets::BMD& m) {
  float p[3];
  region::Bone(m, o, 14, p);
  IEffectSpawner& fx = reravor::Fx();
  fx.SpawnEffectPaced(32240, p, o.Angle, o.Light, 2, nullptr);
  const float fire[3] = {1.0f, 0.6f, 0.2f};
  fx.SpawnParticlePaced(32071, p, o.Angle, fire, 2, 2.0f);
  fx.SpawnParticlePaced(32264, p, o.Angle, o.Light, 0, 1.0f);
  fx.SpawnParticlePaced(32264, p, o.Angle, o.Light, 1, 1.8f);
  for (int i = 0; i < 10; ++i) fx.SpawnEffectPaced(354, p, o.Angle, o.Light, 0, nullptr);
}

// The glows of the Narcondra while it stands or fights.
void NarcondraGlow(OBJECT& o, assets::BMD& m, float v) {
  UpdateObjectBonePositions(o, m, 9, 9, -1, -1, -1, -1);
  // The green share is 0.4 of the red and blue, so v = 0.5 gives 0.5, 0.2, 0.5. The caller rolls v
  // anew on each call, which makes the glows flicker together.
  const float light[3] = {v, 0.4f * v, v};
  const struct {
    int bone;
    float scale;
  } kGlows[] = {{9, 0.7f}, {33, 1.0f}, {34, 1.0f}, {58, 1.0f}, {59, 1.0f}, {88, 0.7f}, {89, 0.7f}};
  float p[3];
  for (const auto& g : kGlows) {
    region::Bone(m, o, g.bone, p);
    reravor::Fx().SpawnSprite(32118, p, g.scale, light, &o, 0.0f, 0);
  }
}

// The after-pass looks of the region's map objects.
void DrawObjectAfter(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  // Swings between 0 and 1, so the meshes lit by it fade out completely and come back.
  const float pulse = (std::sin(t * 0.001f) + 1.0f) * 0.5f;
  switch (o.Type) {
    case 1:
      for (int mesh : {1, 2, 3}) NormalMesh(o, m, mesh);
      BrightMesh(o, m, 0, o.BlendMesh, o.BlendMeshLight);
      break;
    case 3:
    case 56:
    case 62: reravor::ObjectBody(o, m, kVashmirTextured); break;
    case 54:
      // The light stays between 0.75 and 1.75: a sine of -1 gives -0.25 + 1 and a sine of 1 gives
      // 0.75 + 1. The mesh therefore never goes dark.
      reravor::Mesh(m, 0, kVashmirBright, o.Alpha, 0, (std::sin(t * 0.002f) + 0.5f) * 0.5f + 1.0f, 0.0f, 0.0f);
      break;
    case 55:
    case 57: {
      // StreamMesh stays set on the model, so it names mesh 0 only for this draw and goes back to
      // 255 afterwards; otherwise later draws of the model would inherit it.
      m.StreamMesh = 0;
      // Runs from 0 to just under 1 in 10000 units of world time. The scroll covers one whole
      // texture, so the restart at 0 shows no jump on a repeating texture.
      const float v = reravor::TimeMod(10000) * 0.0001f;
      reravor::Mesh(m, 0, kVashmirBright, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, v);
      m.StreamMesh = 255;
      break;
    }
    case 58:
      // The meshes are drawn in the order 0, 1, 3, 2: the blended mesh 2 comes last, over the
      // plain ones.
      NormalMesh(o, m, 0);
      reravor::Mesh(m, 1, kVashmirBright, o.Alpha, 1, pulse, 0.0f, 0.0f);
      NormalMesh(o, m, 3);
      reravor::Mesh(m, 2, kVashmirBright, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
      break;
    case 63:
      reravor::Mesh(m, 0, kVashmirBright, o.Alpha, 0, o.BlendMeshLight, 0.0f, 0.0f);
      NormalMesh(o, m, 1);
      reravor::Mesh(m, 2, kVashmirBright, o.Alpha, 2, pulse, 0.0f, 0.0f);
      NormalMesh(o, m, 3);
      break;
    case 66:
      NormalMesh(o, m, 0);
      reravor::Mesh(m, 1, kVashmirBright, o.Alpha, o.BlendMesh, o.BlendMeshLight, 0.0f, 0.0f);
      break;
    case 119:
      NormalMesh(o, m, 0);
      reravor::Mesh(m, 1, kVashmirBright, o.Alpha, 1, pulse, 0.0f, 0.0f);
      break;
    default: break;
  }
}

// Must list the same types as the cases of DrawObjectAfter. A type listed here alone would be held
// back from the normal pass and then never drawn.
bool IsAfterPassObject(int type) {
  switch (type) {
    case 1: case 3: case 54: case 55: case 56: case 57: case 58: case 62: case 63: case 66: case 119: return true;
    default: return false;
  }
}

// The monster models' own passes; false for any other model.
bool DrawMonster(OBJECT& o, assets::BMD& m) {
  const float t = reravor::WorldTime();
  const bool dying = o.CurrentAction == 6;
  // Ranges from 0 to 2 and is the light of the glow layers of models 990, 992 and 993.
  const float skin = std::sin(t * 0.002f) + 1.0f;
  switch (o.Type) {
    case 987:
    case 990: {
      reravor::ObjectBody(o, m, kVashmirTextured);
      // The glow layer goes over the finished body and is left out during the death action, while
      // the body itself is still drawn.
      if (!dying) {
        const float light = o.Type == 987 ? std::sin(t * 0.002f) + 0.5f : skin;
        BrightMesh(o, m, 0, 0, light, o.Type == 987 ? 32485 : 32486);
      }
      return true;
    }
    case 991:
      for (int mesh : {0, 1, 2}) MonsterMesh(o, m, mesh);
      // White light for the bright mesh only; the three meshes before it are drawn with the light
      // the model came in with.
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      BrightMesh(o, m, 3, 0, o.BlendMeshLight);
      return true;
    case 992:
      // A dying golem draws no body at all, since stones and pieces take its place. Returning true
      // still reports the model as handled, which keeps RenderObjectMesh from going on to its
      // other cases.
      if (dying) return true;
      MonsterMesh(o, m, 0);
      MonsterMesh(o, m, 1);
      BrightMesh(o, m, 0, 0, skin, 32487);
      BrightMesh(o, m, 1, 1, skin, 32488);
      BrightMeshU(o, m, 3, 3, 0.9f * o.BlendMeshLight, t * 0.001f);
      // Set after meshes 0, 1 and 3, so the tint reaches mesh 2 alone. That mesh also scrolls one
      // and a half times as fast as mesh 3.
      m.SetBodyLight(0.4f, 0.95f, 1.0f);
      BrightMeshU(o, m, 2, 2, 0.3f * o.BlendMeshLight, t * 0.0015f);
      return true;
    case 993:
      if (dying) return true;
      // Meshes 1 to 3 are laid down first, then drawn again as glows with their own textures. The
      // scrolling meshes 4 and 5 come last, each under a body light set just before it.
      for (int mesh : {1, 2, 3}) MonsterMesh(o, m, mesh);
      BrightMesh(o, m, 2, 2, skin, 32489);
      BrightMesh(o, m, 3, 3, skin, 32490);
      BrightMesh(o, m, 1, 1, skin, 32491);
      m.SetBodyLight(1.0f, 1.0f, 1.0f);
      BrightMesh(o, m, 0, 0, o.BlendMeshLight);
      m.SetBodyLight(1.0f, 0.1f, 1.0f);
      BrightMeshU(o, m, 4, 4, 0.9f * o.BlendMeshLight, t * 0.001f);
      m.SetBodyLight(0.7f, 0.4f, 1.0f);
      BrightMeshU(o, m, 5, 5, 0.7f * o.BlendMeshLight, t * 0.0015f);
      return true;
    default: return false;
  }
}

}  // namespace

// Reads the active world on each call, so the hooks follow a map change without being told of it.
bool IsVashmirWorld() {
  const int world = GetMapManager().WorldActive;
  return world == 80 || world == 81;
}

std::shared_ptr<BaseMap> CreateVashmirMap() { return std::shared_ptr<BaseMap>(new CGMVashmir1()); }

// Returns null both for a type without a row and when no character could be created, so a caller
// has to test the result.
CHARACTER* CGMVashmir1::CreateMonster(int type, int x, int y, int key) {
  const VashmirMonsterRow* row = nullptr;
  for (const VashmirMonsterRow& r : kVashmirMonsters)
    if (r.type == type) row = &r;
  if (row == nullptr) return nullptr;
  // The model is opened before the character that uses it is created.
  MonsterCreationServices().OpenMonsterModel(row->model - kVashmirModelBase);
  CHARACTER* c = CreateCharacter(key, row->model, x, y, 0.0f);
  if (c == nullptr) return nullptr;
  reravor::PresetName(*c, row->name);
  c->Object.Scale = row->scale;
  if (!row->breaksApart) return c;
  // Only the golems, models 992 and 993, get this far. Their timer starts at the 100 that
  // GolemDeath tests, and Break later moves it to 90.
  c->Object.AuxTimer = {100.0, 100.0};
  if (row->model == 993) {
    const float light[3] = {1.5f, 0.1f, 0.5f};
    GetEffectSpawner().SpawnJointLit(32223, c->Object.Position, c->Object.Position, c->Object.Angle, light, 24,
                                     &c->Object, 10.0f);
  }
  return c;
}

// Returning true stops at this map's own sounds, even when the chosen id is 0 and nothing plays.
// False is left for other worlds and for models without a row.
bool CGMVashmir1::PlayMonsterSound(OBJECT* object) {
  if (object == nullptr || !InRegion()) return false;
  OBJECT& o = *object;
  // Tested before the table lookup, so distance silences every object passed in, including models
  // that have no row.
  if (region::BeyondHero(o, kVashmirSoundReach)) return true;
  const VashmirSoundRow* row = nullptr;
  for (const VashmirSoundRow& r : kVashmirSounds)
    if (r.model == o.Type) row = &r;
  if (row == nullptr) return false;
  int id = 0;
  switch (o.CurrentAction) {
    case 2:
      // The two steps of the walk cycle have their own frame windows, 1 to 2 and 7 to 8; other
      // frames leave the id at 0 and stay silent.
      if (fort::FrameIn(o, 1.0f, 2.0f)) id = row->walk1;
      else if (fort::FrameIn(o, 7.0f, 8.0f)) id = row->walk2;
      break;
    case 3: id = row->attack3; break;
    case 4: id = row->attack4; break;
    case 5: id = row->hit; break;
    case 6: id = row->death; break;
    default: break;
  }
  if (id != 0) audio::PlaySoundEffect(id, nullptr, false);
  return true;
}

// Model 991 gets true whatever its action or frame, so its attack counts as handled even when
// nothing is spawned or no target is found.
bool CGMVashmir1::AttackEffect(CHARACTER* character, OBJECT* object, assets::BMD*) {
  if (character == nullptr || object == nullptr || !InRegion() || object->Type != 991) return false;
  OBJECT& o = *object;
  // The particles belong to action 4 and appear at the target, only while the animation is between
  // frames 3.5 and 4.5.
  if (o.CurrentAction != 4 || !fort::FrameWithin(o, 3.5f, 4.5f)) return true;
  OBJECT* target = fort::TargetObject(*character);
  if (target == nullptr) return true;
  const float smoke[3] = {0.4f, 0.9f, 0.6f};
  const float water[3] = {0.4f, 1.0f, 0.6f};
  for (int i = 0; i < 5; ++i) reravor::Fx().SpawnParticlePaced(32101, target->Position, target->Angle, smoke, 1, 1.0f);
  for (int i = 0; i < 2; ++i) reravor::Fx().SpawnParticlePaced(32301, target->Position, target->Angle, water, 0, 1.0f);
  return true;
}

void CGMVashmir1::UpdateMonsterMove(CHARACTER* character, OBJECT* object, assets::BMD* model) {
  if (character == nullptr || object == nullptr || model == nullptr) return;
  OBJECT& o = *object;
  const int action = o.CurrentAction;
  // Model 988 leaves a trail in both attacks over frames 0 to 9, model 991 only in action 3 over
  // frames 0 to 6; its action 4 is covered by AttackEffect.
  if (o.Type == 988 && (action == 3 || action == 4) && fort::FrameWithin(o, 0.0f, 9.0f)) {
    fort::SampledTrail(*character, o, *model, 10, 10.0f, {{56, 57, 0}}, {{1.0f, 1.2f, 1.2f}, 0});
  } else if (o.Type == 991 && action == 3 && fort::FrameWithin(o, 0.0f, 6.0f)) {
    model->SetBodyLight(2.0f, 2.0f, 2.0f);
    // Two bone pairs are each listed twice, with the last number running from 0 to 3 so that no
    // two trails share it.
    fort::SampledTrail(*character, o, *model, 10, 10.0f, {{156, 153, 0}, {149, 146, 1}, {156, 153, 2}, {149, 146, 3}},
                       {{1.0f, 0.05f, 0.0f}, 1});
  }
}

bool CGMVashmir1::UpdateMonsterVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr || !InRegion()) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  // One of eight steps from 0.2 to 0.9, used as glow strength. For model 986 a v of 0.5 gives the
  // light 0.5, 0.2, 0.1.
  const float v = static_cast<float>(client::Rand() % 8 + 2) * 0.1f;
  float p[3];
  switch (o.Type) {
    case 986:
    case 987: {
      const float light[3] = {v, 0.4f * v, 0.2f * v};
      region::Bone(m, o, o.Type == 986 ? 15 : 8, p);
      reravor::Fx().SpawnSprite(32002, p, o.Type == 986 ? 1.5f : 2.0f, light, &o, 0.0f, 0);
      return true;
    }
    case 989:
      if (o.CurrentAction == 2) region::WalkDust(o, true);
      return true;
    case 992:
      // The window is half a frame wide, which keeps the blow to a single moment of either attack.
      if ((o.CurrentAction == 3 || o.CurrentAction == 4) && fort::FrameIn(o, 12.5f, 13.0f)) CondraStrike(o, m);
      if (o.CurrentAction == 6) GolemDeath(o, m, 702, 6, 6, kCondraPieces, std::size(kCondraPieces));
      return true;
    case 993:
      // The glows stop with the death action, because the bones they sit on belong to a body that
      // is no longer drawn.
      if (o.CurrentAction == 6) GolemDeath(o, m, 724, 4, 4, kNarcondraPieces, std::size(kNarcondraPieces));
      else NarcondraGlow(o, m, v);
      return true;
    default: return false;
  }
}

bool CGMVashmir1::UpdateObject(OBJECT* object) {
  if (object == nullptr || !InRegion()) return false;
  OBJECT& o = *object;
  switch (o.Type) {
    case 113: {
      // Flickers between 0.3 and 0.6 on each update. A w of 0.5 lights the ground with 0.5, 0.3,
      // 0.1, the same warm tone at any strength.
      const float w = static_cast<float>(client::Rand() % 4 + 3) * 0.1f;
      reravor::GroundLight(o, w, 0.6f * w, 0.2f * w, 3);
      o.HiddenMesh = -2;
      return true;
    }
    case 114: case 115: case 116: case 118: o.HiddenMesh = -2; return true;
    default: return false;
  }
}

bool CGMVashmir1::RenderObjectVisual(OBJECT* object, assets::BMD* model) {
  if (object == nullptr || model == nullptr || !InRegion()) return false;
  OBJECT& o = *object;
  assets::BMD& m = *model;
  IEffectSpawner& fx = reravor::Fx();
  // Between 0 and 0.4. Taking the absolute value makes two pulses out of each sine wave, so the
  // glow touches zero and rises again about every 7854 units of world time.
  const float g = std::fabs(std::sin(reravor::WorldTime() * 0.0004f)) * 0.4f;
  float p[3];
  float light[3];
  switch (o.Type) {
    case 66:
      reravor::Set(light, 1.9f * g, 1.1f * g, 1.1f * g);
      // The two glows sit at bones 13 and 14 with mirrored z offsets, -6 and 6.
      PoseBone(m, o, 13, p, 10, 0, -6);
      fx.SpawnSprite(32118, p, 1.2f, light, nullptr, 0.0f, 0);
      PoseBone(m, o, 14, p, 10, 0, 6);
      fx.SpawnSprite(32118, p, 1.2f, light, nullptr, 0.0f, 0);
      return true;
    case 72: {
      reravor::Set(light, 1.3f * g, 1.3f * g, 1.9f * g);
      const float dim[3] = {0.15f, 0.15f, 0.15f};
      PoseBone(m, o, 11, p, 20, 0, 0);
      fx.SpawnSprite(32002, p, 2.0f, light, nullptr, 0.0f, 0);
      fx.SpawnSprite(32049, p, 1.5f, dim, nullptr, 0.0f, 0);
      PoseBone(m, o, 7, p, 20, 0, 0);
      fx.SpawnSprite(32049, p, 4.0f, light, nullptr, 0.0f, 0);
      fx.SpawnSprite(32049, p, 1.5f, dim, nullptr, 0.0f, 0);
      return true;
    }
    case 113: {
      reravor::Set(light, 1.0f, 0.2f, 0.0f);
      fx.SpawnSprite(32002, o.Position, 2.0f * o.Scale, light, nullptr, 0.0f, 0);
      // Each row is a particle type with its subtype, so one roll picks both: a pick of 1 gives
      // type 32371 with subtype 4.
      static constexpr int kFires[3][2] = {{32392, 0}, {32371, 4}, {32393, 0}};
      const int pick = client::Rand() % 3;
      fx.SpawnParticlePaced(kFires[pick][0], o.Position, o.Angle, kVashmirWhite, kFires[pick][1], o.Scale);
      return true;
    }
    case 114:
      if (client::Rand() % 3 == 0) {
        reravor::Set(light, 0.2f, 0.2f, 0.2f);
        fx.SpawnParticlePaced(32289, o.Position, o.Angle, light, 16, o.Scale);
      }
      return true;
    case 115:
      reravor::Set(light, 0.04f, 0.04f, 0.04f);
      if (o.HiddenMesh != -2)
        for (int i = 0; i < 20; ++i) fx.SpawnParticle(32146, o.Position, o.Angle, light, 0, o.Scale, &o);
      return true;
    case 116:
      // One roll decides for both particles, so they appear together in about one call of eight.
      if (client::Rand() % 8 == 0) {
        reravor::Set(light, 0.5f, 0.9f, 0.5f);
        fx.SpawnParticlePaced(32101, o.Position, o.Angle, light, 69, o.Scale);
        fx.SpawnParticlePaced(32101, o.Position, o.Angle, o.Light, 13, 2.0f * o.Scale, &o);
      }
      return true;
    case 118:
      reravor::Set(light, 0.27f, 0.2f, 0.1f);
      if (o.HiddenMesh != -2)
        for (int i = 0; i < 4; ++i) fx.SpawnParticlePaced(32146, o.Position, o.Angle, light, 0, o.Scale, &o);
      return true;
    default: return false;
  }
}

bool CGMVashmir1::RenderObjectMesh(OBJECT* object, assets::BMD* model, int) {
  if (object == nullptr || model == nullptr || !InRegion()) return false;
  OBJECT& o = *object;
  // Monsters come first because DrawMonster knows them by model; only what it declines is tested
  // as a map object.
  if (DrawMonster(o, *model)) return true;
  // At the end of its animation object 66 picks the next one: action 1 once in ten times on
  // average, otherwise action 0.
  if (o.Type == 66 && o.AnimationFrame >= 19.0f) SetObjectAction(o, client::Rand() % 10 == 0 ? 1 : 0, 1);
  if (!IsAfterPassObject(o.Type)) return false;
  // Nothing is drawn here. The mark asks for the after pass, and true holds back the normal
  // drawing so the object does not appear twice.
  o.DrawAfter = 1;
  return true;
}

void CGMVashmir1::RenderObjectAfter(OBJECT* object, assets::BMD* model, int) {
  if (object == nullptr || model == nullptr || !InRegion()) return;
  DrawObjectAfter(*object, *model);
}

void CGMVashmir1::ObjectAmbientSound(OBJECT* object) {
  if (object == nullptr) return;
  if (object->Type == 58 || object->Type == 66) audio::PlaySoundEffect(kInsectSound, object, false);
}

// Each track is started or stopped on its own, so going from world 80 to 81 stops the first and
// starts the second in the same call. There is no early return outside the region, since that is
// where both have to be stopped.
void CGMVashmir1::PlayBackgroundMusic() {
  const int world = GetMapManager().WorldActive;
  if (world == 80) audio::PlayMusicTrack(kTrackA, false, false);
  else audio::StopMusicTrack(kTrackA, false);
  if (world == 81) audio::PlayMusicTrack(kTrackB, false, false);
  else audio::StopMusicTrack(kTrackB, false);
}

void CGMVashmir1::RenderFogLayer() {
  if (!IsVashmirWorld()) return;
  // The blend mode is set before the layer, so the haze adds light to the finished view instead of
  // covering it.
  client::graphics::EnableBlendAdditive();
  // The moving value climbs from 0 to just under 400 over 100000 units of world time and then
  // starts again.
  custom_maps::ScreenLayer(kFogLayer, 0.3f, 0.3f, 0.25f, reravor::TimeMod(100000) * 0.004f, 3.0f, 2.0f);
}

}  // namespace qx::world
