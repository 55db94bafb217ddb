// The item add options from a written ItemAddOption.bmd.
#include "world/items/ItemAddOptionInfo.h"

#include <gtest/gtest.h>

#include "app/DataFileHelpers.h"
#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "tests/support/FakePlatform.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "tests/support/TempGameFolder.h"
#include "text/GlobalText.h"

namespace qx::world {
namespace item_add_option_info_test {

// The fixture owns the folder, the fake app and the fake dialogs, and the reader and the log work
// against them. The destructor body runs before the members go, so the log is closed and the
// dialog pointer dropped while both targets still exist.
class ItemAddOptionInfoTest : public ::testing::Test {
 protected:
  ItemAddOptionInfoTest() : app_(test::AppSlot::kRegister) {
    client::SetXorMask3(test::TestXorMask3());
    client::platform::SetUserDialogService(&dialogs_);
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    text::SetGlobalText(2184, "Vida +%d");
    text::SetGlobalText(2190, "Sem valor");
  }
  ~ItemAddOptionInfoTest() override {
    ClientLogClose();
    client::platform::SetUserDialogService(nullptr);
    text::ClearGlobalTexts();
  }
  // Clears the path cache after each write because a test may already have called Load before the
  // file existed, as the second test does.
  void Write(const std::vector<uint8_t>& bytes) {
    folder_.WriteFile("Data/Local/ItemAddOption.bmd", bytes);
    client::data::ClearPathCache();
  }
  test::TempGameFolder folder_;
  test::FakePlatformApp app_;
  test::FakeDialogs dialogs_;
  ItemAddOptioninfo info_;
};

TEST_F(ItemAddOptionInfoTest, EntriesAndTheirTexts) {
  // A row is type, first kind and value, second kind and value, then duration, so 7168 has kind 1
  // with value 40, kind 7 with value 3 and lasts 3600.
  Write(test::WriteItemAddOptionTable({{7168, 1, 40, 7, 3, 3600}, {8191, 9, 0, 0, 0, 1}}));
  info_.Load();
  EXPECT_TRUE(app_.quitRequests.empty());
  EXPECT_EQ(info_.Entry(7168).duration, 3600u);
  EXPECT_EQ(info_.GetValue1(7168), 40);
  EXPECT_EQ(info_.Entry(7168).optionValue2, 3);
  std::vector<std::string> texts;
  // Each call appends two texts and leaves the earlier ones, so three calls give six strings. Kind
  // 1 formats text 2184 with 40, kind 7 uses text 2190 as it is, and kinds 9 and 0 fall back to
  // the NONE OPTION text.
  info_.GetOptionTexts(texts, 7168);
  info_.GetOptionTexts(texts, 8191);
  info_.GetOptionTexts(texts, 5);
  EXPECT_EQ(texts, (std::vector<std::string>{"Vida +40", "Sem valor", "NONE OPTION: 9", "NONE OPTION: 0",
                                             "NONE OPTION: 0", "NONE OPTION: 0"}))
      << "kind 7 takes no value; an entry of zeros gives two texts";
  // 8191 is the last type that was written, so -1 and 8192 lie just outside the table; both are
  // answered with a zero entry.
  EXPECT_EQ(info_.Entry(-1).duration, 0u);
  EXPECT_EQ(info_.Entry(8192).optionKind1, 0);
}

TEST_F(ItemAddOptionInfoTest, AMissingOrShortFileEndsTheClient) {
  info_.Load();
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, u"Data\\Local\\ItemAddOption.bmd - arquivo n\u00E3o encontrado.\r\n");
  ASSERT_EQ(app_.quitRequests.size(), 1u);
  EXPECT_EQ(app_.quitRequests[0], 1);

  std::vector<uint8_t> shortFile = test::WriteItemAddOptionTable({{7168, 1, 40, 0, 0, 60}});
  shortFile.resize(1000);
  Write(shortFile);
  info_.Load();
  // The fake app keeps the request from the first failed load, so the short file brings the count
  // to two.
  ASSERT_EQ(app_.quitRequests.size(), 2u);
  EXPECT_EQ(info_.Entry(7168).optionValue1, 0) << "nothing of a short file is kept";
  EXPECT_NE(folder_.ReadText("QxError.log").find("ItemAddOption.bmd"), std::string::npos);
}

}  // namespace item_add_option_info_test
}  // namespace qx::world
