/*
 * Checks how the texture names inside a model decide what each mesh gets: a file, a placeholder
 * number, a skin from the player folder or a texture that is already loaded. The first tests call
 * the name rules directly. The fixture tests write a model and wrapped images into a temporary
 * folder, and Load opens the model and then loads its textures, in that order, because the names
 * come from the opened model. Results are read from TextureIds, SkinKind and the shared bitmap
 * table, whose holder counts link the loader with Release.
 */
#include "assets/ModelTextureRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "assets/ModelManager.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/OpenGLBackendServices.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tools/writers/ModelFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tools/writers/WrappedImageWriter.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::assets {
namespace {

// These four have the values of GL_NEAREST, GL_LINEAR, GL_REPEAT and GL_CLAMP_TO_EDGE and are
// compared with the filter and wrap stored in a bitmap entry.
constexpr int kRulesNearest = 9728;
constexpr int kRulesLinear = 9729;
constexpr int kRulesRepeat = 10497;
constexpr int kClamp = 33071;
constexpr int kPlainModel = 3000;
// For this model a skin name is looked up in the player folder; for kPlainModel the same name
// keeps its placeholder.
constexpr int kPlayerPartModel = 9690;

// ---- Name rules ------------------------------------------------------------------

struct NameCase {
  const char* name;
  const char* texture;
  // A placeholder bitmap number in one suite and a skin kind in the other.
  int32_t expected;
};

class PlaceholderTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlaceholderTest, PrefixPicksThePlaceholder) {
  EXPECT_EQ(PlaceholderForTextureName(GetParam().texture), GetParam().expected);
}

// Several prefixes begin alike: HQskin3_a.jpg also starts with HQskin, so the longer prefix has to
// be tested first. BITMAP_UNKNOWN means that no placeholder applies and the name is that of a real
// file, as with skinny.jpg, which lacks the underscore.
INSTANTIATE_TEST_SUITE_P(
    Names, PlaceholderTest,
    ::testing::Values(NameCase{"SkinUnderscore", "skin_arm.jpg", BITMAP_SKIN},
                      NameCase{"LevelInAnyCase", "LEVEL2.jpg", BITMAP_SKIN},
                      NameCase{"HiddenMesh", "hide_cloak.tga", BITMAP_HIDE},
                      NameCase{"Hair", "Hair_long.jpg", BITMAP_HAIR},
                      NameCase{"HqSkin3BeforeHqSkin", "HQskin3_a.jpg", BITMAP_HQSKIN3},
                      NameCase{"HqSkin2BeforeHqSkin", "hqskin2_a.jpg", BITMAP_HQSKIN2},
                      NameCase{"HqSkin", "HQskin_arm.jpg", BITMAP_HQSKIN},
                      NameCase{"HqLevelNeedsTheUnderscore", "HQlevel_a.jpg", BITMAP_HQSKIN},
                      NameCase{"HqLevelWithoutUnderscoreIsAFile", "HQlevela.jpg", BITMAP_UNKNOWN},
                      NameCase{"HqHair", "HQhairb.jpg", BITMAP_HQHAIR},
                      NameCase{"SkinWithoutUnderscoreIsAFile", "skinny.jpg", BITMAP_UNKNOWN},
                      NameCase{"PlainTexture", "body.jpg", BITMAP_UNKNOWN}),
    qx::test::CaseName());

class SkinKindTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SkinKindTest, PrefixPicksTheSkinKind) { EXPECT_EQ(SkinKindForTextureName(GetParam().texture), GetParam().expected); }

// Cotton2_body.jpg must not be taken for plain Cotton, and nudes.jpg shows that the underscore
// belongs to the prefix. Letter case does not matter.
INSTANTIATE_TEST_SUITE_P(Names, SkinKindTest,
                         ::testing::Values(NameCase{"Nude", "Nude_body.jpg", kSkinNude},
                                           NameCase{"Cotton", "Cotton_body.jpg", kSkinCotton},
                                           NameCase{"SecondCotton", "Cotton2_body.jpg", kSkinCotton2},
                                           NameCase{"KNudeAnyCase", "k_NUDE01.jpg", kSkinKNude},
                                           NameCase{"NudeWithoutUnderscore", "nudes.jpg", kSkinNone}),
                         qx::test::CaseName());

