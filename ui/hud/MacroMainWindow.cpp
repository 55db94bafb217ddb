/*
 * Runs the helper's settings window, with its three tabs of controls, skill slots, name list and
 * slider. Create builds the controls for each class once and files them by class page; OnOpen
 * picks the hero's page and copies the stored settings into the controls. Edits stay in the
 * controls until the save or offline button writes them back through HelperSettingsAccess. Mouse
 * handling and drawing both walk the current class page and filter it by id ranges per tab, so the
 * ids tie creation, input, drawing and settings together and must be changed in step.
 */
#include "ui/hud/MacroMainWindow.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "assets/GameDataTables.h"
#include "audio/AudioService.h"
#include "net/SocialState.h"
#include "net/requests/HelperShopRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/hud/MacroSubWindow.h"
#include "ui/hud/SkillList.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterDrawPass.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::hud {

namespace {

// ---- Pictures ----
constexpr int kRangePlus = 31414, kRangeMinus = 31785, kOptionImage = 31786, kNumberFrame = 31787;
constexpr int kStringFrame = 31788, kButtonEmpty = 31334, kExitImage = 31378, kCheckImage = 31611;
constexpr int kSkillBoxLit = kSkillBox2, kRankDigits = 31538;
constexpr int kMsgBack = 31330, kBackLeft = 31363, kBackRight = 31364, kBackTop = 31362, kBackBottom = 31365;
constexpr int kTabOff = 31474, kTabOn = 31475, kHeaderPlate = 31476;
// The pick-up names: a box of five lines holding twelve names.
constexpr int kItemNameListWidth = 154, kItemNameListHeight = 78, kItemNameListLines = 5, kItemNameListCapacity = 12;
// These pictures belong to this window: Release deletes them, while the shared ones below stay
// loaded.
constexpr struct {
  int index;
  const char* file;
} kMacroPictures[] = {{kRangeMinus, "Interface\\MacroUI\\MacroUI_RangeMinus.tga"},
                      {kOptionImage, "Interface\\MacroUI\\MacroUI_OptionButton.tga"},
                      {kNumberFrame, "Interface\\MacroUI\\MacroUI_InputNumber.tga"},
                      {kStringFrame, "Interface\\MacroUI\\MacroUI_InputString.tga"}};
// The classic pictures the settings window shares with the option, guild and
// rank windows; loaded here too and left loaded for them.
constexpr struct {
  int index;
  const char* file;
} kSharedPictures[] = {{kCheckImage, "Interface\\newui_option_check.tga"},
                       {31474, "Interface\\newui_guild_tab01.tga"},
                       {31475, "Interface\\newui_guild_tab02.tga"},
                       {31476, "Interface\\newui_guild_tab03.tga"},
                       {31538, "Interface\\icon_Rank_1.tga"},
                       {31539, "Interface\\icon_Rank_2.tga"},
                       {31540, "Interface\\icon_Rank_3.tga"},
                       {31541, "Interface\\icon_Rank_4.tga"},
                       {31542, "Interface\\icon_Rank_5.tga"},
                       {31543, "Interface\\icon_Rank_6.tga"},
                       {31544, "Interface\\icon_Rank_7.tga"},
                       {31545, "Interface\\icon_Rank_8.tga"}};

// ---- Sounds and texts ----
constexpr int kMacroClickSound = 25;
constexpr int kMacroRightButton = 2;
constexpr int kComboNeedsSkillsText = 3565, kComboClearedText = 3566, kNoNameText = 3567, kNameRefusedText = 3568;
constexpr int kOfflineCommand = 86;
constexpr uint32_t kMacroBoxColour = 0xFFFFFFFF;

// ---- The pages of the class-specific controls ----
constexpr int kAll = kMacroAllPages;
// The classes with a third attack skill.
#define MACRO_THIRD_SKILL_PAGES 0, 1, 2, 3, 5, 6

// The slider's track (relative): x, y and width.
constexpr int kSliderX = 20, kSliderY = 294, kSliderWidth = 164;

// Packs red into the lowest byte and alpha into the highest: Rgb(255, 185, 1) gives 0xFF01B9FF.
constexpr uint32_t Rgb(int r, int g, int b, int a = 255) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(r);
}

// Set at the end of Create and cleared by Release, so it is null while the controls are still
// being built.
CNewUIMacroMain* g_macroMain = nullptr;

std::string Text(int id) { return text::GetGlobalText(id); }

void ShowText(int id) { CreateCommonMessageBox(Text(id), kMacroBoxColour); }

// Decimal digits at the start of the text; 0 for none.
int DecimalPrefix(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // The cap keeps a long run of digits from overflowing the int, as the next step reaches at
    // most 10,000,009. Reading stops at the first other character, so "12a3" gives 12.
    value = std::min(value * 10 + (c - '0'), 1'000'000);
  }
  return value;
}

std::string InputText(const CUITextInputBox& box) {
  char text[64] = {};
  box.GetText(text, sizeof text);
  return text;
}

bool Pressed() { return IsKeyPress(kKeyLeftButton); }
// Held also counts the steps after the first press, which the slider needs while it is dragged;
// Pressed starts an action once.
bool Held() { return IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton); }

void Rect(float r, float g, float b, float a, float x, float y, float w, float h) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  draw.ColorRect(x, y, w, h, 0, 0, true);
  // The plain rectangle turned texturing off; the pictures and texts after it need it back.
  draw.EnableAlphaTestWhite();
}

// The ids a tab draws and handles, by kind.
struct IdRange {
  // Both ends are included. {-1, -1} stands for no ids at all, since the registry's ids are
  // unsigned and start at 0.
  int from, to;
  bool Has(int id) const { return id >= from && id <= to; }
};

}  // namespace

CNewUIMacroMain::CNewUIMacroMain() = default;

CNewUIMacroMain::~CNewUIMacroMain() { Release(); }

bool CNewUIMacroMain::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMacroMainWindowId, this);
  // The position must be set before the controls are created, because they are given absolute
  // positions built from x_ and y_.
  x_ = x;
  y_ = y;
  for (const auto& picture : kMacroPictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, false);
  for (const auto& picture : kSharedPictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, false);
  imagesLoaded_ = true;
  CreateButtons();
  CreateCheckBoxes();
  CreateInputs();
  // The callback goes through g_macroMain, which is still null here, so a selection change during
  // creation does not reach the settings. Later a change passes the chosen party index and name on
  // and updates the follower at once.
  follow_.SetOnSelectionChanged([] {
    IHelperSettingsAccess& access = HelperSettingsAccess();
    CNewUIMacroMain* window = g_macroMain;
    if (window == nullptr) return;
    access.SetFollowTarget(window->follow_.SelectedValue(), window->follow_.SelectedText());
    access.UpdateFollow();
  });
  CreateTextsAndImages();
  CreateOptionGroup();
  // The list is created at the origin; PlaceFollowAndList moves it into the window, and does so
  // again after a rescale.
  itemNames_.Create(0, 0, kItemNameListWidth, kItemNameListHeight, kItemNameListLines, kItemNameListCapacity);
  PlaceFollowAndList();
  Show(false);
  g_macroMain = this;
  return true;
}

