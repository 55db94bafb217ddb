/*
 * Collects what is drawn and spawned for the selected target into a list of texts with counters.
 * Code that draws or updates an object opens a context around it, and the hooks called inside
 * report through the registered inspector object. Bone reports only update the context; a spawn
 * reported later uses them to name the bone it was made at. Each spawn, mesh or mesh effect report
 * builds a key, which either raises the counter of a known row or adds a new one. The version
 * number moves with the list so that a reader can tell when to refresh.
 */
#include "game/admin/AdminInspector.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "assets/AdminMeshInspector.h"
#include "assets/BMD.h"
#include "assets/BitmapEntry.h"
#include "assets/BoneAnimation.h"
#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminEffectTester.h"
#include "game/admin/AdminTarget.h"
#include "html/RmlUtf8.h"
#include "world/character/CharacterRecords.h"

namespace qx::game {

namespace {

// Indexed by family, 0 to 3. The second literal is split because a "c" straight after \xAD would
// be read as another hex digit.
constexpr const char* kFamilyNames[] = {"Sprite", "Part\xC3\xAD" "cula", "Effect", "Joint"};
constexpr size_t kMatrixFloats = 12;

// The object and part being drawn, plus the last bone transform recorded for them. lastWorld only
// counts while lastWorldValid is set.
struct InspectContext {
  world::OBJECT* object = nullptr;
  int part = -1;
  bool boneRecorded = false;
  const assets::BMD* lastModel = nullptr;
  int lastBone = -1;
  float lastLocal[3] = {};
  float lastWorld[3] = {};
  bool lastWorldValid = false;
};

// Only object and part are saved and restored; the bone record simply carries on.
struct SavedContext {
  world::OBJECT* object;
  int part;
};

std::atomic<bool> g_captureOn{false};
std::thread::id g_captureThread;
InspectContext g_context;
std::vector<SavedContext> g_saved;
std::vector<AdminCaptureEntry> g_entries;
// Key to index in g_entries. Rows are only appended or all cleared together with this map, so a
// stored index stays right.
std::unordered_map<std::string, size_t> g_keys;
unsigned g_version = 0;

// Reports count only on the capturing thread, inside the target's context.
bool Capturing() {
  // The null test matters: with no context open and no target selected both pointers would be null
  // and compare equal.
  return g_captureOn.load(std::memory_order_relaxed) && std::this_thread::get_id() == g_captureThread &&
         g_context.object != nullptr && g_context.object == GetAdminTarget().object;
}

// The names sit in fixed-size arrays, so the length is bounded by the array in case no terminator
// is found within it.
std::string Utf8(const char* text, size_t size) { return qxrml::EnsureUtf8(std::string(text, strnlen(text, size)).c_str()); }

std::string BoneName(const assets::BMD* model, int bone) {
  if (model == nullptr || bone < 0 || bone >= model->NumBones || static_cast<size_t>(bone) >= model->Bones.size())
    return {};
  return Utf8(model->Bones[static_cast<size_t>(bone)].Name, assets::kModelNameLength);
}

// A box test, up to and including 1 unit on each axis, not a distance.
bool Within1(const float* a, const float* b) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(a[k] - b[k]) > 1.0f) return false;
  return true;
}

// The bone a point was made at: the last recorded transform when the point
// lies on it, else the nearest of the target's bones, else none. keyBone is
// the exact bone or -1.
std::string BoneText(const float* point, int& keyBone) {
  keyBone = -1;
  const InspectContext& c = g_context;
  char text[96];
  // A point may be given in the transform's own output or in world units, so it is tried against
  // both.
  if (c.boneRecorded && (Within1(point, c.lastLocal) || (c.lastWorldValid && Within1(point, c.lastWorld)))) {
    keyBone = c.lastBone;
    std::snprintf(text, sizeof text, "osso %d", c.lastBone);
    const std::string name = BoneName(c.lastModel, c.lastBone);
    return name.empty() ? std::string(text) : std::string(text) + " (" + name + ")";
  }
  const AdminTarget& t = GetAdminTarget();
  if (t.boneCount <= 0) return "sem osso";
  int best = 0;
  float bestDistance = 0.0f;
  for (int b = 0; b < t.boneCount; ++b) {
    float d = 0.0f;
    for (int k = 0; k < 3; ++k) d += (t.bonePositions[b][k] - point[k]) * (t.bonePositions[b][k] - point[k]);
    // Squared distances are enough for comparing. The first bone seeds the search and a tie keeps
    // the lower number. keyBone stays -1 here because the result is only a guess.
    if (b == 0 || d < bestDistance) {
      best = b;
      bestDistance = d;
    }
  }
  std::snprintf(text, sizeof text, "osso %d aprox.", best);
  const std::string name = BoneName(t.model, best);
  return name.empty() ? std::string(text) : std::string(text) + " (" + name + ")";
}

