/*
 * Builds two RmlUi pages, the kill log and the character overview, and writes both into the sample
 * game folder. Each page is a window that starts hidden and appears once its outer box is given
 * the class open; nothing in the markup binds that class, so the code driving the page has to set
 * it. Rows, flags and most texts come from the page's data model. The kill log is one constant
 * string, while the overview is put together around the results of ShownAs.
 */
#include "tools/sample/SamplePvpDocuments.h"

#include <vector>

#include "tools/sample/SampleShownWords.h"
#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The widths leave little slack, so the boxes and cells of a row are written with no white space
// between them. The four total boxes take 4 * (138 + 6) = 576dp, the full width of kl_totals, and
// a space between them would push the last onto a second line. The six cells add up to 22 + 118 +
// 72 + 124 + 70 + 150 = 556 of the list's 576dp. Both tables use the same cell classes in a
// different order, so a changed width has to be checked against both.
std::string SampleKillLogDocumentText() {
  // TabOpp and TabHist each light a tab and show its table, so tab and table can't disagree, but
  // the model has to keep just one of them set: with both, the tables would stand one below the
  // other. BalanceCls, TagCls and ResCls become the whole class attribute, so the balance needs
  // "kl-num win", not "win", to keep its size. The kl-act values are fixed for the controls and
  // come from the model for the rows.
  return R"(<rml>
<head>
<title>KillLog</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; pointer-events: none; }
div { display: block; }
#kl_window { position: absolute; visibility: hidden; box-sizing: border-box; left: 50%; top: 90dp; width: 600dp;
  height: 430dp; margin-left: -300dp; background-color: #0e1420f4; border: 2dp #b83a3a; border-radius: 8dp;
  pointer-events: auto; }
#kl_window.open { visibility: visible; }
#kl_title { position: absolute; left: 16dp; top: 8dp; font-size: 18dp; color: #ff7a6a; }
#kl_sub { position: absolute; left: 16dp; top: 32dp; font-size: 12dp; color: #a8b0c0; }
#kl_close { position: absolute; right: 8dp; top: 8dp; width: 28dp; height: 26dp; text-align: center; font-size: 15dp;
  background-color: #3a2020; border: 1dp #a05050; border-radius: 4dp; }
