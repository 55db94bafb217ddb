/*
 * Runs two NPC event windows, one that hands in items and one that sends a typed code. Create
 * registers a window with the manager, loads its images and leaves it hidden; the opening and
 * closing steps then reset what it shows and tell the server when it closes. Mouse, key and draw
 * calls come in separately and reach the inventory, the server and the other windows through
 * EventNpcWindowServices(). Server data is not kept here: the counts and the answer are fetched
 * again at each draw, so a new value appears without a notification. The mouse and key handlers
 * return false when they have used the input and true when it may go on.
 */
#include "ui/events/GoldBowmanWindows.h"

#include <cstdio>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/UiFonts.h"
#include "assets/BitmapLoading.h"
#include "assets/GameDataTables.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/NewUIManager.h"
#include "ui/TextInputBox.h"
#include "ui/events/EventNpcWindowServices.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui::events {

namespace {

constexpr int kBowmanCentred = 3;
constexpr int kBowmanLeft = 1;
constexpr int kBowmanCloseTip = 1002;
constexpr int32_t kBowmanButtonImage = 31334;
constexpr int32_t kBowmanCloseImage = 31378;
constexpr int32_t kBowmanEditImage = 31442;
constexpr float kBowmanModelDepth = 3.4f;
// Colours are packed as alpha, blue, green, red from the top byte down. 0xFF47DFFA is therefore
// blue 0x47 = 71, green 0xDF = 223 and red 0xFA = 250.
constexpr uint32_t kBowmanWhite = 0xFFFFFFFFu;
constexpr uint32_t kBowmanGold = 0xFF47DFFAu;     // 250, 223, 71
constexpr uint32_t kBowmanViolet = 0xFFFA47D6u;   // 214, 71, 250
constexpr uint32_t kBowmanGreen = 0xFF18FF00u;    // 0, 255, 24
constexpr uint32_t kBowmanAnswer = 0xFFFFD200u;   // 0, 210, 255
constexpr int kInputShown = 0;
constexpr int kInputCreated = 6;

struct BowmanTexture {
  int32_t index;
  const char* file;
};
// Loading and deleting both walk this table, so an image added here is also released. The indices
// must match the image constants above, such as 31334 for the button and 31378 for the close
// button.
constexpr BowmanTexture kBowmanTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31334, "Interface\\newui_btn_empty.tga"},
    {31378, "Interface\\newui_exit_00.tga"},
};
// Kept out of the table because only the code window draws an edit box.
constexpr BowmanTexture kBowmanEditTexture = {kBowmanEditImage, "Interface\\newui_guildmakeeditbox.tga"};

// The flag must be the same here and in DeleteBowmanTextures: false for Lena's window, true for
// the code window. Otherwise the edit box image is left loaded or is deleted without having been
// loaded.
void LoadBowmanTextures(bool code) {
  for (const BowmanTexture& t : kBowmanTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  if (code)
    assets::LoadBitmap(kBowmanEditTexture.file, kBowmanEditTexture.index, kKitFilterLinear, kKitWrapClampToEdge, true,
                       false);
}

void DeleteBowmanTextures(bool code) {
  for (const BowmanTexture& t : kBowmanTextures) assets::DeleteBitmap(t.index);
  if (code) assets::DeleteBitmap(kBowmanEditTexture.index);
}

void InitClose(CNewUIButton& close) {
  close.ChangeButtonImgState(true, kBowmanCloseImage, false, false, false, 0, 0, 0, 0);
  close.SetToolTipText(text::GetGlobalText(kBowmanCloseTip), true);
}

// Tests the small box in the top right corner of the frame, which has no button object of its own.
// With the window at x = 100, y = 50 it starts at 269, 57 and is 13 by 12.
bool BowmanCloseBoxClicked(int x, int y) {
  return IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x + 169), static_cast<float>(y + 7), 13, 12);
}

bool InsideBowmanWindow(int x, int y) {
  return CheckMouseIn(static_cast<float>(x), static_cast<float>(y), kGoldBowmanWindowWidth, kGoldBowmanWindowHeight);
}

// Press and repeat are both tested, so a button that stays down counts as held beyond its first
// press.
bool BowmanLeftHeld() { return IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton); }

// A right press inside the window is eaten and forgotten.
bool BowmanTakeRightPress() {
  // The position is not tested here. Callers test InsideBowmanWindow first in the same condition;
  // with the order swapped, a right press outside the window would be swallowed too.
  if (client::RightButtonPressed == 0) return false;
  // The three flags are shared by the whole client. Clearing them together keeps code that runs
  // later from seeing a half finished click.
  client::RightButtonPressed = 0;
  client::RightButtonDown = 0;
  client::RightButtonReleased = 0;
  return true;
}

