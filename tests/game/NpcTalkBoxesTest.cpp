// The boxes an NPC's talk answer (head 0x30) raises through the game's NPC
// answer service, clicked as a person clicks them: the trainer's menu and
// its pet recovery box, Delgardo's menu, the Elpis guide, the stat-reset
// box and the Osbourne notice; which window, mix type or request each
// button leaves, and what they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "game/NpcAnswerService.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/NpcAnswerServices.h"
#include "platform/VirtualKeys.h"
#include "tools/writers/PeerFrames.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextRowWrap.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/mix/MixMenuMsgBoxes.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/npc/EventCoinNpcBoxes.h"
#include "ui/npc/MixGuideStatResetBoxes.h"
#include "ui/npc/PetRecovery.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::game {
namespace npc_talk_boxes_test {

using ui::kittest::ChatRequest;

constexpr uint8_t kTalkAnswer = 0x30;
// Heads of the requests the boxes send. Two of them end a talk: the trainer's boxes leave with
// kCloseWindow, the Elpis and Delgardo boxes with kMixExit.
constexpr uint8_t kCloseWindow = 0x31, kRepair = 0x34, kMixExit = 0x87, kResetPoints = 0xF2;
// The kind byte of the talk answer, which picks the box to raise.
constexpr int kTrainerKind = 7, kElpisKind = 0x11, kOsbourneKind = 0x12, kResetKind = 0x19, kDelgardoKind = 32;
constexpr unsigned kCoinRegisterWindow = 60, kCoinExchangeWindow = 61;

// Raises boxes by feeding a talk answer to the packet dispatcher, so a test covers the whole way
// from the received byte to the box, and then checks what a click leaves behind: a window, a mix
// type, requests or chat lines.
class NpcTalkBoxesTest : public ui::kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    // A fatal failure inside the helper returns from the helper alone; this wrapper stops SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    network::SetNpcAnswerServices(&npcAnswers_);
    network::SetGamePacketHandler(nullptr);
    // Each text reads as its own number ("t1227"), so an expected string tells which text id was
    // drawn.
    for (int id : {1227, 1202, 1203, 1204, 1205, 1228, 1229, 1230, 1187, 1214, 1890, 1891, 1892, 2206, 2074, 2198,
                   2199, 2201, 2202, 2203, 1883, 1884, 1885, 1886, 2223, 2224})
      text::SetGlobalText(id, "t" + std::to_string(id));
    // This text is a format: the trainer's menu puts the hero's name into it, and without the %s
    // the name would not show.
    text::SetGlobalText(1203, "Ola %s");
    // 27 characters, long enough to need a second row in the wrap test.
    text::SetGlobalText(2198, "Primeira explicacao do guia");
    // Sent() hands over the requests so far and empties the list, so requests from the setup do
    // not count in a test.
    Sent();
  }
  // Open boxes go first, while the services they were raised through are still in place. The
  // service pointer is cleared before npcAnswers_ is destroyed, and the mix type is reset because
  // its manager outlives the test.
  void TearDown() override {
    DiscardBoxes();
    network::SetNpcAnswerServices(nullptr);
    world::GetMixRecipeMgr().SetMixType(0);
    TearDownShopWindows();
  }
  // Builds a C1 frame whose only payload byte is the kind and dispatches it as if it had just been
  // received.
  static void Talk(int kind) {
    const test::Bytes frame = test::MakeC1Frame(kTalkAnswer, {static_cast<uint8_t>(kind)});
    network::DispatchGamePacket(kTalkAnswer, frame.data(), static_cast<int>(frame.size()), false);
  }
  static ui::CNewUIMessageBoxBase* Top() { return ui::CNewUIMessageBoxMng::GetInstance().GetTopBox(); }
  template <typename TBox>
  static TBox* TopAs() {
    // Gives nullptr both when no box is open and when the top box is of another type, so one check
    // covers both.
    return dynamic_cast<TBox*>(Top());
  }
  static void Click(const ui::CNewUIMessageBoxButton& button) { ClickBoxButton(button); }
  static void PressEscape() {
    // Pressed on the box the last frame drew: a box answers the keys pressed once shown.
    ui::CNewUIMessageBoxMng::GetInstance().Render();
    // One frame with the key down is the press. The frames with the key up let the release be
    // seen, so a later PressEscape counts as a new press.
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), true);
    Frame();
    client::GetInputState().SetKey(static_cast<int>(client::platform::VK_ESCAPE), false);
    Frame();
    Frame();
  }
  // Draws the box once and lists its texts in drawing order as "text@y", with y counted from the
  // top of the box, so expectations hold wherever the box stands.
  std::vector<std::string> DrawnTexts(ui::CNewUIMessageBoxBase& box) {
    text.calls.clear();
    box.Render();
    std::vector<std::string> texts;
    for (const ui::kittest::TextCall& call : text.calls)
      texts.push_back(call.text + "@" + std::to_string(call.y - box.Y()));
    return texts;
  }

  // The click sounds played since the last clear.
  long Clicks() const {
    const std::vector<int> ids = sounds.Ids();
    return std::count(ids.begin(), ids.end(), 25);
  }

  NpcAnswerService npcAnswers_;
};

