/*
 * Turns the shop's current state into the Data tree that the HTML document shows.
 * BuildCashShopModel reads the storage-view flag once and passes the same tree through five Add
 * functions; each writes its top-level keys in both views, leaving lists empty or values blank
 * where the view has nothing to show. Two pieces of state outlive a call: the caller's category
 * cache, refilled when the zone or category count changes, and the shop's card position, which
 * AddCards clamps and writes back. AppendModelFingerprint flattens a finished tree into text, so
 * that two models can be compared as strings.
 */
#include "html/CashShopPanelModel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "html/CashShopPanelTexts.h"
#include "html/RmlUtf8.h"
#include "net/InGameShopSystem.h"
#include "text/GlobalText.h"
#include "ui/ingameshop/NewUIInGameShop.h"

namespace qxrml {

namespace {

using qx::network::CShopPackage;
using qx::ui::CNewUIInGameShop;
using qx::ui::ShopOptionRow;

constexpr const char* kPalette[] = {"#f2c14e", "#5fd38d", "#a08bff", "#4fb8ff", "#ff8a65"};
constexpr int kZonesShown = 5;
constexpr size_t kSelLinesShown = 9;
constexpr int kStorageRowsShown = 9;
constexpr int kGiftFlag = 184;

const char* L(const char* p, const char* e, const char* s) { return CashShopLanguageText(p, e, s); }

// Colours repeat after five, so category 6 gets the second one, "#5fd38d". The cast to size_t
// keeps the remainder a valid index even for a negative i.
std::string Colour(int i) { return kPalette[static_cast<size_t>(i) % 5]; }

// Gives 0 for a row outside the list, so callers may pass an unchecked index; they treat 0 or less
// as no duration.
int Days(const std::vector<ShopOptionRow>& rows, int r) {
  return r >= 0 && r < static_cast<int>(rows.size()) ? LeadingInteger(rows[static_cast<size_t>(r)].PeriodText.c_str())
                                                     : 0;
}

// Keeps at most 31 bytes of the text, cuts it at the first colon and then drops the spaces left at
// the end: "Coins : 10" becomes "Coins".
std::string CoinLabel(int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s", qx::text::GetGlobalText(number).c_str());
  if (char* colon = std::strchr(buffer, ':')) *colon = 0;
  for (size_t n = std::strlen(buffer); n > 0 && buffer[n - 1] == ' '; --n) buffer[n - 1] = 0;
  return EnsureUtf8(buffer);
}

// A class choice shows the whole name and a duration shows its days. Otherwise the last
// parenthesised part is used, so "Box (A) (B)" gives "B"; with empty or unclosed parentheses the
// whole name is kept.
std::string OptionLabel(const ShopOptionRow& row, bool classChoice, int days) {
  if (classChoice) return EnsureUtf8(row.Name.c_str());
  if (days > 0) return FormatDaysText(days);
  const size_t open = row.Name.rfind('(');
  if (open != std::string::npos) {
    const size_t close = row.Name.find(')', open + 1);
    if (close != std::string::npos && close > open + 1)
      return EnsureUtf8(row.Name.substr(open + 1, close - open - 1).c_str());
  }
  return EnsureUtf8(row.Name.c_str());
}

void AddZonesAndCoins(Data& data, const CNewUIInGameShop& shop, bool vault) {
  const std::vector<std::string> zones = shop.Catalogue().ZoneNames();
  const int zoneCount = static_cast<int>(zones.size());
  Data& list = data["Zones"];
  list.MakeArray();
  // Zones past the fifth are not listed, though shop.Zone() may still point at one, in which case
  // no entry is marked On.
  for (int i = 0; i < std::min(zoneCount, kZonesShown); ++i) {
    Data& zone = list.Append();
    zone["Name"] = EnsureUtf8(zones[static_cast<size_t>(i)].c_str());
    zone["On"] = !vault && i == shop.Zone();
    zone["Idx"] = i;
  }
  // Index of the coin to highlight, taken from the zone's name by a case-sensitive search: "Prata"
  // gives 1, "Ouro" or "Gold" gives 2, other names 0. In the storage view it stays -1, which
  // matches no coin.
  int hot = -1;
  if (!vault) {
    const std::string name = GetZoneName(shop, shop.Zone());
    hot = name.find("Prata") != std::string::npos                                                     ? 1
          : name.find("Ouro") != std::string::npos || name.find("Gold") != std::string::npos ? 2
                                                                                                       : 0;
  }
  const auto& balances = qx::network::CInGameShopSystem::Instance().Balances();
  // This table and the two below are parallel: entry e of each describes the same coin, so they
  // must be reordered together, along with the values of hot.
  static constexpr const char* kCoinClasses[] = {"vcoin", "vadera", "ruduv"};
  // The second, third and fifth balance the server sent, as the classic bar shows them.
  static constexpr int kCoinBalances[] = {3, 4, 2};
  static constexpr int kCoinTexts[] = {2883, 3145, 2884};
  Data& coins = data["Coins"];
  coins.MakeArray();
  for (int e = 0; e < 3; ++e) {
    Data& coin = coins.Append();
    coin["Cls"] = std::string("coin ") + kCoinClasses[e] + (e == hot ? " on" : "");
    coin["Value"] = FormatGroupedAmount(balances[static_cast<size_t>(kCoinBalances[e])]);
    coin["Label"] = CoinLabel(kCoinTexts[e]);
  }
  data["RefreshText"] = L("Atualizar", "Refresh", "Actualizar");
  data["VaultText"] = L("Meu Baú", "My Storage", "Mi Baúl");
  data["VaultCount"] = shop.StorageTotal();
  data["Vault"] = vault;
}

// Fills the category list, which stays empty in the storage view. That early return leaves the
// cache untouched, so coming back to the same zone needs no refill.
void AddCategories(Data& data, const CNewUIInGameShop& shop, CashShopCategoryCache& cache, bool vault) {
  Data& cats = data["Cats"];
  cats.MakeArray();
  if (vault) return;
  const qx::ui::ShopCatalogueView& catalogue = shop.Catalogue();
  const int count = catalogue.SubCategoryCount();
  // The summaries are asked for again only when the zone or the number of categories differs from
  // the cached one; other frames reuse the entries.
  if (cache.zone != shop.Zone() || static_cast<int>(cache.entries.size()) != count) {
    cache.zone = shop.Zone();
    cache.entries.assign(static_cast<size_t>(count), CashShopCategorySummary{});
    for (int i = 0; i < count; ++i)
      catalogue.SubCategorySummary(i, cache.entries[static_cast<size_t>(i)].packageCount,
                                   cache.entries[static_cast<size_t>(i)].itemType);
  }
  const std::vector<std::string>& names = catalogue.SubCategoryNames();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    const bool on = i == shop.SubCategory();
    // The names and the count come from separate calls, so a name without a cache entry gets Count
    // 0 and Item -1 instead of reading past the end.
    const bool cached = i < static_cast<int>(cache.entries.size());
    Data& cat = cats.Append();
    cat["Name"] = EnsureUtf8(names[static_cast<size_t>(i)].c_str());
    cat["Count"] = cached ? cache.entries[static_cast<size_t>(i)].packageCount : 0;
    cat["Item"] = cached ? cache.entries[static_cast<size_t>(i)].itemType : -1;
    cat["Color"] = Colour(i);
    // The two extra hex digits are an alpha value: "#f2c14e" becomes "#f2c14e26", about 15 percent
    // opaque. Colour must therefore keep returning six-digit colours.
    cat["Bg"] = on ? Colour(i) + "26" : std::string("#ffffff06");
    cat["Border"] = on ? Colour(i) : std::string("#ffffff12");
    cat["On"] = on;
    cat["Idx"] = i;
  }
}

// Describes the selected package, its options and its price. In the storage view sel is null, and
// every use of it below is guarded, so the same keys are written with blank values.
void AddSelection(Data& data, CNewUIInGameShop& shop, bool vault, const std::string& selColour) {
  const CShopPackage* sel = vault ? nullptr : shop.Catalogue().ListedPackage(shop.SelectedPackage());
  // Static, so that the reference below has an empty list to bind to when nothing is selected.
  static const std::vector<ShopOptionRow> kNoRows;
  const std::vector<ShopOptionRow>& rows = sel != nullptr ? shop.OptionRows() : kNoRows;
  const int rowCount = static_cast<int>(rows.size());
  // An option outside the rows becomes -1, and later code tests for that before indexing rows.
  const int optIdx = shop.SelectedOption() >= 0 && shop.SelectedOption() < rowCount ? shop.SelectedOption() : -1;
  const bool hasOpts = sel != nullptr && rowCount > 1;
  // More than four rows are taken as a choice of class, two to four as durations or plain options.
  // AddCards splits at the same numbers, so change both together.
  const bool classChoice = sel != nullptr && rowCount > 4;
  const std::string selPeriodText = optIdx >= 0 && Days(rows, optIdx) > 0 ? FormatDaysText(Days(rows, optIdx)) : "";
  std::vector<int> periods;
  if (hasOpts) {
    for (int r = 0; r < rowCount; ++r) periods.push_back(Days(rows, r));
    // Durations count only if every row has one: 7, 30 and 90 days are kept, while 7, 30 and 0
    // empty the list and the label becomes "Option".
    if (std::any_of(periods.begin(), periods.end(), [](int d) { return d <= 0; })) periods.clear();
  }
  const std::vector<std::string> selLines =
      sel != nullptr ? BuildPackageDescriptionLines(sel, classChoice, classChoice ? optIdx : -1, selPeriodText.c_str(),
                                                    hasOpts)
                     : std::vector<std::string>{};
  const std::vector<std::string>& subNames = shop.Catalogue().SubCategoryNames();
  const int sub = shop.SubCategory();
  data["HasSel"] = sel != nullptr;
  data["SelName"] = sel != nullptr ? EnsureUtf8(sel->Name.c_str()) : std::string();
  // Measured in bytes of the raw name, so accented letters may count more than once.
  data["SelLong"] = sel != nullptr && sel->Name.size() > 20;
  data["SelCat"] =
      sub >= 0 && sub < static_cast<int>(subNames.size())
          ? EnsureUtf8(UpperCaseAscii(subNames[static_cast<size_t>(sub)]).c_str())
          : std::string();
  data["SelColor"] = selColour;
  data["SelItem"] = sel != nullptr ? shop.GetPreviewItemType() : -1;
  data["SelHot"] = IsHotPackage(sel);
  Data& lines = data["SelLines"];
  lines.MakeArray();
  for (size_t i = 0; i < selLines.size() && i < kSelLinesShown; ++i) lines.Append()["T"] = selLines[i];
  // With 12 description lines nine are listed and this reads "+3 more items". The tooltip below
  // still receives the full selLines.
  data["SelMore"] = selLines.size() > kSelLinesShown
                        ? FormatText(L("+%d itens no pacote", "+%d more items", "+%d objetos más"),
                                     static_cast<int>(selLines.size() - kSelLinesShown))
                        : std::string();
  Data& tip = data["SelTip"];
  tip.MakeArray();
  if (sel != nullptr) BuildPackageTooltip(tip, sel, selLines, periods);
  data["HasOpts"] = hasOpts;
  data["OptGrid"] = classChoice;
  data["OptLabel"] = classChoice ? L("Classe", "Class", "Clase")
                     : !periods.empty() ? L("Duração", "Duration", "Duración")
                                        : L("Opção", "Option", "Opción");
  Data& opts = data["Opts"];
  opts.MakeArray();
  if (hasOpts) {
    for (int r = 0; r < rowCount; ++r) {
      Data& opt = opts.Append();
      opt["Label"] = OptionLabel(rows[static_cast<size_t>(r)], classChoice, Days(rows, r));
      opt["Price"] = StripUnitWord(rows[static_cast<size_t>(r)].PriceText.c_str());
      opt["On"] = r == optIdx;
      opt["Idx"] = r;
    }
  }
  data["PeriodLabel"] = L("Duração", "Duration", "Duración");
  // A fixed duration is shown only for a single-item package without a choice of options. The
  // rowCount test also rules out an empty list.
  data["Period"] = sel != nullptr && !hasOpts && !IsMultiItemPackage(sel) && rowCount >= 1 && Days(rows, 0) > 0
                       ? FormatDaysText(Days(rows, 0))
                       : std::string();
  const std::string price = optIdx >= 0 ? StripUnitWord(rows[static_cast<size_t>(optIdx)].PriceText.c_str()) : "";
  const std::string unit = sel != nullptr ? EnsureUtf8(sel->PriceUnitText.c_str()) : std::string();
  data["Price"] = price;
  data["Unit"] = unit;
  // Without a valid option the tooltip shows "-" as the amount, while the Price key stays empty.
  std::string tipPrice =
      FormatText(L("Preço: %s %s", "Price: %s %s", "Precio: %s %s"), optIdx < 0 ? "-" : price.c_str(), unit.c_str());
  if (!selPeriodText.empty() && !classChoice) tipPrice += " · " + selPeriodText;
  data["SelTipPrice"] = tipPrice;
  data["BuyText"] = L("Comprar", "Buy", "Comprar");
  data["GiftText"] = L("Presentear", "Gift", "Regalar");
  // Gifting is offered only when the flag equals kGiftFlag exactly; any other value, zero or not,
  // hides it.
  data["CanGift"] = sel != nullptr && sel->GiftFlag == kGiftFlag;
  data["EmptyText"] =
      L("Nenhum item nesta categoria.", "No items in this category.", "Ningún objeto en esta categoría.");
}

// Lists one page of packages as cards and the page buttons. The storage view counts as zero
// packages, which gives no cards and no pages.
void AddCards(Data& data, CNewUIInGameShop& shop, bool vault, const std::string& selColour) {
  const qx::ui::ShopCatalogueView& catalogue = shop.Catalogue();
  const int packageCount = vault ? 0 : catalogue.ListedPackageCount();
  // Rounds up, so one package more than a full page makes a second page.
  const int pages = (packageCount + kCashShopCardsPerPage - 1) / kCashShopCardsPerPage;
  int position = shop.CardPosition();
  if (position >= pages) position = pages > 0 ? pages - 1 : 0;
  if (position < 0) position = 0;
  // The clamped page is written back, so a position left over from a longer list is corrected in
  // the shop too. Drawing the storage view has no pages and thus resets it to 0.
  shop.SetCardPosition(position);
  Data& cards = data["Cards"];
  cards.MakeArray();
  for (int k = 0; k < kCashShopCardsPerPage; ++k) {
    const int n = position * kCashShopCardsPerPage + k;
    if (n >= packageCount) break;
    const CShopPackage* p = catalogue.ListedPackage(n);
    // A null package leaves its place out, but the following cards keep their own n, so Idx still
    // names the right package.
    if (p == nullptr) continue;
    const PackageSummary s = BuildPackageSummary(p);
    const bool on = n == shop.SelectedPackage();
    const bool several = s.optionCount >= 2 && s.optionCount <= 4;
    std::string sub;
    // The order decides the subtitle: the number of options comes first, then the number of items,
    // and the duration is used only for a single-item package with fewer than two options.
    if (s.optionCount > 4)
      sub = L("escolha a classe", "choose the class", "elige la clase");
    else if (several)
      sub = FormatText(s.periods.empty() ? L("%d opções", "%d options", "%d opciones")
                                         : L("%d durações", "%d durations", "%d duraciones"),
                       s.optionCount);
    else if (IsMultiItemPackage(p))
      sub = FormatText(L("%d itens", "%d items", "%d objetos"), p->GetProductIdCount());
    else if (s.days > 0)
      sub = FormatDaysText(s.days);
    // A lowest price of 0 or less means the options gave none, and the package's own price is
    // used.
    const std::string price = FormatGroupedAmount(s.lowestPrice > 0 ? s.lowestPrice : p->Price);
    const std::string unit = EnsureUtf8(p->PriceUnitText.c_str());
    Data& card = cards.Append();
    card["Idx"] = n;
    card["Name"] = EnsureUtf8(p->Name.c_str());
    card["Long"] = p->Name.size() > 18;
    card["Sub"] = sub;
    card["From"] = several ? L("a partir de", "from", "desde") : "";
    card["Price"] = price;
    card["Unit"] = unit;
    card["Item"] = LeadingInteger(p->ItemType.c_str());
    card["Hot"] = IsHotPackage(p);
    card["On"] = on;
    card["Border"] = on ? selColour : std::string("#ffffff17");
    card["Bg"] = on ? selColour + "1f" : std::string("#ffffff07");
    card["Band"] = selColour;
    card["Glow"] = on ? selColour : std::string("#8fb6ff");
    // True for the last two of each run of five cards: k = 3, 4, 8, 9 and so on.
    card["Left"] = k % 5 >= 3;
    std::string tipPrice = FormatText(several ? L("A partir de %s %s", "From %s %s", "Desde %s %s")
                                              : L("Preço: %s %s", "Price: %s %s", "Precio: %s %s"),
                                      price.c_str(), unit.c_str());
    if (s.optionCount == 1 && s.days > 0) tipPrice += " · " + FormatDaysText(s.days);
    card["TipPrice"] = tipPrice;
    // The first of several durations stands for the card, else the single one; without either the
    // text is empty.
    const std::string cardPeriod = !s.periods.empty() ? FormatDaysText(s.periods.front())
                                   : s.days > 0       ? FormatDaysText(s.days)
                                                      : std::string();
    // The -1 says that no option is chosen, as a card stands for the whole package.
    const std::vector<std::string> lines =
        BuildPackageDescriptionLines(p, s.optionCount > 4, -1, cardPeriod.c_str(), s.optionCount > 1);
    BuildPackageTooltip(card["Tip"], p, lines, s.periods);
  }
  data["HasPages"] = pages > 1;
  // Page numbers start at 1 here and in the Pages list, unlike the card and zone indices. An empty
  // list gives Page 1 with PageCount 0.
  data["Page"] = position + 1;
  data["PageCount"] = pages;
  Data& list = data["Pages"];
  list.MakeArray();
  for (int q = 0; q < pages; ++q) {
    Data& page = list.Append();
    page["Idx"] = q + 1;
    page["On"] = q == position;
  }
}

// Fills the storage view's tabs, rows and details. The tabs and labels are written in the shop
// view as well, while the rows and the selected item stay empty there.
void AddStorage(Data& data, const CNewUIInGameShop& shop, bool vault) {
  const int kind = shop.StorageKind();
  Data& subs = data["Subs"];
  subs.MakeArray();
  const char* subNames[] = {L("Comprados", "Purchased", "Comprados"), L("Presentes", "Gifts", "Regalos")};
  // The tab index is the storage kind itself: 0 for purchased items, 1 for gifts. The empty text
  // and the sender fields below rely on the same numbers.
  for (int j = 0; j < 2; ++j) {
    Data& s = subs.Append();
    s["Name"] = subNames[j];
    s["On"] = j == kind;
    s["Idx"] = j;
  }
  data["HeadItem"] = L("ITEM", "ITEM", "OBJETO");
  data["HeadPeriod"] = L("VALIDADE", "EXPIRES", "VALIDEZ");
  Data& rows = data["Rows"];
  rows.MakeArray();
  const std::vector<qx::ui::IGS_StorageItem>& lines = shop.StorageLines();
  if (vault) {
    // Lines count from 1 to match StorageSelected(), hence the line - 1 when indexing.
    for (int line = 1; line <= std::min(static_cast<int>(lines.size()), kStorageRowsShown); ++line) {
      const qx::ui::IGS_StorageItem& item = lines[static_cast<size_t>(line - 1)];
      char name[256];
      const std::string& q = item.QuantityText;
      // A quantity is added only when it says something: "Potion" with "3" becomes "Potion x3",
      // but with "1", "-" or nothing it stays "Potion". Names too long for the buffer are cut.
      if (!q.empty() && q != "1" && q != "-")
        std::snprintf(name, sizeof name, "%s x%s", item.Name.c_str(), q.c_str());
      else
        std::snprintf(name, sizeof name, "%s", item.Name.c_str());
      Data& row = rows.Append();
      row["Line"] = line;
      row["Name"] = EnsureUtf8(name);
      row["Period"] = EnsureUtf8(item.PeriodText.empty() ? "-" : item.PeriodText.c_str());
      row["On"] = line == shop.StorageSelected();
      row["Item"] = static_cast<int>(item.ItemType);
    }
  }
  data["HasRows"] = !rows.array.empty();
  data["StoreEmpty"] = kind == 0 ? L("Nenhum item comprado guardado.", "No purchased items stored.",
                                     "No hay objetos comprados guardados.")
                                 : L("Nenhum presente recebido.", "No gifts received.", "No recibiste regalos.");
  data["StPage"] = shop.StoragePage();
  data["StPages"] = shop.StoragePageCount();
  const qx::ui::IGS_StorageItem* selected = vault ? shop.SelectedStorageItem() : nullptr;
  data["HasStore"] = selected != nullptr;
  data["StItem"] = selected != nullptr ? static_cast<int>(selected->ItemType) : -1;
  data["StName"] = selected != nullptr ? EnsureUtf8(selected->Name.c_str()) : std::string();
  // No selection gives an empty text, whereas a selected item without a quantity counts as "1";
  // the period below works alike with "-".
  data["StQty"] = selected == nullptr ? std::string()
                  : selected->QuantityText.empty() ? std::string("1")
                                                   : EnsureUtf8(selected->QuantityText.c_str());
  data["StPeriod"] = selected == nullptr ? std::string()
                     : selected->PeriodText.empty() ? std::string("-")
                                                    : EnsureUtf8(selected->PeriodText.c_str());
  // Sender and message are filled for gifts only. gift also implies a non-null selected, which the
  // next two lines depend on.
  const bool gift = selected != nullptr && kind == 1;
  data["StFrom"] = gift && !selected->Sender.empty() ? EnsureUtf8(selected->Sender.c_str()) : std::string();
  data["StMsg"] = gift && !selected->Message.empty() ? EnsureUtf8(selected->Message.c_str()) : std::string();
  data["QtyLabel"] = L("Quantidade", "Quantity", "Cantidad");
  data["ValidLabel"] = L("Validade", "Expires", "Validez");
  data["FromLabel"] = L("De", "From", "De");
  data["UseText"] = L("Usar", "Use", "Usar");
  data["StoreHint"] = L("Selecione um item do baú.", "Select an item.", "Selecciona un objeto.");
  data["VaultNote"] = L("Itens comprados ficam no Meu Baú até você clicar em Usar.",
                        "Purchased items stay in My Storage until you click Use.",
                        "Los objetos comprados quedan en Mi Baúl hasta que hagas clic en Usar.");
}

}  // namespace

