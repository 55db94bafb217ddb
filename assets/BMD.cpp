#include "assets/BMD.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>
#include <type_traits>

#include "app/Math3D.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelFileReader.h"
#include "assets/TextureNameFlags.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/ThreadLanePool.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"

namespace qx::assets {

namespace {

// Shared scratch of CreateBoundingBox (main thread only). A vertex record
// loads whole into four lanes, its position in lanes 1 to 3; lane 0 holds its
// bone index and is never read back.
__m128 BoundsMin[kMaxModelBones];
__m128 BoundsMax[kMaxModelBones];
uint16_t BoundsVertexCount[kMaxModelBones];
static_assert(sizeof(ModelVertex) == 4 * sizeof(float) && offsetof(ModelVertex, Position) == sizeof(float));

Vector3 PositionLanes(__m128 lanes) {
  float all[4];
  _mm_storeu_ps(all, lanes);
  return {all[1], all[2], all[3]};
}

// Boxes of bones bones, each empty: lo above and hi below every position.
void ResetBoxes(int bones, __m128* lo, __m128* hi, uint16_t* count) {
  for (int b = 0; b < bones; ++b) {
    lo[b] = _mm_set1_ps(9999.0f);
    hi[b] = _mm_set1_ps(-9999.0f);
    count[b] = 0;
  }
}

// Widens each bone's box by the positions of its vertices.
void WidenBoxes(const std::vector<ModelVertex>& vertices, int bones, __m128* lo, __m128* hi, uint16_t* count) {
  for (const ModelVertex& v : vertices) {
    const int b = v.BoneIndex;
    if (b < 0 || b >= bones) continue;
    // The order of the operands keeps std::min and std::max: the bound
    // stays where a comparison with the position is false (NaN, equal zeros).
    const __m128 position = _mm_loadu_ps(reinterpret_cast<const float*>(&v));
    lo[b] = _mm_min_ps(position, lo[b]);
    hi[b] = _mm_max_ps(position, hi[b]);
    ++count[b];
  }
}

// Widens the boxes by boxes that were widened from empty by later vertices,
// giving the bits that widening by those vertices would: a bound stays where
// the later one equals it or is NaN, as it stays for such a position.
void WidenBoxesByBoxes(int bones, const __m128* laterLo, const __m128* laterHi, const uint16_t* laterCount, __m128* lo,
                       __m128* hi, uint16_t* count) {
  for (int b = 0; b < bones; ++b) {
    lo[b] = _mm_min_ps(laterLo[b], lo[b]);
    hi[b] = _mm_max_ps(laterHi[b], hi[b]);
    count[b] = static_cast<uint16_t>(count[b] + laterCount[b]);
  }
}

// Skin placeholders that the texture loader never acquired for the model.
bool IsUnreleasedSkinPlaceholder(int32_t texture) {
  return texture == 30501 || texture == 30623 || texture == 30684 || texture == 30745;
}

constexpr size_t kBodyHeaderSize = 38;
constexpr size_t kMeshHeaderSize = 10;
constexpr size_t kFileVertexSize = 16;
constexpr size_t kFileNormalSize = 20;
constexpr size_t kFileTexCoordSize = 8;
constexpr size_t kFileTriangleSize = 64;
constexpr size_t kFileKeySize = 12;

// Little-endian loads from records whose whole size was checked first.
int16_t LoadI16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))); }

float LoadF32(const uint8_t* p) {
  const uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                        (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

inline void LoadVector3(const uint8_t* p, Vector3& out) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out.data(), p, sizeof(out));
  } else {
    out[0] = LoadF32(p);
    out[1] = LoadF32(p + 4);
    out[2] = LoadF32(p + 8);
  }
}

int16_t RepairIndex(int16_t index, int16_t count) { return (index < 0 || index >= count) ? 0 : index; }

