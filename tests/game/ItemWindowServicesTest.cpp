// The game's services where they reach the landed item windows: a player who
// leaves the view takes his browsed shop and his title with him, the
// server's purchase question raises the box that confirms the chosen cell,
// the gamble shop lasts as long as the merchant's window,
// the shop-title words switch the titles, the pick-up and the gate test ask
// the inventory, the item keys ask the cursor, the NPC shop and the vault's
// expansion, and the toggle and period answers change the hero's items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/CharacterServiceRegistration.h"
#include "game/FeatureAnswerServiceRegistration.h"
#include "game/HeroControlServices.h"
#include "game/HeroStateService.h"
#include "game/WorldPopulationService.h"
#include "game/camera/CameraHotKeyNeighbours.h"
#include "ui/QuestMng.h"
#include "ui/FriendMenu.h"
#include "ui/social/LetterStore.h"
#include "answers/HeroVitalsAnswers.h"
#include "app/ClientCustomData.h"
#include "game/chat/ChatCommandRegistration.h"
#include "game/chat/ChatCommandServices.h"
#include "game/chat/ChatCommands.h"
#include "answers/HelperEventAnswers.h"
#include "net/InGameShopSystem.h"
#include "answers/InGameShopAnswers.h"
#include "text/GlobalText.h"
#include "net/requests/FactionConfirmRequests.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/ChatNeighbours.h"
#include "ui/overhead/PersonalShopTitleMap.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/vault/StorageExpansion.h"
#include "ui/vault/StorageInventory.h"
#include "world/CharacterLookup.h"
#include "world/DroppedItems.h"
#include "world/items/GambleSystem.h"

namespace qx::game {
namespace item_window_services_test {

// Each test calls a service or key-neighbour object the way the game does and then reads the
// outcome from the windows, title map, inventory or recorded requests that the fixture offers.
// Much of that state is process-wide: the title map, the gamble flag, the character table, the
// hero pointer and the registered services. SetUp and TearDown therefore reset what several tests
// touch, and a test that registers a service or swaps the hero undoes it in its own last lines. A
// test added here has to keep that habit, or its state reaches the next one.
constexpr int kPotion = 14 * 512 + 3;  // 1 × 1
constexpr int kArmour = 8 * 512 + 1;   // 2 × 3
constexpr int kGateBlockItem = 7232;
// These are places in the character table, not player keys. The browsed shop remembers its seller
// by index, while ForgetShopOf takes the key, so the tests give each seller a key that differs
// from his index.
constexpr int kFirstSeller = 7, kSecondSeller = 8;

class ItemWindowServicesTest : public ui::kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only returns from that helper; the macro makes SetUp stop as
    // well. The item sizes set next decide which cells an item covers, and the room test depends
    // on them.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    SetSize(kArmour, 2, 3);
    SetSize(kGateBlockItem, 1, 1);
    ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveAll();
    ui::overhead::CPersonalShopTitleMap::GetInstance()->SetDisplay(true);
  }
  // This also runs after a test body that stopped at an ASSERT, so the shared state is put back
  // here rather than at the end of the tests. The boxes go before the windows are torn down.
  void TearDown() override {
    for (int index : {kFirstSeller, kSecondSeller}) world::GetCharacter(index)->Initialize();
    ui::overhead::CPersonalShopTitleMap::GetInstance()->RemoveAll();
    ui::overhead::CPersonalShopTitleMap::GetInstance()->SetDisplay(true);
    world::GambleSystem::GetInstance().flag = false;
    DiscardBoxes();
    TearDownShopWindows();
  }
  // A live player with a shop title.
  static world::CHARACTER& Seller(int index, int key, const char* name) {
    world::CHARACTER& c = *world::GetCharacter(index);
    c.Initialize();
    c.Key = static_cast<uint16_t>(key);
    // The copy leaves the field's last byte alone: a shorter name is padded with zeros, while one
    // that fills the field ends with whatever Initialize left there.
    std::strncpy(c.Name, name, sizeof(c.Name) - 1);
    c.Object.Live = 1;
    c.Object.Kind = 1;
    // EXPECT is used because the function returns a reference, and ASSERT works only in functions
    // returning void.
    EXPECT_TRUE(ui::overhead::CPersonalShopTitleMap::GetInstance()->AddShopTitle(key, &c, "Loja"));
    return c;
  }
  // Fills the main grid's cells from first on with potions.
  void FillMainGrid(int first) {
    const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
    // The potions are 1 × 1, so each cell holds its own item and deleting one later frees exactly
    // that cell.
    for (int cell = first; cell < 64; ++cell) Inventory()->InsertItem(cell, potion.data());
  }
};

