/*
 * Draws item models mesh by mesh from records keyed by item type, falling back to a numbered
 * recipe when a type has no records. Pack data goes in first through SetGroups and SetGroupLinks,
 * then Build adds the recipe file; the group file is read lazily by the drawing methods, and types
 * already present keep what they have. Both passes take texture offsets from AnimateGroupRecord,
 * which works from the world time. The effect pass may tint the model's body light and puts it
 * back before returning. While the editor is open, its working record and list replace the stored
 * data of that one type.
 */
#include "world/mesh/RenderGroupMesh.h"

#include <cmath>
#include <cstdint>

#include "app/DataFileHelpers.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelIdsBases.h"
#include "assets/RenderEffectTable.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"
#include "world/character/CharacterRecords.h"
#include "world/mesh/ItemSpecialRenderer.h"
#include "world/mesh/MeshDrawRecipes.h"

namespace qx::world {

namespace {

constexpr int kMeshLinearFilter = 0x2601;
constexpr int kMeshRepeatWrap = 0x2901;

bool IsAnchorWing(int32_t type) { return type >= 6324 && type <= 6330; }
bool IsPulseMode(int32_t mode) { return mode == 97 || mode == 98 || (mode >= 1000 && mode <= 1359); }
bool IsMeshWhite(const float* light) { return light[0] == 1.0f && light[1] == 1.0f && light[2] == 1.0f; }

// The meshes of the anchor wings drawn in the normal pass.
bool PassesAnchorFilter(int32_t type, int32_t mesh) {
  switch (type) {
    case 6324:
    case 6325:
    case 6330: return mesh == 1;
    case 6327: return mesh == 0 || mesh == 1;
    case 6328: return mesh == 1 || mesh == 6;
    case 6329: return mesh == 2;
    // Type 6326 ends up here although IsAnchorWing accepts it, so its records draw nothing in the
    // normal pass.
    default: return false;
  }
}

// An empty file counts as a failure, like one above the size limit. After a failed read the text
// may hold zero bytes, so callers must test the result.
bool ReadTextFile(const char* path, std::string& text) {
  client::data::DataFileReader file;
  if (!file.Open(path)) return false;
  const int size = file.Size();
  if (size <= 0 || static_cast<size_t>(size) > assets::kRenderGroupFileMaxBytes) return false;
  text.assign(static_cast<size_t>(size), '\0');
  return file.ReadExact(text.data(), size);
}

// Sprite-sheet cell of modes 4 to 6; column and row 0 when the record does
// not describe a whole sheet.
void SheetCell(const assets::GroupRecord& r, double t, int mode, int& column, int& row) {
  column = row = 0;
  // Luminosity is the width of one cell as a fraction of the sheet, and TimeEffect is the number
  // of seconds one full run takes.
  if (!(r.TimeEffect > 0.0f && r.Luminosity > 0.0f && r.Luminosity <= 1.0f && t >= 0.0)) return;
  const int n = static_cast<int>(std::floor(1.0f / r.Luminosity + 0.5f));
  // Only widths that divide the sheet evenly pass: 0.25 gives n = 4, while 0.33 rounds to n = 3
  // but 3 * 0.33 misses 1 by 0.01 and stays at cell 0, 0.
  if (n < 1 || n > 64 || std::fabs(static_cast<float>(n) * r.Luminosity - 1.0f) > 0.0001f) return;
  const int cells = mode == 4 ? n * n : n;
  const double frames = std::floor(t * cells / (static_cast<double>(r.TimeEffect) * 1000.0));
  // The remainder is taken in double because the running frame count can outgrow an int. With
  // Luminosity 0.25, TimeEffect 2 and mode 4, t = 500 gives 500 * 16 / 2000 = frame 4, so column 0
  // and row 1.
  const int frame = static_cast<int>(std::fmod(frames, cells));
  column = frame % n;
  row = frame / n;
}

}  // namespace

// Light and offsets get defaults first, then the mode overwrites what it animates. TimeEffect,
// TimeTexture and Luminosity change meaning with RenderType, so read them together.
GroupAnimation AnimateGroupRecord(const assets::GroupRecord& r, const world::OBJECT& object, double t) {
  GroupAnimation a;
  if (r.TimeTexture > 0.0f) {
    a.light = client::PulseFromFrameTime(-r.TimeTexture, 0.0f, t) * 0.7f + 0.3f;
    // Modes 4 to 6 use Luminosity as the cell width and the pulse modes as the pulse height, so it
    // scales the light just below mode 4.
    if (r.RenderType < 4) a.light *= r.Luminosity;
  } else {
    a.light = object.BlendMeshLight;
  }
  a.u = object.BlendMeshTexCoordU;
  a.v = object.BlendMeshTexCoordV;
  const int mode = r.RenderType;
  if (mode >= 0 && mode <= 3) {
    int period = r.TimeEffect > 0.0f ? static_cast<int>(1000.0f / r.TimeEffect) : 1000;
    if (period < 1) period = 1;  // a TimeEffect above 1000 would divide by zero
    // The difference goes negative once t passes the period, and the unsigned conversion keeps the
    // remainder non-negative. With TimeEffect 2 the period is 500 ms; t = 100 gives 400 % 501 =
    // 400 and s = 0.8, so s falls as time advances.
    const uint32_t elapsed = static_cast<uint32_t>(static_cast<int64_t>(period) - static_cast<int64_t>(std::floor(t)));
    const float s = static_cast<float>(elapsed % static_cast<uint32_t>(period + 1)) / static_cast<float>(period);
    if (mode == 0) a.u = s;
    if (mode == 1) a.v = s;
    if (mode == 2) a.u = -s;
    if (mode == 3) a.v = -s;
  } else if (mode >= 4 && mode <= 6) {
    int column = 0, row = 0;
    SheetCell(r, t, mode, column, row);
    if (mode == 4) {
      a.u = static_cast<float>(column) * r.Luminosity;
      a.v = static_cast<float>(row) * r.Luminosity;
    } else if (mode == 5) {
      a.v = static_cast<float>(column) * r.Luminosity;
    } else {
      a.u = static_cast<float>(column) * r.Luminosity;
    }
  } else if (mode == 7) {
    // A step lasts 20 ms and the offset moves on after four steps, so the four quarters take 320
    // ms; t = 200 gives step 10, (10 >> 2) & 3 = 2 and v = -0.5.
    const int64_t step = static_cast<int64_t>(std::floor(t * 0.05));
    a.v = -0.25f * static_cast<float>((step >> 2) & 3);
  } else if (mode == 97) {
    const float pulse = r.TimeTexture > 0.0f ? std::fabs(std::sin(r.TimeTexture * static_cast<float>(t) * 0.001f)) : 0.0f;
    // TimeEffect is the base light and Luminosity the height of the pulse: 0.2 and 0.5 swing
    // between 0.2 and 0.7.
    a.light = pulse * r.Luminosity + r.TimeEffect;
  } else if (mode == 98) {
    const float pulse = r.TimeTexture > 0.0f ? client::PulseFromFrameTime(-r.TimeTexture, 0.0f, t) : 0.0f;
    a.light = pulse * r.Luminosity + r.TimeEffect;
  } else if (mode >= 1000 && mode <= 1359) {
    a.light = client::PulseFromFrameTime(-r.TimeTexture, static_cast<float>(mode - 1000), t) * r.Luminosity +
              r.TimeEffect;
  }
  // Anchor wings without a pulse take a constant light from the record when flag bit 0x40 is set.
  // Mode 4 already spends Luminosity on the cell width, so there the light sits negated in
  // TimeTexture: -0.6 gives 0.6.
  if (IsAnchorWing(r.Type) && r.TimeTexture <= 0.0f && !IsPulseMode(mode) && (r.RenderFlag & 0x40) != 0)
    a.light = mode == 4 ? -r.TimeTexture : r.Luminosity;
  return a;
}

CGMRenderGroupMesh& CGMRenderGroupMesh::GetInstance() {
  static CGMRenderGroupMesh manager;
  return manager;
}

void CGMRenderGroupMesh::AddGroupRecords(const uint8_t* records, int count) {
  if (records == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const assets::GroupRecord r = assets::DecodeGroupRecord(records + static_cast<size_t>(i) * assets::kGroupRecordBytes);
    groups_[r.Type].push_back(r);
  }
}

void CGMRenderGroupMesh::AddRecipeLinks(const uint8_t* links, int count) {
  if (links == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const assets::RenderGroupLink link = assets::DecodeRecipeLink(links + static_cast<size_t>(i) * assets::kRecipeLinkBytes);
    recipes_[link.Type] = link;
  }
}

// Has to run before LoadGroupFile: clearing removes records from the file too, and the file is
// read just once.
void CGMRenderGroupMesh::SetGroups(int, const uint8_t* records, int count) {
  groups_.clear();
  AddGroupRecords(records, count);
}

void CGMRenderGroupMesh::SetGroupLinks(const uint8_t* records, int count) {
  recipes_.clear();
  AddRecipeLinks(records, count);
}

size_t CGMRenderGroupMesh::BuiltGroupCount() const {
  size_t count = 0;
  for (const auto& [type, records] : groups_) count += records.size();
  return count;
}

void CGMRenderGroupMesh::LoadRecipeFile() {
  std::string text;
  if (!ReadTextFile(assets::kRecipeFile, text)) return;
  // try_emplace keeps an existing entry, so links handed over earlier win, and within the file the
  // first entry of a type wins, the reverse of AddRecipeLinks.
  for (const assets::RenderGroupLink& link : assets::ParseRecipeFile(text)) recipes_.try_emplace(link.Type, link);
}

void CGMRenderGroupMesh::LoadGroupFile() {
  if (groupFileRead_) return;
  // Set before the read so that an absent or rejected file is not tried again on each draw.
  groupFileRead_ = true;
  std::string text;
  if (!ReadTextFile(assets::kGroupFile, text)) return;
  // New records are gathered apart from groups_; put there directly, the first line of a type
  // would make the check below drop the type's further lines.
  std::map<int32_t, std::vector<assets::GroupRecord>> parsed;
  for (assets::GroupFileLine& line : assets::ParseGroupFile(text)) {
    if (groups_.count(line.record.Type) != 0) continue;
    if (line.textureFile != "-1") {
      const std::string path = "Data\\" + line.textureFile;
      // The name comes from an editable file; it may only name files of the game folder.
      if (!client::data::StaysInGameFolder(path)) {
        ClientLogWrite("[RenderGroup] texture outside the game folder refused: %s\r\n", path.c_str());
        continue;
      }
      const int32_t texture = loader_ ? loader_(path)
                                      : assets::CGlobalBitmap::GetInstance().LoadImageAutoIndex(path, kMeshLinearFilter, kMeshRepeatWrap);
      if (texture == assets::BITMAP_UNKNOWN) continue;
      line.record.Texture = texture;
    }
    parsed[line.record.Type].push_back(line.record);
  }
  for (auto& [type, records] : parsed) groups_.emplace(type, std::move(records));
}

const std::vector<assets::GroupRecord>* CGMRenderGroupMesh::FindGroups(int32_t itemType) const {
  auto it = groups_.find(itemType);
  return it == groups_.end() ? nullptr : &it->second;
}

int32_t CGMRenderGroupMesh::FindRecipe(int32_t itemType) const {
  auto it = recipes_.find(itemType);
  return it == recipes_.end() ? -1 : it->second.Recipe;
}

void CGMRenderGroupMesh::BatchColorOfModel(const assets::BMD& model, const world::OBJECT& object) {
  if (model.PerVertexLight == 0)
    Sink().SetBatchColor(model.BodyLight[0], model.BodyLight[1], model.BodyLight[2],
                         object.Alpha < 0.99f ? object.Alpha : 1.0f);
}

// May leave the model's body light tinted, so callers save it first and restore it afterwards.
void CGMRenderGroupMesh::RenderGroupRecord(const assets::GroupRecord& r, assets::BMD& model, const world::OBJECT& object) {
  assets::IMeshDrawTarget& sink = Sink();
  // A flag of zero or below selects the whole body and is passed on negated, so -2 draws with flag
  // 2; the record's mesh, colour and animation go unused.
  if (r.RenderFlag <= 0) {
    sink.DrawBody(model, -r.RenderFlag, object.Alpha, object.BlendMesh, object.BlendMeshLight,
                    object.BlendMeshTexCoordU, object.BlendMeshTexCoordV, object.HiddenMesh, r.Texture);
    return;
  }
  const float rgb[3] = {static_cast<float>(r.Color & 0xFF) / 255.0f, static_cast<float>((r.Color >> 8) & 0xFF) / 255.0f,
                        static_cast<float>((r.Color >> 16) & 0xFF) / 255.0f};
  int32_t blendMesh = object.BlendMesh;
  const float* colour = model.BodyLight;
  // Flags above 2 make the record's own mesh the blend mesh and put its colour into the body
  // light, which the colour pointer already refers to. Flags 1 and 2 tint the batch colour alone.
  // A Color of 0 means no tint; 0x0080FF gives red 1, green about 0.5 and blue 0.
  if (r.RenderFlag > 2) {
    blendMesh = r.GroupId;
    if (r.Color != 0) model.SetBodyLight(rgb);
  } else if (r.Color != 0) {
    colour = rgb;
  }
  sink.SetBatchColor(colour[0], colour[1], colour[2], 1.0f);
  const GroupAnimation a = AnimateGroupRecord(r, object, client::WorldTimeMs);
  sink.DrawMesh(model, r.GroupId, r.RenderFlag, object.Alpha, blendMesh, a.light, a.u, a.v, r.Texture);
}

// Records take precedence over a recipe. A type with records returns true even when the filters
// skip them all, so the caller then does no drawing of its own.
bool CGMRenderGroupMesh::RenderGroups(int modelNumber, assets::BMD& model, const world::OBJECT& object, float alpha,
                                      int renderFlags, int texture) {
  const int32_t type = modelNumber - assets::MODEL_ITEM;
  if (IsPreviewed(type)) {
    PreviewGroups(model, object, alpha, renderFlags, texture);
    return true;
  }
  LoadGroupFile();
  assets::IMeshDrawTarget& sink = Sink();
  if (const std::vector<assets::GroupRecord>* records = FindGroups(type)) {
    sink.BeginRender(alpha);
    BatchColorOfModel(model, object);
    for (const assets::GroupRecord& r : *records) {
      if (r.GlowLevel != 1) continue;
      if (IsAnchorWing(type) && (!PassesAnchorFilter(type, r.GroupId) || r.RenderFlag != 2)) continue;
      if (r.RenderType == 99 && !IsMeshWhite(model.BodyLight)) continue;
      const GroupAnimation a = AnimateGroupRecord(r, object, client::WorldTimeMs);
      // In this pass a record just picks a mesh and its texture offsets; flags, alpha, texture and
      // light come from the caller and the object.
      sink.DrawMesh(model, r.GroupId, renderFlags, alpha, object.BlendMesh, object.BlendMeshLight, a.u, a.v,
                      texture);
    }
    sink.EndRender();
    return true;
  }
  const int32_t recipe = FindRecipe(type);
  if (recipe == -1) return false;
  sink.BeginRender(alpha);
  BatchColorOfModel(model, object);
  if (recipeDrawer_)
    recipeDrawer_(model, recipe, object, alpha, renderFlags, texture);
  else
    RenderMeshRecipe(model, recipe, object, alpha, renderFlags, texture);
  sink.EndRender();
  return true;
}

bool CGMRenderGroupMesh::RenderGroupEffects(int modelNumber, assets::BMD& model, const world::OBJECT& object,
                                            bool capeClothWorn) {
  const int32_t type = modelNumber - assets::MODEL_ITEM;
  float saved[3] = {model.BodyLight[0], model.BodyLight[1], model.BodyLight[2]};
  if (IsPreviewed(type)) {
    PreviewEffects(model, object);
    model.SetBodyLight(saved);
    return true;
  }
  LoadGroupFile();
  if (const std::vector<assets::GroupRecord>* records = FindGroups(type)) {
    for (const assets::GroupRecord& r : *records) {
      if (capeClothWorn && IsAnchorWing(type) &&
          ((type == 6330 && r.GroupId == 0) || (type == 6328 && (r.GroupId == 0 || r.GroupId == 7))))
        continue;
      // Tests the saved light, since an earlier record may have tinted the model's.
      if (r.RenderType == 99 && !IsMeshWhite(saved)) continue;
      // Anchor wings start each record from the original light; for other types a tint stays in
      // force for the records after it.
      if (IsAnchorWing(type)) model.SetBodyLight(saved);
      RenderGroupRecord(r, model, object);
    }
    model.SetBodyLight(saved);
    return true;
  }
  const int32_t recipe = FindRecipe(type);
  if (recipe == -1) return false;
  if (recipeEffectDrawer_)
    recipeEffectDrawer_(model, recipe, object);
  else
    RenderItemSpecial(model, recipe, object);
  model.SetBodyLight(saved);
  return true;
}

// Takes the item type itself, not a model number, and uses neither preview nor recipes. The light
// is restored after each record, so no tint reaches the next.
bool CGMRenderGroupMesh::RenderObjectGroups(int itemType, assets::BMD& model, const world::OBJECT& object, bool skip) {
  if (skip) return false;
  LoadGroupFile();
  const std::vector<assets::GroupRecord>* records = FindGroups(itemType);
  if (records == nullptr) return false;
  const float saved[3] = {model.BodyLight[0], model.BodyLight[1], model.BodyLight[2]};
  for (const assets::GroupRecord& r : *records) {
    RenderGroupRecord(r, model, object);
    model.SetBodyLight(saved);
  }
  return true;
}

void CGMRenderGroupMesh::PreviewGroups(assets::BMD& model, const world::OBJECT& object, float alpha, int renderFlags,
                                       int texture) {
  assets::IMeshDrawTarget& sink = Sink();
  sink.BeginRender(alpha);
  BatchColorOfModel(model, object);
  auto draw = [&](int32_t mesh) {
    sink.DrawMesh(model, mesh, renderFlags, alpha, object.BlendMesh, object.BlendMeshLight,
                    object.BlendMeshTexCoordU, object.BlendMeshTexCoordV, texture);
  };
  if (!editList_.empty()) {
    // A list entry equal to the working record is left to the line after the loop, so it is not
    // drawn twice. Any GlowLevel but 0 draws here, whereas RenderGroups asks for 1.
    for (const assets::GroupRecord& r : editList_)
      if (!(r == working_) && r.GlowLevel != 0) draw(r.GroupId);
    if (working_.GlowLevel != 0) draw(working_.GroupId);
  } else {
    for (int mesh = 0; mesh < model.NumMeshs; ++mesh)
      if (!(mesh == working_.GroupId && working_.GlowLevel == 0)) draw(mesh);
  }
  sink.EndRender();
}

void CGMRenderGroupMesh::PreviewEffects(assets::BMD& model, const world::OBJECT& object) {
  if (!editList_.empty()) {
    for (const assets::GroupRecord& r : editList_)
      if (!(r == working_)) RenderGroupRecord(r, model, object);
    RenderGroupRecord(working_, model, object);
    return;
  }
  assets::IMeshDrawTarget& sink = Sink();
  for (int mesh = 0; mesh < model.NumMeshs; ++mesh) {
    sink.SetBatchColor(model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], 1.0f);
    if (mesh == working_.GroupId)
      RenderGroupRecord(working_, model, object);
    else
      sink.DrawMesh(model, mesh, 2, object.Alpha, object.BlendMesh, object.BlendMeshLight,
                      object.BlendMeshTexCoordU, object.BlendMeshTexCoordV, -1);
  }
}

