// The buy confirmation over the real message-box manager: the summary's
// texts and the enabled "Comprar", one buy request with the offer's fields
// and the click when the balance covers the price, nothing sent and the
// dialog kept when it does not (Enter included), and Esc closing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "ui/ingameshop/MsgBoxIGSBuyConfirm.h"
#include "ui/ingameshop/ShopDialogBlocks.h"

namespace qx::ui::kittest {
namespace shop_buy_dialog_test {

// Drives the buy confirmation with real box, frame and click handling, while recorders catch the
// drawn texts, the sounds and the outgoing requests. SetShopBalances must run before the dialog or
// a block is drawn, because the covered or refused state comes from comparing that shared balance
// with the number read out of the offer's price text. Sent hands over the requests gathered so far
// and empties the record, so each check sees only what happened since the last call. The final
// test skips the dialog and calls the drawing blocks directly at fixed positions.
class ShopBuyDialogTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // Drops whatever was sent during set-up, so the tests can count requests from zero.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    // The balances live in a singleton that outlasts the fixture, so without the reset they would
    // carry over into the next test.
    network::CInGameShopSystem::Instance().Reset();
    TearDownShopWindows();
  }
  static ShopOffer Sword(const char* price = "300 Cash") {
    ShopOffer offer;
    // All sixteen bits set: the box reports this as -1 after sign extension, while the request
    // must still carry the two bytes FF FF.
    offer.itemType = 0xFFFF;
    offer.packageId = 1001;
    offer.categoryId = 11;
    offer.priceId = 5011;
    offer.currencyCode = 508;
    offer.itemName = "Espada do Vale";
    offer.priceText = price;
    offer.periodText = "30 dias";
    return offer;
  }
  // Renders the top box once and looks for a text equal to the whole string, not a part of it. A
  // CMsgBoxIGSBuyConfirm must be on top, as the pointer is not checked here.
  bool Drew(const std::string& s) {
    text.calls.clear();
    Top<CMsgBoxIGSBuyConfirm>()->Render();
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const TextCall& t) { return t.text == s; });
  }
  static uint32_t U32(const ChatBytes& d, size_t at) {
    // Little-endian: E9 03 00 00 reads as 1001. The top byte is cast before its shift because a
    // byte promotes to signed int, where a value of 0x80 or more would reach the sign bit.
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
  }
};

TEST_F(ShopBuyDialogTest, EnoughBalanceSendsOneBuyRequestWithTheOffer) {
  SetShopBalances(300, 0, 0);
  ASSERT_TRUE(ShowShopBuyConfirm(Sword()));
  CMsgBoxIGSBuyConfirm* box = Top<CMsgBoxIGSBuyConfirm>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 300);
  EXPECT_EQ(box->Height(), 202);
  EXPECT_EQ(box->ItemType(), -1) << "0xFFFF widens with its sign";
  EXPECT_TRUE(Drew("0 Cash")) << "the balance equal to the price leaves 0";
  EXPECT_TRUE(Drew("Duração: 30 dias"));
  Frame();
  EXPECT_TRUE(box->OkButton().IsEnabled());
  sounds.Clear();
  ClickBoxButton(box->OkButton());
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].head, 0xD2);
  const ChatBytes& d = sent[0].data;
  // 1 + 3 * 4 + 2 + 4 + 1 = 20, which puts the numbers at 1, 5 and 9, the item type at 13, the
  // currency at 15 and the closing zero at 19.
  ASSERT_EQ(d.size(), 20u) << "sub-code, three numbers, the item type, the currency and a zero";
  EXPECT_EQ(d[0], 0x03);
  EXPECT_EQ(U32(d, 1), 1001u);
  EXPECT_EQ(U32(d, 5), 11u);
  EXPECT_EQ(U32(d, 9), 5011u);
  EXPECT_EQ(d[13] | d[14] << 8, 0xFFFF);
  EXPECT_EQ(U32(d, 15), 508u);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  EXPECT_EQ(OpenBoxCount(), 0u);
}

