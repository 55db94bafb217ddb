// The character sheet and the buff bar on a real GL context, their pictures
// read from a game folder written by the sample writers: the class's portrait
// cell, the stat boxes, the plus buttons with free points, and the buff
// atlas cell of each shown buff.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "assets/GlobalBitmap.h"
#include "tests/graphics/UiFrameCapture.h"
#include "tools/writers/CharacterSheetPictureWriter.h"
#include "platform/DataFileSystem.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/KitSnapshot.h"
#include "ui/character/BuffIconBar.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/character/CharacterSheetHooks.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::character {
namespace sheet_pixels_test {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class CharacterSheetPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  CharacterSheetPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped()) return;
    test::WriteCharacterSheetPictures(folder_.Path());
    client::data::ClearPathCache();
    // The portrait sheet outlives its window: one an earlier test's window
    // system loaded from another folder would stand in for this folder's.
    assets::CGlobalBitmap::GetInstance().UnloadImage(35508, true);
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    auto block = savedFeatures_;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = 0;
    client::GetClientCustomData().SetFeatureBlock(block);
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr_;
    savedHero_ = world::Hero;
    world::Hero = world::GetCharacter(175);
    world::Hero->Initialize();
    world::Hero->Object.Initialize();
    ResetCharacterSheetHooks();
  }
  void TearDown() override {
    if (HasStripWindow()) {
      world::Hero->Object.Buffs.ClearBuffs();
      world::Hero->Initialize();
      world::Hero = savedHero_;
      assets::CharacterAttr = savedAttr_;
      client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
    }
    ClassicWindowPixelFixture::TearDown();
  }
  // The pixel at a point in UI units.
  Rgb AtUnits(const std::vector<uint8_t>& frame, float x, float y) const {
    return At(frame, static_cast<int>(x * KitScaleX()), static_cast<int>(y * KitScaleY()));
  }
  static bool Near(const Rgb& got, const std::array<uint8_t, 3>& want, int tolerance = 40) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(got[static_cast<size_t>(i)] - want[static_cast<size_t>(i)]) > tolerance) return false;
    return true;
  }

  assets::CharacterAttribute attr_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
};

TEST_F(CharacterSheetPixelsTest, TheSheetDrawsTheClassPortraitAndStatBoxes) {
  attr_.class_code = 2;
  world::Hero->Class = 2;
  attr_.level_up_point = 3;
  CNewUICharacterInfoWindow sheet;
  ASSERT_TRUE(sheet.Create(&windows_, 300, 20));
  test::BeginUiFrame();
  sheet.Render();
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
  // The portrait cell of class 2, inside its light edge.
  EXPECT_TRUE(Near(AtUnits(frame, 300 + 15 + 19, 20 + 45 + 14), test::PortraitCellColor(2)))
      << "portrait " << AtUnits(frame, 334, 79)[0] << "," << AtUnits(frame, 334, 79)[1] << ","
      << AtUnits(frame, 334, 79)[2];
  // A stat box is not left white.
  const Rgb box = AtUnits(frame, 300 + 150, 20 + 175 + 18);
  EXPECT_FALSE(box[0] > 230 && box[1] > 230 && box[2] > 230) << "the agility box " << box[0] << "," << box[1];
}

TEST_F(CharacterSheetPixelsTest, TheBarDrawsEachBuffsAtlasCell) {
  CNewUIBuffList bar;
  ASSERT_TRUE(bar.Create(&windows_, 0, kBuffBarDefaultRow));
  // Without a buff table every id is left out; the cells are drawn directly.
  test::BeginUiFrame();
  RenderBuffIcon(1, 100, 100, 30, 42);
  RenderBuffIcon(93, 200, 100, 30, 42);
  const std::vector<uint8_t> frame = test::EndUiFrame(kWidth, kHeight);
  kittest::WriteFrameSnapshot(frame, kWidth, kHeight);
  EXPECT_TRUE(Near(AtUnits(frame, 115, 121), test::BuffCellColor(0, 0))) << "buff 1: the first atlas, cell 0";
  EXPECT_TRUE(Near(AtUnits(frame, 215, 121), test::BuffCellColor(1, 12))) << "buff 93: the second atlas, cell 12";
  const Rgb frameEdge = AtUnits(frame, 99.5f, 121);
  EXPECT_TRUE(frameEdge[0] > 200 && frameEdge[1] > 160 && frameEdge[2] < 120) << "the golden frame";
}

}  // namespace sheet_pixels_test
}  // namespace qx::ui::character
