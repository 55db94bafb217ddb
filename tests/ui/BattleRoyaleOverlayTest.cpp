// The battle-royale overlay: the answer's bytes read field by field, when the
// state counts, the safe zone, the HTML panel's texts, and the classic
// countdown and kill board drawn when no panel drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientClock.h"
#include "tests/support/FakeClockSource.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/map/BattleRoyaleOverlay.h"
#include "world/maps/MapManager.h"

namespace qx::ui::map {
namespace battle_royale_overlay_test {

// The view the answer's frame of those fields gives (its stored 48 bytes and
// the second list as the answer keeps them).
BattleRoyaleView ViewOf(const test::BattleRoyaleFields& fields, uint32_t arrival) {
  // The list's length is read from bytes 48 and 49 of the frame, low byte first, so the frame must
  // hold at least 50 bytes.
  const std::vector<uint8_t> frame = test::MakeBattleRoyaleFrame(fields);
  BattleRoyaleView view = ReadBattleRoyaleView(frame.data(), static_cast<uint16_t>(frame[48] | frame[49] << 8));
  // The bytes carry no time of arrival: the caller stamps it here, and both the state's freshness
  // and the time left to the next closing are counted from it.
  view.arrivalTick = arrival;
  return view;
}

// The names of the frame's fields are shifted against the view's: stage fills phase (3 here) and
// count fills stage (4). The first entries of the two lists give the drop's x and y, 77 and 99.
// Values not set here, such as world 190 and the zone, are the defaults of BattleRoyaleFields, on
// which the other tests lean too.
TEST(BattleRoyaleStateTest, TheStoredBytesGiveEveryField) {
  test::BattleRoyaleFields fields;
  fields.stage = 3;
  fields.count = 4;
  fields.finalClosing = 1;
  fields.listLength = 1;
  fields.first[0] = 77;
  fields.second[0] = 99;
  const BattleRoyaleView v = ViewOf(fields, 0);
  EXPECT_EQ(v.phase, 3);
  EXPECT_EQ(v.world, 190);
  EXPECT_EQ(v.stage, 4);
  EXPECT_FLOAT_EQ(v.zone[0], 10.0f);
  EXPECT_FLOAT_EQ(v.zone[3], 200.0f);
  EXPECT_EQ(v.closingMs, 60000u);
  EXPECT_EQ(v.remaining, 80u);
  EXPECT_EQ(v.total, 100u);
  EXPECT_EQ(v.freePoints, 1000u);
  EXPECT_TRUE(v.finalClosing);
  EXPECT_EQ(v.players, 50u);
  EXPECT_EQ(v.bots, 30u);
  EXPECT_EQ(v.drops, 1);
  EXPECT_EQ(v.dropX, 77);
  EXPECT_EQ(v.dropY, 99);
}

TEST(BattleRoyaleStateTest, TheStateCountsWhileFreshInItsPhasesAndWorld) {
  const struct {
    const char* name;
    int phase;
    uint32_t age;
    int world;
    bool active;
  } cases[] = {
      {"preparation", 1, 0, 190, true},     {"battle, 7999 ms old", 3, 7999, 190, true},
      {"8000 ms old", 3, 8000, 190, false}, {"another world", 3, 0, 189, false},
      {"phase 0", 0, 0, 190, false},        {"phase 4", 4, 0, 190, false},
  };
  // The age is the tick given less the arrival of 5000: at 12999 the state still counts, at 13000
  // it does not.
  for (const auto& c : cases) {
    test::BattleRoyaleFields fields;
    fields.stage = static_cast<uint8_t>(c.phase);
    const BattleRoyaleView v = ViewOf(fields, 5000);
    EXPECT_EQ(BattleRoyaleActive(v, 5000 + c.age, c.world), c.active) << c.name;
  }
  EXPECT_FALSE(BattleRoyaleActive(BattleRoyaleView{}, 0, 190)) << "no state received";
}

// The zone is half open: its low edges belong to it and its high edges do not, so the cell (10,
// 20) is inside while x = 100 is already outside. Without a hero the answer is false, although the
// cell (0, 0) passed with it lies outside.
TEST(BattleRoyaleStateTest, TheZoneWordAndDangerFollowTheHerosCell) {
  test::BattleRoyaleFields fields;  // zone [10, 100) x [20, 200)
  fields.stage = 3;
  fields.time = 2500;
  const BattleRoyaleView v = ViewOf(fields, 1000);
  const struct {
    const char* name;
    int x, y;
    bool hero;
    bool outside;
  } cases[] = {{"inside", 50, 50, true, false},         {"on the low edges", 10, 20, true, false},
               {"past the high x edge", 100, 50, true, true}, {"below the zone", 50, 19, true, true},
               {"no hero", 0, 0, false, false}};
  for (const auto& c : cases) {
    const bool outside = IsHeroOutsideSafeZone(v, 1000, 190, c.hero, c.x, c.y);
    EXPECT_EQ(outside, c.outside) << c.name;
    // The texts do not work out the danger themselves: the flag found above is handed in, and it
    // picks both the danger mark and the word in the detail.
    const BattleRoyalePanelTexts texts = MakeBattleRoyaleTexts(v, 1000, outside);
    EXPECT_EQ(texts.danger, c.outside) << c.name;
    EXPECT_NE(texts.detail.find(c.outside ? "FORA DA ZONA" : "SOBREVIVÊNCIA"), std::string::npos) << texts.detail;
  }
  // The cell (0, 0) is outside the zone and the state is fresh in its own world, so phase 2 alone
  // makes the answer false.
  test::BattleRoyaleFields preparation;
  preparation.stage = 2;
  EXPECT_FALSE(IsHeroOutsideSafeZone(ViewOf(preparation, 1000), 1000, 190, true, 0, 0)) << "only in the battle";
}

TEST(BattleRoyaleStateTest, ThePanelTextsOfBothPhases) {
  test::BattleRoyaleFields fields;
  fields.stage = 1;
  fields.count = 2;
  EXPECT_EQ(MakeBattleRoyaleTexts(ViewOf(fields, 0), 0, false).main, "PREPARAÇÃO | 1000 pontos livres");
  EXPECT_EQ(MakeBattleRoyaleTexts(ViewOf(fields, 0), 0, false).detail,
            "Distribua os pontos em C antes da partida.<br/>50 participantes | Equipamentos e Master originais "
            "preservados.");

  fields.stage = 3;
  fields.time = 2500;
  fields.finalClosing = 1;
  const BattleRoyaleView v = ViewOf(fields, 1000);
  // One tick after the arrival, 2500 - 1 = 2499 ms are left. Etapa 2 comes from the count set for
  // the preparation above, which the fields still hold.
  const BattleRoyalePanelTexts texts = MakeBattleRoyaleTexts(v, 1001, false);
  EXPECT_EQ(texts.main, "PARTICIPANTES RESTANTES: 80 / 100");
  EXPECT_EQ(texts.detail,
            "50 jogadores + 30 bots | FECHAMENTO FINAL<br/>Etapa 2 | Próximo fechamento em 3s<br/>AIR DROP: (1, 3) + "
            "outro suprimento")
      << "2499 ms left round up to 3 s; two drops";
  // Here 8000 ms have passed against a closing time of 2500, so the difference must be held at 0
  // and not wrap. The state is no longer fresh at that age, yet its texts are still made: whether
  // it counts is asked apart, through BattleRoyaleActive.
  EXPECT_NE(MakeBattleRoyaleTexts(v, 9000, false).detail.find("em 0s"), std::string::npos) << "never below 0";
  fields.listLength = 0;
  EXPECT_EQ(MakeBattleRoyaleTexts(ViewOf(fields, 1000), 1000, false).detail.find("AIR DROP"), std::string::npos);
}

// Puts the event's world and a fake clock in place for drawing the overlay. The sources, the panel
// and the active world are global, so the destructor resets them; the sources and the panel set by
// the tests hold references to a test's locals, which are gone by then.
class BattleRoyaleDrawTest : public kittest::KitFixture {
 protected:
  BattleRoyaleDrawTest() {
    world::GetMapManager().WorldActive = kBattleRoyaleWorld;
    // The clock's origin falls on its first reading; a tick count of 0 is no arrival.
    client::GetMonotonicMs();
    clock_.Advance(5000);
  }
  ~BattleRoyaleDrawTest() override {
    SetBattleRoyaleSources({});
    SetBattleRoyalePanel(nullptr);
    world::GetMapManager().WorldActive = -1;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const kittest::TextCall& t : text.calls) out.push_back(t.text);
    return out;
  }
  test::FakeClockSource clock_{20000.0};
};

TEST_F(BattleRoyaleDrawTest, TheClassicCountdownAndKillBoardShowWhileFresh) {
  const uint32_t now = client::GetClientTickCount();
  BattleRoyaleCountdown countdown{3, now};
  BattleRoyaleKillBoard board;
  board.phase = 3;
  board.kills[0] = 4;
  board.kills[1] = 9;
  board.rows = {{"Halvard", 4}, {"Sigrun-the-Long", 2}};
  board.arrivalTick = now;
  BattleRoyaleSources sources;
  // Both sources capture by reference, so later changes to countdown and board reach the next
  // drawing without setting the sources again.
  sources.countdown = [&] { return countdown; };
  sources.board = [&] { return board; };
  SetBattleRoyaleSources(sources);

  RenderBattleRoyaleOverlay();
  // The countdown draws the first text, the board the rest. Names fill a column of ten characters:
  // "Halvard" is padded with three spaces, "Sigrun-the-Long" is cut to "Sigrun-the", and a space
  // and the kills follow.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3", "ZERIDI ZOVIDU", "4 / 9 ABATES", "1. Halvard    4",
                                                "2. Sigrun-the 2"}));
  ASSERT_FALSE(draw.OfKind("rect").empty());
  // Two rows of 12 units and 26 units besides them make the board 50 high.
  EXPECT_FLOAT_EQ(draw.OfKind("rect")[0].h, 12 * 2 + 26);

  countdown.value = 0;
  clock_.Advance(1499);
  text.calls.clear();
  RenderBattleRoyaleOverlay();
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts()[0], "ZERIDI ZOVIDU!") << "0 is the start";

  // One more millisecond brings the countdown's age from 1499 to 1500, its end. Both recordings
  // are cleared so that what is left from the drawing before cannot hide an empty one.
  clock_.Advance(1);
  board.phase = 2;
  text.calls.clear();
  draw.calls.clear();
  RenderBattleRoyaleOverlay();
  EXPECT_TRUE(Texts().empty()) << "the countdown lasts 1500 ms; the board shows in the battle only";
  EXPECT_TRUE(draw.calls.empty());
}

