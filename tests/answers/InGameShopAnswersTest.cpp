// The in-game shop's answers through the real dispatcher: the balances'
// order, the open answer and its requests, the result boxes (the fixed VIP
// text), storage items only once ready, the package list and the versions.
#include "answers/InGameShopAnswers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "net/InGameShopSystem.h"
#include "net/requests/HelperShopRequests.h"
#include "tests/answers/LoginFlowAnswerTest.h"
#include "tests/answers/RecordingWorldPopulation.h"
#include "text/GlobalText.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace in_game_shop_answers_test {

using test::Bytes;
using testing::RemoveRequestFilter;

// Feeds hand-built 0xD2 frames to the packet dispatcher and checks what comes out in three places:
// the recording services, the CInGameShopSystem singleton and the frames the client sends back.
// The fixture installs the recorder and resets the singleton around each test, because the
// singleton's state outlives a test. Text entries are replaced by "t" plus their number, so an
// expected box such as "t2900 / t2901" shows which entries were looked up.
class RecordingShop : public IInGameShopServices {
 public:
  void ShowResult(const InGameShopResult& r) override { results.push_back(r.title + " / " + r.message); }
  // The letter comes back in the storage list request, where the open answer's test expects it as
  // the seventh byte.
  char StorageKind() override { return 'G'; }
  // Arguments are written in the order they arrive, so a swap between frame and call shows in the
  // string.
  void SetStoragePage(uint16_t a, uint16_t b, uint16_t c, uint16_t d) override {
    calls.push_back("page " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
                    std::to_string(d));
  }
  void AddStorageItem(const InGameShopStorageItem& item) override { items.push_back(item); }
  void RefreshStorage() override { calls.push_back("refresh storage"); }
  void RefreshPackageView() override { calls.push_back("packages shown"); }
  void SetItemPeriod(int position, uint32_t value) override {
    calls.push_back("period " + std::to_string(position) + " " + std::to_string(value));
  }
  std::vector<std::string> results;
  std::vector<std::string> calls;
  std::vector<InGameShopStorageItem> items;
};

class InGameShopAnswersTest : public testing::LoginFlowAnswerTest {
 protected:
  // The base fixture goes first. The reset then drops readiness, versions and package lists that
  // an earlier test may have left.
  void SetUp() override {
    LoginFlowAnswerTest::SetUp();
    SetInGameShopServices(&services_);
    CInGameShopSystem::Instance().Reset();
    for (int n : {2900, 2901, 2902, 2903, 2945, 890, 2910, 2911, 2912, 2958, 2924, 2925, 2928, 2953, 2954, 2966,
                  2967}) {
      text::SetGlobalText(n, "t" + std::to_string(n));
    }
  }
  // The recorder is a member of this fixture, so the global pointer to it must be cleared before
  // the fixture is destroyed.
  void TearDown() override {
    CInGameShopSystem::Instance().Reset();
    SetInGameShopServices(nullptr);
    LoginFlowAnswerTest::TearDown();
  }
  // The sub code is put in front of the data and becomes frame byte 3, so data[0] is frame byte 4.
  // Offsets into the data are therefore frame offsets less 4.
  static Bytes Shop(uint8_t sub, Bytes data = {}) {
    data.insert(data.begin(), sub);
    return test::MakeC1Frame(0xD2, data);
  }
  // Taking the frames also empties the record, so each call returns just what was sent since the
  // previous one. The result table relies on this for its count per case.
  std::vector<Bytes> SentBodies() {
    std::vector<Bytes> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) out.push_back(RemoveRequestFilter(frame.body, 3));
    return out;
  }
  // Writes the eight bytes of the double lowest first, whatever the host's byte order. It
  // overwrites in place, so the buffer must already reach at + 8.
  static void PutDouble(Bytes& out, size_t at, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
  }

  RecordingShop services_;
  test::RecordingWorldPopulation world_;
};

TEST_F(InGameShopAnswersTest, TheBalancesGoToTheirFieldsInTheShopsOrder) {
  Bytes data(44, 0);  // from byte 4
  const double values[] = {1.5, 2.5, 3.5, 4.5, 5.5};  // at 5, 13, 21, 29, 37
  // Index 1 + 8 * i is frame byte 5 + 8 * i; data[0], frame byte 4, stays zero.
  for (int i = 0; i < 5; ++i) PutDouble(data, static_cast<size_t>(1 + 8 * i), values[i]);
  Dispatch(Shop(0x01, data));
  // The frame's second and third values end in fields 3 and 4, its fourth and fifth in fields 1
  // and 2. Five different values make any mix-up visible.
  EXPECT_EQ(CInGameShopSystem::Instance().Balances(), (std::array<double, 5>{1.5, 4.5, 5.5, 2.5, 3.5}));
}

