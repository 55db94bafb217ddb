/*
 * Runs two windows that hold plain state set from outside and turn it into a picture once a frame.
 * Create registers a window and loads its images, OpeningProcess resets the state for a new
 * showing, setters then fill it in, and Render reads it, so a value that OpeningProcess resets has
 * to be set after it. The entry panel also takes mouse and key input and hides itself through the
 * entry window services. The event bar takes no input; its setters write target positions, and
 * Advance moves the drawn positions toward them.
 */
#include "ui/events/DoppelgangerWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/FrameClock.h"
#include "assets/BitmapLoading.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/ScreenAnchors.h"
#include "text/TextArgFormat.h"
#include "text/TextWidthWrap.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventEntryWindows.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::events {

namespace {

constexpr int kDoppelTitleText = 2756;
constexpr int kDoppelEnterCaption = 1593;
constexpr int kDoppelCloseCaption = 1002;
constexpr int kDoppelStageText = 2772;
constexpr int kDoppelTimeLabelText = 865;
constexpr int kDoppelNumberText = 2762;
constexpr int kDoppelNoNumberText = 2164;
constexpr int kDoppelEscapeSound = 25;
constexpr int kDoppelCentred = 3;
constexpr int32_t kDoppelButtonImage = 31337;
constexpr float kDoppelTicketDepth = 5.5f;
constexpr uint32_t kDoppelWhite = 0xFFFFFFFFu;
constexpr int kDoppelWrapLines = 2;
constexpr int kDoppelWrapBytes = 256;

constexpr int32_t kDoppelBack = 31674, kDoppelRed = 31675, kDoppelOrange = 31676, kDoppelYellow = 31677;
constexpr int32_t kDoppelHeroMark = 31678, kDoppelMemberMark = 31679, kDoppelGoalMark = 31680;
constexpr float kDoppelBarWidth = 167.0f, kDoppelBarHeight = 7.0f;
constexpr float kDoppelBarU = 0.64453125f, kDoppelBarV = 0.75f;

struct DoppelTexture {
  int32_t index;
  const char* file;
};
// Create loads this list and the destructor deletes it. Image 31337 has to stay in it, because
// both buttons draw with that index through kDoppelButtonImage.
constexpr DoppelTexture kDoppelEntryTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31361, "Interface\\newui_item_back01.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31337, "Interface\\newui_btn_empty_very_small.tga"},
    {31419, "Interface\\newui_myquest_Line.tga"},
};
constexpr DoppelTexture kDoppelFrameTextures[] = {
    {kDoppelBack, "Interface\\Double_back.tga"},          {kDoppelRed, "Interface\\Double_bar(R).jpg"},
    {kDoppelOrange, "Interface\\Double_bar(O).jpg"},      {kDoppelYellow, "Interface\\Double_bar(Y).jpg"},
    {kDoppelHeroMark, "Interface\\Double_Baricon04.tga"}, {kDoppelMemberMark, "Interface\\Double_Baricon01.tga"},
    {kDoppelGoalMark, "Interface\\Double_Micon01.tga"},
};

// Packs red into the lowest byte and a full alpha into the highest: (255, 150, 0) gives
// 0xFF0096FF. Each part has to be 0 to 255, or its bits run into the next channel.
uint32_t DoppelRgba(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 | 0xFF000000u;
}

void DoppelText(int x, int y, int width, const std::string& line, uint32_t colour) {
  IKitTextRenderer& text = KitText();
  text.SetTextColor(colour);
  text.SetBgColor(0);
  text.RenderText(x, y, line.c_str(), width, 0, kDoppelCentred);
}

// The text's first two lines at the width, one row per 15 pixels from top.
void DoppelWrapped(int x, int top, int wrapWidth, int textId) {
  // Wrapping happens at wrapWidth, but each row is centred over the whole panel width. With top at
  // y + 50 the rows land at y + 50 and y + 65, which leaves room for the next text at y + 80.
  char lines[kDoppelWrapLines][kDoppelWrapBytes] = {};
  const int used = text::WrapTextToWidth(text::GetGlobalText(textId).c_str(), &lines[0][0], wrapWidth,
                                         kDoppelWrapLines, kDoppelWrapBytes, 0);
  for (int i = 0; i < std::min(used, kDoppelWrapLines); ++i)
    DoppelText(x, top + 15 * i, kDoppelgangerEntryWidth, lines[i], kDoppelWhite);
}

void InitDoppelButton(CNewUIButton& button, int x, int y, int caption) {
  button.ChangeButtonImgState(true, kDoppelButtonImage, true, false, false, 0, 0, 0, 0);
  button.SetName(text::GetGlobalText(caption));
  button.SetNameBgColor(0x00FFFFFFu);
  button.SetRect(static_cast<float>(x), static_cast<float>(y), 53, 23);
  button.SetStateColor(kNewButtonNormal, kDoppelWhite);
  button.SetStateColor(kNewButtonPressed, kDoppelWhite);
}

