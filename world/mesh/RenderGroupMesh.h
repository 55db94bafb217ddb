// The render group mesh manager: the render group records and recipe links of
// item types (from the custom data pack and the two render-group text files),
// the drawing of item models through them, and the render-effect editor's
// working state, whose records are previewed on the item while it is open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "assets/RenderGroupFiles.h"
#include "world/CharacterLookup.h"

namespace qx::world {

class OBJECT;

// Light and texture-coordinate offsets of one record at a world time.
struct GroupAnimation {
  float light = 1.0f;
  float u = 0.0f;
  float v = 0.0f;
};
GroupAnimation AnimateGroupRecord(const assets::GroupRecord& record, const world::OBJECT& object, double timeMs);

class CGMRenderGroupMesh {
 public:
  static constexpr size_t kGroupRecordSize = assets::kGroupRecordBytes;
  static constexpr size_t kLinkRecordSize = assets::kRecipeLinkBytes;
  // Loads "Data\" + name under an automatic index; 30000 on failure.
  using TextureLoader = std::function<int32_t(const std::string& path)>;
  // The item-type drawing of recipes in the two passes.
  using RecipeDrawer = std::function<void(assets::BMD& model, int32_t recipe, const world::OBJECT& object, float alpha,
                                          int32_t flags, int32_t texture)>;
  using RecipeEffectDrawer = std::function<void(assets::BMD& model, int32_t recipe, const world::OBJECT& object)>;

  static CGMRenderGroupMesh& GetInstance();

  // Appends count 40-byte records under their Type.
  void AddGroupRecords(const uint8_t* records, int count);
  // Sets the recipe of each 8-byte link's type; later links win.
  void AddRecipeLinks(const uint8_t* links, int count);
  // Reads the recipe file; types already mapped keep their recipe.
  void LoadRecipeFile();
  // Reads the group file once per run; types that have records ignore it.
  void LoadGroupFile();

  // The pack hand-over: replaces the pack's records / links.
  void SetGroups(int flag, const uint8_t* records, int count);
  void SetGroupLinks(const uint8_t* records, int count);
  // After the pack's tables: reads the recipe file.
  void Build() { LoadRecipeFile(); }
  size_t BuiltGroupCount() const;
  size_t LinkCount() const { return recipes_.size(); }

  const std::vector<assets::GroupRecord>* FindGroups(int32_t itemType) const;
  // The recipe of the type; -1 when none.
  int32_t FindRecipe(int32_t itemType) const;

  // The normal pass of an item model; false when it did not draw.
  bool RenderGroups(int modelNumber, assets::BMD& model, const world::OBJECT& object, float alpha, int renderFlags,
                    int texture);
  // The effect pass of an item model; false when nothing was drawn here.
  bool RenderGroupEffects(int modelNumber, assets::BMD& model, const world::OBJECT& object, bool capeClothWorn = false);
  // Every record of the item type; false when skip is set or it has none.
  bool RenderObjectGroups(int itemType, assets::BMD& model, const world::OBJECT& object, bool skip);
  // Draws one record.
  void RenderGroupRecord(const assets::GroupRecord& record, assets::BMD& model, const world::OBJECT& object);

  // ---- Render-effect editor state ----
  // The preview follows the working item only while the editor is open.
  void SetEditorOpen(bool open) { editorOpen_ = open; }
  bool IsEditorOpen() const { return editorOpen_; }
  assets::GroupRecord& WorkingRecord() { return working_; }
  std::vector<assets::GroupRecord>& EditList() { return editList_; }
  int& PreviewLevel() { return previewLevel_; }
  int& RenderFlagIndex() { return renderFlagIndex_; }
  // Unless keepItem: working Type and preview level 0, empty list; then the
  // working record's defaults and render-flag index 0.
  void ResetEditor(bool keepItem);
  // Appends the working record and resets it, keeping its Type.
  void AddWorkingRecord();
  // Writes "RenderEffect.txt" in the working folder; 0 when it cannot be created.
  int WriteRenderEffectFile() const;
  // The editor's update step does nothing per frame; never blocks input.
  void Update() {}
  bool IsBlockingInput() const { return false; }

  void SetDrawSinkForTests(assets::IMeshDrawTarget* sink) { sink_ = sink; }
  void SetTextureLoaderForTests(TextureLoader loader) { loader_ = std::move(loader); }
  void SetRecipeDrawersForTests(RecipeDrawer normal, RecipeEffectDrawer effect) {
    recipeDrawer_ = std::move(normal);
    recipeEffectDrawer_ = std::move(effect);
  }
  // Empty tables, group file unread, editor back to its defaults, default hooks.
  void ResetForTests();

 private:
  assets::IMeshDrawTarget& Sink() const { return sink_ != nullptr ? *sink_ : assets::GetMeshDrawTarget(); }
  bool IsPreviewed(int32_t type) const { return editorOpen_ && type == working_.Type; }
  void PreviewGroups(assets::BMD& model, const world::OBJECT& object, float alpha, int renderFlags, int texture);
  void PreviewEffects(assets::BMD& model, const world::OBJECT& object);
  void BatchColorOfModel(const assets::BMD& model, const world::OBJECT& object);

  std::map<int32_t, std::vector<assets::GroupRecord>> groups_;
  std::map<int32_t, assets::RenderGroupLink> recipes_;
  bool groupFileRead_ = false;

  bool editorOpen_ = false;
  int previewLevel_ = 0;
  int renderFlagIndex_ = 0;
  assets::GroupRecord working_{0};
  std::vector<assets::GroupRecord> editList_;

  assets::IMeshDrawTarget* sink_ = nullptr;
  TextureLoader loader_;
  RecipeDrawer recipeDrawer_;
  RecipeEffectDrawer recipeEffectDrawer_;
};

}  // namespace qx::world
