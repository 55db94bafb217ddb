// The jewel bank box over its document: the mode, format and amount it opens
// with, the chips, steps and wheel with and without Shift, the multiples hint,
// what a confirm sends and the 220 ms between two, the largest format left
// when the bag runs out, and no box where the document cannot show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "platform/VirtualKeys.h"
#include "tests/support/FakeClockSource.h"
#include "tests/ui/FakeBoxDocumentHost.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/inventory/JewelBankBox.h"

namespace qx::ui::kittest {
namespace jewel_bank_box_test {

constexpr int kSoul = 7182, kSoulBundle = 6175;

class JewelBankBoxTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kSoul, 1, 1);
    SetSize(kSoulBundle, 1, 1);
    SetBoxDocumentHost(&host_);
    DiscardBoxes();
    // Every test's clock starts at the same tick: an earlier test's last
    // request would fall within the gap of this one's first.
    ForgetJewelBankRequestForTest();
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    SetBoxDocumentHost(nullptr);
    client::GetInputState().SetKey(client::platform::VK_SHIFT, false);
    TearDownShopWindows();
  }
  void PutInBag(int cell, int type, int level, int count) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, static_cast<uint8_t>(level << 3), static_cast<uint8_t>(count));
    Inventory()->InsertItem(cell, bytes.data());
  }
  CJewelBankMsgBox* Open(int64_t balance) {
    EXPECT_TRUE(OpenJewelBankBox(12, kSoul, -1, balance, "Joia da Alma"));
    return Top<CJewelBankMsgBox>();
  }
  void Raise(CJewelBankMsgBox& box, const std::string& event, BoxDocumentValue value = 0) {
    host_.Raise(event, std::move(value));
    box.Update();
  }
  std::string Text(const std::string& key) const { return std::get<std::string>(host_.Model(key)); }
  bool Flag(const std::string& key) const { return std::get<bool>(host_.Model(key)); }
  // The jewel requests sent: sub-code, kind, format code and count.
  std::vector<std::vector<int>> Moves() {
    std::vector<std::vector<int>> moves;
    for (const ChatRequest& r : Sent()) {
      if (r.head != 0x4F || r.data.size() < 9) continue;
      moves.push_back({r.data[0], r.data[1], r.data[2],
                       r.data[5] | r.data[6] << 8 | r.data[7] << 16 | r.data[8] << 24});
    }
    return moves;
  }

  test::FakeClockSource clock_{5000.0};
  boxtest::FakePanelHost host_;
};

TEST_F(JewelBankBoxTest, ABagOfSinglesOpensToDepositOneAndTheMaximumChipStoresThemAll) {
  PutInBag(30, kSoul, 0, 25);
  CJewelBankMsgBox* box = Open(0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(host_.opened, "JewelBankModal");
  EXPECT_EQ(box->Mode(), 1) << "nothing in the bank, jewels in the bag";
  EXPECT_EQ(box->Format(), 0);
  EXPECT_EQ(host_.field, "1");
  EXPECT_EQ(box->BagUnits(), 25);
  Raise(*box, "Quick", -1);
  EXPECT_EQ(box->Quantity(), 25);
  EXPECT_EQ(host_.field, "25");
  EXPECT_EQ(Text("Summary"), "Guardar da mochila: 25 joias avulsas");
  Raise(*box, "Ok");
  EXPECT_EQ(Moves(), (std::vector<std::vector<int>>{{0x06, 12, 2, 25}})) << "deposit codes start at 2";
  Raise(*box, "Ok");
  EXPECT_TRUE(Moves().empty()) << "a second confirm within 220 ms sends nothing";
  clock_.Advance(220);
  Raise(*box, "Ok");
  EXPECT_EQ(Moves().size(), 1u);
  EXPECT_EQ(Top<CJewelBankMsgBox>(), box) << "the box stays open for further moves";
}

TEST_F(JewelBankBoxTest, WithdrawingBundlesStepsByBundleAndHintsAtTheMultiples) {
  CJewelBankMsgBox* box = Open(250);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Mode(), 0);
  EXPECT_EQ(box->GetAvailable(0, 0), 64) << "at most 64 singles a request";
  EXPECT_EQ(box->GetAvailable(0, 1), 25);
  EXPECT_EQ(box->GetAvailable(0, 3), 8);
  Raise(*box, "Fmt", 1);
  EXPECT_EQ(box->Quantity(), 10);
  EXPECT_EQ(Text("Q3Text"), "50");
  host_.field = "25";
  box->Update();
  EXPECT_EQ(box->Quantity(), 25);
  EXPECT_TRUE(Flag("CantAct"));
  EXPECT_EQ(Text("Summary"), "Use m\xC3\xBAltiplos de 10 (ex.: 10, 20, 30)");
  Raise(*box, "Ok");
  EXPECT_TRUE(Moves().empty()) << "25 is no multiple of 10";
  Raise(*box, "Step", -1);
  EXPECT_EQ(box->Quantity(), 20) << "a step down rounds to the multiple below";
  host_.field = "25";
  box->Update();
  Raise(*box, "Step", 1);
  EXPECT_EQ(box->Quantity(), 30);
  host_.field = "25";
  box->Update();
  client::GetInputState().SetKey(client::platform::VK_SHIFT, true);
  Raise(*box, "Step", -1);
  EXPECT_EQ(box->Quantity(), 10) << "Shift steps five bundles, never below one";
  Raise(*box, "Wheel", 1.0);
  EXPECT_EQ(box->Quantity(), 10) << "the wheel turned down at one bundle stays";
  Raise(*box, "Wheel", -1.0);
  EXPECT_EQ(box->Quantity(), 60);
  client::GetInputState().SetKey(client::platform::VK_SHIFT, false);
  EXPECT_EQ(Text("Summary"), "Entrega: 6 pacotes x10 (6 slots)");
  Raise(*box, "Ok");
  EXPECT_EQ(Moves(), (std::vector<std::vector<int>>{{0x07, 12, 1, 6}}));
  host_.field = "9999";
  box->Update();
  EXPECT_EQ(host_.field, "250") << "the field holds at most the bank's bundles";
}

