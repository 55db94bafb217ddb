/*
 * Checks which textures, models and sounds the login scene, the character scene and the world load
 * and release, by asking the global bitmap and model tables what they hold afterwards. The tests
 * write sample files into a temporary game folder, choose a look through the feature bytes, run a
 * load or release, and compare file names and loaded marks. The login look and the character look
 * come from two separate feature blocks, so each has its own setter. The tables outlive a test, so
 * models are reset and slots released between cases and at the end. Any file added or removed
 * midway needs the path cache cleared before the next load.
 */
#include "world/SceneAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/BitmapLoading.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "tools/writers/SceneArtFixtures.h"
#include "tests/world/MonsterNpcModelScene.h"
#include "world/LoginSceneArt.h"
#include "world/MonsterModels.h"
#include "world/WorldFeatureRecord.h"

namespace qx::world {
namespace scene_assets_test {

using Features = std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize>;

class SceneAssetsTest : public test::MonsterNpcModelScene {
 protected:
  SceneAssetsTest() {
    // Saved before any test changes it, since the feature block belongs to a global object; the
    // destructor puts it back.
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    // The sample game folder's scene art.
    test::WriteSceneArtFiles(folder_.Path());
    client::data::ClearPathCache();
  }
  ~SceneAssetsTest() override {
    for (int n : {60, 270, 271, 272, 273, assets::MODEL_CARD}) ResetModel(n);
    for (int i = 0; i < kFaceSlots; ++i) ResetModel(assets::MODEL_FACE + i);
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    ResetClientFeatureBlock();
  }
  // An empty string stands for a slot without a texture, so a test can expect "" where nothing may
  // be loaded.
  static std::string FileAt(int index) {
    const assets::BitmapEntry* e = assets::CGlobalBitmap::GetInstance().FindTexture(index);
    return e != nullptr ? e->FullName : std::string();
  }
  static int LoadedIn(int first, int last) {
    int count = 0;
    for (int i = first; i <= last; ++i) count += FileAt(i).empty() ? 0 : 1;
    return count;
  }
  // Replaces the whole block, so every face not listed is disabled and no byte of an earlier case
  // survives. Byte 270 is the look, byte 243 the image, and face n is enabled at 224 + n, for
  // example 238 for face 14.
  void SetCharacterFeatures(int look, int image, std::initializer_list<int> faces) {
    Features f{};
    f[270] = static_cast<uint8_t>(look);
    f[243] = static_cast<uint8_t>(image);
    for (int slot : faces) f[224 + static_cast<size_t>(slot)] = 1;
    client::GetClientCustomData().SetFeatureBlock(f);
  }
  void SetLoginLook(int look) {
    // Works on a copy of the current block, so only the look changes. The login look is byte 269
    // of this block, whereas the character look is byte 270 of the other one.
    WorldFeatureBytes block = GetClientFeatureBlock();
    block[269] = static_cast<uint8_t>(look);
    SetClientFeatureBlock(block.data());
  }
  std::vector<int> ReleasedSounds() const {
    std::vector<int> ids;
    for (const std::string& call : sounds_.calls)
      if (call.rfind("Release ", 0) == 0) ids.push_back(std::stoi(call.substr(8)));
    return ids;
  }