TEST_F(ItemWindowServicesTest, APlayerLeavingTheViewClosesOnlyHisOwnBrowsedShopAndDropsHisTitle) {
  world::CHARACTER& first = Seller(kFirstSeller, 0x0101, "Primeiro");
  world::CHARACTER& second = Seller(kSecondSeller, 0x0202, "Segundo");
  ui::overhead::CPersonalShopTitleMap& titles = *ui::overhead::CPersonalShopTitleMap::GetInstance();
  System().Show(ui::kPurchaseShopWindowId);
  // The window shows the first seller throughout, so the second has to leave before him: only then
  // can the test see that a title goes while the window stays open.
  ui::GetPurchaseShopWindow()->SetShopOwnerIndex(kFirstSeller);
  WorldPopulationService population;

  population.ForgetShopOf(0x0303);  // nobody in view has this key
  population.ForgetShopOf(0x0202);
  EXPECT_TRUE(System().IsVisible(ui::kPurchaseShopWindowId)) << "the window shows another player's shop";
  EXPECT_FALSE(titles.HasShopTitle(&second));
  EXPECT_TRUE(titles.HasShopTitle(&first));

  population.ForgetShopOf(0x0101);
  EXPECT_FALSE(System().IsVisible(ui::kPurchaseShopWindowId));
  EXPECT_EQ(ui::GetPurchaseShopWindow()->ShopOwnerIndex(), -1) << "the closing step forgot the seller";
  EXPECT_FALSE(titles.HasShopTitle(&first));
}

TEST_F(ItemWindowServicesTest, ThePurchaseQuestionConfirmsTheChosenCellOnlyWhenItHoldsAnItem) {
  System().Show(ui::kNpcShopWindowId);
  const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
  ASSERT_TRUE(ui::GetNpcShopWindow()->AddItem(10, potion.data()));
  // Called only to drop what has been recorded so far, so that the later checks see nothing but
  // the requests of the purchase question.
  Sent();
  HeroStateService heroState;

  heroState.ConfirmShopPurchase(11);
  EXPECT_EQ(OpenBoxCount(), 0u) << "an empty cell raises no box";

  heroState.ConfirmShopPurchase(10);
  // The chosen cell is kept in the shop window while the box is open; it is the same 10 that the
  // request carries after OK.
  EXPECT_EQ(ui::GetNpcShopWindow()->GetConfirmBuyCell(), 10);
  ASSERT_EQ(OpenBoxCount(), 1u);
  EXPECT_TRUE(Sent().empty()) << "nothing is bought before the answer";
  ui::CNewUIMessageBoxBase* box = ui::CNewUIMessageBoxMng::GetInstance().OpenBoxes().back();
  // Runs the box's OK handler directly, without a mouse click or a frame.
  box->FindCallback(ui::kMsgBoxEventOk)(box, nullptr);
  const std::vector<ui::kittest::ChatRequest> sent = Sent();
  // This has to be an ASSERT: with no request recorded, reading sent[0] below would be out of
  // range.
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{network::kConfirmRequestHead});
  EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{network::kSubConfirmBuy, 10}));
}

