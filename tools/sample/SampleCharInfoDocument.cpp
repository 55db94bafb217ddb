/*
 * Supplies two constant documents, a character sheet and a window of advanced statistics, and
 * writes both into a sample folder. Each carries its styles inline and links no sheet, so each
 * works without the other and without the base sheets. They differ in how they take input: the
 * character sheet only displays its model, while the statistics window takes the pointer and
 * raises events. Neither fixes the place or size of its outer boxes, which has to come from the
 * code that shows them.
 */
#include "tools/sample/SampleCharInfoDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The styles give #ci_root no position or size, and nearly everything inside is a percentage of
// it, so it has to be placed before the layout means anything. TitleTop and SubTop come from the
// model and need to be full lengths with a unit. Each entry of Stats picks its slot through K: 0
// to 4 select one of the five tops, another value gets none, and two entries with the same K would
// lie on top of each other.
std::string SampleCharInfoDocumentText() {
  // Boxes are positioned absolutely and do not push each other down, so their lines have to fit
  // the gap. At one pixel a unit, boxes 0 and 1 stand 55 apart: the 21px header and two 13px lines
  // take 47, and with the 11px lines of the small-screen rule three take 54. When HasPoints is
  // false the points row is dropped and the guild moves up to the fourth row. The × signs are not
  // ASCII, and RmlUi reads UTF-8, so this source must stay in that encoding.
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
#ci_head { position: absolute; left: 6%; top: 9.5%; width: 88%; height: 18%; font-size: 0.9em; background-color: #000000b0; }
/* Five rows of a fifth each, every pair a label and its value on one line:
   the header holds them all at the smallest font the sheet is read in. The
   sheet's "Advanced" button covers the right third of the last row, so that
   row holds the guild alone, whose name takes the row's whole left part. */
.hv { display: block; height: 20%; line-height: 1.1; padding-left: 4%; white-space: nowrap; }
.hv .c { display: inline-block; }
.hv .c.a { min-width: 42%; padding-right: 0.5em; }
.hv .l { display: inline; padding-right: 0.3em; color: #e6d23c; }
.hv .v { display: inline; color: #ffffff; }
/* The boxes, their "+" and the bottom buttons stand where the sheet's own
   buttons take the clicks: the sheet is 190 x 429 units, box i's header
   170 x 21 at (11, 120 / 175 / 240 / 295 / 350). */
.box { position: absolute; left: 5.79%; width: 89.47%; }
.box.k0 { top: 27.97%; }
.box.k1 { top: 40.79%; }
.box.k2 { top: 55.94%; }
.box.k3 { top: 68.76%; }
.box.k4 { top: 81.59%; }
.box .bh { display: block; position: relative; height: 21px; line-height: 21px; padding-left: 3%; background-color: #2a3448; }
.box .bn { display: inline-block; width: 60%; font-weight: bold; white-space: nowrap; }
.box .bv { display: inline-block; color: #ffffff; }
.box .plus { position: absolute; left: 87.6%; top: 2px; width: 9.4%; height: 15px; line-height: 14px; text-align: center;
  font-weight: bold; color: #ffe08a; background-color: #5a4010; border: 1px #e6b950; }
/* One 13-unit row per detail line, as the sheet counts them: a line longer
   than the box is cut at its edge, never spilt over the next box. */
.box .ln { display: block; height: 13px; line-height: 13px; padding-left: 5.3%; font-size: 0.82em; white-space: nowrap;
  overflow: hidden; }
/* On a small screen the sheet's font is larger than its rhythm. The detail
   lines take the fine print face, which the interface's smallest size does
   not enlarge, so three lines keep to the 13-unit rows between two boxes; a
   line still wider than the box wraps onto a second row. */
body.readable356 .box .ln { white-space: normal; height: auto; line-height: 11px; padding-left: 3%; font-size: 0.8em;
  font-family: Corvane Fine; }
/* Each bottom button is named by its hover label; the caption is its sign. */
.btn { position: absolute; top: 91.38%; width: 18.95%; height: 6.76%; line-height: 26px; text-align: center;
  font-weight: bold; color: #ffe08a; background-color: #2c2010; border: 1px #c8a24a; white-space: nowrap; }
#ci_close_btn { left: 6.84%; }
#ci_quest_btn { left: 26.32%; }
#ci_pet_btn { left: 45.79%; }
#ci_master_btn { left: 65.26%; }
#ci_cross { position: absolute; left: 88.95%; top: 1.63%; width: 6.84%; height: 2.8%; line-height: 11px; text-align: center;
  color: #ffe08a; background-color: #3a2020; }
</style>
</head>
<body data-model="CharInfoData">
<div id="ci_root">
  <div id="ci_name" data-style-top="TitleTop" data-style-color="NameColor">{{Name}}</div>
  <div id="ci_sub" data-style-top="SubTop">{{Sub}}</div>
  <div id="ci_head">
    <div class="hv"><div class="c a"><div class="l">{{LvLabel}}</div><div class="v">{{Level}}</div></div><div class="c"><div class="l">{{MlLabel}}</div><div class="v">{{MLevel}}</div></div></div>
    <div class="hv"><div class="c a"><div class="l">{{RsLabel}}</div><div class="v">{{Reset}} / {{GReset}}</div></div><div class="c"><div class="l">PK:</div><div class="v">{{Pk}}</div></div></div>
    <div class="hv"><div class="l">Gear Score</div><div class="v">{{Gear}}</div></div>
    <div class="hv pts" data-if="HasPoints"><div class="l">{{PtsLabel}}</div><div class="v">{{Points}}</div></div>
    <div class="hv"><div class="l">Guild:</div><div class="v">{{Guild}}</div></div>
  </div>
  <div id="ci_cross">×</div>
  <div class="box" data-for="s : Stats" data-class-k0="s.K == 0" data-class-k1="s.K == 1" data-class-k2="s.K == 2"
    data-class-k3="s.K == 3" data-class-k4="s.K == 4">
    <div class="bh"><div class="bn" data-style-color="s.Color">{{s.Name}}</div><div class="bv">{{s.Value}}</div>
      <div class="plus" data-if="HasPoints">+</div></div>
    <div class="ln" data-for="l : s.Lines" data-style-color="l.Color">{{l.T}}</div>
  </div>
  <div id="ci_close_btn" class="btn">×</div>
  <div id="ci_quest_btn" class="btn">!</div>
  <div id="ci_pet_btn" class="btn">Pet</div>
  <div id="ci_master_btn" class="btn" data-if="Master">M</div>
</div>
</body>
</rml>
)rml";
}

// Two switches control what is seen. The class "open" on the body, set from outside, shows the
// document with its button; the model's Open then adds "shown" to the window. Because both use
// visibility and not display, hidden parts keep their layout. The button lies outside the window,
// so it can still toggle the window while that is closed. Like the character sheet, the button and
// the window get no place from the styles and have to be positioned by the code that shows them.
std::string SampleAdvancedStatsDocumentText() {
  // The list's basis of 0 makes its height the space left over and not that of its rows, which is
  // what makes it scroll. In a window 400px high inside its borders the body has 308px; with 60px
  // of account lines and the 4px margin, the list gets 244px. Each row carries its hint in the
  // attribute "data-tip", but no binding here moves it to #adv_tip: that text, and taking off the
  // class "empty" that greys it, are left to code outside the document.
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
/* The account's lines, then the rows' list in what they leave down to 84 %: however tall the account's lines
   stand, the list starts under them, so a row it scrolls part away shows cut at the list's own top. */
#adv_body { position: absolute; left: 6%; top: 7%; width: 88%; height: 77%; display: flex; flex-direction: column; }
#adv_account { flex-shrink: 0; background-color: #000000b0; color: #6496ff; }
.acc .v { display: inline-block; margin-left: 4px; }
.acc.good .v { color: #6ee27a; }
.acc.warn .v { color: #ff9a6a; }
/* A wheel step moves the list by whole rows, its end too: its top row shows whole. */
#adv_rows { flex-grow: 1; flex-shrink: 1; flex-basis: 0px; min-height: 0px; margin-top: 4px; overflow-y: auto;
  scroll-snap-type: y; }
.row { display: flex; flex-wrap: wrap; min-height: 1.4em; padding-left: 3%; padding-right: 3%; color: #d7d7d7; }
.row.head { background-color: #46320fe6; color: #ffd782; font-weight: bold; margin-top: 4px; }
.row.note { color: #828282; }
.row .n { flex-shrink: 1; }
/* The value takes what the name leaves of its line, or a line of its own
   below a name too long to share one, and keeps to the right either way. */
.row .v { flex-grow: 1; padding-left: 6px; text-align: right; white-space: nowrap; color: #21c21c; }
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
  <div id="adv_body">
    <div id="adv_account"><div class="acc" data-for="a : Account" data-class-good="a.Good" data-class-warn="a.Warn">{{a.Label}}:<div class="v">{{a.Value}}</div></div></div>
    <div id="adv_rows">
      <div class="row" data-for="r : Rows" data-class-head="r.Head" data-class-note="r.Note" data-class-zero="r.Zero"
        data-attr-data-tip="r.Tip"><div class="n">{{r.Name}}</div><div class="v">{{r.Value}}</div></div>
    </div>
  </div>
  <div id="adv_loading" data-if="Loading">{{LoadingText}}</div>
  <div id="adv_tip" class="empty"></div>
</div>
</body>
</rml>
)rml";
}

// Writes the two documents side by side. The order is free, since neither refers to the other, and
// no style sheet has to be written with them.
void WriteSampleCharInfoDocument(const std::filesystem::path& root) {
  const std::string text = SampleCharInfoDocumentText();
  test::WriteTextUnder(root, "Data/UI/CharInfo.rml", text);
  const std::string advanced = SampleAdvancedStatsDocumentText();
  test::WriteTextUnder(root, "Data/UI/AdvancedStats.rml", advanced);
}

}  // namespace qx::sample