TEST_F(BattleRoyaleDrawTest, APanelThatDrewTakesThePlaceOfTheClassicOverlay) {
  const uint32_t now = client::GetClientTickCount();
  test::BattleRoyaleFields fields;
  fields.stage = 3;
  const BattleRoyaleView view = ViewOf(fields, now);
  BattleRoyaleSources sources;
  sources.state = [&] { return view; };
  sources.countdown = [&] { return BattleRoyaleCountdown{5, now}; };
  // The cell (5, 50) is within the zone's y range but below its low x edge of 10, so the panel
  // must be told of danger.
  sources.heroCell = [](int& x, int& y) {
    x = 5;  // west of the zone
    y = 50;
    return true;
  };
  SetBattleRoyaleSources(sources);
  std::vector<BattleRoyalePanelTexts> shown;
  bool draws = true;
  // The panel's return value says whether it drew, and so whether the classic overlay is skipped.
  // The flag is captured by reference and can be switched between drawings.
  SetBattleRoyalePanel([&](const BattleRoyalePanelTexts& t) {
    shown.push_back(t);
    return draws;
  });

  RenderBattleRoyaleOverlay();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].danger);
  EXPECT_TRUE(Texts().empty()) << "the panel drew";

  draws = false;
  RenderBattleRoyaleOverlay();
  EXPECT_EQ(Texts(), std::vector<std::string>{"5"}) << "a panel that did not draw leaves the classic overlay";

  world::GetMapManager().WorldActive = 189;
  shown.clear();
  RenderBattleRoyaleOverlay();
  EXPECT_TRUE(shown.empty()) << "the panel waits for the event's world";
}

}  // namespace battle_royale_overlay_test
}  // namespace qx::ui::map
