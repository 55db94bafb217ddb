/*
 * Builds the text of the master skill tree window and puts it into a game folder. One function
 * returns the whole RmlUi page as a constant string; the other asks it for that text and passes it
 * on to the file writer, so the page can also be had without touching a disk. The offsets and the
 * button colour in the header restate the style rules here and neither side computes the other, so
 * a moved box has to be changed in both.
 */
#include "tools/sample/SampleMasterWinDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The header's offsets add the panel's 2dp border to the positions styled here: the learn button
// at 280, 430 becomes 282, 432, and its ground #f0c860 is 240, 200, 96. The node area starts at 8
// + 2 + 1 = 11 across, the last 1 being the tree's border, and at 130 + 2 + 1 + 28 = 161 down.
// Trees repeat every 174 + 6 = 180dp, so three fill the 540dp row. A node at 0, 0 in the second
// tree has its centre at 191 + 19 = 210, 161 + 21 = 182.
std::string SampleMasterWinDocumentText() {
  // data-attr-class replaces the whole class attribute, so the model's strings must name the base
  // class too: "nd can" gives a placed, gold-edged node, while "can" alone would lose its size and
  // position. data-class-off adds or removes off and leaves the rest. Where a node has several
  // state classes the later rule wins, so sel covers max. Arrows come before nodes so that the
  // nodes are drawn over them. The window's margin of minus half its width makes CL the panel's
  // horizontal middle.
  return R"(<rml>
<head>
<title>MasterWin</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; pointer-events: none; }
div { display: block; }
#ms_window { position: absolute; box-sizing: border-box; width: 552dp; height: 475dp; margin-left: -276dp;
  background-color: #0e1828f2; border: 2dp #c8a24a; border-radius: 8dp; pointer-events: auto; }
#ms_title { position: absolute; left: 0dp; top: 4dp; width: 100%; text-align: center; font-size: 17dp; color: #f0c860; }
#ms_class { position: absolute; left: 0dp; top: 28dp; width: 100%; text-align: center; font-size: 14dp; color: #c8ff64; }
#ms_close { position: absolute; right: 8dp; top: 6dp; width: 30dp; height: 30dp; text-align: center; font-size: 15dp;
  color: #e8e0c8; background-color: #3a2020; border: 1dp #a05050; border-radius: 4dp; }
