// The cash shop's HTML face in the sample folder: Data/UI/CashShop.rml over
// "CashShopData" with its style sheet Data/UI/CashShop.rcss. Zone tabs,
// balances, sub-category chips, ten cards a page with their items and
// tooltips, the selected package's options with "Comprar" and "Presentear",
// and the storage view's lines and "Usar"; every clickable element carries
// "cs" and raises the panel's events.
#pragma once

#include <filesystem>
#include <string>

namespace qx::sample {

std::string SampleCashShopDocumentText();
std::string SampleCashShopStyleText();
// Writes Data/UI/CashShop.rml and Data/UI/CashShop.rcss.
void WriteSampleCashShopDocument(const std::filesystem::path& root);

}  // namespace qx::sample
