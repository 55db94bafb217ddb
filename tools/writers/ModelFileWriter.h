// Writes model files (".bmd") from a description: the plain body in any
// version, the two scrambled forms and the cipher container form under any
// pair of cipher indices, with the test deployment keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

using Float3 = std::array<float, 3>;

struct ModelSpecVertex {
  int16_t bone = 0;
  Float3 position{};
};

struct ModelSpecNormal {
  int16_t bone = 0;
  Float3 normal{};
  std::array<uint8_t, 4> extra{};
};

struct ModelSpecTriangle {
  uint8_t corners = 3;
  std::array<int16_t, 4> vertex{};
  std::array<int16_t, 4> normal{};
  std::array<int16_t, 4> texCoord{};
  std::array<uint8_t, 10> extra{};
};

struct ModelSpecMesh {
  int16_t texture = 0;
  std::vector<ModelSpecVertex> vertices;
  std::vector<ModelSpecNormal> normals;
  std::vector<std::array<float, 2>> texCoords;
  std::vector<ModelSpecTriangle> triangles;
  std::string textureName;  // written into a 32-byte field (cut at 32)
};

struct ModelSpecAction {
  int16_t numKeys = 0;
  bool hasRootPositions = false;
  std::vector<Float3> rootPositions;  // numKeys entries when hasRootPositions
};

struct ModelSpecBone {
  bool dummy = false;
  std::string name;
  int16_t parent = -1;
  // Per action: numKeys positions and rotations (radians).
  std::vector<std::vector<Float3>> positions;
  std::vector<std::vector<Float3>> rotations;
};

struct ModelSpec {
  std::string name;
  std::vector<ModelSpecMesh> meshes;
  std::vector<ModelSpecAction> actions;
  std::vector<ModelSpecBone> bones;
};

// A model with the given numbers of meshes, bones and actions: every mesh has
// a few vertices bound to different bones, normals, coordinates and a
// triangle and a quad; the first bone of every four is a dummy; every action
// has keysPerAction keys, the odd ones with root positions. Values derive
// from the indices, so two calls give the same model.
ModelSpec SampleModelSpec(int meshes, int bones, int actions, int keysPerAction);
// One bone at the origin, one action of one key, and one mesh: a square of
// half size h around the bone at height z, facing up, textured "square.jpg".
ModelSpec FlatSquareModelSpec(float h, float z = 0.0f);
// Three such squares through the origin, one in each axis plane and each
// with both faces, so the body shows from whatever side the view looks.
ModelSpec CrossSquaresModelSpec(float h);

// A model of one mesh laid out as a grid of columns × rows vertices, 10
// units apart in x and z (row 0 on top, its vertices bound to topBone, the
// others to otherBone), two triangles per cell, and the sample bones.
ModelSpec GridMeshModelSpec(int columns, int rows, int16_t topBone, int16_t otherBone, int bones);

// The plain body.
std::vector<uint8_t> WriteModelBody(const ModelSpec& spec);
// "BMD", the version byte, then the body as it is (any plain version).
std::vector<uint8_t> WritePlainModelFile(const ModelSpec& spec, uint8_t version = 10);

// "BMD", version, the i32 length, then the protected part.
std::vector<uint8_t> WrapProtectedModel(uint8_t version, const std::vector<uint8_t>& protectedPart);
// Version 12 / 16: the body under scramble A / B with the test keys.
std::vector<uint8_t> ScrambleModelBodyA(const std::vector<uint8_t>& body);
std::vector<uint8_t> ScrambleModelBodyB(const std::vector<uint8_t>& body);
std::vector<uint8_t> WriteScrambledModelFile(const ModelSpec& spec, uint8_t version);

// A cipher container of payload: the payload under cipher payloadIndex keyed
// by payloadKey, then the head, tail and middle segments under cipher
// segmentIndex keyed by fixedKey (the test key by default).
std::vector<uint8_t> MakeCipherContainer(const std::vector<uint8_t>& payload, uint8_t payloadIndex,
                                         uint8_t segmentIndex, const std::array<uint8_t, 32>& payloadKey,
                                         const std::array<uint8_t, 32>* fixedKey = nullptr);
// A fixed payload key of printable bytes for tests.
const std::array<uint8_t, 32>& TestPayloadKey();
// Version 14: the body inside a container.
std::vector<uint8_t> WriteCipheredModelFile(const ModelSpec& spec, uint8_t payloadIndex, uint8_t segmentIndex);

}  // namespace qx::test
