// The common box: character wrap, growth and button placement per UI style,
// default callbacks, classic drawing, and the HTML document path against a
// recording host.
#include "ui/CommonMessageBox.h"

#include <gtest/gtest.h>

#include "tools/writers/IniWriter.h"
#include "tests/support/MouseButtonEvents.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/MessageBoxTestSupport.h"
#include "text/LanguageService.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::msgboxtest {
namespace common_message_box_test {

// One pixel per byte, except 'W', a glyph 200 pixels wide; lines 12 high
// unless a test sets another height.
class ByteWidthText final : public IKitTextRenderer {
 public:
  // Keeps the code in use as well as the history; RenderText stamps the current font and colours
  // on each call, so a test can tell which state a line was drawn with.
  void SetFont(int fontCode) override {
    font = fontCode;
    fonts.push_back(fontCode);
  }
  void SetTextColor(uint32_t color) override { textColor = color; }
  void SetBgColor(uint32_t color) override { bgColor = color; }
  uint32_t GetTextColor() const override { return textColor; }
  uint32_t GetBgColor() const override { return bgColor; }
  void RenderText(int x, int y, const char* text, int, int, int alignment) override {
    drawn.push_back({x, y, text, 0, 0, alignment, font, textColor, bgColor});
  }
  // Counts bytes and not characters, so a two-byte character is 2 wide and a wrap width of 180
  // means 180 bytes. The height does not depend on the text or the font, and an empty text is 0
  // wide but still one line high.
  KitTextExtent GetTextExtentPoint(const char* text) override {
    int width = 0;
    for (const char* c = text; *c != '\0'; ++c) width += *c == 'W' ? 200 : 1;
    return {width, lineHeight};
  }
  int lineHeight = 12;
  int font = 0;
  uint32_t textColor = 0, bgColor = 0;
  std::vector<int> fonts;
  std::vector<kittest::TextCall> drawn;
};

class CommonMessageBoxTest : public MessageBoxFixture {
 protected:
  // Puts the byte-counting renderer in place so that widths do not depend on a real font. The
  // document state is global and remembers a box, so it starts empty for each test.
  CommonMessageBoxTest() {
    SetKitTextRenderer(&bytes);
    GetMessageBoxDocumentState() = MessageBoxDocumentState{};
  }
  // Unhooks the host and forgets the remembered box, since both belong to the finished test.
  ~CommonMessageBoxTest() override {
    SetBoxDocumentHost(nullptr);
    GetMessageBoxDocumentState() = MessageBoxDocumentState{};
  }
  // The lambda captures nothing and reads the static, which outlives this call; a later call
  // changes what the installed hook returns.
  static void SetUiStyle(int style) {
    static int current = 0;
    current = style;
    GetKitNeighbourHooks().hudLook = [] { return current; };
  }
  // The manager must have been created first. It may hand back null, in which case nothing is
  // initialized and the caller gets the null. Of two boxes raised this way, the one raised first
  // is on top and answers first.
  CNewUICommonMessageBox* RaiseCommon(int type, const std::string& message) {
    TContainer<CNewUICommonMessageBox> container;
    CNewUICommonMessageBox* box = Manager().AddMsgBox(container);
    if (box != nullptr) box->Initialize(type, message, 0xFFFFFFFFu, 0, 3.0f);
    return box;
  }
  ByteWidthText bytes;
};

std::vector<std::string> Texts(const std::vector<MsgBoxTextLine>& lines) {
  std::vector<std::string> out;
  for (const MsgBoxTextLine& line : lines) out.push_back(line.text);
  return out;
}

// ---- Wrap ----------------------------------------------------------------------------------------

struct WrapCase {
  std::string name;
  std::string text;
  int width;
  std::vector<std::string> expected;
};

class WrapTest : public CommonMessageBoxTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, LinesFitTheWidthAndWordsMoveDownWhole) {
  const WrapCase& c = GetParam();
  std::vector<MsgBoxTextLine> lines;
  // Appends to the vector and returns how many lines it added; the vector starts empty here, so
  // both counts agree. Each piece takes over the colour and font of the whole text.
  const int added = AppendWrappedLines(lines, c.text, 0xFF00FF00u, 1, c.width);
  EXPECT_EQ(Texts(lines), c.expected);
  EXPECT_EQ(added, static_cast<int>(c.expected.size()));
  for (const MsgBoxTextLine& line : lines) {
    EXPECT_EQ(line.color, 0xFF00FF00u);
    EXPECT_EQ(line.font, 1);
  }
}

