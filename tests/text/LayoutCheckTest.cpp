// The layout check of the text layer: its rules, and the lines the classic
// drawing and wrapping paths write with the check on (a fake device with
// fixed advances measures, so a box is exactly a pixel too narrow).
#include "text/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/ScissorBox.h"
#include "tests/support/TestCaseName.h"
#include "tests/text/ClassicTextFixture.h"
#include "text/NumberAnimation.h"
#include "text/TextWrap.h"

namespace qx::text {
namespace layout_check_test {

// The sizes and places in the expected log lines below are worked out from these two values, so
// changing either means changing those texts.
constexpr int kAdvance = 10;
constexpr int kLineHeight = 16;

// Every UTF-16 unit is kAdvance pixels wide.
class FixedAdvanceDevice final : public ITextDevice {
 public:
  // The text itself is not looked at: an accented letter counts as one unit, so "Qualidade" is 90
  // pixels wide and any 5-unit word is 50.
  bool GetTextExtentPoint32W(const char16_t* /*text*/, int count, TextExtent& size) override {
    size = TextExtent{count * kAdvance, kLineHeight};
    return true;
  }
  bool TextOutW(int, int, const char16_t*, int) override { return true; }
};

// ---- Rules --------------------------------------------------------------------

struct RawCase {
  const char* name;
  const char* text;
  // The conversion is expected whole, with its width, precision and length prefix, as in "%5.2f"
  // or "%I64d".
  const char* conversion;  // empty: none left
};

class RawFormatTest : public ::testing::TestWithParam<RawCase> {};

TEST_P(RawFormatTest, FindsTheConversionLeftInTheText) {
  EXPECT_EQ(RawFormatConversion(GetParam().text), GetParam().conversion);
}

// "50% de chance" is the delicate one: printf accepts a space as a flag, so "% d" could pass for a
// conversion, yet in running text it is a percent sign followed by a word. A doubled percent sign
// is one sign and leaves nothing to report.
INSTANTIATE_TEST_SUITE_P(
    Texts, RawFormatTest,
    ::testing::Values(RawCase{"NumberLeft", "Todos os atributos +%d", "%d"},
                      RawCase{"TextLeft", "Pontos de %s: 50", "%s"},
                      RawCase{"WidthAndPrecision", "Taxa %5.2f", "%5.2f"},
                      RawCase{"WideNumber", "Zen %I64d", "%I64d"}, RawCase{"LongNumber", "%lu itens", "%lu"},
                      RawCase{"PercentSignAtTheEnd", "Lotação 55%", ""},
                      RawCase{"PercentBeforeAWord", "50% de chance", ""},
                      RawCase{"DoublePercentIsASign", "100%% certo", ""}, RawCase{"Plain", "Criar personagem", ""}),
    test::CaseName());

TEST(MissingTextNumberTest, NamesTheNumberWithItsSign) {
  EXPECT_EQ(MissingTextNumber("TEXT_NOT_FOUND_214"), "TEXT_NOT_FOUND_214");
  // The name is picked out of the text around it: the minus sign belongs to the number, and the
  // words before and after are dropped.
  EXPECT_EQ(MissingTextNumber("Dica: TEXT_NOT_FOUND_-5 aqui"), "TEXT_NOT_FOUND_-5");
  EXPECT_EQ(MissingTextNumber("TEXT_FOUND_214"), "");
}

struct CutCase {
  const char* name;
  const char* line;
  const char* rest;
  // True where the break between line and rest falls inside a word that had a space before it in
  // the line.
  bool inside;
};

class CutInsideWordTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutInsideWordTest, AWordThatCouldHaveMovedDownWholeIsCutInside) {
  EXPECT_EQ(CutsInsideWord(GetParam().line, GetParam().rest), GetParam().inside);
}

// In "a senha da co" + "nta." the piece "co" follows a space, so the word could have started the
// next line. "abcdefghijkl" has no space, so there was no better place to cut. A closing bracket
// counts as part of the word before it. A hyphen allows a break after it, and ideographs allow one
// between any two, even when the line has a space earlier on.
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutInsideWordTest,
    ::testing::Values(CutCase{"InsideAWord", "O texto de segurança é a senha da co", "nta.", true},
                      CutCase{"AccentedLetters", "digite a qu", "antidade", true},
                      CutCase{"BeforeAClosingBracket", "Emblema da guild (será redimensionado para 512x512", ")",
                              true},
                      CutCase{"AtASpace", "O texto de segurança é a senha da ", "conta.", false},
                      CutCase{"BeforeASpace", "senha da", " conta.", false},
                      CutCase{"AfterAHyphen", "bem-", "vindo", false},
                      CutCase{"WordLongerThanTheLine", "abcdefghijkl", "mnop", false},
                      CutCase{"Ideographs", "\xE4\xBB\x8A\xE6\x97\xA5 \xE3\x81\xAF", "\xE4\xB8\x96", false}),
    test::CaseName());

