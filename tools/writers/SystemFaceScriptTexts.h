// The sample game folder's script faces of three systems, as texts: the NPC
// conversation the server opens (conversa.lua, named "#conversa" by the
// talk), the soul points (almas.lua, Ctrl+S) and the master skill tree
// (mestre.lua, Ctrl+A). The fuzz corpus of the script loader starts from
// them too.
#pragma once

namespace qx::test {

const char* SampleNpcTalkScriptText();
const char* SampleSoulPointsScriptText();
const char* SampleMasterTreeScriptText();

}  // namespace qx::test
