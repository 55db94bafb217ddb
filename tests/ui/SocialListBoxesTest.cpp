/*
 * Exercises the list boxes for people, letters, a letter's text and chat messages. Wrapping is
 * measured by a device at 10 pixels per UTF-16 unit, while drawing goes to recorders whose text
 * advances 8 pixels per character, so the two kinds of expected number differ. Tests fill a list,
 * render or click it, and then read its rows, the recorded calls, or the messages that reached a
 * sink window acting as its parent. The layers, texts, hooks and input are global, so the fixture
 * installs its own before each test and clears them afterwards.
 */
#include "ui/kit/SocialListBoxes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "tests/support/TestCaseName.h"
#include "tests/text/ClassicTextFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ClassicListNeighbours.h"
#include "ui/kit/ListBoxDrawing.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {
namespace social_list_boxes_test {

// Every UTF-16 unit the classic back end measures is 10 pixels wide, so the
// wrapping is predictable.
class TenPixelDevice final : public text::ITextDevice {
 public:
  bool GetTextExtentPoint32W(const char16_t*, int count, text::TextExtent& size) override {
    size = text::TextExtent{count * 10, 16};
    return true;
  }
  bool TextOutW(int, int, const char16_t*, int) override { return true; }
};

// Stands in as the parent window. It is registered with the manager, so messages that a list sends
// to its parent id end up in this queue.
class MessageSink final : public CUIBaseWindow {
 public:
  // Drains the queue, so each call returns just what arrived since the one before. A message has
  // to be popped before it can be read as the current one.
  std::vector<UIMessageRecord> Taken() {
    std::vector<UIMessageRecord> out;
    while (HasMessages()) {
      PopMessage();
      out.push_back(CurrentMessage());
    }
    return out;
  }
};

// The classic text back end measures for the wrapping; the kit's recording
// fakes take the drawing.
class SocialListBoxesTest : public text::testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip in the base `SetUp` returns from that function alone, so this one has to stop by
    // itself before it touches the renderer.
    if (IsSkipped()) return;
    text::CUIRenderText& renderer = text::CUIRenderText::GetInstance();
    ASSERT_TRUE(renderer.Create(0));
    // The cast is unchecked and relies on `Create(0)` having made the classic back end. The device
    // is a fixture member and is borrowed by pointer.
    static_cast<text::CUIRenderTextOriginal*>(renderer.Backend())->SetTextDevice(&device_);
    renderer.SetFont(MakeFont("DejaVu Sans", 14));
    // Both recorders belong to the fixture, so `TearDown` sets these pointers back to null before
    // the members are destroyed.
    SetKitDrawLayer(&draw_);
    SetKitTextRenderer(&text_);
    client::ResetInput();
    client::LeftButtonDown = 0;
    client::LeftButtonDoubleClick = 0;
    FocusedControlId = 0;
    CUIWindowMgr::Create();
    CUIWindowMgr::GetInstance()->RegisterTabWindow(&sink_);
    // The hero needs a name because the name-joining tests expect that person to be left out.
    std::strcpy(hero_.Name, "Heroi");
    world::Hero = &hero_;
  }
  void TearDown() override {
    world::Hero = nullptr;
    CUIWindowMgr::Destroy();
    SetKitDrawLayer(nullptr);
    SetKitTextRenderer(nullptr);
    // Hooks may hold references to a test's local variables, so none may survive into the next
    // test.
    ResetClassicListHooks();
    GetListBoxTextures() = ListBoxTextures{};
    text::MainTextTable().Clear();
    client::ResetInput();
    ClassicTextFixture::TearDown();
  }
  static void MoveMouse(float x, float y) {
    client::PointerX = x;
    client::PointerY = y;
  }
  template <typename List>
  static void ClickAt(List& list, float x, float y, bool doubleClick = false) {
    MoveMouse(x, y);
    // The button flags are raised for a single mouse pass and cleared straight after, so the next
    // click starts from a released button.
    client::LeftButtonDown = 1;
    client::LeftButtonDoubleClick = doubleClick ? 1 : 0;
    list.DoMouseAction();
    client::LeftButtonDown = 0;
    client::LeftButtonDoubleClick = 0;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const kittest::TextCall& call : text_.calls) out.push_back(call.text);
    return out;
  }
  // Returns the first recorded call with exactly this text, or null. The pointer refers into the
  // recorder's own list, so it is used before more text is drawn.
  const kittest::TextCall* Call(const std::string& shown) const {
    for (const kittest::TextCall& call : text_.calls)
      if (call.text == shown) return &call;
    return nullptr;
  }

  TenPixelDevice device_;
  kittest::RecordingDrawLayer draw_;
  kittest::FixedAdvanceText text_;
  MessageSink sink_;
  world::CHARACTER hero_;
};