// Takes count records of size bytes from in; null when they do not fit.
const uint8_t* TakeRecords(client::ByteReader& in, int count, size_t size) {
  if (!in.CanHold(static_cast<uint64_t>(count), size)) return nullptr;
  const uint8_t* records = in.Current();
  in.Skip(static_cast<size_t>(count) * size);
  return records;
}

// Walks fixed-size file records and yields each as the record type it loads
// into, so that a vector assigned from two of these allocates once and builds
// every element where it lies: no zeroing first, no size kept per element.
template <class T, class Load>
class RecordDecoder {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = T;

  RecordDecoder(const uint8_t* at, size_t size, const Load* load) : at_(at), size_(size), load_(load) {}
  T operator*() const {
    T value;
    (*load_)(at_, value);
    return value;
  }
  RecordDecoder& operator++() {
    at_ += size_;
    return *this;
  }
  RecordDecoder operator++(int) {
    RecordDecoder before = *this;
    at_ += size_;
    return before;
  }
  RecordDecoder& operator--() {
    at_ -= size_;
    return *this;
  }
  RecordDecoder& operator+=(difference_type n) {
    at_ += n * static_cast<difference_type>(size_);
    return *this;
  }
  RecordDecoder operator+(difference_type n) const { return RecordDecoder(*this) += n; }
  difference_type operator-(const RecordDecoder& other) const {
    return (at_ - other.at_) / static_cast<difference_type>(size_);
  }
  bool operator==(const RecordDecoder& other) const { return at_ == other.at_; }
  bool operator<(const RecordDecoder& other) const { return at_ < other.at_; }

 private:
  const uint8_t* at_;
  size_t size_;
  const Load* load_;
};

// Fills out with count records, each built by load from its bytes.
template <class T, class Load>
void LoadRecords(std::vector<T>& out, const uint8_t* records, int count, size_t size, Load load) {
  const RecordDecoder<T, Load> first(records, size, &load);
  out.assign(first, first + count);
}

// Fills out from records that are nothing but little-endian floats, laid out
// as T is.
template <class T>
void CopyFloatRecords(std::span<T> out, const uint8_t* records) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  if constexpr (std::endian::native == std::endian::little) {
    if (!out.empty()) std::memcpy(out.data(), records, out.size_bytes());
  } else {
    for (T& value : out) {
      float* floats = reinterpret_cast<float*>(&value);
      for (size_t f = 0; f < sizeof(T) / sizeof(float); ++f, records += 4) floats[f] = LoadF32(records);
    }
  }
}

// CopyFloatRecords for the short runs of one action's keys, a few hundred
// bytes each and thousands of them per model: copied in sixteen-byte steps
// in line, where a call of the library's copy would cost as much as the copy.
void CopyKeyRecords(std::span<Vector3> out, const uint8_t* records) {
  if constexpr (std::endian::native == std::endian::little) {
    uint8_t* to = reinterpret_cast<uint8_t*>(out.data());
    const size_t size = out.size_bytes();
    size_t at = 0;
    for (; at + 16 <= size; at += 16)
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(records + at)));
    for (; at + 4 <= size; at += 4) std::memcpy(to + at, records + at, 4);
  } else {
    CopyFloatRecords(out, records);
  }
}

template <class T>
void LoadFloatRecords(std::vector<T>& out, const uint8_t* records, int count) {
  LoadRecords(out, records, count, sizeof(T), [](const uint8_t* p, T& value) { CopyFloatRecords(std::span<T>(&value, 1), p); });
}

// Vertex and normal records lie in memory as in the file (the two bytes after
// the bone index are padding), so on little-endian machines a record comes
// over whole and only its bone index is mended.
template <class Record>
void LoadBoneRecord(const uint8_t* p, int16_t numBones, Record& out) {
  static_assert(std::is_trivially_copyable_v<Record> && offsetof(Record, BoneIndex) == 0 && sizeof(Record) >= 16);
  // The mended index goes into the record's first lane in a register: a
  // store of the index over a record just stored would stall the next load
  // of the whole record.
  const __m128i head = _mm_insert_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                        RepairIndex(LoadI16(p), numBones), 0);
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&out);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), head);
  if constexpr (sizeof(Record) > 16) std::memcpy(bytes + 16, p + 16, sizeof(Record) - 16);
}

