// The helper settings window over the window system: its controls show the
// record of the hero's class page, a save writes them back (the slider's
// value, the slots of the class, missing boxes as 0) and saves, the slider
// steps by ten, the ranges stay in 1..8, the skill pickers place the hero's
// skills and refuse a skill another slot holds, the item-name list refuses
// repeats and a thirteenth name, the check boxes exclude each other, and Esc
// closes the window with the sub-settings window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputState.h"
#include "assets/GameDataTables.h"
#include "net/SocialState.h"
#include "platform/VirtualKeys.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/hud/MacroMainWindow.h"
#include "ui/hud/MacroSubWindow.h"

namespace qx::ui::kittest {
namespace macro_main_window_test {

using hud::CNewUIMacroMain;
using hud::HelperMainSettings;
using hud::kMacroMainWindowId;
using hud::kMacroSubWindowId;

// Stands in for the settings store by keeping both records in memory. Its log keeps main writes,
// sub writes and saves in call order, so a test can compare the whole sequence and not just the
// final state.
class RecordingAccess final : public hud::IHelperSettingsAccess {
 public:
  HelperMainSettings ReadMain() override { return main; }
  void WriteMain(const HelperMainSettings& s) override {
    main = s;
    log.push_back("main " + std::to_string(s.potionThreshold));
  }
  // The potion threshold is one value shared by both records: reading the sub-settings takes it
  // from the main record, and writing them puts it back there. Whichever record is written last
  // therefore decides the threshold, which is what the slider test relies on.
  hud::HelperSubSettings ReadSub() override {
    hud::HelperSubSettings s = sub;
    s.potionThreshold = main.potionThreshold;
    return s;
  }
  void WriteSub(const hud::HelperSubSettings& s) override {
    sub = s;
    main.potionThreshold = s.potionThreshold;
    log.push_back("sub " + std::to_string(s.potionThreshold));
  }
  void Save() override { log.push_back("save"); }
  int HeroBaseClass() override { return heroClass; }
  bool IsVipAccount() override { return vip; }
  // Kept apart from the log, as "slot:name", so a change of follow target does not disturb the
  // tests that compare the saved sequence.
  void SetFollowTarget(int slot, const std::string& name) override {
    follow.push_back(std::to_string(slot) + ":" + name);
  }
  HelperMainSettings main;
  hud::HelperSubSettings sub;
  std::vector<std::string> log, follow;
  int heroClass = 0;
  bool vip = true;
};

// Skill ids 1..9 are attack skills (use type 0), 10..12 buffs (use type 1),
// 13 a skill neither picker takes (use type 3), 120 a dark-spirit command.
constexpr int kHeroSkills[] = {1, 10, 2, 3, 4, 11, 5, 6, 13, 7, 8, 9, 12, 120, 68};

// Runs the real window inside the shop test's window system, with a recording settings store, a
// small skill table and a known skill list for the hero. The skill table, the settings access, the
// party count and the texts are global, so TearDown has to put them back or later tests would see
// them.
class MacroMainWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    // The copy must be taken before the assign below, which overwrites the global table in place.
    keptSkills_ = assets::SkillAttributeTable();
    std::vector<assets::SKILL_ATTRIBUTE>& table = assets::SkillAttributeTable();
    // 200 zeroed entries make the highest id used here, 120, a valid index. Zero in byte 74 means
    // use type 0, so 120 and 68 look like attack skills by type, and the pickers must leave them
    // out on some other ground.
    table.assign(200, assets::SKILL_ATTRIBUTE{});
    for (int id : {10, 11, 12}) table[id].Bytes[74] = 1;
    table[13].Bytes[74] = 3;
    // A picker slot holds the position in this list, not the skill id: skill 10 is at position 1
    // and skill 4 at position 4.
    for (size_t i = 0; i < std::size(kHeroSkills); ++i) hero_.skills[i] = kHeroSkills[i];
    // The texts carry their own number, so an assertion on a box's text tells exactly which
    // message was shown.
    for (int id : {3565, 3566, 3567, 3568, 3569}) text::SetGlobalText(id, "text " + std::to_string(id));
    text::SetGlobalText(3570, "full %d");
    hud::SetHelperSettingsAccess(&access_);
    ASSERT_NE(Main(), nullptr);
    DiscardBoxes();
  }
  void TearDown() override {
    DiscardBoxes();
    // The global access points at a member of this fixture, so it is cleared before the fixture is
    // destroyed.
    hud::SetHelperSettingsAccess(nullptr);
    assets::SkillAttributeTable() = keptSkills_;
    network::g_nPartyCount = 0;
    text::ClearGlobalTexts();
    TearDownShopWindows();
  }
  static CNewUIMacroMain* Main() { return hud::GetMacroMain(); }
  // Hiding a window that is still visible first makes the call a real reopening, so a test can
  // change the record and open again to have it loaded.
  void Open() {
    if (System().IsVisible(kMacroMainWindowId)) System().Hide(kMacroMainWindowId);
    System().Show(kMacroMainWindowId);
    ASSERT_TRUE(System().IsVisible(kMacroMainWindowId));
  }
  static void ClickRel(int x, int y) { ClickAt(static_cast<float>(Main()->X() + x), static_cast<float>(Main()->Y() + y)); }
  // Aims at the middle of the button, so the button's tab must be the one shown. A failed
  // assertion here returns from this helper alone; the test goes on with its next line.
  static void ClickButton(int id) {
    const CNewUIButton* b = Main()->ButtonOnPage(id);
    ASSERT_NE(b, nullptr) << id;
    ClickAt(b->GetX() + b->GetWidth() / 2, b->GetY() + b->GetHeight() / 2);
  }
  static void ClickBox(int id) {
    const CCheckBox* box = Main()->CheckBoxOnPage(id);
    ASSERT_NE(box, nullptr) << id;
    ClickAt(static_cast<float>(box->GetPos().first + 7), static_cast<float>(box->GetPos().second + 7));
  }
  // The tabs are 83 units wide and start 12 units from the window's left edge, so tab 1 is clicked
  // at 12 + 83 + 40 = 135.
  static void ChooseTab(int tab) { ClickRel(12 + 83 * tab + 40, 95); }
  // The texts of the open boxes in their opening order, joined by "|" (closing them), "" when none is open.
  static std::string TakeBoxText() {
    std::string text;
    for (CNewUIMessageBoxBase* open : CNewUIMessageBoxMng::GetInstance().OpenBoxes()) {
      auto* box = dynamic_cast<CNewUICommonMessageBox*>(open);
      if (box == nullptr) continue;
      if (!text.empty()) text += "|";
      for (const MsgBoxTextLine& line : box->Lines()) text += line.text;
    }
    DiscardBoxes();
    return text;
  }
  RecordingAccess access_;
  std::vector<assets::SKILL_ATTRIBUTE> keptSkills_;
};