// ---- People by name -------------------------------------------------------------

TEST_F(SocialListBoxesTest, NewestPersonIsTheLowestLineAndRemovalsKeepTheSelection) {
  CUIChatPalListBox list;
  list.SetPosition(10, 200);
  list.AddText("A", 1, 0);
  list.AddText("B", 2, 0);
  list.AddText("C", 3, 0);
  list.AddText("", 4, 0);
  EXPECT_EQ(list.GetSelectedLine(), 1);
  EXPECT_STREQ(list.GetSelectedRow()->name, "C");
  list.Render();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"C", "B", "A"})) << "from the lowest line up";

  // Line numbers count from 1 at the lowest line. "B" stood above the selected "C", so removing it
  // leaves the number alone.
  list.RemoveText("B");
  EXPECT_EQ(list.GetSelectedLine(), 1);
  EXPECT_STREQ(list.GetSelectedRow()->name, "C");

  list.AddText("B", 2, 0);
  list.SetSelectedLine(3);
  ASSERT_STREQ(list.GetSelectedRow()->name, "A");
  list.RemoveText("B");
  EXPECT_EQ(list.GetSelectedLine(), 2);
  EXPECT_STREQ(list.GetSelectedRow()->name, "A");

  // 0xFF is what -1 becomes when narrowed to a byte, so the lookup has to reject -1 before
  // comparing numbers.
  list.AddText("Sem", 0xFF, 0);
  EXPECT_EQ(list.FindNameByIndex(-1), nullptr) << "-1 finds nobody, even a row numbered 0xFF";
  ASSERT_NE(list.FindNameByIndex(3), nullptr);
  EXPECT_STREQ(list.FindNameByIndex(3), "C");
  EXPECT_EQ(list.FindNameByIndex(9), nullptr);
}

// One case for joining names behind the text already in a buffer. `bufferSize` counts that text
// and the terminator as well, not just the free space.
struct AppendCase {
  std::string name;
  std::vector<std::string> oldestFirst;
  std::size_t bufferSize;
  std::string expected;
};

class AppendNamesTest : public SocialListBoxesTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendNamesTest, NamesOtherThanTheHerosUpToThreeAndNeverPastTheBuffer) {
  const AppendCase& c = GetParam();
  CUIChatPalListBox list;
  for (const std::string& name : c.oldestFirst) list.AddText(name.c_str(), 0, 0);
  // The buffer sits inside a larger block whose tail must stay untouched.
  std::vector<char> block(c.bufferSize + 16, '#');
  std::strcpy(block.data(), "Sala:");
  list.AppendNames(block.data(), c.bufferSize);
  EXPECT_EQ(std::string(block.data()), c.expected);
  for (std::size_t i = c.bufferSize; i < block.size(); ++i) ASSERT_EQ(block[i], '#') << "overrun at " << i;
}

// Names come out oldest first without the hero, and the dots follow the third name even if nobody
// comes after it. With 14 bytes, 13 characters fit: five for "Sala:" and eight of "Alexandria".
// With 6 bytes, the prefix and its terminator already fill the buffer.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendNamesTest,
    ::testing::Values(AppendCase{"ThreeAndDots", {"A", "Heroi", "B", "C", "D"}, 128, "Sala:A, B, C..."},
                      AppendCase{"TwoWithNothingAfter", {"A", "B"}, 128, "Sala:A, B"},
                      AppendCase{"OnlyTheHero", {"Heroi"}, 128, "Sala:"},
                      AppendCase{"ThreeExactlyStillDots", {"A", "B", "C"}, 128, "Sala:A, B, C..."},
                      AppendCase{"CutAtTheBuffer", {"Alexandria", "Bernardino"}, 14, "Sala:Alexandr"},
                      AppendCase{"FullBufferTakesNothing", {"A"}, 6, "Sala:"}),
    test::CaseName());

