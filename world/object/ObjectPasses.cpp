/*
 * Draws the placed objects of the map, their second pass, the ghost copies of objects and weapons,
 * and the items on the ground. RenderObjects walks the blocks, culls and draws, and notes which
 * objects need the after pass; RenderObjectsAfter then works from that list if world and stage
 * still match, or walks the blocks again. The list, the tick counter and the table of random
 * numbers are shared file state. The list holds plain pointers, so its objects must outlive the
 * after pass.
 */
#include "world/object/ObjectPasses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/FrameClock.h"
#include "assets/BoneAnimation.h"
#include "graphics/ModelBatch.h"
#include "graphics/WorldScreenProjection.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/CustomMapTable.h"
#include "world/DroppedItems.h"
#include "world/ObjectAnimation.h"
#include "world/ObjectBlocks.h"
#include "world/ObjectFallSequence.h"
#include "world/ObjectRenderer.h"
#include "world/RuntimeSystems.h"
#include "world/RuzoruWorlds.h"
#include "world/TerrainFrustum.h"
#include "world/TerrainLight.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/ItemAttributes.h"
#include "world/mesh/PhysicsManager.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"
#include "world/object/PartObject.h"

namespace qx::world {

// Nonzero lets hidden blocks through. The main pass still culls each object by its own frustum
// test, while the after pass then ignores a failed object test as well.
uint8_t DrawAllObjects = 0;
uint8_t ShowHiddenObjects = 0;

namespace {

ObjectAfterList g_afterList;
int g_objectTicks = 0;
int g_randomTable[100];
bool g_randomTableFilled = false;

// A world that the custom table does not map (-1) is its own base.
int BaseWorld() {
  const int world = GetMapManager().WorldActive;
  const int base = CustomMapTable::Instance().GetBaseWorld(world);
  return base == -1 ? world : base;
}

bool SkyStage() { return CharacterNeighbours().IsSkyLikeStage(); }

// The counter wraps before it counts, so it runs from 0 to 41. Both passes call this, so a tick
// frame that runs both counts twice.
void AdvanceObjectTicks() {
  if (g_objectTicks > 40) g_objectTicks = 0;
  if (client::GetFrameTiming().logicTick) ++g_objectTicks;
}

bool TestObject(const OBJECT& o, float margin) {
  return TestTerrainFrustum2D(o.Position[0] / 100.0f, o.Position[1] / 100.0f, margin);
}

// Blocks are 16 cells wide and the test takes the centre: block 2 is tested at cell 40.
bool TestBlock(int bx, int by, float margin) {
  return TestTerrainFrustum2D(static_cast<float>(16 * bx + 8), static_cast<float>(16 * by + 8), margin);
}

// A model batch for a whole pass when batching is on.
class PassBatch {
 public:
  // The setting is read once, so that a change during the pass cannot leave a batch begun but not
  // ended.
  PassBatch() : on_(client::graphics::IsModelBatchObjectsEnabled()) {
    if (on_) assets::GetMeshDrawTarget().BeginBatch();
  }
  ~PassBatch() {
    if (on_) assets::GetMeshDrawTarget().EndBatch();
  }
  PassBatch(const PassBatch&) = delete;
  PassBatch& operator=(const PassBatch&) = delete;