TEST(CoinTextureTest, NameMustMatchExactlyForItsModel) {
  // The folder part, the letter case and the model number all have to agree. Each coin name
  // belongs to its own model, so the name that fits 8733 fails for 8734.
  EXPECT_TRUE(IsCoinTexture(8733, "Texture\\nwcoin_prata.jpg"));
  EXPECT_FALSE(IsCoinTexture(8733, "texture\\nwcoin_prata.jpg")) << "letter case counts";
  EXPECT_FALSE(IsCoinTexture(8734, "Texture\\nwcoin_prata.jpg")) << "another coin's model";
  EXPECT_TRUE(IsCoinTexture(8760, "Texture\\nwcoin_diamante.jpg"));
}

// ---- Loading -------------------------------------------------------------------------

// Tells the OK boxes from the Yes/No questions.
class BoxLog final : public client::platform::IUserDialogService {
 public:
  void ShowMessage(const std::u16string& text, const std::u16string& caption, unsigned kind) override {
    boxes.push_back({text, caption, kind, false});
  }
  // Answers Yes at once, so loading is not held up, and marks the box as a question. The tests use
  // that mark to tell which of the two calls the loader made.
  int AskYesNo(const std::u16string& text, const std::u16string& caption, unsigned kind) override {
    boxes.push_back({text, caption, kind, true});
    return client::platform::kAnswerYes;
  }
  // Passes through ShowMessage, so an error is recorded too and would break a check that no box
  // was shown.
  void ShowError(const std::u16string& text) override { ShowMessage(text, u"MAIN", 3); }
  struct Box {
    std::u16string text;
    std::u16string caption;
    unsigned kind;
    bool question;
  };
  std::vector<Box> boxes;
};

class ModelTextureRulesTest : public ::testing::Test {
 protected:
  ModelTextureRulesTest() : manager_(CGMModelManager::GetInstance()) {
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    client::platform::SetUserDialogService(&boxes_);
    manager_.ClearCatalogState();
  }
  // Release hands back the holders the models have on their textures, so it has to run before the
  // bitmap table is emptied.
  ~ModelTextureRulesTest() override {
    for (int n : used_) manager_.TableRecord(n)->Release();
    CGlobalBitmap::GetInstance().UnloadAllImages();
    client::platform::SetUserDialogService(nullptr);
    ClientLogClose();
  }

  void WriteJpeg(const std::string& relative) {
    folder_.WriteFile(relative, qx::test::WrapImage(qx::test::EncodeJpeg(4, 4, 3, qx::test::PatternPixels(4, 4, 3)),
                                                    qx::test::kOzjPrefix));
    client::data::ClearPathCache();
  }
  void WriteTga(const std::string& relative) {
    folder_.WriteFile(relative, qx::test::WrapImage(qx::test::EncodeTga(4, 4, 4, qx::test::PatternPixels(4, 4, 4)),
                                                    qx::test::kOztPrefix));
    client::data::ClearPathCache();
  }
  // Writes Data/Item/Model.bmd with one mesh per name, opens it as model n
  // and loads its textures from "Item\".
  // Mesh m draws texture slot slots[m] when given, else its own slot m.
  BMD* Load(int n, const std::vector<std::string>& names, int filter = kRulesLinear, bool notice = false,
            const std::vector<int16_t>& slots = {}) {
    qx::test::ModelSpec spec = qx::test::SampleModelSpec(static_cast<int>(names.size()), 2, 1, 2);
    for (size_t m = 0; m < names.size(); ++m) {
      // With slots {0, 0, 0} all three meshes draw slot 0 although each names a texture of its
      // own. Without slots, mesh m draws slot m.
      spec.meshes[m].texture = m < slots.size() ? slots[m] : static_cast<int16_t>(m);
      spec.meshes[m].textureName = names[m];
    }
    folder_.WriteFile("Data/Item/Model.bmd", qx::test::WritePlainModelFile(spec));
    client::data::ClearPathCache();
    used_.push_back(n);
    // The number -1 adds no digits, so the name stays Model.bmd. Each call overwrites that file,
    // which is fine for a model opened earlier, as it has been read already.
    manager_.OpenModel(n, "Data\\Item\\", "Model", -1);
    // The result counts the meshes gone through, not the textures found: a missing file or a
    // placeholder counts as well. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    EXPECT_EQ(manager_.LoadModelTextures(n, "Item\\", kRulesRepeat, filter, notice), static_cast<int>(names.size()));
    return manager_.TableRecord(n);
  }
  const BitmapEntry* Texture(int32_t number) { return CGlobalBitmap::GetInstance().FindTexture(number); }

