// The guild battle score window over the recording kit layers: the hero's
// guild and the enemy with their scores in their sides' colours, the mark
// index search, and only the background without a war of the hero's guild.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "net/SocialState.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/events/BattleSoccerScoreWindow.h"
#include "ui/events/DuelScoreWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildCache.h"

namespace qx::ui::events {
namespace battle_soccer_score_window_test {

// Red lies in the lowest byte and alpha in the highest: 0x3C is the green 60, and 0xFF at the low
// end the red 255.
constexpr uint32_t kRedOrange = 0xFF003CFFu;  // (255, 60, 0) as the kit packs it
constexpr uint32_t kBlue = 0xFFFF9600u;       // (0, 150, 255)

// Sets up a war between the hero's guild "Lobos" and "Corvos", at 3 to 1. The hero, the guild
// cache and the war's values are shared by the whole program, so the destructor puts the former
// hero back and clears the rest.
class BattleSoccerScoreWindowTest : public kittest::KitFixture {
 protected:
  BattleSoccerScoreWindowTest() {
    savedHero_ = world::Hero;
    hero_ = world::GetCharacter(0);
    hero_->Initialize();
    world::Hero = hero_;
    world::CGuildCache& cache = world::CGuildCache::Instance();
    // The cache must be empty first: the guilds then get the records 0 and 1 in the order added,
    // and the hero's mark index 0 means "Lobos". The keys 7 and 8 are not those indexes.
    cache.Clear();
    const uint8_t mark[32] = {};
    for (const auto& [key, name] : {std::pair<int, const char*>{7, "Lobos"}, {8, "Corvos"}}) {
      cache.AddGuild(key);
      // The name field is eight bytes, filled with zeros behind the name. A longer name would
      // overrun it in the copy below.
      uint8_t bytes[8] = {};
      std::memcpy(bytes, name, std::strlen(name));
      cache.SetGuildInfo(key, bytes, bytes, mark);
    }
    hero_->GuildMarkIndex = 0;
    network::GuildWarState& war = network::GetGuildWarState();
    war = network::GuildWarState{};
    war.inWar = true;
    war.enemyName = "Corvos";
    network::g_nWarScoreOwn = 3;
    network::g_nWarScoreEnemy = 1;
    network::g_byWarTeam = 0;
  }
  ~BattleSoccerScoreWindowTest() override {
    network::GetGuildWarState() = network::GuildWarState{};
    network::g_nWarScoreOwn = network::g_nWarScoreEnemy = 0;
    network::g_byWarTeam = 0;
    world::CGuildCache::Instance().Clear();
    hero_->Initialize();
    world::Hero = savedHero_;
  }
  // Draws a new window on cleared recordings, so the texts returned and the quads left in draw
  // belong to this one drawing.
  std::vector<kittest::TextCall> Texts() {
    draw.calls.clear();
    text.calls.clear();
    CNewUIBattleSoccerScore window;
    window.Render();
    return text.calls;
  }

  world::CHARACTER* hero_ = nullptr;

 private:
  world::CHARACTER* savedHero_ = nullptr;
};

// The side changes the colours and not the places: the hero's guild stays in the row at y 33 and
// the enemy at y 55, with scores at x 30 and names at x 63. On side 1 the two colours change rows.
TEST_F(BattleSoccerScoreWindowTest, TheHerosGuildComesFirstInItsSidesColour) {
  struct Case {
    const char* name;
    uint8_t side;
    uint32_t heroColour, enemyColour;
  };
  const Case cases[] = {{"side 0 is red-orange", 0, kRedOrange, kBlue}, {"side 1 is blue", 1, kBlue, kRedOrange}};
  for (const Case& c : cases) {
    network::g_byWarTeam = c.side;
    const std::vector<kittest::TextCall> texts = Texts();
    // Stops the test on a wrong count, since the loop below indexes the four expected entries by
    // the texts drawn.
    ASSERT_EQ(texts.size(), 4u) << c.name;
    const struct {
      std::string text;
      int x, y;
      uint32_t colour;
    } expected[] = {{"3", 30, 33, c.heroColour},
                    {"Lobos", 63, 33, c.heroColour},
                    {"1", 30, 55, c.enemyColour},
                    {"Corvos", 63, 55, c.enemyColour}};
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, expected[i].text) << c.name;
      EXPECT_EQ(texts[i].x, expected[i].x) << c.name << " " << expected[i].text;
      EXPECT_EQ(texts[i].y, expected[i].y) << c.name << " " << expected[i].text;
      EXPECT_EQ(texts[i].textColor, expected[i].colour) << c.name << " " << expected[i].text;
      EXPECT_EQ(texts[i].bgColor, 0x80000000u) << c.name;
      EXPECT_EQ(texts[i].font, kKitFontBold) << c.name;
    }
    const std::vector<kittest::DrawCall> quads = draw.Quads();
    ASSERT_FALSE(quads.empty());
    // The background has to be the first quad, or it would cover what was drawn before it.
    EXPECT_EQ(quads[0].texture, kFigureGroundTexture);
    EXPECT_EQ(quads[0].w, kBattleScoreWidth);
  }
}

TEST_F(BattleSoccerScoreWindowTest, WithoutAWarOfTheHerosGuildOnlyTheBackgroundShows) {
  hero_->GuildMarkIndex = -1;
  EXPECT_TRUE(Texts().empty()) << "the hero has no guild";
  EXPECT_EQ(draw.Quads().size(), 1u);
  // The guild is given back first, so that the ended war is the one reason left for the missing
  // texts.
  hero_->GuildMarkIndex = 0;
  network::GetGuildWarState().inWar = false;
  EXPECT_TRUE(Texts().empty()) << "no war";
}

// Index 0 is both the record of "Lobos" and the answer for a name not found, so a caller cannot
// tell the two apart. "Corvo" shows that the start of a name is no match: it gives 0, not the 1 of
// "Corvos".
TEST_F(BattleSoccerScoreWindowTest, MarkIndexSearchFallsBackToTheFirstRecord) {
  EXPECT_EQ(FindGuildMarkIndex("Corvos"), 1);
  EXPECT_EQ(FindGuildMarkIndex("Lobos"), 0);
  EXPECT_EQ(FindGuildMarkIndex("Corvo"), 0) << "only an exact name matches";
  EXPECT_EQ(FindGuildMarkIndex(""), 0);
}

}  // namespace battle_soccer_score_window_test
}  // namespace qx::ui::events
