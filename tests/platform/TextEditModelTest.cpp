/*
 * Exercises the text model behind an edit box without any window: input filters, the length limit,
 * selection, clipboard, line wrapping and undo. Characters, including control characters for copy,
 * cut, paste and backspace, enter through TypeCharacter, and other keys through HandleKey, whose
 * two flags are Shift and then Ctrl. Both take the clipboard as an argument, so a MemoryClipboard
 * keeps the tests off the system one. Positions count UTF-16 units, but the caret must never rest
 * inside a surrogate pair. Typing and pasting obey the same filters, yet a refused character stops
 * a whole paste and only itself when typed.
 */
#include "platform/TextEditModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/VirtualKeys.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::platform {
namespace {

// Types every unit of the text as WM_CHAR would deliver it.
void TypeAll(TextEditModel& model, std::u16string_view text, IClipboard& clipboard) {
  // The result is ignored, so a refused character is simply absent from the text and typing goes
  // on with the next one.
  for (const char16_t c : text) model.TypeCharacter(c, clipboard);
}

// A maximum length of 0 means no limit of the box's own; kLargestText still applies.
TextEditModel MakeModel(unsigned flags, std::size_t maxLength = 0) {
  TextEditModel model;
  model.SetFilterFlags(flags);
  model.SetMaxLength(maxLength);
  return model;
}

// ---- Filters ---------------------------------------------------------------------

struct TypingCase {
  std::string name;
  // As the cases use them, 0x01 takes digits, 0x02 upper-case letters and digits, 0x10 is the
  // restricted set, and 0x20 together with 0x01 also permits a leading minus.
  unsigned flags;
  std::u16string typed;
  std::u16string expected;
  std::size_t maxLength = 0;
};

class TextEditTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TextEditTypingTest, TypedCharactersGiveTheText) {
  const TypingCase& c = GetParam();
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(c.flags, c.maxLength);
  TypeAll(model, c.typed, clipboard);
  EXPECT_EQ(model.Text(), c.expected);
  // Refused characters must not move the caret, so it stands at the end of whatever was accepted.
  EXPECT_EQ(model.Caret(), model.Text().size());
}

// Filters look at the character as typed, before full-width forms are folded: U+FF21 becomes A in
// an unfiltered box, but U+FF11 is refused in a digits box. A high surrogate waits for its low
// half and is dropped if something else follows. With a limit of 3, "ab" has room for one unit, so
// a pair, which needs two, is left out whole.
INSTANTIATE_TEST_SUITE_P(
    Filters, TextEditTypingTest,
    ::testing::Values(
        TypingCase{"DigitsOnlyRefusesALetter", 0x01, u"a1b2", u"12"},
        TypingCase{"DigitsOnlyBackspaceStillDeletes", 0x01, u"12\b", u"1"},
        TypingCase{"DigitsOnlyWithoutSignOptionRefusesMinus", 0x01, u"-5", u"5"},
        TypingCase{"SignedTakesOneLeadingMinus", 0x21, u"-5-", u"-5"},
        TypingCase{"SignedRefusesMinusAfterADigit", 0x21, u"5-", u"5"},
        TypingCase{"DigitsOnlyTestsTheFullWidthDigitAsTyped", 0x01, u"\uFF11", u""},
        TypingCase{"NoFilterFoldsFullWidthLetter", 0x00, u"\uFF21\uFF41", u"Aa"},
        TypingCase{"NoFilterFoldsIdeographicSpace", 0x00, u"a\u3000b", u"a b"},
        TypingCase{"UpperCaseConvertsLowerCase", 0x02, u"abc", u"ABC"},
        TypingCase{"UpperCaseRefusesPunctuationAndMinus", 0x02, u"a1b!-", u"A1B"},
        TypingCase{"UpperCaseRefusesFullWidthLetter", 0x02, u"\uFF41", u""},
        TypingCase{"RestrictedRefusesSpace", 0x10, u"a b~", u"ab~"},
        TypingCase{"RestrictedTakesThaiLettersButNotTheGap", 0x10, u"\u0E01\u0E2F\u0E30\u0E3A", u"\u0E01\u0E30\u0E3A"},
        TypingCase{"DigitsOptionWinsOverLetters", 0x03, u"a1", u"1"},
        TypingCase{"ControlCharactersAreNeverText", 0x00, u"a\x01\x7F\x1B", u"a"},
        TypingCase{"LoneHighSurrogateIsDroppedBeforeOtherText", 0x00, u"\xD83Dx", u"x"},
        TypingCase{"SurrogateHalvesTypedInTurnMakeOnePair", 0x00, u"\xD83D\xDE00", u"\xD83D\xDE00"},
        TypingCase{"FilteredBoxRefusesSurrogates", 0x10, u"\xD83D\xDE00", u""},
        TypingCase{"PairThatDoesNotFitTheLimitIsNotHalved", 0x00, u"ab\xD83D\xDE00", u"ab", 3}),
    qx::test::CaseName());

