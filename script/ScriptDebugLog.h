// The script windows' diagnostic lines ("[SFLuaWindow] …", "[RUDE.dsl] …"):
// they go to the debug console, which this client has not, and also to the
// client log when [ClientFeatures] ScriptDebugLog=1 in
// ".\Data\Custom\ClientFeatures.ini" (read once per process).
#pragma once

#include <string>

namespace qx::script {

void ScriptDebugWrite(const std::string& line);
// The line of a failed protected call, prefix then the error; none for the
// empty error of a callback that was switched off (it was not called).
void ScriptCallFailureWrite(const std::string& prefix, const std::string& error);
// Forgets the switch read so far (tests), or forces it.
void ResetScriptDebugLogSwitch();
void SetScriptDebugLogSwitch(bool on);

}  // namespace qx::script
