#include "tools/writers/SceneArtFixtures.h"

#include <cstdio>

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ModelFileWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// The listed names use '\' while the paths written here are joined with '/'.
std::string Slashed(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// A 32 × 32 picture whose colours come from the name, so each slot looks different.
std::vector<uint8_t> SceneTexture(const std::string& name) {
  // FNV-1a over the name as given, so the folder part, the letter case and the '\' all affect the
  // colours.
  unsigned hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Case-sensitive: a name ending in ".TGA" would be encoded as a JPEG.
  const bool tga = name.size() >= 4 && name.compare(name.size() - 4, 4, ".tga") == 0;
  const int components = tga ? 4 : 3;
  std::vector<uint8_t> pixels(32 * 32 * static_cast<size_t>(components));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * static_cast<size_t>(components)];
      // Diagonal bands 8 pixels wide: x + y of 0..7 falls in band 0, 8..15 in band 1. Odd bands
      // swap red and blue, while green stays the same.
      const bool stripe = ((x + y) / 8) % 2 == 0;
      p[0] = static_cast<uint8_t>(stripe ? hash : hash >> 16);
      p[1] = static_cast<uint8_t>(hash >> 8);
      p[2] = static_cast<uint8_t>(stripe ? hash >> 16 : hash);
      if (components == 4) p[3] = 255;
    }
  return tga ? WrapImage(EncodeTga(32, 32, 4, pixels), kOztPrefix) : WrapImage(EncodeJpeg(32, 32, 3, pixels), kOzjPrefix);
}

}  // namespace

const std::vector<std::string>& SceneArtTextureNames() {
  static const std::vector<std::string> names = {
      // The login scene's common table and both look tables.
      "Interface\\cha_bt.tga", "Interface\\server_b2_all.tga", "Interface\\server_b2_loding.jpg",
      "Interface\\server_deco_all.tga", "Interface\\server_menu_b_all.tga", "Interface\\server_credit_b_all.tga",
      "Interface\\deco.tga", "Interface\\login_back.tga", "Interface\\login_me.tga", "Interface\\server_ex03.tga",
      "Interface\\server_ex01.tga", "Interface\\server_ex02.jpg", "Interface\\cr_qx_lo.tga",
      "Interface\\HUD\\ConnectList.tga", "Logo\\Sky5.jpg", "Logo\\Sky0.jpg", "Logo\\Login02_Back01.jpg",
      "Logo\\Login02_Back02.jpg",
      // The character scene.
      "Logo\\Interface01.tga", "Logo\\Interface02.tga", "Logo\\Interface03.tga", "Logo\\Interface04.tga",
      "Logo\\character02_back01.jpg", "Logo\\character02_back02.jpg", "Interface\\cha_id.tga",
      "Interface\\b_create.tga", "Interface\\b_connect.tga", "Interface\\b_delete.tga",
      "Interface\\character_ex.tga", "Interface\\HUD\\character_ex(1).tga", "Interface\\HUD\\character_ex(2).tga",
      "Interface\\HUD\\CharacterSelect_I1.tga", "Effect\\Impack03.jpg", "Logo\\chasellight.jpg"};
  return names;
}

void WriteSceneArtFiles(const std::filesystem::path& root) {
  for (const std::string& name : SceneArtTextureNames())
    WriteFileUnder(root, WrappedTexturePath("Data/" + Slashed(name)), SceneTexture(name));
  for (const char* logo : {"logo01", "logo02", "Logo03", "Logo04", "Logo05"})
    WriteFileUnder(root, std::string("Data/Logo/") + logo + ".bmd", MonsterModelBytes(1, "card.jpg"));
  for (int i = 1; i <= 15; ++i) {
    char name[40];
    // Pads to two digits: 1 gives NewFace01.bmd, 15 gives NewFace15.bmd.
    std::snprintf(name, sizeof(name), "Data/Logo/NewFace%02d.bmd", i);
    WriteFileUnder(root, name, MonsterModelBytes(2, "face.jpg"));
  }
  // The five logo models share card.jpg and the fifteen faces share face.jpg, so one picture each
  // is enough.
  WriteFileUnder(root, WrappedTexturePath("Data/Logo/card.jpg"), SceneTexture("card.jpg"));
  WriteFileUnder(root, WrappedTexturePath("Data/Logo/face.jpg"), SceneTexture("face.jpg"));
  WriteFileUnder(root, "Data/Object1/ship01.bmd", MonsterModelBytes(1, "ship.jpg"));
  WriteFileUnder(root, WrappedTexturePath("Data/Object1/ship.jpg"), SceneTexture("ship.jpg"));
}

}  // namespace qx::test
