/*
 * Turns boxes bound to bones into triangle meshes, poses into per-bone keys, and four colours into
 * a banded picture, then writes the results under a root folder. BoxMesh and PalettePicture share
 * one layout: a box's band picks a texture coordinate that falls in the middle of the matching
 * stripe. FigureModel joins finished meshes with the bones from AnimatedBones, and both take the
 * same action list so their counts agree.
 */
#include "tools/sample/SampleFigures.h"

#include <algorithm>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::sample {

namespace {

Float3 Minus(const Float3& a, const Float3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Float3 Cross(const Float3& a, const Float3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float Dot(const Float3& a, const Float3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The six faces of a box whose corner c sits at x = c & 1, y = c & 2, z = c & 4,
// each as four corners round the face and its outward axis.
struct BoxFace {
  std::array<int, 4> corners;
  Float3 outward;
};
// The corner order runs clockwise seen from outside, and Triangle turns it round. For the first
// face, corners 0, 2, 6 give a normal along +x against an outward -x, so the triangle becomes 0,
// 6, 2.
constexpr BoxFace kBoxFaces[6] = {
    {{0, 2, 6, 4}, {-1.0f, 0.0f, 0.0f}}, {{1, 5, 7, 3}, {1.0f, 0.0f, 0.0f}},  {{0, 4, 5, 1}, {0.0f, -1.0f, 0.0f}},
    {{2, 3, 7, 6}, {0.0f, 1.0f, 0.0f}},  {{0, 1, 3, 2}, {0.0f, 0.0f, -1.0f}}, {{4, 6, 7, 5}, {0.0f, 0.0f, 1.0f}},
};

test::ModelSpecTriangle Triangle(const std::vector<test::ModelSpecVertex>& vertices, int16_t a, int16_t b, int16_t c,
                                 int16_t normal, int16_t texCoord, const Float3& outward) {
  // Counter-clockwise seen from outside.
  const Float3 n = Cross(Minus(vertices[static_cast<size_t>(b)].position, vertices[static_cast<size_t>(a)].position),
                         Minus(vertices[static_cast<size_t>(c)].position, vertices[static_cast<size_t>(a)].position));
  // Swapping two corners reverses the winding. The normal and texture indices need no swap, as all
  // three corners share them. A flat box gives a zero product and keeps its order.
  if (Dot(n, outward) < 0.0f) std::swap(b, c);
  test::ModelSpecTriangle triangle;
  triangle.corners = 3;
  triangle.vertex = {a, b, c, 0};
  triangle.normal = {normal, normal, normal, 0};
  triangle.texCoord = {texCoord, texCoord, texCoord, 0};
  return triangle;
}

}  // namespace

// Each box adds 8 vertices, 6 normals and 12 triangles. Indices are int16_t, so one mesh holds at
// most 4096 boxes (last vertex 32767).
test::ModelSpecMesh BoxMesh(const std::vector<FigureBox>& boxes, const std::string& textureName, int16_t slot) {
  test::ModelSpecMesh mesh;
  mesh.texture = slot;
  mesh.textureName = textureName;
  // One coordinate per band, at v = 0.125, 0.375, 0.625 and 0.875. In a 64-row picture that is row
  // 8 of each 16-row stripe, as far as possible from the neighbouring colours.
  for (int band = 0; band < kPaletteBands; ++band)
    mesh.texCoords.push_back({0.5f, (static_cast<float>(band) + 0.5f) / static_cast<float>(kPaletteBands)});
  for (const FigureBox& box : boxes) {
    const auto first = static_cast<int16_t>(mesh.vertices.size());
    for (int c = 0; c < 8; ++c) {
      mesh.vertices.push_back(
          {box.bone,
           {(c & 1) ? box.max[0] : box.min[0], (c & 2) ? box.max[1] : box.min[1], (c & 4) ? box.max[2] : box.min[2]}});
    }
    // The band doubles as the index into texCoords; an out-of-range band is clamped, so 4 paints
    // like 3.
    const auto texCoord = static_cast<int16_t>(std::clamp(box.band, 0, kPaletteBands - 1));
    for (const BoxFace& face : kBoxFaces) {
      const auto normal = static_cast<int16_t>(mesh.normals.size());
      mesh.normals.push_back({box.bone, face.outward, {}});
      // Corner numbers count within the box, so the second box (first = 8) turns corner 6 into
      // vertex 14.
      const auto corner = [&](int i) { return static_cast<int16_t>(first + face.corners[static_cast<size_t>(i)]); };
      mesh.triangles.push_back(
          Triangle(mesh.vertices, corner(0), corner(1), corner(2), normal, texCoord, face.outward));
      mesh.triangles.push_back(
          Triangle(mesh.vertices, corner(0), corner(2), corner(3), normal, texCoord, face.outward));
    }
  }
  return mesh;
}

Pose RestPose(const Skeleton& skeleton) { return Pose(skeleton.size()); }

std::vector<test::ModelSpecBone> AnimatedBones(const Skeleton& skeleton, const std::vector<FigureAction>& actions) {
  std::vector<test::ModelSpecBone> bones;
  for (size_t b = 0; b < skeleton.size(); ++b) {
    test::ModelSpecBone bone;
    bone.name = skeleton[b].name;
    bone.parent = skeleton[b].parent;
    for (const FigureAction& action : actions) {
      std::vector<Float3> positions;
      std::vector<Float3> rotations;
      for (const Pose& pose : action.keys) {
        // A pose shorter than the skeleton leaves the remaining bones at rest. The conditional
        // yields a temporary copy, which the const reference keeps alive for this pass.
        const BonePose& p = b < pose.size() ? pose[b] : BonePose{};
        const Float3& rest = skeleton[b].rest;
        const Float3& turn = skeleton[b].turn;
        positions.push_back({rest[0] + p.shift[0], rest[1] + p.shift[1], rest[2] + p.shift[2]});
        // Angles are added axis by axis, not composed as rotations: a turn of 0.5 about z and a
        // key of 0.2 give 0.7.
        rotations.push_back({turn[0] + p.rotation[0], turn[1] + p.rotation[1], turn[2] + p.rotation[2]});
      }
      // The outer index is the action and the inner one the key, in the order of actions.
      bone.positions.push_back(std::move(positions));
      bone.rotations.push_back(std::move(rotations));
    }
    bones.push_back(std::move(bone));
  }
  return bones;
}

test::ModelSpec FigureModel(const std::string& name, const Skeleton& skeleton, std::vector<test::ModelSpecMesh> meshes,
                            const std::vector<FigureAction>& actions) {
  test::ModelSpec spec;
  spec.name = name;
  spec.meshes = std::move(meshes);
  for (const FigureAction& action : actions)
    spec.actions.push_back({static_cast<int16_t>(action.keys.size()), false, {}});
  spec.bones = AnimatedBones(skeleton, actions);
  return spec;
}

std::vector<uint8_t> PalettePicture(const Palette& palette) {
  constexpr int kSide = 64;
  constexpr int kBandRows = kSide / kPaletteBands;
  std::vector<uint8_t> pixels;
  pixels.reserve(kSide * kSide * 3);
  for (int y = 0; y < kSide; ++y) {
    const auto& colour = palette[static_cast<size_t>(y / kBandRows)];
    for (int x = 0; x < kSide; ++x) {
      // The grain runs from -2 to 2 and depends only on the position, so equal palettes give equal
      // pixels. Clamping matters at the ends: 255 + 2 would otherwise wrap to 1.
      const int grain = ((x * 7 + y * 13) % 5) - 2;
      for (int c = 0; c < 3; ++c)
        pixels.push_back(static_cast<uint8_t>(std::clamp(colour[static_cast<size_t>(c)] + grain, 0, 255)));
    }
  }
  return test::WrapImage(test::EncodeJpeg(kSide, kSide, 3, pixels), test::kOzjPrefix);
}

void WriteModel(const std::filesystem::path& root, const std::string& path, const test::ModelSpec& spec) {
  test::WriteFileUnder(root, path, test::WritePlainModelFile(spec));
}

void WritePalette(const std::filesystem::path& root, const std::string& folder, const std::string& texture,
                  const Palette& palette) {
  test::WriteFileUnder(root, test::WrappedTexturePath(folder + texture), PalettePicture(palette));
}

}  // namespace qx::sample
