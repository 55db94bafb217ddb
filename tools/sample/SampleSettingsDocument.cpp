#include "tools/sample/SampleSettingsDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

std::string SampleSettingsDocumentText() {
  return R"rml(<rml>
<head>
<title>Settings</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e2e7f0; pointer-events: none; }
div { display: block; }
#settings_window { position: absolute; visibility: hidden; box-sizing: border-box; left: 50%; top: 8%; width: 760dp;
  height: 84%; margin-left: -380dp; background-color: #0b0f18f4; border: 1dp #3a4a6a; border-radius: 8dp;
  pointer-events: auto; }
#settings_window.open { visibility: visible; }
#settings_head { position: absolute; left: 16dp; top: 10dp; font-size: 18dp; color: #ffcc1a; }
#close_button { position: absolute; right: 10dp; top: 8dp; width: 26dp; height: 24dp; text-align: center;
  font-size: 14dp; background-color: #2a2030; border-radius: 4dp; }
#close_button:hover { background-color: #803030; }
#settings_nav { position: absolute; left: 12dp; top: 46dp; width: 170dp; bottom: 52dp; overflow: auto; }
.nav-cat { height: 24dp; padding-left: 6dp; font-size: 14dp; color: #a8b4cc; }
.nav-cat.open { color: #ffffff; }
.nav-sec { height: 20dp; padding-left: 18dp; font-size: 12dp; color: #8090a8; border-radius: 3dp; }
.nav-sec.active { color: #ffffff; background-color: #1d3a6a; }
.nav-cat:hover, .nav-sec:hover { background-color: #1a2436; }
#settings_content { position: absolute; left: 192dp; right: 12dp; top: 46dp; bottom: 52dp; overflow: auto; }
.cat-title { font-size: 16dp; color: #ffcc1a; margin-top: 6dp; border-bottom: 1dp #3a4a6a; }
.sec { margin: 6dp 0dp 10dp 0dp; padding: 6dp 8dp; background-color: #121a28; border-radius: 5dp; }
.sec-title { font-size: 13dp; color: #79affd; margin-bottom: 4dp; }
.row { display: flex; flex-direction: row; margin-bottom: 4dp; }
.item { display: block; box-sizing: border-box; padding-right: 8dp; font-size: 12dp; }
.label { display: inline-block; margin-right: 6dp; color: #d8dee9; }
input.check { display: inline-block; width: 14dp; height: 14dp; background-color: #1a2436; border: 1dp #5a6a8a; }
input.check:checked { background-color: #0d6efd; }
input.range { display: inline-block; width: 220dp; height: 12dp; background-color: #1a2436; }
.value { display: inline-block; margin-left: 6dp; color: #ffcc1a; }
select { display: inline-block; width: 160dp; height: 18dp; background-color: #1a2436; }
.choice { display: inline-block; padding: 1dp 8dp; margin-right: 4dp; background-color: #1a2436; border-radius: 3dp; }
.choice.on { background-color: #0d6efd; color: #ffffff; }
.action { display: inline-block; padding: 2dp 10dp; background-color: #2a3448; border-radius: 3dp; }
.tip { font-size: 10dp; color: #7a8498; }
#settings_buttons { position: absolute; right: 12dp; bottom: 12dp; height: 28dp; }
.button { display: inline-block; width: 110dp; height: 26dp; margin-left: 8dp; text-align: center; font-size: 13dp;
  background-color: #1d3a6a; border-radius: 4dp; }
.button:hover { background-color: #2d5aa0; }
</style>
</head>
<body data-model="settings_model">
<div id="settings_window">
  <div id="settings_head">{{Title}}</div>
  <div id="close_button">X</div>
  <div id="settings_nav">
    <div data-for="cat : Categories">
      <div class="nav-cat" data-attr-nav-target="'cat-' + cat.Id" data-class-open="cat.Open">{{cat.Name}}</div>
      <div class="nav-sec" data-for="sec : cat.Sections" data-attr-nav-target="'sec-' + sec.Id" data-class-active="sec.Active">{{sec.Title}}</div>
    </div>
  </div>
  <div id="settings_content">
    <div data-for="cat : Categories" data-attr-id="'cat-' + cat.Id">
      <div class="cat-title">{{cat.Name}}</div>
      <div class="sec" data-for="sec : cat.Sections" data-attr-id="'sec-' + sec.Id">
        <div class="sec-title">{{sec.Title}}</div>
        <div class="row" data-for="row : sec.Rows">
          <div class="item" data-for="it : row.Items" data-attr-style="it.Width">
            <div data-if="it.Type != 4" class="label">{{it.Label}}</div>
            <input class="check" type="checkbox" data-if="it.Type == 0" data-attrif-checked="it.Bool" data-event-change="SetBool(it.Key, ev.value)"/>
            <div data-if="it.Type == 1"><input class="range" type="range" data-attr-min="it.Min" data-attr-max="it.Max" data-attr-step="it.Step" data-attr-value="it.Int" data-event-change="SetInt(it.Key, ev.value)"/><div class="value">{{it.Text}}</div></div>
            <select data-if="it.Type == 2" data-event-change="SetInt(it.Key, ev.value)"><option data-for="o : it.Options" data-attr-value="o.Value" data-attrif-selected="o.Value == it.Int">{{o.Text}}</option></select>
            <div data-if="it.Type == 3"><div class="choice" data-for="o : it.Options" data-class-on="o.Value == it.Int" data-event-click="SetInt(it.Key, o.Value)">{{o.Text}}</div></div>
            <div class="action" data-if="it.Type == 4" data-event-click="Click(it.Key)">{{it.Label}}</div>
            <div class="tip" data-if="it.Tip != ''">{{it.Tip}}</div>
          </div>
        </div>
      </div>
    </div>
  </div>
  <div id="settings_buttons"><div class="button" id="default_button">{{DefaultText}}</div><div class="button" id="cancel_button">{{CancelText}}</div><div class="button" id="ok_button">OK</div></div>
</div>
</body>
</rml>
)rml";
}

void WriteSampleSettingsDocument(const std::filesystem::path& root) {
  const std::string text = SampleSettingsDocumentText();
  test::WriteFileUnder(root, "Data/UI/Settings.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