TEST(TextEditModelTest, SignedMinusIsTakenAtTheStartWhileNoneExists) {
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(0x21);
  TypeAll(model, u"5", clipboard);
  // Home puts the caret at 0, the one place where a minus may go.
  model.HandleKey(VK_HOME, false, false, clipboard);
  EXPECT_TRUE(model.TypeCharacter(u'-', clipboard)) << "caret at 0 and no minus yet";
  model.HandleKey(VK_HOME, false, false, clipboard);
  EXPECT_FALSE(model.TypeCharacter(u'-', clipboard)) << "a second minus";
  EXPECT_EQ(model.Text(), u"-5");
}

TEST(TextEditModelTest, SignedBoxTakesNothingInFrontOfTheLeadingMinus) {
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(0x21);
  TypeAll(model, u"-5", clipboard);
  model.HandleKey(VK_HOME, false, false, clipboard);
  EXPECT_FALSE(model.TypeCharacter(u'3', clipboard)) << "\"3-5\" would no longer be a number";
  EXPECT_FALSE(model.PasteText(u"3"));
  EXPECT_EQ(model.Text(), u"-5");

  // With the minus selected, the digit takes its place and does not land in front of it, so "-5"
  // becomes "35".
  model.Select(0, 1);
  EXPECT_TRUE(model.TypeCharacter(u'3', clipboard)) << "replacing the minus itself";
  EXPECT_EQ(model.Text(), u"35");
}

TEST(TextEditModelTest, SelectedMinusStillCountsForTheSignRule) {
  // The sign test reads the text before the selection is replaced.
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(0x21);
  model.SetText(u"-5");
  model.SelectAll();
  EXPECT_FALSE(model.TypeCharacter(u'-', clipboard));
  EXPECT_EQ(model.Text(), u"-5");
}

// ---- Length limit and selection ---------------------------------------------------------------

TEST(TextEditModelTest, LengthLimitRefusesTypingBeyondIt) {
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(0, 3);
  TypeAll(model, u"abcd", clipboard);
  EXPECT_EQ(model.Text(), u"abc");

  // The limit counts the text after the replacement: 3 - 1 + 1 is still 3.
  model.Select(1, 2);
  EXPECT_TRUE(model.TypeCharacter(u'x', clipboard)) << "replacing a selected unit keeps the length";
  EXPECT_EQ(model.Text(), u"axc");
}

TEST(TextEditModelTest, ABoxWithoutALimitStopsItsTextDoublingAtTheLargestText) {
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(0);
  TypeAll(model, u"ab", clipboard);
  // Ctrl+A, Ctrl+C, End, Ctrl+V: each round pastes the whole text after itself.
  for (int round = 0; round < 16; ++round) {
    model.HandleKey(VK_A, false, true, clipboard);
    // The Insert key stands for the clipboard shortcuts: with Ctrl it copies, with Shift it
    // pastes.
    model.HandleKey(VK_INSERT, false, true, clipboard);
    // End drops the selection. Without it the paste would replace the whole text with itself and
    // the length would never grow.
    model.HandleKey(VK_END, false, false, clipboard);
    model.HandleKey(VK_INSERT, true, false, clipboard);
  }
  EXPECT_EQ(model.Text().size(), TextEditModel::kLargestText) << "the last paste fills up to the ceiling";
  EXPECT_FALSE(model.TypeCharacter(u'c', clipboard));
  EXPECT_EQ(model.Text().size(), TextEditModel::kLargestText);
}

