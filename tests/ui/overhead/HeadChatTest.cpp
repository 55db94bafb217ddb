/*
 * Checks the plates over characters by adding lines with AddChat, ageing them with Update and
 * drawing them with Render, then reading the table entry or the recorded text and draw calls.
 * Recorded letters measure 8 by 12 pixels, which is where the expected widths and heights come
 * from. Hooks supply the game state around the plates, such as duels, sieges and the pointed
 * character. The guild records and the feature block are shared by the whole process, so tests
 * that change them put them back. Recorded calls pile up, so a test that counts them over several
 * renders clears the list in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "tests/ui/overhead/OverheadTestSupport.h"
#include "app/ClientCustomData.h"
#include "text/LanguageService.h"
#include "ui/overhead/NpcIconTable.h"
#include "assets/BitmapIdsLoading.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/kit/GuildMarks.h"
#include "ui/overhead/OverheadPass.h"
#include "ui/overhead/OverheadText.h"
#include "ui/WorldOverlayPlaces.h"
#include "ui/social/GensRankingWindow.h"
#include "world/character/CharacterModelIds.h"

namespace qx::ui::overhead::overheadtest {
namespace {

class HeadChatTest : public OverheadFixture {
 protected:
  // Each Update takes one tick from the lives in the table, so n calls stand for n frames. Tests
  // use it to let a line run down by a known amount.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Chat().Update();
  }
};

// A line's life is fixed when it is added: the tick count goes through the converter once, and
// Update later takes one per frame. "hello" has 5 letters, so it gets 2 * 5 + 160 = 170, and the
// doubling converter makes that 340 frames.
TEST_F(HeadChatTest, LivesFollowTheFlagAndTheFrameRate) {
  world::CHARACTER& c = Place(20, kPlateKindPlayer, "Ann");
  struct Case {
    const char* name;
    int flag;
    int ticksPerFrame;  // 1 at 25 frames a second, 2 at 50
    int life;
  } cases[] = {
      {"a bubble lives 2 x length + 160 ticks", kHeadChatBubble, 1, 2 * 5 + 160},
      {"at 50 frames a second it lasts twice the frames", kHeadChatBubble, 2, 2 * (2 * 5 + 160)},
      {"a logged bubble lives 1000 ticks", kHeadChatLogged, 1, 1000},
      {"other flags give no life", 7, 1, 0},
  };
  for (const Case& k : cases) {
    Chat().Clear();
    // The unary plus turns each lambda into a plain function pointer, because two different
    // lambdas have no common type for the conditional. The converter is static and outlives the
    // case; the last case has one tick a frame, so the one to one converter is what the loop
    // leaves behind.
    CGMHeadChat::SetTickConverter(k.ticksPerFrame == 2 ? +[](unsigned t) { return static_cast<int64_t>(2 * t); }
                                                       : +[](unsigned t) { return static_cast<int64_t>(t); });
    Chat().AddChat("Ann", "hello", &c, k.flag);
    const HeadChatEntry& e = EntryOf(c);
    EXPECT_STREQ(e.Line[0], "hello") << k.name;
    EXPECT_EQ(e.LineLife[0], k.life) << k.name;
    // A short text takes the lower row alone, so the upper row must stay without life.
    EXPECT_EQ(e.LineLife[1], 0) << k.name;
  }
}

// Row 0 is the newest line and row 1 the one above it. A different text moves row 0 to row 1 along
// with its life, and whatever stood in row 1 is lost, since a plate has two rows.
TEST_F(HeadChatTest, NewLinesPushOlderOnesUpWithTheirRemainingLife) {
  world::CHARACTER& c = Place(21, kPlateKindPlayer, "Ann");
  Chat().AddChat("Ann", "one", &c, kHeadChatBubble);
  Frames(10);
  Chat().AddChat("Ann", "two", &c, kHeadChatBubble);
  // The reference stays good through the next AddChat because the same speaker keeps the same
  // entry, so the later checks read the updated rows through it.
  const HeadChatEntry& e = EntryOf(c);
  EXPECT_STREQ(e.Line[1], "one");
  // "one" starts with 2 * 3 + 160 = 166 and ten frames take it to 156; moving up must not restart
  // it.
  EXPECT_EQ(e.LineLife[1], 166 - 10) << "the first line keeps what it had left";
  EXPECT_STREQ(e.Line[0], "two");
  EXPECT_EQ(e.LineLife[0], 166);
  Chat().AddChat("Ann", "three", &c, kHeadChatBubble);
  EXPECT_STREQ(e.Line[1], "two");
  EXPECT_STREQ(e.Line[0], "three") << "a third line pushes the second up and the first goes";
}

// An NPC says its chatter line again every other frame: the line shows once,
// its life renewed, and an older other line above it stays.
TEST_F(HeadChatTest, TheLineItShowsSaidAgainShowsOnceWithItsLifeRenewed) {
  world::CHARACTER& c = Place(22, kPlateKindNpc, "Joalheiro");
  Chat().AddChat("Joalheiro", "Bem-vindo!", &c, kHeadChatBubble);
  Chat().AddChat("Joalheiro", "Junto suas joias!", &c, kHeadChatBubble);
  const HeadChatEntry& e = EntryOf(c);
  for (int repeat = 0; repeat < 3; ++repeat) {
    // Two frames bring the 17 letter line from 194 down to 192, so finding 194 again proves that
    // the repeat renewed it. Had the repeat counted as a new line, the first pass would already
    // have replaced the greeting in row 1.
    Frames(2);
    Chat().AddChat("Joalheiro", "Junto suas joias!", &c, kHeadChatBubble);
    EXPECT_STREQ(e.Line[0], "Junto suas joias!");
    EXPECT_EQ(e.LineLife[0], 2 * 17 + 160) << "the life starts again";
    EXPECT_STREQ(e.Line[1], "Bem-vindo!") << "the line is not pushed up over itself, repeat " << repeat;
  }
}

// The limit lies between 19 and 20 characters. The longer text has its space at index 10, so the
// upper row gets 11 characters with the space and the lower one the remaining 9. Both halves need
// the same life, or half a sentence would be left standing.
TEST_F(HeadChatTest, LongLinesSplitInTwoWithEqualLife) {
  world::CHARACTER& c = Place(22, kPlateKindPlayer, "Ann");
  Chat().AddChat("Ann", "abcdefghij klmnopqr", &c, kHeadChatBubble);  // 19 characters
  EXPECT_STREQ(EntryOf(c).Line[0], "abcdefghij klmnopqr");
  EXPECT_EQ(EntryOf(c).LineLife[1], 0);
  // Without the clear the second text would push the first one up, and the rows would no longer
  // show the split alone.
  Chat().Clear();
  Chat().AddChat("Ann", "abcdefghij klmnopqrs", &c, kHeadChatBubble);  // 20 characters
  const HeadChatEntry& e = EntryOf(c);
  EXPECT_STREQ(e.Line[1], "abcdefghij ") << "the first half reads on top, with its space";
  EXPECT_STREQ(e.Line[0], "klmnopqrs");
  EXPECT_EQ(e.LineLife[0], e.LineLife[1]);
  EXPECT_GT(e.LineLife[0], 0);
}

// The cut falls after the chosen space, so the space stays with the first part. In "abc de fgh"
// three characters stand before the first space and three after the second, which makes them
// equally near the middle, and the later one wins. The accented text has seven characters in
// thirteen bytes, and its space is the fourth character.
TEST_F(HeadChatTest, SplittingFindsTheSpaceNearestTheMiddle) {
  struct Case {
    const char* name;
    std::string text, first, rest;
  } cases[] = {
      {"a space before the middle", "ab cdefgh", "ab ", "cdefgh"},
      {"equally near: the later space", "abc de fgh", "abc de ", "fgh"},
      {"only after the middle", "abcdef gh", "abcdef ", "gh"},
      {"no space: the middle character", "abcdef", "abc", "def"},
      {"UTF-8 counts characters, not bytes", "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9 ", "\xC3\xA9\xC3\xA9\xC3\xA9"},
  };
  for (const Case& k : cases) {
    std::string first, rest;
    SplitTextInTwo(k.text, first, rest);
    // In each case the two parts joined give the original text back: the split drops nothing, not
    // even the space.
    EXPECT_EQ(first, k.first) << k.name;
    EXPECT_EQ(rest, k.rest) << k.name;
  }
}

// An empty text is how a caller asks for the name alone. It sets the name's life and must leave
// the bubble rows as they are, or naming a character would wipe out what it had just said.
TEST_F(HeadChatTest, EmptyTextsKeepTheNameWithoutTouchingTheBubble) {
  world::CHARACTER& c = Place(23, kPlateKindPlayer, "Ann");
  Chat().AddChat("Ann", "", &c, kHeadChatBubble);
  EXPECT_EQ(EntryOf(c).NameLife, 100) << "a new plate stays 100 ticks";
  Chat().AddChat("Ann", "hi", &c, kHeadChatBubble);
  Chat().AddChat("Ann", "", &c, kHeadChatBubble);
  // The refresh gives 10, not the 100 of a new plate, so a name asked for again fades soon after
  // the asking stops.
  EXPECT_EQ(EntryOf(c).NameLife, 10) << "a known plate is refreshed for 10 ticks";
  EXPECT_STREQ(EntryOf(c).Line[0], "hi");
  // No frame passes between the calls, so "hi" still has its full 2 * 2 + 160 = 164 ticks.
  EXPECT_EQ(EntryOf(c).LineLife[0], 2 * 2 + 160);
}

// Both buffers have a fixed size, and a cut in the middle of a UTF-8 character would leave invalid
// text. The cut therefore moves back to the last whole character, even when that leaves a byte
// unused.
TEST_F(HeadChatTest, PeersNamesAndLinesAreCutOnCharacterBoundaries) {
  world::CHARACTER& c = Place(24, kPlateKindPlayer, "Ann");
  // Thirty single bytes and two characters of two bytes make 34. The first of those two would fill
  // bytes 31 and 32, so a limit of 31 bytes leaves 30.
  const std::string name = std::string(30, 'n') + "\xC3\xA9\xC3\xA9";  // 34 bytes
  std::string line;
  while (line.size() < 300) line += "\xE2\x82\xAC";  // three-byte characters, 300 bytes
  // The two runs of 300 bytes are split at the space between them, and each half is then cut by
  // itself to 255 bytes, which is 85 * 3 and so ends on a whole character.
  Chat().AddChat(name.c_str(), (line + " " + line).c_str(), &c, kHeadChatBubble);
  const HeadChatEntry& e = EntryOf(c);
  EXPECT_EQ(std::string(e.Name), std::string(30, 'n')) << "a two-byte character across byte 31 is left out";
  EXPECT_EQ(std::strlen(e.Line[0]), 255u) << "85 whole three-byte characters";
  EXPECT_EQ(std::strlen(e.Line[1]), 255u);
  EXPECT_TRUE(text::CLanguageService::IsUtf8(e.Line[0]));
}

// The slots are filled so that a wrong match comes first: the NPC Smith stands before the monster
// Smith, and the Ann who is not live before the live one. A search that left out the kind or the
// live flag would stop too early.
TEST_F(HeadChatTest, AByNameBubbleFindsTheFirstLivePlayerOrMonster) {
  Place(25, kPlateKindNpc, "Smith");
  world::CHARACTER& dead = Place(26, kPlateKindPlayer, "Ann");
  dead.Object.Live = 0;
  world::CHARACTER& ann = Place(27, kPlateKindPlayer, "Ann");
  world::CHARACTER& smith = Place(28, kPlateKindMonster, "Smith");
  Chat().AddChatByName("Ann", "hi", kHeadChatBubble);
  Chat().AddChatByName("Smith", "grr", kHeadChatBubble);
  // A name that nobody bears must pass without harm; the call is made for that alone and nothing
  // is checked after it.
  Chat().AddChatByName("Nobody", "hm", kHeadChatBubble);
  EXPECT_STREQ(EntryOf(ann).Line[0], "hi");
  EXPECT_STREQ(EntryOf(smith).Line[0], "grr") << "the NPC of the same name is passed over";
  EXPECT_EQ(Chat().FindEntry(&dead), nullptr);
}

// Each speaker takes one entry, so as many speakers as the table has entries fill it. One more is
// turned away, and no plate already shown is thrown out to make room.
TEST_F(HeadChatTest, AFullTableDropsNewSpeakers) {
  for (int i = 0; i < kHeadChatEntries; ++i) {
    world::CHARACTER& c = Place(30 + i, kPlateKindPlayer, ("P" + std::to_string(i)).c_str());
    // The text gives each entry a live line, and no frame runs before the late speaker arrives, so
    // no entry can become free in the meantime.
    Chat().AddChat(c.Name, "x", &c, kHeadChatBubble);
  }
  world::CHARACTER& late = Place(30 + kHeadChatEntries, kPlateKindPlayer, "Late");
  Chat().AddChat("Late", "x", &late, kHeadChatBubble);
  EXPECT_EQ(Chat().FindEntry(&late), nullptr);
}

// Update, not AddChat, hides and shows the title, so a frame must run before each check. The title
// has to come back on both ways out: when the line runs out, and when the plate is dropped because
// its owner is no longer visible.
TEST_F(HeadChatTest, AShopTitleHidesWhileTheBubbleLivesAndReturnsWithTheOwnerGone) {
  world::CHARACTER& c = Place(29, kPlateKindPlayer, "Ann");
  CPersonalShopTitleMap& titles = *CPersonalShopTitleMap::GetInstance();
  titles.AddShopTitle(c.Key, &c, "best bows in town");
  Chat().AddChat("Ann", "hi", &c, kHeadChatBubble);
  // The plate's copy keeps the first 12 characters, "best bows in", and adds two dots.
  EXPECT_STREQ(EntryOf(c).ShopTitle, "best bows in..") << "the plate holds the short title";
  Frames(1);
  EXPECT_FALSE(titles.IsShown(&c));
  // "hi" lives 164 ticks and one has already gone, so these 164 frames run past its end by one.
  Frames(2 * 2 + 160);
  EXPECT_TRUE(titles.IsShown(&c)) << "shown again once the line ran out";
  Chat().AddChat("Ann", "again", &c, kHeadChatBubble);
  Frames(1);
  ASSERT_FALSE(titles.IsShown(&c));
  // "again" has 170 ticks and has used one, so the line is still alive here. The title can return
  // for no other reason than the owner being out of sight.
  c.Object.Visible = 0;
  Frames(1);
  EXPECT_TRUE(titles.IsShown(&c)) << "an owner out of sight loses the plate and its title comes back";
  EXPECT_FALSE(EntryOf(c).IsLive());
}

// The header lines are put together from the guild record, the character's status and its
// relationship. Status 128 adds the master's word, 64 the assistant's and 0 the member's, while
// 255 adds none. Relationship 4 adds the union master's word and 8 the rival's; with 1 the union
// name stands alone. A guild without a union name gets no union line.
TEST_F(HeadChatTest, HeadersShowTheGuildAndAllianceLines) {
  text::MainTextTable().Replace(1300, "Master");
  text::MainTextTable().Replace(1330, "Member");
  text::MainTextTable().Replace(1296, "Union Master");
  text::MainTextTable().Replace(1299, "Rival");
  text::MainTextTable().Replace(1301, "Assistant");
  GuildMarkRecord& mark = GuildMarkTable()[7];
  // The record is copied whole before it is written to, so that putting it back at the end
  // restores its other fields too.
  const GuildMarkRecord saved = mark;
  std::strcpy(mark.guildName, "Wolves");
  std::strcpy(mark.unionName, "North");
  GuildMarkRecord& lone = GuildMarkTable()[8];
  const GuildMarkRecord savedLone = lone;
  std::strcpy(lone.guildName, "Lone");
  lone.unionName[0] = '\0';
  world::CHARACTER& c = Place(160, kPlateKindPlayer, "Ann");
  struct Case {
    const char* name;
    int guild, status, relation;
    const char* unionLine;
    const char* guildLine;
  } cases[] = {
      {"no guild", -1, 255, 0, "", ""},
      {"a master of an allied guild", 7, 128, 4, "<North> Union Master", "[Wolves] Master"},
      {"a member at war", 7, 0, 8, "<North> Rival", "[Wolves] Member"},
      {"any other relationship", 7, 0, 1, "<North>", "[Wolves] Member"},
      {"an assistant of a guild without union", 8, 64, 0, "", "[Lone] Assistant"},
      {"any other status: the guild name alone", 8, 255, 0, "", "[Lone]"},
  };
  for (const Case& k : cases) {
    // The guild fields must be set before AddChat, which builds the two header texts; they are
    // read back below without any Update or Render.
    c.GuildMarkIndex = static_cast<int16_t>(k.guild);
    c.GuildStatus = static_cast<uint8_t>(k.status);
    c.GuildRelationship = static_cast<uint8_t>(k.relation);
    Chat().Clear();
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    EXPECT_STREQ(EntryOf(c).UnionText, k.unionLine) << k.name;
    EXPECT_STREQ(EntryOf(c).GuildText, k.guildLine) << k.name;
  }
  mark = saved;
  lone = savedLone;
}

// A rule can take away the guild line alone or the whole plate, so each case counts the name and
// the guild line separately. A duel state other than 0 is not enough to hide the guild: 1 hides
// it, 4 does not.
TEST_F(HeadChatTest, VisibilityRulesOfThePlate) {
  text::MainTextTable().Replace(1330, "Member");
  GuildMarkRecord& mark = GuildMarkTable()[9];
  const GuildMarkRecord saved = mark;
  std::strcpy(mark.guildName, "Wolves");
  world::CHARACTER& c = Place(161, kPlateKindPlayer, "Ann", 1000.0f, 1400.0f);
  c.GuildMarkIndex = 9;
  c.GuildStatus = 0;
  struct Case {
    const char* name;
    int duel;
    int buff;
    bool nameShown, guildShown;
  } cases[] = {
      {"plain", 0, 0, true, true},
      {"duel state 4 shows the guild", 4, 0, true, true},
      {"a running duel hides the guild line", 1, 0, true, false},
      {"buff 27 hides the whole plate", 0, 27, false, false},
  };
  for (const Case& k : cases) {
    // The lambda keeps its own copy of the number, so the hook does not depend on the loop's case
    // object.
    GetOverheadNeighbourHooks().duelState = [d = k.duel] { return d; };
    // Buffs are cleared first so that a case starts without one left over from the case before.
    c.Object.Buffs.ClearBuffs();
    if (k.buff != 0) c.Object.Buffs.RegisterBuff(k.buff);
    Chat().Clear();
    text.calls.clear();
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    Chat().Render();
    EXPECT_EQ(Drawn("Ann").size(), k.nameShown ? 1u : 0u) << k.name;
    EXPECT_EQ(Drawn("[Wolves] Member").size(), k.guildShown ? 1u : 0u) << k.name;
  }
  mark = saved;
}

// During a siege battle a guarded character (buff 18) shows its plate only
// to a hero of an allied side; a hero of no side sees it.
TEST_F(HeadChatTest, TheSiegeHidesGuardedCharactersOfTheOtherSides) {
  struct Case {
    const char* name;
    bool battle, guarded;
    uint8_t heroSide, side;
    bool shown;
  } cases[] = {
      {"no battle", false, true, 6, 12, true},
      {"not guarded", true, false, 6, 12, true},
      {"allied sides 6 and 9", true, true, 6, 9, true},
      {"allied sides 10 and 7", true, true, 10, 7, true},
      {"allied sides 8 and 11", true, true, 8, 11, true},
      {"allied sides 13 and 12", true, true, 13, 12, true},
      {"the hero of no side", true, true, 0, 12, true},
      {"another attacking side", true, true, 6, 7, false},
      {"the defenders", true, true, 6, 12, false},
      {"a guarded character of no side", true, true, 12, 0, false},
  };
  world::CHARACTER& hero = Place(176, kPlateKindPlayer, "Halvard", 600.0f, 1400.0f);
  world::Hero = &hero;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GetOverheadNeighbourHooks().isSiegeBattleOn = [on = k.battle] { return on; };
    // The side in the siege is read from CostumeKind, for the hero and for the other character
    // alike.
    hero.CostumeKind = k.heroSide;
    world::CHARACTER& c = Place(177, kPlateKindPlayer, "Ann", 1400.0f, 1400.0f);
    c.CostumeKind = k.side;
    if (k.guarded) c.Object.Buffs.RegisterBuff(18);
    Chat().Clear();
    text.calls.clear();
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    Chat().Render();
    EXPECT_EQ(Drawn("Ann").size(), k.shown ? 1u : 0u);
    c.Object.Buffs.ClearBuffs();
  }
}

// In the faction battle zone a classic plate of another faction shows only
// once its character has contributed, and then a player's carries its
// faction's mark 20 pixels right of the plate's middle at its top; the
// hero's own faction, an operator hero and a character with a shop title
// see the plates plain.
TEST_F(HeadChatTest, TheFactionZoneHidesOrMarksTheOtherFactionsPlates) {
  struct Mark {
    float x, y;
    int faction;
  };
  // Static, so that the hook's lambda can reach it without a capture. It therefore keeps its
  // contents from case to case and is cleared in the loop.
  static std::vector<Mark> marks;
  GetOverheadNeighbourHooks().renderFactionMark = [](float x, float y, int faction, int, float) {
    marks.push_back({x, y, faction});
  };
  struct Case {
    const char* name;
    bool zone, operatorHero, shop;
    int kind;
    uint8_t faction;
    int32_t contribution;
    bool plate, marked;
  } cases[] = {
      {"out of the zone", false, false, false, kPlateKindPlayer, 2, 0, true, false},
      {"the other faction, nothing contributed: no plate", true, false, false, kPlateKindPlayer, 2, 0, false, false},
      {"no faction, nothing contributed: no plate", true, false, false, kPlateKindPlayer, 0, 0, false, false},
      {"the other faction, a contribution: its mark", true, false, false, kPlateKindPlayer, 2, 5, true, true},
      {"an NPC of the other faction: no mark", true, false, false, kPlateKindNpc, 2, 5, true, false},
      {"the hero's faction", true, false, false, kPlateKindPlayer, 1, 0, true, false},
      {"an operator hero sees every plate", true, true, false, kPlateKindPlayer, 2, 0, true, false},
      {"a shop title passes the rule over", true, false, true, kPlateKindPlayer, 2, 0, true, false},
  };
  world::CHARACTER& hero = Place(178, kPlateKindPlayer, "Halvard", 600.0f, 1400.0f);
  hero.GensFamily = 1;
  world::Hero = &hero;
  const float sx = KitScaleX(), sy = KitScaleY();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GetOverheadNeighbourHooks().isGensBattleZone = [zone = k.zone] { return zone; };
    GetOverheadNeighbourHooks().isHeroOperator = [op = k.operatorHero] { return op; };
    // A shop title switches the hiding rule off, so titles left from earlier must go before a case
    // that expects no plate.
    CPersonalShopTitleMap::GetInstance()->RemoveAll();
    Chat().Clear();
    text.calls.clear();
    marks.clear();
    world::CHARACTER& c = Place(179, k.kind, "Ann", 1400.0f, 1400.0f);
    c.GensFamily = k.faction;
    c.GensValue = k.contribution;
    if (k.shop) CPersonalShopTitleMap::GetInstance()->AddShopTitle(c.Key, &c, "bows");
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    Chat().Render();
    EXPECT_EQ(Drawn("Ann").size(), k.plate ? 1u : 0u);
    if (!k.plate) {
      EXPECT_TRUE(marks.empty()) << "nor the mark left of it";
    }
    const HeadChatEntry& e = EntryOf(c);
    // The plate is measured in pixels and the hook is given kit units, hence the division by the
    // scale. The marks are picked out by an exact comparison with this value, so the steps and
    // their order matter here: a different rounding would find no mark.
    const float zoneX = static_cast<float>(e.ScreenX + e.Width / 2 + 20) / sx;
    std::vector<Mark> zoneMarks;
    for (const Mark& m : marks)
      if (m.x == zoneX) zoneMarks.push_back(m);
    ASSERT_EQ(zoneMarks.size(), k.marked ? 1u : 0u);
    if (!k.marked) continue;
    EXPECT_EQ(zoneMarks[0].faction, 2);
    EXPECT_FLOAT_EQ(zoneMarks[0].y, static_cast<float>(e.ScreenY) / sy) << "at the plate's top";
    // The hook is also called for the ordinary mark left of the plate, so a marked plate gives two
    // calls, and the x position tells them apart.
    EXPECT_EQ(marks.size(), 2u) << "besides the mark left of the plate";
  }
}

// Render centres the plate on the projected point and puts its bottom there. "hello there" has 11
// letters and gives a width of 88, and two lines give a height of 24, so the plate starts at px -
// 44 and py - 24.
TEST_F(HeadChatTest, APlateIsDrawnAtItsProjectedPoint) {
  world::CHARACTER& c = Place(162, kPlateKindPlayer, "Ann", 1000.0f, 1400.0f);
  c.Object.BoundingBoxMax[2] = 150.0f;
  Chat().AddChat("Ann", "hello there", &c, kHeadChatBubble);
  Chat().Render();
  const float at[3] = {1000.0f, 1400.0f, 150.0f + 40.0f};  // no terrain: ground 0
  int px = 0, py = 0;
  client::graphics::WorldToScreenPixel(at, px, py);
  const HeadChatEntry& e = EntryOf(c);
  EXPECT_EQ(e.Width, 11 * 8) << "the widest line";
  EXPECT_EQ(e.Height, 2 * 12) << "the name and one bubble line";
  EXPECT_EQ(e.ScreenX, px - e.Width / 2);
  EXPECT_EQ(e.ScreenY, py - e.Height) << "the plate's bottom sits on the anchor";
  ASSERT_EQ(Drawn("Ann").size(), 1u);
  ASSERT_EQ(Drawn("hello there").size(), 1u);
  EXPECT_EQ(Drawn("Ann")[0].y, e.ScreenY);
  EXPECT_EQ(Drawn("hello there")[0].y, e.ScreenY + 12) << "the bubble line under the name";
  // The colour is packed as alpha, blue, green, red from the highest byte down: C8, DC, E6 is red
  // 230, green 220, blue 200.
  EXPECT_EQ(Drawn("hello there")[0].textColor, 0xFFC8DCE6u);
}

// A character at the window's left side: its plate, name and speech, moves
// inside the window whole instead of losing its first letters at the edge,
// as long as any of the character shows, even with its middle off the
// window; one wholly off the window takes its plate along.
TEST_F(HeadChatTest, APlateNearTheWindowsSideIsDrawnWholeInsideIt) {
  // The box reaches 60 world units to each side of the character. Its projection tells how much of
  // the body is still in the window, and that decides whether the plate is moved in.
  constexpr float kHalfBox = 60.0f;
  const struct {
    const char* why;
    // Where the character's middle goes: this many pixels of its half width
    // inside the window (negative: outside), plus `pixels`.
    float reaches;
    int pixels;
    bool inside;
  } cases[] = {
      {"its middle 20 pixels inside the window", 0.0f, 20, true},
      {"its middle off the window, half its body on it", -0.5f, 0, true},
      {"wholly off the window by two pixels", -1.0f, -2, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.why);
    text.calls.clear();
    world::CHARACTER& c = Place(169, kPlateKindNpc, "Arqueiro Dourado", 1000.0f, 1400.0f);
    c.Object.BoundingBoxMin[0] = c.Object.BoundingBoxMin[1] = -kHalfBox;
    c.Object.BoundingBoxMax[0] = c.Object.BoundingBoxMax[1] = kHalfBox;
    Chat().AddChat("Arqueiro Dourado", "Saudade, viajante!", &c, kHeadChatBubble);
    // The character's middle and the half width of its body on the screen.
    const auto project = [](float x, float y, int& px) {
      const float at[3] = {x, y, 40.0f};
      int py = 0;
      client::graphics::WorldToScreenPixel(at, px, py);
    };
    // Projects the middles of the box's four sides and takes the largest horizontal distance from
    // the centre, in pixels. All four are needed because the view may turn the box so that its
    // depth shows wider than its width.
    const auto reachAt = [&](float x) {
      int middle = 0, left = 0, right = 0, near = 0, far = 0;
      project(x, 1400.0f, middle);
      project(x - kHalfBox, 1400.0f, left);
      project(x + kHalfBox, 1400.0f, right);
      project(x, 1400.0f - kHalfBox, near);
      project(x, 1400.0f + kHalfBox, far);
      return std::max({std::abs(left - middle), std::abs(right - middle), std::abs(near - middle),
                       std::abs(far - middle)});
    };
    int px = 0;
    float x = 1000.0f;
    project(x, 1400.0f, px);
    // Walks the character left in steps of 2 until its middle is at or past the wanted column. The
    // reach is measured anew at each step because it changes with the position. With a reach of 30
    // the three targets would be 20, -15 and -32. The bound at -8000 ends the walk if a target is
    // never met.
    for (; px > static_cast<int>(k.reaches * static_cast<float>(reachAt(x))) + k.pixels && x > -8000.0f; x -= 2.0f)
      project(x - 2.0f, 1400.0f, px);
    c.Object.Position[0] = x;
    const int reach = reachAt(x);
    // With a reach of a pixel or two, rounding could not tell half on the window from wholly off
    // it.
    ASSERT_GT(reach, 8) << "the body shows a few pixels wide";
    Chat().Render();
    const HeadChatEntry& e = EntryOf(c);
    if (!k.inside) {
      // The longer line has 18 letters, so the plate is 144 wide and reaches 72 pixels past the
      // middle. Part of it is thus still in the window, which shows that the plate stayed put by
      // the rule and not because there was nothing to move.
      ASSERT_GT(px + e.Width / 2, 0) << "the plate shows in part";
      EXPECT_EQ(e.ScreenX, px - e.Width / 2) << "the plate stays over its character";
      continue;
    }
    // Centred on a middle no further in than column 20, the plate would start at -52 or further
    // left, so a start at 0 is the work of the shift.
    EXPECT_EQ(e.ScreenX, 0) << "the plate starts at the window's side";
    ASSERT_EQ(Drawn("Arqueiro Dourado").size(), 1u);
    ASSERT_EQ(Drawn("Saudade, viajante!").size(), 1u);
    for (const char* line : {"Arqueiro Dourado", "Saudade, viajante!"}) {
      const kittest::TextCall call = Drawn(line)[0];
      EXPECT_GE(call.x, 0) << line;
      EXPECT_GE(call.w, static_cast<int>(std::string(line).size()) * 8) << line << " has room for all its letters";
    }
  }
}

// A monster's plate hangs on the height of its life bar instead of its bounding box. The name is
// split before the level, and each part is drawn eight times as an outline and once on top, which
// makes nine calls apiece.
TEST_F(HeadChatTest, MonsterPlatesStandOnTheLifeBarInTwoColours) {
  world::CHARACTER& m = Place(163, kPlateKindMonster, "Goblin (Lv 12)", 1200.0f, 1400.0f);
  Chat().AddChat(m.Name, "", &m, kHeadChatBubble);
  Chat().Render();
  const float at[3] = {1200.0f, 1400.0f, GetMonsterBarHeight()};
  int px = 0, py = 0;
  client::graphics::WorldToScreenPixel(at, px, py);
  EXPECT_EQ(EntryOf(m).ScreenY, py + GetMonsterNameOffsetY() - 12) << "the name line ends on the bar's anchor";
  std::vector<kittest::TextCall> name = Drawn("Goblin "), level = Drawn("(Lv 12)");
  ASSERT_EQ(name.size(), 9u) << "eight outline copies and the name";
  ASSERT_EQ(level.size(), 9u);
  // The last call is the text over its outline, so back() gives the real colour: (246, 236, 222)
  // for the name and (255, 200, 90) for the level.
  EXPECT_EQ(name.back().textColor, 0xFFDEECF6u);
  EXPECT_EQ(level.back().textColor, 0xFF5AC8FFu);
  // The name part keeps its trailing space and so has 7 letters, which puts the level 56 pixels
  // further right.
  EXPECT_EQ(level.back().x, name.back().x + 7 * 8) << "the level part follows the name part";

  // The calls of the first render must go, or the check for no name would find them.
  text.calls.clear();
  GetOverheadNeighbourHooks().pointedCharacter = [] { return 163; };
  Chat().Render();
  EXPECT_TRUE(Drawn("Goblin ").empty()) << "the monster under the mouse is named by its life bar";
}

// The size is looked at before a new name goes in, so the cache can hold one record more than the
// limit. The next unknown name then empties it and is its single record, while a known name
// returns before that and changes nothing.
TEST_F(HeadChatTest, TheMonsterPlateCacheIsBounded) {
  for (size_t i = 0; i <= kMonsterPlateCacheLimit; ++i) Chat().MonsterPlate("m" + std::to_string(i));
  EXPECT_EQ(Chat().MonsterPlateCacheSize(), kMonsterPlateCacheLimit + 1);
  Chat().MonsterPlate("m0");
  EXPECT_EQ(Chat().MonsterPlateCacheSize(), kMonsterPlateCacheLimit + 1) << "a cached name adds nothing";
  Chat().MonsterPlate("one more");
  EXPECT_EQ(Chat().MonsterPlateCacheSize(), 1u) << "over 511 records the cache starts over";
  // A name without a level part comes back whole, with an empty level.
  const MonsterPlateParts whole = SplitMonsterName("Budge Dragon");
  EXPECT_EQ(whole.name, "Budge Dragon");
  EXPECT_EQ(whole.level, "");
}

// The hooks add up through the test: the pointed NPC stays set while the pointed monster and then
// the held key are added. Pointing names one NPC, and the key adds the hero, but the monster gets
// no plate in any of the three passes.
TEST_F(HeadChatTest, ThePassNamesThePointedCharacterOrEveryoneWhileTheKeyIsHeld) {
  world::CHARACTER& hero = Place(164, kPlateKindPlayer, "Hero");
  world::CHARACTER& smith = Place(165, kPlateKindNpc, "Smith");
  world::CHARACTER& goblin = Place(166, kPlateKindMonster, "Goblin");
  world::Hero = &hero;
  GetOverheadNeighbourHooks().pointedNpc = [] { return 165; };
  RenderOverheadTexts();
  EXPECT_NE(Chat().FindEntry(&smith), nullptr);
  EXPECT_EQ(Chat().FindEntry(&hero), nullptr);
  GetOverheadNeighbourHooks().pointedCharacter = [] { return 166; };
  RenderOverheadTexts();
  EXPECT_EQ(Chat().FindEntry(&goblin), nullptr) << "the life bar names the monster";
  GetOverheadNeighbourHooks().nameKeyHeld = [] { return true; };
  RenderOverheadTexts();
  EXPECT_NE(Chat().FindEntry(&hero), nullptr);
  EXPECT_EQ(Chat().FindEntry(&goblin), nullptr);
}

TEST_F(HeadChatTest, TheWideLookDrawsBorderlessPlatesNpcIconsAndAChatBoxAbovePlayers) {
  // This is a copy of the feature block, so the changed byte has no effect until SetFeatureBlock
  // hands it back. The second copy is kept unchanged for the end of the test.
  auto block = client::GetClientCustomData().FeatureBlock();
  const auto saved = block;
  block[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
  client::GetClientCustomData().SetFeatureBlock(block);
  ASSERT_TRUE(kittest::LoadTestTexture(kNpcIconTexture, 416, 208));
  world::CHARACTER& smith = Place(167, kPlateKindNpc, "Smith", 1100.0f, 1400.0f);
  // Icon 15 is 1 * 8 + 7 in a sheet of eight columns, counted from zero.
  smith.MonsterIndex = 251;  // icon 15: column 7, row 1
  world::CHARACTER& ann = Place(168, kPlateKindPlayer, "Ann", 900.0f, 1400.0f);
  Chat().AddChat("Smith", "", &smith, kHeadChatBubble);
  Chat().AddChat("Ann", "hello", &ann, kHeadChatBubble);
  Chat().Render();

  ASSERT_EQ(Drawn("Smith").size(), 1u);
  EXPECT_EQ(Drawn("Smith")[0].textColor, 0xFF4BE6A0u) << "NPC names in (160, 230, 75)";
  EXPECT_EQ(Drawn("Smith")[0].bgColor, 0u) << "no background";
  EXPECT_EQ(Drawn("Smith")[0].font, kKitFontBold);
  ASSERT_EQ(Drawn("Ann").size(), 1u);
  // The same byte order as elsewhere: 46, DC, FF read from the end is (255, 220, 70).
  EXPECT_EQ(Drawn("Ann")[0].textColor, 0xFF46DCFFu) << "players below PK level 5 in (255, 220, 70)";

  // Plates, boxes and icons all leave draw calls, so the icon is picked out by its texture. One
  // match also shows that the player beside the NPC has none.
  std::vector<kittest::DrawCall> icons;
  for (const kittest::DrawCall& call : draw.Quads())
    if (call.texture == kNpcIconTexture) icons.push_back(call);
  ASSERT_EQ(icons.size(), 1u);
  const HeadChatEntry& s = EntryOf(smith);
  EXPECT_FLOAT_EQ(icons[0].w, 16.0f);
  EXPECT_FLOAT_EQ(icons[0].x, s.ScreenX + s.Width / 2.0f - 8) << "centred over the name";
  // The icon is 16 high, so 17 units up leaves one unit free between it and the name.
  EXPECT_FLOAT_EQ(icons[0].y, Drawn("Smith")[0].y - 17.0f) << "17 units above the name line";

  ASSERT_EQ(Drawn("hello").size(), 1u);
  const HeadChatEntry& a = EntryOf(ann);
  EXPECT_LT(Drawn("hello")[0].y, a.ScreenY) << "the chat box stands above the plate";
  EXPECT_EQ(Drawn("hello")[0].textColor, 0xFFE6E6E6u);
  EXPECT_FALSE(draw.OfKind("rect").empty()) << "on its translucent black box";
  // The feature block is global, and the wide look would otherwise carry over into the tests that
  // run next.
  client::GetClientCustomData().SetFeatureBlock(saved);
  assets::CGlobalBitmap::GetInstance().UnloadImage(kNpcIconTexture, true);
}

// In the wide look the hero's speech stands in its box above his plate: the
// place the notice board keeps clear of holds the box while it shows and the
// plate alone once his lines have gone, and counts as his words, which the
// map's name banner keeps clear of; another player's box beside him is not
// the hero's.
TEST_F(HeadChatTest, TheHerosSpeechBoxIsPartOfThePlaceTheNoticesKeepClearOf) {
  // The wide look for this test only, and no places left for the next.
  const WideLookScope wide([] { ForgetWorldOverlayPlaces(); });
  world::CHARACTER& hero = Place(169, kPlateKindPlayer, "Halvard", 1000.0f, 1400.0f);
  world::CHARACTER& ann = Place(170, kPlateKindPlayer, "Ann", 1800.0f, 1400.0f);
  world::Hero = &hero;
  // The translucent box drawn under a line said.
  const auto speechBox = [&](const char* line) {
    // Takes the rectangle that encloses the text on all four sides, the last one if several do. A
    // lambda that returns a value cannot use the ASSERT macros, so a missing line is reported and
    // then guarded against before said[0] is read.
    const std::vector<kittest::TextCall> said = Drawn(line);
    EXPECT_EQ(said.size(), 1u) << line;
    kittest::DrawCall box;
    for (const kittest::DrawCall& call : draw.OfKind("rect"))
      if (!said.empty() && call.y <= said[0].y && call.y + call.h >= said[0].y + said[0].h && call.x <= said[0].x &&
          call.x + call.w >= said[0].x + said[0].w)
        box = call;
    EXPECT_GT(box.w, 0.0f) << "no box under \"" << line << "\"";
    return box;
  };
  Chat().AddChat("Halvard", "vendo espada", &hero, kHeadChatBubble);
  Chat().AddChat("Ann", "ola a todos voces", &ann, kHeadChatBubble);
  // Places noted earlier are dropped so that the area read below comes from this render.
  ForgetWorldOverlayPlaces();
  Chat().Render();
  const kittest::DrawCall his = speechBox("vendo espada"), hers = speechBox("ola a todos voces");
  const HeadChatEntry& plate = EntryOf(hero);
  ASSERT_LT(his.y + his.h, static_cast<float>(plate.ScreenY)) << "the box stands above the plate";
  float left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(HeroArea(left, top, right, bottom));
  EXPECT_LE(left, his.x);
  EXPECT_LE(top, his.y) << "the place starts under the top of his speech box";
  EXPECT_GE(right, his.x + his.w);
  EXPECT_GE(bottom, static_cast<float>(plate.ScreenY + plate.Height)) << "and holds his plate";
  // The boxes must lie apart sideways: an area that had taken in the other player's box as well
  // would overlap it here.
  EXPECT_TRUE(hers.x >= right || hers.x + hers.w <= left) << "her box beside him is not his";
  // The same place counts as his words, which the map's name banner keeps clear of.
  float wordsLeft = 0, wordsTop = 0, wordsRight = 0, wordsBottom = 0;
  ASSERT_TRUE(HeroWordsArea(wordsLeft, wordsTop, wordsRight, wordsBottom)) << "his words are not noted as his words";
  EXPECT_EQ(wordsTop, top);
  EXPECT_EQ(wordsBottom, bottom);
  EXPECT_EQ(wordsLeft, left);
  EXPECT_EQ(wordsRight, right);

  // His line gone, his name still shown: the place is the plate's alone.
  for (int i = 0; i < kHeadChatEntries; ++i) {
    HeadChatEntry& e = Chat().Entries()[i];
    if (e.Owner != &hero) continue;
    // The lives are set by hand instead of letting frames pass, because frames would also wear
    // down the name. The name is kept at 10 or more so that there is still a plate to measure.
    e.LineLife[0] = e.LineLife[1] = 0;
    e.NameLife = std::max(e.NameLife, 10);
  }
  ForgetWorldOverlayPlaces();
  text.calls.clear();
  Chat().Render();
  ASSERT_TRUE(HeroArea(left, top, right, bottom));
  EXPECT_EQ(top, static_cast<float>(EntryOf(hero).ScreenY)) << "nothing said: the plate's top";
}

// A player of a faction carries its mark at half size left of the plate,
// centred on the lines the plate draws; other players and factions none.
TEST_F(HeadChatTest, APlayerOfAFactionCarriesItsMarkLeftOfThePlate) {
  ASSERT_TRUE(kittest::LoadTestTexture(social::kGensMarkAtlasSecond, 256, 256));
  social::CNewUIGensRanking ranking;
  // The hook draws through a real ranking window, so the atlas cell and size under test are the
  // ones it chooses. It is captured by reference, and the renders must happen while this local
  // object lives.
  GetOverheadNeighbourHooks().renderFactionMark = [&ranking](float x, float y, int faction, int level, float bottom) {
    ranking.RenderGensMark(x, y, faction, level, 1, bottom);
  };
  struct Case {
    const char* name;
    int kind;
    uint8_t faction;
    std::vector<const char*> said;
    bool marked;
    int linesBeside;  // the lines the mark is centred on
  } cases[] = {
      {"the name alone", kPlateKindPlayer, 2, {}, true, 1},
      {"the name and a bubble", kPlateKindPlayer, 2, {"hello"}, true, 2},
      {"the older of two bubbles left out", kPlateKindPlayer, 2, {"hello", "again"}, true, 2},
      {"no faction", kPlateKindPlayer, 0, {}, false, 0},
      {"no faction of the two", kPlateKindPlayer, 3, {}, false, 0},
      {"a monster", kPlateKindMonster, 2, {}, false, 0},
  };
  // Plates are kept in pixels and marks are drawn in kit units, so the plate's values are divided
  // by the scale before they are compared.
  const float sx = KitScaleX(), sy = KitScaleY();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Chat().Clear();
    draw.calls.clear();
    world::CHARACTER& c = Place(169, k.kind, "Ann", 1000.0f, 1400.0f);
    c.GensFamily = k.faction;
    c.GensRank = 9;
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    // The lines follow the empty text, so the plate already exists and the bubbles join it. The
    // second line pushes the first into the upper row, which the mark's centring does not count.
    for (const char* line : k.said) Chat().AddChat("Ann", line, &c, kHeadChatBubble);
    Chat().Render();
    std::vector<kittest::DrawCall> marks;
    for (const kittest::DrawCall& call : draw.OfKind("bitmap"))
      if (call.texture == social::kGensMarkAtlasSecond) marks.push_back(call);
    if (!k.marked) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    ASSERT_EQ(marks.size(), 1u);
    const HeadChatEntry& e = EntryOf(c);
    // The lines are 12 pixels high, so the stretch the mark is centred on is 12 pixels for the
    // name alone and 24 with a bubble.
    const float top = e.ScreenY / sy, bottom = (e.ScreenY + 12.0f * k.linesBeside) / sy;
    EXPECT_FLOAT_EQ(marks[0].w, 25.0f) << "the mark at half size";
    // The mark is 25 wide and is moved one unit right, so it overlaps the plate's left edge by
    // that unit.
    EXPECT_FLOAT_EQ(marks[0].x, e.ScreenX / sx - 25.0f + 1.0f) << "its right edge at the plate's left";
    // The mark is taller than the lines beside it and sticks out above and below equally. At scale
    // 1 with one line, (12 - 34.5) / 2 puts its top 11.25 units above the plate.
    EXPECT_FLOAT_EQ(marks[0].y, top + (bottom - top - 34.5f) / 2.0f);
    EXPECT_FLOAT_EQ(marks[0].v, 69.0f / 256.0f) << "rank 9: the second row's first cell";
  }
  assets::CGlobalBitmap::GetInstance().UnloadImage(social::kGensMarkAtlasSecond, true);
}

// A player of a guild carries its emblem 18 x 18 left of the plate, and the
// faction mark moves 20 units further left to make room for it, only while
// the custom data asks for emblems, the player stands in the guild and has
// one; a guild with a custom emblem shows it, one without its mark.
TEST_F(HeadChatTest, APlayerOfAGuildCarriesItsEmblemBetweenThePlateAndTheFactionMark) {
  ASSERT_TRUE(kittest::LoadTestTexture(social::kGensMarkAtlasSecond, 256, 256));
  social::CNewUIGensRanking ranking;
  GetOverheadNeighbourHooks().renderFactionMark = [&ranking](float x, float y, int faction, int level, float bottom) {
    ranking.RenderGensMark(x, y, faction, level, 1, bottom);
  };
  // A custom emblem is recorded under its texture number with the sign turned, here -4711, which
  // keeps it apart from the ordinary bitmap ids.
  constexpr uint32_t kCustomEmblem = 4711;
  // Static so that the lambda below can read it without a capture; each case sets it before
  // rendering.
  static int customGuild = -1;  // the one guild with a custom emblem
  GuildEmblemHooks emblems;
  // Returning false means that the guild has no custom emblem, and the plate then falls back to
  // the guild's mark.
  emblems.textureOfIndex = [](int guildIndex, uint32_t& texture) {
    if (guildIndex != customGuild) return false;
    texture = kCustomEmblem;
    return true;
  };
  SetGuildEmblemHooks(emblems);
  GuildMarkRecord& mark = GuildMarkTable()[7];
  const GuildMarkRecord saved = mark;
  std::strcpy(mark.guildName, "Wolves");
  mark.unionName[0] = '\0';
  text::MainTextTable().Replace(1330, "Member");
  const auto block = client::GetClientCustomData().FeatureBlock();
  struct Case {
    const char* name;
    uint8_t emblemByte;
    int kind;
    int model;
    uint8_t status;
    int guild;
    bool custom;  // the guild has a custom emblem
    bool wide;
    int32_t emblemTexture;  // 0: no emblem
  } cases[] = {
      {"a member, the guild's mark", 1, kPlateKindPlayer, world::MODEL_PLAYER, 0, 7, false, false, assets::BITMAP_GUILD},
      {"any non-zero byte", 2, kPlateKindPlayer, world::MODEL_PLAYER, 128, 7, false, false, assets::BITMAP_GUILD},
      {"the custom emblem in place of the mark", 1, kPlateKindPlayer, world::MODEL_PLAYER, 0, 7, true, false,
       -static_cast<int32_t>(kCustomEmblem)},
      {"the wide look: left of the guild line", 1, kPlateKindPlayer, world::MODEL_PLAYER, 0, 7, false, true,
       assets::BITMAP_GUILD},
      {"emblems off", 0, kPlateKindPlayer, world::MODEL_PLAYER, 0, 7, true, false, 0},
      {"no standing in the guild", 1, kPlateKindPlayer, world::MODEL_PLAYER, 255, 7, true, false, 0},
      {"no guild", 1, kPlateKindPlayer, world::MODEL_PLAYER, 0, -1, true, false, 0},
      {"another model", 1, kPlateKindPlayer, 300, 0, 7, true, false, 0},
      {"a monster", 1, kPlateKindMonster, 300, 0, 7, true, false, 0},
  };
  const float sx = KitScaleX(), sy = KitScaleY();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case starts from the untouched copy, so the two bytes set below are the whole
    // difference and no case inherits a look from the one before.
    auto features = block;
    features[client::ClientCustomData::kFeatureByteOffset + 50] = k.emblemByte;
    features[client::ClientCustomData::kFeatureByteOffset + 16] = k.wide ? 6 : 0;
    client::GetClientCustomData().SetFeatureBlock(features);
    // In the case without a guild this gives -1 as well, so the hook would say yes if it were
    // asked about index -1. No emblem may appear even then, which shows that having a guild is
    // checked and not left to the hook.
    customGuild = k.custom ? k.guild : -1;
    Chat().Clear();
    draw.calls.clear();
    text.calls.clear();
    world::CHARACTER& c = Place(170, k.kind, "Ann", 1000.0f, 1400.0f);
    // The model is set after Place so that a player can wear another model. Such a character loses
    // the faction mark as well as the emblem, which is what the shield condition below expects.
    c.Object.Type = static_cast<decltype(c.Object.Type)>(k.model);
    c.GuildMarkIndex = static_cast<int16_t>(k.guild);
    c.GuildStatus = k.status;
    c.GensFamily = 2;
    c.GensRank = 9;
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    Chat().Render();
    std::vector<kittest::DrawCall> shown, shields;
    for (const kittest::DrawCall& call : draw.OfKind("bitmap")) {
      if (call.texture == social::kGensMarkAtlasSecond) shields.push_back(call);
      if (call.texture == assets::BITMAP_GUILD || call.texture == -static_cast<int32_t>(kCustomEmblem))
        shown.push_back(call);
    }
    const HeadChatEntry& e = EntryOf(c);
    const bool shield = k.kind == kPlateKindPlayer && k.model == world::MODEL_PLAYER;
    ASSERT_EQ(shields.size(), shield ? 1u : 0u);
    if (k.emblemTexture == 0) {
      EXPECT_TRUE(shown.empty()) << "no emblem";
      if (shield) {
        // Without an emblem the mark must stay where it stands for a player of no guild, with no
        // gap kept for the missing picture.
        EXPECT_FLOAT_EQ(shields[0].x + shields[0].w, e.ScreenX / sx + 1.0f) << "the mark at the plate";
      }
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].texture, k.emblemTexture);
    EXPECT_FLOAT_EQ(shown[0].w, 18.0f);
    EXPECT_FLOAT_EQ(shown[0].h, 18.0f);
    if (k.wide) {
      const std::vector<kittest::TextCall> guildLine = Drawn("[Wolves] Member");
      ASSERT_EQ(guildLine.size(), 1u);
      // The guild line has 15 letters and is 120 pixels wide. It is centred in a plate that may be
      // wider, so the emblem is measured from the text's own left edge and not from the plate's.
      const int textWidth = 8 * static_cast<int>(std::strlen("[Wolves] Member"));
      EXPECT_FLOAT_EQ(shown[0].x, static_cast<float>(e.ScreenX + (e.Width - textWidth) / 2) / sx - 20.0f)
          << "20 units left of the centred guild line";
      // Nine is half the emblem's height, so its middle lies on the lower edge of the guild line.
      EXPECT_FLOAT_EQ(shown[0].y, guildLine[0].y + 12.0f / sy - 9.0f) << "across the guild line's bottom";
    } else {
      EXPECT_FLOAT_EQ(shown[0].x, e.ScreenX / sx - 20.0f) << "20 units left of the plate";
      EXPECT_FLOAT_EQ(shown[0].y, e.ScreenY / sy) << "at its top";
    }
    // The emblem takes 18 units and leaves 2 free before the plate. The mark keeps its one unit of
    // overlap, so its right edge ends 19 units left of the plate, one unit over the emblem's left
    // edge at 20.
    EXPECT_FLOAT_EQ(shields[0].x + shields[0].w, e.ScreenX / sx - 20.0f + 1.0f) << "the mark 20 units further left";
    EXPECT_LE(shields[0].x + shields[0].w, shown[0].x + 1.0f) << "left of the emblem";
  }
  client::GetClientCustomData().SetFeatureBlock(block);
  // The emblem hooks are shared as well, so empty ones are set to keep this test's custom emblem
  // out of later plates.
  SetGuildEmblemHooks({});
  mark = saved;
  assets::CGlobalBitmap::GetInstance().UnloadImage(social::kGensMarkAtlasSecond, true);
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest
