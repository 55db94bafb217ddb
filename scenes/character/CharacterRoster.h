// The roster of the character scene: the first ten records of the character
// pool, the selected and highlighted slots, and what the selection window
// and the game entry read of a listed character that the character record
// does not keep (level, control byte, resets, master level).
#pragma once

#include <cstdint>
#include <string>

namespace qx::world {
class CHARACTER;
}

namespace qx::network {
struct SelectCharacter;
}

namespace qx::scenes {

using network::SelectCharacter;

inline constexpr int kRosterSlots = 10;
// The selection window and the HTML panel offer the first five.
inline constexpr int kShownRosterSlots = 5;

// Control-byte bits of a listed character.
inline constexpr uint8_t kControlBlocked = 0x01;
inline constexpr uint8_t kControlNoDeletion = 0x12;
inline constexpr uint8_t kControlNotice = 0x10;
inline constexpr uint8_t kControlFlagged = 0x28;
inline constexpr uint8_t kNoGuild = 255;

// The roster slot of the chosen character, -1 for none.
extern int SelectedCharacterSlot;
// The roster slot under the pointer, -1 for none.
extern int HighlightedCharacterSlot;

struct RosterExtras {
  uint16_t level = 0;
  uint8_t controlByte = 0;
  uint32_t resetCount = 0;
  uint32_t masterLevel = 0;
};

// The pool record of slot 0..9; null for any other slot.
world::CHARACTER* GetRosterCharacter(int slot);
// The record of the slot exists and its object is live.
bool IsRosterSlotOccupied(int slot);
// The extras of slot 0..9 (a static empty record for any other slot).
RosterExtras& GetRosterExtras(int slot);
// The record's class code (base class low, evolution flags 0x10, 0x20, 0x40)
// of a list's packed class byte (class high, evolution flags in bits 3..1).
int UnpackListedClass(uint8_t packed);
// Makes the listed character in its slot: the pool record (model, place,
// class, default parts), its name and guild status, and the extras.
world::CHARACTER* FillRosterCharacter(const SelectCharacter& listed);
// The name of a live roster character; empty for none.
std::string RosterCharacterName(int slot);
// The one character record outside the roster that previews the class
// being created.
world::CHARACTER& PreviewCharacter();
// Sets the preview up as the scene's set-up does: model type 279, class 1, object kind 0.
void SetupPreviewCharacter();
// Forgets every roster extra and both slots (a new account's list).
void ResetRoster();

}  // namespace qx::scenes