TEST_F(SocialListBoxesTest, StatusColumnNamesTheServerThroughTheCheckedFiller) {
  text::MainTextTable().Replace(1039, "Desligado");
  text::MainTextTable().Replace(1041, "Outro");
  text::MainTextTable().Replace(1042, "%s Servidor %d %x");
  CUIChatPalListBox list;
  list.SetPosition(10, 200);
  list.SetShowStatusColumn(1);
  list.SetNameColumnWidth(50);
  // Drawing starts with the newest row, so the expected texts run in reverse: 252, 254, 255, 4,
  // 253. Server 4 is shown as 5, counted from one; 253 has a text of its own, and the other three
  // share one.
  for (uint8_t server : {uint8_t{253}, uint8_t{4}, uint8_t{255}, uint8_t{254}, uint8_t{252}})
    list.AddText(("P" + std::to_string(server)).c_str(), 0, server);
  list.Render();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"P252", "Desligado", "P254", "Desligado", "P255", "Desligado", "P4",
                                               "%s Servidor 5 %x", "P253", "Outro"}))
      << "other conversions print as they stand";
  // The list's left edge, a margin of 3, the name column of 50 and a gap of 4 put the status text
  // at 67.
  EXPECT_EQ(Call("Outro")->x, 10 + 3 + 50 + 4);
}

TEST_F(SocialListBoxesTest, ConstructorColumnsAreTheirHeadingsPlusEight) {
  // The headings are replaced before the lists are built, because the column widths are taken from
  // them during construction. "Estado" gives 6 * 8 + 8 = 56 and "De" gives 24.
  text::MainTextTable().Replace(1022, "Estado");
  text::MainTextTable().Replace(1028, "De");
  CUIChatPalListBox pals;
  EXPECT_EQ(pals.NameColumnWidth(), 10 * 8 + 8);
  EXPECT_EQ(pals.StatusColumnWidth(), 6 * 8 + 8);
  CUILetterListBox letters;
  EXPECT_EQ(letters.FirstColumnX(), 25);
  EXPECT_EQ(letters.SenderColumnWidth(), 2 * 8 + 8);
}

TEST_F(SocialListBoxesTest, DoubleClickOnAPersonSendsMessage13) {
  CUIChatPalListBox list;
  list.SetPosition(10, 200);
  list.SetParentID(sink_.GetID());
  list.AddText("A", 1, 0);
  ClickAt(list, 20, static_cast<float>(list.LinePosY(0)), true);
  const auto sent = sink_.Taken();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, 13);
  EXPECT_EQ(sent[0].param1, static_cast<int>(list.GetID()));
  EXPECT_EQ(list.GetSelectedRow()->selected, 1);
}

// ---- Letters --------------------------------------------------------------------------

TEST_F(SocialListBoxesTest, LetterCheckBoxFlipsTheMarkAndTheSubjectOnlySelects) {
  std::vector<std::pair<int, int>> store;
  // The hook writes to a local vector by reference, so it must not be called after the test
  // returns; `TearDown` resets it.
  GetClassicListHooks().setLetterCheck = [&](int id, int checked) {
    store.emplace_back(id, checked);
    return true;
  };
  // Distinct numbers let the recorded quads be told apart by texture later.
  GetListBoxTextures().letterCheck = 41;
  GetListBoxTextures().letterMail = 42;
  CUILetterListBox list;
  list.SetPosition(10, 200);
  list.SetSize(300, 100);
  list.SetParentID(sink_.GetID());
  LETTERLIST_TEXT first;
  first.id = 7;
  std::strcpy(first.sender, "Ana");
  std::strcpy(first.subject, "Ola");
  std::strcpy(first.date, "2026-12-17");
  first.read = 1;
  LETTERLIST_TEXT second = first;
  second.id = 8;
  second.read = 0;
  list.MutableRows().push_back(first);
  list.MutableRows().push_back(second);
  // Line 0 is letter 7, line 1 letter 8.
  const float line1 = static_cast<float>(list.LinePosY(1));
  ClickAt(list, 14, line1);
  EXPECT_EQ(list.GetSelectedLine(), 2);
  EXPECT_EQ(list.Rows()[1].selected, 1);
  EXPECT_EQ(store, (std::vector<std::pair<int, int>>{{8, 1}}));
  ClickAt(list, 200, static_cast<float>(list.LinePosY(0)));
  EXPECT_EQ(list.GetSelectedLine(), 1);
  EXPECT_EQ(list.Rows()[0].selected, 0) << "the subject selects without a check mark";
  EXPECT_TRUE(sink_.Taken().empty());

  list.Render();
  const kittest::TextCall* date = Call("26-12-17");
  ASSERT_NE(date, nullptr) << "the date without its first two characters";
  EXPECT_EQ(date->alignment, 3);
  EXPECT_EQ(Call("Ana")->alignment, 2);
  int checks = 0, readMail = 0, unreadMail = 0;
  for (const kittest::DrawCall& quad : draw_.Quads()) {
    if (quad.texture == 41) ++checks;
    // Read and unread letters share one texture, so the height of the quad, 10 or 9, is what
    // separates them.
    if (quad.texture == 42 && quad.h == 10) ++readMail;
    if (quad.texture == 42 && quad.h == 9) ++unreadMail;
  }
  EXPECT_EQ(checks, 1) << "only the checked letter";
  EXPECT_EQ(readMail, 1);
  EXPECT_EQ(unreadMail, 1);
  ClickAt(list, 14, line1, true);
  EXPECT_TRUE(sink_.Taken().empty()) << "a double click on the check box opens nothing";
  ClickAt(list, 200, line1, true);
  EXPECT_EQ(sink_.Taken().size(), 1u);

}

