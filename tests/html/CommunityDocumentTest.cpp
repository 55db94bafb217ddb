// The friend window's HTML face over the recording host: the model built
// from the friend list, the letter store and a block list, pushed only on a
// change; the clicks of the tabs, rows, menus and confirmation box, with the
// requests and block-list calls they make; the menu placed inside the
// window; and the document closed by the HTML pass once the window stops
// building it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "html/CommunityDocument.h"
#include "tests/support/RecordingPanelDocuments.h"
#include "text/GlobalText.h"
#include "ui/social/FriendList.h"
#include "ui/social/LetterStore.h"

namespace qxrml {
namespace community_document_test {

// Drives the friend window's document without a real panel: each test fills the shared friend and
// letter lists, runs a frame, and reads the model or the calls back from the recording host.
// Frame() builds the document and then runs the closing pass, while Click() plays a click and runs
// one more frame so that the model already shows its effect. What the document asks of the game
// goes through the callbacks made by Services(), which write into the fixture's fields. The friend
// and letter lists outlive a test, so they are emptied both before and after it.
class CommunityDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qx::ui::social::GetFriendList().Clear();
    qx::ui::social::GetLetterList().Clear();
    // These two entries give the location texts the first test expects: the plain one for a friend
    // on another server, the format for a numbered server.
    qx::text::MainTextTable().Replace(1041, "Outro servidor");
    qx::text::MainTextTable().Replace(1042, "Servidor %d");
  }
  void TearDown() override {
    qx::ui::social::GetFriendList().Clear();
    qx::ui::social::GetLetterList().Clear();
  }

  // Runs while the document member is being initialised, so the callbacks capture the fixture and
  // read its fields only when called. A test can therefore change now, blocked or the click
  // position at any time and the document sees the new value.
  CommunityServices Services() {
    CommunityServices s;
    s.now = [this] { return now; };
    s.heroName = [] { return std::string("Heroi"); };
    s.playSound = [this](int sound) { sounds.push_back(sound); };
    s.hideWindow = [this] { ++hides; };
    s.clearNewLetter = [this] { ++newLetterClears; };
    s.setWhisperName = [this](const std::string& name) { whisper = name; };
    s.blockedNames = [this] { return blocked; };
    s.isBlocked = [this](const std::string& name) {
      return std::find(blocked.begin(), blocked.end(), name) != blocked.end();
    };
    // Accepts any name and has no size limit, so a refusal seen in a test comes from the document
    // and not from this list.
    s.block = [this](const std::string& name) {
      blocked.push_back(name);
      return true;
    };
    s.unblock = [this](const std::string& name) {
      const auto at = std::find(blocked.begin(), blocked.end(), name);
      if (at == blocked.end()) return false;
      blocked.erase(at);
      return true;
    };
    s.sendAddFriend = [this](const char* name) { sent.push_back(std::string("add ") + name); };
    s.sendDeleteFriend = [this](const char* name) { sent.push_back(std::string("delete ") + name); };
    s.sendLetterRead = [this](uint16_t id) { sent.push_back("read " + std::to_string(id)); };
    s.sendLetterDelete = [this](uint16_t id) { sent.push_back("erase " + std::to_string(id)); };
    s.clickPosition = [this](float& x, float& y) {
      x = clickX;
      y = clickY;
    };
    return s;
  }

  // One frame of the friend window and the HTML pass after it.
  bool Frame(bool windowShown = true) {
    // With the window hidden the short circuit skips the build, so the closing pass finds a
    // document that was not refreshed in this pass.
    const bool drawn = windowShown && document.UpdateCommunityDocument();
    document.CloseIfStale();
    // The pass number moves on after the closing check, so a build and the check that follows it
    // share one number.
    ++host.passes;
    return drawn;
  }
  void Click(const std::string& id, const std::string& value = "", int button = 0) {
    // A failed assertion here leaves only this helper, without running the frame; the calling test
    // goes on. The document has to be open already, so tests run Frame() before their first click.
    ASSERT_TRUE(host.ClickElement(kCommunityDocument, id, value, button));
    Frame();
  }
  const Data& Value(const std::string& key) { return host.Value(kCommunityModel, key); }
  std::string Text(const std::string& key) { return Value(key).string; }
  std::vector<std::string> Names(const std::string& key) {
    std::vector<std::string> out;
    for (const Data& row : Value(key).array) out.push_back(row.Find("Name")->string);
    return out;
  }
  // A read value of 0 makes the letter count as new; the subject and the fixed date are derived
  // here so that tests can expect exact texts.
  void AddLetter(uint16_t id, const std::string& sender, uint8_t read) {
    qx::ui::social::LetterStoreHeader header;
    header.id = id;
    header.sender = sender;
    header.subject = "Assunto " + std::to_string(id);
    header.date = "2026-12-30";
    header.time = "10:00";
    header.read = read;
    qx::ui::social::GetLetterList().AddLetter(header);
  }
  void KeepLetterText(uint16_t id, const std::string& text) {
    // The text starts after a 62-byte head whose byte 6 holds its length. "Ola\r\namigo" is 10
    // bytes, so byte 6 becomes 10 and the packet is 72 bytes long. The length is a single byte, so
    // a text must stay within 255 bytes.
    std::vector<uint8_t> packet(62, 0);
    packet[6] = static_cast<uint8_t>(text.size());
    packet.insert(packet.end(), text.begin(), text.end());
    qx::ui::social::GetLetterList().CacheLetterText(id, packet);
  }

