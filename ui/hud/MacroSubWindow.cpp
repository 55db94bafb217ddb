/*
 * Runs a settings panel of seven pages whose controls act as a working copy of the helper's stored
 * record. Create registers the window, loads the pictures and builds the controls; SetPage then
 * picks the page and fills the controls through HelperSettingsAccess. Edits stay in the controls
 * until Apply copies them back and saves. The hero's base class, read in SetPage, decides which of
 * two party-buff boxes and interval inputs takes part. Controls hold absolute positions, so
 * PlaceControls must follow a change of the window's origin.
 */
#include "ui/hud/MacroSubWindow.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui::hud {

namespace {

// The numbers are the keys under which the pictures are loaded and later drawn. A number drawn
// here also needs its row in kSubPictures, or the window has no hold of its own on that picture.
constexpr int kBarBack = 31614, kBarFill = 31615, kCheck = 31611, kOption = 31786, kSubNumberFrame = 31787;
constexpr int kButtonImage = 32340, kCloseImage = 31378;
constexpr int kBoxTopLeft = 31348, kBoxTopRight = 31349, kBoxBottomLeft = 31350, kBoxBottomRight = 31351;
constexpr int kBoxTop = 31352, kBoxBottom = 31353, kBoxLeft = 31354, kBoxRight = 31355;
constexpr int kCloseSound = 25;

// Every picture the window draws, held by the window from its creation to its
// release. The bag, the option, the shop and the helper settings windows load
// some of the same numbers from the same files and let them go when they
// close or go away; this window's own hold keeps its drawing whole meanwhile.
constexpr struct {
  int index;
  const char* file;
} kSubPictures[] = {{kBarBack, "Interface\\newui_option_volume01.tga"},
                    {kBarFill, "Interface\\newui_option_volume02.tga"},
                    {kCheck, "Interface\\newui_option_check.tga"},
                    {kOption, "Interface\\MacroUI\\MacroUI_OptionButton.tga"},
                    {kSubNumberFrame, "Interface\\MacroUI\\MacroUI_InputNumber.tga"},
                    {kButtonImage, "Interface\\InGameShop\\Ingame_Bt03.tga"},
                    {kCloseImage, "Interface\\newui_exit_00.tga"},
                    {kBoxTopLeft, "Interface\\newui_item_table01(L).tga"},
                    {kBoxTopRight, "Interface\\newui_item_table01(R).tga"},
                    {kBoxBottomLeft, "Interface\\newui_item_table02(L).tga"},
                    {kBoxBottomRight, "Interface\\newui_item_table02(R).tga"},
                    {kBoxTop, "Interface\\newui_item_table03(Up).tga"},
                    {kBoxBottom, "Interface\\newui_item_table03(Dw).tga"},
                    {kBoxLeft, "Interface\\newui_item_table03(L).tga"},
                    {kBoxRight, "Interface\\newui_item_table03(R).tga"}};

// A bar's value in percent, amber in the bold face as the settings window
// shows its own threshold.
constexpr uint32_t kPercentColor = 0xFF01B9FFu;

// Set as the last step of Create and cleared by Release, so GetMacroSub gives either null or a
// window whose controls exist.
CNewUIMacroSub* g_window = nullptr;

std::string SubText(int id) { return text::GetGlobalText(id); }

// Leading digits as a number, 0 when the text starts with none.
int LeadingNumber(const std::string& text) {
  int value = 0;
  for (char c : text) {
    // The cast matters because std::isdigit is undefined for the negative values a plain char can
    // hold. The scan ends at the first non-digit, so "12a3" gives 12.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // Capping at each digit keeps the int from overflowing: at worst the step computes 1,000,000 *
    // 10 + 9 before the cap brings it back.
    value = std::min(value * 10 + (c - '0'), 1'000'000);
  }
  return value;
}

std::string SubInputText(const CUITextInputBox& box) {
  // Zero-filling makes the result an empty string if nothing is written, and LeadingNumber turns
  // that into 0.
  char text[16] = {};
  box.GetText(text, sizeof text);
  return text;
}

bool ButtonClicked(CNewUIButton& button) { return button.UpdateMouseEvent(); }

}  // namespace

CNewUIMacroSub::CNewUIMacroSub() = default;

// Release clears each mark of what it has undone, so an explicit Release before destruction leaves
// nothing to undo twice.
CNewUIMacroSub::~CNewUIMacroSub() { Release(); }

