// The shop's common dialog over the window system: a title over rows that
// wrap at 170 units ('#' starts a row, at most seven), rows placed by their
// count, the box growing 10 units a row past the third with its OK button
// moving down, Esc leaving it open, OK and Enter closing it with the click,
// two dialogs shown one after the other, and the vault's refusal raised in it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "ui/TextRowWrap.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"
#include "ui/vault/VaultBoxes.h"

namespace qx::ui::kittest {
namespace shop_common_dialog_test {

class ShopCommonDialogTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    for (int n : {228, 3028, 667}) text::SetGlobalText(n, "t" + std::to_string(n));
    // Rows of width / 8 characters (the fake text's advance).
    SetTextRowCutter([](const char* source, char* rows, int width, int maxRows, int rowSize) {
      const std::string all(source);
      const size_t per = static_cast<size_t>(width / 8);
      int count = 0;
      for (size_t at = 0; at < all.size() && count < maxRows; at += per, ++count) {
        const std::string row = all.substr(at, per);
        std::memcpy(rows + static_cast<size_t>(count) * rowSize, row.c_str(), row.size() + 1);
      }
      return count;
    });
  }
  void TearDown() override {
    SetTextRowCutter(nullptr);
    DiscardBoxes();
    TearDownShopWindows();
  }
  // The rows' texts and tops (the title and the OK caption left out).
  std::vector<TextCall> DrawnRows(CMsgBoxIGSCommon& box) {
    text.calls.clear();
    box.Render();
    std::vector<TextCall> rows;
    for (const TextCall& t : text.calls)
      if (t.y > box.Y() + 10 && static_cast<float>(t.y) < box.OkButton().Y()) rows.push_back(t);
    return rows;
  }
};

TEST_F(ShopCommonDialogTest, RowsArePlacedByTheirCountAndTheBoxGrowsPastTheThird) {
  struct Case {
    const char* name;
    std::string message;
    std::vector<int> rowTops;  // from the box's top
    int height;
  } cases[] = {
      {"one row sits at 50", "um", {50}, 109},
      {"three rows from 40", "um#dois#tres", {40, 52, 64}, 109},
      {"five rows from 40 in a taller box", "a#b#c#d#e", {40, 52, 64, 76, 88}, 129},
      {"at most seven rows", "a#b#c#d#e#f#g#h#i", {40, 52, 64, 76, 88, 100, 112}, 149},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ShowShopCommonDialog("Loja", c.message)) << c.name;
    CMsgBoxIGSCommon* box = Top<CMsgBoxIGSCommon>();
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(box->Title(), "Loja");
    EXPECT_EQ(box->Width(), 190) << c.name;
    EXPECT_EQ(box->Height(), c.height) << c.name;
    EXPECT_EQ(box->OkButton().Y(), static_cast<float>(box->Y() + c.height - 31)) << c.name;
    EXPECT_EQ(box->OkButton().X(), static_cast<float>(box->X() + 69));
    std::vector<int> tops;
    for (const TextCall& row : DrawnRows(*box)) tops.push_back(row.y - box->Y());
    EXPECT_EQ(tops, c.rowTops) << c.name;
    DiscardBoxes();
  }
  ASSERT_TRUE(ShowShopCommonDialog("Loja", "primeira#segunda"));
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Rows(), (std::vector<std::string>{" primeira", " segunda"}))
      << "each piece starts a row with a blank in front";
  DiscardBoxes();
  ASSERT_TRUE(ShowShopCommonDialog("Loja", std::string(60, 'x')));
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Rows().size(), 3u) << "61 characters wrap at 170 units, 21 a row";
}

TEST_F(ShopCommonDialogTest, EscLeavesItOpenAndOkClosesThemOneAfterTheOther) {
  ASSERT_TRUE(ShowShopCommonDialog("Primeira", "um"));
  ASSERT_TRUE(ShowShopCommonDialog("Segunda", "dois"));
  CMsgBoxIGSCommon* first = Top<CMsgBoxIGSCommon>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Title(), "Primeira");
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frame();
  EXPECT_EQ(Top<CMsgBoxIGSCommon>(), first) << "Esc does not close it";
  sounds.Clear();
  ClickBoxButton(first->OkButton());
  Frame();
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  ASSERT_EQ(OpenBoxCount(), 1u);
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Title(), "Segunda") << "the second shows once the first has gone";
  Enter();
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u) << "Enter is OK";
}

TEST_F(ShopCommonDialogTest, TheVaultsRefusalShowsInIt) {
  ASSERT_TRUE(RaiseVaultRefusedItemBox());
  ASSERT_NE(Top<CMsgBoxIGSCommon>(), nullptr);
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Title(), "t3028");
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Rows(), std::vector<std::string>{" t667"});
}

}  // namespace shop_common_dialog_test
}  // namespace qx::ui::kittest
