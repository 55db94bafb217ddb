// The warp list from movereq.bmd: records in file order with their fields,
// a file cut inside a record keeping the records before it, lookups by id,
// and counts that do not fit refused or capped with a log line.
#include "world/session/MoveCommandData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/MoveCommandFileWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/StartupLoadServices.h"

namespace qx::world {
namespace {

constexpr const char* kMoveRequestPath = "Data\\Local\\Por\\movereq.bmd";

// The warp list, the XOR mask, the file system and the log are process-wide. SetUp and TearDown
// both clear the list so that no test sees records of another, and TearDown takes files_ out of
// use before the member is destroyed.
class MoveCommandDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests hand this same mask to the file writer; with a different one the records would not
    // decode.
    client::SetXorMask3(test::TestXorMask3());
    client::data::SetDataFileSystem(&files_);
    CMoveCommandData::GetInstance().Clear();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  void TearDown() override {
    ClientLogClose();
    client::data::SetDataFileSystem(nullptr);
    CMoveCommandData::GetInstance().Clear();
  }
  // Closes the log for the read and opens it again, so that code called afterwards can still log.
  std::string Log() {
    ClientLogClose();
    const std::string text = folder_.ReadText("QxError.log");
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    return text;
  }
  void Put(const std::vector<uint8_t>& bytes) { files_.files[kMoveRequestPath] = bytes; }
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const MoveCommandRecord& r : CMoveCommandData::GetInstance().GetList()) ids.push_back(r.id);
    return ids;
  }

  test::TempGameFolder folder_;
  test::MemoryDataFileSystem files_;
};

TEST_F(MoveCommandDataTest, TheStartupLoaderReadsEveryRecordInFileOrder) {
  Put(test::WriteMoveCommandFile(test::SampleMoveCommands(), test::TestXorMask3()));
  IStartupLoadServices defaults;
  defaults.LoadNeighbourTable(NeighbourTable::kMoveCommands, kMoveRequestPath);

  const std::list<MoveCommandRecord>& list = CMoveCommandData::GetInstance().GetList();
  ASSERT_EQ(list.size(), 3u);
  // The second record is the telling one: a wrong record size would shift its fields, while the
  // first record could still read correctly.
  const MoveCommandRecord& east = *std::next(list.begin());
  EXPECT_EQ(east.id, 2);
  EXPECT_EQ(east.name, "Margem Leste");
  EXPECT_EQ(east.secondName, "Leste");
  EXPECT_EQ(east.requiredLevel, 10);
  EXPECT_EQ(east.requiredZen, 2000);
  EXPECT_EQ(east.gate, 2);
  EXPECT_EQ(east.available, 0);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
}

// The result tells whether the whole file was read, not whether the list is usable: a file cut in
// its third record returns false yet leaves ids 1 and 2.
TEST_F(MoveCommandDataTest, FilesThatDoNotFitKeepWhatWasReadBeforeTheFault) {
  const std::vector<test::MoveCommandRow> rows = test::SampleMoveCommands();
  std::vector<uint8_t> whole = test::WriteMoveCommandFile(rows, test::TestXorMask3());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool loaded;
    std::vector<int> ids;
    const char* logged;
  };
  // A record is at least 68 bytes long, with 32-byte names at bytes 4 and 36, so dropping 40 bytes
  // ends the file inside the third record. The writer's third argument replaces the true count,
  // which gives 7 or -2 for three records.
  std::vector<Case> cases = {
      {"no record", test::WriteMoveCommandFile({}, test::TestXorMask3()), true, {}, nullptr},
      {"cut inside the third record", std::vector<uint8_t>(whole.begin(), whole.end() - 40), false, {1, 2},
       "movereq.bmd ends after 2 of 3 records"},
      {"cut inside the count", std::vector<uint8_t>(whole.begin(), whole.begin() + 3), false, {},
       "no record count in its 3 bytes: the warp list stays empty"},
      {"more records counted than written", test::WriteMoveCommandFile(rows, test::TestXorMask3(), 7), false,
       {1, 2, 3}, "movereq.bmd ends after 3 of 7 records"},
      {"a negative count", test::WriteMoveCommandFile(rows, test::TestXorMask3(), -2), false, {},
       "a negative record count (-2)"},
      {"no file", {}, false, {}, "movereq.bmd cannot be read: the warp list stays empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, ids left by the case before could pass for those of the current one.
    CMoveCommandData::GetInstance().Clear();
    files_.files.clear();
    // Empty bytes stand for an absent file; the case with no record still has the bytes of its
    // count.
    if (!c.bytes.empty()) Put(c.bytes);
    EXPECT_EQ(CMoveCommandData::LoadFile(kMoveRequestPath), c.loaded);
    EXPECT_EQ(Ids(), c.ids);
    // A null text means the log is not checked, not that it must be empty.
    if (c.logged != nullptr) {
      EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    }
  }
}

TEST_F(MoveCommandDataTest, ACountPastTheCapKeepsTheFirstRecordsAndSaysSo) {
  std::vector<test::MoveCommandRow> rows;
  // Writes 1024 + 5 = 1029 records, so the list has to stop at the cap and not merely at the end
  // of the data.
  for (int i = 0; i < kMaxMoveCommands + 5; ++i) rows.push_back({i, "Destino", 1, 0, 1});
  Put(test::WriteMoveCommandFile(rows, test::TestXorMask3(), 2000000000));
  EXPECT_FALSE(CMoveCommandData::LoadFile(kMoveRequestPath));
  EXPECT_EQ(CMoveCommandData::GetInstance().GetList().size(), static_cast<size_t>(kMaxMoveCommands));
  EXPECT_NE(Log().find("2000000000 records, only the first 1024 are kept"), std::string::npos) << Log();
  // A second load never grows the list past the cap either.
  EXPECT_FALSE(CMoveCommandData::LoadFile(kMoveRequestPath));
  EXPECT_EQ(CMoveCommandData::GetInstance().GetList().size(), static_cast<size_t>(kMaxMoveCommands));
}

// Sixty-four letters fill the 32 bytes of the name and run on through the 32 of the second name
// with no zero in either, so both read as 32 letters. Two records share id 7 to show that the
// earlier one wins.
TEST_F(MoveCommandDataTest, LookupsTakeTheFirstRecordOfAnIdAndNamesEndInsideTheirField) {
  const std::string sixtyFour(64, 'x');
  Put(test::WriteMoveCommandFile({{7, "Primeiro", 1, 0, 1}, {7, "Segundo", 2, 0, 2}, {9, sixtyFour, 3, 0, 1024}},
                                 test::TestXorMask3()));
  ASSERT_TRUE(CMoveCommandData::LoadFile(kMoveRequestPath));
  CMoveCommandData& data = CMoveCommandData::GetInstance();
  ASSERT_NE(data.FindById(7), nullptr);
  EXPECT_EQ(data.FindById(7)->name, "Primeiro");
  EXPECT_EQ(data.FindById(8), nullptr);
  ASSERT_NE(data.FindById(9), nullptr);
  EXPECT_EQ(data.FindById(9)->name, std::string(32, 'x')) << "a name without its zero ends with its field";
  EXPECT_EQ(data.FindById(9)->secondName, std::string(32, 'x')) << "the second name's field starts at byte 36";
  EXPECT_EQ(data.FindById(7)->secondName, "");
  EXPECT_FALSE(data.FindById(9)->HasGate()) << "gate 1024 lies past the gate table";
  EXPECT_TRUE(data.FindById(7)->HasGate());
}

}  // namespace
}  // namespace qx::world