void LoadVertex(const uint8_t* p, int16_t numBones, ModelVertex& out) {
  static_assert(sizeof(ModelVertex) == kFileVertexSize && offsetof(ModelVertex, Position) == 4);
  if constexpr (std::endian::native == std::endian::little) {
    LoadBoneRecord(p, numBones, out);
  } else {
    out.BoneIndex = RepairIndex(LoadI16(p), numBones);
    LoadVector3(p + 4, out.Position);
  }
}

void LoadNormal(const uint8_t* p, int16_t numBones, ModelNormal& out) {
  static_assert(sizeof(ModelNormal) == kFileNormalSize && offsetof(ModelNormal, Normal) == 4 &&
                offsetof(ModelNormal, Extra) == 16);
  if constexpr (std::endian::native == std::endian::little) {
    LoadBoneRecord(p, numBones, out);
  } else {
    out.BoneIndex = RepairIndex(LoadI16(p), numBones);
    LoadVector3(p + 4, out.Normal);
    std::memcpy(out.Extra.data(), p + 16, out.Extra.size());
  }
}

// The kept 36 bytes of a polygon record lie in memory as in the file: the
// corner count, a padding byte, four vertex, four normal and four texture
// coordinate indices, then ten uninterpreted bytes. Its first 32 bytes are
// taken as two runs of eight 16-bit lanes; these are the bounds of the index
// lanes, and the lanes that hold no index are kept as they are.
struct TriangleBounds {
  __m128i head;      // corner count, vertex 0..3, normal 0..2
  __m128i tail;      // normal 3, texture coordinate 0..3, three uninterpreted
  __m128i headKeep;  // all ones where a lane of head is no index
  __m128i tailKeep;
};

TriangleBounds BoundsOfMesh(const ModelMesh& mesh) {
  const int16_t v = mesh.NumVertices, n = mesh.NumNormals, t = mesh.NumTexCoords;
  return {_mm_setr_epi16(0, v, v, v, v, n, n, n), _mm_setr_epi16(n, t, t, t, t, 0, 0, 0),
          _mm_setr_epi16(-1, 0, 0, 0, 0, 0, 0, 0), _mm_setr_epi16(0, 0, 0, 0, 0, -1, -1, -1)};
}

// RepairIndex over eight lanes at once (the bounds are never negative); the
// lanes of keep pass unchanged.
__m128i RepairIndices(__m128i indices, __m128i bounds, __m128i keep) {
  const __m128i valid = _mm_and_si128(_mm_cmpgt_epi16(indices, _mm_set1_epi16(-1)), _mm_cmplt_epi16(indices, bounds));
  return _mm_and_si128(indices, _mm_or_si128(valid, keep));
}

// Returns the corner count it stored.
int LoadTriangle(const uint8_t* p, const TriangleBounds& bounds, ModelTriangle& out) {
  static_assert(std::endian::native == std::endian::little);
  static_assert(std::is_trivially_copyable_v<ModelTriangle> && sizeof(ModelTriangle) == 36 &&
                offsetof(ModelTriangle, VertexIndex) == 2 && offsetof(ModelTriangle, NormalIndex) == 10 &&
                offsetof(ModelTriangle, TexCoordIndex) == 18 && offsetof(ModelTriangle, Extra) == 26);
  const int cornerCount = (p[0] == 3 || p[0] == 4) ? p[0] : 3;
  // The corner count lane also clears the padding byte.
  const __m128i head = _mm_insert_epi16(
      RepairIndices(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), bounds.head, bounds.headKeep), cornerCount, 0);
  const __m128i tail =
      RepairIndices(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), bounds.tail, bounds.tailKeep);
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&out);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), head);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + 16), tail);
  std::memcpy(bytes + 32, p + 32, 4);
  return cornerCount;
}

