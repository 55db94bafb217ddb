// The VIP and set-bonus tooltips' documents against a recording set of host
// calls: the first show registers the source and opens the document with an
// empty model, places and sizes the panel at the window's scale and writes
// the icon, title, time and stats; a frame that shows the same values only
// shows, draws and hides; a changed value writes that element alone; a
// reload opens the document again; and the classic tooltip (false) whenever
// the panel is off, the combinations show, the icon has no GL texture or the
// document does not open.
#include "html/BuffTooltipDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/RecordingPanelDocuments.h"

namespace qxrml {
namespace buff_tooltip_documents_test {

// This is the one index the texture service below resolves, so any other number, such as the 5
// used later, stands for a texture without a record.
constexpr int32_t kIconTexture = 1900246;
// A fixed clock keeps the remaining time in the VIP tooltip the same on every run.
constexpr std::time_t kNow = 1'800'000'000;

class BuffTooltipDocumentsTest : public ::testing::Test {
 protected:
  // The lambdas capture this and read windowW, windowH and icon when they are called, so a test
  // can change these members after the documents object exists and the next show sees the new
  // values.
  BuffTooltipServices Services() {
    BuffTooltipServices s;
    s.windowPixels = [this](int& w, int& h) {
      w = windowW;
      h = windowH;
    };
    // The two axes use different factors so that a swapped axis would show: (200, 300) becomes
    // (600, 600) and (200, 50) becomes (600, 100).
    s.mousePixels = [](int x, int y, int& px, int& py) {
      px = x * 3;
      py = y * 2;
    };
    // A known index succeeds even when icon.glName is 0. A record without a GL texture therefore
    // reaches the tooltip code, which has to turn it down itself.
    s.texture = [this](int32_t index, TooltipTexture& t) {
      if (index != kIconTexture) return false;
      t = icon;
      return true;
    };
    s.now = [] { return kNow; };
    return s;
  }
  // The calls of one frame.
  std::vector<std::string> Frame(bool shown) {
    // The recorded calls are copied and then cleared, so each Frame returns only its own calls and
    // two frames can be compared directly.
    EXPECT_EQ(shown, documents.ShowSetBonusPanel(200, 300, kIconTexture, gearScore, false));
    std::vector<std::string> frame = calls.calls;
    calls.calls.clear();
    return frame;
  }
  // The match is on the whole call text, at any position, so a property with another value does
  // not count.
  static bool Has(const std::vector<std::string>& frame, const std::string& call) {
    return std::find(frame.begin(), frame.end(), call) != frame.end();
  }

  qx::test::RecordingPanelDocuments calls;
  int windowW = 1920, windowH = 1080;
  TooltipTexture icon{7, 256, 256};
  uint32_t gearScore = 1000;
  // Declared last because it is built from the recorder and the services. Members initialise in
  // declaration order, so calls must already exist here, and it is also destroyed before them.
  BuffTooltipDocuments documents{calls, Services()};
};

TEST_F(BuffTooltipDocumentsTest, SetBonusOpensPlacesAndWritesOnlyWhatChanged) {
  const std::vector<std::string> first = Frame(true);
  // The size is asserted first because the code below indexes the front and takes the last three
  // entries.
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[0], "inline SetBonus");
  EXPECT_EQ(first[1], "open SetBonus SetBonusData");
  EXPECT_EQ(calls.models[kSetBonusModel].kind, Data::kObject) << "an empty object model";
  // k = 1080 / 900 = 1.2: a 403 x 283 panel, the mouse at (600, 600) pixels, margin 16.
  EXPECT_TRUE(Has(first, "property SetBonus panel left=616.00px"));
  // 600 - 283 - 16 = 301, while the left edge is 600 + 16 = 616. A base of 336 x 236 cut to whole
  // pixels gives both this size (403.2 x 283.2) and the small window's (285.6 x 200.6).
  EXPECT_TRUE(Has(first, "property SetBonus panel top=301.00px")) << "above the mouse";
  EXPECT_TRUE(Has(first, "property SetBonus panel width=403.00px"));
  EXPECT_TRUE(Has(first, "property SetBonus panel height=283.00px"));
  // Inner measures keep two decimals instead of being cut to whole pixels: 16 and 14 times 1.2
  // here, and a row of 22 times 1.2 = 26.40 below.
  EXPECT_TRUE(Has(first, "property SetBonus header padding=19.20px 16.80px"));
  EXPECT_TRUE(Has(first, "property SetBonus stats line-height=26.40px"));
  EXPECT_TRUE(Has(first, "property SetBonus icon decorator=image(gltex:7:0:0:0.312500000:0.437500000)"));
  EXPECT_TRUE(Has(first, "inner SetBonus title Set Bonus"));
  // The static builder gives the expected text from the score and the scale alone. The rows are
  // then searched in it, so the builder itself is checked too.
  const std::string stats = BuffTooltipDocuments::SetBonusStats(1000, 1.2f);
  EXPECT_TRUE(Has(first, "inner SetBonus stats " + stats));
  for (const char* row : {"<div style='height:26.40px'>Gear Score: <span class='gold'>1000</span></div>",
                          "Defense: <span class='green'>+5.00%</span>", "Damage: <span class='green'>+6.00%</span>",
                          "Attack Speed: <span class='green'>+28</span>", "Max HP: <span class='green'>+1250</span>",
                          "Coefficient: <span class='gold'>0.10</span>"})
    EXPECT_NE(stats.find(row), std::string::npos) << row;
  EXPECT_EQ(std::vector<std::string>(first.end() - 3, first.end()),
            (std::vector<std::string>{"show SetBonus", "draw SetBonus", "hide SetBonus"}))
      << "drawn only in the frame that asks";