  Features savedFeatures_{};
};

TEST_F(SceneAssetsTest, LoginArtOfEveryLook) {
  const struct {
    int look;
    int textures;
    std::vector<int> models;
    // Slot 31011 tells the looks apart: looks 1 and 2 each put their own background there, and the
    // other looks leave it empty.
    const char* at31011;
  } cases[] = {
      {0, 14, {}, ""},
      {3, 14, {}, ""},
      {4, 14, {}, ""},
      {2, 16, {}, "Data\\Logo\\Login02_Back01.jpg"},
      {1, 16, {60, 270, 271, 272, 273}, "Data\\Logo\\Sky5.jpg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    // Textures and models of the previous case would otherwise be counted as loaded by this one.
    ReleaseSceneArt();
    for (int n : {60, 270, 271, 272, 273}) ResetModel(n);
    SetLoginLook(c.look);
    EXPECT_TRUE(LoadLoginSceneAssets());
    EXPECT_EQ(LoadedIn(31002, 31021), c.textures);
    EXPECT_EQ(FileAt(31002), "Data\\Interface\\cha_bt.tga");
    EXPECT_EQ(FileAt(31017), "Data\\Interface\\HUD\\ConnectList.tga");
    EXPECT_EQ(FileAt(31011), c.at31011);
    std::vector<int> loaded;
    for (int n : {60, 270, 271, 272, 273})
      if (Model(n).Loaded) loaded.push_back(n);
    EXPECT_EQ(loaded, c.models);
  }
  EXPECT_TRUE(dialogs_.boxes.empty()) << "the sample folder holds every texture";
  // Relies on look 1 being the last case, because it is the only one that loads model 270.
  EXPECT_EQ(TextureFile(270), "Data\\Logo\\card.jpg");
}

TEST_F(SceneAssetsTest, TheSampleFolderShowsNoBoxInEitherSceneForAnyLook) {
  for (int look : {1, 2, 4}) {
    for (int image : {0, 1, 2}) {
      SetLoginLook(look);
      LoadLoginSceneAssets();
      SetCharacterFeatures(look, image, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
      // The login art is still loaded at this point, so the character art loads over it, as when
      // one scene follows the other. The release afterwards empties the shared slots for the next
      // round.
      LoadCharacterSceneArt();
      ReleaseCharacterSceneArt();
    }
  }
  EXPECT_TRUE(dialogs_.boxes.empty());
  std::filesystem::remove(folder_.PathOf("Data/Interface/cha_id.OZT"));
  // Without this the cached path of the deleted file could still be used. The .OZT file is what
  // the game folder holds for cha_id.tga.
  client::data::ClearPathCache();
  LoadCharacterSceneArt();
  EXPECT_EQ(dialogs_.boxes.size(), 1u) << "a missing texture does show its box";
}

TEST_F(SceneAssetsTest, LoginVariantOneAfterTwoReplacesTheBackgroundsWithTheSky) {
  // Nothing is released between the two loads, so the second has to replace textures in slots that
  // are already filled.
  LoadLoginSceneArt(2);
  LoadLoginSceneArt(1);
  EXPECT_EQ(FileAt(31011), "Data\\Logo\\Sky5.jpg");
  EXPECT_EQ(FileAt(31012), "Data\\Logo\\Sky0.jpg");
}

TEST_F(SceneAssetsTest, TheShipComesFromTheMapFolderWhenItExists) {
  WriteModel("Data/Object1/ship01.bmd", 1, "plain.jpg");
  LoadLoginSceneArt(1);
  EXPECT_EQ(TextureFile(60), "Data\\Object1\\plain.jpg");
  // Model 60 is still loaded from the first folder and must be emptied before the second load can
  // show where it reads from. Both files exist by then, so the result proves that the map folder
  // comes first.
  ResetModel(60);
  WriteModel("Data/Maps/Object1/ship01.bmd", 1, "mapped.jpg");
  client::data::ClearPathCache();
  LoadLoginSceneArt(1);
  EXPECT_EQ(TextureFile(60), "Data\\Maps\\Object1\\mapped.jpg");
}

TEST_F(SceneAssetsTest, ReleaseSceneArtReleasesFiftySlotsUnforced) {
  LoadLoginSceneArt(1);
  // Slot 32180 lies in the second released range. The ranges 31002 to 31021 and 32176 to 32205
  // hold 20 and 30 slots, together the fifty of the test's name.
  assets::LoadBitmap("Interface\\deco.tga", 32180, 9728, 33071);
  // A second holder of 31002 keeps it through one unforced release.
  assets::LoadBitmap("Interface\\cha_bt.tga", 31002, 9728, 33071);
  // The first release takes one holder from each slot. Slot 31002 was loaded twice with the same
  // file, so it keeps its texture until the second call, while the slots with one holder are empty
  // at once.
  ReleaseSceneArt();
  EXPECT_EQ(LoadedIn(31003, 31021), 0);
  EXPECT_EQ(LoadedIn(32176, 32205), 0);
  EXPECT_EQ(FileAt(31002), "Data\\Interface\\cha_bt.tga");
  ReleaseSceneArt();
  EXPECT_EQ(FileAt(31002), "");
}

TEST_F(SceneAssetsTest, CharacterSceneArtFollowsTheLooksImagesAndFaces) {
  const struct {
    const char* name;
    int look, image;
    std::vector<int> faces;
    const char* at31010;
    const char* at31011;
    const char* at31016;
    const char* at31009;
  } cases[] = {
      {"look 1, image 0, no faces", 1, 0, {}, "Data\\Logo\\Interface01.tga", "Data\\Logo\\Interface02.tga",
       "Data\\Logo\\Interface04.tga", "Data\\Interface\\character_ex.tga"},
      {"look 2 leaves 31010 and 31016", 2, 1, {0, 5, 14}, "", "Data\\Logo\\character02_back01.jpg", "",
       "Data\\Interface\\HUD\\character_ex(1).tga"},
      {"another look and image load neither", 3, 7, {6}, "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReleaseSceneArt();
    for (int i = 0; i < kFaceSlots; ++i) ResetModel(assets::MODEL_FACE + i);
    SetCharacterFeatures(c.look, c.image, {});
    // The faces of a case are in a vector, which the helper's initializer_list cannot take, so
    // they are added to the block the helper has just stored.
    Features f = client::GetClientCustomData().FeatureBlock();
    for (int slot : c.faces) f[224 + static_cast<size_t>(slot)] = 1;
    client::GetClientCustomData().SetFeatureBlock(f);
    LoadCharacterSceneArt();
    EXPECT_EQ(FileAt(31010), c.at31010);
    EXPECT_EQ(FileAt(31011), c.at31011);
    EXPECT_EQ(FileAt(31016), c.at31016);
    EXPECT_EQ(FileAt(31009), c.at31009);
    EXPECT_EQ(FileAt(31002), "Data\\Interface\\cha_id.tga");
    EXPECT_EQ(FileAt(32293), "Data\\Logo\\chasellight.jpg");
    EXPECT_TRUE(Model(assets::MODEL_CARD).Loaded);
    std::vector<int> faces;
    for (int i = 0; i < kFaceSlots; ++i)
      if (Model(assets::MODEL_FACE + i).Loaded) faces.push_back(i);
    // Both lists are in ascending slot order, so equality also proves that no face beyond the
    // enabled ones was opened.
    EXPECT_EQ(faces, c.faces);
    for (int slot : c.faces) {
      // Face 5 alone plays its first action at 0.25; its second action, like both actions of the
      // other faces tested, runs at 0.3.
      EXPECT_FLOAT_EQ(Model(assets::MODEL_FACE + slot).Actions[0].PlaySpeed, slot == 5 ? 0.25f : 0.3f) << slot;
      EXPECT_FLOAT_EQ(Model(assets::MODEL_FACE + slot).Actions[1].PlaySpeed, 0.3f) << slot;
    }
  }
}

TEST_F(SceneAssetsTest, ReleasingTheCharacterSceneFreesItsSlotsAndEveryEnabledFace) {
  SetCharacterFeatures(1, 0, {2, 9, 14});
  LoadCharacterSceneArt();
  ResetModel(assets::MODEL_FACE + 3);
  WriteModel("Data/Logo/NewFace04.bmd", 2, "face.jpg");
  // Face files are numbered from 1, so NewFace04 belongs to slot 3. It is opened by hand because
  // its feature byte is 0, which gives the release a loaded face that it must leave alone.
  assets::CGMModelManager::GetInstance().OpenModel(assets::MODEL_FACE + 3, "Data\\Logo\\", "NewFace", 4);
  ReleaseCharacterSceneArt();
  EXPECT_EQ(LoadedIn(31002, 31021), 0);
  for (int slot : {2, 9, 14}) EXPECT_FALSE(Model(assets::MODEL_FACE + slot).Loaded) << slot;
  EXPECT_TRUE(Model(assets::MODEL_FACE + 3).Loaded) << "a face whose slot is disabled stays";
  EXPECT_TRUE(Model(assets::MODEL_CARD).Loaded) << "the card is not in the released ranges";
}

TEST_F(SceneAssetsTest, ReleasingTheWorldFreesMonsterAndNpcRangesAndAReopenRegistersAgain) {
  WriteMonster(0, 8);
  OpenMonsterModel(0);
  // Monster 0 uses model 777. The loads are asserted, because a model that never opened would pass
  // the later check for being released.
  ASSERT_TRUE(Model(777).Loaded);
  WriteModel("Data/Npc/Guard01.bmd", 1);
  assets::CGMModelManager::GetInstance().OpenModel(1200, "Data\\Npc\\", "Guard", 1);
  ASSERT_TRUE(Model(1200).Loaded);
  WriteModel("Data/Skill/Spell01.bmd", 1);
  assets::CGMModelManager::GetInstance().OpenModel(300, "Data\\Skill\\", "Spell", 1);
  folder_.WriteText("Data/Sound/x.wav", "RIFF");
  client::data::ClearPathCache();
  for (int id : {100, 160, 326, 760}) audio::LoadSoundEffect(id, "Data\\Sound\\x.wav");
  // Drops the calls made while loading, so ReleasedSounds sees only what ReleaseWorldAssets does.
  sounds_.calls.clear();

  ReleaseWorldAssets();
  EXPECT_FALSE(Model(777).Loaded);
  EXPECT_FALSE(Model(1200).Loaded);
  EXPECT_TRUE(Model(300).Loaded) << "a start-up model stays";
  const std::vector<int> released = ReleasedSounds();
  // Ids 210 and 214 are not among those loaded just above, yet they must be released too. Id 100
  // was loaded and must stay.
  for (int id : {160, 210, 214, 326, 760}) EXPECT_NE(std::find(released.begin(), released.end(), id), released.end()) << id;
  EXPECT_EQ(std::find(released.begin(), released.end(), 100), released.end()) << "a start-up sound stays";

  sounds_.calls.clear();
  OpenMonsterModel(0);
  EXPECT_TRUE(Model(777).Loaded);
  EXPECT_FALSE(Registrations().empty()) << "the reopened monster registers its sounds again";
  // Model 300 survives the world release and is not among the models this fixture's destructor
  // resets, so the test frees it itself.
  ResetModel(300);
}

}  // namespace scene_assets_test
}  // namespace qx::world