bool CNewUIMacroSub::Create(CNewUIObjManager* manager, int x, int y) {
  // The check comes before any member changes, so a failed Create leaves the window as it was.
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kMacroSubWindowId, this);
  x_ = x;
  y_ = y;
  // One load per table row is matched by one delete per row in Release; imagesLoaded_ records that
  // the hold is taken.
  for (const auto& picture : kSubPictures)
    assets::LoadBitmap(picture.file, picture.index, kKitFilterLinear, kKitWrapClampToEdge, false);
  imagesLoaded_ = true;
  // Bars, boxes and option groups are built at 0, 0 and get their real place from PlaceControls
  // further down.
  for (CSlideBar& bar : bars_) bar.Create(kBarBack, kBarFill, 0, 0, 124, 16, 10, 0);
  for (CCheckBox* box : {&healFirst_, &buffBox6_, &buffBox7_}) box->Initialize();
  healFirst_.Create(kCheck, 0, 0, 15, 15, SubText(3539));
  buffBox6_.Create(kCheck, 0, 0, 15, 15, SubText(3540));
  buffBox7_.Create(kCheck, 0, 0, 15, 15, SubText(3540));
  // The inputs exist only from here on. PlaceControls, IntervalInput and RenderPage dereference
  // the pointers without a check, so they need Create to have run.
  for (auto* input : {&interval6_, &interval7_}) {
    *input = std::make_unique<CUITextInputBox>();
    (*input)->InitOnMainWindow(30, 14, 3, 0);
    (*input)->SetFont(client::UiFontNormal);
    (*input)->SetTextColor(255, 0, 0, 0);
    (*input)->SetBackColor(0, 0, 0, 0);
    (*input)->SetText("0");
    (*input)->SetState(0);
  }
  // Even slots hold a kind group of 2 options and odd slots a count group of 4: slots 0 and 1
  // serve skill 2, slots 2 and 3 serve skill 3.
  for (size_t i = 0; i < groups_.size(); ++i) groups_[i].Create(kOption, 0, 0, 15, 15, i % 2 == 0 ? 2 : 4, 0, 0);
  apply_.ChangeButtonImgState(true, kButtonImage, true, false, false, 0, 0, 0, 0);
  apply_.SetSize(52, 26);
  apply_.SetName(SubText(3541));
  reset_.ChangeButtonImgState(true, kButtonImage, true, false, false, 0, 0, 0, 0);
  reset_.SetSize(52, 26);
  reset_.SetName(SubText(3542));
  close_.ChangeButtonImgState(true, kCloseImage, true, false, false, 0, 0, 0, 0);
  close_.SetSize(36, 29);
  close_.SetToolTipText(SubText(3541), true);
  // Runs after the inputs are made because it moves them through their pointers.
  PlaceControls();
  Show(false);
  g_window = this;
  return true;
}

void CNewUIMacroSub::Release() {
  // The flag keeps a second Release, such as the destructor's, from giving up a hold that was
  // already returned.
  if (imagesLoaded_) {
    for (const auto& picture : kSubPictures) assets::DeleteBitmap(picture.index, false);
    imagesLoaded_ = false;
  }
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    manager_ = nullptr;
  }
  // Another window may have become the current one through its own Create, and its pointer must
  // stay.
  if (g_window == this) g_window = nullptr;
}

// Offsets count from the window's top left corner. A control added to the window needs its line
// here, or it stays where Create built it.
void CNewUIMacroSub::PlaceControls() {
  bars_[kPartyHealBar].SetPos(x_ + 33, y_ + 104);
  bars_[kPotionBar].SetPos(x_ + 33, y_ + 78);
  bars_[kHealBar].SetPos(x_ + 33, y_ + 140);
  // Shares the heal bar's place, since page 3 draws the one and page 4 the other.
  bars_[kDrainBar].SetPos(x_ + 33, y_ + 140);
  healFirst_.SetPos(x_ + 20, y_ + 79);
  buffBox6_.SetPos(x_ + 20, y_ + 171);
  buffBox7_.SetPos(x_ + 20, y_ + 81);
  interval6_->SetPosition(x_ + 114, y_ + 190);
  interval7_->SetPosition(x_ + 114, y_ + 100);
  // Steps by two because each skill has a kind and a count group. Both skills use the same places,
  // as page 1 shows one pair and page 2 the other.
  for (size_t i = 0; i < groups_.size(); i += 2) {
    COptionButtonGroup& kind = groups_[i];
    kind.SetPos(x_ + 20, y_ + 74);
    kind.SetOptionText(0, 0, 0, SubText(3555));
    kind.SetOptionText(1, 0, 17, SubText(3556));
    COptionButtonGroup& count = groups_[i + 1];
    count.SetPos(x_ + 20, y_ + 134);
    // The four options form a grid of two by two: 1 and 3 start 80 further right, 2 and 3 start 17
    // lower.
    count.SetOptionText(0, 0, 0, SubText(3557));
    count.SetOptionText(1, 80, 0, SubText(3558));
    count.SetOptionText(2, 0, 17, SubText(3559));
    count.SetOptionText(3, 80, 17, SubText(3560));
  }
  apply_.SetPos(static_cast<float>(x_ + 120), static_cast<float>(y_ + 388));
  reset_.SetPos(static_cast<float>(x_ + 65), static_cast<float>(y_ + 388));
  close_.SetPos(static_cast<float>(x_ + 20), static_cast<float>(y_ + 388));
}

