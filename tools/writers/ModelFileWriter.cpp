/*
 * Builds model specs in memory and turns them into model files in plain, scrambled or enciphered
 * form. The spec functions make small test shapes, WriteModelBody flattens a spec into bytes, and
 * the file functions put a header before that body, after protecting it where the form calls for
 * it. WriteModelBody takes its counts from the list sizes and checks neither indices nor key
 * counts, so a spec has to be consistent before it gets there.
 */
#include "tools/writers/ModelFileWriter.h"

#include <array>

#include <crypto++/3way.h>
#include <crypto++/cast.h>
#include <crypto++/gost.h>
#include <crypto++/idea.h>
#include <crypto++/mars.h>
#include <crypto++/rc5.h>
#include <crypto++/rc6.h>
#include <crypto++/tea.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "tools/writers/ByteWriter.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::test {

namespace {

void F32(ByteWriter& out, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  out.U32(bits);
}

void Vec3(ByteWriter& out, const Float3& v) {
  for (float f : v) F32(out, f);
}

void I16(ByteWriter& out, int16_t value) { out.U16(static_cast<uint16_t>(value)); }

// Writes exactly the given size. Text of that length or more is cut and leaves no terminating
// zero.
void FixedText(ByteWriter& out, const std::string& text, size_t size) {
  for (size_t i = 0; i < size; ++i) out.U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// One keyed encryption of a container cipher index, straight from the library.
struct BlockEncryptor {
  std::unique_ptr<CryptoPP::BlockTransformation> transform;
  size_t blockSize = 0;
};

// Reads the cipher's default key length from key and pairs the keyed cipher with its block size,
// which callers need to step through the data.
template <class Cipher>
BlockEncryptor MakeEncryptor(const uint8_t* key) {
  auto encryption = std::make_unique<typename Cipher::Encryption>();
  encryption->SetKey(key, Cipher::DEFAULT_KEYLENGTH);
  return {std::move(encryption), Cipher::BLOCKSIZE};
}

// Only the low three bits choose the cipher, so index 9 gives ThreeWay just as 1 does. Key lengths
// differ by cipher; GOST reads the most, 32 bytes, so key must point to that many if any index is
// to work.
BlockEncryptor EncryptorFor(uint8_t index, const uint8_t* key) {
  switch (index & 7) {
    case 0: return MakeEncryptor<CryptoPP::TEA>(key);
    case 1: return MakeEncryptor<CryptoPP::ThreeWay>(key);
    case 2: return MakeEncryptor<CryptoPP::CAST128>(key);
    case 3: return MakeEncryptor<CryptoPP::RC5>(key);
    case 4: return MakeEncryptor<CryptoPP::RC6>(key);
    case 5: return MakeEncryptor<CryptoPP::MARS>(key);
    case 6: return MakeEncryptor<CryptoPP::IDEA>(key);
    default: return MakeEncryptor<CryptoPP::GOST>(key);
  }
}

// Encrypts in place, each whole block on its own with no chaining. A remainder shorter than a
// block is left as it was.
void EncryptBlocks(const BlockEncryptor& cipher, uint8_t* data, size_t length) {
  for (size_t at = 0; at + cipher.blockSize <= length; at += cipher.blockSize)
    cipher.transform->ProcessBlock(data + at);
}

}  // namespace

// Takes the bones, the two-key action and the texture name from the sample model and replaces its
// geometry with a flat grid facing +y, ten units between neighbours. Only row 0 hangs on topBone,
// so moving that bone pulls the top edge alone. Columns and rows must both be at least 2, because
// the texture coordinates divide by one less than each.
ModelSpec GridMeshModelSpec(int columns, int rows, int16_t topBone, int16_t otherBone, int bones) {
  ModelSpec spec = SampleModelSpec(1, bones, 1, 2);
  spec.name = "GridMesh";
  ModelSpecMesh& mesh = spec.meshes[0];
  mesh.vertices.clear();
  mesh.normals.clear();
  mesh.texCoords.clear();
  mesh.triangles.clear();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int16_t bone = r == 0 ? topBone : otherBone;
      mesh.vertices.push_back({bone, {float(c) * 10.0f, 0.0f, -float(r) * 10.0f}});
      mesh.normals.push_back({bone, {0.0f, 1.0f, 0.0f}, {}});
      mesh.texCoords.push_back({float(c) / float(columns - 1), float(r) / float(rows - 1)});
    }
  }
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      // In a grid three columns wide, the cell at row 1, column 1 has a = 4, b = 5, d = 7 and e =
      // 8, giving triangles 4-5-7 and 5-8-7. Both run the same way round, in line with the +y
      // normals.
      const int16_t a = static_cast<int16_t>(r * columns + c);
      const int16_t b = static_cast<int16_t>(a + 1);
      const int16_t d = static_cast<int16_t>(a + columns);
      const int16_t e = static_cast<int16_t>(d + 1);
      ModelSpecTriangle t;
      // Vertices, normals and texture coordinates were pushed in step, so one set of indices
      // serves the three lists.
      t.vertex = t.normal = t.texCoord = {a, b, d, 0};
      mesh.triangles.push_back(t);
      t.vertex = t.normal = t.texCoord = {b, e, d, 0};
      mesh.triangles.push_back(t);
    }
  }
  return spec;
}

