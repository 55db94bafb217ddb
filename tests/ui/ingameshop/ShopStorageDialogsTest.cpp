// Using a stored item from the shop window's storage tab: "Usar" without a
// line gives the common dialog's notice, a purchase's information dialog
// leads to the use confirmation whose OK sends use then refresh, an item
// whose buff group the hero already has goes through the buff confirmation
// first, and cancel at any step sends nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/GlobalBitmap.h"
#include "platform/DataFileSystem.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tests/ui/ShopTestSupport.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "text/GlobalText.h"
#include "tools/writers/BuffTableWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "ui/NewUISystem.h"
#include "ui/TextRowWrap.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"
#include "ui/ingameshop/MsgBoxIGSStorageDialogs.h"
#include "ui/ingameshop/ShopDialogFamily.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "world/CharacterLookup.h"
#include "world/buffs/BuffStateSystem.h"

namespace qx::ui::kittest {
namespace shop_storage_dialogs_test {

// Walks the chain of dialogs that starts at the storage tab's use button, with clicks at window
// coordinates and a demo catalogue that turns product and price ids into items and periods. Each
// dialog's OK closes it and brings up the next, so the tests fetch the top box again after every
// click. The extra buff step depends on two things set up here: the buff table, which links items
// and buffs through a group, and the buffs registered on the hero. Both are global and are cleared
// in TearDown along with the catalogue.
constexpr char kBuffTable[] = "Data/Local/Por/BuffEffect.bmd";
// Types are numbered as group * 512 + index, so 14 * 512 + 0 = 7168.
constexpr int kPotionType = 7168;  // group 14, index 0: the sample folder's healing potion
constexpr int kSwordType = 1;  // group 0, index 1: the sample folder's sword

class ShopStorageDialogsTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    // The shop's window maker is registered ahead of the window set-up, and TearDown takes it out
    // again so that later fixtures do not inherit it.
    RegisterInGameShopWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    ASSERT_NO_FATAL_FAILURE(LoadDemoShopCatalogue(folder_));
    for (auto [n, t] : {std::pair{2923, "%s?"}, {3047, "%s/%s/%s"}, {3040, "Qtd %s"},
                        {3039, "Val %s"}, {3041, "De %s"}, {3033, "Escolha"}, {3028, "Aviso"}, {2298, "dias"}})
      text::SetGlobalText(n, t);
    InstallShopRowCutter();
    // The potions' buff is group 3; the hero may already carry buff 9 of it.
    client::SetXorMask3(test::TestXorMask3());
    // The key has to be set before the table is created below, since the table is read with it.
    world::SetBuffTableKey(test::kTestBuffEffectKey);
    test::MemoryDataFileSystem buffFiles;
    // Buff 5 is tied to item group 14, index 0, which is the potion. Buff 9 shares only its group
    // 3, so a match on it shows that groups are compared and not buff numbers.
    buffFiles.files[kBuffTable] = test::WriteBuffTable({{5, 3, 14, 0, "Vida", 0, ""}, {9, 3, 255, 255, "Escudo", 0, ""}});
    client::data::IDataFileSystem& kept = client::data::GetDataFileSystem();
    client::data::SetDataFileSystem(&buffFiles);
    world::g_BuffStateSystem = world::CreateBuffStateSystem(kBuffTable);
    // buffFiles is local to SetUp, so the previous file system goes back as soon as the table is
    // read; otherwise the global pointer would dangle once SetUp returns.
    client::data::SetDataFileSystem(&kept);
    shop_ = GetInGameShop();
    ASSERT_NE(shop_, nullptr);
    System().Show(kInGameShopWindowId);
    // Switches to the storage tab by a click at an offset from the window's corner; the assertion
    // after it catches a tab that has moved.
    ClickAt(static_cast<float>(shop_->X() + 560), static_cast<float>(shop_->Y() + 90));
    ASSERT_TRUE(shop_->InStorageView());
    Sent();
  }
  void TearDown() override {
    InstallShopRowCutter(false);
    DiscardBoxes();
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the hero may not exist yet.
    if (world::Hero != nullptr) world::Hero->Object.Buffs.ClearBuffs();
    world::g_BuffStateSystem.reset();
    world::ForgetBuffTableKey();
    UnloadShopCatalogue();
    TearDownShopWindows();
    SetWindowMaker(kInGameShopWindowId, nullptr);
  }
  void PutLine(uint32_t key, uint32_t product, uint32_t priceId) {
    // Announces one page with one line before the line itself is added.
    shop_->SetStoragePageInfo(1, 1, 1, 1);
    ShopStorageLineInput line;
    line.key1 = key;
    // The second key differs from the first, so a request that swapped or repeated them would
    // fail: key 7 gives 107.
    line.key2 = key + 100;
    line.productId = product;
    line.priceId = priceId;
    line.typeLetter = 'P';
    shop_->AddStorageItem(line);
    // The use button acts on the selected line, so the helper insists that the new line has become
    // the selection.
    ASSERT_NE(shop_->SelectedStorageItem(), nullptr);
  }
  void ClickUse() { ClickAt(static_cast<float>(shop_->X() + 300), static_cast<float>(shop_->Y() + 360)); }

