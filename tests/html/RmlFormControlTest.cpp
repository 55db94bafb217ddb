// Form controls over scripted input: the editing keys of a text editor
// (caret, selection, words, lines, clipboard, maxlength, huge text), and
// through a context the values and change events of text inputs, check
// boxes, radios, ranges and selects, label clicks, form submits and the
// two-way data-value and data-checked bindings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "html/rml/RmlContext.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlFormControls.h"
#include "html/rml/RmlSelectControl.h"
#include "html/rml/RmlTextControlLayout.h"
#include "html/rml/RmlKeys.h"
#include "html/rml/RmlTextEditor.h"
#include "platform/Clipboard.h"
#include "platform/TextConversion.h"
#include "tests/html/RmlTestDocuments.h"

namespace rml_form_control_test {

using namespace qx::rml;
using qx::client::platform::MemoryClipboard;
using TestFont = qx::rml::test::FixedAdvanceFont;
using qx::rml::test::ShowTestDocument;

// Letter key codes run on from kKeyA, so each is A plus its distance in the alphabet: C is 2 on, V
// 21, X 23.
constexpr int kKeyC = kKeyA + 2, kKeyV = kKeyA + 21, kKeyX = kKeyA + 23;

struct Step {
  int key;  // 0: type text
  int modifiers;
  const char* text;
};

struct EditCase {
  const char* name;
  const char* start;
  // -1 sets no limit, while 0 is a real limit that lets nothing in. It counts code points, unlike
  // the caret.
  long long maxLength;
  bool multiline;
  std::vector<Step> steps;
  const char* value;
  // A byte offset into the UTF-8 value: two accented letters fill a limit of 2 but put the caret
  // at 4.
  size_t caret;
  const char* selected;
  const char* clipboard;
};

TEST(RmlTextEditor, EditingKeysGiveTheValueCaretAndSelection) {
  // The caret begins at the end of the start value. In the up and down case it goes from byte 12
  // to 7, the end of ef; the short line cuts the column to 2, so the next Up gives 2, Left 1, and
  // Down 6, between e and f. In the replacement case Shift+Left selects c, whose removal leaves
  // room for one character of xy, so the value is abx. Ctrl+Left goes from 13 to 8 to 4.
  const EditCase kCases[] = {
      {"typing appends at the caret", "", -1, false, {{0, 0, "abc"}}, "abc", 3, "", ""},
      {"left then type inserts", "abc", -1, false, {{kKeyLeft, 0, ""}, {0, 0, "X"}}, "abXc", 3, "", ""},
      {"backspace and delete", "abcd", -1, false, {{kKeyHome, 0, ""}, {kKeyDelete, 0, ""}, {kKeyEnd, 0, ""}, {kKeyBack, 0, ""}},
       "bc", 2, "", ""},
      {"shift extends, typing replaces", "hello", -1, false,
       {{kKeyLeft, kModShift, ""}, {kKeyLeft, kModShift, ""}, {0, 0, "p!"}}, "help!", 5, "", ""},
      {"ctrl moves by words", "one two three", -1, false, {{kKeyLeft, kModCtrl, ""}, {kKeyLeft, kModCtrl, ""}},
       "one two three", 4, "", ""},
      {"ctrl backspace takes a word", "one two", -1, false, {{kKeyBack, kModCtrl, ""}}, "one ", 4, "", ""},
      {"a code point at a time", "a\xC3\xA9", -1, false, {{kKeyBack, 0, ""}}, "a", 1, "", ""},
      {"select all and copy", "secret", -1, false, {{kKeyA, kModCtrl, ""}, {kKeyC, kModCtrl, ""}}, "secret", 6, "secret",
       "secret"},
      {"cut then paste twice", "ab", -1, false,
       {{kKeyA, kModCtrl, ""}, {kKeyX, kModCtrl, ""}, {kKeyV, kModCtrl, ""}, {kKeyV, kModCtrl, ""}}, "abab", 4, "", "ab"},
      {"maxlength cuts typing", "", 3, false, {{0, 0, "abcdef"}}, "abc", 3, "", ""},
      {"maxlength counts code points", "", 2, false, {{0, 0, "\xC3\xA9\xC3\xA9\xC3\xA9"}}, "\xC3\xA9\xC3\xA9", 4, "", ""},
      {"maxlength zero takes nothing", "", 0, false, {{0, 0, "a"}}, "", 0, "", ""},
      {"maxlength lets a replacement in", "abc", 3, false, {{kKeyLeft, kModShift, ""}, {0, 0, "xy"}}, "abx", 3, "", ""},
      {"control characters dropped", "", -1, false, {{0, 0, "a\tb\nc\x7f"}}, "abc", 3, "", ""},
      {"enter ignored in one line", "a", -1, false, {{kKeyReturn, 0, ""}}, "a", 1, "", ""},
      {"enter breaks a textarea line", "ab", -1, true, {{kKeyLeft, 0, ""}, {kKeyReturn, 0, ""}}, "a\nb", 2, "", ""},
      {"up and down keep the column", "abcd\nef\nghij", -1, true,
       {{kKeyUp, 0, ""}, {kKeyUp, 0, ""}, {kKeyLeft, 0, ""}, {kKeyDown, 0, ""}}, "abcd\nef\nghij", 6, "", ""},
      {"home and end of a line", "ab\ncd", -1, true, {{kKeyHome, 0, ""}, {kKeyEnd, kModShift, ""}}, "ab\ncd", 5, "cd", ""},
      {"keys at the ends stay", "", -1, false, {{kKeyLeft, 0, ""}, {kKeyBack, 0, ""}, {kKeyDelete, 0, ""}}, "", 0, "", ""},
  };
  for (const EditCase& c : kCases) {
    MemoryClipboard clipboard;
    TextEditor editor;
    editor.SetMultiline(c.multiline);
    editor.SetValue(c.start);
    editor.SetMaxLength(c.maxLength);
    for (const Step& s : c.steps) {
      if (s.key == 0) editor.InsertText(s.text);
      else editor.ProcessKey(s.key, s.modifiers, clipboard);
    }
    EXPECT_EQ(editor.Value(), c.value) << c.name;
    EXPECT_EQ(editor.Caret(), c.caret) << c.name;
    EXPECT_EQ(editor.SelectedText(), c.selected) << c.name;
    std::u16string clip;
    clipboard.ReadText(clip);
    // The clipboard holds UTF-16, so the expected text is converted first. When nothing was
    // copied, clip stays empty and matches the empty expectation.
    EXPECT_EQ(clip, qx::client::platform::Utf8ToWide(c.clipboard)) << c.name;
  }
}

TEST(RmlTextEditor, PasswordsStayOffTheClipboardAndHugeTextIsBounded) {
  MemoryClipboard clipboard;
  clipboard.WriteText(u"before");
  TextEditor editor;
  editor.SetPassword(true);
  editor.SetValue("pa\xC3\xA9s");
  // Five bytes but four code points, hence four asterisks.
  EXPECT_EQ(editor.DisplayText(), "****");
  editor.SelectAll();
  // The whole text is selected, so it is the password flag that makes copy and cut come back
  // Ignored. Cut must not delete either, or the text would be lost without a copy.
  EXPECT_EQ(editor.ProcessKey(kKeyC, kModCtrl, clipboard), TextEditor::KeyResult::Ignored);
  EXPECT_EQ(editor.ProcessKey(kKeyX, kModCtrl, clipboard), TextEditor::KeyResult::Ignored);
  EXPECT_EQ(clipboard.Text(), u"before");
  EXPECT_EQ(editor.Value(), "pa\xC3\xA9s");

  TextEditor huge;
  const std::string big(3 * kMaxControlValueBytes, 'x');
  // InsertText returns true when part of the text went in, here the first third. Once the value is
  // full, the next call adds nothing and returns false.
  EXPECT_TRUE(huge.InsertText(big));
  EXPECT_EQ(huge.Value().size(), kMaxControlValueBytes);
  EXPECT_FALSE(huge.InsertText("more"));
  huge.SetValue(big);
  EXPECT_EQ(huge.Value().size(), kMaxControlValueBytes);
  // An unreadable clipboard pastes nothing.
  clipboard.SetReadable(false);
  TextEditor plain;
  // The clipboard still holds a text, so the refusal comes from the failed read and not from an
  // empty clipboard.
  EXPECT_EQ(plain.ProcessKey(kKeyV, kModCtrl, clipboard), TextEditor::KeyResult::Ignored);
}

class Controls : public ::testing::Test {
 protected:
  Controls() : context_("main", font_, 800, 600) {
    qx::client::platform::SetClipboard(&clipboard_);
  }
  // The controls reach the clipboard through a global pointer that the constructor sets to
  // clipboard_. This body runs before the members are destroyed, so the pointer is cleared while
  // clipboard_ still exists and does not dangle into the next test.
  ~Controls() override { qx::client::platform::SetClipboard(nullptr); }
  Document* Show(const std::string& body) {
    // Block controls of 20px each let a test click the nth one, counted from zero, at y 20n + 5.
    document_ = ShowTestDocument(context_, "form { display: block; } input, button, label, select { display: block; height: 20px; }", body);
    return document_;
  }
  Element* ById(const char* id) { return document_->Body().FindById(id); }
  // A line is type:id followed by the event's parameters as key=value, such as change:t value=abc.
  // The lambda keeps the bare pointers, so id and type must outlive the listener.
  void Listen(const char* id, const char* type) {
    ById(id)->AddEventListener(type, [this, id, type](Event& e) {
      std::string line = std::string(type) + ":" + id;
      for (const auto& [k, v] : e.Parameters()) line += " " + k + "=" + v.ToString();
      log_.push_back(line);
    });
  }
  // The move comes first because a button event carries no position: the press goes to wherever
  // the mouse was last.
  void ClickAt(int y) {
    context_.ProcessMouseMove(5, y, 0);
    context_.ProcessMouseButtonDown(0, 0);
    context_.ProcessMouseButtonUp(0, 0);
  }

