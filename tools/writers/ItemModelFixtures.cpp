#include "tools/writers/ItemModelFixtures.h"

#include <cstdint>
#include <vector>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

ModelSpec BoxModelSpec(float sizeX, float sizeY, float sizeZ, const std::string& textureName, const Float3& centre) {
  ModelSpec spec;
  spec.name = "box";
  ModelSpecMesh mesh;
  mesh.textureName = textureName;
  const float hx = sizeX / 2, hy = sizeY / 2, hz = sizeZ / 2;
  for (int corner = 0; corner < 8; ++corner) {
    const float x = (corner & 1) != 0 ? hx : -hx;
    const float y = (corner & 2) != 0 ? hy : -hy;
    const float z = (corner & 4) != 0 ? hz : -hz;
    mesh.vertices.push_back({0, {centre[0] + x, centre[1] + y, centre[2] + z}});
    // Each corner's normal points out of the box along its diagonal.
    const float n = 0.57735f;
    mesh.normals.push_back({0, {x < 0 ? -n : n, y < 0 ? -n : n, z < 0 ? -n : n}, {}});
    mesh.texCoords.push_back({(corner & 1) != 0 ? 1.0f : 0.0f, (corner & 2) != 0 ? 1.0f : 0.0f});
  }
  // Two triangles per face, wound outwards.
  static constexpr int16_t kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& face : kFaces) {
    for (const std::array<int16_t, 3>& half : {std::array<int16_t, 3>{face[0], face[1], face[2]},
                                               std::array<int16_t, 3>{face[0], face[2], face[3]}}) {
      ModelSpecTriangle triangle;
      triangle.corners = 3;
      triangle.vertex = {half[0], half[1], half[2], 0};
      triangle.normal = triangle.vertex;
      triangle.texCoord = triangle.vertex;
      mesh.triangles.push_back(triangle);
    }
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

namespace {

// An 8 x 8 picture of one opaque colour, wrapped as the client reads a ".tga".
void WriteSolidTexture(const std::filesystem::path& root, const std::string& path, const std::array<uint8_t, 3>& colour) {
  WriteFileUnder(root, WrappedTexturePath(path),
                 WrapImage(EncodeTga(8, 8, 4, SolidPixels(8, 8, {colour[0], colour[1], colour[2], 255})), kOztPrefix));
}

}  // namespace

void WriteSampleItemModels(const std::filesystem::path& root) {
  struct SampleItemModel {
    const char* file;
    const char* texture;
    float x, y, z;
    std::vector<uint8_t> colour;
    Float3 centre{};
  };
  // Model files by the item model table's names (Sword02 is item 0/1, Shield05 item 6/4, Potion01 and
  // Potion05 the healing and mana potions, Jewel01 the jewel pile, Jewel02 and Jewel03 the other loose jewels,
  // Jewel15 the shop's item, coin7 the currency coin).
  const SampleItemModel models[] = {
      // The sword lies along -y of the hand bone that holds it, where the
      // client lays the blade's trail, with its grip in the hand.
      {"Sword02", "sample_sword.tga", 5, 100, 7, {190, 195, 205}, {0.0f, -42.0f, 0.0f}},
      {"Shield05", "sample_shield.tga", 44, 6, 44, {150, 95, 40}},
      {"Potion01", "sample_potion_red.tga", 12, 12, 18, {210, 30, 30}},
      {"Potion05", "sample_potion_blue.tga", 12, 12, 18, {40, 70, 220}},
      {"Jewel01", "sample_jewel.tga", 14, 14, 14, {120, 220, 240}},
      {"Jewel02", "sample_jewel_soul.tga", 14, 14, 14, {200, 90, 230}},
      {"Jewel03", "sample_jewel_life.tga", 14, 14, 14, {230, 190, 70}},
      // The blood castle's ticket (item 13/47), in its own folder.
      {"partCharge1/entrancered", "sample_ticket.tga", 14, 4, 10, {200, 40, 40}},
      {"Jewel15", "sample_orb.tga", 14, 14, 14, {170, 60, 200}},
      // The bow hero's bow (item 4/0), upright in the hand, and its quiver of
      // arrows (item 4/15, Arrows02: Arrows01 is the crossbow's bolts, 4/7).
      {"Bow01", "sample_bow.tga", 4, 8, 100, {120, 78, 40}},
      {"Arrows02", "sample_quiver.tga", 10, 10, 40, {90, 60, 30}},
      // The spell hero's staff (item 5/0), upright in the hand.
      {"Staff01", "sample_staff.tga", 5, 5, 110, {110, 80, 190}},
      // The coin (item 14/100) the daily reward shows for its two currencies.
      {"coin7", "sample_coin.tga", 16, 16, 4, {205, 210, 225}},
  };
  for (const SampleItemModel& m : models) {
    ModelSpec spec = BoxModelSpec(m.x, m.y, m.z, m.texture, m.centre);
    const std::string file = m.file;
    const std::string folder = std::string("Data/Item/") + file.substr(0, file.rfind('/') + 1);
    spec.name = file.substr(file.rfind('/') + 1);
    WriteFileUnder(root, std::string("Data/Item/") + file + ".bmd", WritePlainModelFile(spec));
    WriteSolidTexture(root, folder + m.texture, {m.colour[0], m.colour[1], m.colour[2]});
  }
  // The arrow a bow shoots (effect 384): a shaft along -y, the way it flies,
  // in a colour the sample world shows nowhere else.
  ModelSpec arrow = BoxModelSpec(kSampleArrowModelWidth, kSampleArrowModelLength, kSampleArrowModelWidth,
                                 "sample_arrow.tga");
  arrow.name = "Arrow01";
  WriteFileUnder(root, "Data/Skill/Arrow01.bmd", WritePlainModelFile(arrow));
  WriteSolidTexture(root, "Data/Skill/sample_arrow.tga", kSampleArrowColour);
  // The escort pet of the hero's pet slot (item 13/0, model Helper01 of the
  // player folder): a robed body with a head above it and a wing at each
  // side, each part a box of its own picture.
  const float body = kSamplePetModelSize;
  ModelSpec pet = BoxModelSpec(body * 0.6f, body * 0.5f, body, "sample_pet.tga");
  pet.name = "Helper01";
  for (const ModelSpec& part :
       {BoxModelSpec(body * 0.45f, body * 0.45f, body * 0.45f, "sample_pet_head.tga", {0.0f, 0.0f, body * 0.75f}),
        BoxModelSpec(body, body * 0.12f, body * 0.8f, "sample_pet_wing.tga", {-body * 0.75f, body * 0.2f, body * 0.15f}),
        BoxModelSpec(body, body * 0.12f, body * 0.8f, "sample_pet_wing.tga", {body * 0.75f, body * 0.2f, body * 0.15f})}) {
    pet.meshes.push_back(part.meshes.front());
    pet.meshes.back().texture = static_cast<int16_t>(pet.meshes.size() - 1);
  }
  WriteFileUnder(root, "Data/Player/Helper01.bmd", WritePlainModelFile(pet));
  WriteSolidTexture(root, "Data/Item/sample_pet.tga", kSamplePetColour);
  WriteSolidTexture(root, "Data/Item/sample_pet_head.tga", {240, 212, 182});
  WriteSolidTexture(root, "Data/Item/sample_pet_wing.tga", {228, 236, 250});
}

}  // namespace qx::test