// One line in a colour, the text and background colours put back after it.
void BowmanText(int x, int y, int width, int height, const std::string& line, uint32_t colour,
                int alignment = kBowmanCentred) {
  IKitTextRenderer& text = KitText();
  // The text renderer is shared, so its colours are saved before they are changed. The font is not
  // saved; Render sets it before its first line.
  const uint32_t oldText = text.GetTextColor();
  const uint32_t oldBack = text.GetBgColor();
  text.SetTextColor(colour);
  text.SetBgColor(0);
  text.RenderText(x, y, line.c_str(), width, height, alignment);
  text.SetTextColor(oldText);
  text.SetBgColor(oldBack);
}

// A missing name becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string BowmanName() {
  const char* name = assets::GetMonsterName(kGoldBowmanMonsterType);
  return name != nullptr ? name : "";
}

// The fixed part takes 9 characters and an int at most 11, so 21 bytes with the final zero fit the
// 32 byte buffer.
std::string CountLine(int count) {
  char line[32];
  std::snprintf(line, sizeof line, "    X    %d", count);
  return line;
}

bool BowmanEscapePressed(const CNewUIObj& window) {
  return window.IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE));
}

}  // namespace

// The message needs no final zero: the index stops at 62, so a completely filled array gives 63
// characters and the last byte is not read.
std::string GoldBowmanAnswerText(const std::array<uint8_t, 64>& message) {
  std::string out;
  for (size_t i = 0; i + 1 < message.size() && message[i] != 0; ++i) out.push_back(static_cast<char>(message[i]));
  return out;
}

// A shorter code passes unchanged, an empty one included, since substr from position 0 cannot
// throw. Fifteen typed characters lose the last three.
std::string GoldBowmanCode(const std::string& typed) {
  return typed.substr(0, static_cast<size_t>(kGoldBowmanCodeLength));
}

// ---- Window 59 (Lena) ---------------------------------------------------------------------------

CNewUIGoldBowmanLena::~CNewUIGoldBowmanLena() {
  // manager_ is set only by a Create that got a manager. Without it nothing was loaded or
  // registered, so there is nothing to undo.
  if (manager_ == nullptr) return;
  DeleteBowmanTextures(false);
  if (renderManager_ != nullptr) renderManager_->Delete3DRenderObj(this);
  manager_->RemoveUIObj(this);
}

// A null manager fails before anything is changed. A null renderManager is accepted: the window
// then works without its item models, because Render3D is reached through that registration.
bool CNewUIGoldBowmanLena::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  renderManager_ = renderManager;
  manager_->AddUIObj(kGoldBowmanLenaWindowId, this);
  if (renderManager_ != nullptr) renderManager_->Add3DRenderObj(this, kBowmanModelDepth);
  LoadBowmanTextures(false);
  register_.ChangeButtonImgState(true, kBowmanButtonImage, true, false, false, 0, 0, 0, 0);
  register_.SetName(text::GetGlobalText(243));
  register_.SetToolTipText(text::GetGlobalText(243), true);
  InitClose(close_);
  SetPos(x, y);
  // The window starts hidden, and the mouse and Escape handlers do nothing until it is shown.
  Show(false);
  return true;
}

// The buttons hold absolute screen positions, so a move has to come through here. Changing x_ and
// y_ alone would move the drawing but leave the click areas behind.
void CNewUIGoldBowmanLena::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  register_.SetRect(static_cast<float>(x + 45), static_cast<float>(y + 285), 108, 29);
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
}

// Clears the registration record on the client before telling the server, so the next visit does
// not start from this visit's count.
bool CNewUIGoldBowmanLena::ClosingProcess() {
  RecordWindowStep(kGoldBowmanLenaWindowId, false);
  IEventNpcWindowServices& services = EventNpcWindowServices();
  services.ResetGoldBowmanRecord();
  services.SendGoldBowmanClose();
  return true;
}

bool CNewUIGoldBowmanLena::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // The button is updated before the items are counted, so it gets its mouse update even when the
  // inventory holds none. One click sends one slot, whatever the number held.
  if (register_.UpdateMouseEvent() && services.CountItems(kGoldBowmanEventItem, 0) >= 1) {
    const int slot = services.FindItemSlot(kGoldBowmanEventItem, 0);
    // The slot search has its own failure result, a negative slot, and that must not be sent.
    if (slot >= 0) services.SendLenaRegister(slot);
  }
  // Both ways of closing end here. A click on the corner box skips the update of close_, which
  // does not matter as the window is going away.
  if (BowmanCloseBoxClicked(x_, y_) || close_.UpdateMouseEvent()) {
    services.HideWindow(kGoldBowmanLenaWindowId);
    return false;
  }
  if (InsideBowmanWindow(x_, y_) && BowmanTakeRightPress()) return false;
  // The pointer position plays no part: while the left button is down, a press beside the window
  // is also kept from what lies behind it.
  return !BowmanLeftHeld();
}