  qx::test::RecordingPanelDocuments host;
  uint32_t now = 1000;
  std::vector<int> sounds;
  int hides = 0, newLetterClears = 0;
  std::string whisper;
  std::vector<std::string> blocked, sent;
  float clickX = 0, clickY = 0;
  // Declared last because members are built in declaration order: the host and the fields behind
  // the callbacks exist before the document, and are destroyed after it.
  CommunityDocument document{host, Services()};
};

TEST_F(CommunityDocumentTest, TheModelFollowsTheStoresAndIsPushedOnlyWhenItChanges) {
  // The last argument is the server: 3 is shown counted from one as "Servidor 4", 255 puts the
  // friend in the offline list, and 253 is online but shown with the text for another server.
  qx::ui::social::GetFriendList().AddFriend("Brisa", 0, 3);
  qx::ui::social::GetFriendList().AddFriend("Rafa", 0, 255);
  qx::ui::social::GetFriendList().AddFriend("Lia", 0, 253);
  AddLetter(7, "Brisa", 0);
  AddLetter(8, "Rafa", 1);
  blocked = {"Guia"};

  ASSERT_TRUE(Frame());
  EXPECT_EQ(host.opens, 1);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "class Community community_window open on"),
            host.calls.end());
  EXPECT_EQ(Names("OnlineFriends"), (std::vector<std::string>{"Brisa", "Lia"}));
  EXPECT_EQ(Names("OfflineFriends"), (std::vector<std::string>{"Rafa"}));
  EXPECT_EQ(Value("OnlineFriends").array[0].Find("LocationText")->string, "Servidor 4");
  EXPECT_EQ(Value("OnlineFriends").array[1].Find("LocationText")->string, "Outro servidor");
  EXPECT_EQ(Text("OnlineHeader"), "Online (2)");
  EXPECT_EQ(Text("FriendCountText"), "3 amigos");
  EXPECT_EQ(Text("LetterTabText"), "Cartas (1 novas)");
  EXPECT_EQ(Text("LetterCountText"), "2 cartas");
  EXPECT_EQ(Names("BlockedPlayers"), (std::vector<std::string>{"Guia"}));
  EXPECT_EQ(Text("BlockedHeader"), "Bloqueados (1)");
  EXPECT_TRUE(Value("FriendlyTab").boolValue);

  // Idle frames push nothing; a friend going offline pushes once.
  Frame();
  Frame();
  // The opening frame delivered the first model without counting as a push, so the counter is
  // still zero after three frames.
  EXPECT_EQ(host.pushes, 0);
  qx::ui::social::GetFriendList().SetFriendState("Lia", 0, 255);
  Frame();
  Frame();
  // Two frames ran since the change, so a count of one shows that the second of them found the
  // model unchanged.
  EXPECT_EQ(host.pushes, 1);
  EXPECT_EQ(Names("OfflineFriends"), (std::vector<std::string>{"Rafa", "Lia"}));

  // With the panel off the window keeps its old windows.
  host.panelsOn = false;
  EXPECT_FALSE(Frame());
}

TEST_F(CommunityDocumentTest, ADocumentThatDoesNotOpenLeavesTheFrameAndIsTriedAgain) {
  host.openSucceeds = false;
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(Frame());
  host.openSucceeds = true;
  EXPECT_TRUE(Frame());
  // The host counts attempts, not successes: two refused opens and the one that worked.
  EXPECT_EQ(host.opens, 3);
}

