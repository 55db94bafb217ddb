// The records of script widgets read from Lua values: list records (combo
// boxes, lists) and the look of a character preview. Leaves the Lua stack as
// it found it; a value of the wrong kind gives defaults, never an error.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ItemList.h"
#include "framework/ListModel.h"
#include "framework/RenderCharacter.h"
#include "framework/Tabs.h"

namespace qx::script {

// The value's "items" when that is a table, else the value; nil positions
// are skipped; the default list when the value is not a table or gives no
// record.
std::vector<framework::SFListItemRecord> ReadListItemRecords(lua_State* L, int index,
                                                             const std::vector<framework::SFListItemRecord>& fallback);
// The value's "tabs" when that is a table, else the value: per position i
// (nil skipped) the text ("text", "title", "label" or "name"), the value
// (default i - 1) and the enabled flag (a boolean, default true). The
// default list when the value is not a table or gives no tab.
std::vector<framework::SFTabItemData> ReadTabItemData(lua_State* L, int index,
                                                      const std::vector<framework::SFTabItemData>& fallback);
// Path to texture index (30000 when it loads nothing); may be empty.
using WidgetTextureResolver = std::function<int32_t(const std::string& path)>;
// The value's "required_items", else "items", else the value: per element
// the item code ("item_index", "index", "item"; -1), level, options,
// pickup, count ("item_count", "count"; 1), the texts, the texture through
// the resolver, the colours and the drawn parts ("parts", else "cells").
// An element with no item code, no name and no parts is dropped. The
// default list when the value is not a table or gives no entry.
std::vector<framework::SFItemListEntry> ReadItemListEntries(lua_State* L, int index,
                                                            const std::vector<framework::SFItemListEntry>& fallback,
                                                            const WidgetTextureResolver& resolve);
// The drawn parts of an item-list entry: kind ("icon", "image", "sprite":
// image; "rect", "box": rectangle; else text, in any case), geometry with
// "right" and "bottom" as distances from the cell's far edges, text, font,
// alignment, colour and texture. An ItemCellPart is a framework::SFItemListPart.
std::vector<framework::SFItemListPart> ReadItemCellParts(lua_State* L, int index,
                                                         const WidgetTextureResolver& resolve);
// "valid", "client_class" (else "class", kept in one byte) and the
// "equipment" values 1..length (each by the store's whole-value rule, 0 for
// anything else); a non-empty list is padded with zeros to 13 and makes the
// record valid. Anything but a table gives the empty record.
framework::SFCharacterPreviewData ReadCharacterPreviewData(lua_State* L, int index);
// The record count, then "|id:enabled:header:text:description:footer:badge"
// per record: equal lists give equal signatures.
std::string BuildListSignature(const std::vector<framework::SFListItemRecord>& records);

}  // namespace qx::script
