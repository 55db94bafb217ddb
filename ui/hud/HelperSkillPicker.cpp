/*
 * Builds the lists of skills the hero can put into the helper's slots and tracks which slot's
 * picker is open. PressSlot opens a picker and sets the kind that OpenList follows, and
 * AssignPickedSkill stores the pick in that open slot and closes everything. Slots and entries
 * hold positions in the hero's skill list, not skill ids.
 */
#include "ui/hud/HelperSkillPicker.h"

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "text/GlobalText.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

constexpr int kSkillTakenText = 3569;
// The skills the hero's skill list holds.
constexpr int kHeroSkillList = 150;
constexpr uint32_t kBoxColour = 0xFFFFFFFF;

// The summons are no helper skills.
bool IsSummon(int id) { return id >= 67 && id <= 72; }

// Use type 1 goes to the buff list, 0 and 2 to the attack list, and other types to neither. The id
// is checked against the table's size before it is used as an index.
bool FitsPicker(int id, int kind) {
  const std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
  if (id <= 0 || static_cast<size_t>(id) >= table.size()) return false;
  const uint8_t use = table[static_cast<size_t>(id)].UseType();
  return kind == kPickerBuff ? use == 1 : use == 0 || use == 2;
}

}  // namespace

bool IsHiddenPetCommand(int skillId) {
  return skillId >= 120 && skillId <= 123 && (world::Hero == nullptr || world::Hero->DarkSpirit == nullptr);
}

void HelperSkillPicker::BuildList(int kind, int windowX) {
  std::vector<HelperPickerEntry>& list = kind == kPickerBuff ? buff_ : attack_;
  // Cleared before the hero test, so no old entries remain when there is no hero.
  list.clear();
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  if (hero == nullptr) return;
  IHelperSettingsAccess& access = HelperSettingsAccess();
  int n = 0;
  for (int i = 0; i < kHeroSkillList; ++i) {
    const int id = hero->skills[i];
    if (id == 0 || IsSummon(id) || !access.IsSkillAllowed(id) || !FitsPicker(id, kind) || IsHiddenPetCommand(id))
      continue;
    HelperPickerEntry entry;
    entry.index = i;
    // n counts accepted skills only, so skipped ones leave no gap. The first column of eight
    // alternates around y 200 (200, 162, 238, 124 and so on); later columns run from the top down,
    // from 48 to 314, which is the same span.
    const int column = n / 8;
    entry.x = windowX - kPickerBoxWidth * (column + 1);
    if (column == 0)
      entry.y = n % 2 == 0 ? 200 + kPickerBoxHeight * (n / 2) : 200 - kPickerBoxHeight * (n / 2 + 1);
    else
      entry.y = 200 + kPickerBoxHeight * ((n % 8) - 4);
    list.push_back(entry);
    ++n;
  }
}

int HelperSkillPicker::OpenSlot() const {
  for (int s = 0; s < kSlots; ++s)
    if (open_[static_cast<size_t>(s)]) return s;
  return -1;
}

void HelperSkillPicker::PressSlot(int slot) {
  kind_ = slot <= 2 ? kPickerAttack : kPickerBuff;
  highlighted_ = slots_[static_cast<size_t>(slot)];
  // Read before the fill clears it; otherwise a second press could not close the picker.
  const bool wasOpen = open_[static_cast<size_t>(slot)];
  open_.fill(false);
  open_[static_cast<size_t>(slot)] = !wasOpen;
}

void HelperSkillPicker::AssignPickedSkill(int index) {
  const int slot = OpenSlot();
  bool taken = false;
  // Choosing again what the open slot already holds is not a conflict. With no slot open, a skill
  // held by any slot still counts as taken, and a free one is stored nowhere.
  for (int s = 0; s < kSlots; ++s)
    if (slots_[static_cast<size_t>(s)] == index && (slot < 0 || index != slots_[static_cast<size_t>(slot)]))
      taken = true;
  if (taken)
    CreateCommonMessageBox(text::GetGlobalText(kSkillTakenText), kBoxColour);
  else if (slot >= 0)
    slots_[static_cast<size_t>(slot)] = index;
  CloseAll();
}

}  // namespace qx::ui::hud