std::string PartSuffix() {
  if (g_context.part == -1 || GetAdminTarget().kind != 2) return {};
  return "  [" + GetSymbolicName(SymbolTable::kModel, g_context.part) + "]";
}

std::string TextureName(int texture) {
  const assets::BitmapEntry* record = assets::GetTextureRecord(texture);
  if (record != nullptr && record->Name[0] != 0) return Utf8(record->Name, sizeof record->Name);
  return GetSymbolicName(SymbolTable::kTexture, texture);
}

// The texture a mesh draws with: the argument, or the mesh's own slot for -1.
std::string MeshTextureName(const assets::BMD& model, int mesh, int texture) {
  // Two look-ups for -1: a mesh with slot 1 draws with TextureIds[1]. A mesh or slot out of range
  // gives "?".
  if (texture != -1) return TextureName(texture);
  if (mesh < 0 || static_cast<size_t>(mesh) >= model.Meshs.size()) return "?";
  const int slot = model.Meshs[static_cast<size_t>(mesh)].Texture;
  if (slot < 0 || static_cast<size_t>(slot) >= model.TextureIds.size()) return "?";
  return TextureName(model.TextureIds[static_cast<size_t>(slot)]);
}

// Bits without a table entry are not shown, so "0" can also mean that only unnamed bits are set.
// The capture key holds the raw number and still tells such rows apart.
std::string FlagNames(int flags) {
  std::string names;
  for (int i = 0; i < kAdminRenderFlagCount; ++i) {
    if ((static_cast<uint32_t>(flags) & AdminRenderFlags()[i].bit) == 0) continue;
    if (!names.empty()) names += "+";
    names += AdminRenderFlags()[i].name;
  }
  return names.empty() ? "0" : names;
}

// The bone of a matrix inside the shared bone buffer or the target's own
// buffer, at a whole matrix; -1 elsewhere.
int BoneOfMatrix(const void* matrix) {
  auto indexIn = [matrix](const void* base, int count) {
    const auto* first = static_cast<const float*>(base);
    const auto* m = static_cast<const float*>(matrix);
    // With 12 floats to a matrix, an offset of 36 is bone 3, while 40 points into the middle of
    // one and gives -1.
    if (m < first || m >= first + static_cast<size_t>(count) * kMatrixFloats) return -1;
    const auto offset = static_cast<size_t>(m - first);
    return offset % kMatrixFloats == 0 ? static_cast<int>(offset / kMatrixFloats) : -1;
  };
  const int shared = indexIn(assets::SharedBoneBuffer, assets::kMaxModelBones);
  if (shared >= 0) return shared;
  const world::OBJECT* target = GetAdminTarget().object;
  if (target == nullptr || target->GetBoneBuffer() == nullptr) return -1;
  return indexIn(target->GetBoneBuffer(), target->BoneBufferCount());
}

void Changed() { ++g_version; }