void CNewUIMacroSub::SetPage(int page) {
  page_ = page;
  // The class must be set before the refresh, because PartyBuffBox and IntervalInput use it to
  // pick the copy that gets filled.
  heroClass_ = HelperSettingsAccess().HeroBaseClass();
  // Pages 1 and 2 take text 3552, pages 3 to 5 text 3553, pages 6 and 7 text 3554. Any other
  // number keeps the previous title, and RenderPage draws no content for it.
  if (page >= 1 && page <= 7) title_ = SubText(page <= 2 ? 3552 : page >= 6 ? 3554 : 3553);
  RefreshFromController();
  ClientLogWrite("[HELPER] detail window shows page %d: potion below %d%%\r\n", page_,
                 bars_[kPotionBar].GetValue() * 10);
}

// Fills the controls of all pages and not just the current one, since Apply writes them all back.
// Of the two party-buff copies, only the one for the hero's class is filled.
void CNewUIMacroSub::RefreshFromController() {
  loaded_ = true;
  const HelperSubSettings s = HelperSettingsAccess().ReadSub();
  PartyBuffBox().SetChecked(s.partyBuff);
  healFirst_.SetChecked(s.partyHealFirst);
  // Bars count in tenths of the percentage, and the integer division drops the last digit: a
  // stored 57 becomes 5, which is shown as 50% and written by Apply as 50.
  bars_[kPartyHealBar].SetValue(static_cast<int16_t>(s.partyHealThreshold / 10));
  IntervalInput().SetText(std::to_string(s.partyBuffInterval).c_str());
  bars_[kPotionBar].SetValue(static_cast<int16_t>(s.potionThreshold / 10));
  bars_[kHealBar].SetValue(static_cast<int16_t>(s.healThreshold / 10));
  bars_[kDrainBar].SetValue(static_cast<int16_t>(s.drainLifeThreshold / 10));
  groups_[0].SetIndex(s.skill2Kind);
  groups_[1].SetIndex(s.skill2Count);
  groups_[2].SetIndex(s.skill3Kind);
  groups_[3].SetIndex(s.skill3Count);
}

void CNewUIMacroSub::Apply() {
  // Without this, controls that were never filled would replace the record with their initial
  // values.
  if (!loaded_) RefreshFromController();
  IHelperSettingsAccess& access = HelperSettingsAccess();
  // Starting from the stored record keeps any field not assigned below at its present value.
  HelperSubSettings s = access.ReadSub();
  s.partyBuff = PartyBuffBox().IsChecked();
  s.partyHealFirst = healFirst_.IsChecked();
  // An empty input is stored as 0.
  s.partyBuffInterval = LeadingNumber(SubInputText(IntervalInput()));
  s.potionThreshold = bars_[kPotionBar].GetValue() * 10;
  s.healThreshold = bars_[kHealBar].GetValue() * 10;
  s.partyHealThreshold = bars_[kPartyHealBar].GetValue() * 10;
  s.drainLifeThreshold = bars_[kDrainBar].GetValue() * 10;
  s.skill2Kind = groups_[0].GetIndex();
  s.skill2Count = groups_[1].GetIndex();
  s.skill3Kind = groups_[2].GetIndex();
  s.skill3Count = groups_[3].GetIndex();
  // The record is updated before Save, so that the new values are the ones saved.
  access.WriteSub(s);
  access.Save();
}

void CNewUIMacroSub::ResetPage() {
  switch (page_) {
    case 1:
      groups_[0].SetIndex(0);
      groups_[1].SetIndex(0);
      break;
    case 2:
      groups_[2].SetIndex(0);
      groups_[3].SetIndex(0);
      break;
    case 3:
      // Bar value 5 stands for 50%.
      bars_[kPotionBar].SetValue(5);
      bars_[kHealBar].SetValue(5);
      break;
    case 4:
      bars_[kPotionBar].SetValue(5);
      bars_[kDrainBar].SetValue(5);
      break;
    case 5:
      bars_[kPotionBar].SetValue(5);
      break;
    case 6:
      healFirst_.SetChecked(false);
      // The box and the input come through the same class choice that Apply uses, so the reset
      // lands in the copy that Apply reads.
      PartyBuffBox().SetChecked(false);
      IntervalInput().SetText("0");
      bars_[kPartyHealBar].SetValue(5);
      break;
    case 7:
      PartyBuffBox().SetChecked(false);
      IntervalInput().SetText("0");
      break;
    default:
      break;
  }
}