  qx::test::TempGameFolder folder_;
  BoxLog boxes_;
  CGMModelManager& manager_;
  std::vector<int> used_;
};

TEST_F(ModelTextureRulesTest, JpegUsesTheCallersFilterAndWrap) {
  WriteJpeg("Data/Item/body.OZJ");
  BMD* model = Load(kPlainModel, {"body.jpg"}, kRulesLinear);
  const BitmapEntry* texture = Texture(model->TextureIds[0]);
  ASSERT_NE(texture, nullptr);
  // The entry keeps the name as the model gives it, with the extension .jpg, although the file
  // read was body.OZJ. "Data\" is put before the folder that was passed in.
  EXPECT_EQ(texture->FullName, "Data\\Item\\body.jpg");
  EXPECT_EQ(texture->Filter, kRulesLinear);
  EXPECT_EQ(texture->Wrap, kRulesRepeat);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(ModelTextureRulesTest, TgaAlwaysLoadsWithNearestFiltering) {
  WriteTga("Data/Item/glow.OZT");
  // Linear filtering is asked for on purpose, so that nearest can only come from the rule for TGA
  // files.
  BMD* model = Load(kPlainModel, {"glow.tga"}, kRulesLinear);
  const BitmapEntry* texture = Texture(model->TextureIds[0]);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Filter, kRulesNearest);
}

TEST_F(ModelTextureRulesTest, HiddenMeshGetsThePlaceholderWithoutAFile) {
  BMD* model = Load(kPlainModel, {"hide_cloak.tga"});
  EXPECT_EQ(model->TextureIds[0], BITMAP_HIDE);
  // The placeholder is only a number; nothing is added to the bitmap table, and the absent file is
  // not reported.
  EXPECT_EQ(CGlobalBitmap::GetInstance().Count(), 0);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(ModelTextureRulesTest, SkinKindsComeFromTheClothingPrefix) {
  WriteJpeg("Data/Item/Cotton2_body.OZJ");
  WriteJpeg("Data/Item/Cotton_body.OZJ");
  BMD* model = Load(kPlainModel, {"Cotton2_body.jpg", "Cotton_body.jpg"});
  EXPECT_EQ(model->SkinKind[0], kSkinCotton2);
  EXPECT_EQ(model->SkinKind[1], kSkinCotton);
}

TEST_F(ModelTextureRulesTest, PlayerPartModelResolvesItsSkinFromThePlayerFolder) {
  WriteJpeg("Data/Player/HQskinarm.OZJ");
  // HQskin_arm.jpg becomes HQskinarm.jpg and is found in Data\Player, not in the Item folder
  // passed by Load. The caller's linear filter and repeat wrap are replaced by nearest and clamp,
  // and the skin kind becomes nude although the name has no such prefix.
  BMD* part = Load(kPlayerPartModel, {"HQskin_arm.jpg"});
  const BitmapEntry* texture = Texture(part->TextureIds[0]);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->FullName, "Data\\Player\\HQskinarm.jpg") << "the '_' after HQskin is dropped";
  EXPECT_EQ(texture->Filter, kRulesNearest);
  EXPECT_EQ(texture->Wrap, kClamp);
  EXPECT_EQ(part->SkinKind[0], kSkinNude);

  // The skin file is still there, so the different result comes from the model number alone.
  BMD* item = Load(kPlainModel, {"HQskin_arm.jpg"});
  EXPECT_EQ(item->TextureIds[0], BITMAP_HQSKIN) << "other models keep the placeholder";
  EXPECT_EQ(item->SkinKind[0], kSkinNone);
}

