// The demo roster's class names as the sample folder gives them: the name
// the character list shows for each hero names the class whose card the
// character scene draws for him (the card goes by the base class, so an
// evolved class's name names its base class too).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/demo/DemoServer.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/MasterSkillTreeWriter.h"
#include "tools/writers/SampleTexts.h"
#include "world/character/CharacterClasses.h"

namespace qx::demo {
namespace {

using world::CCharacterManager;

// The sample's class names by text number.
std::map<uint32_t, std::string> SampleClassNames() {
  std::map<uint32_t, std::string> names;
  for (const test::TextTableRecord& r : test::SampleCharacterCreationTexts()) names[r.number] = r.text;
  for (const test::TextTableRecord& r : test::SampleMasterSkillTexts()) names[r.number] = r.text;
  return names;
}

TEST(DemoRosterClassNames, EachHerosClassNameNamesTheBaseClassOfHisCard) {
  DemoServerData data;
  std::string error;
  ASSERT_TRUE(ReadDemoServerIni(test::DemoServerIniText(), data, error)) << error;
  const std::map<uint32_t, std::string> names = SampleClassNames();
  int evolved = 0;
  for (const DemoAccount& account : data.accounts) {
    for (const test::ListedCharacter& hero : account.characters) {
      SCOPED_TRACE(hero.name);
      const int code = CCharacterManager::UnpackClassCode(hero.packedClass);
      const auto name = names.find(static_cast<uint32_t>(CCharacterManager::GetClassNameTextId(code)));
      const auto base = names.find(
          static_cast<uint32_t>(CCharacterManager::GetClassNameTextId(CCharacterManager::GetBaseClass(code))));
      ASSERT_NE(name, names.end()) << "the sample names the class of code " << code;
      ASSERT_NE(base, names.end()) << "the sample names its base class";
      EXPECT_NE(name->second.find(base->second), std::string::npos)
          << "\"" << name->second << "\" is not a kind of \"" << base->second << "\"";
      if (CCharacterManager::GetEvolutionStage(code) > 1) ++evolved;
    }
  }
  EXPECT_GE(evolved, 1) << "the demo's master is among them";
}

}  // namespace
}  // namespace qx::demo
