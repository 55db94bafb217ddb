// The sample game folder's window scripts as texts: the shared skin
// (skin.lua) and the guide window (guia.lua, Ctrl+L). The fuzz corpus of the
// script loader starts from them too.
#pragma once

namespace qx::test {

const char* SampleSkinScriptText();
const char* SampleGuideScriptText();

}  // namespace qx::test