 private:
  bool on_;
};

bool TakesAfterPass(const OBJECT& o) {
  return o.Live != 0 && (PartDrawServices().IsAfterPassObject(o) || o.DrawAfter != 0);
}

void DrawObjectAndVisual(OBJECT& o, int base) {
  // RenderObjects has already drawn these with the depth test off; only their visual remains.
  if (!(base == 132 && o.Type == 30)) AnimateAndRenderObject(o, 0, 0, 0);
  PartDrawServices().RenderObjectVisual(o);
}

bool AfterPassWorld(int w) {
  return (w >= 37 && w <= 42) || (w >= 45 && w <= 51) || w == 56 || w == 57 || w == 58 || w == 63 ||
         (w >= 65 && w <= 68) || (w >= 77 && w <= 81) || (w >= 91 && w <= 94) || (w >= 110 && w <= 113) ||
         (w >= 122 && w <= 133);
}

// One object of the after pass (step 4's rules); visibleBlock is the block's
// visible byte in the block walk, true in the list walk.
void AfterPassObject(OBJECT& o, int base, bool visibleBlock) {
  // These are drawn whatever the frustum test says; it only updates Visible.
  if (PartDrawServices().IsAfterPassObject(o)) {
    o.Visible = TestObject(o, o.CullRadius) ? 1 : 0;
    RenderObjectAfter(o, 0, 0, 0);
    return;
  }
  // The list takes in any nonzero DrawAfter, but only the value 1 is drawn.
  if (o.DrawAfter != 1) return;
  if (!visibleBlock && DrawAllObjects == 0) return;
  o.Visible = TestObject(o, o.CullRadius) ? 1 : 0;
  if (o.Visible == 0 && DrawAllObjects == 0) return;
  if (base == 2 && o.Type == 100) {
    IPartDrawServices& services = PartDrawServices();
    const int needed = services.HeroIsThreeStageClass() ? 53 : 80;
    if (services.HeroLevel() < needed) return;
  }
  RenderObjectAfter(o, 0, 0, 0);
}

constexpr float kPixelLimit = 32767.0f;

// A point behind or beside the camera has no finite projection (and a huge
// one would not fit the 16-bit pixel values): it is stored off screen.
void StoreNamePoint(DroppedItem& item, const float point[3]) {
  float fx = 0.0f;
  float fy = 0.0f;
  client::graphics::WorldToScreenPixelF(point, fx, fy);
  if (!std::isfinite(fx) || !std::isfinite(fy) || std::fabs(fx) > kPixelLimit || std::fabs(fy) > kPixelLimit) {
    item.NameScreenX = item.NameScreenY = INT16_MIN;
    return;
  }
  int x = 0;
  int y = 0;
  client::graphics::WorldToScreenPixel(point, x, y);
  item.NameScreenX = static_cast<int16_t>(std::clamp(x, -32768, 32767));
  item.NameScreenY = static_cast<int16_t>(std::clamp(y, -32768, 32767));
}

}  // namespace

// Filled on first request and then stable until RefillObjectRandomTable, which rewrites it in
// place, so the pointer stays good.
const int* ObjectRandomTable() {
  if (!g_randomTableFilled) RefillObjectRandomTable();
  return g_randomTable;
}

void RefillObjectRandomTable() {
  for (int& value : g_randomTable) value = client::Rand();
  g_randomTableFilled = true;
}

const ObjectAfterList& GetObjectAfterList() { return g_afterList; }
int ObjectTickCounter() { return g_objectTicks; }

void RenderObjects() {
  const double t = client::WorldTimeMs;
  const int base = BaseWorld();
  IPartDrawServices& services = PartDrawServices();
  services.UpdateFlameEmitterRegistry(base, t);
  if (base == 132) {
    assets::GetMeshDrawTarget().SetDepthTest(false);
    // Type 30 of world 132 goes ahead of all other objects and without culling. The depth test is
    // put back on before the pass batch starts.
    for (const ObjectBlock& block : ObjectBlocks)
      for (OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock)
        if (o->Live != 0 && o->Type == 30) AnimateAndRenderObject(*o, 0, 0, 0);
    assets::GetMeshDrawTarget().SetDepthTest(true);
  }
  const PassBatch batch;
  g_afterList.objects.clear();
  // Stays false until the walk is finished, so a partly filled list is never used.
  g_afterList.complete = false;
  g_afterList.baseWorld = base;
  g_afterList.skyStage = SkyStage();
  const float m0 = (base == 10 || base == 132) ? -10.0f : 0.0f;
  AdvanceObjectTicks();
  const float blockMargin = (base >= 134 && base <= 136) ? -300.0f : base == 137 ? -200.0f : -180.0f;
  for (int bx = 0; bx < kObjectBlocksPerSide; ++bx) {
    for (int by = 0; by < kObjectBlocksPerSide; ++by) {
      ObjectBlock& block = ObjectBlocks[bx * kObjectBlocksPerSide + by];
      block.Visible = TestBlock(bx, by, blockMargin) ? 1 : 0;
      const bool blockShown = block.Visible != 0 || DrawAllObjects != 0;
      for (OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) {
        // Drawn without a block, Live or frustum test; Visible is refreshed only for a live object
        // in a shown block, and is otherwise not touched here.
        if (services.IsAlwaysDrawnObject(*o)) {
          DrawObjectAndVisual(*o, base);
          if (TakesAfterPass(*o)) g_afterList.objects.push_back(o);
          if (blockShown && o->Live != 0) o->Visible = TestObject(*o, m0 + o->CullRadius) ? 1 : 0;
          continue;
        }
        if (!blockShown || o->Live == 0) continue;
        o->Visible = TestObject(*o, m0 + o->CullRadius) ? 1 : 0;
        if (o->Visible == 0) continue;
        DrawObjectAndVisual(*o, base);
        if (TakesAfterPass(*o)) g_afterList.objects.push_back(o);
      }
    }
  }
  g_afterList.complete = true;
}

void RenderObjectsAfter() {
  const PassBatch batch;
  const int base = BaseWorld();
  if (!AfterPassWorld(base)) return;
  AdvanceObjectTicks();
  const bool sky = SkyStage();
  const bool skyOf39 = base == 39 && sky;
  // Reusing the list saves a second walk, but it was gathered under one base world and stage; if
  // either differs, the blocks are walked again.
  if (g_afterList.complete && g_afterList.baseWorld == base && g_afterList.skyStage == sky) {
    for (OBJECT* o : g_afterList.objects) {
      if (o == nullptr || o->Live == 0) continue;
      // In the sky stage of world 39 only type 524 is drawn, and without a visibility test.
      if (skyOf39) {
        if (o->Type == 524) RenderObjectAfter(*o, 0, 0, 0);
        continue;
      }
      AfterPassObject(*o, base, true);
    }
    return;
  }
  const float blockMargin = base == 134 ? -300.0f : -180.0f;
  for (int bx = 0; bx < kObjectBlocksPerSide; ++bx) {
    for (int by = 0; by < kObjectBlocksPerSide; ++by) {
      ObjectBlock& block = ObjectBlocks[bx * kObjectBlocksPerSide + by];
      block.Visible = TestBlock(bx, by, blockMargin) ? 1 : 0;
      for (OBJECT* o = block.Head; o != nullptr; o = o->NextInBlock) {
        if (o->Live == 0) continue;
        if (skyOf39) {
          if (o->Type == 524) RenderObjectAfter(*o, 0, 0, 0);
          continue;
        }
        AfterPassObject(*o, base, block.Visible != 0);
      }
    }
  }
}

// Returns 0 once the hooks have run, 1 when AnimateObject declines, and 2 when the model is not
// loaded or HiddenMesh is -2 while ShowHiddenObjects is off.
int RenderObjectAfter(OBJECT& o, int a, int b, int c) {
  if (!AnimateObject(o, a, b)) return 1;
  (void)c;
  assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr) return 2;
  if (o.HiddenMesh == -2 && ShowHiddenObjects == 0) return 2;
  partdraw::BatchScope batch;
  PartDrawServices().RunObjectAfterHooks(o, *model);
  return 0;
}

