// The item hot-key slots of the main frame: Q, W, E, R and T use potions and
// other consumables found in the inventory by type range; slot T is kept per
// character in config.ini ([POTIONT]); counts, cooldowns and the auto-HP
// frame draw over the slots.
#pragma once

#include <cstdint>
#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qx::ui::hud {

// The last potion-use answer (head F3, sub-code A6), which the answer
// handler writes and the overlays read.
struct PotionCooldownState {
  uint32_t answerTick = 0;
  int hpCooldownMs = 0;    // at most 3000
  int manaCooldownMs = 0;  // at most 3000
  int itemType = -1;       // -1 none
  bool received = false;
};
PotionCooldownState& PotionCooldown();

// True for the types a slot accepts (group 14 consumables).
bool IsHotKeyItemType(int type);
// 1 HP, 2 mana, 3 both, 0 neither, by the item's index in group 14.
int PotionKind(int itemType);

// The [POTIONT] key of a character name: the name itself, unless it holds
// a character that would break the line ("]", "=", ";", "[", "%", a line
// break), which are then written as %XX.
std::string PotionIniKey(const std::string& name);

class CNewUIItemHotKey {
 public:
  static constexpr int kMaxSlots = 5;
  struct Slot {
    int itemType = -1;
    int itemLevel = 0;
    float x = 0, y = 0;
    float countX = 0, countY = 0;
  };

  virtual ~CNewUIItemHotKey() = default;

  // Find mode: the inventory position of the item the slot would use (-1
  // none); count mode: the number of such items.
  int GetHotKeyItem(int slot, bool countMode) const;
  bool GetSlotTypeRange(int slot, int& high, int& low) const;
  // The first slot whose item is a healing potion; 0 when none.
  int FindHealingPotionSlot() const;
  // Slot count and positions for the HUD look.
  void LayoutSlots(int hudLook);

  // Reloads slot T when the hero's name changed.
  void LoadSettings();
  void SaveSettings();
  // Sets a slot (ignored at or above the slot count); a type that is not a
  // hot-key item type empties it.
  void SetSlot(int slot, int type, int level);

  // The first of Q, W, E, R and T pressed this frame uses its slot's item
  // (R not in looks 1 and 2, T only with five slots); false when a key found
  // an item (used or refused), true when nothing happened.
  bool UseHotKey(int hudLook);
  // A right press on a slot uses its item (the press is spent on the first
  // slot under the mouse); true when an item was used.
  bool UseByClick(int hudLook);

  void RenderSlotBackgrounds(int hudLook, bool autoHp);
  void RenderOverlays(int hudLook, bool autoHp);

  int SlotCount() const { return slotCount_; }
  const Slot& GetSlot(int i) const { return slots_[i]; }
  const char* CharacterName() const { return characterName_; }
  // Forgets the loaded character (tests).
  void ForgetCharacter() { characterName_[0] = 0; }

 private:
  // The item's count as the slot counts it.
  int CountOf(const assets::ITEM& item) const;

  char characterName_[16] = {};
  int slotCount_ = kMaxSlots;
  Slot slots_[kMaxSlots];
};

// The automatic HP potion, once a frame while its switch is on: a hurt,
// living hero drinks the first healing potion of the inventory at most every
// 500 ms, and hears once every 15 s when there is none.
struct AutoHpState {
  double lastPotionMs = -1e18;
  double lastWarningMs = -1e18;
};
void UpdateAutoHp(AutoHpState& state, bool on, double nowMs);

// The animated border around the auto-HP slot (window pixels).
void RenderAutoPotionFrame(float x, float y, float w, float h, uint32_t tick);

}  // namespace qx::ui::hud
