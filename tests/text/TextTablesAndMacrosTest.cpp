// The start-up load of the two numbered text tables and the chat macros, and
// the hero's text variables as the template store expands them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "platform/DataFileSystem.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/GameFolderWriter.h"
#include "platform/ClientLogFile.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TextTableWriter.h"
#include "text/ChatMacros.h"
#include "text/GlobalText.h"
#include "text/RegionTextTable.h"
#include "text/TextTemplate.h"

namespace qx::text {
namespace text_tables_and_macros_test {

// The two text tables and the macro slots outlive a single test, so the constructor empties the
// slots and the destructor empties slots and tables. A test that loads something therefore leaves
// nothing for the next one to find.
class TextTablesAndMacrosTest : public ::testing::Test {
 protected:
  TextTablesAndMacrosTest() {
    // The same mask is handed to the table writer below; the loader can only read the written
    // tables while both sides use one mask.
    client::SetXorMask3(test::TestXorMask3());
    client::data::ClearPathCache();
    ClearChatMacros();
  }
  ~TextTablesAndMacrosTest() override {
    ClearChatMacros();
    MainTextTable().Clear();
    GlobalTextTable().Clear();
  }
  void WriteMacros(const std::string& text) {
    folder_.WriteText("Data/Macro.txt", text);
    // A lookup made before the file was written must not answer for it, so each write is followed
    // by a cleared path cache.
    client::data::ClearPathCache();
  }
  std::string ReadMacros() const { return folder_.ReadText("Data/Macro.txt"); }