void CGMRenderGroupMesh::ResetEditor(bool keepItem) {
  const int32_t type = working_.Type;
  if (!keepItem) {
    previewLevel_ = 0;
    editList_.clear();
  }
  working_ = assets::GroupRecord{keepItem ? type : 0};
  renderFlagIndex_ = 0;
}

void CGMRenderGroupMesh::AddWorkingRecord() {
  editList_.push_back(working_);
  ResetEditor(true);
}

int CGMRenderGroupMesh::WriteRenderEffectFile() const {
  // Once the list has entries, edits still in the working record are not written until
  // AddWorkingRecord appends them; with an empty list the working record is the whole file.
  const std::string text = assets::FormatRenderEffectTable(editList_.empty() ? std::vector<assets::GroupRecord>{working_} : editList_);
  return client::data::WriteDataFile(assets::kRenderEffectFile, text.data(), static_cast<int>(text.size())) ? 1 : 0;
}

void CGMRenderGroupMesh::ResetForTests() {
  groups_.clear();
  recipes_.clear();
  groupFileRead_ = false;
  editorOpen_ = false;
  ResetEditor(false);
  sink_ = nullptr;
  loader_ = nullptr;
  recipeDrawer_ = nullptr;
  recipeEffectDrawer_ = nullptr;
}

}  // namespace qx::world