// Gives null when the window system is absent or the window under the id is of another type, since
// dynamic_cast turns a mismatched pointer into null. Callers have to test the result.
template <typename TWindow>
TWindow* DoppelWindow(unsigned id) {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<TWindow*>(system->GetWindow(id)) : nullptr;
}

}  // namespace

float DoppelgangerEase(float shown, float target) {
  // A step's rounding left over would cost a frame more than the distance
  // asks: what is within a step (and its rounding) arrives.
  if (std::fabs(target - shown) <= kDoppelgangerEaseStep * 1.001f) return target;
  return shown < target ? shown + kDoppelgangerEaseStep : shown - kDoppelgangerEaseStep;
}

float DoppelgangerBarPosition(int position) { return static_cast<float>(22 - position) / 22.0f; }

CNewUIDoppelGangerWindow* GetDoppelGangerWindow() {
  return DoppelWindow<CNewUIDoppelGangerWindow>(kDoppelgangerEntryWindowId);
}
CNewUIDoppelGangerFrame* GetDoppelGangerFrame() {
  return DoppelWindow<CNewUIDoppelGangerFrame>(kDoppelgangerFrameWindowId);
}
bool DoppelgangerEventRunning() {
  const CNewUIDoppelGangerFrame* frame = GetDoppelGangerFrame();
  return frame != nullptr && frame->Running();
}

// ---- Window 66 ----------------------------------------------------------------------------------

CNewUIDoppelGangerWindow::~CNewUIDoppelGangerWindow() {
  // A null manager_ means Create never registered anything, so there is nothing to undo.
  if (manager_ == nullptr) return;
  for (const DoppelTexture& t : kDoppelEntryTextures) assets::DeleteBitmap(t.index);
  if (renderManager_ != nullptr) renderManager_->Delete3DRenderObj(this);
  manager_->RemoveUIObj(this);
}

bool CNewUIDoppelGangerWindow::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  renderManager_ = renderManager;
  manager_->AddUIObj(kDoppelgangerEntryWindowId, this);
  if (renderManager_ != nullptr) renderManager_->Add3DRenderObj(this, kDoppelTicketDepth);
  for (const DoppelTexture& t : kDoppelEntryTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIDoppelGangerWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // Button rectangles are absolute, so both are rebuilt with each move. An offset of 68 centres a
  // 53 wide button in the 190 wide panel: (190 - 53) / 2 is 68.5.
  InitDoppelButton(enter_, x + 68, y + 190, kDoppelEnterCaption);
  InitDoppelButton(close_, x + 68, y + 360, kDoppelCloseCaption);
}

void CNewUIDoppelGangerWindow::Rescale(double oldWidth, double /*oldHeight*/) {
  SetPos(text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight), y_);
}

void CNewUIDoppelGangerWindow::OpeningProcess() {
  RecordWindowStep(kDoppelgangerEntryWindowId, true);
  // A new showing starts unlocked, so SetEnterInfo has to come after this step or its lock is
  // lost. serverNumber_ keeps its last value until SetEnterInfo replaces it.
  entered_ = 0;
}

bool CNewUIDoppelGangerWindow::ClosingProcess() {
  RecordWindowStep(kDoppelgangerEntryWindowId, false);
  return true;
}

void CNewUIDoppelGangerWindow::SetEnterInfo(int number) {
  serverNumber_ = number;
  // Zero leaves entered_ alone, so it does not unlock a button that was locked before.
  if (number != 0) entered_ = 1;
}

// A position of -1 means no item was found, and only then is the second ticket type tried.
// entered_ is not touched here, so sending the request does not lock the button; SetEntered or
// SetEnterInfo does.
void CNewUIDoppelGangerWindow::Enter() {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  int position = services.FindItemIndex(kDoppelgangerTicketType, 0);
  if (position == -1) position = services.FindItemIndex(kDoppelgangerAnyTicketType, -1);
  if (position == -1) services.ShowDoppelgangerBox(text::GetGlobalText(kDoppelgangerNoTicketText));
  else services.SendDoppelgangerEnter(position);
}

bool CNewUIDoppelGangerWindow::UpdateMouseEvent() {
  IEventEntryWindowServices& services = EventEntryWindowServices();
  if (IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    services.HideWindow(kDoppelgangerEntryWindowId);
    return false;
  }
  // The lock is refreshed before the button is asked, since entered_ may have changed after the
  // last frame. While it is set, the short circuit also keeps the button's own UpdateMouseEvent
  // from running.
  enter_.Lock(entered_ != 0);
  if (entered_ == 0 && enter_.UpdateMouseEvent()) {
    Enter();
    return false;
  }
  if (close_.UpdateMouseEvent()) {
    services.HideWindow(kDoppelgangerEntryWindowId);
    return false;
  }
  // Over the panel the result is false even when nothing was clicked; true means the mouse is
  // elsewhere.
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kDoppelgangerEntryWidth,
                       kDoppelgangerEntryHeight);
}

