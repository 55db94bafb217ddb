/*
 * Checks that the model catalog parser accepts a well-formed file and refuses a damaged one as a
 * whole. Every record test starts from one valid entry, which a writer turns into bytes for
 * ParseModelCatalog. One table spoils a single field of a second record; the other damages the
 * file around the records. Refusals must also leave the caller's catalog as it was, so a failed
 * load never leaves half a catalog behind.
 */
#include "assets/ModelCatalog.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tools/writers/ModelCatalogWriter.h"
#include "tests/support/TestCaseName.h"

namespace qx::assets {
namespace {

qx::test::ModelCatalogEntry ValidEntry() {
  qx::test::ModelCatalogEntry entry;
  entry.itemKey = 12;
  entry.reserved = 32767;
  entry.folder = "Custom\\Talven21\\A-b_9\\";
  entry.fileName = "Sword_01-x.bmd";
  entry.additiveMask = 0x8000000000000001ull;
  entry.display = {-100000.0f, 100000.0f, 0, 0, 0, 0, 1.0f};
  return entry;
}

TEST(ModelCatalogTest, ValidRecordIsReadFieldByField) {
  ModelCatalog catalog;
  ASSERT_TRUE(ParseModelCatalog(qx::test::WriteModelCatalog({ValidEntry()}), catalog));
  ASSERT_EQ(catalog.count(12), 1u);
  const ModelCatalogRecord& record = catalog.at(12);
  EXPECT_EQ(record.Folder, "Custom\\Talven21\\A-b_9\\");
  EXPECT_EQ(record.FileName, "Sword_01-x.bmd");
  EXPECT_EQ(record.AdditiveMask, 0x8000000000000001ull);
  EXPECT_FLOAT_EQ(record.DisplayParams[0], -100000.0f);
  EXPECT_FLOAT_EQ(record.DisplayParams[6], 1.0f);
}

// 0x811C9DC5 is the starting value of 32-bit FNV, which comes back unchanged when there are no
// bytes to mix in; the null pointer goes with a length of 0. A catalog of zero records is valid,
// not an error.
TEST(ModelCatalogTest, HashOfNoBytesIsTheOffsetBasis) {
  EXPECT_EQ(ModelCatalogHash(nullptr, 0), 0x811C9DC5u);
  ModelCatalog catalog;
  EXPECT_TRUE(ParseModelCatalog(qx::test::SealModelCatalog({}, 0), catalog));
  EXPECT_TRUE(catalog.empty());
}

struct BadRecordCase {
  const char* name;
  void (*spoil)(qx::test::ModelCatalogEntry&);
};

class BadRecordTest : public ::testing::TestWithParam<BadRecordCase> {};

// The valid record comes first, so a parser that stored records as it went would already have
// added key 12 when it met the bad one.
TEST_P(BadRecordTest, RejectsTheWholeCatalog) {
  qx::test::ModelCatalogEntry bad = ValidEntry();
  // A key of its own keeps the second record from being refused as a duplicate; only RepeatedKey
  // sets it back to 12.
  bad.itemKey = 13;
  GetParam().spoil(bad);
  ModelCatalog catalog;
  // An entry present beforehand shows whether a refusal clears or changes the output.
  catalog[1].ItemKey = 1;
  EXPECT_FALSE(ParseModelCatalog(qx::test::WriteModelCatalog({ValidEntry(), bad}), catalog));
  EXPECT_EQ(catalog.size(), 1u) << "a refused file leaves the previous catalog";
  EXPECT_EQ(catalog.count(1), 1u);
}

using E = qx::test::ModelCatalogEntry;

// Each case changes one field, so a refusal can be traced to it. The two WithoutNul strings come
// to 16 + 80 = 96 and 60 + 4 = 64 characters, leaving no terminating zero in their fields. NaN
// needs its own case because it compares false with both ends of a range.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"KeyOf8191", [](E& e) { e.itemKey = 8191; }},
        BadRecordCase{"ReservedOf32768", [](E& e) { e.reserved = 32768; }},
        BadRecordCase{"RepeatedKey", [](E& e) { e.itemKey = 12; }},
        BadRecordCase{"FolderOutsideTheEditionFolder", [](E& e) { e.folder = "Custom\\Other\\X\\"; }},
        BadRecordCase{"FolderPrefixInOtherCase", [](E& e) { e.folder = "custom\\Talven21\\X\\"; }},
        BadRecordCase{"FolderIsOnlyThePrefix", [](E& e) { e.folder = "Custom\\Talven21\\"; }},
        BadRecordCase{"FolderWithoutTrailingBackslash", [](E& e) { e.folder = "Custom\\Talven21\\X"; }},
        BadRecordCase{"FolderClimbsUp", [](E& e) { e.folder = "Custom\\Talven21\\..\\"; }},
        BadRecordCase{"FolderWithASpace", [](E& e) { e.folder = "Custom\\Talven21\\A B\\"; }},
        BadRecordCase{"FolderWithSlash", [](E& e) { e.folder = "Custom\\Talven21\\A/B\\"; }},
        BadRecordCase{"FolderWithoutNul", [](E& e) { e.folder = "Custom\\Talven21\\" + std::string(80, 'a'); }},
        BadRecordCase{"FileNameUpperCaseExtension", [](E& e) { e.fileName = "Sword.BMD"; }},
        BadRecordCase{"FileNameOnlyExtension", [](E& e) { e.fileName = ".bmd"; }},
        BadRecordCase{"FileNameClimbsUp", [](E& e) { e.fileName = "a..b.bmd"; }},
        BadRecordCase{"FileNameWithBackslash", [](E& e) { e.fileName = "a\\b.bmd"; }},
        BadRecordCase{"FileNameWithoutNul", [](E& e) { e.fileName = std::string(60, 'a') + ".bmd"; }},
        BadRecordCase{"NotANumber", [](E& e) { e.display[2] = std::numeric_limits<float>::quiet_NaN(); }},
        BadRecordCase{"Infinite", [](E& e) { e.display[0] = std::numeric_limits<float>::infinity(); }},
        BadRecordCase{"TooLarge", [](E& e) { e.display[1] = 100001.0f; }},
        BadRecordCase{"SeventhAboveOne", [](E& e) { e.display[6] = 1.5f; }},
        BadRecordCase{"SeventhNegative", [](E& e) { e.display[6] = -0.1f; }}),
    qx::test::CaseName());