// Also runs from the destructor, so each part copes with having been released before: the picture
// flag and the manager pointer are cleared once handled, and clearing an empty registry does
// nothing.
void CNewUIMacroMain::Release() {
  if (imagesLoaded_) {
    for (const auto& picture : kMacroPictures) assets::DeleteBitmap(picture.index, false);
    imagesLoaded_ = false;
  }
  checks_.Clear();
  groups_.Clear();
  inputs_.Clear();
  buttons_.Clear();
  texts_.Clear();
  images_.Clear();
  picker_.ClearLists();
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // Another window published since then is left in place.
  if (g_macroMain == this) g_macroMain = nullptr;
}

// ---- Creation ----

void CNewUIMacroMain::CreateButtons() {
  // The two helpers create a picture button and a captioned button, with positions relative to the
  // window. The id is what RunButton switches on, so a renumbered button needs its case and the
  // tab ranges changed too.
  const auto single = [this](uint8_t id, int texture, int x, int y, int w, int h) -> CNewUIButton& {
    CNewUIButton& b = buttons_.Add(id, std::make_unique<CNewUIButton>());
    b.ChangeButtonImgState(true, texture, false, false, false, 0, 0, 0, 0);
    b.SetRect(static_cast<float>(x_ + x), static_cast<float>(y_ + y), static_cast<float>(w), static_cast<float>(h));
    return b;
  };
  const auto caption = [this](uint8_t id, int x, int y, int w, int h, const std::string& name) -> CNewUIButton& {
    CNewUIButton& b = buttons_.Add(id, std::make_unique<CNewUIButton>());
    b.ChangeButtonImgState(true, kButtonEmpty, true, false, false, 0, 0, 108, 29);
    b.SetRect(static_cast<float>(x_ + x), static_cast<float>(y_ + y), static_cast<float>(w), static_cast<float>(h));
    b.SetName(name);
    return b;
  };
  // Buttons 0 and 1 lie exactly under 9 and 10. They belong to different tabs, and the id ranges
  // keep just one pair active at a time.
  single(0, kRangePlus, 172, 137, 16, 15);
  single(1, kRangeMinus, 132, 137, 16, 15);
  // The second and third skill's settings buttons stand beside their
  // condition boxes, under the delay fields and their "seg": a full 20-unit
  // button there would cover the lower edge of both.
  caption(2, 292, 212, 72, 16, Text(3502));
  caption(3, 292, 262, 72, 16, Text(3502));
  caption(4, 112, 256, 72, 20, Text(3502));
  caption(5, 112, 256, 72, 20, Text(3502));
  caption(6, 112, 256, 72, 20, Text(3502));
  caption(7, 112, 322, 72, 20, Text(3502));
  caption(8, 112, 322, 72, 20, Text(3502));
  single(9, kRangePlus, 172, 137, 16, 15);
  single(10, kRangeMinus, 132, 137, 16, 15);
  caption(11, 302, 136, 62, 20, Text(3505));
  caption(12, 302, 247, 62, 20, Text(3506));
  caption(13, 294, 394, 74, 26, Text(3503));
  caption(14, 216, 394, 74, 26, Text(3504));
  single(15, kExitImage, 13, 392, 36, 29).SetToolTipText(Text(229), true);
  caption(16, 58, 394, 108, 26, "Helper Offline");
  for (uint8_t id : {0, 1, 2, 9, 10, 11, 12, 13, 14, 15, 16}) buttons_.Assign(kAll, id);
  // Buttons 4, 5 and 6 share one position, as do 7 and 8. Their page sets must stay disjoint, or
  // one class would get two buttons on the same spot.
  buttons_.AssignTo(3, MACRO_THIRD_SKILL_PAGES);
  buttons_.Assign(2, 4);
  buttons_.Assign(5, 5);
  buttons_.AssignTo(6, 0, 1, 3, 4, 6);
  buttons_.Assign(0, 7);
  buttons_.Assign(2, 8);
}

void CNewUIMacroMain::CreateCheckBoxes() {
  // The id of a box is also the index of its flag in the stored settings. Ids 0 to 12 show on the
  // hunting tab, 13 to 20 on the collecting tab and 21 and 22 on the last one, so moving a box to
  // another tab means changing its id or those ranges.
  constexpr struct {
    uint8_t id;
    int x, y, caption;
  } kBoxes[] = {{0, 20, 260, 3507},  {1, 20, 160, 3508},  {2, 20, 178, 3509},  {3, 242, 194, 3510},
                {4, 242, 210, 3511}, {5, 242, 244, 3510}, {6, 242, 260, 3511}, {7, 20, 326, 3512},
                {8, 206, 360, 3513}, {9, 20, 306, 3514},  {10, 20, 326, 3515}, {11, 20, 306, 3516},
                {12, 20, 306, 3517}, {13, 20, 160, 3518}, {14, 20, 178, 3519}, {15, 20, 196, 3520},
                {16, 20, 262, 3521}, {17, 100, 262, 3522}, {18, 20, 282, 3523}, {19, 100, 282, 3524},
                {20, 20, 302, 3525}, {21, 20, 142, 3591}, {22, 20, 160, 3592}, {25, 20, 262, 45}};
  for (const auto& row : kBoxes) {
    CCheckBox& box = checks_.Add(row.id, std::make_unique<CCheckBox>());
    box.Initialize();
    box.Create(kCheckImage, x_ + row.x, y_ + row.y, 15, 15, Text(row.caption));
  }
  for (uint8_t id : {0, 1, 2, 3, 4, 8, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25}) checks_.Assign(kAll, id);
  checks_.AssignTo(5, MACRO_THIRD_SKILL_PAGES);
  checks_.AssignTo(6, MACRO_THIRD_SKILL_PAGES);
  checks_.Assign(1, 7);
  // Boxes 9, 11 and 12 share one position and go to different classes, while 10 sits one row lower
  // so that class 2 can show it together with 11.
  checks_.Assign(4, 9);
  checks_.AssignTo(10, 0, 2);
  checks_.Assign(2, 11);
  checks_.Assign(5, 12);
}

void CNewUIMacroMain::CreateInputs() {
  // Fields 0 to 2 take up to three characters for a delay and field 3 takes an item name of up to
  // 16. A third delay field exists just for the classes with a third attack skill.
  constexpr struct {
    uint8_t id;
    int x, y, w, h, limit;
  } kInputs[] = {{0, 107, 197, 26, 14, 3}, {1, 305, 195, 24, 14, 3}, {2, 305, 245, 24, 14, 3}, {3, 209, 141, 86, 14, 16}};
  for (const auto& row : kInputs) {
    CUITextInputBox& box = inputs_.Add(row.id, std::make_unique<CUITextInputBox>());
    box.InitOnMainWindow(row.w, row.h, row.limit, 0);
    box.SetFont(client::UiFontNormal);
    box.SetTextColor(255, 0, 0, 0);
    box.SetBackColor(0, 0, 0, 0);
    box.SetText("");
    box.SetPosition(x_ + row.x, y_ + row.y);
    box.SetState(0);
  }
  inputs_.Assign(kAll, 0);
  inputs_.Assign(kAll, 1);
  inputs_.AssignTo(2, MACRO_THIRD_SKILL_PAGES);
  inputs_.Assign(kAll, 3);
}

