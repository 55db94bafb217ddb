// The VIP purchase window (86): the plan records, which plans can be bought,
// the benefit texts that fall back to built-in ones, the price line of one
// or several currencies, paging by arrows and keys, and the request naming
// the plan selected when OK is pressed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/menupanels/VipPurchaseWindow.h"

namespace qx::ui::kittest {
namespace vip_purchase_window_test {

using menupanels::CNewUIPurcharseVip;
using menupanels::VipPlanRecord;

// Builds 64-byte plan records, reads them with ReadVipPlanRecord and checks first the plain rules
// for plans and texts, then the window holding two such plans. The window is driven by key and
// pointer frames, and its drawn texts and sent requests are compared with what is expected. Buying
// takes two steps: the buy button opens a message box, and the box's confirm callback sends the
// request.
std::vector<uint8_t> PlanBytes(int32_t id, int32_t level, int32_t p1, int32_t p2, int32_t p3, const std::string& name) {
  std::vector<uint8_t> bytes(64, 0);
  const auto put = [&](size_t at, int32_t v) {
    // Writes the lowest byte first, so 500 (0x1F4) is stored as F4 01 00 00. The cast to unsigned
    // keeps the shift well defined for negative values.
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  };
  put(0, id);
  // The three benefits come between the id and the level, the three prices follow the level, and
  // the name fills the last 32 bytes.
  put(4, 10), put(8, 20), put(12, 30);
  put(16, level);
  put(20, p1), put(24, p2), put(28, p3);
  for (size_t i = 0; i < name.size() && i < 32; ++i) bytes[32 + i] = static_cast<uint8_t>(name[i]);
  return bytes;
}

TEST(VipPlanRulesTest, RecordsPurchasableLevelsAndBenefitTexts) {
  // The byte vector is a temporary that ends with this statement, so the record has to hold its
  // own copy of the name for the checks below.
  const VipPlanRecord full = menupanels::ReadVipPlanRecord(PlanBytes(7, 2, 0, 500, 0, std::string(32, 'N')).data());
  EXPECT_EQ(full.id, 7);
  EXPECT_EQ(full.level, 2);
  EXPECT_EQ(full.prices[1], 500);
  EXPECT_EQ(full.benefits[2], 30);
  EXPECT_EQ(full.name, std::string(32, 'N')) << "a full name field has no terminator";

  struct Case {
    int hero, level;
    int32_t p1, p2, p3;
    bool purchasable;
  };
  // A plan can be bought when its level is above the hero's and at least one price is not zero.
  // Hero 2 may buy level 3 for 5 of the third currency, but not level 2 again, and a level 3 plan
  // without a price is refused.
  for (const Case& c : {Case{0, 1, 100, 0, 0, true}, Case{2, 3, 0, 0, 5, true}, Case{2, 2, 100, 0, 0, false},
                        Case{2, 1, 100, 0, 0, false}, Case{0, 3, 0, 0, 0, false}}) {
    VipPlanRecord plan;
    plan.level = c.level;
    plan.prices = {c.p1, c.p2, c.p3};
    EXPECT_EQ(menupanels::IsVipPlanPurchasable(plan, c.hero), c.purchasable) << c.hero << " " << c.level;
  }

  // The first text is used when it holds exactly one %d; the doubled percent sign prints as one
  // and does not count. Anything else falls back to the second text, because formatting "%s" with
  // a number, or two %d with one value, would read arguments that are not there.
  EXPECT_EQ(menupanels::FormatVipBenefit("Experiência +%d%%", "x %d", 15), "Experiência +15%");
  EXPECT_EQ(menupanels::FormatVipBenefit("Dias: %s", "Benefício: %d", 30), "Benefício: 30") << "a text for a name";
  EXPECT_EQ(menupanels::FormatVipBenefit("%d de %d", "Benefício: %d", 3), "Benefício: 3") << "two numbers";
  EXPECT_EQ(menupanels::FormatVipBenefit("", "Benefício: %d", 4), "Benefício: 4") << "a missing text";
}

class VipPurchaseWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    text::SetGlobalText(2897, "Comprar este plano?");
    text::SetGlobalText(2293, "Comprar");
    // These names belong to the three prices in order: 58 to the first, 59 to the second, 60 to
    // the third.
    for (const auto& [number, name] : {std::pair<int, const char*>{58, "Zen"}, {59, "Joias"}, {60, "Moedas"}})
      text::GlobalTextTable().Replace(number, name);
    std::vector<VipPlanRecord> plans;
    // One plan has a single price and the other has two, which covers both forms of the price
    // line.
    for (const auto& bytes : {PlanBytes(101, 1, 0, 250, 0, "Bronze"), PlanBytes(102, 3, 900, 40, 0, "Ouro")})
      plans.push_back(menupanels::ReadVipPlanRecord(bytes.data()));
    ASSERT_TRUE(window_.Create(&manager_, 100, 100, std::move(plans)));
    window_.Show(true);
    // Boxes and requests left from setting up are dropped, so a test sees just what it caused.
    DiscardBoxes();
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    TearDownShopWindows();
  }
  // A key pressed and released; true when the window took the release.
  bool ReleaseTaken(unsigned vk) {
    client::GetInputState().SetKey(static_cast<int>(vk), true);
    UpdateKeyStates();
    window_.UpdateKeyEvent();
    client::GetInputState().SetKey(static_cast<int>(vk), false);
    UpdateKeyStates();
    // UpdateKeyEvent returns false when it takes the key, hence the negation.
    return !window_.UpdateKeyEvent();
  }
  void ClickIn(float x, float y) {
    MoveMouse(static_cast<float>(window_.X()) + x, static_cast<float>(window_.Y()) + y);
    LeftFrame(true);
    window_.UpdateMouseEvent();
    LeftFrame(false);
    window_.UpdateMouseEvent();
  }
  std::vector<std::string> DrawnTexts() {
    // Recorded calls pile up over renders, so clearing them first limits the result to this one
    // frame.
    text.calls.clear();
    window_.Render();
    std::vector<std::string> texts;
    for (const auto& call : text.calls) texts.push_back(call.text);
    return texts;
  }

