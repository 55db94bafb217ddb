// The modern name plates of feature byte 39: the glyph atlas's name, guild
// line and bubble box over players and monsters, the emblem and rank badge
// beside a player's name, the classic plate for NPCs and with the byte off,
// and the same stacking and hero places as the classic plates.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/BitmapIdsLoading.h"
#include "tests/ui/overhead/OverheadTestSupport.h"
#include "ui/WorldOverlayPlaces.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/overhead/ModernPlateText.h"
#include "ui/overhead/OverheadNeighbours.h"

namespace qx::ui::overhead::overheadtest {
namespace {

// Every character advances 7 pixels; a line is 15 pixels high (the kit's
// fake text takes 8 and 12, so a size shows which renderer measured it).
class RecordingModernText final : public IModernPlateText {
 public:
  struct Call {
    int centreX = 0, y = 0;
    std::string text;
    uint32_t colour = 0;
  };
  int LineHeight() override { return 15; }
  bool Extent(const char* s, int& width) override {
    width = static_cast<int>(std::strlen(s)) * 7;
    return s[0] != '\0';
  }
  void DrawCentred(int centreX, int y, const char* s, uint32_t colour) override {
    calls.push_back({centreX, y, s, colour});
  }
  std::vector<Call> Drawn(const std::string& s) const {
    std::vector<Call> out;
    for (const Call& call : calls)
      if (call.text == s) out.push_back(call);
    return out;
  }
  std::vector<Call> calls;
};

class ModernPlateTest : public OverheadFixture {
 protected:
  ModernPlateTest() {
    SetModernPlateText(&modern);
    std::strcpy(GuildMarkTable()[7].guildName, "Wolves");
    std::strcpy(GuildMarkTable()[7].unionName, "North");
    std::strcpy(GuildMarkTable()[8].guildName, "Lone");
    GuildMarkTable()[8].unionName[0] = '\0';
    EXPECT_TRUE(kittest::LoadTestTexture(kNamePlateTexture, 1024, 256));
  }
  ~ModernPlateTest() override {
    SetModernPlateText(nullptr);
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
    GuildMarkTable()[7] = savedMarks_[0];
    GuildMarkTable()[8] = savedMarks_[1];
    ForgetWorldOverlayPlaces();
    assets::CGlobalBitmap::GetInstance().UnloadImage(kNamePlateTexture, true);
  }
  void SetBytes(uint8_t modernPlates, uint8_t emblems) {
    auto block = savedBlock_;
    block[client::ClientCustomData::kFeatureByteOffset + 39] = modernPlates;
    block[client::ClientCustomData::kFeatureByteOffset + 50] = emblems;
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  std::vector<kittest::DrawCall> BitmapsOf(int32_t texture) {
    std::vector<kittest::DrawCall> out;
    for (const kittest::DrawCall& call : draw.OfKind("bitmap"))
      if (call.texture == texture) out.push_back(call);
    return out;
  }

  RecordingModernText modern;

 private:
  const std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_ =
      client::GetClientCustomData().FeatureBlock();
  const GuildMarkRecord savedMarks_[2] = {GuildMarkTable()[7], GuildMarkTable()[8]};
};

// Which plate a character gets, and where a modern plate puts its name, its
// guild line and its marks.
TEST_F(ModernPlateTest, TheByteGivesPlayersAndMonstersTheModernPlate) {
  struct Case {
    const char* name;
    uint8_t modernByte, emblemByte;
    int kind;
    int guild;
    bool modernPlate;
    const char* guildLine;  // "" for none
    bool emblem, badge;
  } cases[] = {
      {"byte 39 off: the classic plate", 0, 1, kPlateKindPlayer, 7, false, "", false, false},
      {"a player of an allied guild", 1, 1, kPlateKindPlayer, 7, true, "<Wolves - North>", true, true},
      {"a guild without union", 1, 1, kPlateKindPlayer, 8, true, "<Lone>", true, true},
      {"any byte 39 but 0", 7, 1, kPlateKindPlayer, 7, true, "<Wolves - North>", true, true},
      {"emblem byte 2: no emblem on a modern plate", 1, 2, kPlateKindPlayer, 7, true, "<Wolves - North>", false,
       true},
      {"a player without guild", 1, 1, kPlateKindPlayer, -1, true, "", false, true},
      {"a monster", 1, 1, kPlateKindMonster, -1, true, "", false, false},
      {"an NPC keeps the classic plate", 1, 1, kPlateKindNpc, -1, false, "", false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetBytes(k.modernByte, k.emblemByte);
    Chat().Clear();
    text.calls.clear();
    draw.calls.clear();
    modern.calls.clear();
    world::CHARACTER& c = Place(171, k.kind, "Ann", 1000.0f, 1400.0f);
    c.Object.BoundingBoxMax[2] = 150.0f;
    c.GuildMarkIndex = static_cast<int16_t>(k.guild);
    c.GuildStatus = 0;
    c.GensFamily = 1;
    c.GensRank = 4;
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    Chat().Render();
    const HeadChatEntry& e = EntryOf(c);
    if (!k.modernPlate) {
      EXPECT_EQ(Drawn("Ann").size(), 1u) << "the kit's text draws the classic name";
      EXPECT_TRUE(modern.calls.empty());
      continue;
    }
    EXPECT_TRUE(Drawn("Ann").empty()) << "no classic name besides";
    EXPECT_STREQ(e.GuildText, k.guildLine);
    if (k.kind == kPlateKindPlayer) {
      // The modern lift: 90 above the head of a player's model.
      const float at[3] = {1000.0f, 1400.0f, 150.0f + 90.0f};
      int px = 0, py = 0;
      client::graphics::WorldToScreenPixel(at, px, py);
      EXPECT_EQ(e.ScreenY, py - e.Height);
      EXPECT_EQ(e.ScreenX, px - e.Width / 2);
    }
    const int centre = e.ScreenX + e.Width / 2, nameY = e.ScreenY - 15;
    const std::vector<RecordingModernText::Call> name = modern.Drawn("Ann");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].centreX, centre) << "centred on the plate";
    EXPECT_EQ(name[0].y, nameY) << "a line of the glyph atlas above the plate's top";
    EXPECT_EQ(name[0].colour, CGMHeadChat::NameColor(e.ColorType));
    if (k.guildLine[0] != '\0') {
      EXPECT_EQ(e.Width, 7 * static_cast<int>(std::strlen(k.guildLine))) << "measured by the glyph atlas";
      const std::vector<RecordingModernText::Call> guild = modern.Drawn(k.guildLine);
      ASSERT_EQ(guild.size(), 1u);
      EXPECT_EQ(guild[0].centreX, centre);
      EXPECT_EQ(guild[0].y, nameY - 15) << "one line above the name";
    } else {
      EXPECT_EQ(modern.calls.size(), 1u) << "the name alone";
    }
    const std::vector<kittest::DrawCall> emblems = BitmapsOf(assets::BITMAP_GUILD);
    ASSERT_EQ(emblems.size(), k.emblem ? 1u : 0u);
    if (k.emblem) {
      EXPECT_FLOAT_EQ(emblems[0].x, static_cast<float>(centre + 60));
      EXPECT_FLOAT_EQ(emblems[0].y, static_cast<float>(nameY - 15 + 5));
      EXPECT_FLOAT_EQ(emblems[0].w, 32.0f);
      EXPECT_FLOAT_EQ(emblems[0].h, 32.0f);
      EXPECT_FALSE(emblems[0].scaled) << "in window pixels";
    }
    const std::vector<kittest::DrawCall> badges = BitmapsOf(kNamePlateTexture);
    ASSERT_EQ(badges.size(), k.badge ? 1u : 0u);
    if (k.badge) {
      EXPECT_FLOAT_EQ(badges[0].x, static_cast<float>(centre - 105));
      EXPECT_FLOAT_EQ(badges[0].y, static_cast<float>(nameY - 53));
      EXPECT_FLOAT_EQ(badges[0].w, 51.0f);
      EXPECT_FLOAT_EQ(badges[0].h, 74.0f);
      // The cell's texels, give or take the half texel the sampling starts in.
      EXPECT_NEAR(badges[0].u, 125.0f / 1024.0f, 1.0f / 1024.0f) << "faction 1, rank 4: u 125, row A";
      EXPECT_NEAR(badges[0].v, 0.0f, 1.0f / 256.0f);
      // A sheet that ends before the cell leaves the badge out.
      assets::CGlobalBitmap::GetInstance().UnloadImage(kNamePlateTexture, true);
      ASSERT_TRUE(kittest::LoadTestTexture(kNamePlateTexture, 160, 80));
      draw.calls.clear();
      Chat().Render();
      EXPECT_TRUE(BitmapsOf(kNamePlateTexture).empty()) << "a badge cut from beyond the sheet";
      assets::CGlobalBitmap::GetInstance().UnloadImage(kNamePlateTexture, true);
      ASSERT_TRUE(kittest::LoadTestTexture(kNamePlateTexture, 1024, 256));
    }
  }
}

// The bubble box: the plate's width and 16 more, two lines high with one
// line said, three with two, centred two lines above the name.
TEST_F(ModernPlateTest, TheBubbleBoxHoldsOneOrTwoLinesAboveTheName) {
  SetBytes(1, 1);
  struct Case {
    const char* name;
    std::vector<const char*> said;
    int boxLines;
  } cases[] = {
      {"one line", {"hello"}, 2},
      {"two lines: the older above", {"hello", "again"}, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Chat().Clear();
    draw.calls.clear();
    modern.calls.clear();
    world::CHARACTER& c = Place(172, kPlateKindPlayer, "Ann", 1000.0f, 1400.0f);
    for (const char* line : k.said) Chat().AddChat("Ann", line, &c, kHeadChatBubble);
    Chat().Render();
    const HeadChatEntry& e = EntryOf(c);
    const int centre = e.ScreenX + e.Width / 2, bubbleY = e.ScreenY - 15 - 30;
    const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].w, static_cast<float>(e.Width + 16));
    EXPECT_FLOAT_EQ(rects[0].h, static_cast<float>(15 * k.boxLines));
    EXPECT_FLOAT_EQ(rects[0].x, static_cast<float>(centre - (e.Width + 16) / 2));
    EXPECT_FLOAT_EQ(rects[0].y, static_cast<float>(bubbleY - 15 * k.boxLines / 2));
    const std::vector<RecordingModernText::Call> newer = modern.Drawn(k.said.back());
    ASSERT_EQ(newer.size(), 1u);
    EXPECT_EQ(newer[0].centreX, centre);
    if (k.said.size() == 1) {
      EXPECT_EQ(newer[0].y, bubbleY - 7) << "half a line above the box's middle";
      EXPECT_EQ(e.Width, 7 * 5) << "the line is wider than the name";
    } else {
      EXPECT_EQ(newer[0].y, bubbleY);
      const std::vector<RecordingModernText::Call> older = modern.Drawn(k.said.front());
      ASSERT_EQ(older.size(), 1u);
      EXPECT_EQ(older[0].y, bubbleY - 15) << "the older line one line higher";
    }
  }
}

// A modern plate over another character's life bar climbs above it as the
// classic one does, by what it draws (its name a line above its top), and
// the hero's modern plate is the place the notices keep clear of.
TEST_F(ModernPlateTest, AModernPlateStacksAboveBarsAndIsTheHerosPlace) {
  SetBytes(1, 1);
  world::CHARACTER& hero = Place(173, kPlateKindPlayer, "Halvard", 1000.0f, 1400.0f);
  world::Hero = &hero;
  Chat().AddChat("Halvard", "", &hero, kHeadChatBubble);
  ForgetWorldOverlayPlaces();
  Chat().Render();
  const int freeTop = EntryOf(hero).ScreenY;
  const std::vector<RecordingModernText::Call> name = modern.Drawn("Halvard");
  ASSERT_EQ(name.size(), 1u);
  float left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(HeroWordsArea(left, top, right, bottom));
  EXPECT_LE(top, static_cast<float>(name[0].y)) << "the place holds the name as drawn";
  EXPECT_GE(bottom, static_cast<float>(name[0].y + 15));
  EXPECT_LE(left, static_cast<float>(name[0].centreX - 7 * 7 / 2));
  EXPECT_GE(right, static_cast<float>(name[0].centreX + 7 * 7 / 2));

  // Another character's bar across the drawn name: the plate climbs until
  // the name's bottom meets the bar's top.
  ForgetWorldOverlayPlaces();
  NoteLifeBarDrawn({999, name[0].centreX - 40, name[0].y + 5, 80, 8});
  modern.calls.clear();
  Chat().Render();
  const std::vector<RecordingModernText::Call> climbed = modern.Drawn("Halvard");
  ASSERT_EQ(climbed.size(), 1u);
  EXPECT_EQ(climbed[0].y + 15, name[0].y + 5) << "the name ends on the bar's top";
  EXPECT_EQ(EntryOf(hero).ScreenY, freeTop - 10);
}

// While the hero speaks, the place the notices keep clear of is his name and
// the bubble box above it together: the box is wider than the plate and
// stands over it, so it gives the place its left, top and right, the name
// its bottom.
TEST_F(ModernPlateTest, TheHerosPlaceHoldsHisBubbleBoxAndHisName) {
  SetBytes(1, 1);
  world::CHARACTER& hero = Place(173, kPlateKindPlayer, "Halvard", 1000.0f, 1400.0f);
  world::Hero = &hero;
  Chat().AddChat("Halvard", "vendo espada barata", &hero, kHeadChatBubble);
  ForgetWorldOverlayPlaces();
  Chat().Render();
  const std::vector<kittest::DrawCall> box = draw.OfKind("rect");
  ASSERT_EQ(box.size(), 1u);
  const std::vector<RecordingModernText::Call> name = modern.Drawn("Halvard");
  ASSERT_EQ(name.size(), 1u);
  float left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(HeroWordsArea(left, top, right, bottom));
  EXPECT_FLOAT_EQ(left, box[0].x);
  EXPECT_FLOAT_EQ(top, box[0].y);
  EXPECT_FLOAT_EQ(right, box[0].x + box[0].w);
  EXPECT_FLOAT_EQ(bottom, static_cast<float>(name[0].y + 15)) << "the name's line ends the place";
}

// In the faction battle zone a modern plate of another faction shows only
// once its character has contributed, and then carries its faction's mark
// 20 pixels right of the plate's middle at its top; the hero's own faction
// and an operator hero see the plates plain.
TEST_F(ModernPlateTest, TheFactionZoneHidesOrMarksTheOtherFactionsPlates) {
  SetBytes(1, 1);
  struct Mark {
    float x, y, bottom;
    int faction;
  };
  static std::vector<Mark> marks;
  GetOverheadNeighbourHooks().renderFactionMark = [](float x, float y, int faction, int, float bottom) {
    marks.push_back({x, y, bottom, faction});
  };
  struct Case {
    const char* name;
    bool zone, operatorHero;
    uint8_t faction;
    int32_t contribution;
    bool plate, marked;
  } cases[] = {
      {"out of the zone", false, false, 2, 0, true, false},
      {"the other faction, nothing contributed: no plate", true, false, 2, 0, false, false},
      {"the other faction, a contribution: its mark", true, false, 2, 5, true, true},
      {"the hero's faction", true, false, 1, 0, true, false},
      {"an operator hero sees every plate", true, true, 2, 0, true, false},
  };
  world::CHARACTER& hero = Place(174, kPlateKindPlayer, "Halvard", 600.0f, 1400.0f);
  hero.GensFamily = 1;
  world::Hero = &hero;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GetOverheadNeighbourHooks().isGensBattleZone = [zone = k.zone] { return zone; };
    GetOverheadNeighbourHooks().isHeroOperator = [op = k.operatorHero] { return op; };
    Chat().Clear();
    modern.calls.clear();
    marks.clear();
    world::CHARACTER& c = Place(175, kPlateKindPlayer, "Ann", 1400.0f, 1400.0f);
    c.GensFamily = k.faction;
    c.GensValue = k.contribution;
    Chat().AddChat("Ann", "", &c, kHeadChatBubble);
    Chat().Render();
    EXPECT_EQ(modern.Drawn("Ann").size(), k.plate ? 1u : 0u);
    ASSERT_EQ(marks.size(), k.marked ? 1u : 0u);
    if (!k.marked) continue;
    const HeadChatEntry& e = EntryOf(c);
    EXPECT_EQ(marks[0].faction, 2);
    EXPECT_FLOAT_EQ(marks[0].x, static_cast<float>(e.ScreenX + e.Width / 2 + 20) / KitScaleX());
    EXPECT_FLOAT_EQ(marks[0].y, static_cast<float>(e.ScreenY) / KitScaleY()) << "at the plate's top";
  }
}

}  // namespace
}  // namespace qx::ui::overhead::overheadtest
