// The friend, letter and chat-room requests as the servers read them: the
// game link's requests, and the room requests on the room's own link with
// the shared link put back afterwards.
#include "net/requests/FriendLetterRoomRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "net/MemorySocketBackend.h"
#include "net/SocketClient.h"
#include "tests/net/SentRequestCapture.h"

namespace qx::network {
namespace friend_letter_room_requests_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// The base fixture captures the game link only. Requests on a room's link don't show up in
// Taken(), which one test uses to prove that nothing strayed.
class FriendLetterRoomRequestTest : public testing::SentRequestTest {
 protected:
  struct Sent {
    bool enciphered;
    Bytes body;
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> Taken() {
    std::vector<Sent> out;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      EXPECT_TRUE(!frame.enciphered || frame.deciphered);
      // Kind C4 has a two-byte size field, so its filter removal starts one position later. Among
      // the requests here, the long letter needs it.
      out.push_back({frame.enciphered, RemoveRequestFilter(frame.body, frame.wire[0] == 0xC4 ? 4 : 3)});
    }
    return out;
  }
  // Copies at most ten letters into a zeroed field: "TenLetters!!" becomes "TenLetters" with no
  // terminator, and "Bob" is followed by seven zeros.
  static Bytes Name(const std::string& name) {
    Bytes b(10, 0);
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 10), b.begin());
    return b;
  }
  static Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
  // Works on its own copy and starts the mask at the first byte given. Tests therefore mask the
  // text alone and join it to the plain header afterwards.
  static Bytes Masked(Bytes bytes) {
    client::ApplyXorMask3(bytes.data(), bytes.size());
    return bytes;
  }
};

