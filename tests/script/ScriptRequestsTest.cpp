// What the script actions and modules send: chat commands and their
// refusals, and the season pass claim frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/requests/ChatRequests.h"
#include "net/requests/RequestSubCodes.h"
#include "net/requests/SeasonPassRequests.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/ui/SentRequestCapture.h"

namespace qx::script::test {
namespace {

// Searches raw bytes, so the caller need not know where the text starts in the frame.
bool BodyHolds(const std::vector<uint8_t>& body, const std::string& text) {
  return std::search(body.begin(), body.end(), text.begin(), text.end()) != body.end();
}

TEST(ScriptRequestsTest, ChatCommandActionSendsCommandsAndRefusesTheRest) {
  struct Case {
    const char* name;
    std::string payload;
    bool sent;
  };
  // With N for kChatRequestTextSize, the slash and N - 2 letters make N - 1 bytes, the longest
  // command sent; one letter more makes N bytes and is refused rather than shortened.
  const Case cases[] = {
      {"slash command", "/soul", true},
      {"bang command", "!x", true},
      {"plain chat", "hello", false},
      {"empty", "", false},
      {"longest whole command", "/" + std::string(network::kChatRequestTextSize - 2, 'a'), true},
      {"one byte too long to send whole", "/" + std::string(network::kChatRequestTextSize - 1, 'a'), false},
      {"far too long", "/" + std::string(260, 'a'), false},
  };
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.actions')"), "");
  for (const Case& c : cases) {
    ui::uitest::SentRequestCapture capture;
    // The chat sender keeps state between lines, so each case starts it afresh and the order of
    // the cases does not matter.
    network::ResetChatRequestState();
    // Passing the payload as a global with its length spares quoting it inside the script text.
    lua_pushlstring(f.manager.Lua(), c.payload.data(), c.payload.size());
    lua_setglobal(f.manager.Lua(), "payload");
    // The action returns a true value for refused payloads too, so only the capture tells a
    // refusal from a send.
    ASSERT_EQ(RunScript(f.manager, "assert(actions.run('client.send_chat_command', payload))"), "") << c.name;
    const std::vector<std::vector<uint8_t>> sent = capture.Sent();
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.name;
    if (c.sent) {
      EXPECT_EQ(sent[0][0], network::kChatRequestHead) << c.name;
      EXPECT_TRUE(BodyHolds(sent[0], c.payload)) << c.name;  // whole, never cut
    }
  }
}

TEST(ScriptRequestsTest, SeasonPassClaimIsOneFixedFrame) {
  ManagerFixture f;
  ASSERT_EQ(RunScript(f.manager, "imports('package.systems.seasonpass')"), "");
  ui::uitest::SentRequestCapture capture;
  EXPECT_EQ(RunScript(f.manager, "assert(seasonpass.claim('') == false)"), "");
  EXPECT_TRUE(capture.Sent().empty());

  // Six bytes longer than the 64 the frame carries, so the cut shows.
  const std::string key(70, 'k');
  lua_pushlstring(f.manager.Lua(), key.data(), key.size());
  lua_setglobal(f.manager.Lua(), "key");
  EXPECT_EQ(RunScript(f.manager, "assert(seasonpass.claim(key) == true)"), "");
  const std::vector<std::vector<uint8_t>> sent = capture.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The body is the frame less its C1 and size bytes: 69 - 2.
  const std::vector<uint8_t>& body = sent[0];
  // 67 bytes in all: head and subcode at 0 and 1, the key at 2 to 65, the zero at 66.
  ASSERT_EQ(body.size(), static_cast<size_t>(network::kSeasonPassClaimSize - 2));
  EXPECT_EQ(body[0], network::kCharacterHead);
  EXPECT_EQ(body[1], network::kSubSeasonPassClaim);
  // The first 64 bytes of the key, then the field's closing zero.
  EXPECT_EQ(std::string(body.begin() + 2, body.begin() + 66), key.substr(0, 64));
  EXPECT_EQ(body[66], 0);
}

}  // namespace
}  // namespace qx::script::test
