/*
 * Creates, refreshes, moves and draws the cloth capes of a character. RenderCharacterCloth is the
 * entry: the first call for an object builds its cloth array, and later calls adapt it to the
 * armour worn. Each visible slot is then either simulated and drawn at once or, while
 * ClothThreadsActive is set, queued as a job. FlushClothJobs steps the queued jobs on a pool of
 * lanes and draws them afterwards. Jobs hold raw pointers into the objects' arrays, so they are
 * checked against the array and the cloth's serial before use.
 */
#include "world/character/CharacterCloth.h"

#include <memory>

#include "app/ConfigCache.h"
#include "app/IniFile.h"
#include "assets/BMD.h"
#include "assets/BitmapIdsCharacters.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/ModelManager.h"
#include "graphics/GLStateCache.h"
#include "graphics/NamedTimings.h"
#include "graphics/ThreadLanePool.h"
#include "world/character/CharacterCreation.h"
#include "world/mesh/PhysicsManager.h"

namespace qx::world {

// Chooses the path in RenderCharacterCloth. While it is true nothing queued moves or appears until
// FlushClothJobs runs.
bool ClothThreadsActive = false;

namespace {

namespace gfx = client::graphics;

// Textures of the built-in capes.
constexpr int kCapeTexRobeBack = 30868;
constexpr int kCapeTexMonster55 = 30869;
constexpr int kCapeTexSideRibbon = 30873;
constexpr int kCapeTexWing7578 = 30874;
constexpr int kCapeTexWing7488 = 30876;
constexpr int kCapeTexStreamer = 30877;
constexpr int kCapeTexArmour0 = 30883;
constexpr int kCapeTexClass0 = 30884;
constexpr int kCapeTexArmour2 = 30885;
constexpr int kCapeTexArmour3 = 30886;
constexpr int kCapeTexClass8A = 30887;
constexpr int kCapeTexClass8B = 30888;
constexpr int kCapeTexClass8C = 30889;

constexpr int kBuffHidesCape = 18;
constexpr int kBuffFreezesCapeA = 61;
constexpr int kBuffFreezesCapeB = 72;
constexpr float kCapeStep = 0.005f;

// Filled by QueueClothJob in draw order and emptied at the end of FlushClothJobs. The objects in
// it must stay alive until then, because the check of a job reads the object itself.
std::vector<ClothJob> g_clothJobs;
CapeHidingForms g_capeHidingForms;

struct CapeSphere {
  float X, Y, Z, Radius;
  int Bone;
};

// The arguments of one CPhysicsCloth::Create call, together with the spheres the cloth collides
// with. Bone is where the cloth hangs; every sphere names its own bone, which may differ.
struct CapeRow {
  int Bone;
  float X, Y, Z;
  int Columns, Rows;
  float Width, Height;
  int Front, Back;
  uint32_t Flags;
  std::vector<CapeSphere> Spheres;
};

// Each entry is X, Y, Z, radius and bone. The B35 set below has the same centres with radii larger
// by 10.
const std::vector<CapeSphere> kSpheresB25 = {
    {-10, -10, -10, 25, 17}, {10, -10, -10, 25, 17}, {-10, -10, 20, 27, 17}, {10, -10, 20, 27, 17}};
const std::vector<CapeSphere> kSpheresB35 = {
    {-10, -10, -10, 35, 17}, {10, -10, -10, 35, 17}, {-10, -10, 20, 37, 17}, {10, -10, 20, 37, 17}};
const std::vector<CapeSphere> kSpheresA15 = {{0, 10, 0, 15, 2}};
const std::vector<CapeSphere> kSpheresP27 = {{-10, 20, 20, 27, 17}, {10, 20, 20, 27, 17}};

void MakeCape(CPhysicsCloth& cloth, OBJECT* o, const CapeRow& row) {
  cloth.Create(o, row.Bone, row.X, row.Y, row.Z, row.Columns, row.Rows, row.Width, row.Height, row.Front, row.Back,
               row.Flags);
  for (const CapeSphere& s : row.Spheres) cloth.AddCollisionSphere(s.X, s.Y, s.Z, s.Radius, s.Bone);
}

// The armour-dependent cape of the chest (bone 17): class 4's slot 3 and
// class 0's slot 0.
CapeRow ChestCape(int texture) { return {17, 0, 12.5f, 2, 5, 5, 65, 70, texture, texture, 0x1406, kSpheresA15}; }

// Class 4's armour cape texture for the armour, 0 for another armour.
int Class4ArmourTexture(const CHARACTER& c, int armour) {
  if (armour == c.GetBodyArmorModel(0)) return kCapeTexArmour0;
  if (armour == c.GetBodyArmorModel(2)) return kCapeTexArmour2;
  if (armour == c.GetBodyArmorModel(3)) return kCapeTexArmour3;
  return 0;
}

// The slots of base class 4 that do not depend on the wing's custom cape.
void MakeClass4Capes(CHARACTER& c, OBJECT* o, CPhysicsCloth* slots, int size, bool custom) {
  // A custom array has whatever size the physics manager gave it, so slots beyond its end come
  // back as null and are left out.
  auto slot = [&](int i) -> CPhysicsCloth* { return i < size ? &slots[i] : nullptr; };
  CPhysicsCloth* s0 = slot(0);
  CPhysicsCloth* s1 = slot(1);
  if (s0 != nullptr) {
    MakeCape(*s0, o, {20, 0, 0, 20, 6, 5, 30, 70, kCapeTexSideRibbon, kCapeTexSideRibbon, 0xC0000205, kSpheresP27});
    s0->SetWindRandom(50, 10);
  }
  if (s1 != nullptr) {
    MakeCape(*s1, o, {20, 0, 5, 18, 5, 5, 30, 70, kCapeTexSideRibbon, kCapeTexSideRibbon, 0x80002205, kSpheresP27});
    s1->SetWindRandom(40, 8);
  }
  const int wing = c.Wing.Type;
  // Slot 2 is the wing's own cape. With a custom cape the wing is already served, so the built-in
  // one is not made.
  if (!custom && slot(2) != nullptr) {
    if (wing == 7488) MakeCape(slots[2], o, {19, 0, 8, 10, 10, 10, 180, 180, kCapeTexWing7488, kCapeTexWing7488, 0x1405, kSpheresB25});
    if (wing == 7578) MakeCape(slots[2], o, {19, 0, 8, 10, 10, 10, 100, 100, kCapeTexWing7578, kCapeTexWing7578, 0x1005, kSpheresB25});
    if (wing == 7990) MakeCape(slots[2], o, {19, 0, 8, 10, 10, 10, 180, 180, kCapeTexWing7578, kCapeTexWing7578, 0x1005, kSpheresB25});
  }
  // A custom cape may already hold slot 3; it is not overwritten.
  const int armourTexture = Class4ArmourTexture(c, c.BodyPart[2].Type);
  if (armourTexture != 0 && slot(3) != nullptr && slots[3].Owner() == nullptr)
    MakeCape(slots[3], o, ChestCape(armourTexture));
  // The two streamers exist only in the six-slot array, and hang mirrored at X 30 and -30.
  if (!custom && wing == 7488 && size >= 6) {
    const std::vector<CapeSphere> streamer = {{0, -15, -20, 30, 2}, {0, 0, 0, 35, 17}};
    MakeCape(slots[4], o, {19, 30, 15, 10, 2, 5, 12, 200, kCapeTexStreamer, kCapeTexStreamer, 0x1000, streamer});
    MakeCape(slots[5], o, {19, -30, 20, 10, 2, 5, 12, 200, kCapeTexStreamer, kCapeTexStreamer, 0x1000, streamer});
  }
}

// The built-in capes: the array and the slot count (0 when nothing was made).
std::unique_ptr<CPhysicsCloth[]> MakeBuiltInCapes(CHARACTER& c, OBJECT* o, int& count) {
  // An array is returned even when no cape was made and count is 0. The object's array is then
  // set, so the next frame refreshes it instead of trying to create it again.
  const int base = c.GetBaseClass();
  const int wing = c.Wing.Type;
  const int armour = c.BodyPart[2].Type;
  std::unique_ptr<CPhysicsCloth[]> slots;
  count = 0;
  switch (base) {
    case 0:
      slots = std::make_unique<CPhysicsCloth[]>(1);
      if (armour == c.GetBodyArmorModel(1)) {
        MakeCape(slots[0], o, ChestCape(kCapeTexClass0));
        count = 1;
      }
      break;
    case 4: {
      // Wing 7488 needs slots 4 and 5 for its streamers. The count covers the whole array although
      // some slots may stay without a cloth, so users of a slot must test Owner first.
      const int size = wing == 7488 ? 6 : 4;
      slots = std::make_unique<CPhysicsCloth[]>(static_cast<size_t>(size));
      MakeClass4Capes(c, o, slots.get(), size, false);
      count = size;
      break;
    }
    case 6:
      if (wing == 7498) {
        slots = std::make_unique<CPhysicsCloth[]>(3);
        MakeCape(slots[0], o, {19, 0, 15, 5, 10, 10, 180, 170, assets::BITMAP_MANTOE, assets::BITMAP_MANTOE, 0x1405, kSpheresB35});
        MakeCape(slots[1], o, {19, 25, 15, 2, 2, 5, 12, 180, assets::BITMAP_MANTO01, assets::BITMAP_MANTO01, 0x9000,
                               {{0, -15, -20, 35, 2}, {0, 0, 0, 45, 17}}});
        MakeCape(slots[2], o, {19, -25, 15, 2, 2, 5, 12, 180, assets::BITMAP_MANTO01, assets::BITMAP_MANTO01, 0xD000,
                               {{0, -15, -20, 35, 2}, {0, 0, 0, 50, 17}}});
        count = 3;
      } else {
        slots = std::make_unique<CPhysicsCloth[]>(1);
        if (wing == 7583) {
          MakeCape(slots[0], o, {19, 0, 15, 5, 10, 10, 150, 130, assets::BITMAP_NCCAPE, assets::BITMAP_NCCAPE, 0x1405, kSpheresB35});
          count = 1;
        } else if (wing == 7497) {
          MakeCape(slots[0], o, {19, 0, 15, 5, 10, 10, 180, 170, assets::BITMAP_NCCAPE, assets::BITMAP_NCCAPE, 0x1405, kSpheresB35});
          count = 1;
        }
      }
      break;
    default:
      slots = std::make_unique<CPhysicsCloth[]>(1);
      // The monster capes are tested before the class step, so a monster with one of these indices
      // gets its own cape whatever its class code says.
      if (c.MonsterIndex == 55) {
        MakeCape(slots[0], o, {19, 0, 10, 0, 10, 10, 55, 140, kCapeTexMonster55, kCapeTexMonster55, 0x1001,
                               {{-10, -10, -10, 35, 17}, {10, -10, -10, 35, 17}, {0, -10, -40, 50, 19}}});
        count = 1;
      } else if (c.MonsterIndex == 361) {
        MakeCape(slots[0], o, {2, 0, 0, 0, 6, 6, 180, 100, assets::BITMAP_NIGHTMARE_ROBE, assets::BITMAP_NIGHTMARE_ROBE, 0x1008, {}});
        count = 1;
      } else if (c.GetClassStepIndex() == 3) {
        MakeCape(slots[0], o, {19, 0, 10, 0, 10, 10, 75, 120, assets::BITMAP_ROBE, kCapeTexRobeBack, 0x405, kSpheresB25});
        count = 1;
      }
      break;
  }
  return slots;
}

void CreateCapes(CHARACTER& c, OBJECT* o) {
  int count = 0;
  std::unique_ptr<CPhysicsCloth[]> slots =
      world::CGMPhysicsManager::GetInstance().CreateCapeCloth(c.Wing.Type, c.GetBaseClass(), o, count);
  if (slots != nullptr) {
    // The custom cape covers only the wing. Class 4 still gets its side ribbons and armour cape,
    // as far as the array has room for them.
    if (c.GetBaseClass() == 4) MakeClass4Capes(c, o, slots.get(), count, true);
  } else {
    slots = MakeBuiltInCapes(c, o, count);
  }
  // The array and its count must change together, since loops over the slots trust m_byNumCloth.
  // The move also destroys the array held before.
  o->m_pCloth = std::move(slots);
  o->m_byNumCloth = static_cast<uint8_t>(count);
}

bool HasTextures(const CPhysicsCloth& cloth, int texture) {
  return cloth.FrontTexture() == texture && cloth.BackTexture() == texture;
}

// Makes the slot's cape again from scratch (its spheres included).
void RemakeCape(CPhysicsCloth& cloth, OBJECT* o, const CapeRow& row) {
  cloth.Release();
  MakeCape(cloth, o, row);
}

void RefreshCapes(CHARACTER& c, OBJECT* o) {
  const int armour = c.BodyPart[2].Type;
  CPhysicsCloth* slots = o->m_pCloth.get();
  switch (c.GetBaseClass()) {
    case 4: {
      const int wanted = Class4ArmourTexture(c, armour);
      // Taking off the cape's armour lowers the count from 4 to 3. The built-in array keeps its
      // fourth cloth, so putting such an armour on again can remake slot 3 below and raise the
      // count back to 4.
      if (wanted == 0 && o->m_byNumCloth == 4) {
        slots[3].Release();
        o->m_byNumCloth = 3;
        return;
      }
      if (o->m_byNumCloth != 3 && o->m_byNumCloth != 6) return;
      // A slot that already has a live cloth with the right textures is left alone, since a remake
      // would throw away its current motion.
      if (wanted == 0 || (HasTextures(slots[3], wanted) && slots[3].Owner() != nullptr)) return;
      RemakeCape(slots[3], o, ChestCape(wanted));
      if (o->m_byNumCloth == 3) o->m_byNumCloth = 4;
      return;
    }
    case 8: {
      if (o->m_byNumCloth < 1) return;
      int wanted = 0;
      if (armour == c.GetBodyArmorModel(0) || armour == c.GetBodyArmorModel(1)) wanted = kCapeTexClass8A;
      if (armour == c.GetBodyArmorModel(2)) wanted = kCapeTexClass8B;
      if (armour == c.GetBodyArmorModel(3)) wanted = kCapeTexClass8C;
      if (wanted == 0) {
        slots[0].Release();
        // The count drops to 0 only if this was the sole slot. With more slots the released one
        // stays counted and is passed over for having no owner.
        if (o->m_byNumCloth == 1) o->m_byNumCloth = 0;
        return;
      }
      if (HasTextures(slots[0], wanted)) return;
      // Starts from the common chest cape and changes just the bone, from 17 to 2, and the flags.
      CapeRow row = ChestCape(wanted);
      row.Bone = 2;
      row.Flags = 0x1402;
      RemakeCape(slots[0], o, row);
      return;
    }
    case 0:
      if (o->m_byNumCloth < 1) return;
      if (armour != c.GetBodyArmorModel(1)) {
        slots[0].Release();
        if (o->m_byNumCloth == 1) o->m_byNumCloth = 0;
        return;
      }
      if (!HasTextures(slots[0], kCapeTexClass0)) RemakeCape(slots[0], o, ChestCape(kCapeTexClass0));
      return;
    default: return;
  }
}

// Exact comparison is enough for the default white, which is stored as exactly 1.0; any tinted
// pass counts as not white.
bool IsWhite(const float colour[3]) { return colour[0] == 1.0f && colour[1] == 1.0f && colour[2] == 1.0f; }

bool IsOneOf(int v, int a, int b, int c) { return v == a || v == b || v == c; }

bool SkipCapeSlot(const CHARACTER& c, const OBJECT& o, int slot, bool custom, const float colour[3]) {
  const int base = c.GetBaseClass();
  const int wing = c.Wing.Type;
  if (base == 4) {
    // The wing slot is 2 for class 4 but 0 for class 6 and for custom capes. In a plain white pass
    // it is skipped when the wing is not one of the built-in cape wings.
    if (slot == 2 && !custom && !IsOneOf(wing, 7488, 7578, 7990) && IsWhite(colour)) return true;
    // The forms are optional callbacks, so each is tested for being set before it is called.
    if ((slot == 0 || slot == 1 || slot == 3) && g_capeHidingForms.capeHiding && g_capeHidingForms.capeHiding(o.SubType)) return true;
  } else if (base == 6 || custom) {
    if (slot == 0 && !custom && !IsOneOf(wing, 7497, 7498, 7583) && IsWhite(colour)) return true;
  }
  if (slot == 0 && g_capeHidingForms.stepThreeCapeHiding && g_capeHidingForms.stepThreeCapeHiding(c.Class, o.SubType))
    return true;
  return o.SubType == 374 || o.SubType == 375;
}

bool HasQueuedJob(const OBJECT* o) {
  for (const ClothJob& job : g_clothJobs)
    if (job.Object == o) return true;
  return false;
}

void QueueClothJob(CHARACTER* c, OBJECT* o, int slot, float step, const float colour[3]) {
  CPhysicsCloth& cloth = o->m_pCloth[static_cast<size_t>(slot)];
  ClothJob job;
  job.Character = c;
  job.Object = o;
  job.Cloth = &cloth;
  job.ClothArray = o->m_pCloth.get();
  job.Slot = slot;
  // The serial tells this cloth from a later one created at the same address, which the pointers
  // alone could not do.
  job.Serial = cloth.Serial();
  job.Step = step;
  for (int k = 0; k < 3; ++k) job.Colour[k] = colour[k];
  // Origin and scale are copied now because the model is looked up by type: another object of that
  // type may have changed them by the time the job runs. Without an owner or a model the job keeps
  // its default values.
  const assets::BMD* model = cloth.Owner() != nullptr ? assets::GetModel(cloth.Owner()->Type) : nullptr;
  if (model != nullptr) {
    for (int k = 0; k < 3; ++k) job.Origin[k] = model->BodyOrigin[k];
    job.Scale = model->ModelScale;
  }
  g_clothJobs.push_back(job);
}

// The job's cloth is still the one it was queued for: the object keeps the
// same array (a new array may take the old one's address, so the slot must
// still be counted and hold the cloth of the same create). Only then is the
// job's cloth pointer safe to follow.
bool JobStillHolds(const ClothJob& job) {
  const OBJECT* o = job.Object;
  // The array and the slot are checked before the slot is indexed, so a lost or shorter array is
  // never read. The job's own cloth pointer is only compared here, not followed.
  if (o == nullptr || o->m_pCloth.get() != job.ClothArray || job.Slot < 0 || job.Slot >= o->m_byNumCloth) return false;
  const CPhysicsCloth* cloth = &o->m_pCloth[static_cast<size_t>(job.Slot)];
  return cloth == job.Cloth && cloth->Serial() == job.Serial;
}

}  // namespace

const std::vector<ClothJob>& GetClothJobQueue() { return g_clothJobs; }

void SetCapeHidingForms(CapeHidingForms forms) { g_capeHidingForms = std::move(forms); }

bool IsClothThreadsEnabled() {
  // The setting is read once, at the first call. A later change of the file has no effect until
  // the program starts again; a missing entry counts as on.
  static const bool enabled = clientconfig::ReadIniInt(clientconfig::kCustomConfigPath, "FPS", "ClothThreads", 1) != 0;
  return enabled;
}

void RenderCharacterCloth(CHARACTER* c, OBJECT* o, const float colour[3]) {
  if (c == nullptr || o == nullptr) return;
  static constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};
  if (colour == nullptr) colour = kWhite;
  // An object drawn a second time may have its capes remade just below. Its waiting jobs are
  // finished first, so that they still meet the cloths they were queued for.
  if (ClothThreadsActive && HasQueuedJob(o)) FlushClothJobs();
  if (!o->m_pCloth) {
    CreateCapes(*c, o);
  } else {
    RefreshCapes(*c, o);
  }