bool CNewUIDoppelGangerWindow::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  IEventEntryWindowServices& services = EventEntryWindowServices();
  services.HideWindow(kDoppelgangerEntryWindowId);
  services.PlaySound(kDoppelEscapeSound);
  return false;
}

void CNewUIDoppelGangerWindow::Render3D() {
  RenderItem3DClipped(static_cast<float>(x_ + 85), static_cast<float>(y_ + 125), 20, 27, kDoppelgangerTicketType, 0, 0,
                      0, false);
}

bool CNewUIDoppelGangerWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 220.0f);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(DoppelRgba(220, 220, 220));
  text.SetBgColor(0);
  text.RenderText(x_ + 15, y_ + 13, text::GetGlobalText(kDoppelTitleText).c_str(), 160, 0, kDoppelCentred);
  text.SetFont(kKitFontNormal);
  DoppelWrapped(x_, y_ + 50, 140, 2757);
  DoppelWrapped(x_, y_ + 80, 100, 2758);
  DoppelText(x_, y_ + 110, kDoppelgangerEntryWidth, text::GetGlobalText(2759), kDoppelWhite);
  text.SetFont(kKitFontBold);
  DoppelText(x_, y_ + 170, kDoppelgangerEntryWidth, text::GetGlobalText(2760), kDoppelWhite);
  const uint32_t caption = entered_ != 0 ? kDoppelgangerLockedCaption : kDoppelWhite;
  enter_.Lock(entered_ != 0);
  // InitDoppelButton sets white for two states only, so the caption colour is written to the whole
  // run from normal to over.
  for (int state = kNewButtonNormal; state <= kNewButtonOver; ++state) enter_.SetStateColor(state, caption);
  enter_.Render();
  text.SetFont(kKitFontNormal);
  DoppelText(x_, y_ + 260, kDoppelgangerEntryWidth, text::GetGlobalText(2761), kDoppelWhite);
  const std::string number = serverNumber_ != 0
                                 ? text::FormatTextArgs(text::GetGlobalText(kDoppelNumberText), {serverNumber_})
                                 : text::GetGlobalText(kDoppelNoNumberText);
  DoppelText(x_, y_ + 280, kDoppelgangerEntryWidth, number, kDoppelWhite);
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Window 67 ----------------------------------------------------------------------------------

CNewUIDoppelGangerFrame::~CNewUIDoppelGangerFrame() {
  if (manager_ == nullptr) return;
  for (const DoppelTexture& t : kDoppelFrameTextures) assets::DeleteBitmap(t.index);
  manager_->RemoveUIObj(this);
}

bool CNewUIDoppelGangerFrame::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kDoppelgangerFrameWindowId, this);
  x_ = x;
  y_ = y;
  for (const DoppelTexture& t : kDoppelFrameTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  Show(false);
  return true;
}

void CNewUIDoppelGangerFrame::Rescale(double oldWidth, double oldHeight) {
  x_ = text::AnchorToScreen(static_cast<int>(oldWidth), x_, text::kAnchorRight);
  y_ = text::AnchorToScreen(static_cast<int>(oldHeight), y_, text::kAnchorBottom);
}

// Clears the previous event's values, so new ones have to be set after it. The clock starts at 600
// seconds, not at the 1800 the field is declared with. Once running_ is 1,
// DoppelgangerEventRunning answers true.
void CNewUIDoppelGangerFrame::OpeningProcess() {
  RecordWindowStep(kDoppelgangerFrameWindowId, true);
  stage_ = stageValue_ = 0;
  barShown_ = barTarget_ = 0.0f;
  timeLeft_ = kDoppelgangerStartSeconds;
  clockStopped_ = 0;
  members_.clear();
  goalOn_ = 0;
  goalTarget_ = goalShown_ = 0.0f;
  running_ = 1;
}

bool CNewUIDoppelGangerFrame::ClosingProcess() {
  RecordWindowStep(kDoppelgangerFrameWindowId, false);
  running_ = 0;
  return true;
}

void CNewUIDoppelGangerFrame::SetGoalMarker(bool on, float target) {
  if (!on) {
    goalOn_ = 0;
    return;
  }
  // Tested before goalOn_ is set: a marker just switched on appears at its target, while one
  // already on glides there from goalShown_.
  if (goalOn_ == 0) goalShown_ = target;
  goalOn_ = 1;
  goalTarget_ = target;
}

