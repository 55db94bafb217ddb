// The cash shop's texts from the catalogue and the text table: a price text
// read by the dialogs, a numbered text filled with the dialogs' arguments
// and a package description cut into its pop-up lines. A price exists
// exactly when the text holds a digit and is never negative; a filled text
// that matched nothing falls back to the built-in wording; the description
// gives at most one line more than its '#' separators.
//
// Input: up to three parts separated by zero bytes: the price text, the
// numbered text, the description (its first byte also picks the option).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "text/GlobalText.h"
#include "ui/ingameshop/PackagePopups.h"
#include "ui/ingameshop/ShopPriceHelpers.h"
#include "ui/ingameshop/ShopTexts.h"

QX_FUZZ_TARGET(FuzzShopDialogTexts)(const uint8_t* data, size_t size) {
  const std::string all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = all.find('\0'); at != std::string::npos && parts.size() < 2; from = at + 1, at = all.find('\0', from))
    parts.push_back(all.substr(from, at - from));
  parts.push_back(all.substr(std::min(from, all.size())));
  while (parts.size() < 3) parts.emplace_back();

  const std::optional<int32_t> price = qx::ui::ParsePriceText(parts[0].c_str());
  const bool digit = parts[0].find_first_of("0123456789") != std::string::npos;
  if (price.has_value() != digit) std::abort();
  if (price.has_value() && *price < 0) std::abort();
  (void)qx::ui::StripLeadingAmount(parts[0].c_str());

  qx::text::SetGlobalText(2923, parts[1]);
  const std::string filled = qx::ui::FormatShopText(2923, "Usar %s?", {parts[0], 7});
  if (!qx::ui::ShopTextConversionsMatch(parts[1], {parts[0], 7}) && filled != "Usar " + parts[0] + "?") std::abort();
  (void)qx::ui::FormatShopText(3047, "%s %s %s", {parts[0], parts[1], parts[2]});

  const int option = parts[2].empty() ? -1 : static_cast<unsigned char>(parts[2][0]) % 5 - 1;
  const std::vector<std::string> lines = qx::ui::PackageDescriptionLines(parts[2], parts[0], option);
  size_t separators = 0;
  for (char c : parts[2]) separators += c == '#' ? 1 : 0;
  if (lines.size() > separators + 1) std::abort();
  return 0;
}