void CNewUIMacroMain::CreateTextsAndImages() {
  const auto text = [this](uint8_t id, int x, int y, const std::string& value) {
    texts_.Add(id, std::make_unique<stMacroUIText>()).Set(x_ + x, y_ + y, value);
  };
  text(1, 20, 139, Text(3526));
  text(3, 38, 199, "voltar após");
  text(4, 136, 199, "seg");
  text(5, 242, 140, Text(3529));
  text(7, 242, 181, Text(3530));
  text(8, 332, 198, "seg");
  text(9, 242, 231, Text(3531));
  text(10, 332, 248, "seg");
  text(11, 20, 139, Text(3532));
  for (uint8_t id : {1, 3, 4, 5, 7, 8, 11}) texts_.Assign(kAll, id);
  texts_.AssignTo(9, MACRO_THIRD_SKILL_PAGES);
  texts_.AssignTo(10, MACRO_THIRD_SKILL_PAGES);

  const auto image = [this](uint8_t id, int texture, int x, int y, int w, int h) {
    images_.Add(id, std::make_unique<stMacroUIImage>()).Set(texture, x_ + x, y_ + y, w, h);
  };
  // Images 0 to 5 are the skill slots: the image id equals the slot number, which the mouse and
  // drawing code rely on when they look up a slot's box.
  image(0, kSkillBox, 204, 136, 32, 38);
  image(1, kSkillBox, 204, 180, 32, 38);
  image(2, kSkillBox, 204, 230, 32, 38);
  image(3, kSkillBox, 206, 314, 32, 38);
  image(4, kSkillBox, 244, 314, 32, 38);
  image(5, kSkillBox, 282, 314, 32, 38);
  image(6, kNumberFrame, 100, 196, 28, 15);
  image(7, kNumberFrame, 298, 194, 28, 15);
  image(8, kNumberFrame, 298, 244, 28, 15);
  image(9, kStringFrame, 204, 140, 94, 15);
  // The digits 1 to 8 are stacked on one spot twice, as ids 10 to 17 for the hunting range and 18
  // to 25 for the pick-up range. RenderElements draws the one that matches the tab's range.
  for (uint8_t digit = 0; digit < 8; ++digit) {
    image(static_cast<uint8_t>(10 + digit), kRankDigits + digit, 152, 135, 15, 19);
    image(static_cast<uint8_t>(18 + digit), kRankDigits + digit, 152, 135, 15, 19);
  }
  for (uint8_t id = 0; id <= 25; ++id)
    if (id != 2 && id != 8) images_.Assign(kAll, id);
  images_.AssignTo(2, MACRO_THIRD_SKILL_PAGES);
  images_.AssignTo(8, MACRO_THIRD_SKILL_PAGES);
}

void CNewUIMacroMain::CreateOptionGroup() {
  COptionButtonGroup& group = groups_.Add(0, std::make_unique<COptionButtonGroup>());
  group.Create(kOptionImage, x_ + 26, y_ + 324, 15, 15, 3, 0, 0);
  // Class page 4 alone has the three-way choice; on other pages the lookups find no group and
  // petMode is saved as 0.
  groups_.Assign(4, 0);
  PlaceOptionGroup();
}

void CNewUIMacroMain::PlaceOptionGroup() {
  COptionButtonGroup* group = groups_.Find(0);
  if (group == nullptr) return;
  group->SetPos(x_ + 26, y_ + 324);
  // The captions' vertical offsets are 16, 0 and 32, so the second option's caption stands
  // highest. The option index, not the height, is what is stored as petMode.
  group->SetOptionText(0, 0, 16, Text(3533));
  group->SetOptionText(1, 0, 0, Text(3534));
  group->SetOptionText(2, 0, 32, Text(3535));
}

void CNewUIMacroMain::PlaceFollowAndList() {
  itemNames_.SetPosition(x_ + 204, y_ + 164);
  follow_.SetPos(x_ + 206, y_ + 160);
}

// ---- Opening and closing ----

void CNewUIMacroMain::OpeningProcess() {
  RecordWindowStep(kMacroMainWindowId, true);
  OnOpen();
}

bool CNewUIMacroMain::ClosingProcess() {
  RecordWindowStep(kMacroMainWindowId, false);
  OnClose();
  return true;
}

void CNewUIMacroMain::OnOpen() {
  // The class page comes first, because the control accessors look elements up on it: loading
  // before this would fill the controls of the class shown last.
  classPage_ = HelperSettingsAccess().HeroBaseClass();
  tab_ = kMacroTabHunting;
  LoadFromController();
  picker_.BuildList(kPickerAttack, x_);
  picker_.BuildList(kPickerBuff, x_);
  RefreshFollowList();
  // The slots' captions label the slots; the skill a slot holds shows only
  // as its icon (and its name in the tooltip), so the log names the first.
  const int first = picker_.Slot(0);
  // A slot holds an index into the character's skill list, not a skill id, and -1 when empty;
  // hence the bounds check before the lookup.
  const int skill = first >= 0 && first < 150 && assets::CharacterAttr != nullptr ? assets::CharacterAttr->skills[first] : 0;
  const std::vector<assets::SKILL_ATTRIBUTE>& skills = assets::SkillAttributeTable();
  // The name is read up to 32 bytes at most, so one that fills its field without a terminator is
  // not read past its end.
  const std::string name = skill > 0 && static_cast<size_t>(skill) < skills.size()
                               ? std::string(skills[static_cast<size_t>(skill)].Name(),
                                             strnlen(skills[static_cast<size_t>(skill)].Name(), 32))
                               : std::string();
  if (skill > 0)
    ClientLogWrite("[HELPER] settings window opened for class %d, the first skill slot holds skill %d \"%s\"\r\n",
                   classPage_, skill, name.c_str());
  else
    ClientLogWrite("[HELPER] settings window opened for class %d, the first skill slot is empty\r\n", classPage_);
}

void CNewUIMacroMain::OnClose() {
  picker_.CloseAll();
  picker_.ClearLists();
}

void CNewUIMacroMain::Close() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  if (system == nullptr) return;
  system->Hide(kMacroMainWindowId);
  // The sub-settings window goes with this one, so it cannot stay open alone after a close from
  // here.
  if (system->IsVisible(kMacroSubWindowId)) system->Hide(kMacroSubWindowId);
}

bool CNewUIMacroMain::Vip() const { return HelperSettingsAccess().IsVipAccount(); }

// ---- The controls ----

bool CNewUIMacroMain::IsCheckBoxChecked(int id) const {
  // A box that the class page lacks reads as unchecked, so callers need not know which classes
  // have it.
  const CCheckBox* box = checks_.On(classPage_, static_cast<uint8_t>(id));
  return box != nullptr && box->IsChecked();
}

void CNewUIMacroMain::SetCheckBoxChecked(int id, bool checked) {
  if (CCheckBox* box = checks_.On(classPage_, static_cast<uint8_t>(id))) box->SetChecked(checked);
}

int CNewUIMacroMain::GetInputNumber(int id) const {
  const CUITextInputBox* box = inputs_.On(classPage_, static_cast<uint8_t>(id));
  // A missing field and one without leading digits both give 0; a class without the third skill
  // thus saves a third delay of 0.
  return box == nullptr ? 0 : DecimalPrefix(InputText(*box));
}

