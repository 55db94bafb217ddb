// The chat input line (window 33) over the window system: Enter opens it,
// text typed as SDL events fills it, Enter sends it through the game link
// (kept by a memory socket and read as the server reads it), with the input
// modes' prefixes, whispers, the move command, the word filter, the two
// histories, the line classes and the hot keys with their sounds.
#include <gtest/gtest.h>

#include <functional>

#include "assets/GameDataTables.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/ui/ChatTestSupport.h"

namespace qx::ui::kittest {
namespace chat_input_box_test {

class ChatInputBoxTest : public ChatFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Load());
    sounds.Clear();
  }
  // Opens the input, types the text, sends it; the requests that left.
  std::vector<ChatRequest> Say(const std::string& utf8, const std::function<void()>& onOpenLine = {}) {
    Enter();
    EXPECT_TRUE(System().IsVisible(kChatInputWindowId)) << "Enter opens the input";
    if (onOpenLine) onOpenLine();
    Type(utf8);
    Enter();
    EXPECT_FALSE(System().IsVisible(kChatInputWindowId)) << "sending closes it";
    // The flood counter of the chat senders would hold a repeated line back.
    for (int i = 0; i < network::kChatFloodRestart + 1; ++i) network::TickChatFloodCounter();
    return Sent();
  }
};

TEST_F(ChatInputBoxTest, EnterOpensTheInputAndATypedLineGoesOutAsChat) {
  EXPECT_EQ(System().GetStubWindow(kChatInputWindowId), nullptr) << "no stand-in any more";
  EXPECT_EQ(System().GetWindow(kChatInputWindowId), &Input());
  EXPECT_FALSE(System().IsVisible(kChatInputWindowId));
  const std::vector<ChatRequest> sent = Say("hello there");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, network::kChatRequestHead);
  EXPECT_EQ(NameOf(sent[0]), "Ana");
  EXPECT_EQ(TextOf(sent[0]), "hello there");
  ASSERT_EQ(Input().MessageHistory().size(), 1u);
  EXPECT_EQ(Input().MessageHistory()[0], u"hello there");
}

// The log tells when the input takes typing and when it lets go (what a
// driver of the running client waits on); the closing step the window system
// runs for a hidden input writes nothing.
TEST_F(ChatInputBoxTest, TheLogTellsWhenTheInputOpensAndCloses) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  System().Hide(kChatInputWindowId);
  Enter();
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(System().IsVisible(kChatInputWindowId)) << "Escape closes it";
  Say("hello there");
  System().Hide(kChatInputWindowId);
  ClientLogClose();
  std::string lines;
  const std::string log = folder.ReadText("QxError.log");
  for (size_t at = log.find("> Chat input "); at != std::string::npos; at = log.find("> Chat input ", at + 1))
    lines += log.substr(at, log.find('\n', at) - at);
  EXPECT_EQ(lines, "> Chat input opened.\r> Chat input closed.\r> Chat input opened.\r> Chat input closed.\r") << log;
}

// ---- Typed lines and what leaves ---------------------------------------------------------

struct TypedCase {
  std::string name;
  int mode;             // 0..3, or 4 with the whisper target "Bob"
  std::string typed;    // UTF-8
  int head;             // -1: nothing leaves
  std::string target;   // the name field
  std::string text;     // the text field
};

