/*
 * Checks how the server list file becomes group definitions and how received rooms are sorted into
 * groups. Most tests write records to bytes, parse them, hand the definitions to the manager,
 * insert rooms by code and walk the groups with BeginGroups and NextGroup. Definitions must be set
 * before rooms are inserted, because a room whose group is undefined is dropped. The later tests
 * load real files from a temporary folder and check the log, the message box and the quit request.
 * The manager is a singleton, so the fixture resets it around each test.
 */
#include "scenes/login/ServerListManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ServerListWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "text/GlobalText.h"

namespace qx::scenes {
namespace server_list_test {

using test::ServerListRecordSpec;

// Fields not set here keep the defaults of the spec. The description is not empty by default, so a
// record normally has text after its header.
ServerListRecordSpec Record(uint16_t index, const std::string& name, uint8_t sortKey, std::string description = "d") {
  ServerListRecordSpec record;
  record.groupIndex = index;
  record.name = name;
  record.sortKey = sortKey;
  record.description = std::move(description);
  return record;
}

class ServerListTest : public ::testing::Test {
 protected:
  ServerListTest() : manager(CServerListManager::GetInstance()) {
    // ParseServerList takes no mask argument, so the mask set here has to be the one the test
    // files are written with. With another mask, the parsed fields would not match the records.
    client::SetXorMask3(test::TestXorMask3());
    manager.ResetForTest();
    text::MainTextTable().Replace(560, "closed");
    text::MainTextTable().Replace(561, "full");
    text::MainTextTable().Replace(562, "open");
  }
  ~ServerListTest() override {
    manager.ResetForTest();
    text::MainTextTable().Clear();
  }
  // Takes cut bytes off the end to imitate a file that breaks off. The cut must not exceed the
  // file size, because the unsigned subtraction would wrap to a huge size.
  static ServerGroupDefinitions Parse(const std::vector<ServerListRecordSpec>& records, size_t cut = 0) {
    std::vector<uint8_t> bytes = test::WriteServerListFile(records, test::TestXorMask3());
    bytes.resize(bytes.size() - cut);
    ServerGroupDefinitions out;
    ParseServerList(bytes, out);
    return out;
  }
  // Sends the records through the file format rather than filling the definitions directly, so the
  // parser's length limits apply here too.
  void Define(std::vector<ServerListRecordSpec> records) { manager.SetDefinitions(Parse(records)); }

