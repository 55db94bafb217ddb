// The selection window's geometry and small rules, by table: metrics of a
// compact and a wide window, roster rows and hit tests, button places, the
// card animation on a driven clock, the card layout with and without compact
// mode, the equipment summary, colours, tiers and the byte-limited texts.
#include <gtest/gtest.h>

#include <string>

#include "assets/ModelIdsBases.h"
#include "scenes/character/CharSelectLayout.h"
#include "scenes/character/CharacterRoster.h"

namespace qx::scenes {
namespace charsel_layout_test {

TEST(CharSelectLayoutTest, MetricsScaleRoundsToTwentiethsAndCompactBelow1100By720) {
  struct Case {
    const char* why;
    int w, h;
    float s, t;
    bool compact;
  };
  const Case cases[] = {
      {"1024x768: 0.64 rounds up to 0.65", 1024, 768, 0.65f, 0.95f, true},
      {"1920x1080: full scale", 1920, 1080, 1.0f, 1.0f, false},
      {"800x600: raised to 0.62, then rounded to 0.60", 800, 600, 0.6f, 0.95f, true},
      {"1280x720: exactly the compact limits is wide", 1280, 720, 0.8f, 1.0f, false},
      {"1280x719: one pixel short is compact", 1280, 719, 0.8f, 1.0f, true},
      {"3840x2160: capped at 1", 3840, 2160, 1.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    const CharSelectMetrics m = ComputeCharSelectMetrics(c.w, c.h);
    EXPECT_FLOAT_EQ(m.s, c.s) << c.why;
    EXPECT_FLOAT_EQ(m.t, c.t) << c.why;
    EXPECT_EQ(m.compact, c.compact) << c.why;
  }
}

TEST(CharSelectLayoutTest, RosterRowsOfACompactAndAWideWindowAndTheirHitTests) {
  struct Case {
    const char* why;
    int w, h, slot;
    float x, y, rw, rh;
  };
  // In the wide window a row of 60 plus a gap of 6 makes the step of 66, so row 4 starts at 367 +
  // 4 x 66 = 631. At scale 0.65 a row would be 188.5 x 39, hence the minimum of 200 x 40; the step
  // there is (352.65 - 264.15) / 2 = 44.25.
  const Case cases[] = {
      {"wide, first row", 1920, 1080, 0, 1562.0f, 367.0f, 290.0f, 60.0f},
      {"wide, last row is four steps of 66 lower", 1920, 1080, 4, 1562.0f, 631.0f, 290.0f, 60.0f},
      {"compact, rows keep their 200 x 40 minimum", 1024, 768, 0, 773.5f, 264.15f, 200.0f, 40.0f},
      {"compact, third row", 1024, 768, 2, 773.5f, 352.65f, 200.0f, 40.0f},
  };
  for (const Case& c : cases) {
    const FloatRect r = RosterRowRect(ComputeCharSelectMetrics(c.w, c.h), c.slot);
    EXPECT_NEAR(r.x, c.x, 1e-3) << c.why;
    EXPECT_NEAR(r.y, c.y, 1e-3) << c.why;
    EXPECT_NEAR(r.w, c.rw, 1e-3) << c.why;
    EXPECT_NEAR(r.h, c.rh, 1e-3) << c.why;
  }

  const CharSelectMetrics wide = ComputeCharSelectMetrics(1920, 1080);
  struct Hit {
    const char* why;
    float x, y;
    int slot;
  };
  // Rows include their left and top edges but not the right one: row 0 covers x from 1562 up to,
  // but not including, 1562 + 290 = 1852. It ends at y 427 and row 1 starts at 433, so 429 falls
  // in the gap and gives -1. Row 4 ends at 691.
  const Hit hits[] = {
      {"inside row 2", 1700.0f, 367.0f + 2 * 66.0f + 30.0f, 2},
      {"top-left corner belongs to the row", 1562.0f, 367.0f, 0},
      {"the right edge does not", 1852.0f, 400.0f, -1},
      {"the gap between rows 0 and 1", 1700.0f, 429.0f, -1},
      {"left of the panel", 1500.0f, 400.0f, -1},
      {"below the last row", 1700.0f, 700.0f, -1},
  };
  for (const Hit& h : hits) EXPECT_EQ(HitTestRosterAt(wide, h.x, h.y), h.slot) << h.why;
}

TEST(CharSelectLayoutTest, ButtonsSitEnterMidBottomCreateAndDeleteUnderTheRosterMenuAtTheLeft) {
  // The places are indexed by the kCharSel constants. Buttons are 54 wide: Enter at 933 has its
  // middle at 960, half the window. Create and Delete with their gap of 14 span 122, so their
  // middle is 1646 + 61 = 1707, the same as the roster row's, 1562 + 145.
  const std::array<ButtonPlace, 4> wide = ArrangeCharSelButtons(ComputeCharSelectMetrics(1920, 1080));
  EXPECT_EQ(wide[kCharSelEnter].x, 933);
  EXPECT_EQ(wide[kCharSelEnter].y, 1005);
  EXPECT_EQ(wide[kCharSelCreate].x, 1646);
  EXPECT_EQ(wide[kCharSelCreate].y, 717);
  EXPECT_EQ(wide[kCharSelDelete].x, 1646 + 54 + 14);
  EXPECT_EQ(wide[kCharSelDelete].y, 717);
  EXPECT_EQ(wide[kCharSelMenu].x, 24);
  EXPECT_EQ(wide[kCharSelMenu].y, 1030);

  // The pair stays centred under the roster in a compact window too.
  const CharSelectMetrics compact = ComputeCharSelectMetrics(1024, 768);
  const std::array<ButtonPlace, 4> small = ArrangeCharSelButtons(compact);
  const FloatRect row0 = RosterRowRect(compact, 0);
  // The pair runs from Create's left edge to Delete's right edge, which is its x plus 54. The
  // width is not scaled, so the same 54 holds in the compact window.
  const float pairCentre = (small[kCharSelCreate].x + small[kCharSelDelete].x + 54) / 2.0f;
  EXPECT_NEAR(pairCentre, row0.x + row0.w / 2.0f, 1.0f);
}

TEST(CharSelectLayoutTest, CardAnimationRestartsOnANewSelectionEasesInAndOvershootsItsScale) {
  // One animation object is carried through the whole test, so the order of the calls matters:
  // each update builds on the slot and start time left by the one before.
  CardAnimation a;
  UpdateCardAnimation(a, 0, 5.0f);
  EXPECT_FLOAT_EQ(a.e, 1.0f) << "slot 0 is the starting slot: no animation";
  EXPECT_FLOAT_EQ(a.k, 1.0f);

  struct Step {
    const char* why;
    float at;
    float e, A, k;
  };
  // The first step changes the slot to 3 and so fixes the start at 10.0; the later ones are
  // measured from it. A k of -1 marks a step whose scale is not checked. Position eases out over
  // 0.45 s: at 0.23 s it is 1 - (1 - 0.511)^2, about 0.76, while opacity is already full.
  const Step steps[] = {
      {"the first frame: slid out, transparent, small", 10.0f, 0.0f, 0.0f, 0.8f},
      {"0.23 s: fully opaque", 10.23f, 1.0f - (1.0f - 0.23f / 0.45f) * (1.0f - 0.23f / 0.45f), 1.0f, -1.0f},
      {"0.45 s: in place", 10.45f, 1.0f, 1.0f, -1.0f},
      {"0.55 s: settled", 10.55f, 1.0f, 1.0f, 1.0f},
      {"a clock before the start counts as done", 9.0f, 1.0f, 1.0f, 1.0f},
  };
  for (const Step& s : steps) {
    UpdateCardAnimation(a, 3, s.at);
    EXPECT_EQ(a.slot, 3);
    // The start time must survive every later update of the same slot, the one with the earlier
    // clock included; otherwise a clock that jumps back would start the slide again.
    EXPECT_FLOAT_EQ(a.t0, 10.0f) << s.why;
    EXPECT_NEAR(a.e, s.e, 1e-4) << s.why;
    EXPECT_NEAR(a.A, s.A, 1e-4) << s.why;
    if (s.k > 0) {
      EXPECT_NEAR(a.k, s.k, 1e-4) << s.why;
    }
  }
  // The previous update had a clock before the start and counted as finished. Going to 0.44 s
  // gives an unfinished scale again, so the values come from the clock and the start time, not
  // from a stored "done" state.
  UpdateCardAnimation(a, 3, 10.0f + 0.44f);
  EXPECT_GT(a.k, 1.0f) << "the ease-out passes its final size";

  const CharSelectMetrics m = ComputeCharSelectMetrics(1920, 1080);
  // The second argument is the eased position, 0 for slid out and 1 for in place; only the
  // difference is tested, so the card's resting place does not matter here.
  EXPECT_NEAR(LayoutSelectedCard(m, 1.0f, nullptr).x - LayoutSelectedCard(m, 0.0f, nullptr).x, 34.0f, 1e-4)
      << "the card slides in from 34 pixels to the left";
}

// Each item is {part index, item number, level, options}. The options pack two fields: the low six
// bits are excellent, the bits from 6 up are ancient, so 0x41 sets both to 1. Parts not named stay
// empty.
EquipmentPartList PartsWith(std::initializer_list<std::array<int, 4>> items) {
  EquipmentPartList parts = EmptyEquipmentParts();
  for (const auto& item : items) {
    EquipmentPart& p = parts[static_cast<size_t>(item[0])];
    p.itemNumber = assets::MODEL_ITEM + item[1];
    p.level = item[2];
    p.excellent = item[3] & 0x3F;
    p.ancient = item[3] >> 6;
  }
  return parts;
}

TEST(CharSelectLayoutTest, CardLayoutListsEveryPartWhenWideAndOnlyWornOnesWhenCompact) {
  const CharSelectMetrics wide = ComputeCharSelectMetrics(1920, 1080);
  const SelectedCardLayout l = LayoutSelectedCard(wide, 1.0f, nullptr);
  EXPECT_FLOAT_EQ(l.x, 58.0f);
  EXPECT_FLOAT_EQ(l.top, 216.0f);
  EXPECT_FLOAT_EQ(l.width, 430.0f);
  EXPECT_FLOAT_EQ(l.c, 70.0f);
  EXPECT_NEAR(l.portraitWidth, 95.4545f, 1e-3);
  EXPECT_FLOAT_EQ(l.stripLine, 216.0f + 70.0f + 12.0f);
  EXPECT_FLOAT_EQ(l.rowHeight, 26.0f);
  ASSERT_EQ(l.entries.size(), 12u) << "three group headers and nine parts";
  // An entry's index means two things: the group for a header, the part for any other. Read in
  // order: group 0 with parts 0 and 5, group 1 with 1, 2, 3, 4 and 6, group 2 with 7 and 8.
  const int order[12] = {0, 0, 5, 1, 1, 2, 3, 4, 6, 2, 7, 8};
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(l.entries[i].index, order[i]) << i;
  EXPECT_TRUE(l.entries[0].header);
  EXPECT_FALSE(l.entries[1].header);
  EXPECT_FLOAT_EQ(l.entries[0].line, l.equipmentTitleLine + 10.0f + 14.0f);
  EXPECT_FLOAT_EQ(l.entries[1].line, l.entries[0].line + 9.0f + 13.0f);
  EXPECT_FLOAT_EQ(l.bottom, l.summaryLine - 18.0f + 32.0f);

  const CharSelectMetrics compact = ComputeCharSelectMetrics(1024, 768);
  const SelectedCardLayout bare = LayoutSelectedCard(compact, 1.0f, nullptr);
  EXPECT_TRUE(bare.entries.empty()) << "a compact card leaves out groups without items";
  EXPECT_FLOAT_EQ(bare.width, 270.0f);
  EXPECT_FLOAT_EQ(bare.c, 44.0f);
  // Part 0 belongs to group 0 and part 7 to group 2. Group 1 has nothing worn, so its header goes
  // too, leaving two headers and two parts.
  const EquipmentPartList parts = PartsWith({{0, 10, 3, 0}, {7, 3000, 0, 0}});
  const SelectedCardLayout worn = LayoutSelectedCard(compact, 1.0f, &parts);
  ASSERT_EQ(worn.entries.size(), 4u);
  EXPECT_TRUE(worn.entries[0].header);
  EXPECT_EQ(worn.entries[1].index, 0);
  EXPECT_TRUE(worn.entries[2].header);
  EXPECT_EQ(worn.entries[2].index, 2);
  EXPECT_EQ(worn.entries[3].index, 7);
}

TEST(CharSelectLayoutTest, EquipmentSummaryCountsOptionsAndAveragesRefinementOfTheFirstSevenParts) {
  struct Case {
    const char* why;
    EquipmentPartList parts;
    int excellent, ancient, average;
  };
  // The average covers worn parts 0 to 6 and rounds to the nearest level; without items it must be
  // 0 and not a division by zero. In the third case only part 1 counts, giving 4, whereas
  // including both level 15 parts would give 34 / 3. Options count on all nine parts: 0x41 adds
  // one to each total.
  const Case cases[] = {
      {"no items", EmptyEquipmentParts(), 0, 0, 0},
      {"levels 3, 5, 6 average to 5 ((14 + 1) div 3)", PartsWith({{0, 1, 3, 0}, {2, 2, 5, 0}, {4, 3, 6, 0}}), 0, 0, 5},
      {"wing and pet stay out of the average", PartsWith({{1, 1, 4, 0}, {7, 2, 15, 0}, {8, 3, 15, 0}}), 0, 0, 4},
      {"options counted on every part", PartsWith({{0, 1, 0, 0x01}, {7, 2, 0, 0x40}, {3, 3, 0, 0x41}}), 2, 2, 0},
  };
  for (const Case& c : cases) {
    const EquipmentSummary s = SummarizeEquipment(c.parts);
    EXPECT_EQ(s.excellent, c.excellent) << c.why;
    EXPECT_EQ(s.ancient, c.ancient) << c.why;
    EXPECT_EQ(s.averageLevel, c.average) << c.why;
  }
  const EquipmentPartList states = PartsWith({{0, 1, 0, 0x41}, {1, 1, 0, 0x02}, {2, 1, 0, 0}});
  EXPECT_EQ(ItemStateOf(states[0]), ItemEntryState::kAncient) << "ancient wins over excellent";
  EXPECT_EQ(ItemStateOf(states[1]), ItemEntryState::kExcellent);
  EXPECT_EQ(ItemStateOf(states[2]), ItemEntryState::kPlain);
  EXPECT_EQ(ItemStateOf(states[3]), ItemEntryState::kEmpty);
  EquipmentPart beyond;
  // Item numbers run from MODEL_ITEM up, and 8192 is 16 groups of 512, so this is the first number
  // past the end.
  beyond.itemNumber = assets::MODEL_ITEM + 8192;
  EXPECT_FALSE(beyond.HasItem()) << "a part model past the item table is no item";
}

TEST(CharSelectLayoutTest, ColoursTiersAndTextRules) {
  struct Accent {
    int classCode;
    float r, g, b;
  };
  // An evolved code takes the colour of its base class: 0x21 gives that of class 1. Class 7 does
  // not fall back to the colour of class 0 here.
  const Accent accents[] = {
      {0, 0.4f, 0.62f, 1.0f}, {0x21, 1.0f, 0.38f, 0.32f}, {6, 1.0f, 0.62f, 0.25f}, {7, 0.75f, 0.8f, 1.0f}};
  for (const Accent& a : accents) {
    const Rgba c = GetClassAccentColor(a.classCode);
    EXPECT_FLOAT_EQ(c.r, a.r) << a.classCode;
    EXPECT_FLOAT_EQ(c.g, a.g) << a.classCode;
    EXPECT_FLOAT_EQ(c.b, a.b) << a.classCode;
  }
  struct Tier {
    const char* why;
    int itemIndex, tier;
  };
  // An item index is group x 512 + number, so armour 73 is 8 x 512 + 73 = 4169. Tier 0 is the
  // answer for items without a tier. These cases run before any hook is set and so show the
  // built-in rules.
  const Tier tiers[] = {
      {"a weapon without item texts", 0 * 512 + 3, 0},
      {"shield 4", 6 * 512 + 4, 1},
      {"shield 14", 6 * 512 + 14, 3},
      {"shield 17 is above the table", 6 * 512 + 17, 0},
      {"helm 39", 7 * 512 + 39, 2},
      {"boots 18 (in 16..20)", 11 * 512 + 18, 4},
      {"armour 73", 8 * 512 + 73, 5},
      {"armour 74 is every other index", 8 * 512 + 74, 0},
      {"wings are group 12", 12 * 512 + 5, 0},
  };
  for (const Tier& t : tiers) EXPECT_EQ(CardItemTier(t.itemIndex), t.tier) << t.why;
  // The first hook answers for weapons, the second for a shield's known tier. Shield 4 had tier 1
  // without hooks and now takes 2 from the second. The hooks outlive the call, so they are reset
  // to null to keep later tests on the built-in rules.
  SetItemTierHooks([](int) { return 4; }, [](int) { return 2; });
  EXPECT_EQ(CardItemTier(3), 4) << "weapons ask the tier-or-default table";
  EXPECT_EQ(CardItemTier(6 * 512 + 4), 2) << "a known shield tier wins over the fallback";
  SetItemTierHooks(nullptr, nullptr);

  // Status 0 and 200 share text 1330, while 255 has a text of its own and must not fall in with
  // them.
  const std::pair<int, int> guild[] = {{32, 1302}, {64, 1301}, {128, 1300}, {255, 488}, {0, 1330}, {200, 1330}};
  for (const auto& [status, number] : guild) EXPECT_EQ(GuildStatusTextNumber(status), number) << status;

  EXPECT_EQ(GetClassMedallionClass(3), "med m3");
  EXPECT_EQ(GetClassMedallionClass(0x23), "med m3");
  EXPECT_EQ(GetClassMedallionClass(9), "med m0");

  // The packed byte holds the base class in its upper four bits and evolution flags below. 0x18 is
  // class 1 with flag 0x08, which becomes 0x10. 0x46 is class 4 with flags 0x04 and 0x02, which
  // together become 0x60.
  EXPECT_EQ(UnpackListedClass(0x20), 2);
  EXPECT_EQ(UnpackListedClass(0x18), 0x11) << "first evolution";
  EXPECT_EQ(UnpackListedClass(0x46), 0x64) << "second and third evolution";
}

TEST(CharSelectLayoutTest, ItemNamesAndGuildTextsAreCutOnAWholeCharacter) {
  struct Case {
    const char* why;
    std::string name;
    int budget;
    std::string shown;
  };
  // The budget counts bytes, and n - 1 of them are kept before the ellipsis. "Espada Longa" with 8
  // keeps 7, "Espada ". For the stars, 7 bytes would be "Anel " plus two of the three bytes of a
  // sign, so the sign is dropped. The ellipsis is added on top, so the result can be longer than
  // the budget.
  const Case cases[] = {
      {"fits: unchanged", "Espada", 10, "Espada"},
      {"budget of 4 or less: unchanged", "Espada Longa", 4, "Espada Longa"},
      {"ASCII cut to n - 1 bytes", "Espada Longa", 8,
       "Espada "
       "…"},
      // "Escudo de Dragão": byte 15 is the first byte of "ã"; the cut keeps it whole or drops it.
      {"a two-byte letter at the cut goes whole", "Escudo de Dragão", 16, "Escudo de Drag…"},
      {"a three-byte sign at the cut goes whole", "Anel \xE2\x98\x85\xE2\x98\x85", 8, "Anel …"},
  };
  for (const Case& c : cases) EXPECT_EQ(LimitItemName(c.name, c.budget), c.shown) << c.why;

  // The text is 99 bytes: 94 of "g", two letters of two bytes and one of one. Keeping 95 would
  // split the first of them, so the cut steps back to 94.
  std::string guild(94, 'g');
  guild += "ção";  // byte 95 starts a two-byte letter
  const std::string cut = CutGuildText(guild);
  EXPECT_EQ(cut.size(), 94u) << "half of a letter is never kept";
  EXPECT_EQ(CutGuildText("Guilda"), "Guilda");
}

}  // namespace charsel_layout_test
}  // namespace qx::scenes