void CNewUIMacroMain::SetInputNumber(int id, int value) {
  if (CUITextInputBox* box = inputs_.On(classPage_, static_cast<uint8_t>(id)))
    box->SetText(std::to_string(value).c_str());
}

bool CNewUIMacroMain::IsMouseOverImage(int id) const {
  // False when the class page lacks the image, so a true result also means that On returns a valid
  // image for this id.
  const stMacroUIImage* image = images_.On(classPage_, static_cast<uint8_t>(id));
  return image != nullptr && CheckMouseIn(static_cast<float>(image->x), static_cast<float>(image->y),
                                          static_cast<float>(image->width), static_cast<float>(image->height));
}

// ---- The settings ----

void CNewUIMacroMain::LoadFromController() {
  const HelperMainSettings s = HelperSettingsAccess().ReadMain();
  // Eight digit pictures exist for each range, so a stored value outside 1 to 8 is pulled back
  // before it selects one.
  huntingRange_ = std::clamp(s.huntingRange, 1, 8);
  pickupRange_ = std::clamp(s.pickupRange, 1, 8);
  // The settings store skill ids while the picker works with skill list indexes. The first index
  // holding the id wins; id 0, or a skill the character no longer has, leaves the slot empty at
  // -1.
  for (int slot = 0; slot < HelperSkillPicker::kSlots; ++slot) {
    const int id = s.skills[static_cast<size_t>(slot)];
    int index = -1;
    if (id != 0 && assets::CharacterAttr != nullptr)
      for (int i = 0; i < 150 && index < 0; ++i)
        if (assets::CharacterAttr->skills[i] == id) index = i;
    picker_.SetSlot(slot, index);
  }
  // Flags whose box is not on this class page are passed over by SetCheckBoxChecked.
  for (int id = 0; id < kHelperSettingsFlags; ++id) SetCheckBoxChecked(id, s.flags[static_cast<size_t>(id)]);
  if (COptionButtonGroup* group = groups_.On(classPage_, 0)) group->SetIndex(s.petMode);
  SetInputNumber(0, s.returnDelay);
  SetInputNumber(1, s.skill2Delay);
  SetInputNumber(2, s.skill3Delay);
  itemNames_.Clear();
  for (const std::string& name : s.itemNames)
    if (!name.empty()) itemNames_.AddText(name);
}

void CNewUIMacroMain::SaveToController() {
  IHelperSettingsAccess& access = HelperSettingsAccess();
  // Starting from the stored block keeps the values this window does not edit, such as the potion
  // threshold when the slider was not moved.
  HelperMainSettings s = access.ReadMain();
  s.huntingRange = huntingRange_;
  s.pickupRange = pickupRange_;
  for (int slot = 0; slot < HelperSkillPicker::kSlots; ++slot) {
    const int index = picker_.Slot(slot);
    // The reverse of the mapping in LoadFromController: the index becomes the skill id again, and
    // an empty slot is stored as 0.
    s.skills[static_cast<size_t>(slot)] =
        index >= 0 && index < 150 && assets::CharacterAttr != nullptr ? assets::CharacterAttr->skills[index] : 0;
  }
  for (int id = 0; id < kHelperSettingsFlags; ++id) s.flags[static_cast<size_t>(id)] = IsCheckBoxChecked(id);
  const COptionButtonGroup* group = groups_.On(classPage_, 0);
  s.petMode = group != nullptr ? group->GetIndex() : 0;
  s.returnDelay = GetInputNumber(0);
  s.skill2Delay = GetInputNumber(1);
  s.skill3Delay = GetInputNumber(2);
  // The old names are cleared first, so a shorter list leaves no leftovers behind. Names are cut
  // to the stored length, and those beyond the array's size are dropped.
  for (std::string& name : s.itemNames) name.clear();
  const std::vector<std::string>& names = itemNames_.GetTexts();
  for (size_t i = 0; i < names.size() && i < s.itemNames.size(); ++i)
    s.itemNames[i] = names[i].substr(0, kHelperSettingsItemNameLength);
  // -1 means the slider was not touched. It goes back to -1 after saving, so the slider shows the
  // stored threshold again.
  if (sliderValue_ != -1) {
    s.potionThreshold = sliderValue_;
    sliderValue_ = -1;
  }
  // The block has to be written before Save is called, since Save gets no settings of its own.
  access.WriteMain(s);
  ClientLogWrite("[HELPER] settings window saves range %d and skill %d\r\n", s.huntingRange, s.skills[0]);
  access.Save();
}

void CNewUIMacroMain::ResetToDefaults() {
  // Just the controls change here; the stored settings keep their values until a save, so closing
  // the window instead discards the reset of these controls.
  for (int slot = 0; slot < HelperSkillPicker::kSlots; ++slot) picker_.SetSlot(slot, -1);
  pickupRange_ = 8;
  huntingRange_ = 6;
  for (int id = 0; id < kHelperSettingsFlags; ++id) SetCheckBoxChecked(id, id == 0 || id == 2 || id == 14);
  if (COptionButtonGroup* group = groups_.On(classPage_, 0)) group->SetIndex(0);
  SetInputNumber(0, 10);
  SetInputNumber(1, 0);
  SetInputNumber(2, 0);
  itemNames_.Clear();
}

void CNewUIMacroMain::RefreshFollowList() {
  IHelperSettingsAccess& access = HelperSettingsAccess();
  // The name is taken before Clear drops the selection. A party member is found again by name
  // because the index can change: one followed at index 2 who is now at index 1 gets target 1.
  const std::string remembered = follow_.SelectedText().substr(0, 10);
  follow_.Clear();
  // The target is set to no index but keeps its name, and gets an index again below if that member
  // is still in the party list and in view.
  access.SetFollowTarget(-1, remembered);
  const std::string hero = assets::CharacterAttr != nullptr ? std::string(assets::CharacterAttr->name) : std::string();
  // The count is limited to the size of the member array, so the loop cannot run past its end.
  const int count = std::clamp(network::g_nPartyCount, 0, network::kMaxPartyMembers);
  for (int i = 0; i < count; ++i) {
    const network::PartyMemberEntry& member = network::g_PartyMembers[static_cast<size_t>(i)];
    const std::string name(member.name, strnlen(member.name, sizeof member.name));
    // The hero cannot follow himself, and members with a viewport index of -1 or -2 are left out
    // of the list. The value added for the others is the party index, so it may skip numbers.
    if (name == hero || member.viewportIndex == -1 || member.viewportIndex == -2) continue;
    follow_.AddItem(i, name);
    if (!remembered.empty() && remembered == name) {
      follow_.SelectValue(i);
      access.SetFollowTarget(i, name);
    }
  }
}

// ---- Mouse ----

bool CNewUIMacroMain::UpdateMouseEvent() {
  // The press tracker is updated before the zones are tested, since a click is judged from both
  // its press and its release. The parts then run in order: frame, controls, input fields and
  // picker, and a false result means the window took the mouse.
  press_.Update();
  if (UpdateFrameMouse()) return false;
  if (UpdateControlMouse()) {
    // Using another control closes an open skill list.
    picker_.CloseAll();
  } else {
    UpdateInputFocus();
    if (!UpdatePickerMouse()) return false;
  }
  // The mouse is also kept from what lies behind when it is over an empty part of the window.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kMacroMainWidth, kMacroMainHeight);
}

