// The texts the shop's HTML face shows for a catalogue package: the summary
// of its price options on a card, its description lines, its tooltip lines,
// and the small formatters for days, amounts and prices. Catalogue texts are
// handed on as UTF-8 text and never used as a format.
#pragma once

#include <string>
#include <vector>

#include "html/RmlData.h"
#include "net/ShopCatalogueRecords.h"

namespace qxrml {

struct PackageSummary {
  int optionCount = 1;
  int lowestPrice = 0;
  int days = 0;
  std::vector<int> periods;
};

// The Portuguese, English or Spanish text as the client's language chooses.
const char* CashShopLanguageText(const char* portuguese, const char* english, const char* spanish);
// printf of one of the panel's own formats into 512 bytes (at most 511 characters).
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "1 dia", "0 dias", "7 dias" (in the client's language).
std::string FormatDaysText(int days);
// The value truncated to a whole number, "." between groups of three digits.
std::string FormatGroupedAmount(double value);
// The text up to its last blank ("1.500 Ouro" gives "1.500"); the whole text without one.
std::string StripUnitWord(const char* text);
// a..z as A..Z; every other byte unchanged.
std::string UpperCaseAscii(const std::string& text);
// The leading integer of a text (blanks skipped, optional sign; "-" gives 0).
int LeadingInteger(const char* text);
bool IsMultiItemPackage(const qx::network::CShopPackage* package);
bool IsHotPackage(const qx::network::CShopPackage* package);
PackageSummary BuildPackageSummary(const qx::network::CShopPackage* package);
// The description's lines: a class choice keeps the base part and the chosen
// class's part ('~'), "{dias}" takes the period, pieces split at '#'.
std::vector<std::string> BuildPackageDescriptionLines(const qx::network::CShopPackage* package, bool classChoice,
                                                      int classIndex, const char* periodText, bool hasOptions);
// Up to 14 blue lines (the contents when there are no lines), the durations
// in white, and the yellow storage note unless a line speaks of it.
void BuildPackageTooltip(Data& out, const qx::network::CShopPackage* package, const std::vector<std::string>& lines,
                         const std::vector<int>& periods);
void AppendTooltipLine(Data& out, const std::string& text, const char* styleClass);

}  // namespace qxrml