// A square of side 2h at height z, facing +z, with a single bone and a single one-key action. Its
// corners share one texture coordinate, so the whole square takes its colour from the middle of
// the texture.
ModelSpec FlatSquareModelSpec(float h, float z) {
  ModelSpec spec;
  spec.name = "square";
  ModelSpecMesh mesh;
  mesh.textureName = "square.jpg";
  const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  for (const auto& c : corners) {
    mesh.vertices.push_back({0, {c[0], c[1], z}});
    mesh.normals.push_back({0, {0.0f, 0.0f, 1.0f}, {}});
    mesh.texCoords.push_back({0.5f, 0.5f});
  }
  // The two halves share the diagonal from corner 0 to corner 2 and run the same way round.
  for (const std::array<int16_t, 3>& half : {std::array<int16_t, 3>{0, 1, 2}, std::array<int16_t, 3>{0, 2, 3}}) {
    ModelSpecTriangle triangle;
    triangle.corners = 3;
    triangle.vertex = {half[0], half[1], half[2], 0};
    triangle.normal = triangle.vertex;
    triangle.texCoord = triangle.vertex;
    mesh.triangles.push_back(triangle);
  }
  spec.meshes.push_back(mesh);
  spec.actions.push_back({1, false, {}});
  ModelSpecBone bone;
  bone.name = "root";
  bone.positions = {{{0.0f, 0.0f, 0.0f}}};
  bone.rotations = {{{0.0f, 0.0f, 0.0f}}};
  spec.bones.push_back(bone);
  return spec;
}

// Three squares through the origin, one across each axis, followed by a copy of each with its
// winding reversed: six meshes in total.
ModelSpec CrossSquaresModelSpec(float h) {
  ModelSpec spec = FlatSquareModelSpec(h, 0.0f);
  // This has to be a copy: the push_back below may reallocate the meshes and leave a reference
  // dangling.
  const ModelSpecMesh flat = spec.meshes[0];
  for (const int axis : {0, 1}) {
    ModelSpecMesh turned = flat;
    // Swapping one axis with z stands the square upright: for axis 0 the corner (-h, -h, 0)
    // becomes (0, -h, -h).
    for (ModelSpecVertex& v : turned.vertices) std::swap(v.position[static_cast<size_t>(axis)], v.position[2]);
    for (ModelSpecNormal& n : turned.normals) std::swap(n.normal[static_cast<size_t>(axis)], n.normal[2]);
    spec.meshes.push_back(turned);
  }
  // The count is fixed before the loop, which appends to the same list and would otherwise never
  // reach its end.
  const size_t oneSided = spec.meshes.size();
  for (size_t m = 0; m < oneSided; ++m) {
    ModelSpecMesh back = spec.meshes[m];
    for (ModelSpecTriangle& t : back.triangles) {
      // Exchanging two corners reverses the winding. The three index lists change together so that
      // each corner keeps its own normal and texture coordinate.
      std::swap(t.vertex[1], t.vertex[2]);
      std::swap(t.normal[1], t.normal[2]);
      std::swap(t.texCoord[1], t.texCoord[2]);
    }
    spec.meshes.push_back(back);
  }
  return spec;
}

