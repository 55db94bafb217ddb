// The skill-icon source the HTML panel pass installs: which slots give no
// picture.
#include "scenes/ClientHtmlPanelHooks.h"

#include <gtest/gtest.h>

#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "ui/hud/SkillList.h"
#include "world/CharacterLookup.h"

namespace qx::scenes {
namespace client_html_panel_hooks_test {

class SkillIconSourceTest : public ::testing::Test {
 protected:
  // The initialiser list copies both globals before the body points them at the fixture's own
  // sheet and the first pool record, so the old values survive for the destructor.
  SkillIconSourceTest() : savedAttr_(assets::CharacterAttr), savedHero_(world::Hero) {
    assets::AllocateGameDataTables();
    attr_.skill_number = 1;
    // Only slot 3 gets skill 1. Slot 4 stays as the default attribute leaves it, which is what the
    // empty-slot case reads.
    attr_.skills[3] = 1;
    assets::CharacterAttr = &attr_;
    world::Hero = world::GetCharacter(0);
    ui::hud::SetSkillList(&list_);
  }
  // These globals point into the fixture, so they are put back before attr_ and list_ are
  // destroyed.
  ~SkillIconSourceTest() override {
    ui::hud::SetSkillList(nullptr);
    assets::CharacterAttr = savedAttr_;
    world::Hero = savedHero_;
    assets::ReleaseGameDataTables();
  }

  assets::CharacterAttribute attr_;
  ui::hud::CNewUISkillList list_;

 private:
  assets::CharacterAttribute* savedAttr_;
  world::CHARACTER* savedHero_;
};

TEST_F(SkillIconSourceTest, ASlotOutsideTheListAnEmptySlotOrAnUnloadedSheetGivesNoPicture) {
  struct Case {
    const char* name;
    int slot;
  };
  const Case cases[] = {
      {"a slot above 149", 150},
      {"a negative slot", -1},
      {"an empty slot", 4},
      {"a skill whose sheet is not loaded", 3},
  };
  ui::hud::SkillIconCell cell;
  // This guard shows that slot 3 does resolve to a cell, so its empty source below comes from the
  // sheet and not from a missing skill.
  ASSERT_TRUE(list_.GetSkillIconTexture(3, false, cell)) << "the skill in slot 3 has its cell on a sheet";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetSkillIconSource(c.slot, false), "");
    EXPECT_EQ(GetClientHtmlPanelHooks().GetSkillIconSource(c.slot, true), "");
  }
  // Without the skill list window or the hero no slot has a picture.
  ui::hud::SetSkillList(nullptr);
  EXPECT_EQ(GetSkillIconSource(3, false), "");
  ui::hud::SetSkillList(&list_);
  // The list is back by now, so only the hero is missing.
  world::Hero = nullptr;
  EXPECT_EQ(GetSkillIconSource(3, false), "");
}

}  // namespace client_html_panel_hooks_test
}  // namespace qx::scenes
