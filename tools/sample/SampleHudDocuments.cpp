/*
 * Builds three HUD documents as RML strings, the solstice menu, the quest tracker and the skill
 * panel, and writes them under Data/UI. The texts hold layout and data bindings only; captions,
 * rows and states come from the data model each body names. The solstice menu's sizes are spliced
 * in from shared constants, and SolsticeMenuTileCentre repeats the same layout as arithmetic, so a
 * caller can find a tile on screen without loading the document. The two must therefore change
 * together.
 */
#include "tools/sample/SampleHudDocuments.h"

#include <utility>
#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The body ignores the pointer and the panel takes it back, so only the panel catches clicks. A
// tile reports item.Index through Select, not its place in the list. The icon's whole class
// attribute comes from item.Icon, so the .smn-icon rule applies only when that value contains the
// class.
std::string SampleSolsticeMenuDocumentText() {
  // The rml delimiter is needed because the markup contains a parenthesis followed by a quote, as
  // in Select(item.Index), which would end a plain raw string. The item box is exactly four
  // tile-and-gap steps wide, so a fifth tile wraps to the next row. Each tile has its gap on the
  // right and below only, so the first one starts at the box's corner.
  return R"rml(<rml>
<head>
<title>SolsticeMenu</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; pointer-events: none; }
div { display: block; }
/* The tiles: see kSolsticeTileWidth. */
#smn_panel { position: absolute; left: 50%; top: 50%; box-sizing: border-box; width: )rml" +
         std::to_string(kSolsticeMenuWidth) + "dp; height: " + std::to_string(kSolsticeMenuHeight) +
         "dp;\n  margin-left: -" + std::to_string(kSolsticeMenuWidth / 2) + "dp; margin-top: -" +
         std::to_string(kSolsticeMenuHeight / 2) + R"rml(dp; background-color: #161e2ef2; border: 2dp #c8a24a; border-radius: 8dp;
  pointer-events: auto; }
#smn_title { position: absolute; left: 0dp; top: 6dp; width: 100%; text-align: center; font-size: 17dp; color: #f0c860; }
#smn_items { position: absolute; left: 10dp; top: 34dp; width: )rml" +
         std::to_string(4 * (kSolsticeTileWidth + kSolsticeTileGap)) + R"rml(dp; height: 300dp;
  /* No strut under the tiles: a row is a tile and its gap, as the close button's place counts. */
  line-height: 0; }
.smn-item { display: inline-block; position: relative; box-sizing: border-box; width: )rml" +
         std::to_string(kSolsticeTileWidth) + "dp; height: " + std::to_string(kSolsticeTileHeight) +
         "dp;\n  margin: 0dp " + std::to_string(kSolsticeTileGap) + "dp " + std::to_string(kSolsticeTileGap) +
         R"rml(dp 0dp; background-color: #1e2a40; border: 1dp #3a4a60; border-radius: 4dp;
  line-height: 1.2; }
