// The classic skill tooltip dumped from the tooltip line store with a fake
// hero and skill table: the name, damage, range and cost lines, the effect
// line of the elf's buffs, the fixed cool-downs, the hint line and its
// highlight, the skill note switch, the green range tail, and the three
// outputs (Shift's detail, the HTML document, the classic box).
#include "game/skills/SkillTooltip.h"

#include <gtest/gtest.h>

#include "world/session/ClassicQuests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HarmonyOptionWriter.h"
#include "ui/HelpWindow.h"
#include "ui/tooltip/ItemTooltipJson.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/JewelHarmonyInfo.h"

namespace qx::game {
namespace skill_tooltip_test {

// Stores the low byte first, so 18 becomes 12 00 in hex.
void PutSkill16(uint8_t* b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Filled by the renderer installed in SetUp. The list outlives a single test, so SetUp clears it,
// and a test that renders twice clears it in between.
std::vector<std::string>& DrawnTexts() {
  static std::vector<std::string> drawn;
  return drawn;
}

// Replaces what the tooltip asks of the rest of the client with functions that answer from the
// fixture's members. They capture this, so TearDown must put the saved sources back before the
// fixture is destroyed.
class SkillTooltipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = assets::CharacterAttr;
    assets::CharacterAttr = &hero_;
    // A full table of zeroed records: Skill() indexes straight into it and relies on unused bytes
    // being 0.
    assets::SkillAttributeTable().assign(assets::kSkillRecords, assets::SKILL_ATTRIBUTE{});
    // The copy is taken before the fakes go in. Two tests use it to reach the client's own
    // firstQuestDone and harmonyBonus.
    savedSources_ = GetSkillTooltipSources();
    SkillTooltipSources& s = GetSkillTooltipSources();
    s.shiftHeld = [this] { return shift_; };
    s.showDetail = [this](int skill) { detail_.push_back(skill); };
    // The returned flag decides who shows the tooltip: true means the document has taken it, false
    // leaves it to the classic box.
    s.offerDocument = [this](int, int, int, int skill, int lines, int mana, int stamina) {
      offered_.push_back({skill, lines, mana, stamina});
      return documentTakes_;
    };
    s.harmonyBonus = [] { return 0; };
    s.heroInParty = [] { return false; };
    s.firstQuestDone = [] { return false; };
    s.languageCode = [] { return std::string("Por"); };
    // The expected strings are these templates filled in: 170 with 18 and 27 becomes "Dano: 18 ~
    // 27".
    for (const auto& [n, t] : std::vector<std::pair<int, const char*>>{
             {170, "Dano: %d ~ %d"}, {171, "Defesa +%d"}, {174, "Alcance: %d"}, {175, "Mana: %d"},
             {360, "AG: %d"}, {879, "Magia: %d ~ %d"}, {1080, "Fogo"}})
      text::SetGlobalText(n, t);
    DrawnTexts().clear();
    ui::SetTooltipTextRenderer([](const ui::TooltipTextRequest&, const std::vector<ui::TooltipLine>& lines) {
      for (const ui::TooltipLine& l : lines) DrawnTexts().push_back(l.text);
    });
  }
  void TearDown() override {
    ui::SetTooltipTextRenderer(nullptr);
    GetSkillTooltipSources() = savedSources_;
    assets::SkillAttributeTable().clear();
    assets::CharacterAttr = saved_;
  }
  // Fills a skill record by byte offset: the name from 0, then damage at 34, mana at 36, stamina
  // at 38 and the range byte at 40. The returned pointer lets a test change further bytes.
  static uint8_t* Skill(int id, const char* name, uint16_t damage, uint16_t mana, uint16_t stamina, uint8_t range) {
    uint8_t* b = assets::SkillAttributeTable()[static_cast<size_t>(id)].Bytes;
    // Copies at most 31 characters, so in a zeroed record the name keeps a terminating 0.
    for (size_t i = 0; name[i] != '\0' && i < 31; ++i) b[i] = static_cast<uint8_t>(name[i]);
    PutSkill16(b, 34, damage);
    PutSkill16(b, 36, mana);
    PutSkill16(b, 38, stamina);
    b[40] = range;
    // With 255 here no element line appears; the element test writes 0 and gets text 1080, "Fogo".
    b[54] = 255;
    return b;
  }
  // Builds the lines into the shared store and copies their texts out. The store keeps the result
  // of the latest build, which is why tests can still read colours and requests from it after Dump
  // returns.
  std::vector<std::string> Dump(int slot) {
    int mana = 0, stamina = 0;
    const int count = BuildSkillTooltipLines(slot, mana, stamina);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(ui::TooltipLines().Get(i).text);
    return lines;
  }

