/*
 * Builds the default callbacks the character sheet runs on, and the confirm box that ends a
 * self-buff. One shared table holds the callbacks and is handed out by reference, so a replaced
 * hook is what the next caller gets until a reset rewrites the whole table. The box works in two
 * steps: raising it stores the skill in a file-level variable, and the OK callback, which is given
 * no skill, reads it back, sends the request and clears it.
 */
#include "ui/character/CharacterSheetHooks.h"

#include <cstring>

#include "app/ClientClock.h"
#include "assets/GameDataTables.h"
#include "net/requests/MoveCombatRequests.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/character/AddPointsBox.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/HeroCombatHelpers.h"
#include "world/items/SetItemOptions.h"

namespace qx::ui::character {

namespace {

// The self-buffs a right click can end, and the skill each one's box cancels.
constexpr struct {
  int buff;
  int skill;
} kCancellableBuffs[] = {{6, 77}, {82, 233}, {138, 380}, {139, 383}};
constexpr int kCancelQuestionText = 2046;
// Bytes run alpha, blue, green, red: FF, 00, FF, FF is opaque yellow.
constexpr uint32_t kCancelBoxYellow = 0xFF00FFFFu;
constexpr float kCancelBoxDepth = 3.0f;

// Skill of the box raised last, -1 when none is pending; a later raise overwrites it.
int g_cancelSkill = -1;

// Clearing the skill before closing means a repeated call sends nothing. Without a hero the
// request is dropped, but the box still closes.
int SendCancelAndClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  if (g_cancelSkill >= 0 && world::Hero != nullptr) network::SendRequestCancelSkill(g_cancelSkill, world::Hero->Key);
  g_cancelSkill = -1;
  return MsgBoxCloseCallback(box, payload);
}

CharacterSheetHooks Defaults() {
  CharacterSheetHooks h;
  h.masterLevel = [] { return 0; };
  h.masterResetCount = [] { return 0; };
  h.gearScore = [] { return 0u; };
  h.serverName = [] { return std::string(); };
  // The two range values are only outputs the call demands; its return value is the answer.
  h.weaponCombination = [] {
    int minimum = 0, maximum = 0;
    return world::GetHeroDamageRange(assets::CharacterAttr, minimum, maximum);
  };
  h.openScriptHtmlWindow = [](const char*, int) { return false; };
  h.raiseAddPointsBox = [] { RaiseAddPointsBox(); };
  // The hook's type returns void, so callers going through the table don't learn whether a box was
  // raised.
  h.raiseBuffCancelBox = RaiseBuffCancelBox;
  h.tutorialStep = [] {};
  h.clearSetOptionCache = [] { world::GetSetItemOption().ResetSetState(); };
  h.autoHuntStartTick = [] { return 0u; };
  h.autoHuntHtmlBadge = [] { return false; };
  h.soulState = [] { return SoulSystemState{}; };
  h.formatSoulBonus = [](int id, int value) { return std::to_string(id) + ": " + std::to_string(value); };
  h.collections = [] { return std::vector<CollectionRecord>{}; };
  h.setCombinationsEnabled = [] { return world::IsSetBonusItemListOn(); };
  h.nowTick = [] { return client::GetClientTickCount(); };
  h.nowTime = [] { return std::time(nullptr); };
  return h;
}

}  // namespace

int CancelSkillOfBuff(int buffId) {
  for (const auto& c : kCancellableBuffs)
    if (c.buff == buffId) return c.skill;
  return -1;
}

bool RaiseBuffCancelBox(int buffId) {
  const int skill = CancelSkillOfBuff(buffId);
  if (skill < 0) return false;
  const std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  std::string name;
  // A skill beyond the table leaves the name empty and the box is still raised. The copy stops at
  // the size of Bytes if the name has no terminator.
  if (static_cast<size_t>(skill) < skills.size())
    name.assign(skills[static_cast<size_t>(skill)].Name(),
                strnlen(skills[static_cast<size_t>(skill)].Name(), sizeof skills[0].Bytes));
  g_cancelSkill = skill;
  return CreateConfirmMessageBox(name + " " + text::GetGlobalText(kCancelQuestionText), kCancelBoxYellow,
                                 kCancelBoxDepth, SendCancelAndClose);
}

CharacterSheetHooks& GetCharacterSheetHooks() {
  static CharacterSheetHooks hooks = Defaults();
  return hooks;
}

void ResetCharacterSheetHooks() { GetCharacterSheetHooks() = Defaults(); }

}  // namespace qx::ui::character