TEST(TextEditModelTest, TypingReplacesTheSelection) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetText(u"hello");
  model.Select(4, 1);  // backwards selection of "ell"
  // The selection was made from 4 back to 1, but start and end are reported in ascending order.
  ASSERT_EQ(model.SelectionStart(), 1u);
  ASSERT_EQ(model.SelectionEnd(), 4u);
  model.TypeCharacter(u'a', clipboard);
  EXPECT_EQ(model.Text(), u"hao");
  // The caret stands after the new character: the selection began at 1, plus one unit.
  EXPECT_EQ(model.Caret(), 2u);
  EXPECT_FALSE(model.HasSelection());
}

TEST(TextEditModelTest, ShiftMovesExtendAndPlainMovesCollapse) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetText(u"one two");
  model.HandleKey(VK_END, false, false, clipboard);
  model.HandleKey(VK_LEFT, true, true, clipboard);  // Ctrl+Shift+Left: the word "two"
  EXPECT_EQ(model.SelectionStart(), 4u);
  EXPECT_EQ(model.SelectionEnd(), 7u);
  // The anchor is at 7, where the first Shift move began, so extending to the line start selects 0
  // to 7 and not just the part before "two".
  model.HandleKey(VK_HOME, true, false, clipboard);
  EXPECT_EQ(model.SelectionStart(), 0u);
  EXPECT_EQ(model.SelectionEnd(), 7u) << "the anchor stays where the selection began";
  // The caret is at 0 with the anchor at 7. A plain Right steps on from the caret to 1; it does
  // not jump to the end of the selection.
  model.HandleKey(VK_RIGHT, false, false, clipboard);
  EXPECT_FALSE(model.HasSelection());
  EXPECT_EQ(model.Caret(), 1u);
  model.HandleKey(VK_A, false, true, clipboard);
  EXPECT_EQ(model.SelectionEnd() - model.SelectionStart(), 7u) << "Ctrl+A selects everything";
}

TEST(TextEditModelTest, DeleteKeyForms) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetText(u"abcdef");
  // The three deletions build on each other. The caret at 2 loses "c" after it, then "b" before it
  // and so moves to 1, and Ctrl+Delete then clears "def", leaving "a".
  model.Select(2, 2);
  model.HandleKey(VK_DELETE, false, false, clipboard);
  EXPECT_EQ(model.Text(), u"abdef") << "Delete removes the next unit";
  model.HandleKey(VK_DELETE, true, false, clipboard);
  EXPECT_EQ(model.Text(), u"adef") << "Shift+Delete without a selection removes the previous unit";
  model.HandleKey(VK_DELETE, false, true, clipboard);
  EXPECT_EQ(model.Text(), u"a") << "Ctrl+Delete removes to the end of the line";
}

// ---- Paste --------------------------------------------------------------------------------------

struct PasteCase {
  std::string name;
  unsigned flags;
  std::size_t maxLength;
  std::u16string initial;
  // Both ends are unit positions in the initial text; equal values place the caret without
  // selecting anything.
  std::size_t selectFrom;
  std::size_t selectTo;
  std::u16string pasted;
  std::u16string expected;
  bool sameAsTyping;  // false where the filter refuses a character (nothing is
                      // entered) or a line break ends a single-line paste
};

class TextEditPasteTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(TextEditPasteTest, PasteEntersWhatTypingWould) {
  const PasteCase& c = GetParam();
  MemoryClipboard clipboard;
  TextEditModel pasted = MakeModel(c.flags, c.maxLength);
  pasted.SetText(c.initial);
  pasted.Select(c.selectFrom, c.selectTo);
  // Copied once text and selection are in place, so typing starts from the same state as pasting.
  TextEditModel typed = pasted;

  clipboard.WriteText(c.pasted);
  pasted.Paste(clipboard);
  EXPECT_EQ(pasted.Text(), c.expected);

  if (c.sameAsTyping) {
    TypeAll(typed, c.pasted, clipboard);
    EXPECT_EQ(pasted.Text(), typed.Text()) << "typing the same characters";
    // The caret is compared too, since equal text could hide a paste that left it elsewhere.
    EXPECT_EQ(pasted.Caret(), typed.Caret());
  }
}