TEST_F(InGameShopAnswersTest, TheOpenAnswerClearsTheRequestAndOpensWithItsTwoRequests) {
  CInGameShopSystem::Instance().SetOpenRequested(true);
  // Result 0 still ends the pending request, but nothing is sent and no window is shown.
  Dispatch(Shop(0x02, {0}));
  EXPECT_FALSE(CInGameShopSystem::Instance().IsOpenRequested());
  EXPECT_TRUE(SentBodies().empty());
  EXPECT_TRUE(world_.lines.empty());
  CInGameShopSystem::Instance().SetOpenRequested(true);
  Dispatch(Shop(0x02, {1}));
  EXPECT_FALSE(CInGameShopSystem::Instance().IsOpenRequested());
  EXPECT_EQ(SentBodies(), (std::vector<Bytes>{{kInGameShopHead, kSubShopRefresh},
                                              {kInGameShopHead, kSubShopStorageList, 1, 0, 0, 0, 'G', 0}}));
  EXPECT_EQ(world_.lines, (std::vector<std::string>{"show 65"}));
}

TEST_F(InGameShopAnswersTest, ResultBoxesByTable) {
  struct Case {
    uint8_t sub, result;
    std::string box;
    // Number of frames the client sends in reply, for example two after a successful 0x03 and one
    // after a successful 0x04.
    size_t requests;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {0x03, 0, "t2900 / t2901", 2, {}},
      {0x03, 1, "t2902 / t2903", 0, {}},
      {0x03, 20, std::string("t2902 / ") + kVipAlreadyActiveText, 0, {}},
      {0x03, 254, "t2902 / t2953", 0, {}},
      {0x03, 255, "t2902 / t2954", 0, {}},
      {0x03, 77, "t2945 / t890", 0, {}},
      {0x04, 0, "t2910 / t2911", 1, {}},
      {0x04, 5, "t2912 / t2958", 0, {}},
      {0x04, 6, "t2945 / t2958", 0, {}},
      {0x0B, 0, "t2924 / t2925", 0, {"refresh storage"}},
      {0x0B, 254, "t2928 / t2967", 0, {}},
      {0x0B, 255, "t2928 / t2966", 0, {}},
      {0x0B, 5, "t2945 / t890", 0, {}},
  };
  // A result without an entry of its own, such as 77 for sub code 0x03, falls back to the title
  // t2945. The recorder is cleared for each case so that one box is expected every time.
  for (const Case& c : cases) {
    services_.results.clear();
    services_.calls.clear();
    Dispatch(Shop(c.sub, {c.result}));
    EXPECT_EQ(services_.results, (std::vector<std::string>{c.box})) << int{c.sub} << "/" << int{c.result};
    EXPECT_EQ(SentBodies().size(), c.requests) << int{c.sub} << "/" << int{c.result};
    EXPECT_EQ(services_.calls, c.calls);
  }
}

TEST_F(InGameShopAnswersTest, StorageItemsArriveOnlyOnceTheScriptVersionMadeTheShopReady) {
  Bytes record(40, 0);  // from byte 4
  record[0] = 9;        // storage index
  record[4] = 8;        // sequence
  // The fraction is cut, not rounded: 1234.9 must arrive as 1234.
  PutDouble(record, 20, 1234.9);
  record[28] = 'C';
  // An item that comes before the shop is ready is dropped, not kept for later: after the version
  // arrives the list holds one item, not two.
  Dispatch(Shop(0x0D, record));
  EXPECT_TRUE(services_.items.empty());
  // Three 16-bit numbers, low byte first, giving version 1.2.3.
  Dispatch(Shop(0x0C, {1, 0, 2, 0, 3, 0}));
  EXPECT_TRUE(CInGameShopSystem::Instance().IsReady());
  EXPECT_EQ(CInGameShopSystem::Instance().ScriptVersion(), (InGameShopVersion{1, 2, 3}));
  Dispatch(Shop(0x0D, record));
  ASSERT_EQ(services_.items.size(), 1u);
  EXPECT_EQ(services_.items[0].storageIndex, 9u);
  EXPECT_EQ(services_.items[0].sequence, 8u);
  EXPECT_EQ(services_.items[0].amount, 1234);
  EXPECT_EQ(services_.items[0].kind, 'C');
  // A gift: the sender cut at 10 characters, the message after it.
  Bytes gift = record;
  // 40 bytes up to frame byte 44, then 199 bytes more; the message starts at index 40.
  gift.resize(44 - 4 + 199, 0);
  const char sender[] = "SomeoneVeryLong";
  // The 15 letters fill indexes 29 to 43 and run into the message, so the message must be copied
  // afterwards. Index 39 keeps the "y", which proves that the name is cut by length and not by a
  // terminator.
  std::memcpy(gift.data() + 29, sender, 15);
  std::memcpy(gift.data() + 40, "Enjoy", 5);
  Dispatch(Shop(0x0E, gift));
  ASSERT_EQ(services_.items.size(), 2u);
  EXPECT_EQ(services_.items[1].sender, "SomeoneVer");
  EXPECT_EQ(services_.items[1].message, "Enjoy");
}