// With one unit a byte, "senha da conta." at width 11 would be cut after "senha da co"; the break
// goes back to the last space, at byte 9, and "senha da " keeps that space. A word with no space
// to go back to is cut at the width: twelve b at width 6 give two lines of six. Empty text still
// adds one line, so a caller gets at least one.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"ExactlyTheWidthStaysOneLine", std::string(180, 'a'), 180, {std::string(180, 'a')}},
                      WrapCase{"OneUnitMoreWraps", std::string(181, 'a'), 180, {std::string(180, 'a'), "a"}},
                      WrapCase{"LongTextTakesSeveralLines",
                               std::string(400, 'b'),
                               180,
                               {std::string(180, 'b'), std::string(180, 'b'), std::string(40, 'b')}},
                      WrapCase{"TheSpaceStaysOnTheLineItEnds", "aaa bbb", 4, {"aaa ", "bbb"}},
                      // The width falls inside "conta": the word moves down whole.
                      WrapCase{"AWordMovesDownWhole", "senha da conta.", 11, {"senha da ", "conta."}},
                      WrapCase{"EveryLineBreaksAtItsLastSpace", "digite a quantidade de pontos", 12,
                               {"digite a ", "quantidade ", "de pontos"}},
                      WrapCase{"AWordLongerThanTheLineIsCut", "a bbbbbbbbbbbb", 6, {"a ", "bbbbbb", "bbbbbb"}},
                      // A glyph wider than the width gets a line of its own
                      // instead of an endless run of empty cuts.
                      WrapCase{"GlyphWiderThanTheWidthTakesALineOfItsOwn", "abWcd", 120, {"ab", "W", "cd"}},
                      WrapCase{"OnlyWideGlyphs", "WW", 120, {"W", "W"}},
                      WrapCase{"EmptyTextIsOneEmptyLine", "", 180, {""}}),
    test::CaseName());

TEST_F(CommonMessageBoxTest, WrapNeverSplitsADoubleByteCharacter) {
  test::TempGameFolder folder;
  folder.WriteText("Data/Local/Chs/config.ini",
                   test::IniWriter().Section("Config").Key("LanguageId", 2).Key("CodePage", 936).Text());
  // The files were written after the path lookup may have been used, so its cache is emptied
  // before the language service looks for them.
  client::data::ClearPathCache();
  // The service is not passed to the wrap; constructing it is enough to make its code page count.
  // Under 936 the byte D6 begins a two-byte character.
  text::CLanguageService service("Chs");
  // "a" and ninety two-byte characters: 181 bytes, the cut falls inside the
  // last character, so it moves down whole.
  std::string chinese = "a";
  for (int i = 0; i < 90; ++i) chinese += "\xD6\xD0";
  std::vector<MsgBoxTextLine> lines;
  AppendWrappedLines(lines, chinese, 0xFFFFFFFFu, 0, 180);
  ASSERT_EQ(lines.size(), 2u);
  // One byte for "a" and 89 whole characters: 1 + 89 * 2 = 179. Byte 180 would be the first half
  // of the ninetieth character, so the line stops one short of the width.
  EXPECT_EQ(lines[0].text.size(), 179u);
  EXPECT_EQ(lines[1].text, "\xD6\xD0");
}

// ---- Growth and buttons ---------------------------------------------------------------------------

struct GrowthCase {
  std::string name;
  int type;
  int style;
  std::vector<int> paragraphBytes;  // one AddMsg per entry (the first is Initialize's)
  int expectedHeight;
  int okLeft, cancelLeft;  // relative to the box; cancel -1 when not placed
  int buttonWidth, buttonHeight;
  // The font's line height: 11 steps 15 a line, the classic row; a taller
  // font steps its height + 4.
  int lineHeight = 11;
};