// A filter refuses the whole paste, while the limit only cuts it short. In "hello" with limit 5,
// replacing three units leaves two and room for three, so "WXYZ" enters as "WXY". The filter sees
// all of the text before the cut: "12a" is refused in a digits box of length 2, although "12"
// alone would fit. A pasted minus is refused while the old text holds one, even a selected one.
INSTANTIATE_TEST_SUITE_P(
    Paste, TextEditPasteTest,
    ::testing::Values(
        PasteCase{"DigitsOnlyTakesDigits", 0x01, 0, u"", 0, 0, u"123", u"123", true},
        PasteCase{"DigitsOnlyRefusesTextWithALetter", 0x01, 0, u"", 0, 0, u"12a", u"", false},
        PasteCase{"UpperCaseIsConverted", 0x02, 0, u"", 0, 0, u"ab1", u"AB1", true},
        PasteCase{"SignedTakesLeadingMinus", 0x21, 0, u"", 0, 0, u"-5", u"-5", true},
        PasteCase{"SignedRefusesInnerMinus", 0x21, 0, u"", 0, 0, u"5-", u"", false},
        PasteCase{"SignedRefusesSecondMinusAfterExistingOne", 0x21, 0, u"-1", 0, 0, u"-2", u"-1", false},
        PasteCase{"SignedMinusReplacingSelectedMinus", 0x21, 0, u"-1", 0, 2, u"-2", u"-1", false},
        PasteCase{"RestrictedRefusesTextWithSpace", 0x10, 0, u"", 0, 0, u"a b", u"", false},
        PasteCase{"LimitDropsWhatDoesNotFit", 0x00, 4, u"", 0, 0, u"abcdef", u"abcd", true},
        PasteCase{"LimitCountsTheReplacedSelection", 0x00, 5, u"hello", 1, 4, u"WXYZ", u"hWXYo", true},
        PasteCase{"LimitKeepsPairsWhole", 0x00, 3, u"ab", 2, 2, u"\xD83D\xDE00", u"ab", true},
        PasteCase{"DigitsLimitStillTestsTheDroppedPart", 0x01, 2, u"", 0, 0, u"12a", u"", false},
        PasteCase{"SingleLineStopsAtTheFirstLineBreak", 0x00, 0, u"", 0, 0, u"ab\r\ncd", u"ab", false},
        PasteCase{"ReplacesTheSelection", 0x00, 0, u"hello", 1, 4, u"EY", u"hEYo", true},
        PasteCase{"FullWidthFoldedLikeTyped", 0x00, 0, u"", 0, 0, u"\uFF21\u3000", u"A ", true}),
    qx::test::CaseName());

TEST(TextEditModelTest, CtrlVInDigitsBoxPastesOnlyDigitText) {
  MemoryClipboard clipboard;
  TextEditModel model = MakeModel(0x01);
  clipboard.WriteText(u"12a");
  // Ctrl+V arrives as a control character, which the digits filter must not treat as text to
  // refuse.
  model.TypeCharacter(kCharPaste, clipboard);
  // The paste is refused as a whole; "12" is not kept.
  EXPECT_EQ(model.Text(), u"");
  clipboard.WriteText(u"123");
  model.TypeCharacter(kCharPaste, clipboard);
  EXPECT_EQ(model.Text(), u"123");
}

TEST(TextEditModelTest, UnreadableClipboardPastesNothing) {
  MemoryClipboard clipboard;
  clipboard.WriteText(u"abc");
  clipboard.SetReadable(false);
  TextEditModel model;
  // A clipboard that cannot be read makes the paste report false and leaves the text alone, even
  // though it holds "abc".
  EXPECT_FALSE(model.Paste(clipboard));
  EXPECT_EQ(model.Text(), u"");
}

TEST(TextEditModelTest, MultiLinePasteKeepsLineBreaksAsCrLf) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetMultiLine(true);
  // The lone \n grows into \r\n, and the \r\n already there must not be doubled. Two breaks make
  // three lines.
  model.PasteText(u"a\nb\r\nc");
  EXPECT_EQ(model.Text(), u"a\r\nb\r\nc");
  EXPECT_EQ(model.LineCount(), 3);
}

// ---- Copy and cut -----------------------------------------------------------------------------------

TEST(TextEditModelTest, CopyAndCutTakeTheSelection) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetText(u"hello");
  model.Select(0, 2);
  // Copy leaves the text as it is, so positions 3 to 5 are still "lo" for the cut below.
  EXPECT_TRUE(model.TypeCharacter(kCharCopy, clipboard));
  EXPECT_EQ(clipboard.Text(), u"he");
  model.Select(3, 5);
  EXPECT_TRUE(model.TypeCharacter(kCharCut, clipboard));
  EXPECT_EQ(clipboard.Text(), u"lo");
  EXPECT_EQ(model.Text(), u"hel");
}