TEST_F(MacroMainWindowTest, TheControlsShowTheRecordOfTheClassPageAndASaveWritesThemBack) {
  access_.main.huntingRange = 5;
  access_.main.pickupRange = 3;
  access_.main.skills = {2, 3, 4, 10, 0, 99};  // 99: a skill the hero does not know
  access_.main.flags[hud::kFlagAutoPotion] = true;
  access_.main.flags[hud::kFlagSkill3Delay] = true;
  access_.main.flags[hud::kFlagCombo] = true;
  access_.main.flags[hud::kFlagPetCommand] = true;
  access_.main.petMode = 2;
  access_.main.returnDelay = 12;
  access_.main.skill2Delay = 7;
  access_.main.skill3Delay = 9;
  access_.main.itemNames[0] = "Joia";
  access_.main.itemNames[3] = "Asa";
  // What the class's page offers. The record stays the same for the three classes, so a difference
  // in what is shown or saved comes from the page alone.
  struct Case {
    int heroClass;
    bool thirdSkill, combo, petGroup;
  };
  for (const Case c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{4, false, false, true}}) {
    SCOPED_TRACE(c.heroClass);
    access_.heroClass = c.heroClass;
    // Saving from a page without a control zeroes that control's value in the record. Without this
    // copy, class 0's save would clear the combo flag and class 1 would then load it unchecked.
    const HelperMainSettings stored = access_.main;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Main()->ClassPage(), c.heroClass);
    EXPECT_EQ(Main()->HuntingRange(), 5);
    EXPECT_EQ(Main()->PickupRange(), 3);
    EXPECT_EQ(Main()->Picker().Slot(0), 2) << "skill 2 stands third in the hero's list";
    EXPECT_EQ(Main()->Picker().Slot(2), 4);
    // Skill 10 is second in the hero's list, hence position 1; the stored 0 in the next slot means
    // no skill and loads as -1.
    EXPECT_EQ(Main()->Picker().Slot(3), 1);
    EXPECT_EQ(Main()->Picker().Slot(4), -1);
    EXPECT_EQ(Main()->Picker().Slot(5), -1) << "an unknown skill loads empty";
    EXPECT_TRUE(Main()->IsCheckBoxChecked(hud::kFlagAutoPotion));
    EXPECT_EQ(Main()->IsCheckBoxChecked(hud::kFlagSkill3Delay), c.thirdSkill);
    EXPECT_EQ(Main()->IsCheckBoxChecked(hud::kFlagCombo), c.combo);
    EXPECT_EQ(Main()->GetInputNumber(0), 12);
    EXPECT_EQ(Main()->GetInputNumber(2), c.thirdSkill ? 9 : 0);
    EXPECT_EQ(Main()->OptionGroupOnPage(0) != nullptr, c.petGroup);
    if (c.petGroup) {
      EXPECT_EQ(Main()->OptionGroupOnPage(0)->GetIndex(), 2);
    }
    // Names are stored at 0 and 3, and the empty places between them are skipped on loading, so
    // the save below writes them to 0 and 1.
    EXPECT_EQ(Main()->ItemNames().GetTexts(), (std::vector<std::string>{"Joia", "Asa"}));

    Main()->SaveToController();
    EXPECT_EQ(access_.log.back(), "save");
    const HelperMainSettings& saved = access_.main;
    // The unknown skill 99 loaded as an empty slot, so it is saved as 0 and not carried through.
    EXPECT_EQ(saved.skills, (std::array<int, 6>{2, 3, 4, 10, 0, 0})) << "the third slot keeps its skill on every page";
    EXPECT_EQ(saved.flags[hud::kFlagSkill3Delay], c.thirdSkill) << "a box the page lacks saves as 0";
    EXPECT_EQ(saved.flags[hud::kFlagCombo], c.combo);
    EXPECT_EQ(saved.flags[hud::kFlagPetCommand], c.petGroup);
    EXPECT_EQ(saved.petMode, c.petGroup ? 2 : 0);
    EXPECT_EQ(saved.skill3Delay, c.thirdSkill ? 9 : 0);
    EXPECT_EQ(saved.itemNames[0], "Joia");
    EXPECT_EQ(saved.itemNames[1], "Asa") << "the list's order, gaps closed";
    EXPECT_EQ(saved.itemNames[3], "");
    access_.main = stored;
    access_.log.clear();
  }
}

