/*
 * Sends each diagnostic line to the debug console and, while the switch is on, to the client log
 * as well. The first write reads the switch from the ini file and g_switch keeps the answer, so a
 * later edit of the file counts only after a reset.
 */
#include "script/ScriptDebugLog.h"

#include "app/DebugConsole.h"
#include "app/IniFile.h"
#include "platform/ClientLogWrite.h"

namespace qx::script {

namespace {

enum class Switch { kUnread, kOff, kOn };
Switch g_switch = Switch::kUnread;

bool LogSwitchOn() {
  // Any ini value but 1, and an absent one, is kept as off.
  if (g_switch == Switch::kUnread)
    g_switch = clientconfig::ReadIniInt(".\\Data\\Custom\\ClientFeatures.ini", "ClientFeatures", "ScriptDebugLog", 0) == 1
                   ? Switch::kOn
                   : Switch::kOff;
  return g_switch == Switch::kOn;
}

}  // namespace

void ScriptDebugWrite(const std::string& line) {
  DebugConsoleWrite(GetDebugConsole(), 4, "%s", line.c_str());
  // The line may hold script text: it is an argument, never the format.
  if (LogSwitchOn()) ClientLogWrite("%s\r\n", line.c_str());
}

void ScriptCallFailureWrite(const std::string& prefix, const std::string& error) {
  if (!error.empty()) ScriptDebugWrite(prefix + error);
}

void ResetScriptDebugLogSwitch() { g_switch = Switch::kUnread; }

void SetScriptDebugLogSwitch(bool on) { g_switch = on ? Switch::kOn : Switch::kOff; }

}  // namespace qx::script