// ---- One letter's text -------------------------------------------------------------

TEST_F(SocialListBoxesTest, LetterPiecesWrapToTheBoxAndAgainAfterAResize) {
  CUILetterTextListBox list;
  list.SetPosition(10, 300);
  list.SetSize(130, 100);
  list.AddText("");
  // At 10 pixels each these 19 bytes measure 190, far over the limit of 95, yet the piece stays
  // whole: one this short is not wrapped. The next piece has 20 bytes and is.
  list.AddText("curto com 19 bytes.");
  // Limit (130 - 30) - 5 = 95 pixels: nine characters fit.
  list.AddText("palavra outra finais");
  std::vector<std::string> lines;
  // The lowest line is stored first, so walking backwards gives the order in which the letter is
  // read.
  for (auto line = list.DisplayLines().rbegin(); line != list.DisplayLines().rend(); ++line) lines.push_back(line->text);
  EXPECT_EQ(lines, (std::vector<std::string>{"curto com 19 bytes.", "palavra", "outra", "finais"}))
      << "the first piece highest";

  // The limit becomes (220 - 30) - 5 = 185, or 18 characters. "palavra outra" takes 13 and fits;
  // all 20 do not, so "finais" still gets its own line.
  list.SetSize(220, 100);
  list.RelayoutRows();
  lines.clear();
  for (auto line = list.DisplayLines().rbegin(); line != list.DisplayLines().rend(); ++line) lines.push_back(line->text);
  EXPECT_EQ(lines, (std::vector<std::string>{"curto com 19 bytes.", "palavra outra", "finais"}));

  // A piece needing more than 80 lines loses the rest.
  list.SetSize(130, 100);
  list.Clear();
  list.AddText(std::string(1200, 'x').c_str());
  // Two limits apply in turn. The stored piece is cut to 1001 characters, which at nine per line
  // would need 112 lines, and the display then stops at 80.
  EXPECT_EQ(list.Rows().front().text, std::string(1001, 'x'));
  EXPECT_EQ(list.DisplayLines().size(), 80u);
}

TEST_F(SocialListBoxesTest, RelayoutTakesTheReadingWindowsSizeFirst) {
  sink_.SetSize(300, 200);
  CUILetterTextListBox list;
  list.SetSize(130, 100);
  list.SetParentID(sink_.GetID());
  list.SetResizeType(3, -70, -40);
  // Adding text makes the list take its size from the parent before it wraps. At the old width of
  // 130 the piece would need three lines; at 220 it needs two.
  list.AddText("palavra outra finais");
  EXPECT_EQ(list.GetWidth(), 290 - 70) << "the window's inner width plus the offset";
  EXPECT_EQ(list.GetHeight(), 174 - 40);
  ASSERT_EQ(list.DisplayLines().size(), 2u) << "wrapped at the new width";
  EXPECT_STREQ(list.DisplayLines().back().text, "palavra outra");
}