class GrowthTest : public CommonMessageBoxTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthTest, GrowsPastTwoLinesAndPlacesItsButtons) {
  const GrowthCase& c = GetParam();
  // The style and the line height are set before the box is raised, because the box measures its
  // text and places its buttons as the text is added.
  SetUiStyle(c.style);
  CreateManager();
  bytes.lineHeight = c.lineHeight;
  CNewUICommonMessageBox* box = RaiseCommon(c.type, std::string(static_cast<size_t>(c.paragraphBytes[0]), 'x'));
  ASSERT_NE(box, nullptr);
  // Text added later must grow the box and move the buttons just as the first text does, so the
  // checks come after the last paragraph.
  for (size_t i = 1; i < c.paragraphBytes.size(); ++i)
    box->AddMsg(std::string(static_cast<size_t>(c.paragraphBytes[i]), 'y'), 0xFFFFFFFFu, 0);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_EQ(box->Height(), c.expectedHeight);
  // Counted from the bottom edge, so the buttons move down as the box grows: in a box 117 high a
  // button 30 high starts 67 below the box's top.
  const int top = box->Y() + box->Height() - 20 - c.buttonHeight;
  EXPECT_FLOAT_EQ(box->OkButton().X() - static_cast<float>(box->X()), static_cast<float>(c.okLeft));
  EXPECT_FLOAT_EQ(box->OkButton().Y(), static_cast<float>(top)) << "20 units above the bottom edge";
  EXPECT_FLOAT_EQ(box->OkButton().Width(), static_cast<float>(c.buttonWidth));
  EXPECT_FLOAT_EQ(box->OkButton().Height(), static_cast<float>(c.buttonHeight));
  EXPECT_EQ(box->OkButton().Image(), kMsgBoxPictureOk);
  if (c.cancelLeft >= 0) {
    EXPECT_FLOAT_EQ(box->CancelButton().X() - static_cast<float>(box->X()), static_cast<float>(c.cancelLeft));
    EXPECT_FLOAT_EQ(box->CancelButton().Y(), static_cast<float>(top));
    EXPECT_EQ(box->CancelButton().Image(), kMsgBoxPictureCancel);
  }
  // The last line, drawn its height + 4 below the one before from 35 down,
  // ends above the buttons.
  const int lines = static_cast<int>(box->Lines().size());
  const int lastBottom = box->Y() + 35 + (lines - 1) * (c.lineHeight + 4) + c.lineHeight;
  EXPECT_LE(lastBottom, top) << lines << " lines";
}

// The height is 117 plus one line step for each line past two. Paragraphs of 10, 10, 10 and 400
// bytes make 1 + 1 + 1 + 3 = 6 lines, so 117 + 4 * 15 = 177. A lone OK is centred: (230 - 54) / 2
// = 88. A pair is centred on the quarters of the width: 57.5 - 27 = 30.5 and 172.5 - 27 = 145.5,
// cut to 30 and 145. Styles 1 and 2 use the 50 by 18 buttons, 0 and 6 the 54 by 30 ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrowthTest,
    ::testing::Values(GrowthCase{"OneLineOkClassic", 0, 0, {10}, 117, 88, -1, 54, 30},
                      GrowthCase{"TwoLinesStay117", 0, 0, {200}, 117, 88, -1, 54, 30},
                      GrowthCase{"ThreeLinesFromOneCallGrow15", 0, 0, {400}, 132, 88, -1, 54, 30},
                      GrowthCase{"AThirdLineFromASecondCallGrows", 1, 0, {10, 10, 10}, 132, 30, 145, 54, 30},
                      GrowthCase{"EachFurtherLineAdds15", 1, 0, {10, 10, 10, 400}, 177, 30, 145, 54, 30},
                      GrowthCase{"CompactSkinOk", 0, 2, {10}, 117, 90, -1, 50, 18},
                      GrowthCase{"CompactSkinOkCancel", 1, 1, {400}, 132, 32, 147, 50, 18},
                      GrowthCase{"NewerPanelSkinKeepsClassicButtons", 1, 6, {10}, 117, 30, 145, 54, 30},
                      // A title and three lines in a font 14 high: each line past two adds 18.
                      GrowthCase{"ATallerFontGrowsByItsLineStep", 0, 6, {10, 10, 10, 10}, 153, 88, -1, 54, 30, 14}),
    test::CaseName());

// ---- Callbacks -------------------------------------------------------------------------------------

