/*
 * Shows a two-tab pet window and handles the clicks that switch tabs or close it. Create registers
 * the window with a manager, loads the textures and lays out the controls, and Release undoes the
 * registration and the loading. The selected tab picks one of the hero's two pet records; TabLines
 * turns that record into text and Render places each line by its index, so the two must agree on
 * the order of the lines.
 */
#include "ui/itemwindows/PetInfoWindow.h"

#include <algorithm>

#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

constexpr int kPetTitleText = 1217, kPetFirstTab = 1187, kPetSecondTab = 1214;
constexpr int kPetAbsentFirst = 1233, kPetAbsentSecond = 1169;
constexpr int kPetLevelText = 200, kPetLifeText = 358, kPetExperienceText = 357, kPetDamageText = 203;
constexpr int kPetValueText = 64, kPetRangeText = 698, kPetCommandHeader = 1218, kPetFirstCommand = 1219;
constexpr int kPetCloseTip = 1002;
constexpr int32_t kPetTabImage = 31473, kPetCloseImage = 31378, kPetLifeBack = 31425, kPetLifeFill = 31426;

struct PetTextureFile {
  int32_t index;
  const char* file;
};
// Create loads and Release deletes by walking this one table, so an entry added here is covered on
// both sides.
constexpr PetTextureFile kPetTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},  {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},  {31378, "Interface\\newui_exit_00.tga"},
    {31473, "Interface\\newui_guild_tab04.tga"},  {31425, "Interface\\newui_pet_lifebar01.jpg"},
    {31426, "Interface\\newui_pet_lifebar02.jpg"},
};

std::string PetText(int number) { return text::GetGlobalText(number); }

// Tab 0 shows the hero's pet record 1, tab 1 record 0.
const world::PetInfoRecord* PetRecordOfTab(int tab) {
  // Without a hero there is no record; the callers treat null like a record whose PetType is -1.
  if (world::Hero == nullptr) return nullptr;
  return &world::Hero->GetPetInfo(tab == 0 ? 1 : 0);
}

}  // namespace

// Clamping keeps the bar between 0 and 147 units for life outside the range. The multiplication
// comes before the integer division, which would otherwise give 0 for anything below full: life
// 128 gives 128 * 147 / 255 = 73.
int PetLifeBarFill(int life) { return std::clamp(life, 0, kPetLifeFull) * kPetLifeBarWidth / kPetLifeFull; }

int PetCommandRange(int level) { return 185 + 15 * level; }

CNewUIPetInfoWindow::~CNewUIPetInfoWindow() { Release(); }

bool CNewUIPetInfoWindow::Create(CNewUIObjManager* manager, int x, int y) {
  // A null manager, or a second call without a Release in between, returns false and changes
  // nothing.
  if (manager == nullptr || created_) return false;
  manager_ = manager;
  manager_->AddUIObj(kPetInfoWindowId, this);
  for (const PetTextureFile& t : kPetTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  tabs_.CreateButtons(2, kPetTabImage, false);
  tabs_.SetButtonNames({PetText(kPetFirstTab), PetText(kPetSecondTab)});
  tabs_.SetCurButton(tab_);
  closeButton_.ChangeButtonImgState(true, kPetCloseImage, false, false, false, 0, 0, 0, 0);
  closeButton_.SetSize(36, 29);
  closeButton_.SetToolTipText(PetText(kPetCloseTip), true);
  SetPos(x, y);
  Show(false);
  created_ = true;
  return true;
}

void CNewUIPetInfoWindow::Release() {
  if (!created_) return;
  // The flag is cleared first, so the destructor's call after an explicit Release returns at once
  // and the textures are not deleted twice.
  created_ = false;
  for (const PetTextureFile& t : kPetTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIPetInfoWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // The tabs and the close button hold their own positions and have to be moved along with the
  // corner. The rest of the window is worked out from x_ and y_ at each draw.
  tabs_.SetPos(true, static_cast<float>(x + 12), static_cast<float>(y + 48), 56, 22, 1);
  closeButton_.SetPos(static_cast<float>(x + 13), static_cast<float>(y + 392));
}

void CNewUIPetInfoWindow::Rescale(double scaleX, double scaleY) {
  SetPos(text::AnchorToScreen(static_cast<int>(scaleX), x_, 1), text::AnchorToScreen(static_cast<int>(scaleY), y_, 4));
}

void CNewUIPetInfoWindow::SelectTab(int tab) {
  // Every value but 1 selects tab 0, so tab_ stays 0 or 1, as the record choice and the checks for
  // the second tab expect.
  tab_ = tab == 1 ? 1 : 0;
  tabs_.SetCurButton(tab_);
}

bool CNewUIPetInfoWindow::Update() {
  if (!IsVisible()) return true;
  const int clicked = tabs_.UpdateMouseEvent();
  // A negative result means no tab was clicked, and a click on the tab already selected changes
  // nothing.
  if (clicked >= 0 && clicked != tab_) SelectTab(clicked);
  return true;
}

bool CNewUIPetInfoWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The cross at the top right is no button object, just a 13 x 12 area tested when the left
  // button is pressed. The close button's own update stands first in the condition below, so it
  // runs even when the cross was hit.
  const bool cross = IsKeyPress(kKeyLeftButton) &&
                     CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12);
  if (closeButton_.UpdateMouseEvent() || cross) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kPetInfoWindowId);
    return false;
  }
  // False while the mouse is over the 190 x 429 window, true elsewhere; closing the window returns
  // false too.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), 190, 429);
}

