// Small item tests several windows and rules share: the special armour
// range, gem bundles, wings, the items whose tooltip names the classes that
// may use them, how the trade window ranks an item against the one it
// remembers, and the entry level an event ticket asks for.
#pragma once

#include <cstdint>

#include "assets/CharacterAttribute.h"

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

// Types 3584..6144 whose (type + offset) % 512 is 62..72.
bool IsSpecialArmour(int itemType, int indexOffset = 0);
// One of the ten gem bundles.
bool IsGemBundle(const assets::ITEM& item);
bool IsWingItem(const assets::ITEM& item);
// Whether the item tooltip lists the classes that may use the type.
bool ShowsClassList(int itemType);
// 2 for different types, else 0 same, -1 a counts as worse, 1 a counts as better.
int CompareTradeItems(assets::ITEM a, assets::ITEM b);

// The entry level the event entry window reports for the hero (1..6, 0 for
// none); the window floor registers it, unset every hero gets 0.
using EventEntryLevelSource = int (*)();
void SetEventEntryLevelSource(EventEntryLevelSource source);
// The entry level a ticket asks for: kind 0 (item 6702) and kind 1 (6703)
// by the hero's level and base class, kinds 3 and 4 from the event entry
// window, 0 for any other kind or without a hero.
uint8_t GetEventEntryLevel(int kind, const assets::CharacterAttribute* hero);

}  // namespace qx::world