// make is a plain function pointer, which lambdas without captures convert to, so the bytes are
// built when the test runs.
struct BadCatalogCase {
  const char* name;
  std::vector<uint8_t> (*make)();
};

class BadFileTest : public ::testing::TestWithParam<BadCatalogCase> {};

TEST_P(BadFileTest, IsRefused) {
  ModelCatalog catalog;
  EXPECT_FALSE(ParseModelCatalog(GetParam().make(), catalog));
  EXPECT_TRUE(catalog.empty());
}

std::vector<uint8_t> OneRecord() { return qx::test::WriteModelCatalogRecord(ValidEntry()); }

// The second argument of SealModelCatalog is the record count written to the file, given apart
// from the bytes so that the two can disagree: one record with a count of 2, for instance.
INSTANTIATE_TEST_SUITE_P(
    Headers, BadFileTest,
    ::testing::Values(
        BadCatalogCase{"ShorterThanTheHeader", [] { return std::vector<uint8_t>(19, 0); }},
        BadCatalogCase{"WrongMagic",
                    [] {
                      auto file = qx::test::SealModelCatalog(OneRecord(), 1);
                      file[7] = '2';
                      return file;
                    }},
        BadCatalogCase{"VersionTwo", [] { return qx::test::SealModelCatalog(OneRecord(), 1, 2); }},
        BadCatalogCase{"CountAboveTheLimit", [] { return qx::test::SealModelCatalog({}, 8191); }},
        BadCatalogCase{"CountWithoutItsRecords", [] { return qx::test::SealModelCatalog(OneRecord(), 2); }},
        BadCatalogCase{"TrailingByte",
                    [] {
                      auto records = OneRecord();
                      // Added before sealing while the count stays 1, so the file is one byte
                      // longer than its count explains.
                      records.push_back(0);
                      return qx::test::SealModelCatalog(records, 1);
                    }},
        BadCatalogCase{"HashMismatch",
                    [] {
                      auto file = qx::test::SealModelCatalog(OneRecord(), 1);
                      // XOR with 0xFF flips all eight bits, so the byte changes whatever its value
                      // was.
                      file[16] ^= 0xFF;
                      return file;
                    }}),
    qx::test::CaseName());

}  // namespace
}  // namespace qx::assets