TEST_F(MacroMainWindowTest, TheSliderStepsByTenAndItsEditIsTheLastSavedOnEveryTab) {
  access_.main.potionThreshold = 40;
  ASSERT_NO_FATAL_FAILURE(Open());
  System().Show(kMacroSubWindowId);
  hud::GetMacroSub()->SetPage(5);
  // A value of 8 is saved as a threshold of 80. It differs from the stored 40 and from the
  // slider's final 100, so the log shows which write came from where.
  hud::GetMacroSub()->PotionBar().SetValue(8);
  struct Step {
    int dx;  // from the track's left end (164 long)
    int value;
  };
  // Presses one unit inside the track, moves with the button held, then releases. The frame with
  // the button up comes first so that the next one counts as a new press, and the last lets the
  // release settle.
  const auto drag = [](int dx) {
    const float y = static_cast<float>(Main()->Y() + 296);
    MoveMouse(static_cast<float>(Main()->X() + 20 + 1), y);
    MouseFrame(false);
    MouseFrame(true);
    MoveMouse(static_cast<float>(Main()->X() + 20 + dx), y);
    MouseFrame(true);
    MouseFrame(false);
    MouseFrame(false);
  };
  // The expected values fit 10 + dx * 90 / 164 rounded to the nearest ten: 9 gives 14.9 and so 10,
  // while 10 gives 15.5 and so 20. Drags past either end stop at 10 and 100.
  for (const Step s : {Step{-30, 10}, Step{0, 10}, Step{9, 10}, Step{10, 20}, Step{80, 50}, Step{92, 60},
                       Step{164, 100}, Step{400, 100}}) {
    drag(s.dx);
    EXPECT_EQ(Main()->SliderValue(), s.value) << s.dx;
  }
  ClickButton(13);
  EXPECT_FALSE(System().IsVisible(kMacroMainWindowId));
  EXPECT_FALSE(System().IsVisible(kMacroSubWindowId));
  // The order matters because both writes set the same threshold: 80 from the sub-settings is
  // replaced by the slider's 100. Reversed, the user's last edit on the slider would be lost.
  EXPECT_EQ(access_.log, (std::vector<std::string>{"sub 80", "save", "main 100", "save"}))
      << "the sub-settings first, the slider's value last";
  EXPECT_EQ(access_.main.potionThreshold, 100);
  EXPECT_EQ(Main()->SliderValue(), -1) << "the save consumes the slider";

  // From another tab the slider's edit is still the last one sent.
  access_.log.clear();
  ASSERT_NO_FATAL_FAILURE(Open());
  // The slider belongs to the first tab, so it is dragged before the tab changes; 55 units give 10
  // + 30.2, which rounds to 40.
  drag(55);
  ASSERT_EQ(Main()->SliderValue(), 40);
  hud::GetMacroSub()->PotionBar().SetValue(3);
  ChooseTab(1);
  ASSERT_EQ(Main()->Tab(), 1);
  ClickButton(13);
  EXPECT_EQ(access_.log, (std::vector<std::string>{"sub 30", "save", "main 40", "save"}));
  EXPECT_EQ(access_.main.potionThreshold, 40);
}