#ms_close:hover { background-color: #803030; }
#ms_stats { position: absolute; left: 10dp; top: 54dp; width: 532dp; height: 50dp; }
.stat { display: inline-block; box-sizing: border-box; width: 260dp; height: 24dp; margin: 0dp 4dp 2dp 0dp;
  padding-left: 6dp; line-height: 24dp; background-color: #16263d; font-size: 13dp; color: #ffd278; }
.stat .value { margin-left: 6dp; color: #ffffff; }
.stat .value.free { color: #96e678; }
#ms_track { display: inline-block; width: 90dp; height: 9dp; margin-left: 6dp; background-color: #141923; }
#ms_fill { height: 100%; background-color: #4682e6; }
#ms_exp .value { color: #aacdff; }
#ms_keys { position: absolute; left: 10dp; top: 106dp; width: 532dp; height: 22dp; font-size: 12dp; }
.key { display: inline-block; width: 10dp; height: 10dp; margin-right: 4dp; }
.keytext { display: inline-block; margin-right: 14dp; color: #ffffff; }
#ms_trees { position: absolute; left: 8dp; top: 130dp; width: 540dp; height: 292dp; }
.tree { display: inline-block; position: relative; box-sizing: border-box; width: 174dp; height: 290dp; margin-right: 6dp;
  background-color: #101c2c; border: 1dp #3a4a60; border-radius: 4dp; }
.tree .name { position: absolute; left: 0dp; top: 4dp; width: 100%; text-align: center; font-size: 13dp; color: #f0c860; }
.nodes { position: absolute; left: 0dp; top: 28dp; width: 172dp; height: 260dp; }
.nd { position: absolute; box-sizing: border-box; width: 38dp; height: 42dp; border-radius: 4dp; background-color: #202832;
  border: 2dp #505860; }
.nd skill-icon { display: block; position: absolute; left: 4dp; top: 1dp; width: 26dp; height: 36dp; }
.nd .lv { position: absolute; right: 1dp; bottom: 0dp; font-size: 10dp; color: #ffffff; }
.nd.lock { opacity: 0.55; }
.nd.has { border: 2dp #5a96e6; }
.nd.can { border: 2dp #ffd25a; background-color: #3a3018; }
.nd.max { border: 2dp #6ed25a; background-color: #1c3a1c; }
.nd.sel { border: 3dp #ffffff; background-color: #606878; }
.nd:hover { background-color: #485060; }
.ms-ar { position: absolute; background-color: #ffd25a; }
.ms-ar.dim { background-color: #5a5a5a; }
#ms_hint { position: absolute; left: 12dp; top: 438dp; width: 262dp; font-size: 13dp; color: #aacdff; }
#ms_learn { position: absolute; left: 280dp; top: 430dp; width: 262dp; height: 36dp; text-align: center; font-size: 13dp;
  color: #0b1424; background-color: #f0c860; border-radius: 5dp; }
#ms_learn .caption { margin-top: 8dp; }
#ms_learn:hover { background-color: #ffe080; }
#ms_learn.off { display: none; }
</style>
</head>
<body data-model="MasterWinData">
<div id="ms_window" data-style-left="CL" data-style-top="T">
  <div id="ms_title">Árvore Master</div>
  <div id="ms_class">{{ClassName}}</div>
  <div id="ms_close" ms-act="close">X</div>
  <div id="ms_stats">
    <div class="stat">Nível Master<span class="value">{{MLevel}}</span></div><div class="stat" id="ms_free">Pontos livres<span class="value free">{{Free}}</span></div><div class="stat">Pontos gastos<span class="value">{{Spent}}</span></div><div class="stat" id="ms_exp" ms-tip="exp">EXP<div id="ms_track"><div id="ms_fill" data-style-width="ExpW"></div></div><span class="value">{{ExpPct}}</span></div>
  </div>
  <div id="ms_keys">
    <div class="key" style="background-color: #ffd25a;"></div><div class="keytext">Pode aprender</div>
    <div class="key" style="background-color: #6ed25a;"></div><div class="keytext">Completa</div>
    <div class="key" style="background-color: #787878;"></div><div class="keytext">Bloqueada</div>
  </div>
  <div id="ms_trees">
    <div class="tree" data-for="tree : Trees">
      <div class="name">{{tree.Name}} ({{tree.Pts}})</div>
      <div class="nodes">
        <div class="ms-ar" data-for="ar : tree.Arrows" data-attr-class="ar.C" data-style-left="ar.L" data-style-top="ar.T"
          data-style-width="ar.W" data-style-height="ar.H"></div>
        <div class="nd" data-for="node : tree.Nodes" data-attr-class="node.C" data-attr-ms-act="node.A"
          data-attr-ms-tip="node.A" data-style-left="node.L" data-style-top="node.T">
          <skill-icon data-attr-src="node.S"></skill-icon>
          <div class="lv">{{node.Lv}}</div>
        </div>
      </div>
    </div>
  </div>
  <div id="ms_hint">{{Hint}}</div>
  <div id="ms_learn" ms-act="learn" data-class-off="BtnOff"><div class="caption">{{BtnText}}</div></div>
</div>
</body>
</rml>
)";
}

// Nothing is substituted into the page, so each call hands over the same text.
void WriteSampleMasterWinDocument(const std::filesystem::path& root) {
  const std::string text = SampleMasterWinDocumentText();
  test::WriteTextUnder(root, "Data/UI/MasterWin.rml", text);
}

}  // namespace qx::sample