class TypedLineTest : public ChatInputBoxTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedLineTest, TheLineLeavesWithItsPrefixAndTarget) {
  const TypedCase& c = GetParam();
  text::SetGlobalText(kChatFilteredText, "(filtrado)");
  assets::FilterList& filter = assets::FilterWordList();
  const int keptCount = filter.Count;
  std::strncpy(filter.Words[0], "ofensa", assets::kFilterWordSize - 1);
  filter.Count = 1;
  // Whispering is chosen on the open line: a box of the closed line that
  // took the keyboard would keep Enter from the game.
  const auto whisperToBob = [this] {
    Input().SetWhisperText("Bob");
    Input().SetInputMode(4);
  };
  if (c.mode != 4) Input().SetInputMode(c.mode);
  const std::vector<ChatRequest> sent = Say(c.typed, c.mode == 4 ? std::function<void()>(whisperToBob) : nullptr);
  filter.Count = keptCount;
  if (c.head < 0) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, static_cast<uint8_t>(c.head));
  EXPECT_EQ(NameOf(sent[0]), c.target);
  EXPECT_EQ(TextOf(sent[0]), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedLineTest,
    ::testing::Values(
        TypedCase{"NormalHasNoPrefix", 0, "hello", 0x00, "Ana", "hello"},
        TypedCase{"PartyModeAddsTilde", 1, "hi all", 0x00, "Ana", "~hi all"},
        TypedCase{"GuildModeAddsAt", 2, "meet", 0x00, "Ana", "@meet"},
        TypedCase{"GensModeAddsDollar", 3, "go", 0x00, "Ana", "$go"},
        TypedCase{"ACommandGetsNoPrefix", 2, "/who", 0x00, "Ana", "/who"},
        TypedCase{"WhisperGoesToTheTarget", 4, "psst", 0x02, "Bob", "psst"},
        TypedCase{"AFilteredWordReplacesTheLine", 0, "you of ensa", 0x00, "Ana", "(filtrado)"},
        TypedCase{"AFilteredWhisperToo", 4, "ofensa!", 0x02, "Bob", "(filtrado)"},
        TypedCase{"ACommandIsNeverFiltered", 0, "/ofensa", 0x00, "Ana", "/ofensa"},
        TypedCase{"AnEmptyLineOnlyCloses", 0, "", -1, "", ""},
        // 100 two-byte characters: the line keeps 90 of them, none cut in half.
        TypedCase{"TheByteCutEndsOnACharacter", 0, [] {
                    std::string s;
                    for (int i = 0; i < 100; ++i) s += "\xC3\xA9";
                    return s;
                  }(),
                  0x00, "Ana", [] {
                    std::string s;
                    for (int i = 0; i < 90; ++i) s += "\xC3\xA9";
                    return s;
                  }()}),
    test::CaseName());

TEST_F(ChatInputBoxTest, AWhisperIsLoggedAndItsTargetRemembered) {
  Say("one", [this] {
    Input().SetWhisperText("Bob");
    Input().SetInputMode(4);
  });
  Input().SetWhisperText("Cid");
  Say("two");
  Input().SetWhisperText("Bob");
  Say("three");
  EXPECT_EQ(Input().WhisperHistory(), (std::vector<std::string>{"Cid", "Bob"})) << "an old target moves to the end";
  ASSERT_EQ(Log().GetLineCount(TYPE_WHISPER_MESSAGE), 3);
  const ChatLine& last = *Log().GetMessageList(TYPE_WHISPER_MESSAGE)->back();
  EXPECT_EQ(last.name, "Bob") << "the line names whom it went to";
  EXPECT_EQ(last.text, "three");
}

// A click on either field of the open line puts the caret there: the name
// typed after a click on the whisper field and the text after one on the
// message field go out as a whisper to that name.
TEST_F(ChatInputBoxTest, AClickOnAFieldPutsTheCaretThere) {
  Enter();
  ASSERT_TRUE(Input().IsWhisperBoxShown());
  ASSERT_TRUE(Input().MessageBox()->HaveFocus()) << "the open line types into the message field";
  const auto clickOn = [](const CUITextInputBox& box) {
    ClickAt(static_cast<float>(box.GetX() + 5), static_cast<float>(box.GetY() + 5));
  };
  clickOn(*Input().WhisperBox());
  EXPECT_TRUE(Input().WhisperBox()->HaveFocus()) << "the click on the name field";
  Type("Bob");
  clickOn(*Input().MessageBox());
  EXPECT_TRUE(Input().MessageBox()->HaveFocus()) << "the click on the message field";
  Type("psst");
  Enter();
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0x02);
  EXPECT_EQ(NameOf(sent[0]), "Bob");
  EXPECT_EQ(TextOf(sent[0]), "psst");
}

