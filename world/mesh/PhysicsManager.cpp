/*
 * Keeps the list of cape entries and turns it into textures, cloth objects and draw calls.
 * LoadCapeList fills the list from the data pack and then merges the cape text file;
 * ApplyCapeSection must follow, because it gives kind-0 entries the texture numbers that later
 * steps read. The lookups, the cloth creation and the mesh drawing all go through FindEntry, so an
 * item without an entry is not treated as a cape.
 */
#include "world/mesh/PhysicsManager.h"

#include <algorithm>

#include "app/PackSections.h"
#include "assets/BitmapLoading.h"
#include "assets/ModelIdsBases.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

namespace {

constexpr int kCapeLinearFilter = 0x2601;
constexpr int kCapeRepeatWrap = 0x2901;

// Exact comparison: a light of 0.99 in one channel already counts as not white and sends
// RenderCapeMeshes down its mesh-by-mesh path.
bool IsCapeWhite(const float* light) { return light[0] == 1.0f && light[1] == 1.0f && light[2] == 1.0f; }

// Only kind 0 uses the model's mesh count: with 4 meshes and hidden meshes 0 and 2 it returns 1
// and 3. The other kinds have fixed lists, and a kind without a case gets an empty one.
std::vector<int> MeshesOfKind(const assets::CapeEntry& entry, int meshCount) {
  switch (entry.Kind) {
    case 0: {
      std::vector<int> meshes;
      for (int i = 0; i < meshCount; ++i)
        if (i != entry.HiddenMeshA && i != entry.HiddenMeshB) meshes.push_back(i);
      return meshes;
    }
    case 1: return {1, 2, 3, 4};
    case 2: return {1};
    case 3: return {0, 3, 4, 5};
    case 4: return {1, 2, 3};
    case 6: return {0, 1, 2, 3, 4};
    default: return {};
  }
}

}  // namespace

CGMPhysicsManager& CGMPhysicsManager::GetInstance() {
  static CGMPhysicsManager manager;
  return manager;
}

bool CGMPhysicsManager::LoadCapeList(qx::client::ByteReader& reader) {
  // Cleared before reading, so Applied() is false after a failed read too, until ApplyCapeSection
  // runs again.
  applied_ = false;
  std::vector<uint8_t> records;
  // Decodes into a local buffer first, so the old list is given up only once the whole block has
  // been read.
  if (!qx::client::ReadScrambledRecords(reader, assets::kCapeEntrySize, records)) return false;
  capes_.clear();
  for (size_t offset = 0; offset + assets::kCapeEntrySize <= records.size(); offset += assets::kCapeEntrySize)
    capes_.push_back(assets::DecodeCapeEntry(records.data() + offset));
  LoadCapeFile();
  return true;
}

// Each early return leaves the list as it was, so a missing, empty, oversized or unparsable file
// just means the pack's entries stand alone. The size is checked before the text buffer is
// allocated.
void CGMPhysicsManager::LoadCapeFile() {
  client::data::DataFileReader file;
  if (!file.Open(assets::kCapeListFile)) return;
  const int size = file.Size();
  if (size <= 0 || static_cast<size_t>(size) > assets::kCapeListMaxBytes) return;
  std::string text(static_cast<size_t>(size), '\0');
  if (!file.ReadExact(text.data(), size)) return;
  std::vector<assets::CapeEntry> parsed;
  if (assets::ParseCapeListText(text, parsed)) assets::MergeCapeEntries(capes_, parsed);
}

void CGMPhysicsManager::ApplyCapeSection() {
  LoadCapeTextures();
  applied_ = true;
}

// The counter moves on with each call and is not tied to the name: the first call returns 33801
// and the next 33802, even for the same file.
uint32_t CGMPhysicsManager::LoadCapeTexture(const std::string& name) {
  if (textureCounter_ >= kCapeTextureEnd) {
    ClientLogWrite("[Cape] texture numbers %u..%u used up; reusing the oldest from %u\r\n", kCapeTextureBase,
                        kCapeTextureEnd - 1, kCapeTextureBase);
    textureCounter_ = kCapeTextureBase;
  }
  const uint32_t index = textureCounter_++;
  const std::string path = "Item\\Texture\\" + name;
  if (loader_)
    loader_(path, index);
  else
    assets::LoadBitmap(path, static_cast<int32_t>(index), kCapeLinearFilter, kCapeRepeatWrap, true);
  return index;
}

// Works on kind 0 only; other kinds keep the texture values they were decoded with. Running it
// again takes fresh numbers instead of reusing the earlier ones.
void CGMPhysicsManager::LoadCapeTextures() {
  for (assets::CapeEntry& entry : capes_) {
    if (entry.Kind != 0) continue;
    if (!entry.MainTextureFile.empty()) {
      entry.MainTexture = static_cast<uint16_t>(LoadCapeTexture(entry.MainTextureFile));
      // Without a glow file the field is set to kNoCapeTexture, so no earlier glow number stays
      // behind.
      entry.MainGlowTexture = entry.MainGlowTextureFile.empty()
                                  ? assets::kNoCapeTexture
                                  : static_cast<uint16_t>(LoadCapeTexture(entry.MainGlowTextureFile));
    }
    if (entry.HiddenMeshB != 0) {
      if (entry.SideTextureFile.empty()) {
        entry.HiddenMeshB = 0;
      } else {
        entry.SideTexture = static_cast<uint16_t>(LoadCapeTexture(entry.SideTextureFile));
        entry.SideGlowTexture = entry.SideGlowTextureFile.empty()
                                    ? assets::kNoCapeTexture
                                    : static_cast<uint16_t>(LoadCapeTexture(entry.SideGlowTextureFile));
      }
    }
  }
}

