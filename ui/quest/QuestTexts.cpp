/*
 * Produces the quest texts and colours in the player's language. Category lookups share one range
 * check, translated texts go through QuestLang, and numbers are placed with QuestPrintf.
 * FormatQuestReward gives a reward as one line; FormatQuestRewardRow splits the simple types into
 * label and value and falls back to that line for the others. Nothing is kept between calls.
 */
#include "ui/quest/QuestTexts.h"

#include <cstdio>
#include <cstring>

#include "app/Preferences.h"
#include "ui/kit/GroupedNumbers.h"
#include "world/character/ItemAttributes.h"
#include "world/maps/MapManager.h"

namespace qx::ui::quest {

namespace {

// The order is Portuguese, English, Spanish throughout; since all three are plain strings, a
// swapped pair would compile unnoticed.
struct QuestTextTriple {
  const char* portuguese;
  const char* english;
  const char* spanish;
};

std::string QuestLang(const char* portuguese, const char* english, const char* spanish) {
  return client::SelectLanguageText(portuguese, english, spanish);
}
std::string QuestLang(const QuestTextTriple& t) { return QuestLang(t.portuguese, t.english, t.spanish); }

// The rows of this and the following category tables are in the order of QuestCategory, whose
// values index them.
constexpr QuestColour kQuestCategoryColours[kQuestCategories] = {
    {235, 190, 90}, {90, 160, 255}, {90, 205, 120}, {70, 185, 175}, {235, 105, 205}};
constexpr QuestTextTriple kQuestCategoryNames[kQuestCategories] = {
    {"Quest Principal", "Main Quest", "Misión Principal"},
    {"Quest de Masmorra", "Dungeon Quest", "Misión de Mazmorra"},
    {"Quest Diária", "Daily Quest", "Misión Diaria"},
    {"Quest de Evento", "Event Quest", "Misión de Evento"},
    {"Quest de Guild", "Guild Quest", "Misión de Guild"}};
constexpr QuestTextTriple kQuestCategoryShortNames[kQuestCategories] = {{"Principal", "Main", "Principal"},
                                                                        {"Masmorra", "Dungeon", "Mazmorra"},
                                                                        {"Diária", "Daily", "Diaria"},
                                                                        {"Evento", "Event", "Evento"},
                                                                        {"Guild", "Guild", "Guild"}};
constexpr QuestTextTriple kQuestCategoryTags[kQuestCategories] = {{"[Principal]", "[Main]", "[Principal]"},
                                                                  {"[Masmorra]", "[Dungeon]", "[Mazmorra]"},
                                                                  {"[Diária]", "[Daily]", "[Diaria]"},
                                                                  {"[Evento]", "[Event]", "[Evento]"},
                                                                  {"[Guild]", "[Guild]", "[Guild]"}};
constexpr QuestTextTriple kQuestRepeatLabels[5] = {{"Única", "One-time", "Única"},
                                                   {"Diária", "Daily", "Diaria"},
                                                   {"Semanal", "Weekly", "Semanal"},
                                                   {"Repetível", "Repeatable", "Repetible"},
                                                   {"Mensal", "Monthly", "Mensual"}};

// A category outside 0 to 4, such as -1 or 5, uses the main quest's row, so the tables are never
// read past their ends.
size_t QuestCategoryRow(int category) {
  return category >= 0 && category < kQuestCategories ? static_cast<size_t>(category) : 0;
}

bool IsEnglish() { return client::g_Preferences.LanguageCode == "Eng"; }
bool IsSpanish() { return client::g_Preferences.LanguageCode == "Spn"; }

// Our own fixed formats only: no text from the server is ever a format.
template <typename... Args>
std::string QuestPrintf(const char* format, Args... args) {
  // Longer results are cut to 255 bytes and still terminated, so names are shortened before they
  // are formatted.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

std::string QuestItemRewardText(const QuestReward& reward) {
  // The item index is value1 * 512 + value2, so 14 and 13 give 7181. It is computed in 64 bits so
  // that large values cannot overflow before the range check below.
  const int64_t type = static_cast<int64_t>(reward.value1) * 512 + reward.value2;
  std::string name;
  if (type >= 0 && type <= 0x7FFFFFFF) {
    const world::ITEM_ATTRIBUTE& item = world::CGMItemMng::GetInstance().GetItemAttribute(static_cast<int>(type));
    // The name may fill its field without a zero byte, so the length is bounded by the field's
    // size.
    name.assign(item.Name, strnlen(item.Name, sizeof item.Name));
  }
  if (name.empty()) name = "Item";
  if (name.size() > 95) name.resize(95);
  std::string text = name;
  if (reward.level > 0) text += QuestPrintf(" +%d", reward.level);
  // Portuguese and Spanish share one word, so only English needs a test.
  if (reward.excellent != 0) text += IsEnglish() ? " Excellent" : " Excelente";
  if (reward.days > 0) {
    const char* ending = reward.days >= 2 ? "s" : "";
    // The translated format is a temporary string that lives until the call ends, so its pointer
    // must not be kept. The three translations must take the same arguments in the same order.
    text += QuestPrintf(QuestLang(" (%d dia%s)", " (%d day%s)", " (%d día%s)").c_str(), reward.days, ending);
  }
  // The count goes in front last, giving for example "3x Name +5 Excellent (2 days)"; a count of 0
  // or 1 shows no prefix.
  if (reward.count >= 2) text = QuestPrintf("%dx ", reward.count) + text;
  return text;
}

// The value is in hundredths of a level: 50 reads "50% of a level", 250 reads "2.5 levels" and 300
// reads "3 levels". The second decimal is dropped, so 259 also reads 2.5.
std::string QuestLevelsText(int32_t value) {
  if (value < 100)
    return QuestPrintf(QuestLang("EXP: %d%% de um level", "EXP: %d%% of a level", "EXP: %d%% de un nivel").c_str(),
                       value);
  if (value % 100 != 0)
    return QuestPrintf(QuestLang("EXP: %d,%d levels", "EXP: %d.%d levels", "EXP: %d,%d niveles").c_str(), value / 100,
                       (value % 100) / 10);
  // Only values from 100 to 199 can be singular, and only exactly 100 gets here. Spanish needs its
  // own ending because nivel becomes niveles.
  const char* ending = value < 200 ? "" : (IsSpanish() ? "es" : "s");
  return QuestPrintf(QuestLang("EXP: %d level%s", "EXP: %d level%s", "EXP: %d nivel%s").c_str(), value / 100, ending);
}

}  // namespace

QuestColour GetQuestCategoryColor(int category) { return kQuestCategoryColours[QuestCategoryRow(category)]; }
std::string GetQuestCategoryName(int category) { return QuestLang(kQuestCategoryNames[QuestCategoryRow(category)]); }
std::string GetQuestCategoryShortName(int category) {
  return QuestLang(kQuestCategoryShortNames[QuestCategoryRow(category)]);
}
std::string GetQuestCategoryTag(int category) { return QuestLang(kQuestCategoryTags[QuestCategoryRow(category)]); }

std::string GetQuestTag(int category, int repeatKind) {
  // Daily, weekly and monthly quests show their rhythm in place of the category; one-time and
  // freely repeatable ones keep the category tag.
  switch (repeatKind) {
    case kRepeatDaily: return QuestLang("[Diária]", "[Daily]", "[Diaria]");
    case kRepeatWeekly: return QuestLang("[Semanal]", "[Weekly]", "[Semanal]");
    case kRepeatMonthly: return QuestLang("[Mensal]", "[Monthly]", "[Mensual]");
    default: return GetQuestCategoryTag(category);
  }
}

std::string GetQuestPointsTag() { return QuestLang("[Pontos]", "[Points]", "[Puntos]"); }

std::string GetQuestRepeatLabel(int repeatKind, bool pointsQuest) {
  // The points mark is kept apart from the repeat kind and wins over it.
  if (pointsQuest) return QuestLang("Única · pontos fixos", "One-time · fixed points", "Única · puntos fijos");
  return QuestLang(kQuestRepeatLabels[repeatKind >= 0 && repeatKind <= 4 ? repeatKind : 0]);
}

std::string GetQuestStateBadge(int state) {
  if (state == kQuestReady) return QuestLang("PRONTA", "COMPLETED", "LISTA");
  if (state == kQuestNew) return QuestLang("NOVA", "NEW", "NUEVA");
  // Active and completed quests carry no badge, so callers get an empty string.
  return "";
}

std::string GetQuestWorldName(int world) {
  // Both a quest without a world and a world whose name comes back empty end up under the general
  // label.
  if (world != kNoQuestWorld) {
    std::string name = world::GetMapManager().GetWorldName(world);
    if (!name.empty()) {
      if (name.size() > 63) name.resize(63);
      return name;
    }
  }
  return QuestLang("Geral", "General", "General");
}

std::string FormatQuestNumber(int64_t value) {
  // Negative values show as 0, since the unsigned cast would otherwise print a huge number.
  std::string text = QuestPrintf("%llu", static_cast<unsigned long long>(value < 0 ? 0 : value));
  AddThousandsSeparators(text);
  return text;
}

std::string FormatQuestReward(const QuestReward& reward) {
  // The server's own text wins over the type and is returned as it is, never used as a format.
  if (!reward.customText.empty()) return reward.customText.substr(0, 48);
  switch (reward.type) {
    case 1:
      return QuestPrintf(QuestLang("%s de experiência", "%s experience", "%s de experiencia").c_str(),
                         FormatQuestNumber(reward.value1).c_str());
    case 2:
      return QuestPrintf(
          QuestLang("%s de experiência master", "%s master experience", "%s de experiencia master").c_str(),
          FormatQuestNumber(reward.value1).c_str());
    case 3: return FormatQuestNumber(reward.value1) + " Zen";
    case 4:
      return QuestPrintf(QuestLang("%d pontos de status", "%d stat points", "%d puntos de estadística").c_str(),
                         reward.value1);
    case 5: return QuestItemRewardText(reward);
    case 6:
      // The duration is in seconds and cut to whole units: 1800 gives 30 min, 5400 gives 1 hour
      // and 7200 gives 2 hours.
      if (reward.value2 >= 3600)
        return QuestPrintf(QuestLang("Bônus por %d hora%s", "Bonus for %d hour%s", "Bono por %d hora%s").c_str(),
                           reward.value2 / 3600, reward.value2 >= 7200 ? "s" : "");
      return QuestPrintf(QuestLang("Bônus por %d min", "Bonus for %d min", "Bono por %d min").c_str(),
                         reward.value2 / 60);
    case 7: {
      // Any value1 other than 0 or 1 selects the third currency.
      const char* currency = reward.value1 == 0 ? "VCoin" : (reward.value1 == 1 ? "VAdera" : "RUduv");
      return QuestPrintf("%d %s", reward.value2, currency);
    }
    case 8:
      return QuestPrintf(QuestLang("%s por %d dia%s", "%s for %d day%s", "%s por %d día%s").c_str(),
                         reward.value1 < 2 ? "VIP" : "Premium", reward.value2, reward.value2 >= 2 ? "s" : "");
    case 9:
      return QuestPrintf(QuestLang("%d pontos de master", "%d master points", "%d puntos de master").c_str(),
                         reward.value1);
    case 10: return QuestLevelsText(reward.value1);
    // An unknown type still gives a visible line instead of an empty one.
    default: return "-";
  }
}

void FormatQuestRewardRow(const QuestReward& reward, std::string& label, std::string& value) {
  // Both outputs are cleared first, so strings reused between rows keep no old label when only the
  // value is set.
  label.clear();
  value.clear();
  if (!reward.customText.empty()) {
    value = FormatQuestReward(reward);
    return;
  }
  switch (reward.type) {
    case 1:
      label = QuestLang("Experiência:", "Experience:", "Experiencia:");
      value = FormatQuestNumber(reward.value1);
      return;
    case 2:
      label = QuestLang("Experiência master:", "Master experience:", "Experiencia master:");
      value = FormatQuestNumber(reward.value1);
      return;
    case 3:
      label = QuestLang("Zen:", "Money:", "Zen:");
      value = FormatQuestNumber(reward.value1);
      return;
    case 4:
      label = QuestLang("Pontos de level:", "Level Points:", "Puntos de nivel:");
      value = std::to_string(reward.value1);
      return;
    case 9:
      label = QuestLang("Pontos de master:", "Master Points:", "Puntos de master:");
      value = std::to_string(reward.value1);
      return;
    case 10:
      // Up to one level the text splits into label and value: 100 gives "1 level", 40 gives "40%
      // of a level". Larger amounts use the one-line text, which already starts with EXP, so the
      // label stays empty.
      if (reward.value1 == 100) {
        label = QuestLang("Experiência:", "Experience:", "Experiencia:");
        value = QuestLang("1 level", "1 level", "1 nivel");
      } else if (reward.value1 < 100) {
        label = QuestLang("Experiência:", "Experience:", "Experiencia:");
        value = QuestPrintf(QuestLang("%d%% de um level", "%d%% of a level", "%d%% de un nivel").c_str(), reward.value1);
      } else {
        value = FormatQuestReward(reward);
      }
      return;
    default: value = FormatQuestReward(reward); return;
  }
}

}  // namespace qx::ui::quest
