// The kill log and the character overview against a recording set of host
// calls, answer frames from tests/support and an injected tick: the rows,
// totals and state lines, the resend and time-out rules, one look-up per
// name, late answers dropped, slots and extras, the hovered slot's tooltip,
// the click actions and the hide rule of the HTML pass.
#include "html/CharacterOverviewPanel.h"
#include "html/KillLogPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/PvpRecordFrameWriter.h"
#include "tests/support/RecordingPanelDocuments.h"

namespace qxrml {
namespace pvp_record_panels_test {

using qx::test::CutLongFrame;
using qx::test::KillLogFrameFight;
using qx::test::KillLogFrameOpponent;
using qx::test::MakeCharacterOverviewFrame;
using qx::test::MakeKillLogFrame;
using qx::test::OverviewFrameItem;

// The state behind the faked services. Tests change the inputs, such as the tick, while a panel is
// open, and read the recorded requests, sounds and tooltips afterwards.
struct Fakes {
  bool active = true;
  uint32_t now = 1000;
  int killLogRequests = 0;
  std::vector<std::string> overviewRequests;
  std::string hero = "Halvard";
  std::vector<int> sounds;
  std::vector<std::string> tooltips;
  int mouseX = 300, mouseY = 200;
};

// The callbacks hold a reference to f, so f must outlive every panel made from them. Both panels
// of the fixture share one Fakes, which means their sounds land in the same list.
PvpPanelServices ServicesOver(Fakes& f) {
  PvpPanelServices s;
  s.htmlActive = [&f] { return f.active; };
  s.now = [&f] { return f.now; };
  s.sendKillLogRequest = [&f] { ++f.killLogRequests; };
  s.sendOverviewRequest = [&f](const std::string& name) { f.overviewRequests.push_back(name); };
  s.heroName = [&f] { return f.hero; };
  // World 0 has a name of its own; any other number shows as W and the number, so 3 gives "W3".
  s.worldName = [](int world) { return world == 0 ? std::string("Vale") : "W" + std::to_string(world); };
  s.className = [](int packed) { return "Class" + std::to_string(packed); };
  s.playSound = [&f](int sound) { f.sounds.push_back(sound); };
  // Every type below 100 is an item of the table.
  s.parseItem = [](const uint8_t* bytes, qx::assets::ITEM& out) {
    // The output is cleared before the type is checked, so a rejected item leaves no old values
    // behind.
    out = qx::assets::ITEM{};
    if (bytes[0] >= 100) return false;
    out.Type = bytes[0];
    // The byte is stored unchanged. An item sent with 7 << 3, which is 56, has Level 56 here, and
    // the panel itself has to turn that into the 7 it shows.
    out.Level = bytes[1];
    out.ExcellentOption = bytes[3];
    return true;
  };
  s.mouse = [&f](int& x, int& y) {
    x = f.mouseX;
    y = f.mouseY;
  };
  s.drawItemTooltip = [&f](int x, int y, const qx::assets::ITEM& item) {
    // Recorded as type@x,y, so one string shows both the item and the place.
    f.tooltips.push_back(std::to_string(item.Type) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  return s;
}

class PvpRecordPanelsTest : public ::testing::Test {
 protected:
  // The client's pass: the updates, the hide rules, then the count.
  void Pass() {
    // The overview is updated before the kill log. When a click in the kill log opens the
    // overview, its first update therefore comes in the next pass.
    overview.UpdateOverviewPanel();
    killLog.UpdateKillLogPanel();
    // The hide rules must run before the count goes up. A panel whose update belongs to an earlier
    // count is closed, so counting sooner would close every open panel.
    overview.HideRule();
    killLog.HideRule();
    ++calls.passes;
  }
  void ReceiveKillLog(const std::vector<uint8_t>& frame) { killLog.Receive(frame.data(), frame.size()); }
  void ReceiveOverview(const std::vector<uint8_t>& frame) { overview.Receive(frame.data(), frame.size()); }
  const Data& Kill(const std::string& key) { return calls.Value(kKillLogModel, key); }
  const Data& Over(const std::string& key) { return calls.Value(kOverviewModel, key); }

  // The order of these members matters: the panels use calls and fakes, and killLog keeps a
  // pointer to overview, so each is built after what it needs and destroyed before it.
  qx::test::RecordingPanelDocuments calls;
  Fakes fakes;
  CharacterOverviewPanel overview{calls, ServicesOver(fakes)};
  KillLogPanel killLog{calls, ServicesOver(fakes), &overview};
};

// The head says 5 kills and 2 deaths, while the two number columns of the rows add up to 3 and 5.
// The totals on screen can thus only come from the head.
std::vector<uint8_t> TwoRivals(uint8_t status = 1) {
  return MakeKillLogFrame(status, 5, 2,
                          {{"Brisa", "Lobos", 0, 1, 3, 1, 20240131, 90507}, {"Corvo", "", 2, 7, 0, 4, 0, 0}}, {});
}

TEST_F(PvpRecordPanelsTest, TheToggleNeedsTheHostAndThePanelAndAlwaysSendsOnOpen) {
  fakes.active = false;
  // The host is inactive here though panels are on; the next toggle has it the other way round.
  // Either condition alone must block the opening, and no request may leave.
  killLog.Toggle();
  calls.panelsOn = false;
  fakes.active = true;
  killLog.Toggle();
  EXPECT_FALSE(killLog.IsOpen());
  EXPECT_EQ(fakes.killLogRequests, 0);

  calls.panelsOn = true;
  killLog.Toggle();
  EXPECT_TRUE(killLog.IsOpen());
  EXPECT_EQ(fakes.killLogRequests, 1);
  killLog.Toggle();
  EXPECT_FALSE(killLog.IsOpen());
  // Reopening at once sends again: the open clears the waiting flag.
  killLog.Toggle();
  EXPECT_EQ(fakes.killLogRequests, 2);
}

TEST_F(PvpRecordPanelsTest, RefreshWaitsOutTheResendTimeAndAnAnswerlessLookUpTimesOut) {
  killLog.Toggle();
  // A click is only stored by the panel and carried out by the next Pass(), so each step in this
  // test ends with one.
  Pass();
  EXPECT_EQ(Kill("StateText").string, "Carregando...");
  // The open sent its request at tick 1000. At 2000 only 1000 ms have gone by and the refresh is
  // held back; at 2600 it is 1600 ms and the request goes out.
  fakes.now += 1000;
  ASSERT_TRUE(calls.Click(kKillLogDocument, "refresh"));
  Pass();
  EXPECT_EQ(fakes.killLogRequests, 1);
  fakes.now += 600;
  calls.Click(kKillLogDocument, "refresh");
  Pass();
  EXPECT_EQ(fakes.killLogRequests, 2);
  // Two sounds for two clicks: the refresh that was held back is heard too.
  EXPECT_EQ(fakes.sounds, (std::vector<int>{25, 25}));

  // The wait is counted from the latest request, at 2600. At 8600 the panel still loads and at
  // 8601 it gives up. Counted from the opening at 1000, it would have ended long before.
  fakes.now += kKillLogTimeoutMs;
  Pass();
  EXPECT_EQ(Kill("StateText").string, "Carregando...");  // exactly 6000 ms is not above it
  fakes.now += 1;
  Pass();
  EXPECT_FALSE(killLog.Waiting());
  EXPECT_EQ(Kill("StateText").string, "Sem resposta do servidor. Aperte B para tentar de novo.");
}

TEST_F(PvpRecordPanelsTest, AnAnswerFillsOpponentsAndTotals) {
  killLog.Toggle();
  ReceiveKillLog(TwoRivals());
  Pass();
  EXPECT_EQ(Kill("Kills").string, "5");
  EXPECT_EQ(Kill("Deaths").string, "2");
  // The balance is kills less deaths, 5 - 2, with a plus sign written for a gain.
  EXPECT_EQ(Kill("Balance").string, "+3");
  EXPECT_EQ(Kill("BalanceCls").string, "kl-num win");
  EXPECT_EQ(Kill("Rivals").string, "2");
  EXPECT_EQ(Kill("Sub").string, "Halvard  •  todas as lutas PvP deste personagem");
  EXPECT_EQ(Kill("StateText").string, "");
  const std::vector<Data>& opp = Kill("Opp").array;
  ASSERT_EQ(opp.size(), 2u);
  // The row number shown to the player starts at 1, not 0.
  EXPECT_EQ(opp[0].object.at("N").intValue, 1);
  EXPECT_EQ(opp[0].object.at("Name").string, "Brisa");
  EXPECT_EQ(opp[0].object.at("Guild").string, "Lobos");
  EXPECT_EQ(opp[0].object.at("Map").string, "Vale");
  EXPECT_EQ(opp[0].object.at("DK").string, "3 / 1");
  // The date is one number, 20240131, and so is the time. 90507 has lost its leading zero and must
  // be padded to 090507 before it is split into 09:05:07.
  EXPECT_EQ(opp[0].object.at("Date").string, "2024-01-31 09:05:07");
  EXPECT_EQ(opp[0].object.at("Act").string, "ov:Brisa");
  EXPECT_EQ(opp[0].object.at("Tag").string, "Duelo");
  EXPECT_EQ(opp[0].object.at("TagCls").string, "tag duel");
  // The second row covers the gaps: an empty guild and a zero date both show "-", and the unlisted
  // kind 7 gets no tag.
  EXPECT_EQ(opp[1].object.at("Guild").string, "-");
  EXPECT_EQ(opp[1].object.at("Date").string, "-");
  EXPECT_EQ(opp[1].object.at("Tag").string, "");

  // The history tab of an answer without fights.
  calls.Click(kKillLogDocument, "tab-hist");
  Pass();
  EXPECT_TRUE(Kill("TabHist").boolValue);
  // The state line depends on the open tab. The same answer gave an empty line on the opponents
  // tab, because that table has rows.
  EXPECT_EQ(Kill("StateText").string, "Nenhuma luta PvP registrada ainda.");
}

TEST_F(PvpRecordPanelsTest, BalanceAndStatusRows) {
  struct Case {
    int32_t kills, deaths;
    uint8_t status;
    const char *balance, *cls, *state;
  };
  // The three cases are a loss, a draw and a gain. A draw has neither sign nor colour class, so
  // its class is the bare "kl-num".
  for (const Case& c : {Case{2, 5, 1, "-3", "kl-num lose", ""}, Case{4, 4, 1, "0", "kl-num", ""},
                        Case{5, 2, 0, "+3", "kl-num win", "Sem resposta do servidor. Aperte B para tentar de novo."}}) {
    SCOPED_TRACE(c.balance);
    // Toggle() would close an open panel, so it is called in the first round only. The later
    // answers arrive without a new request and are still taken.
    if (!killLog.IsOpen()) killLog.Toggle();
    ReceiveKillLog(MakeKillLogFrame(c.status, c.kills, c.deaths, {{"Brisa"}}, {}));
    Pass();
    EXPECT_EQ(Kill("Balance").string, c.balance);
    EXPECT_EQ(Kill("BalanceCls").string, c.cls);
    // With status 0 the line reports no answer even though the totals and the row of that same
    // answer are shown.
    EXPECT_EQ(Kill("StateText").string, c.state);
    // A status other than 1 still fills the table.
    EXPECT_EQ(Kill("Opp").array.size(), 1u);
  }
}

TEST_F(PvpRecordPanelsTest, FightsNameTheOtherPlayerAndTheirCell) {
  killLog.Toggle();
  // The hero is first the killer and then the victim. "HALVARD" must match the hero "Halvard", so
  // names are compared without regard to case.
  ReceiveKillLog(MakeKillLogFrame(1, 1, 1, {},
                                  {{"HALVARD", "Aurora", "Brisa", "Lobos", 0, 130, 125, 2, 20240101, 0},
                                   {"Corvo", "", "Halvard", "Aurora", 3, 5, 6, 9, 20240102, 10000}}));
  calls.Click(kKillLogDocument, "tab-hist");
  Pass();
  const std::vector<Data>& hist = Kill("Hist").array;
  ASSERT_EQ(hist.size(), 2u);
  EXPECT_EQ(hist[0].object.at("Res").string, "Abateu");
  EXPECT_EQ(hist[0].object.at("ResCls").string, "res-win");
  // The row names the other side: the victim after a win and the killer after a death. The hero's
  // own name and guild do not appear.
  EXPECT_EQ(hist[0].object.at("Name").string, "Brisa");
  EXPECT_EQ(hist[0].object.at("Guild").string, "Lobos");
  // The cell follows the world name, so world 0 at 130, 125 reads "Vale  130, 125".
  EXPECT_EQ(hist[0].object.at("Map").string, "Vale  130, 125");
  EXPECT_EQ(hist[0].object.at("TagCls").string, "tag br");
  EXPECT_EQ(hist[1].object.at("Res").string, "Morreu");
  EXPECT_EQ(hist[1].object.at("Name").string, "Corvo");
  // Corvo has no guild, and the dash proves that the hero's "Aurora" was not taken by mistake.
  EXPECT_EQ(hist[1].object.at("Guild").string, "-");
  EXPECT_EQ(hist[1].object.at("Act").string, "ov:Corvo");
}

TEST_F(PvpRecordPanelsTest, ShortAndClosedAnswersAndCutRecords) {
  // Closed: ignored, not counted.
  ReceiveKillLog(TwoRivals());
  EXPECT_EQ(killLog.AnswerCount(), 0);
  killLog.Toggle();
  // Not C2, or below the 16-byte head.
  std::vector<uint8_t> c1 = TwoRivals();
  // Only the first byte changes; the rest is still a good answer, so it is the frame kind that
  // gets it dropped.
  c1[0] = 0xC1;
  ReceiveKillLog(c1);
  ReceiveKillLog(CutLongFrame(TwoRivals(), 15));
  EXPECT_EQ(killLog.AnswerCount(), 0);
  // A dropped frame must not end the wait, or the real answer's time-out would be lost.
  EXPECT_TRUE(killLog.Waiting());
  // One byte short of the second opponent: one opponent and no fights.
  ReceiveKillLog(CutLongFrame(
      MakeKillLogFrame(1, 0, 0, {{"A"}, {"B"}}, {{"A", "", "B"}}), 16 + 37 * 2 - 1));
  Pass();
  // The cut leaves 89 bytes: 16 of head, a whole record of 37 and 36 of the second. Such an answer
  // is counted, and whatever does not fit is left out.
  EXPECT_EQ(killLog.AnswerCount(), 1);
  EXPECT_EQ(Kill("Opp").array.size(), 1u);
  // The fights come after the opponents in the frame, so a cut within the opponents loses them
  // all.
  EXPECT_EQ(Kill("Hist").array.size(), 0u);
  // A ten-letter name has no terminator.
  ReceiveKillLog(MakeKillLogFrame(1, 0, 0, {{"Abcdefghij", "Guildnamex"}}, {}));
  Pass();
  // Ten letters fill the field completely. The reader has to stop at the field's width, or the
  // guild would run on into the name.
  EXPECT_EQ(Kill("Opp").array[0].object.at("Name").string, "Abcdefghij");
  EXPECT_EQ(Kill("Opp").array[0].object.at("Guild").string, "Guildnamex");

  // Reopening after an answer: empty tables and no loading line.
  killLog.Toggle();
  killLog.Toggle();
  Pass();
  EXPECT_EQ(Kill("Opp").array.size(), 0u);
  // A first opening that has had no answer yet shows the loading text at this point.
  EXPECT_EQ(Kill("StateText").string, "");
}

TEST_F(PvpRecordPanelsTest, AnUnchangedFramePushesNothingAndTheHideRuleClosesOnAReload) {
  killLog.Toggle();
  Pass();
  EXPECT_EQ(calls.opens, 1);
  EXPECT_TRUE(killLog.IsShown());
  const int pushes = calls.pushes;
  Pass();
  Pass();
  // Two idle passes leave the push count alone, so the model is sent only when its contents
  // change.
  EXPECT_EQ(calls.pushes, pushes);
  ReceiveKillLog(TwoRivals());
  Pass();
  EXPECT_EQ(calls.pushes, pushes + 1);

  // A pass counted between the update and the hide rule (a UI reload) hides it.
  calls.Take();
  killLog.UpdateKillLogPanel();
  // Raising the count here puts the update and the hide rule in different passes, which is just
  // what the rule looks for.
  ++calls.passes;
  killLog.HideRule();
  EXPECT_FALSE(killLog.IsOpen());
  EXPECT_FALSE(killLog.IsShown());
  // The order counts: the window first loses its open class and is then hidden.
  EXPECT_EQ(calls.Take(), (std::vector<std::string>{"class KillLog kl_window open on", "class KillLog kl_window open off",
                                                    "hide KillLog"}));
  // B opens it again: the document is opened afresh.
  killLog.Toggle();
  Pass();
  // Two opens in total: the hide rule has let go of the first document, so it cannot simply be
  // shown again.
  EXPECT_EQ(calls.opens, 2);
}

TEST_F(PvpRecordPanelsTest, ClickActions) {
  killLog.Toggle();
  Pass();
  // Empties the log of the opening calls, so that the first entry below is the scroll.
  calls.Take();
  calls.Click(kKillLogDocument, "down");
  Pass();
  calls.Click(kKillLogDocument, "up");
  Pass();
  const std::vector<std::string> log = calls.Take();
  EXPECT_EQ(log[0], "scroll KillLog dr_list 0.125000");
  // Searched for instead of indexed, because the passes may record other calls between the two
  // scrolls.
  EXPECT_NE(std::find(log.begin(), log.end(), "scroll KillLog dr_list -0.125000"), log.end());
  // A right click stores nothing; a row of the hero's own name opens nothing.
  calls.Click(kKillLogDocument, "ov:Brisa", 1);
  calls.Click(kKillLogDocument, "ov:halvard");
  Pass();
  // Covers both clicks above: neither the right click on Brisa nor the lower-case form of the
  // hero's name may open the overview.
  EXPECT_FALSE(overview.IsOpen());
  calls.Click(kKillLogDocument, "ov:Brisa");
  Pass();
  EXPECT_TRUE(overview.IsOpen());
  // One request in all, for the name that follows "ov:" in the clicked action.
  EXPECT_EQ(fakes.overviewRequests, (std::vector<std::string>{"Brisa"}));
  calls.Click(kKillLogDocument, "close");
  Pass();
  EXPECT_FALSE(killLog.IsOpen());
  EXPECT_EQ(calls.visible[kKillLogDocument], false);
}

TEST_F(PvpRecordPanelsTest, OneLookUpPerNameWithinTheResendTime) {
  overview.Open("Brisa");
  fakes.now += 1000;
  // The same name in another case within 1000 ms counts as the same look-up and sends nothing.
  overview.Open("brisa");
  EXPECT_EQ(fakes.overviewRequests.size(), 1u);
  // A different name does not have to wait, although the last request is just as recent.
  overview.Open("Corvo");
  EXPECT_EQ(fakes.overviewRequests.size(), 2u);
  // Corvo was asked for at tick 2000 and again at 3500, so a gap of exactly 1500 ms is already
  // enough.
  fakes.now += 1500;
  overview.Open("Corvo");
  EXPECT_EQ(fakes.overviewRequests, (std::vector<std::string>{"Brisa", "Corvo", "Corvo"}));
}

TEST_F(PvpRecordPanelsTest, AFoundCharacterShowsStatsSlotsAndExtras) {
  overview.Open("brisa");
  Pass();
  EXPECT_TRUE(Over("Loading").boolValue);
  EXPECT_EQ(Over("Stats").array.size(), 0u);
  // A late answer for someone else leaves it loading.
  ReceiveOverview(MakeCharacterOverviewFrame(1, "Corvo", 0x20, 10, 0, 0, 0, "", {}));
  // The answer's name has to match the one asked for. Otherwise a slow reply for an earlier
  // look-up would show the wrong character.
  EXPECT_TRUE(overview.Waiting());

  // Byte 0 is the type, byte 1 holds the level shifted left by three and byte 3 the excellent
  // bits, so the slot must show 5, 7 and 0x21.
  OverviewFrameItem sword{0, {5, 7 << 3, 0, 0x21}};
  OverviewFrameItem wings{7, {40}};
  OverviewFrameItem extra15{15, {9}};
  OverviewFrameItem extra12{12, {8}};
  // Slot 25 lies outside both the worn slots and the extras, so this item must appear in neither
  // list.
  OverviewFrameItem outside{25, {1}};
  // Type 200 is refused by the faked parser, which takes types below 100 only.
  OverviewFrameItem unknown{3, {200}};
  ReceiveOverview(MakeCharacterOverviewFrame(1, "BRISA", 0x20, 400, 12, 3, 1, "",
                                             {sword, outside, wings, extra15, extra12, unknown}));
  Pass();
  // The name is shown as the answer spells it, although "brisa" was asked for.
  EXPECT_EQ(Over("Name").string, "BRISA");
  EXPECT_TRUE(Over("Found").boolValue);
  EXPECT_FALSE(Over("Loading").boolValue);
  EXPECT_EQ(Over("ClassText").string, "Class32");
  const std::vector<Data>& stats = Over("Stats").array;
  ASSERT_EQ(stats.size(), 5u);
  EXPECT_EQ(stats[0].object.at("Value").string, "400");
  EXPECT_EQ(stats[1].object.at("Label").string, "Master Level");
  // The last stat is the guild, and an empty one shows a dash.
  EXPECT_EQ(stats[4].object.at("Value").string, "-");
  const std::vector<Data>& slots = Over("Slots").array;
  // Twelve rows whatever is worn, in the order of the layout and not by slot number. Find a slot
  // through its "Slot" value.
  ASSERT_EQ(slots.size(), 12u);
  // Row 4 is slot 0 (the right hand), row 3 slot 7, row 6 slot 3.
  EXPECT_EQ(slots[3].object.at("Slot").intValue, 0);
  EXPECT_TRUE(slots[3].object.at("Has").boolValue);
  EXPECT_EQ(slots[3].object.at("Type").intValue, 5);
  EXPECT_EQ(slots[3].object.at("Level").intValue, 7);
  EXPECT_EQ(slots[3].object.at("Exc").intValue, 0x21);
  EXPECT_EQ(slots[3].object.at("Style").string, "left: 0dp; top: 74dp; width: 64dp; height: 96dp;");
  EXPECT_EQ(slots[2].object.at("Type").intValue, 40);
  // The item that could not be parsed leaves its slot empty with type -1, not half filled.
  EXPECT_FALSE(slots[5].object.at("Has").boolValue);
  EXPECT_EQ(slots[5].object.at("Type").intValue, -1);
  const std::vector<Data>& extras = Over("Extras").array;
  ASSERT_EQ(extras.size(), 2u);
  // The frame sends slot 15 before 12; the list shows them by slot number.
  EXPECT_EQ(extras[0].object.at("Slot").intValue, 12);
  EXPECT_EQ(extras[1].object.at("Slot").intValue, 15);
  // Only worn slots have a fixed place, so the extras carry no style.
  EXPECT_EQ(extras[0].object.at("Style").string, "");
  EXPECT_TRUE(Over("HasExtras").boolValue);
}

TEST_F(PvpRecordPanelsTest, AMissingCharacterAndAShortAnswer) {
  overview.Open("Brisa");
  // 39 bytes is one below the 40-byte head, so the frame is ignored and the look-up goes on
  // waiting.
  ReceiveOverview(CutLongFrame(MakeCharacterOverviewFrame(1, "Brisa", 0, 1, 0, 0, 0, "", {}), 39));
  EXPECT_TRUE(overview.Waiting());
  // An item entry past the declared size ends the list.
  OverviewFrameItem a{0, {5}}, b{1, {6}};
  // The cut keeps 65 bytes: the head of 40, the first item entry of 13 and 12 bytes of the second.
  // Only the complete entry is used.
  ReceiveOverview(CutLongFrame(MakeCharacterOverviewFrame(1, "Brisa", 0, 1, 0, 0, 0, "G", {a, b}), 40 + 13 + 12));
  Pass();
  EXPECT_TRUE(Over("Slots").array[3].object.at("Has").boolValue);
  EXPECT_FALSE(Over("Slots").array[6].object.at("Has").boolValue);
  EXPECT_EQ(Over("Stats").array[4].object.at("Value").string, "G");

  // Asking for a new name has to clear Brisa's item and guild, since the answer for a missing
  // character brings none to replace them.
  overview.Open("Corvo");
  ReceiveOverview(MakeCharacterOverviewFrame(0, "Corvo", 0, 0, 0, 0, 0, "", {}));
  Pass();
  EXPECT_TRUE(Over("Missing").boolValue);
  EXPECT_FALSE(Over("Loading").boolValue);
  EXPECT_FALSE(Over("Found").boolValue);
  EXPECT_EQ(Over("MissingText").string, "Personagem offline ou não encontrado.");
  EXPECT_EQ(Over("Stats").array.size(), 0u);
  EXPECT_EQ(Over("ClassText").string, "");
  // The rows are still looked at one by one: a missing character empties the slots.
  for (const Data& slot : Over("Slots").array) EXPECT_EQ(slot.object.at("Type").intValue, -1);
  EXPECT_EQ(Over("Extras").array.size(), 0u);
}

TEST_F(PvpRecordPanelsTest, TheHoveredSlotShowsItsTooltipBelowTheMouse) {
  overview.Open("Brisa");
  ReceiveOverview(MakeCharacterOverviewFrame(1, "Brisa", 0, 1, 0, 0, 0, "", {{3, {42}}}));
  // The hovered value is the slot number, not the row, so "3" means the slot of item 42.
  calls.hover["Overview ov-slot"] = "3";
  Pass();
  calls.hover["Overview ov-slot"] = "4";
  Pass();
  // The tooltip is drawn 26 below the mouse, 200 + 26 = 226. Slot 4 is empty, so the second pass
  // adds nothing.
  EXPECT_EQ(fakes.tooltips, (std::vector<std::string>{"42@300,226"}));
}

TEST_F(PvpRecordPanelsTest, TheOverviewClosesByItsCloseElementsOnly) {
  overview.Open("Brisa");
  Pass();
  const int pushes = calls.pushes;
  Pass();
  EXPECT_EQ(calls.pushes, pushes);
  // Neither of these may close the panel: the first is a slot and no close element, and the second
  // is the right button on a close element.
  calls.ClickElement(kOverviewDocument, "ov_slot_3", "3");
  calls.ClickElement(kOverviewDocument, "ov_close2", "", 1);
  Pass();
  EXPECT_TRUE(overview.IsOpen());
  calls.ClickElement(kOverviewDocument, "ov_close2");
  Pass();
  EXPECT_FALSE(overview.IsOpen());
  EXPECT_FALSE(calls.visible[kOverviewDocument]);
  // Just one sound: the two clicks without effect are silent.
  EXPECT_EQ(fakes.sounds, (std::vector<int>{25}));
  // A document that does not open closes the panel.
  calls.openSucceeds = false;
  // The panel counts as open at once and learns in the pass that its document was refused. It then
  // closes instead of staying open unseen.
  overview.Open("Corvo");
  Pass();
  EXPECT_FALSE(overview.IsOpen());
}

}  // namespace pvp_record_panels_test
}  // namespace qxrml
