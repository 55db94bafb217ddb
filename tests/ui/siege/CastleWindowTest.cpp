// The castle lord's window (23) in the window system: what its opening and
// closing send, which buttons each page offers and locks, the icon press
// that chooses a gate, the confirmation boxes' lines and what their OK
// sends, the withdrawal box that keeps an amount the castle cannot pay, and
// the mix tab.
#include "ui/siege/CastleWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputMsgBox.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/siege/CastleMsgBoxes.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui::kittest {
namespace castle_window_test {

using network::kCastleGateKind;
using network::kCastleStatueKind;
using Bytes = std::vector<uint8_t>;

// Runs the castle window inside the real window system, with the global castle state standing in
// for the server's answers. A test fills that state, opens the window, presses buttons, answers
// the confirmation box and compares the requests as byte lists. Reading the sent requests also
// empties the record, and opening the window sends three of its own, so several tests discard
// those before the step they measure. Npc makes a living gate or statue whose regeneration level
// keeps its default. Its index counts from 1, while the state's arrays count from 0.
CastleNpcRecord Npc(int kind, int index, int defence, int maxLife, int life) {
  CastleNpcRecord record;
  record.kind = kind;
  record.index = index;
  record.defenceLevel = defence;
  record.maxLife = maxLife;
  record.life = life;
  record.alive = 1;
  return record;
}

// A box of another type, or no box at all, gives an empty list, because the cast then yields null.
std::vector<std::string> LinesOf(CNewUIMessageBoxBase* box) {
  std::vector<std::string> lines;
  if (auto* common = dynamic_cast<CNewUICommonMessageBox*>(box))
    for (const MsgBoxTextLine& line : common->Lines()) lines.push_back(line.text);
  return lines;
}

class CastleWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    network::GetCastleState() = network::CastleState{};
    // The window's maker is registered before the window system is set up. The window is then
    // looked up by its id and not built by the test.
    RegisterCastleWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // Each text becomes its own number, such as "t1552", so a box's lines show which texts were
    // chosen. The format strings must be set after this loop, which would overwrite them.
    for (int n = 1550; n <= 1620; ++n) text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(1560, "Vida %d/%d");
    text::SetGlobalText(1561, "Defesa %d");
    text::SetGlobalText(1563, "Vida +%d");
    text::SetGlobalText(1564, "Defesa +%d");
    text::SetGlobalText(1617, "Custo: %d zen");
    text::SetGlobalText(1553, "Nivel %d: %d");
    text::SetGlobalText(1566, "Taxa 1: %d");
    text::SetGlobalText(1567, "Taxa 2: %d");
    window_ = dynamic_cast<CNewUICastleWindow*>(System().GetWindow(kCastleWindowId));
    ASSERT_NE(window_, nullptr);
    // Drops whatever the setup sent.
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    // An empty maker takes the registration back, so later fixtures do not get this window.
    SetWindowMaker(kCastleWindowId, {});
    TearDownShopWindows();
    network::GetCastleState() = network::CastleState{};
  }
  void Open() {
    System().Show(kCastleWindowId);
    ASSERT_TRUE(window_->IsVisible());
  }
  // Puts the head byte and the data into one list for each request, so a test can compare whole
  // messages. Calling it empties the record.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> bodies;
    for (const ChatRequest& r : Sent()) {
      Bytes body{r.head};
      body.insert(body.end(), r.data.begin(), r.data.end());
      bodies.push_back(body);
    }
    return bodies;
  }
  // Needs an open box. The press is posted to the top box and dealt with in the manager's updates,
  // so a caller can check the requests and the box count directly afterwards.
  static void PressBoxOk() {
    CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
    boxes.PostMsg(boxes.GetTopBox(), kMsgBoxEventOk);
    boxes.Update();
    boxes.Update();
  }

  CNewUICastleWindow* window_ = nullptr;
};

