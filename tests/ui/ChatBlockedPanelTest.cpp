// The block list's panel of the chat input line over the window system: the
// toggle that feature byte 17 adds below the classic button row opens it with
// the name line focused, a typed name and Enter block the name (saved, the
// line emptied, no chat sent), a selected name goes with the remove button,
// the names come back after a new start, and the panel's drawing on the
// recording backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "tests/ui/ChatTestSupport.h"
#include "ui/ChatBlockedPanel.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"

namespace qx::ui::kittest {
namespace chat_blocked_panel_test {

using Names = std::vector<std::string>;

class ChatBlockedPanelTest : public ChatFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(gameFolder_.PathOf("Data"));
    SetExtraButtons(0x02);
    text::SetGlobalText(kChatBlockedRemoveText, "Excluir");
    text::SetGlobalText(kChatBlockedTitleText, "Nomes bloqueados");
    ASSERT_NO_FATAL_FAILURE(Load());
  }
  void TearDown() override {
    DiscardBoxes();
    SetExtraButtons(0);
  }
  static void SetExtraButtons(uint8_t bits) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 17] = bits;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  static void DiscardBoxes() {
    CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
    while (!boxes.OpenBoxes().empty()) boxes.DiscardMsgBox(boxes.OpenBoxes().front());
  }
  static std::string TakeBoxText() {
    std::string text;
    for (CNewUIMessageBoxBase* open : CNewUIMessageBoxMng::GetInstance().OpenBoxes())
      if (auto* box = dynamic_cast<CNewUICommonMessageBox*>(open))
        for (const MsgBoxTextLine& line : box->Lines()) text += line.text;
    DiscardBoxes();
    return text;
  }
  static void ClickToggle() { ClickAt(static_cast<float>(Input().X() + 254 + 13), static_cast<float>(Input().Y() + 36)); }
  static ChatBlockedPanel& Panel() { return Input().BlockPanel(); }
  static void ClickRow(int row) {
    CUIListBox& list = Panel().List();
    const int h = list.LineHeight();
    ClickAt(static_cast<float>(list.X() + 20), static_cast<float>(list.Y() + row * h + 7 + h / 2));
  }
  static void ClickRemove() {
    CNewUIButton& b = Panel().RemoveButton();
    ClickAt(b.GetX() + b.GetWidth() / 2, b.GetY() + b.GetHeight() / 2);
  }
  std::string SavedFile() const {
    std::string saved;
    client::ReadDataFileText("Data\\ChatBlocked.txt", saved);
    return saved;
  }
};

TEST_F(ChatBlockedPanelTest, TheToggleOpensThePanelAndATypedNameIsBlockedAndSaved) {
  Enter();
  ASSERT_TRUE(System().IsVisible(kChatInputWindowId));
  EXPECT_EQ(Panel().X(), 150);
  EXPECT_EQ(Panel().Y(), static_cast<int>(client::GetScreenHeight()) - 455);
  ClickToggle();
  ASSERT_TRUE(Input().IsBlockEditorOpen());
  EXPECT_TRUE(Panel().HasFocus()) << "the name line takes the keys";
  EXPECT_TRUE(Input().IsTyping()) << "other windows' hot keys wait while a name is typed";
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  // A name a right click would put in the whisper box goes to the name line.
  Input().SetWhisperTarget("Zed");
  EXPECT_EQ(Panel().InputText(), "Zed");
  Panel().SetInputText("");
  Type("Lobo");
  Enter();
  EXPECT_EQ(Input().BlockList().GetNames(), Names{"Lobo"});
  EXPECT_TRUE(Input().IsBlockedName("Lobo"));
  EXPECT_EQ(Panel().List().GetTexts(), Names{"Lobo"}) << "the panel lists the new name";
  EXPECT_EQ(Panel().InputText(), "") << "the line is emptied";
  EXPECT_EQ(SavedFile(), "\"Lobo\"\n");
  EXPECT_TRUE(Sent().empty()) << "Enter in the name line sends no chat";
  EXPECT_TRUE(System().IsVisible(kChatInputWindowId)) << "the input stays open";
  // A name longer than ten characters keeps its first ten.
  Type("Abcdefghijklm");
  Enter();
  EXPECT_EQ(Input().BlockList().GetNames(), (Names{"Lobo", "Abcdefghij"}));
  // The toggle closes the panel and hands the keys back to the message box.
  ClickToggle();
  EXPECT_FALSE(Input().IsBlockEditorOpen());
  EXPECT_FALSE(Panel().HasFocus());
  EXPECT_TRUE(Input().MessageBox()->HaveFocus());
  EXPECT_EQ(Panel().NameInput()->GetState(), kTextBoxStateHidden);
  // A new start in the same game folder lists the names again.
  CNewUISystem::Destroy();
  CNewUISystem::Create();
  ASSERT_NO_FATAL_FAILURE(Load());
  EXPECT_EQ(Panel().List().GetTexts(), (Names{"Lobo", "Abcdefghij"}));
  EXPECT_TRUE(Input().IsBlockedName("Abcdefghij"));
}