  // The test comes after creating and refreshing, so a hidden cape still follows armour changes
  // and is right when the buff ends.
  if (o->Buffs.HasBuff(kBuffHidesCape) || !o->m_pCloth) return;
  const bool custom = world::CGMPhysicsManager::GetInstance().FindCape(c->Wing.Type, true);
  // A freezing buff passes a step of 0, yet the cloth is still simulated and drawn.
  const float step = o->Buffs.HasBuff(kBuffFreezesCapeA) || o->Buffs.HasBuff(kBuffFreezesCapeB) ? 0.0f : kCapeStep;
  // On the queued path the capture waits for FlushClothJobs, which does it once for the whole
  // batch.
  if (!ClothThreadsActive) CaptureClothFrame();
  for (int i = 0; o->m_pCloth && i < o->m_byNumCloth; ++i) {
    if (SkipCapeSlot(*c, *o, i, custom, colour)) continue;
    CPhysicsCloth& cloth = o->m_pCloth[static_cast<size_t>(i)];
    if (cloth.Owner() == nullptr) continue;
    if (ClothThreadsActive) {
      QueueClothJob(c, o, i, step, colour);
      continue;
    }
    bool ok = false;
    {
      gfx::NamedTimingScope timing("cl_move");
      ok = cloth.Simulate(step, kClothJobIterations);
    }
    if (!ok) {
      // One failed cloth discards the object's cloths as a whole. The loop has to stop here,
      // because the array it walks is no longer valid.
      DeleteCloth(c, o, nullptr);
      break;
    }
    gfx::NamedTimingScope timing("cl_render");
    cloth.Render(colour);
  }
}