  CServerListManager& manager;
};

// Three records give two definitions: the second record with index 2 is ignored and does not
// overwrite the first.
TEST_F(ServerListTest, RecordsLoadWithTheirFieldsAndTheFirstOfAnIndexWins) {
  ServerListRecordSpec first = Record(2, "Aurora", 5, "first text");
  first.columnKind = 2;
  first.roomTypes = {0, 1, 2, 3};
  const ServerGroupDefinitions defs = Parse({first, Record(2, "Again", 7), Record(9, "Other", 1)});
  ASSERT_EQ(defs.size(), 2u);
  const ServerGroupDefinition& def = defs.at(2);
  EXPECT_EQ(def.name, "Aurora");
  EXPECT_EQ(def.columnKind, 2);
  EXPECT_EQ(def.sortKey, 5);
  EXPECT_EQ(def.roomTypes[3], 3);
  EXPECT_EQ(def.description, "first text");
}

// Cutting 3 bytes ends the file inside the second record's text. In the other list that text is
// empty, so cutting 10 bytes ends it inside the header. Both times the incomplete record is
// dropped whole and the first one stays.
TEST_F(ServerListTest, ATruncatedLastRecordEndsTheReadingAndKeepsTheRecordsBefore) {
  const ServerGroupDefinitions inText = Parse({Record(0, "A", 0), Record(1, "B", 1, "long description")}, 3);
  EXPECT_EQ(inText.size(), 1u);
  EXPECT_EQ(inText.count(0), 1u);
  const ServerGroupDefinitions inHeader = Parse({Record(0, "A", 0), Record(1, "B", 1, "")}, 10);
  EXPECT_EQ(inHeader.size(), 1u);
}

// A negative length counts as 0, so the next record starts right after the header. For the long
// text, 1023 of 1500 bytes are kept and the other 477 must still be stepped over, or the reader
// would take them for the next header and lose "After".
TEST_F(ServerListTest, LengthsAreClampedAndAnOverLongTextIsSkippedWhole) {
  ServerListRecordSpec negative = Record(0, "Neg", 0, "");
  negative.lengthOverride = -5;
  ServerListRecordSpec longText = Record(1, "Long", 1, std::string(1500, 'x'));
  const ServerGroupDefinitions defs = Parse({negative, longText, Record(2, "After", 2)});
  ASSERT_EQ(defs.size(), 3u) << "the 477 bytes beyond 1023 are not read as a record";
  EXPECT_EQ(defs.at(0).description, "");
  EXPECT_EQ(defs.at(1).description.size(), 1023u);
  EXPECT_EQ(defs.at(2).name, "After");
}

// The two limits apply at different points. The name is already cut in the definition, while the
// description is checked in the group, which exists once a room has been inserted.
TEST_F(ServerListTest, TheNameKeepsAt31CharactersAndADescriptionIsCutTo255InItsGroup) {
  Define({Record(0, std::string(32, 'n'), 0, std::string(300, 'd'))});
  EXPECT_EQ(manager.Definitions().at(0).name.size(), 31u);
  manager.InsertServer(0, 10, "");
  CServerGroup* group = nullptr;
  manager.BeginGroups();
  ASSERT_TRUE(manager.NextGroup(group));
  EXPECT_EQ(group->description.size(), 255u);
}

// A code splits into code / 20 for the group and code % 20 for the slot, and the number is the
// slot plus 1. Code 45 gives group 2, slot 5 and number 6.
struct RoomCase {
  std::string name;
  int code;
  int group;
  int number;
  int type;
};

class ServerRoomCodeTest : public ServerListTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(ServerRoomCodeTest, SortsTheRoomIntoItsGroupWithItsNumberAndSlotType) {
  ServerListRecordSpec zero = Record(0, "Zero", 0);
  // With 3 in each slot, the type 0 expected for code 19 can only come from the rule that slots
  // beyond 14 are normal.
  zero.roomTypes.fill(3);
  ServerListRecordSpec one = Record(1, "One", 1);
  ServerListRecordSpec two = Record(2, "Two", 2);
  two.roomTypes[5] = 2;
  Define({zero, one, two});
  manager.InsertServer(GetParam().code, 10, "");
  CServerGroup* group = nullptr;
  // One room was inserted, so a single group exists and the first step of the walk must reach it.
  manager.BeginGroups();
  ASSERT_TRUE(manager.NextGroup(group));
  EXPECT_EQ(group->groupIndex, GetParam().group);
  CServerInfo* room = group->FindServerByPosition(0);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->number, GetParam().number);
  EXPECT_EQ(room->type, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Codes, ServerRoomCodeTest,
                         ::testing::Values(RoomCase{"Code45", 45, 2, 6, 2}, RoomCase{"Code19SlotBeyond14IsNormal", 19, 0, 20, 0},
                                           RoomCase{"Code20", 20, 1, 1, 0}, RoomCase{"Code3", 3, 0, 4, 3}),
                         test::CaseName());

// With the switch off, a given room name is used with its number and no state. With the switch on,
// or with an empty name, the group's name is used and the state follows. The number is 2
// throughout, because code 41 is slot 1 of group 2.
struct NameCase {
  std::string name;
  bool nameSwitch;
  std::string roomName;
  int type;
  int load;
  std::string display;
};

class ServerDisplayNameTest : public ServerListTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ServerDisplayNameTest, BuildsTheDisplayName) {
  ServerListRecordSpec group = Record(2, "Grp", 0);
  group.roomTypes[1] = static_cast<uint8_t>(GetParam().type);
  Define({group});
  manager.SetNameSwitch(GetParam().nameSwitch);
  manager.InsertServer(41, GetParam().load, GetParam().roomName);
  CServerGroup* out = nullptr;
  manager.BeginGroups();
  ASSERT_TRUE(manager.NextGroup(out));
  EXPECT_EQ(out->FindServerByPosition(0)->displayName, GetParam().display);
}

// The loads sit on the limits of the states: 99 is open, 100 and 127 are full, 128 and 255 are
// closed. Type 7 has no label of its own and is shown like a plain room.
INSTANTIATE_TEST_SUITE_P(
    Names, ServerDisplayNameTest,
    ::testing::Values(NameCase{"PlainRoomName", false, "Alpha", 0, 10, "Alpha-2"},
                      NameCase{"EmptyNameTakesTheGroupsAndState", false, "", 0, 99, "Grp-2 open"},
                      NameCase{"SwitchOnNonPvp", true, "Alpha", 1, 100, "Grp-2(Sem PvP) full"},
                      NameCase{"GoldPvpFull", true, "", 2, 127, "Grp-2(Gold PVP) full"},
                      NameCase{"GoldClosed", true, "", 3, 128, "Grp-2(Gold) closed"},
                      NameCase{"OtherTypeIsPlain", true, "", 7, 255, "Grp-2 closed"}),
    test::CaseName());

TEST_F(ServerListTest, GroupsWalkBySortKeyAndUndefinedOrDuplicateSortKeyRoomsAreDropped) {
  ServerListRecordSpec a = Record(0, "A", 5);
  ServerListRecordSpec b = Record(1, "B", 2);
  ServerListRecordSpec clash = Record(3, "Clash", 5);
  Define({a, b, clash});
  manager.InsertServer(0, 1, "");
  manager.InsertServer(21, 1, "");
  manager.InsertServer(60, 1, "");   // group 3: same sort key as group 0
  manager.InsertServer(200, 1, "");  // group 10: no definition
  manager.InsertServer(21, 1, "");   // the same code twice: two rooms
  ASSERT_EQ(manager.GetGroupCount(), 2);
  std::vector<std::string> order;
  CServerGroup* group = nullptr;
  // The walk follows the sort key and not the index, so B with key 2 comes before A with key 5.
  // The final call that finds no group sets the pointer to null.
  for (manager.BeginGroups(); manager.NextGroup(group);) order.push_back(group->name);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(group, nullptr);
  manager.BeginGroups();
  manager.NextGroup(group);
  EXPECT_EQ(group->GetServerCount(), 2);
  // Both rooms came from code 21, so the one at position 1 also has number 2: position and number
  // are independent.
  EXPECT_EQ(group->FindServerByPosition(1)->number, 2);
  EXPECT_EQ(group->FindServerByPosition(2), nullptr);
}

// The flag depends on the definition's slots and not on the rooms received. The second group's
// only room is in slot 0, with type 0, yet the odd type in slot 14 clears the flag.
TEST_F(ServerListTest, AllPvpHoldsUntilAnOddSlotType) {
  ServerListRecordSpec even = Record(0, "Even", 0);
  even.roomTypes = {0, 2, 0};
  ServerListRecordSpec odd = Record(1, "Odd", 1);
  odd.roomTypes[14] = 1;
  Define({even, odd});
  manager.InsertServer(0, 1, "");
  manager.InsertServer(20, 1, "");
  CServerGroup* group = nullptr;
  manager.BeginGroups();
  manager.NextGroup(group);
  EXPECT_TRUE(group->allPvp);
  manager.NextGroup(group);
  EXPECT_FALSE(group->allPvp);
}

// Clear runs before each new list, so the player's selection and the definitions have to survive
// it. The selected name is cut to 255 characters, and a PvP kind of 2 is what makes
// IsSelectServerNonPvp true.
TEST_F(ServerListTest, ClearDropsTheGroupsButKeepsTheSelectionExceptItsFirstGroupFlag) {
  Define({Record(0, "A", 0)});
  manager.InsertServer(0, 1, "");
  manager.SetSelectServerInfo(std::string(300, 's'), 3, 2, 1, 1);
  EXPECT_EQ(manager.GetSelectServerName().size(), 255u);
  EXPECT_TRUE(manager.IsSelectServerNonPvp());
  manager.Clear();
  EXPECT_EQ(manager.GetGroupCount(), 0);
  EXPECT_EQ(manager.GetSelectServerNumber(), 3);
  EXPECT_EQ(manager.GetSelectServerPvpKind(), 2);
  EXPECT_EQ(manager.GetSelectFirstGroup(), 0);
  EXPECT_EQ(manager.Definitions().size(), 1u);
}

TEST_F(ServerListTest, LoadReadsTheFileAndAMissingFileEndsTheClientWithItsMessage) {
  test::TempGameFolder folder;
  test::FakePlatformApp app(test::AppSlot::kRegister);
  test::FakeDialogs dialogs;
  client::platform::SetUserDialogService(&dialogs);
  // Unregisters the fake dialogs even when an ASSERT leaves the test early. It is declared after
  // dialogs and so destroyed first, which means the registered pointer never outlives its object.
  struct DialogsBack {
    ~DialogsBack() { client::platform::SetUserDialogService(nullptr); }
  } dialogsBack;
  folder.WriteFile("Data/Local/ServerList.bmd",
                   test::WriteServerListFile(test::SampleServerGroups(), test::TestXorMask3()));
  client::data::ClearPathCache();
  manager.LoadServerList();
  EXPECT_EQ(manager.Definitions().size(), test::SampleServerGroups().size());
  EXPECT_TRUE(app.quitRequests.empty());

  // The definitions of the successful load are dropped first, so an empty list afterwards shows
  // that the failed load added none.
  manager.ResetForTest();
  std::filesystem::remove(folder.PathOf("Data/Local/ServerList.bmd"));
  // The path cache is cleared again after the removal, so an earlier lookup cannot still answer
  // for the deleted file.
  client::data::ClearPathCache();
  manager.LoadServerList();
  EXPECT_TRUE(manager.Definitions().empty());
  ASSERT_EQ(app.quitRequests.size(), 1u);
  EXPECT_NE(app.quitRequests[0], 0);
  // The box says its words as written, each letter once.
  EXPECT_EQ(dialogs.Last().text, u"Data\\Local\\ServerList.bmd - arquivo não encontrado.\n");
}

// A file that opens but gives no whole record, or loses its last one, is
// read as far as it goes and the log says so: otherwise the server list
// stands empty (or short) without a word.
struct DamagedListCase {
  // The bytes come from a plain function pointer, which lambdas without captures convert to, so a
  // case's file content is built when its test runs.
  const char* name;
  std::vector<uint8_t> (*bytes)();
  const char* logged;
  size_t definitions;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const DamagedListCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> SampleListBytes() {
  return test::WriteServerListFile(test::SampleServerGroups(), test::TestXorMask3());
}

class DamagedServerListTest : public ServerListTest, public ::testing::WithParamInterface<DamagedListCase> {};

TEST_P(DamagedServerListTest, TheLoadLogsWhatTheFileLacks) {
  test::TempGameFolder folder;
  test::FakePlatformApp app(test::AppSlot::kRegister);
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  folder.WriteFile("Data/Local/ServerList.bmd", GetParam().bytes());
  client::data::ClearPathCache();
  manager.LoadServerList();
  // The log is read and then closed before the checks, so it is no longer open when the temporary
  // folder goes away at the end of the test.
  const std::string log = folder.ReadText("QxError.log");
  ClientLogClose();
  EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
  EXPECT_EQ(manager.Definitions().size(), GetParam().definitions);
  EXPECT_TRUE(app.quitRequests.empty()) << "an opened file does not end the client";
}

// An empty file and one of 40 bytes both end before a whole header and give no definitions.
// Cutting 3 bytes from the sample breaks its last record, so one definition remains and the log
// names the count of whole records before the break.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedServerListTest,
    ::testing::Values(
        DamagedListCase{"EmptyFile", [] { return std::vector<uint8_t>{}; },
                        "[ServerList] Data\\Local\\ServerList.bmd holds no whole group record (0 bytes)", 0},
        DamagedListCase{"ShorterThanOneHeader", [] { return std::vector<uint8_t>(40, 0x11); },
                        "holds no whole group record (40 bytes)", 0},
        DamagedListCase{"LastRecordCutInHalf",
                        [] {
                          std::vector<uint8_t> bytes = SampleListBytes();
                          bytes.resize(bytes.size() - 3);
                          return bytes;
                        },
                        "[ServerList] Data\\Local\\ServerList.bmd: the record after the first 1 is cut short",
                        1}),
    test::CaseName());

// Rooms whose group the file does not define are dropped as before, and the
// log names each such group once, however many lists bring it.
TEST_F(ServerListTest, RoomsOfAnUndefinedGroupAreCountedAndTheGroupLoggedOnce) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  Define({Record(1, "Boreal", 3)});
  // Codes 101 and 102 both belong to group 5, which is undefined. The count is 2 in each round and
  // not 4 in the second, because Clear sets it back to 0. The memory of groups already logged
  // survives Clear, so the second round adds no line.
  for (int list = 0; list < 2; ++list) {
    manager.Clear();
    manager.InsertServer(21, 10, "kept");
    manager.InsertServer(101, 10, "dropped");
    manager.InsertServer(102, 10, "dropped");
    EXPECT_EQ(manager.DroppedRoomCount(), 2);
  }
  const std::string log = folder.ReadText("QxError.log");
  ClientLogClose();
  const std::string line = "[ServerList] rooms of group 5 dropped: Data\\Local\\ServerList.bmd does not define it\r\n";
  const size_t at = log.find(line);
  ASSERT_NE(at, std::string::npos) << log;
  // Searching again from one character past the first match shows that the line was not repeated.
  EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
  EXPECT_EQ(manager.GetGroupCount(), 1);
  manager.Clear();
  EXPECT_EQ(manager.DroppedRoomCount(), 0);
}

}  // namespace server_list_test
}  // namespace qx::scenes