TEST_F(CommonMessageBoxTest, DefaultCallbacksByType) {
  CreateManager();
  CNewUICommonMessageBox* ok = RaiseCommon(0, "ok");
  CNewUICommonMessageBox* both = RaiseCommon(1, "both");
  // Enter has a callback of its own, which posts the OK event, while OK and Escape close the box
  // directly. Only type 1 also answers Cancel.
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventLeftClick), &CommonMsgBoxOnMouseRelease);
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventEnter), &CommonMsgBoxOnEnter);
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventOk), &MsgBoxCloseCallback);
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventEscape), &MsgBoxCloseCallback);
  EXPECT_EQ(ok->FindCallback(kMsgBoxEventCancel), nullptr);
  EXPECT_EQ(both->FindCallback(kMsgBoxEventCancel), &MsgBoxCloseCallback);
  // Initialized without the manager. Type 5 is neither of the two known types, so no default
  // callback is attached and such a box would need its own.
  CNewUICommonMessageBox other;
  other.Initialize(5, "odd", 0xFFFFFFFFu, 0, 3.0f);
  EXPECT_EQ(other.CallbackCount(), 0u);
}

TEST_F(CommonMessageBoxTest, EnterAnswersOkWithTheClickAndClosesOverThreeFrames) {
  CreateManager();
  RaiseCommon(0, "first");
  CNewUICommonMessageBox* second = RaiseCommon(0, "second");
  PressKeys({13});
  ManagerFrame();  // Enter: sound, OK posted
  // Released before the next frame so that the one press is not answered again while the OK event
  // is on its way.
  ReleaseKeys({13});
  ManagerFrame();  // OK: sound, close posted
  // Closing is an event as well, so the box is still open in the frame that handles OK.
  EXPECT_EQ(Manager().OpenBoxes().size(), 2u);
  ManagerFrame();  // close
  ASSERT_EQ(Manager().OpenBoxes().size(), 1u);
  EXPECT_EQ(Manager().GetTopBox(), second);
  // One sound for Enter and one for OK; the closing adds none, and the second box has not been
  // answered.
  EXPECT_EQ(sounds.Ids(), (std::vector<int>{25, 25}));
}

TEST_F(CommonMessageBoxTest, AClickHitsTheButtonUnderTheMouseOnlyWhenEnabled) {
  CreateManager();
  CNewUICommonMessageBox* box = RaiseCommon(1, "pick");
  // Calls the release callback directly with the mouse five units inside the button. It returns 1
  // when a button was hit and has posted that button's event, otherwise 0.
  auto clickAt = [&](const CNewUIMessageBoxButton& button) {
    MoveMouse(button.X() + 5, button.Y() + 5);
    return CommonMsgBoxOnMouseRelease(box, nullptr);
  };
  EXPECT_EQ(clickAt(box->CancelButton()), 1);
  EXPECT_EQ(Manager().QueuedCount(), 1u);
  box->OkButton().SetEnable(false);
  EXPECT_EQ(clickAt(box->OkButton()), 0) << "a disabled button is never under the mouse";
  // This point is inside the box but on neither button, so it posts nothing.
  MoveMouse(box->X() + 2, box->Y() + 2);
  EXPECT_EQ(CommonMsgBoxOnMouseRelease(box, nullptr), 0);
  // The callback receives a box of the base type and must check the class before it looks for
  // buttons.
  RecordingBox stranger;
  EXPECT_EQ(CommonMsgBoxOnMouseRelease(&stranger, nullptr), 0) << "a box of another class";
  EXPECT_TRUE(sounds.Ids().empty()) << "the click itself plays nothing";
}

// The pointer's move and the press reach the input state before one frame
// (a person's quick click on a box that just opened): the press is judged at
// the OK button, and the click answers the top box once.
TEST_F(CommonMessageBoxTest, APressArrivingWithThePointerOverOkClicksItOnce) {
  CreateManager();
  RaiseCommon(0, "first");
  CNewUICommonMessageBox* second = RaiseCommon(0, "second");
  // Asks the manager for the top box instead of assuming which of the two it is, because only the
  // top one takes the click.
  auto* top = dynamic_cast<CNewUICommonMessageBox*>(Manager().GetTopBox());
  ASSERT_NE(top, nullptr);
  // One frame with the pointer away from the buttons gives a known state with nothing hovered or
  // pressed.
  MoveMouse(10, 10);
  UpdateKeyStates();
  ManagerFrame();
  MoveMouse(top->OkButton().X() + 5, top->OkButton().Y() + 5);
  // The move and the press both come before a single UpdateKeyStates, so the frame has to use the
  // new pointer position when it judges the press.
  test::FeedMouseButton(1, true);
  UpdateKeyStates();
  ManagerFrame();
  EXPECT_EQ(top->OkButton().State(), kMsgBoxButtonPressed) << "pressed in the frame that took the press";
  test::FeedMouseButton(1, false);
  // The click, the OK event and the closing take a frame each; the fourth frame gives a repeated
  // answer the chance to show up as a second closed box.
  for (int frame = 0; frame < 4; ++frame) {
    UpdateKeyStates();
    ManagerFrame();
  }
  ASSERT_EQ(Manager().OpenBoxes().size(), 1u) << "one click closes one box";
  EXPECT_EQ(Manager().GetTopBox(), second);
}

