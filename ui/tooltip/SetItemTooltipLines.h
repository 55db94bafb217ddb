// The set texts of the item tooltip: the option sentences in three
// languages, the wing and ancient-bonus lines, and the set section (set
// heading, the rows, extra and full-set options, the hero's active ones
// highlighted), written into the tooltip line store.
#pragma once

#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {
class CSItemOption;
class CSocketItemMgr;
}

namespace qx::ui {

// The sentence of a set option (aliases resolved) with its amount; empty for an unknown id.
std::string FormatOptionText(int id, int amount);

// The wing and ancient-bonus lines from line on; the next free line.
int AppendItemBonusLines(const world::CSItemOption& sets, const assets::ITEM& item, int line);

// The set section from line on; suppress: no option is highlighted (the
// item is not one worn in an equipment slot). With the set-member list on
// (feature byte 28) the section opens with the member block and numbers the
// rows by pieces; setLineCount then gets the lines from the member block's
// end to the options' end (0 otherwise). The next free line.
int AppendSetTooltipLines(const world::CSItemOption& sets, const assets::ITEM& item, int line, bool suppress,
                          int* setLineCount = nullptr);

// The member block: the set's name and each member of an equipment slot,
// coloured 4 when that slot holds a piece of this set, else 10.
int AppendSetMemberLines(const world::CSItemOption& sets, const assets::ITEM& item, int line);

// The hero's active set options, grouped under their set's name.
int BuildActiveOptionsLines(const world::CSItemOption& sets, int line);
// Draws them beside the inventory's set label at (x, y) while any is active.
void RenderActiveOptionsTooltip(const world::CSItemOption& sets, int x, int y);
// The inventory's set-option label "[<text 989>]" of the window at (x, y),
// yellow while a set option is active, grey otherwise; while the pointer
// rests on it (IsOptionListHovered) the active options are queued beside it.
void RenderSetOptionLabel(const world::CSItemOption& sets, int x, int y);
// Beside it the socket label "[<text 2651>]", yellow while the worn socket
// items give a socket set option, grey otherwise; while the pointer rests
// on it the active socket set options are queued under it.
void RenderSocketOptionLabel(const world::CSocketItemMgr& sockets, int x, int y);

// The set the "/<set name>" command chose, every row with its piece count
// and every option lit; a chosen set that no longer exists is dropped.
int BuildSetExplanationLines(world::CSItemOption& sets, int line);
void RenderSetExplanation(world::CSItemOption& sets);

}  // namespace qx::ui
