// The stat names the sample's text table gives the character sheet (its
// five stat lines, whose agility line is text 1702) and the add-points box:
// one form for all, the full names the creation window's labels have, not
// "For" and "Vit" beside "Agilidade".
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/writers/SampleTexts.h"

namespace qx::test {
namespace {

TEST(SampleStatNames, TheSheetAndTheAddPointsBoxNameEveryStatInFull) {
  std::map<uint32_t, std::string> texts;
  for (const TextTableRecord& r : SampleCharacterCreationTexts()) texts[r.number] = r.text;
  for (const TextTableRecord& r : SampleCharacterSheetTexts()) texts[r.number] = r.text;
  struct Stat {
    const char* name;
    uint32_t sheetText, boxText, fullName;  // the creation window's label
  };
  const Stat stats[] = {
      {"strength", 166, 166, 1701}, {"agility", 1702, 167, 1702}, {"vitality", 169, 169, 1703},
      {"energy", 168, 168, 1704},   {"command", 1900, 1900, 1738},
  };
  for (const Stat& s : stats) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(texts.count(s.fullName) != 0);
    EXPECT_EQ(texts[s.sheetText], texts[s.fullName]) << "the sheet's line, text " << s.sheetText;
    EXPECT_EQ(texts[s.boxText], texts[s.fullName]) << "the add-points box's, text " << s.boxText;
  }
}

}  // namespace
}  // namespace qx::test
