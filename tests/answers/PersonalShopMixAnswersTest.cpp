// The personal-shop, mix and jewel-bank answers through the game-packet
// dispatcher: the browsed shop's list and price list (zen and three
// jewels), cut at the first unpriced item; purchases from it; the fault
// lines of the client log; the mix results by category; the jewel bank's
// contents cut to the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/PersonalShopAnswers.h"
#include "net/requests/PersonalShopPrices.h"
#include "tests/answers/NpcAnswerFixture.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "ui/NewUIManager.h"

namespace qx::network {
namespace personal_shop_mix_answers_test {

using testing::Bytes;
namespace peer = qx::test;

// An item type is its group times 512 plus its index, so the sword is 1 and the potion 7168, the
// numbers seen in the recorded lines.
constexpr int kSword = 0 * 512 + 1;
constexpr int kPotion = 14 * 512 + 0;
constexpr uint16_t kOwnerKey = 0x0456;

// Gives the answers two price lists owned by the fixture, one for the hero's own shop and one for
// the browsed shop, and puts a live seller in character slot 5 for the owner key to find.
class PersonalShopMixAnswersTest : public testing::NpcAnswerTest {
 protected:
  void SetUp() override {
    NpcAnswerTest::SetUp();
    SetPersonalShopPriceList(kOwnShopPriceList, &own_);
    SetPersonalShopPriceList(kBrowsedShopPriceList, &browsed_);
    world::CHARACTER& owner = *world::GetCharacter(5);
    owner.Initialize();
    owner.Key = kOwnerKey;
    owner.Object.Live = 1;
    std::strncpy(owner.Name, "Seller", sizeof(owner.Name) - 1);
  }
  void TearDown() override {
    world::GetCharacter(5)->Initialize();
    // Both lists are fixture members, so the global pointers to them must be dropped before they
    // are destroyed.
    SetPersonalShopPriceList(kOwnShopPriceList, nullptr);
    SetPersonalShopPriceList(kBrowsedShopPriceList, nullptr);
    NpcAnswerTest::TearDown();
  }
  // Makes one shop entry that costs zen, jewels or both. Leaving out the jewels gives three zeros,
  // so a zen of 0 then makes the item unpriced.
  static peer::ShopListItem Item(uint16_t position, int type, int32_t zen, std::array<uint16_t, 3> jewels = {}) {
    peer::ShopListItem item;
    item.position = position;
    item.item = peer::MakeItemBytes(type);
    item.zen = zen;
    item.jewels = jewels;
    item.priceKind = 1;
    return item;
  }
  PersonalShopPriceList own_;
  PersonalShopPriceList browsed_;
};

TEST_F(PersonalShopMixAnswersTest, TheBrowsedShopListsPricedItemsWithTheirZenAndJewelPrices) {
  // A leftover price at 230, which the new list does not mention. It would be a fourth entry if
  // the answer merged instead of starting afresh.
  browsed_.Set(230, PersonalShopPrice{99, 0, {}});
  Windows().Show(8);
  const Bytes list = peer::MakePersonalShopItemList(
      1, kOwnerKey, "Seller", "Cheap swords",
      {Item(214, kSword, 1500), Item(221, kPotion, 0, {0, 3, 0}), Item(245, kPotion, 0, {0, 0, 7})});
  EXPECT_EQ(Dispatch(list), 1);
  EXPECT_FALSE(Windows().IsVisible(8));
  EXPECT_TRUE(Windows().IsVisible(15));
  EXPECT_TRUE(Windows().IsVisible(13));
  // Shop positions start at 214, so 214, 221 and 245 become cells 0, 7 and 31. The owner comes
  // last and is given as character slot 5, not as a key.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"PurchasePreview", "PurchaseTitle Cheap swords", "PurchaseClear",
                                                   "ShopButton", "PurchaseInsert 0 type 1", "PurchaseInsert 7 type 7168",
                                                   "PurchaseInsert 31 type 7168", "PurchaseOwner 5"}));
  EXPECT_EQ(browsed_.Entries().size(), 3u) << "the list was emptied first";
  ASSERT_NE(browsed_.Find(221), nullptr);
  EXPECT_EQ(*browsed_.Find(221), (PersonalShopPrice{0, 1, {0, 3, 0}}));
  EXPECT_EQ(browsed_.Find(214)->zen, 1500);
}