// ---- Classic drawing -------------------------------------------------------------------------------

TEST_F(CommonMessageBoxTest, ClassicDrawingCentresLinesOnTheDesignWidth) {
  CreateManager();
  CNewUICommonMessageBox* box = RaiseCommon(1, "first line");
  box->AddMsg("bold", 0xFF0000FFu, 1);
  box->AddMsg("keeps", 0xFF00FF00u, 2);
  // Forgets what was recorded while the texts were added, so that index 0 is the first line Render
  // draws.
  bytes.drawn.clear();
  bytes.fonts.clear();
  box->Render();
  ASSERT_GE(bytes.drawn.size(), 3u);
  const int x = box->X();
  const int y = box->Y() + 35;
  // "first line" is 10 units wide and half of the box's 230 is 115, so the line starts 5 left of
  // the middle.
  EXPECT_EQ(bytes.drawn[0].x, x - 10 / 2 + 115);
  EXPECT_EQ(bytes.drawn[0].y, y);
  // The step is the line height plus 4, here 12 + 4 = 16, and the third line follows at 32.
  EXPECT_EQ(bytes.drawn[1].y, y + 16);
  EXPECT_EQ(bytes.drawn[1].textColor, 0xFF0000FFu);
  EXPECT_EQ(bytes.drawn[1].font, kKitFontBold);
  // Only the order of drawing makes this line bold: it takes over the font that the line before it
  // selected.
  EXPECT_EQ(bytes.drawn[2].font, kKitFontBold) << "font byte 2 keeps the font in use";
  EXPECT_EQ(bytes.drawn[2].y, y + 32);
  EXPECT_EQ(bytes.drawn[0].alignment, 1);
  EXPECT_EQ(bytes.drawn[0].bgColor, 0u);
  // Frame: back, top, one extra middle row for the third line, bottom; then both buttons.
  std::vector<int32_t> textures;
  // Quads are listed in drawing order, later ones on top, so the buttons must come after the
  // frame. With two lines or fewer the middle row would not be there.
  for (const kittest::DrawCall& q : draw.Quads()) textures.push_back(q.texture);
  EXPECT_EQ(textures, (std::vector<int32_t>{kMsgBoxBackTexture, kMsgBoxTopTexture, kMsgBoxMiddleTexture,
                                            kMsgBoxBottomTexture, kMsgBoxPictureOk, kMsgBoxPictureCancel}));
  EXPECT_EQ(draw.calls.back().kind, "opaque");
}

// ---- HTML ----------------------------------------------------------------------------------------------

TEST(MessageBoxHtmlText, EscapesAndJoinsLines) {
  // The ampersand of the text is escaped, but those of the new entities are not escaped a second
  // time. Quotes stay as they are, so the result is meant for element text and not for attribute
  // values.
  EXPECT_EQ(EscapeHtmlText("a<b>&\"c'"), "a&lt;b&gt;&amp;\"c'");
  const std::vector<MsgBoxTextLine> lines = {{"a<b", 0xFF0000FFu, 1}, {"x", 0xFF102030u, 0}};
  // The lowest byte of a colour is its red: 0xFF102030 has 30, 20 and 10 from the low end and
  // becomes #302010, and the top byte is dropped. Font 1 becomes bold. The break stands between
  // lines only, so no lines give an empty string.
  EXPECT_EQ(BuildMessageBoxHtmlText(lines),
            "<span style=\"color: #ff0000\"><b>a&lt;b</b></span><br/><span style=\"color: #302010\">x</span>");
  EXPECT_EQ(BuildMessageBoxHtmlText({}), "");
}

