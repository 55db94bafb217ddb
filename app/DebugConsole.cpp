#include "app/DebugConsole.h"

CqxConsoleDebug* GetDebugConsole() { return nullptr; }

void DebugConsoleUpdate(CqxConsoleDebug* console) {}

bool DebugConsoleExecute(CqxConsoleDebug* console, std::string_view command) { return false; }
