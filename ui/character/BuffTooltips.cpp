/*
 * Turns buff, Soul System, VIP, set-bonus and collection data into lists of coloured text lines
 * and hands each list to the tooltip drawer. The render functions fetch the hero, the hook values
 * and the clock and pass them to the builders; only the buff builder looks up its own source, the
 * world's buff controls. For VIP and the set bonus the registered panel form may draw instead, and
 * the lines are built only when it was not asked or declined. Builders append through Add, which
 * enforces the count and length limits, so they need no checks of their own.
 */
#include "ui/character/BuffTooltips.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "text/GlobalText.h"
#include "ui/character/BuffTooltipPanels.h"
#include "text/TextArgFormat.h"
#include "world/buffs/BuffStateSystem.h"
#include "world/items/HeroItemOptions.h"

namespace qx::ui::character {

namespace {

constexpr int kTimeText = 2533;
constexpr int64_t kIntMax = 2147483647;
constexpr size_t kMaxCollectionRecords = 64;
constexpr size_t kMaxCollectionSums = 24;
constexpr size_t kMaxBonusName = 31;

// Appends while fewer than 30 lines exist; the text is cut at 99 bytes.
void Add(std::vector<TooltipLine>& lines, std::string text, int color, bool bold = false) {
  if (lines.size() >= kBuffTooltipMaxLines) return;
  if (text.size() > 99) text.resize(99);
  lines.push_back({std::move(text), color, bold});
}

// Both values travel as long long, so a format must read them with %lld; one that reads only the
// first leaves the second unused, as the minutes text does.
std::string Printf(const char* format, long long a, long long b) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, a, b);
  return buffer;
}

// Each pair of percent signs becomes one and a lone sign stays, so "+5%%" gives "+5%" and three in
// a row give two.
std::string ReducePercents(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares byte by byte without regard to case. The casts matter: tolower is undefined for
// negative values, which the bytes of accented letters become where char is signed.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The running total of one bonus, in whole tenths so that sums stay exact: "+1.5" adds 15. A
// percentage and a flat value of the same name are kept as separate entries.
struct BonusSum {
  std::string name;
  bool percent = false;
  long long tenths = 0;
};

// Reads a free text as a run of number, optional percent sign and name, adding each to the
// matching sum. "+5% HP +10 Forca" adds 50 tenths to the percentage HP and 100 tenths to the flat
// Forca.
void ParseCollectionBonuses(const std::string& s, std::vector<BonusSum>& sums) {
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= n) break;
    const char c = s[i];
    // A word that starts with neither a sign nor a digit is skipped up to the next space. At least
    // one character is consumed, so the outer loop always advances.
    if (c != '+' && c != '-' && !IsDigit(c)) {
      while (i < n && s[i] != ' ') ++i;
      continue;
    }
    long long sign = 1;
    if (c == '+' || c == '-') {
      sign = c == '-' ? -1 : 1;
      ++i;
    }
    long long integer = 0;
    while (i < n && IsDigit(s[i])) {
      // Digits past the bound are read but dropped. The number therefore stays below 10^12, and
      // the multiplication by ten further down cannot overflow.
      if (integer < 100000000000LL) integer = integer * 10 + (s[i] - '0');
      ++i;
    }
    long long tenths = 0;
    if (i < n && (s[i] == '.' || s[i] == ',')) {
      ++i;
      // Only the first decimal counts and the rest are skipped without rounding: "2.75" becomes 27
      // tenths.
      if (i < n && IsDigit(s[i])) tenths = s[i++] - '0';
      while (i < n && IsDigit(s[i])) ++i;
    }
    bool percent = false;
    if (i < n && s[i] == '%') {
      percent = true;
      ++i;
    }
    while (i < n && s[i] == ' ') ++i;
    size_t j = i;
    while (j < n) {
      // A name may hold single spaces, so it ends only at a sign followed by a digit, a tab, a
      // double space, a space before a sign, or the end of the text. A hyphen before a letter
      // stays in the name.
      if ((s[j] == '+' || s[j] == '-') && j + 1 < n && IsDigit(s[j + 1])) break;
      if (s[j] == '\t') break;
      if (s[j] == ' ' && (j + 1 >= n || s[j + 1] == ' ' || s[j + 1] == '\t' || s[j + 1] == '+' || s[j + 1] == '-'))
        break;
      ++j;
    }
    // The kept name is cut at 31 bytes, so longer names that agree up to there share one sum.
    // Reading still resumes after the whole name.
    std::string name = s.substr(i, std::min(j - i, kMaxBonusName));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    i = j;
    // A number without a name is dropped, since there is nothing to list it under.
    if (name.empty()) continue;
    const long long value = sign * (10 * integer + tenths);
    auto it = std::find_if(sums.begin(), sums.end(),
                           [&](const BonusSum& e) { return e.percent == percent && SameName(e.name, name); });
    // Once 24 sums exist, a new name is ignored while the known ones keep adding up.
    if (it != sums.end())
      it->tenths += value;
    else if (sums.size() < kMaxCollectionSums)
      sums.push_back({name, percent, value});
  }
}

