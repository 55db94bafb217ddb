// JSON messages over the real dispatcher: the frame checks, the parse and
// shape checks, the four commands with their defaults and wrong types, an
// unknown command, and the "[JSON]" lines of a message that throws.
#include "answers/JsonMessages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/HeroStateServices.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/FeatureFrameWriter.h"
#include "tools/writers/PeerFrames.h"

namespace qx::network {
namespace json_messages_test {

using test::Bytes;

// The NPC-talk provider and the script windows, recorded; the provider can
// be told to throw.
class RecordingJsonServices : public IJsonMessageServices {
 public:
  // Notes the command before it may throw, so a failed call still counts as taken. A set throwText
  // wins over throwUnknown; the thrown 7 is no std::exception and therefore takes the handler's
  // other catch. Otherwise the returned name is the window the message asks to open, and an empty
  // one asks for none.
  std::string TakeNpcTalk(const JsonMessageRecord& message) override {
    taken.push_back(message.Command());
    if (throwText != nullptr) throw std::runtime_error(throwText);
    if (throwUnknown) throw 7;
    return window;
  }
  bool ScriptWindowManagerExists() override { return managerExists; }
  // Answers for a single name, so any other window has to be registered to be opened.
  bool ScriptWindowLoaded(const std::string& name) override { return name == loaded; }
  void OpenScriptWindow(const std::string& name) override { opened.push_back(name); }

  std::string window;
  // The one name a loaded script's window answers to.
  std::string loaded = "#conversa";
  bool managerExists = true;
  const char* throwText = nullptr;
  bool throwUnknown = false;
  std::vector<std::string> taken;
  std::vector<std::string> opened;
};

// Counts the refreshes of move availability, which shows whether a message set the move rule or
// left it alone.
class RecordingMoveAvailability : public IHeroStateServices {
 public:
  void UpdateMoveAvailability() override { ++updates; }
  int updates = 0;
};

class JsonMessagesTest : public testing::NetLinkTest {
 protected:
  // Hands the dispatcher the recording services and starts from move rule 0 with no registered
  // talk windows, because this state lives outside the fixture.
  void SetUp() override {
    NetLinkTest::SetUp();
    SetGamePacketHandler(nullptr);
    assets::CharacterAttr = &hero_;
    SetJsonMessageServices(&services_);
    SetHeroStateServices(&heroState_);
    SetMoveLevelByClassRule(0);
    ClearNpcTalkWindows();
  }
  // The services and the hero record are members of the fixture, so the global pointers to them
  // are taken back before they are destroyed.
  void TearDown() override {
    ClearNpcTalkWindows();
    SetHeroStateServices(nullptr);
    SetJsonMessageServices(nullptr);
    assets::CharacterAttr = nullptr;
    NetLinkTest::TearDown();
  }
  // The whole receive path. A C2 frame has two size bytes, which puts its head at byte 3 instead
  // of 2.
  static int Dispatch(const Bytes& frame) {
    const int head = frame[0] == 0xC2 ? frame[3] : frame[2];
    return DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  }
  // Goes straight to the JSON handler, past the dispatcher's own frame checks, and tells whether
  // the message was taken.
  static bool Receive(const Bytes& frame) { return ReceiveJsonPacket(frame.data(), static_cast<int>(frame.size())); }
  static ItemMovePermission PermissionOf(int32_t index) {
    ItemMovePermission permission;
    // A missing entry is reported as a failure, but the test goes on with the default flags.
    EXPECT_TRUE(ItemMovePermissions::Instance().Find(index, permission)) << index;
    return permission;
  }

