/*
 * Holds the skill detail panel as one fixed RML text and writes it unchanged into the game folder,
 * with no input beyond the root. The values arrive later, when the data bindings fill title,
 * badges and rows from the model.
 */
#include "tools/sample/SampleSkillDetailDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// A row's whole class attribute comes from the model, so it must name the base class too: "sd-kv
// warning" gives the 55/45 split and a yellow value, while "warning" alone matches no rule. The
// loading line does not replace the columns; rows in the model still show below it.
std::string SampleSkillDetailDocumentText() {
  // The margin of -280dp is half the 560dp width, so change both together. The header is not
  // positioned itself: icon and title offsets count from the panel, and the title stays at 54dp
  // without an icon.
  return R"(<rml>
<head>
<title>SkillDetail</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e2e7f0; pointer-events: none; }
div { display: block; }
#sd_panel { position: absolute; left: 50%; top: 22%; width: 560dp; margin-left: -280dp; padding: 10dp 12dp 8dp 12dp;
  background-color: #080a10f0; border: 1dp #343e5a; border-radius: 6dp; }
#sd_head { height: 44dp; border-bottom: 1dp #22293c; margin-bottom: 8dp; }
#sd_icon { display: block; position: absolute; left: 12dp; top: 10dp; width: 32dp; height: 38dp; }
#sd_title { position: absolute; left: 54dp; top: 10dp; font-size: 15dp; color: #ffffff; }
#sd_badges { position: absolute; left: 54dp; top: 32dp; height: 16dp; }
.sd-badge { display: inline-block; height: 14dp; padding: 0dp 5dp; margin-right: 4dp; font-size: 10dp;
  border-radius: 3dp; }
.sd-cols { display: flex; flex-direction: row; }
.sd-col { display: block; width: 100%; padding-right: 10dp; }
.sd-section { font-size: 12dp; color: #79affd; margin-top: 6dp; border-bottom: 1dp #22293c; }
.sd-kv { font-size: 11dp; margin-bottom: 1dp; }
.sd-kv .a { display: inline-block; width: 55%; color: #a0acc4; }
.sd-kv .b { display: inline-block; width: 45%; text-align: right; color: #ffffff; }
.sd-kv.success .b, .sd-text.success { color: #78dea0; }
.sd-kv.warning .b, .sd-text.warning { color: #ffd666; }
.sd-kv.muted .b { color: #e2e7f0; }
.sd-text { font-size: 11dp; color: #e2e7f0; }
.sd-text.muted { color: #a0acc4; }
.sd-code { font-size: 11dp; color: #8cc4ff; border-left: 2dp #0d6efd; padding-left: 5dp; }
.sd-alert { font-size: 11dp; color: #ff8c96; border-left: 2dp #dc3545; padding-left: 5dp; }
#sd_loading { font-size: 12dp; color: #a0acc4; text-align: center; }
#sd_hint { margin-top: 8dp; border-top: 1dp #22293c; font-size: 10dp; color: #a0acc4; text-align: center; }
</style>
</head>
<body data-model="SkillDetailData">
<div id="sd_panel">
  <div id="sd_head">
    <skill-icon id="sd_icon" data-if="HasIcon"></skill-icon>
    <div id="sd_title">{{Title}}</div>
    <div id="sd_badges"><span class="sd-badge" data-for="b : Badges" data-style-color="b.Color" data-style-background-color="b.Back">{{b.Text}}</span></div>
  </div>
  <div id="sd_loading" data-if="Loading">{{LoadingText}}</div>
  <div class="sd-cols">
    <div class="sd-col" data-for="c : Cols">
      <div data-for="r : c.Rows" data-attr-class="r.Cls"><span class="a">{{r.A}}</span><span class="b">{{r.B}}</span></div>
    </div>
  </div>
  <div id="sd_hint">Solte o Shift para voltar ao tooltip normal</div>
</div>
</body>
</rml>
)";
}

void WriteSampleSkillDetailDocument(const std::filesystem::path& root) {
  // Both iterators below must come from the same string; two calls would give two separate ones.
  const std::string text = SampleSkillDetailDocumentText();
  test::WriteFileUnder(root, "Data/UI/SkillDetail.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