bool CNewUIMacroMain::UpdateFrameMouse() {
  // A click is a release over the zone its press began in.
  const auto in = [this](int x, int y, int w, int h) {
    return press_.ReleasedIn(static_cast<float>(x_ + x), static_cast<float>(y_ + y), static_cast<float>(w),
                             static_cast<float>(h));
  };
  // While the slider is dragged the rest of the window is skipped, and the pointer may leave the
  // track without ending the drag.
  if (sliderDragging_) {
    if (Held()) {
      // The position is clamped to the track and rounded to one of ten steps from 10 to 100. With
      // the pointer 102 units into the window, t is 82 / 164 = 0.5, n becomes 5 and the value 60.
      const float t = std::clamp((client::PointerX - static_cast<float>(x_ + kSliderX)) / kSliderWidth, 0.0f, 1.0f);
      const int n = static_cast<int>(9.0f * t + 0.5f);
      sliderValue_ = (n + 1) * 10;
    } else {
      sliderDragging_ = false;
    }
    return true;
  }
  if (in(272, 51, 92, 24)) {
    IHelperSettingsAccess& access = HelperSettingsAccess();
    // The request carries 1 to stop and 0 to start. Nothing is switched here: the status line
    // keeps asking IsRunning. The click counts and sounds even when the helper cannot start.
    if (access.IsRunning())
      network::SendRequestHelperToggle(1);
    else if (access.CanStart())
      network::SendRequestHelperToggle(0);
    audio::PlaySoundEffect(kMacroClickSound);
    return true;
  }
  for (int i = 0; i < 3; ++i) {
    // The tabs lie side by side, 83 wide, so the second covers 95 to 178. A click on the current
    // tab is taken without a sound or a change.
    if (!in(12 + 83 * i, 84, 83, 22)) continue;
    if (i != tab_) {
      tab_ = i;
      picker_.CloseAll();
      audio::PlaySoundEffect(kMacroClickSound);
    }
    return true;
  }
  // The drag begins with the press, not the release, and its zone is larger than the track (172x14
  // around 164x5), so the thin bar and its handle are easier to catch.
  if (tab_ == kMacroTabHunting && Pressed() &&
      CheckMouseIn(static_cast<float>(x_ + 16), static_cast<float>(y_ + 290), 172, 14)) {
    sliderDragging_ = true;
    return true;
  }
  return false;
}

bool CNewUIMacroMain::UpdateControlMouse() {
  if (press_.ReleasedIn(static_cast<float>(x_ + 359), static_cast<float>(y_ + 7), 13, 12)) {
    Close();
    return true;
  }
  // These ranges decide which controls can be clicked on the tab and go along with the ones in
  // RenderElements. If they drift apart, a hidden control would react or a visible one stay dead.
  IdRange boxes{0, 12}, buttonsLow{0, 8};
  if (tab_ == kMacroTabHunting) {
    for (auto& [id, group] : groups_.PageOf(classPage_))
      if (group->UpdateMouseEvent()) return true;
  } else if (tab_ == kMacroTabCollecting) {
    boxes = {13, 20};
    buttonsLow = {9, 12};
  } else {
    boxes = {21, 23};
    buttonsLow = {-1, -1};
  }
  for (auto& [id, box] : checks_.PageOf(classPage_)) {
    // This one box sits outside the tab's range and is offered on the last tab to VIP accounts
    // only; the drawing code uses the same condition.
    const bool vipBox = id == kFlagNormalAttack && tab_ == kMacroTabOther && Vip();
    if (!boxes.Has(id) && !vipBox) continue;
    if (!box->UpdateMouseEvent()) continue;
    // Called once the box has handled the click, so the exclusions work on its new state.
    ApplyExclusions(id);
    return true;
  }
  for (auto& [id, button] : buttons_.PageOf(classPage_)) {
    // Buttons 13 to 16, the bottom row, work on each tab.
    if (!buttonsLow.Has(id) && !(id >= 13 && id <= 16)) continue;
    if (button->UpdateMouseEvent()) return RunButton(id);
  }
  return false;
}

void CNewUIMacroMain::ApplyExclusions(int id) {
  if (tab_ == kMacroTabCollecting) {
    // The two pick-up choices exclude each other: a click on one clears the other. Both can still
    // be off.
    if (id == kFlagPickAllItems) SetCheckBoxChecked(kFlagPickSelectedItems, false);
    if (id == kFlagPickSelectedItems) SetCheckBoxChecked(kFlagPickAllItems, false);
    return;
  }
  if (tab_ != kMacroTabHunting) return;
  if (id == kFlagCombo) {
    // Unticking the combo changes nothing else; ticking it needs the first three slots filled and
    // then clears the delay and condition boxes 3 to 6.
    if (!IsCheckBoxChecked(kFlagCombo)) return;
    if (picker_.Slot(0) < 0 || picker_.Slot(1) < 0 || picker_.Slot(2) < 0) {
      ShowText(kComboNeedsSkillsText);
      return;
    }
    for (int other : {3, 4, 5, 6}) SetCheckBoxChecked(other, false);
    return;
  }
  // Boxes 3 and 4 form one pair and 5 and 6 the other. An odd id clears the next box and an even
  // id the one before: 3 clears 4, and 6 clears 5.
  if (id < 3 || id > 6) return;
  // A click on a delay or condition box while the combo is on ends the combo, tells the player and
  // leaves the partner box alone.
  if (IsCheckBoxChecked(kFlagCombo)) {
    SetCheckBoxChecked(kFlagCombo, false);
    ShowText(kComboClearedText);
    return;
  }
  // Delay and condition exclude each other per skill.
  SetCheckBoxChecked(id % 2 == 1 ? id + 1 : id - 1, false);
}

bool CNewUIMacroMain::RunButton(int id) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  switch (id) {
    case 0:
    case 1:
      // The range stops at 1 and 8, and the ring is shown again even when the value did not move.
      huntingRange_ = std::clamp(huntingRange_ + (id == 0 ? 1 : -1), 1, 8);
      world::ShowHelperRangeRing(0, huntingRange_);
      break;
    case 9:
    case 10:
      pickupRange_ = std::clamp(pickupRange_ + (id == 9 ? 1 : -1), 1, 8);
      world::ShowHelperRangeRing(1, pickupRange_);
      break;
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: {
      // Indexed by the button id, with two unused entries for ids 0 and 1. The last two are
      // crossed: button 7 opens page 7 and button 8 opens page 6.
      constexpr int kSubPageOf[] = {0, 0, 1, 2, 3, 4, 5, 7, 6};
      const int page = kSubPageOf[id];
      CNewUIMacroSub* sub = GetMacroSub();
      if (system != nullptr && sub != nullptr) {
        // A second click on the same settings button closes the sub-window, while a button for
        // another page keeps it open and switches it. The comparison must come before SetPage,
        // which would make the pages equal.
        if (sub->GetPage() == page)
          system->Toggle(kMacroSubWindowId);
        else
          system->Show(kMacroSubWindowId);
        sub->SetPage(page);
      }
      break;
    }
    case 11:
      AddItemName();
      break;
    case 12:
      itemNames_.DeleteSelected();
      break;
    case 13:
      // The sub-settings window's bar and this window's slider both hold the
      // potion threshold: the sub-settings go first on every tab, so the
      // last block sent carries the slider's edit.
      if (CNewUIMacroSub* sub = GetMacroSub()) sub->Apply();
      // Saving comes before closing, so the values are read while the controls still hold the
      // window's state: OnClose clears the picker's lists.
      SaveToController();
      Close();
      break;
    case 14:
      ResetToDefaults();
      // The page that the sub-settings window is on is reset along with this window's controls.
      if (CNewUIMacroSub* sub = GetMacroSub()) sub->ResetPage();
      break;
    case 15:
      Close();
      break;
    case 16:
      if (CNewUIMacroSub* sub = GetMacroSub()) sub->Apply();
      // The settings are stored before the offline command runs, so it is issued after the edits
      // on screen have been handed over.
      SaveToController();
      HelperSettingsAccess().RunCommand(kOfflineCommand);
      Close();
      break;
    default:
      // An id without a case does not count as a handled click.
      return false;
  }
  return true;
}

