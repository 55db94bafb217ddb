// The client's functions a plug-in may ask for by name.
#pragma once

#include <cstdint>

// The address of the client function of that exact (case-sensitive) name as
// a pointer-sized integer, or 0 for an unknown name or null. Names:
// "CreateNotice" int32_t (const char* text, int32_t style) and
// "GethWnd" void* () (the main window's native handle).
extern "C" uintptr_t GetFunctionOffset(const char* name);