TEST_F(ModelTextureRulesTest, UnresolvableSkinKeepsItsPlaceholderSilently) {
  // No skin file exists under any of the tried names. The mesh falls back to the placeholder, and
  // unlike an ordinary missing texture this shows no box.
  BMD* part = Load(kPlayerPartModel, {"skin_leg.jpg"});
  EXPECT_EQ(part->TextureIds[0], BITMAP_SKIN);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(ModelTextureRulesTest, MissingTextureLoadedFromAnotherFolderIsShared) {
  WriteJpeg("Data/Other/Deep/shared.OZJ");
  // Takes the first holder. The model then looks for Data\Item\shared.jpg, which does not exist,
  // and is given the loaded texture with the same file name, which raises the count to 2 instead
  // of showing a box.
  const int32_t first = CGlobalBitmap::GetInstance().LoadImageAutoIndex("Data\\Other\\Deep\\shared.jpg", kRulesLinear, kRulesRepeat);
  ASSERT_NE(first, BITMAP_UNKNOWN);
  BMD* model = Load(kPlainModel, {"shared.jpg"});
  EXPECT_EQ(model->TextureIds[0], first);
  EXPECT_EQ(Texture(first)->RefCount, 2u) << "one more holder";
  EXPECT_TRUE(boxes_.boxes.empty());
}

// The loader takes one holder of each mesh's own texture; meshes that draw
// another mesh's slot must not make the release free that slot's texture
// twice (taking it from its other holders) and leak their own.
TEST_F(ModelTextureRulesTest, ReleaseHandsBackExactlyTheHoldersTheLoaderTook) {
  WriteJpeg("Data/Item/first.OZJ");
  WriteJpeg("Data/Item/second.OZJ");
  CGlobalBitmap& bitmaps = CGlobalBitmap::GetInstance();
  const int32_t first = bitmaps.LoadImageAutoIndex("Data\\Item\\first.jpg", kRulesLinear, kRulesRepeat);
  ASSERT_NE(first, BITMAP_UNKNOWN);
  // All meshes draw slot 0, but the loader took one holder of first and two of second. Going by
  // the drawn slot, a release would take three from first and none from second. Going by each
  // mesh's own texture it leaves first with 1 and second with 0, which frees it.
  BMD* model = Load(kPlainModel, {"first.jpg", "second.jpg", "second.jpg"}, kRulesLinear, false, {0, 0, 0});
  ASSERT_EQ(model->TextureIds[0], first);
  const int32_t second = model->TextureIds[1];
  ASSERT_EQ(model->TextureIds[2], second);
  ASSERT_EQ(Texture(first)->RefCount, 2u) << "the outside holder and mesh 0";
  ASSERT_EQ(Texture(second)->RefCount, 2u) << "meshes 1 and 2";

  // The fixture releases this record again at the end, so Release also has to work on a model that
  // is already empty.
  model->Release();
  ASSERT_NE(Texture(first), nullptr) << "the outside holder still has it";
  EXPECT_EQ(Texture(first)->RefCount, 1u);
  EXPECT_EQ(Texture(second), nullptr) << "no holder left";
  EXPECT_EQ(bitmaps.Count(), 1);
}

TEST_F(ModelTextureRulesTest, MissingTextureIsReportedAndLoadingGoesOn) {
  WriteJpeg("Data/Item/second.OZJ");
  // Mesh 0 keeps BITMAP_UNKNOWN and loading goes on, so mesh 1 still gets its texture. The box
  // names the path that was tried, the model file and the name stored in the model.
  BMD* model = Load(kPlainModel, {"missing.jpg", "second.jpg"}, kRulesLinear, false);
  EXPECT_EQ(model->TextureIds[0], BITMAP_UNKNOWN);
  EXPECT_NE(model->TextureIds[1], BITMAP_UNKNOWN);
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].text, u"OpenTextureFast Failed: Data\\Item\\missing.jpg of Model.bmd (missing.jpg)");
  EXPECT_EQ(boxes_.boxes[0].caption, u"ErrorCheckBox");
  EXPECT_EQ(boxes_.boxes[0].kind, 3u);
  EXPECT_TRUE(boxes_.boxes[0].question) << "without the notice flag the box asks Yes or No";

  Load(kPlainModel + 1, {"missing.jpg"}, kRulesLinear, true);
  // The boxes add up over both loads, so the second load adds exactly one.
  ASSERT_EQ(boxes_.boxes.size(), 2u);
  EXPECT_FALSE(boxes_.boxes[1].question) << "the notice flag shows an OK box";
}

TEST_F(ModelTextureRulesTest, CoinTextureOfItsModelIgnoresTheCallersFilter) {
  WriteJpeg("Data/Item/Texture/nwcoin_prata.OZJ");
  BMD* coin = Load(8733, {"Texture\\nwcoin_prata.jpg"}, kRulesNearest);
  EXPECT_EQ(Texture(coin->TextureIds[0])->Filter, kRulesLinear);
  // Emptying the table makes the plain model load the file anew; otherwise it could share the
  // entry that the coin model loaded with linear filtering.
  CGlobalBitmap::GetInstance().UnloadAllImages();
  BMD* other = Load(kPlainModel, {"Texture\\nwcoin_prata.jpg"}, kRulesNearest);
  EXPECT_EQ(Texture(other->TextureIds[0])->Filter, kRulesNearest);
}