// Fills a spec with values computed from the indices, so equal arguments give an equal model. The
// counts may be zero: the divisions by meshes run only inside the mesh loop, and without bones the
// vertices name bone 0.
ModelSpec SampleModelSpec(int meshes, int bones, int actions, int keysPerAction) {
  ModelSpec spec;
  spec.name = "SampleModel_" + std::to_string(meshes) + "_" + std::to_string(bones);
  const int16_t boneCount = static_cast<int16_t>(bones);
  for (int m = 0; m < meshes; ++m) {
    ModelSpecMesh mesh;
    // Textures are shifted by one against the meshes: three meshes use 1, 2 and 0, so a mesh's own
    // number is not its texture unless there is just one.
    mesh.texture = static_cast<int16_t>((m + 1) % meshes);
    // Gives 4, 5 or 6 vertices; at least four are needed because the quad below refers to indices
    // 0 to 3.
    const int vertices = 4 + m % 3;
    for (int v = 0; v < vertices; ++v) {
      const int16_t bone = boneCount > 0 ? static_cast<int16_t>((m + v) % boneCount) : 0;
      mesh.vertices.push_back({bone, {float(m + v), float(v) * 0.5f - float(m), float(v * v) + 0.25f}});
      mesh.normals.push_back({bone, {0.0f, float(v % 2), float((v + 1) % 2)}, {uint8_t(v), 1, 2, 3}});
      mesh.texCoords.push_back({float(v) / float(vertices), float(m) / float(meshes)});
    }
    ModelSpecTriangle tri;
    tri.corners = 3;
    tri.vertex = {0, 1, 2, 0};
    tri.normal = {0, 1, 2, 0};
    tri.texCoord = {0, 1, 2, 0};
    tri.extra = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    mesh.triangles.push_back(tri);
    ModelSpecTriangle quad = tri;
    quad.corners = 4;
    quad.vertex = {0, 1, 2, 3};
    // The quad orders its normals and texture coordinates differently from its vertices, so a
    // reader that mixes up the index lists gets a different result.
    quad.normal = {3, 2, 1, 0};
    quad.texCoord = {1, 2, 3, 0};
    mesh.triangles.push_back(quad);
    mesh.textureName = "mesh" + std::to_string(m) + (m % 2 == 0 ? "_R.jpg" : ".tga");
    spec.meshes.push_back(std::move(mesh));
  }
  for (int a = 0; a < actions; ++a) {
    ModelSpecAction action;
    action.numKeys = static_cast<int16_t>(keysPerAction);
    // Odd actions carry root positions, one per key; even ones have none.
    action.hasRootPositions = a % 2 == 1;
    if (action.hasRootPositions)
      for (int k = 0; k < keysPerAction; ++k) action.rootPositions.push_back({float(a), float(k), 1.5f});
    spec.actions.push_back(std::move(action));
  }
  for (int b = 0; b < bones; ++b) {
    ModelSpecBone bone;
    // Bones 3, 7, 11 and so on are dummies without keys. The parent chain still runs through them:
    // bone 4 has bone 3 as its parent, and bone 0 has -1.
    bone.dummy = b % 4 == 3;
    bone.name = "Bone" + std::to_string(b);
    bone.parent = static_cast<int16_t>(b - 1);
    if (!bone.dummy) {
      for (int a = 0; a < actions; ++a) {
        std::vector<Float3> positions;
        std::vector<Float3> rotations;
        for (int k = 0; k < keysPerAction; ++k) {
          positions.push_back({float(b), float(a) + 0.5f, float(k)});
          rotations.push_back({0.01f * float(b), 0.02f * float(a), 0.03f * float(k)});
        }
        bone.positions.push_back(std::move(positions));
        bone.rotations.push_back(std::move(rotations));
      }
    }
    spec.bones.push_back(std::move(bone));
  }
  return spec;
}

