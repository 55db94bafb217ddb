// The item tooltip configuration file, Data/Engine/itemtooltip.json: per-item
// rules (a replacement name, lines after the name and at the end, a box
// behind the tooltip, hiding or replacing the standard text) and item tiers
// (a labelled line of stars). The file is read when the first item tooltip
// is built and read again whenever its size or time changes; a file that
// fails to read keeps the rules in use. Also the colour codes the
// configured lines use, with the registry of free RGBA colours other
// tooltips share.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qx::ui {

using TooltipRgba = std::array<uint8_t, 4>;

// 0..21 the palette, 1000 + n free colour n, -1 none; others resolve to nothing.
using TooltipColorCode = int;
inline constexpr TooltipColorCode kFirstFreeTooltipColor = 1000;
// Colours the client registers itself count from here, apart from the
// file's, so a reload of the file never takes them away.
inline constexpr TooltipColorCode kFirstOwnTooltipColor = 1000000;

struct ItemTooltipLine {
  std::string text;
  std::map<std::string, std::string> translations;  // language code → text
  TooltipColorCode color = 0;
  TooltipColorCode bgColor = -1;
  bool bold = false;
};

struct ItemTooltipBackground {
  bool enabled = false;
  TooltipRgba fill{0, 0, 0, 204};
  TooltipRgba border{0, 0, 0, 255};
  int borderSize = 1;  // 0..6
};

struct ItemTooltipRule {
  int key = 0;  // group × 512 + index
  int levelMin = -1, levelMax = -1;
  std::string name;
  TooltipColorCode nameColor = -1;
  TooltipColorCode nameBgColor = -1;
  int nameBold = -1;
  bool hideDefaultText = false;
  bool replace = false;
  ItemTooltipBackground background;
  std::vector<ItemTooltipLine> afterName;
  std::vector<ItemTooltipLine> end;
};

struct ItemTooltipTier {
  int tier = 0;
  std::string label;
  TooltipColorCode color = 0;
  TooltipColorCode bgColor = -1;
  bool bold = true;
};

// What one reading of the file gives.
struct ItemTooltipJsonData {
  std::vector<ItemTooltipRule> rules;
  std::map<int, ItemTooltipTier> tiers;  // by item type, ascending
  std::vector<TooltipRgba> freeColors;
};

inline constexpr const char* kItemTooltipJsonPath = ".\\Data\\Engine\\itemtooltip.json";

// Reads the file's text into out, registering its colours in out's free
// colours. False with the reason in error (and the log line it takes in
// logLine: the syntax error's or the reading error's) when the text is to be
// refused; out then holds a part of the reading and is to be dropped.
bool ParseItemTooltipJson(std::string_view text, const std::string& path, ItemTooltipJsonData& out,
                          std::string& logLine);

// The file's status: its modification time and size; false when it cannot
// be queried (the file counts as missing). Tests install their own.
using ItemTooltipFileStatus = std::function<bool(const std::string& path, int64_t& mtime, int64_t& size)>;
void SetItemTooltipFileStatus(ItemTooltipFileStatus status);

// Checks the file at most every 500 ms of the client's tick count and reads
// it again when its size or time changed.
void ReloadItemTooltipJsonIfChanged();
// Reads the file into the (empty) store; true when the store may be kept.
bool LoadItemTooltipJson(bool fileExists);
// Forgets the store and its stamps: the next check reads the file at once.
void ResetItemTooltipJson();

// The first rule of the item type whose level range holds level; null when
// none (and always for the six types no rule may change).
const ItemTooltipRule* FindItemTooltipRule(int type, int level);
bool HasItemTooltipRule(int type, int level);
bool IsDefaultTooltipTextHidden(int type, int level);
bool IsTooltipReplaced(int type, int level);
bool GetTooltipBackground(int type, int level, TooltipRgba& fill, TooltipRgba& border, int& borderSize);
// The tier map of the store in use.
const std::map<int, ItemTooltipTier>& ItemTooltipTiers();

// The code of a free colour of the file's table, appended when no equal one is there yet.
TooltipColorCode FindOrAddTooltipColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The same in the client's own table, which outlives every reload of the file.
TooltipColorCode RegisterTooltipColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// The colour of a palette or free-colour code; false for any other code.
bool ResolveTooltipColor(TooltipColorCode code, TooltipRgba& out);
bool GetTooltipFreeColor(TooltipColorCode code, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a);

}  // namespace qx::ui
