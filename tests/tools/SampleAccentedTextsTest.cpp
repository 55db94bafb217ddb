// The sample's Portuguese is written with its accents: no text the sample
// folder or the demo's tables show holds a common word spelt without them
// ("Pontos de forca", "Ruinas de Reravor"), and the accented words come out
// of the client's decoder as the letters they are.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/tools/LoadedSampleTextTables.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/QuestDataWriter.h"
#include "tools/writers/SampleMonsterRecords.h"
#include "tools/writers/SamplePlaces.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::sample {
namespace {

// Words a Portuguese text never spells without their accents.
constexpr const char* kUnaccented[] = {"forca",   "guardia", "ruinas",  "reliquias", "planicie", "pantano",
                                       "pocao",   "pocoes",  "pagina",  "bau",       "nivel",    "niveis",
                                       "missao",  "missoes", "voce",    "nao",       "tres",     "maximo",
                                       "heroi",   "secao",   "reuniao", "permissao", "ninguem",  "adversario",
                                       "camara",  "agua",    "ceu",     "vitoria",   "municao",  "opcoes"};

// The unaccented words of the text, each once. A word right after '/' is a
// chat command, typed as it is (" /forca"), not a word shown.
std::vector<std::string> UnaccentedWords(const std::string& text) {
  std::vector<std::string> found;
  size_t i = 0;
  while (i < text.size()) {
    const auto letter = [&](size_t at) { return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])); };
    if (!letter(i)) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (letter(i)) ++i;
    // A letter beside a byte of a multi-byte character is part of an accented word.
    const bool wholeWord = (start == 0 || static_cast<unsigned char>(text[start - 1]) < 0x80) &&
                           (i == text.size() || static_cast<unsigned char>(text[i]) < 0x80);
    if (!wholeWord || (start > 0 && text[start - 1] == '/')) continue;
    std::string word = text.substr(start, i - start);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* bad : kUnaccented)
      if (word == bad) found.push_back(word);
  }
  return found;
}

TEST(SampleAccentedTexts, TheWordFinderTellsAnUnaccentedWordFromAnAccentedOne) {
  const struct {
    const char* text;
    std::vector<std::string> found;
  } cases[] = {
      {"Pontos de forca", {"forca"}},
      {"Pontos de força", {}},
      {"Bem-vindo as Ruinas de Reravor", {"ruinas"}},
      {"Guardiã Aurora", {}},
      {"GUARDIA", {"guardia"}},
      {"/forca <pontos>", {}},
      {"Forcado", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(UnaccentedWords(c.text), c.found) << c.text;
}

// Every text of the sample's numbered tables as the client loaded them, and
// the names and lines its other files and the demo's tables carry.
TEST(SampleAccentedTexts, NoSampleTextSpellsACommonWordWithoutItsAccents) {
  std::vector<std::pair<std::string, std::string>> texts;  // where, text
  {
    const LoadedSampleTextTables tables;
    for (int32_t number = 0; number < 10000; ++number) {
      if (const std::string* t = text::MainTextTable().Find(number)) texts.emplace_back("Text.bmd " + std::to_string(number), *t);
      if (const std::string* t = text::GlobalTextTable().Find(number))
        texts.emplace_back("GlobalText.bmd " + std::to_string(number), *t);
    }
  }
  ASSERT_GT(texts.size(), 500u) << "the tables were read";
  // The second name stays a plain word ("/move Ruinas" on a keyboard without accents).
  for (const test::SamplePlace& place : test::SamplePlaces()) {
    texts.emplace_back("place name", place.name);
    texts.emplace_back("place world name", place.worldName);
    texts.emplace_back("place greeting", place.greeting);
    for (const test::SamplePlaceMonster& monster : place.monsters)
      if (monster.name != nullptr) texts.emplace_back("place monster", monster.name);
  }
  for (const test::SampleNpc& npc : test::kSampleNpcs) texts.emplace_back("NPC name", npc.name);
  texts.emplace_back("NPC 247", test::kSampleNpc247Name);
  for (const test::SampleMonsterRecord& monster : test::kSampleMonsterRecords) texts.emplace_back("monster", monster.name);
  for (const test::SampleCommandRow& row : test::SampleCommandRows()) {
    texts.emplace_back("command " + std::to_string(row.id), row.information);
    texts.emplace_back("command hint " + std::to_string(row.id), row.hint);
  }
  for (const test::QuestWordRow& row : test::SampleQuestWords()) texts.emplace_back("quest word", row.text);
  texts.emplace_back("shop packages", test::DemoShopPackageText());
  texts.emplace_back("shop products", test::DemoShopProductText());
  texts.emplace_back("shop categories", test::DemoShopCategoryText());

  for (const auto& [where, text] : texts) {
    const std::vector<std::string> found = UnaccentedWords(text);
    EXPECT_TRUE(found.empty()) << where << ": \"" << text << "\" spells " << found.front() << " without its accents";
  }
}

// The sample's tables are UTF-8 (its "Por" folder has no config.ini, so the
// client reads UTF-8): the places' names and the command's line decode to
// the accented letters the player reads.
TEST(SampleAccentedTexts, TheAccentedNamesDecodeWithTheirAccents) {
  const LoadedSampleTextTables tables;
  const text::CLanguageService language("Por");
  ASSERT_EQ(language.GetCodePage(), text::kDefaultCodePage);
  const auto wide = [&](const std::string& narrow) {
    std::u16string out;
    language.ToWide(out, narrow);
    return out;
  };
  const test::SamplePlace& ruins = *test::FindSamplePlace(8);
  const test::SamplePlace& plain = *test::FindSamplePlace(9);
  const test::SamplePlace& marsh = *test::FindSamplePlace(10);
  const test::SamplePlace& relics = *test::FindSamplePlace(13);
  const struct {
    std::string narrow;
    std::u16string shown;
  } cases[] = {
      {text::GetGlobalText(ruins.nameText), u"Ru\u00EDnas de Reravor"},
      {text::GetGlobalText(plain.nameText), u"Plan\u00EDcie Sombria"},
      {text::GetGlobalText(marsh.nameText), u"P\u00E2ntano Silencioso"},
      {text::GetGlobalText(relics.nameText), u"Rel\u00EDquias de Reravor"},
      {ruins.greeting, u"Bem-vindo \u00E0s Ru\u00EDnas de Reravor"},
      {test::kSampleNpc247Name, u"Guardi\u00E3 Aurora"},
      {test::SampleCommandRows().front().information, u"Pontos de for\u00E7a"},
  };
  for (const auto& c : cases) EXPECT_TRUE(wide(c.narrow) == c.shown) << c.narrow;
}

}  // namespace
}  // namespace qx::sample