// An index outside the zones gives an empty name, which AddZonesAndCoins then treats as the
// default coin.
std::string GetZoneName(const CNewUIInGameShop& shop, int index) {
  const std::vector<std::string> names = shop.Catalogue().ZoneNames();
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : std::string();
}

Data BuildCashShopModel(CNewUIInGameShop& shop, CashShopCategoryCache& cache) {
  const bool vault = shop.InStorageView();
  // A negative category, meaning none, falls back to the first colour. Selection and cards share
  // this value, so the chosen card matches its category.
  const std::string selColour = Colour(std::max(shop.SubCategory(), 0));
  Data data;
  data.MakeObject();
  AddZonesAndCoins(data, shop, vault);
  AddCategories(data, shop, cache, vault);
  AddSelection(data, shop, vault, selColour);
  AddCards(data, shop, vault, selColour);
  AddStorage(data, shop, vault);
  return data;
}

// Appends to text without clearing it, because it calls itself for nested values. Equal models
// give equal text, provided that members are visited in the same order.
void AppendModelFingerprint(const Data& value, std::string& text) {
  switch (value.kind) {
    case Data::kBool: text += value.boolValue ? 'T' : 'F'; break;
    case Data::kInt: text += std::to_string(value.intValue); break;
    case Data::kDouble: {
      char buffer[400];  // the largest double's digits fit
      // Six decimals are kept, so a smaller change in a double does not count as a difference.
      std::snprintf(buffer, sizeof buffer, "%f", value.doubleValue);
      text += buffer;
      break;
    }
    case Data::kString:
      text += '"';
      // The length prefix keeps quotes or commas inside a text from passing for structure: "ab" is
      // written with 2: before it. Keys below are prefixed for the same reason.
      text += std::to_string(value.string.size());
      text += ':';
      text += value.string;
      text += '"';
      break;
    case Data::kArray:
      text += '[';
      for (const Data& element : value.array) {
        AppendModelFingerprint(element, text);
        // The comma separates neighbours: 1 and 23 give "1,23," while 12 and 3 give "12,3,".
        text += ',';
      }
      text += ']';
      break;
    case Data::kObject:
      text += '{';
      for (const auto& [key, member] : value.object) {
        text += std::to_string(key.size());
        text += ':';
        text += key;
        text += ':';
        AppendModelFingerprint(member, text);
        text += ',';
      }
      text += '}';
      break;
    default: text += 'n'; break;
  }
}

}  // namespace qxrml