  EXPECT_EQ(Frame(true), (std::vector<std::string>{"show SetBonus", "draw SetBonus", "hide SetBonus"}))
      << "unchanged values write nothing";

  // Only the score changes, so the frame holds four calls: one inner write followed by show, draw
  // and hide.
  gearScore = 0;
  const std::vector<std::string> changed = Frame(true);
  ASSERT_EQ(changed.size(), 4u);
  // rfind with position 0 matches only at the start of the string, so this is a prefix test.
  EXPECT_EQ(changed[0].rfind("inner SetBonus stats <div style='height:26.40px'>Gear Score: <span class='gold'>0<", 0),
            0u)
      << "all rows even at a Gear Score of 0: " << changed[0];

  // The earlier frames ran with the recorder's initial pass count. A different count is what tells
  // the tooltip that its document was reloaded and its remembered values no longer hold.
  calls.passes = 1;
  const std::vector<std::string> reloaded = Frame(true);
  EXPECT_EQ(reloaded[0], "inline SetBonus") << "a reload opens the document again";
  EXPECT_TRUE(Has(reloaded, "inner SetBonus title Set Bonus")) << "and writes everything again";
  EXPECT_EQ(calls.opens, 2);
}

TEST_F(BuffTooltipDocumentsTest, ThePanelStaysInsideASmallWindow) {
  windowW = 640;
  // 480 / 900 would be about 0.53, so the scale has a lower bound of 0.85.
  windowH = 480;  // k = 0.85: 285 x 200, margin 11
  // To the right the panel would end at 600 + 11 + 285 = 896, past 640, so it goes to 600 - 11 -
  // 285 = 304.
  EXPECT_TRUE(documents.ShowSetBonusPanel(200, 50, kIconTexture, 0, false));
  // The mouse at (600, 100): past the right edge it goes left, below the mouse when above does not fit.
  EXPECT_TRUE(Has(calls.calls, "property SetBonus panel left=304.00px"));
  // Above the mouse the top would be 100 - 200 - 11 = -111, so the panel starts at 100 + 11 = 111
  // and ends at 311, inside 480.
  EXPECT_TRUE(Has(calls.calls, "property SetBonus panel top=111.00px"));
}

TEST_F(BuffTooltipDocumentsTest, TheClassicTooltipWhenThePanelCannotBeUsed) {
  struct Case {
    const char* what;
    bool panelsOn;
    bool combos;  // only the set bonus has them
    int32_t texture;
    uint32_t glName;
  };
  // Each case breaks one condition and keeps the others valid, so a refusal can only come from the
  // condition it names.
  for (const Case& c : {Case{"panel off", false, false, kIconTexture, 7}, Case{"combinations", true, true, kIconTexture, 7},
                        Case{"no texture record", true, false, 5, 7}, Case{"no GL texture", true, false, kIconTexture, 0}}) {
    calls.panelsOn = c.panelsOn;
    icon.glName = c.glName;
    calls.calls.clear();
    EXPECT_FALSE(documents.ShowSetBonusPanel(10, 10, c.texture, 5, c.combos)) << c.what;
    // The VIP panel takes no combinations argument and would open in that case, so it is left out
    // there.
    if (!c.combos) {
      EXPECT_FALSE(documents.ShowVipPanel(10, 10, c.texture, 2, "")) << c.what;
    }
    // The refusal comes before any host call, which also keeps the open count at 0 for the check
    // at the end.
    EXPECT_TRUE(calls.calls.empty()) << c.what;
  }
  calls.panelsOn = true;
  // The last case left the GL name at 0, which would refuse the panel before the open is even
  // tried.
  icon.glName = 7;
  calls.openSucceeds = false;
  EXPECT_FALSE(documents.ShowVipPanel(10, 10, kIconTexture, 2, ""));
  EXPECT_FALSE(documents.ShowVipPanel(10, 10, kIconTexture, 2, ""));
  EXPECT_EQ(calls.opens, 1) << "a document that did not open is not tried again";
  EXPECT_FALSE(Has(calls.calls, "draw VipBuffTip"));
}

TEST_F(BuffTooltipDocumentsTest, VipTitleTimeAndRowsByAccountLevel) {
  std::tm local{};
  // 59 seconds are less than a minute yet must read 1m below, so the remaining time is rounded up.
  const std::time_t soon = kNow + 59;
  // The expiry is written in local time from the same fixed clock, so the result does not depend
  // on the time zone of the machine.
  localtime_r(&soon, &local);
  char expiry[32];
  std::strftime(expiry, sizeof expiry, "%Y-%m-%d %H:%M:%S", &local);
  ASSERT_TRUE(documents.ShowVipPanel(200, 300, kIconTexture, 3, expiry));
  EXPECT_EQ(calls.calls[1], "open VipBuffTip VipBuffTipData");
  EXPECT_TRUE(Has(calls.calls, "inner VipBuffTip title VIP Ouro"));
  EXPECT_TRUE(Has(calls.calls, "inner VipBuffTip timetext Tempo restante: 1m"));
  EXPECT_TRUE(Has(calls.calls, "property VipBuffTip panel width=470.00px"));
  EXPECT_TRUE(Has(calls.calls, "property VipBuffTip clock border-radius=6.00px"));
  EXPECT_TRUE(Has(calls.calls, "inner VipBuffTip stats " + BuffTooltipDocuments::VipStats(3, 1.2f)));
  EXPECT_EQ(calls.calls.back(), "hide VipBuffTip");

  // At a scale of 1 the row height is the unscaled 22 pixels.
  const std::string bronze = BuffTooltipDocuments::VipStats(1, 1.0f);
  EXPECT_EQ(bronze.rfind("<div class='row' style='height:22.00px'>EXP Base: <span class='green'>+25%</span></div>", 0),
            0u);
  EXPECT_NE(BuffTooltipDocuments::VipStats(2, 1.0f).find("EXP Base: <span class='green'>+50%"), std::string::npos);
  for (const char* part : {"Reset no Nível: <span class='green'>390</span> <span class='muted'>(-10 níveis)</span>",
                           "Razoz Udezov / BR / TvT: <span class='green'>4/dia</span> <span class='muted'>(Free: 3)</span>",
                           "Comandos VIP: <span class='gold'>/offhelper</span> e <span class='gold'>/pick</span>"})
    EXPECT_NE(bronze.find(part), std::string::npos) << part;

  // Cleared so that the last check sees only the second show, where the document is already open.
  calls.calls.clear();
  ASSERT_TRUE(documents.ShowVipPanel(200, 300, kIconTexture, 1, ""));
  EXPECT_TRUE(Has(calls.calls, "inner VipBuffTip title VIP Bronze"));
  EXPECT_TRUE(Has(calls.calls, "inner VipBuffTip timetext Ativo")) << "no expiry date";
  EXPECT_FALSE(Has(calls.calls, "inline VipBuffTip")) << "open already";
}

}  // namespace buff_tooltip_documents_test
}  // namespace qxrml
