// The player page: the hero's vitals under "player.", rewritten on every
// call (no version), with defaults while no hero record exists.
#include <cstring>
#include <string>

#include "assets/CharacterAttribute.h"
#include "script/ScriptHeroTables.h"
#include "script/ScriptWindowManager.h"

namespace qx::script {

namespace {

// One vital of the hero. The name is the middle of the data keys: "hp" becomes "player.hp",
// "player.hp_max" and so on.
struct PlayerBar {
  const char* name;
  double value;
  double maximum;
};

}  // namespace

void CNewUIScriptWindowManager::UpdatePlayerPage() {
  if (dataStore_.Empty()) return;
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  SetDataBool("player.loaded", hero != nullptr);
  if (hero == nullptr) {
    SetDataString("player.name", "");
    SetDataInteger("player.level", 0);
    // A float like the loaded value, so a script sees one number kind.
    SetDataNumber("player.reset", 0.0);
    SetDataNumber("player.exp_ratio", 0.0);
    SetDataString("player.exp_text", "0/0");
    // These names must match those in the bars array below, or the defaults and the live values
    // would land under different keys.
    for (const char* bar : {"hp", "mp", "shield", "skill_mana"}) {
      const std::string prefix = std::string("player.") + bar;
      SetDataNumber(prefix + "_ratio", 0.0);
      SetDataString(prefix + "_text", "0/0");
    }
    SetDataNumber("player.gold", 0.0);
    return;
  }
  const std::string name(hero->name, strnlen(hero->name, sizeof(hero->name)));
  const double experience = static_cast<double>(hero->experience);
  const double levelStart = static_cast<double>(hero->base_experience);
  // Experience is shown within the current level, not as the running total. With a level start of
  // 1000, a next level at 1500 and 1200 experience, span is 500 and gained is 200, so the text is
  // built from 200 and 500.
  const double span = static_cast<double>(hero->next_experience) - levelStart;
  const double gained = experience - levelStart;
  // Experience below the level's start shows as 0, not as a negative amount.
  const double expCurrent = gained < 0.0 ? 0.0 : gained;
  const double expRequired = span < 0.0 ? 0.0 : span;
  // A zero or negative span, as when the next level's threshold equals the start, gives ratio 0
  // without asking RatioOf to divide by it.
  const double expRatio = span <= 0.0 ? 0.0 : RatioOf(gained, span);
  const PlayerBar bars[] = {
      {"hp", static_cast<double>(hero->life), static_cast<double>(hero->life_max)},
      {"mp", static_cast<double>(hero->mana), static_cast<double>(hero->mana_max)},
      {"shield", static_cast<double>(hero->shield), static_cast<double>(hero->shield_max)},
      {"skill_mana", static_cast<double>(hero->skill_mana), static_cast<double>(hero->skill_mana_max)},
  };

  SetDataString("player.name", name);
  SetDataInteger("player.class", hero->class_code);
  SetDataInteger("player.skin", hero->skin);
  SetDataInteger("player.level", hero->level);
  // Read as unsigned, as get_reset does, so the page and the function show the same number.
  SetDataNumber("player.reset", static_cast<double>(static_cast<uint32_t>(hero->reset)));
  SetDataNumber("player.gold", static_cast<double>(hero->gold));
  SetDataNumber("player.exp", experience);
  SetDataNumber("player.exp_current", expCurrent);
  SetDataNumber("player.exp_required", expRequired);
  SetDataNumber("player.exp_percent", expRatio * 100.0);
  SetDataNumber("player.exp_ratio", expRatio);
  SetDataString("player.exp_text", FormatCurrentMax(expCurrent, expRequired));
  // The bare prefix carries the current value; the suffixed keys are derived from the same pair,
  // so number, percent, ratio and text agree within one update.
  for (const PlayerBar& bar : bars) {
    const std::string prefix = std::string("player.") + bar.name;
    SetDataNumber(prefix, bar.value);
    SetDataNumber(prefix + "_max", bar.maximum);
    SetDataNumber(prefix + "_percent", PercentOf(bar.value, bar.maximum));
    SetDataNumber(prefix + "_ratio", RatioOf(bar.value, bar.maximum));
    SetDataString(prefix + "_text", FormatCurrentMax(bar.value, bar.maximum));
  }
  // to_string gets the record's own fields and not the doubles in bars, which it would print with
  // six decimals, as in 320.000000.
  SetDataString("player.summary", name + " | Lv. " + std::to_string(hero->level) + " | HP " +
                                      std::to_string(hero->life) + "/" + std::to_string(hero->life_max) + " | MP " +
                                      std::to_string(hero->mana) + "/" + std::to_string(hero->mana_max));
}

}  // namespace qx::script