TEST_F(CommunityDocumentTest, AFriendRowOpensTheNameMenuInsideTheWindow) {
  qx::ui::social::GetFriendList().AddFriend("Brisa", 0, 3);
  host.positions["Community community_window"] = {500, 100};
  host.sizes["Community community_window"] = {300, 430};
  host.sizes["Community friend_name_menu"] = {130, 100};
  Frame();
  // The menu goes to the click relative to the window, plus 4 across and 2 down: 520 - 500 + 4 =
  // 24 and 150 - 100 + 2 = 52. The second click would give 294 and 402, but left stops at 300 -
  // 130 = 170 and top at 290, which is 40 above the point where the menu would touch the bottom
  // edge. Negative results become 0.
  const struct {
    float x, y;
    const char* left;
    const char* top;
  } cases[] = {
      {520, 150, "24px", "52px"},
      {790, 500, "170px", "290px"},  // past the right and the bottom: kept inside
      {400, 50, "0px", "0px"},       // left of and above the window: at its corner
  };
  for (const auto& c : cases) {
    clickX = c.x;
    clickY = c.y;
    // Empties the record first, so a position found below can only come from this click and not
    // from an earlier case.
    host.Take();
    Click("", "Brisa");
    const std::vector<std::string> calls = host.Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("property Community friend_name_menu left=") + c.left),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("property Community friend_name_menu top=") + c.top),
              calls.end());
  }
  EXPECT_TRUE(Value("MenuVisible").boolValue);
  EXPECT_EQ(Text("MenuName"), "Brisa");
  EXPECT_TRUE(Value("MenuOnline").boolValue);
  EXPECT_TRUE(Value("OnlineFriends").array[0].Find("Selected")->boolValue);

  // Whisper names the friend; delete asks first and sends the name on Yes.
  Click("menu_whisper");
  EXPECT_EQ(whisper, "Brisa");
  EXPECT_FALSE(Value("MenuVisible").boolValue);
  // The whisper closed the menu, so the row has to be clicked again before delete can be chosen.
  Click("", "Brisa");
  Click("menu_delete");
  EXPECT_TRUE(Value("DeleteVisible").boolValue);
  EXPECT_EQ(Text("DeleteText"), "Excluir Brisa dos amigos?");
  EXPECT_TRUE(sent.empty());
  Click("delete_ok");
  EXPECT_EQ(sent, (std::vector<std::string>{"delete Brisa"}));
  EXPECT_FALSE(Value("DeleteVisible").boolValue);
  // Three clicks in the loop, then whisper, the row again, delete and the confirmation make seven.
  EXPECT_EQ(sounds.size(), 7u) << "every handled click but the plain areas sounds";
}

TEST_F(CommunityDocumentTest, BlockingChecksTheNameAndShowsWhatHappened) {
  Frame();
  Click("tab_blocked");
  // The order matters: the first case blocks Foo and the last relies on it being there. The cases
  // also show that spaces around the name are cut off, that a 15-letter name gets the same answer
  // as an empty one, and that the hero's own name is recognised whatever its case, "HEROI" against
  // "Heroi".
  const struct {
    const char* typed;
    const char* status;
    bool error;
  } cases[] = {
      {"  Foo  ", "Foo bloqueado", false},
      {"", "Digite o nome do personagem", true},
      {"NomeLongoDemais", "Digite o nome do personagem", true},
      {"HEROI", "Você não pode bloquear a si mesmo", true},
      {"Foo", "Esse nome já está bloqueado", true},
  };
  for (const auto& c : cases) {
    host.formValues["Community block_input"] = c.typed;
    Click("btn_block");
    EXPECT_EQ(Text("StatusText"), c.status) << c.typed;
    EXPECT_EQ(Value("StatusError").boolValue, c.error) << c.typed;
    EXPECT_TRUE(Value("StatusVisible").boolValue) << c.typed;
  }
  // One entry after five clicks: the four refused names did not reach the block callback.
  EXPECT_EQ(blocked, (std::vector<std::string>{"Foo"}));
  EXPECT_EQ(host.formValues["Community block_input"], "Foo") << "only a blocked name empties the line";

  // A full list refuses the 51st name.
  blocked.clear();
  // Fills the list to its limit directly, N0 to N49, without going through the document.
  for (int i = 0; i < 50; ++i) blocked.push_back("N" + std::to_string(i));
  host.formValues["Community block_input"] = "Novo";
  Click("btn_block");
  EXPECT_EQ(Text("StatusText"), "Lista cheia (50 nomes)");
  EXPECT_EQ(blocked.size(), 50u);

  // The status line goes after four seconds.
  now += 4001;
  Frame();
  EXPECT_FALSE(Value("StatusVisible").boolValue);

  // A right click on a blocked row opens the menu; Unblock removes the name.
  Click("", "N3", 1);
  EXPECT_EQ(Text("MenuName"), "N3");
  Click("menu_unblock");
  EXPECT_EQ(Text("StatusText"), "N3 desbloqueado");
  EXPECT_EQ(blocked.size(), 49u);
  EXPECT_FALSE(Value("MenuVisible").boolValue);
  // A right click elsewhere is dropped; a left click on a row only selects it.
  Click("btn_block", "", 1);
  Click("", "N4");
  EXPECT_FALSE(Value("MenuVisible").boolValue);
  // With N3 gone the rows run N0, N1, N2, N4, which puts N4 at index 3.
  EXPECT_TRUE(Value("BlockedPlayers").array[3].Find("Selected")->boolValue);
}