  struct Offer {
    int skill, lines, mana, stamina;
  };
  assets::CharacterAttribute hero_;
  assets::CharacterAttribute* saved_ = nullptr;
  SkillTooltipSources savedSources_;
  bool shift_ = false;
  bool documentTakes_ = false;
  std::vector<int> detail_;
  std::vector<Offer> offered_;
};

TEST_F(SkillTooltipTest, TheFirstQuestFlagFollowsTheClassicQuestsFirstStateByte) {
  world::CSQuest& quests = world::CSQuest::Instance();
  quests.Reset();
  // Asked through the saved sources, because SetUp's fake says false whatever the quest state is.
  EXPECT_FALSE(savedSources_.firstQuestDone());
  quests.SetQuestState(3, 0x80);  // quest 3 finished
  EXPECT_TRUE(savedSources_.firstQuestDone());
  quests.SetQuestState(3, 0x40);  // quest 3 running
  EXPECT_FALSE(savedSources_.firstQuestDone());
  quests.Reset();
}

TEST_F(SkillTooltipTest, ASpellShowsNameDamageRangeCostsAndTheHint) {
  Skill(1, "Golpe", 18, 3, 2, 6);
  hero_.skills[0] = 1;
  // The upper damage is the base plus half of it: 18 + 9 = 27. Counted from 0, the damage line is
  // index 3 and the hint index 8, the positions used by the lookups below and by the harmony test.
  const std::vector<std::string> expected = {"\n",      "Golpe", "\n", "Dano: 18 ~ 27", "Alcance: 6", "Mana: 3",
                                             "AG: 2",   "\n",    "  Segure Shift para ver todos os detalhes  ", "\n"};
  EXPECT_EQ(Dump(0), expected);
  const ui::TooltipLine& name = ui::TooltipLines().Get(1);
  EXPECT_EQ(name.colorCode, 1);
  EXPECT_TRUE(name.bold);
  const int hint = ui::TooltipLines().Get(8).colorCode;
  ui::TooltipRgba rgba{};
  ASSERT_TRUE(ui::ResolveTooltipColor(hint, rgba)) << "a custom colour of the item tooltip's colours";
  EXPECT_EQ(rgba, (ui::TooltipRgba{228, 210, 255, 255}));
  // This drops the registered custom colours, so the next build has to register the hint's colour
  // again; a colour code remembered from before would no longer resolve.
  ui::ResetItemTooltipJson();
  Dump(0);
  EXPECT_TRUE(ui::ResolveTooltipColor(ui::TooltipLines().Get(8).colorCode, rgba))
      << "registered again once the colours were read anew";
  const ui::TooltipRequests requests = ui::TooltipLines().TakeRequests();
  EXPECT_EQ(requests.highlightLine, 8) << "the hint is the highlighted line";
  EXPECT_EQ(requests.tailLine, -1) << "no mount, no range tail";
}

TEST_F(SkillTooltipTest, ElementAndNoStaminaLine) {
  uint8_t* b = Skill(2, "Bola", 10, 5, 0, 4);
  b[54] = 0;
  // Slot 3 holds skill 2, so the builder has to go from slot to skill id; using the slot number as
  // the id would find an empty record.
  hero_.skills[3] = 2;
  const std::vector<std::string> lines = Dump(3);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "AG: 0"), 0) << "an AG cost below 1 is not shown";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Fogo"), lines.end());
}

