/*
 * Writes small scripts into a temporary game folder, reads them back through the tokenizer and
 * compares the tokens. The tokenizer is a set of free functions around one open file:
 * GetScriptToken advances and returns a kind, while the text, number and last kind are read by
 * separate calls afterwards. A test therefore has to open a file, pull tokens in order and close
 * it again. Each test clears the path cache after setting up its folder and before opening
 * anything.
 */
#include "assets/ScriptTokenizer.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/DataFileSystem.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace script_tokenizer_test {

// A token as the test spells it: kind, then the text of a name or the value of a number.
struct Token {
  int kind;
  std::string text;
  float number = 0.0f;
  // Text and number count only for the kind that carries them. TokensOf stores both after every
  // token, so a comma or the end may hold whatever the tokenizer last had there, while K() leaves
  // them empty.
  bool operator==(const Token& other) const {
    if (kind != other.kind) return false;
    if (kind == kTokenName) return text == other.text;
    if (kind == kTokenNumber) return number == other.number;
    return true;
  }
};

std::ostream& operator<<(std::ostream& out, const Token& t) {
  if (t.kind == kTokenName) return out << "name '" << t.text << "'";
  if (t.kind == kTokenNumber) return out << "number " << t.number;
  return out << "kind " << t.kind;
}

Token N(const std::string& text) { return {kTokenName, text}; }
Token V(float value) { return {kTokenNumber, "", value}; }
Token K(int kind) { return {kind, ""}; }

struct TokenCase {
  std::string name;
  std::string input;
  std::vector<Token> tokens;  // up to and including the end
};

std::ostream& operator<<(std::ostream& out, const TokenCase& c) { return out << c.name; }

// Runs one input through the whole cycle of write, open, read and close. The end token is stored
// before the loop stops, so expected lists must finish with it.
std::vector<Token> TokensOf(const std::string& input) {
  test::TempGameFolder folder;
  folder.WriteText("Data/Script.txt", input);
  client::data::ClearPathCache();
  std::vector<Token> out;
  EXPECT_TRUE(OpenScriptFile("Data\\Script.txt"));
  // The bound keeps a tokenizer that never reports the end from hanging the run; the list then
  // lacks its end token and the comparison fails.
  for (int guard = 0; guard < 1000; ++guard) {
    const int kind = GetScriptToken();
    out.push_back({kind, ScriptTokenText(), ScriptNumber()});
    if (kind == kTokenEnd) break;
  }
  CloseScriptFile();
  return out;
}

class ScriptTokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ScriptTokenizerTest, YieldsTheTokens) { EXPECT_EQ(TokensOf(GetParam().input), GetParam().tokens); }

const std::string kLongName(400, 'a');
const std::string kLongNumber = "1" + std::string(300, '0');

// Two pairs of rows are easy to misread. In "12,34" the number swallows the comma, but in
// "abc,def" the comma is a token of its own. In "1-2" the minus and the 2 are consumed with the
// number, whose value is still 1, so the end follows directly.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ScriptTokenizerTest,
    ::testing::Values(
        TokenCase{"EmptyFileEndsAtOnce", "", {K(kTokenEnd)}},
        TokenCase{"OnlyWhiteSpace", " \t\r\n\v\f", {K(kTokenEnd)}},
        TokenCase{"CommaAfterANumberIsConsumed", "12,34", {V(12), V(34), K(kTokenEnd)}},
        TokenCase{"CommaAfterANameIsItsOwnToken", "abc,def", {N("abc"), K(kTokenComma), N("def"), K(kTokenEnd)}},
        TokenCase{"MinusInsideANumberStaysInIt", "1-2", {V(1), K(kTokenEnd)}},
        TokenCase{"NegativeAndFraction", "-3.5 .25", {V(-3.5f), V(0.25f), K(kTokenEnd)}},
        TokenCase{"LineCommentIsSkipped", "// a note 5\n7", {V(7), K(kTokenEnd)}},
        TokenCase{"LoneSlashIsDropped", "/7", {V(7), K(kTokenEnd)}},
        TokenCase{"CommentAtTheEnd", "4 // no newline", {V(4), K(kTokenEnd)}},
        TokenCase{"QuotedStringKeepsSpaces", "\"Big Rat\" 3", {N("Big Rat"), V(3), K(kTokenEnd)}},
        TokenCase{"OpenQuoteEndsAtTheEnd", "\"no close", {N("no close"), K(kTokenEnd)}},
        TokenCase{"NameTakesDigitsDotsAndUnderscores", "a_1.b+", {N("a_1.b"), K(kTokenOther), K(kTokenEnd)}},
        TokenCase{"Marks", "#;{}", {K(kTokenHash), K(kTokenSemicolon), K(kTokenOpenBrace), K(kTokenCloseBrace),
                                   K(kTokenEnd)}},
        TokenCase{"OtherCharacterHasNoText", "@x", {K(kTokenOther), N("x"), K(kTokenEnd)}},
        TokenCase{"OverlongNameIsCut", kLongName + " 1",
                  {N(std::string(kScriptTokenCapacity, 'a')), V(1), K(kTokenEnd)}},
        TokenCase{"OverlongQuotedStringIsCut", "\"" + kLongName + "\"",
                  {N(std::string(kScriptTokenCapacity, 'a')), K(kTokenEnd)}},
        // The number keeps its first 63 characters: 1e62, past a float's range.
        TokenCase{"OverlongNumberIsCutAndConsumed", kLongNumber + " 2",
                  {V(std::numeric_limits<float>::infinity()), V(2), K(kTokenEnd)}}),
    test::CaseName{});