TEST_F(CommunityDocumentTest, ALetterIsAskedForOnceAndReadWhenItsTextArrives) {
  AddLetter(7, "Brisa", 0);
  Frame();
  Click("tab_letters");
  EXPECT_EQ(newLetterClears, 1);
  // A letter row's click value carries the letter's id after "#L".
  Click("", "#L7");
  Click("", "#L7");
  // The second click on the same letter, its text still missing, sends no second request.
  EXPECT_EQ(sent, (std::vector<std::string>{"read 7"}));
  EXPECT_TRUE(Value("ReadVisible").boolValue);
  EXPECT_EQ(Text("ReadText"), "Carregando...");
  EXPECT_EQ(Text("ReadMeta"), "De: Brisa  \xC2\xB7  2026-12-30 10:00");

  // Storing the text stands for the server's answer. The next frame picks it up without a click,
  // and the CR LF pair is shown as a single line feed.
  KeepLetterText(7, "Ola\r\namigo");
  Frame();
  EXPECT_EQ(Text("ReadText"), "Ola\namigo");

  Click("letter_whisper");
  EXPECT_EQ(whisper, "Brisa");
  Click("letter_delete");
  EXPECT_FALSE(Value("ReadVisible").boolValue);
  EXPECT_EQ(Text("DeleteText"), "Excluir esta carta?");
  Click("delete_ok");
  EXPECT_EQ(sent.back(), "erase 7");

  // The letter the server removed is no longer selected.
  Click("", "#L7");
  qx::ui::social::GetLetterList().RemoveLetter(7);
  Frame();
  EXPECT_FALSE(Value("ReadVisible").boolValue);
  EXPECT_EQ(document.State().selectedLetter, 0u);
}

TEST_F(CommunityDocumentTest, AddingAFriendSendsTheTypedNameAndEmptiesTheLine) {
  Frame();
  // A null request means that nothing may be sent. Trailing spaces are cut off before the name
  // goes out, and a name of spaces only counts as empty.
  const struct {
    const char* typed;
    const char* request;
  } cases[] = {{"Nova  ", "add Nova"}, {"", nullptr}, {"   ", nullptr}, {"NomeLongoDemais", nullptr}};
  for (const auto& c : cases) {
    sent.clear();
    host.formValues["Community add_input"] = c.typed;
    Click("btn_add");
    EXPECT_EQ(sent, c.request != nullptr ? std::vector<std::string>{c.request} : std::vector<std::string>{}) << c.typed;
  }
}

TEST_F(CommunityDocumentTest, HidingTheWindowClosesTheDocumentWithinTwoFrames) {
  ASSERT_TRUE(Frame());
  Click("tab_blocked");
  Click("close_button");
  // The callback only counts, and the frame inside Click() still built the window; the test itself
  // has to stop building it with Frame(false).
  EXPECT_EQ(hides, 1);
  // The window no longer builds the document: the next pass closes it.
  Frame(false);
  EXPECT_FALSE(host.visible["Community"]);
  EXPECT_FALSE(document.State().open);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "class Community community_window open off"),
            host.calls.end());
  // Shown again it opens anew with the tab it had.
  const int opens = host.opens;
  ASSERT_TRUE(Frame());
  EXPECT_EQ(host.opens, opens + 1);
  EXPECT_TRUE(Value("BlockedTab").boolValue);
}

}  // namespace community_document_test
}  // namespace qxrml
