/*
 * Checks how a personal shop's title is wrapped, shortened, stored, sized, placed and coloured
 * over its seller's head. The first two tests call the plain text functions; the rest put a
 * character record down with Place, add a title for it to the one shared map, and read the stored
 * entry back with Find. An entry is tied to its record by pointer and by key, and the tests change
 * the record after the add to see what the map makes of it. Box sizes are there right after the
 * add, while screen positions come from RenderAll or SeparateAndClamp.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/overhead/OverheadTestSupport.h"
#include "ui/overhead/OverheadText.h"

namespace qx::ui::overhead::overheadtest {
namespace {

struct WrapCase {
  const char* name;
  std::string title;
  std::string line1, line2;
};

TEST(ShopTitleWrap, WrapsAtTheLastSpaceWithinThirtySixBytes) {
  const std::string fortyNoSpace(40, 'a');
  // 20 + 1 + 19 = 40 bytes is over the limit, so the title must wrap; the space it wraps at
  // appears on neither line.
  const std::string spaceAt20 = std::string(20, 'b') + " " + std::string(19, 'c');
  // 12 three-byte characters: byte 36 starts the thirteenth, so the cut stays at 36.
  std::string hangul;
  for (int i = 0; i < 13; ++i) hangul += "\xEA\xB0\x80";
  // 35 ASCII bytes then a three-byte character over the limit: the cut moves back to 35.
  const std::string straddles = std::string(35, 'd') + "\xEA\xB0\x80" + "zz";
  const WrapCase cases[] = {
      {"exactly 36 bytes stay on one line", std::string(36, 'x'), std::string(36, 'x'), ""},
      {"a space at byte 20 parts 20 and 19 bytes", spaceAt20, std::string(20, 'b'), std::string(19, 'c')},
      {"no space cuts at 36", fortyNoSpace, std::string(36, 'a'), "aaaa"},
      {"whole characters before the limit", hangul, hangul.substr(0, 36), hangul.substr(36)},
      {"a character across the limit moves to line 2", straddles, std::string(35, 'd'), "\xEA\xB0\x80zz"},
  };
  for (const WrapCase& c : cases) {
    // New strings for each row, so no row can pass or fail on what the row before left in them.
    std::string l1, l2;
    WrapShopTitle(c.title, l1, l2);
    EXPECT_EQ(l1, c.line1) << c.name;
    EXPECT_EQ(l2, c.line2) << c.name;
  }
}

// Up to 14 bytes a title stays as it is. A longer one is cut at the first character boundary at or
// after byte 12 and gets two dots. Unlike the wrap, which moves back before a straddling
// character, this cut moves forward: 11 ASCII bytes and a three-byte character give 14 bytes, 16
// with the dots.
TEST(ShopTitleWrap, ShortTitlesCutOnCharacterBoundaries) {
  struct Case {
    const char* name;
    std::string title, shortTitle;
  } cases[] = {
      {"14 bytes whole", std::string(14, 'a'), std::string(14, 'a')},
      {"15 ASCII bytes keep 12", std::string(15, 'a'), std::string(12, 'a') + ".."},
      // Three-byte characters: 4 of them reach byte 12 exactly.
      {"UTF-8 characters stay whole", "\xEA\xB0\x80\xEA\xB0\x81\xEA\xB0\x82\xEA\xB0\x83\xEA\xB0\x84",
       "\xEA\xB0\x80\xEA\xB0\x81\xEA\xB0\x82\xEA\xB0\x83.."},
      // 11 ASCII bytes then a three-byte character: the whole character is kept.
      {"a character across byte 12 is kept whole", std::string(11, 'a') + "\xEA\xB0\x80xyz",
       std::string(11, 'a') + "\xEA\xB0\x80.."},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortShopTitle(c.title), c.shortTitle) << c.name;
}

class ShopTitleMapTest : public OverheadFixture {
 protected:
  CPersonalShopTitleMap& Map() { return *CPersonalShopTitleMap::GetInstance(); }
};

// Bit 15 of a key is no part of the character's identity. The entry holds the key without it while
// the record may still carry it, so each comparison has to drop the bit first.
TEST_F(ShopTitleMapTest, KeysWithBitFifteenAreKeptAndUpdated) {
  world::CHARACTER& seller = Place(3, kPlateKindPlayer, "Seller");
  seller.Key = 0x8123;
  ASSERT_TRUE(Map().AddShopTitle(0x8123, &seller, "first"));
  // 0x8123 without 0x8000 is 0x0123.
  EXPECT_EQ(Map().Find(&seller)->Key, 0x0123);
  // A raw comparison of the stored 0x0123 with the record's 0x8123 would throw this title out
  // here.
  Map().CheckKeyIntegrity();
  ASSERT_TRUE(Map().HasShopTitle(&seller)) << "the record's own key with bit 15 still matches";
  ASSERT_TRUE(Map().AddShopTitle(0x8123, &seller, "second"));
  std::string title;
  ASSERT_TRUE(Map().GetFullTitle(&seller, title));
  EXPECT_EQ(title, "second") << "an update with the same key (bit 15 set) replaces the title";
  // The lookup accepts the key in both forms, so callers need not strip the bit themselves.
  EXPECT_EQ(Map().FindCharacterByKey(0x8123), &seller);
  EXPECT_EQ(Map().FindCharacterByKey(0x0123), &seller);
}

TEST_F(ShopTitleMapTest, RefusalsAndTheIntegrityCheckWriteTheirLogLines) {
  ::qx::test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  world::CHARACTER& monster = Place(4, kPlateKindMonster, "Goblin");
  world::CHARACTER& seller = Place(5, kPlateKindPlayer, "Seller");
  world::CHARACTER& other = Place(6, kPlateKindPlayer, "Other");
  EXPECT_FALSE(Map().AddShopTitle(monster.Key, &monster, "no"));
  EXPECT_FALSE(Map().AddShopTitle(1, nullptr, "no"));
  ASSERT_TRUE(Map().AddShopTitle(seller.Key, &seller, "old title"));
  // The entry was stored under 105 and this call passes 106. The result is still true, so true
  // does not prove that the new title was stored.
  EXPECT_TRUE(Map().AddShopTitle(seller.Key + 1, &seller, "new title"));
  std::string title;
  Map().GetFullTitle(&seller, title);
  EXPECT_EQ(title, "old title") << "a key mismatch leaves the old title in place";
  ASSERT_TRUE(Map().AddShopTitle(other.Key, &other, "x"));
  // The entry still holds 105, so the integrity check sees two different keys and drops it.
  seller.Key = 999;                            // the record changed hands
  // The key stays 106 on both sides, which leaves the kind as the one reason to drop this entry.
  other.Object.Kind = kPlateKindMonster;       // the record became a monster
  Map().CheckKeyIntegrity();
  // Zero also shows that the refused monster and the null character left no entry behind.
  EXPECT_EQ(Map().Count(), 0u);
  // Closed before the file is read, so the checks do not depend on lines still waiting in a
  // buffer.
  ClientLogClose();
  const std::string log = folder.ReadText("QxError.log");
  for (const char* line : {"@ AddShopTitle - there is NOT player object(id : Goblin)",
                           "@ AddShopTitle - player key-value dismatch(id : Seller)",
                           "@ CheckKeyIntegrity - player key-value dismatch(id : Seller, server's key : 105, client array's key : 999)",
                           "@ CheckKeyIntegrity - player type invalid(id : Other, server's key : 106, client array's key : 106)"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// The width is the larger of the head line (label plus name) and the widest title line, at 8
// pixels a character here; the height is 12 pixels a line. In the last row 20 + 1 + 30 = 51 bytes
// wrap at the space, so the width is 30 * 8 = 240 and the height 3 * 12 = 36.
TEST_F(ShopTitleMapTest, BoxSizesFollowTheWrappedLines) {
  // The label has to be set before the add, because the sizes are read right after it with no
  // frame drawn in between.
  text::MainTextTable().Replace(kShopLabelText, "Loja: ");  // 6 characters, 48 pixels bold
  world::CHARACTER& seller = Place(7, kPlateKindPlayer, "Ann");  // 24 pixels
  struct Case {
    const char* name;
    std::string title;
    int width, height;
  } cases[] = {
      {"label and name only", "", 72, 12},
      {"one line wider than the head", std::string(20, 'a'), 160, 24},
      {"two lines", std::string(20, 'a') + " " + std::string(30, 'b'), 240, 36},
  };
  for (const Case& c : cases) {
    // Emptying the map makes each row add a new entry instead of updating the last one.
    Map().RemoveAll();
    ASSERT_TRUE(Map().AddShopTitle(seller.Key, &seller, c.title));
    EXPECT_EQ(Map().Find(&seller)->Width, c.width) << c.name;
    EXPECT_EQ(Map().Find(&seller)->Height, c.height) << c.name;
    EXPECT_EQ(Map().Find(&seller)->LabelWidth, 48) << c.name;
  }
}

TEST_F(ShopTitleMapTest, OverlappingBoxesArePushedApartAndKeptOnScreen) {
  world::CHARACTER& a = Place(8, kPlateKindPlayer, "A");
  world::CHARACTER& b = Place(9, kPlateKindPlayer, "B");
  world::CHARACTER& edge = Place(10, kPlateKindPlayer, "C");
  Map().AddShopTitle(a.Key, &a, "a");
  Map().AddShopTitle(b.Key, &b, "b");
  Map().AddShopTitle(edge.Key, &edge, "c");
  // Overwrites the measured size and the position, so the overlap does not depend on the text.
  auto set = [&](world::CHARACTER& c, int x, int y, int w, int h) {
    PersonalShopTitle& e = *Map().Find(&c);
    e.ScreenX = x;
    e.ScreenY = y;
    e.Width = w;
    e.Height = h;
  };
  set(a, 100, 100, 50, 20);
  set(b, 100, 100, 50, 20);
  set(edge, 790, -5, 40, 20);
  Map().SeparateAndClamp(800, 600);
  const PersonalShopTitle& ea = *Map().Find(&a);
  const PersonalShopTitle& eb = *Map().Find(&b);
  // The vertical ranges may touch but not overlap: with 20-pixel boxes, tops at 100 and 120 pass
  // and 100 and 119 fail. Which of the two boxes moves is left open.
  EXPECT_FALSE(ea.ScreenY < eb.ScreenY + eb.Height && eb.ScreenY < ea.ScreenY + ea.Height)
      << "two boxes at one spot end one above the other: " << ea.ScreenY << ", " << eb.ScreenY;
  EXPECT_EQ(ea.ScreenX, 100);
  EXPECT_EQ(eb.ScreenX, 100) << "only the vertical position moves";
  EXPECT_EQ(Map().Find(&edge)->ScreenX, 800 - 40 - 4) << "a box near the right edge stays 4 pixels inside";
  EXPECT_EQ(Map().Find(&edge)->ScreenY, 0);
}

// A plain shop swaps its background and title colours when highlighted, apart from the top byte.
// With a pk level from 4 up or a hostile or war guild, title and label share one warning colour
// that the highlight leaves alone; just the background changes.
TEST_F(ShopTitleMapTest, ColoursFollowThePkLevelRelationshipAndHighlight) {
  world::CHARACTER& c = Place(11, kPlateKindPlayer, "Seller");
  Map().AddShopTitle(c.Key, &c, "shop");
  struct Case {
    const char* name;
    int pk, relation;
    bool lit;
    uint32_t bg, title, label;
  } cases[] = {
      {"plain", 0, 0, false, 0x8029396cu, 0xff0096fau, 0xff00e6e6u},
      {"plain, highlighted", 0, 0, true, 0x800096fau, 0xff29396cu, 0xffffe6e6u},
      {"pk 4", 4, 0, false, 0x8029396cu, 0xff00b4e6u, 0xff00b4e6u},
      {"pk 5 highlighted", 5, 0, true, 0x80527ab6u, 0xff006ee6u, 0xff006ee6u},
      {"pk 6", 6, 0, false, 0x8029396cu, 0xff0014f0u, 0xff0014f0u},
      {"hostile guild", 0, 2, true, 0x80527ab6u, 0xff0014f0u, 0xff0014f0u},
      {"war guild", 0, 8, false, 0x8029396cu, 0xff0014f0u, 0xff0014f0u},
  };
  // One entry serves all rows without a new add, so the colours must be worked out from the
  // record's present fields at each call.
  for (const Case& k : cases) {
    c.PKLevel = static_cast<uint8_t>(k.pk);
    c.GuildRelationship = static_cast<uint8_t>(k.relation);
    Map().Find(&c)->Highlighted = k.lit;
    EXPECT_EQ(Map().GetTitleBgColor(&c), k.bg) << k.name;
    EXPECT_EQ(Map().GetTitleColor(&c), k.title) << k.name;
    EXPECT_EQ(Map().GetLabelColor(&c), k.label) << k.name;
  }
}

TEST_F(ShopTitleMapTest, TheHeroKeepsItsTitleAndTheDisplaySwitchOnlyHidesTheBoxes) {
  world::CHARACTER& hero = Place(12, kPlateKindPlayer, "Hero");
  world::CHARACTER& other = Place(13, kPlateKindPlayer, "Other");
  Map().AddShopTitle(hero.Key, &hero, "mine");
  Map().AddShopTitle(other.Key, &other, "theirs");
  Map().SetDisplay(false);
  Map().RenderAll();
  EXPECT_TRUE(text.calls.empty()) << "nothing is drawn with the display off";
  EXPECT_NE(Map().Find(&other)->ScreenX, -1) << "positions still run";
  // The key is passed with bit 15 set on purpose: the hero's title would be lost if the bit were
  // compared.
  Map().RemoveAllButHero(hero.Key | 0x8000);
  EXPECT_TRUE(Map().HasShopTitle(&hero));
  EXPECT_FALSE(Map().HasShopTitle(&other));
}

TEST_F(ShopTitleMapTest, TheBoxStandsOverThePlayersProjectedHead) {
  text::MainTextTable().Replace(kShopLabelText, "Loja: ");
  world::CHARACTER& c = Place(14, kPlateKindPlayer, "Ann", 1000.0f, 1500.0f);
  c.Object.BoundingBoxMax[2] = 150.0f;
  Map().AddShopTitle(c.Key, &c, "bows");
  Map().RenderAll();
  // The anchor lies 60 units above the top of the bounding box: 150 + 60 = 210.
  const float at[3] = {1000.0f, 1500.0f, 210.0f};
  int sx = 0, sy = 0;
  client::graphics::WorldToScreenPixel(at, sx, sy);
  const PersonalShopTitle& e = *Map().Find(&c);
  EXPECT_EQ(e.ScreenX, sx - e.Width / 2);
  // The lift of 36 is not the box's height. With one title line the box is 24 high, so its bottom
  // edge lies 12 pixels above the projected point.
  EXPECT_EQ(e.ScreenY, sy - 36);
  ASSERT_EQ(Drawn("Loja: ").size(), 1u);
  EXPECT_EQ(Drawn("Loja: ")[0].x, e.ScreenX);
  ASSERT_EQ(Drawn("bows").size(), 1u);
  EXPECT_EQ(Drawn("bows")[0].y, e.ScreenY + 12);
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest
