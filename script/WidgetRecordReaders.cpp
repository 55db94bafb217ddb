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

// The first key holding a number, else the fallback (rounded as GetIntField).
int32_t FirstRecordInt(lua_State* L, int table, std::initializer_list<const char*> keys, int32_t fallback) {
  for (const char* key : keys) {
    lua_Number number = 0;
    if (GetNumberField(L, table, key, number)) return GetIntField(L, table, key, fallback);
  }
  return fallback;
}

uint32_t FirstRecordColour(lua_State* L, int table, std::initializer_list<const char*> keys, uint32_t fallback) {
  for (const char* key : keys) {
    if (!PushDescriptorField(L, table, key)) return fallback;
    const bool present = !lua_isnil(L, -1);
    const uint32_t colour = present ? ReadColor(L, -1, fallback) : fallback;
    lua_pop(L, 1);
    if (present) return colour;
  }
  return fallback;
}

// The "texture" field through the resolver: its index and rectangle, or none.
framework::SFItemListImage RecordTexture(lua_State* L, int table, const WidgetTextureResolver& resolve) {
  framework::SFItemListImage image;
  if (!PushDescriptorField(L, table, "texture")) return image;
  const TextureSpec spec = ReadTextureSpec(L, -1);
  lua_pop(L, 1);
  if (spec.path.empty() || !resolve) return image;
  const int32_t texture = resolve(spec.path);
  if (texture == framework::SFItemListImage{}.texture) return image;
  image.texture = texture;
  image.texture_rect[0] = spec.u;
  image.texture_rect[1] = spec.v;
  image.texture_rect[2] = spec.uw;
  image.texture_rect[3] = spec.vh;
  return image;
}

// The named list field when it is a table (pushed; true), else nothing.
bool PushRecordList(lua_State* L, int table, const char* key) {
  if (!PushDescriptorField(L, table, key)) return false;
  if (lua_istable(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

}  // namespace

std::vector<framework::SFItemListPart> ReadItemCellParts(lua_State* L, int index,
                                                         const WidgetTextureResolver& resolve) {
  std::vector<framework::SFItemListPart> parts;
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return parts;
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, index));
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_rawgeti(L, index, i);
    const int element = lua_gettop(L);
    if (lua_istable(L, element)) {
      framework::SFItemListPart part;
      std::string kind = FirstRecordString(L, element, {"kind", "type"});
      kind = ToLowerCopy(kind.empty() ? std::string("text") : kind);
      if (kind == "icon" || kind == "image" || kind == "sprite")
        part.kind = framework::SFItemListPart::kImage;
      else if (kind == "rect" || kind == "box")
        part.kind = framework::SFItemListPart::kRect;
      else
        part.kind = framework::SFItemListPart::kText;
      part.width = FirstRecordInt(L, element, {"width", "w"}, 0);
      part.height = FirstRecordInt(L, element, {"height", "h"}, 0);
      part.x = GetIntField(L, element, "x", 0);
      part.y = GetIntField(L, element, "y", 0);
      lua_Number edge = 0;
      if (GetNumberField(L, element, "right", edge)) part.x = -(GetIntField(L, element, "right", 0) + part.width);
      if (GetNumberField(L, element, "bottom", edge)) part.y = -(GetIntField(L, element, "bottom", 0) + part.height);
      part.text = FirstRecordString(L, element, {"text", "label"});
      std::string font = FirstRecordString(L, element, {"font"});
      part.font = ScriptUiFont(font.empty() ? "normal" : font);
      std::string align = FirstRecordString(L, element, {"align"});
      part.align = ParseTextAlign(align.empty() ? "left" : align);
      part.color = FirstRecordColour(L, element, {"color", "text_color", "icon_color"}, 0xFFFFFFFFu);
      part.texture = RecordTexture(L, element, resolve);
      parts.push_back(std::move(part));
    }
    lua_pop(L, 1);
  }
  return parts;
}

std::vector<framework::SFItemListEntry> ReadItemListEntries(lua_State* L, int index,
                                                            const std::vector<framework::SFItemListEntry>& fallback,
                                                            const WidgetTextureResolver& resolve) {
  index = lua_absindex(L, index);
  if (!lua_istable(L, index)) return fallback;
  const int top = lua_gettop(L);
  int list = index;
  if (PushRecordList(L, index, "required_items") || PushRecordList(L, index, "items")) list = lua_gettop(L);
  std::vector<framework::SFItemListEntry> entries;
  const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, list));
  for (lua_Integer i = 1; i <= count; ++i) {
    lua_rawgeti(L, list, i);
    const int element = lua_gettop(L);
    if (lua_istable(L, element)) {
      framework::SFItemListEntry entry;
      entry.item_index = FirstRecordInt(L, element, {"item_index", "index", "item"}, -1);
      entry.level = GetIntField(L, element, "level", 0);
      entry.option1 = GetIntField(L, element, "option1", 0);
      entry.ext_option = GetIntField(L, element, "ext_option", 0);
      entry.pickup = GetBoolField(L, element, "pickup", false) ? 1 : 0;
      entry.count = FirstRecordInt(L, element, {"item_count", "count"}, 1);
      entry.name = FirstRecordString(L, element, {"name", "text"});
      entry.header = FirstRecordString(L, element, {"header"});
      entry.footer = FirstRecordString(L, element, {"footer", "description"});
      entry.badge = FirstRecordString(L, element, {"badge"});
      if (PushRecordList(L, element, "parts")) {
        entry.parts = ReadItemCellParts(L, -1, resolve);
        lua_pop(L, 1);
      }
      if (entry.parts.empty() && PushRecordList(L, element, "cells")) {
        entry.parts = ReadItemCellParts(L, -1, resolve);
        lua_pop(L, 1);
      }
      entry.texture = RecordTexture(L, element, resolve);
      entry.icon_color = FirstRecordColour(L, element, {"icon_color"}, 0);
      entry.text_color = FirstRecordColour(L, element, {"text_color"}, 0xFFFFFFFFu);
      entry.badge_color = FirstRecordColour(L, element, {"badge_color"}, 0);
      if (entry.item_index >= 0 || !entry.name.empty() || !entry.parts.empty()) entries.push_back(std::move(entry));
    }
    lua_pop(L, 1);
  }
  lua_settop(L, top);
  return entries.empty() ? fallback : entries;
}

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

std::string BuildListSignature(const std::vector<framework::SFListItemRecord>& records) {
  std::string signature = std::to_string(records.size());
  for (const framework::SFListItemRecord& record : records) {
    signature += "|" + std::to_string(record.id) + ":" + (record.enabled ? "1" : "0");
    for (const std::string* text : {&record.header, &record.text, &record.description, &record.footer, &record.badge})
      signature += ":" + *text;
  }
  return signature;
}

}  // namespace qx::script