TEST_F(InGameShopAnswersTest, NegativeVersionsAreRefusedWithALine) {
  Dispatch(Shop(0x0C, {0xFF, 0xFF, 2, 0, 3, 0}));
  EXPECT_FALSE(CInGameShopSystem::Instance().IsReady());
  Dispatch(Shop(0x15, {1, 0, 0xFE, 0xFF, 3, 0}));
  EXPECT_EQ(CInGameShopSystem::Instance().BannerVersion(), InGameShopVersion{});
  EXPECT_EQ(LogCount("[NET] in-game shop script version -1.2.3 refused"), 1) << Log();
  EXPECT_EQ(LogCount("[NET] in-game shop banner version 1.-2.3 refused"), 1) << Log();
  // Only the first two numbers are read as signed: 0xFFFF in third place is accepted as 65535.
  Dispatch(Shop(0x15, {1, 0, 2, 0, 0xFF, 0xFF}));
  EXPECT_EQ(CInGameShopSystem::Instance().BannerVersion(), (InGameShopVersion{1, 2, 65535}));
}

TEST_F(InGameShopAnswersTest, ThePackageListTakesAsManyNumbersAsExpected) {
  CInGameShopSystem::Instance().SetScriptPackages({10, 11, 13});
  Dispatch(Shop(0x13, {3, 0}));
  Bytes numbers;
  // Three ids were announced, so 10, 12 and 13 are consumed. 12 is not in the catalogue and is
  // left out; the 11s are known but lie past the count.
  for (uint32_t n : {10u, 12u, 13u, 11u, 11u, 11u, 11u, 11u, 11u}) {
    for (int i = 0; i < 4; ++i) numbers.push_back(static_cast<uint8_t>(n >> (8 * i)));
  }
  Dispatch(Shop(0x14, numbers));
  EXPECT_EQ(CInGameShopSystem::Instance().Packages(), (std::vector<uint32_t>{10, 13}));
  EXPECT_TRUE(CInGameShopSystem::Instance().PackageListComplete());
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"packages shown"}));
  // Once the list is complete, a further block adds nothing.
  Dispatch(Shop(0x14, numbers));
  EXPECT_EQ(CInGameShopSystem::Instance().Packages().size(), 2u);
}

TEST_F(InGameShopAnswersTest, ATwentyIdListCompletesOnTheThirdBlockAfterItsSecondSlot) {
  std::set<uint32_t> known;
  for (uint32_t id = 100; id < 130; ++id) known.insert(id);
  CInGameShopSystem::Instance().SetScriptPackages(known);
  Dispatch(Shop(0x13, {20, 0}));
  // Builds nine ids counting up from first. The slot unknownAt becomes 999; passing 9 replaces
  // none, as slots run from 0 to 8.
  auto block = [](uint32_t first, uint32_t unknownAt) {
    Bytes numbers;
    for (uint32_t i = 0; i < 9; ++i) {
      const uint32_t n = i == unknownAt ? 999u : first + i;
      for (int b = 0; b < 4; ++b) numbers.push_back(static_cast<uint8_t>(n >> (8 * b)));
    }
    return numbers;
  };
  Dispatch(Shop(0x14, block(100, 4)));  // the fifth id is not in the catalogue: counted, not listed
  Dispatch(Shop(0x14, block(109, 9)));
  EXPECT_FALSE(CInGameShopSystem::Instance().PackageListComplete());
  // 9 + 9 + 2 makes 20, so only 118 and 119 are taken here. The total received includes 999, while
  // the list holds 19.
  Dispatch(Shop(0x14, block(118, 9)));
  EXPECT_TRUE(CInGameShopSystem::Instance().PackageListComplete());
  EXPECT_EQ(CInGameShopSystem::Instance().PackagesReceived(), 20);
  EXPECT_EQ(CInGameShopSystem::Instance().Packages().size(), 19u);
  EXPECT_EQ(CInGameShopSystem::Instance().Packages().back(), 119u) << "the later slots of the last block are ignored";
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"packages shown"}));
  Dispatch(Shop(0x13, {0, 0}));
  EXPECT_TRUE(CInGameShopSystem::Instance().PackageListComplete()) << "an announced count of 0 ends the wait at once";
}

TEST_F(InGameShopAnswersTest, PagesPeriodsAndIgnoredSubCodes) {
  // The last two words change places on the way to the call: 1 2 3 4 in the frame becomes page 1 2
  // 4 3.
  Dispatch(Shop(0x06, {1, 0, 2, 0, 3, 0, 4, 0}));
  Dispatch(Shop(0x12, {0, 0, 21, 0, 5, 0, 0, 0}));
  Dispatch(Shop(0x12, {0, 0, 22, 0, 6, 0, 0, 0}));
  Dispatch(Shop(0x05, {1}));
  Dispatch(Shop(0x16, {1}));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"page 1 2 4 3", "period 21 5", "period 22 6"}));
  EXPECT_TRUE(services_.results.empty());
}

}  // namespace in_game_shop_answers_test
}  // namespace qx::network