TEST_F(ModelTextureRulesTest, CoinTextureGetsLinearMipmapFiltering) {
  QX_REQUIRE_GL(gl);
  client::graphics::backends::opengl::OpenGLBackendServices services;
  // Has to be set before Load, because the GL texture is created while the image is loaded.
  client::graphics::SetGraphicsBackendServices(&services);
  WriteJpeg("Data/Item/Texture/nwcoin_ouro.OZJ");
  BMD* coin = Load(8734, {"Texture\\nwcoin_ouro.jpg"}, kRulesNearest);
  const BitmapEntry* texture = Texture(coin->TextureIds[0]);
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->GlTexture, 0u);
  GLint current = 0;
  // Setting the filter needs the texture bound for a moment, and the code that does so must put
  // the former binding back, or later drawing would use the coin texture.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &current);
  EXPECT_NE(static_cast<GLuint>(current), texture->GlTexture) << "the binding before the filter change is back";
  GLint minFilter = 0, magFilter = 0;
  // glGetTexParameteriv reads from the bound texture, so the coin's texture is bound for the two
  // queries and unbound afterwards.
  glBindTexture(GL_TEXTURE_2D, texture->GlTexture);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
  EXPECT_EQ(magFilter, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The images go while the services are still set, since these are local to the test and are
  // taken out on the next line.
  CGlobalBitmap::GetInstance().UnloadAllImages();
  client::graphics::SetGraphicsBackendServices(nullptr);
}

TEST_F(ModelTextureRulesTest, ModelWithoutMeshesLoadsNothing) {
  // This number was never opened, so its record has no meshes; 12033 lies past the table and has
  // no record at all. Both give 0.
  EXPECT_EQ(manager_.LoadModelTextures(kPlainModel + 2, "Item\\", kRulesRepeat, kRulesLinear, false), 0);
  EXPECT_EQ(manager_.LoadModelTextures(12033, "Item\\", kRulesRepeat, kRulesLinear, false), 0);
}

TEST_F(ModelTextureRulesTest, SkinCandidatesAreTriedInOrder) {
  WriteJpeg("Data/Player/skinleg.OZJ");
  WriteJpeg("Data/Player/hair_a.OZJ");
  // Only skinleg.OZJ exists, so skin_leg.jpg is found once its underscore is dropped. HQhair_a.jpg
  // is found in the same way as hair_a.jpg, after the HQ is taken off. When no candidate has a
  // file, the answer is BITMAP_UNKNOWN.
  const int32_t skin = ResolveSkinTexture("skin_leg.jpg");
  ASSERT_NE(skin, BITMAP_UNKNOWN);
  EXPECT_EQ(Texture(skin)->FullName, "Data\\Player\\skinleg.jpg");
  const int32_t hair = ResolveSkinTexture("HQhair_a.jpg");
  ASSERT_NE(hair, BITMAP_UNKNOWN) << "without HQ the name is found";
  EXPECT_EQ(Texture(hair)->FullName, "Data\\Player\\hair_a.jpg");
  EXPECT_EQ(ResolveSkinTexture("HQskin_none.jpg"), BITMAP_UNKNOWN);
}

TEST_F(ModelTextureRulesTest, SkinFileExistsByItsWrappedName) {
  WriteTga("Data/Player/skin_a.OZT");
  // The extension decides which wrapped file is looked for: .tga leads to skin_a.OZT, which
  // exists, and .jpg to skin_a.OZJ, which does not. A name with no extension, or with nothing
  // after the dot, leads to no file and gives false.
  EXPECT_TRUE(SkinTextureExists("skin_a.tga"));
  EXPECT_TRUE(SkinTextureExists("SKIN_A.TGA")) << "game paths ignore case";
  EXPECT_FALSE(SkinTextureExists("skin_a.jpg")) << "a JPEG name looks for the .OZJ";
  EXPECT_FALSE(SkinTextureExists("skin_a"));
  EXPECT_FALSE(SkinTextureExists("skin_a."));
}

}  // namespace
}  // namespace qx::assets
