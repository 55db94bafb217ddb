// The skinned model record: meshes, bones with per-action keys, actions,
// texture slots and the per-model draw state, filled from a model file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/BoneKeyTable.h"

namespace qx::client {
class ByteReader;
}

namespace qx::assets {

// ---- Limits ----------------------------------------------------------------
// A model whose counts exceed these is refused at load, so that the skinning
// and drawing scratch buffers can be fixed arrays sized by them.

inline constexpr int kMaxModelMeshes = 50;
inline constexpr int kMaxModelBones = 200;
inline constexpr int kMaxMeshVertices = 15000;
// Normals and texture coordinates share the per-mesh slots of the vertices.
inline constexpr int kMaxMeshNormals = 15000;
inline constexpr int kMaxMeshTexCoords = 15000;
inline constexpr int kMaxMeshTriangles = 15000;
// Corners drawn for one mesh (the sum of its polygons' corner counts).
inline constexpr int kMaxMeshCorners = 45000;
// Every non-dummy bone holds one key entry per action, so the action count
// bounds memory that the file's own size does not.
inline constexpr int kMaxModelActions = 1024;
inline constexpr int kMaxActionKeys = 4096;

inline constexpr int kModelNameLength = 32;
inline constexpr int kModelFileNameLength = 64;

using TextureName = std::array<char, 32>;

struct TextureFlags;  // per-mesh switches parsed from a texture name

// ---- Mesh ------------------------------------------------------------------

struct ModelVertex {
  int16_t BoneIndex = 0;
  Vector3 Position{};  // in the space of its bone
};

struct ModelNormal {
  int16_t BoneIndex = 0;
  Vector3 Normal{};  // in the space of its bone
  std::array<uint8_t, 4> Extra{};  // copied, not interpreted
};

struct ModelTexCoord {
  float U = 0.0f;
  float V = 0.0f;
};

// A polygon of 3 or 4 corners; the first 36 bytes of its 64-byte file record.
struct ModelTriangle {
  uint8_t CornerCount = 3;
  std::array<int16_t, 4> VertexIndex{};
  std::array<int16_t, 4> NormalIndex{};
  std::array<int16_t, 4> TexCoordIndex{};
  std::array<uint8_t, 10> Extra{};  // copied, not interpreted
};

struct ModelMesh {
  ModelMesh();
  ~ModelMesh();
  ModelMesh(ModelMesh&&) noexcept;
  ModelMesh& operator=(ModelMesh&&) noexcept;
  ModelMesh(const ModelMesh&) = delete;
  ModelMesh& operator=(const ModelMesh&) = delete;

  uint8_t ChromeOff = 0;  // the kind byte; 0 after reading
  int16_t Texture = -1;   // texture slot (index into Textures, TextureIds, SkinKind)
  int16_t NumVertices = 0;
  int16_t NumNormals = 0;
  int16_t NumTexCoords = 0;
  int16_t NumTriangles = 0;
  std::vector<ModelVertex> Vertices;
  std::vector<ModelNormal> Normals;
  std::vector<ModelTexCoord> TexCoords;
  std::vector<ModelTriangle> Triangles;
  // Absent when the texture name carries no switch.
  std::unique_ptr<assets::TextureFlags> TextureFlags;
};

// ---- Actions and bones -----------------------------------------------------

struct ModelAction {
  uint8_t HoldLastKey = 0;  // stop on the last key instead of wrapping
  float PlaySpeed = 0.0f;
  int16_t NumKeys = 0;
  uint8_t HasRootPositions = 0;
  std::vector<Vector3> Positions;  // one per key when HasRootPositions
};

struct ModelBone {
  char Name[kModelNameLength] = {};
  int16_t Parent = -1;  // -1 for a root bone
  uint8_t EmptyBone = 0;  // dummy bone without keys
  BoneKeyTable BoneKeys;  // one action per model action (at least one) unless EmptyBone
  uint8_t HasBounds = 0;  // vertices are bound to the bone
  std::array<Vector3, 8> BoundCorners{};  // box of those vertices in the bone's space
};

// ---- GPU mesh records (built from the meshes before a GPU upload) ----------

// 36 bytes, the vertex layout handed to the GPU.
struct GpuVertex {
  float Position[3];
  float Normal[3];
  float TexCoord[2];
  int32_t BoneSlot3;  // slot of the bone in the mesh's bone list, times 3
};
static_assert(sizeof(GpuVertex) == 36);

struct ModelGpuMesh {
  ModelGpuMesh();
  ~ModelGpuMesh();
  ModelGpuMesh(ModelGpuMesh&&) noexcept;
  ModelGpuMesh& operator=(ModelGpuMesh&&) noexcept;
  ModelGpuMesh(const ModelGpuMesh&) = delete;
  ModelGpuMesh& operator=(const ModelGpuMesh&) = delete;

