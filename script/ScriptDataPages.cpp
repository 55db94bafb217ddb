#include "script/ScriptDataPages.h"

#include <cstdio>

#include "script/ScriptTableFields.h"

namespace qx::script {

void PushPageColumns(lua_State* L, const PageColumn* columns, size_t count) {
  lua_createtable(L, static_cast<int>(count), 0);
  for (size_t i = 0; i < count; ++i) {
    lua_createtable(L, 0, 4);
    fields::PutText(L, "key", columns[i].key);
    fields::PutText(L, "title", columns[i].title);
    fields::PutInteger(L, "width", columns[i].width);
    fields::PutText(L, "align", columns[i].align);
    lua_rawseti(L, -2, static_cast<lua_Integer>(i) + 1);
  }
}

namespace {

std::string ClockText(int32_t seconds) {
  char text[32];
  std::snprintf(text, sizeof(text), "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
  return text;
}

}  // namespace

std::string EventTimeText(int32_t seconds) {
  if (seconds == 0) return "ONLINE";
  if (seconds < 0) return "OFFLINE";
  const int32_t hours = seconds / 3600;
  if (hours < 24) return ClockText(seconds);
  return std::to_string(hours / 24) + " dia(s)+";
}

std::string InvasionTimeText(int32_t seconds) { return seconds > 0 ? ClockText(seconds) : "OFFLINE"; }

}  // namespace qx::script