// Works with SetMemberPosition: after everyone is hidden, a new position brings a member back,
// gliding from its last place, and members given none stay hidden.
void CNewUIDoppelGangerFrame::HideAllMembers() {
  for (auto& [key, member] : members_) member.target = kDoppelgangerHiddenMarker;
}

// An unknown key creates an entry whose shown value is 0, so a new marker slides in from the left
// end. Only the low 16 bits of the key count.
void CNewUIDoppelGangerFrame::SetMemberPosition(int key, float target) {
  members_[static_cast<uint16_t>(key)].target = target;
}

// Each call is one ease step, so a second call in the same frame would double the speed. Hidden
// members are skipped, or their last place would drift toward -1.
void CNewUIDoppelGangerFrame::Advance() {
  barShown_ = DoppelgangerEase(barShown_, barTarget_);
  if (goalOn_ != 0) goalShown_ = DoppelgangerEase(goalShown_, goalTarget_);
  for (auto& [key, member] : members_)
    if (member.target != kDoppelgangerHiddenMarker) member.shown = DoppelgangerEase(member.shown, member.target);
}

// The bar grows from the right end toward the left, over a full bar in the previous stage's
// colour: stage 0 has yellow over nothing, stage 1 orange over yellow, later stages red over
// orange. A negative stage draws nothing.
void CNewUIDoppelGangerFrame::RenderBar(float left) {
  if (stage_ < 0) return;
  const float y = static_cast<float>(y_ + 78);
  const int32_t under = stage_ == 0 ? -1 : stage_ == 1 ? kDoppelYellow : kDoppelOrange;
  const int32_t top = stage_ == 0 ? kDoppelYellow : stage_ == 1 ? kDoppelOrange : kDoppelRed;
  // The bar's source rectangle is given in fractions of its picture.
  IKitDrawLayer& layer = KitDraw();
  if (under != -1)
    layer.Bitmap(under, left, y, kDoppelBarWidth, kDoppelBarHeight, 0, 0, kDoppelBarU, kDoppelBarV, true, true, 0.0f);
  // The source is cut by the same share as the width, so the picture is not squeezed. With v at
  // 0.25 the piece starts at left + 125.25 and is 41.75 wide, and its source starts at three
  // quarters of kDoppelBarU.
  const float v = barShown_;
  layer.Bitmap(top, left + (1.0f - v) * kDoppelBarWidth, y, kDoppelBarWidth * v, kDoppelBarHeight,
               (1.0f - v) * kDoppelBarU, 0, kDoppelBarU * v, kDoppelBarV, true, true, 0.0f);
}

bool CNewUIDoppelGangerFrame::Render() {
  Advance();
  KitDraw().EnableAlphaTestWhite();
  RenderImage(kDoppelBack, static_cast<float>(x_), static_cast<float>(y_), kDoppelgangerFrameWidth, 87);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  // Less green turns the stage text from orange at stage 0 to pure red from stage 2 on.
  const int green = stage_ <= 0 ? 150 : stage_ == 1 ? 70 : 0;
  DoppelText(x_ + 117, y_ + 13, 110,
             text::FormatTextArgs(text::GetGlobalText(kDoppelStageText), {stage_, stageValue_}), DoppelRgba(255, green, 0));
  DoppelText(x_ + 117, y_ + 38, 110, text::GetGlobalText(kDoppelTimeLabelText), DoppelRgba(255, 150, 0));
  // The last two digits do not come from timeLeft_: they run from 99 down to 0 in every 100 units
  // of WorldTimeMs, so 1234 shows 65. A stopped clock shows 00.
  const int fast = clockStopped_ == 0 ? 99 - static_cast<int>(static_cast<int64_t>(client::WorldTimeMs) % 100) : 0;
  char clock[32];
  std::snprintf(clock, sizeof clock, "%.2d:%.2d:%.2d", timeLeft_ / 60, timeLeft_ % 60, fast);
  text.SetFont(kKitFontBig);
  DoppelText(x_ + 117, y_ + 50, 110, clock, DoppelRgba(255, 150, 0));
  const float left = static_cast<float>(x_ + 59);
  RenderBar(left);
  // Half the marker's width, 6.5 of 13, is subtracted to centre it on its place; the member
  // markers below do the same with 4.5 of 9.
  if (goalOn_ != 0)
    RenderImage(kDoppelGoalMark, left - 6.5f + kDoppelBarWidth * goalShown_, static_cast<float>(y_ + 77), 13, 7);
  const int hero = EventEntryWindowServices().HeroKey();
  // The map is walked in ascending key order, so where markers overlap the higher key is drawn
  // later.
  for (const auto& [key, member] : members_) {
    if (member.target == kDoppelgangerHiddenMarker) continue;
    RenderImage(key == hero ? kDoppelHeroMark : kDoppelMemberMark, left - 4.5f + kDoppelBarWidth * member.shown,
                static_cast<float>(y_ + 79), 9, 8);
  }
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
