// The gift dialogs over the real message-box manager: the typed recipient
// and message follow the focus that Tab and a click move, an empty name and the hero's
// own name give the common dialog's refusals, and a valid recipient leads
// to the confirmation whose OK sends one gift request with the name and
// message zero-padded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "text/GlobalText.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"
#include "ui/ingameshop/MsgBoxIGSSendGift.h"

namespace qx::ui::kittest {
namespace shop_gift_dialog_test {

class ShopGiftDialogTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    for (auto [n, t] : {std::pair{3028, "Aviso"}, {3031, "Sem nome"}, {3032, "Para si"}}) text::SetGlobalText(n, t);
    SetShopBalances(1000, 0, 0);
    InstallShopRowCutter();
    Sent();
  }
  void TearDown() override {
    InstallShopRowCutter(false);
    DiscardBoxes();
    network::CInGameShopSystem::Instance().Reset();
    TearDownShopWindows();
  }
  static ShopOffer Sword() {
    ShopOffer offer;
    offer.itemType = 0;
    offer.packageId = 1001;
    offer.categoryId = 11;
    offer.currencyCode = 508;
    offer.itemName = "Espada do Vale";
    offer.priceText = "300 Cash";
    offer.periodText = "30 dias";
    return offer;
  }
  // The gift dialog with the name (and the message after Tab) typed.
  CMsgBoxIGSSendGift* Typed(const std::string& name, const std::string& message) {
    EXPECT_TRUE(ShowShopSendGift(Sword()));
    CMsgBoxIGSSendGift* gift = Top<CMsgBoxIGSSendGift>();
    if (gift == nullptr) return nullptr;
    Frame();
    if (!name.empty()) Type(name);
    Frame();
    Press(SDLK_TAB, SDL_SCANCODE_TAB);
    if (!message.empty()) Type(message);
    Frame();
    return gift;
  }
};

TEST_F(ShopGiftDialogTest, TheNameAndMessageFollowTheFocusAndAreChecked) {
  struct Case {
    const char* name;
    std::string recipient;
    const char* refusal;  // null: the confirmation follows
  } cases[] = {
      {"an empty name", "", " Sem nome"},
      {"the hero's own name", "Ana", " Para si"},
      {"the hero's name in other letters is someone else", "ana", nullptr},
  };
  for (const Case& c : cases) {
    CMsgBoxIGSSendGift* gift = Typed(c.recipient, "Oi");
    ASSERT_NE(gift, nullptr) << c.name;
    EXPECT_EQ(gift->RecipientName(), c.recipient) << c.name;
    EXPECT_EQ(gift->Message(), "Oi") << c.name << ": Tab gave the message the focus";
    ClickBoxButton(gift->OkButton());
    if (c.refusal != nullptr) {
      ASSERT_NE(Top<CMsgBoxIGSCommon>(), nullptr) << c.name;
      EXPECT_EQ(Top<CMsgBoxIGSCommon>()->Rows(), std::vector<std::string>{c.refusal}) << c.name;
    } else {
      ASSERT_NE(Top<CMsgBoxIGSSendGiftConfirm>(), nullptr) << c.name;
      EXPECT_EQ(Top<CMsgBoxIGSSendGiftConfirm>()->RecipientName(), "ana");
    }
    EXPECT_TRUE(Sent().empty()) << c.name;
    DiscardBoxes();
    Frame();
  }
}

// The hint under the message's box stands clear of the box (and its panel,
// three units round the input) and of the buttons under it, with a line as
// high as the sample's normal face.
TEST_F(ShopGiftDialogTest, TheStorageHintStandsBetweenTheMessageBoxAndTheButtons) {
  ASSERT_TRUE(ShowShopSendGift(Sword()));
  CMsgBoxIGSSendGift* gift = Top<CMsgBoxIGSSendGift>();
  ASSERT_NE(gift, nullptr);
  text.lineHeight = 16;
  text.calls.clear();
  gift->Render();
  const auto hint = std::find_if(text.calls.begin(), text.calls.end(),
                                 [](const TextCall& call) { return call.text.find("Meu Baú") != std::string::npos; });
  ASSERT_NE(hint, text.calls.end());
  const CUITextInputBox& message = *gift->MessageInput();
  EXPECT_GE(hint->y, message.GetY() + message.GetHeight() + 3) << "under the message's panel";
  for (CNewUIMessageBoxButton* button : {&gift->OkButton(), &gift->CancelButton()}) {
    EXPECT_LE(static_cast<float>(hint->y + text.lineHeight), button->Y()) << "over the buttons";
  }
}

