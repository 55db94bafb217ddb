// The sample game folder's hero panel (heroi.lua, Ctrl+H): the hero's name,
// class, level and zen, read through the player module and labelled with the
// numbered texts of the text module.
#pragma once

namespace qx::test {

const char* SampleHeroPanelScriptText();

}  // namespace qx::test