.smn-item:hover { background-color: #34466a; border: 1dp #ffd25a; }
.smn-icon { position: absolute; left: 50%; margin-left: -11dp; top: 4dp; width: 22dp; height: 22dp; background-color: #4682e6;
  border-radius: 4dp; }
.smn-label { position: absolute; left: 0dp; top: 30dp; width: 100%; text-align: center; font-size: 11dp;
  white-space: nowrap; }
.smn-key { position: absolute; right: 3dp; top: 2dp; font-size: 10dp; color: #ffd278; }
.smn-badge { position: absolute; left: 4dp; top: 4dp; width: 8dp; height: 8dp; border-radius: 4dp;
  background-color: #ff5a3c; }
#smn_close { position: absolute; left: 50%; margin-left: -90dp; top: 342dp; width: 180dp; height: 28dp; text-align: center;
  font-size: 13dp; color: #0b1424; background-color: #f0c860; border-radius: 5dp; }
#smn_close:hover { background-color: #ffe080; }
#smn_close .caption { margin-top: 6dp; }
</style>
</head>
<body data-model="solstice_menu">
<div id="smn_panel">
  <div id="smn_title">{{Title}}</div>
  <div id="smn_items">
    <div class="smn-item" data-for="item : Items" data-event-click="Select(item.Index)">
      <div data-attr-class="item.Icon"></div>
      <div class="smn-badge" data-if="item.Notice"></div>
      <div class="smn-key">{{item.Shortcut}}</div>
      <div class="smn-label">{{item.Label}}</div>
    </div>
  </div>
  <div id="smn_close" data-event-click="Dismiss()"><div class="caption">{{Close}}</div></div>
</div>
</body>
</rml>
)rml";
}

// Gives a tile's centre in context pixels, counting tiles from 0 in list order, four to a row. The
// panel is centred on the context, so only the offset from that centre is scaled by dp. The index
// is not checked against the number of tiles.
void SolsticeMenuTileCentre(int index, double contextWidth, double contextHeight, double dp, double& x, double& y) {
  const int step = kSolsticeTileWidth + kSolsticeTileGap, rowStep = kSolsticeTileHeight + kSolsticeTileGap;
  // The 2 is the panel's border, since absolute children are placed from inside it, and the 10 is
  // the left of #smn_items. Index 5 gives 5 % 4 = 1, so one step to the right of the first column,
  // plus half a tile to reach the centre.
  x = contextWidth / 2.0 + (-kSolsticeMenuWidth / 2 + 2 + 10 + (index % 4) * step + kSolsticeTileWidth / 2) * dp;
  // The same sum downwards, with 34 for the top of #smn_items. Index 5 gives 5 / 4 = 1 in whole
  // numbers, the second row; indices 0 to 3 stay in the first.
  y = contextHeight / 2.0 + (-kSolsticeMenuHeight / 2 + 2 + 34 + (index / 4) * rowStep + kSolsticeTileHeight / 2) * dp;
}

// Each row's T picks its look and its content: 'qh', 'q' and 'o' have their own parts, while 'r'
// and 'e' share the ready line and differ in colour. Nothing here takes the pointer, so the
// highlights follow Hot and TabHot from the model instead of :hover.
std::string SampleQuestTrackerDocumentText() {
  // Rows are placed absolutely and do not push one another, so their stacking rests on Top and H,
  // which must carry their own units because none is added here. The data-if wrappers stay
  // unpositioned so that their parts are measured against the row. In the 200px panel a 'qh' row's
  // check box ends at 12px, its caption runs from 14px to 188px and its toggle starts at 191px.
  return R"rml(<rml>
<head>
<title>QuestTracker</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: "Arial Unicode MS"; font-size: 12px;
  color: #e1e1e6; pointer-events: none; }
div { display: block; }
#qt_panel { position: absolute; left: 0px; top: 30px; width: 200px; background-color: #000000c8; }
.row { position: absolute; left: 0px; width: 100%; white-space: nowrap; overflow: hidden; }
/* The rows stand closer than a line of the body's font: a row's line runs
   into the next row's place, so every row's text is drawn over all the rows'
   backgrounds, and the next row's back leaves its descenders whole. */
.check, .head, .tog, .bar, .qline, .line, .ready { z-index: 1; }
.qh { background-color: #0000008c; }
.q { background-color: #000000b8; }
.q.hot { background-color: #000000d9; }
.o { left: 4%; width: 96%; background-color: #212126e6; color: #5ac882; }
.o.done { color: #78eb6e; }
.r { color: #78eb6e; font-weight: bold; }
.e { color: #aaaaaf; }
.check { position: absolute; left: 1.5%; top: 2px; width: 9px; height: 9px; box-sizing: border-box;
  border: 1px #598cff; background-color: #0d1729f2; }
.check.hot { border: 1px #8cbfff; }
.tick { position: absolute; left: 1px; top: 1px; width: 5px; height: 5px; background-color: #78eb6e; }
.head { position: absolute; left: 7%; width: 87%; }
.tog { position: absolute; left: 95.5%; top: 1px; width: 4%; height: 12px; box-sizing: border-box; border: 1px #6a7fa8;
  background-color: #161e2ef2; line-height: 10px; text-align: center; font-weight: bold; color: #c8d2e6; }
.bar { position: absolute; left: 0px; top: 1px; width: 2px; height: 11px; }
/* The title line: the title takes what the done badge leaves it, and the
   badge keeps its text whole 4 px after it (3 px of padding and its frame on
   each side), the room the client cuts the title to. */
.qline { position: absolute; left: 3%; top: 0px; width: 96%; height: 100%; display: flex; align-items: center; }
.title { flex: 1 1 0px; min-width: 0px; overflow: hidden; font-weight: bold; }
.seal { flex: none; margin-left: 4px; padding: 0px 3px; border: 1px #73e566; color: #73e666; line-height: 1; }
.line { position: absolute; left: 3%; width: 94%; display: flex; }
.text { flex-grow: 1; flex-shrink: 1; flex-basis: 0px; }
.progress { flex-grow: 0; flex-shrink: 0; margin-left: 8px; color: #e1e1e1; }
.o.done .progress { color: #78eb6e; }
.ready { position: absolute; left: 3%; }
#qt_tab { position: absolute; left: 0px; top: 30px; width: 12px; height: 14px; box-sizing: border-box;
  border: 1px #c8a24a; background-color: #161e2ef2; color: #f0c860; text-align: center; font-weight: bold; }
#qt_tab.hot { background-color: #34466a; }
#qt_tab.shut { color: #ffd278; }
</style>
</head>
<body data-model="QuestTrackerData">
<div id="qt_panel">
  <div class="row" data-for="row : Rows" data-style-top="row.Top" data-style-height="row.H" data-style-line-height="row.H"
       data-class-qh="row.T == 'qh'" data-class-q="row.T == 'q'" data-class-o="row.T == 'o'"
       data-class-r="row.T == 'r'" data-class-e="row.T == 'e'" data-class-hot="row.Hot" data-class-done="row.Done">
    <div data-if="row.T == 'qh'">
      <div class="check" data-class-hot="row.Hot"><div class="tick" data-if="row.On"></div></div>
      <div class="head">{{row.A}}</div>
      <div class="tog">{{row.Tog}}</div>
    </div>
    <div data-if="row.T == 'q'">
      <div class="bar" data-style-background-color="row.Col"></div>
      <div class="qline">
        <div class="title" data-style-color="row.Col">{{row.A}}</div>
        <div class="seal" data-if="row.Done">{{row.Seal}}</div>
      </div>
    </div>
    <div class="line" data-if="row.T == 'o'">
      <div class="text">{{row.A}}</div>
      <div class="progress">{{row.B}}</div>
    </div>
    <div class="ready" data-if="row.T == 'r' || row.T == 'e'">{{row.A}}</div>
  </div>
</div>
<div id="qt_tab" data-class-hot="TabHot" data-class-shut="Shut">{{Tab}}</div>
</body>
</rml>
)rml";
}

// Cells and the close button bind no click event; they carry a skill attribute, the skill's Index
// or "close", by which a listener can tell them apart.
std::string SampleSkillPanelDocumentText() {
  // The 684dp width includes two 2dp borders, which leaves the 680dp the grid fills, and the
  // negative margins are half the panel's size. Left and Top are plain numbers that get 'dp' added
  // here; a 60dp cell stays inside the grid up to Left 620 and Top 210. For a cell both unusable
  // and locked the later locked rule wins, so its icon is drawn at 0.3, not 0.45.
  return R"rml(<rml>
<head>
<title>SkillPanel</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; pointer-events: none; }
div { display: block; }
#sp_panel { position: absolute; left: 50%; top: 40%; box-sizing: border-box; width: 684dp; height: 340dp;
  margin-left: -342dp; margin-top: -170dp; background-color: #0d1220f2; border: 2dp #c8a24a; border-radius: 8dp;
  pointer-events: auto; }
#sp_title { position: absolute; left: 0dp; top: 6dp; width: 100%; text-align: center; font-size: 17dp; color: #f0c860; }
#skill_panel_close { position: absolute; right: 8dp; top: 6dp; width: 20dp; height: 20dp; text-align: center;
  font-size: 14dp; color: #0b1424; background-color: #f0c860; border-radius: 4dp; }
#skill_panel_close:hover { background-color: #ffe080; }
#sp_grid { position: absolute; left: 0dp; top: 34dp; width: 680dp; height: 270dp; }
.sp-cell { position: absolute; box-sizing: border-box; width: 60dp; height: 60dp; background-color: #05080d;
  border: 1dp #4d6180; border-radius: 4dp; }
.sp-cell:hover { border: 1dp #8cbfff; }
.sp-cell.selected { border: 2dp #f2b840; }
.sp-cell.unusable .sp-icon { opacity: 0.45; }
.sp-cell.locked { background-color: #141414; }
.sp-cell.locked .sp-icon { opacity: 0.3; }
.sp-icon { position: absolute; left: 8dp; top: 4dp; width: 42dp; height: 50dp; }
.sp-key { position: absolute; right: 3dp; bottom: 2dp; font-size: 11dp; color: #ffd278; }
#sp_hint { position: absolute; left: 0dp; top: 310dp; width: 100%; text-align: center; font-size: 12dp;
  color: #a0a0b4; }
</style>
</head>
<body data-model="SkillPanelData">
<div id="sp_panel">
  <div id="sp_title">{{Title}}</div>
  <div id="skill_panel_close" skill="close">x</div>
  <div id="sp_grid">
    <div class="sp-cell" data-for="s : SkillList" data-style-left="s.Left + 'dp'" data-style-top="s.Top + 'dp'"
         data-attr-skill="s.Index" data-class-selected="s.Selected == 1" data-class-locked="s.Locked == 1"
         data-class-unusable="s.State == 0">
      <skill-icon class="sp-icon" data-attr-src="s.Src"></skill-icon>
      <div class="sp-key" data-if="s.HasKey == 1">{{s.Number}}</div>
    </div>
  </div>
  <div id="sp_hint">{{Hint}}</div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleHudDocuments(const std::filesystem::path& root) {
  // All three texts are built before the first one is written. The pairs own their strings, so the
  // loop can bind to them by reference.
  const std::pair<const char*, std::string> documents[] = {
      {"Data/UI/SolsticeMenu.rml", SampleSolsticeMenuDocumentText()},
      {"Data/UI/QuestTracker.rml", SampleQuestTrackerDocumentText()},
      {"Data/UI/SkillPanel.rml", SampleSkillPanelDocumentText()},
  };
  for (const auto& [path, text] : documents)
    test::WriteTextUnder(root, path, text);
}

}  // namespace qx::sample
