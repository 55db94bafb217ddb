// The one item tooltip builder: turns an item record into the coloured lines
// of the tooltip line store (price, name, description texts, requirements,
// options, time limit, skill and set lines), places them below the point
// the tooltip hangs from, kept above the screen's bottom, and hands them to
// the text tooltip renderer. Windows call it every frame the pointer rests
// on an item.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/tooltip/ItemTooltipTables.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

// One record of an event's entry bracket list: the event level (0-based),
// the level or reset range and the flags (bit 1: the range counts resets).
struct EventBracketRow {
  int eventLevel = 0;
  int minimum = 0, maximum = 0;
  uint32_t flags = 0;
};

// What the builder asks of the game systems above this floor. Each empty
// hook does the least: no skill block, no mana, no option text.
struct ItemTooltipHooks {
  // Writes a skill's requirement block from line on; the next free line.
  std::function<int(int skill, int line, bool named)> appendSkillRequirements;
  // A skill's name and its mana cost (the special options show both).
  std::function<std::string(int skill)> skillName;
  std::function<int(int skill)> skillMana;
  // The text of one special option of an item; empty: no line.
  std::function<std::string(int type, int option, int value, int mana)> specialOptionText;
  // The records of the server's entry bracket list (0..11) in order, and in
  // heroRecord the record the list chooses for the hero (-1 none); empty: no
  // list (the event tickets show no table).
  std::function<std::vector<EventBracketRow>(int list, int& heroRecord)> eventBrackets;
  // The signature the server recorded for the hero's item: its signer and
  // text; false when none.
  std::function<bool(const assets::ITEM& item, std::string& signer, std::string& text)> itemSignature;
};
void SetItemTooltipHooks(ItemTooltipHooks hooks);
const ItemTooltipHooks& GetItemTooltipHooks();

// 0 English, 1 Portuguese ("Por"), 2 Spanish ("Spn").
int GetTooltipLanguageIndex();
// The low two bits of the set byte are 1 or 2.
bool IsSetItem(int setByte);

class CNewUIItemTooltip {
 public:
  // Empty tables: no item has a tooltip until Load.
  CNewUIItemTooltip() = default;
  virtual ~CNewUIItemTooltip() = default;

  // Reads the three tables of the language folder; false (the client is
  // asked to quit) when one is missing or corrupt.
  bool Load(const std::string& languageCode);
  // Takes tables read elsewhere (tests).
  void SetTables(ItemTooltipTables tables) { tables_ = std::move(tables); }
  const ItemTooltipTables& Tables() const { return tables_; }

  // Builds the tooltip of the item into the line store and draws it hanging
  // from (x, y); the number of lines (0: nothing is shown). personalShopView
  // is 4 for the hero's own shop, 5 for another player's, 0 otherwise.
  // pinned: the tooltip belongs to a fixed element, not to the pointer.
  int RenderItemTooltip(int x, int y, const assets::ITEM* item, bool shopBuyView, int personalShopView, bool pinned);
  // Only the building step (tests and the HTML tooltip): the line count.
  int BuildItemTooltip(const assets::ITEM* item, bool shopBuyView, int personalShopView);
  // The display name of the item as the tooltip names it; empty when the
  // item has no tooltip entry (or needs a missing level entry).
  std::string BuildItemDisplayName(const assets::ITEM& item);

  int NameLine() const { return nameLine_; }
  int LevelSelector() const { return levelSelector_; }
  // Half-height rows and set lines of the last build (the placement leaves the set lines out).
  int HalfRows() const { return halfRows_; }
  int SetLineCount() const { return setLines_; }
  // The first line of the set section of the last build.
  int SetStart() const { return setStart_; }
  // The y the last build was placed at.
  int PlacedY() const { return placedY_; }
  // The last build met a dark horse or dark spirit: the pet tooltip shows instead.
  bool BuiltPetItem() const { return petItem_; }

  // The y of a tooltip of count lines hanging from y: y + 20, moved up by
  // what would reach below the screen height minus 60. A tooltip that hangs
  // from the pointed item keeps clear of the pointer's picture; a pinned one
  // (a fixed element's) stays where it was asked for wherever the pointer is.
  int PlaceTooltip(int y, int count, bool pinned = false) const;

  static bool IsSpecialKindItem(int type);
  static bool HasNoExcellentPrefix(int type);

  // From line on: the class requirement lines of the type
  // (AppendClassRequirementLines) for the hero's base class and stage; the
  // next free line.
  int AddClassRequirementLines(int line, int type);

 private:
  int Add(int line, const std::string& text, int color, bool bold);
  int AddHalf(int line);
  int AddWrapped(int line, const std::string& text, int color, bool bold);

  ItemTooltipTables tables_;
  const assets::ITEM* current_ = nullptr;
  int nameLine_ = -1;
  int levelSelector_ = -1;
  int halfRows_ = 0;
  int setLines_ = 0;
  int setStart_ = 0;
  int placedY_ = 0;
  bool petItem_ = false;
};

// The builder of the main-scene interface; null before CreateItemTooltip
// and after DestroyItemTooltip.
CNewUIItemTooltip* GetItemTooltip();
// Makes the builder and reads its tables in the language folder; false when
// a table is missing or corrupt (the client is asked to quit).
bool CreateItemTooltip();
void DestroyItemTooltip();

// Queues the item's tooltip (a copy of the record) to be drawn above every
// window this frame.
void QueueItemTooltip(int x, int y, const assets::ITEM& item, bool shopBuyView, int personalShopView);

// True for the types whose tooltip names the classes that may use them.
bool ShowsClassRequirementLines(int type);

}  // namespace qx::ui