void CNewUIMacroMain::AddItemName() {
  CUITextInputBox* input = inputs_.On(classPage_, 3);
  if (input == nullptr) return;
  const std::string name = InputText(*input);
  if (name.empty()) {
    ShowText(kNoNameText);
    return;
  }
  // The name has been copied by now, so the field can be emptied; it is emptied even when the list
  // then refuses the name.
  input->SetText("");
  if (!itemNames_.AddText(name)) ShowText(kNameRefusedText);
}

void CNewUIMacroMain::UpdateInputFocus() {
  const IdRange ids = tab_ == kMacroTabHunting ? IdRange{0, 2} : tab_ == kMacroTabCollecting ? IdRange{3, 3} : IdRange{-1, -1};
  for (auto& [id, box] : inputs_.PageOf(classPage_)) {
    if (!ids.Has(id)) continue;
    // A press outside a field that has the focus hands the focus back to the main window, so
    // typing no longer goes into the field.
    if (Pressed() && !CheckMouseIn(static_cast<float>(box->GetX()), static_cast<float>(box->GetY()),
                                   static_cast<float>(box->GetWidth()), static_cast<float>(box->GetHeight())) &&
        box->HaveFocus())
      client::platform::FocusMainWindow();
    box->DoMouseAction();
  }
  if (tab_ == kMacroTabCollecting) itemNames_.Update();
  // The follow list reacts under the same condition as it is drawn: last tab and VIP account.
  if (tab_ == kMacroTabOther && Vip()) follow_.UpdateMouseEvent();
}

bool CNewUIMacroMain::UpdatePickerMouse() {
  if (tab_ == kMacroTabHunting) {
    for (int s = 0; s < HelperSkillPicker::kSlots; ++s) {
      if (!IsMouseOverImage(s)) continue;
      if (Pressed()) picker_.PressSlot(s);
      // A right click empties the slot; a left press is passed to the picker.
      if (IsKeyPress(kMacroRightButton)) picker_.SetSlot(s, -1);
      break;
    }
    // The tooltip is decided anew on each step: switched off here and on again if the mouse is
    // over a slot.
    picker_.tooltipShown = false;
    for (int s = 0; s < HelperSkillPicker::kSlots; ++s) {
      if (!IsMouseOverImage(s)) continue;
      // The pointer is valid here, because IsMouseOverImage is false for a slot the class page
      // lacks.
      const stMacroUIImage& box = *images_.On(classPage_, static_cast<uint8_t>(s));
      picker_.tooltipShown = true;
      picker_.tooltipSkill = picker_.Slot(s);
      picker_.tooltipX = box.x;
      picker_.tooltipY = box.y;
      break;
    }
  }
  if (!picker_.AnyOpen()) return true;
  for (const HelperPickerEntry& entry : picker_.OpenList()) {
    const int id = assets::CharacterAttr != nullptr ? assets::CharacterAttr->skills[entry.index] : 0;
    // Hidden pet commands are skipped here and in RenderPicker alike, so an entry that is not
    // drawn cannot be picked.
    if (IsHiddenPetCommand(id)) continue;
    if (!CheckMouseIn(static_cast<float>(entry.x), static_cast<float>(entry.y), kPickerBoxWidth, kPickerBoxHeight)) {
      // While a list is open its entries decide the tooltip: an entry not under the mouse turns
      // off the one a slot may have set.
      picker_.tooltipShown = false;
      continue;
    }
    picker_.tooltipShown = true;
    picker_.tooltipSkill = entry.index;
    picker_.tooltipX = entry.x;
    picker_.tooltipY = entry.y;
    if (press_.ReleasedIn(static_cast<float>(entry.x), static_cast<float>(entry.y), kPickerBoxWidth, kPickerBoxHeight))
      picker_.AssignPickedSkill(entry.index);
    // Leaves the loop at once, so it does not go on over a list that the pick may have changed,
    // and reports the mouse as taken even without a click. This covers entries that reach beyond
    // the window.
    return false;
  }
  return true;
}

bool CNewUIMacroMain::UpdateKeyEvent() {
  // True lets the key go on to others; only Escape on a visible window is taken.
  if (!IsVisible() || !IsKeyPress(client::platform::VK_ESCAPE)) return true;
  Close();
  audio::PlaySoundEffect(kMacroClickSound);
  return false;
}

// ---- Drawing ----

void CNewUIMacroMain::RenderSectionHeader(int x, int y, int w, const std::string& caption) const {
  RenderImageScaled(kHeaderPlate, static_cast<float>(x_ + x), static_cast<float>(y_ + y), static_cast<float>(w), 25, 0,
                    0, 63, 25);
  RenderTextWithColors(caption.c_str(), x_ + x, y_ + y + 6, w, 0, Rgb(255, 185, 1), 0, 3);
}

void CNewUIMacroMain::RenderSectionBox(int x, int y, int w, int h) const {
  const float fx = static_cast<float>(x_ + x), fy = static_cast<float>(y_ + y);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The fill is inset by one unit, the four border lines go around it, and a dark line inside the
  // top and left edges gives the box its depth.
  Rect(8, 8, 8, 170, fx + 1, fy + 1, fw - 2, fh - 2);
  Rect(110, 95, 60, 255, fx, fy, fw, 1);
  Rect(110, 95, 60, 255, fx, fy + fh - 1, fw, 1);
  Rect(110, 95, 60, 255, fx, fy, 1, fh);
  Rect(110, 95, 60, 255, fx + fw - 1, fy, 1, fh);
  Rect(0, 0, 0, 200, fx + 1, fy + 1, fw - 2, 1);
  Rect(0, 0, 0, 200, fx + 1, fy + 1, 1, fh - 2);
}