// Bodies from this size on are read on two lanes, mesh by mesh and bone by
// bone: below it, waking a lane costs more than it takes off the load.
constexpr size_t kBodyBytesReadOnTwoLanes = 512 * 1024;

bool MeshCountsFit(int vertices, int normals, int texCoords, int triangles) {
  return vertices <= kMaxMeshVertices && normals <= kMaxMeshNormals && texCoords <= kMaxMeshTexCoords &&
         triangles <= kMaxMeshTriangles;
}

// Steps over the meshes by their headers, every count within its limit and
// every record inside the body, keeping where each mesh starts; false where
// reading them would fail.
bool SkipMeshes(client::ByteReader& in, int meshes, std::vector<client::ByteReader>& starts) {
  starts.clear();
  for (int i = 0; i < meshes; ++i) {
    starts.push_back(in);
    if (!in.CanHold(1, kMeshHeaderSize)) return false;
    int16_t counts[5] = {};
    for (int16_t& count : counts) in.I16(count);
    const int16_t vertices = counts[0], normals = counts[1], texCoords = counts[2], triangles = counts[3];
    if (vertices < 0 || normals < 0 || texCoords < 0 || triangles < 0 ||
        !MeshCountsFit(vertices, normals, texCoords, triangles))
      return false;
    if (TakeRecords(in, vertices, kFileVertexSize) == nullptr || TakeRecords(in, normals, kFileNormalSize) == nullptr ||
        TakeRecords(in, texCoords, kFileTexCoordSize) == nullptr ||
        TakeRecords(in, triangles, kFileTriangleSize) == nullptr || !in.Skip(sizeof(TextureName)))
      return false;
  }
  return true;
}

// Copies a keyed bone's positions and rotations from its records (for each
// action all its positions, then all its rotations) into its laid-out table
// and builds the quaternions in one pass over the rotations of every action.
void FillBoneKeys(ModelBone& bone, const uint8_t* records) {
  static_assert(sizeof(Vector3) == kFileKeySize && sizeof(Vector4) == 4 * sizeof(float));
  if (records == nullptr) return;
  BoneKeyTable& table = bone.BoneKeys;
  for (size_t a = 0; a < table.size(); ++a) {
    const std::span<Vector3> positions = table.Positions(a);
    CopyKeyRecords(positions, records);
    records += positions.size_bytes();
    CopyKeyRecords(table.Rotations(a), records);
    records += positions.size_bytes();
  }
  if (table.KeyCount() > 0)
    client::EulerRadiansToQuaternions(table.AllRotations().front().data(), table.AllQuaternions().front().data(),
                                      table.KeyCount());
}

}  // namespace

ModelMesh::ModelMesh() = default;
ModelMesh::~ModelMesh() = default;
ModelMesh::ModelMesh(ModelMesh&&) noexcept = default;
ModelMesh& ModelMesh::operator=(ModelMesh&&) noexcept = default;

ModelGpuMesh::ModelGpuMesh() = default;
ModelGpuMesh::~ModelGpuMesh() = default;
ModelGpuMesh::ModelGpuMesh(ModelGpuMesh&&) noexcept = default;
ModelGpuMesh& ModelGpuMesh::operator=(ModelGpuMesh&&) noexcept = default;

BMD::BMD() = default;

BMD::~BMD() {
  Release();
  GpuMeshes.clear();
}

