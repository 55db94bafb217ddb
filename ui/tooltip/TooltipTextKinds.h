// The description lines of the item tooltip: a format text from the tooltip
// tables filled with exactly the values its kind names (item, attribute and
// hero values), and the colour the kind gives the line. The format is
// filled by the one checked formatter; the result is plain text.
#pragma once

#include <string>

#include "world/character/ItemAttributes.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::ui {

struct TooltipTextInput {
  const assets::ITEM* item = nullptr;
  const world::ITEM_ATTRIBUTE* attribute = nullptr;
  int level = 0;                  // 0..15
  int line = 0;                   // the line about to be written
  bool levelEntrySelected = false;  // the build found a per-level entry
};

// The filled text (empty: no line). colour is in/out; "red" also turns the
// line before the given one red in the tooltip line store.
std::string FormatTooltipText(const std::string& format, int kind, const TooltipTextInput& input, int& color);

// An excellent bit (0..5) is set.
bool HasExcellentFlag(const assets::ITEM& item);

// The strength and dexterity requirement reductions of harmony and sockets.
void GetRequirementReductions(int& strength, int& dexterity, int level, const assets::ITEM& item);

// The value index of a seed sphere type at a level; 0 for other types.
int GetSeedSphereValueIndex(int type, int level);

}  // namespace qx::ui
