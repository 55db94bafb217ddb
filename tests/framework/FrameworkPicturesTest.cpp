// The framework's own loads of the fixed pictures its controls draw: every
// file of the sample folder's writer lands under its number once, a missing
// file is reported and skipped, and the combo skin is asked for only in HUD
// look 6.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/ClientCustomData.h"
#include "assets/GlobalBitmap.h"
#include "framework/ComboBox.h"
#include "framework/FrameworkPictures.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/FrameworkPictureWriter.h"
#include "tests/support/TempGameFolder.h"

namespace qx::framework::test {
namespace {

// Loads the framework's pictures from a temporary game folder into the bitmap table and looks up
// what landed there, while a fake dialog service catches the error boxes. The table, the loader's
// once-only state, the path cache and the feature block belong to the process, so the constructor
// clears the first three and saves the block, and the destructor puts the block back. Each test
// writes its files, clears the path cache and only then loads.
class FrameworkPicturesTest : public ::testing::Test {
 protected:
  FrameworkPicturesTest() : app_(qx::test::AppSlot::kRegister) {
    Unload();
    ResetFrameworkPictureLoads();
    client::data::ClearPathCache();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    saved_ = client::GetClientCustomData().FeatureBlock();
    client::platform::SetUserDialogService(&dialogs_);
  }
  ~FrameworkPicturesTest() override {
    // The dialog service is a member of this fixture, so the pointer to it is dropped before the
    // members die. The log is closed here too, while the temporary folder that holds it still
    // exists.
    client::platform::SetUserDialogService(nullptr);
    ClientLogClose();
    Unload();
    ResetFrameworkPictureLoads();
    client::GetClientCustomData().SetFeatureBlock(saved_);
  }
  static void Unload() {
    assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
    for (const FrameworkPicture& picture : FrameworkPictures()) table.UnloadImage(picture.texture, true);
    // The combo skin is released on its own because LoadFrameworkPictures does not load it.
    table.UnloadImage(kComboSkinTexture, true);
  }
  static void SetHudLook(int look) {
    auto block = client::GetClientCustomData().FeatureBlock();
    // The HUD look is one byte of the block. The block is copied, changed and set back whole so
    // that its other features stay as they were.
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  static const assets::BitmapEntry* Find(int32_t texture) {
    return assets::CGlobalBitmap::GetInstance().FindTexture(texture);
  }

  qx::test::FakePlatformApp app_;
  qx::test::FakeDialogs dialogs_;
  qx::test::TempGameFolder folder_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> saved_{};
};

TEST_F(FrameworkPicturesTest, EveryPictureOfTheSampleFolderLoadsUnderItsNumberOnce) {
  qx::test::WriteFrameworkPictures(folder_.Path());
  // The files were written after the constructor cleared the cache, so it is cleared again to keep
  // lookups from using older results.
  client::data::ClearPathCache();
  LoadFrameworkPictures();
  struct Case {
    int32_t texture;
    int width, height;
  };
  for (const Case& test : {Case{kCheckBoxSpriteTexture, 16, 32}, Case{kNumericDownArrowTexture, 13, 39},
                           Case{kNumericUpArrowTexture, 13, 39}, Case{kComboArrowOpenTexture, 16, 16},
                           Case{kComboArrowClosedTexture, 16, 16}, Case{kComboEditBoxTexture, 108, 23}}) {
    SCOPED_TRACE(test.texture);
    const assets::BitmapEntry* entry = Find(test.texture);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ImageWidth, test.width);
    EXPECT_EQ(entry->ImageHeight, test.height);
  }
  // The toggle button's body and the combo skin are not among them.
  EXPECT_EQ(Find(kToggleButtonTexture), nullptr);
  EXPECT_EQ(Find(kComboSkinTexture), nullptr);
  // A second run loads nothing again.
  Unload();
  LoadFrameworkPictures();
  // The table was emptied just before, so a null here shows that the loader's own once-only state
  // stops the second run, not a picture still in the table. The empty dialog list shows that the
  // load was not tried and failed.
  EXPECT_EQ(Find(kCheckBoxSpriteTexture), nullptr);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(FrameworkPicturesTest, AMissingPictureIsReportedAndTheOthersStillLoad) {
  qx::test::WriteFrameworkPictures(folder_.Path());
  std::filesystem::remove(folder_.PathOf("Data/Engine/HUD/SFButtonMax.OZT"));
  client::data::ClearPathCache();
  LoadFrameworkPictures();
  EXPECT_EQ(Find(kNumericUpArrowTexture), nullptr);
  EXPECT_NE(Find(kNumericDownArrowTexture), nullptr);
  EXPECT_NE(Find(kComboEditBoxTexture), nullptr);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  // The message names the requested .tga path, though the file removed from disk has the ending
  // .OZT. One box in all means the other pictures loaded without a report.
  EXPECT_EQ(dialogs_.boxes[0].text, u"LoadBitmap Failed: Data\\Engine\\HUD\\SFButtonMax.tga");
}

TEST_F(FrameworkPicturesTest, TheComboSkinIsOnlyAskedForInHudLookSix) {
  qx::test::WriteFrameworkPictures(folder_.Path());
  client::data::ClearPathCache();
  // The skin's file is already in the folder, so the refusal comes from the look alone. It must
  // not use up the single request either, since look 6 still loads the skin afterwards.
  SetHudLook(5);
  EXPECT_FALSE(ComboSkinAvailable());
  EXPECT_EQ(Find(kComboSkinTexture), nullptr);
  SetHudLook(6);
  EXPECT_TRUE(ComboSkinAvailable());
  const assets::BitmapEntry* skin = Find(kComboSkinTexture);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->ImageWidth, 160);
  // Asked once per process: a released skin is not loaded again.
  assets::CGlobalBitmap::GetInstance().UnloadImage(kComboSkinTexture, true);
  EXPECT_FALSE(ComboSkinAvailable());
}

}  // namespace
}  // namespace qx::framework::test