bool BMD::Open(const std::string& folder, const std::string& fileName, bool reload) {
  if (Loaded) {
    if (!reload) return true;
    Release();
  }
  const std::string path = folder + fileName;
  ModelFileData file;
  // A plain body that may be read on two lanes wakes the second while the
  // file is brought in, so that the lane is up when the meshes are shared
  // out. A protected form is decoded first, on lanes of its own, beside
  // which the load's lane would only poll.
  auto wakeLanes = [](size_t size, uint8_t version) {
    if (!IsProtectedModelVersion(version) && size >= kModelFileHeader + kBodyBytesReadOnTwoLanes)
      client::graphics::GetModelLoadLanePool().WakeAhead();
  };
  // The data file reader reports the path to the loading screen.
  if (!ReadModelFile(path, file, wakeLanes)) {
    Loaded = false;
    return false;
  }
  // Names longer than the field keep their first 63 characters.
  const size_t nameLength = std::min(fileName.size(), sizeof(FileName) - 1);
  std::memset(FileName, 0, sizeof(FileName));
  std::memcpy(FileName, fileName.data(), nameLength);
  Version = file.Data()[3];

  ModelBodyRange range;
  if (!DecodeModelFile(file, range) || !ReadBodyOf(file.Data(), range.offset, range.bound, true)) {
    Loaded = false;
    return false;
  }
  Loaded = true;
  GpuState = 1;
  return true;
}

void BMD::ClearBody() {
  Meshs.clear();
  Meshs.shrink_to_fit();
  Bones.clear();
  Bones.shrink_to_fit();
  Actions.clear();
  Actions.shrink_to_fit();
  Textures.clear();
  Textures.shrink_to_fit();
  TextureIds.clear();
  TextureIds.shrink_to_fit();
  SkinKind.clear();
  SkinKind.shrink_to_fit();
  NumBones = 0;
  NumMeshs = 0;
  NumActions = 0;
  Loaded = false;
  GpuState = 0;
}

bool BMD::FailRead() {
  ClearBody();
  return false;
}

int BMD::ReadMesh(client::ByteReader& in, int i, int16_t meshes, int16_t bones, bool report) {
  ModelMesh& mesh = Meshs[static_cast<size_t>(i)];
  if (!in.CanHold(1, kMeshHeaderSize)) return -1;
  int16_t counts[4] = {};
  for (int16_t& count : counts) in.I16(count);
  in.I16(mesh.Texture);
  const int16_t vertices = counts[0], normals = counts[1], texCoords = counts[2], triangles = counts[3];
  if (vertices < 0 || normals < 0 || texCoords < 0 || triangles < 0) return -1;
  if (!MeshCountsFit(vertices, normals, texCoords, triangles)) {
    if (report)
      ClientLogWrite("[BMD] %s: mesh %d holds %d vertices, %d normals, %d texture coordinates, %d polygons; "
                     "the limits are %d, %d, %d, %d\r\n",
                     FileName, i, vertices, normals, texCoords, triangles, kMaxMeshVertices, kMaxMeshNormals,
                     kMaxMeshTexCoords, kMaxMeshTriangles);
    return -1;
  }
  if (mesh.Texture < 0 || mesh.Texture >= meshes) mesh.Texture = static_cast<int16_t>(i);
  mesh.ChromeOff = 0;
  mesh.NumVertices = vertices;
  mesh.NumNormals = normals;
  mesh.NumTexCoords = texCoords;
  mesh.NumTriangles = triangles;

  const uint8_t* records = TakeRecords(in, vertices, kFileVertexSize);
  if (records == nullptr) return -1;
  LoadRecords(mesh.Vertices, records, vertices, kFileVertexSize,
              [bones](const uint8_t* p, ModelVertex& v) { LoadVertex(p, bones, v); });

  if ((records = TakeRecords(in, normals, kFileNormalSize)) == nullptr) return -1;
  LoadRecords(mesh.Normals, records, normals, kFileNormalSize,
              [bones](const uint8_t* p, ModelNormal& n) { LoadNormal(p, bones, n); });

  if ((records = TakeRecords(in, texCoords, kFileTexCoordSize)) == nullptr) return -1;
  // Pairs of floats laid out as in the file: the array is sized, then filled
  // in one copy, which takes less than building it pair by pair from the
  // records, the clearing included.
  static_assert(sizeof(ModelTexCoord) == kFileTexCoordSize);
  mesh.TexCoords.resize(static_cast<size_t>(texCoords));
  CopyFloatRecords(std::span<ModelTexCoord>(mesh.TexCoords), records);

  // Only the first 36 bytes of each 64-byte polygon record are kept.
  if ((records = TakeRecords(in, triangles, kFileTriangleSize)) == nullptr) return -1;
  const TriangleBounds bounds = BoundsOfMesh(mesh);
  int corners = 0;
  LoadRecords(mesh.Triangles, records, triangles, kFileTriangleSize,
              [&bounds, &corners](const uint8_t* p, ModelTriangle& t) { corners += LoadTriangle(p, bounds, t); });
  TextureName& name = Textures[static_cast<size_t>(i)];
  if (!in.Bytes(name.data(), name.size())) return -1;
  name.back() = '\0';
  // The parser takes a zeroed six-byte record; the sixth byte says whether
  // the mesh keeps it.
  assets::TextureFlags flags{};
  if (ParseTextureFlags(name.data(), flags)) mesh.TextureFlags = std::make_unique<assets::TextureFlags>(flags);
  return corners;
}

