#include "script/WidgetRecordReaders.h"

#include "script/DescriptorReaders.h"
#include "script/ScriptValueConversions.h"

namespace qx::script {

namespace {

// The first key holding a string, else the fallback.
std::string FirstRecordString(lua_State* L, int table, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!PushDescriptorField(L, table, key)) return {};
    const bool text = lua_type(L, -1) == LUA_TSTRING;
    std::string value = text ? std::string(lua_tostring(L, -1)) : std::string();
    lua_pop(L, 1);
    if (text) return value;
  }
  return {};
}

}  // namespace

std::vector<framework::SFListItemRecord> ReadListItemRecords(lua_State* L, int index,
                                                             const std::vector<framework::SFListItemRecord>& fallback) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return fallback;
  int list = index;
  bool pushed = false;
  if (PushDescriptorField(L, index, "items")) {
    if (lua_istable(L, -1)) {
      list = lua_gettop(L);
      pushed = true;
    } else {
      lua_pop(L, 1);
    }
  }
  std::vector<framework::SFListItemRecord> records;
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_rawgeti(L, list, i);
    const int element = lua_gettop(L);
    if (lua_isnil(L, element)) {
      lua_pop(L, 1);
      continue;
    }
    framework::SFListItemRecord record;
    int32_t id = static_cast<int32_t>(i - 1);
    for (const char* key : {"index", "value", "id"}) id = GetIntField(L, element, key, id);
    record.id = id;
    record.header = FirstRecordString(L, element, {"header"});
    record.text = FirstRecordString(L, element, {"text", "title", "label", "name"});
    record.description = FirstRecordString(L, element, {"description"});
    record.footer = FirstRecordString(L, element, {"footer"});
    record.badge = FirstRecordString(L, element, {"badge"});
    if (PushDescriptorField(L, element, "text_color")) {
      record.text_color = lua_isnil(L, -1) ? 0xFFFFFFFFu : ReadColor(L, -1, 0xFFFFFFFFu);
      lua_pop(L, 1);
    }
    record.enabled = GetBoolField(L, element, "enabled", true);
    if (lua_istable(L, element)) {
      lua_pushnil(L);
      while (lua_next(L, element) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) record.attributes[lua_tostring(L, -2)] = ToText(L, -1, "");
        lua_pop(L, 1);
      }
    }
    records.push_back(std::move(record));
    lua_pop(L, 1);
  }
  if (pushed) lua_pop(L, 1);
  return records.empty() ? fallback : records;
}

std::vector<framework::SFTabItemData> ReadTabItemData(lua_State* L, int index,
                                                      const std::vector<framework::SFTabItemData>& fallback) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return fallback;
  const int top = lua_gettop(L);
  int list = index;
  if (PushDescriptorField(L, index, "tabs")) {
    if (lua_istable(L, -1)) list = lua_gettop(L);
  }
  std::vector<framework::SFTabItemData> tabs;
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_rawgeti(L, list, i);
    const int element = lua_gettop(L);
    if (!lua_isnil(L, element)) {
      framework::SFTabItemData tab;
      tab.text = FirstRecordString(L, element, {"text", "title", "label", "name"});
      tab.value = GetIntField(L, element, "value", static_cast<int32_t>(i - 1));
      tab.enabled = GetBoolField(L, element, "enabled", true);
      tabs.push_back(std::move(tab));
    }
    lua_pop(L, 1);
  }
  lua_settop(L, top);
  return tabs.empty() ? fallback : tabs;
}

framework::SFCharacterPreviewData ReadCharacterPreviewData(lua_State* L, int index) {
  framework::SFCharacterPreviewData preview;
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return preview;
  preview.valid = GetBoolField(L, index, "valid", false);
  const int32_t clientClass = GetIntField(L, index, "client_class", GetIntField(L, index, "class", 0));
  preview.client_class = static_cast<uint8_t>(static_cast<uint32_t>(clientClass) & 0xFFu);
  if (PushDescriptorField(L, index, "equipment")) {
    const int list = lua_gettop(L);
    if (lua_istable(L, list)) {
      const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
      for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, list, i);
        preview.equipment.push_back(ScriptValueToInt(L, -1, 0));
        lua_pop(L, 1);
      }
    }
    lua_pop(L, 1);
  }
  if (!preview.equipment.empty() && preview.equipment.size() < framework::kPreviewEquipmentValues)
    preview.equipment.resize(framework::kPreviewEquipmentValues, 0);
  if (!preview.equipment.empty()) preview.valid = true;
  return preview;
}

std::string ListRecordSignature(const std::vector<framework::SFListItemRecord>& records) {
  std::string signature = std::to_string(records.size());
  for (const framework::SFListItemRecord& record : records) {
    signature += "|" + std::to_string(record.id) + ":" + (record.enabled ? "1" : "0");
    for (const std::string* text : {&record.header, &record.text, &record.description, &record.footer, &record.badge})
      signature += ":" + *text;
  }
  return signature;
}

}  // namespace qx::script