TEST_F(PersonalShopMixAnswersTest, AnUnpricedItemEndsTheListAndClosesTheShopWindows) {
  // The third item has neither zen nor jewels. The two before it stay inserted and priced, while
  // the one at 217 is never reached even though it has a price.
  const Bytes list = peer::MakePersonalShopItemList(
      1, kOwnerKey, "Seller", "T", {Item(214, kSword, 10), Item(215, kSword, 20), Item(216, kSword, 0), Item(217, kSword, 5)});
  EXPECT_EQ(Dispatch(list), 1);
  EXPECT_EQ(LogCount("@ ReceivePersonalShopItemList - item price less than zero(0)"), 1) << Log();
  for (const unsigned id : {13u, 14u, 15u}) EXPECT_FALSE(Windows().IsVisible(id)) << id;
  const std::vector<std::string> lines = TakeLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "PurchaseInsert 0 type 1") +
                std::count(lines.begin(), lines.end(), "PurchaseInsert 1 type 1"),
            2);
  EXPECT_EQ(lines.back(), "PurchaseInsert 1 type 1") << "nothing after the unpriced item, no owner";
  EXPECT_EQ(browsed_.Entries().size(), 2u);

  // A count that names more items than the frame holds reads the ones inside it.
  EXPECT_EQ(Dispatch(peer::MakePersonalShopItemList(1, kOwnerKey, "Seller", "T", {Item(214, kSword, 10)}, 6)), 1);
  EXPECT_EQ(browsed_.Entries().size(), 1u);
  // The cut is logged with the announced count of 6, not with the one item that was read.
  EXPECT_EQ(LogCount("[NET] ReceivePersonalShopItemList: count 6"), 1) << Log();
}

TEST_F(PersonalShopMixAnswersTest, APurchaseTakesTheChosenCellOrEmptiesTheListOfAClosedShop) {
  // A successful purchase: sub code and result, the twelve item bytes, then the target place, high
  // byte first. Place 40 shows up below as inventory cell 18.
  Bytes bought = {0x06, 1, 0, 0};
  const peer::ItemBytes12 sword = peer::MakeItemBytes(kSword);
  bought.insert(bought.end(), sword.begin(), sword.end());
  bought.push_back(0);
  bought.push_back(40);
  const Bytes frame = peer::MakeC1Frame(0x3F, bought);

  browsed_.Set(216, {});
  browsed_.Set(217, {});
  Windows().Show(15);
  // Cell 2 of the browsed shop is position 216, so that price goes and its neighbour at 217 stays.
  npc_.purchaseSelectedCell = 2;
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"PurchaseDelete 2", "Insert 18 type 1"}));
  EXPECT_EQ(browsed_.Find(216), nullptr);
  EXPECT_NE(browsed_.Find(217), nullptr);

  // With the window closed there is no chosen cell to clear, so the whole price list is dropped.
  // The bought item still goes into the inventory.
  Windows().Hide(15);
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_TRUE(browsed_.Entries().empty());
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"Insert 18 type 1"});
}

TEST_F(PersonalShopMixAnswersTest, RefusedPurchasesSayWhyAndGiveTheCursorItemBack) {
  const std::vector<std::pair<uint8_t, std::string>> cases = {
      {7, "t423"}, {8, "t375"}, {11, "t1806"}, {12, "t1807"}, {13, "t3316"}, {35, "t495"}};
  // Text 1806 takes a name, and the answer fills it with text 580. This is why result 11 alone
  // expects "t580 too far".
  text::SetGlobalText(1806, "%s too far");
  for (const auto& [result, text] : cases) {
    SCOPED_TRACE("result " + std::to_string(result));
    EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, {0x06, result})), 1);
    EXPECT_EQ(ChatLines(), std::vector<std::string>{"|" + (result == 11 ? std::string("t580 too far") : text) + "|4"});
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"ReturnPicked"});
  }
  Windows().Show(15);
  // Result 6 differs from the refusals above: it closes the shop window and gives no cursor item
  // back.
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, {0x06, 6})), 1);
  EXPECT_EQ(ChatLines(), std::vector<std::string>{"|t1166|4"});
  EXPECT_FALSE(Windows().IsVisible(15));
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(PersonalShopMixAnswersTest, FaultsGoToTheClientLogOnly) {
  struct FaultCase {
    Bytes frame;
    const char* line;
  };
  // 1 marks the hero's own shop as the open one. The price refusal acts on that condition, and the
  // end of the test switches it to 2 to show the other side.
  items_.openShopWindow = 1;
  // The refused price names position 0x00D6, which is 214, the first shop cell. In the last case
  // the refresh succeeds, but the inventory is empty, so a notice is logged instead of a fault.
  const std::vector<FaultCase> cases = {
      {peer::MakeC1Frame(0x3F, {0x01, 0x00, 0xD6, 0}), "@ [Fault] ReceiveSetPriceResult (result : 0)"},
      {peer::MakeC1Frame(0x3F, {0x02, 4, 0}), "@ [Fault] ReceiveCreatePersonalShop (result : 4)"},
      {peer::MakeC1Frame(0x3F, {0x03, 0, 0, 0}), "@ [Fault] ReceiveDestroyPersonalShop (result : 0)"},
      {peer::MakeC2Frame(0x3F, {0x05, 2}), "@ [Fault] ReceivePersonalShopItemList (result : 2)"},
      {peer::MakeC1Frame(0x3F, {0x06, 99}), "@ [Fault] ReceivePurchaseItem (result : 99)"},
      {peer::MakeC2Frame(0x3F, {0x13, 0}), "@ [Fault] ReceiveRefreshItemList (result : 0)"},
      {peer::MakeC2Frame(0x3F, {0x13, 1}), "@ [Notice] ReceiveRefreshItemList (InventoryCtrl Count Items(0))"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Dispatch(c.frame), 1);
    EXPECT_EQ(LogCount(c.line), 1) << Log();
  }
  EXPECT_TRUE(ChatLines().empty());
  // The refused price: the own list forgets it and the inventory is asked for again.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xF3, 0x62}}));

  // The same refusal while the browsed shop is the open one does nothing.
  own_.Set(214, {});
  items_.openShopWindow = 2;
  // Empties the recorded lines before the second refusal is sent.
  TakeLines();
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, {0x01, 0x00, 0xD6, 0})), 1);
  EXPECT_NE(own_.Find(214), nullptr);
  EXPECT_TRUE(SentBodies().empty());
  // The log still holds the first refusal, so a count of 1 means that the second one added
  // nothing.
  EXPECT_EQ(LogCount("@ [Fault] ReceiveSetPriceResult"), 1);
}

