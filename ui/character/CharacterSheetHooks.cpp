#include "ui/character/CharacterSheetHooks.h"

#include "app/ClientClock.h"
#include "text/GlobalText.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/kit/MessageBoxHelpers.h"

namespace qx::ui::character {

namespace {

constexpr int kAddPointsTitleText = 3505;
constexpr int kAddPointsHintText = 682;
constexpr int kStatNameTexts[5] = {166, 167, 169, 168, 1900};

// Until the text-input box of the add-points layout exists, the box names
// the chosen stat and takes no number.
void RaisePlainAddPointsBox() {
  const CNewUICharacterInfoWindow* sheet = GetCharacterInfoWindow();
  if (sheet == nullptr || sheet->GetSelectedStat() > 4) return;
  const int stat = static_cast<int>(sheet->GetSelectedStat());
  const std::string text = text::GetGlobalText(kAddPointsTitleText) + " " +
                           text::GetGlobalText(kStatNameTexts[stat]) + " " +
                           text::GetGlobalText(kAddPointsHintText);
  CreateCommonMessageBox(text, 0xFFFFFFFFu);
}

CharacterSheetHooks Defaults() {
  CharacterSheetHooks h;
  h.masterLevel = [] { return 0; };
  h.masterResetCount = [] { return 0; };
  h.gearScore = [] { return 0u; };
  h.serverName = [] { return std::string(); };
  h.weaponCombination = [] { return false; };
  h.openScriptHtmlWindow = [](const char*, int) { return false; };
  h.raiseAddPointsBox = RaisePlainAddPointsBox;
  h.raiseBuffCancelBox = [](int) {};
  h.tutorialStep = [] {};
  h.clearSetOptionCache = [] {};
  h.autoHuntStartTick = [] { return 0u; };
  h.soulState = [] { return SoulSystemState{}; };
  h.formatSoulBonus = [](int id, int value) { return std::to_string(id) + ": " + std::to_string(value); };
  h.collections = [] { return std::vector<CollectionRecord>{}; };
  h.setCombinationsEnabled = [] { return false; };
  h.nowTick = [] { return client::GetClientTickCount(); };
  h.nowTime = [] { return std::time(nullptr); };
  return h;
}

}  // namespace

CharacterSheetHooks& GetCharacterSheetHooks() {
  static CharacterSheetHooks hooks = Defaults();
  return hooks;
}

void ResetCharacterSheetHooks() { GetCharacterSheetHooks() = Defaults(); }

}  // namespace qx::ui::character