TEST_F(ShopBuyDialogTest, TooLittleBalanceOrNoPriceSendsNothingAndKeepsTheDialog) {
  struct Case {
    const char* name;
    double balance;
    const char* price;
  } cases[] = {
      {"one short of the price", 299, "300 Cash"},
      {"a price text without digits", 5000, "Cash"},
  };
  for (const Case& c : cases) {
    SetShopBalances(c.balance, 0, 0);
    ASSERT_TRUE(ShowShopBuyConfirm(Sword(c.price))) << c.name;
    CMsgBoxIGSBuyConfirm* box = Top<CMsgBoxIGSBuyConfirm>();
    EXPECT_TRUE(Drew("Saldo insuficiente")) << c.name;
    Frame();
    EXPECT_FALSE(box->OkButton().IsEnabled()) << c.name;
    // Both ways to confirm are tried, since a disabled button alone would not prove that Enter is
    // blocked too.
    ClickBoxButton(box->OkButton());
    Enter();
    Frame();
    EXPECT_TRUE(Sent().empty()) << c.name;
    // Compares with the pointer taken at the start, so a dialog closed and replaced by another
    // would not normally pass.
    EXPECT_EQ(Top<CMsgBoxIGSBuyConfirm>(), box) << c.name << ": the dialog stays";
    sounds.Clear();
    Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u) << c.name << ": Esc closes it";
    EXPECT_EQ(sounds.Ids(), std::vector<int>{25}) << c.name;
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(ShopBuyDialogTest, TheSummaryBlocksPlaceTheirRowsAndTheButtonItsSlices) {
  SetShopBalances(1500, 0, 0);
  text.calls.clear();
  // Rows start 8 right and 6 down from the block's corner and follow every 15 units. Values span
  // 272 - 2 * 8 = 256 and labels half of that, 128; the last row shows 1500 - 1000 = 500.
  EXPECT_TRUE(RenderPriceSummaryBlock(100, 50, 272, "1.000 Ouro", 508));
  struct Row {
    const char* text;
    int x, y, w, alignment;
  } rows[] = {
      {"Preço", 108, 56, 128, kShopAlignLeft},      {"1.000 Ouro", 108, 56, 256, kShopAlignRight},
      {"Seu saldo", 108, 71, 128, kShopAlignLeft},  {"1.500 Ouro", 108, 71, 256, kShopAlignRight},
      {"Saldo depois", 108, 86, 128, kShopAlignLeft}, {"500 Ouro", 108, 86, 256, kShopAlignRight},
  };
  ASSERT_EQ(text.calls.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(text.calls[i].text, rows[i].text);
    EXPECT_EQ(text.calls[i].x, rows[i].x) << rows[i].text;
    EXPECT_EQ(text.calls[i].y, rows[i].y) << rows[i].text;
    EXPECT_EQ(text.calls[i].w, rows[i].w) << rows[i].text;
    EXPECT_EQ(text.calls[i].alignment, rows[i].alignment) << rows[i].text;
  }
  EXPECT_EQ(text.calls[5].textColor, ShopTextColor(120, 230, 120)) << "what is left, in green";
  text.calls.clear();
  EXPECT_FALSE(RenderPriceSummaryBlock(100, 50, 272, "2.000 Ouro", 508));
  // The refusal is drawn last, so it is read from the back whatever rows come before it.
  EXPECT_EQ(text.calls.back().text, "Saldo insuficiente");

  draw.calls.clear();
  RenderShopActionButton(40, 60, 100, 26, "Comprar", false);
  std::vector<DrawCall> slices;
  for (const DrawCall& c : draw.calls)
    if (c.texture == kShopEmptyButtonTexture) slices.push_back(c);
  // Other draws are filtered out by texture. The 100 units split into 10 + 80 + 10: the ends keep
  // their width, the middle stretches, and the last slice starts at 40 + 100 - 10 = 130.
  ASSERT_EQ(slices.size(), 3u);
  EXPECT_EQ(slices[0].x, 40);
  EXPECT_EQ(slices[0].w, 10);
  EXPECT_EQ(slices[1].x, 50);
  EXPECT_EQ(slices[1].w, 80);
  EXPECT_EQ(slices[2].x, 130);
}

}  // namespace shop_buy_dialog_test
}  // namespace qx::ui::kittest