TEST_F(ChatInputBoxTest, TheCommandProcessorAndTheMoveCommandTakeTheirLines) {
  std::vector<std::string> commands;
  std::vector<std::pair<int, int>> moves;
  GetChatNeighbourHooks().processChatCommand = [&](const std::string& line) {
    commands.push_back(line);
    return line.rfind("/filter", 0) == 0;
  };
  GetChatNeighbourHooks().moveTargetIndex = [](const std::string& name) { return name == "Lorencia" ? 24 : -1; };
  GetChatNeighbourHooks().moveCheckValue = [] { return 7; };
  GetChatNeighbourHooks().sendMoveCommand = [&](int check, int index) { moves.push_back({check, index}); };
  int saves = 0;
  GetWindowSystemHooks().saveGameOptions = [&] { ++saves; };
  text::SetGlobalText(kChatMoveCommandText, "/move");
  EXPECT_TRUE(Say("/filter abc").empty()) << "handled by the command processor";
  EXPECT_TRUE(Say("/move Lorencia").empty()) << "the move request is not a chat line";
  EXPECT_EQ(commands, (std::vector<std::string>{"/filter abc", "/move Lorencia"}));
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{7, 24}}));
  EXPECT_EQ(saves, 1) << "target 24 saves the game options first";
  EXPECT_TRUE(Input().MessageHistory().empty());

  // A name the warp list lacks sends nothing and tells the player so in the chat log.
  const int errors = Log().GetLineCount(TYPE_ERROR_MESSAGE);
  EXPECT_TRUE(Say("/move norwen").empty()) << "an unknown place is no chat line either";
  EXPECT_EQ(moves.size(), 1u) << "no warp request for an unknown place";
  EXPECT_GT(Log().GetLineCount(TYPE_ERROR_MESSAGE), errors) << "an error line (wrapped to the log's width)";
  // The system list keeps the error line whole.
  EXPECT_EQ(Log().GetMessageList(TYPE_SYSTEM_MESSAGE)->back()->text,
            "Nenhum destino \"norwen\" na lista de teleporte.");
}

