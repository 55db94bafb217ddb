// The building blocks of the sample folder's generated figures: a skeleton of
// named bones, boxes bound to its bones (one mesh of them per body part),
// poses of the skeleton, and actions of key poses turned into the bones'
// per-action keys of a model description.
//
// Figures stand on the ground at the origin, z up, and face -y (the way the
// client turns a character of angle 0).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/ModelFileWriter.h"

namespace qx::sample {

using test::Float3;

struct FigureBone {
  std::string name;
  int16_t parent = -1;
  Float3 rest{};  // offset from the parent bone (from the ground for a root)
  Float3 turn{};  // a turn (radians about x, y, z) the bone keeps in every pose
};
using Skeleton = std::vector<FigureBone>;

// A bone's turn in radians (about x, y, z) and a shift added to its rest offset.
struct BonePose {
  Float3 rotation{};
  Float3 shift{};
};
// One entry per bone of the skeleton.
using Pose = std::vector<BonePose>;

struct FigureAction {
  std::vector<Pose> keys;
};

// A box in the space of a bone, painted with one band of the mesh's palette
// picture (bands 0 to 3, top to bottom).
struct FigureBox {
  int16_t bone = 0;
  Float3 min{};
  Float3 max{};
  int band = 0;
};

// The number of colour bands of a palette picture.
inline constexpr int kPaletteBands = 4;
using Palette = std::array<std::array<uint8_t, 3>, kPaletteBands>;

// The boxes as one mesh of triangles (two per face, outward normals, the
// band's middle as their texture coordinates).
test::ModelSpecMesh BoxMesh(const std::vector<FigureBox>& boxes, const std::string& textureName, int16_t slot);

// The skeleton's bones holding, per action, the keys of its poses.
std::vector<test::ModelSpecBone> AnimatedBones(const Skeleton& skeleton, const std::vector<FigureAction>& actions);
// The model of a figure: its meshes, the bones and one action entry per action.
test::ModelSpec FigureModel(const std::string& name, const Skeleton& skeleton, std::vector<test::ModelSpecMesh> meshes,
                            const std::vector<FigureAction>& actions);

// A pose of the skeleton that leaves every bone at rest.
Pose RestPose(const Skeleton& skeleton);
// An action of keys poses made by key(k, phase) with phase = 2π k / keys.
template <class KeyPose>
FigureAction MakeAction(int keys, KeyPose key) {
  FigureAction action;
  for (int k = 0; k < keys; ++k)
    action.keys.push_back(key(k, 6.2831853f * static_cast<float>(k) / static_cast<float>(keys)));
  return action;
}

// The wrapped JPEG (".OZJ") of a palette picture: 64 x 64 pixels in four
// bands of 16 rows, each band its colour with a faint grain.
std::vector<uint8_t> PalettePicture(const Palette& palette);
// The model under root at path ('/'), as a plain model file.
void WriteModel(const std::filesystem::path& root, const std::string& path, const test::ModelSpec& spec);
// The palette picture of texture in folder ('/', ending in one) under root.
void WritePalette(const std::filesystem::path& root, const std::string& folder, const std::string& texture,
                  const Palette& palette);

}  // namespace qx::sample
