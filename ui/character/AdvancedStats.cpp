/*
 * Turns a binary stat packet into rows for display and formats their values as text. Constant
 * tables give each row its byte offset, label, number kind and tip; the builder goes through them
 * section by section, leaves out zero values unless a row is marked to stay, and puts a heading
 * before each group. The formatter later uses a row's flags to write a plain number or a
 * percentage, with points between thousands and a decimal comma. Two further helpers, for the
 * account type's name and the days left until a date, stand alone.
 */
#include "ui/character/AdvancedStats.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace qx::ui::character {

namespace {

// How the raw number is shown, for 1234: K0 as 1.234, K1 as 1.234%, K2 in tenths as 123,4% and K3
// in hundredths as 12,34%.
enum StatKind : uint8_t { K0, K1, K2, K3 };

struct StatRowSpec {
  // Byte position in the packet; the 4 bytes read from there must lie within
  // kAdvancedStatsReadSize, as ReadS32 does no check.
  int offset;
  const char* name;
  StatKind kind;
  // Keeps the row even when its value is 0; a section with such a row never gets the note that
  // nothing is active.
  bool always;
  const char* tip;
};

struct StatSectionSpec {
  const char* title;
  const char* tip;
  const StatRowSpec* rows;
  size_t count;
};

constexpr StatRowSpec kAttack[] = {
    {40, "Taxa de Acerto", K0, true, "Precisão contra a Taxa de Defesa do alvo."},
    {24, "Dano Crítico", K1, false, "Chance de causar dano crítico."},
    {28, "Dano Excellent", K2, false, "Chance de causar dano Excellent."},
    {16, "Dano Duplo", K1, false, "Chance de o golpe causar o dobro de dano."},
    {20, "Dano Triplo", K1, false, "Chance de o golpe causar o triplo de dano."},
    {36, "Ignorar Defesa", K1, false, "Chance de ignorar a defesa do alvo."},
    {32, "Ignorar SD", K1, false, "Chance de acertar direto no HP, ignorando o SD."},
};
constexpr StatRowSpec kDefense[] = {
    {80, "Taxa de Defesa", K0, true, "Chance de esquivar dos ataques inimigos."},
    {60, "Redução de Dano", K2, false, "Porcentagem do dano recebido que é cortada."},
    {44, "Chance de Refletir", K1, false, "Chance de devolver dano ao atacante."},
    {48, "Reflexo de Dano", K1, false, "Parte do dano recebido devolvida ao atacante."},
};
constexpr StatRowSpec kResistances[] = {
    {68, "Atordoamento", K1, false, "Resistência a ficar atordoado."},
    {72, "Dano Crítico", K1, false, "Reduz a chance de receber dano crítico."},
    {76, "Dano Excellent", K1, false, "Reduz a chance de receber dano Excellent."},
    {64, "Dano Duplo", K1, false, "Reduz a chance de receber dano duplo."},
    {56, "Ignorar Defesa", K1, false, "Reduz a chance do inimigo ignorar sua defesa."},
    {52, "Ignorar SD", K1, false, "Reduz a chance do inimigo ignorar seu SD."},
};
constexpr StatRowSpec kRecovery[] = {
    {100, "HP ao atacar", K1, false, "Chance de recuperar todo o HP ao atacar."},
    {84, "HP ao ser atingido", K1, false, "Chance de recuperar todo o HP ao ser atingido."},
    {104, "MP ao atacar", K1, false, "Chance de recuperar todo o MP ao atacar."},
    {88, "MP ao ser atingido", K1, false, "Chance de recuperar todo o MP ao ser atingido."},
    {108, "SD ao atacar", K1, false, "Chance de recuperar todo o SD ao atacar."},
    {92, "SD ao ser atingido", K1, false, "Chance de recuperar todo o SD ao ser atingido."},
    {112, "AG ao atacar", K1, false, "Chance de recuperar todo o AG ao atacar."},
    {96, "AG ao ser atingido", K1, false, "Chance de recuperar todo o AG ao ser atingido."},
};
constexpr StatRowSpec kCollection[] = {
    {148, "Experiência", K2, false, "EXP extra ganha dos monstros."},
    {152, "Master EXP", K1, false, "EXP de Master Level extra."},
    {156, "Zen", K2, false, "Zen extra dos monstros."},
    {140, "Drop", K1, false, "Chance extra de drop."},
    {116, "HP", K0, false, "HP máximo extra."},
    {120, "MP", K0, false, "MP máximo extra."},
    {124, "SD", K0, false, "SD máximo extra."},
    {128, "Defesa", K0, false, "Defesa extra."},
    {132, "Dano Crítico", K1, false, "Chance extra de dano crítico."},
    {136, "Dano Excellent", K1, false, "Chance extra de dano Excellent."},
    {160, "Força", K0, false, "Força extra."},
    {164, "Agilidade", K0, false, "Agilidade extra."},
    {168, "Vitalidade", K0, false, "Vitalidade extra."},
    {172, "Energia", K0, false, "Energia extra."},
    {176, "Comando", K0, false, "Comando extra."},
};
constexpr StatRowSpec kStars[] = {
    {180, "Conjunto: HP", K3, false, "HP extra das estrelas do conjunto (menor refino das 5 partes)."},
    {184, "Conjunto: Redução", K3, false, "Redução de dano das estrelas do conjunto."},
    {188, "Arma: Dano", K3, false, "Dano extra das estrelas da arma."},
    {192, "Arma: Excellent", K3, false, "Dano Excellent extra das estrelas da arma."},
    {196, "Escudo: HP", K3, false, "HP extra das estrelas do escudo."},
    {200, "Escudo: Reflexo", K3, false, "Reflexo extra das estrelas do escudo."},
};

template <size_t N>
constexpr StatSectionSpec Section(const char* title, const char* tip, const StatRowSpec (&rows)[N]) {
  return {title, tip, rows, N};
}

constexpr StatSectionSpec kSections[] = {
    Section("Ataque", "Chances aplicadas quando você acerta um golpe.", kAttack),
    Section("Defesa", "Proteção contra os golpes recebidos.", kDefense),
    Section("Resistências", "Diminuem as chances especiais do inimigo contra você.", kResistances),
    Section("Recuperação Total", "Chance de encher 100% da barra ao atacar ou ao ser atingido.", kRecovery),
    Section("Bônus de Coleção", "Somatório das coleções já resgatadas.", kCollection),
    Section("Bônus de Estrelas", "Bônus do conjunto (5 partes), da arma e do escudo.", kStars),
};

constexpr int kStarFlagsOffset = 204;
constexpr int kStarRefineOffset = 208;
constexpr const char* kStarRefineTip = "Chance Excellent adicionada pelo refino da arma.";
constexpr const char* kNothingActive = "Nenhum efeito ativo";

int32_t ReadS32(const uint8_t* b, int offset) {
  // Lowest byte first, whatever the machine's own order: 2C 01 00 00 reads as 300. The bytes are
  // widened to unsigned before shifting, so a set top bit does not overflow a signed int.
  return static_cast<int32_t>(static_cast<uint32_t>(b[offset]) | static_cast<uint32_t>(b[offset + 1]) << 8 |
                              static_cast<uint32_t>(b[offset + 2]) << 16 | static_cast<uint32_t>(b[offset + 3]) << 24);
}

AdvancedStatRow MakeRow(const char* name, int32_t value, StatKind kind, const char* tip) {
  AdvancedStatRow row;
  row.strName = name;
  row.iValue = value;
  // K1 sets none of the three flags; the formatter takes that as a whole percentage.
  row.bPlain = kind == K0;
  row.bTenths = kind == K2;
  row.bHundredths = kind == K3;
  row.strTip = tip;
  return row;
}

}  // namespace