TEST_F(CastleWindowTest, OpeningAsksForTheListsAndTheCastleAndClosingEndsTheMixSession) {
  // Gate 4 is chosen beforehand to show that opening goes back to the first gate.
  GetSenatusInfo().SelectGate(4);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(window_->CurrentTab(), CastleTab::kGates);
  EXPECT_EQ(GetSenatusInfo().SelectedGate(), 0);
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB3, 1}, {0xB3, 2}, {0xB2, 0x08}}));
  System().Hide(kCastleWindowId);
  EXPECT_FALSE(window_->IsVisible());
  // Only the closing request is left, because the three from the opening were read above.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0x87}}));
}

TEST_F(CastleWindowTest, EachPageOffersItsButtonsAndLocksWhatCannotBeDone) {
  network::CastleState& castle = network::GetCastleState();
  // Slot 0 stays empty and serves as the gate the castle lacks. Slot 1 has full life; slot 2 is
  // worn and already at its top levels.
  castle.gates[1] = Npc(kCastleGateKind, 2, 1, 2500000, 2500000);
  castle.gates[2] = Npc(kCastleGateKind, 3, 3, 5200000, 4000000);
  castle.statues[0] = Npc(kCastleStatueKind, 1, 0, 1500000, 1000000);
  castle.statues[0].regenerationLevel = 3;
  ASSERT_NO_FATAL_FAILURE(Open());
  using B = CastleButton;
  struct Case {
    const char* why;
    CastleTab tab;
    int row;
    std::vector<CastleButton> active;
    size_t statusLines;
  };
  const Case cases[] = {
      {"a gate the castle lacks can only be bought, and shows no lines", CastleTab::kGates, 0, {B::kBuy}, 0},
      {"a whole gate needs no repair", CastleTab::kGates, 1, {B::kHpUpgrade, B::kDefenceUpgrade}, 4},
      {"a worn gate at the top levels can only be repaired", CastleTab::kGates, 2, {B::kRepair}, 4},
      {"a worn statue at the top regeneration keeps that upgrade locked", CastleTab::kStatues, 0,
       {B::kRepair, B::kHpUpgrade, B::kDefenceUpgrade}, 6},
      {"the tax page offers the rates, the change and the withdrawal", CastleTab::kTaxes, 0,
       {B::kApplyTax, B::kWithdraw, B::kRate1Up, B::kRate1Down, B::kRate2Up, B::kRate2Down}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    window_->SelectTab(c.tab);
    // Both selections are set to the row, since each page reads only its own. The tax page needs
    // neither.
    GetSenatusInfo().SelectGate(c.row);
    GetSenatusInfo().SelectStatue(c.row);
    window_->Render();
    // Whole lists are compared, so the order of the buttons counts as well as which ones are
    // active.
    EXPECT_EQ(window_->ActiveButtons(), c.active);
    EXPECT_EQ(window_->StatusLines().size(), c.statusLines);
  }
  // A locked button does nothing when pressed.
  window_->SelectTab(CastleTab::kGates);
  // Gate 1 has full life, so its repair is locked: the press must report false and raise no box.
  GetSenatusInfo().SelectGate(1);
  EXPECT_FALSE(window_->Press(B::kRepair));
  EXPECT_EQ(OpenBoxCount(), 0u);
  // The status lines group their numbers.
  EXPECT_EQ(window_->StatusLines()[0], "Vida 2.500.000/2.500.000");
}

TEST_F(CastleWindowTest, APressOnAGatesIconChoosesItAndItsRepairBoxSendsTheRepair) {
  network::GetCastleState().gates[2] = Npc(kCastleGateKind, 3, 2, 3500000, 3000000);
  ASSERT_NO_FATAL_FAILURE(Open());
  // Clears the requests of the opening, so the later check for an empty list speaks of the box
  // alone.
  Sent();
  int ix = 0, iy = 0;
  // The icon is asked for by the gate's number, 3, while the selection it leads to is slot 2.
  window_->IconCorner(CastleTab::kGates, 3, ix, iy);
  ClickAt(static_cast<float>(ix + 12), static_cast<float>(iy + 12));
  EXPECT_EQ(GetSenatusInfo().SelectedGate(), 2);
  window_->Render();
  const CNewUIButton& repair = window_->Button(CastleButton::kRepair);
  ClickAt(repair.GetX() + repair.GetWidth() / 2, repair.GetY() + repair.GetHeight() / 2);
  ASSERT_EQ(OpenBoxCount(), 1u) << "the repair button raises its box";
  EXPECT_EQ(CurrentCastleConfirmation(), CastleConfirmation::kGateRepair);
  // The middle line comes from the price format, with its number grouped.
  EXPECT_EQ(LinesOf(CNewUIMessageBoxMng::GetInstance().GetTopBox()),
            (std::vector<std::string>{"t1552", "Custo: 4.500.000 zen", "t1612"}));
  EXPECT_TRUE(SentBodies().empty()) << "nothing goes out before OK";
  PressBoxOk();
  EXPECT_EQ(OpenBoxCount(), 0u);
  // After the two leading bytes come two numbers of four bytes, low byte first: 0x15, 1 reads 277,
  // and then 3. The second is the record's index, not the selected slot.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, 0x06, 0x15, 1, 0, 0, 3, 0, 0, 0}}));
}

TEST_F(CastleWindowTest, TheUpgradeAndTaxBoxesNameTheirPricesAndRates) {
  network::CastleState& castle = network::GetCastleState();
  castle.gates[0] = Npc(kCastleGateKind, 1, 1, 1900000, 1900000);
  // These are the edited rates. The arrows change them locally and nothing is sent until the box
  // is confirmed.
  castle.chaosMixTaxEdited = 2;
  castle.shopTaxEdited = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(window_->Press(CastleButton::kDefenceUpgrade));
  EXPECT_EQ(CurrentCastleConfirmation(), CastleConfirmation::kGateDefenceUpgrade);
  EXPECT_EQ(LinesOf(CNewUIMessageBoxMng::GetInstance().GetTopBox()),
            (std::vector<std::string>{"t1556", "Nivel 3: 3.000.000", "t1554"}));
  DiscardBoxes();
  window_->SelectTab(CastleTab::kTaxes);
  // Raises the first rate from 2 to 3. The box must show the new value, with the second rate
  // unchanged at 1.
  ASSERT_TRUE(window_->Press(CastleButton::kRate1Up));
  ASSERT_TRUE(window_->Press(CastleButton::kApplyTax));
  EXPECT_EQ(CurrentCastleConfirmation(), CastleConfirmation::kTaxChange);
  EXPECT_EQ(LinesOf(CNewUIMessageBoxMng::GetInstance().GetTopBox()),
            (std::vector<std::string>{"Taxa 1: 3", "Taxa 2: 1", "t1568"}));
  Sent();
  PressBoxOk();
  // One request goes out per rate: the rate's number, then its value in four bytes, high byte
  // first.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, 0x09, 1, 0, 0, 0, 3}, {0xB2, 0x09, 2, 0, 0, 0, 1}}));
}

TEST_F(CastleWindowTest, TheWithdrawalBoxStaysOpenForAnAmountTheCastleCannotPay) {
  network::GetCastleState().money = 1500000;
  ASSERT_NO_FATAL_FAILURE(Open());
  window_->SelectTab(CastleTab::kTaxes);
  ASSERT_TRUE(window_->Press(CastleButton::kWithdraw));
  EXPECT_EQ(CurrentCastleConfirmation(), CastleConfirmation::kMoneyWithdrawal);
  auto* box = Top<CNewUITextInputMsgBox>();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->Input(), nullptr);
  std::vector<std::string> lines;
  for (const MsgBoxTextLine& line : box->Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"t1571", "t1570"}));
  Sent();
  // The castle holds 1500000, so 1500001 is one too many. The last amount is 2 to the power of 32,
  // which would become 0 if it were cut to 32 bits, and the negative ones must not pass as small
  // sums.
  for (const char* refused : {"", "0", "-5", "-1500000", "1500001", "4294967296"}) {
    box->Input()->SetText(refused);
    // The callback is called directly, because its result tells whether the box goes on or is
    // done.
    EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), kMsgBoxGoOn) << refused;
  }
  EXPECT_TRUE(SentBodies().empty());
  box->Input()->SetText("250000");
  // The Enter key must lead to the same withdrawal as the OK button.
  EXPECT_EQ(box->FindCallback(kMsgBoxEventEnter)(box, nullptr), kMsgBoxHandled);
  // 250000 is 0x0003D090, sent low byte first, the opposite of the tax request's order.
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{0xB2, 0x10, 0x90, 0xD0, 0x03, 0x00}}));
}

