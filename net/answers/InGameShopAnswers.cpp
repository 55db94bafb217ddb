/*
 * Turns the in-game shop answers into shop state, dialogs and follow-up requests. A single route
 * leads to one handler, which switches on the byte at offset 3: balances, versions and package
 * numbers go to the shop singleton, while storage rows, periods and result boxes go to the
 * registered services. Buy, gift and use results are looked up in tables of text numbers, and
 * result 0 also starts a refresh. Storage rows are taken only while the shop is ready, a state
 * that an accepted script version sets.
 */
#include "net/answers/InGameShopAnswers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "net/InGameShopSystem.h"
#include "net/answers/AnswerReader.h"
#include "net/answers/WorldPopulationServices.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/ingameshop/MsgBoxIGSCommon.h"

namespace qx::network {

namespace {

IInGameShopServices g_nullInGameShopServices;
IInGameShopServices* g_inGameShopServices = nullptr;

struct ResultRow {
  int result;
  int title;
  int message;  // 0: the fixed VIP text
};

// Code 20 carries message 0 and so shows kVipAlreadyActiveText instead of a numbered text.
constexpr ResultRow kBuyRows[] = {{0, 2900, 2901},  {1, 2902, 2903},  {2, 2902, 2904},   {3, 2902, 2956},
                                  {4, 2902, 2957},  {5, 2902, 2958},  {6, 2902, 3052},   {7, 2902, 3053},
                                  {8, 2902, 3054},  {9, 2902, 3264},  {20, 2902, 0},     {254, 2902, 2953},
                                  {255, 2902, 2954}};
constexpr ResultRow kGiftRows[] = {{0, 2910, 2911},  {1, 2912, 2913},  {2, 2912, 2914},  {3, 2912, 2915},
                                   {4, 2912, 2956},  {5, 2912, 2958},  {6, 2945, 2958},  {7, 2912, 2959},
                                   {8, 2912, 2960},  {9, 2912, 2961},  {10, 2912, 3264}, {20, 2912, 3263},
                                   {254, 2912, 2953}, {255, 2912, 2954}};
constexpr ResultRow kUseRows[] = {{0, 2924, 2925},  {1, 2928, 2962},  {2, 2928, 2963},   {3, 2928, 2964},
                                  {4, 2928, 2965},  {21, 2928, 2284}, {22, 2928, 3036},  {254, 2928, 2967},
                                  {255, 2928, 2966}};

// Searches the rows in order, so the codes may have gaps. A code without a row gets texts 2945 and
// 890: buy result 10, for example, matches nothing between 9 and 20 and ends there.
template <size_t N>
InGameShopResult ResultOf(const ResultRow (&rows)[N], int result) {
  for (const ResultRow& row : rows) {
    if (row.result != result) continue;
    return {text::GetGlobalText(row.title), row.message == 0 ? kVipAlreadyActiveText : text::GetGlobalText(row.message)};
  }
  return {text::GetGlobalText(2945), text::GetGlobalText(890)};
}

double DoubleAt(const AnswerReader& reader, int offset) {
  const uint64_t bits = reader.U64LE(offset);
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Casting a double outside the int64_t range is undefined, so large values are pinned to the
// limits first; the bound 9.2e18 lies just below 2^63, about 9.223e18. NaN and both infinities
// become 0. Other values lose their fraction toward zero: 12.9 gives 12 and -12.9 gives -12.
int64_t TruncatedAmount(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

void RefreshAndListFirstPage() {
  SendRequestInGameShopRefresh();
  SendRequestInGameShopStorageList(1, InGameShopServices().StorageKind());
}

// A version names the script or banner folder: a negative part is refused.
bool ReadVersion(const AnswerReader& reader, const char* what, InGameShopVersion& out) {
  // Read as signed, a wire value of 0xFFFF becomes -1 and is refused below; the build number is
  // not checked. The output is filled even on refusal, so a caller must test the result before
  // using it.
  out.major = static_cast<int16_t>(reader.U16LE(4));
  out.minor = static_cast<int16_t>(reader.U16LE(6));
  out.build = reader.U16LE(8);
  if (out.major >= 0 && out.minor >= 0) return true;
  ClientLogWrite("[NET] in-game shop %s version %d.%d.%u refused: a negative number names no folder\r\n", what,
                 out.major, out.minor, static_cast<unsigned>(out.build));
  return false;
}

// Reads the part shared by answers 0x0D and 0x0E. The caller must have checked 29 bytes from
// offset 4, which makes the kind at offset 32 the last byte covered.
InGameShopStorageItem ReadStorageItem(const AnswerReader& reader) {
  InGameShopStorageItem item;
  item.storageIndex = reader.U32LE(4);
  item.sequence = reader.U32LE(8);
  item.third = reader.U32LE(12);
  item.package = reader.U32LE(16);
  item.product = reader.U32LE(20);
  item.amount = TruncatedAmount(DoubleAt(reader, 24));
  item.kind = static_cast<char>(reader.U8(32));
  return item;
}

// The cases test that the bytes they need are present and otherwise do nothing. The return value
// is 1 even then, so a short body or an unknown code is not reported as malformed.
int ReceiveInGameShop(const uint8_t* packet, int size, bool) {
  const AnswerReader reader(packet, size, "ReceiveInGameShop");
  CInGameShopSystem& shop = CInGameShopSystem::Instance();
  IInGameShopServices& services = InGameShopServices();
  switch (reader.U8(3)) {
    case 0x01:
      if (reader.Has(5, 40)) {
        // The fields in order hold the values at 5, 29, 37, 13 and 21.
        shop.SetBalances({DoubleAt(reader, 5), DoubleAt(reader, 29), DoubleAt(reader, 37), DoubleAt(reader, 13),
                          DoubleAt(reader, 21)});
      }
      break;
    case 0x02:
      if (!reader.Has(4, 1)) break;
      // The pending request is cleared before the reply is judged, so a 0 from the server does not
      // leave it set.
      shop.SetOpenRequested(false);
      if (reader.U8(4) == 0) break;
      RefreshAndListFirstPage();
      WorldPopulationServices().ShowWindow(kInGameShopWindow, true);
      break;
    case 0x03:
      if (!reader.Has(4, 1)) break;
      services.ShowResult(BuyResultBox(reader.U8(4)));
      if (reader.U8(4) == 0) RefreshAndListFirstPage();
      break;
    case 0x04:
      if (!reader.Has(4, 1)) break;
      services.ShowResult(GiftResultBox(reader.U8(4)));
      if (reader.U8(4) == 0) SendRequestInGameShopRefresh();
      break;
    case 0x06:
      // The last two values change places: the one at offset 10 is passed before the one at offset
      // 8.
      if (reader.Has(4, 8)) services.SetStoragePage(reader.U16LE(4), reader.U16LE(6), reader.U16LE(10), reader.U16LE(8));
      break;
    case 0x0B:
      if (!reader.Has(4, 1)) break;
      services.ShowResult(UseResultBox(reader.U8(4)));
      if (reader.U8(4) == 0) services.RefreshStorage();
      break;
    case 0x0C: {
      InGameShopVersion version;
      // A short or refused version leaves the stored version and the ready state as they were.
      if (!reader.Has(4, 6) || !ReadVersion(reader, "script", version)) break;
      shop.SetScriptVersion(version);
      shop.SetReady();
      break;
    }
    case 0x0D:
      if (reader.Has(4, 29) && shop.IsReady()) services.AddStorageItem(ReadStorageItem(reader));
      break;
    case 0x0E:
      if (reader.Has(4, 29) && shop.IsReady()) {
        InGameShopStorageItem item = ReadStorageItem(reader);
        item.sender = reader.Text(33, 10);
        // The length check covers only 33 bytes, so the message length is worked out from the
        // frame: 60 bytes leave 16, a frame below 44 gives 0 instead of a negative length, and 199
        // is the most taken.
        item.message = reader.Text(44, std::min(199, std::max(0, size - 44)));
        services.AddStorageItem(item);
      }
      break;
    case 0x12:
      if (reader.Has(6, 6)) services.SetItemPeriod(reader.U16LE(6), reader.U32LE(8));
      break;
    case 0x13:
      if (reader.Has(4, 2)) shop.StartPackageList(reader.U16LE(4));
      break;
    case 0x14: {
      uint32_t numbers[9] = {};
      // Takes as many whole four-byte numbers as the frame holds, up to the array's nine: a frame
      // of 16 bytes gives three.
      const int count = std::min(9, reader.RecordsThatFit(4, 4));
      for (int i = 0; i < count; ++i) numbers[i] = reader.U32LE(4 + 4 * i);
      if (shop.AddPackages(numbers, count)) services.RefreshPackageView();
      break;
    }
    case 0x15: {
      InGameShopVersion version;
      if (reader.Has(4, 6) && ReadVersion(reader, "banner", version)) shop.SetBannerVersion(version);
      break;
    }
    default:
      break;
  }
  return 1;
}

constexpr AnswerRoute kInGameShopRoutes[] = {
    {kInGameShopAnswerHead, kAnyCode, 4, ReceiveInGameShop},
};

}  // namespace

InGameShopResult BuyResultBox(int result) { return ResultOf(kBuyRows, result); }
InGameShopResult GiftResultBox(int result) { return ResultOf(kGiftRows, result); }
InGameShopResult UseResultBox(int result) { return ResultOf(kUseRows, result); }

void IInGameShopServices::ShowResult(const InGameShopResult& result) {
  ui::ShowShopCommonDialog(result.title, result.message);
}

IInGameShopServices& InGameShopServices() {
  return g_inGameShopServices != nullptr ? *g_inGameShopServices : g_nullInGameShopServices;
}

// Stores the pointer without owning it; the services object must stay alive until another one or
// null is set.
void SetInGameShopServices(IInGameShopServices* services) { g_inGameShopServices = services; }

bool InGameShopServicesRegistered() { return g_inGameShopServices != nullptr; }

std::span<const AnswerRoute> InGameShopAnswerRoutes() { return kInGameShopRoutes; }

}  // namespace qx::network