// A piece whose durability has reached 0 counts as not worn, so it breaks the combinations that
// need it.
bool Occupied(const assets::ITEM& item) { return item.Type >= 0 && item.Durability > 0; }
// The item level sits in bits 3 to 6, giving 0 to 15: a stored 88 is level 11.
int LevelOf(const assets::ITEM& item) { return (item.Level >> 3) & 15; }
bool Excellent(const assets::ITEM& item) { return (item.ExcellentOption & 0x3F) != 0; }
// Type is group * 512 + index. Groups 0 to 5 count as weapons except types 2055 and 2063, which
// are indexes 7 and 15 of group 4.
bool IsWeapon(const assets::ITEM& item) {
  if (!Occupied(item)) return false;
  const int group = item.Type / 512, index = item.Type % 512;
  return group >= 0 && group <= 5 && !(group == 4 && (index == 7 || index == 15));
}

struct Combination {
  const char* name;
  const char* condition;
  const char* bonus;
};
// Entry i describes result i of ComputeSetCombinations, so the order of both must change together.
// These are display texts only; the conditions are tested there.
constexpr Combination kCombinations[8] = {
    {"Conjunto Completo", "5 peças do mesmo set", "+3% redução de dano"},
    {"Conjunto Refinado", "set completo, todas +11", "+5% HP"},
    {"Arsenal Excelente", "arma + 5 peças, todas Excellent", "+3% chance de Excellent"},
    {"Muralha", "escudo + set completo", "+3% reflexo de dano"},
    {"Lâminas Gêmeas", "duas armas", "+10 velocidade de ataque"},
    {"Asas e Companheiro", "asa + pet", "+3% EXP"},
    {"Joias da Coroa", "2 anéis + pingente", "+3% dano"},
    {"Arma Lendária", "arma Excellent +11", "+3% dano duplo"},
};

}  // namespace

