/*
 * Holds the single soul point state that its readers share and turns bonus and price numbers into
 * text. A new state replaces the old one whole and takes the next version number, which lets a
 * reader such as the plan detect it by comparing versions. The formatters touch no shared state.
 */
#include "ui/soul/SoulPointsState.h"

#include <cstdio>
#include <utility>

#include "platform/ClientLogWrite.h"

namespace qx::ui::soul {

namespace {

// Indexed by bonus type. Each entry must take exactly one int, the only argument FormatSoulBonus
// passes; "%%" prints one percent sign.
constexpr const char* kBonusFormats[] = {
    "+%d",  // unknown types
    "+%d de velocidade de ataque",
    "+%d%% de chance de dano crítico",
    "+%d%% de chance de dano Excellent",
    "+%d%% de chance de dano duplo",
    "+%d de defesa",
    "+%d%% de reflexo de dano",
    "+%d%% de redução de dano",
    "+%d%% na taxa de defesa",
    "+%d%% de HP máximo",
    "+%d%% de SD máximo",
    "+%d%% de mana máxima",
    "+%d%% de recuperação de HP",
    "+%d%% de experiência",
    "+%d%% de Zen dos monstros",
    "+%d%% de chance de drop",
    "-%d%% de desgaste dos itens",
    "+%d%% de chance de ignorar defesa",
};

}  // namespace

SoulPointsState& GetSoulPointsState() {
  static SoulPointsState state;
  return state;
}

void ResetSoulPointsState() { GetSoulPointsState() = SoulPointsState{}; }

void ApplySoulPointsState(SoulPointsState state) {
  SoulPointsState& current = GetSoulPointsState();
  state.loaded = true;
  // Whatever version the caller filled in is overwritten; the count continues from the state being
  // replaced, so this must precede the move below.
  state.version = current.version + 1;
  ClientLogWrite("[SOUL] state %u received: %d free point(s)\r\n", static_cast<unsigned>(state.version),
                 static_cast<int>(state.freePoints));
  current = std::move(state);
}

std::string FormatSoulBonus(int bonusType, int value) {
  const int kinds = static_cast<int>(sizeof kBonusFormats / sizeof kBonusFormats[0]);
  // The table has 18 entries, so types 1 to 17 pick their own and 0, 18 or a negative type falls
  // back to the plain number.
  const char* format = bonusType >= 1 && bonusType < kinds ? kBonusFormats[bonusType] : kBonusFormats[0];
  char text[96];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string FormatSoulValue(int bonusType, int value) {
  char text[32];
  if (bonusType == 1 || bonusType == 5)
    std::snprintf(text, sizeof text, "+%d", value);
  else if (bonusType == 16)
    std::snprintf(text, sizeof text, "-%d%%", value);
  else
    std::snprintf(text, sizeof text, "+%d%%", value);
  return text;
}

std::string FormatSoulPrice(int64_t price) {
  char text[32];
  // Only exact multiples are shortened: 2000000 gives "2kk", 1500000 gives "1500k" and 1500 stays
  // "1500". Zero divides evenly too, so it is excluded here to print "0".
  if (price != 0 && price % 1000000 == 0)
    std::snprintf(text, sizeof text, "%lldkk", static_cast<long long>(price / 1000000));
  else if (price >= 1000 && price % 1000 == 0)
    std::snprintf(text, sizeof text, "%lldk", static_cast<long long>(price / 1000));
  else
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(price));
  return text;
}

}  // namespace qx::ui::soul