TEST_F(SocialListBoxesTest, NewLetterShowsNoLineOfThePreviousOne) {
  CUILetterTextListBox list;
  list.SetSize(130, 100);
  list.AddText("primeira carta longa demais");
  // Clearing has to drop the wrapped lines along with the rows, or parts of the longer first
  // letter would still be displayed.
  list.Clear();
  list.AddText("nova");
  ASSERT_EQ(list.DisplayLines().size(), 1u);
  EXPECT_STREQ(list.DisplayLines().front().text, "nova");
}

// ---- Chat-room messages ----------------------------------------------------------

TEST_F(SocialListBoxesTest, ChatLinesCarryTheNameFirstAndTheTypeColours) {
  CUISimpleChatListBox list;
  list.SetPosition(10, 300);
  list.SetSize(230, 100);
  list.AddText("", "Entrou na sala", 1, 0);
  list.AddText("Ana", "uma mensagem longa que passa da largura da caixa", 3, 0);
  list.AddText("Bia", "oi", 3, 0);
  // Three messages on one line each would give three lines, so at least four proves that the long
  // one wrapped.
  ASSERT_GE(list.DisplayLines().size(), 4u);
  list.Render();
  // Lowest line first: "Bia: " + "oi", then the long message's lines from its last.
  ASSERT_NE(Call("Bia: "), nullptr);
  EXPECT_EQ(Call("Bia: ")->x, 18);
  EXPECT_EQ(Call("Bia: ")->y, 300 - 16);
  // Red is the lowest byte of the colour: 0xEF, 0xDC and 0xCD are 239, 220 and 205.
  EXPECT_EQ(Call("Bia: ")->textColor, 0xFFCDDCEFu) << "(239, 220, 205)";
  ASSERT_NE(Call("oi"), nullptr);
  // The message begins where the name ends: "Bia: " is five characters of 8 pixels, so 18 + 40 =
  // 58.
  EXPECT_EQ(Call("oi")->x, 18 + 5 * 8);
  EXPECT_EQ(Call("oi")->textColor, 0xFFC8DCE6u);
  const kittest::TextCall* notice = Call("Entrou na sala");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->x, 18);
  EXPECT_EQ(notice->textColor, 0xFFD2A546u) << "(70, 165, 210)";
  int named = 0;
  for (const WHISPER_TEXT& line : list.DisplayLines())
    if (std::string(line.name) == "Ana") ++named;
  EXPECT_EQ(named, 1) << "only the first line of a message has the name";
}

TEST_F(SocialListBoxesTest, ChatMessageLimitsAndTheRoomsBound) {
  CUISimpleChatListBox list;
  list.SetSize(60, 100);
  // Nineteen bytes together: one line however narrow the box.
  list.AddText("Ana", "dezesseis bytes!", 3, 0);
  ASSERT_EQ(list.DisplayLines().size(), 1u);
  list.Clear();
  // A message needing more than ten lines keeps ten.
  list.AddText("Ana", std::string(250, 'm').c_str(), 3, 0);
  EXPECT_EQ(list.DisplayLines().size(), 10u);
  list.AddText("NomeMuitoComprido", std::string(400, 'z').c_str(), 3, 0);
  // The stored name is cut to 10 characters and the text to 255. The front row is the newest
  // message.
  EXPECT_STREQ(list.Rows().front().name, "NomeMuitoC");
  EXPECT_EQ(std::strlen(list.Rows().front().text), 255u);

  list.Clear();
  for (int i = 0; i < 200; ++i) list.AddText("", ("aviso " + std::to_string(i)).c_str(), 1, 0);
  EXPECT_EQ(static_cast<int>(list.Rows().size()), list.MaxRows()) << "a room keeps its newest messages";
  // The rows run from "aviso 199" at the front to "aviso 50" at the back, so 150 are kept and the
  // oldest 50 are dropped. Each notice fits on one line, so the count of display lines equals the
  // count of rows.
  EXPECT_STREQ(list.Rows().back().text, "aviso 50");
  EXPECT_EQ(list.DisplayLines().size(), static_cast<std::size_t>(list.MaxRows()));

  // Fewer visible lines leave the view where it is (the plain lists hide one more below).
  list.ChangeVisibleLines(4);
  EXPECT_EQ(list.RenderStart(), 0);
  CUIChatPalListBox pals;
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) pals.AddText(name, 0, 0);
  pals.ChangeVisibleLines(4);
  EXPECT_EQ(pals.RenderStart(), 1);
}

}  // namespace social_list_boxes_test
}  // namespace qx::ui