#kl_close:hover { background-color: #803030; }
#kl_totals { position: absolute; left: 12dp; top: 54dp; width: 576dp; height: 48dp; }
.kl-box { display: inline-block; box-sizing: border-box; width: 138dp; height: 46dp; margin-right: 6dp;
  background-color: #18202e; border-radius: 4dp; text-align: center; }
.kl-num { font-size: 18dp; color: #ffffff; }
.kl-num.win { color: #6ee27a; }
.kl-num.lose { color: #ff6a5a; }
.kl-label { font-size: 11dp; color: #a8b0c0; }
#kl_tabs { position: absolute; left: 12dp; top: 108dp; width: 576dp; height: 26dp; }
.kl-tab { display: inline-block; width: 120dp; height: 24dp; margin-right: 6dp; text-align: center; font-size: 13dp;
  background-color: #18202e; border-radius: 4dp; }
.kl-tab.on { background-color: #b83a3a; color: #ffffff; }
.kl-tab:hover { background-color: #50303a; }
#kl_refresh { position: absolute; right: 0dp; top: 0dp; width: 96dp; }
#dr_list { position: absolute; left: 12dp; top: 140dp; width: 576dp; height: 236dp; overflow: auto; }
.kl-head { min-height: 20dp; font-size: 10dp; color: #f0c860; }
.row { min-height: 24dp; font-size: 11dp; background-color: #141c28; margin-bottom: 2dp; }
.row:hover { background-color: #2a3448; }
/* A cell takes the lines its text needs: a long map name goes on under itself. */
.c { display: inline-block; min-height: 22dp; padding-top: 3dp; }
.n { width: 22dp; color: #7a8498; }
.nm { width: 118dp; color: #ffffff; }
.gd { width: 72dp; }
.mp { width: 124dp; }
.dk { width: 70dp; }
.dt { width: 150dp; color: #a8b0c0; }
.res-win { color: #6ee27a; }
.res-lose { color: #ff6a5a; }
.tag { display: inline-block; margin-left: 4dp; font-size: 10dp; color: #f0c860; }
#kl_state { position: absolute; left: 12dp; top: 220dp; width: 576dp; text-align: center; font-size: 13dp; color: #f0c860; }
#kl_foot { position: absolute; left: 12dp; bottom: 10dp; width: 500dp; font-size: 11dp; color: #7a8498; }
#kl_arrows { position: absolute; right: 12dp; bottom: 6dp; width: 60dp; height: 22dp; }
.kl-arrow { display: inline-block; width: 26dp; height: 20dp; text-align: center; background-color: #18202e; }
</style>
</head>
<body data-model="KillLogData">
<div id="kl_window">
  <div id="kl_title">{{Title}}</div>
  <div id="kl_sub">{{Sub}}</div>
  <div id="kl_close" kl-act="close">X</div>
  <div id="kl_totals">
    <div class="kl-box"><div class="kl-num">{{Kills}}</div><div class="kl-label">{{KillsText}}</div></div><div class="kl-box"><div class="kl-num">{{Deaths}}</div><div class="kl-label">{{DeathsText}}</div></div><div class="kl-box"><div data-attr-class="BalanceCls">{{Balance}}</div><div class="kl-label">{{BalanceText}}</div></div><div class="kl-box"><div class="kl-num">{{Rivals}}</div><div class="kl-label">{{RivalsText}}</div></div>
  </div>
  <div id="kl_tabs">
    <div class="kl-tab" kl-act="tab-opp" data-class-on="TabOpp">{{TabOppText}}</div><div class="kl-tab" kl-act="tab-hist" data-class-on="TabHist">{{TabHistText}}</div>
    <div class="kl-tab" id="kl_refresh" kl-act="refresh">{{RefreshText}}</div>
  </div>
  <div id="dr_list">
    <div data-if="TabOpp">
      <div class="kl-head"><div class="c n">#</div><div class="c nm">{{HName}}</div><div class="c gd">{{HGuild}}</div><div class="c mp">{{HLocal}}</div><div class="c dk">{{HDeathKill}}</div><div class="c dt">{{HDate}}</div></div>
      <div class="row" data-for="o : Opp" data-attr-kl-act="o.Act"><div class="c n">{{o.N}}</div><div class="c nm">{{o.Name}} <span data-attr-class="o.TagCls">{{o.Tag}}</span></div><div class="c gd">{{o.Guild}}</div><div class="c mp">{{o.Map}}</div><div class="c dk">{{o.DK}}</div><div class="c dt">{{o.Date}}</div></div>
    </div>
    <div data-if="TabHist">
      <div class="kl-head"><div class="c n">#</div><div class="c dk">{{HResult}}</div><div class="c nm">{{HPlayer}}</div><div class="c gd">{{HGuild}}</div><div class="c mp">{{HLocal}}</div><div class="c dt">{{HDate}}</div></div>
      <div class="row" data-for="h : Hist" data-attr-kl-act="h.Act"><div class="c n">{{h.N}}</div><div class="c dk"><span data-attr-class="h.ResCls">{{h.Res}}</span></div><div class="c nm">{{h.Name}} <span data-attr-class="h.TagCls">{{h.Tag}}</span></div><div class="c gd">{{h.Guild}}</div><div class="c mp">{{h.Map}}</div><div class="c dt">{{h.Date}}</div></div>
    </div>
  </div>
  <div id="kl_state">{{StateText}}</div>
  <div id="kl_foot">{{Foot}}</div>
  <div id="kl_arrows"><div class="kl-arrow" kl-act="up">^</div> <div class="kl-arrow" kl-act="down">v</div></div>
</div>
</body>
</rml>
)";
}

// Loading, Missing and Found must exclude one another, since the state text at 80dp and the stats
// at 72dp share the same place. Five stat rows end at 72 + 5 * 18 = 162dp, above the doll at
// 170dp; a sixth would reach 180dp and run into it. An extra takes 22 + 4 = 26dp, so ten fit into
// the 280dp line. The two close boxes carry no action attribute, so their ids are what marks them.
std::string SampleOverviewDocumentText() {
  // The raw string is closed and reopened around each ShownAs call, whose result becomes part of
  // the markup. The second call names s.Label, where s is the loop variable of Stats, so its
  // result has to stay inside the element with that data-for. slot.Style becomes the slot's style
  // attribute and must bring its place and size, as the slot class sets neither. data-class-has
  // keeps the slot class and adds has beside it.
  return R"(<rml>
<head>
<title>Overview</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; pointer-events: none; }
div { display: block; }
#ov_window { position: absolute; visibility: hidden; box-sizing: border-box; right: 12dp; top: 90dp; width: 320dp;
  height: 470dp; background-color: #0e1828f4; border: 2dp #c8a24a; border-radius: 8dp;
  pointer-events: auto; }
#ov_window.open { visibility: visible; }
#ov_title { position: absolute; left: 14dp; top: 8dp; font-size: 12dp; color: #a8b0c0; }
#ov_name { position: absolute; left: 14dp; top: 24dp; font-size: 18dp; color: #f0c860; }
#ov_class { position: absolute; left: 14dp; top: 48dp; font-size: 13dp; color: #c8ff64; }
#ov_close { position: absolute; right: 8dp; top: 8dp; width: 28dp; height: 26dp; text-align: center; font-size: 15dp;
  background-color: #3a2020; border: 1dp #a05050; border-radius: 4dp; }
#ov_close:hover { background-color: #803030; }
#ov_state { position: absolute; left: 14dp; top: 80dp; width: 290dp; font-size: 13dp; color: #f0c860; }
#ov_stats { position: absolute; left: 14dp; top: 72dp; width: 290dp; }
.st { position: relative; height: 18dp; font-size: 12dp; }
.st .v { position: absolute; right: 0dp; top: 0dp; color: #ffffff; }
#ov_doll { position: absolute; left: 20dp; top: 170dp; width: 280dp; height: 246dp; }
.slot { position: absolute; box-sizing: border-box; background-color: #16202e; border: 1dp #3a4a60; border-radius: 3dp; }
.slot.has { background-color: #2a3a22; border: 1dp #8ac860; }
.slot:hover { border: 1dp #ffd25a; }
.slot .lv { position: absolute; right: 2dp; bottom: 1dp; font-size: 10dp; color: #ffffff; }
#ov_extras { position: absolute; left: 20dp; top: 420dp; width: 280dp; height: 24dp; }
.extra { display: inline-block; width: 22dp; height: 22dp; margin-right: 4dp; background-color: #2a3a22; }
#ov_close2 { position: absolute; left: 110dp; bottom: 6dp; width: 100dp; height: 20dp; text-align: center;
  font-size: 12dp; background-color: #3a2020; border-radius: 4dp; }
</style>
</head>
<body data-model="OverviewData">
<div id="ov_window">
  <div id="ov_title">)" + ShownAs("Title", {{"Overview", "Visão geral"}}) + R"(</div>
  <div id="ov_name">{{Name}}</div>
  <div id="ov_class">{{ClassText}}</div>
  <div id="ov_close">X</div>
  <div id="ov_state"><div data-if="Loading">{{LoadingText}}</div><div data-if="Missing">{{MissingText}}</div></div>
  <div id="ov_stats" data-if="Found"><div class="st" data-for="s : Stats">)" + ShownAs("s.Label", {{"Level", "Nível"}, {"Master Level", "Nível Master"}}) + R"(<div class="v">{{s.Value}}</div></div></div>
  <div id="ov_doll">
    <div class="slot" data-for="slot : Slots" data-attr-style="slot.Style" data-class-has="slot.Has"
      data-attr-ov-slot="slot.Slot"><div class="lv" data-if="slot.Has">+{{slot.Level}}</div></div>
  </div>
  <div id="ov_extras" data-if="HasExtras"><div class="extra" data-for="x : Extras" data-attr-ov-slot="x.Slot"></div></div>
  <div id="ov_close2">{{CloseText}}</div>
</div>
</body>
</rml>
)";
}

void WriteSamplePvpDocuments(const std::filesystem::path& root) {
  // WriteFileUnder is given bytes here, not text. The copy makes one byte of each char, with no
  // closing zero and no change of encoding, so "open" would become four bytes and accented letters
  // pass through as they are.
  const auto bytes = [](const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); };
  test::WriteFileUnder(root, "Data/UI/KillLog.rml", bytes(SampleKillLogDocumentText()));
  test::WriteFileUnder(root, "Data/UI/Overview.rml", bytes(SampleOverviewDocumentText()));
}

}  // namespace qx::sample