bool CNewUIGoldBowmanLena::UpdateKeyEvent() {
  if (!BowmanEscapePressed(*this)) return true;
  EventNpcWindowServices().HideWindow(kGoldBowmanLenaWindowId);
  return false;
}

void CNewUIGoldBowmanLena::Render3D() {
  const world::ITEM_ATTRIBUTE& item = world::CGMItemMng::GetInstance().GetItemAttribute(kGoldBowmanEventItem);
  // An item without a cell size has no area to draw into, so both models are left out.
  if (item.CellWidth == 0 || item.CellHeight == 0) return;
  // The same model is drawn twice, once for the number held and once for the number registered,
  // the two counts that Render writes.
  for (const float top : {200.0f, 242.0f})
    RenderItem3DClipped(520.0f, top, item.GetPixelWidth(), item.GetPixelHeight(), kGoldBowmanEventItem, 0, 0, 0,
                        false);
}

bool CNewUIGoldBowmanLena::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 1, 0.0f);
  KitText().SetFont(kKitFontNormal);
  const int width = kGoldBowmanWindowWidth;
  BowmanText(x_, y_ + GetPanelContentOffsetX(), width, 21, BowmanName(), kBowmanWhite);
  for (int i = 0; i < 3; ++i) BowmanText(x_, y_ + 100 + 15 * i, width, 0, text::GetGlobalText(700 + i), kBowmanWhite);
  IEventNpcWindowServices& services = EventNpcWindowServices();
  BowmanText(x_ + 20, y_ + 180, 0, 0, text::GetGlobalText(245), kBowmanGold, kBowmanLeft);
  // The inventory is counted at each draw, so the number drops by itself once a registered item
  // has left it.
  BowmanText(x_ + 5, y_ + 202, width, 0, CountLine(services.CountItems(kGoldBowmanEventItem, 0)), kBowmanWhite);
  BowmanText(x_ + 20, y_ + 225, 0, 0, text::GetGlobalText(246), kBowmanGold, kBowmanLeft);
  BowmanText(x_ + 5, y_ + 245, width, 0, CountLine(services.GoldBowmanCount()), kBowmanWhite);
  BowmanText(x_, y_ + 350, width, 0, text::GetGlobalText(703), kBowmanViolet);
  BowmanText(x_, y_ + 365, width, 0, text::GetGlobalText(704), kBowmanViolet);
  register_.Render();
  close_.Render();
  // Ends the blend state set at the top of Render, so that later drawing does not inherit it.
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Window 58 (the code) -----------------------------------------------------------------------

CNewUIGoldBowmanWindow::CNewUIGoldBowmanWindow() : input_(std::make_unique<CUITextInputBox>()) {}

CNewUIGoldBowmanWindow::~CNewUIGoldBowmanWindow() {
  // As in Lena's window, no manager means Create did not succeed. This window has no 3D object to
  // take back.
  if (manager_ == nullptr) return;
  DeleteBowmanTextures(true);
  manager_->RemoveUIObj(this);
}

bool CNewUIGoldBowmanWindow::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kGoldBowmanWindowId, this);
  LoadBowmanTextures(true);
  // The box gets the 12 character limit as well, though GoldBowmanCode cuts the text again before
  // it is sent. It is set up before SetPos, which positions it.
  input_->InitOnMainWindow(200, 14, kGoldBowmanCodeLength, 0);
  input_->SetTextColor(255, 255, 230, 230);
  input_->SetBackColor(0, 0, 0, 25);
  input_->SetFont(client::UiFontNormal);
  input_->SetState(kInputCreated);
  send_.ChangeButtonImgState(true, kBowmanButtonImage, true, false, false, 0, 0, 0, 0);
  send_.SetName(text::GetGlobalText(895));
  InitClose(close_);
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIGoldBowmanWindow::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // The text starts 5 right of and 5 below the edit box image, which Render draws at x + 45, y +
  // 255. Move the two together.
  input_->SetPosition(x + 50, y + 260);
  send_.SetRect(static_cast<float>(x + 45), static_cast<float>(y + 285), 108, 29);
  close_.SetRect(static_cast<float>(x + 13), static_cast<float>(y + 392), 36, 29);
}

