// The list pictures a window never names are the start-up table's: each
// default number of the list textures is a row the start-up loads with that
// picture, so no list draws the first texture name's picture (a white quad)
// for a number nothing loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "ui/kit/ListBoxDrawing.h"
#include "world/StartupLoadTables.h"

namespace qx::ui::list_box_textures_test {

// The start-up row that loads texture `index`, or null.
const world::TextureLoadRow* StartupRow(int32_t index) {
  for (const auto table : {world::StartupTextureBatch1, world::StartupTextureBatch2, world::WindowTexturesBeforeLook,
                           world::WindowTexturesAfterLook})
    for (const world::TextureLoadRow& row : table())
      if (row.index == index) return &row;
  return nullptr;
}

TEST(ListBoxTexturesTest, EveryDefaultPictureIsOneTheStartUpLoads) {
  const ListBoxTextures defaults;
  const struct {
    const char* name;
    int32_t index;
    const char* path;
  } cases[] = {
      {"classicScrollBar", defaults.classicScrollBar, "Interface\\win_scrollbar.jpg"},
      {"packCheck", defaults.packCheck, "Interface\\InGameShop\\ingame_pack_check.tga"},
      {"guildMark", defaults.guildMark, "Interface\\guild.tga"},
      {"letterCheck", defaults.letterCheck, "Interface\\win_check.tga"},
      {"letterMail", defaults.letterMail, "Interface\\win_mail.tga"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const world::TextureLoadRow* row = StartupRow(c.index);
    ASSERT_NE(row, nullptr) << "texture " << c.index << " is loaded by no start-up row";
    EXPECT_STREQ(row->path, c.path);
  }
}

}  // namespace qx::ui::list_box_textures_test
