/*
 * Turns one option of an item into its tooltip line. The double-damage and extra-zen options are
 * answered first, with formats of their own; other numbers go through the row table, whose
 * argument kind picks the one number put into the global text. An option without a row gives an
 * empty string.
 */
#include "ui/tooltip/ItemOptionTexts.h"

#include <cstdint>

#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "text/TranslationTable.h"
#include "ui/tooltip/ItemNames.h"
#include "ui/tooltip/ItemOptionTextTable.h"

namespace qx::ui {

namespace {

// Items 13/14 to 13/18 carry option 86 without showing its line.
constexpr int kFirstSilentOption86Item = 13 * 512 + 14;
constexpr int kLastSilentOption86Item = 13 * 512 + 18;
constexpr int kExtraZenFixedText = 627;
constexpr const char* kDoubleDamageFormat = "Chance de dano duplo +%d%%";
constexpr const char* kExtraZenFormat = "Aumenta o Zen obtido ao caçar monstros +%d%%";

}  // namespace

std::string GetItemOptionText(int itemType, int option, int value, int extraValue, int skillMana) {
  // The option numbers and values are 16-bit in the item record.
  const int number = static_cast<uint16_t>(option);
  // The cast keeps the low 16 bits without a sign: -1 becomes 65535 and 65537 becomes 1.
  // extraValue and skillMana are passed on whole.
  const int shortValue = static_cast<uint16_t>(value);
  if (number == kDoubleDamageOption)
    return text::FormatTextArgs(text::TranslateText(kDoubleDamageFormat), {shortValue});
  if (number == kExtraZenOption) {
    const int percent = ExtraZenPercent(itemType);
    // An item type without a percentage gets the fixed text, copied and not formatted.
    if (percent == 0) return CopyNumberedText(text::GetGlobalText(kExtraZenFixedText));
    return text::FormatTextArgs(kExtraZenFormat, {percent});
  }
  const OptionTextRow* row = FindOptionTextRow(number);
  if (row == nullptr) return {};
  // Covers types 6670 to 6674, both ends included.
  if (number == 86 && itemType >= kFirstSilentOption86Item && itemType <= kLastSilentOption86Item) return {};
  const std::string format = text::GetGlobalText(row->text);
  switch (row->argument) {
    case OptionTextArgument::kSkillMana:
      return text::FormatTextArgs(format, {skillMana});
    case OptionTextArgument::kValue:
      return text::FormatTextArgs(format, {shortValue});
    case OptionTextArgument::kExtraValue:
      return text::FormatTextArgs(format, {extraValue});
    case OptionTextArgument::kNone:
      break;
  }
  return CopyNumberedText(format);
}

}  // namespace qx::ui