void CNewUIGoldBowmanWindow::OpeningProcess() {
  RecordWindowStep(kGoldBowmanWindowId, true);
  // Drops the answer from an earlier visit, which Render would otherwise show again under an empty
  // box.
  EventNpcWindowServices().ClearGoldBowmanMessage();
  input_->SetState(kInputShown);
  input_->GiveFocus(false);
  input_->SetText("");
  // Logs the middle of the send button, half of 108 by 29 from its corner, scaled to the screen.
  // With x_ = 450 and a scale of 1.6, (450 + 45 + 54) * 1.6 gives 878.
  ClientLogWrite("[EVENT] gold bowman code window opens; send button on screen at %d,%d\r\n",
                 static_cast<int>(static_cast<float>(x_ + 45 + 54) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y_ + 285 + 14) * client::UiScaleY));
}

bool CNewUIGoldBowmanWindow::ClosingProcess() {
  RecordWindowStep(kGoldBowmanWindowId, false);
  EventNpcWindowServices().ClearGoldBowmanMessage();
  // The text box has a state of its own, apart from the window's visibility, so it is hidden here
  // and shown again in OpeningProcess.
  input_->SetState(kTextBoxStateHidden);
  input_->SetText("");
  EventNpcWindowServices().SendGoldBowmanClose();
  return true;
}

bool CNewUIGoldBowmanWindow::Update() {
  // The owner handle follows the focus: the text box's while it is being typed in, the main
  // window's otherwise. A hidden window leaves it alone.
  if (IsVisible())
    SetOwnerHandle(input_->HaveFocus() ? input_->GetHandle() : client::platform::GetMainWindowHandle());
  return true;
}

void CNewUIGoldBowmanWindow::SendCode() {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Asks for a free 2 by 4 space before sending. Without one the player gets a message, nothing
  // goes to the server and the typed code stays in the box.
  if (services.FindEmptySlot(2, 4) == -1) {
    services.ShowMessage(text::GetGlobalText(kGoldBowmanNoRoomText));
    return;
  }
  // Zeroed and much larger than the 12 characters a code can have, so the text handed to
  // GoldBowmanCode ends with a zero.
  char typed[64] = {};
  input_->GetText(typed, static_cast<int>(sizeof typed));
  services.SendGoldBowmanCode(GoldBowmanCode(typed));
  ClientLogWrite("[EVENT] gold bowman code sent\r\n");
}

bool CNewUIGoldBowmanWindow::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  // The text box sees the mouse before the buttons do, so it is also served in a frame that
  // returns early below.
  input_->DoMouseAction();
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Closing is tested before sending, so a frame that closes the window sends no code.
  if (BowmanCloseBoxClicked(x_, y_) || close_.UpdateMouseEvent()) {
    services.HideWindow(kGoldBowmanWindowId);
    return false;
  }
  if (send_.UpdateMouseEvent()) SendCode();
  if (InsideBowmanWindow(x_, y_) && BowmanTakeRightPress()) return false;
  return !BowmanLeftHeld();
}

bool CNewUIGoldBowmanWindow::UpdateKeyEvent() {
  if (!BowmanEscapePressed(*this)) return true;
  EventNpcWindowServices().HideWindow(kGoldBowmanWindowId);
  return false;
}

bool CNewUIGoldBowmanWindow::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 1, 0.0f);
  RenderImage(kBowmanEditImage, static_cast<float>(x_ + 45), static_cast<float>(y_ + 255), 108, 23);
  KitText().SetFont(kKitFontNormal);
  const int width = kGoldBowmanWindowWidth;
  BowmanText(x_, y_ + GetPanelContentOffsetX(), width, 21, BowmanName(), kBowmanWhite);
  // Each pair is a text number and its distance from the window's top. The numbers do not run in
  // order; the second value alone decides the place.
  constexpr std::pair<int, int> kLines[] = {{891, 80}, {892, 95}, {897, 110}, {898, 125},
                                            {893, 180}, {894, 195}, {916, 210}, {917, 225}};
  for (const auto& [id, top] : kLines)
    BowmanText(x_, y_ + top, width, 0, text::GetGlobalText(id), id == 894 ? kBowmanGreen : kBowmanWhite);
  const std::string answer = GoldBowmanAnswerText(EventNpcWindowServices().GoldBowmanMessage());
  if (!answer.empty()) BowmanText(x_, y_ + 330, width, 0, answer, kBowmanAnswer);
  // Render runs over and over, so the answer is logged only when it changes. The empty answer is
  // remembered too: once it has been drawn, the same text arriving again is logged again.
  if (answer != shownAnswer_) {
    shownAnswer_ = answer;
    if (!answer.empty()) ClientLogWrite("[EVENT] gold bowman answer shown: %s\r\n", answer.c_str());
  }
  // Drawn after the edit box image, which would otherwise cover the typed text.
  input_->Render();
  send_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