TEST_F(NpcTalkBoxesTest, EachNpcWindowKindRaisesItsBox) {
  struct Case {
    int kind;
    const char* box;
  };
  for (const Case& c : {Case{kTrainerKind, "trainer"}, Case{kDelgardoKind, "delgardo"}, Case{kElpisKind, "elpis"},
                        Case{kResetKind, "reset"}, Case{kOsbourneKind, "osbourne"}}) {
    SCOPED_TRACE(c.box);
    Talk(c.kind);
    ASSERT_EQ(OpenBoxCount(), 1u);
    // The copy makes the comparisons below compare characters; == on two const char* would compare
    // addresses.
    const std::string box = c.box;
    if (box == "trainer" || box == "delgardo") {
      ASSERT_NE(TopAs<ui::CMixMenuMsgBox>(), nullptr);
      EXPECT_EQ(TopAs<ui::CMixMenuMsgBox>()->Menu(), box == "trainer" ? ui::MixMenu::kTrainer : ui::MixMenu::kDelgardo);
      EXPECT_EQ(Top()->Height(), 222);
    } else if (box == "elpis") {
      ASSERT_NE(TopAs<ui::CElpisMsgBox>(), nullptr);
      EXPECT_EQ(Top()->Height(), 297);
    } else if (box == "reset") {
      ASSERT_NE(TopAs<ui::CResetCharacterPointMsgBox>(), nullptr);
      EXPECT_EQ(Top()->Height(), 222);
    } else {
      // Osbourne has no box class of his own: the notice is the common OK box with three lines,
      // the middle one a single space that leaves a blank row.
      auto* common = TopAs<ui::CNewUICommonMessageBox>();
      ASSERT_NE(common, nullptr);
      EXPECT_EQ(common->GetType(), ui::kCommonBoxOk);
      ASSERT_EQ(common->Lines().size(), 3u);
      EXPECT_EQ(common->Lines()[0].text, "t2223");
      EXPECT_EQ(common->Lines()[0].color, 0xFF0000FFu);
      EXPECT_EQ(common->Lines()[0].font, 1);
      EXPECT_EQ(common->Lines()[1].text, " ");
      EXPECT_EQ(common->Lines()[2].text, "t2224");
      EXPECT_EQ(common->Lines()[2].color, 0xFF67BFDFu);
    }
    // Without this the next kind would find two boxes open and fail the count above.
    DiscardBoxes();
  }
}

TEST_F(NpcTalkBoxesTest, EscapeOnTheOsbourneBoxOpensTheMixInItsType) {
  Talk(kOsbourneKind);
  ASSERT_EQ(OpenBoxCount(), 1u);
  // Escape stands for the OK button here, so the box closes and the mix window opens with the type
  // already set.
  PressEscape();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), ui::kOsbourneMixType);
  EXPECT_TRUE(System().IsVisible(ui::kMixInventoryWindowId));
}