TEST_F(MacroMainWindowTest, TheRangeButtonsStayWithinOneToEight) {
  access_.main.huntingRange = 7;
  access_.main.pickupRange = 2;
  ASSERT_NO_FATAL_FAILURE(Open());
  // One click reaches the upper limit from 7, and the other two must leave it at 8. The collecting
  // range below is tested the same way at the lower limit, from 2 down to 1.
  for (int i = 0; i < 3; ++i) ClickButton(0);
  EXPECT_EQ(Main()->HuntingRange(), 8);
  ChooseTab(1);
  for (int i = 0; i < 3; ++i) ClickButton(10);
  EXPECT_EQ(Main()->PickupRange(), 1);
  ClickButton(9);
  EXPECT_EQ(Main()->PickupRange(), 2);
  // Clicked while the collecting tab is shown, the reset still changes the hunting tab's values,
  // so it covers the whole window and not just the current tab.
  ClickButton(14);
  EXPECT_EQ(Main()->HuntingRange(), 6) << "the reset";
  EXPECT_EQ(Main()->PickupRange(), 8);
  EXPECT_TRUE(Main()->IsCheckBoxChecked(hud::kFlagPickAllItems));
  EXPECT_EQ(Main()->GetInputNumber(0), 10);
  EXPECT_TRUE(access_.log.empty()) << "nothing is saved by the reset";
}

