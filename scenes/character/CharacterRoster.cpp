/*
 * Keeps the character scene's listed characters in the first ten pool records, with a parallel
 * array for the values those records lack. Both are indexed by the same slot, and
 * FillRosterCharacter writes the two together from one list entry. ResetRoster clears the extras
 * and the two slot numbers but leaves the pool records as they are. The preview character lives
 * apart from the pool.
 */
#include "scenes/character/CharacterRoster.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "scenes/LoginFlowServices.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"

namespace qx::scenes {

int SelectedCharacterSlot = -1;
int HighlightedCharacterSlot = -1;

namespace {

std::array<RosterExtras, kRosterSlots> g_rosterExtras{};
RosterExtras g_noRosterExtras;

constexpr size_t kCharSelRosterNameBytes = 10;

}  // namespace

world::CHARACTER* GetRosterCharacter(int slot) {
  if (slot < 0 || slot >= kRosterSlots) return nullptr;
  return world::GetCharacter(slot);
}

bool IsRosterSlotOccupied(int slot) {
  const world::CHARACTER* c = GetRosterCharacter(slot);
  return c != nullptr && c->IsLive();
}

RosterExtras& GetRosterExtras(int slot) {
  if (slot < 0 || slot >= kRosterSlots) {
    // Cleared on each such call, so whatever a caller wrote through the reference does not reach
    // the next one.
    g_noRosterExtras = {};
    return g_noRosterExtras;
  }
  return g_rosterExtras[static_cast<size_t>(slot)];
}

int UnpackListedClass(uint8_t packed) { return world::CCharacterManager::UnpackClassCode(packed); }

world::CHARACTER* FillRosterCharacter(const SelectCharacter& listed) {
  if (listed.slot < 0 || listed.slot >= kRosterSlots) return nullptr;
  const int classCode = UnpackListedClass(listed.packedClass);
  // The slot's record may have been the hero or another world character
  // since the last list (the world takes the pool's first free records): the
  // roster's figure starts from a clean record, so it stands as it did on the
  // first visit.
  if (world::CHARACTER* used = GetRosterCharacter(listed.slot); used != nullptr) world::ResetCharacterRecord(*used);
  world::CHARACTER* c = world::CreateSelectCharacter(listed.slot, classCode, 0, listed.x, listed.y, listed.angle);
  if (c == nullptr) return nullptr;
  // The whole field is zeroed first, so nothing of a longer earlier name remains behind a shorter
  // one.
  std::memset(c->Name, 0, sizeof(c->Name));
  std::memcpy(c->Name, listed.name.data(), std::min(listed.name.size(), kCharSelRosterNameBytes));
  c->GuildStatus = listed.guildStatus;
  // A listed character wears his gear: the record's thirteen appearance
  // words (little-endian) dress him as the world would.
  if (listed.hasAppearance) {
    uint32_t packed[world::kAppearanceSlots];
    for (int n = 0; n < world::kAppearanceSlots; ++n) {
      const size_t at = static_cast<size_t>(4 * n);
      // The lowest byte comes first: bytes 34 12 00 00 (hex) become 0x00001234.
      packed[n] = static_cast<uint32_t>(listed.appearance[at]) | static_cast<uint32_t>(listed.appearance[at + 1]) << 8 |
                  static_cast<uint32_t>(listed.appearance[at + 2]) << 16 |
                  static_cast<uint32_t>(listed.appearance[at + 3]) << 24;
    }
    world::ChangeCharacterParts(listed.slot, packed, c, nullptr);
  }
  // Direct indexing is enough here, as the slot was checked on entry.
  RosterExtras& extras = g_rosterExtras[static_cast<size_t>(listed.slot)];
  extras.level = static_cast<uint16_t>(listed.level);
  extras.controlByte = listed.statusFlags;
  extras.resetCount = listed.resetCount;
  extras.masterLevel = listed.masterResetCount;
  return c;
}

std::string RosterCharacterName(int slot) {
  const world::CHARACTER* c = GetRosterCharacter(slot);
  if (c == nullptr || !c->IsLive()) return {};
  // The length is bounded by the array, so a name that fills it without a closing zero is still
  // read correctly.
  return std::string(c->Name, strnlen(c->Name, sizeof(c->Name)));
}

world::CHARACTER& PreviewCharacter() {
  // Made on the first call and not deleted here, so references to it stay valid until the process
  // ends.
  static world::CHARACTER* preview = new world::CHARACTER();
  return *preview;
}

void SetupPreviewCharacter() {
  constexpr int kPreviewType = 279;
  world::CHARACTER& preview = PreviewCharacter();
  world::SetupCharacter(preview, kPreviewType, 0, 0, 0.0f);
  // Class and kind are set after the set-up, so these values stand whatever it put there.
  preview.Class = 1;
  preview.Object.Kind = 0;
}

void ResetRoster() {
  g_rosterExtras.fill(RosterExtras{});
  SelectedCharacterSlot = -1;
  HighlightedCharacterSlot = -1;
}

}  // namespace qx::scenes