TEST_F(NpcTalkBoxesTest, TheElpisButtonsShowTheirTextsInsideTheBoxUntilTheMixOrTheCloseEndsIt) {
  Talk(kElpisKind);
  ui::CElpisMsgBox* box = TopAs<ui::CElpisMsgBox>();
  ASSERT_NE(box, nullptr);
  // Entry 0 is skipped; the explanation is the second text drawn, 43 units below the top of the
  // box.
  EXPECT_EQ(DrawnTexts(*box)[1], "t2074@43") << "the introduction until a button is chosen";
  sounds.Clear();
  // The same button pressed twice shows the same text and still clicks both times, so a repeated
  // choice is not ignored.
  for (int press = 0; press < 2; ++press) Click(box->GetButton(0));
  ASSERT_EQ(Top(), box) << "an explanation keeps the box";
  EXPECT_EQ(box->ShownText(), ui::kElpisEventFirstText);
  EXPECT_EQ(Clicks(), 2) << "a click each time";
  // Rows of 170 / 8 characters in the fake cutter: the text takes two rows, 18 units apart.
  ui::SetTextRowCutter([](const char* source, char* rows, int width, int maxRows, int rowSize) {
    // Cuts by count, not at spaces: 170 / 8 gives 21 characters a row, so the 27 characters become
    // "Primeira explicacao d" and "o guia". Row n is written at n * rowSize, and the return value
    // is the number of rows filled.
    const std::string all(source);
    const size_t per = static_cast<size_t>(width / 8);
    int count = 0;
    for (size_t at = 0; at < all.size() && count < maxRows; at += per, ++count)
      std::snprintf(rows + static_cast<size_t>(count) * rowSize, static_cast<size_t>(rowSize), "%s",
                    all.substr(at, per).c_str());
    return count;
  });
  const std::vector<std::string> texts = DrawnTexts(*box);
  // The cutter is a global hook, so it is taken out as soon as the texts are drawn and before any
  // check.
  ui::SetTextRowCutter(nullptr);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 3),
            (std::vector<std::string>{"Primeira explicacao d@43", "o guia@61"}));
  Click(box->GetButton(1));
  EXPECT_EQ(box->ShownText(), ui::kElpisEventSecondText);
  // Escape is the close button: the box goes and the NPC's talk ends.
  PressEscape();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit});

  Talk(kElpisKind);
  // Escape ended the first box, so the old pointer must not be used again; the new talk has raised
  // another box.
  box = TopAs<ui::CElpisMsgBox>();
  ASSERT_NE(box, nullptr);
  Click(box->GetButton(2));
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), ui::kElpisMixType);
  EXPECT_TRUE(System().IsVisible(ui::kMixInventoryWindowId));
  // Hiding the mix window may itself leave requests, so they are taken out before the close button
  // is checked.
  System().Hide(ui::kMixInventoryWindowId);
  Sent();

  Talk(kElpisKind);
  ASSERT_NE(TopAs<ui::CElpisMsgBox>(), nullptr);
  Click(TopAs<ui::CElpisMsgBox>()->GetButton(3));
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit}) << "the close button ends the NPC's talk";
}

// The look changes the size of the buttons and with it the place of the close button, while the
// rows keep their spacing. The close button's distance from the bottom is the button height plus
// 20: 29 + 20 = 49 and 26 + 20 = 46.
TEST_F(NpcTalkBoxesTest, TheGuideBoxesButtonsFollowTheSkin) {
  struct Case {
    int look;
    float width, height, closeFromBottom;
  };
  for (const Case& c : {Case{0, 128, 29, 49}, Case{2, 120, 26, 46}}) {
    SCOPED_TRACE(c.look);
    const int look = c.look;
    // The lambda keeps its own copy of the look, because the boxes ask for it later, when they are
    // laid out.
    ui::GetKitNeighbourHooks().hudLook = [look] { return look; };
    Talk(kElpisKind);
    const ui::CElpisMsgBox* elpis = TopAs<ui::CElpisMsgBox>();
    ASSERT_NE(elpis, nullptr);
    for (int i = 0; i < 3; ++i) {
      const ui::CNewUIMessageBoxButton& b = elpis->GetButton(i);
      EXPECT_FLOAT_EQ(b.Width(), c.width);
      EXPECT_FLOAT_EQ(b.Height(), c.height);
      // The centre stays 115 units from the box's left edge: a button 128 wide starts at 51, one
      // 120 wide at 55.
      EXPECT_FLOAT_EQ(b.X() + b.Width() / 2, static_cast<float>(elpis->X() + 115)) << "centred";
      EXPECT_FLOAT_EQ(b.Y(), static_cast<float>(elpis->Y() + 145 + 30 * i));
    }
    const ui::CNewUIMessageBoxButton& close = elpis->GetButton(3);
    EXPECT_FLOAT_EQ(close.Width(), 64);
    // With the box 297 high, the close button lies at 248 in look 0 and at 251 in look 2.
    EXPECT_FLOAT_EQ(close.Y(), static_cast<float>(elpis->Y() + elpis->Height()) - c.closeFromBottom);
    DiscardBoxes();

    Talk(kResetKind);
    const ui::CResetCharacterPointMsgBox* reset = TopAs<ui::CResetCharacterPointMsgBox>();
    ASSERT_NE(reset, nullptr);
    EXPECT_FLOAT_EQ(reset->GetButton(0).Y(), static_cast<float>(reset->Y() + 105));
    EXPECT_FLOAT_EQ(reset->GetButton(0).Width(), c.width);
    EXPECT_FLOAT_EQ(reset->GetButton(1).Y(), static_cast<float>(reset->Y() + reset->Height()) - c.closeFromBottom);
    DiscardBoxes();
  }
}

