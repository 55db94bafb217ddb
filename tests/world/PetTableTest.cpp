// The pet table over Pet.bmd fixtures: records, first-wins keys, aliases,
// custom pets and collect ranges, and the files the client refuses.
#include "world/pets/PetProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/ModelIdsBases.h"
#include "platform/ClientLogFile.h"
#include "platform/PlatformServices.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tests/support/MemoryDataFileSystem.h"
#include "tools/writers/PetTableWriter.h"
#include "tests/support/TempGameFolder.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
namespace {

class PetTableTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the global services can take their addresses.
  // Keys, file system, dialogs and log must all be set before a table is loaded, because a load
  // reads through the first two and reports failures through the others.
  PetTableTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    SetPetTableKey(test::kTestPetTableKey);
    client::data::SetDataFileSystem(&files_);
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // Undoes the global state while the members still exist: the log is closed before its temporary
  // folder goes, and the dialog and file services are unhooked before the fakes they point to are
  // destroyed.
  ~PetTableTest() override {
    g_PetProcess.reset();
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    client::data::SetDataFileSystem(nullptr);
    ForgetPetTableKey();
  }
  // Puts the bytes in place as the pet file and loads them into the same pets_ each time, so
  // repeated calls show what a later load does to an earlier table.
  bool Load(const std::vector<uint8_t>& bytes) {
    files_.files[kPetTablePath] = bytes;
    return pets_.LoadPetTable();
  }
  // The log is closed so that its text is complete on disk before it is read, then opened again so
  // that later messages still have somewhere to go.
  std::string Log() {
    ClientLogClose();
    const std::string text = folder_.ReadText("QxError.log");
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    return text;
  }

  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  test::MemoryDataFileSystem files_;
  PetProcess pets_;
};

TEST_F(PetTableTest, RecordsBecomeEntriesOfGroupThirteen) {
  // Each row gives index, blend mesh, scale, number of actions used, action kinds and action
  // speeds; the final 3 is the number of action slots per record. Index 3 appears twice with
  // scales 1.5 and 9.0, so the scale tells which record was kept.
  ASSERT_TRUE(Load(test::WritePetTable({{3, 2, 1.5f, 2, {1, 4}, {0.5f, 0.25f}},
                                        {3, 0, 9.0f, 0, {}, {}},
                                        {7, -1, 1.0f, 0, {}, {}}},
                                       3)));
  const auto three = pets_.FindPetInfo(kPetItemBase + 3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->BlendMesh, 2);
  EXPECT_FLOAT_EQ(three->Scale, 1.5f);  // the first record of an index wins
  EXPECT_EQ(three->ActionKinds, (std::vector<int>{1, 4}));
  EXPECT_EQ(three->ActionSpeeds, (std::vector<float>{0.5f, 0.25f}));
  const auto seven = pets_.FindPetInfo(kPetItemBase + 7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->ActionCount, 0);
  EXPECT_TRUE(seven->ActionKinds.empty());
  // The key is the item type, kPetItemBase plus the index; the bare index from the file is not a
  // pet type.
  EXPECT_FALSE(pets_.IsPetType(3));
  EXPECT_TRUE(app_.quitRequests.empty());
}

// Index 80 also brings type 7125 and index 123 brings type 7126, each one only when its source
// record is in the table. Index 5 brings neither.
TEST_F(PetTableTest, AliasesFollowTheirSources) {
  struct Case {
    std::vector<int32_t> indices;
    bool first, second;
  } cases[] = {{{80}, true, false}, {{123}, false, true}, {{80, 123}, true, true}, {{5}, false, false}};
  for (const Case& c : cases) {
    // A fresh table for each case, so that an alias from an earlier case cannot satisfy a later
    // one.
    PetProcess pets;
    std::vector<test::PetRow> rows;
    for (int32_t index : c.indices) rows.push_back({index, -1, 1.0f, 0, {}, {}});
    const std::vector<uint8_t> bytes = test::WritePetTable(rows, 1);
    ASSERT_TRUE(pets.ParsePetTable(bytes.data(), bytes.size(), "pets"));
    EXPECT_EQ(pets.IsPetType(7125), c.first);
    EXPECT_EQ(pets.IsPetType(7126), c.second);
    if (c.first) {
      // Both lookups give the same pointer, so the alias shares the entry of index 80 (type 6736)
      // instead of holding a copy.
      EXPECT_EQ(pets.FindPetInfo(7125), pets.FindPetInfo(6736));
    }
  }
}