TEST(MessageBoxHtmlText, DocumentValuesAsIntegers) {
  EXPECT_EQ(BoxDocumentValueAsInt(7), 7);
  // Fractions are cut toward zero, and a string gives its leading digits or 0 if it has none. A
  // double too large for an int has to be caught first, since converting it is undefined in C++.
  EXPECT_EQ(BoxDocumentValueAsInt(-2.9), -2);
  EXPECT_EQ(BoxDocumentValueAsInt(true), 1);
  EXPECT_EQ(BoxDocumentValueAsInt(std::string("12abc")), 12);
  EXPECT_EQ(BoxDocumentValueAsInt(std::string("x")), 0);
  EXPECT_EQ(BoxDocumentValueAsInt(std::monostate{}), 0);
  EXPECT_EQ(BoxDocumentValueAsInt(1e300), 0) << "out of range";
}

class RecordingDocumentHost final : public IBoxDocumentHost {
 public:
  // Answers yes for the message box panel alone; a box that asks under another name is told that
  // the panel is off.
  bool IsPanelEnabled(const std::string& panel) override { return enabled && panel == "MessageBox"; }
  // Keeps the model, the events and the handler even when it reports failure, so a test can look
  // at what was offered. The stored handler lets a test play the document's part and send events
  // back.
  bool OpenDocumentWithModel(const std::string& document, const std::string& model,
                             const MessageBoxDocumentModel& data, const std::vector<std::string>& events,
                             BoxDocumentEventHandler h) override {
    calls.push_back("open " + document + " " + model);
    last = data;
    lastEvents = events;
    handler = h;
    return openResult;
  }
  void ShowDocument(const std::string& document, bool show) override {
    calls.push_back(std::string(show ? "show " : "hide ") + document);
  }
  void SetElementClass(const std::string&, const std::string& selector, const std::string& cls, bool on) override {
    calls.push_back("class " + selector + " " + cls + (on ? " on" : " off"));
  }
  // A test raises this number by hand to make the box code believe that another HTML pass has
  // begun.
  uint32_t GetHtmlPassCount() override { return passes; }
  bool enabled = true;
  bool openResult = true;
  uint32_t passes = 0;
  std::vector<std::string> calls;
  MessageBoxDocumentModel last;
  std::vector<std::string> lastEvents;
  BoxDocumentEventHandler handler = nullptr;
};

// The base constructor has already emptied the document state when the host is installed, so each
// test starts with no document open.
class CommonMessageBoxHtmlTest : public CommonMessageBoxTest {
 protected:
  CommonMessageBoxHtmlTest() { SetBoxDocumentHost(&host); }
  RecordingDocumentHost host;
};

TEST_F(CommonMessageBoxHtmlTest, OpensOnceAndRebuildsOnlyWhenTheContentChanges) {
  CreateManager();
  CNewUICommonMessageBox* box = RaiseCommon(1, "sure?");
  EXPECT_TRUE(box->Render());
  // The order counts: the document is opened with its data, then shown, and the open class is set
  // last.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"open MessageBox message_box", "show MessageBox", "class body open on"}));
  EXPECT_TRUE(draw.Quads().empty()) << "no classic drawing under the document";
  EXPECT_EQ(host.lastEvents, (std::vector<std::string>{"Press", "Dismiss", "Key", "KeyDelete"}));
  EXPECT_EQ(host.last.title, "Aviso");
  EXPECT_EQ(host.last.text, "<span style=\"color: #ffffff\">sure?</span>");
  ASSERT_EQ(host.last.buttons.size(), 2u);
  EXPECT_EQ(host.last.buttons[1].text, "Cancelar");
  EXPECT_EQ(host.last.buttons[0].cssClass, "button-solstice-1");
  EXPECT_FALSE(host.last.buttons[0].disabled);
  host.calls.clear();
  host.passes = 1;
  box->Render();
  EXPECT_TRUE(host.calls.empty()) << "same box and key: only the stamp moves";
  EXPECT_EQ(GetMessageBoxDocumentState().stamp, 1u);
  // The enabled state is part of the content that is compared, so disabling OK alone makes the
  // next Render open the document again with a new model.
  box->OkButton().SetEnable(false);
  box->Render();
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ(host.calls[0], "open MessageBox message_box");
  EXPECT_TRUE(host.last.buttons[0].disabled);
}