  CNewUIInGameShop* shop_ = nullptr;
};

TEST_F(ShopStorageDialogsTest, UseWithoutALineShowsTheNoticeAndSendsNothing) {
  // An empty storage leaves nothing selected, the state the notice is for.
  shop_->SetStoragePageInfo(0, 0, 0, 0);
  ClickUse();
  ASSERT_NE(Top<CMsgBoxIGSCommon>(), nullptr);
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Title(), "Aviso");
  EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Rows(), std::vector<std::string>{" Escolha"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ShopStorageDialogsTest, AnItemWithoutAnActiveBuffGoesStraightToTheUseRequest) {
  ASSERT_NO_FATAL_FAILURE(PutLine(7, 501, 5011));
  ClickUse();
  CMsgBoxIGSStorageItemInfo* info = Top<CMsgBoxIGSStorageItemInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Width(), 210);
  EXPECT_EQ(info->Entry().itemType, kSwordType);
  // The line carries only ids; "30 dias" is looked up through price id 5011 and placed into text
  // 3039, "Val %s".
  EXPECT_EQ(info->InfoLine2(), "Val 30 dias");
  ClickBoxButton(info->OkButton());
  CMsgBoxIGSUseItemConfirm* confirm = Top<CMsgBoxIGSUseItemConfirm>();
  ASSERT_NE(confirm, nullptr) << "the confirmation shows once the information has gone";
  EXPECT_EQ(confirm->Height(), 179);
  // Unlike the common dialog's rows, this one has no blank in front.
  EXPECT_EQ(confirm->Rows(), std::vector<std::string>{"Espada Curta?"});
  EXPECT_TRUE(Sent().empty());
  sounds.Clear();
  ClickBoxButton(confirm->OkButton());
  const std::vector<ChatRequest> sent = Sent();
  // The order matters as well as the count: the refresh has to follow the use request.
  ASSERT_EQ(sent.size(), 2u);
  // 1 + 4 + 4 + 2 + 1 = 12 bytes, low byte first: keys 7 and 107, then item type 1 for the sword.
  EXPECT_EQ(sent[0].data, (ChatBytes{0x0B, 7, 0, 0, 0, 107, 0, 0, 0, 1, 0, 'P'})) << "the keys, the item and the letter";
  EXPECT_EQ(sent[1].data, ChatBytes{0x01}) << "then the refresh";
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  EXPECT_EQ(OpenBoxCount(), 0u);
}

