// The ancient prefix (text 620) stands in front of an item's name in the item
// tooltip and the chat link's tooltip. Portuguese adjectives agree with their
// noun, and the sample's names are of both genders ("Espada Curta",
// "Escudo de Bronze"), so one prefix word must read right in front of each.
#include <gtest/gtest.h>

#include <string>

#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/SampleTexts.h"

namespace qx::test {
namespace {

std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

TEST(SampleAncientPrefix, AgreesWithTheFeminineAndMasculineItemNames) {
  std::string prefix;
  for (const TextTableRecord& r : SampleTooltipGlobalTexts())
    if (r.number == 620) prefix = r.text;
  ASSERT_FALSE(prefix.empty()) << "the sample gives the ancient prefix";
  const char last = prefix.back();
  for (const ItemTableRow& row : SampleItemTableRows()) {
    const std::string noun = FirstWord(row.name);
    if (noun.size() < 2) continue;
    SCOPED_TRACE(prefix + " " + row.name);
    // A noun ending in -a is feminine here (Espada, Joia, Poção is -ão and
    // stays out); a noun ending in -o masculine (Escudo, Brinco, Cajado).
    if (noun.back() == 'a') {
      EXPECT_NE(last, 'o') << "a masculine prefix before a feminine name";
    }
    if (noun.back() == 'o') {
      EXPECT_NE(last, 'a') << "a feminine prefix before a masculine name";
    }
  }
}

}  // namespace
}  // namespace qx::test