TEST(TextEditModelTest, PasswordBoxRefusesCopyAndCut) {
  MemoryClipboard clipboard;
  clipboard.WriteText(u"before");
  TextEditModel model;
  model.SetPassword(true);
  model.SetText(u"secret");
  model.SelectAll();

  EXPECT_FALSE(model.TypeCharacter(kCharCopy, clipboard));
  EXPECT_FALSE(model.TypeCharacter(kCharCut, clipboard));
  model.HandleKey(VK_INSERT, false, true, clipboard);  // Ctrl+Insert is copy
  // With a selection, Shift+Delete means cut. Once refused it must not fall back to a plain
  // deletion, which would empty the box.
  model.HandleKey(VK_DELETE, true, false, clipboard);  // Shift+Delete is cut
  EXPECT_EQ(clipboard.Text(), u"before");
  EXPECT_EQ(model.Text(), u"secret");
  // Only the displayed text is masked, with one star for each of the six letters; Text still
  // returns the real content.
  EXPECT_EQ(model.DisplayText(), u"******");
}

// ---- Surrogate pairs and line breaks ---------------------------------------------------------------

class TextEditUnitsTest : public ::testing::Test {
 protected:
  // The literal is split because the b would otherwise be read as a further hex digit. The units
  // are a at 0, the pair at 1 and 2, and b at 3, which puts the end at 4.
  void SetUp() override { model_.SetText(u"a\xD83D\xDE00" u"b"); }  // a, pair, b
  MemoryClipboard clipboard_;
  TextEditModel model_;
};

TEST_F(TextEditUnitsTest, CaretMovesStepOverThePair) {
  model_.HandleKey(VK_END, false, false, clipboard_);
  // From the end at 4 the caret goes to 3, then over both halves of the pair to 1.
  model_.HandleKey(VK_LEFT, false, false, clipboard_);
  EXPECT_EQ(model_.Caret(), 3u);
  model_.HandleKey(VK_LEFT, false, false, clipboard_);
  EXPECT_EQ(model_.Caret(), 1u);
  model_.HandleKey(VK_RIGHT, false, false, clipboard_);
  EXPECT_EQ(model_.Caret(), 3u);
}

TEST_F(TextEditUnitsTest, SelectionInsideThePairMovesToItsStart) {
  // Position 2 lies between the two halves, so the caret is moved back to 1.
  model_.Select(2, 2);
  EXPECT_EQ(model_.Caret(), 1u);
}

TEST_F(TextEditUnitsTest, BackspaceAndDeleteRemoveTheWholePair) {
  // Position 3 is just behind the pair, so Backspace must take two units.
  model_.Select(3, 3);
  model_.TypeCharacter(kCharBackspace, clipboard_);
  EXPECT_EQ(model_.Text(), u"ab");

  // Backspace used up the pair, so the text is set again before Delete is tried from the front.
  model_.SetText(u"a\xD83D\xDE00" u"b");
  model_.Select(1, 1);
  model_.HandleKey(VK_DELETE, false, false, clipboard_);
  EXPECT_EQ(model_.Text(), u"ab");
}

TEST(TextEditModelTest, MultiLineTreatsCrLfAsOneStepAndKeepsTheColumn) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetMultiLine(true);
  TypeAll(model, u"abc\rde", clipboard);
  ASSERT_EQ(model.Text(), u"abc\r\nde");
  model.HandleKey(VK_LEFT, false, false, clipboard);
  model.HandleKey(VK_LEFT, false, false, clipboard);
  model.HandleKey(VK_LEFT, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 3u) << "one step over \\r\\n";
  model.HandleKey(VK_DOWN, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 7u) << "column 3 does not exist on line 2: its end";
  // Column 3 was cut to 2 at the end of "de", and Up goes by that column, so it lands on 2 and not
  // on 3.
  model.HandleKey(VK_UP, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 2u);
  model.TypeCharacter(kCharBackspace, clipboard);
  model.HandleKey(VK_END, false, false, clipboard);
  model.HandleKey(VK_DELETE, false, false, clipboard);
  EXPECT_EQ(model.Text(), u"acde") << "Delete at the line end removes the whole line break";
}