// The oldest and faintest ghost comes first, the object itself last. Ghosts at or before frame 0
// are left out: at frame 1.0 only the one at 0.3 is drawn. Alpha ends at 1.0, whatever it was on
// entry.
void RenderObjectGhosts(OBJECT& o, int a, int b) {
  const float f = o.AnimationFrame;
  if (f - 1.4f > 0.0f) {
    o.Alpha = 0.2f;
    o.AnimationFrame = f - 1.4f;
    AnimateAndRenderObject(o, a, b, 0);
  }
  if (f - 0.7f > 0.0f) {
    o.Alpha = 0.6f;
    o.AnimationFrame = f - 0.7f;
    AnimateAndRenderObject(o, a, b, 0);
  }
  o.Alpha = 1.0f;
  o.AnimationFrame = f;
  AnimateAndRenderObject(o, a, b, 0);
}

void RenderWeaponAfterimage(CHARACTER& character, _PART_t& part, bool translate, int glowMode, float c, float d) {
  OBJECT& o = character.Object;
  const assets::BMD* model = FindLoadedModel(o.Type);
  if (model == nullptr || model->NumActions <= 0 || o.CurrentAction >= model->NumActions) return;
  const int k = model->Actions[o.CurrentAction].NumKeys;
  if (k <= 0) return;
  const float f = o.AnimationFrame;
  float p[3] = {o.Position[0], o.Position[1], o.Position[2]};
  // Sets frame and alpha, and for a ghost places the object on the line from TrailOrigin to p:
  // with 10 keys, frame 5 lies halfway. It reads the saved p, as o.Position may already hold the
  // place of the previous ghost. If CalcObjectAnimation declines, nothing is drawn.
  const auto drawAt = [&](float frame, float alpha, bool moved) {
    o.AnimationFrame = frame;
    o.Alpha = alpha;
    if (moved)
      for (int i = 0; i < 3; ++i) o.Position[i] = o.TrailOrigin[i] + (p[i] - o.TrailOrigin[i]) * frame / k;
    if (!CalcObjectAnimation(o, translate ? 1 : 0)) return;
    RenderPartObject(o, part.Type, &part, character.PartLight, o.Alpha, part.Level * 8, part.ExcellentOption,
                     part.AncientOption, false, false, translate, glowMode, 2);
  };
  if (f - c > 0.0f) drawAt(f - c, 0.3f, true);
  if (f - d > 0.0f) drawAt(f - d, 0.5f, true);
  // The real draw runs last and unmoved, so the object is left with its own position and frame and
  // an alpha of 1.0.
  for (int i = 0; i < 3; ++i) o.Position[i] = p[i];
  drawAt(f, 1.0f, false);
}

