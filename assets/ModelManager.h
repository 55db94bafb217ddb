// The model table and its manager: one BMD record per model number, the
// file-name rules of the model folders, on-demand loading of item models from
// the model catalog, guarded action lookups and the per-model additive
// texture masks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "assets/BMD.h"
#include "assets/ModelCatalog.h"

namespace qx::assets {

inline constexpr int kMaxModels = 12033;  // model numbers 0..12032
inline constexpr int kItemKeyCount = 8192;    // keys 0..8191
inline constexpr int kLastPlayerPartModel = 9983;
// The quit a missing base model ends the client with.
inline constexpr int kMissingModelExitCode = 1;

// What the manager knows of the model catalog.
struct ModelCatalogState {
  ModelCatalog catalog;
  std::set<int> attempted;                // on-demand loads tried in this run
  std::map<int, uint64_t> additiveMasks;  // model number → mask
  bool loaded = false;                    // a catalog was accepted
  bool busy = false;                      // an on-demand load is running
};

// The file name of a model: "<base>.bmd" for number -1, else the base and
// the number in two digits at least ("ArmorClass01.bmd").
std::string ModelFileName(const std::string& baseName, int number);

class CGMModelManager {
 public:
  // The singleton; the first call creates the model table.
  static CGMModelManager& GetInstance();
  ~CGMModelManager();
  CGMModelManager(const CGMModelManager&) = delete;
  CGMModelManager& operator=(const CGMModelManager&) = delete;

  // The table record of n after an on-demand catalog load when one applies;
  // null above 12032.
  BMD* AcquireModel(int n);
  // Reads folder + the file name built from baseName and number into model n;
  // a missing base model ("Monster", "Player", "PlayerTest", "Angel") ends the client.
  void OpenModel(int n, const std::string& folder, const std::string& baseName, int number);
  // The same as OpenModel.
  void LoadModel(int n, const std::string& folder, const std::string& baseName, int number);
  // Reads the catalog file; does nothing once one was accepted.
  void LoadModelCatalog();

  // Action a of model n, or the zeroed action (at most 8 log lines a run);
  // null above 12032.
  ModelAction* GetModelAction(int n, int a);
  // The same for the player model, without an on-demand load; never null.
  ModelAction* GetPlayerAction(int a);
  BMD* GetPlayerModel();
  // Null when the model or the mesh is missing.
  ModelMesh* GetModelMesh(int n, int mesh);

  // True and the seven display parameters of a catalog item that has them.
  bool GetCatalogDisplayParams(uint32_t itemKey, float out[kModelCatalogDisplayParams]) const;
  // Stores a non-zero mask for the model; zero removes its entry.
  void SetAdditiveTextureMask(int n, uint32_t low, uint32_t high);
  // Slot 0..63 with its bit set in the model's mask.
  bool IsAdditiveTexture(int n, int slot) const;

  // Turns the mesh texture names of model n into texture numbers (folder
  // relative to "Data\", ending with '\'); returns the mesh count, 0 when the
  // model is missing or has no meshes.
  int LoadModelTextures(int n, const std::string& folder, int wrap, int filter, bool notice);

  ModelCatalogState& CatalogState() { return catalog_; }
  // The record of n without any load; null above 12032.
  BMD* TableRecord(int n);

  // Replaces the test of a current GL context on the calling thread (tests);
  // null restores the real one.
  using GLContextCheck = bool (*)();
  static void SetGLContextCheck(GLContextCheck check);
  // Forgets the catalog state and the action-log count (process exit, tests).
  void ClearCatalogState();

 private:
  CGMModelManager();
  ModelAction* GuardedAction(BMD* model, int n, int a);

  std::unique_ptr<BMD[]> table_;
  ModelCatalogState catalog_;
  ModelAction zeroAction_;
  int actionLogLines_ = 0;
};

// The record of model number index: null above 12032 (and for negative
// numbers); an item model without meshes goes through AcquireModel.
BMD* GetModel(int index);

// Builds the statics that releasing a model's GPU buffers reaches. The model
// table runs it before it is created, so they outlive the table, whose
// records hand their buffers back when destroyed; the renderer registers it.
using ModelBufferStaticsBuilder = void (*)();
void SetModelBufferStaticsBuilder(ModelBufferStaticsBuilder builder);
bool ModelBufferStaticsBuilderRegistered();

}  // namespace qx::assets
