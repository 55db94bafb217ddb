// The instant hunting log on the fake clock: the per-second buckets and the
// per-minute rates, gaps, the rows' values and durations, and the header.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "app/UiFonts.h"
#include "assets/CharacterAttribute.h"
#include "assets/GlobalBitmap.h"
#include "tests/support/FakeClockSource.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/VarnelWriter.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/HuntLogPlate.h"
#include "ui/hud/InstantHuntingLog.h"
#include "text/TranslationTable.h"
#include "ui/kit/GroupedNumbers.h"

namespace qx::ui::hud {
namespace {

// Feeds gains to the single hunting log and reads its rows back as text, on a fake clock that
// starts at 5000 ms. The fixture lends the log its own character attributes and a helper flag,
// both read through globals, so the destructor has to give them back. Rate tests move the clock
// between a gain and RowValue; panel tests call Render and look at the recorded draw calls, the
// mouse result or the count of layout measurements. The log outlives the tests, so a setting left
// on it would reach the next one.
class HuntingLogTest : public kittest::KitFixture {
 protected:
  // The old attribute pointer is saved in the initialiser, before the body overwrites the global.
  // The clock member is built before the body as well, so Start() counts from 5000 ms.
  HuntingLogTest() : savedAttr_(assets::CharacterAttr) {
    assets::CharacterAttr = &attr;
    GetHudNeighbourHooks().helperRunning = [this] { return running; };
    Log().Start();
    Log().SetCollapsedForTest(false);
  }
  // Reset() keeps the collapsed state, which is why it is cleared separately. The helper hook
  // captures this fixture and must be gone before the fixture is.
  ~HuntingLogTest() override {
    Log().Reset();
    Log().SetCollapsedForTest(false);
    ResetHudNeighbourHooks();
    assets::CharacterAttr = savedAttr_;
  }
  static CInstantHuntingLog& Log() { return CInstantHuntingLog::GetInstance(); }

  test::FakeClockSource clock{5000.0};
  assets::CharacterAttribute attr;
  // The hook reads this at the moment of the call, so a test can stop and restart the helper
  // without installing a new hook.
  bool running = true;