// ---- Lines of the drawing paths ---------------------------------------------------

void Draw(const char* text, int boxWidth) { CUIRenderText::GetInstance().RenderText(0, 0, text, boxWidth); }

// Draws through the classic backend with the check forced on, and reads the outcome back from the
// client log.
class LayoutCheckDrawTest : public testing::ClassicTextFixture {
 protected:
  void SetUp() override {
    ClassicTextFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself.
    if (IsSkipped()) return;
    // A variable set in the caller's environment would switch drawing off, and then no case could
    // write a line. It is removed before the mode is reset, so that the reset mode no longer sees
    // it.
    unsetenv("QX_DISABLE_TEXT_RENDER");
    ResetTextRenderDisableMode();
    CUIRenderText& renderer = CUIRenderText::GetInstance();
    ASSERT_TRUE(renderer.Create(0));
    // The cast is unchecked and relies on Create(0) having chosen the classic backend.
    backend_ = static_cast<CUIRenderTextOriginal*>(renderer.Backend());
    backend_->SetTextDevice(&device_);
    const client::UiFont* font = MakeFont("DejaVu Sans", 20);
    ASSERT_NE(font, nullptr);
    renderer.SetFont(font);
    // 1 forces the check on whatever the config says, and -1 hands the decision back to the
    // config. The reset makes the check forget what it has already reported, as a text is written
    // only once per window.
    SetLayoutCheckForTest(1);
    ResetLayoutCheck();
  }
  void TearDown() override {
    // The override is process-wide, so it is undone here, or later tests would run with the check
    // on.
    SetLayoutCheckForTest(-1);
    ResetLayoutCheck();
    ClassicTextFixture::TearDown();
  }
  // Takes each entry from its tag to the end of the log line, so whatever the log puts before the
  // tag does not enter the comparison. A last line without a line end is taken up to the end of
  // the file.
  std::vector<std::string> LayoutLines() const {
    std::vector<std::string> lines;
    const std::string log = Log();
    for (size_t at = log.find("[LAYOUT]"); at != std::string::npos; at = log.find("[LAYOUT]", at + 1))
      lines.push_back(log.substr(at, log.find("\r\n", at) - at));
    return lines;
  }
  // The lines written after the first `from` ones: none where `line` is
  // empty, else that one line alone.
  void ExpectLinesAfter(size_t from, const char* line) const {
    // The count must come from an earlier LayoutLines call on the same log, as a larger one would
    // run past the end of the list.
    const std::vector<std::string> lines = LayoutLines();
    const std::vector<std::string> added(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
    if (*line == '\0') {
      EXPECT_TRUE(added.empty()) << added.front();
    } else {
      // A fatal failure leaves only this helper, which is why the looping tests wrap the call in
      // ASSERT_NO_FATAL_FAILURE.
      ASSERT_EQ(added.size(), 1u) << Log();
      EXPECT_EQ(added.front(), line);
    }
  }

  FixedAdvanceDevice device_;
  // Set in SetUp and handed to the cases, some of which take the fake device away from it.
  CUIRenderTextOriginal* backend_ = nullptr;
};

struct DrawCase {
  const char* name;
  std::function<void(CUIRenderTextOriginal& backend)> draw;
  const char* line;  // the one line the drawing writes; empty: none
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LayoutCheckLinesTest : public LayoutCheckDrawTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(LayoutCheckLinesTest, EachFaultWritesItsLineAndNothingElseDoes) {
  {
    // The scope ends before the log is read, so anything written as the window closes is counted
    // as well.
    LayoutWindowScope window("INTERFACE_TEST");
    GetParam().draw(*backend_);
  }
  ExpectLinesAfter(0, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutCheckLinesTest,
    ::testing::Values(
        // "Criar" is 5 units of 10 pixels.
        DrawCase{"CaptionThatFitsItsButton", [](CUIRenderTextOriginal&) { Draw("Criar", 50); }, ""},
        DrawCase{"CaptionAPixelTooWide", [](CUIRenderTextOriginal&) { Draw("Criar", 49); },
                 "[LAYOUT] text wider than its box in INTERFACE_TEST: \"Criar\" is 50x16 px, its box 49x0 px"},
        DrawCase{"NoBoxNoBound", [](CUIRenderTextOriginal&) { Draw("Criar personagem", 0); }, ""},
        // A line is centred in the box's height, a gauge's thin bar say.
        DrawCase{"LineCentredOnAThinBar",
                 [](CUIRenderTextOriginal&) { CUIRenderText::GetInstance().RenderText(0, 0, "60", 100, 5); }, ""},
        // A caption 16 pixels tall has letters 12 pixels tall: a button of 12
        // holds them, one of 9 leaves them out above and below.
        DrawCase{"CaptionTallerThanItsButton",
                 [](CUIRenderTextOriginal&) { CUIRenderText::GetInstance().RenderText(0, 0, "Criar", 60, 9); },
                 "[LAYOUT] text taller than its box in INTERFACE_TEST: \"Criar\" is 50x16 px, its box 60x9 px"},
        DrawCase{"LineCentredOnAHalfHeightBar",
                 [](CUIRenderTextOriginal&) { CUIRenderText::GetInstance().RenderText(0, 0, "60", 100, 8); }, ""},
        DrawCase{"CaptionWithinItsLeading",
                 [](CUIRenderTextOriginal&) { CUIRenderText::GetInstance().RenderText(0, 0, "Criar", 60, 12); }, ""},
        DrawCase{"WordCutWithASpaceBeforeIt",
                 [](CUIRenderTextOriginal&) {
                   // A row of 20 bytes holds 19 characters and the terminator, so the first row is
                   // "ab " and the 16 letters up to "r". The word's 24 letters would not fit a row
                   // of their own either, but the space before it is enough for the cut to be
                   // reported. The bar in the message marks the cut.
                   char rows[4 * 20];
                   WrapTextLines("ab cdefghijklmnopqrstuvwxyz", rows, 4, 20);
                 },
                 "[LAYOUT] word cut inside in INTERFACE_TEST: \"cdefghijklmnopqr|stuvwxyz\" in \"ab "
                 "cdefghijklmnopqr|stuvwxyz\""},
        DrawCase{"WordLongerThanItsRow",
                 [](CUIRenderTextOriginal&) {
                   // With no space in the row the word has nowhere to move, so the same kind of
                   // cut stays silent.
                   char rows[4 * 20];
                   WrapTextLines("abcdefghijklmnopqrstuvwxyz", rows, 4, 20);
                 },
                 ""},
        DrawCase{"MissingTextNumber", [](CUIRenderTextOriginal&) { Draw("TEXT_NOT_FOUND_214", 0); },
                 "[LAYOUT] missing text in INTERFACE_TEST: \"TEXT_NOT_FOUND_214\""},
        DrawCase{"RawNumberConversion", [](CUIRenderTextOriginal&) { Draw("Todos os atributos +%d", 0); },
                 "[LAYOUT] unformatted %d in INTERFACE_TEST: \"Todos os atributos +%d\""},
        DrawCase{"PercentSign", [](CUIRenderTextOriginal&) { Draw("Lota\xC3\xA7\xC3\xA3o 55%", 0); }, ""},
        // The face and its fallback (DejaVu Sans both) have no ideographs.
        DrawCase{"ReplacementGlyph",
                 [](CUIRenderTextOriginal& backend) {
                   // The fake device gives every unit a width and knows nothing of glyphs; without
                   // it the font itself is used, and a missing glyph can show.
                   backend.SetTextDevice(nullptr);
                   Draw("Loja \xE4\xB8\xAD", 0);
                 },
                 "[LAYOUT] replacement glyph for U+4E2D in INTERFACE_TEST: \"Loja \xE4\xB8\xAD\""},
        // Lines 16 pixels tall: 10 apart they cross, 16 apart they stack.
        DrawCase{"LinesOverEachOther",
                 [](CUIRenderTextOriginal&) {
                   // The first line covers 0 to 16 and the second starts at 10, so they share 6
                   // pixels.
                   CUIRenderText::GetInstance().RenderText(0, 0, "Dano: 50", 0);
                   CUIRenderText::GetInstance().RenderText(0, 10, "Alcance: 6", 0);
                 },
                 "[LAYOUT] text lines overlap in INTERFACE_TEST: \"Dano: 50\" over \"Alcance: 6\" (at 0,0 80x16 "
                 "and 0,10 100x16)"},
        DrawCase{"LinesALineApart",
                 [](CUIRenderTextOriginal&) {
                   // The first line ends at 16, where the second begins; touching edges are no
                   // overlap.
                   CUIRenderText::GetInstance().RenderText(0, 0, "Dano: 50", 0);
                   CUIRenderText::GetInstance().RenderText(0, 16, "Alcance: 6", 0);
                 },
                 ""},
        DrawCase{"ATextAndItsShadow",
                 [](CUIRenderTextOriginal&) {
                   // Two boxes one pixel apart cross almost wholly, but the same text twice is a
                   // shadow and its caption, not two lines.
                   CUIRenderText::GetInstance().RenderText(1, 1, "Dano: 50", 0);
                   CUIRenderText::GetInstance().RenderText(0, 0, "Dano: 50", 0);
                 },
                 ""},
        DrawCase{"ATooltipOverTheWindow",
                 [](CUIRenderTextOriginal&) {
                   CUIRenderText::GetInstance().RenderText(0, 0, "Dano: 50", 0);
                   // While the depth is above zero, text counts as a tooltip's and is not compared
                   // with the window's. It is a global counter, so each increase needs its
                   // decrease, or the cases after this one would be exempt too.
                   ++BoxedTextDrawDepth;
                   CUIRenderText::GetInstance().RenderText(0, 10, "Alcance: 6", 0);
                   --BoxedTextDrawDepth;
                 },
                 ""},
        // A panel over the window (a detail, another script window) opens
        // a scope of its own: its lines are not the window's, and the
        // window's go on being compared once it closes.
        DrawCase{"APanelOverTheWindowInAScopeOfItsOwn",
                 [](CUIRenderTextOriginal&) {
                   CUIRenderText::GetInstance().RenderText(0, 0, "Dano: 50", 0);
                   {
                     LayoutWindowScope detail("INTERFACE_TEST/detail");
                     CUIRenderText::GetInstance().RenderText(0, 8, "Vigor", 0);
                   }
                   // "Vigor" covers 8 to 24 and crosses both lines of the window, yet the one
                   // expected message names only the window's own pair.
                   CUIRenderText::GetInstance().RenderText(0, 10, "Alcance: 6", 0);
                 },
                 "[LAYOUT] text lines overlap in INTERFACE_TEST: \"Dano: 50\" over \"Alcance: 6\" (at 0,0 80x16 "
                 "and 0,10 100x16)"},
        DrawCase{"ArrowTheFaceHas",
                 [](CUIRenderTextOriginal& backend) {
                   // U+2197 is in DejaVu Sans, so a character outside Latin is not reported merely
                   // for being unusual.
                   backend.SetTextDevice(nullptr);
                   Draw("Criar conta gr\xC3\xA1tis \xE2\x86\x97", 0);
                 },
                 ""}),
    test::CaseName());

// Under a scissor box: a line whose lower part the clip's bottom cuts away
// is reported, unless the clip is a scrolled view's window, whose rows glide
// past its edges; a row wholly outside it is not drawn, so it lies over
// nothing, while two rows the clip shows are still compared.
TEST_F(LayoutCheckDrawTest, TheClipCutsALineAndHidesTheRowsOutsideIt) {
  ASSERT_NO_FATAL_FAILURE(OpenStripWindow(200, 100));
  // The scissor box counts from the bottom of the window, 100 pixels high here, while text counts
  // from the top. clipTop(0, 40) therefore gives y = 60 and shows the rows 0 to 40.
  const auto clipTop = [](int top, int height) {
    client::graphics::SetScissorBox({true, 0, 100 - top - height, 200, height});
  };
  struct ClipCase {
    const char* name;
    std::function<void()> draw;
    const char* line;
  };
  const ClipCase cases[] = {
      {"LineCutByTheClipBottom",
       [&] {
         // The line covers 30 to 46, so its lower 6 pixels are cut off.
         clipTop(0, 40);
         CUIRenderText::GetInstance().RenderText(0, 30, "Qualidade", 0);
       },
       "[LAYOUT] text cut by its box's bottom in INTERFACE_TEST: \"Qualidade\" (at 0,30 90x16, shown down to 40)"},
      {"RowAtTheEdgeOfAScrolledView",
       [&] {
         clipTop(0, 40);
         // The same line and clip as in the case before; the scope alone makes the difference.
         const LayoutScrolledViewScope scrolled;
         CUIRenderText::GetInstance().RenderText(0, 30, "Qualidade", 0);
       },
       ""},
      {"DescenderRoomUnderTheClip",
       [&] {
         // The line covers 27 to 43. The 3 pixels below the clip are room for descenders and do
         // not count as a cut.
         clipTop(0, 40);
         CUIRenderText::GetInstance().RenderText(0, 27, "Qualidade", 0);
       },
       ""},
      {"RowScrolledOutUnderAButton",
       [&] {
         // The row starts at 44, below the clip's end at 40, so nothing of it shows. The button
         // covers 50 to 66 and would cross it if hidden rows were compared.
         clipTop(0, 40);
         CUIRenderText::GetInstance().RenderText(0, 44, "Alta", 0);
         // The clip is lifted first, because the button lies outside the list's window.
         client::graphics::SetScissorBox({});
         CUIRenderText::GetInstance().RenderText(0, 50, "Cancelar", 0);
       },
       ""},
      {"TwoRowsInsideTheClip",
       [&] {
         // Both rows, 20 to 36 and 28 to 44, lie wholly within the 60 pixels shown, so the overlap
         // is the only fault.
         clipTop(0, 60);
         CUIRenderText::GetInstance().RenderText(0, 20, "Alta", 0);
         CUIRenderText::GetInstance().RenderText(0, 28, "Baixa", 0);
       },
       "[LAYOUT] text lines overlap in INTERFACE_TEST: \"Alta\" over \"Baixa\" (at 0,20 40x16 and 0,28 50x16)"},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // "Qualidade" and "Alta" come up in several cases; without the reset a text already reported
    // for this window would stay silent.
    ResetLayoutCheck();
    // The log keeps growing through the loop, so each case is judged by the lines added after this
    // count.
    const size_t before = LayoutLines().size();
    {
      LayoutWindowScope window("INTERFACE_TEST");
      c.draw();
    }
    // A clip left on would carry over into the next case.
    client::graphics::SetScissorBox({});
    ASSERT_NO_FATAL_FAILURE(ExpectLinesAfter(before, c.line));
  }
  CloseStripWindow();
}

// A window's texts stay inside the frame it drew (200x100 here, 2 px of
// overhang allowed): a line below it or past its side is named with the
// window, once; what the window opens beside itself in a scope of its own, a
// tooltip, and the part of a line a clip to the frame hides are not.
TEST_F(LayoutCheckDrawTest, ATextOutsideItsWindowsFrameIsNamedWithTheWindow) {
  // The window is twice the frame's size each way, so a text can leave the 200x100 frame and still
  // be on screen.
  ASSERT_NO_FATAL_FAILURE(OpenStripWindow(400, 200));
  struct FrameCase {
    const char* name;
    std::function<void()> draw;
    const char* line;
  };
  CUIRenderText& text = CUIRenderText::GetInstance();
  // The overhang case ends at 86 + 16 = 102, just the 2 pixels allowed. "Nivel 10" starts inside
  // the frame but ends at 150 + 80 = 230, past 200.
  const FrameCase cases[] = {
      {"InsideTheFrame", [&] { text.RenderText(10, 40, "Nivel 3", 0); }, ""},
      {"OverhangWithinTwoPixels", [&] { text.RenderText(10, 86, "Nivel 3", 0); }, ""},
      {"BelowTheFrame",
       [&] { text.RenderText(10, 110, "Pontos restantes: 12", 0); },
       "[LAYOUT] text outside its window in INTERFACE_TEST: \"Pontos restantes: 12\" (at 10,110 200x16, the "
       "window 0,0 200x100)"},
      {"PartlyPastTheRightSide",
       [&] { text.RenderText(150, 40, "Nivel 10", 0); },
       "[LAYOUT] text outside its window in INTERFACE_TEST: \"Nivel 10\" (at 150,40 80x16, the window 0,0 "
       "200x100)"},
      {"ADropDownInAScopeOfItsOwn",
       [&] {
         LayoutWindowScope list("INTERFACE_TEST/drop-down");
         text.RenderText(10, 110, "Pontos restantes: 12", 0);
       },
       ""},
      {"ATooltip",
       [&] {
         ++BoxedTextDrawDepth;
         text.RenderText(10, 110, "Pontos restantes: 12", 0);
         --BoxedTextDrawDepth;
       },
       ""},
      {"ClippedToTheFrame",
       [&] {
         // In a window 200 high, y = 100 with height 100 shows the top half, which is the frame.
         // The line covers 90 to 106 and its last 6 pixels are hidden; the scrolled scope keeps
         // the cut itself from being reported.
         client::graphics::SetScissorBox({true, 0, 100, 200, 100});
         const LayoutScrolledViewScope scrolled;
         text.RenderText(10, 90, "Nivel 3", 0);
       },
       ""},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLayoutCheck();
    const size_t before = LayoutLines().size();
    // The second round draws the same faults again, and the expected single line shows that they
    // are not repeated.
    for (int frame = 0; frame < 2; ++frame) {
      LayoutWindowScope window("INTERFACE_TEST");
      c.draw();
      client::graphics::SetScissorBox({});
      // The frame is checked after the drawing and while the scope is open, since it is this
      // window's texts that are measured against it. The clip is already off by then, so the
      // clipped case depends on what was visible when the line was drawn.
      window.CheckFrame({0, 0, 200, 100});
    }
    ASSERT_NO_FATAL_FAILURE(ExpectLinesAfter(before, c.line));
  }
  CloseStripWindow();
}

// The HTML painter reports two lines of a document drawn over each other;
// the check names both and their places, once per pair and window.
TEST_F(LayoutCheckDrawTest, TwoLinesOverEachOtherWriteOneLineWithBothPlaces) {
  for (int frame = 0; frame < 2; ++frame) {
    LayoutWindowScope window("html SkillTooltip.rml");
    // Nothing is drawn here: the pair is reported directly with its boxes, 0 to 16 and 12 to 28,
    // and the sizes are printed as given, not measured by the fake device.
    ReportTextLinesOverlap("Dano: 50 ~ 59", {0, 0, 80, 16}, "Alcance: 6", {0, 12, 60, 16});
  }
  EXPECT_EQ(LayoutLines(), (std::vector<std::string>{
                               "[LAYOUT] text lines overlap in html SkillTooltip.rml: \"Dano: 50 ~ 59\" over "
                               "\"Alcance: 6\" (at 0,0 80x16 and 0,12 60x16)"}));
}

TEST_F(LayoutCheckDrawTest, ALineIsWrittenOncePerTextAndWindow) {
  for (int frame = 0; frame < 3; ++frame) {
    LayoutWindowScope inventory("INTERFACE_INVENTORY");
    Draw("Criar", 49);
    // Both scopes are open from here to the end of the round, and the inner one gives its name to
    // the text drawn next.
    LayoutWindowScope nested("INTERFACE_SHOP");
    Draw("Criar", 49);
  }
  // Drawn after all scopes have closed. Seven drawings of one text thus give three lines: one for
  // each window and one for none.
  Draw("Criar", 49);
  const std::vector<std::string> lines = LayoutLines();
  ASSERT_EQ(lines.size(), 3u) << Log();
  EXPECT_NE(lines[0].find("in INTERFACE_INVENTORY:"), std::string::npos);
  EXPECT_NE(lines[1].find("in INTERFACE_SHOP:"), std::string::npos);
  EXPECT_NE(lines[2].find("in no window:"), std::string::npos) << "the scopes gave their windows back";
}

TEST_F(LayoutCheckDrawTest, OffByDefaultTheDrawingWritesNothing) {
  // Another key in the same section must not switch the check on.
  WriteConfig(test::IniWriter().Section("Debug").Key("FrameLog", 1));
  // Drops the value forced in SetUp so that the config decides. The same call follows the second
  // config below, so that the new file is taken into account.
  SetLayoutCheckForTest(-1);
  EXPECT_FALSE(LayoutCheckOn());
  // With the check on, this text would be at fault twice: it is a missing text and far wider than
  // 10 pixels.
  Draw("TEXT_NOT_FOUND_214", 10);
  EXPECT_TRUE(LayoutLines().empty());
  WriteConfig(test::IniWriter().Section("Debug").Key("LayoutCheck", 1));
  SetLayoutCheckForTest(-1);
  EXPECT_TRUE(LayoutCheckOn());
}

}  // namespace layout_check_test
}  // namespace qx::text