void RenderDroppedItems() {
  const double t = client::WorldTimeMs;
  const int world = GetMapManager().WorldActive;
  const bool bobbing = world == 10 || (world == 39 && SkyStage());
  const bool ruzoru = IsRuzoruWorld(world);
  const int* R = ObjectRandomTable();
  for (int i = 0; i < kMaxDroppedItems; ++i) {
    DroppedItem* item = GetDroppedItem(i);
    OBJECT& o = item->Object;
    if (o.Live == 0) continue;
    o.Visible = TestFrustum(o.Position, 200.0f, 0.0f) ? 1 : 0;
    if (o.Visible == 0) continue;
    int modelNumber = o.Type;
    // Types 4888 to 7447 are posed with the player model, and type 8484 picks its model by the
    // level bits 0x78: 0 gives 9522, 0x10 gives 9523, others keep 8484.
    if (o.Type >= 4888 && o.Type <= 7447) modelNumber = MODEL_PLAYER;
    else if (o.Type == 8484 && (item->Item.Level & 0x78) == 0) modelNumber = 9522;
    else if (o.Type == 8484 && (item->Item.Level & 0x78) == 0x10) modelNumber = 9523;
    assets::BMD* model = FindLoadedModel(modelNumber);
    if (model == nullptr) continue;
    assets::BMD& m = *model;
    m.CurrentAction = 0;
    m.SkinVariant = static_cast<int8_t>(Hero != nullptr ? Hero->GetBaseClass() : 0);
    m.CurrentAction = o.CurrentAction;
    std::copy(o.Position, o.Position + 3, m.BodyOrigin);
    float height = 0.0f;
    if (o.Type >= 4888 && o.Type <= 5399) height = -160.0f;
    else if (o.Type >= 5400 && o.Type <= 5911) height = -100.0f;
    else if (o.Type >= 5912 && o.Type <= 6423) height = -50.0f;
    else if (o.Type >= 6424 && o.Type <= 6935) height = -70.0f;
    m.RootHeight = height;
    // The bones stay in model space: the part draw moves the posed vertices to BodyOrigin.
    assets::Animation(m, assets::SharedBoneBuffer, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle,
                      o.HeadTurn, false, false);
    float light[3];
    GetTerrainLight(o.Position[0], o.Position[1], light);
    for (int k = 0; k < 3; ++k) light[k] += o.Light[k];
    const float saved[3] = {o.Position[0], o.Position[1], o.Position[2]};
    const int level = item->Item.Level;
    const int first = item->Item.ExcellentOption;
    const int second = item->Item.AncientOption;
    if (o.Type == 8487) {
      // Draws a pile of five copies within 25 units of the item. Angle and distance come from the
      // random table by item slot and copy, so the pile lies still until the table is refilled.
      // The item itself is drawn once more below.
      for (int k = 0; k < 5; ++k) {
        const float angle = static_cast<float>(R[(20 * i + 1 + k) % 100] % 360) * 3.14159265f / 180.0f;
        const float distance = static_cast<float>(R[(i + 1 + k) % 100] % 26);
        o.Position[0] = saved[0] + std::cos(angle) * distance;
        o.Position[1] = saved[1] + std::sin(angle) * distance;
        RenderPartObject(o, o.Type, nullptr, light, o.Alpha, level, first, second, true, true, true, 0, 2);
      }
      std::copy(saved, saved + 3, o.Position);
    } else if (o.Type == 7498 || world::CGMPhysicsManager::GetInstance().FindCape(o.Type, true)) {
      light[0] = light[1] = light[2] = 1.0f;
    }
    if (bobbing) {
      // Slot times 1237 ms shifts each item's phase, so that neighbours do not bob together; the
      // height swings 10 units either way in about 3.14 seconds.
      o.Position[2] += std::sin(static_cast<float>((1237.0 * i + t) * 0.002)) * 10.0f;
    } else if (ruzoru) {
      o.Position[2] = PartDrawServices().RuzoruFloorHeight(o.Position[0], o.Position[1]) + 180.0f;
    }
    const int itemIndex = o.Type - MODEL_ITEM;
    // Only indices 0 to 8191 are looked up; for kind 4 the fixed 12033 replaces the stored ancient
    // option.
    const bool kind4 = itemIndex >= 0 && itemIndex < 8192 && CGMItemMng::GetInstance().GetItemKind(itemIndex) == 4;
    RenderPartObject(o, o.Type, nullptr, light, o.Alpha, level, first, kind4 ? 12033 : second, true, true, true, 0, 2);
    // Restored before the name point is taken, so the label does not follow the bobbing or the
    // lift, and the stored position does not drift from frame to frame.
    std::copy(saved, saved + 3, o.Position);
    const float above[3] = {o.Position[0], o.Position[1], o.Position[2] + 30.0f};
    StoreNamePoint(*item, above);
  }
}

}  // namespace qx::world