 private:
  assets::CharacterAttribute* savedAttr_;
};

TEST_F(HuntingLogTest, GainsWhileTheHelperIsStoppedAreIgnored) {
  running = false;
  Log().AddDamage(100);
  Log().AddExperience(50);
  Log().AddZen(7);
  Log().AddKill();
  Log().AddLevelUp();
  // The helper runs again before the rows are read, so the zeros show that the gains were refused
  // when added, not hidden while it stood still.
  running = true;
  EXPECT_EQ(Log().RowValue(kRowDamage), "0");
  EXPECT_EQ(Log().RowValue(kRowLastExp), "0");
  EXPECT_EQ(Log().RowValue(kRowLastZen), "0");
  EXPECT_EQ(Log().RowValue(kRowLevelUps), "0");
  EXPECT_EQ(Log().Kills(), 0u);
}

// The rate is the sum in the window divided by the elapsed seconds, times 60, with at least one
// second as divisor: 1000 / 20 * 60 = 3000, and 1000 / 45 * 60 = 1333.
TEST_F(HuntingLogTest, PerMinuteRatesOverTheSlidingMinute) {
  struct Case {
    const char* name;
    double atMs;  // since the start
    const char* wantDamage;
  } cases[] = {
      {"in the first second the sum counts per one second", 500, "60.000"},
      {"after 20 s the sum of 1000 is spread over 20 s", 20000, "3.000"},
      {"after 45 s over 45 s", 45000, "1.333"},
      {"after 65 s the first 10 seconds left the window", 65000, "0"},
  };
  // 1000 damage, all in second 0.
  Log().AddDamage(1000);
  // One gain serves all the cases, so they must stay in rising order of time; Set() takes an
  // absolute time, hence the 5000 added to the offset.
  for (const Case& c : cases) {
    clock.Set(5000.0 + c.atMs);
    EXPECT_EQ(Log().RowValue(kRowDamage), c.wantDamage) << c.name;
  }
}

TEST_F(HuntingLogTest, DamageOfTheFirstTenSecondsLeavesAfterNinety) {
  // Ten gains in ten different seconds, 6000 in total, so the sum has to be gathered from several
  // buckets.
  for (int s = 0; s < 10; ++s) {
    clock.Set(5000.0 + s * 1000.0);
    Log().AddDamage(600);
  }
  clock.Set(5000.0 + 30000.0);
  EXPECT_EQ(Log().RowValue(kRowDamage), "12.000") << "6000 over 30 s, times 60";
  // The window now reaches back to about second 30, past the last gain in second 9. The time row
  // is not windowed and still counts the whole 90 s.
  clock.Set(5000.0 + 90000.0);
  EXPECT_EQ(Log().RowValue(kRowDamage), "0");
  EXPECT_EQ(Log().RowValue(kRowTime), "00:01:30");
}

TEST_F(HuntingLogTest, AGapOfMoreThanAMinuteClearsEveryBucket) {
  Log().AddZen(500);
  clock.Set(5000.0 + 59000.0);
  Log().AddZen(100);
  clock.Set(5000.0 + 59500.0);
  EXPECT_EQ(Log().RowValue(kRowZen), "605") << "both in the window: 600 over 59.5 s, times 60";
  // 141 s after the last gain, so neither the 500 of second 0 nor the 100 of second 59 may count
  // any more.
  clock.Set(5000.0 + 200000.0);
  Log().AddZen(60);
  // The divisor stops at 60 s although 200 s have passed: 60 / 60 * 60 = 60, where the full run
  // would give 18.
  EXPECT_EQ(Log().RowValue(kRowZen), "60") << "only the last gain is left";
  EXPECT_EQ(Log().RowValue(kRowLastZen), "60");
}

TEST_F(HuntingLogTest, ExperienceRowsFollowTheAccountLevelAndTheKills) {
  struct Case {
    const char* name;
    uint8_t account;
    int kills;
    const char* noVip;
    const char* vip;
    const char* perMonster;
  } cases[] = {
      {"no account level: the VIP row is 1.15 times", 0, 4, "6.000", "6.900", "250"},
      {"an account level: the plain row is divided by 1.15", 1, 0, "5.217", "6.000", "1.000"},
  };
  for (const Case& c : cases) {
    // Starting again drops the experience and kills of the case before; otherwise the second case
    // would still divide by 4 kills.
    Log().Start();
    attr.account_level = c.account;
    Log().AddExperience(1000);
    for (int k = 0; k < c.kills; ++k) Log().AddKill();
    // 1000 over 10 s is 6000 a minute. Times 1.15 that is 6900, and divided by 1.15 it is 5217.
    clock.Advance(10000);
    EXPECT_EQ(Log().RowValue(kRowExpNoVip), c.noVip) << c.name;
    EXPECT_EQ(Log().RowValue(kRowExpVip), c.vip) << c.name;
    // 1000 over 4 kills is 250. With no kills the whole gain is shown instead of dividing by zero.
    EXPECT_EQ(Log().RowValue(kRowExpPerMonster), c.perMonster) << c.name;
  }
}

TEST_F(HuntingLogTest, DurationsToTheNextAndTheLastLevel) {
  struct Case {
    const char* name;
    uint16_t level;
    // With 0 here the limit is the ordinary one, which level 400 has reached in the second case;
    // 50 makes level 50 the last.
    int maxLevel;
    uint64_t experience, next;
    uint64_t gain;  // in the first second, read 10 s later
    const char* wantNext;
    // nullptr leaves the row to the last level unchecked for that case.
    const char* wantMax;
  } cases[] = {
      {"no experience yet", 10, 0, 100, 200, 0, kNoDuration, kNoDuration},
      {"at the last level without a second evolution", 400, 0, 100, 200, 0, kNoDuration, "00:00:00"},
      {"a raised maximum level", 50, 50, 100, 200, 10, kNoDuration, "00:00:00"},
      {"100 to go at one per second", 10, 0, 100, 200, 10, "00:01:40", nullptr},
  };
  for (const Case& c : cases) {
    Log().Start();
    attr.level = c.level;
    attr.max_character_level = c.maxLevel;
    attr.experience = c.experience;
    attr.next_experience = c.next;
    // The gain feeds the rate but not attr.experience, so 100 points remain, not 90. 10 gained
    // over 10 s is one a second, which gives 100 s, or 00:01:40.
    if (c.gain != 0) Log().AddExperience(c.gain);
    clock.Advance(10000);
    EXPECT_EQ(Log().RowValue(kRowNextLevel), c.wantNext) << c.name;
    // The guard is needed because comparing a std::string with a null char pointer is undefined.
    if (c.wantMax != nullptr) {
      EXPECT_EQ(Log().RowValue(kRowMaxLevel), c.wantMax) << c.name;
    }
  }
}

// Seconds are rounded before they are split, so 59.5 carries into a full minute. Hours do not wrap
// into days and may take more than two digits, up to 99999 * 3600 = 359996400 s; one second more
// gives kNoDuration.
TEST_F(HuntingLogTest, DurationAndNumberTexts) {
  struct Case {
    const char* name;
    double seconds;
    const char* want;
  } cases[] = {
      {"a minute and a half", 90.4, "00:01:30"},
      {"rounded to the second", 59.5, "00:01:00"},
      {"a hundred hours", 360000, "100:00:00"},
      {"the longest told", 359996400, "99999:00:00"},
      {"longer is not told", 359996401, kNoDuration},
      {"below zero", -1, kNoDuration},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatHuntDuration(c.seconds), c.want) << c.name;
  EXPECT_EQ(FormatHuntTime(360000), "100:00:00");
  EXPECT_EQ(FormatGroupedCount(18446744073709551615ull), "9.223.372.036.854.775.807") << "clamped to the signed range";
  EXPECT_EQ(FormatGroupedCount(999), "999");
  EXPECT_EQ(FormatGroupedCount(1000), "1.000");
}

TEST_F(HuntingLogTest, AClickOnTheHeaderCollapsesThePanelAndAResetKeepsIt) {
  client::WindowPixelWidth = 1024;
  client::WindowPixelHeight = 768;
  Log().Render();
  // These hold for the open panel. The later clicks ask for the position again, so they still hit
  // if folding moves the panel.
  const float x = Log().GetPanelX() + 20, y = Log().GetPanelY() + 10;
  MoveMouse(x, y);
  EXPECT_TRUE(Log().IsMouseOver());
  EXPECT_TRUE(ClickThrough(x, y, [this] { return Log().UpdateMouseEvent(); }));
  EXPECT_TRUE(Log().Collapsed());
  Log().Reset();
  EXPECT_TRUE(Log().Collapsed()) << "the collapsed state survives resets";
  // A second click on the header opens it again; a click on the body does not toggle.
  ClickThrough(Log().GetPanelX() + 20, Log().GetPanelY() + 10, [this] { return Log().UpdateMouseEvent(); });
  EXPECT_FALSE(Log().Collapsed());
  EXPECT_TRUE(ClickThrough(Log().GetPanelX() + 20, Log().GetPanelY() + 60, [this] { return Log().UpdateMouseEvent(); }))
      << "the body takes the mouse";
  EXPECT_FALSE(Log().Collapsed());
  // The mouse still rests on the body, so it is the stopped helper alone that makes the panel let
  // go of it.
  running = false;
  EXPECT_FALSE(Log().UpdateMouseEvent());
  EXPECT_FALSE(Log().IsMouseOver());
}

// The colour fills of the pass, as (x, y, w, h).
std::vector<std::array<float, 4>> FillsOf(const kittest::RecordingDrawLayer& draw) {
  std::vector<std::array<float, 4>> fills;
  // Entries keep the drawing order, and index 1 is the top edge, which the plate test compares.
  for (const kittest::DrawCall& call : draw.calls)
    if (call.kind == "rect") fills.push_back({call.x, call.y, call.w, call.h});
  return fills;
}

// The plate decodes once into the first free number from 1900380 under its
// interface name, and covers the header 6 units past each side of the panel
// from its whole 273 x 50 picture; the header's own frame is not drawn.
TEST_F(HuntingLogTest, TheBuiltInPlateIsDecodedOnceAndDrawnOverTheHeader) {
  // The numbers from 1900380 as a fresh process has them (an earlier drawing
  // may have put the built-in plate there), then the first one taken.
  for (int32_t n = kHuntLogPlateFirstIndex; n < kHuntLogPlateFirstIndex + 8; ++n)
    assets::CGlobalBitmap::GetInstance().UnloadImage(n, true);
  // With the first number occupied, the plate has to move on to the next one, which the index
  // check below relies on.
  ASSERT_TRUE(kittest::LoadTestTexture(kHuntLogPlateFirstIndex, 4, 4)) << "a number already taken";
  HuntLogPlate plate(BuiltInHuntLogPlateImage());
  // The log keeps a pointer to this local plate, so it must be detached before the test returns.
  Log().UsePlate(&plate);
  client::WindowPixelWidth = 1024;
  client::WindowPixelHeight = 768;
  draw.calls.clear();
  Log().Render();
  const int32_t index = plate.Texture();
  EXPECT_EQ(index, kHuntLogPlateFirstIndex + 1);
  const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(index);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FullName, kHuntLogPlateName);
  EXPECT_EQ(record->ImageWidth, 273);
  EXPECT_EQ(record->ImageHeight, 50);
  const float x = Log().GetPanelX(), y = Log().GetPanelY();
  int plates = 0;
  for (const kittest::DrawCall& call : draw.calls) {
    if (call.kind != "bitmap" || call.texture != index) continue;
    ++plates;
    EXPECT_EQ(call.x, x - 6);
    EXPECT_EQ(call.y, y);
    // 6 units past the left edge and 6 past the right make the picture 12 wider than the panel.
    EXPECT_EQ(call.w, Log().PanelWidth() + 12);
    EXPECT_EQ(call.h, Log().CollapsedHeight());
  }
  EXPECT_EQ(plates, 1);
  // The drawn frame's fill starts 12 units below the panel's top, as the next test shows, so a
  // fill with that top edge would mean both were drawn.
  for (const auto& fill : FillsOf(draw)) EXPECT_NE(fill[1], y + 12) << "the header's own frame is drawn too";
  Log().Render();
  EXPECT_EQ(plate.Texture(), index) << "the plate is decoded once";
  Log().UsePlate(nullptr);
  assets::CGlobalBitmap::GetInstance().UnloadImage(index, true);
  assets::CGlobalBitmap::GetInstance().UnloadImage(kHuntLogPlateFirstIndex, true);
}

// A plate that does not decode is given up for good: the header gets the
// drawn frame (its fill and rim from 12 units down) on every frame.
TEST_F(HuntingLogTest, APlateThatDoesNotDecodeLeavesTheDrawnFrameForGood) {
  // Eight bytes that begin like a PNG but hold no picture, so decoding has to fail.
  const uint8_t broken[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
  HuntLogPlate plate(world::EmbeddedImage{broken, sizeof broken});
  Log().UsePlate(&plate);
  client::WindowPixelWidth = 1024;
  client::WindowPixelHeight = 768;
  // Compared again at the end: a failed decode must leave no entry in the bitmap table.
  const int before = assets::CGlobalBitmap::GetInstance().Count();
  // The second frame shows that the failure is remembered and the drawn frame stays.
  for (int frame = 0; frame < 2; ++frame) {
    draw.calls.clear();
    Log().Render();
    EXPECT_TRUE(plate.Failed());
    const float x = Log().GetPanelX(), y = Log().GetPanelY();
    const auto fills = FillsOf(draw);
    EXPECT_NE(std::find(fills.begin(), fills.end(), std::array<float, 4>{x + 2, y + 12, Log().PanelWidth() - 4, 24}),
              fills.end())
        << "the header frame's fill, frame " << frame;
    for (const kittest::DrawCall& call : draw.calls) EXPECT_NE(call.kind, "bitmap") << "frame " << frame;
  }
  EXPECT_EQ(plate.Texture(), -1);
  EXPECT_EQ(assets::CGlobalBitmap::GetInstance().Count(), before);
  Log().UsePlate(nullptr);
}

// The panel is measured once and kept from frame to frame; it is measured
// again, and follows, when a label's translation, the font generation or
// the interface scale changes.
TEST_F(HuntingLogTest, TheLayoutIsKeptUntilWhatItIsMeasuredFromChanges) {
  test::TempGameFolder folder;
  const std::string savedLanguage = client::g_Preferences.LanguageCode;
  const int savedGeneration = client::FontGeneration;
  const std::string longer(40, 'x');
  folder.WriteText("Data/Local/Eng/Varnel.txt", test::VarnelWriter().Entry("Exp. per min with VIP:", longer).Text());
  // The widest label and the widest value, 8 pixels a character, and the frame's 28 units.
  const float plainWidth = (22 + 26) * 8 + 28, translatedWidth = (40 + 26) * 8 + 28;
  Log().Render();
  // The counter belongs to the shared log and may already be above zero, so the test compares
  // against this value.
  const int first = Log().LayoutMeasures();
  EXPECT_EQ(Log().PanelWidth(), plainWidth);
  // The changes pile up: the translation stays on for the later cases, so their widths are built
  // from 40 letters too.
  const struct {
    const char* change;
    std::function<void()> apply;
    float width;
  } cases[] = {
      {"a label's translation",
       [] {
         client::g_Preferences.LanguageCode = "Eng";
         text::ResetTranslateText();
       },
       translatedWidth},
      {"the font generation", [] { ++client::FontGeneration; }, translatedWidth},
      {"the interface scale", [] { client::UiScaleX = 2.0f; }, std::ceil((40 + 26) * 8 / 2.0f) + 28},
  };
  int measures = first;
  for (const auto& c : cases) {
    Log().Render();
    EXPECT_EQ(Log().LayoutMeasures(), measures) << "an unchanged frame before " << c.change << " measures nothing";
    c.apply();
    Log().Render();
    EXPECT_EQ(Log().LayoutMeasures(), ++measures) << c.change << " measures the panel again";
    EXPECT_EQ(Log().PanelWidth(), c.width) << c.change;
  }
  // The globals are put back by hand, which works because the loop uses EXPECT and so runs on
  // after a failure. The last Render measures the log with the restored values.
  client::g_Preferences.LanguageCode = savedLanguage;
  text::ResetTranslateText();
  client::FontGeneration = savedGeneration;
  client::UiScaleX = 1.0f;
  Log().Render();
  EXPECT_EQ(Log().PanelWidth(), plainWidth) << "back to the untranslated labels";
}

}  // namespace
}  // namespace qx::ui::hud