bool BMD::ReadMeshes(client::ByteReader& in, int16_t meshes, int16_t bones) {
  for (int i = 0; i < meshes; ++i) {
    const int corners = ReadMesh(in, i, meshes, bones, true);
    if (corners < 0 || !CornersFit(i, corners)) return false;
  }
  return true;
}

bool BMD::CornersFit(int mesh, int corners) const {
  if (corners <= kMaxMeshCorners) return true;
  ClientLogWrite("[BMD] %s: mesh %d draws %d corners; the limit is %d\r\n", FileName, mesh, corners,
                 kMaxMeshCorners);
  return false;
}

bool BMD::ReadKeyedParts(client::ByteReader& in, int16_t bones, bool report, std::vector<const uint8_t*>& keyRecords) {
  const char* file = FileName;
  keyRecords.assign(Bones.size(), nullptr);
  for (int a = 0; a < NumActions; ++a) {
    ModelAction& action = Actions[static_cast<size_t>(a)];
    action.HoldLastKey = 0;
    if (!in.I16(action.NumKeys) || !in.U8(action.HasRootPositions)) return false;
    if (action.NumKeys < 0) {
      action.NumKeys = 0;
      return false;
    }
    if (action.NumKeys > kMaxActionKeys) {
      if (report)
        ClientLogWrite("[BMD] %s: action %d holds %d keys; the limit is %d\r\n", file, a, action.NumKeys,
                       kMaxActionKeys);
      return false;
    }
    if (action.HasRootPositions != 0) {
      const uint8_t* records = TakeRecords(in, action.NumKeys, kFileKeySize);
      if (records == nullptr) return false;
      LoadFloatRecords(action.Positions, records, action.NumKeys);
    }
  }

  // Every keyed bone holds the keys of every action (a model without actions
  // still gives each bone one empty entry).
  std::vector<int> keyCounts(Actions.size());
  int keysPerBone = 0;
  for (size_t a = 0; a < Actions.size(); ++a) keysPerBone += keyCounts[a] = Actions[a].NumKeys;
  for (int b = 0; b < bones; ++b) {
    ModelBone& bone = Bones[static_cast<size_t>(b)];
    if (!in.U8(bone.EmptyBone)) return false;
    if (bone.EmptyBone != 0) continue;
    if (!in.CanHold(1, sizeof(bone.Name) + 2)) return false;
    in.Bytes(bone.Name, sizeof(bone.Name));
    in.I16(bone.Parent);
    if (bone.Parent < -1 || bone.Parent >= bones) bone.Parent = -1;
    // For each action all its positions, then all its rotations.
    const uint8_t* records = TakeRecords(in, keysPerBone, 2 * kFileKeySize);
    if (records == nullptr) return false;
    bone.BoneKeys.Layout(keyCounts);
    keyRecords[static_cast<size_t>(b)] = records;
  }
  return true;
}

bool BMD::ReadBody(const uint8_t* data, size_t offset, size_t bound) { return ReadBodyOf(data, offset, bound, false); }