void CNewUIMacroMain::RenderHpSlider() const {
  // The dragged value is shown until it is saved, otherwise the stored one. The clamp keeps the
  // fill and the handle on the track when the stored value is outside 10 to 100.
  const int value = std::clamp(sliderValue_ != -1 ? sliderValue_ : HelperSettingsAccess().ReadMain().potionThreshold, 10, 100);
  RenderTextWithColors("quando o HP ficar abaixo de", x_ + 20, y_ + 279, 0, 0, Rgb(160, 160, 160), 0, 1);
  KitText().SetFont(kKitFontBold);
  char percent[8];
  std::snprintf(percent, sizeof percent, "%d%%", value);
  RenderTextWithColors(percent, x_ + 144, y_ + 279, 40, 0, Rgb(255, 185, 1), 0, 4);
  KitText().SetFont(kKitFontNormal);
  const float x = static_cast<float>(x_ + kSliderX), y = static_cast<float>(y_ + kSliderY);
  // The multiplication comes before the whole-number division, as value / 90 first would give 0
  // for most values. A value of 55 fills 45 * 164 / 90 = 82 units, and 100 fills the full 164.
  const float t = static_cast<float>((value - 10) * kSliderWidth / 90);
  Rect(25, 22, 18, 255, x, y, kSliderWidth, 5);
  Rect(220, 150, 40, 255, x, y, t, 5);
  // The handle is 7 wide and starts 3 units left of the fill's end, which centres it there.
  Rect(240, 220, 150, 255, static_cast<float>(x_ + 17) + t, static_cast<float>(y_ + 291), 7, 11);
}

void CNewUIMacroMain::RenderFrame() {
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  // When the panel frame is not drawn, the classic pieces take over: the corners keep their size
  // and the middles are stretched, 48 + 284 + 48 across the top and 30 + 320 + 30 across the
  // bottom, both 380.
  if (!RenderPanelFrame(x, y, kMacroMainWidth, kMacroMainHeight)) {
    RenderImageScaled(kMsgBack, x, y, 380, 429, 0, 0, 225, 429);
    RenderImageScaled(kBackLeft, x, y + 64, 21, 320, 0, 0, 21, 320);
    RenderImageScaled(kBackRight, x + 359, y + 64, 21, 320, 0, 0, 21, 320);
    RenderImageOffset(kBackTop, x, y, 48, 64, 0, 0);
    RenderImageScaled(kBackTop, x + 48, y, 284, 64, 48, 0, 94, 64);
    RenderImageOffset(kBackTop, x + 332, y, 48, 64, 142, 0);
    RenderImageOffset(kBackBottom, x, y + 384, 30, 45, 0, 0);
    RenderImageScaled(kBackBottom, x + 30, y + 384, 320, 45, 30, 0, 130, 45);
    RenderImageOffset(kBackBottom, x + 350, y + 384, 30, 45, 160, 0);
  }
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  RenderTextWithColors("QX Helper", x_, y_ + GetPanelContentOffsetX(), kMacroMainWidth, 21, Rgb(255, 210, 120), 0, 3);
  text.SetFont(kKitFontNormal);
  const int heroClass = world::Hero != nullptr ? world::Hero->Class : 0;
  char subtitle[256];
  std::snprintf(subtitle, sizeof subtitle, "%s  |  configure e clique na rodinha do mouse para ligar / desligar",
                world::CCharacterManager::GetClassName(heroClass).c_str());
  RenderTextWithColors(subtitle, x_, y_ + GetPanelContentOffsetY(), kMacroMainWidth, 21, Rgb(160, 160, 160), 0, 3);

  // The status line with the on/off button.
  const bool running = HelperSettingsAccess().IsRunning();
  RenderSectionBox(12, 48, 356, 30);
  if (running)
    Rect(70, 200, 70, 255, x + 22, y + 58, 10, 10);
  else
    Rect(210, 60, 50, 255, x + 22, y + 58, 10, 10);
  KitDraw().SetColor(1, 1, 1, 1);
  text.SetFont(kKitFontBold);
  RenderTextWithColors(running ? "Ligado" : "Desligado", x_ + 40, y_ + 57, 0, 0,
                       running ? Rgb(150, 230, 120) : Rgb(255, 110, 90), 0, 1);
  text.SetFont(kKitFontNormal);
  RenderTextWithColors(running ? "caçando sozinho" : "pronto para ligar", x_ + 110, y_ + 58, 0, 0, Rgb(160, 160, 160), 0,
                       1);
  // Under the mouse the button uses the picture row 29 texels lower. The zone must match the click
  // zone in UpdateFrameMouse.
  const float v = CheckMouseIn(x + 272, y + 51, 92, 24) ? 29.0f : 0.0f;
  // Drawn in three parts so that stretching spares the rounded ends: 10 + 72 + 10 units on screen
  // from 10 + 88 + 10 texels.
  RenderImageScaled(kButtonEmpty, x + 272, y + 51, 10, 24, 0, v, 10, 29);
  RenderImageScaled(kButtonEmpty, x + 282, y + 51, 72, 24, 10, v, 88, 29);
  RenderImageScaled(kButtonEmpty, x + 354, y + 51, 10, 24, 98, v, 10, 29);
  text.SetFont(kKitFontBold);
  RenderTextWithColors(running ? "Desligar (Scroll)" : "Ligar (Scroll)", x_ + 272, y_ + 57, 92, 0, Rgb(255, 255, 255),
                       0, 3);
  text.SetFont(kKitFontNormal);

  // The tabs.
  constexpr const char* kTabNames[] = {"Caça", "Coleta", "Outros"};
  for (int i = 0; i < 3; ++i) {
    const bool current = i == tab_;
    RenderImageScaled(current ? kTabOn : kTabOff, x + 12 + 83 * i, y + 84, 83, 22, 0, 0, current ? 56.0f : 55.0f, 22);
    const int grey = current ? 255 : 150;
    RenderTextWithColors(kTabNames[i], x_ + 12 + 83 * i, y_ + 88, 83, 0, Rgb(grey, grey, grey), 0, 3);
  }

  // The sections of the tab.
  struct Section {
    int hx, hy, hw;
    const char* caption;
    int captionText;
    int bx, by, bw, bh;
  };
  // One row per tab with up to four sections: header position, caption or text id, then the box. A
  // caption given here is used directly; a null one is looked up by its text id. A box width of 0
  // marks an unused entry.
  static const Section kSections[3][4] = {
      {{14, 110, 63, nullptr, 3500, 12, 132, 180, 94},
       {14, 230, 80, "Recuperação", 0, 12, 252, 180, 130},
       {200, 110, 63, "Skills", 0, 196, 132, 172, 150},
       {200, 286, 63, "Buffs", 0, 196, 308, 172, 74}},
      {{14, 110, 63, nullptr, 3501, 12, 132, 180, 94},
       {14, 230, 63, "Filtros", 0, 12, 252, 180, 130},
       {200, 110, 110, "Lista de itens", 0, 196, 132, 172, 250},
       {0, 0, 0, nullptr, 0, 0, 0, 0, 0}},
      {{14, 110, 63, "Party", 0, 12, 132, 180, 94},
       {14, 230, 63, "Ataque", 0, 12, 252, 180, 130},
       {200, 110, 63, "Seguir", 0, 196, 132, 172, 250},
       {0, 0, 0, nullptr, 0, 0, 0, 0, 0}}};
  for (const Section& s : kSections[tab_]) {
    if (s.bw == 0) continue;
    RenderSectionBox(s.bx, s.by, s.bw, s.bh);
    KitDraw().SetColor(1, 1, 1, 1);
    RenderSectionHeader(s.hx, s.hy, s.hw, s.caption != nullptr ? std::string(s.caption) : Text(s.captionText));
  }
  const uint32_t hint = Rgb(110, 110, 110);
  if (tab_ == kMacroTabHunting) {
    Rect(60, 55, 40, 255, x + 200, y + 176, 164, 1);
    Rect(60, 55, 40, 255, x + 200, y + 228, 164, 1);
    RenderHpSlider();
  } else if (tab_ == kMacroTabCollecting) {
    RenderTextWithColors("Digite o nome e clique em", x_ + 204, y_ + 276, 0, 0, hint, 0, 1);
    RenderTextWithColors("Adicionar. Vale com a opção", x_ + 204, y_ + 288, 0, 0, hint, 0, 1);
    RenderTextWithColors("\"Pegar Itens Selecionados\".", x_ + 204, y_ + 300, 0, 0, hint, 0, 1);
  } else if (!Vip()) {
    RenderTextWithColors("Seguir membro da party:", x_ + 204, y_ + 142, 0, 0, hint, 0, 1);
    RenderTextWithColors("somente contas VIP.", x_ + 204, y_ + 154, 0, 0, hint, 0, 1);
  }
  KitDraw().SetColor(1, 1, 1, 1);
  text.SetTextColor(Rgb(255, 255, 255));
}