TEST_F(SkillTooltipTest, TheElfsBuffShowsItsEffectAndFixedCooldown) {
  Skill(26, "Cura", 0, 20, 0, 6);
  hero_.class_code = 2;
  hero_.energy = 60;
  hero_.skills[0] = 26;
  const std::vector<std::string> lines = Dump(0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Defesa +15"), lines.end()) << "energy / 6 + 5 without master points";
  // Skill() writes no cool-down into the record, so the 1.5 seconds come from the tooltip code's
  // fixed value for this skill.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CD: 1.5 s"), lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Dano: 0 ~ 0"), 0) << "the buffs show no damage line";
}

TEST_F(SkillTooltipTest, TheSkillNoteSwitchLeavesOutOnlyItsOwnNote) {
  text::SetGlobalText(2047, "Nota da habilidade");
  text::SetGlobalText(2048, "Nota do golpe");
  Skill(44, "Investida", 30, 10, 5, 3);
  Skill(67, "Golpe duplo", 30, 10, 5, 3);
  hero_.skills[0] = 44;
  hero_.skills[1] = 67;
  const auto has = [](const std::vector<std::string>& lines, const char* text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  };
  client::ClientCustomData& custom = client::GetClientCustomData();
  EXPECT_TRUE(has(Dump(0), "Nota da habilidade"));
  custom.SetSkillNoteOff(true);
  // Both dumps are taken while the note is switched off, and the switch is set back before the
  // checks, so the shared setting does not carry over into later tests.
  const std::vector<std::string> off = Dump(0);
  const std::vector<std::string> otherNote = Dump(1);
  custom.SetSkillNoteOff(false);
  EXPECT_FALSE(has(off, "Nota da habilidade")) << "the switch suppresses the note";
  EXPECT_NE(std::find(off.begin(), off.end(), "  Segure Shift para ver todos os detalhes  "), off.end());
  EXPECT_TRUE(has(otherNote, "Nota do golpe")) << "the other notes stay";
}

// The hand items' harmony bonus: the main weapon's magic and skill damage
// and the second weapon's skill damage, each only while the item's level
// reaches its harmony level; the damage line carries it.
TEST_F(SkillTooltipTest, TheHandItemsHarmonyAddsTheirMagicAndSkillDamage) {
  // An item type is its group times 512 plus its index: the staff is 5 * 512 + 0 = 2560 and the
  // sword is 1.
  constexpr int kStaff = 5 * 512 + 0, kSword = 0 * 512 + 1;
  // The sample file is written with this same mask, so it has to be set before LoadBytes can read
  // the table.
  client::SetXorMask3(test::TestXorMask3());
  world::JewelHarmonyInfo table;
  ASSERT_TRUE(table.LoadBytes(test::WriteHarmonyOptionFile(test::SampleHarmonyOptions(), test::TestXorMask3())));
  world::SetLoadedJewelHarmonyInfo(&table);
  // SetUp's fake gives 0; this test needs the client's own calculation, which reads the hero's
  // equipment and the loaded table.
  GetSkillTooltipSources().harmonyBonus = savedSources_.harmonyBonus;
  const auto hand = [](int type, int level, int option, int harmonyLevel) {
    assets::ITEM i;
    i.Type = static_cast<int16_t>(type);
    // The item level sits above the three lowest bits, so level 4 is stored as 32.
    i.Level = level << 3;
    i.HarmonyOption = static_cast<uint16_t>(option);
    i.HarmonyLevel = static_cast<uint16_t>(harmonyLevel);
    return i;
  };
  // The sample table's value of option o at level l is (o + 1) × (l + 1).
  const struct {
    const char* why;
    assets::ITEM main, second;
    // Worked from the sample formula: option 1 at level 2 gives 2 × 3 = 6, option 4 at level 1
    // gives 5 × 2 = 10, option 7 at level 3 gives 8 × 4 = 32, and both hands give 6 + 32 = 38. An
    // equal level is enough, as the level 3 sword with harmony level 3 shows. What an option means
    // depends on the item: option 1 is magic damage on the staff but minimum damage on the sword.
    int bonus;
  } cases[] = {
      {"a staff's magic damage", hand(kStaff, 4, 1, 2), {}, 6},
      {"a staff's skill damage", hand(kStaff, 4, 4, 1), {}, 10},
      {"the second weapon's skill damage", {}, hand(kSword, 3, 7, 3), 32},
      {"the second weapon's minimum damage is not the skill's", {}, hand(kSword, 3, 1, 0), 0},
      {"a harmony level above the item's counts nothing", hand(kStaff, 4, 1, 5), {}, 0},
      {"both hands", hand(kStaff, 4, 1, 2), hand(kSword, 3, 7, 3), 38},
  };
  for (const auto& c : cases) {
    hero_.equipment[0] = c.main;
    hero_.equipment[1] = c.second;
    EXPECT_EQ(GetSkillTooltipSources().harmonyBonus(), c.bonus) << c.why;
  }
  Skill(1, "Golpe", 18, 3, 2, 6);
  hero_.skills[0] = 1;
  hero_.equipment[0] = hand(kStaff, 4, 1, 2);
  hero_.equipment[1] = {};
  // The bonus of 6 is added to both ends after the upper one is worked out: 18 + 6 = 24 and 27 + 6
  // = 33. Adding it to the base first would give 24 ~ 36.
  EXPECT_EQ(Dump(0)[3], "Dano: 24 ~ 33");
  // The global pointer refers to the local table, so it has to be cleared before the test ends;
  // the last check shows that the tooltip copes with having none.
  world::SetLoadedJewelHarmonyInfo(nullptr);
  EXPECT_EQ(Dump(0)[3], "Dano: 18 ~ 27") << "no table, no bonus";
}

TEST_F(SkillTooltipTest, AnEmptySlotShowsNothing) {
  EXPECT_EQ(Dump(5), std::vector<std::string>{});
  EXPECT_FALSE(RenderSkillTooltip(100, 300, 5, 0));
  EXPECT_TRUE(DrawnTexts().empty());
}

TEST_F(SkillTooltipTest, ShiftShowsOnlyTheDetail) {
  Skill(1, "Golpe", 18, 3, 2, 6);
  hero_.skills[0] = 1;
  shift_ = true;
  // True says that the hover was handled, even though neither the document nor the classic box
  // receives anything.
  EXPECT_TRUE(RenderSkillTooltip(100, 300, 0, 0));
  EXPECT_EQ(detail_, std::vector<int>{1});
  EXPECT_TRUE(offered_.empty());
  EXPECT_TRUE(DrawnTexts().empty());
}

TEST_F(SkillTooltipTest, TheDocumentTakesTheLinesOrTheClassicBoxDrawsThem) {
  Skill(1, "Golpe", 18, 3, 2, 6);
  hero_.skills[0] = 1;
  documentTakes_ = true;
  EXPECT_TRUE(RenderSkillTooltip(100, 300, 0, 0));
  ASSERT_EQ(offered_.size(), 1u);
  EXPECT_EQ(offered_[0].skill, 1);
  // The ten lines are those listed in full in the spell test, blank ones included.
  EXPECT_EQ(offered_[0].lines, 10);
  EXPECT_EQ(offered_[0].mana, 3);
  EXPECT_EQ(offered_[0].stamina, 2);
  EXPECT_TRUE(DrawnTexts().empty()) << "with the document showing, the classic box is not drawn";

  documentTakes_ = false;
  EXPECT_TRUE(RenderSkillTooltip(100, 300, 0, 0));
  EXPECT_EQ(DrawnTexts().size(), 10u);
  // Without this the second render would bring the count to 20.
  DrawnTexts().clear();
  // The last argument is the placement. With 3 the document is skipped and the box draws straight
  // away, so the offers stay at the two made with placement 0.
  EXPECT_TRUE(RenderSkillTooltip(100, 300, 0, 3));
  EXPECT_EQ(offered_.size(), 2u) << "another placement is never offered";
  EXPECT_EQ(DrawnTexts().size(), 10u);
}

}  // namespace skill_tooltip_test
}  // namespace qx::game
