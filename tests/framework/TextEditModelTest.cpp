// The edit model's cases: length limits, the five filters, set texts and
// pastes against their reference text, word jumps, selection growth and
// deletions.
#include "framework/TextEditModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qx::framework {
namespace {

// The run function drives a fresh model and may check results on the way; the other fields are the
// state it must end in. Without a selection, start and end both equal the caret.
struct EditCase {
  const char* name;
  std::function<void(SFTextEditModel&)> run;
  std::string text;
  int caret;
  int selectionStart;
  int selectionEnd;
};

// The cast keeps a byte above 127 from turning negative where char is signed. Refused characters
// are skipped, and typing goes on with the next.
void Type(SFTextEditModel& model, const std::string& keys) {
  for (char c : keys) model.InsertChar(static_cast<unsigned char>(c));
}

const std::vector<EditCase>& EditCases() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<EditCase> cases = {
      {"FullTextTakesOnlyWhatFits",
       [](SFTextEditModel& m) {
         m.SetMaxLength(5);
         m.SetText("abcd");
         // One place is left, so x enters and yz are dropped. The call still reports a change.
         EXPECT_TRUE(m.InsertText("xyz"));
       },
       "abcdx", 5, 5, 5},
      {"IntegerFilterTakesOneMinus",
       [](SFTextEditModel& m) {
         m.SetFilter(kEditFilterInteger);
         // The second minus is refused because it would stand behind 12; the 3 after it is taken.
         Type(m, "-12-3");
       },
       "-123", 4, 4, 4},
      {"DecimalCommaBecomesAPointOnlyOnce",
       [](SFTextEditModel& m) {
         m.SetFilter(kEditFilterDecimal);
         // The first comma enters as a point. After that both the point and the second comma are
         // refused, which leaves 1.52.
         Type(m, "1,5.,2");
       },
       "1.52", 4, 4, 4},
      {"SetTextTestsEachPointAgainstAnEmptyText",
       [](SFTextEditModel& m) {
         m.SetFilter(kEditFilterDecimal);
         m.SetText("7");
         // Each character is judged as if the text were empty, so neither point sees the other.
         // The 7 from before is gone and has no say either.
         m.SetText("1.2.3");
       },
       "1.2.3", 5, 5, 5},
      {"SetTextReplacesWhateverWasThere",
       [](SFTextEditModel& m) {
         m.SetFilter(kEditFilterDecimal);
         m.SetText("1.05");
         m.SetText("-1.1");
       },
       "-1.1", 4, 4, 4},
      {"DecimalFilterKeepsASignedNumber",
       [](SFTextEditModel& m) {
         m.SetText("-1.5");
         m.SetFilter(kEditFilterDecimal);
       },
       "-1.5", 4, 4, 4},
      {"IntegerFilterDropsLetters",
       [](SFTextEditModel& m) {
         m.SetText("a-1");
         // Setting a filter also goes over the text already there. The minus survives although a
         // letter stood before it in the old text.
         m.SetFilter(kEditFilterInteger);
       },
       "-1", 2, 2, 2},
      {"PastedPointIsTestedAgainstTheCurrentText",
       [](SFTextEditModel& m) {
         m.SetFilter(kEditFilterDecimal);
         m.SetText("1.5");
         // Unlike a set text, a paste respects the point in 1.5: its own point is dropped and 25
         // is added at the caret.
         EXPECT_TRUE(m.Paste(".25"));
       },
       "1.525", 5, 5, 5},
      {"MaxLengthZeroMeansOne",
       [](SFTextEditModel& m) {
         m.SetText("abc");
         // The limit never goes below 1. Lowering it cuts the text at once and pulls the caret
         // from 3 back to 1.
         m.SetMaxLength(0);
         EXPECT_EQ(m.GetMaxLength(), 1);
       },
       "a", 1, 1, 1},
      {"CtrlLeftSkipsSpacesThenTheWord",
       [](SFTextEditModel& m) {
         m.SetText("foo  bar");
         // The caret starts at 8, behind bar, and stops at the word's first letter, 5. The second
         // jump crosses both spaces and then foo, down to 0.
         EXPECT_TRUE(m.HandleKey(kEditKeyLeft, false, true));
         EXPECT_EQ(m.GetCaret(), 5);
         m.HandleKey(kEditKeyLeft, false, true);
       },
       "foo  bar", 0, 0, 0},
      {"CtrlRightEndsWordsThenSkipsSpaces",
       [](SFTextEditModel& m) {
         m.SetText("foo  bar");
         m.MoveCaret(0, false);
         // Going right, a jump stops at the end of a word: first at 3, then over the two spaces
         // and bar to 8.
         m.HandleKey(kEditKeyRight, false, true);
         EXPECT_EQ(m.GetCaret(), 3);
         m.HandleKey(kEditKeyRight, false, true);
       },
       "foo  bar", 8, 8, 8},
      {"ShiftHomeThenShiftEndKeepTheAnchor",
       [](SFTextEditModel& m) {
         m.SetText("abcdef");
         m.MoveCaret(4, false);
         m.HandleKey(kEditKeyHome, true, false);
         EXPECT_EQ(m.SelectionStart(), 0);
         EXPECT_EQ(m.SelectionEnd(), 4);
         EXPECT_EQ(m.GetCaret(), 0);
         // The anchor stays at 4: the selection now runs from 4 to the end.
         m.HandleKey(kEditKeyEnd, true, false);
       },
       "abcdef", 6, 4, 6},
      {"BackspaceDeletesTheSelection",
       [](SFTextEditModel& m) {
         m.SetText("abcde");
         m.MoveCaret(1, false);
         // Moving with true extends from the anchor at 1, so bc is selected. Backspace removes
         // just that, not one more character, and leaves the caret at 1.
         m.MoveCaret(3, true);
         EXPECT_TRUE(m.HandleKey(kEditKeyBackspace, false, false));
       },
       "ade", 1, 1, 1},
      {"CodesAboveAsciiAreRefusedEverywhere",
       [](SFTextEditModel& m) {
         for (int filter = 0; filter <= 4; ++filter) {
           m.SetFilter(filter);
           EXPECT_FALSE(m.InsertChar(200)) << filter;
         }
       },
       "", 0, 0, 0},
      {"IdentifierAndHexFilters",
       [](SFTextEditModel& m) {
         m.SetFilter(kEditFilterIdentifier);
         Type(m, "a_B-9 ");
         // The second filter runs over what the first let in, so what remains must pass both. The
         // caret ends at the new length, 3.
         m.SetFilter(kEditFilterHexadecimal);
       },
       "aB9", 3, 3, 3},
      {"ReadOnlyRefusesEditsButMovesTheCaret",
       [](SFTextEditModel& m) {
         m.SetText("abc");
         m.SetReadOnly(true);
         EXPECT_FALSE(m.InsertChar('x'));
         EXPECT_FALSE(m.HandleKey(kEditKeyBackspace, false, false));
         m.SelectAll();
         EXPECT_FALSE(m.DeleteSelection());
         // From the full selection, Left without shift goes one step back from the caret at 3 and
         // drops the selection.
         EXPECT_TRUE(m.HandleKey(kEditKeyLeft, false, false));
       },
       "abc", 2, 2, 2},
      {"DeleteAtTheEndAndBackspaceAtTheStartChangeNothing",
       [](SFTextEditModel& m) {
         m.SetText("ab");
         // The result tells whether the key did anything: false at either edge, true once Delete
         // has a character to its right.
         EXPECT_FALSE(m.HandleKey(kEditKeyDelete, false, false));
         m.MoveCaret(0, false);
         EXPECT_FALSE(m.HandleKey(kEditKeyBackspace, false, false));
         EXPECT_TRUE(m.HandleKey(kEditKeyDelete, false, false));
         EXPECT_FALSE(m.HandleKey(0x26, false, false));  // up arrow
       },
       "b", 0, 0, 0},
      {"ControlCharactersNeverEnter",
       [](SFTextEditModel& m) {
         // Set texts and typed keys are both covered: the tab and code 0x7F are dropped from the
         // first, the line ends from the second.
         m.SetText(std::string("a\tb\x7f", 4));
         Type(m, "\r\n");
       },
       "ab", 2, 2, 2},
  };
  return cases;
}