TEST_F(JewelBankBoxTest, WhenTheFormatRunsOutTheLargestLeftIsTakenAndAnEmptyFormatIsRefused) {
  PutInBag(30, kSoulBundle, 1, 1);  // a bundle of twenty
  PutInBag(31, kSoul, 0, 3);
  CJewelBankMsgBox* box = Open(0);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->BagUnits(), 23);
  Raise(*box, "Fmt", 2);
  EXPECT_EQ(box->Format(), 2);
  EXPECT_EQ(box->Quantity(), 20);
  Raise(*box, "Fmt", 3);
  EXPECT_EQ(box->Format(), 2) << "no bundle of thirty in the bag";
  // The deposit went through: the bundle left the bag.
  Inventory()->GetInventoryCtrl(0)->RemoveItem(Inventory()->FindItem(30));
  box->Update();
  EXPECT_EQ(box->Format(), 0);
  EXPECT_EQ(box->Quantity(), 1);
  Raise(*box, "Key", 81);
  Frame();
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u) << "Escape in the document closes the box";
  EXPECT_EQ(host_.closed, "JewelBankModal");
}

// The document's events wait in the class's queue for the box's next
// update, which applies them in order; a cancel drops the rest of the frame,
// and a closed box's events go with it, so the next box starts empty.
TEST_F(JewelBankBoxTest, TheEventsOfAFrameWaitForTheUpdateAndApplyInOrderUntilACancel) {
  // Clear of the 220 ms after any request another case sent.
  clock_.Advance(1000);
  PutInBag(30, kSoul, 0, 25);
  CJewelBankMsgBox* box = Open(0);
  ASSERT_NE(box, nullptr);
  host_.Raise("Quick", -1);
  host_.Raise("Ok", 0);
  EXPECT_EQ(JewelBankEventQueue().Pending(),
            (std::vector<HtmlModalEvent>{{kJewelBankEventQuick, -1}, {kJewelBankEventOk, 0}}));
  EXPECT_EQ(box->Quantity(), 1) << "nothing happens before the update";
  box->Update();
  EXPECT_TRUE(JewelBankEventQueue().Empty());
  EXPECT_EQ(Moves(), (std::vector<std::vector<int>>{{0x06, 12, 2, 25}})) << "the maximum, then its confirm";

  host_.Raise("Cancel", 0);
  host_.Raise("Mode", 0);
  box->Update();
  EXPECT_EQ(box->Mode(), 1) << "the mode switch after the cancel is dropped";
  EXPECT_TRUE(JewelBankEventQueue().Empty());

  host_.Raise("Fmt", 0);
  Frame();
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u) << "the cancel closed the box";
  EXPECT_TRUE(JewelBankEventQueue().Empty()) << "its last events went with it";
  host_.Raise("Ok", 0);
  CJewelBankMsgBox* next = Open(0);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(JewelBankEventQueue().Empty()) << "a new box starts from an empty queue";
}

TEST_F(JewelBankBoxTest, NoBoxIsRaisedWhereTheDocumentCannotShowOrNoJewelIsNamed) {
  EXPECT_FALSE(OpenJewelBankBox(12, -1, 0, 40, "x"));
  EXPECT_EQ(OpenBoxCount(), 0u);
  SetBoxDocumentHost(nullptr);
  EXPECT_FALSE(OpenJewelBankBox(12, kSoul, 0, 40, "x"));
  EXPECT_EQ(OpenBoxCount(), 0u) << "no box that draws nothing and sends on Enter";
}

}  // namespace jewel_bank_box_test
}  // namespace qx::ui::kittest
