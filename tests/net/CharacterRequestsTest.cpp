/*
 * Runs each character request through one shared check: call the send function, take the frames it
 * put on the link, and compare head, length and unfiltered body with the bytes written out in the
 * case. The same pass confirms that the request sets the global waiting code and leaves the packet
 * serial untouched. A new request is covered by adding a row to the value list, with no new test
 * body.
 */
#include "net/requests/CharacterRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/requests/RequestSubCodes.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/support/TestCaseName.h"

namespace qx::network {
namespace {

using testing::Bytes;
using testing::RemoveRequestFilter;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct CharacterRequestCase {
  const char* name;
  std::function<void()> send;
  Bytes plainBody;  // head and data, filter removed
  int waitingCode;
};

class CharacterRequestTest : public testing::SentRequestTest,
                             public ::testing::WithParamInterface<CharacterRequestCase> {
 protected:
  void TearDown() override {
    // The requests write this global, so it is zeroed here to keep one case's code from reaching
    // the next test.
    g_iWaitingCode = 0;
    SentRequestTest::TearDown();
  }
};

TEST_P(CharacterRequestTest, GoesPlainWithItsBytesAndSetsTheCodeItWaitsFor) {
  const CharacterRequestCase& c = GetParam();
  const uint8_t serialBefore = g_byPacketSerialSend;
  c.send();
  const std::vector<test::PeerFrame> frames = TakeSentFrames();
  // Must stop the test on failure, since the lines below index the first frame.
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].wire[0], 0xC1);
  // The length byte counts the whole frame, two header bytes included: the list request has a
  // two-byte body, so it holds 4.
  EXPECT_EQ(frames[0].wire[1], c.plainBody.size() + 2);
  EXPECT_EQ(RemoveRequestFilter(frames[0].body, 3), c.plainBody);
  EXPECT_EQ(g_iWaitingCode, c.waitingCode);
  EXPECT_EQ(g_byPacketSerialSend, serialBefore) << "plain requests use no serial";
}

// Names fill ten bytes, zero-padded: "Ana" takes 7 zeros, "Bo" 8. Class and second value share one
// byte as class * 16 + value: 3 and 2 give 0x32, while 17 and 1 give 273, which wraps to 0x11.
INSTANTIATE_TEST_SUITE_P(
    Requests, CharacterRequestTest,
    ::testing::Values(
        CharacterRequestCase{"ListIsFourBytes", [] { SendRequestCharacterList(); }, {0xF3, kSubCharacterList}, 50},
        CharacterRequestCase{"CreationPadsTheNameAndPacksClassAndSecondValue",
                             [] { SendRequestCreateCharacter("Ana", 3, 2); },
                             Join({{0xF3, kSubCreateCharacter}, Text("Ana"), Bytes(7, 0), {0x32}}), 52},
        CharacterRequestCase{"CreationClassByteWrapsModulo256", [] { SendRequestCreateCharacter("Ana", 17, 1); },
                             Join({{0xF3, kSubCreateCharacter}, Text("Ana"), Bytes(7, 0), {0x11}}), 52},
        CharacterRequestCase{"DeletionCarriesTwentyBytesOfConfirmation",
                             [] { SendRequestDeleteCharacter("Ana", "1234567"); },
                             Join({{0xF3, kSubDeleteCharacter}, Text("Ana"), Bytes(7, 0), Text("1234567"), Bytes(13, 0)}),
                             56},
        CharacterRequestCase{"JoinMapWithATenCharacterNameHasNoPadding",
                             [] { SendRequestJoinMap("TenLetters"); },
                             Join({{0xF3, kSubJoinMap}, Text("TenLetters")}), 60},
        CharacterRequestCase{"JoinMapPadsAShortName", [] { SendRequestJoinMap("Bo"); },
                             Join({{0xF3, kSubJoinMap}, Text("Bo"), Bytes(8, 0)}), 60}),
    test::CaseName());

}  // namespace
}  // namespace qx::network