std::string FormatRemainingTime(const char* expiryText, std::time_t now) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Three fields are enough, and a missing time stays at zero: "2030-01-15" ends at local midnight
  // as that day begins.
  if (expiryText == nullptr ||
      std::sscanf(expiryText, "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) < 3)
    return "Ativo";
  // Keeps the two subtractions below from overflowing int on extreme parsed values.
  if (year < INT_MIN + 1900 || month == INT_MIN) return "Ativo";
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date; a fixed 0
  // could shift the end by an hour.
  local.tm_isdst = -1;
  const std::time_t end = std::mktime(&local);
  if (end == static_cast<std::time_t>(-1)) return "Ativo";
  const long long r = static_cast<long long>(end) - static_cast<long long>(now);
  if (r <= 0) return "Tempo restante: 0m";
  // Only the two largest units are shown: 93784 seconds are 1 day, 2 hours and 3 minutes, printed
  // as "1d 2h".
  const long long days = r / 86400, hours = (r % 86400) / 3600, minutes = (r % 3600) / 60;
  if (days > 0) return Printf("Tempo restante: %lldd %lldh", days, hours);
  if (hours > 0) return Printf("Tempo restante: %lldh %lldm", hours, minutes);
  // The last minute reads "1m", since "0m" is kept for a time that has run out.
  return Printf("Tempo restante: %lldm", std::max(minutes, 1LL), 0);
}

// Either control may be absent, and an empty time text adds nothing, so the result can be an empty
// list.
std::vector<TooltipLine> BuildBuffTooltipLines(int buffId) {
  std::vector<TooltipLine> lines;
  std::vector<std::string> texts;
  if (const world::BuffStateValueControl* values = world::GetBuffStateValueControl())
    values->BuildTooltipLines(texts, buffId);
  for (size_t i = 0; i < texts.size(); ++i) Add(lines, ReducePercents(texts[i]), i == 0 ? kTipFirst : kTipPlain, i == 0);
  std::string time;
  if (world::BuffTimeControl* times = world::GetBuffTimeControl()) times->GetBuffTimeText(buffId, time);
  if (!time.empty()) {
    Add(lines, "", kTipPlain);
    Add(lines, text::FormatTextArgs(text::GetGlobalText(kTimeText), {time}), kTipTime);
  }
  return lines;
}

std::vector<TooltipLine> BuildSoulSystemTooltipLines(const SoulSystemState& soul) {
  std::vector<TooltipLine> lines;
  Add(lines, "Soul System", kTipTitle, true);
  bool bonusLine = false;
  if (soul.received) {
    for (const SoulBonus& b : soul.bonuses) {
      // Ranks count from 1, so rank 2 reads values[1]. The range is tested first because it guards
      // the index, and a bonus worth 0 is left out.
      if (b.rank < 1 || b.rank > 3 || b.values[b.rank - 1] == 0) continue;
      std::string t = GetCharacterSheetHooks().formatSoulBonus(b.id, b.values[b.rank - 1]);
      if (t.size() > 95) t.resize(95);
      Add(lines, t, kTipBonus);
      bonusLine = true;
    }
    if (soul.freePoints > 0) {
      // The suffix goes on both words: "1 ponto livre", "3 pontos livres".
      const char* s = soul.freePoints > 1 ? "s" : "";
      Add(lines, std::to_string(soul.freePoints) + " ponto" + s + " livre" + s, kTipFirst);
    }
  }
  // This also appears when there are free points but no bonus line, or when no state has been
  // received.
  if (!bonusLine) Add(lines, "Nenhum bônus distribuído", kTipHint);
  Add(lines, "Tecla S abre o Soul System", kTipHint);
  return lines;
}

const char* VipTitle(int accountLevel) {
  return accountLevel >= 3 ? "VIP Ouro" : accountLevel == 2 ? "VIP Prata" : "VIP Bronze";
}

std::vector<TooltipLine> BuildVipTooltipLines(int level, const char* expiryText, std::time_t now) {
  std::vector<TooltipLine> lines;
  Add(lines, VipTitle(level), kTipTitle, true);
  if (expiryText != nullptr && expiryText[0] != '\0') Add(lines, FormatRemainingTime(expiryText, now), kTipTime);
  // Only the title and this line depend on the level; the rows below are the same for each.
  Add(lines, level < 2 ? "EXP Base: +25%" : "EXP Base: +50%", kTipBonus);
  for (const char* row : {"EXP Eventos / OffAttack: +50%", "Taxa de Drop: +33%", "Drop de Zen: +43%",
                          "Reset no Nível: 390 (-10 níveis)", "Chaos Machine (Asas / Mix / Harmony): +10%",
                          "Vurir Arozuz / Rarav Overar: 4/dia (Free: 3)", "Razoz Udezov / BR / TvT: 4/dia (Free: 3)"})
    Add(lines, row, kTipBonus);
  Add(lines, "Comandos VIP: /offhelper e /pick", kTipTitle);
  return lines;
}

// Computed in 64 bits so that tripling a large score cannot wrap. A score of 700 gives 420, which
// is shown as 4.20%.
int64_t SetBonusDamageHundredths(uint32_t g) {
  const int64_t triple = 3 * static_cast<int64_t>(g);
  return triple > kIntMax ? kIntMax : triple / 5;
}

// A score of 700 gives 875; the 64-bit product is divided before the cap is applied.
int64_t SetBonusLife(uint32_t g) { return std::min<int64_t>(static_cast<int64_t>(g) * 1250 / 1000, kIntMax); }

std::vector<TooltipLine> BuildSetBonusTooltipLines(uint32_t g, const std::array<bool, 8>* combos) {
  std::vector<TooltipLine> lines;
  Add(lines, "Set Bonus", kTipTitle, true);
  Add(lines, "Gear Score: " + std::to_string(g), kTipPlain);
  if (g > 0) {
    const int64_t d = SetBonusDamageHundredths(g);
    char buffer[96];
    // The defence is G/2 hundredths of a percent, split into whole and fraction: 350 gives 350 /
    // 200 = 1 and 175 % 100 = 75, so "+1.75%".
    std::snprintf(buffer, sizeof buffer, "Aumento de defesa: +%u.%02u%%", g / 200, (g / 2) % 100);
    Add(lines, buffer, kTipBonus);
    std::snprintf(buffer, sizeof buffer, "Aumento de dano: +%lld.%02lld%%", static_cast<long long>(d / 100),
                  static_cast<long long>(d % 100));
    Add(lines, buffer, kTipBonus);
    Add(lines, "Attack Speed: +" + std::to_string(g / 35), kTipBonus);
    Add(lines, "Vida máxima: +" + std::to_string(SetBonusLife(g)), kTipBonus);
  } else {
    Add(lines, "Equipe itens para ganhar Gear Score", kTipHint);
  }
  Add(lines, "Coeficiente: 0.10", kTipTitle);
  if (combos != nullptr) {
    Add(lines, "", kTipPlain);
    Add(lines, "Combinações", kTipTitle, true);
    for (size_t i = 0; i < 8; ++i) {
      const Combination& c = kCombinations[i];
      // A met combination shows its bonus, an unmet one the condition still to be fulfilled.
      if ((*combos)[i])
        Add(lines, std::string(c.name) + ": " + c.bonus, kTipBonus);
      else
        Add(lines, std::string(c.name) + " (" + c.condition + ")", kTipHint);
    }
  }
  return lines;
}

// Reads slots 0 to 11, so the array must hold at least twelve items; a null one yields eight false
// results. Slots 0 and 1 are the hands, 2 to 6 the armour pieces, and 7 to 11 serve the last two
// slot-pair and trio tests.
std::array<bool, 8> ComputeSetCombinations(const assets::ITEM* e, int classCode) {
  std::array<bool, 8> out{};
  if (e == nullptr) return out;
  const int base = classCode & 0x0F;
  // Some base classes, the low four bits of the class code, may leave one armour slot empty
  // without losing the set: 3 and 4 slot 2, 6 slot 5.
  auto mayBeEmpty = [&](int slot) { return (slot == 2 && (base == 3 || base == 4)) || (slot == 5 && base == 6); };
  // Slot 3 is the reference piece, because no class may leave it empty. It must be of group 8
  // (types 4096 to 4607), and its index is the one the others must share.
  const assets::ITEM& armour = e[3];
  bool fullSet = Occupied(armour) && armour.Type >= 4096 && armour.Type <= 4607;
  // Starts at the highest level the bits can hold, so the first piece worn replaces it; an excused
  // empty slot does not lower it.
  int lowest = 15;
  if (fullSet) {
    const int index = armour.Type % 512;
    for (int slot = 2; slot <= 6; ++slot) {
      const assets::ITEM& piece = e[slot];
      if (!Occupied(piece)) {
        if (!mayBeEmpty(slot)) fullSet = false;
        continue;
      }
      // Slot s takes group s + 5, from 7 for slot 2 to 11 for slot 6. With type 4106 in slot 3
      // (index 10), slot 2 must hold 3594.
      if (piece.Type / 512 != slot + 5 || piece.Type % 512 != index) fullSet = false;
      lowest = std::min(lowest, LevelOf(piece));
    }
  }
  out[0] = fullSet;
  out[1] = fullSet && lowest >= 11;
  // Needs an excellent weapon in slot 0 and excellent pieces, but not pieces of one set. The loop
  // stops at the first slot that fails.
  bool excellentSet = IsWeapon(e[0]) && Excellent(e[0]);
  for (int slot = 2; slot <= 6 && excellentSet; ++slot) {
    if (!Occupied(e[slot]))
      excellentSet = mayBeEmpty(slot);
    else
      excellentSet = Excellent(e[slot]);
  }
  out[2] = excellentSet;
  // The off-hand item must be of group 6, and the complete set from above is required too.
  out[3] = Occupied(e[1]) && e[1].Type / 512 == 6 && fullSet;
  out[4] = IsWeapon(e[0]) && IsWeapon(e[1]);
  out[5] = Occupied(e[7]) && Occupied(e[8]);
  out[6] = Occupied(e[9]) && Occupied(e[10]) && Occupied(e[11]);
  out[7] = IsWeapon(e[0]) && Excellent(e[0]) && LevelOf(e[0]) > 10;
  return out;
}

std::vector<TooltipLine> BuildCollectionTooltipLines(const std::vector<CollectionRecord>& records) {
  std::vector<TooltipLine> lines;
  Add(lines, "Bônus de Coleção", kTipTitle, true);
  // Records past the 64th are ignored throughout, in the displayed total as well as in the
  // completed count and the sums.
  const size_t total = std::min(records.size(), kMaxCollectionRecords);
  int completed = 0;
  std::vector<BonusSum> sums;
  for (size_t i = 0; i < total; ++i) {
    if (!records[i].completed) continue;
    ++completed;
    std::string text = records[i].bonusText;
    if (text.size() > 224) text.resize(224);
    ParseCollectionBonuses(text, sums);
  }
  Add(lines, std::to_string(completed) + " de " + std::to_string(total) + " coleções", kTipPlain);
  bool listed = false;
  for (const BonusSum& s : sums) {
    // Bonuses that cancel out, or were written as zero, get no line.
    if (s.tenths == 0) continue;
    const long long a = s.tenths < 0 ? -s.tenths : s.tenths;
    // Only the displayed name gains its accent; the sums are matched under the spelling in the
    // record.
    const std::string name = s.name == "Forca" ? "Força" : s.name;
    std::string line = std::string(s.tenths < 0 ? "-" : "+") + std::to_string(a / 10);
    // The decimal is written only when there is one: 15 tenths read "1.5", 20 read "2".
    if (a % 10 != 0) line += "." + std::to_string(a % 10);
    line += std::string(s.percent ? "%" : "") + " " + name;
    Add(lines, line, kTipBonus);
    listed = true;
  }
  // When no sum could be listed, the completed records' own texts are shown, so a bonus without a
  // readable number still appears.
  if (!listed && completed > 0) {
    for (size_t i = 0; i < total; ++i) {
      if (!records[i].completed) continue;
      Add(lines, records[i].bonusText, kTipBonus);
      listed = true;
    }
  }
  if (!listed) Add(lines, "Nenhuma coleção completa ainda.", kTipHint);
  Add(lines, "Clique ou tecla L abre as Coleções", kTipHint);
  return lines;
}

PanelRect PlaceTooltipPanel(int windowW, int windowH, int mouseX, int mouseY, int panelW, int panelH, int margin,
                            bool centred) {
  PanelRect r;
  // Leaves 4 units free on each side of the window; the lower bound of 1 keeps the size positive
  // in a tiny window.
  r.w = std::min(panelW, std::max(windowW - 8, 1));
  r.h = std::min(panelH, std::max(windowH - 8, 1));
  int x = centred ? mouseX - r.w / 2 : mouseX + margin;
  // Flips to the mouse's left when the right side is too narrow: in a 640 wide window with the
  // mouse at 600, width 200 and margin 10, x goes from 610 to 390.
  if (!centred && x + r.w > windowW - 4) x = mouseX - r.w - margin;
  // The lower bound is applied last, so in a window too small for both edges the left one wins.
  r.x = std::max(std::min(x, windowW - r.w - 4), 4);
  int y = mouseY - r.h - margin;
  // Above the mouse is preferred, and below is taken only if the panel fits there. With mouse y
  // 50, height 100, margin 10 and window height 480, y goes from -60 to 60.
  if (y < 4 && mouseY + margin + r.h <= windowH - 4) y = mouseY + margin;
  r.y = std::max(std::min(y, windowH - r.h - 4), 4);
  return r;
}

void RenderBuffTooltip(int buffId, int x, int y) {
  const std::vector<TooltipLine> lines = BuildBuffTooltipLines(buffId);
  // A buff with neither description nor time draws nothing, not even an empty box.
  if (!lines.empty()) RenderTooltipText(x, y, lines, 3);
}

void RenderSoulSystemTooltip(int x, int y) {
  RenderTooltipText(x, y, BuildSoulSystemTooltipLines(GetCharacterSheetHooks().soulState()), 3);
}

void RenderVipTooltip(int x, int y, int32_t vipTexture) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  std::string expiry;
  // The length is bounded by the field's size, so an expiry text that fills it without a
  // terminator is not read past its end.
  if (a != nullptr) expiry.assign(a->account_expire_date, strnlen(a->account_expire_date, sizeof a->account_expire_date));
  // Without a hero the lines are drawn for level 1 with no time line, and the panel is not asked.
  const int level = a != nullptr ? a->account_level : 1;
  if (a != nullptr && BuffTooltipPanels().ShowVipPanel(x, y, vipTexture, level, expiry)) return;
  RenderTooltipText(x, y, BuildVipTooltipLines(level, expiry.c_str(), GetCharacterSheetHooks().nowTime()), 3);
}

void RenderSetBonusTooltip(int x, int y, int32_t setBonusTexture) {
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  const bool combosFlag = GetCharacterSheetHooks().setCombinationsEnabled();
  const uint32_t gearScore = GetCharacterSheetHooks().gearScore();
  // The panel call carries no combination results, so it is tried only while combinations are off;
  // otherwise the lines show them.
  if (!combosFlag && BuffTooltipPanels().ShowSetBonusPanel(x, y, setBonusTexture, gearScore, combosFlag)) return;
  std::array<bool, 8> combos{};
  // Without a hero there is no equipment to test, so null is passed on and the combination block
  // is left out.
  const bool withCombos = a != nullptr && combosFlag;
  if (withCombos) combos = ComputeSetCombinations(a->equipment, world::HeroClassCode(*a));
  RenderTooltipText(x, y, BuildSetBonusTooltipLines(gearScore, withCombos ? &combos : nullptr), 3);
}

void RenderCollectionTooltip(int x, int y) {
  RenderTooltipText(x, y, BuildCollectionTooltipLines(GetCharacterSheetHooks().collections()), 3);
}

}  // namespace qx::ui::character