  uint8_t ChromeOff = 0;
  int16_t Texture = -1;
  std::unique_ptr<assets::TextureFlags> TextureFlags;  // owned copy of the mesh's record
  std::vector<GpuVertex> Vertices;
  std::vector<uint32_t> Indices;  // three per polygon
  std::vector<uint16_t> Bones;    // model bones used, in order of first use
};

// ---- Model record ----------------------------------------------------------

struct BMD {
  BMD();
  // Releases the record, then the GPU mesh list.
  ~BMD();
  BMD(const BMD&) = delete;
  BMD& operator=(const BMD&) = delete;

  // Reads folder + fileName into the record. When already Loaded: false
  // reload returns true at once, true reload releases and reads again.
  bool Open(const std::string& folder, const std::string& fileName, bool reload = false);
  // Parses a plain body starting at offset; bound counts the valid bytes of
  // data from its start. On failure the record is left empty.
  bool ReadBody(const uint8_t* data, size_t offset, size_t bound);
  // Frees everything ReadBody built, hands back the mesh textures and tells
  // the renderer the model's buffers are gone.
  void Release();
  // Builds the per-bone boxes of the bound vertices.
  void CreateBoundingBox();

  // Null when index is outside 0..NumActions-1.
  ModelAction* GetAction(int index);
  // Null when index is outside 0..NumMeshs-1.
  ModelMesh* GetMesh(int index);
  // The first bone whose Name begins with name (case-insensitive); -1 when none.
  int FindBone(const char* name) const;
  void SetBodyLight(float r, float g, float b);
  // Does nothing for a null vector.
  void SetBodyLight(const float* rgb);
  // Rebuilds GpuMeshes from the meshes (one record per mesh) and sets GpuState 2.
  void BuildGpuMeshes();
  // Fills the vertices, indices and bone list of one record from a mesh.
  void BuildGpuMesh(const ModelMesh& mesh, ModelGpuMesh& record) const;

  char FileName[kModelFileNameLength] = {};
  char Name[kModelNameLength] = {};
  uint8_t Version = 0;
  int16_t NumBones = 0;
  int16_t NumMeshs = 0;
  int16_t NumActions = 0;
  std::vector<ModelMesh> Meshs;
  std::vector<ModelBone> Bones;
  std::vector<ModelAction> Actions;
  std::vector<TextureName> Textures;  // per mesh slot
  std::vector<int32_t> TextureIds;    // per mesh slot; filled by the texture loader
  std::vector<int32_t> SkinKind;      // per mesh slot; 0 none, 1..4 skin kinds

  // Draw state read by animation, transform and mesh drawing.
  uint8_t PerVertexLight = 0;
  float BodyLight[3] = {0.0f, 0.0f, 0.0f};
  int32_t HeadBone = -1;
  // The two bone indices kept after the head bone (the player body sets them).
  int32_t HeadFollowBones[2] = {-1, -1};
  // Sound numbers: 0 and 1 idle or step, 2 and 3 attack and pain, 4 death; 5 to
  // 9 a second set in the same order (monsters with two looks); -1 none.
  static constexpr int kSoundSlots = 10;
  int16_t Sounds[kSoundSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  float ModelScale = 1.0f;
  float BodyOrigin[3] = {0.0f, 0.0f, 0.0f};
  float RootAngle[3] = {0.0f, 0.0f, 0.0f};  // degrees
  float RootHeight = 0.0f;
  uint8_t StreamMesh = 255;  // 255 for none
  float LightRotation[3] = {0.0f, 0.0f, 0.0f};  // degrees
  int8_t SkinVariant = 0;
  uint8_t HideSkin = 0;
  uint16_t CurrentAction = 0;
  float LastKeyPosition = 0.0f;
  int16_t LastKeyIndex = 0;
  int32_t ReadResetValue = 0;  // 0 after each successful read
  int32_t ModelIndex = -1;     // own number in the model table

  bool Loaded = false;
  int32_t GpuState = 0;  // 0 not loaded, 1 read, 2 GPU meshes built, 3 uploading, 4 resident
  float VertexScale = 0.0f;
  std::vector<ModelGpuMesh> GpuMeshes;

 private:
  // Frees the arrays of the body without touching textures or GPU records.
  void ClearBody();
  bool FailRead();
  // ReadBody, and with boxes the bones' boxes as CreateBoundingBox builds them.
  bool ReadBodyOf(const uint8_t* data, size_t offset, size_t bound, bool boxes);
  // The bones' boxes from the shared scratch CreateBoundingBox widens.
  void StoreBoundingBoxes();
  // Mesh i's records from in; its corner count, or -1 when it does not fit
  // (report logs a count beyond its limit).
  int ReadMesh(client::ByteReader& in, int i, int16_t meshes, int16_t bones, bool report);
  // Every mesh in order, each checked against the limits as it comes.
  bool ReadMeshes(client::ByteReader& in, int16_t meshes, int16_t bones);
  // False, with a log line, when mesh draws more corners than a mesh may.
  bool CornersFit(int mesh, int corners) const;
  // The actions, then each bone's header with its key table laid out and
  // where its key records lie (null for a dummy); report logs a fault.
  bool ReadKeyedParts(client::ByteReader& in, int16_t bones, bool report, std::vector<const uint8_t*>& keyRecords);
};

}  // namespace qx::assets