TEST_F(MacroMainWindowTest, ThePickersPlaceTheHerosSkillsAndRefuseASkillAnotherSlotHolds) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<hud::HelperPickerEntry>& attack = Main()->Picker().List(hud::kPickerAttack);
  ASSERT_EQ(attack.size(), 9u) << "nine attack skills; the buffs, use type 3, the summon and the pet command are left out";
  const int x = Main()->X();
  // The entries start at 200 and then go alternately above and below it in steps of 38: 162, 238,
  // 124, 276. Eight fill a column, and the ninth starts a new one 32 units further left.
  const int rows[] = {200, 162, 238, 124, 276, 86, 314, 48};
  for (size_t n = 0; n < 8; ++n) {
    EXPECT_EQ(attack[n].x, x - 32) << n;
    EXPECT_EQ(attack[n].y, rows[n]) << n;
  }
  EXPECT_EQ(attack[8].x, x - 64);
  EXPECT_EQ(attack[8].y, 48);
  const std::vector<hud::HelperPickerEntry>& buffs = Main()->Picker().List(hud::kPickerBuff);
  ASSERT_EQ(buffs.size(), 3u);
  EXPECT_EQ(buffs[0].index, 1);

  // Slot 1 takes the attack picker's second entry by a click.
  const stMacroUIImage& box1 = *Main()->ImageOnPage(1);
  ClickAt(static_cast<float>(box1.x + 10), static_cast<float>(box1.y + 10));
  ASSERT_EQ(Main()->Picker().OpenSlot(), 1);
  ClickAt(static_cast<float>(attack[1].x + 10), static_cast<float>(attack[1].y + 10));
  EXPECT_EQ(Main()->Picker().Slot(1), attack[1].index);
  EXPECT_FALSE(Main()->Picker().AnyOpen());

  // Its own skill again changes nothing and shows nothing.
  Main()->Picker().PressSlot(1);
  Main()->AssignPickedSkill(attack[1].index);
  EXPECT_EQ(TakeBoxText(), "");
  // Slot 0 may not take it: the box, no change.
  Main()->Picker().PressSlot(0);
  Main()->AssignPickedSkill(attack[1].index);
  EXPECT_EQ(TakeBoxText(), "text 3569");
  EXPECT_EQ(Main()->Picker().Slot(0), -1);
  // A refusal closes the picker too, so the next press on a slot starts afresh.
  EXPECT_FALSE(Main()->Picker().AnyOpen());

  // A right click empties the slot.
  RightClickAt(static_cast<float>(box1.x + 10), static_cast<float>(box1.y + 10));
  EXPECT_EQ(Main()->Picker().Slot(1), -1);
}

TEST_F(MacroMainWindowTest, TheItemNameListRefusesRepeatsAndAThirteenthNameAndSavesTwentySevenCharacters) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ChooseTab(1);
  CUITextInputBox* input = Main()->InputOnPage(3);
  ASSERT_NE(input, nullptr);
  ClickButton(11);
  EXPECT_EQ(TakeBoxText(), "text 3567") << "an empty name";
  input->SetText("Espada");
  ClickButton(11);
  EXPECT_EQ(TakeBoxText(), "");
  input->SetText("Espada");
  ClickButton(11);
  EXPECT_EQ(TakeBoxText(), "text 3568") << "a name already listed";
  EXPECT_EQ(Main()->ItemNames().GetTexts().size(), 1u);
  const std::string longName(30, 'x');
  EXPECT_TRUE(Main()->ItemNames().AddText(longName));
  // Espada, the long name and these ten make twelve, which fills the list.
  for (int i = 2; i < 12; ++i) ASSERT_TRUE(Main()->ItemNames().AddText("n" + std::to_string(i)));
  input->SetText("treze");
  ClickButton(11);
  // The number comes from the "full %d" text. The second box has the same text as for a repeated
  // name, although "treze" is new, so that message follows any failed add here.
  EXPECT_EQ(TakeBoxText(), "full 12|text 3568") << "the full list's box, then the refusal";
  EXPECT_EQ(Main()->ItemNames().GetTexts().size(), 12u);
  Main()->SaveToController();
  // The list itself accepted 30 characters; the cut to 27 shows up in the saved record.
  EXPECT_EQ(access_.main.itemNames[1], std::string(27, 'x'));
}