TEST_F(NpcTalkBoxesTest, TheStatResetIsAskedOnlyWithNothingWornAndTheBoxClosesEitherWay) {
  struct Case {
    const char* name;
    int slot;  // -1 nothing worn
  };
  for (const Case& c : {Case{"a ring", 10}, Case{"a helm", 2}, Case{"the last slot", 21}, Case{"nothing", -1}}) {
    SCOPED_TRACE(c.name);
    // All slots are emptied first, so the slot of this case is the one thing that can stand in the
    // way of the reset.
    for (assets::ITEM& item : hero_.equipment) item.Type = -1;
    // The same item type goes into whatever slot the case names, even the helm's: what counts is
    // that the slot is filled, not what it holds.
    if (c.slot >= 0) hero_.equipment[c.slot].Type = 13 * 512 + 8;
    Log().Clear();
    Talk(kResetKind);
    ui::CResetCharacterPointMsgBox* box = TopAs<ui::CResetCharacterPointMsgBox>();
    ASSERT_NE(box, nullptr);
    // Escape is the close button; the box comes again for its reset button.
    PressEscape();
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_TRUE(Sent().empty());
    Talk(kResetKind);
    box = TopAs<ui::CResetCharacterPointMsgBox>();
    ASSERT_NE(box, nullptr);
    Click(box->GetButton(0));
    EXPECT_EQ(OpenBoxCount(), 0u);
    const std::vector<ChatRequest> sent = Sent();
    // With something worn, the reset button closes the box, writes text 1883 to the chat and sends
    // nothing; with nothing worn, the request goes out and the chat stays empty.
    if (c.slot >= 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(ChatTexts(), std::vector<std::string>{"t1883|4"});
    } else {
      EXPECT_EQ(Heads(sent), std::vector<uint8_t>{kResetPoints});
      EXPECT_TRUE(ChatTexts().empty());
    }
  }
  // The last case left the hero with nothing worn, so the reset button would send its request now.
  // The empty list therefore shows that the close button itself asks for nothing.
  Talk(kResetKind);
  Click(TopAs<ui::CResetCharacterPointMsgBox>()->GetButton(1));
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty()) << "the close button sends nothing";
}

TEST_F(NpcTalkBoxesTest, TheTrainersMenuLeadsToThePetRecoveryOrItsMixAndItsCloseEndsTheTalk) {
  Talk(kTrainerKind);
  ASSERT_NE(TopAs<ui::CMixMenuMsgBox>(), nullptr);
  const std::vector<std::string> texts = DrawnTexts(*Top());
  // The hero's name replaces the %s of text 1203 in the third line, 18 units below the second.
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
            (std::vector<std::string>{"t1227@10", "t1202@43", "Ola " + std::string(hero_.name) + "@61"}));
  Click(TopAs<ui::CMixMenuMsgBox>()->GetButton(0));
  // Still one box: the recovery box takes the menu's place and does not stack on it.
  ASSERT_EQ(OpenBoxCount(), 1u);
  ASSERT_NE(TopAs<ui::CMixMenuMsgBox>(), nullptr);
  EXPECT_EQ(TopAs<ui::CMixMenuMsgBox>()->Menu(), ui::MixMenu::kTrainerRecover);
  EXPECT_TRUE(Sent().empty()) << "the recovery box asks first";
  DiscardBoxes();

  Talk(kTrainerKind);
  Click(TopAs<ui::CMixMenuMsgBox>()->GetButton(1));
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), 4);
  EXPECT_TRUE(System().IsVisible(ui::kMixInventoryWindowId));
  System().Hide(ui::kMixInventoryWindowId);
  // Clears what opening and hiding the mix window sent, so that the close button's request stands
  // alone below.
  Sent();

  Talk(kTrainerKind);
  Click(TopAs<ui::CMixMenuMsgBox>()->GetButton(2));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kCloseWindow});
}