TEST_F(PetTableTest, BadFilesEndTheClientAndKeepTheOldTable) {
  // The good table holds index 1 and the damaged ones that have a record use index 2. After each
  // refusal, 1 must still be present and 2 absent, which shows that a failed load changes nothing.
  ASSERT_TRUE(Load(test::WritePetTable({{1, -1, 1.0f, 0, {}, {}}}, 1)));
  std::vector<uint8_t> longer = test::WritePetTable({{2, -1, 1.0f, 0, {}, {}}}, 1);
  longer.push_back(0);
  std::vector<uint8_t> flipped = test::WritePetTable({{2, -1, 1.0f, 0, {}, {}}}, 1);
  // One changed bit with the length unchanged, so the size still fits and the checksum has to
  // catch it.
  flipped[14] ^= 4;
  std::vector<uint8_t> hugeCount = test::WritePetTable({{2, -1, 1.0f, 0, {}, {}}}, 1);
  hugeCount[11] = 0x40;  // M far beyond the file
  // The action count is tested on both sides of its range: 3 used with 2 slots, and -1 used. A
  // table without records is refused with 1 slot as well as with 0.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"no records", test::WritePetTable({}, 1)},
      {"used beyond capacity", test::WritePetTable({{2, -1, 1.0f, 3, {1, 1, 1}, {}}}, 2)},
      {"one byte more", longer},
      {"checksum", flipped},
      {"count", hugeCount},
      {"negative used", test::WritePetTable({{2, -1, 1.0f, -1, {}, {}}}, 1)},
      {"no slots", test::WritePetTable({}, 0)},
      {"wrong key", test::WritePetTable({{2, -1, 1.0f, 0, {}, {}}}, 1, 0x1234)},
  };
  for (const Case& c : cases) {
    // The fakes collect across loads, so they are emptied to let each case prove exactly one quit
    // request, with code 1, and one message box.
    app_.quitRequests.clear();
    dialogs_.boxes.clear();
    EXPECT_FALSE(Load(c.bytes)) << c.name;
    EXPECT_EQ(app_.quitRequests, (std::vector<int>{1})) << c.name;
    ASSERT_EQ(dialogs_.boxes.size(), 1u) << c.name;
    EXPECT_EQ(dialogs_.boxes[0].text, u"Data\\Local\\Pet.bmd - Arquivo corrompido.") << c.name;
    EXPECT_TRUE(pets_.IsPetType(kPetItemBase + 1)) << c.name;
    EXPECT_FALSE(pets_.IsPetType(kPetItemBase + 2)) << c.name;
  }
  files_.files.clear();
  EXPECT_FALSE(pets_.LoadPetTable());
  dialogs_.boxes.clear();
  // An empty file is present but has no bytes, and it gets its own message, different from the one
  // for a missing file below.
  EXPECT_FALSE(Load({}));
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"Data\\Local\\Pet.bmd - Arquivo vazio.");
  files_.files.clear();
  dialogs_.boxes.clear();
  EXPECT_FALSE(pets_.LoadPetTable());
  // The log holds the message as UTF-8, where the accented letter is the two bytes C3 A3; the
  // dialog gets the same text as UTF-16, with the single unit 00E3.
  EXPECT_NE(Log().find("Data\\Local\\Pet.bmd - Arquivo n\xC3\xA3o encontrado."), std::string::npos);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"Data\\Local\\Pet.bmd - Arquivo n\u00E3o encontrado.");
}

TEST_F(PetTableTest, CustomPetsAndCollectRanges) {
  ASSERT_TRUE(Load(test::WritePetTable({{1, 4, 2.0f, 0, {}, {}}}, 1)));
  const int kinds[] = {4};
  const float speeds[] = {0.3f};
  // The type is already in the table with scale 2.0, so this call with 7.0 has no effect:
  // registering adds new types but does not override the file.
  pets_.RegisterPetInfo(kPetItemBase + 1, 7.0f, 1, kinds, speeds);  // loaded from the file: kept
  EXPECT_FLOAT_EQ(pets_.FindPetInfo(kPetItemBase + 1)->Scale, 2.0f);
  pets_.RegisterPetInfo(kPetItemBase + 9, 0.5f, 1, kinds, speeds);
  // RegisterPetInfo takes no blend mesh, so a custom pet gets -1.
  EXPECT_EQ(pets_.FindPetInfo(kPetItemBase + 9)->BlendMesh, -1);
  EXPECT_EQ(pets_.FindPetInfo(kPetItemBase + 9)->ActionKinds, (std::vector<int>{4}));
  // The count says one action but the kinds pointer is null; the pet is still registered, with no
  // actions.
  pets_.RegisterPetInfo(kPetItemBase + 10, 0.5f, 1, nullptr, speeds);
  EXPECT_EQ(pets_.FindPetInfo(kPetItemBase + 10)->ActionCount, 0);

  // The range functions take just an object and look the pet up through this global, so the ranges
  // are set on it and not on pets_. The destructor resets it.
  g_PetProcess = std::make_shared<PetProcess>();
  // A range of 5 gives 500 for both work and pickup, that is 100 per unit. A negative range leaves
  // work at the default 300 and turns pickup off with 0. Type 11 has no range set and gets 300 for
  // both.
  g_PetProcess->SetCollectRange(kPetItemBase + 9, -5);
  g_PetProcess->SetCollectRange(kPetItemBase + 10, 5);
  OBJECT pet;
  struct Case {
    int itemType;
    float work, pickup;
  } cases[] = {{kPetItemBase + 9, 300.0f, 0.0f}, {kPetItemBase + 10, 500.0f, 500.0f}, {kPetItemBase + 11, 300.0f, 300.0f}};
  for (const Case& c : cases) {
    // An object's type is the item type shifted by MODEL_ITEM, which the range functions must take
    // off again before the lookup.
    pet.Type = c.itemType + assets::MODEL_ITEM;
    EXPECT_FLOAT_EQ(GetPetWorkRange(&pet), c.work) << c.itemType;
    EXPECT_FLOAT_EQ(GetPetPickupRadius(&pet), c.pickup) << c.itemType;
  }
  // A null object differs from a pet with no range set: the work range is still 300, but the
  // pickup radius is 0 instead of 300.
  EXPECT_FLOAT_EQ(GetPetWorkRange(nullptr), 300.0f);
  EXPECT_FLOAT_EQ(GetPetPickupRadius(nullptr), 0.0f);
}

}  // namespace
}  // namespace qx::world
