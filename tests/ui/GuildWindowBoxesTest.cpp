// The boxes the guild window raises for the guild master: the alliance break
// and leave notices, the disband and expel confirmations, the office
// withdrawal, the password box and the office box, with their lines and what their buttons
// send or call, clicked as a person clicks them where it matters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "platform/ServiceShortcuts.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/social/EmblemPathBox.h"
#include "ui/social/GuildOfficeBox.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "ui/TextInputBox.h"
#include "ui/TextInputMsgBox.h"
#include "ui/social/GuildSelection.h"
#include "ui/shop/ShopConfirmBoxes.h"

namespace qx::ui::kittest {
namespace guild_window_boxes_test {

using social::GetGuildSelection;
using Bytes = std::vector<uint8_t>;

constexpr int kMember = 5;
constexpr uint8_t kCloseWindow = 0x31, kGuildAssign = 0xE1, kMemberList = 0x52, kUnionKick = 0xEB;

int g_passwordRaises = 0;
constexpr unsigned kChatInputWindowId = 33;

Bytes NameField(const char* name, size_t width) {
  Bytes field(width, 0);
  std::memcpy(field.data(), name, std::strlen(name));
  return field;
}

class GuildWindowBoxesTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    for (int n : {1270, 1271, 1301, 1302, 1315, 1363, 1364, 1365, 1366, 1368, 1369})
      text::SetGlobalText(n, "t" + std::to_string(n));
    text::SetGlobalText(1367, "member %s");
    text::SetGlobalText(1423, "break with %s");
    text::SetGlobalText(1314, "%s becomes %s");
    GetGuildSelection() = social::GuildSelection{};
    std::strncpy(GetGuildSelection().members[kMember].data(), "Caio", 10);
    GetGuildSelection().memberIndex = kMember;
    GetGuildSelection().unionGuildName = "Owls";
    g_passwordRaises = 0;
    social::GetGuildBoxHooks().raiseBreakPassword = [] { ++g_passwordRaises; };
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    social::GetGuildBoxHooks() = social::GuildBoxHooks{};
    GetGuildSelection() = social::GuildSelection{};
    TearDownShopWindows();
  }
  static CNewUIMessageBoxBase* Top() { return CNewUIMessageBoxMng::GetInstance().GetTopBox(); }
  static void Answer(uint32_t event) {
    CNewUIMessageBoxMng::GetInstance().PostMsg(Top(), event);
    for (int i = 0; i < 4 && OpenBoxCount() > 0; ++i) Frame();
  }
  static std::vector<std::string> LinesOf(const CNewUICommonMessageBox& box) {
    std::vector<std::string> lines;
    for (const MsgBoxTextLine& line : box.Lines()) lines.push_back(line.text + (line.font == 1 ? "*" : ""));
    return lines;
  }
};

struct GuildBoxCase {
  const char* name;
  bool (*raise)();
  int type;
  std::vector<std::string> lines;  // "*" marks a bold line
  uint8_t okHead;                  // 0: OK sends nothing
  Bytes okData;
  int passwordRaises;              // by OK
};

template <typename TLayout>
bool RaisePlain() {
  return social::RaiseGuildBox<TLayout>();
}
bool RaiseCancelPosition() {
  return social::RaiseGuildBox<social::CGuildPerson_Cancel_Position_MsgBoxLayout>({"member Caio", "t1368"});
}

