// Model files from arbitrary bytes: taken as a whole file (every version, the
// protected forms included), and as damage laid over a generated model so
// that most inputs get past the header checks. The reader must never read
// past its bound, and every model it accepts must hold counts within the
// limits and indices inside its own arrays; a refused model is left empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "assets/BMD.h"
#include "assets/DataFileCipher.h"
#include "assets/ModelCipherKeys.h"
#include "assets/ModelFileReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"

namespace {

using qx::assets::BMD;

using qx::fuzz::Fail;

void CheckAccepted(const BMD& model) {
  if (model.NumMeshs < 0 || model.NumMeshs > qx::assets::kMaxModelMeshes) Fail("mesh count outside the limit");
  if (model.NumBones < 0 || model.NumBones > qx::assets::kMaxModelBones) Fail("bone count outside the limit");
  if (model.NumActions < 0 || model.NumActions > qx::assets::kMaxModelActions) Fail("action count outside the limit");
  if (model.Meshs.size() < static_cast<size_t>(model.NumMeshs)) Fail("fewer meshes than counted");
  if (model.TextureIds.size() != model.Meshs.size()) Fail("texture slots do not match the meshes");
  for (int m = 0; m < model.NumMeshs; ++m) {
    const qx::assets::ModelMesh& mesh = model.Meshs[static_cast<size_t>(m)];
    if (mesh.Texture < 0 || mesh.Texture >= model.NumMeshs) Fail("texture slot outside the model");
    if (mesh.NumVertices > qx::assets::kMaxMeshVertices || mesh.NumNormals > qx::assets::kMaxMeshNormals ||
        mesh.NumTriangles > qx::assets::kMaxMeshTriangles)
      Fail("mesh count outside the limit");
    if (mesh.Vertices.size() != static_cast<size_t>(mesh.NumVertices)) Fail("vertex array does not match its count");
    for (const qx::assets::ModelVertex& v : mesh.Vertices)
      if (v.BoneIndex < 0 || (model.NumBones > 0 && v.BoneIndex >= model.NumBones)) Fail("vertex bone outside");
    int corners = 0;
    for (const qx::assets::ModelTriangle& t : mesh.Triangles) {
      if (t.CornerCount != 3 && t.CornerCount != 4) Fail("corner count not 3 or 4");
      corners += t.CornerCount;
      for (int c = 0; c < 4; ++c) {
        if (t.VertexIndex[c] < 0 || (mesh.NumVertices > 0 && t.VertexIndex[c] >= mesh.NumVertices))
          Fail("corner vertex outside the mesh");
        if (t.NormalIndex[c] < 0 || (mesh.NumNormals > 0 && t.NormalIndex[c] >= mesh.NumNormals))
          Fail("corner normal outside the mesh");
      }
    }
    if (corners > qx::assets::kMaxMeshCorners) Fail("more corners than the drawing buffers hold");
  }
  for (int b = 0; b < model.NumBones; ++b) {
    const qx::assets::ModelBone& bone = model.Bones[static_cast<size_t>(b)];
    if (bone.Parent < -1 || bone.Parent >= model.NumBones) Fail("parent outside the model");
    if (bone.EmptyBone != 0) continue;
    for (int a = 0; a < model.NumActions; ++a) {
      const size_t keys = static_cast<size_t>(model.Actions[static_cast<size_t>(a)].NumKeys);
      const qx::assets::BoneActionKeys k = bone.BoneKeys[static_cast<size_t>(a)];
      if (k.Positions.size() != keys || k.Rotations.size() != keys || k.Quaternions.size() != keys)
        Fail("bone keys do not match the action");
    }
  }
}

// A cipher container deciphered from bytes it only reads (a viewed file)
// gives the body its decoding in place gave; the container is copied to
// exactly its length, so any read past it is a heap overflow.
void CheckContainerReadInPlace(const std::vector<uint8_t>& original, const std::vector<uint8_t>& decoded,
                               const qx::assets::ModelBodyRange& range) {
  if (original[3] != qx::assets::kModelVersionCipher) return;
  const size_t total = range.bound + qx::assets::kCipherContainerHeader;
  const std::vector<uint8_t> container(original.begin() + qx::assets::kModelProtectedHeader,
                                       original.begin() + static_cast<std::ptrdiff_t>(qx::assets::kModelProtectedHeader + total));
  std::vector<uint8_t> body(range.bound);
  qx::assets::GetDataFileCipher().DecryptModelFrom(container.data(), static_cast<int>(total), body.data());
  if (!std::equal(body.begin(), body.end(), decoded.begin())) Fail("a container read in place deciphers otherwise");
}

// The file's bytes as a view of exactly its size, so that any read past
// them is a heap overflow.
class ViewedModelFileBytes final : public qx::client::data::DataFileView {
 public:
  explicit ViewedModelFileBytes(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  const uint8_t* Data() const override { return bytes_.data(); }
  size_t Size() const override { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

// A file viewed where it lies decodes as its copy did in place: the same
// verdict, and the same body, read from the view or from bytes of its own.
void CheckViewedDecode(const std::vector<uint8_t>& original, bool decoded, const std::vector<uint8_t>& inPlace,
                       const qx::assets::ModelBodyRange& range) {
  if (original.empty()) return;
  qx::assets::ModelFileData data;
  data.view = std::make_unique<ViewedModelFileBytes>(original);
  data.size = original.size();
  qx::assets::ModelBodyRange viewed;
  if (qx::assets::DecodeModelFile(data, viewed) != decoded) Fail("a viewed file decodes otherwise than in place");
  if (!decoded) return;
  if (viewed.bound - viewed.offset != range.bound - range.offset) Fail("a viewed file's body has another length");
  if (!std::equal(inPlace.begin() + static_cast<std::ptrdiff_t>(range.offset),
                  inPlace.begin() + static_cast<std::ptrdiff_t>(range.bound), data.Data() + viewed.offset))
    Fail("a viewed file's body differs from the one decoded in place");
}

void CheckModelFile(std::vector<uint8_t> file) {
  BMD model;
  qx::assets::ModelBodyRange range;
  const std::vector<uint8_t> original = file;
  const bool decoded = qx::assets::DecodeModelBody(file, range);
  CheckViewedDecode(original, decoded, file, range);
  if (!decoded) return;
  CheckContainerReadInPlace(original, file, range);
  if (range.bound > file.size()) Fail("the body bound lies beyond the file");
  // Parse a copy of exactly the bound, so any read past it is a heap overflow.
  std::vector<uint8_t> body(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(range.bound));
  if (model.ReadBody(body.data(), range.offset, body.size())) {
    model.CreateBoundingBox();
    CheckAccepted(model);
  } else if (model.NumMeshs != 0 || model.NumBones != 0 || model.NumActions != 0 || !model.Meshs.empty()) {
    Fail("a refused model kept its arrays");
  }
}

using qx::fuzz::ByteAt;

// The reader takes the keys the writer uses, so generated protected files decode.
void UseTestKeys() {
  qx::assets::ModelCipherKeys keys;
  keys.cipherKey = qx::test::TestModelCipherKey();
  keys.scrambleA = {qx::test::TestModelScrambleA().key, qx::test::TestModelScrambleA().seed,
                    qx::test::TestModelScrambleA().step};
  keys.scrambleB = {qx::test::TestModelScrambleB().key, qx::test::TestModelScrambleB().seed, 0};
  qx::assets::ApplyModelCipherKeys(keys);
}

}  // namespace

QX_FUZZ_TARGET(FuzzModelFile)(const uint8_t* data, size_t size) {
  static const bool keysApplied = (UseTestKeys(), true);
  (void)keysApplied;
  if (data == nullptr) size = 0;
  CheckModelFile(std::vector<uint8_t>(data, data + size));

  // A small generated model in the form the first byte picks, then damaged:
  // pairs of (position, value) from the rest of the input.
  static const qx::test::ModelSpec spec = qx::test::SampleModelSpec(3, 5, 3, 2);
  std::vector<uint8_t> file;
  switch (ByteAt(data, size, 0) % 4) {
    case 0: file = qx::test::WritePlainModelFile(spec, 10); break;
    case 1: file = qx::test::WriteScrambledModelFile(spec, 12); break;
    case 2: file = qx::test::WriteScrambledModelFile(spec, 16); break;
    default: file = qx::test::WriteCipheredModelFile(spec, ByteAt(data, size, 1), ByteAt(data, size, 2)); break;
  }
  for (size_t i = 3; i + 2 < size; i += 3) {
    const size_t position = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % file.size();
    file[position] = data[i + 2];
  }
  CheckModelFile(file);
  // And the same file cut anywhere.
  file.resize((static_cast<size_t>(ByteAt(data, size, 1)) << 8 | ByteAt(data, size, 2)) % (file.size() + 1));
  CheckModelFile(file);
  return 0;
}
