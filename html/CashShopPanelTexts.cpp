/*
 * Turns a catalogue package into the texts the shop's document shows, and holds the small
 * formatters those texts are made with. The summary reads prices and durations from the product
 * properties, while the description works on the package's own text. BuildPackageTooltip computes
 * neither: it takes finished lines and periods as arguments, so both must exist before it runs. No
 * function keeps state between calls, and a null package gives defaults or fewer lines instead of
 * an error.
 */
#include "html/CashShopPanelTexts.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "app/Preferences.h"
#include "html/RmlUtf8.h"
#include "ui/ingameshop/PackagePopups.h"
#include "ui/ingameshop/ShopCatalogueView.h"
#include "ui/kit/GroupedNumbers.h"

namespace qxrml {

namespace {

// Limits only the blue lines. The durations line and the storage note come on top, so a tooltip
// can reach 16 lines.
constexpr size_t kTooltipLinesShown = 14;
constexpr int kHotPackageKind = 199;

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty parts are kept: "a##b" split at '#' gives "a", "" and "b", and an empty text gives one
// empty part. The result thus has at least one part, which lets BuildPackageDescriptionLines call
// front() without a check.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

// Recognises a line such as "7 dias: 500". The first byte must be a digit, so the caller trims
// leading blanks before asking.
bool IsPriceOptionLine(const std::string& piece) {
  return piece.size() >= 7 && piece[0] >= '0' && piece[0] <= '9' && piece.find(" dias: ") != std::string::npos;
}

}  // namespace

const char* CashShopLanguageText(const char* portuguese, const char* english, const char* spanish) {
  return qx::client::SelectLanguageText(portuguese, english, spanish);
}

std::string FormatText(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return n < 0 ? std::string() : std::string(buffer);
}

std::string FormatDaysText(int days) {
  return FormatText(days == 1 ? CashShopLanguageText("%d dia", "%d day", "%d día")
                              : CashShopLanguageText("%d dias", "%d days", "%d días"),
                    days);
}

std::string FormatGroupedAmount(double value) {
  return EnsureUtf8(qx::ui::FormatGroupedNumber(std::trunc(value)).c_str());
}

std::string StripUnitWord(const char* text) {
  const std::string s = text != nullptr ? text : "";
  const size_t blank = s.rfind(' ');
  return EnsureUtf8((blank == std::string::npos ? s : s.substr(0, blank)).c_str());
}

// Bytes of multi-byte UTF-8 characters lie outside a..z, so accented letters stay whole and in
// lower case: "ação" gives "AçãO".
std::string UpperCaseAscii(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

int LeadingInteger(const char* text) {
  if (text == nullptr) return 0;
  // strtol stops at the limits of long and the clamp then fits the value into an int: "3000000000"
  // gives 2147483647 instead of wrapping to a negative number.
  const long value = std::strtol(text, nullptr, 10);
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}

bool IsMultiItemPackage(const qx::network::CShopPackage* package) {
  return package != nullptr && package->GetProductIdCount() > 1;
}

bool IsHotPackage(const qx::network::CShopPackage* package) {
  return package != nullptr && package->PackageKind == kHotPackageKind;
}

// Has two outcomes: several options with a lowest price and perhaps periods, or a single option
// with the package's own price and perhaps days. optionCount is never below 1 on return.
PackageSummary BuildPackageSummary(const qx::network::CShopPackage* package) {
  PackageSummary summary;
  summary.optionCount = 0;
  if (package == nullptr) {
    summary.optionCount = 1;
    return summary;
  }
  bool everyPeriod = true;
  const std::vector<int>& products = package->ProductIds.Ids();
  const int product = products.empty() ? 0 : products.front();
  if (package->OptionMode >= 2) {
    for (int priceId : package->PriceIds.Ids()) {
      ++summary.optionCount;
      qx::ui::ShopPropertyValue v;
      // A price of 0 or less is skipped, since 0 in lowestPrice means that none was found yet:
      // 300, 0 and 200 give 200.
      if (qx::ui::FindProductProperty(product, priceId, qx::ui::ShopProductProperty::kPrice, v) && v.value > 0 &&
          (summary.lowestPrice == 0 || v.value < summary.lowestPrice))
        summary.lowestPrice = v.value;
      if (qx::ui::FindProductProperty(product, priceId, qx::ui::ShopProductProperty::kDuration, v) && v.value > 0)
        summary.periods.push_back(v.value);
      else
        everyPeriod = false;
    }
  }
  // With one price id or none, whatever the loop gathered is replaced by the package's own price.
  // Days stay 0 for a package of several products, because one product's duration would not
  // describe the whole.
  if (summary.optionCount <= 1) {
    summary.optionCount = 1;
    summary.lowestPrice = package->Price;
    summary.periods.clear();
    qx::ui::ShopPropertyValue v;
    if (package->GetProductIdCount() <= 1 &&
        qx::ui::FindFirstProductProperty(product, qx::ui::ShopProductProperty::kDuration, v) && v.value > 0)
      summary.days = v.value;
  } else if (!everyPeriod) {
    // A partial list would no longer match the options one to one, so a single option without a
    // duration drops all periods.
    summary.periods.clear();
  }
  return summary;
}

std::vector<std::string> BuildPackageDescriptionLines(const qx::network::CShopPackage* package, bool classChoice,
                                                      int classIndex, const char* periodText, bool hasOptions) {
  std::vector<std::string> lines;
  if (package == nullptr) return lines;
  std::string s = package->Description;
  // With "A~B~C" and class index 1 the text becomes "A#C". An index outside the parts leaves only
  // the base "A".
  if (classChoice && s.find('~') != std::string::npos) {
    const std::vector<std::string> parts = SplitAt(s, '~');
    s = parts.front();
    if (classIndex >= 0 && static_cast<size_t>(classIndex) + 1 < parts.size())
      s += "#" + parts[static_cast<size_t>(classIndex) + 1];
  }
  const std::string period = periodText != nullptr && periodText[0] != 0 ? periodText : "-";
  // A period holding the placeholder itself is written once, not again.
  for (size_t from = 0; s.size() >= 6;) {
    const size_t at = s.find("{dias}", from);
    if (at == std::string::npos) break;
    s.replace(at, 6, period);
    from = at + period.size();
  }
  for (const std::string& raw : SplitAt(s, '#')) {
    const std::string piece = TrimBlanks(raw);
    if (piece.empty()) continue;
    // Price lines are left out only when the package has options; otherwise they stay as ordinary
    // description.
    if (hasOptions && IsPriceOptionLine(piece)) continue;
    lines.push_back(EnsureUtf8(piece.c_str()));
  }
  return lines;
}

void AppendTooltipLine(Data& out, const std::string& text, const char* styleClass) {
  if (out.kind != Data::kArray) out.MakeArray();
  Data& line = out.Append();
  line["T"] = text;
  line["Cls"] = styleClass;
}

void BuildPackageTooltip(Data& out, const qx::network::CShopPackage* package, const std::vector<std::string>& lines,
                         const std::vector<int>& periods) {
  if (out.kind != Data::kArray) out.Clear();
  out.MakeArray();
  std::vector<std::string> working = lines;
  if (working.empty() && IsMultiItemPackage(package)) {
    for (const std::string& line : qx::ui::BuildPackageContents(*package).Lines)
      working.push_back(EnsureUtf8(line.c_str()));
  }
  for (size_t i = 0; i < working.size() && i < kTooltipLinesShown; ++i)
    AppendTooltipLine(out, working[i], "text-color-blue");
  if (periods.size() >= 2) {
    std::string joined;
    for (size_t i = 0; i < periods.size(); ++i) {
      if (i > 0) joined += " / ";
      joined += FormatDaysText(periods[i]);
    }
    AppendTooltipLine(out, FormatText(CashShopLanguageText("Durações: %s", "Durations: %s", "Duraciones: %s"),
                                      joined.c_str()),
                      "text-color-white");
  }
  // The search covers all lines, including those beyond the limit shown. "Meu Ba" stops before the
  // accented letter, so the match does not depend on how that letter is encoded.
  for (const std::string& line : working)
    if (line.find("na hora") != std::string::npos || line.find("Meu Ba") != std::string::npos) return;
  AppendTooltipLine(out,
                    CashShopLanguageText("Vai para o Meu Baú depois da compra", "Goes to My Storage after buying",
                                         "Va a Mi Baúl después de la compra"),
                    "text-color-yellow");
}

}  // namespace qxrml
