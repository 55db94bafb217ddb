#include "tools/sample/SampleHudDocuments.h"

#include <vector>

#include "tests/support/GameFolderWriter.h"

namespace qx::sample {

std::string SampleSolsticeMenuDocumentText() {
  return R"rml(<rml>
<head>
<title>SolsticeMenu</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e8e0c8; pointer-events: none; }
div { display: block; }
#smn_panel { position: absolute; left: 50%; top: 50%; box-sizing: border-box; width: 440dp; height: 330dp;
  margin-left: -220dp; margin-top: -165dp; background-color: #161e2ef2; border: 2dp #c8a24a; border-radius: 8dp;
  pointer-events: auto; }
#smn_title { position: absolute; left: 0dp; top: 6dp; width: 100%; text-align: center; font-size: 17dp; color: #f0c860; }
#smn_items { position: absolute; left: 10dp; top: 34dp; width: 420dp; height: 240dp; }
.smn-item { display: inline-block; position: relative; box-sizing: border-box; width: 80dp; height: 52dp;
  margin: 0dp 4dp 4dp 0dp; background-color: #1e2a40; border: 1dp #3a4a60; border-radius: 4dp; }
.smn-item:hover { background-color: #34466a; border: 1dp #ffd25a; }
.smn-icon { position: absolute; left: 28dp; top: 4dp; width: 22dp; height: 22dp; background-color: #4682e6;
  border-radius: 4dp; }
.smn-label { position: absolute; left: 0dp; top: 30dp; width: 100%; text-align: center; font-size: 11dp; }
.smn-key { position: absolute; right: 3dp; top: 2dp; font-size: 10dp; color: #ffd278; }
.smn-badge { position: absolute; left: 4dp; top: 4dp; width: 8dp; height: 8dp; border-radius: 4dp;
  background-color: #ff5a3c; }
#smn_close { position: absolute; left: 130dp; top: 292dp; width: 180dp; height: 28dp; text-align: center;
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

void WriteSampleHudDocuments(const std::filesystem::path& root) {
  const std::string text = SampleSolsticeMenuDocumentText();
  test::WriteFileUnder(root, "Data/UI/SolsticeMenu.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
