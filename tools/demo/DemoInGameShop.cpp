/*
 * Serves the in-game shop from fixed tables and balances kept in memory. Answer dispatches on the
 * second byte; Buy and Gift look up an offer by package and price option and charge the balance of
 * its currency. Buy adds lines to storage_, StoragePage lists them, and Use turns one into a bag
 * item and removes it. The storage key given by Buy links these steps, as the client sends it back
 * to Use.
 */
#include "tools/demo/DemoInGameShop.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tools/writers/ShopCatalogueWriter.h"

namespace qx::demo {

namespace {

// Version 1.0.0 of both sets: the folder 001.0000.000 of DemoShopHttp.
Bytes VersionFrame(uint8_t sub) { return test::MakeC1Frame(0xD2, {sub, 1, 0, 0, 0, 0, 0}); }

constexpr size_t kStorageLinesPerPage = 9;

// What the demo catalogue sells: a package's price option, its product and price.
struct DemoShopOffer {
  uint32_t packageId;
  uint32_t priceId;  // 0: the package bought without options
  uint32_t productId;
  uint32_t productPriceId;
  int price;
  int currency;
  // A second product of a package of two, stored beside the first.
  uint32_t secondProductId = 0;
  uint32_t secondPriceId = 0;
};

// A lookup needs both package and price option to match, so package 1001 is listed under option 0
// and under 5011. The last row costs 380 once and stores two products.
constexpr DemoShopOffer kDemoShopOffers[] = {
    {1001, 0, 501, 5011, 300, 508},    {1001, 5011, 501, 5011, 300, 508}, {1002, 5021, 502, 5021, 120, 508},
    {1002, 5022, 502, 5022, 330, 508}, {1003, 0, 503, 5031, 450, 509},    {1003, 5031, 503, 5031, 450, 509},
    {1004, 0, 501, 5011, 380, 508, 502, 5021},
};

// The item a stored product gives when used: its type and its durability
// (a potion pile's count).
struct DemoShopProductItem {
  uint32_t productId;
  uint32_t priceId;
  int type;
  uint8_t durability;
};

// The price id matters as much as the product: 502 gives a pile of 10 under 5021 and of 30 under
// 5022. An offer whose pair has no row here could be bought but not used.
constexpr DemoShopProductItem kDemoShopProductItems[] = {
    {501, 5011, 0 * 512 + 1, 30},  {502, 5021, 14 * 512 + 0, 10}, {502, 5022, 14 * 512 + 0, 30},
    {503, 5031, 2 * 512 + 0, 30},
};

// The use answer's results: used, no such line, no room in the bag.
constexpr uint8_t kUsed = 0, kUseUnknownLine = 1, kUseBagFull = 2;

uint32_t U32At(const Bytes& body, size_t at) {
  // A body too short for the field yields 0, which matches no package in the offers, so a cut-off
  // purchase or gift gets result 1.
  if (body.size() < at + 4) return 0;
  return static_cast<uint32_t>(body[at]) | static_cast<uint32_t>(body[at + 1]) << 8 |
         static_cast<uint32_t>(body[at + 2]) << 16 | static_cast<uint32_t>(body[at + 3]) << 24;
}

// Low byte first, with bits above the sixteenth dropped; PutU32 relies on that order by sending
// its low half first.
void PutU16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutDouble(Bytes& out, double v) {
  uint64_t bits = 0;
  // Copies the bit pattern instead of converting the number, then sends it low half first: 1.0
  // goes out as six zero bytes, then F0 and 3F in hex.
  std::memcpy(&bits, &v, sizeof bits);
  PutU32(out, static_cast<uint32_t>(bits));
  PutU32(out, static_cast<uint32_t>(bits >> 32));
}

}  // namespace

std::vector<Bytes> DemoInGameShop::EntryFrames() { return {VersionFrame(0x0C), VersionFrame(0x15)}; }

Bytes DemoInGameShop::BalanceFrame() const {
  // Byte 4 is not read; then the five balances: first, 508, 509, fourth, the rest.
  Bytes data{0x01, 0};
  for (double v : {0.0, cash_, silver_, 0.0, gold_}) PutDouble(data, v);
  return test::MakeC1Frame(0xD2, data);
}

// Returns a reference, so callers charge the stored balance directly. Any currency code other than
// the first two falls to gold_.
double& DemoInGameShop::BalanceOf(int currencyCode) {
  return currencyCode == test::kDemoShopCashCurrency     ? cash_
         : currencyCode == test::kDemoShopSilverCurrency ? silver_
                                                         : gold_;
}

void DemoInGameShop::LogBalances() {
  const auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
  log_(std::string("in-game shop balances: ") + test::kDemoShopCashName + " " + whole(cash_) + ", " +
       test::kDemoShopSilverName + " " + whole(silver_) + ", " + test::kDemoShopGoldName + " " + whole(gold_));
}

std::vector<Bytes> DemoInGameShop::StoragePage(uint32_t page, char kind) const {
  // Gifts are not sold here, so their tab is empty; the purchases show newest first.
  std::vector<StoredLine> lines;
  // Buy appends at the end, so copying in reverse puts the newest purchase first. Any kind but 'S'
  // leaves the list empty.
  if (kind == 'S') lines.assign(storage_.rbegin(), storage_.rend());
  // Rounds up: 9 lines make one page and 10 make two.
  const uint32_t pages = static_cast<uint32_t>((lines.size() + kStorageLinesPerPage - 1) / kStorageLinesPerPage);
  // Page 0 becomes 1 and a page past the end becomes the last. An empty storage is handled apart,
  // because clamp must not be given an upper bound below its lower one; it yields a lone header
  // with zero counts.
  const uint32_t shown = pages == 0 ? 0 : std::clamp<uint32_t>(page, 1, pages);
  const size_t first = shown == 0 ? 0 : (shown - 1) * kStorageLinesPerPage;
  // With 10 lines, page 2 starts at index 9 and holds 1.
  const size_t count = std::min(kStorageLinesPerPage, lines.size() - std::min(first, lines.size()));
  Bytes header{0x06};
  PutU16(header, static_cast<uint32_t>(lines.size()));
  PutU16(header, static_cast<uint32_t>(count));
  PutU16(header, shown);
  PutU16(header, pages);
  std::vector<Bytes> frames{test::MakeC1Frame(0xD2, header)};
  // The client puts each line on top, so the page goes out bottom line first.
  for (size_t i = first + count; i > first; --i) {
    const StoredLine& line = lines[i - 1];
    Bytes data{0x0D};
    PutU32(data, line.key);
    PutU32(data, line.key);
    PutU32(data, 0);
    PutU32(data, line.productId);
    PutU32(data, line.priceId);
    PutDouble(data, 0.0);
    data.push_back('P');
    frames.push_back(test::MakeC1Frame(0xD2, data));
  }
  return frames;
}

std::vector<Bytes> DemoInGameShop::Buy(const Bytes& body) {
  const uint32_t packageId = U32At(body, 2);
  const uint32_t priceId = U32At(body, 10);
  log_("in-game shop buy request: package " + std::to_string(packageId) + ", price option " +
       std::to_string(priceId));
  const DemoShopOffer* offer = nullptr;
  for (const DemoShopOffer& o : kDemoShopOffers)
    if (o.packageId == packageId && o.priceId == priceId) offer = &o;
  // Result 0 means bought, 1 no such offer and 2 too little balance; only 0 changes anything.
  uint8_t result = 1;
  if (offer != nullptr) {
    double& balance = BalanceOf(offer->currency);
    if (balance >= offer->price) {
      balance -= offer->price;
      // Each stored product takes its own key, so the two of package 1004 are used separately. The
      // offer's product price id is stored, not the requested option, which may be 0 and would
      // find no item in Use.
      storage_.push_back({nextKey_++, offer->productId, offer->productPriceId});
      if (offer->secondProductId != 0) storage_.push_back({nextKey_++, offer->secondProductId, offer->secondPriceId});
      result = 0;
    } else {
      result = 2;
    }
  }
  log_("in-game shop buy answer " + std::to_string(result));
  LogBalances();
  return {BalanceFrame(), test::MakeC1Frame(0xD2, {0x03, result})};
}

std::vector<Bytes> DemoInGameShop::Gift(const Bytes& body) {
  // Package, category and price option, a zero word, the item, the currency
  // and a zero; then the recipient's ten bytes and the message's 200.
  const uint32_t packageId = U32At(body, 2);
  const uint32_t priceId = U32At(body, 10);
  // Stops at the first zero byte, the field's width or the body's end, so a short name or a
  // cut-off message needs no other check.
  const auto text = [&body](size_t from, size_t width) {
    std::string out;
    for (size_t i = from; i < from + width && i < body.size() && body[i] != 0; ++i) out += static_cast<char>(body[i]);
    return out;
  };
  const std::string recipient = text(25, 10);
  const std::string message = text(35, 200);
  const DemoShopOffer* offer = nullptr;
  for (const DemoShopOffer& o : kDemoShopOffers)
    if (o.packageId == packageId && o.priceId == priceId) offer = &o;
  uint8_t result = 1;
  if (offer != nullptr) {
    double& balance = BalanceOf(offer->currency);
    result = balance >= offer->price ? 0 : 2;
    if (result == 0) balance -= offer->price;
  }
  log_("in-game shop gift request: package " + std::to_string(packageId) + " to " + recipient +
       (message.empty() ? std::string() : " with \"" + message + "\"") + ", answer " + std::to_string(result));
  LogBalances();
  return {BalanceFrame(), test::MakeC1Frame(0xD2, {0x04, result})};
}

std::vector<Bytes> DemoInGameShop::Use(const Bytes& body) {
  const uint32_t key = U32At(body, 2);
  const auto used = std::find_if(storage_.begin(), storage_.end(), [&](const StoredLine& l) { return l.key == key; });
  const DemoShopProductItem* product = nullptr;
  // The end iterator must not be read, so the item is looked up only for a line that was found. A
  // line without a matching item also keeps the unknown-line result.
  if (used != storage_.end())
    for (const DemoShopProductItem& p : kDemoShopProductItems)
      if (p.productId == used->productId && p.priceId == used->priceId) product = &p;
  std::vector<Bytes> answers;
  uint8_t result = kUseUnknownLine;
  if (product != nullptr) {
    const test::ItemBytes12 item = test::MakeItemBytes(product->type, 0, product->durability);
    // The bag is tried before the line is erased, so a full bag, reported as a negative position,
    // costs the player nothing.
    const int position = bag_.TakeBack(item);
    if (position >= 0) {
      // The iterator is invalid after this; product remains usable because it points into the
      // constant table.
      storage_.erase(used);
      answers.push_back(test::MakeBuyAnswer(static_cast<uint8_t>(position), item));
      result = kUsed;
    } else {
      result = kUseBagFull;
    }
  }
  log_("in-game shop use request: storage line " + std::to_string(key) + ", answer " + std::to_string(result) +
       (result == kUseBagFull ? " (no room in the bag; the line stays)" : ""));
  if (result == kUsed) log_("hero state: " + bag_.StateLine());
  answers.push_back(test::MakeC1Frame(0xD2, {0x0B, result}));
  return answers;
}

std::vector<Bytes> DemoInGameShop::Answer(const Bytes& body) {
  // A body without a sub-code becomes 0, which no case serves, so it is logged and gets no frames.
  const uint8_t sub = body.size() >= 2 ? body[1] : 0;
  switch (sub) {
    case 0x02:
      if (body.size() < 3) break;
      log_(std::string("in-game shop ") + (body[2] == 0 ? "open" : "close") + " request");
      // Closing is only logged; opening gets the balances and a confirmation.
      if (body[2] != 0) return {};
      LogBalances();
      return {BalanceFrame(), test::MakeC1Frame(0xD2, {0x02, 1})};
    case 0x01:
      log_("in-game shop refresh request");
      LogBalances();
      return {BalanceFrame()};
    case 0x06: {
      // The page number sits in bytes 2 to 5 and the tab letter in byte 6; a request without the
      // letter gets the purchases.
      const char kind = body.size() >= 7 ? static_cast<char>(body[6]) : 'S';
      log_("in-game shop storage request: page " + std::to_string(U32At(body, 2)) + " of " + std::string(1, kind));
      return StoragePage(U32At(body, 2), kind);
    }
    case 0x03:
      return Buy(body);
    case 0x04:
      return Gift(body);
    case 0x0B:
      return Use(body);
    default:
      break;
  }
  log_("in-game shop request " + std::to_string(sub) + ": not served");
  return {};
}

}  // namespace qx::demo