bool BuildAdvancedStatRows(const uint8_t* packet, size_t size, std::vector<AdvancedStatRow>& rows) {
  // Tested before rows is cleared, so a refused packet leaves the caller's rows as they were.
  if (packet == nullptr || size < kAdvancedStatsMinSize) return false;
  uint8_t b[kAdvancedStatsReadSize] = {};
  // Copying into a zeroed buffer lets a shorter packet be read at every offset; what it lacks
  // counts as 0, so those rows drop out unless marked always.
  std::memcpy(b, packet, size < kAdvancedStatsReadSize ? size : kAdvancedStatsReadSize);
  rows.clear();
  for (const StatSectionSpec& section : kSections) {
    std::vector<AdvancedStatRow> body;
    for (size_t i = 0; i < section.count; ++i) {
      const StatRowSpec& spec = section.rows[i];
      const int32_t value = ReadS32(b, spec.offset);
      if (value != 0 || spec.always) body.push_back(MakeRow(spec.name, value, spec.kind, spec.tip));
    }
    // Each table has its own address, which is enough to recognise the stars section.
    if (section.rows == kStars) {
      const int32_t flags = ReadS32(b, kStarFlagsOffset);
      // The sign bit of the flags announces the refine value, and the packet must be long enough
      // to carry it. Flags 0x80000002 are negative with the bit of value 2 set and take the "soma"
      // name; 0x80000000 takes the "maior" name.
      if (flags < 0 && size >= kAdvancedStatsReadSize) {
        const int32_t value = ReadS32(b, kStarRefineOffset);
        const char* name = (flags & 2) != 0 ? "Refino Excellent (soma)" : "Refino Excellent (maior)";
        if (value != 0) body.push_back(MakeRow(name, value, K2, kStarRefineTip));
      }
    }
    AdvancedStatRow head;
    head.bPlain = head.bHead = true;
    head.strName = section.title;
    head.strTip = section.tip;
    rows.push_back(head);
    // Body rows were gathered apart so that an empty section can show this note under its heading.
    if (body.empty()) {
      AdvancedStatRow note;
      note.bPlain = note.bNote = true;
      note.strName = kNothingActive;
      rows.push_back(note);
    }
    rows.insert(rows.end(), body.begin(), body.end());
  }
  return true;
}