TEST(ScriptTokenizerFileTest, OpenFailsForNullAndMissingPaths) {
  test::TempGameFolder folder;
  client::data::ClearPathCache();
  EXPECT_FALSE(OpenScriptFile(nullptr));
  EXPECT_FALSE(OpenScriptFile("Data\\Missing.txt"));
  EXPECT_EQ(GetScriptToken(), kTokenEnd) << "nothing open reads as the end of data";
}

TEST(ScriptTokenizerFileTest, EndLeavesTheLastKind) {
  // TokensOf closes its file before returning, so the test below starts with no script open.
  EXPECT_EQ(TokensOf("x").back().kind, kTokenEnd);
  test::TempGameFolder folder;
  folder.WriteText("Data/S.txt", "5");
  client::data::ClearPathCache();
  ASSERT_TRUE(OpenScriptFile("Data\\S.txt"));
  EXPECT_EQ(GetScriptToken(), kTokenNumber);
  EXPECT_EQ(GetScriptToken(), kTokenEnd);
  // The end is returned to the caller but not recorded, so the last kind is still that of the 5.
  EXPECT_EQ(ScriptLastToken(), kTokenNumber);
  CloseScriptFile();
}

TEST(ScriptTokenizerFileTest, ReopeningDropsThePushedBackCharacter) {
  test::TempGameFolder folder;
  folder.WriteText("Data/A.txt", "ab;");
  folder.WriteText("Data/B.txt", "7");
  client::data::ClearPathCache();
  ASSERT_TRUE(OpenScriptFile("Data\\A.txt"));
  EXPECT_EQ(GetScriptToken(), kTokenName);  // pushes ';' back
  // The second open comes without a close in between on purpose: opening alone must discard the
  // character held from the first file.
  ASSERT_TRUE(OpenScriptFile("Data\\B.txt"));
  EXPECT_EQ(GetScriptToken(), kTokenNumber) << "the ';' of the first file is gone";
  EXPECT_EQ(ScriptNumber(), 7.0f);
  CloseScriptFile();
}

TEST(ScriptTokenizerFileTest, NumbersAsIntegersTruncateAndStopAtTheEndsOfTheRange) {
  test::TempGameFolder folder;
  folder.WriteText("Data/N.txt", "12.9 -7.5 10000000000 -10000000000 2147483520 0");
  client::data::ClearPathCache();
  ASSERT_TRUE(OpenScriptFile("Data\\N.txt"));
  std::vector<int32_t> values;
  while (GetScriptToken() == kTokenNumber) values.push_back(ScriptNumberAsInt());
  CloseScriptFile();
  // 2147483520 is the largest float below 2^31, so it must pass through unchanged, while ten
  // billion is held at the limit of its sign. The lowest value is written as a subtraction because
  // 2147483648 does not fit an int.
  EXPECT_EQ(values, (std::vector<int32_t>{12, -7, 2147483647, -2147483647 - 1, 2147483520, 0}));
}

}  // namespace script_tokenizer_test
}  // namespace qx::assets