  MemoryClipboard clipboard_;
  TestFont font_;
  Context context_;
  Document* document_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(Controls, TextInputEditsItsValueAndSendsChange) {
  Show("<form id='f'><input id='t' type='text' name='who' value='ab' maxlength='4'/></form>");
  Listen("t", "change");
  Listen("f", "submit");
  context_.SetFocusElement(ById("t"));
  context_.ProcessTextInput("cdef");
  context_.ProcessKeyDown(kKeyBack, 0);
  context_.ProcessKeyDown(kKeyTab, 0);  // the editor leaves Tab to the focus
  context_.SetFocusElement(ById("t"));
  context_.ProcessKeyDown(kKeyReturn, 0);
  // With ab in the field and a limit of 4, cdef has room for two characters, giving abcd. The
  // typing and the backspace each send a change with the whole value at that moment, without
  // waiting for the focus to leave. Enter then submits the form.
  const std::vector<std::string> expected = {"change:t value=abcd", "change:t value=abc", "submit:f who=abc"};
  EXPECT_EQ(log_, expected);
  EXPECT_EQ(*ById("t")->Attribute("value"), "abc");
  // A value set from outside reaches the editor.
  ById("t")->SetAttribute("value", "zz");
  // If the editor kept its old text, the result would be abc! rather than zz!.
  context_.ProcessKeyDown(kKeyEnd, 0);
  context_.ProcessTextInput("!");
  EXPECT_EQ(*ById("t")->Attribute("value"), "zz!");
}

TEST_F(Controls, ClicksToggleCheckBoxesPickRadiosAndLabelsPassThemOn) {
  Show("<form id='f'>"
       "<input id='c' type='checkbox' name='agree' value='yes'/>"
       "<input id='r1' type='radio' name='side' value='l' checked='checked'/>"
       "<input id='r2' type='radio' name='side' value='r'/>"
       "<label id='lc' for='c'>agree</label>"
       "<label id='lr'><span>right</span><input id='r3' type='radio' name='other' value='x'/></label>"
       "<button id='go' name='act' value='save'>save</button>"
       "<input id='off' type='checkbox' disabled='disabled'/>"
       "</form>");
  Listen("f", "submit");
  for (const char* id : {"c", "r1", "r2", "r3"}) Listen(id, "change");
  struct Case {
    int y;  // each control is a 20px block, in document order
    std::vector<std::string> log;
  };
  // The clicks build on each other. c goes on at the first and off again through its label, so
  // that change has an empty value and the submit leaves c out. Picking r2 clears r1 without an
  // event for r1, while r3 has another name and leaves that pair alone. The pressed button adds
  // act=save, and the parameters come sorted by name, not in document order.
  const Case kCases[] = {
      {5, {"change:c value=yes"}},
      {45, {"change:r2 value=r"}},
      {25, {"change:r1 value=l"}},
      {25, {}},  // a checked radio stays checked
      {65, {"change:c value="}},  // the label clicks its check box
      {85, {"change:r3 value=x"}},  // a label around its control
      {105, {"submit:f act=save other=x side=l"}},  // checked ones only; the box is off again
      {125, {}},  // disabled
  };
  for (const Case& c : kCases) {
    log_.clear();
    ClickAt(c.y);
    EXPECT_EQ(log_, c.log) << "click at y " << c.y;
  }
  EXPECT_EQ(ById("r2")->Attribute("checked"), nullptr);
  EXPECT_TRUE(ById("r1")->HasPseudoClass(kPseudoChecked));
  EXPECT_EQ(ById("off")->Attribute("checked"), nullptr);
}

TEST_F(Controls, RangesAndSelectsStepWithTheArrows) {
  Show("<input id='r' type='range' min='0' max='10' step='4' value='3'/>"
       "<select id='s'><option value='a' selected='selected'>A</option><option value='b'>B</option></select>");
  Listen("r", "change");
  Listen("s", "change");
  context_.SetFocusElement(ById("r"));
  for (int key : {kKeyRight, kKeyRight, kKeyRight, kKeyLeft}) context_.ProcessKeyDown(key, 0);
  context_.SetFocusElement(ById("s"));
  for (int key : {kKeyDown, kKeyDown, kKeyUp}) context_.ProcessKeyDown(key, 0);
  // The grid runs 0, 4, 8 from min. Right takes 3 to 8 and then to the maximum 10, which is off
  // the grid; the third Right changes nothing and sends nothing, and Left goes back to 8. The
  // select is just as silent on the second Down, at its last option.
  const std::vector<std::string> expected = {"change:r value=8", "change:r value=10", "change:r value=8",
                                             "change:s value=b", "change:s value=a"};
  EXPECT_EQ(log_, expected) << "steps snap to the grid and stop at the ends";
}

TEST_F(Controls, ASelectOpensItsListOverWhatFollowsAndPicksAnOption) {
  // The select sits in a box that clips: its list, positioned against the
  // body, shows and takes clicks below that box all the same.
  document_ = ShowTestDocument(
      context_,
      "form { display: block; } #clip { height: 20px; overflow: hidden; }"
      " select { display: block; width: 100px; height: 20px; }"
      " option { display: block; height: 20px; } #after { height: 200px; }",
      "<form id='f'><div id='clip'><select id='s' name='pick'><option value='a'>A</option>"
      "<option value='b'>B</option><option value='c' disabled>C</option></select></div></form>"
      "<div id='after'/>");
  ASSERT_NE(document_, nullptr);
  Listen("s", "change");
  Listen("f", "submit");
  Element* select = ById("s");
  // The markup has neither selectvalue nor selectbox: the control adds them. Both lambdas look
  // them up afresh on each call instead of keeping pointers across updates.
  auto shown = [&] { return select->Child(0)->Tag() == "selectvalue" ? select->Child(0)->InnerRml() : "(none)"; };
  auto list = [&]() -> Element* { return select->QuerySelector("selectbox"); };
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(shown(), "A") << "without a chosen option the first one shows";
  EXPECT_EQ(*select->Attribute("value"), "a");
  EXPECT_EQ(SelectOptions(*select).size(), 3u);
  EXPECT_FALSE(list()->Box().visible) << "closed";

  struct SelectStep {
    const char* what;
    int x, y;   // a click there, or a key when y < 0
    int key;
    bool open;  // afterwards
    std::vector<std::string> log;
    const char* shows;
  };
  // The steps build on each other. With the list open, A lies at y 20 to 40, B at 40 to 60 and C
  // at 60 to 80, so y 45 picks B, y 65 meets the disabled C and y 150 is outside. Down from B
  // sends nothing because the next option is disabled; Up changes the value while the list stays
  // closed.
  const SelectStep kSteps[] = {
      {"a click opens the list", 5, 5, 0, true, {}, "A"},
      {"a click on an option picks it and closes", 5, 45, 0, false, {"change:s value=b"}, "B"},
      {"open again", 5, 5, 0, true, {}, "B"},
      {"a disabled option keeps the list open", 5, 65, 0, true, {}, "B"},
      {"a click outside closes", 5, 150, 0, false, {}, "B"},
      {"space opens the focused select", 0, -1, kKeySpace, true, {}, "B"},
      {"escape closes", 0, -1, kKeyEscape, false, {}, "B"},
      {"down stops before the disabled option", 0, -1, kKeyDown, false, {}, "B"},
      {"up picks the option before", 0, -1, kKeyUp, false, {"change:s value=a"}, "A"},
      {"and once more", 5, 5, 0, true, {}, "A"},
      {"a click on the select closes its open list", 5, 5, 0, false, {}, "A"},
  };
  for (const SelectStep& step : kSteps) {
    log_.clear();
    if (step.y >= 0) {
      context_.ProcessMouseMove(step.x, step.y, 0);
      context_.ProcessMouseButtonDown(0, 0);
      context_.ProcessMouseButtonUp(0, 0);
    } else {
      context_.SetFocusElement(select);
      context_.ProcessKeyDown(step.key, 0);
    }
    // Whether and where the list shows is read from its box, so the layout has to be brought up to
    // date before the checks.
    context_.Update();
    EXPECT_EQ(IsSelectOpen(*select), step.open) << step.what;
    EXPECT_EQ(list()->Box().visible, step.open) << step.what;
    EXPECT_EQ(log_, step.log) << step.what;
    EXPECT_EQ(shown(), step.shows) << step.what;
    if (step.open) {
      EXPECT_FLOAT_EQ(list()->Box().y, 20) << "below the select";
      EXPECT_GE(list()->Box().width, 100) << "at least as wide as the select";
    }
  }
  // A value set from outside chooses its option; options added later join the list.
  select->SetAttribute("value", "b");
  auto extra = std::make_unique<Element>("option");
  extra->SetAttribute("value", "d");
  // The option is handed to the select itself; the update is what moves it into the list.
  select->AppendChild(std::move(extra));
  context_.Update();
  EXPECT_EQ(shown(), "B");
  ASSERT_EQ(SelectOptions(*select).size(), 4u);
  EXPECT_EQ(SelectOptions(*select)[3]->Parent(), list()) << "moved into the list";
  EXPECT_NE(SelectOptions(*select)[1]->Attribute("selected"), nullptr);
  EXPECT_EQ(SelectOptions(*select)[0]->Attribute("selected"), nullptr);
  log_.clear();
  // With a null button no button's name and value join the parameters, which leaves just pick=b.
  SubmitForm(*ById("f"), nullptr);
  EXPECT_EQ(log_, std::vector<std::string>{"submit:f pick=b"});
}

// A press in a text control places the caret at the nearest character
// boundary (a glyph is 5px wide here); moving the held mouse selects, and
// Shift keeps the other end.
TEST_F(Controls, PressesPlaceTheCaretAndDragsSelect) {
  // The boxes stack at 24px: t from y 0, p from 24, a from 48. The password literal is split
  // before cd because c and d are hex digits and would run on into the escape before them.
  document_ = ShowTestDocument(context_,
                               "input, textarea { display: block; width: 200px; height: 24px; }",
                               "<input id='t' type='text' value='abcdef'/>"
                               "<input id='p' type='password' value='ab\xE2\x82\xAC" "cd'/>"
                               "<textarea id='a'>ab\ncd</textarea>");
  ASSERT_NE(document_, nullptr);
  struct Press {
    const char* what;
    const char* id;
    int x, y;        // the press
    int toX;         // where the held mouse moves, or -1
    int modifiers;
    size_t begin, end;  // the selection afterwards, in bytes of the value
  };
  // 12 / 5 is 2.4, so the caret goes to 2; 13 / 5 is 2.6, so to 3. The drag from 3 to 18 selects 1
  // to 4, and the Shift press at 28 gives 6 and keeps the 1 from that drag, so these two cases
  // need their order. In the password three masks stand for a, b and a three-byte character, 5
  // bytes in all. The textarea's second line starts at byte 3, and x 7 adds 1.
  const Press kPresses[] = {
      {"before a glyph's middle", "t", 12, 10, -1, 0, 2, 2},
      {"after it", "t", 13, 10, -1, 0, 3, 3},
      {"past the end", "t", 150, 10, -1, 0, 6, 6},
      {"a drag selects", "t", 3, 10, 18, 0, 1, 4},
      {"shift keeps the far end", "t", 28, 10, -1, kModShift, 1, 6},
      {"a password counts its masks", "p", 13, 34, -1, 0, 5, 5},
      {"a textarea's second line", "a", 7, 62, -1, 0, 4, 4},
  };
  for (const Press& press : kPresses) {
    context_.ProcessMouseMove(press.x, press.y, 0);
    context_.ProcessMouseButtonDown(0, press.modifiers);
    if (press.toX >= 0) context_.ProcessMouseMove(press.toX, press.y, 0);
    context_.ProcessMouseButtonUp(0, press.modifiers);
    Element* control = ById(press.id);
    ASSERT_EQ(context_.FocusElement(), control) << press.what;
    const TextEditor& editor = ControlEditor(*control);
    EXPECT_EQ(editor.SelectionBegin(), press.begin) << press.what;
    EXPECT_EQ(editor.SelectionEnd(), press.end) << press.what;
  }
  // Typing goes in at the placed caret.
  context_.ProcessTextInput("X");
  EXPECT_EQ(*ById("a")->Attribute("value"), "ab\ncXd");
  // A move after the release selects nothing more.
  context_.ProcessMouseMove(0, 62, 0);
  // Had the release not ended the drag, x 0 would have stretched a selection back to the start of
  // the line.
  EXPECT_EQ(ControlEditor(*ById("a")).SelectionBegin(), ControlEditor(*ById("a")).SelectionEnd());
}

// A textarea wraps long lines at spaces (inside a word without one) unless
// wrap is off, and a focused one moves its lines up until the caret shows.
TEST_F(Controls, TextareasWrapTheirLinesAndFollowTheCaret) {
  document_ = ShowTestDocument(context_, "textarea { display: block; width: 30px; }",
                               "<textarea id='w' rows='5'>abc def ghi\nabcdefghij</textarea>"
                               "<textarea id='off' wrap='off'>abc def ghi</textarea>"
                               "<textarea id='one'>a\nb\nc</textarea>");
  ASSERT_NE(document_, nullptr);
  auto lines = [&](const char* id) {
    Element& e = *ById(id);
    TextControlLayout layout;
    LayOutTextControl(e, ControlEditor(e), font_, e.Box().ContentX(), e.Box().ContentY(), layout);
    std::vector<std::string> out;
    // begin and end are offsets into layout.shown, with end excluded. The space at which a line
    // wraps belongs to neither of the two lines.
    for (const TextControlLine& l : layout.lines) out.push_back(layout.shown.substr(l.begin, l.end - l.begin));
    return std::make_pair(out, layout);
  };
  // abc def would need seven glyphs, so the line breaks at the space. The ten-letter word has no
  // space and breaks after its sixth glyph.
  const std::vector<std::string> wrapped = {"abc", "def", "ghi", "abcdef", "ghij"};
  EXPECT_EQ(lines("w").first, wrapped) << "six 5px glyphs fit in 30px";
  EXPECT_EQ(lines("off").first, std::vector<std::string>{"abc def ghi"});
  // A press on the second shown line lands there, and typing goes in there.
  context_.ProcessMouseMove(7, 12 + 6, 0);
  context_.ProcessMouseButtonDown(0, 0);
  context_.ProcessMouseButtonUp(0, 0);
  // y 18 lies in the second 12px line and x 7 is nearest to the boundary after one glyph; def
  // starts at byte 4, so the caret is at 5.
  EXPECT_EQ(ControlEditor(*ById("w")).Caret(), 5u) << "after the d of def";
  // Up and Down go to the shown line above and below, at the same place.
  struct Move {
    int key, modifiers;
    size_t caret, anchor;
  };
  // The shown lines start at bytes 0, 4, 8, 12 and 18. From 5, one glyph into def, Down keeps that
  // column: 8 + 1, 12 + 1, 18 + 1. Down on the last line goes to the end at 22, which makes the
  // column 4, so Up gives 12 + 4 = 16, and the next Up stops at 11, the end of ghi.
  const Move kMoves[] = {
      {kKeyDown, 0, 9, 9},          // g|hi
      {kKeyDown, 0, 13, 13},        // a|bcdef, the line after the newline
      {kKeyDown, kModShift, 19, 13},  // g|hij, selecting
      {kKeyDown, 0, 22, 22},        // past the last line: the end
      {kKeyUp, 0, 16, 16},          // abcd|ef: the same place a line up
      {kKeyUp, 0, 11, 11},          // ghi| ends before the place
  };
  for (const Move& m : kMoves) {
    context_.ProcessKeyDown(m.key, m.modifiers);
    const TextEditor& editor = ControlEditor(*ById("w"));
    EXPECT_EQ(editor.Caret(), m.caret) << "key " << m.key << " to " << m.caret;
    // The editor gives the two ends of its selection in order, so the anchor is the one that is
    // not the caret: a selection from 13 to 19 with the caret at 19 gives 13.
    EXPECT_EQ(m.anchor == m.caret ? editor.Caret() : (editor.SelectionBegin() == editor.Caret() ? editor.SelectionEnd()
                                                                                             : editor.SelectionBegin()),
              m.anchor);
  }
  // One row tall: with the caret on the last line the lines move up by two.
  Element& one = *ById("one");
  context_.SetFocusElement(&one);
  context_.ProcessKeyDown(kKeyEnd, kModCtrl);
  const auto [shown, layout] = lines("one");
  ASSERT_EQ(shown.size(), 3u);
  // The bottom of the last line meets the bottom of the content area, which puts the first two
  // lines above it.
  EXPECT_FLOAT_EQ(layout.lines[2].baseline + layout.descent, one.Box().ContentY() + one.Box().ContentHeight());
}

TEST_F(Controls, DataValueAndDataCheckedBindBothWays) {
  DataModel* model = context_.CreateDataModel("form");
  ASSERT_NE(model, nullptr);
  DataTree tree;
  tree["name"] = DataTree::Text("Ann");
  tree["agree"] = DataTree::Bool(false);
  // The binding works on this very tree, as the reads of tree below show, so it has to live as
  // long as the model is in use.
  BindDataTree(*model, tree);
  Show("<div data-model='form'><input id='t' type='text' data-value='name'/>"
       "<input id='c' type='checkbox' data-checked='agree'/></div>");
  context_.Update();
  EXPECT_EQ(*ById("t")->Attribute("value"), "Ann");
  context_.SetFocusElement(ById("t"));
  context_.ProcessKeyDown(kKeyEnd, 0);
  context_.ProcessTextInput("a");
  // Typing writes through to the tree at once, with no update in between; the click on the check
  // box below does the same.
  EXPECT_EQ(tree["name"].text, "Anna");
  ClickAt(25);
  EXPECT_TRUE(tree["agree"].boolean);
  tree["name"] = DataTree::Text("Bo");
  // A write straight to the tree goes past the model, so the variable has to be marked as changed;
  // the next update then carries it to the input.
  model->DirtyVariable("name");
  context_.Update();
  EXPECT_EQ(*ById("t")->Attribute("value"), "Bo");
}

}  // namespace rml_form_control_test
