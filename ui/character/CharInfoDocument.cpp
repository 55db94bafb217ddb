/*
 * Gives the captured detail lines of the character sheet their fuller texts and holds the
 * registered document form. Lines are recognised by their offsets rather than their wording, so
 * the replacement works in any language. Labels come from the text table and numbers from the
 * hero's attributes, joined in a fixed buffer that cuts what is too long. The form pointer falls
 * back to a do-nothing object and is never null.
 */
#include "ui/character/CharInfoDocument.h"

#include <algorithm>
#include <cstdio>

#include "assets/CharacterAttribute.h"
#include "text/GlobalText.h"

namespace qx::ui::character {

namespace {

// Expected speed is agility / divisor + add, at most cap, with the table below indexed by base
// class. For class 0, 800 agility gives 800 / 80 + 8 = 18.
struct SpeedRule {
  uint64_t add, divisor, cap;
};
constexpr SpeedRule kSpeedRules[7] = {{8, 80, 284}, {6, 60, 284}, {12, 120, 275}, {6, 65, 351},
                                      {9, 90, 294}, {7, 70, 188}, {5, 50, 441}};

// The format must read one %s and then at most three %u, in that order; numbers it does not read
// are ignored.
std::string Named(const char* format, const std::string& name, uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, name.c_str(), a, b, c);
  return text;
}

uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }

// The numbered texts the classic sheet draws these lines with, and the word
// each line goes by when the text table has none.
struct DetailWord {
  int text;
  const char* fallback;
};
constexpr DetailWord kDamageWord{204, "Damage (Rate)"};
constexpr DetailWord kPvpDamageWord{2044, "PvP Damage Rate"};
constexpr DetailWord kDefenseWord{209, "Defense"};
constexpr DetailWord kSpeedWord{64, "Attack Speed"};
constexpr DetailWord kPvpDefenseWord{2045, "PvP Defense Rate"};
constexpr DetailWord kLifeWord{211, "Life"};
constexpr DetailWord kManaWord{213, "Mana"};

// The label of the classic line's text ("Vida: %d / %d" gives "Vida"): what
// stands before its first ':' or '%', so the fuller line speaks the
// player's language.
std::string Word(const DetailWord& word) {
  const std::string* text = text::MainTextTable().Find(word.text);
  if (text == nullptr) return word.fallback;
  // Without either character the whole text is the label, as substr then takes everything.
  std::string label = text->substr(0, text->find_first_of(":%"));
  while (!label.empty() && label.back() == ' ') label.pop_back();
  while (!label.empty() && label.front() == ' ') label.erase(label.begin());
  // A text that starts with one of the two characters leaves no label, so the English word is
  // used.
  return label.empty() ? word.fallback : label;
}

ICharInfoDocument g_nullCharInfoDocument;
ICharInfoDocument* g_charInfoDocument = &g_nullCharInfoDocument;

}  // namespace

std::string CharInfoAttackSpeedText(const assets::CharacterAttribute& a, int baseClass) {
  // Base classes 0 and 5 are measured by their magic speed, the others by attack speed.
  const uint32_t actual = baseClass == 0 || baseClass == 5 ? a.magic_speed : a.attack_speed;
  const std::string word = Word(kSpeedWord);
  if (baseClass < 0 || baseClass > 6) return Named("%s: %u", word, actual);
  const SpeedRule& rule = kSpeedRules[baseClass];
  const uint64_t agility = static_cast<uint64_t>(a.dexterity) + a.add_dexterity;
  const uint64_t expected = std::min(agility / rule.divisor + rule.add, rule.cap);
  // Signed, so that a speed below the expected one is a gap and not a wrapped number. Expected 18
  // and actual 25 print "18 / 284 + (7) ~ Total: 25" for class 0.
  const int64_t difference = static_cast<int64_t>(actual) - static_cast<int64_t>(expected);
  char text[160];
  std::snprintf(text, sizeof text, "%s: %u / %u %c (%llu) ~ Total: %u", word.c_str(), static_cast<unsigned>(expected),
                static_cast<unsigned>(rule.cap), difference >= 0 ? '+' : '-',
                static_cast<unsigned long long>(difference >= 0 ? difference : -difference), actual);
  return text;
}

void ReplaceCharInfoDetailTexts(std::vector<CapturedStatText>& captured, const assets::CharacterAttribute& a,
                                int baseClass) {
  for (CapturedStatText& line : captured) {
    if (line.dx < 16 || line.dx > 22) continue;
    // These offsets must match where the sheet draws the lines; a line at another offset keeps its
    // text.
    switch (line.dy) {
      case 145: {
        int32_t min = 0, max = 0;
        a.GetPhysicalDamageRange(min, max);
        line.text = Named("%s: %u~%u / PvM: (%u)", Word(kDamageWord), U(min), U(max), U(a.pvm_damage_rate));
        break;
      }
      case 158: line.text = Named("%s: %u", Word(kPvpDamageWord), U(a.pvp_damage_rate)); break;
      case 199: line.text = Named("%s: %u / PvM: (%u)", Word(kDefenseWord), U(a.defense_total), U(a.pvm_defense_rate)); break;
      case 212: line.text = CharInfoAttackSpeedText(a, baseClass); break;
      case 225: line.text = Named("%s: %u", Word(kPvpDefenseWord), U(a.pvp_defense_rate)); break;
      case 264: line.text = Named("%s: %u / %u", Word(kLifeWord), a.life, a.life_max); break;
      case 319: line.text = Named("%s: %u / %u", Word(kManaWord), a.mana, a.mana_max); break;
      default: break;
    }
  }
}

ICharInfoDocument& CharInfoDocument() { return *g_charInfoDocument; }

void SetCharInfoDocument(ICharInfoDocument* document) {
  g_charInfoDocument = document != nullptr ? document : &g_nullCharInfoDocument;
}

}  // namespace qx::ui::character