TEST_F(MacroMainWindowTest, TheItemNameListSelectsByClickScrollsByWheelAndSaysWhyNothingIsDeleted) {
  for (int id : {3571, 3572}) text::SetGlobalText(id, "text " + std::to_string(id));
  ASSERT_NO_FATAL_FAILURE(Open());
  ChooseTab(1);
  CUIListBox& list = Main()->ItemNames();
  std::vector<int> told;
  list.SetSelectionCallback([&](int index) { told.push_back(index); });
  EXPECT_EQ(list.X(), Main()->X() + 204) << "the list sits where the window placed it";

  list.DeleteSelected();
  EXPECT_EQ(TakeBoxText(), "text 3571") << "an empty list";
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}) ASSERT_TRUE(list.AddText(name));
  list.DeleteSelected();
  EXPECT_EQ(TakeBoxText(), "text 3572") << "nothing selected";

  const int h = list.LineHeight();
  ASSERT_GT(h, 0);
  // Turns a line shown on screen, counted from 0, into a click at that line's middle, 7 units
  // below the list's top edge. After scrolling, the line and the index of its text differ.
  const auto clickLine = [&](int line) {
    ClickAt(static_cast<float>(list.X() + 20), static_cast<float>(list.Y() + line * h + 7 + h / 2));
  };
  clickLine(1);
  EXPECT_EQ(list.Selected(), 1);
  // Each wheel step over the box moves a tenth of the way: two steps past
  // seven hidden names show the second name first.
  MoveMouse(static_cast<float>(list.X() + 20), static_cast<float>(list.Y() + 20));
  // Twelve names with seven hidden leave five in view. Two steps make 0.2 of the way, and 0.2 * 7
  // = 1.4 puts the first visible name at index 1.
  for (int step = 0; step < 2; ++step) {
    client::WheelSteps = -1;
    Frame();
    EXPECT_EQ(client::WheelSteps, 0) << "the list takes the wheel";
  }
  EXPECT_EQ(list.FirstVisible(), 1);
  clickLine(0);
  EXPECT_EQ(list.Selected(), list.FirstVisible()) << "a click picks the text shown on the line";
  list.DeleteSelected();
  EXPECT_EQ(list.GetTexts().size(), 11u);
  EXPECT_EQ(list.Selected(), -1);
  EXPECT_EQ(told.back(), -1) << "the callback hears every change";

  // With two names, a click on the third line holds nothing to select.
  list.Clear();
  ASSERT_TRUE(list.AddText("x"));
  ASSERT_TRUE(list.AddText("y"));
  // Back to the top, so that line numbers and indices agree again for the clicks below.
  list.ScrollBar().SetPercent(0.0f);
  clickLine(2);
  EXPECT_EQ(list.Selected(), -1);
  clickLine(1);
  EXPECT_EQ(list.Selected(), 1);
  list.Clear();
  EXPECT_EQ(list.Selected(), 1) << "clearing keeps the index";
  // The kept index 1 points past the end of the emptied list, so the deletion has to look at
  // emptiness before the selection: the box is the empty list's, not the one for nothing selected.
  list.DeleteSelected();
  EXPECT_EQ(TakeBoxText(), "text 3571");
  EXPECT_EQ(list.GetText(0), nullptr);
}

TEST_F(MacroMainWindowTest, TheComboAndTheSkillOptionsExcludeEachOther) {
  access_.heroClass = 1;
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickBox(hud::kFlagCombo);
  // The box is a warning and does not undo the click: the combo stays checked with its slots
  // empty.
  EXPECT_EQ(TakeBoxText(), "text 3565") << "the combo needs three attack skills";
  EXPECT_TRUE(Main()->IsCheckBoxChecked(hud::kFlagCombo));
  ClickBox(hud::kFlagSkill2Delay);
  EXPECT_EQ(TakeBoxText(), "text 3566");
  EXPECT_FALSE(Main()->IsCheckBoxChecked(hud::kFlagCombo));
  EXPECT_TRUE(Main()->IsCheckBoxChecked(hud::kFlagSkill2Delay));
  ClickBox(hud::kFlagSkill2Condition);
  EXPECT_FALSE(Main()->IsCheckBoxChecked(hud::kFlagSkill2Delay)) << "delay and condition exclude each other";
  // Positions 2, 3 and 4 of the hero's list are the attack skills 2, 3 and 4, which meets the
  // combo's need.
  for (int slot = 0; slot < 3; ++slot) Main()->Picker().SetSlot(slot, slot + 2);
  ClickBox(hud::kFlagCombo);
  // No box was taken since the delay was clicked, so the empty text covers both the condition's
  // click and the combo's.
  EXPECT_EQ(TakeBoxText(), "");
  EXPECT_FALSE(Main()->IsCheckBoxChecked(hud::kFlagSkill2Condition));

  ChooseTab(1);
  ClickBox(hud::kFlagPickSelectedItems);
  ClickBox(hud::kFlagPickAllItems);
  EXPECT_TRUE(Main()->IsCheckBoxChecked(hud::kFlagPickAllItems));
  EXPECT_FALSE(Main()->IsCheckBoxChecked(hud::kFlagPickSelectedItems));
}