TEST_F(ItemWindowServicesTest, TheGambleShopIsOpenUntilTheMerchantsWindowCloses) {
  HeroStateService heroState;
  EXPECT_FALSE(heroState.IsGambleOpen());
  System().Show(ui::kNpcShopWindowId);
  world::GambleSystem::GetInstance().flag = true;  // the talk answer opened a gamble shop
  EXPECT_TRUE(heroState.IsGambleOpen());
  // The test leaves the flag alone from here on, so the false below has to come from hiding the
  // window.
  System().Hide(ui::kNpcShopWindowId);
  EXPECT_FALSE(heroState.IsGambleOpen());
}

TEST_F(ItemWindowServicesTest, TheShopTitleWordsSwitchTheTitlesOverThePlayers) {
  text::SetGlobalText(1136, "/lojas on");
  text::SetGlobalText(1137, "/lojas off");
  RegisterChatCommands();
  const ui::overhead::CPersonalShopTitleMap& titles = *ui::overhead::CPersonalShopTitleMap::GetInstance();
  // Off comes first because SetUp switched the titles on; starting with on would pass even if the
  // command did nothing.
  ProcessChatCommand("/lojas off", false);
  EXPECT_FALSE(titles.IsDisplayed());
  ProcessChatCommand("/lojas on", false);
  EXPECT_TRUE(titles.IsDisplayed());
  SetChatCommandServices(nullptr);
  ui::ResetChatNeighbourHooks();
}

TEST_F(ItemWindowServicesTest, ThePickUpAndTheGateTestAskTheInventory) {
  RegisterCharacterServices();
  IHeroControlServices& services = HeroControlServices();
  // The service is given the dropped item's index, 3, and has to look up the item's type and size
  // itself.
  world::DroppedItem& dropped = *world::GetDroppedItem(3);
  dropped.Item = assets::ITEM{};
  dropped.Item.Type = kArmour;

  FillMainGrid(0);
  EXPECT_FALSE(services.InventoryHasRoomFor(3)) << "a full bag";
  Inventory()->DeleteItem(0);
  EXPECT_FALSE(services.InventoryHasRoomFor(3)) << "one cell is no room for a 2 × 3 armour";
  // The grid is eight cells wide, so a 2 × 3 item at cell 0 covers 0 and 1, 8 and 9, 16 and 17.
  // Cell 0 is already free, and these five complete the rectangle.
  for (int cell : {1, 8, 9, 16, 17}) Inventory()->DeleteItem(cell);
  EXPECT_TRUE(services.InventoryHasRoomFor(3));

  EXPECT_FALSE(services.CarriesGateBlockItem());
  const test::ItemBytes12 block = test::MakeItemBytes(kGateBlockItem, 0, 1);
  // Cell 40 takes the block item and cell 41 is left free for the one picked up below.
  for (int cell : {40, 41}) Inventory()->DeleteItem(cell);
  Inventory()->InsertItem(40, block.data());
  EXPECT_TRUE(services.CarriesGateBlockItem()) << "in the grid";
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(41, kGateBlockItem));
  // With the grid's copy gone, only the held item can make the next check true; the check before
  // it had only the grid's copy.
  Inventory()->DeleteItem(40);
  EXPECT_TRUE(services.CarriesGateBlockItem()) << "on the cursor";
  ui::DeletePickedItem();
  EXPECT_FALSE(services.CarriesGateBlockItem());
  // TearDown resets neither the registered services nor the dropped item, so both are cleared
  // here.
  SetHeroControlServices(nullptr);
  dropped.Item = assets::ITEM{};
}