void FlushClothJobs() {
  if (g_clothJobs.empty()) return;
  {
    gfx::NamedTimingScope timing("cl_par");
    CaptureClothFrame();
    // A job whose object lost or replaced its array since it was queued may
    // point into freed cloths: it is neither stepped nor drawn.
    for (ClothJob& job : g_clothJobs) {
      job.Live = JobStillHolds(job) ? 1 : 0;
      // Poses are read here, before the lanes start, so that each job carries its own copy into
      // the parallel step.
      if (job.Live != 0) job.Pose = ReadClothPose(job.Cloth->Owner(), job.Cloth->Bone(), job.Cloth->PoseModelNumber());
    }
    gfx::ThreadLanePool& pool = gfx::GetClothLanePool();
    RunClothJobs(g_clothJobs, pool);
    gfx::AccumulateWhileProfiling("cl_lanes", static_cast<double>(pool.LaneCount()), 0);
  }
  gfx::NamedTimingScope timing("cl_render");
  gfx::EnableDepthTest();
  for (ClothJob& job : g_clothJobs) {
    // The second check is needed because a failed job deletes its object's cloths. If the first of
    // four jobs of one object fails, the other three now point into a discarded array and must be
    // passed over.
    if (job.Live == 0 || !JobStillHolds(job)) continue;
    if (job.Ok != 0) {
      // Drawing stays on the calling thread, in queue order, because OpenGL calls need the thread
      // that holds the context.
      job.Cloth->Render(job.Colour);
    } else {
      DeleteCloth(job.Character, job.Object, nullptr);
    }
  }
  g_clothJobs.clear();
}

}  // namespace qx::world