std::vector<std::string> CNewUIPetInfoWindow::TabLines() const {
  const world::PetInfoRecord* pet = PetRecordOfTab(tab_);
  // An absent pet yields exactly one line. The first tab's notice takes that tab's name as its
  // argument, the second tab's is used as it stands.
  if (pet == nullptr || pet->PetType == -1) {
    if (tab_ == 0) return {text::FormatTextArgs(PetText(kPetAbsentFirst), {PetText(kPetFirstTab).c_str()})};
    return {PetText(kPetAbsentSecond)};
  }
  const assets::CharacterAttribute* a = assets::CharacterAttr;
  // Without character attributes the four numbers stay 0. low and high are not const because the
  // second tab passes them to GetPetStatPair, which has to happen before the damage line is built.
  int32_t low = a != nullptr ? a->pet_stat_min : 0, high = a != nullptr ? a->pet_stat_max : 0;
  const int32_t third = a != nullptr ? a->pet_stat_c : 0, attack = a != nullptr ? a->pet_stat_d : 0;
  if (tab_ == 1 && a != nullptr) a->GetPetStatPair(low, high);
  std::vector<std::string> lines = {
      text::FormatTextArgs(PetText(kPetLevelText), {pet->Level}),
      text::FormatTextArgs(PetText(kPetLifeText), {pet->Life, kPetLifeFull}),
      text::FormatTextArgs(PetText(kPetExperienceText),
                           {static_cast<int64_t>(pet->Experience), static_cast<int64_t>(pet->NextExperience)}),
      text::FormatTextArgs(PetText(kPetDamageText), {low, high, third}),
      text::FormatTextArgs(PetText(kPetValueText), {attack}),
  };
  if (tab_ == 1) lines.push_back(text::FormatTextArgs(PetText(kPetRangeText), {PetCommandRange(pet->Level)}));
  return lines;
}

bool CNewUIPetInfoWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_);
  RenderWindowBackground(x, y, 0, 0.0f);
  RenderTextWithColors(PetText(kPetTitleText).c_str(), x_ + 60, y_ + GetPanelContentOffsetX(), 70, 21, 0xFFFFFFFFu, 0, 3);
  tabs_.Render();
  const world::PetInfoRecord* pet = PetRecordOfTab(tab_);
  const std::vector<std::string> lines = TabLines();
  // This is the same test as in TabLines, so the branch that reads lines[1] runs only when the
  // full list was built.
  if (pet == nullptr || pet->PetType == -1) {
    RenderTextWithColors(lines[0].c_str(), x_ + 20, y_ + 100, 150, 30, 0xFF0000FFu, 0x96000000u, 3);
  } else {
    RenderTextWithColors(lines[0].c_str(), x_ + 14, y_ + 83, 56, 0, 0xFF00FFFFu, 0, 3);
    RenderTextWithColors(lines[1].c_str(), x_ + 22, y_ + 103, 0, 0, 0xFFFFFFFFu, 0, 1);
    RenderImage(kPetLifeBack, x + 19, y + 115, 151, 12);
    // The fill is inset by 2 units on each side: at full life it spans x + 21 to x + 168 inside a
    // back that spans x + 19 to x + 170.
    RenderImage(kPetLifeFill, x + 21, y + 117, static_cast<float>(PetLifeBarFill(pet->Life)), 8);
    const int rows[] = {134, 147, 160, 173};
    for (size_t i = 2; i < lines.size(); ++i)
      RenderTextWithColors(lines[i].c_str(), x_ + 22, y_ + rows[i - 2], 0, 0, 0xFFFFFFFFu, 0, 1);
    if (tab_ == 1) {
      RenderTextWithColors(PetText(kPetCommandHeader).c_str(), x_ + 14, y_ + 204, 56, 0, 0xFF00FFFFu, 0, 3);
      // The commands use the consecutive texts 1219 to 1222, placed 40 units apart at y_ + 241,
      // 281, 321 and 361.
      for (int i = 0; i < 4; ++i)
        RenderTextWithColors(PetText(kPetFirstCommand + i).c_str(), x_ + 64, y_ + 241 + 40 * i, 0, 0, 0xFFFFFFFFu, 0,
                             3);
    }
  }
  closeButton_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