TEST(TextEditModelTest, Cases) {
  for (const EditCase& c : EditCases()) {
    SCOPED_TRACE(c.name);
    // A new model per case keeps filters, limits and the read-only state from leaking into the
    // next.
    SFTextEditModel model;
    c.run(model);
    EXPECT_EQ(model.State().text, c.text);
    EXPECT_EQ(model.GetCaret(), c.caret);
    EXPECT_EQ(model.SelectionStart(), c.selectionStart);
    EXPECT_EQ(model.SelectionEnd(), c.selectionEnd);
  }
}

TEST(TextEditModelTest, CaretAndSelectionStayInsideTheText) {
  SFTextEditModel model;
  model.SetText("hello");
  model.MoveCaret(-40, false);
  EXPECT_EQ(model.GetCaret(), 0);
  // Both far targets are held at the text's ends, so the selection covers 0 to 5.
  model.MoveCaret(1 << 30, true);
  EXPECT_EQ(model.GetCaret(), 5);
  EXPECT_EQ(model.SelectedText(), "hello");
  // The cut leaves he with the caret at 2. The selection is dropped and not shortened to the two
  // letters that remain.
  model.SetMaxLength(2);
  EXPECT_EQ(model.GetCaret(), 2);
  EXPECT_TRUE(model.SelectedText().empty());
}

}  // namespace
}  // namespace qx::framework