TEST_F(GuildWindowBoxesTest, EachBoxShowsItsLinesAndItsOkDoesItsPart) {
  Bytes unionKick = {0x01};
  const Bytes owls = NameField("Owls", 8);
  unionKick.insert(unionKick.end(), owls.begin(), owls.end());
  Bytes withdraw = {3, 0};
  const Bytes caio = NameField("Caio", 10);
  withdraw.insert(withdraw.end(), caio.begin(), caio.end());
  const GuildBoxCase cases[] = {
      {"UnionBreak", RaisePlain<social::CUnionGuild_Break_MsgBoxLayout>, kCommonBoxOkCancel,
       {"break with Owls", "t1369"}, kUnionKick, unionKick, 0},
      {"UnionOut", RaisePlain<social::CUnionGuild_Out_MsgBoxLayout>, kCommonBoxOk, {"t1271*"}, 0, {}, 0},
      {"GuildBreak", RaisePlain<social::CGuildBreakMsgBoxLayout>, kCommonBoxOkCancel,
       {"t1363*", "t1364*", "t1365*", "t1366*"}, 0, {}, 1},
      {"GuildOutPerson", RaisePlain<social::CGuildOutPerson>, kCommonBoxOk, {"t1270*"}, 0, {}, 0},
      {"ExpelMember", RaisePlain<social::CGuildPerson_Get_Out>, kCommonBoxOkCancel, {"member Caio*", "t1369*"}, 0,
       {}, 1},
      {"CancelPosition", RaiseCancelPosition, kCommonBoxOkCancel, {"member Caio", "t1368"}, kGuildAssign, withdraw,
       0},
  };
  for (const GuildBoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_passwordRaises = 0;
    ASSERT_TRUE(c.raise());
    auto* box = dynamic_cast<CNewUICommonMessageBox*>(Top());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetType(), c.type);
    EXPECT_EQ(LinesOf(*box), c.lines);
    Answer(kMsgBoxEventOk);
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_EQ(g_passwordRaises, c.passwordRaises);
    const std::vector<ChatRequest> sent = Sent();
    if (c.okHead == 0) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{c.okHead});
      EXPECT_EQ(sent[0].data, c.okData);
    }
    // Cancel (where there is one) and Esc close without a request.
    for (uint32_t event : {kMsgBoxEventCancel, kMsgBoxEventEscape}) {
      if (event == kMsgBoxEventCancel && c.type == kCommonBoxOk) continue;
      ASSERT_TRUE(c.raise());
      Answer(event);
      EXPECT_EQ(OpenBoxCount(), 0u);
      EXPECT_TRUE(Sent().empty());
    }
  }
}

// A question the server raises in the frame the player pressed Enter (to
// open the chat) is not answered by that Enter: it waits for an Enter
// pressed on it. The guild expel and the trade request alike.
TEST_F(GuildWindowBoxesTest, TheExpelAndTradeQuestionsAnswerOnlyAnEnterPressedWhileShown) {
  struct Case {
    const char* name;
    bool (*raise)();
    int passwordRaises;
    bool sends;
  };
  const Case cases[] = {{"ExpelMember", RaisePlain<social::CGuildPerson_Get_Out>, 1, false},
                        {"TradeRequest", [] { return RaiseTradeRequestBox("Brisa"); }, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_passwordRaises = 0;
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = SDLK_RETURN;
    down.key.keysym.scancode = SDL_SCANCODE_RETURN;
    Deliver({down});
    ASSERT_TRUE(c.raise());  // the answer read before the frame's keys
    Frame();
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    Deliver({up});
    Frame();
    Frame();
    EXPECT_EQ(OpenBoxCount(), 1u) << "the Enter pressed before the box was shown answered it";
    EXPECT_EQ(g_passwordRaises, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(System().IsVisible(kChatInputWindowId)) << "the Enter opened the chat it was pressed for";

    Enter();  // closes the empty chat line
    EXPECT_FALSE(System().IsVisible(kChatInputWindowId));
    EXPECT_EQ(OpenBoxCount(), 1u);
    Enter();
    Frame();  // the OK it posted, then the close
    EXPECT_EQ(OpenBoxCount(), 0u) << "an Enter on the shown box answers it";
    EXPECT_EQ(g_passwordRaises, c.passwordRaises);
    EXPECT_EQ(!Sent().empty(), c.sends);
  }
}

TEST_F(GuildWindowBoxesTest, WithoutAPickedMemberTheExpelBoxIsRefusedAndTheWithdrawalSendsNothing) {
  GetGuildSelection().memberIndex = social::kGuildSelectionNoMember;
  EXPECT_FALSE(RaisePlain<social::CGuildPerson_Get_Out>());
  EXPECT_EQ(OpenBoxCount(), 0u) << "the refused box does not stay behind";
  ASSERT_TRUE(RaiseCancelPosition());
  Answer(kMsgBoxEventOk);
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty());
}

// The password box the disband and expel boxes raise: the password goes out
// with the picked member's name; one the 20-byte field cannot hold is refused
// with the box left open; an empty one, or no member, gets the chat log's
// error line and sends nothing.
TEST_F(GuildWindowBoxesTest, ThePasswordBoxSendsTheMembersNameAndAPasswordThatFitsItsField) {
  constexpr uint8_t kMemberText = 0x53;
  text::SetGlobalText(427, "t427");
  text::SetGlobalText(428, "t428");
  text::SetGlobalText(401, "t401");
  social::GetGuildBoxHooks().raiseBreakPassword = [] { social::RaiseGuildBreakPasswordBox(); };
  ASSERT_TRUE(RaisePlain<social::CGuildBreakMsgBoxLayout>());
  Answer(kMsgBoxEventOk);
  auto* box = dynamic_cast<CNewUITextInputMsgBox*>(Top());
  ASSERT_NE(box, nullptr) << "OK on the disband box asks for the password";
  ASSERT_NE(box->Input(), nullptr);
  EXPECT_EQ(box->Input()->GetWidth(), 100);
  std::vector<std::string> lines;
  for (const MsgBoxTextLine& line : box->Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"t427", "t428"}));
  box->Input()->SetText(std::string(21, 'k').c_str());
  EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), kMsgBoxGoOn);
  EXPECT_TRUE(Sent().empty());
  box->Input()->SetText("segredo");
  EXPECT_EQ(box->FindCallback(kMsgBoxEventEnter)(box, nullptr), kMsgBoxHandled);
  Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kMemberText});
  Bytes expected = NameField("Caio", 10);
  const Bytes password = NameField("segredo", 20);
  expected.insert(expected.end(), password.begin(), password.end());
  EXPECT_EQ(sent[0].data, expected);

  // An empty password, and no member picked: the chat log's error line, no
  // request, the box closes.
  struct Case {
    const char* why;
    const char* typed;
    int member;
  };
  for (const Case& c : {Case{"empty password", "", kMember},
                        Case{"no member", "segredo", social::kGuildSelectionNoMember}}) {
    SCOPED_TRACE(c.why);
    GetGuildSelection().memberIndex = c.member;
    Log().Clear();
    ASSERT_TRUE(social::RaiseGuildBreakPasswordBox());
    box = dynamic_cast<CNewUITextInputMsgBox*>(Top());
    ASSERT_NE(box, nullptr);
    box->Input()->SetText(c.typed);
    EXPECT_EQ(box->FindCallback(kMsgBoxEventOk)(box, nullptr), kMsgBoxHandled);
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ChatTexts(), std::vector<std::string>{"t401|4"});
  }
}