// Flattens the spec in file order. Keys and root positions are written without a count of their
// own, so a reader can only go by the action's numKeys, and the lists must have that length.
std::vector<uint8_t> WriteModelBody(const ModelSpec& spec) {
  ByteWriter out;
  FixedText(out, spec.name, 32);
  I16(out, static_cast<int16_t>(spec.meshes.size()));
  // The counts go meshes, bones, actions, but the sections that follow go meshes, actions, bones.
  I16(out, static_cast<int16_t>(spec.bones.size()));
  I16(out, static_cast<int16_t>(spec.actions.size()));
  for (const ModelSpecMesh& mesh : spec.meshes) {
    I16(out, static_cast<int16_t>(mesh.vertices.size()));
    I16(out, static_cast<int16_t>(mesh.normals.size()));
    I16(out, static_cast<int16_t>(mesh.texCoords.size()));
    I16(out, static_cast<int16_t>(mesh.triangles.size()));
    I16(out, mesh.texture);
    for (const ModelSpecVertex& v : mesh.vertices) {
      I16(out, v.bone);
      out.Fill(0, 2);
      Vec3(out, v.position);
    }
    for (const ModelSpecNormal& n : mesh.normals) {
      I16(out, n.bone);
      out.Fill(0, 2);
      Vec3(out, n.normal);
      for (uint8_t b : n.extra) out.U8(b);
    }
    for (const std::array<float, 2>& t : mesh.texCoords) {
      F32(out, t[0]);
      F32(out, t[1]);
    }
    for (const ModelSpecTriangle& t : mesh.triangles) {
      out.U8(t.corners).U8(0);
      for (int16_t i : t.vertex) I16(out, i);
      for (int16_t i : t.normal) I16(out, i);
      for (int16_t i : t.texCoord) I16(out, i);
      for (uint8_t b : t.extra) out.U8(b);
      out.Fill(0xEE, 28);  // dropped by the reader
    }
    FixedText(out, mesh.textureName, 32);
  }
  for (const ModelSpecAction& action : spec.actions) {
    I16(out, action.numKeys);
    out.U8(action.hasRootPositions ? 1 : 0);
    if (action.hasRootPositions)
      for (const Float3& p : action.rootPositions) Vec3(out, p);
  }
  for (const ModelSpecBone& bone : spec.bones) {
    out.U8(bone.dummy ? 1 : 0);
    // A dummy bone is its flag byte and nothing more, so any name, parent or keys in the spec are
    // left out.
    if (bone.dummy) continue;
    FixedText(out, bone.name, 32);
    I16(out, bone.parent);
    // Positions of an action come before its rotations. The loop runs over the positions, so
    // rotations must have an entry for as many actions.
    for (size_t a = 0; a < bone.positions.size(); ++a) {
      for (const Float3& p : bone.positions[a]) Vec3(out, p);
      for (const Float3& r : bone.rotations[a]) Vec3(out, r);
    }
  }
  return out.Take();
}