void CNewUIMacroMain::RenderElements() {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(Rgb(255, 255, 255));
  const bool vip = Vip();
  // Each range starts out matching nothing, so the last tab draws no images, labels or fields from
  // the registries unless it sets them below.
  IdRange images{-1, -1}, texts{-1, -1}, boxes{-1, -1}, inputs{-1, -1}, buttonsLow{-1, -1};
  int digit = -1;
  if (tab_ == kMacroTabHunting) {
    images = {0, 8};
    // Turns the range into the id of its digit picture: hunting range 6 gives 15, the sixth
    // picture of the first set. The collecting tab counts from 17, so pick-up range 8 gives 25.
    digit = 9 + huntingRange_;
    texts = {0, 10};
    boxes = {0, 12};
    inputs = {0, 2};
    buttonsLow = {0, 8};
  } else if (tab_ == kMacroTabCollecting) {
    images = {9, 9};
    digit = 17 + pickupRange_;
    texts = {11, 11};
    boxes = {13, 20};
    inputs = {3, 3};
    buttonsLow = {9, 12};
  } else {
    boxes = {21, 22};
  }
  // The images are drawn first, so the labels, boxes, field texts and buttons stand on top of
  // their frames.
  for (auto& [id, image] : images_.PageOf(classPage_))
    if (images.Has(id) || id == digit)
      RenderImage(image->texture, static_cast<float>(image->x), static_cast<float>(image->y),
                  static_cast<float>(image->width), static_cast<float>(image->height));
  for (auto& [id, label] : texts_.PageOf(classPage_))
    if (texts.Has(id)) label->Render();
  for (auto& [id, box] : checks_.PageOf(classPage_))
    if (boxes.Has(id) || (id == kFlagNormalAttack && tab_ == kMacroTabOther && vip)) box->Render();
  for (auto& [id, box] : inputs_.PageOf(classPage_))
    if (inputs.Has(id)) box->Render();
  for (auto& [id, button] : buttons_.PageOf(classPage_))
    if (buttonsLow.Has(id) || (id >= 13 && id <= 16)) button->Render();
  if (tab_ == kMacroTabHunting) {
    for (auto& [id, group] : groups_.PageOf(classPage_)) group->Render();
    RenderPicker();
  } else if (tab_ == kMacroTabCollecting) {
    itemNames_.Render(true);
  } else if (vip) {
    RenderTextWithColors("Seguir Selecionado", follow_.X(), follow_.Y() - 15, 0, 0, Rgb(255, 255, 255), 0, 1);
    follow_.Render();
  }
}

void CNewUIMacroMain::RenderPicker() {
  CNewUISkillList* skills = GetSkillList();
  // Draws a skill's icon inset by 6 in its box, 20 wide in a box of 32, and leaves the box empty
  // for an index of -1 or while there is no skill list.
  const auto icon = [skills](int index, int x, int y) {
    if (skills != nullptr && index >= 0)
      skills->RenderSkillIcon(index, static_cast<float>(x + 6), static_cast<float>(y + 6), 20, 28, false);
  };
  if (picker_.AnyOpen()) {
    for (const HelperPickerEntry& entry : picker_.OpenList()) {
      const int id = assets::CharacterAttr != nullptr ? assets::CharacterAttr->skills[entry.index] : 0;
      if (IsHiddenPetCommand(id)) continue;
      RenderImage(entry.index == picker_.Highlighted() ? kSkillBoxLit : kSkillBox, static_cast<float>(entry.x),
                  static_cast<float>(entry.y), kPickerBoxWidth, kPickerBoxHeight);
      icon(entry.index, entry.x, entry.y);
    }
  }
  // The slots' own icons are drawn whether a list is open or not; a slot without a box on this
  // class page is skipped.
  for (int s = 0; s < HelperSkillPicker::kSlots; ++s)
    if (const stMacroUIImage* box = images_.On(classPage_, static_cast<uint8_t>(s))) icon(picker_.Slot(s), box->x, box->y);
}

bool CNewUIMacroMain::Render() {
  IKitDrawLayer& draw = KitDraw();
  // The tooltip is drawn after the frame and the controls, so nothing of this window covers it.
  draw.EnableAlphaTestWhite();
  RenderFrame();
  RenderElements();
  // The tooltip of the skill box under the mouse.
  if (picker_.tooltipShown && picker_.tooltipSkill >= 0)
    GetHudNeighbourHooks().skillTooltip(picker_.tooltipX + 15, picker_.tooltipY - 10, picker_.tooltipSkill);
  draw.DisableAlphaBlend();
  return true;
}

void CNewUIMacroMain::Rescale(double scaleX, double scaleY) {
  const int newX = text::AnchorToScreen(static_cast<int>(scaleX), x_, text::kAnchorRight);
  const int newY = text::AnchorToScreen(static_cast<int>(scaleY), y_, text::kAnchorKeep);
  // The controls hold absolute positions, so they are shifted by the distance the window moved;
  // the old x_ is needed for that and is replaced only afterwards.
  const int dx = newX - x_;
  // The loops go over the owned elements and not the class pages. An element filed on several
  // pages would otherwise be shifted once for each page, and those of other classes would stay
  // behind.
  for (auto& [id, box] : checks_.All()) {
    const auto [bx, by] = box->GetPos();
    box->SetPos(bx + dx, by);
  }
  for (auto& [id, button] : buttons_.All()) button->SetPos(button->GetX() + static_cast<float>(dx), button->GetY());
  for (auto& [id, box] : inputs_.All()) box->SetPosition(box->GetX() + dx, box->GetY());
  for (auto& [id, label] : texts_.All()) label->SetPos(label->x + dx, label->y);
  for (auto& [id, image] : images_.All()) image->SetPos(image->x + dx, image->y);
  x_ = newX;
  y_ = newY;
  // These parts are placed from x_ and y_ instead of being shifted, so they must come after the
  // new position is stored.
  PlaceFollowAndList();
  PlaceOptionGroup();
}

CNewUIMacroMain* GetMacroMain() { return g_macroMain; }

}  // namespace qx::ui::hud
