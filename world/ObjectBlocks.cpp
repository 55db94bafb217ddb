/*
 * Owns the placed map objects, kept in doubly linked block lists, and decides which are drawn late
 * or kept visible. Creation spawns the object into a block, then adds effects, an interactive slot
 * and world setup; removal unlinks it, clears its slots and deletes it. Interactive slots only
 * borrow pointers, so objects must leave through RemoveObjectFromBlock. Visibility works from
 * tables keyed by base world and object type, with a few tests supplied from outside.
 */
#include "world/ObjectBlocks.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/ClientLogWrite.h"
#include "world/CustomMapTable.h"
#include "world/EffectSpawner.h"
#include "world/RuntimeSystems.h"
#include "world/TerrainCamera.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainGrid.h"
#include "world/WorldObjectFile.h"
#include "world/character/CharacterRecords.h"
#include "world/maps/MapProcess.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {

ObjectBlock ObjectBlocks[kObjectBlockCount];
InteractiveObjectSlot InteractiveObjects[kInteractiveObjectCount];

namespace {

std::vector<ObjectSetupHook> g_setupHooks;
// Only hooks with an index below this count can end the setup chain by returning true.
size_t g_leadingHooks = 2;
ObjectVisibilityWorldTests g_worldTests;

constexpr int kSkyPlaneWorld = 132;
constexpr int kSkyPlaneType = 30;

// The listed worlds skip both the registered hooks and the world module chain.
bool RunsSetupHooks(int world) {
  switch (world) {
    case 0: case 1: case 2: case 3: case 7: case 8: case 55:
      return false;
    default:
      return true;
  }
}

void SpawnRequests(const std::vector<ObjectEffectRequest>& requests, OBJECT* object) {
  for (const ObjectEffectRequest& r : requests)
    GetEffectSpawner().SpawnEffect(r.EffectType, r.Position, r.Angle, r.Light, r.SubType,
                                   r.Attach != 0 ? object : nullptr);
}

bool InList(const OBJECT* object, const ObjectBlock& block) {
  for (const OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock)
    if (o == object) return true;
  return false;
}

// A closed range of object types (one type when lo == hi).
struct TypeRange {
  int Lo;
  int Hi;
  // The implicit conversion lets lists mix bare types and ranges. Brace depth matters: {33, 54} as
  // a whole list is two single values, while {{123, 127}} is one range.
  constexpr TypeRange(int type) : Lo(type), Hi(type) {}  // NOLINT: single types read best bare
  constexpr TypeRange(int lo, int hi) : Lo(lo), Hi(hi) {}
};
using TypeList = std::initializer_list<TypeRange>;

bool Holds(TypeList list, int value) {
  for (const TypeRange& r : list)
    if (value >= r.Lo && value <= r.Hi) return true;
  return false;
}

// Stands for the object's own CullRadius. NaN compares unequal even to itself, so it has to be
// detected with isnan.
constexpr float kOwnMargin = std::numeric_limits<float>::quiet_NaN();

// Positions are scaled by 0.01 for the frustum test, so 12800 becomes 128.
bool InView(const OBJECT& o, float margin) {
  return TestTerrainFrustum2D(o.Position[0] * 0.01f, o.Position[1] * 0.01f, std::isnan(margin) ? o.CullRadius : margin);
}

struct LateRule {
  TypeList Kinds;
  TypeList Types;
  float Margin;
};

// The first row matching both kind and type decides, so a new row must not be placed behind a
// broader one that already covers it.
const LateRule kLateRules[] = {
    {{3}, {19}, -600.0f},
    {{33, 54}, {25, 41}, -600.0f},
    {{51}, {89}, -400.0f},
    {{57, 58}, {76}, -600.0f},
    {{63, 82}, {16, 67, 68}, kOwnMargin},
    {{91, 92}, {27, 60, 61, 62}, kOwnMargin},
    {{110, 111}, {6, 17, 150}, kOwnMargin},
    {{112}, {43, 51, 75, 81, 87, 114, 153, 155}, kOwnMargin},
    {{113}, {106}, kOwnMargin},
    {{122}, {88}, kOwnMargin},
    {{{123, 127}}, {134}, kOwnMargin},
    {{{128, 130}}, {23, 40, 41, 44}, kOwnMargin},
    {{131}, {106, 178}, kOwnMargin},
};

// kLiveAndView wants Live to be exactly 1, while kLive accepts anything but 0.
enum class Shown { kAlways, kView, kLiveAndView, kLive };
struct VisibleRule {
  TypeList Kinds;
  TypeList Types;
  Shown When;
  float Margin = kOwnMargin;
};

const VisibleRule kVisibleRules[] = {
    {{0}, {55, 60}, Shown::kAlways},
    {{2}, {122, 123}, Shown::kView},
    {{33}, {33, 35}, Shown::kAlways},
    {{37}, {56, 85}, Shown::kView},
    {{51, 77, 78}, {{4, 14}, 57, 87, 88, 91, 115, 126, 129, 166, 167}, Shown::kLiveAndView, -400.0f},
    {{57, 58}, {30, 31}, Shown::kView, -600.0f},
    {{74}, {98, 129}, Shown::kAlways},
    {{91, 92}, {27, 29, 60}, Shown::kView},
    {{100, 101}, {20, 29, {33, 35}, 39, {54, 56}, 96, 97}, Shown::kView},
    {{110, 111}, {0, 6, 8, 9, 11, 12, 19, 28, {35, 38}, 60, 64, 154}, Shown::kView},
    {{112}, {10, 18, 22, 26, 29, 31, 34, 37, 60, 65, 84, 97, 98, 106, 114, 126, 127, 137, {152, 154}},
     Shown::kLiveAndView},
    {{113}, {{0, 3}, 7, 8, 10, 11, 23, 33, 51, 52, 70, 71, 78, 80, 84, 85, 99, 102, 106, 115, 118, 128, 130, 133,
             146, 150, 157, 159},
     Shown::kView},
    {{122}, {{0, 3}, 8, 9, {14, 17}, 19, 27, 30, 33, 36, {48, 51}, 53, 58, 61, 63, 64, 68, 74, 75, 78, 88,
             {92, 95}, 100, 103, 105, {109, 111}, 113, 116, 117, 124, {131, 133}, 173, 174},
     Shown::kView},
    {{131}, {0, 2, 3, 5, 8, 10, 12, 22, 25, 26, 28, 34, 38, 39, 44, 45, 50, {59, 61}, 63, 67, 70, 75, 78,
             {82, 85}, 88, 95, 96, 98, 106, 114, {119, 121}, 127, 128, 131, 133, 141, 152, 154, 155, 172, 173},
     Shown::kView},
    {{132}, {30}, Shown::kLive},
    {{133}, {{1, 3}, 5, 7, 8, 10, 11, 16, 17, 22, 23, {29, 31}, 61, {64, 67}, 75, 80, 81, 115, 126, 128, 129,
             133, 136, 137, 145, 148, 157, 172},
     Shown::kLiveAndView},
};

const TypeList kKind123Types = {0, 1, 23, 35, 37, {43, 45}, 64, 79, 81, 85, 93, 96, 103, 107, 111, 125, 134,
                                145, 154, 158};
const TypeList kKind128Types = {1, {4, 20}, {24, 36}, 42, 45, 49, 51, 52, {56, 58}, 60, {62, 71}};

// The rules are keyed by the base world, so a custom map shares the rows of the map it is based
// on.
int MapKind() { return CustomMapTable::Instance().GetBaseWorld(GetMapManager().WorldActive); }

// A test that is not registered counts as no.
bool Ask(const std::function<bool()>& test) { return test && test(); }

// One step can pass 1 before the next call clamps it: 0.99 goes to 1.02, then to 1.0.
void GrowToOne(float& value) { value = value >= 1.0f ? 1.0f : value + 0.03f; }

// The fading ruins: near objects fade in, far ones vanish at once. Returns
// true when the object is kept in view.
bool FadeRuinObject(OBJECT& o) {
  const auto& camera = GetTerrainCameraState().position;
  // Only the horizontal distance counts; height is ignored.
  const float d = std::hypot(camera[0] - o.Position[0], camera[1] - o.Position[1]);
  // These types stay up to 4000 away, the other types up to 200 only to 2000. Both need the object
  // in view.
  if (Holds({{122, 124}, 126, 127, 129, 159}, o.Type) && InView(o, -500.0f) && d < 4000.0f) {
    GrowToOne(o.BlendMeshLight);
    GrowToOne(o.AlphaTarget);
    return true;
  }
  if (o.Type <= 200 && InView(o, -500.0f) && d < 2000.0f) {
    GrowToOne(o.AlphaTarget);
    return true;
  }
  // An object that is near but out of view keeps its values; only distance resets them. The check
  // on AlphaTarget makes the reset happen once until the object fades in again.
  if (o.AlphaTarget != 0.0f && d > 2000.0f) {
    o.BlendMeshLight = 0.0f;
    o.Alpha = 0.0f;
    o.AlphaTarget = 0.0f;
  }
  return false;
}

bool CommonVisibility(const OBJECT& o, int kind) {
  const int t = o.Type;
  if (Ask(g_worldTests.IsSkyLikeStage) && (t == 0 || t == 522)) return true;
  if (Ask(g_worldTests.IsPkFieldWorld) && Holds({16, 67, 68, 69}, t) && InView(o, -600.0f)) return true;
  if (Ask(g_worldTests.IsDoppelGanger2World) && Holds({16, 67, 68}, t) && InView(o, -600.0f)) return true;
  // For these kinds the object's size limit replaces a type list: a CullRadius above 400 does not
  // qualify.
  if (kind >= 116 && kind <= 120 && o.CullRadius <= 400.0f && InView(o, kOwnMargin)) return true;
  if (kind >= 123 && kind <= 127 && Holds(kKind123Types, t) && InView(o, kOwnMargin)) return true;
  if (kind >= 128 && kind <= 130 && o.Live && Holds(kKind128Types, t) && InView(o, kOwnMargin)) return true;
  return false;
}

bool IsFinite3(const std::array<float, 3>& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

// Replaces the whole hook list; the order given is the order they run in.
void SetObjectSetupHooks(std::vector<ObjectSetupHook> hooks, size_t leadingHooks) {
  g_setupHooks = std::move(hooks);
  g_leadingHooks = leadingHooks;
}

void SetObjectVisibilityWorldTests(ObjectVisibilityWorldTests tests) { g_worldTests = std::move(tests); }

bool ObjectVisibilityWorldTestsRegistered() {
  return g_worldTests.IsSkyLikeStage && g_worldTests.IsPkFieldWorld && g_worldTests.IsDoppelGanger2World;
}

// Returns null when nothing was spawned. The object belongs to its block, so the caller must not
// delete it.
OBJECT* CreateObject(int type, const float position[3], const float angle[3], float scale) {
  const int world = GetMapManager().WorldActive;
  ObjectSpawnPlan plan;
  OBJECT* object = SpawnMapObject(ObjectBlocks, kObjectBlockCount, type, position, angle, scale,
                                  {world, CurrentTerrainScene()}, plan);
  if (object == nullptr) return nullptr;
  // Runs after the spawn, so these values win over the caller's height, z angle and scale.
  // ObjectAnimation later moves this plane along with the hero.
  if (world == kSkyPlaneWorld && type == kSkyPlaneType) {
    object->Position[2] = -450.0f;
    object->Distance = -3000.0f;
    object->Scale = 3.25f;
    object->Angle[2] = 0.0f;
    object->CullRadius = -30000.0f;
  }
  SpawnRequests(plan.SceneEffects, object);
  if (plan.Interactive) RegisterInteractiveObject(object);
  SpawnRequests(plan.WorldEffects, object);
  // With two leading hooks, true from hook 0 or 1 stops the later hooks and the module chain,
  // while true from hook 2 is ignored. Empty hooks are skipped.
  if (RunsSetupHooks(world)) {
    bool ended = false;
    for (size_t i = 0; i < g_setupHooks.size() && !ended; ++i)
      ended = g_setupHooks[i] && g_setupHooks[i](*object) && i < g_leadingHooks;
    // The world modules in their order and the map registry close the chain.
    if (!ended) ChainSetupObject(*object);
  }
  return object;
}

OBJECT* CreateObjectFromRecord(const WorldObjectRecord& record, bool ownLight) {
  // Non-finite numbers are refused before anything is created, because they would carry into the
  // position and view calculations.
  if (!IsFinite3(record.Position) || !IsFinite3(record.Angle) || !std::isfinite(record.Scale)) {
    ClientLogWrite("[Objects] type %d: position, angle or scale is not a number; skipped\r\n",
                        static_cast<int>(record.Type));
    return nullptr;
  }
  OBJECT* object = CreateObject(record.Type, record.Position.data(), record.Angle.data(), record.Scale);
  // Applied after CreateObject so that the record's light wins over what the setup hooks chose.
  // LightEnable is taken even when the record has no colour.
  if (object != nullptr && ownLight) {
    object->LightEnable = record.LightEnable;
    if (record.HasLight)
      for (int i = 0; i < 3; ++i) object->Light[i] = record.Light[i];
  }
  return object;
}

// Takes the first free slot. When all are used the object goes unregistered without a message, and
// an object passed twice takes two slots.
void RegisterInteractiveObject(OBJECT* object) {
  for (InteractiveObjectSlot& slot : InteractiveObjects) {
    if (slot.Used) continue;
    slot.Used = 1;
    slot.Object = object;
    return;
  }
}

void RemoveObjectFromBlock(OBJECT* object, ObjectBlock& block) {
  if (object == nullptr) return;
  // Unlinking an object through a block that does not hold it would tear
  // both lists apart.
  const bool atEnds = object == block.Tail || object == block.Head;
  // An object at either end is accepted at once; only one in the middle costs a walk of the list.
  if (!atEnds && !InList(object, block)) {
    ClientLogWrite("[Objects] type %d is not in the block it is removed from\r\n", object->Type);
    return;
  }
  OBJECT* next = object->NextInBlock;
  OBJECT* prev = object->Prev;
  // A missing neighbour means the object was at that end, so the block's own pointer moves
  // instead.
  if (prev != nullptr) prev->NextInBlock = next;
  else block.Head = next;
  if (next != nullptr) next->Prev = prev;
  else block.Tail = prev;
  // All slots are searched because an object may hold several, and none may point at it after the
  // delete.
  for (InteractiveObjectSlot& slot : InteractiveObjects) {
    if (slot.Object != object) continue;
    slot.Used = 0;
    slot.Object = nullptr;
  }
  delete object;
}

// Removing from the tail moves Tail back one object each time, so the loop ends with an empty list
// and the membership walk is never needed.
void ClearObjectBlocks() {
  for (ObjectBlock& block : ObjectBlocks) {
    while (block.Tail != nullptr) RemoveObjectFromBlock(block.Tail, block);
    block.Head = block.Tail = nullptr;
  }
  for (InteractiveObjectSlot& slot : InteractiveObjects) slot = {};
}

bool IsObjectDrawnLate(const OBJECT& object) {
  const int kind = MapKind();
  // Type 6 is late even out of view; other types of this kind need their own DrawLate flag and
  // must be in view.
  if (kind == 133) return object.Type == 6 || (object.DrawLate && InView(object, kOwnMargin));
  for (const LateRule& rule : kLateRules) {
    // A matching row gives the final answer, so an object out of view is not tried against later
    // rows.
    if (Holds(rule.Kinds, kind) && Holds(rule.Types, object.Type)) return InView(object, rule.Margin);
  }
  return false;
}

bool IsObjectForcedVisible(OBJECT& object) {
  const int kind = MapKind();
  if (kind == 73) {
    // This call also advances the fade, so asking more often makes ruins appear faster. This is
    // why the object is not const.
    if (FadeRuinObject(object)) return true;
  } else {
    // For kind 51, type 10 falls in the range 4 to 14, so it needs Live 1 and a view test with
    // margin -400.
    for (const VisibleRule& rule : kVisibleRules) {
      if (!Holds(rule.Kinds, kind) || !Holds(rule.Types, object.Type)) continue;
      bool shown = false;
      switch (rule.When) {
        case Shown::kAlways:
          shown = true;
          break;
        case Shown::kView:
          shown = InView(object, rule.Margin);
          break;
        case Shown::kLiveAndView:
          shown = object.Live == 1 && InView(object, rule.Margin);
          break;
        case Shown::kLive:
          shown = object.Live != 0;
          break;
      }
      if (shown) return true;
      // Only the first matching row is tried, but a failed row still leaves CommonVisibility to
      // say yes.
      break;
    }
  }
  return CommonVisibility(object, kind);
}

}  // namespace qx::world