// The first match wins if a type is listed twice. The pointer leads into capes_, so do not keep it
// across a load, a merge or a reset.
const assets::CapeEntry* CGMPhysicsManager::FindEntry(int32_t itemType) const {
  auto it = std::find_if(capes_.begin(), capes_.end(), [&](const assets::CapeEntry& e) { return e.Type == itemType; });
  return it == capes_.end() ? nullptr : &*it;
}

bool CGMPhysicsManager::FindCape(int value, bool isModel) const {
  return FindEntry(isModel ? value - assets::MODEL_ITEM : value) != nullptr;
}

std::optional<assets::CapeClothPlan> CGMPhysicsManager::PlanCapeCloth(int wingModelNumber, int baseClass) const {
  const assets::CapeEntry* entry = FindEntry(wingModelNumber - assets::MODEL_ITEM);
  if (entry == nullptr) return std::nullopt;
  return assets::PlanCapeCloth(*entry, baseClass);
}

// The caller owns the returned array. Each setup names its own slot, so the order of the plan's
// list does not matter, but each slot must be below Count. The count is written last, once all
// cloths are set up.
std::unique_ptr<world::CPhysicsCloth[]> CGMPhysicsManager::CreateCapeCloth(int wingModelNumber, int baseClass,
                                                                          const world::OBJECT* owner, int& count) const {
  const std::optional<assets::CapeClothPlan> plan = PlanCapeCloth(wingModelNumber, baseClass);
  if (!plan) return nullptr;
  auto cloths = std::make_unique<world::CPhysicsCloth[]>(static_cast<size_t>(plan->Count));
  for (const assets::CapeClothSetup& setup : plan->Cloths) {
    world::CPhysicsCloth& cloth = cloths[static_cast<size_t>(setup.Slot)];
    cloth.Create(owner, assets::kCapeClothBone, setup.Offset[0], setup.Offset[1], setup.Offset[2], setup.Columns,
                 setup.Rows, setup.Width, setup.Height, setup.Texture, setup.Texture, setup.Flags);
    for (const assets::ClothSphere& sphere : setup.Spheres)
      cloth.AddCollisionSphere(sphere.Offset[0], sphere.Offset[1], sphere.Offset[2], sphere.Radius, sphere.Bone);
    if (setup.Glow) cloth.SetGlow(setup.GlowTexture, setup.PulseSpeed, setup.MinBrightness, setup.MaxBrightness);
  }
  count = plan->Count;
  return cloths;
}

// Compares with the entry's present MainTexture, so cloths built before the textures were loaded
// again under new numbers no longer match. Cloths without vertices are passed over.
bool CGMPhysicsManager::HasCapeCloth(int itemType, const world::CPhysicsCloth* cloths, int count) const {
  const assets::CapeEntry* entry = FindEntry(itemType);
  if (entry == nullptr || cloths == nullptr) return false;
  for (int i = 0; i < count; ++i)
    if (cloths[i].VertexCount() > 0 && cloths[i].FrontTexture() == entry->MainTexture) return true;
  return false;
}

bool CGMPhysicsManager::RenderCapeMeshes(int modelNumber, assets::BMD& model, const world::OBJECT& object,
                                         assets::IMeshDrawTarget& sink) const {
  const assets::CapeEntry* entry = FindEntry(modelNumber - assets::MODEL_ITEM);
  if (entry == nullptr) return false;
  // Has to be tested before SetBodyLight overwrites the light. On this path the whole body is
  // drawn whatever the entry's kind, with only the object's HiddenMesh left out.
  if (IsCapeWhite(model.BodyLight)) {
    model.SetBodyLight(1.0f, 1.0f, 1.0f);
    sink.SetBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
    sink.DrawBody(model, 2, object.Alpha, object.BlendMesh, object.BlendMeshLight, object.BlendMeshTexCoordU,
                    object.BlendMeshTexCoordV, object.HiddenMesh, -1);
    return true;
  }
  // Kinds 5 and 7 return before the light is touched, so the caller gets the model back as it was
  // and learns that nothing was drawn.
  if (entry->Kind == 5 || entry->Kind == 7) return false;
  model.SetBodyLight(1.0f, 1.0f, 1.0f);
  sink.SetBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
  for (int mesh : MeshesOfKind(*entry, model.NumMeshs))
    sink.DrawMesh(model, mesh, 2, object.Alpha, object.BlendMesh, object.BlendMeshLight, object.BlendMeshTexCoordU,
                    object.BlendMeshTexCoordV, -1);
  return true;
}

// The manager is one shared instance, so without this a test would pass its capes, counter and
// loader on to the next.
void CGMPhysicsManager::ResetForTests() {
  capes_.clear();
  textureCounter_ = kCapeTextureBase;
  loader_ = nullptr;
  applied_ = false;
}

}  // namespace qx::world