TEST_F(FriendLetterRoomRequestTest, GameLinkRequestsCarryTheirFields) {
  struct Case {
    const char* name;
    std::function<void()> send;
    bool enciphered;
    // Numbers in these bodies go low byte first: letter 0x0102 ends in 02 01, and the invitation's
    // 0x0A0B0C0D in 0D 0C 0B 0A.
    Bytes body;
  };
  const Case cases[] = {
      {"FriendList", [] { SendRequestFriendList(); }, false, {0xC0}},
      {"FriendAdd", [] { SendRequestAddFriend("Bob"); }, false, Join({{0xC1}, Name("Bob")})},
      {"FriendAnswerNameOfTenBytes", [] { SendFriendRequestAnswer(1, "TenLetters!!"); }, false,
       Join({{0xC2, 1}, Name("TenLetters")})},
      {"FriendDelete", [] { SendRequestDeleteFriend("Bob"); }, false, Join({{0xC3}, Name("Bob")})},
      {"FriendState", [] { SendFriendSystemState(0); }, false, {0xC4, 0}},
      {"LetterText", [] { SendRequestLetterRead(0x0102); }, false, {0xC7, kLetterTextConstant, 0x02, 0x01}},
      {"LetterDelete", [] { SendRequestLetterDelete(0x0304); }, false, {0xC8, kLetterDeleteConstant, 0x04, 0x03}},
      {"LetterList", [] { SendRequestLetterList(); }, false, {0xC9}},
      {"RoomOpen", [] { SendRequestChatRoomOpen("Ana"); }, false, Join({{0xCA}, Name("Ana")})},
      {"RoomInvite", [] { SendRequestChatRoomInvite("Ana", 0x0506, 0x0A0B0C0D); }, false,
       Join({{0xCB}, Name("Ana"), {0, 0x06, 0x05, 0x0D, 0x0C, 0x0B, 0x0A}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.send();
    EXPECT_EQ(Taken(), (std::vector<Sent>{{c.enciphered, c.body}}));
  }
}

TEST_F(FriendLetterRoomRequestTest, LetterTextIsCutAtAThousand) {
  const std::string text(1200, 'x');
  SendRequestLetterSend(7, "Bob", "Hi", 0x45, 3, 1200, text.c_str());
  const std::vector<Sent> sent = Taken();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].enciphered);
  const Bytes& body = sent[0].body;
  // The fixed part is 79 bytes, which sets the offsets below: number at 1, name at 5, subject at
  // 15, the two single bytes at 75 and 76, text length at 77, text from 79.
  ASSERT_EQ(body.size(), 1u + 4 + 10 + 60 + 1 + 1 + 2 + 1000);
  EXPECT_EQ(body[0], 0xC5);
  EXPECT_EQ(body[1], 7);
  EXPECT_EQ(body[5], 'B');
  EXPECT_EQ(body[15], 'H');
  EXPECT_EQ(body[75], 0x45);
  EXPECT_EQ(body[76], 3);
  // The length field holds the length after the cut, 1000, and not the 1200 passed in, so the
  // reader never expects more text than arrived.
  EXPECT_EQ(body[77] | body[78] << 8, 1000);
}

TEST_F(FriendLetterRoomRequestTest, RoomRequestsLeaveOnTheRoomLinkAndTheSharedLinkComesBack) {
  auto backend = std::make_unique<MemorySocketBackend>();
  // The backend's ownership moves into the room's link two lines on. This plain pointer is kept to
  // read the bytes later and is valid only as long as that link holds the backend.
  MemorySocketBackend* roomSocket = backend.get();
  CWsctlc room;
  room.CreateSocketConnection(std::move(backend));
  CWsctlc* const gameLink = g_pNetworkClient;

  // The largest 32-bit ticket gives the longest text, ten decimal digits, which are masked in the
  // request.
  SendChatRoomLogin(&room, 0x0102, 4294967295u);
  SendChatRoomMessage(&room, 0, 5, "hello");
  SendChatRoomKeepAlive(&room);
  SendChatRoomLeave(&room);
  const std::string longText(300, 'y');
  // 300 characters can't fit a frame whose size field is a single byte. The request still goes
  // out, but without text and with length 0.
  SendChatRoomMessage(&room, 0, 300, longText.c_str());
  EXPECT_EQ(g_pNetworkClient, gameLink);
  EXPECT_TRUE(Taken().empty()) << "nothing on the game link";

  // Cut the room's bytes into C1 frames.
  const Bytes& wire = roomSocket->Sent();
  std::vector<Bytes> bodies;
  // The stream holds the frames back to back. The second byte of each is its full length, header
  // included, so adding it leads to the next one. The check against the end comes before the
  // slice, so a wrong length can't read past the data.
  for (size_t at = 0; at + 2 <= wire.size();) {
    ASSERT_EQ(wire[at], 0xC1);
    const size_t n = wire[at + 1];
    ASSERT_LE(at + n, wire.size());
    bodies.push_back(RemoveRequestFilter(Bytes(wire.begin() + at + 2, wire.begin() + at + n), 3));
    at += n;
  }
  ASSERT_EQ(bodies.size(), 5u);
  EXPECT_EQ(bodies[0], Join({{0x00, kRoomLoginConstant, 0x02, 0x01}, Masked({'4', '2', '9', '4', '9', '6', '7', '2', '9', '5'})}));
  EXPECT_EQ(bodies[1], Join({{0x04, 0, 5}, Masked({'h', 'e', 'l', 'l', 'o'})}));
  EXPECT_EQ(bodies[2], Bytes{0x05});
  EXPECT_EQ(bodies[3], Bytes{0x01});
  EXPECT_EQ(bodies[4], (Bytes{0x04, 0, 0})) << "a text beyond the frame leaves only the header, length 0";
  // Without a room link the call returns 0 and leaves the shared link as it was.
  EXPECT_EQ(SendChatRoomLeave(nullptr), 0);
  EXPECT_EQ(g_pNetworkClient, gameLink);
}

// Zero has to give one digit, not an empty text.
TEST_F(FriendLetterRoomRequestTest, TicketTextIsDecimal) {
  EXPECT_EQ(RoomTicketText(0), "0");
  EXPECT_EQ(RoomTicketText(123456), "123456");
}

}  // namespace friend_letter_room_requests_test
}  // namespace qx::network