bool BMD::ReadBodyOf(const uint8_t* data, size_t offset, size_t bound, bool boxes) {
  ClearBody();
  if (data == nullptr || offset > bound) return false;
  client::ByteReader in(data + offset, bound - offset);
  const char* file = FileName;

  if (!in.CanHold(1, kBodyHeaderSize)) return FailRead();
  int16_t meshes = 0;
  int16_t bones = 0;
  int16_t actions = 0;
  in.Bytes(Name, sizeof(Name));
  in.I16(meshes);
  in.I16(bones);
  in.I16(actions);
  if (meshes < 0 || bones < 0 || actions < 0) return FailRead();
  if (meshes > kMaxModelMeshes || bones > kMaxModelBones || actions > kMaxModelActions) {
    ClientLogWrite("[BMD] %s: %d meshes, %d bones, %d actions exceed the limits %d, %d, %d\r\n", file, meshes,
                        bones, actions, kMaxModelMeshes, kMaxModelBones, kMaxModelActions);
    return FailRead();
  }
  NumMeshs = meshes;
  NumBones = bones;
  NumActions = actions;

  const size_t meshSlots = static_cast<size_t>(std::max<int>(meshes, 1));
  Meshs.resize(meshSlots);
  Bones.resize(static_cast<size_t>(std::max<int>(bones, 1)));
  Actions.resize(static_cast<size_t>(std::max<int>(actions, 1)));
  Textures.assign(meshSlots, TextureName{});
  TextureIds.assign(meshSlots, 0);
  SkinKind.assign(meshSlots, 0);

  // A large body is read on two lanes, its meshes and its bones' keys taken
  // one by one: the keys' part lies after the meshes, found from their
  // headers alone, and is laid out first without a word, so that a fault
  // anywhere is reported as the file's order meets it (by the reading in
  // order below).
  std::vector<const uint8_t*> keyRecords;
  std::vector<client::ByteReader> meshStarts;
  client::ByteReader keyed = in;
  if (bound - offset >= kBodyBytesReadOnTwoLanes && SkipMeshes(keyed, meshes, meshStarts) &&
      ReadKeyedParts(keyed, bones, false, keyRecords)) {
    std::vector<int> corners(static_cast<size_t>(meshes), -1);
    // Each mesh's own boxes, widened where its vertices are read.
    const size_t boxCount = boxes ? static_cast<size_t>(meshes) * static_cast<size_t>(bones) : 0;
    std::vector<__m128> meshLo(boxCount), meshHi(boxCount);
    std::vector<uint16_t> meshCount(boxCount);
    auto part = [&](int index) {
      if (index < meshes) {
        const size_t m = static_cast<size_t>(index);
        client::ByteReader at = meshStarts[m];
        corners[m] = ReadMesh(at, index, meshes, bones, false);
        if (boxCount == 0 || corners[m] < 0) return;
        const size_t first = m * static_cast<size_t>(bones);
        ResetBoxes(bones, &meshLo[first], &meshHi[first], &meshCount[first]);
        WidenBoxes(Meshs[m].Vertices, bones, &meshLo[first], &meshHi[first], &meshCount[first]);
      } else {
        const size_t bone = static_cast<size_t>(index - meshes);
        FillBoneKeys(Bones[bone], keyRecords[bone]);
      }
    };
    client::graphics::GetModelLoadLanePool().ParallelFor(static_cast<uint32_t>(meshes + bones), part);
    for (int i = 0; i < meshes; ++i)
      if (corners[static_cast<size_t>(i)] < 0 || !CornersFit(i, corners[static_cast<size_t>(i)])) return FailRead();
    if (boxCount != 0) {
      ResetBoxes(bones, BoundsMin, BoundsMax, BoundsVertexCount);
      for (size_t first = 0; first < boxCount; first += static_cast<size_t>(bones))
        WidenBoxesByBoxes(bones, &meshLo[first], &meshHi[first], &meshCount[first], BoundsMin, BoundsMax,
                          BoundsVertexCount);
      StoreBoundingBoxes();
    } else if (boxes) {
      CreateBoundingBox();
    }
    return true;
  }
  if (!ReadMeshes(in, meshes, bones) || !ReadKeyedParts(in, bones, true, keyRecords)) return FailRead();
  for (size_t b = 0; b < keyRecords.size(); ++b) FillBoneKeys(Bones[b], keyRecords[b]);
  if (boxes) CreateBoundingBox();
  return true;
}

