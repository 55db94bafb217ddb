/*
 * Runs a table of texts through CutAtCharacterBoundaryOf, each with a byte budget and a code page,
 * and compares the bytes that come back.
 */
#include "text/CharacterBoundaryCut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qx::text {
namespace character_boundary_cut_test {

// The budget counts bytes, not characters, and the code page decides which bytes belong together.
struct CutCase {
  const char* name;
  std::string text;
  size_t maxBytes;
  int codePage;
  std::string expected;
};

TEST(CharacterBoundaryCutTest, ATextIsCutBeforeTheCharacterThatWouldNotFit) {
  const std::string korean = "\xB0\xA1\xB3\xAA";  // two double-byte characters of code page 949
  const std::string utf8Euro = "\xE2\x82\xAC";
  // With a budget of 82, 81 letters and a two-byte character would need 83 bytes, so page 949
  // gives 81. Page 1252 reads the same bytes as single characters and keeps the first, giving 82.
  // In UTF-8, 80 letters and a three-byte sequence also make 83, which leaves 80.
  const std::vector<CutCase> cases = {
      {"a short text stays whole", "notice", 82, 1252, "notice"},
      {"a single-byte text keeps the budget", std::string(100, 'a'), 82, 1252, std::string(82, 'a')},
      {"a double-byte character across the end goes whole", std::string(81, 'a') + korean, 82, 949,
       std::string(81, 'a')},
      {"double-byte characters that fit stay", std::string(78, 'a') + korean, 82, 949, std::string(78, 'a') + korean},
      {"bytes above 0x80 are single in a single-byte page", std::string(81, 'a') + korean, 82, 1252,
       std::string(81, 'a') + "\xB0"},
      {"a UTF-8 sequence across the end goes whole", std::string(80, 'a') + utf8Euro, 82, 65001,
       std::string(80, 'a')},
      {"a lead byte at the very end of the text is dropped", "ab\xB0", 82, 949, "ab"},
      {"the text ends at its first zero byte", std::string("ab\0cd", 5), 82, 1252, "ab"},
      {"a zero budget gives nothing", "abc", 0, 1252, ""},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CutAtCharacterBoundaryOf(c.text, c.maxBytes, c.codePage), c.expected);
  }
}

}  // namespace character_boundary_cut_test
}  // namespace qx::text
