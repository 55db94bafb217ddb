/*
 * Supplies the skill tooltip as a constant RML text and stores its bytes in the game folder.
 * Position, name, lines and footer are all bound, so the same document serves whichever skill the
 * model describes.
 */
#include "tools/sample/SampleSkillTooltipDocument.h"

#include <vector>

#include "tools/writers/GameFolderWriter.h"

namespace qx::sample {

// Each line's content is parsed as markup, so tags in it take effect and a literal angle bracket
// must be escaped, while the name is inserted as plain text. The footer flag outranks the three
// cost flags: when it is off, none of them shows.
std::string SampleSkillTooltipDocumentText() {
  // The model gives bare numbers for the position and the binding adds the unit: 400 becomes
  // "400px". The low and active bindings switch one class each and leave the fixed ones, which the
  // two-class colour rules rely on.
  return R"(<rml>
<head>
<title>SkillTooltip</title>
<style>
body { display: block; width: 100%; height: 100%; margin: 0; font-family: sans; color: #e2e7f0; pointer-events: none; }
div { display: block; }
#skill_tooltip { position: absolute; width: 440dp; margin-left: -220dp; padding: 6dp 8dp 6dp 8dp;
  background-color: #0a0e18f0; border: 1dp #4a5a86; border-radius: 5dp; font-size: 12dp; text-align: center; }
#st_head { height: 30dp; border-bottom: 1dp #22293c; margin-bottom: 4dp; }
#skill_icon { display: block; position: absolute; left: 8dp; top: 6dp; width: 22dp; height: 26dp; }
.skill-tooltip-name { font-size: 14dp; color: #ffd666; padding-top: 6dp; }
.st-line { min-height: 16dp; line-height: 16dp; }
#st_footer { height: 16dp; margin-top: 6dp; border-top: 1dp #22293c; padding-top: 3dp; font-size: 11dp; }
.st-cost { display: inline-block; margin: 0dp 5dp; }
.st-mana { color: #6fb4ff; }
.st-mana.low, .st-stamina.low { color: #ff6b6b; }
.st-stamina { color: #ffd666; }
.st-cooldown { color: #c8d0e0; }
.st-cooldown.active { color: #ff9f43; }
</style>
</head>
<body data-model="SkillTooltipData">
<div id="skill_tooltip" data-style-left="X + 'px'" data-style-top="Y + 'px'">
  <div id="st_head">
    <skill-icon id="skill_icon"></skill-icon>
    <div data-attr-class="NameStyle">{{Name}}</div>
  </div>
  <div class="st-line" data-for="l : Lines" data-rml="l.Html"></div>
  <div id="st_footer" data-if="FooterShow">
    <span class="st-cost st-mana" data-if="ManaShow" data-class-low="ManaLow">Mana {{Mana}}</span>
    <span class="st-cost st-stamina" data-if="StaminaShow" data-class-low="StaminaLow">AG {{Stamina}}</span>
    <span class="st-cost st-cooldown" data-if="CooldownShow" data-class-active="CooldownActive">{{Cooldown}}</span>
  </div>
</div>
</body>
</rml>
)";
}

void WriteSampleSkillTooltipDocument(const std::filesystem::path& root) {
  const std::string text = SampleSkillTooltipDocumentText();
  test::WriteFileUnder(root, "Data/UI/SkillTooltip.rml", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace qx::sample