TEST_F(CommonMessageBoxHtmlTest, APressBecomesOkOrCancelAndAStaleDocumentIsHidden) {
  CreateManager();
  CNewUICommonMessageBox* box = RaiseCommon(1, "sure?");
  box->Render();
  ASSERT_NE(host.handler, nullptr);
  // The argument is the button's index, here 1 for Cancel, sent as a string; another test sends an
  // integer, and both forms are accepted. The handler only notes the answer.
  // PumpMessageBoxDocument then plays the sound and posts the event.
  host.handler("Press", {BoxDocumentValue{std::string("1")}});
  PumpMessageBoxDocument();
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  // The mouse-release callback ignores a box the document shows.
  MoveMouse(box->OkButton().X() + 2, box->OkButton().Y() + 2);
  EXPECT_EQ(CommonMsgBoxOnMouseRelease(box, nullptr), 0);
  Manager().Update();  // cancel -> close posted
  Manager().Update();  // closed
  EXPECT_TRUE(Manager().IsEmpty());
  host.calls.clear();
  // The closed box no longer renders, so its stamp stays at 0 while the pass count moves to 1.
  // That difference tells the pump that the document is stale and has to be hidden.
  host.passes = 1;
  PumpMessageBoxDocument();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"class body open off", "hide MessageBox"}));
  EXPECT_FALSE(GetMessageBoxDocumentState().shown);
}

TEST_F(CommonMessageBoxHtmlTest, ADisabledOkPressIsDroppedAndANewBoxClearsThePending) {
  CreateManager();
  CNewUICommonMessageBox* first = RaiseCommon(0, "one");
  first->OkButton().SetEnable(false);
  first->Render();
  // Index 0 is OK, which is disabled: the pump drops the answer without a sound or an event,
  // although the document had sent it.
  host.handler("Press", {BoxDocumentValue{0}});
  PumpMessageBoxDocument();
  EXPECT_TRUE(sounds.Ids().empty());
  EXPECT_EQ(Manager().QueuedCount(), 0u);
  host.handler("Dismiss", {});
  // Dismiss is noted as answer 1, the same as a press on Cancel, even though this box was raised
  // with OK only. It is left unpumped on purpose, to be still waiting when the next box renders.
  EXPECT_EQ(GetMessageBoxDocumentState().pending, 1);
  TContainer<CNewUICommonMessageBox> container;
  CNewUICommonMessageBox* second = Manager().AddMsgBox(container);
  second->Initialize(0, "two", 0xFFFFFFFFu, 0, 3.0f);
  second->Render();
  EXPECT_EQ(GetMessageBoxDocumentState().box, second);
  // -1 means that no answer is waiting. Rendering another box clears it, so an answer given to the
  // first box cannot close the second.
  EXPECT_EQ(GetMessageBoxDocumentState().pending, -1);
}

TEST_F(CommonMessageBoxHtmlTest, ClassicDrawingWhenTheDocumentCannotOpenOrTheBoxIsDerived) {
  CreateManager();
  host.openResult = false;
  CNewUICommonMessageBox* box = RaiseCommon(0, "plain");
  // When the host fails to open the document the same Render call goes on to the classic drawing,
  // so the player still sees the box in that frame.
  box->Render();
  EXPECT_FALSE(draw.Quads().empty());
  EXPECT_FALSE(GetMessageBoxDocumentState().shown);
  // The host would accept a document again from here, so the refusal below comes from the box's
  // class and not from the host.
  host.openResult = true;
  host.calls.clear();
  CFenrirRepairMsgBox derived;
  derived.Initialize(0, "derived", 0xFFFFFFFFu, 0, 3.0f);
  EXPECT_FALSE(derived.RenderHtml());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(CommonMessageBoxHtmlTest, EnglishTitleAndCancel) {
  test::TempGameFolder folder;
  // The service takes effect by being constructed and must exist before Render, which fills in the
  // title and button texts. The other HTML tests create none and get "Aviso" and "Cancelar".
  text::CLanguageService english("Eng");
  CreateManager();
  RaiseCommon(1, "q")->Render();
  EXPECT_EQ(host.last.title, "Notice");
  EXPECT_EQ(host.last.buttons[1].text, "Cancel");
}

}  // namespace common_message_box_test
}  // namespace qx::ui::msgboxtest
