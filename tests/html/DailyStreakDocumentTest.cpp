// The daily reward's "DailyStreak" document over recording panel calls: the
// model before the state arrives and at the cycle's end in the three
// languages, the conditions' widths, the open, the push only on a changed
// key, the close one pass after the window stopped rendering, and the
// events: "OnDay" claims only today, "OnClaim" is paced by 1.5 seconds on
// the test clock, "OnClose" hides the window; a document that does not open
// hands the frame back to the classic face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Preferences.h"
#include "html/DailyStreakDocument.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/support/FakeClockService.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "ui/daily/DailyRewardState.h"

namespace qxrml {
namespace daily_streak_document_test {

namespace daily = qx::ui::daily;
using Bytes = std::vector<uint8_t>;

// Checks the daily reward document on two levels: the model alone, built from the current state by
// Built(), and the whole document, driven by Update() and CloseIfHidden() over a recording host.
// LoadCalendar() puts a state in place by sending a written frame through the real receiver, so
// the parsing is exercised too. Page events go in through Event(), and a claim they ask for is
// looked for after the following Update() in the captured requests, where it must equal these
// three bytes. The reward state and the language preference are global, so the fixture resets or
// restores them around each test.
const Bytes kClaim = {qx::network::kCharacterHead, qx::network::kSubDailyReward, 1};

// dayCount is the number of days already claimed in the cycle, so with claimedToday at 0 the day
// to claim is dayCount + 1; the flags default to a calendar that is on and open to the player.
void LoadCalendar(uint8_t dayCount, uint8_t claimedToday, uint8_t enabled = 1, uint8_t eligible = 1) {
  qx::test::DailyRewardStateFields s;
  s.dayCount = dayCount;
  s.claimedToday = claimedToday;
  s.enabled = enabled;
  s.eligible = eligible;
  // Only the first two days get a reward: the model shows the first as "1.000.000 Zen" and the
  // second as "500 VAdera".
  s.entries[0] = {3, 0xFFFF, 0, 1, 0, 1000000};
  s.entries[1] = {1, 0xFFFF, 0, 1, 0, 500};
  const Bytes frame = qx::test::MakeDailyRewardStateFrame(s);
  daily::ReceiveDailyRewardState(frame.data(), static_cast<int>(frame.size()));
}

class DailyStreakDocumentTest : public ::testing::Test {
 protected:
  DailyStreakDocumentTest() {
    daily::ResetDailyRewardState();
    savedLanguage_ = qx::client::g_Preferences.LanguageCode;
    // Starts the clock below the 1.5 second pause, so a first claim has to pass although less time
    // than that has run.
    clock.tickCount = 100;
  }
  ~DailyStreakDocumentTest() override {
    daily::ResetDailyRewardState();
    qx::client::g_Preferences.LanguageCode = savedLanguage_;
  }
  // For tests that look at the model only; the key that decides about pushing is dropped.
  static Data Built() {
    std::string key;
    return DailyStreakDocument::BuildData(key);
  }
  // Returns a reference into the data, which must outlive its use, and expects the key to exist.
  static const std::string& Text(const Data& data, const std::string& key) { return data.Find(key)->string; }
  // Hands out just the requests captured since the previous call and remembers how far it got.
  // Calling it and ignoring the result therefore clears the slate before a check.
  std::vector<Bytes> NewlySent() {
    const std::vector<Bytes> all = capture.Sent();
    std::vector<Bytes> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }
  // The handler the document was opened with.
  void Event(const std::string& name, const std::vector<Data>& arguments = {}) {
    host.events[kDailyStreakDocument](name, arguments);
  }

  qx::test::FakePlatformApp app;
  qx::test::FakeClockService clock;
  qx::ui::uitest::SentRequestCapture capture;
  qx::test::RecordingPanelDocuments host;
  // Comes after the fakes so that they are built before the document and outlive it.
  DailyStreakDocument document{host};