class AdminMeshInspector final : public assets::IAdminMeshInspector {
 public:
  bool IsMeshCaptureActive() const override { return g_captureOn.load(std::memory_order_relaxed); }
  void RecordMeshDraw(const assets::BMD& model, int mesh, int32_t flags, int32_t blendMesh, float blendMeshLight,
                      int32_t texture) override {
    CaptureAdminMesh(model, mesh, flags, blendMesh, blendMeshLight, texture);
  }
  void RecordMeshEffect(const assets::BMD& model, int mesh, int kind, int subType) override {
    CaptureAdminMeshEffect(model, mesh, kind, subType);
  }
  void RecordSpawn(int family, int type, int subType, const float* point) override {
    CaptureAdminSpawn(family, type, subType, point);
  }
  void RecordObjectBoneTransform(const assets::BMD& model, int bone, const float* point) override {
    RecordAdminObjectBone(model, bone, point);
  }
  void RecordBoneMatrixTransform(const assets::BMD& model, const void* matrix, const float* point) override {
    RecordAdminBoneMatrix(model, matrix, point);
  }
};

AdminMeshInspector g_inspector;

}  // namespace

void SetAdminCaptureOn(bool on) {
  // The thread is noted only on the change from off to on, and before the flag is set; repeated
  // calls with true leave it alone.
  if (on && !g_captureOn.load(std::memory_order_relaxed)) g_captureThread = std::this_thread::get_id();
  g_captureOn.store(on, std::memory_order_relaxed);
  // The rows captured so far stay; only ClearAdminCaptures removes them.
  if (!on) {
    g_context = InspectContext{};
    g_saved.clear();
  }
}

bool AdminCaptureOn() { return g_captureOn.load(std::memory_order_relaxed); }

const void* BeginAdminInspect(world::OBJECT* object, int part) {
  // The null answer makes the later restore do nothing, so a caller can pass it back without
  // checking whether capture was on.
  if (!AdminCaptureOn() || std::this_thread::get_id() != g_captureThread) return nullptr;
  g_saved.push_back({g_context.object, g_context.part});
  // An object drawn inside another one is reported under the outer one. Only a new outermost
  // object drops the bone record, so a bone from the previous object is not matched.
  if (g_context.object == nullptr) {
    g_context.object = object;
    g_context.boneRecorded = false;
  }
  if (part != -1) g_context.part = part;
  // The depth is the token: a restore takes back every context opened after it.
  return reinterpret_cast<const void*>(g_saved.size());
}

void RestoreAdminInspectContext(const void* remembered) {
  const auto depth = reinterpret_cast<size_t>(remembered);
  // Also covers a token whose context was already taken back by an outer restore or by turning
  // capture off, as long as the stack is still shorter than the token.
  if (depth == 0 || depth > g_saved.size()) return;
  const SavedContext saved = g_saved[depth - 1];
  // With three contexts open, restoring token 2 takes the state saved at index 1 and leaves one
  // context, dropping the third as well.
  g_saved.resize(depth - 1);
  g_context.object = saved.object;
  g_context.part = saved.part;
}

void RecordAdminObjectBone(const assets::BMD& model, int bone, const float* point) {
  if (!Capturing() || point == nullptr) return;
  g_context.lastModel = &model;
  g_context.lastBone = bone;
  std::memcpy(g_context.lastLocal, point, sizeof g_context.lastLocal);
  // This report brings no world position, so one left from an earlier matrix report must not
  // match.
  g_context.lastWorldValid = false;
  g_context.boneRecorded = true;
}

void RecordAdminBoneMatrix(const assets::BMD& model, const void* matrix, const float* point) {
  if (!Capturing() || point == nullptr) return;
  const int bone = BoneOfMatrix(matrix);
  // A matrix from elsewhere names no bone; the previous record stays in place.
  if (bone < 0) return;
  g_context.lastModel = &model;
  g_context.lastBone = bone;
  for (int k = 0; k < 3; ++k) {
    g_context.lastLocal[k] = point[k];
    // For example 10 at scale 1.5 with the body origin at 100 gives 115.
    g_context.lastWorld[k] = point[k] * model.ModelScale + model.BodyOrigin[k];
  }
  g_context.lastWorldValid = true;
  g_context.boneRecorded = true;
}

