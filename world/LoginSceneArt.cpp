/*
 * Loads the textures and models of the login scene from fixed tables and releases them again. A
 * load takes the common table first and then the table of the chosen variant; LoadSceneArtTable
 * turns the rows into requests for the two single-item loaders, which can also be called directly.
 * Releasing works by fixed index ranges and not by the tables, so a texture added outside those
 * ranges would not be freed by it.
 */
#include "world/LoginSceneArt.h"

#include <iterator>
#include <string>

#include "assets/BitmapLoading.h"
#include "assets/ModelManager.h"
#include "world/RuntimeSystems.h"
#include "world/WorldFolders.h"
#include "world/character/CharacterCreation.h"

namespace qx::world {

namespace {

constexpr int32_t N = 9728;   // GL_NEAREST
constexpr int32_t L = 9729;   // GL_LINEAR
constexpr int32_t E = 33071;  // GL_CLAMP_TO_EDGE
constexpr int32_t R = 10497;  // GL_REPEAT

// These indices stay clear of 31011 and 31012, which the variant tables fill.
constexpr SceneTextureEntry kCommonTextures[] = {
    {"Interface\\cha_bt.tga", 31002, N, E, 1},
    {"Interface\\server_b2_all.tga", 31003, N, E, 1},
    {"Interface\\server_b2_loding.jpg", 31004, N, E, 1},
    {"Interface\\server_deco_all.tga", 31005, N, E, 1},
    {"Interface\\server_menu_b_all.tga", 31006, N, E, 1},
    {"Interface\\server_credit_b_all.tga", 31007, N, E, 1},
    {"Interface\\deco.tga", 31008, N, E, 1},
    {"Interface\\login_back.tga", 31009, N, E, 1},
    {"Interface\\login_me.tga", 31010, N, E, 1},
    {"Interface\\server_ex03.tga", 31013, N, R, 1},
    {"Interface\\server_ex01.tga", 31014, N, E, 1},
    {"Interface\\server_ex02.jpg", 31015, N, R, 1},
    {"Interface\\cr_qx_lo.tga", 31016, L, E, 1},
    {"Interface\\HUD\\ConnectList.tga", 31017, L, E, 1},
};

// Both variants use the same two indices, so code that draws them needs no knowledge of the
// variant, but the two sets cannot be held side by side.
constexpr SceneTextureEntry kVariant1Textures[] = {
    {"Logo\\Sky5.jpg", 31011, N, E, 1},
    {"Logo\\Sky0.jpg", 31012, N, E, 1},
};

// The first row is the one with folder kind 1, so its folder goes through ResolveAssetFolder; the
// logo rows give their model and texture folders literally.
constexpr SceneModelEntry kVariant1Models[] = {
    {60, "Object1\\", "ship01", -1, "Object1\\", 1, R, L, 1},
    {270, "Data\\Logo\\", "logo", 1, "Logo\\", 0, R, L, 1},
    {271, "Data\\Logo\\", "logo", 2, "Logo\\", 0, R, L, 1},
    {272, "Data\\Logo\\", "Logo", 3, "Logo\\", 0, R, L, 1},
    {273, "Data\\Logo\\", "Logo", 4, "Logo\\", 0, R, L, 1},
};

constexpr SceneTextureEntry kVariant2Textures[] = {
    {"Logo\\Login02_Back01.jpg", 31011, N, E, 1},
    {"Logo\\Login02_Back02.jpg", 31012, N, E, 1},
};

constexpr SceneArtTable kCommonTable = {"login.common", kCommonTextures, std::size(kCommonTextures), nullptr, 0};
constexpr SceneArtTable kVariant1Table = {"login.variant1", kVariant1Textures, std::size(kVariant1Textures),
                                          kVariant1Models, std::size(kVariant1Models)};
constexpr SceneArtTable kVariant2Table = {"login.variant2", kVariant2Textures, std::size(kVariant2Textures), nullptr,
                                          0};

bool IsEmptyText(const char* text) { return text == nullptr || text[0] == '\0'; }

}  // namespace

const SceneArtTable& GetLoginSceneCommonTable() { return kCommonTable; }

// Null for a variant other than 1 or 2, in which case LoadLoginSceneArt loads the common art
// alone.
const SceneArtTable* GetLoginSceneVariantTable(int variant) {
  if (variant == 1) return &kVariant1Table;
  if (variant == 2) return &kVariant2Table;
  return nullptr;
}

// The result is true whatever the single loads return, so it does not tell whether a file was
// found.
bool LoadLoginSceneArt(int variant) {
  LoadSceneArtTable(GetLoginSceneCommonTable());
  if (const SceneArtTable* table = GetLoginSceneVariantTable(variant)) LoadSceneArtTable(*table);
  return true;
}

void LoadSceneArtTable(const SceneArtTable& table) {
  for (size_t i = 0; i < table.textureCount; ++i) {
    const SceneTextureEntry& row = table.textures[i];
    // A row without a file name is skipped, and the rest of the table still loads.
    if (IsEmptyText(row.file)) continue;
    LoadSceneTexture({row.file, row.index, row.filter, row.wrap, row.report != 0, false, false});
  }
  for (size_t i = 0; i < table.modelCount; ++i) {
    const SceneModelEntry& row = table.models[i];
    if (IsEmptyText(row.folder) || IsEmptyText(row.baseName)) continue;
    LoadSceneModel({row.model, row.folder, row.baseName, row.number, row.textureFolder, row.wrap, row.filter,
                    row.report != 0, row.folderKind == 1});
  }
}

bool LoadSceneTexture(const SceneTextureRequest& request) {
  if (IsEmptyText(request.file)) return false;
  // With mapFolder set, the name is turned into a path by MapWorldAssetPath; otherwise it is used
  // as given.
  const std::string path = request.mapFolder ? MapWorldAssetPath(request.file) : std::string(request.file);
  return assets::LoadBitmap(path, request.index, request.filter, request.wrap, request.report,
                                      request.fullPath);
}

bool LoadSceneModel(const SceneModelRequest& request) {
  if (IsEmptyText(request.folder) || IsEmptyText(request.baseName)) return false;
  // A wrap or filter of 0 stands for the default, GL_REPEAT or GL_NEAREST.
  const int wrap = request.wrap == 0 ? R : request.wrap;
  const int filter = request.filter == 0 ? N : request.filter;
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  if (request.mapFolder) {
    const AssetFolderPair pair = ResolveAssetFolder(request.folder);
    // Both halves are needed, the full path for the model and the relative one for its textures,
    // so the request fails before anything is opened. The request's own textureFolder is not used
    // on this branch.
    if (pair.full.empty() || pair.relative.empty()) return false;
    models.OpenModel(request.model, pair.full, request.baseName, request.number);
    models.LoadModelTextures(request.model, pair.relative, wrap, filter, request.report);
    return true;
  }
  models.OpenModel(request.model, request.folder, request.baseName, request.number);
  // Without a texture folder the model is opened bare, and the call still returns true.
  if (!IsEmptyText(request.textureFolder))
    models.LoadModelTextures(request.model, request.textureFolder, wrap, filter, request.report);
  return true;
}

void ReleaseTexture(int index) { assets::DeleteBitmap(index, false); }

void ReleaseSceneTextures() {
  // Covers the login tables' indices, 31002 to 31017, for either variant, and runs on to 31021.
  // ReleaseTexture is called for the whole range, whether or not a texture was loaded there.
  for (int index = 31002; index <= 31021; ++index) ReleaseTexture(index);
  for (int index = 32176; index <= 32205; ++index) ReleaseTexture(index);
}

// Goes beyond the login art: the map's world resources and the characters are cleared as well, so
// anything still using them has to be finished first.
void ReleaseSceneArt() {
  ReleaseSceneTextures();
  GetMapManager().ClearWorldResources();
  ClearCharacters(-1);
}

}  // namespace qx::world
