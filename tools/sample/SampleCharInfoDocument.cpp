#include "tools/sample/SampleCharInfoDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

std::string SampleCharInfoDocumentText() {
  return R"rml(<rml>
<head>
<title>CharInfo</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; font-size: 12px; color: #e8e0c8;
  pointer-events: none; }
div { display: block; }
#ci_root { position: absolute; box-sizing: border-box; background-color: #0c1420f0; border: 2px #c8a24a;
  border-radius: 6px; }
#ci_name { position: absolute; left: 0px; width: 100%; text-align: center; font-weight: bold; }
#ci_sub { position: absolute; left: 0px; width: 100%; text-align: center; color: #ffffff; }
#ci_head { position: absolute; left: 6%; top: 10%; width: 88%; height: 18%; font-size: 0.9em; background-color: #000000b0; }
.hv { display: block; height: 16%; padding-left: 4%; }
.hv .l { display: inline-block; width: 58%; white-space: nowrap; color: #e6d23c; }
.hv .v { display: inline-block; color: #ffffff; }
#ci_stats { position: absolute; left: 6%; top: 30%; width: 88%; }
.box { display: block; margin-bottom: 4%; }
.box .bh { display: block; height: 1.5em; padding-left: 3%; background-color: #2a3448; }
.box .bn { display: inline-block; width: 60%; font-weight: bold; }
.box .bv { display: inline-block; color: #ffffff; }
.box .ln { display: block; padding-left: 5%; font-size: 0.9em; }
</style>
</head>
<body data-model="CharInfoData">
<div id="ci_root">
  <div id="ci_name" data-style-top="TitleTop" data-style-color="NameColor">{{Name}}</div>
  <div id="ci_sub" data-style-top="SubTop">{{Sub}}</div>
  <div id="ci_head">
    <div class="hv"><div class="l">{{LvLabel}}</div><div class="v">{{Level}}</div></div>
    <div class="hv"><div class="l">{{MlLabel}}</div><div class="v">{{MLevel}}</div></div>
    <div class="hv"><div class="l">{{RsLabel}}</div><div class="v">{{Reset}} / {{GReset}}</div></div>
    <div class="hv"><div class="l">Gear Score</div><div class="v">{{Gear}}</div></div>
    <div class="hv"><div class="l">PK / Guild</div><div class="v">{{Pk}} / {{Guild}}</div></div>
    <div class="hv" data-if="HasPoints"><div class="l">{{PtsLabel}}</div><div class="v">{{Points}}</div></div>
  </div>
  <div id="ci_stats">
    <div class="box" data-for="s : Stats">
      <div class="bh"><div class="bn" data-style-color="s.Color">{{s.Name}}</div><div class="bv">{{s.Value}}</div></div>
      <div class="ln" data-for="l : s.Lines" data-style-color="l.Color">{{l.T}}</div>
    </div>
  </div>
</div>
</body>
</rml>
)rml";
}

std::string SampleAdvancedStatsDocumentText() {
  return R"rml(<rml>
<head>
<title>AdvancedStats</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; font-size: 11px; color: #e8e0c8;
  pointer-events: none; visibility: hidden; }
body.open { visibility: visible; }
div { display: block; }
#adv_btn { position: absolute; text-align: center; color: #ffde82; background-color: #4e3810f0; border: 1px #e6b950;
  pointer-events: auto; }
#adv_btn:hover { background-color: #78561af0; color: #fff0aa; }
#adv_window { position: absolute; visibility: hidden; box-sizing: border-box; background-color: #0c1420f4;
  border: 2px #c8a24a; border-radius: 6px; pointer-events: auto; }
#adv_window.shown { visibility: visible; }
#adv_title { position: absolute; left: 0px; top: 1%; width: 100%; text-align: center; font-weight: bold; }
#adv_close { position: absolute; right: 4%; top: 1%; width: 8%; text-align: center; background-color: #3a2020; }
#adv_account { position: absolute; left: 6%; top: 7%; width: 88%; background-color: #000000b0; color: #6496ff; }
.acc .v { display: inline-block; margin-left: 4px; }
.acc.good .v { color: #6ee27a; }
.acc.warn .v { color: #ff9a6a; }
#adv_rows { position: absolute; left: 6%; top: 22%; width: 88%; height: 62%; overflow-y: auto; }
.row { position: relative; height: 1.4em; padding-left: 3%; color: #d7d7d7; }
.row.head { background-color: #46320fe6; color: #ffd782; font-weight: bold; margin-top: 4px; }
.row.note { color: #828282; }
.row .v { position: absolute; right: 3%; top: 0px; color: #21c21c; }
.row.zero .v { color: #777777; }
.row:hover { background-color: #ffdc8c28; }
#adv_tip { position: absolute; left: 6%; top: 86%; width: 88%; color: #ffffff; }
#adv_tip.empty { color: #8a8a8a; }
#adv_loading { position: absolute; left: 0px; top: 45%; width: 100%; text-align: center; color: #aaaaaa; }
</style>
</head>
<body data-model="AdvancedStatsData">
<div id="adv_btn" adv-act="toggle" data-event-click="OnToggle()">{{BtnText}}</div>
<div id="adv_window" data-class-shown="Open">
  <div id="adv_title">{{Title}}</div>
  <div id="adv_close" adv-act="close" data-event-click="OnClose()">X</div>
  <div id="adv_account"><div class="acc" data-for="a : Account" data-class-good="a.Good" data-class-warn="a.Warn">{{a.Label}}:<div class="v">{{a.Value}}</div></div></div>
  <div id="adv_loading" data-if="Loading">{{LoadingText}}</div>
  <div id="adv_rows">
    <div class="row" data-for="r : Rows" data-class-head="r.Head" data-class-note="r.Note" data-class-zero="r.Zero"
      data-attr-data-tip="r.Tip">{{r.Name}}<div class="v">{{r.Value}}</div></div>
  </div>
  <div id="adv_tip" class="empty"></div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleCharInfoDocument(const std::filesystem::path& root) {
  const std::string text = SampleCharInfoDocumentText();
  test::WriteTextUnder(root, "Data/UI/CharInfo.rml", text);
  const std::string advanced = SampleAdvancedStatsDocumentText();
  test::WriteTextUnder(root, "Data/UI/AdvancedStats.rml", advanced);
}

}  // namespace qx::sample
