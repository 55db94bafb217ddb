/*
 * Builds small models with matching textures and writes them under a game folder root. A mesh
 * stores just the bare image name, while the image is written in wrapped form beside the model, so
 * the two names have to be changed together.
 */
#include "tools/writers/MonsterModelFixtures.h"

#include <cstdio>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

std::vector<uint8_t> MonsterModelBytes(int actions, const std::string& textureName, int meshes) {
  ModelSpec spec = SampleModelSpec(meshes, 2, actions, 3);
  for (ModelSpecMesh& mesh : spec.meshes) mesh.textureName = textureName;
  return WritePlainModelFile(spec);
}

// The file number is one above the type and padded to two digits: type 0 gives Monster01.bmd, type
// 8 Monster09.bmd.
std::string MonsterModelPath(int type) {
  char name[64];
  std::snprintf(name, sizeof(name), "Data/Monster/Monster%02d.bmd", type + 1);
  return name;
}

std::vector<uint8_t> SmallWrappedTexture(const std::string& imageName) {
  // The size test comes first because size() - 4 would wrap round on a shorter name. The match is
  // case-sensitive, so ".TGA" takes the JPEG branch.
  const bool tga = imageName.size() >= 4 && imageName.compare(imageName.size() - 4, 4, ".tga") == 0;
  if (tga) return WrapImage(EncodeTga(4, 4, 4, PatternPixels(4, 4, 4)), kOztPrefix);
  return WrapImage(EncodeJpeg(4, 4, 3, PatternPixels(4, 4, 3)), kOzjPrefix);
}

std::string WrappedTexturePath(const std::string& imagePath) {
  const size_t dot = imagePath.rfind('.');
  const std::string ext = dot == std::string::npos ? "" : imagePath.substr(dot);
  // "Data/Npc/smith.jpg" becomes "Data/Npc/smith.OZJ". Without a dot, substr(0, npos) keeps the
  // whole path and .OZJ is appended.
  return imagePath.substr(0, dot) + (ext == ".tga" ? ".OZT" : ".OZJ");
}

void WriteSampleMonsterAndNpcModels(const std::filesystem::path& root) {
  // Enough actions for every default speed and the death action's stop.
  WriteFileUnder(root, MonsterModelPath(kSampleMonsterType), MonsterModelBytes(8, "bull.jpg"));
  WriteFileUnder(root, WrappedTexturePath("Data/Monster/bull.jpg"), SmallWrappedTexture("bull.jpg"));
  WriteFileUnder(root, kSampleNpcModelFile, MonsterModelBytes(4, "smith.jpg"));
  WriteFileUnder(root, WrappedTexturePath("Data/Npc/smith.jpg"), SmallWrappedTexture("smith.jpg"));
}

void WriteSampleCoinModel(const std::filesystem::path& root) {
  // Half size 20 makes a 40 x 40 square, lifted 2 units above the origin.
  ModelSpec coins = FlatSquareModelSpec(20.0f, 2.0f);
  coins.name = "Gold01";
  coins.meshes[0].textureName = "gold01.jpg";
  WriteFileUnder(root, "Data/Item/Gold01.bmd", WritePlainModelFile(coins));
  WriteFileUnder(root, WrappedTexturePath("Data/Item/gold01.jpg"),
                 WrapImage(EncodeJpeg(8, 8, 3, SolidPixels(8, 8, {235, 190, 40})), kOzjPrefix));
}

}  // namespace qx::test
