// The inventory's slots that a feature byte adds (the earrings, the core and
// the flag): the window loads their backgrounds, and the core window's
// plate, from the game folder only when their byte is on, draws the earring
// background in both earring slots, and frees what it loaded when it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "tests/ui/ShopTestSupport.h"
#include "tools/writers/InventoryPictureWriter.h"

namespace qx::ui::kittest {
namespace inventory_feature_slots_test {

constexpr int32_t kEarring = 31383, kFlag = 31385, kCore = 31386, kCorePlate = 31387;

struct FeaturePicture {
  const char* name;
  int featureByte;
  int32_t texture;
};
constexpr FeaturePicture kPictures[] = {
    {"earring slots", 40, kEarring}, {"flag slot", 42, kFlag}, {"core slot", 41, kCore}, {"core plate", 41, kCorePlate}};

bool Loaded(int32_t texture) { return assets::CGlobalBitmap::GetInstance().FindTexture(texture) != nullptr; }

class InventoryFeatureSlotsTest : public ShopWindowFixture {
 protected:
  void TearDown() override {
    TearDownShopWindows();
    client::GetClientCustomData().SetFeatureBlock(keptFeatures_);
  }
  // The window system loaded over a folder with the inventory's pictures, with the bytes on.
  void LoadWith(bool on) {
    test::WriteInventoryPictures(folder_.Path());
    client::data::ClearPathCache();
    auto block = keptFeatures_;
    for (int byte : {40, 41, 42}) block[client::ClientCustomData::kFeatureByteOffset + byte] = on ? 1 : 0;
    client::GetClientCustomData().SetFeatureBlock(block);
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
  }

  const std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> keptFeatures_ =
      client::GetClientCustomData().FeatureBlock();
};

TEST_F(InventoryFeatureSlotsTest, TheBytesLoadTheirSlotPicturesAndTheReleaseFreesThem) {
  ASSERT_NO_FATAL_FAILURE(LoadWith(true));
  for (const FeaturePicture& p : kPictures) EXPECT_TRUE(Loaded(p.texture)) << p.name;
  const assets::BitmapEntry* earring = assets::CGlobalBitmap::GetInstance().FindTexture(kEarring);
  ASSERT_NE(earring, nullptr);
  EXPECT_EQ(earring->ImageWidth, 24) << "the picture of the sample folder, at the slot's size";

  // Both earring slots stand beside the pendant row with the earring background.
  System().Show(kInventoryWindowId);
  draw.calls.clear();
  Inventory()->Render();
  std::vector<std::pair<float, float>> earringSlots;
  for (const DrawCall& call : draw.calls)
    if (call.kind == "bitmap" && call.texture == kEarring) earringSlots.emplace_back(call.x, call.y);
  const float x = static_cast<float>(Inventory()->GetPosX()), y = static_cast<float>(Inventory()->GetPosY());
  EXPECT_EQ(earringSlots, (std::vector<std::pair<float, float>>{{x + 116, y + 113}, {x + 56, y + 113}}));

  Inventory()->Release();
  for (const FeaturePicture& p : kPictures) EXPECT_FALSE(Loaded(p.texture)) << p.name << " after the release";
}

TEST_F(InventoryFeatureSlotsTest, WithoutTheBytesNoneOfThemIsLoaded) {
  ASSERT_NO_FATAL_FAILURE(LoadWith(false));
  for (const FeaturePicture& p : kPictures) EXPECT_FALSE(Loaded(p.texture)) << p.name;
}

}  // namespace inventory_feature_slots_test
}  // namespace qx::ui::kittest