// Each action type of the window sends its own requests on OK (the tax
// change two, one per rate); the withdrawal's type and types outside the
// window's only close the box.
TEST_F(CastleWindowTest, TheActionBoxsOkSendsTheRequestsOfTypesOneToTenAndNothingForOthers) {
  network::CastleState& castle = network::GetCastleState();
  // A gate and a statue exist in the first slots, below their top levels, so the repair and
  // upgrade types have a record to act on.
  castle.gates[0] = Npc(kCastleGateKind, 1, 0, 1000, 1000);
  castle.statues[0] = Npc(kCastleStatueKind, 1, 0, 1000, 1000);
  castle.gateMaxLife = {1000, 2000, 3000, 4000};
  castle.statueMaxLife = {1000, 2000, 3000, 4000};
  struct Case {
    int type;
    size_t requests;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},
                        {7, 1}, {8, 1}, {9, 1}, {10, 2}, {11, 0}, {42, 0}, {-1, 0}};
  for (const Case& c : cases) {
    // The type is cast from a plain number, so values such as 42 and -1, which no action uses, can
    // be tried as well.
    SetCastleConfirmation(static_cast<CastleConfirmation>(c.type));
    ASSERT_TRUE(RaiseCastleActionBox({"line"})) << c.type;
    // Emptied after the box is raised, so the count covers only what OK sends.
    Sent();
    PressBoxOk();
    EXPECT_EQ(OpenBoxCount(), 0u) << "type " << c.type << " closes its box";
    const std::vector<Bytes> sent = SentBodies();
    EXPECT_EQ(sent.size(), c.requests) << "type " << c.type;
    for (const Bytes& body : sent) EXPECT_EQ(body.front(), 0xB2) << "type " << c.type;
  }
}

TEST_F(CastleWindowTest, TheMixTabOpensTheMixWindowInItsCastleMode) {
  ASSERT_NO_FATAL_FAILURE(Open());
  window_->SelectTab(CastleTab::kMix);
  EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), 3);
  EXPECT_TRUE(System().IsVisible(kMixInventoryWindowId));
  // The recipe manager is shared and outlives the window, so the type has to be put back for other
  // tests.
  world::GetMixRecipeMgr().SetMixType(0);
}

TEST(GroupNumberInTextTest, TheFirstOccurrenceOfTheDigitsIsGrouped) {
  // Only the first match is grouped, and the equal number later in the text stays as it is.
  EXPECT_EQ(GroupNumberInText("Custo 4500000 de 4500000", 4500000), "Custo 4.500.000 de 4500000");
  EXPECT_EQ(GroupNumberInText("sem numero", 1000), "sem numero");
  EXPECT_EQ(GroupNumberInText("999", 999), "999");
  // Only the first 256 characters are looked at.
  EXPECT_EQ(GroupNumberInText(std::string(256, ' ') + "1000", 1000), std::string(256, ' ') + "1000");
}

}  // namespace castle_window_test
}  // namespace qx::ui::kittest
