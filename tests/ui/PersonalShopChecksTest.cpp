// The own shop's title check and stored-title cut as case tables (blanks at
// either end, a filtered word spelt with blanks between its letters, titles
// longer than the store keeps).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets/GameDataTables.h"
#include "ui/shop/PersonalShopChecks.h"

namespace qx::ui {
namespace personal_shop_checks_test {

// Puts one known word into the shared filter list and runs titles through IsValidShopName, then
// checks separately how CutShopTitle shortens a title. SetUp changes the list's count and first
// entry, so it saves both and TearDown puts them back for later tests. The cut needs no fixture,
// because it is handed nothing but the title.
class ShopNameCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets::FilterList& filter = assets::FilterWordList();
    keptCount_ = filter.Count;
    std::memcpy(keptWord_, filter.Words[0], sizeof keptWord_);
    // strncpy fills the rest of the copied range with zero bytes, so no tail of the former word
    // stays behind the six letters.
    std::strncpy(filter.Words[0], "ofensa", assets::kFilterWordSize - 1);
    filter.Count = 1;
  }
  void TearDown() override {
    assets::FilterList& filter = assets::FilterWordList();
    std::memcpy(filter.Words[0], keptWord_, sizeof keptWord_);
    filter.Count = keptCount_;
  }
  int keptCount_ = 0;
  char keptWord_[assets::kFilterWordSize] = {};
};

TEST_F(ShopNameCheckTest, BlanksAtTheEndsAndFilteredWordsRefuseATitle) {
  struct Case {
    const char* name;
    const char* title;
    bool valid;
  };
  const Case cases[] = {
      {"a plain title", "Loja da Ana", true},
      {"one leading blank", " Loja", true},
      {"two leading blanks", "  Loja", false},
      {"two blanks in the middle", "Loja  da Ana", true},
      {"one trailing blank", "Loja ", true},
      {"two trailing blanks", "Loja  ", false},
      {"a filtered word", "Loja ofensa", false},
      {"a filtered word spelt with blanks", "o f e n s a", false},
      {"a filtered word inside another", "Ofensas", true},
      {"only blanks", "  ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidShopName(c.title), c.valid) << c.name;
}

TEST(ShopTitleCutTest, TheStoredTitleKeepsSixtyThreeBytesOfWholeCharacters) {
  struct Case {
    const char* name;
    std::string title;
    size_t kept;
  };
  // A cut at 63 bytes must not split a UTF-8 sequence: 62 letters and a two-byte one make 64, so
  // that last letter goes whole and 62 bytes stay, while 61 and two make exactly 63 and nothing is
  // lost.
  const Case cases[] = {
      {"short", "Armas", 5},
      {"exactly full", std::string(63, 'a'), 63},
      {"too long", std::string(80, 'b'), 63},
      {"two-byte letter across the end", std::string(62, 'c') + "\xC3\xA9", 62},
      {"two-byte letter that fits", std::string(61, 'd') + "\xC3\xA9", 63},
      {"four-byte character across the end", std::string(60, 'e') + "\xF0\x9F\x98\x80", 60},
  };
  for (const Case& c : cases) EXPECT_EQ(CutShopTitle(c.title), c.title.substr(0, c.kept)) << c.name;
}

}  // namespace personal_shop_checks_test
}  // namespace qx::ui