  test::TempGameFolder folder_;
};

TEST_F(TextTablesAndMacrosTest, BothTablesKeepTheTextsOfRegionBitsZeroAndThirtyOne) {
  size_t count = 0;
  const TextRegion* regions = TextRegions(count);
  test::TextTableFile file;
  // Every region gets one text, its first number being the region code times 10000 plus 1: code 12
  // would give 120001. One file then shows for each region whether its range is loaded.
  for (size_t i = 0; i < count; ++i)
    file.records.push_back({static_cast<uint32_t>(regions[i].code) * 10000u + 1u, regions[i].name, {}});
  folder_.WriteFile("Data/Local/Eng/Text.bmd", test::WriteTextTable(file, test::TestXorMask3()));
  folder_.WriteFile("Data/Local/Eng/GlobalText.bmd", test::WriteTextTable(file, test::TestXorMask3()));
  client::data::ClearPathCache();
  LoadTextTables("Eng");
  for (size_t i = 0; i < count; ++i) {
    // Only the regions on bits 0 and 31 survive the load. The file holds texts for all of them, so
    // a null result means the loader dropped the record, not that it was absent.
    const bool kept = regions[i].bit == 0 || regions[i].bit == 31;
    const int32_t number = static_cast<int32_t>(regions[i].code * 10000u + 1u);
    EXPECT_EQ(MainTextTable().Find(number) != nullptr, kept) << regions[i].name;
    EXPECT_EQ(GlobalTextTable().Find(number) != nullptr, kept) << regions[i].name;
  }
}

TEST_F(TextTablesAndMacrosTest, LoadingTheTextTablesReadsTheMacros) {
  // The middle line is empty on purpose: it still takes slot 1, so "tchau" has to land in slot 2
  // and not move up.
  WriteMacros(test::WriteMacroText({"ola", "", "tchau"}));
  LoadTextTables("Eng");
  EXPECT_STREQ(GetChatMacro(0), "ola");
  EXPECT_STREQ(GetChatMacro(2), "tchau");
}

TEST_F(TextTablesAndMacrosTest, MacrosRoundTrip) {
  const std::string long300(300, 'z');
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> slots;  // the ten slots after loading
  } cases[] = {
      {"spaces stay in one slot", "hello there all\n", {"hello there all", "", "", "", "", "", "", "", "", ""}},
      {"fewer lines leave the rest empty", "a\nb", {"a", "b", "", "", "", "", "", "", "", ""}},
      {"only ten lines count", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"long lines are cut to 255", long300 + "\nx\n",
       {std::string(255, 'z'), "x", "", "", "", "", "", "", "", ""}},
      {"a closing carriage return is dropped", "win\r\nline\r\n", {"win", "line", "", "", "", "", "", "", "", ""}},
      {"an empty file empties every slot", "", {"", "", "", "", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filling every slot first exposes any slot the load leaves untouched. Without it the
    // empty-file case would pass even if the load did nothing.
    for (int slot = 0; slot < kChatMacroSlots; ++slot) SetChatMacro(slot, "old");
    WriteMacros(c.file);
    LoadMacroFile(kMacroFilePath);
    std::string expectedFile;
    for (int slot = 0; slot < kChatMacroSlots; ++slot) {
      EXPECT_EQ(GetChatMacro(slot), c.slots[static_cast<size_t>(slot)]) << "slot " << slot;
      // Saving writes all ten slots, each closed by one line feed, whatever the loaded file looked
      // like. "a\nb" comes back as "a", "b" and eight empty lines; carriage returns and the
      // letters past 255 are gone for good.
      expectedFile += c.slots[static_cast<size_t>(slot)] + "\n";
    }
    SaveMacroFile(kMacroFilePath);
    client::data::ClearPathCache();
    EXPECT_EQ(ReadMacros(), expectedFile);
  }
}

TEST_F(TextTablesAndMacrosTest, NoMacroFileKeepsTheSlotsAndSavingWritesTenLineFeeds) {
  // Only the folder is created, so the load finds no macro file while the save has a place to put
  // one.
  std::filesystem::create_directories(folder_.PathOf("Data"));
  LoadMacroFile(kMacroFilePath);
  for (int slot = 0; slot < kChatMacroSlots; ++slot) EXPECT_STREQ(GetChatMacro(slot), "");
  SaveMacroFile(kMacroFilePath);
  EXPECT_EQ(ReadMacros(), std::string(10, '\n'));

  // The slot is changed after the save and the file is then removed, so "kept" exists in memory
  // alone. A load that cleared the slots before looking for the file would lose it.
  SetChatMacro(4, "kept");
  std::filesystem::remove(folder_.PathOf("Data/Macro.txt"));
  client::data::ClearPathCache();
  LoadMacroFile(kMacroFilePath);
  EXPECT_STREQ(GetChatMacro(4), "kept") << "a missing file changes nothing";
  // Valid slots run from 0 to 9. An index on either side of that range reads as an empty string,
  // not as null.
  EXPECT_STREQ(GetChatMacro(10), "");
  EXPECT_STREQ(GetChatMacro(-1), "");
}

TEST_F(TextTablesAndMacrosTest, AMacroFileThatCannotBeWrittenKeepsTheOldOneAndSaysSo) {
  WriteMacros("old\n");
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  // Ten slots of 255 bytes plus a line feed each make 2560 bytes, well over the 1024 allowed
  // below, so the save cannot complete.
  for (int slot = 0; slot < kChatMacroSlots; ++slot) SetChatMacro(slot, std::string(255, 'm'));
  bool saved = true;
  {
    // The limit holds only for this inner scope. It has to be gone before the last save of the
    // test, which is expected to succeed.
    const test::ScopedFileSizeLimit full(1024);  // the disk fills; the log stays below it
    ASSERT_TRUE(full.Active());
    saved = SaveMacroFile(kMacroFilePath);
  }
  // The log is read while it is still open, so the message must already have reached the file at
  // this point.
  const std::string log = folder_.ReadText("QxError.log");
  ClientLogClose();
  EXPECT_FALSE(saved);
  client::data::ClearPathCache();
  // A failed save must leave the earlier content whole, neither cut short nor mixed with the new
  // macros.
  EXPECT_EQ(ReadMacros(), "old\n");
  EXPECT_NE(log.find("[Macro] the chat macros could not be written to Data\\Macro.txt"), std::string::npos) << log;
  EXPECT_TRUE(SaveMacroFile(kMacroFilePath)) << "room again: the file is written";
}

// Adapter between the publisher's plain integer type code and the store's enum. The cast checks
// nothing, so both sides must number the value kinds alike.
void BindIntoStore(const char* name, const void* address, int typeCode) {
  GetTextTemplate().Bind(name, address, static_cast<TemplateValueKind>(typeCode));
}

TEST(HeroTextVariablesTest, InitPublishesVariablesThatExpandToTheLiveValues) {
  // The publisher has to be set before Init, since Init is what hands out the variables through
  // it.
  assets::SetTextVariablePublisher(BindIntoStore);
  auto hero = std::make_unique<assets::CharacterAttribute>();
  hero->Init();
  std::strcpy(hero->name, "Arwen");
  hero->level = 250;
  hero->reset = 3;
  hero->coin1 = 4000000000u;
  hero->coin3 = 7;
  // Gold above the signed 32-bit maximum expands as 2147483647, so 3000000000 is shown capped. The
  // coins are not capped there: 4000000000 prints in full.
  hero->SetGold(3000000000ull);
  EXPECT_EQ(GetTextTemplate().Expand("{$Name} Lv {$Level} R{$Resets}"), "Arwen Lv 250 R3");
  EXPECT_EQ(GetTextTemplate().Expand("{$Gold}"), "2147483647");
  EXPECT_EQ(GetTextTemplate().Expand("{$Coin1}/{$Coin2}/{$Coin3}"), "4000000000/0/7");

  // A second record replaces the bindings of the first.
  auto other = std::make_unique<assets::CharacterAttribute>();
  other->Init();
  other->level = 9;
  // The first record is destroyed before the next expansion, which must read the second record's
  // level and no address inside the freed one.
  hero.reset();
  EXPECT_EQ(GetTextTemplate().Expand("{$Level}"), "9");
  // Unset the publisher so that records initialised by later tests do not bind into the shared
  // store.
  assets::SetTextVariablePublisher(nullptr);
}

}  // namespace text_tables_and_macros_test
}  // namespace qx::text