void CaptureAdminSpawn(int family, int type, int subType, const float* point) {
  // The range check also protects the index into kFamilyNames.
  if (!Capturing() || family < 0 || family > 3) return;
  static const float kOrigin[3] = {};
  const float* at = point != nullptr ? point : kOrigin;
  int keyBone = -1;
  std::string boneText = BoneText(at, keyBone);
  char key[96];
  // Only an exact bone enters the key. Two spawns near bones 4 and 7 without an exact match both
  // carry -1 and share one row, whose text keeps the bone of the first.
  std::snprintf(key, sizeof key, "c|%d|%d|%d|%d|%d", family, type, subType, keyBone, g_context.part);
  if (CountAdminCapture(key)) return;
  const std::string name =
      GetSymbolicName(family == 2 ? SymbolTable::kModel : SymbolTable::kTexture, type);
  AddAdminCapture(key, std::string(kFamilyNames[family]) + "  " + name + "  sub " + std::to_string(subType) + "  " +
                           boneText + PartSuffix());
}

void CaptureAdminMesh(const assets::BMD& model, int mesh, int renderFlags, int blendMesh, float blendMeshLight,
                      int texture) {
  if (!Capturing() || mesh < 0 || mesh >= model.NumMeshs) return;
  char key[128];
  // The light is left out of the key, so a mesh whose light changes every frame stays one row; the
  // text shows the light of its first report. The leading letter keeps the three kinds of report
  // apart in the shared map.
  std::snprintf(key, sizeof key, "m|%d|%d|%d|%d|%d|%d", model.ModelIndex, mesh, renderFlags, blendMesh, texture,
                g_context.part);
  if (CountAdminCapture(key)) return;
  char head[48], blend[64];
  std::snprintf(head, sizeof head, "RenderMesh  malha %d  ", mesh);
  std::snprintf(blend, sizeof blend, "  blend %d  luz %.2f", blendMesh, blendMeshLight);
  AddAdminCapture(key, head + FlagNames(renderFlags) + blend + "  textura " + MeshTextureName(model, mesh, texture) +
                           PartSuffix());
}

void CaptureAdminMeshEffect(const assets::BMD& model, int mesh, int type, int subType) {
  if (!Capturing() || mesh < 0 || mesh >= model.NumMeshs) return;
  char key[96];
  // The part is not in this key: the same effect on the same mesh counts in one row, which shows
  // the part seen first.
  std::snprintf(key, sizeof key, "e|%d|%d|%d|%d", model.ModelIndex, mesh, type, subType);
  if (CountAdminCapture(key)) return;
  char head[48];
  std::snprintf(head, sizeof head, "RenderMeshEffect  malha %d  ", mesh);
  AddAdminCapture(key, head + GetSymbolicName(SymbolTable::kTexture, type) + "  sub " + std::to_string(subType) +
                           PartSuffix());
}

// Called before the text is put together, so a repeated report skips the name look-ups for the
// row.
bool CountAdminCapture(const std::string& key) {
  const auto found = g_keys.find(key);
  if (found == g_keys.end()) return false;
  ++g_entries[found->second].count;
  Changed();
  return true;
}

void AddAdminCapture(const std::string& key, const std::string& text) {
  // Once the list is full new keys are dropped, while the rows already listed go on counting.
  if (g_entries.size() >= kAdminMaxCaptures || g_keys.count(key) != 0) return;
  // The size before the append is the new row's index: with 12 rows present the key maps to 12.
  g_keys.emplace(key, g_entries.size());
  g_entries.push_back({text, 1});
  Changed();
}

void ClearAdminCaptures() {
  // Clearing an empty list leaves the version alone, so no refresh is triggered for nothing.
  if (g_entries.empty()) return;
  g_entries.clear();
  g_keys.clear();
  Changed();
}

// This is the live list, not a copy; later captures and clears change it.
const std::vector<AdminCaptureEntry>& AdminCaptures() { return g_entries; }
unsigned AdminCaptureVersion() { return g_version; }

// The registered object has static storage, so the pointer stays valid until the program ends.
void RegisterAdminInspector() { assets::SetAdminMeshInspector(&g_inspector); }

}  // namespace qx::game