TEST_F(PersonalShopMixAnswersTest, TheOwnShopOpensClosesAndCarriesItsTitle) {
  npc_.myShopTitle = "Bargains";
  // Results 1 and 3 both open the shop and pass on the status byte, 0 and then 9, but only result
  // 1 puts up the title. The close answer carries key 0x0123, which is 291, the number shown with
  // that title.
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, {0x02, 1, 0})), 1);
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, {0x02, 3, 9})), 1);
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, {0x03, 1, 0x01, 0x23})), 1);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"MyShopOpen 1", "MyShopStatus 0", "ShopTitle 291 Bargains",
                                                   "MyShopOpen 1", "MyShopStatus 9", "MyShopOpen 0",
                                                   "RemoveShopTitle"}));
  // A title change under another name moves no bubble but still sets the hero's own title box.
  Bytes change = {0x10, 0x01, 0x23};
  const std::string title = "New title";
  // The title field is always 36 bytes, padded with zeros, so the name after it stays at a fixed
  // offset.
  for (int i = 0; i < 36; ++i) change.push_back(i < static_cast<int>(title.size()) ? static_cast<uint8_t>(title[i]) : 0);
  // The explicit length keeps the zeros, so the name fills its ten bytes. The key is the one that
  // showed the title above, so the name alone makes this change foreign.
  for (const char c : std::string("Other\0\0\0\0\0", 10)) change.push_back(static_cast<uint8_t>(c));
  EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x3F, change)), 1);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"MyShopTitle New title"});
}

TEST_F(PersonalShopMixAnswersTest, AMixResultWritesTheLineOfItsCategoryAndPlacesTheMixedItem) {
  struct MixCase {
    int category;
    uint8_t result;
    std::vector<std::string> chat;
    std::vector<std::string> calls;
    std::vector<int> sounds;
  };
  // The calls expected whenever a mixed item is placed: the old contents are cleared before the
  // new item goes in.
  const std::vector<std::string> placed = {"MixState 2", "MixClear", "MixInsert 0"};
  // Category 5 formats its line from this text with text 2061 filled in, giving "t2061 done".
  text::SetGlobalText(2106, "%s done");
  // Results 1 and 100 both place the item, but only 1 plays sounds and may write a line, and
  // categories 3 and 12 write none. Results 2 and 11 return the mix to state 0, 7 changes nothing,
  // and 50 shows that an unlisted result still ends in state 2.
  const std::vector<MixCase> cases = {
      {0, 1, {"|t595|3"}, placed, {87, 69}},
      {11, 0, {"|t594|4"}, {"MixState 2"}, {}},
      {5, 1, {"|t2061 done|3"}, placed, {87, 69}},
      {9, 0, {"|t2112|4"}, {"MixState 2"}, {}},
      {3, 1, {}, placed, {87, 69}},
      {12, 1, {}, placed, {87, 69}},
      {0, 100, {}, placed, {}},
      {0, 2, {"|t596|4"}, {"MixState 0"}, {}},
      {0, 11, {"|t596|4"}, {"MixState 0"}, {}},
      {0, 4, {}, {"Message t649", "MixState 2"}, {}},
      {0, 9, {}, {"Message t689", "MixState 2"}, {}},
      {0, 7, {}, {}, {}},
      {0, 50, {}, {"MixState 2"}, {}},
  };
  for (const MixCase& c : cases) {
    SCOPED_TRACE("category " + std::to_string(c.category) + " result " + std::to_string(c.result));
    npc_.mixCategory = c.category;
    // Every case sends the same item bytes, failures too, so the result alone decides whether an
    // item is placed.
    Bytes data = {c.result};
    const peer::ItemBytes12 item = peer::MakeItemBytes(kSword);
    data.insert(data.end(), item.begin(), item.end());
    EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x86, data)), 1);
    EXPECT_EQ(ChatLines(), c.chat);
    EXPECT_EQ(TakeLines(), c.calls);
    EXPECT_EQ(TakeSounds(), c.sounds);
  }
  // The lucky-item window in its result mode takes the results instead.
  npc_.luckyResultMode = true;
  // The results go to the lucky window with both its result mode set and window 76 shown.
  Windows().GetWindowManager()->ShowInterface(76, true);
  // The window gets a success flag and a code: result 1 arrives as 1 0, result 0 as 0 0, and 7 as
  // a failure with its own code, 0 7.
  for (const uint8_t result : {uint8_t{1}, uint8_t{0}, uint8_t{7}}) {
    Bytes data = {result};
    // One result byte and twelve item bytes, the same length as the mix answers above.
    data.resize(13, 0);
    EXPECT_EQ(Dispatch(peer::MakeC1Frame(0x86, data)), 1);
  }
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"Lucky 1 0", "Lucky 0 0", "Lucky 0 7"}));
  EXPECT_TRUE(ChatLines().empty());
}