bool CNewUIMacroSub::UpdateMouseEvent() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // With no window system the click still counts as handled, and the window stays shown.
  const auto hide = [system] {
    if (system != nullptr) system->Hide(kMacroSubWindowId);
  };
  if (IsKeyRelease(kKeyLeftButton) &&
      CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12))
    return false;
  // Closing skips Apply: the record stays as it was, and the edits remain in the controls until
  // the next refresh replaces them.
  if (ButtonClicked(close_)) {
    hide();
    return false;
  }
  if (ButtonClicked(apply_)) {
    Apply();
    hide();
    return false;
  }
  if (ButtonClicked(reset_)) {
    ResetPage();
    return false;
  }
  // Groups and boxes get the mouse only on their own page. Pages 1 and 2 place theirs at the same
  // spot, so updating all of them would let one click change both skills.
  switch (page_) {
    case 1:
      groups_[0].UpdateMouseEvent();
      groups_[1].UpdateMouseEvent();
      break;
    case 2:
      groups_[2].UpdateMouseEvent();
      groups_[3].UpdateMouseEvent();
      break;
    case 6:
      healFirst_.UpdateMouseEvent();
      buffBox6_.UpdateMouseEvent();
      break;
    case 7:
      buffBox7_.UpdateMouseEvent();
      break;
    default:
      break;
  }
  for (CSlideBar& bar : bars_) bar.UpdateMouseEvent();
  interval6_->DoMouseAction();
  interval7_->DoMouseAction();
  // Inside the window's 190 by 429 area the result is false, as after a handled button; outside it
  // is true.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kMacroSubWidth, kMacroSubHeight);
}

bool CNewUIMacroSub::UpdateKeyEvent() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  // The null test comes first because the next one uses the pointer. Escape then closes like the
  // close button, without Apply.
  if (system == nullptr || !system->IsVisible(kMacroSubWindowId) || !IsKeyPress(client::platform::VK_ESCAPE))
    return true;
  audio::PlaySoundEffect(kCloseSound);
  system->Hide(kMacroSubWindowId);
  return false;
}

// Draws a box with a heading tab 60 wide at its top left; the top edge of the body lies 20 lower
// than the tab's. x and y count from the window's corner.
void CNewUIMacroSub::SectionBox(int x, int y, int w, int h) const {
  IKitDrawLayer& draw = KitDraw();
  const float fx = static_cast<float>(x_ + x), fy = static_cast<float>(y_ + y);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  draw.SetColor(0, 0, 0, 0.4f);
  draw.ColorRect(fx + 3, fy + 2, 52, 20, 0, 0, true);
  // For h 61 the body's fill is 34 tall, from 22 to 56, which leaves 5 at the bottom for the
  // frame.
  draw.ColorRect(fx + 3, fy + 22, fw - 7, fh - 27, 0, 0, true);
  // An untextured rectangle leaves texturing off: the frame pieces need it
  // back on, in white, or they come out as flat white panels.
  draw.EnableAlphaTestWhite();
  RenderImage(kBoxTopLeft, fx, fy, 14, 14);
  RenderImage(kBoxTopRight, fx + 46, fy, 14, 14);
  RenderImage(kBoxTopRight, fx + fw - 14, fy + 20, 14, 14);
  RenderImage(kBoxBottomLeft, fx, fy + fh - 14, 14, 14);
  RenderImage(kBoxBottomRight, fx + fw - 14, fy + fh - 14, 14, 14);
  RenderImage(kBoxTop, fx + 6, fy, 48, 14);
  RenderImage(kBoxTop, fx + 3, fy + 20, 52, 14);
  // Continues where the tab's lower piece ends, at 3 + 52 = 55. For w 170 it is 104 wide and ends
  // at 159, overlapping the corner piece that starts at 156.
  RenderImage(kBoxTop, fx + 55, fy + 20, fw - 66, 14);
  RenderImage(kBoxRight, fx + 46, fy + 6, 14, 14);
  RenderImage(kBoxRight, fx + fw - 14, fy + 26, 14, fh - 34);
  RenderImage(kBoxBottom, fx + 6, fy + fh - 14, fw - 12, 14);
  RenderImage(kBoxLeft, fx, fy + 6, 14, fh - 14);
}