std::string CommifyDigitsInText(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] < '0' || text[i] > '9') {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const size_t run = end - i;
    for (size_t k = 0; k < run; ++k) {
      // A point goes in wherever a multiple of three digits is left: 1234567 gets one before the 2
      // and one before the 5, giving 1.234.567.
      if (k > 0 && (run - k) % 3 == 0) out += '.';
      out += text[i + k];
    }
    i = end;
  }
  return out;
}

std::string FormatStatRowValue(const AdvancedStatRow& row) {
  char buffer[50];
  const long long v = row.iValue;
  if (row.bPlain)
    std::snprintf(buffer, sizeof buffer, "%lld", v);
  else if (row.bHundredths)
    std::snprintf(buffer, sizeof buffer, "%lld,%02lld%%", v / 100, v % 100);
  else if (row.bTenths)
    std::snprintf(buffer, sizeof buffer, "%lld,%lld%%", v / 10, v % 10);
  else
    std::snprintf(buffer, sizeof buffer, "%lld%%", v);
  // The comma ends a run of digits, so only the whole part is long enough to be grouped: 1234567
  // in hundredths becomes 12.345,67%.
  return CommifyDigitsInText(buffer);
}

const char* GetAccountTypeName(int accountLevel) {
  switch (accountLevel) {
    case 0: return "Free";
    case 1: return "VIP";
    case 2: return "Premium";
    case 3: return "Staff";
    default: return "STAFF";
  }
}

// Counts whole days from now to a local date and time, rounded down: 36 hours give 1, and 23 hours
// give 0, the same as a past or unreadable date.
int DaysUntil(const char* text, std::time_t now) {
  if (text == nullptr) return 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  // All five fields are needed, so a date without a time gives 0; seconds after the minutes are
  // ignored.
  if (std::sscanf(text, "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute) < 5) return 0;
  // The fields go into std::tm less their offsets; the lowest ints would wrap.
  if (year < INT_MIN + 1900 || month == INT_MIN) return 0;
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = 0;
  local.tm_isdst = 0;
  // mktime normalises fields out of range, so month 13 counts as January of the next year.
  const std::time_t end = std::mktime(&local);
  if (end == static_cast<std::time_t>(-1)) return 0;
  const double diff = std::difftime(end, now);
  if (diff <= 0) return 0;
  // A date millions of years ahead is more days than an int holds.
  const double days = diff / 86400;
  // Converting a double too large for int is undefined, so the limit is tested before the cast.
  return days >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(days);
}

}  // namespace qx::ui::character
