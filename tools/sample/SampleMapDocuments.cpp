/*
 * Holds two mini map documents as fixed RmlUi text and writes them into a folder as files. The
 * text functions take no input and keep no state; what changes on screen comes from each
 * document's own data model. Both pages cover the whole context but let the pointer through, so
 * the map below still gets the mouse.
 */
#include "tools/sample/SampleMapDocuments.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// The colours here carry their alpha in the last two hex digits, and Faded dims the whole strip,
// text included, to 0.55 on top of that. CoordShow and OpacityShow remove their values separately,
// and the later ones move up in the line.
std::string SampleMiniMapHudDocumentText() {
  return R"(<rml>
<head>
<title>MiniMapHud</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#minimap_hud { position: absolute; left: 0px; top: 0px; width: 150px; height: 18px; padding: 2px 6px;
  background-color: #101820d0; border: 1px #c8a24a; border-radius: 3px; font-size: 12px; color: #e8e0c8; }
#minimap_hud.faded { opacity: 0.55; }
.label { display: inline-block; color: #c8a24a; }
.value { display: inline-block; margin-left: 4px; margin-right: 10px; color: #ffffff; }
</style>
</head>
<body data-model="MiniMapHudData">
<div id="minimap_hud" data-class-faded="Faded">
  <div class="label">{{ZoomLabel}}</div><div class="value">{{Zoom}}</div>
  <div class="label">{{WheelKey}}</div>
  <div class="value" data-if="CoordShow">{{Coord}}</div>
  <div class="value" data-if="OpacityShow">{{OpacityLabel}} {{Opacity}}</div>
</div>
</body>
</rml>
)";
}

// The tooltip starts hidden and appears only with the class "opened", which no binding here sets,
// so code has to put it on the element. X and Y are joined with 'px' in the page: an X of 120
// becomes "120px", so the model gives bare numbers. NameStyle replaces the name's whole class
// attribute, and "text-color-white" is the one such style defined here.
std::string SampleMiniMapTooltipDocumentText() {
  return R"(<rml>
<head>
<title>MiniMapTooltip</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; pointer-events: none; }
div { display: block; }
#minimap_tooltip { position: absolute; visibility: hidden; padding: 3px 8px; background-color: #0b1424e8;
  border: 1px #c8a24a; border-radius: 3px; font-size: 14px; }
#minimap_tooltip.opened { visibility: visible; }
.text-color-white { color: #ffffff; }
.line { font-size: 12px; color: #b0b8c8; }
</style>
</head>
<body data-model="MiniMapTooltipData">
<div id="minimap_tooltip" data-style-left="X + 'px'" data-style-top="Y + 'px'">
  <div data-attr-class="NameStyle">{{Name}}</div>
  <div data-if="LinesShow"><div class="line" data-for="line : Lines">{{line}}</div></div>
</div>
</body>
</rml>
)";
}

void WriteSampleMapDocuments(const std::filesystem::path& root) {
  // Copies the characters as they are, without a terminating zero, so the files hold exactly the
  // text returned above.
  const auto bytes = [](const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); };
  test::WriteFileUnder(root, "Data/UI/MiniMapHud.rml", bytes(SampleMiniMapHudDocumentText()));
  test::WriteFileUnder(root, "Data/UI/MiniMapTooltip.rml", bytes(SampleMiniMapTooltipDocumentText()));
}

}  // namespace qx::sample
