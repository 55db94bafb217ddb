// The classes the sample folder offers in the creation window: each is a
// class with a name of its own (no entry for "no class") and a description
// line of its own in the sample's text table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/ClientCustomData.h"
#include "scenes/character/CharMakeClasses.h"
#include "scenes/character/CharacterClassNames.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/SampleTexts.h"

namespace qx::test {
namespace {

TEST(SampleCreationClasses, EveryOfferedClassHasItsOwnNameAndDescriptionLine) {
  std::map<uint32_t, std::string> texts;
  for (const TextTableRecord& r : SampleCharacterCreationTexts()) texts[r.number] = r.text;
  for (const TextTableRecord& r : SampleWorldRoadTexts()) texts[r.number] = r.text;
  const FeatureBlock& block = SampleCustomDataPack().Features();
  std::map<int, int> descriptionOwner;
  int offered = 0;
  for (int c = 0; c < scenes::kCharClassCount; ++c) {
    if (block.at(client::ClientCustomData::kFeatureByteOffset + static_cast<size_t>(c)) == 0) continue;
    SCOPED_TRACE(c);
    ++offered;
    const int name = scenes::ClassNameTextOf(c);
    EXPECT_NE(name, scenes::kUnnamedClassText) << "an entry that names no class";
    EXPECT_TRUE(texts.count(static_cast<uint32_t>(name)) != 0) << "no name text " << name;
    const int description = scenes::CharMakeClass(c).descriptionText;
    EXPECT_TRUE(texts.count(static_cast<uint32_t>(description)) != 0) << "no description line " << description;
    if (c > 6) {
      // A later class's line is its list entry's second line, under its name.
      const std::string& line = texts[static_cast<uint32_t>(description)];
      const auto letters = std::count_if(line.begin(), line.end(), [](char b) { return (b & 0xC0) != 0x80; });
      EXPECT_LE(letters, 30) << "\"" << line << "\" runs over its entry's line";
    }
    const auto [owner, first] = descriptionOwner.emplace(description, c);
    EXPECT_TRUE(first) << "the line of class " << owner->second;
  }
  EXPECT_EQ(offered, 14) << "every real class";
}

}  // namespace
}  // namespace qx::test