class GuildOfficeBoxTest : public GuildWindowBoxesTest {
 protected:
  static social::CGuild_ToPerson_Position* Office() { return dynamic_cast<social::CGuild_ToPerson_Position*>(Top()); }
  static bool RaiseOffice() {
    std::unique_ptr<social::CGuild_ToPerson_PositionLayout> layout;
    return CreateMessageBox(layout);
  }
  static void ClickButton(int index) { ClickBoxButton(Office()->Button(index)); }
};

TEST_F(GuildOfficeBoxTest, OkAppointsTheChosenOfficeAsNewOrChangedAndAsksForTheList) {
  struct Case {
    const char* name;
    uint8_t status;
    int choose;  // -1: OK at once
    uint8_t request, code;
  };
  for (const Case& c : {Case{"AtOnce", 0, -1, 1, 64}, Case{"SecondOffice", 0, social::kGuildOfficeSecondButton, 1, 32},
                        Case{"BackToFirst", 0x20, social::kGuildOfficeFirstButton, 2, 64},
                        Case{"HoldsAnOffice", 0x40, -1, 2, 64}}) {
    SCOPED_TRACE(c.name);
    GetGuildSelection().memberStatus = c.status;
    ASSERT_TRUE(RaiseOffice());
    ASSERT_NE(Office(), nullptr);
    if (c.choose == social::kGuildOfficeFirstButton) ClickButton(social::kGuildOfficeSecondButton);
    if (c.choose >= 0) ClickButton(c.choose);
    EXPECT_TRUE(Sent().empty()) << "choosing sends nothing";
    ClickButton(social::kGuildOfficeOkButton);
    EXPECT_EQ(OpenBoxCount(), 0u);
    const std::vector<ChatRequest> sent = Sent();
    ASSERT_EQ(Heads(sent), (std::vector<uint8_t>{kCloseWindow, kGuildAssign, kMemberList}));
    Bytes assign = {c.request, c.code};
    const Bytes caio = NameField("Caio", 10);
    assign.insert(assign.end(), caio.begin(), caio.end());
    EXPECT_EQ(sent[1].data, assign);
  }
}

TEST_F(GuildOfficeBoxTest, TheSentenceFollowsTheChoiceAndEscLeavesTheBoxOpen) {
  ASSERT_TRUE(RaiseOffice());
  Office()->Render();
  const auto texts = [] {
    std::vector<std::string> out;
    for (const MsgBoxTextLine& line : Office()->Lines()) out.push_back(line.text);
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"Caio becomes t1301", "t1315"}));
  ClickButton(social::kGuildOfficeSecondButton);
  Office()->Render();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Caio becomes t1302", "t1315"}));
  CNewUIMessageBoxMng::GetInstance().PostMsg(Office(), kMsgBoxEventEscape);
  Frame();
  EXPECT_EQ(OpenBoxCount(), 1u) << "Esc is not bound";
  ClickButton(social::kGuildOfficeCloseButton);
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kCloseWindow});
}