TEST_F(ChatBlockedPanelTest, TheRemoveButtonUnblocksTheSelectedName) {
  ASSERT_TRUE(Input().AddBlockedName("Ana"));
  ASSERT_TRUE(Input().AddBlockedName("Bob"));
  ASSERT_TRUE(Input().AddBlockedName("Cid"));
  Enter();
  ClickToggle();
  ASSERT_TRUE(Input().IsBlockEditorOpen());
  EXPECT_EQ(Panel().List().GetTexts(), (Names{"Ana", "Bob", "Cid"})) << "names blocked elsewhere are listed";
  // Nothing selected: the list says so and nothing changes.
  ClickRemove();
  EXPECT_EQ(TakeBoxText(), text::GetGlobalText(kListBoxNoSelectionText));
  EXPECT_EQ(Input().BlockList().GetNames(), (Names{"Ana", "Bob", "Cid"}));
  ClickRow(1);
  EXPECT_EQ(Panel().List().Selected(), 1);
  ClickRemove();
  EXPECT_EQ(Input().BlockList().GetNames(), (Names{"Ana", "Cid"}));
  EXPECT_EQ(Panel().List().GetTexts(), (Names{"Ana", "Cid"}));
  EXPECT_FALSE(Input().IsBlockedName("Bob"));
  EXPECT_EQ(SavedFile(), "\"Ana\"\n\"Cid\"\n");
  EXPECT_TRUE(System().IsVisible(kChatInputWindowId)) << "a click on the panel is the panel's";
  // Escape closes the input and its panel with it.
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(System().IsVisible(kChatInputWindowId));
  EXPECT_FALSE(Input().IsBlockEditorOpen());
  // The next opening starts with the panel closed.
  Enter();
  EXPECT_FALSE(Input().IsBlockEditorOpen());
}

// The toggle stands at x + 254 with its bit, in the classic row and at the
// right end of the wide layout's strip alike.
TEST_F(ChatBlockedPanelTest, TheToggleIsThereOnlyWithItsBit) {
  struct Case {
    const char* name;
    int layout;
    uint8_t bits;
    bool opens;
  };
  const Case cases[] = {{"bit 0 alone gives a button without action", 0, 0x01, false},
                        {"no extra buttons", 0, 0x00, false},
                        {"the wide layout's strip without the bit", 6, 0x00, false},
                        {"the wide layout's strip with it", 6, 0x02, true}};
  for (const Case& c : cases) {
    SetLayout(c.layout);
    SetExtraButtons(c.bits);
    Enter();
    ASSERT_TRUE(System().IsVisible(kChatInputWindowId)) << c.name;
    ClickToggle();
    EXPECT_EQ(Input().IsBlockEditorOpen(), c.opens) << c.name;
    Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  }
  // With both bits the toggle is the first button and the other sits to its left.
  SetLayout(0);
  SetExtraButtons(0x03);
  Enter();
  ClickAt(static_cast<float>(Input().X() + 227 + 13), static_cast<float>(Input().Y() + 36));
  EXPECT_FALSE(Input().IsBlockEditorOpen()) << "the second button does nothing";
  ClickToggle();
  EXPECT_TRUE(Input().IsBlockEditorOpen());
}

TEST_F(ChatBlockedPanelTest, ThePanelDrawsItsPartsAndTakesTheMouseOverIt) {
  ASSERT_TRUE(Input().AddBlockedName("Ana"));
  Enter();
  ClickToggle();
  ASSERT_TRUE(Input().IsBlockEditorOpen());
  const float x = static_cast<float>(Panel().X());
  const float y = static_cast<float>(Panel().Y());
  draw.calls.clear();
  text.calls.clear();
  System().Render();
  const auto drawn = [&](int32_t texture, float dx, float dy, float w, float h) {
    for (const DrawCall& c : draw.calls)
      if (c.kind == "bitmap" && c.texture == texture && c.x == x + dx && c.y == y + dy && c.w == w && c.h == h)
        return true;
    return false;
  };
  EXPECT_TRUE(drawn(kChatBlockedInputTexture, 40, 50, 100, 18)) << "the name line's back";
  EXPECT_TRUE(drawn(kChatBlockedMarkTexture, 20, 35, 8, 8)) << "the title's mark";
  const auto written = [&](const std::string& what) -> const TextCall* {
    for (const TextCall& c : text.calls)
      if (c.text == what) return &c;
    return nullptr;
  };
  const TextCall* title = written("Nomes bloqueados");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, static_cast<int>(x) + 32);
  EXPECT_EQ(title->y, static_cast<int>(y) + 35);
  EXPECT_EQ(title->font, kKitFontBold);
  EXPECT_EQ(title->textColor, 0xFF19BDFFu);
  const TextCall* listed = written("Ana");
  ASSERT_NE(listed, nullptr) << "the listed name";
  EXPECT_EQ(listed->x, static_cast<int>(x) + 30);
  EXPECT_EQ(listed->y, static_cast<int>(y) + 75 + 7);
  // Inside the panel the mouse is the panel's; outside it falls through.
  MoveMouse(x + 100, y + 20);
  EXPECT_FALSE(Input().UpdateMouseEvent());
  MoveMouse(x + 300, y - 100);
  EXPECT_TRUE(Input().UpdateMouseEvent());
}

}  // namespace chat_blocked_panel_test
}  // namespace qx::ui::kittest
