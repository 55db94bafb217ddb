// The sample game folder's window scripts as texts: the shared skin
// (skin.lua), the guide window (guia.lua, Ctrl+L), the jewel bank
// (jewelbank.lua, Ctrl+J) and the rankings (ranking.lua, Ctrl+R). The fuzz corpus of the
// script loader starts from them too.
#pragma once

namespace qx::test {

const char* SampleSkinScriptText();
const char* SampleGuideScriptText();
const char* SampleJewelBankScriptText();
const char* SampleRankingScriptText();

}  // namespace qx::test