struct WrapCase {
  std::string name;
  std::u16string text;
  // The position of the first unit of each line, so the first entry is 0 even for empty text.
  std::vector<std::size_t> starts;
};

class TextEditWrapTest : public ::testing::TestWithParam<WrapCase> {};

// One unit per character, lines of at most 5.
TEST_P(TextEditWrapTest, LongLinesBreakAfterTheirLastFittingBlankOrInsideTheWord) {
  TextEditModel model;
  model.SetMultiLine(true);
  // The callback measures a piece of text. Here its width is its unit count, which makes the break
  // positions easy to work out by hand.
  model.SetWrapWidth(5, [](std::u16string_view text) { return static_cast<int>(text.size()); });
  model.SetText(GetParam().text);
  EXPECT_EQ(model.LineStarts(), GetParam().starts);
  EXPECT_EQ(model.LineCount(), static_cast<int>(GetParam().starts.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditWrapTest,
    ::testing::Values(WrapCase{"FitsOnOneLine", u"hello", {0}}, WrapCase{"BreaksAfterTheBlank", u"hello world", {0, 6}},
                      WrapCase{"WordWithoutBlankIsCut", u"abcdefghij", {0, 5}},
                      WrapCase{"EarlierBlankWins", u"a bcdefgh", {0, 2, 7}},
                      WrapCase{"HardBreaksStillCount", u"ab cd\r\nefghijk", {0, 7, 12}},
                      WrapCase{"TrailingBlanksStayOnTheirLine", u"hello     ", {0, 6}},
                      WrapCase{"EmptyText", u"", {0}}),
    test::CaseName());

TEST(TextEditModelTest, CaretKeysFollowWrappedLines) {
  MemoryClipboard clipboard;
  TextEditModel model;
  model.SetMultiLine(true);
  model.SetText(u"hello world");
  EXPECT_EQ(model.LineCount(), 1) << "no width: no soft breaks";
  model.SetWrapWidth(5, [](std::u16string_view text) { return static_cast<int>(text.size()); });
  ASSERT_EQ(model.LineCount(), 2);
  model.Select(8, 8);
  EXPECT_EQ(model.LineOfIndex(8), 1);
  model.HandleKey(VK_UP, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 2u);
  // End stops at 5, since position 6 already belongs to the second line. Down from column 5 then
  // gives 6 + 5, the end of the text at 11.
  model.HandleKey(VK_END, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 5u) << "before the blank the line broke at";
  model.HandleKey(VK_DOWN, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 11u);
  model.HandleKey(VK_HOME, false, false, clipboard);
  EXPECT_EQ(model.Caret(), 6u);
  // Width 0 turns wrapping off, so no measuring callback is needed and the text is one line again.
  model.SetWrapWidth(0, nullptr);
  EXPECT_EQ(model.LineCount(), 1);
}

TEST(TextEditModelTest, SingleLineIgnoresEnter) {
  MemoryClipboard clipboard;
  TextEditModel model;
  // A new model is single-line, so Enter is refused and no line break enters the text.
  EXPECT_FALSE(model.TypeCharacter(kCharEnter, clipboard));
  EXPECT_EQ(model.Text(), u"");
}

// ---- Undo ---------------------------------------------------------------------------------------------

TEST(TextEditModelTest, UndoRevertsTheLastEditAndRedoesOnTheSecondCall) {
  MemoryClipboard clipboard;
  TextEditModel model;
  TypeAll(model, u"ab", clipboard);
  // The caret move ends the run of typing, so "xy" becomes an undo step separate from "ab".
  model.HandleKey(VK_LEFT, false, false, clipboard);
  TypeAll(model, u"xy", clipboard);
  ASSERT_EQ(model.Text(), u"axyb");
  EXPECT_TRUE(model.Undo());
  EXPECT_EQ(model.Text(), u"ab") << "the run of typed characters goes at once";
  // There is one step to go back. A second call swaps the undone text in again and does not go on
  // to remove "ab".
  EXPECT_TRUE(model.Undo());
  EXPECT_EQ(model.Text(), u"axyb");

  model.SetText(u"new");
  EXPECT_FALSE(model.CanUndo()) << "setting the text drops the undo step";
}

}  // namespace
}  // namespace qx::client::platform