  CNewUIObjManager manager_;
  CNewUIPurcharseVip window_;
};

TEST_F(VipPurchaseWindowTest, ThePriceLineFollowsTheCurrenciesAndTheArrowsPageThePlans) {
  const std::vector<std::string> first = DrawnTexts();
  EXPECT_NE(std::find(first.begin(), first.end(), "Bronze"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "250 Joias"), first.end()) << "one price sits in the button";
  EXPECT_TRUE(ReleaseTaken(client::platform::VK_LEFT)) << "the left key is taken at the first plan";
  EXPECT_EQ(window_.Selected(), 0u);
  // The left arrow's place is 15 across and 50 down, the right arrow's 174 across; the added 10
  // lands inside the arrow.
  ClickIn(15 + 10, 50 + 10);
  EXPECT_EQ(window_.Selected(), 0u) << "no left arrow at the first plan";
  ClickIn(174 + 10, 50 + 10);
  EXPECT_EQ(window_.Selected(), 1u);
  const std::vector<std::string> second = DrawnTexts();
  // With two prices set, the line lists all three currencies, the zero one included, and the
  // button carries its plain label instead of a price.
  EXPECT_NE(std::find(second.begin(), second.end(), "[900 Zen][40 Joias][0 Moedas]"), second.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "Comprar"), second.end());
  EXPECT_TRUE(ReleaseTaken(client::platform::VK_RIGHT)) << "taken at the last plan as well";
  EXPECT_EQ(window_.Selected(), 1u);
}

TEST_F(VipPurchaseWindowTest, TheRequestNamesThePlanSelectedWhenOkIsPressed) {
  ClickIn(174 + 10, 50 + 10);
  ClickIn(53 + 50, 185 + 10);
  CNewUIMessageBoxBase* box = CNewUIMessageBoxMng::GetInstance().GetTopBox();
  ASSERT_NE(box, nullptr) << "the buy button asks first";
  EXPECT_TRUE(Sent().empty());
  // The selection moves from plan 102 back to plan 101 while the box is open. The request then
  // carries 101, so the plan is looked up at confirmation and not remembered from the buy click.
  ReleaseTaken(client::platform::VK_LEFT);
  EXPECT_EQ(window_.Selected(), 0u);
  CNewUIPurcharseVip::OnConfirmPurchase(box, nullptr);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0xF3);
  // The id follows the first byte as four bytes, lowest first.
  EXPECT_EQ(sent[0].data, (ChatBytes{0xF0, 101, 0, 0, 0})) << "the plan of the OK press";
  window_.ClosingProcess();
  EXPECT_EQ(window_.Selected(), 0u);
}

}  // namespace vip_purchase_window_test
}  // namespace qx::ui::kittest
