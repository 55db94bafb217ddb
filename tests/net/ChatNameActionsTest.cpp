// The HTML chat's name menu against the game link: the party invite with
// its leader rule and its refusals, the whisper target on the input line and
// ignoring a name with its system line.
#include "html/ChatNameActions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "net/SocialState.h"
#include "tests/net/SentRequestCapture.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {
namespace chat_name_actions_test {

using testing::Bytes;
using testing::RemoveRequestFilter;

// Cuts a name that is too long and still ends it with a zero; sizeof works here because the field
// is an array.
void Name(world::CHARACTER& c, const char* name) { std::snprintf(c.Name, sizeof c.Name, "%s", name); }

class ChatNameActionsTest : public testing::SentRequestTest {
 protected:
  // Puts the hero in record 0 and a live second player in record 5, with no party, so each test
  // begins with an invite that is allowed.
  void SetUp() override {
    SentRequestTest::SetUp();
    hero_ = world::GetCharacter(0);
    Name(*hero_, "Halvard");
    world::Hero = hero_;
    world::CHARACTER* brisa = world::GetCharacter(5);
    Name(*brisa, "Brisa");
    brisa->Object.Live = 1;
    brisa->Object.Kind = 1;
    // Two different bytes, so the invite test can tell their order: the key goes out as 0x12,
    // 0x34, high byte first.
    brisa->Key = 0x1234;
    g_nPartyCount = 0;
    client::CurrentSceneId = client::kSceneMainGame;
  }
  // The records and the party count outlive the fixture, so the hero pointer, the live flag and
  // the count are reset for later tests.
  void TearDown() override {
    world::Hero = nullptr;
    world::GetCharacter(5)->Object.Live = 0;
    g_nPartyCount = 0;
    // Also runs after the invite test, which never creates the box.
    input_.Release();
    SentRequestTest::TearDown();
  }
  // Returns the newest chat line and stores its type; an empty log gives an empty text and type
  // -1, so a missing line fails the checks.
  std::string LastLine(int& type) const {
    const std::vector<ui::ChatLine> lines = ui::GetChatLogWindow()->Lines();
    type = lines.empty() ? -1 : lines.back().type;
    return lines.empty() ? "" : lines.back().text;
  }

  world::CHARACTER* hero_ = nullptr;
  ui::CNewUIObjManager manager_;
  ui::CNewUIChatInputBox input_;
};

TEST_F(ChatNameActionsTest, APartyInviteGoesToThePlayerInViewOnlyFromALeader) {
  // Lower case on purpose: the name still finds "Brisa".
  qxrml::InvitePartyByName("brisa");
  std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(RemoveRequestFilter(sent[0].body, 3), (Bytes{0x40, 0x12, 0x34}));

  int type = 0;
  // No record bears this name, so the refusal shows as a chat line and nothing is sent.
  qxrml::InvitePartyByName("Corvo");
  EXPECT_TRUE(TakeSentFrames().empty());
  EXPECT_EQ(LastLine(type), "O personagem precisa estar perto de você para o convite de party.");
  EXPECT_EQ(type, ui::TYPE_ERROR_MESSAGE);

  // A member that does not lead the party sends nothing.
  g_nPartyCount = 2;
  // The name in member slot 0 decides who leads. With the count still 2, changing it to the hero's
  // name, in any case, lets the invite out.
  std::snprintf(g_PartyMembers[0].name, sizeof g_PartyMembers[0].name, "%s", "Corvo");
  ui::GetChatLogWindow()->Clear();
  // The log was just cleared; otherwise the error left by the earlier refusal would satisfy the
  // type check.
  qxrml::InvitePartyByName("Brisa");
  EXPECT_TRUE(TakeSentFrames().empty());
  LastLine(type);
  EXPECT_EQ(type, ui::TYPE_ERROR_MESSAGE);
  // Leading it does.
  std::snprintf(g_PartyMembers[0].name, sizeof g_PartyMembers[0].name, "%s", "HALVARD");
  qxrml::InvitePartyByName("Brisa");
  EXPECT_EQ(TakeSentFrames().size(), 1u);
}

TEST_F(ChatNameActionsTest, WhisperAndIgnoreUseTheInputLine) {
  // The box has to exist first, as the whisper and ignore calls below act on it.
  ASSERT_TRUE(input_.Create(&manager_, ui::GetChatLogWindow(), 0, 400));
  qxrml::WhisperToName("Brisa");
  EXPECT_EQ(input_.WhisperTarget(), "Brisa");
  EXPECT_TRUE(input_.IsWhisperBoxShown());
  EXPECT_TRUE(input_.IsVisible());

  int type = 0;
  qxrml::IgnoreChatName("Brisa");
  EXPECT_TRUE(input_.IsBlockedName("Brisa"));
  EXPECT_EQ(LastLine(type), "Mensagens ocultadas: Brisa");
  EXPECT_EQ(type, ui::TYPE_SYSTEM_MESSAGE);
  // Ignoring again repeats the line.
  ui::GetChatLogWindow()->Clear();
  qxrml::IgnoreChatName("Brisa");
  EXPECT_EQ(LastLine(type), "Mensagens ocultadas: Brisa");
  // Nothing took frames earlier in this test, so this covers the whisper and both ignore calls:
  // all stay local.
  EXPECT_TRUE(TakeSentFrames().empty());
}

}  // namespace chat_name_actions_test
}  // namespace qx::network
