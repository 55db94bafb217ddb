// What the data pages share: their column descriptors and the countdown
// texts of the events and invasion pages.
#pragma once

#include <cstdint>
#include <string>

#include "script/LuaState.h"

namespace qx::script {

// One column of a page table, in the form table controls read.
struct PageColumn {
  const char* key;
  const char* title;
  int width;
  const char* align;
};

// Pushes a fresh column list.
void PushPageColumns(lua_State* L, const PageColumn* columns, size_t count);
template <size_t N>
void PushPageColumns(lua_State* L, const PageColumn (&columns)[N]) {
  PushPageColumns(L, columns, N);
}

// The events' countdown: "ONLINE" at 0, "OFFLINE" below, "hh:mm:ss" under
// a day, else "N dia(s)+".
std::string EventTimeText(int32_t seconds);
// The invasions' countdown: "hh:mm:ss" while seconds remain (the hours may
// pass 99), else "OFFLINE".
std::string InvasionTimeText(int32_t seconds);

}  // namespace qx::script
