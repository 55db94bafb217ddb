// The login scene's art as constant tables: one table shared by every login
// look and one per look variant, each naming the file of every texture and
// model slot it fills; the loaders that walk a table and the release of the
// scene art.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::world {

struct SceneTextureEntry {
  const char* file;  // relative to the Data folder; null or empty skips the row
  int32_t index;
  int32_t filter;  // 9728 GL_NEAREST, 9729 GL_LINEAR
  int32_t wrap;    // 33071 GL_CLAMP_TO_EDGE, 10497 GL_REPEAT
  uint8_t report;
};

struct SceneModelEntry {
  int32_t model;
  const char* folder;  // with its Data\ root, or a map folder name for folder kind 1
  const char* baseName;
  int32_t number;  // -1 none
  const char* textureFolder;  // relative to the Data folder
  int32_t folderKind;  // 1 resolve through the map folders
  int32_t wrap;    // 0 GL_REPEAT
  int32_t filter;  // 0 GL_NEAREST
  uint8_t report;
};

struct SceneArtTable {
  const char* name;
  const SceneTextureEntry* textures;
  size_t textureCount;
  const SceneModelEntry* models;
  size_t modelCount;
};

struct SceneTextureRequest {
  const char* file;
  int32_t index, filter, wrap;
  bool report, fullPath, mapFolder;
};

struct SceneModelRequest {
  int32_t model;
  const char* folder;
  const char* baseName;
  int32_t number;
  const char* textureFolder;
  int32_t wrap, filter;
  bool report, mapFolder;
};

const SceneArtTable& GetLoginSceneCommonTable();
// 1 and 2 have a table; null for any other variant.
const SceneArtTable* GetLoginSceneVariantTable(int variant);
// The common table, then the variant's table when it has one; always true.
bool LoadLoginSceneArt(int variant);
// Every texture row in order, then every model row; results are not checked.
void LoadSceneArtTable(const SceneArtTable& table);
bool LoadSceneTexture(const SceneTextureRequest& request);
bool LoadSceneModel(const SceneModelRequest& request);
// Textures 31002..31021 and 32176..32205 unforced, the world resources and every character.
void ReleaseSceneArt();
// The two scene texture ranges alone (31002..31021, 32176..32205), unforced.
void ReleaseSceneTextures();
void ReleaseTexture(int index);

}  // namespace qx::world
