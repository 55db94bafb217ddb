/*
 * Holds the daily reward's page as one RML text, writes it to the sample folder and turns the
 * feature's switch on. The page shows what the "DailyStreakData" model holds and sends clicks
 * straight to its OnClose, OnDay and OnClaim callbacks.
 */
#include "tools/sample/SampleDailyStreakDocument.h"

#include <string>
#include <vector>

#include "tools/sample/SampleClientFeatures.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The panel's background #141c30 is the same colour as kDailyStreakPanelRgb in the header (20, 28,
// 48), and the two have to be changed together.
std::string SampleDailyStreakDocumentText() {
  // Seven days fit in a row, as 7 x 13% is 91% and an eighth would make 104%, so 21 days give
  // three rows. The order of the .day rules counts: "today" comes last and its text colour wins
  // over that of "lit". A condition's Width is set as a style, so it needs a unit, such as "50%"
  // for a half-filled bar. Each day calls OnDay with its number, and the claim button calls
  // OnClaim, whatever their colour; the classes change looks only.
  return R"rml(<rml>
<head>
<title>DailyStreak</title>
<style>
body { display: none; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
body.open { display: block; }
div { display: block; }
#daily { position: absolute; left: 22%; top: 12%; width: 56%; padding: 10px; pointer-events: auto;
  background-color: #141c30f0; border: 2px #c8a24a; border-radius: 6px; color: #e8e0c8; font-size: 14px; }
#daily_title { font-size: 20px; font-weight: bold; color: #ffe6a0; text-align: center; }
#daily_state { text-align: center; margin-top: 2px; font-size: 12px; color: #a0b4d0; }
#daily_state.s0 { color: #78eb6e; }
#daily_close { position: absolute; right: 8px; top: 6px; width: 20px; text-align: center; color: #ffb4a0; }
.reward { margin-top: 6px; padding: 4px 8px; background-color: #232c46; }
.reward_label { color: #ffd65a; }
.condition { margin-top: 4px; }
.bar { height: 6px; background-color: #0a0e18; }
.bar_fill { height: 6px; background-color: #c8a24a; }
.condition.done .bar_fill { background-color: #78c878; }
#days { margin-top: 8px; }
.day { display: inline-block; width: 13%; margin: 1px; padding: 4px 0; text-align: center; background-color: #2a3250;
  color: #aaaaaa; font-size: 12px; }
.day.lit { color: #ffffff; }
.day.claimed { background-color: #2f5a36; }
.day.today { background-color: #96702a; color: #fff0b0; }
#daily_claim { margin: 8px auto 0 auto; width: 30%; padding: 4px; text-align: center; background-color: #505054; color: #969696; }
#daily_claim.can { background-color: #aa7a1e; color: #ffffff; }
#daily_note { text-align: center; margin-top: 4px; color: #ffd678; }
#daily_footer { text-align: center; margin-top: 6px; font-size: 12px; color: #96afd2; }
</style>
</head>
<body data-model="DailyStreakData">
<div id="daily">
  <div id="daily_close" data-event-click="OnClose()">X</div>
  <div id="daily_title">{{Title}}</div>
  <div id="daily_state" data-class-s0="State == 0">{{StateText}}</div>
  <div class="reward"><span class="reward_label">{{TodayLabel}}</span>: {{TodayReward}}</div>
  <div class="reward"><span class="reward_label">{{NextLabel}}</span>: {{NextReward}}</div>
  <div class="condition" data-for="c : Conditions" data-class-done="c.Done">
    <div>{{c.Text}}: {{c.Value}}</div>
    <div class="bar"><div class="bar_fill" data-style-width="c.Width"></div></div>
  </div>
  <div>{{CycleLabel}} · {{StreakLabel}}: {{StreakText}} · {{DaysLeftText}}</div>
  <div id="days">
    <div class="day" data-for="d : Days" data-class-lit="d.Lit" data-class-claimed="d.State == 1"
      data-class-today="d.State == 2" data-attr-data-tip="d.Tip" data-event-click="OnDay(d.Number)">{{d.Label}}</div>
  </div>
  <div id="daily_claim" data-class-can="CanClaim" data-event-click="OnClaim()">{{ClaimText}}</div>
  <div id="daily_note">{{Note}}</div>
  <div id="daily_footer">{{FooterNote}}</div>
</div>
</body>
</rml>
)rml";
}

// A writer that makes the features file from scratch has to run before this one, or the
// DailyReward line is lost.
void WriteSampleDailyStreakDocument(const std::filesystem::path& root) {
  const std::string text = SampleDailyStreakDocumentText();
  test::WriteTextUnder(root, "Data/UI/DailyStreak.rml", text);
  // The switch joins the features file the character sheet's writer made.
  SetSampleClientFeature(root, "DailyReward", "1");
}

}  // namespace qx::sample
