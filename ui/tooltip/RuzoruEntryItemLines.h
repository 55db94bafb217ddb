// The tooltip lines of the sea worlds' entry items: the entry level table
// of the hero's class group (the entry item), the ticket with its table and
// requirement line, and the piece counter of the collectable.
#pragma once

namespace qx::assets {
struct ITEM;
}

namespace qx::ui::RuzoruMap {

inline constexpr int kEntryTableItem = 6704;  // (13, 48)
inline constexpr int kEntryTicketItem = 7196;  // (14, 28)
inline constexpr int kEntryPieceItem = 7197;  // (14, 29)
inline constexpr int kEntryPiecesNeeded = 5;

// The seven bands of the hero's group from firstLine, highlightedBand
// highlighted (-1 none); the next free line.
int AddEntryLevelTable(int firstLine, int highlightedBand);
// The lines of the ticket and of the collectable; any other item writes
// nothing and returns firstLine.
int AddEntryItemLines(const assets::ITEM& item, int firstLine);

}  // namespace qx::ui::RuzoruMap