 private:
  std::string savedLanguage_;
  size_t seen_ = 0;
};

TEST_F(DailyStreakDocumentTest, BeforeTheStateArrivesTheModelShowsLoadingAndNoRewards) {
  const Data data = Built();
  EXPECT_EQ(data.Find("State")->intValue, 3);
  EXPECT_EQ(Text(data, "StateText"), "CARREGANDO");
  EXPECT_EQ(Text(data, "Note"), "Carregando...");
  EXPECT_EQ(Text(data, "TodayLabel"), "Prêmio de hoje (dia 1)");
  EXPECT_EQ(Text(data, "TodayReward"), "-");
  // -1 stands for no item, here and in the day rows.
  EXPECT_EQ(data.Find("TodayItem")->intValue, -1);
  EXPECT_EQ(Text(data, "NextReward"), "");
  EXPECT_EQ(data.Find("NextItem")->intValue, -1);
  EXPECT_EQ(Text(data, "DaysLeftText"), "");
  EXPECT_FALSE(data.Find("CanClaim")->boolValue);
  const std::vector<Data>& days = data.Find("Days")->array;
  // Stops the test on a wrong size, because the last check indexes day 21 directly.
  ASSERT_EQ(days.size(), 21u);
  for (const Data& day : days) {
    EXPECT_EQ(day.Find("State")->intValue, 0);
    EXPECT_FALSE(day.Find("Lit")->boolValue);
    EXPECT_EQ(day.Find("Tip")->string, day.Find("Label")->string) << "only the label";
    EXPECT_EQ(day.Find("Item")->intValue, -1);
  }
  EXPECT_EQ(days[20].Find("Label")->string, "Dia 21");
}

TEST_F(DailyStreakDocumentTest, AWholeCycleUnclaimedTodayStartsAgainAtDayOne) {
  // All 21 days are claimed but today is not, so today wraps round to day 1 and tomorrow is day 2,
  // while the finished cycle still shows as 21 of 21.
  LoadCalendar(21, 0);
  const Data data = Built();
  EXPECT_EQ(data.Find("State")->intValue, 0);
  EXPECT_EQ(Text(data, "StateText"), "DISPONÍVEL");
  EXPECT_EQ(Text(data, "TodayLabel"), "Prêmio de hoje (dia 1)");
  EXPECT_EQ(Text(data, "TodayReward"), "1.000.000 Zen");
  EXPECT_EQ(data.Find("TodayItem")->intValue, 7183);
  EXPECT_EQ(Text(data, "NextLabel"), "Amanhã (dia 2)");
  EXPECT_EQ(Text(data, "NextReward"), "500 VAdera");
  EXPECT_EQ(data.Find("NextItem")->intValue, 7268);
  EXPECT_TRUE(data.Find("CanClaim")->boolValue);
  const Data& cycle = data.Find("Conditions")->array.at(0);
  EXPECT_EQ(cycle.Find("Value")->string, "21 / 21");
  EXPECT_EQ(cycle.Find("Width")->string, "100%");
  EXPECT_TRUE(cycle.Find("Done")->boolValue);
  const Data& today = data.Find("Conditions")->array.at(1);
  EXPECT_EQ(today.Find("Value")->string, "0 / 1");
  EXPECT_EQ(today.Find("Width")->string, "0%");
  EXPECT_FALSE(today.Find("Done")->boolValue);
  // The finished cycle wins over the wrap: day 1 also shows as claimed, although it is the day on
  // offer.
  for (const Data& day : data.Find("Days")->array) EXPECT_EQ(day.Find("State")->intValue, 1);
  EXPECT_EQ(data.Find("Days")->array[0].Find("Tip")->string, "Dia 1: 1.000.000 Zen");
  EXPECT_EQ(Text(data, "StreakText"), "21 dias");
  EXPECT_EQ(Text(data, "DaysLeftText"), "") << "nothing left in the cycle";
}

TEST_F(DailyStreakDocumentTest, TextsAndStatesByLanguageAndRecord) {
  // The width is the day count over 21 in whole percent, rounded down: 7 gives 33, 1 gives 4
  // (4.76), 20 gives 95 and 2 gives 9 (9.52). The days left are 21 minus the count, with the
  // singular wording at one. State 3 covers each reason for not offering a claim, and the text and
  // note tell them apart.
  const struct {
    const char* name;
    const char* language;
    uint8_t dayCount, claimed, enabled, eligible;
    int state;
    const char* stateText;
    const char* note;
    const char* streak;
    const char* daysLeft;
    const char* width;
  } cases[] = {
      {"seven days: a third of the bar", "Por", 7, 0, 1, 1, 0, "DISPONÍVEL", "", "7 dias",
       "Faltam 14 dias para o fim do ciclo", "33%"},
      {"claimed today in English", "Eng", 1, 1, 1, 1, 1, "CLAIMED", "Claimed. Come back tomorrow!", "1 day",
       "20 days left in the cycle", "4%"},
      {"one day left in Spanish", "Spn", 20, 1, 1, 1, 1, "RECLAMADO", "¡Reclamado. Vuelve mañana!", "20 días",
       "Falta 1 día para el fin del ciclo", "95%"},
      {"not eligible", "Por", 2, 0, 1, 0, 3, "SOMENTE VIP", "Somente para membros VIP.", "2 dias",
       "Faltam 19 dias para o fim do ciclo", "9%"},
      {"switched off in English", "Eng", 0, 0, 0, 1, 3, "OFF", "The Daily Reward is off at the moment.", "0 days",
       "21 days left in the cycle", "0%"},
  };
  for (const auto& c : cases) {
    qx::client::g_Preferences.LanguageCode = c.language;
    LoadCalendar(c.dayCount, c.claimed, c.enabled, c.eligible);
    const Data data = Built();
    EXPECT_EQ(data.Find("State")->intValue, c.state) << c.name;
    EXPECT_EQ(Text(data, "StateText"), c.stateText) << c.name;
    EXPECT_EQ(Text(data, "Note"), c.note) << c.name;
    EXPECT_EQ(Text(data, "StreakText"), c.streak) << c.name;
    EXPECT_EQ(Text(data, "DaysLeftText"), c.daysLeft) << c.name;
    EXPECT_EQ(data.Find("Conditions")->array.at(0).Find("Width")->string, c.width) << c.name;
  }
  qx::client::g_Preferences.LanguageCode = "Eng";
  // Four days claimed and the feature off: day 5, at index 4, is still marked as today, so a day's
  // mark does not depend on the switch.
  LoadCalendar(4, 0, 0, 1);
  const Data off = Built();
  EXPECT_EQ(Text(off, "NextReward"), "") << "nothing for tomorrow while the feature is off";
  EXPECT_EQ(Text(off, "Title"), "Daily Reward");
  EXPECT_EQ(off.Find("Days")->array[4].Find("State")->intValue, 2) << "today, loaded and eligible";
  EXPECT_EQ(off.Find("Days")->array[4].Find("Label")->string, "Day 5");
}

TEST_F(DailyStreakDocumentTest, OpensOncePushesOnlyOnChangeAndHidesThePassAfterTheWindowStopped) {
  LoadCalendar(4, 0);
  ASSERT_TRUE(document.Update());
  EXPECT_EQ(host.opens, 1);
  EXPECT_EQ(host.eventNames[kDailyStreakDocument], (std::vector<std::string>{"OnClose", "OnClaim", "OnDay"}));
  EXPECT_EQ(host.Value(kDailyStreakModel, "TodayLabel").string, "Prêmio de hoje (dia 5)");
  // Takes the calls of the opening alone; the open class is set after the show, and the exact
  // order is compared.
  const std::vector<std::string> opened = host.Take();
  EXPECT_EQ(opened, (std::vector<std::string>{"open DailyStreak DailyStreakData", "show DailyStreak",
                                              "class DailyStreak body open on"}));
  // Ends the pass the way a frame does: the closing check first, then the next pass number. The
  // document was updated in this pass, so it stays.
  document.CloseIfHidden();
  ++host.passes;
  ASSERT_TRUE(document.Update());
  EXPECT_EQ(host.pushes, 0) << "the same key: the model stays";
  // Only the claimed flag differs from the first state, which is enough to change the key.
  LoadCalendar(4, 1);
  ASSERT_TRUE(document.Update());
  EXPECT_EQ(host.pushes, 1);
  EXPECT_EQ(host.Value(kDailyStreakModel, "State").intValue, 1);
  document.CloseIfHidden();
  EXPECT_TRUE(document.Open()) << "the window rendered in this pass";
  host.Take();

  ++host.passes;  // a pass in which the window did not render
  document.CloseIfHidden();
  EXPECT_FALSE(document.Open());
  // Closing mirrors the opening, with the class taken off before the document is hidden.
  EXPECT_EQ(host.Take(), (std::vector<std::string>{"class DailyStreak body open off", "hide DailyStreak"}));
  ASSERT_TRUE(document.Update());
  EXPECT_EQ(host.opens, 2) << "a hidden document is opened again";
}

TEST_F(DailyStreakDocumentTest, OnDayClaimsOnlyTodayAndClaimsArePacedByOneAndAHalfSeconds) {
  LoadCalendar(4, 0);
  ASSERT_TRUE(document.Update());
  // Drops whatever the opening may have sent, so the checks below start from nothing.
  NewlySent();
  Event("OnDay", {Data(4)});
  document.Update();
  EXPECT_TRUE(NewlySent().empty()) << "day 4 is not today";
  Event("OnDay");
  document.Update();
  EXPECT_TRUE(NewlySent().empty()) << "no argument";
  // With four days claimed, today is day 5; this first claim goes out at tick 100.
  Event("OnDay", {Data(5)});
  document.Update();
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kClaim}));
  clock.tickCount += 1000;
  Event("OnClaim");
  document.Update();
  EXPECT_TRUE(NewlySent().empty()) << "a second after the last claim";
  // Now at 1700, which is 1600 after the claim that was sent. The refused try at 1100 did not
  // restart the pause, or only 600 would have passed.
  clock.tickCount += 600;
  Event("OnDay", {Data("5")});
  document.Update();
  EXPECT_EQ(NewlySent(), (std::vector<Bytes>{kClaim})) << "the text 5 is day 5";
  Event("OnSomethingElse");
  // Moves well past the pause, so that the claimed flag alone can be what stops this claim. The
  // unknown event before it falls under the same empty check.
  clock.tickCount += 5000;
  LoadCalendar(5, 1);
  Event("OnClaim");
  document.Update();
  EXPECT_TRUE(NewlySent().empty()) << "claimed today: nothing to claim";
}

TEST_F(DailyStreakDocumentTest, TheCloseEventHidesTheWindowAndTheClassicFaceTakesOverWhenOff) {
  LoadCalendar(4, 0);
  ASSERT_TRUE(document.Update());
  Event("OnClaim");
  // Comes before any Update(), while the claim is still waiting to be sent.
  Event("OnClose");
  NewlySent();
  EXPECT_TRUE(document.Update()) << "the frame is the panel's";
  EXPECT_TRUE(document.Update());
  EXPECT_TRUE(NewlySent().empty()) << "the close dropped the pending claim";

  DailyStreakDocument failing{host};
  host.openSucceeds = false;
  // Makes the host forget the document the first instance opened, so the second one has to open it
  // itself.
  host.visible.clear();
  EXPECT_FALSE(failing.Update()) << "the document did not open: the classic face draws";
  EXPECT_FALSE(failing.Open());
  // Opening works again, so the last refusal can only come from the panels being off.
  host.openSucceeds = true;
  host.panelsOn = false;
  EXPECT_FALSE(failing.Update());
}

}  // namespace daily_streak_document_test
}  // namespace qxrml