  assets::CharacterAttribute hero_;
  RecordingJsonServices services_;
  RecordingMoveAvailability heroState_;
};

TEST_F(JsonMessagesTest, FramesOutsideTheChecksAreDroppedWithoutALine) {
  const Bytes good = test::MakeJsonMessageFrame(R"({"cmd":"STATE_ATK","data":[{"AttackState":4}]})");
  struct Case {
    const char* name;
    Bytes frame;
  };
  // The four-byte C2 header and a single zero: a frame with no text at all.
  Bytes fiveBytes = test::MakeC2Frame(0xFE, {0x00});
  Bytes sizeMismatch = good;
  // Byte 2 is the low half of the size field, so the frame claims one byte less than is handed
  // over.
  sizeMismatch[2] = static_cast<uint8_t>(sizeMismatch[2] - 1);
  Bytes asC1 = test::MakeC1Frame(0xFE, {0x00, '{', '}'});
  const std::string text = R"({"cmd":"STATE_ATK","data":[{"AttackState":5}]})";
  // Five bytes of the frame are not text, hence the 5 in the sum. Spaces after the JSON are legal,
  // so the size of 12289 is the only reason to refuse it.
  const Bytes tooLong = test::MakeJsonMessageFrame(text + std::string(12289 - 5 - text.size(), ' '));
  ASSERT_EQ(tooLong.size(), 12289u);
  const Case cases[] = {{"FiveBytes", fiveBytes},
                        {"SizeFieldDiffers", sizeMismatch},
                        {"PlainC1", asC1},
                        {"OneByteTooLong", tooLong},
                        {"NotJson", test::MakeJsonMessageFrame("{cmd:")},
                        {"RootIsArray", test::MakeJsonMessageFrame(R"([{"cmd":"STATE_ATK"}])")},
                        {"CmdNotText", test::MakeJsonMessageFrame(R"({"cmd":5,"data":[]})")},
                        {"NoData", test::MakeJsonMessageFrame(R"({"cmd":"STATE_ATK"})")},
                        {"DataIsObject", test::MakeJsonMessageFrame(R"({"cmd":"STATE_ATK","data":{"AttackState":4}})")}};
  for (const Case& c : cases) {
    // Neither 4 nor 5, the values these messages carry, so any message that applied would show.
    hero_.attack_state = 9;
    EXPECT_FALSE(Receive(c.frame)) << c.name;
    Dispatch(c.frame);  // the dispatcher's own frame checks may refuse it first
    EXPECT_EQ(hero_.attack_state, 9) << c.name;
  }
  // Refusals by shape stay silent; a "[JSON]" line here would mean that one of these frames had
  // ended in an exception.
  EXPECT_EQ(Log().find("[JSON]"), std::string::npos) << Log();
  // The same text in a frame of the right shape is taken, also at the largest size.
  EXPECT_TRUE(Receive(good));
  EXPECT_EQ(hero_.attack_state, 4);
  const Bytes largest = test::MakeJsonMessageFrame(text + std::string(12288 - 5 - text.size(), ' '));
  ASSERT_EQ(largest.size(), 12288u);
  EXPECT_EQ(Dispatch(largest), 1);
  EXPECT_EQ(hero_.attack_state, 5);
  // Nesting within the limit is taken.
  EXPECT_TRUE(Receive(test::MakeJsonMessageFrame(R"({"cmd":"STATE_ATK","data":[{"AttackState":6},)" +
                                                 std::string(20, '[') + std::string(20, ']') + "]}")));
  // The twenty nested arrays form a second entry of data, and the attack state is read from the
  // first.
  EXPECT_EQ(hero_.attack_state, 6);
}

TEST_F(JsonMessagesTest, TheCommandsApplyTheirValuesWithTheirDefaults) {
  // The starting values 9 and 3 are set by no row, so a command that does nothing differs from one
  // that falls back to the default 0.
  struct Case {
    const char* text;
    int attackState;  // after, starting from 9
    int moveRule;     // after, starting from 3
    int moveUpdates;
  };
  // The first entry of data decides, so 2 wins over 6. An empty list changes nothing, but an entry
  // whose value is missing or of the wrong type sets 0, and a value under metadata is not looked
  // at. True counts as 1 for the move rule. Command names are case-sensitive.
  const Case cases[] = {
      {R"({"cmd":"STATE_ATK","data":[{"AttackState":2},{"AttackState":6}]})", 2, 3, 0},
      {R"({"cmd":"STATE_ATK","data":[]})", 9, 3, 0},
      {R"({"cmd":"STATE_ATK","data":[{"AttackState":"x"}]})", 0, 3, 0},
      {R"({"cmd":"STATE_ATK","data":[{"AttackState":null}]})", 0, 3, 0},
      {R"({"cmd":"STATE_ATK","data":[{}],"metadata":{"AttackState":1}})", 0, 3, 0},
      {R"({"cmd":"SERVER_CONFIG","data":[{"MoveLevelByClass":1}]})", 9, 1, 1},
      {R"({"cmd":"SERVER_CONFIG","data":[{"MoveLevelByClass":true}]})", 9, 1, 1},
      {R"({"cmd":"SERVER_CONFIG","data":[{"Other":1}]})", 9, 0, 1},
      {R"({"cmd":"SERVER_CONFIG","data":[]})", 9, 3, 0},
      {R"({"cmd":"state_atk","data":[{"AttackState":1}]})", 9, 3, 0},
      {R"({"cmd":"PING","data":[]})", 9, 3, 0},
  };
  for (const Case& c : cases) {
    hero_.attack_state = 9;
    SetMoveLevelByClassRule(3);
    heroState_.updates = 0;
    // The dispatcher returns 1 even for an unknown command or an empty list, so only the values
    // show whether something was applied.
    EXPECT_EQ(Dispatch(test::MakeJsonMessageFrame(c.text)), 1) << c.text;
    EXPECT_EQ(hero_.attack_state, c.attackState) << c.text;
    EXPECT_EQ(MoveLevelByClassRule(), c.moveRule) << c.text;
    EXPECT_EQ(heroState_.updates, c.moveUpdates) << c.text;
  }
}

TEST_F(JsonMessagesTest, ItemMoveKeepsNoRowForANumberThatIsNoItemType) {
  // The entries are shared and may hold rows from earlier tests, so the count is compared with
  // what was there before.
  const size_t before = ItemMovePermissions::Instance().Count();
  Dispatch(test::MakeJsonMessageFrame(
      R"({"cmd":"ITEM_MOVE","data":[{"Index":8192,"AllowDrop":true},{"Index":-7,"AllowDrop":true},)"
      R"({"Index":2000000000,"AllowDrop":true},{"Index":8191,"AllowDrop":true}]})"));
  ItemMovePermission untouched;
  EXPECT_FALSE(ItemMovePermissions::Instance().Find(8192, untouched));
  EXPECT_FALSE(ItemMovePermissions::Instance().Find(-7, untouched));
  EXPECT_FALSE(ItemMovePermissions::Instance().Find(2000000000, untouched));
  // 8191 is the largest accepted type and 8192 the first refused. Only AllowDrop was given, so the
  // other three flags are false.
  EXPECT_EQ(PermissionOf(8191), (ItemMovePermission{true, false, false, false}));
  // At most one more row; there is none if 8191 was already stored.
  EXPECT_LE(ItemMovePermissions::Instance().Count(), before + 1);
}

TEST_F(JsonMessagesTest, ItemMoveStoresTheFourFlagsOfEveryIndexedEntry) {
  const size_t before = ItemMovePermissions::Instance().Count();
  Dispatch(test::MakeJsonMessageFrame(R"({"cmd":"ITEM_MOVE","data":[{"Index":7168,"AllowSell":true}]})"));
  // The flags are in the order drop, sell, trade, vault, so AllowSell alone sets the second.
  EXPECT_EQ(PermissionOf(7168), (ItemMovePermission{false, true, false, false}));
  // No index stores nothing; a later entry of the same index replaces the old one;
  // wrong types take the defaults.
  Dispatch(test::MakeJsonMessageFrame(
      R"({"cmd":"ITEM_MOVE","data":[{"AllowDrop":true},{"Index":7169,"AllowDrop":1,"AllowTrade":"yes","AllowVault":true},)"
      R"({"Index":7168,"AllowDrop":true},{"Index":-1,"AllowDrop":true}]})"));
  EXPECT_EQ(PermissionOf(7168), (ItemMovePermission{true, false, false, false}));
  // AllowDrop given as the number 1 counts as true, while AllowTrade given as "yes" falls back to
  // false.
  EXPECT_EQ(PermissionOf(7169), (ItemMovePermission{true, false, false, true}));
  ItemMovePermission untouched{true, true, true, true};
  EXPECT_FALSE(ItemMovePermissions::Instance().Find(-1, untouched));
  // Two types, 7168 and 7169, were stored at most; the entry without an index and the one with -1
  // add no row.
  EXPECT_LE(ItemMovePermissions::Instance().Count(), before + 2);
}

TEST_F(JsonMessagesTest, NpcTalkOpensOnlyARegisteredOrLoadedScriptWindowForAnOpenAction) {
  // Makes "NpcTalk" a window that may be opened by name; "#conversa" is left to the loaded-script
  // check.
  RegisterNpcTalkWindow("NpcTalk");
  struct Case {
    const char* name;
    const char* text;
    std::string window;
    bool manager;
    size_t taken;
    std::vector<std::string> opened;
  };
  const char* open = R"({"cmd":"NPC_TALK","data":[{"TalkId":1}],"metadata":{"Action":"OPEN"}})";
  // The provider is asked only for an OPEN action, hence 0 taken for CLOSE and for missing
  // metadata. The name it returns opens a window only if it is registered or belongs to a loaded
  // script, and if the manager exists.
  const Case cases[] = {
      {"Open", open, "NpcTalk", true, 1, {"NpcTalk"}},
      {"NoManager", open, "NpcTalk", false, 1, {}},
      {"ProviderNamesNone", open, "", true, 1, {}},
      {"NotRegistered", open, "../../Data/Local/Connect.msil", true, 1, {}},
      {"MadeByALoadedScript", open, "#conversa", true, 1, {"#conversa"}},
      {"LoadedButNoManager", open, "#conversa", false, 1, {}},
      {"CloseAction", R"({"cmd":"NPC_TALK","data":[],"metadata":{"Action":"CLOSE"}})", "NpcTalk", true, 0, {}},
      {"NoMetadata", R"({"cmd":"NPC_TALK","data":[]})", "NpcTalk", true, 0, {}},
  };
  for (const Case& c : cases) {
    services_.window = c.window;
    services_.managerExists = c.manager;
    services_.taken.clear();
    services_.opened.clear();
    Dispatch(test::MakeJsonMessageFrame(c.text));
    EXPECT_EQ(services_.taken.size(), c.taken) << c.name;
    EXPECT_EQ(services_.opened, c.opened) << c.name;
  }
  // One line for the whole table: only the row with the unknown name writes it, while an absent
  // manager or an empty name passes without one.
  EXPECT_EQ(LogCount("[JSON] NPC_TALK names a script window that is not registered"), 1) << Log();
}

TEST_F(JsonMessagesTest, AnExceptionIsCaughtAndLoggedWithTheFrameSize) {
  // The data list is empty, so the OPEN action alone is enough to reach the provider.
  const char* open = R"({"cmd":"NPC_TALK","data":[],"metadata":{"Action":"OPEN"}})";
  const Bytes frame = test::MakeJsonMessageFrame(open);
  services_.throwText = "provider failed";
  EXPECT_FALSE(Receive(frame));
  // Has to be cleared first, because the provider looks at throwText before throwUnknown.
  services_.throwText = nullptr;
  services_.throwUnknown = true;
  EXPECT_FALSE(Receive(frame));
  // The logged size is that of the whole frame, header included, and not of the JSON text.
  const std::string size = std::to_string(frame.size());
  EXPECT_EQ(LogCount("[JSON] excecao ao processar pacote JSON (" + size + " bytes): provider failed\r\n"), 1) << Log();
  EXPECT_EQ(LogCount("[JSON] excecao desconhecida ao processar pacote JSON (" + size + " bytes)\r\n"), 1) << Log();
  // Nesting deeper than the parser allows throws inside the parse, and
  // nothing of the message applies.
  hero_.attack_state = 9;
  // 5000 brackets stay well below the 12288 bytes allowed, so the size check lets them through and
  // it is the parser that gives up.
  const Bytes deep = test::MakeJsonMessageFrame(std::string(5000, '['));
  // The first entry is valid and would set 4, but parsing ends before any command runs. Forty
  // nested arrays go past the limit, while the twenty in the earlier test stay within it.
  const Bytes pastLimit = test::MakeJsonMessageFrame(R"({"cmd":"STATE_ATK","data":[{"AttackState":4},)" +
                                                     std::string(40, '[') + std::string(40, ']') + "]}");
  EXPECT_FALSE(Receive(deep));
  EXPECT_FALSE(Receive(pastLimit));
  EXPECT_EQ(hero_.attack_state, 9);
  // The pattern stops before the parser's own wording; the different frame sizes keep the two
  // messages apart in the log.
  EXPECT_EQ(LogCount("[JSON] excecao ao processar pacote JSON (" + std::to_string(deep.size()) + " bytes): "), 1)
      << Log();
  EXPECT_EQ(LogCount("[JSON] excecao ao processar pacote JSON (" + std::to_string(pastLimit.size()) + " bytes): "), 1)
      << Log();
}

TEST_F(JsonMessagesTest, TheTextEndsAtAZeroByte) {
  hero_.attack_state = 9;
  // The zero is added as a one-character string because a literal would end at it. With "garbage"
  // behind it the text as a whole is not valid JSON, so the message is taken only if reading stops
  // at the zero.
  Bytes frame = test::MakeJsonMessageFrame(std::string(R"({"cmd":"STATE_ATK","data":[{"AttackState":3}]})") +
                                           std::string(1, '\0') + "garbage");
  EXPECT_TRUE(Receive(frame));
  EXPECT_EQ(hero_.attack_state, 3);
}

}  // namespace json_messages_test
}  // namespace qx::network
