// The sample game folder's window scripts as texts: the shared skin
// (skin.lua), the guide window (guia.lua, Ctrl+L), the jewel bank
// (jewelbank.lua, Ctrl+J), the rankings (ranking.lua, Ctrl+R), the event
// timer (eventos.lua, Ctrl+E), the guild (guilda.lua, Ctrl+U), the
// post-processing presets (posproc.lua, Ctrl+G) and the notice board, an
// HTML window (painel.lua, Ctrl+T, with its page painel/index.html) and
// the item catalogue (catalogo.lua, Ctrl+K); SettingsScriptTexts.h holds the
// graphics settings and the daily list. The fuzz corpus of the script loader
// starts from them too.
#pragma once

namespace qx::test {

const char* SampleSkinScriptText();
const char* SampleGuideScriptText();
const char* SampleJewelBankScriptText();
const char* SampleRankingScriptText();
const char* SampleEventTimerScriptText();
const char* SampleGuildScriptText();
const char* SamplePostProcessScriptText();
const char* SampleNoticeBoardScriptText();
const char* SampleNoticeBoardPageText();
const char* SampleItemCatalogueScriptText();

}  // namespace qx::test