// The body follows the four header bytes directly, with no length field, unlike the protected
// forms.
std::vector<uint8_t> WritePlainModelFile(const ModelSpec& spec, uint8_t version) {
  std::vector<uint8_t> file = {'B', 'M', 'D', version};
  const std::vector<uint8_t> body = WriteModelBody(spec);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// The stored length counts the protected part alone, not the eight header bytes.
std::vector<uint8_t> WrapProtectedModel(uint8_t version, const std::vector<uint8_t>& protectedPart) {
  ByteWriter out;
  out.Bytes("BMD").U8(version).U32(static_cast<uint32_t>(protectedPart.size()));
  std::vector<uint8_t> file = out.Take();
  file.insert(file.end(), protectedPart.begin(), protectedPart.end());
  return file;
}

// Each byte depends on the stored byte before it. With body 0x10, running 0x05 and key 0xF0 the
// stored byte is 0x15 ^ 0xF0 = 0xE5, and the next running value is 0xE5 plus the step. A reader
// can follow because running is built from stored bytes; it undoes the xor first and then
// subtracts.
std::vector<uint8_t> ScrambleModelBodyA(const std::vector<uint8_t>& body) {
  const ModelScrambleValues& k = TestModelScrambleA();
  std::vector<uint8_t> stored(body.size());
  uint8_t running = k.seed;
  for (size_t i = 0; i < body.size(); ++i) {
    stored[i] = static_cast<uint8_t>(static_cast<uint8_t>(body[i] + running) ^ k.key[i % 16]);
    running = static_cast<uint8_t>(stored[i] + k.step);
  }
  return stored;
}

// Here the xor comes before the addition, and the position and key byte feed the running value. At
// position 2, body 0x10 with key 0x0F and running 0x01 is stored as 0x20, and the next running
// value is 2 + 0x0F + 0x20 = 0x31.
std::vector<uint8_t> ScrambleModelBodyB(const std::vector<uint8_t>& body) {
  const ModelScrambleValues& k = TestModelScrambleB();
  std::vector<uint8_t> stored(body.size());
  uint8_t running = k.seed;
  for (size_t i = 0; i < body.size(); ++i) {
    const uint8_t key = k.key[i % 16];
    stored[i] = static_cast<uint8_t>((body[i] ^ key) + running);
    running = static_cast<uint8_t>(i + key + stored[i]);
  }
  return stored;
}

std::vector<uint8_t> WriteScrambledModelFile(const ModelSpec& spec, uint8_t version) {
  const std::vector<uint8_t> body = WriteModelBody(spec);
  // Version 12 selects scheme A; any other version gets B.
  return WrapProtectedModel(version, version == 12 ? ScrambleModelBodyA(body) : ScrambleModelBodyB(body));
}

// Lays out the two cipher indices, the 32-byte payload key and the payload from byte 34, then
// encrypts in two layers. The second layer starts at byte 2 and so covers the payload key, which
// means a reader must undo it first to learn the key for the payload.
std::vector<uint8_t> MakeCipherContainer(const std::vector<uint8_t>& payload, uint8_t payloadIndex,
                                         uint8_t segmentIndex, const std::array<uint8_t, 32>& payloadKey,
                                         const std::array<uint8_t, 32>* fixedKey) {
  const size_t length = payload.size();
  std::vector<uint8_t> container(34 + length);
  container[0] = payloadIndex;
  container[1] = segmentIndex;
  std::copy(payloadKey.begin(), payloadKey.end(), container.begin() + 2);
  std::copy(payload.begin(), payload.end(), container.begin() + 34);

  const BlockEncryptor payloadCipher = EncryptorFor(payloadIndex, payloadKey.data());
  // Whole blocks only: 100 bytes under a 16-byte block encrypt 96, and this layer leaves the last
  // 4 alone.
  EncryptBlocks(payloadCipher, container.data() + 34, length - length % payloadCipher.blockSize);

  const BlockEncryptor segmentCipher =
      EncryptorFor(segmentIndex, (fixedKey != nullptr ? *fixedKey : TestModelCipherKey()).data());
  // The largest multiple of the block size within 1024: ThreeWay's 12-byte blocks give 1020, the
  // others 1024.
  const size_t segment = 1024 - 1024 % segmentCipher.blockSize;
  // A payload of one segment or less skips this layer, and its key stays readable in the
  // container.
  if (length > segment) {
    EncryptBlocks(segmentCipher, container.data() + 2, segment);
    // Head and tail can overlap: 1500 bytes of payload make a container of 1534, with the head at
    // 2 to 1025 and the tail from 510. Their order then matters, and a reader has to undo the tail
    // first.
    EncryptBlocks(segmentCipher, container.data() + container.size() - segment, segment);
  }
  // Above four segments the middle one touches neither head nor tail, so its place in the order is
  // free.
  if (length > 4 * segment) EncryptBlocks(segmentCipher, container.data() + 2 + length / 2, segment);
  return container;
}

const std::array<uint8_t, 32>& TestPayloadKey() {
  static const std::array<uint8_t, 32> key = [] {
    const char text[] = "payload-key:0123456789ABCDEFGHIJ";
    std::array<uint8_t, 32> bytes{};
    // The text has exactly 32 characters, so the closing zero is left out and the key is full
    // length for GOST as well.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(text[i]);
    return bytes;
  }();
  return key;
}

std::vector<uint8_t> WriteCipheredModelFile(const ModelSpec& spec, uint8_t payloadIndex, uint8_t segmentIndex) {
  const std::vector<uint8_t> body = WriteModelBody(spec);
  return WrapProtectedModel(14, MakeCipherContainer(body, payloadIndex, segmentIndex, TestPayloadKey()));
}

}  // namespace qx::test