TEST_F(NpcTalkBoxesTest, ThePetRecoveryRepairsThePetTheHeroHasAndEndsTheTalkEitherWay) {
  // Equipment slot 8 holds the pet, and the repair request checked below carries this slot number.
  hero_.equipment[8].Type = 13 * 512 + 4;  // the pet; no mount at position 1
  hero_.SetGold(1000);
  // A fixed price of 250 is well within the 1000 gold, so neither price nor gold can be the cause
  // of the mount's -1: there is simply no mount to recover.
  ui::SetPetRepairPriceHook([](const assets::ITEM&, int, int) { return int64_t{250}; });
  std::string status;
  EXPECT_EQ(ui::GetPetRecoverStatus(ui::kPetRecoverMount, status), -1);
  EXPECT_EQ(status, "t1229");
  // With the fixed price gone, the pet reads as needing no recovery (t1230) when the box is drawn
  // below.
  ui::SetPetRepairPriceHook(nullptr);

  struct Case {
    const char* name;
    int button;  // the click order: the mount's first
    std::vector<uint8_t> heads;
  };
  for (const Case& c : {Case{"the pet", 1, {kRepair, kCloseWindow}}, Case{"no mount", 0, {kCloseWindow}}}) {
    SCOPED_TRACE(c.name);
    // Raised directly and not through the trainer's menu, since the step between the two boxes has
    // its own test.
    ASSERT_TRUE(ui::RaiseMixMenuBox(ui::MixMenu::kTrainerRecover));
    ui::CMixMenuMsgBox* box = TopAs<ui::CMixMenuMsgBox>();
    const std::vector<std::string> texts = DrawnTexts(*box);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "t1230@100"), texts.end()) << "the pet needs no recovery";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "t1229@150"), texts.end()) << "there is no mount";
    // The pet's button sends the repair and then the end of the talk, even though the pet reads as
    // needing no recovery. The mount's button has nothing to repair and sends the end of the talk
    // alone.
    Click(box->GetButton(c.button));
    EXPECT_EQ(OpenBoxCount(), 0u);
    const std::vector<ChatRequest> sent = Sent();
    EXPECT_EQ(Heads(sent), c.heads);
    if (c.heads.size() == 2) {
      EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{8, 0}));
    }
  }
}

TEST_F(NpcTalkBoxesTest, DelgardosButtonsOpenTheCoinWindowsAndOnlyTheFirstClicks) {
  struct Case {
    int button;
    unsigned window;
    long clicks;
  };
  for (const Case& c : {Case{0, kCoinRegisterWindow, 1}, Case{1, kCoinExchangeWindow, 0}}) {
    SCOPED_TRACE(c.button);
    Talk(kDelgardoKind);
    ASSERT_NE(TopAs<ui::CMixMenuMsgBox>(), nullptr);
    // Cleared after the box is up, so the count holds nothing but sounds from the button press.
    sounds.Clear();
    Click(TopAs<ui::CMixMenuMsgBox>()->GetButton(c.button));
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_TRUE(System().IsVisible(c.window));
    EXPECT_EQ(Clicks(), c.clicks);
    // Opening a coin window sends no request at all, so unlike the close button below it does not
    // end the NPC's talk.
    EXPECT_TRUE(Sent().empty());
    // Hidden so that the next button starts without a coin window already open.
    System().Hide(c.window);
  }
  Talk(kDelgardoKind);
  Click(TopAs<ui::CMixMenuMsgBox>()->GetButton(2));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit});
}

}  // namespace npc_talk_boxes_test
}  // namespace qx::game
