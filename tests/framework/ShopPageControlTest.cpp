// The NPC shop's pages through the framework's value selector: the arrows
// step within the pages without wrapping, only a click calls the shop back,
// the control holds the selector's pictures from its first draw, and a shop
// made after the registration pages with the selector.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "framework/ShopPageControl.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/KitPictureWriter.h"
#include "tests/support/TempGameFolder.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/shop/NpcShopWindow.h"

namespace qx::framework::test {
namespace {

class ShopPageControlTest : public FrameworkFixture {};

TEST_F(ShopPageControlTest, TheArrowsStepWithinThePagesAndOnlyAClickCallsTheShop) {
  SelectorShopPageControl pages;
  pages.SetPos(200, 50);
  std::vector<int> asked;
  pages.SetCallback([&](int page) { asked.push_back(page); });
  pages.SetCount(3);
  pages.SetValue(0);
  EXPECT_EQ(pages.X(), 153);
  EXPECT_EQ(pages.Y(), 50);
  const auto click = [&](int x, int y) {
    Mouse({x, y, true});
    pages.UpdateMouseEvent();
    Mouse({x, y, false});
    return pages.UpdateMouseEvent();
  };
  EXPECT_TRUE(click(240, 55));  // the right arrow: page 1
  EXPECT_TRUE(click(240, 55));  // page 2
  EXPECT_TRUE(click(240, 55));  // the last page stays
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  EXPECT_FALSE(click(300, 55)) << "outside the strip";

  // The item list's page and count are taken without a request.
  pages.SetValue(0);
  pages.SetCount(5);
  pages.SetValue(9);
  EXPECT_EQ(pages.Value(), 4);
  EXPECT_EQ(pages.Count(), 5);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(click(160, 55));  // the left arrow
  EXPECT_EQ(asked.back(), 3);
  // Moving the shop keeps the page.
  pages.SetPos(400, 80);
  EXPECT_EQ(pages.Value(), 3);
  EXPECT_TRUE(click(360, 85));
  EXPECT_EQ(asked.back(), 2);
}

TEST_F(ShopPageControlTest, TheArrowPicturesAreHeldFromTheFirstDrawUntilTheControlGoes) {
  qx::test::FakePlatformApp app(qx::test::AppSlot::kRegister);
  qx::test::FakeDialogs dialogs;
  client::platform::SetUserDialogService(&dialogs);
  qx::test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  qx::test::WriteKitPictures(folder.Path());
  // The two arrows, not the caption back.
  std::filesystem::remove(std::filesystem::path(folder.Path()) / "Data/Interface/InGameShop/IGS_Storage_Page.OZT");
  client::data::ClearPathCache();
  assets::CGlobalBitmap& table = assets::CGlobalBitmap::GetInstance();
  for (int32_t texture : {kSelectorLeftArrowTexture, kSelectorRightArrowTexture, kSelectorBackgroundTexture})
    table.UnloadImage(texture, true);

  // Another window holds the right arrow under the same file.
  ASSERT_TRUE(assets::LoadBitmap("Interface\\Quest_bt_R.tga", kSelectorRightArrowTexture, ui::kKitFilterLinear,
                                 ui::kKitWrapClampToEdge, false));
  auto pages = std::make_unique<SelectorShopPageControl>();
  EXPECT_EQ(table.FindTexture(kSelectorLeftArrowTexture), nullptr) << "nothing before the first draw";
  pages->SetCount(3);
  pages->Render();
  pages->Render();
  const assets::BitmapEntry* left = table.FindTexture(kSelectorLeftArrowTexture);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->RefCount, 1u) << "loaded once";
  EXPECT_EQ(left->ImageWidth, 17);
  EXPECT_EQ(table.FindTexture(kSelectorRightArrowTexture)->RefCount, 2u);
  EXPECT_EQ(table.FindTexture(kSelectorBackgroundTexture), nullptr) << "a missing back stays empty";
  EXPECT_TRUE(dialogs.boxes.empty()) << "and raises no error box";

  pages.reset();
  EXPECT_TRUE(table.FindTexture(kSelectorLeftArrowTexture) == nullptr ||
              table.FindTexture(kSelectorLeftArrowTexture)->RefCount == 0);
  ASSERT_NE(table.FindTexture(kSelectorRightArrowTexture), nullptr);
  EXPECT_EQ(table.FindTexture(kSelectorRightArrowTexture)->RefCount, 1u) << "the other window keeps its arrow";
  table.UnloadImage(kSelectorRightArrowTexture, true);
  ClientLogClose();
  client::platform::SetUserDialogService(nullptr);
}

TEST_F(ShopPageControlTest, AShopMadeAfterTheRegistrationPagesWithTheSelector) {
  {
    ui::CNewUINPCShop before;
    EXPECT_NE(dynamic_cast<ui::ShopPageSelector*>(&before.PageSelector()), nullptr) << "the text arrows";
  }
  RegisterShopPageControl();
  ui::CNewUINPCShop shop;
  EXPECT_NE(dynamic_cast<SelectorShopPageControl*>(&shop.PageSelector()), nullptr);
  ui::SetShopPageControlMaker(nullptr);
}

}  // namespace
}  // namespace qx::framework::test
