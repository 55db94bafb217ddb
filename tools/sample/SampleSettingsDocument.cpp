/*
 * Builds the options window's page as one text and writes it into the sample folder. Two nested
 * loops run over the same Categories, one for the navigation list and one for the content, so both
 * show the same sections in the same order. The model describes each item by a Type number that
 * picks its control, and a change goes back with the item's Key through SetBool, SetInt or Click.
 * The close, default, cancel and OK buttons have no event binding, just ids, so their clicks have
 * to be attached by id from outside.
 */
#include "tools/sample/SampleSettingsDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The item's Type picks the control: 0 a check box on Bool, 1 a slider from Min to Max with Text
// beside it, 2 a drop-down list, 3 a row of choice buttons, 4 an action button. Types 1 to 3 share
// Int as their value; for 2 and 3 the option whose Value equals Int is the marked one, so Int = 2
// marks the option with Value 2. Type 4 skips the separate label because its Label is the button's
// own text. A new type needs its own data-if line here, or it shows a label without a control.
std::string SampleSettingsDocumentText() {
  // A navigation entry's nav-target repeats the id of its block in the content, so a category with
  // Id 3 has the target cat-3 and the block cat-3. The two prefixes keep categories and sections
  // apart, but section Ids must be unique across all categories. Width is put in as the whole
  // style attribute, so it must be a full declaration such as width: 50%, not a bare number.
  // cat.Open changes just the heading's colour; the sections under it stay listed either way.
  return R"rml(<rml>
<head>
<title>Settings</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e2e7f0; pointer-events: none; }
div { display: block; }
/* Sized in pixels: the interface draws no text under 14px, so the boxes keep
   that size on every screen; the window ends above the HUD's orbs. */
#settings_window { position: absolute; visibility: hidden; box-sizing: border-box; left: 50%; top: 5%; width: 760px;
  height: 76%; margin-left: -380px; background-color: #0b0f18f4; border: 1px #3a4a6a; border-radius: 8px;
  pointer-events: auto; }
#settings_window.open { visibility: visible; }
#settings_head { position: absolute; left: 16px; top: 10px; font-size: 18px; color: #ffcc1a; }
#close_button { position: absolute; right: 10px; top: 8px; width: 26px; height: 24px; line-height: 24px; text-align: center;
  font-size: 14px; background-color: #2a2030; border-radius: 4px; }
#close_button:hover { background-color: #803030; }
#settings_nav { position: absolute; left: 12px; top: 46px; width: 170px; bottom: 52px; overflow: auto; }
.nav-cat { min-height: 24px; padding-left: 6px; font-size: 14px; color: #a8b4cc; }
.nav-cat.open { color: #ffffff; }
.nav-sec { min-height: 20px; padding-left: 18px; padding-bottom: 2px; font-size: 12px; color: #8090a8; border-radius: 3px; }
.nav-sec.active { color: #ffffff; background-color: #1d3a6a; }
.nav-cat:hover, .nav-sec:hover { background-color: #1a2436; }
#settings_content { position: absolute; left: 192px; right: 12px; top: 46px; bottom: 52px; overflow: auto; }
.cat-title { font-size: 16px; color: #ffcc1a; margin-top: 6px; border-bottom: 1px #3a4a6a; }
.sec { margin: 6px 0px 10px 0px; padding: 6px 8px; background-color: #121a28; border-radius: 5px; }
.sec-title { font-size: 13px; color: #79affd; margin-bottom: 4px; }
.row { display: flex; flex-direction: row; margin-bottom: 4px; }
.item { display: block; box-sizing: border-box; padding-right: 8px; font-size: 12px; }
.label { display: inline-block; margin-right: 6px; color: #d8dee9; }
input.check { display: inline-block; width: 14px; height: 14px; background-color: #1a2436; border: 1px #5a6a8a; }
input.check:checked { background-color: #0d6efd; }
input.range { display: inline-block; width: 220px; height: 12px; background-color: #1a2436; }
.value { display: inline-block; margin-left: 6px; color: #ffcc1a; }
select { display: inline-block; width: 160px; height: 20px; background-color: #1a2436; }
/* The open list: one option a line, over an opaque box. */
select selectbox { background-color: #1a2436; border: 1px #5a6a8a; }
select selectbox option { display: block; height: 20px; padding-left: 4px; }
select selectbox option:hover { background-color: #2d5aa0; }
.choice { display: inline-block; padding: 1px 8px; margin-right: 4px; background-color: #1a2436; border-radius: 3px; }
.choice.on { background-color: #0d6efd; color: #ffffff; }
.action { display: inline-block; padding: 2px 10px; background-color: #2a3448; border-radius: 3px; }
.tip { font-size: 10px; color: #7a8498; }
#settings_buttons { position: absolute; right: 12px; bottom: 12px; height: 28px; }
.button { display: inline-block; width: 110px; height: 26px; line-height: 26px; margin-left: 8px; text-align: center; font-size: 13px;
  background-color: #1d3a6a; border-radius: 4px; }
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

// In the layout, margin-left of -380px is half the width of 760px and centres the window, so the
// two change together. The 52px kept free at the bottom of the list and the content hold the
// button row, which takes up 12px + 28px.
void WriteSampleSettingsDocument(const std::filesystem::path& root) {
  // Named so that begin and end below come from the same string; two calls would give iterators of
  // two different temporaries.
  const std::string text = SampleSettingsDocumentText();
  test::WriteFileUnder(root, "Data/UI/Settings.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