TEST_F(MacroMainWindowTest, AFreeAccountCannotClickTheNormalAttackAndTheFollowListKeepsItsChoice) {
  network::g_nPartyCount = 3;
  const char* names[] = {"Halvard", "Brisa", "Ylva"};
  for (int i = 0; i < 3; ++i) {
    network::g_PartyMembers[i] = {};
    std::snprintf(network::g_PartyMembers[i].name, sizeof network::g_PartyMembers[i].name, "%s", names[i]);
    // A viewport index of -1 marks a member out of view; the first two get 5 and 6.
    network::g_PartyMembers[i].viewportIndex = i == 2 ? -1 : 5 + i;
  }
  std::snprintf(hero_.name, sizeof hero_.name, "%s", "Halvard");
  for (const bool vip : {false, true}) {
    SCOPED_TRACE(vip);
    access_.vip = vip;
    ASSERT_NO_FATAL_FAILURE(Open());
    ChooseTab(2);
    ClickBox(hud::kFlagNormalAttack);
    EXPECT_EQ(Main()->IsCheckBoxChecked(hud::kFlagNormalAttack), vip);
  }
  ASSERT_EQ(Main()->Follow().ItemCount(), 1) << "the hero and the member out of view are left out";
  // The value of an entry is the member's place in the party, so 1 is Brisa.
  Main()->Follow().SelectValue(1);
  access_.follow.clear();
  // Brisa moves from place 1 to place 0, as when the member before her leaves. The choice has to
  // follow the name, since the old place is now empty.
  network::g_PartyMembers[0] = network::g_PartyMembers[1];
  network::g_PartyMembers[1] = {};
  network::g_nPartyCount = 1;
  Main()->RefreshFollowList();
  // The old target is released with -1 before the new place is set, both under the same name.
  EXPECT_EQ(access_.follow, (std::vector<std::string>{"-1:Brisa", "0:Brisa"})) << "the chosen member keeps the choice";
  EXPECT_EQ(Main()->Follow().SelectedValue(), 0);
  network::g_nPartyCount = 0;
  Main()->RefreshFollowList();
  EXPECT_EQ(Main()->Follow().ItemCount(), 0);
  EXPECT_EQ(Main()->Follow().SelectedValue(), -1);
}

// Escape closes what opened last: the sub-settings window over the helper
// window first, then the helper window.
TEST_F(MacroMainWindowTest, EscapeClosesTheSubSettingsWindowThenTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickButton(2);
  ASSERT_TRUE(System().IsVisible(kMacroSubWindowId));
  EXPECT_EQ(hud::GetMacroSub()->GetPage(), 1);
  // The frame with the key up ends the press, so the second call counts as a new one and closes
  // the next window.
  const auto escape = [this] {
    client::GetInputState().SetKey(client::platform::VK_ESCAPE, true);
    Frame();
    client::GetInputState().SetKey(client::platform::VK_ESCAPE, false);
    Frame();
  };
  escape();
  EXPECT_TRUE(System().IsVisible(kMacroMainWindowId));
  EXPECT_FALSE(System().IsVisible(kMacroSubWindowId));
  escape();
  EXPECT_FALSE(System().IsVisible(kMacroMainWindowId));
  // Closing by Escape writes nothing, unlike the save button, which closes both windows after
  // storing them.
  EXPECT_TRUE(access_.log.empty());
}

}  // namespace macro_main_window_test
}  // namespace qx::ui::kittest