TEST_F(PersonalShopMixAnswersTest, TheJewelBankListsWhatFitsTheFrameAndNamesUnknownJewels) {
  // The first amount is 2 to the power of 32 plus 1, so an amount cut to 32 bits would come out as
  // 1. Type 5000 is one that the window does not keep.
  const std::vector<peer::JewelBankItem> jewels = {{4294967297ull, 7181, 0, 1}, {12, 5000, 2, 9}, {3, 7182, 0, 2}};
  // Size 30 holds two records: the count of three is cut.
  Bytes frame = peer::MakeJewelBankList(jewels);
  // Cutting the bytes is not enough: the size in the C2 header, high byte first, must be set to 30
  // as well, or the frame would disagree with its real length.
  frame.resize(30);
  frame[1] = 0;
  frame[2] = 30;
  EXPECT_EQ(Dispatch(frame), 1);
  EXPECT_EQ(LogCount("[InventoryHoly] pacote inconsistente: Value=3 cabe=2 (tamanho 30)"), 1) << Log();
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{"JewelClear", "Jewel 1 7181 0 4294967297", "Jewel 9 5000 2 12",
                                                   "JewelBank"}));
  EXPECT_EQ(npc_.jewelTitle, "Jewel Bank");
  EXPECT_EQ(npc_.jewelStatus, "Jewels carregadas: 2");
  ASSERT_EQ(npc_.jewelRows.size(), 2u);
  // A row puts the jewel's number first and its amount last, the reverse of how the test lists
  // them. The name is the text used for a jewel that is not known.
  EXPECT_EQ(npc_.jewelRows[0], (JewelBankRow{1, "Jewel desconhecida", 7181, 0, 4294967297ll}));
  EXPECT_EQ(npc_.jewelRows[1].type, 5000) << "a jewel the window does not keep still has its row";

  // Too short for any record: no rows, but the title and the status.
  EXPECT_EQ(Dispatch(peer::MakeC2Frame(0x4F, {0x01})), 1);
  EXPECT_EQ(npc_.jewelStatus, "Jewels carregadas: 0");
  EXPECT_TRUE(npc_.jewelRows.empty());
  // Without the jewel window the window is left alone, but the script
  // windows' provider still gets the rows.
  npc_.jewelWindow = false;
  // Drops the lines of the short answer, so that the check below sees only what happens without
  // the window.
  TakeLines();
  EXPECT_EQ(Dispatch(peer::MakeJewelBankList(jewels)), 1);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"JewelBank"});
  EXPECT_EQ(npc_.jewelRows.size(), 3u);
  // The mix expansion's answers reach it only while it exists.
  EXPECT_EQ(Dispatch(peer::MakeC2Frame(0x4F, {0x02, 0})), 1);
  npc_.mixExpansion = true;
  EXPECT_EQ(Dispatch(peer::MakeC2Frame(0x4F, {0x05, 0})), 1);
  // Sub code 3 is handled but does not reach the expansion. The single line below comes from sub
  // code 5, followed by the frame size: 4 header bytes and 2 of data make 6.
  EXPECT_EQ(Dispatch(peer::MakeC2Frame(0x4F, {0x03, 0})), 1);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"MixExpansion 5 6"});
}

}  // namespace personal_shop_mix_answers_test
}  // namespace qx::network