TEST_F(ChatInputBoxTest, TheHistoryKeepsThirteenAndUpAndDownWrap) {
  for (int i = 0; i < 14; ++i) Say("line " + std::to_string(i));
  ASSERT_EQ(Input().MessageHistory().size(), 13u);
  EXPECT_EQ(Input().MessageHistory().front(), u"line 1") << "the 14th drops the oldest";
  Say("line 5");
  EXPECT_EQ(Input().MessageHistory().back(), u"line 5") << "an equal entry moves to the end";
  EXPECT_EQ(Input().MessageHistory().size(), 13u);

  Enter();
  const auto shown = [&] {
    char16_t buffer[64] = {};
    Input().MessageBox()->GetTextW(buffer, 64);
    return std::u16string(buffer);
  };
  Press(SDLK_UP, SDL_SCANCODE_UP);
  EXPECT_EQ(shown(), u"line 5") << "up from the first entry wraps to the newest";
  Press(SDLK_UP, SDL_SCANCODE_UP);
  EXPECT_EQ(shown(), Input().MessageHistory()[11]);
  Press(SDLK_DOWN, SDL_SCANCODE_DOWN);
  Press(SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_EQ(shown(), Input().MessageHistory()[0]) << "down past the newest wraps to the oldest";
}

struct ClassCase {
  std::string name;
  int mode;
  std::string typed;
  int id;
  std::string label;
};

class LineClassTest : public ChatInputBoxTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(LineClassTest, TheTextBeingTypedPicksItsLabel) {
  const ClassCase& c = GetParam();
  Input().SetInputMode(c.mode);
  Enter();
  Type(c.typed);
  const ChatLineClass line = Input().ClassifyLine();
  EXPECT_EQ(line.id, c.id);
  EXPECT_EQ(std::string(line.label), c.label);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineClassTest,
                         ::testing::Values(ClassCase{"Plain", 0, "hi", 0, "Normal:"},
                                           ClassCase{"PlainInGuildMode", 2, "hi", 2, "Guild:"},
                                           ClassCase{"Tilde", 0, "~hi", 1, "Party:"},
                                           ClassCase{"OneAt", 0, "@hi", 2, "Guild:"},
                                           ClassCase{"TwoAts", 0, "@@hi", 5, "Alian\xC3\xA7" "a:"},
                                           ClassCase{"Dollar", 0, "$hi", 3, "Gens:"},
                                           ClassCase{"PostAnyCase", 0, "/PoSt sale", 6, "Post:"},
                                           ClassCase{"OtherCommand", 1, "/who", 7, "Comando:"}),
                         test::CaseName());

// The wide layout's strip: the whisper box's panel and its ":" only while
// the box holds a name (the panel also while it is typed into); otherwise
// the line's class label in their place, where a name F3 put away is not
// drawn over it.
struct WideStripCase {
  std::string name;
  std::string whisperName;
  bool typingTheName;
  bool panel;
  bool colon;
  bool label;
  bool putAway = false;
};

class WideStripTest : public ChatInputBoxTest, public ::testing::WithParamInterface<WideStripCase> {
 protected:
  void TearDown() override { SetLayout(saved_); }
  static void SetLayout(uint8_t layout) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = layout;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  uint8_t saved_ = static_cast<uint8_t>(client::GetClientCustomData().Mode16());
};

TEST_P(WideStripTest, TheWhisperPanelAndColonShowOnlyWithAName) {
  const WideStripCase& c = GetParam();
  SetLayout(6);
  Enter();
  Type("/queda");
  Input().SetWhisperText(c.whisperName);
  if (c.typingTheName) Input().SetInputMode(4);
  if (c.putAway) Press(SDLK_F3, SDL_SCANCODE_F3);
  ASSERT_EQ(Input().IsWhisperBoxShown(), !c.putAway);
  draw.calls.clear();
  text.calls.clear();
  Input().Render();
  bool panel = false;
  for (size_t i = 0; i + 1 < draw.calls.size(); ++i)
    panel |= draw.calls[i].kind == "setcolor" && draw.calls[i].r == 0.35f && draw.calls[i + 1].kind == "rect" &&
             draw.calls[i + 1].w == 52.0f;
  bool colon = false, label = false, name = false;
  for (const TextCall& call : text.calls) {
    colon |= call.text == ":";
    label |= call.text == "Comando:";
    name |= !c.whisperName.empty() && call.text == c.whisperName;
  }
  EXPECT_EQ(panel, c.panel);
  EXPECT_EQ(colon, c.colon);
  EXPECT_EQ(label, c.label);
  if (c.putAway) {
    EXPECT_FALSE(name) << "the put-away name over the label";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WideStripTest,
                         ::testing::Values(WideStripCase{"EmptyBox", "", false, false, false, true},
                                           WideStripCase{"Named", "Brisa", false, true, true, false},
                                           WideStripCase{"TypingAName", "", true, true, false, false},
                                           WideStripCase{"NamePutAwayByF3", "Brisa", false, false, false, true, true}),
                         test::CaseName());

TEST_F(ChatInputBoxTest, TheHotKeysActOnTheLogWithTheirSounds) {
  for (int i = 0; i < 30; ++i) Log().AddText("", "line " + std::to_string(i), TYPE_CHAT_MESSAGE, 0, nullptr);
  // F2 shows every type but the system's, then hides them all; each plays the click.
  Log().HideAllTypes();
  Press(SDLK_F2, SDL_SCANCODE_F2);
  EXPECT_TRUE(Log().IsTypeShown(TYPE_CHAT_MESSAGE));
  EXPECT_FALSE(Log().IsTypeShown(TYPE_SYSTEM_MESSAGE)) << "showing all leaves the system type out";
  Press(SDLK_F2, SDL_SCANCODE_F2);
  EXPECT_FALSE(Log().IsTypeShown(TYPE_CHAT_MESSAGE));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25, 25}));
  sounds.Clear();
  // F3 toggles the whisper box silently; F5 only with the input open.
  const bool whisper = Input().IsWhisperBoxShown();
  Press(SDLK_F3, SDL_SCANCODE_F3);
  EXPECT_NE(Input().IsWhisperBoxShown(), whisper);
  Press(SDLK_F5, SDL_SCANCODE_F5);
  EXPECT_FALSE(Log().IsFrameShown()) << "F5 waits for the open input";
  EXPECT_TRUE(sounds.Ids().empty());
  Enter();
  EXPECT_TRUE(sounds.Ids().empty()) << "Enter is silent";
  Press(SDLK_F5, SDL_SCANCODE_F5);
  EXPECT_TRUE(Log().IsFrameShown());
  Press(SDLK_F6, SDL_SCANCODE_F6);
  EXPECT_TRUE(Log().IsTypeShown(TYPE_CHAT_MESSAGE)) << "F6 toggles normal chat while the input shows";
  Press(SDLK_F6, SDL_SCANCODE_F6);
  EXPECT_FALSE(Log().IsTypeShown(TYPE_CHAT_MESSAGE));
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25, 25, 25}));
  // Page Up and Down move the log by its shown lines while the frame shows.
  const int end = Log().GetScrollIndex();
  Press(SDLK_PAGEUP, SDL_SCANCODE_PAGEUP);
  EXPECT_EQ(Log().GetScrollIndex(), end - Log().GetShownLineCount());
  Press(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN);
  EXPECT_EQ(Log().GetScrollIndex(), end);
  sounds.Clear();
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(System().IsVisible(kChatInputWindowId));
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  EXPECT_FALSE(Log().IsFrameShown()) << "closing the input hides the frame";
}

}  // namespace chat_input_box_test
}  // namespace qx::ui::kittest