TEST_F(GuildOfficeBoxTest, WithoutAPickedMemberTheBoxShowsNothingAndOkOnlyClosesTheWindow) {
  GetGuildSelection().memberIndex = social::kGuildSelectionNoMember;
  ASSERT_TRUE(RaiseOffice());
  Office()->Render();
  EXPECT_TRUE(Office()->Lines().empty());
  ClickButton(social::kGuildOfficeOkButton);
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kCloseWindow});
}

// The client's file chooser: the path box with the choice's title and kinds
// of file; OK with a typed path chooses it, an empty one or cancel gives up,
// a file dropped on the window answers an open choice and closes its box,
// and a second choice is refused while the box is up.
TEST_F(GuildWindowBoxesTest, ThePathBoxChoosesTheTypedOrDroppedFileAndCancelGivesUp) {
  social::CPathBoxFileChooser& chooser = social::GetPathBoxFileChooser();
  client::platform::FileChoice choice;
  choice.title = "Emblema da guild (será redimensionado para 512x512)";
  choice.filterName = "Imagens (*.jpg;*.jpeg;*.png;*.bmp;*.tga)";
  std::vector<std::string> answers;
  const auto record = [&answers](bool chosen, const std::string& path) {
    answers.push_back((chosen ? "chosen " : "given up ") + path);
  };
  struct Case {
    const char* why;
    const char* typed;
    uint32_t event;
    const char* answer;
  };
  for (const Case& c : {Case{"OK with a path", "pictures/sun.png", kMsgBoxEventOk, "chosen pictures/sun.png"},
                        Case{"Enter with a path", "a.tga", kMsgBoxEventEnter, "chosen a.tga"},
                        Case{"OK with nothing typed", "", kMsgBoxEventOk, "given up "},
                        Case{"cancel", "b.png", kMsgBoxEventCancel, "given up "},
                        Case{"Escape", "b.png", kMsgBoxEventEscape, "given up "}}) {
    SCOPED_TRACE(c.why);
    answers.clear();
    ASSERT_TRUE(chooser.ChooseFile(choice, record));
    auto* box = dynamic_cast<CNewUITextInputMsgBox*>(Top());
    ASSERT_NE(box, nullptr);
    std::vector<std::string> lines;
    for (const MsgBoxTextLine& line : box->Lines()) lines.push_back(line.text);
    // The box wraps its lines at its width: the title first, the kinds of file last.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front().rfind("Emblema da guild", 0), 0u) << lines.front();
    EXPECT_NE(lines.back().find("*.tga)"), std::string::npos) << lines.back();
    EXPECT_FALSE(chooser.ChooseFile(choice, record)) << "one choice at a time";
    box->Input()->SetText(c.typed);
    box->FindCallback(c.event)(box, nullptr);
    Frame();
    EXPECT_EQ(OpenBoxCount(), 0u);
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
  }
  answers.clear();
  ASSERT_TRUE(chooser.ChooseFile(choice, record));
  chooser.FileDropped("/dropped/emblem.png");
  for (int i = 0; i < 4 && OpenBoxCount() > 0; ++i) Frame();
  EXPECT_EQ(OpenBoxCount(), 0u) << "the drop closes the box";
  EXPECT_EQ(answers, std::vector<std::string>{"chosen /dropped/emblem.png"});
  chooser.FileDropped("/dropped/late.png");
  EXPECT_EQ(answers.size(), 1u) << "a drop without an open choice is ignored";
}

// The path typed into the box and Enter reach it as the player types them:
// while its input holds the keyboard the box manager follows the input, so
// Enter chooses the file, and the letters that are game keys stay text.
TEST_F(GuildWindowBoxesTest, ThePathBoxTakesTheTypedPathAndEnterWhileItsInputHoldsTheKeyboard) {
  social::CPathBoxFileChooser& chooser = social::GetPathBoxFileChooser();
  std::vector<std::string> answers;
  ASSERT_TRUE(chooser.ChooseFile(client::platform::FileChoice{},
                                 [&answers](bool chosen, const std::string& path) {
                                   answers.push_back((chosen ? "chosen " : "given up ") + path);
                                 }));
  Frame();
  Type("mail.tga");
  Frame();
  Enter();
  for (int i = 0; i < 4 && OpenBoxCount() > 0; ++i) Frame();
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(answers, std::vector<std::string>{"chosen mail.tga"});
  EXPECT_FALSE(System().IsVisible(13)) << "the typed i is text";
  client::platform::NativeWindow* const owner = CNewUIMessageBoxMng::GetInstance().GetFocusWindow();
  EXPECT_TRUE(owner == nullptr || owner == client::platform::GetMainWindowHandle()) << "the keys follow the game again";
}

}  // namespace guild_window_boxes_test
}  // namespace qx::ui::kittest
