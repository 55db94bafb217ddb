/*
 * Holds the table of BMD records and fills them in two ways: OpenModel reads a named file into a
 * record, while AcquireModel loads an item model from the catalog the first time it is asked for.
 * LoadModelCatalog has to have accepted a catalog before the second way does anything. Both ways
 * end by queuing a GPU upload if the render backend is ready. The lookups for actions, meshes and
 * whole models hand out pointers into the table, and catalog_ holds the load attempts, the busy
 * flag and the additive masks they share.
 */
#include "assets/ModelManager.h"

#include <cstring>
#include <vector>

#include "app/DataFileFault.h"
#include "app/ExitPaths.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/CurrentGLContext.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"

namespace qx::assets {

namespace {

constexpr int kLastItemModel = MODEL_ITEM + kItemKeyCount - 1;

constexpr int kMaxActionBoundsLines = 8;
constexpr int kGlRepeat = 10497;
constexpr int kGlLinear = 9729;

// Base models without which the client cannot run.
constexpr const char* kRequiredBaseNames[] = {"Monster", "Player", "PlayerTest", "Angel"};

CGMModelManager::GLContextCheck g_glContextCheck = nullptr;
ModelBufferStaticsBuilder g_bufferStatics = nullptr;

// A negative number turns into a huge unsigned one, so a single comparison rejects both ends: -1
// becomes 4294967295, which is not below 12033.
bool InRange(int n) { return static_cast<unsigned>(n) < static_cast<unsigned>(kMaxModels); }

bool IsRequiredBaseName(const std::string& baseName) {
  for (const char* name : kRequiredBaseNames)
    if (baseName == name) return true;
  return false;
}

bool HasGLContext() { return g_glContextCheck ? g_glContextCheck() : client::platform::HasCurrentGLContext(); }

void QueueUploadWhenReady(int n) {
  client::graphics::Render3DBackendHolder& holder = client::graphics::GetRender3DBackendHolder();
  if (holder.IsReady()) holder.QueueModelUpload(n);
}

}  // namespace

std::string ModelFileName(const std::string& baseName, int number) {
  if (number == -1) return baseName + ".bmd";
  if (number < 10) return baseName + "0" + std::to_string(number) + ".bmd";
  return baseName + std::to_string(number) + ".bmd";
}

CGMModelManager& CGMModelManager::GetInstance() {
  static CGMModelManager* const manager = [] {
    // Created first so they outlive the table, whose records hand textures and
    // GPU buffers back to them when destroyed.
    CGlobalBitmap::GetInstance();
    client::graphics::GetRender3DBackendHolder();
    if (g_bufferStatics) g_bufferStatics();
    static CGMModelManager table;
    return &table;
  }();
  return *manager;
}

CGMModelManager::CGMModelManager() : table_(std::make_unique<BMD[]>(kMaxModels)) {}

CGMModelManager::~CGMModelManager() { ClearCatalogState(); }

BMD* CGMModelManager::TableRecord(int n) { return InRange(n) ? &table_[static_cast<size_t>(n)] : nullptr; }

// Returns the record for every number in range, even when a load fails or does not apply, so a
// caller has to look at NumMeshs to know whether there is a model in it.
BMD* CGMModelManager::AcquireModel(int n) {
  BMD* record = TableRecord(n);
  if (!record) return nullptr;
  // LoadModelTextures below calls AcquireModel again for the same number; busy makes that inner
  // call return the plain record instead of starting another load.
  if (!catalog_.loaded || catalog_.busy) return record;
  const int key = n - assets::MODEL_ITEM;
  // A record that already has meshes is kept, so the catalog only fills gaps.
  if (key < 0 || key >= kItemKeyCount || record->NumMeshs > 0) return record;
  if (catalog_.attempted.count(n)) return record;
  const auto entry = catalog_.catalog.find(static_cast<uint32_t>(key));
  // Not marked attempted: a later call from the GL thread still loads.
  if (entry == catalog_.catalog.end() || !HasGLContext()) return record;

  // Recorded before the file is opened, so a file that fails is tried and logged once rather than
  // on each lookup.
  catalog_.attempted.insert(n);
  catalog_.busy = true;
  const ModelCatalogRecord& item = entry->second;
  record->ModelIndex = n;
  if (!record->Open("Data\\" + item.Folder, item.FileName, true) || record->NumMeshs <= 0) {
    ClientLogWrite("[TV21] Model %u could not be loaded.\r\n", static_cast<unsigned>(key));
    catalog_.busy = false;
    return record;
  }
  // busy must still be set here, because LoadModelTextures reads it to decide whether skin
  // placeholders are resolved to real files.
  LoadModelTextures(n, item.Folder, kGlRepeat, kGlLinear, false);
  SetAdditiveTextureMask(n, static_cast<uint32_t>(item.AdditiveMask), static_cast<uint32_t>(item.AdditiveMask >> 32));
  QueueUploadWhenReady(n);
  catalog_.busy = false;
  return record;
}

void CGMModelManager::OpenModel(int n, const std::string& folder, const std::string& baseName, int number) {
  BMD* record = AcquireModel(n);
  if (!record) return;
  const std::string fileName = ModelFileName(baseName, number);
  record->ModelIndex = n;
  if (!record->Open(folder, fileName, true)) {
    // Many optional models are absent from a game folder; one that is there
    // but cannot be read is damaged and said so.
    const client::DataFileFault fault = client::FindDataFileFault(folder + fileName);
    if (fault != client::DataFileFault::kMissing)
      ClientLogWrite("[Models] %s%s is not a readable model; model %d stays empty\r\n", folder.c_str(),
                     fileName.c_str(), n);
    // Any fault in a required model ends the client, a damaged file as well as a missing one; only
    // the message differs.
    if (IsRequiredBaseName(baseName)) {
      // Built by joining: the folder and name must not act as a format. A
      // file that is there is said to be empty or damaged, not missing.
      const std::string text = "[" + folder + "][" + fileName + "] " +
                               (fault == client::DataFileFault::kMissing ? std::string("arquivo n\xE3o existe")
                                                                         : client::DataFileFaultText(fault)) +
                               ".";
      client::RequestQuitWithMessage(text.c_str(), u"", 0, kMissingModelExitCode);
    }
    return;
  }
  QueueUploadWhenReady(n);
}

void CGMModelManager::LoadModel(int n, const std::string& folder, const std::string& baseName, int number) {
  OpenModel(n, folder, baseName, number);
}

// Leaves loaded false on each failure, so a later call tries the file again. A missing file or one
// outside the size limits is passed over without a log line.
void CGMModelManager::LoadModelCatalog() {
  if (catalog_.loaded) return;
  client::data::DataFileReader file;
  if (!file.Open(kModelCatalogPath)) return;
  const int size = file.Size();
  if (size < static_cast<int>(kModelCatalogHeaderSize) || size > static_cast<int>(kMaxModelCatalogSize)) return;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  ModelCatalog parsed;
  if (!file.ReadExact(bytes.data(), size) || !ParseModelCatalog(bytes, parsed)) {
    ClientLogWrite("[TV21] Model catalog rejected; native models preserved.\r\n");
    catalog_.catalog.clear();
    catalog_.loaded = false;
    return;
  }
  catalog_.catalog = std::move(parsed);
  catalog_.loaded = true;
  ClientLogWrite("[TV21] %u model associations available on demand.\r\n",
                      static_cast<unsigned>(catalog_.catalog.size()));
}

// Both NumActions and the vector's size are checked, since the index has to be valid for each. The
// fallback is one shared object: a pointer to it sees its contents reset by the next lookup that
// is out of range.
ModelAction* CGMModelManager::GuardedAction(BMD* model, int n, int a) {
  if (a >= 0 && a < model->NumActions && static_cast<size_t>(a) < model->Actions.size())
    return &model->Actions[static_cast<size_t>(a)];
  if (actionLogLines_ < kMaxActionBoundsLines) {
    ++actionLogLines_;
    ClientLogWrite("[ACTIONBOUNDS] modelo %d: acao %d fora do BMD (NumActions=%d), ignorada\r\n", n, a,
                        static_cast<int>(model->NumActions));
  }
  // Zeroed again each time: a caller may have written into it.
  zeroAction_ = ModelAction{};
  return &zeroAction_;
}

ModelAction* CGMModelManager::GetModelAction(int n, int a) {
  BMD* model = AcquireModel(n);
  return model ? GuardedAction(model, n, a) : nullptr;
}

ModelAction* CGMModelManager::GetPlayerAction(int a) { return GuardedAction(TableRecord(assets::MODEL_PLAYER), assets::MODEL_PLAYER, a); }

BMD* CGMModelManager::GetPlayerModel() { return TableRecord(assets::MODEL_PLAYER); }

ModelMesh* CGMModelManager::GetModelMesh(int n, int mesh) {
  BMD* model = AcquireModel(n);
  return model ? model->GetMesh(mesh) : nullptr;
}

bool CGMModelManager::GetCatalogDisplayParams(uint32_t itemKey, float out[kModelCatalogDisplayParams]) const {
  if (!catalog_.loaded || !out) return false;
  const auto entry = catalog_.catalog.find(itemKey);
  if (entry == catalog_.catalog.end()) return false;
  const auto& params = entry->second.DisplayParams;
  // The last parameter marks whether the set is usable. Written as a negated test, it rejects NaN
  // along with zero and negative values, and out stays untouched.
  if (!(params[kModelCatalogDisplayParams - 1] > 0.0f)) return false;
  for (int i = 0; i < kModelCatalogDisplayParams; ++i) out[i] = params[static_cast<size_t>(i)];
  return true;
}

void CGMModelManager::SetAdditiveTextureMask(int n, uint32_t low, uint32_t high) {
  const uint64_t mask = (static_cast<uint64_t>(high) << 32) | low;
  if (mask == 0)
    catalog_.additiveMasks.erase(n);
  else
    catalog_.additiveMasks[n] = mask;
}

// With high 2 and low 0 the stored mask has bit 33 set, so slot 33 answers true. Slots past 63 are
// refused first because shifting a 64-bit value that far is undefined.
bool CGMModelManager::IsAdditiveTexture(int n, int slot) const {
  if (slot < 0 || slot > 63) return false;
  const auto entry = catalog_.additiveMasks.find(n);
  return entry != catalog_.additiveMasks.end() && ((entry->second >> slot) & 1u) != 0;
}

void CGMModelManager::SetGLContextCheck(GLContextCheck check) { g_glContextCheck = check; }

void SetModelBufferStaticsBuilder(ModelBufferStaticsBuilder builder) { g_bufferStatics = builder; }

bool ModelBufferStaticsBuilderRegistered() { return g_bufferStatics != nullptr; }

// Empties the catalog, the attempts and the masks together, so LoadModelCatalog can run again;
// records already filled in the table keep their meshes.
void CGMModelManager::ClearCatalogState() {
  catalog_ = ModelCatalogState{};
  actionLogLines_ = 0;
}

// The range test comes first, so a bad number does not create the table. An item record that has
// meshes is returned directly and skips the catalog lookup.
BMD* GetModel(int index) {
  if (!InRange(index)) return nullptr;
  static CGMModelManager& manager = CGMModelManager::GetInstance();
  BMD* record = manager.TableRecord(index);
  if (index >= assets::MODEL_ITEM && index <= kLastItemModel && record->NumMeshs <= 0) return manager.AcquireModel(index);
  return record;
}

}  // namespace qx::assets