TEST_F(ItemWindowServicesTest, TheItemKeysAskTheCursorTheNpcShopTheSideWindowsAndTheVaultExpansion) {
  CameraHotKeyNeighbours& keys = GetCameraHotKeyNeighbours();
  EXPECT_TRUE(keys.HasInventory());
  EXPECT_FALSE(keys.HoldsPickedItem());
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(5, kPotion));
  EXPECT_TRUE(keys.HoldsPickedItem());
  ui::DeletePickedItem();

  EXPECT_FALSE(keys.NpcShopRequestPending());
  ui::GetNpcShopWindow()->SetSellPending(true);
  EXPECT_TRUE(keys.NpcShopRequestPending()) << "a sale waits for its answer";
  ui::GetNpcShopWindow()->SetSellPending(false);

  EXPECT_TRUE(keys.CanOpenJewelInventory());
  System().Show(ui::kStorageWindowId);
  EXPECT_FALSE(keys.CanOpenJewelInventory()) << "the vault holds the inventory";
  // An open vault alone is not enough; the answer changes only with the expansion's own
  // availability, set on the next line.
  EXPECT_FALSE(keys.StorageExpansionAvailable());
  ui::GetStorageExpansionWindow()->SetAvailable(true);
  EXPECT_TRUE(keys.StorageExpansionAvailable());
  ui::GetStorageExpansionWindow()->SetAvailable(false);
  System().Hide(ui::kStorageWindowId);
}

TEST_F(ItemWindowServicesTest, TheQuestBlinkFollowsTheQuestsOfferedWithoutAnNpc) {
  CameraHotKeyNeighbours& keys = GetCameraHotKeyNeighbours();
  ui::CQuestMng& quests = ui::CQuestMng::Instance();
  quests.SetPendingQuestList({});
  EXPECT_FALSE(keys.QuestEventPending());
  quests.SetPendingQuestList({0x00190001});
  EXPECT_TRUE(keys.QuestEventPending());
  quests.SetPendingQuestList({});
  EXPECT_FALSE(keys.QuestEventPending());
}

TEST_F(ItemWindowServicesTest, TheMasterAndFriendBadgesFollowThePointsTheLettersAndTheSwitch) {
  CameraHotKeyNeighbours& keys = GetCameraHotKeyNeighbours();
  client::ClientCustomData& data = client::GetClientCustomData();
  // auto makes this a copy, so it still holds the original bytes when the block is restored after
  // the cases.
  const auto savedBlock = data.FeatureBlock();
  const auto masterSwitch = [&](uint8_t on) {
    // Starts from the saved block every time, so a case changes one byte and carries nothing over
    // from the case before.
    auto block = savedBlock;
    block[client::ClientCustomData::kFeatureByteOffset + 26] = on;
    data.SetFeatureBlock(block);
  };
  world::CHARACTER* const keptHero = world::Hero;
  world::CHARACTER hero;
  // The global points at a local object until keptHero is put back. The checks in between are
  // EXPECTs, which do not return early and leave the pointer dangling.
  world::Hero = &hero;
  // The badge needs the switch, a fitting class and points together. Each false row differs from
  // the first row in just one of them: switch 0, class 0x10 or points 0. Class 0x41 shows that
  // 0x20 is not the only code accepted.
  const struct {
    uint8_t on, classCode;
    uint16_t points;
    bool badge;
  } cases[] = {{1, 0x20, 3, true}, {0, 0x20, 3, false}, {1, 0x10, 3, false}, {1, 0x41, 3, true}, {1, 0x20, 0, false}};
  for (const auto& c : cases) {
    masterSwitch(c.on);
    hero.Class = c.classCode;
    network::g_MasterLevel.points = c.points;
    EXPECT_EQ(keys.FeatureNotice('A', 0), c.badge)
        << "switch " << int{c.on} << " class " << int{c.classCode} << " points " << c.points;
  }
  network::g_MasterLevel.points = 0;
  world::Hero = nullptr;
  masterSwitch(1);
  EXPECT_FALSE(keys.FeatureNotice('A', 0)) << "no hero";
  world::Hero = keptHero;
  data.SetFeatureBlock(savedBlock);

  ui::CUIFriendMenu& friends = ui::GetFriendMenu();
  ui::social::LetterStore& letters = ui::social::GetLetterList();
  friends.Reset();
  friends.SetNewLetter(false);
  letters.Clear();
  EXPECT_FALSE(keys.FeatureNotice('F', 0));
  friends.SetNewLetter(true);
  EXPECT_TRUE(keys.FeatureNotice('F', 0)) << "a letter just arrived";
  // With the arrival flag off again, the badge can only come from the unread letter in the store.
  friends.SetNewLetter(false);
  ui::social::LetterStoreHeader header;
  header.id = 4;
  letters.AddLetter(header);
  EXPECT_TRUE(keys.FeatureNotice('F', 0)) << "an unread letter is kept";
  // FindLetter gives access to the stored letter itself, so setting read here changes what the
  // badge check sees.
  letters.FindLetter(4)->read = 1;
  EXPECT_FALSE(keys.FeatureNotice('F', 0)) << "every letter read";
  letters.Clear();
}

