// The debug console hook: trace lines and console commands are accepted
// everywhere, but no console exists, so every operation does nothing and
// the client log stays the only diagnostic output.
#pragma once

#include <string_view>

// The console type; never instantiated.
class CqxConsoleDebug {
 public:
  virtual ~CqxConsoleDebug() = default;

 protected:
  void* impl_ = nullptr;
};

// The debug console; always null.
CqxConsoleDebug* GetDebugConsole();

// Discards a trace line of the given kind (1 sent, 2 received, 3 data
// warning, 4 scene, 5 error); the format is never evaluated, so any
// arguments are harmless.
template <typename... Args>
inline void DebugConsoleWrite(CqxConsoleDebug* console, int kind, const char* format,
                              const Args&... args) {}

// Per-frame console update; does nothing.
void DebugConsoleUpdate(CqxConsoleDebug* console);

// Offers an unrecognised chat command to the console; always false (not handled).
bool DebugConsoleExecute(CqxConsoleDebug* console, std::string_view command);
