// The sample folder's pictures of the buttons a player must press whose
// windows draw them with no caption: each frame of each (normal, over,
// pressed, and the mix button's locked one) carries a light mark, and no two
// buttons of one window carry the same one, so a player tells them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "graphics/StbImage.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"
#include "tests/support/WrappedPictureReader.h"
#include "tools/writers/InventoryPictureWriter.h"
#include "tools/writers/KitPictureWriter.h"

namespace qx::test {
namespace {

struct ButtonCase {
  const char* name;
  const char* relative;
  int width, height, frames;
  std::function<void(const std::filesystem::path&)> write;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// Which texels of one frame are the light mark.
std::vector<bool> MarkOf(const client::graphics::DecodedImage& image, int frame, int frameHeight) {
  std::vector<bool> mark;
  for (int y = frame * frameHeight; y < (frame + 1) * frameHeight; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* texel =
          &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      mark.push_back(texel[0] >= 230 && texel[1] >= 230 && texel[2] >= 230 && texel[3] != 0);
    }
  return mark;
}

int Count(const std::vector<bool>& mark) {
  int n = 0;
  for (const bool on : mark) n += on ? 1 : 0;
  return n;
}

const std::vector<ButtonCase>& Buttons() {
  static const std::vector<ButtonCase> buttons = {
      {"Close", "Data/Interface/newui_exit_00.OZT", 36, 87, 3, WriteInventoryPictures},
      {"Repair", "Data/Interface/newui_repair_00.OZT", 36, 87, 3, WriteInventoryPictures},
      {"OpenShop", "Data/Interface/newui_Bt_openshop.OZT", 36, 87, 3, WriteInventoryPictures},
      {"ShutShop", "Data/Interface/newui_Bt_closeshop.OZT", 36, 87, 3, WriteInventoryPictures},
      {"JewelBank", "Data/Interface/newui_bankjewell_btn.OZT", 36, 87, 3, WriteInventoryPictures},
      {"VaultDeposit", "Data/Interface/newui_Bt_money01.OZT", 36, 87, 3, WriteInventoryPictures},
      {"VaultWithdraw", "Data/Interface/newui_Bt_money02.OZT", 36, 87, 3, WriteInventoryPictures},
      {"VaultOpenLock", "Data/Interface/newui_Bt_lock02.OZT", 36, 87, 3, WriteInventoryPictures},
      {"VaultShutLock", "Data/Interface/newui_Bt_lock.OZT", 36, 87, 3, WriteInventoryPictures},
      {"Expansion", "Data/Interface/newui_expansion_btn.OZT", 36, 87, 3, WriteInventoryPictures},
      {"Mix", "Data/Interface/newui_bt_mix.OZT", 44, 140, 4, WriteKitPictures},
  };
  return buttons;
}

class ButtonPicture : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPicture, EveryFrameCarriesALightMark) {
  const ButtonCase& button = GetParam();
  TempGameFolder folder;
  button.write(folder.Path());
  client::graphics::DecodedImage image;
  ASSERT_TRUE(ReadWrappedPicture(folder, button.relative, image));
  ASSERT_EQ(image.width, button.width);
  ASSERT_EQ(image.height, button.height);
  for (int frame = 0; frame < button.frames; ++frame)
    EXPECT_GT(Count(MarkOf(image, frame, button.height / button.frames)), 20) << "frame " << frame << " is a blank face";
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPicture, ::testing::ValuesIn(Buttons()), CaseName());

// The first frames' marks of the named buttons, which stand side by side.
std::vector<std::vector<bool>> MarksOf(const std::vector<std::string>& names) {
  TempGameFolder folder;
  WriteInventoryPictures(folder.Path());
  std::vector<std::vector<bool>> marks;
  for (const ButtonCase& button : Buttons()) {
    if (std::find(names.begin(), names.end(), button.name) == names.end()) continue;
    client::graphics::DecodedImage image;
    EXPECT_TRUE(ReadWrappedPicture(folder, button.relative, image)) << button.name;
    marks.push_back(MarkOf(image, 0, button.height / button.frames));
  }
  return marks;
}

// Buttons that stand in one row carry marks of their own: the vault's, and
// the inventory's bottom row with either face of the personal shop button.
TEST(ButtonPictures, ButtonsOfOneRowCarryMarksOfTheirOwn) {
  const std::vector<std::vector<std::string>> rows = {
      {"VaultDeposit", "VaultWithdraw", "VaultOpenLock", "VaultShutLock", "Expansion"},
      {"Close", "Repair", "OpenShop", "ShutShop", "JewelBank", "Expansion"},
  };
  for (const std::vector<std::string>& row : rows) {
    const std::vector<std::vector<bool>> marks = MarksOf(row);
    ASSERT_EQ(marks.size(), row.size());
    for (size_t a = 0; a < marks.size(); ++a)
      for (size_t b = a + 1; b < marks.size(); ++b) EXPECT_NE(marks[a], marks[b]) << row[a] << " and " << row[b];
  }
}

}  // namespace
}  // namespace qx::test