void BMD::Release() {
  // The texture loader takes one holder per mesh, in TextureIds[mesh], even
  // where meshes draw a shared slot; hand back exactly those.
  const size_t acquired = std::min(TextureIds.size(), static_cast<size_t>(std::max<int>(NumMeshs, 0)));
  for (size_t i = 0; i < acquired; ++i) {
    const int32_t texture = TextureIds[i];
    if (!IsUnreleasedSkinPlaceholder(texture)) CGlobalBitmap::GetInstance().UnloadImage(texture, false);
  }
  ClearBody();
  if (!GpuMeshes.empty()) {
    client::graphics::GetRender3DBackendHolder().ReleaseModelBuffers(this);
    GpuMeshes.clear();
  }
}

void BMD::CreateBoundingBox() {
  const int bones = std::clamp<int>(NumBones, 0, kMaxModelBones);
  ResetBoxes(bones, BoundsMin, BoundsMax, BoundsVertexCount);
  for (int m = 0; m < NumMeshs; ++m)
    WidenBoxes(Meshs[static_cast<size_t>(m)].Vertices, bones, BoundsMin, BoundsMax, BoundsVertexCount);
  StoreBoundingBoxes();
}

void BMD::StoreBoundingBoxes() {
  ReadResetValue = 0;
  HeadBone = -1;
  StreamMesh = 255;
  const int bones = std::clamp<int>(NumBones, 0, kMaxModelBones);
  for (int b = 0; b < bones; ++b) {
    ModelBone& bone = Bones[static_cast<size_t>(b)];
    bone.HasBounds = BoundsVertexCount[b] != 0 ? 1 : 0;
    const Vector3 lo = PositionLanes(BoundsMin[b]);
    const Vector3 hi = PositionLanes(BoundsMax[b]);
    bone.BoundCorners = {{{hi[0], hi[1], hi[2]},
                          {hi[0], hi[1], lo[2]},
                          {hi[0], lo[1], hi[2]},
                          {hi[0], lo[1], lo[2]},
                          {lo[0], hi[1], hi[2]},
                          {lo[0], hi[1], lo[2]},
                          {lo[0], lo[1], hi[2]},
                          {lo[0], lo[1], lo[2]}}};
  }
}

ModelAction* BMD::GetAction(int index) {
  if (index < 0 || index >= NumActions) return nullptr;
  return &Actions[static_cast<size_t>(index)];
}

ModelMesh* BMD::GetMesh(int index) {
  if (index < 0 || index >= NumMeshs) return nullptr;
  return &Meshs[static_cast<size_t>(index)];
}

int BMD::FindBone(const char* name) const {
  if (name == nullptr || NumBones <= 0) return -1;
  const size_t length = std::strlen(name);
  for (int b = 0; b < NumBones; ++b) {
    const char* boneName = Bones[static_cast<size_t>(b)].Name;
    bool match = true;
    for (size_t i = 0; i < length; ++i) {
      // The bone name field is not always terminated; never read past it.
      const char c = i < sizeof(Bones[0].Name) ? boneName[i] : '\0';
      if (std::tolower(static_cast<unsigned char>(c)) != std::tolower(static_cast<unsigned char>(name[i]))) {
        match = false;
        break;
      }
    }
    if (match) return b;
  }
  return -1;
}

void BMD::SetBodyLight(float r, float g, float b) {
  BodyLight[0] = r;
  BodyLight[1] = g;
  BodyLight[2] = b;
}

void BMD::SetBodyLight(const float* rgb) {
  if (rgb == nullptr) return;
  SetBodyLight(rgb[0], rgb[1], rgb[2]);
}

}  // namespace qx::assets