TEST_F(ShopStorageDialogsTest, AnActiveBuffOfTheItemsGroupAsksAgainAndCancelSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(PutLine(8, 502, 5021));
  // Makes sure the product resolves to the potion; with any other item the buff question might not
  // appear and the failure would be harder to read.
  ASSERT_EQ(shop_->SelectedStorageItem()->ItemType, kPotionType);
  // The hero carries buff 9 while the potion's own is buff 5, so the dialog must name the active
  // one, "Escudo".
  world::Hero->Object.Buffs.RegisterBuff(9);
  struct Case {
    const char* name;
    bool confirmBuff;
    size_t sent;
  } cases[] = {{"cancel on the buff confirmation", false, 0}, {"OK on the buff confirmation", true, 2}};
  // Cancel runs first and must leave the line and the hero's buff as they were, because the second
  // pass starts again from the same state.
  for (const Case& c : cases) {
    ClickUse();
    ASSERT_NE(Top<CMsgBoxIGSStorageItemInfo>(), nullptr) << c.name;
    ClickBoxButton(Top<CMsgBoxIGSStorageItemInfo>()->OkButton());
    ClickBoxButton(Top<CMsgBoxIGSUseItemConfirm>()->OkButton());
    CMsgBoxIGSUseBuffConfirm* buff = Top<CMsgBoxIGSUseBuffConfirm>();
    ASSERT_NE(buff, nullptr) << c.name;
    EXPECT_EQ(buff->BuffName(), "Escudo");
    std::string joined;
    // The question may be cut into several rows, so they are joined before comparing and the test
    // does not depend on where the breaks fall.
    for (const std::string& row : buff->Rows()) joined += row;
    EXPECT_EQ(joined, "10 Poções/Escudo/10 Poções") << "item, buff, item";
    EXPECT_TRUE(Sent().empty()) << c.name;
    ClickBoxButton(c.confirmBuff ? buff->OkButton() : buff->CancelButton());
    const std::vector<ChatRequest> sent = Sent();
    ASSERT_EQ(sent.size(), c.sent) << c.name;
    // Guards the index: in the cancelled case the list is empty.
    if (c.sent > 0) {
      EXPECT_EQ(sent[0].data[0], 0x0B);
    }
    EXPECT_EQ(OpenBoxCount(), 0u) << c.name;
  }
  // The line is still selected after a use was sent, so the information dialog opens once more for
  // the last cancel.
  ClickUse();
  ClickBoxButton(Top<CMsgBoxIGSStorageItemInfo>()->CancelButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty()) << "cancel on the information sends nothing";
}

// The game folder our writers make ships the pictures the information
// dialog and its buttons stand on: its background, and the button sheet of
// three 26-unit rows.
TEST_F(ShopStorageDialogsTest, TheInformationDialogDrawsOnTheFoldersPictures) {
  test::WriteMinimalGameFolder(folder_.Path(), test::MinimalFolderAssets::kAll);
  // The pictures were written after set-up had already used the folder, so remembered path lookups
  // are dropped before the dialog asks for its files.
  client::data::ClearPathCache();
  ASSERT_NO_FATAL_FAILURE(PutLine(7, 501, 5011));
  ClickUse();
  ASSERT_NE(Top<CMsgBoxIGSStorageItemInfo>(), nullptr);
  struct Picture {
    int32_t slot;
    int width, height;
  } pictures[] = {{kShopStorageInfoTexture, 210, 202}, {kShopDialogButtonSheet, 52, 78}};
  // The textures are looked up by slot while the dialog is still open; the sizes confirm that the
  // expected pictures were loaded into those slots.
  for (const Picture& p : pictures) {
    const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(p.slot);
    ASSERT_NE(entry, nullptr) << p.slot;
    EXPECT_EQ(entry->ImageWidth, p.width) << p.slot;
    EXPECT_EQ(entry->ImageHeight, p.height) << p.slot;
  }
  ClickBoxButton(Top<CMsgBoxIGSStorageItemInfo>()->CancelButton());
}

}  // namespace shop_storage_dialogs_test
}  // namespace qx::ui::kittest