void CNewUIMacroSub::Text(int id, int x, int y, bool bold) const {
  IKitTextRenderer& text = KitText();
  text.SetFont(bold ? kKitFontBold : kKitFontNormal);
  // The string from SubText is a temporary that lives until the end of this statement, so the
  // pointer serves this call alone.
  text.RenderText(x_ + x, y_ + y, SubText(id).c_str(), 0, 0, 1);
  text.SetFont(kKitFontNormal);
}

void CNewUIMacroSub::Percent(Bar bar, int right, int y) const {
  // The longest int takes 11 characters, so with the percent sign and the terminator 13 of the 16
  // are enough.
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", bars_[bar].GetValue() * 10);
  KitText().SetFont(kKitFontBold);
  // The room is right - 24 wide: a right of 74 gives 50, and the caller puts the following text at
  // 77, a gap of 3.
  RenderTextWithColors(text, x_ + 24, y_ + y, right - 24, 0, kPercentColor, 0, 4);
  KitText().SetFont(kKitFontNormal);
}

void CNewUIMacroSub::RenderPage() {
  const auto numberFrame = [this](int x, int y) {
    RenderImage(kSubNumberFrame, static_cast<float>(x_ + x), static_cast<float>(y_ + y), 28, 15);
  };
  switch (page_) {
    case 1:
    case 2: {
      SectionBox(12, 53, 170, 61);
      SectionBox(12, 112, 170, 65);
      Text(3543, 24, 61, true);
      Text(3544, 24, 120, false);
      // Page 1 draws groups 0 and 1, page 2 draws groups 2 and 3.
      const size_t first = page_ == 1 ? 0 : 2;
      groups_[first].Render();
      groups_[first + 1].Render();
      break;
    }
    case 3:
    case 4:
      // Pages 3 and 4 share this layout; just the second heading and the second bar differ.
      SectionBox(12, 53, 170, 62);
      SectionBox(12, 115, 170, 62);
      Text(3545, 24, 61, true);
      Text(page_ == 3 ? 3546 : 3517, 24, 122, false);
      Percent(kPotionBar, 74, 98);
      Text(3547, 77, 98, false);
      Percent(page_ == 3 ? kHealBar : kDrainBar, 74, 160);
      Text(3547, 77, 160, false);
      bars_[kPotionBar].Render();
      bars_[page_ == 3 ? kHealBar : kDrainBar].Render();
      break;
    case 5:
      SectionBox(12, 53, 170, 62);
      Text(3545, 24, 61, true);
      Percent(kPotionBar, 74, 98);
      Text(3547, 77, 98, false);
      bars_[kPotionBar].Render();
      break;
    case 6:
      SectionBox(12, 53, 170, 90);
      SectionBox(12, 145, 170, 67);
      // Drawn before interval6_ so that the digits lie on top. The input sits 5 right of and 4
      // below the frame's corner, so the two must move together.
      numberFrame(109, 186);
      Text(3548, 24, 61, true);
      Text(3549, 24, 153, false);
      Percent(kPartyHealBar, 63, 123);
      Text(3550, 66, 123, false);
      Text(3551, 40, 190, false);
      Text(3528, 136, 190, false);
      bars_[kPartyHealBar].Render();
      healFirst_.Render();
      buffBox6_.Render();
      interval6_->Render();
      break;
    case 7:
      SectionBox(12, 55, 170, 67);
      numberFrame(109, 96);
      Text(3549, 24, 63, true);
      Text(3551, 40, 100, false);
      Text(3528, 136, 100, false);
      buffBox7_.Render();
      interval7_->Render();
      break;
    default:
      break;
  }
}

bool CNewUIMacroSub::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  // The background comes first because each later piece is drawn over it.
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.RenderText(x_ + 95, y_ + 14, title_.c_str(), kMacroSubWidth, 0, 8);
  text.SetFont(kKitFontNormal);
  RenderPage();
  apply_.Render();
  reset_.Render();
  close_.Render();
  draw.DisableAlphaBlend();
  return true;
}

void CNewUIMacroSub::Rescale(double scaleX, double scaleY) {
  // The new origin is worked out from the current one, so each call builds on the last. The scale
  // loses its fraction in the cast.
  x_ = text::AnchorToScreen(static_cast<int>(scaleX), x_, text::kAnchorRight);
  y_ = text::AnchorToScreen(static_cast<int>(scaleY), y_, text::kAnchorKeep);
  PlaceControls();
}

CNewUIMacroSub* GetMacroSub() { return g_window; }

}  // namespace qx::ui::hud