// A click on an input gives it the keyboard, so what is typed next lands in
// the input clicked; the letters that are hot keys
// ("i" the inventory, "b" the kill log) stay text.
TEST_F(ShopGiftDialogTest, AClickMovesTheFocusToTheInputItLandsOn) {
  ASSERT_TRUE(ShowShopSendGift(Sword()));
  CMsgBoxIGSSendGift* gift = Top<CMsgBoxIGSSendGift>();
  ASSERT_NE(gift, nullptr);
  const auto click = [](const CUITextInputBox& input) {
    MoveMouse(static_cast<float>(input.GetX() + 20), static_cast<float>(input.GetY() + input.GetHeight() / 2));
    for (bool down : {false, true, false}) {
      client::LeftButtonDown = down ? 1 : 0;
      MouseFrame(down);
    }
  };
  Frame();
  Type("Brisa");
  Frame();
  click(*gift->MessageInput());
  EXPECT_TRUE(gift->MessageInput()->HaveFocus());
  EXPECT_FALSE(gift->NameInput()->HaveFocus());
  Type("oi bi");
  Frame();
  EXPECT_EQ(gift->RecipientName(), "Brisa");
  EXPECT_EQ(gift->Message(), "oi bi");
  EXPECT_FALSE(System().IsVisible(13)) << "the typed i is text";

  click(*gift->NameInput());
  EXPECT_TRUE(gift->NameInput()->HaveFocus());
  EXPECT_FALSE(gift->MessageInput()->HaveFocus());
}

TEST_F(ShopGiftDialogTest, TheConfirmationSendsOneGiftWithPaddedNameAndMessage) {
  CMsgBoxIGSSendGift* gift = Typed("Bia", "Feliz dia");
  ASSERT_NE(gift, nullptr);
  ClickBoxButton(gift->OkButton());
  CMsgBoxIGSSendGiftConfirm* confirm = Top<CMsgBoxIGSSendGiftConfirm>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->Height(), 244);
  sounds.Clear();
  ClickBoxButton(confirm->OkButton());
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const ChatBytes& d = sent[0].data;
  ASSERT_EQ(d.size(), 234u);
  EXPECT_EQ(d[0], 0x04);
  EXPECT_EQ(d[1], 0xE9) << "package 1001";
  EXPECT_EQ(d[13] | d[14] | d[15] | d[16], 0) << "the zero word";
  EXPECT_EQ(std::string(d.begin() + 24, d.begin() + 34), std::string("Bia\0\0\0\0\0\0\0", 10));
  EXPECT_EQ(std::string(d.begin() + 34, d.begin() + 43), "Feliz dia");
  EXPECT_EQ(d[43], 0) << "the message is zero-padded";
  EXPECT_EQ(d.back(), 0);
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  EXPECT_EQ(OpenBoxCount(), 0u);
}

TEST_F(ShopGiftDialogTest, TheMessageLineShowsFortyCharacters) {
  EXPECT_EQ(ShopGiftMessageLine(""), "(sem mensagem)");
  EXPECT_EQ(ShopGiftMessageLine(std::string(40, 'a')), "\xE2\x80\x9C" + std::string(40, 'a') + "\xE2\x80\x9D");
  EXPECT_EQ(ShopGiftMessageLine(std::string(41, 'a')), "\xE2\x80\x9C" + std::string(40, 'a') + "...\xE2\x80\x9D");
}

}  // namespace shop_gift_dialog_test
}  // namespace qx::ui::kittest