// The shop's notices as the shop key raises them.
class ShopNoticeRecorder : public network::IInGameShopServices {
 public:
  // Title and message are joined into one string, so a single comparison checks both texts and the
  // number of notices.
  void ShowResult(const network::InGameShopResult& result) override { shown.push_back(result.title + "|" + result.message); }
  std::vector<std::string> shown;
};

TEST_F(ItemWindowServicesTest, TheShopKeysWaitForTheAnnouncedCatalogueAndAWalkingHero) {
  ShopNoticeRecorder notices;
  // The recorder lives on this test's stack, so the pointer has to be cleared before the test
  // returns.
  network::SetInGameShopServices(&notices);
  text::SetGlobalText(3028, "Loja");
  text::SetGlobalText(3035, "Aguarde o catalogo");
  network::CInGameShopSystem& shop = network::CInGameShopSystem::Instance();
  shop.Reset();
  CameraHotKeyNeighbours& keys = GetCameraHotKeyNeighbours();
  world::CHARACTER* const keptHero = world::Hero;
  world::CHARACTER walker;
  world::Hero = &walker;
  EXPECT_FALSE(keys.CanOpenShop());
  EXPECT_EQ(notices.shown, (std::vector<std::string>{"Loja|Aguarde o catalogo"})) << "no catalogue announced yet";
  shop.SetReady();
  EXPECT_TRUE(keys.CanOpenShop());
  walker.Movement = 1;
  EXPECT_FALSE(keys.CanOpenShop());
  // The count is still the one notice from before the catalogue was ready, so neither the allowed
  // call nor the refused one added any.
  EXPECT_EQ(notices.shown.size(), 1u) << "a walking hero is refused without a notice";
  keys.SetInGameShopOpenRequested(true);
  EXPECT_TRUE(keys.InGameShopOpenRequested());
  world::Hero = keptHero;
  shop.Reset();
  network::SetInGameShopServices(nullptr);
}

TEST_F(ItemWindowServicesTest, TheToggleAndPeriodAnswersChangeTheHerosItems) {
  RegisterFeatureAnswerServices();
  const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
  Inventory()->InsertItem(12, potion.data());
  hero_.equipment[3].Type = kArmour;

  network::HelperEventServices().SetInventoryDurability(12, 254);
  // A change for an empty cell has to be ignored without creating an item there; the null check
  // below shows it.
  network::HelperEventServices().SetInventoryDurability(13, 255);  // an empty cell
  EXPECT_EQ(Inventory()->FindItem(12)->Durability, 254);
  EXPECT_EQ(Inventory()->FindItem(13), nullptr);

  network::InGameShopServices().SetItemPeriod(3, 3600);
  // Periods count the equipment slots first, unlike the durability call, which takes the bag cell
  // directly: 22 + 12 = 34 means cell 12. The next call, 35, names the empty cell 13 and must
  // change nothing.
  network::InGameShopServices().SetItemPeriod(22 + 12, 7200);
  network::InGameShopServices().SetItemPeriod(22 + 13, 9000);
  EXPECT_EQ(hero_.equipment[3].Period, 3600u) << "below 22 an equipment slot";
  EXPECT_EQ(Inventory()->FindItem(12)->Period, 7200u) << "from 22 on the inventory";
  // Guards against 35 losing its offset of 22 and landing in equipment slot 13.
  EXPECT_EQ(hero_.equipment[13].Period, 0u);
  UnregisterFeatureAnswerServices();
}

}  // namespace item_window_services_test
}  // namespace qx::game
