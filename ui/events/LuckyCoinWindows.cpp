/*
 * Runs the two lucky coin windows, one that registers coins and one that exchanges them. Opening
 * either locks the inventory grids and makes its request buttons usable; closing unlocks the grids
 * and sends the mix exit. A click sends a request and locks the buttons, which stay grey until
 * EnableRegister or EnableExchange is called or the window is opened again. Code outside finds the
 * windows through the two Get functions and feeds the registered count in through
 * SetRegisteredCount.
 */
#include "ui/events/LuckyCoinWindows.h"

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapLoading.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/events/EventNpcWindowServices.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui::events {

namespace {

constexpr int kCoinCentred = 3;
// Used with a width of 0: the line is centred on the x it is given, whereas kCoinCentred centres
// it within a width.
constexpr int kCoinCentredOnX = 8;
constexpr int kCoinInterfaceSound = 25;
constexpr int32_t kCoinSmallButton = 31335;
constexpr int32_t kCoinButton = 31334;
constexpr float kCoinModelDepth = 4.2f;
// Red sits in the lowest byte, so this is full red and full green without blue.
constexpr uint32_t kCoinYellow = 0xFF00FFFFu;

struct CoinTexture {
  int32_t index;
  const char* file;
};
constexpr CoinTexture kCoinTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},   {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"}, {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},   {31335, "Interface\\newui_btn_empty_small.tga"},
};
// The large button belongs to the exchange window alone, so it is loaded and deleted under a flag
// instead of from the table.
constexpr CoinTexture kCoinExchangeTexture = {31334, "Interface\\newui_btn_empty.tga"};

void LoadCoinTextures(bool exchange) {
  for (const CoinTexture& t : kCoinTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  if (exchange)
    assets::LoadBitmap(kCoinExchangeTexture.file, kCoinExchangeTexture.index, kKitFilterLinear, kKitWrapClampToEdge,
                       true, false);
}

// Must get the same flag as LoadCoinTextures did: false for the registration window, true for the
// exchange window.
void DeleteCoinTextures(bool exchange) {
  for (const CoinTexture& t : kCoinTextures) assets::DeleteBitmap(t.index);
  if (exchange) assets::DeleteBitmap(kCoinExchangeTexture.index);
}

// The corner box is part of the frame and not a button, so it is tested by position: 13 by 12,
// starting 169 right of and 7 below the window's corner.
bool CoinCloseBoxClicked(int x, int y) {
  return IsKeyPress(kKeyLeftButton) && CheckMouseIn(static_cast<float>(x + 169), static_cast<float>(y + 7), 13, 12);
}

bool InsideCoinWindow(int x, int y) {
  return CheckMouseIn(static_cast<float>(x), static_cast<float>(y), kLuckyCoinWindowWidth, kLuckyCoinWindowHeight);
}

bool CoinLeftHeld() { return IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton); }

void CoinText(int x, int y, int width, const std::string& line) {
  KitText().RenderText(x, y, line.c_str(), width, 0, kCoinCentred);
}

// Lock state and caption colour are changed together here and in CoinLockGrey. Calling Lock alone
// would leave a caption that shows the wrong state.
void CoinUnlockWhite(CNewUIButton& button) {
  button.Lock(false);
  button.SetNameColor(kLuckyCoinCaption);
}

void CoinLockGrey(CNewUIButton& button) {
  button.Lock(true);
  button.SetNameColor(kLuckyCoinLockedCaption);
}

bool CoinEscapePressed(const CNewUIObj& window) {
  return window.IsVisible() && IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE));
}

}  // namespace

// HUD looks 1 and 2 use buttons 26 high, any other look 29. The exchange window's SetPos compares
// the result with 26 to recognise the look, so the two must change together.
int LuckyCoinButtonHeight() {
  const int look = GetHudLook();
  return look == 1 || look == 2 ? 26 : 29;
}

// Gives null when there is no window system, no window under this id or one of another type, so
// callers have to test the result.
CNewUIRegistrationLuckyCoin* GetLuckyCoinRegistrationWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr
             ? dynamic_cast<CNewUIRegistrationLuckyCoin*>(system->GetWindow(kLuckyCoinRegistrationWindowId))
             : nullptr;
}

CNewUIExchangeLuckyCoin* GetLuckyCoinExchangeWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIExchangeLuckyCoin*>(system->GetWindow(kLuckyCoinExchangeWindowId))
                           : nullptr;
}

// ---- Window 60 ----------------------------------------------------------------------------------

CNewUIRegistrationLuckyCoin::~CNewUIRegistrationLuckyCoin() {
  // Create leaves manager_ null when it fails, and then there is nothing loaded or registered to
  // take back.
  if (manager_ == nullptr) return;
  DeleteCoinTextures(false);
  if (renderManager_ != nullptr) renderManager_->Delete3DRenderObj(this);
  manager_->RemoveUIObj(this);
}

// Only the manager is required. With a null renderManager the window still opens and registers
// coins, but Render3D is not called through it and no coin model appears.
bool CNewUIRegistrationLuckyCoin::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderManager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  renderManager_ = renderManager;
  manager_->AddUIObj(kLuckyCoinRegistrationWindowId, this);
  if (renderManager_ != nullptr) renderManager_->Add3DRenderObj(this, kCoinModelDepth);
  LoadCoinTextures(false);
  // Both buttons share the small image, which is in the common table, so the exchange flag stays
  // false for this window.
  for (CNewUIButton* button : {&register_, &close_}) {
    button->ChangeButtonImgState(true, kCoinSmallButton, true, false, false, 0, 0, 0, 0);
    button->SetFontCode(kKitFontBold);
  }
  register_.SetName(text::GetGlobalText(1894));
  close_.SetName(text::GetGlobalText(1002));
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIRegistrationLuckyCoin::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  // The height is read at this moment only. After a change of HUD look the buttons keep their old
  // size until SetPos runs again.
  const auto height = static_cast<float>(LuckyCoinButtonHeight());
  register_.SetRect(static_cast<float>(x + 63), static_cast<float>(y + 209), 64, height);
  close_.SetRect(static_cast<float>(x + 63), static_cast<float>(y + 360), 64, height);
}

void CNewUIRegistrationLuckyCoin::OpeningProcess() {
  RecordWindowStep(kLuckyCoinRegistrationWindowId, true);
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Keeps items from being moved while the window is open. ClosingProcess has to undo it, or the
  // grids would stay locked.
  services.LockInventoryGrids(true);
  // The old count is cleared before the new one is requested, so the window shows 0 until
  // SetRegisteredCount brings the answer. In the other order, an answer delivered during the
  // request would be wiped out.
  count_ = 0;
  // An earlier visit may have ended while a request was still open, with the button left grey.
  CoinUnlockWhite(register_);
  services.SendLuckyCoinCount();
  holdsCoin_ = true;
  // For a person reading the log: where the register button is, in window pixels.
  ClientLogWrite("[EVENT] lucky coin registration window opens; register button on screen at %d,%d\r\n",
                 static_cast<int>(static_cast<float>(x_ + 63 + 32) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y_ + 209 + 12) * client::UiScaleY));
}

bool CNewUIRegistrationLuckyCoin::ClosingProcess() {
  RecordWindowStep(kLuckyCoinRegistrationWindowId, false);
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Stops Render3D from drawing the coin; OpeningProcess sets it again.
  holdsCoin_ = false;
  services.LockInventoryGrids(false);
  services.SendMixExit();
  return true;
}

void CNewUIRegistrationLuckyCoin::SetRegisteredCount(int count) {
  // A negative count is ignored and the last one stays on screen. Zero is a valid count.
  if (count < 0) return;
  count_ = count;
  ClientLogWrite("[EVENT] lucky coins registered: %d\r\n", count);
}

void CNewUIRegistrationLuckyCoin::Register() {
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // An item held on the cursor goes back first, so that it is not left in hand while the coin is
  // being registered.
  services.ReturnPickedItem();
  services.SendLuckyCoinRegister();
  // Allows one request at a time: the button stays grey until EnableRegister or the next opening.
  CoinLockGrey(register_);
}

void CNewUIRegistrationLuckyCoin::EnableRegister() { CoinUnlockWhite(register_); }

bool CNewUIRegistrationLuckyCoin::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Closing comes first, so a frame that closes the window cannot also register a coin.
  if (CoinCloseBoxClicked(x_, y_) || close_.UpdateMouseEvent()) {
    services.HideWindow(kLuckyCoinRegistrationWindowId);
    return false;
  }
  if (register_.UpdateMouseEvent()) {
    Register();
    return false;
  }
  // Outside its frame this window lets the mouse through, even with the left button held.
  if (!InsideCoinWindow(x_, y_)) return true;
  // Takes a right press inside the frame. The three flags are shared with the rest of the client
  // and are cleared together, so no later code acts on the same click.
  if (client::RightButtonPressed != 0) {
    client::RightButtonPressed = 0;
    client::RightButtonDown = 0;
    client::RightButtonReleased = 0;
    return false;
  }
  return !CoinLeftHeld();
}

bool CNewUIRegistrationLuckyCoin::UpdateKeyEvent() {
  if (!CoinEscapePressed(*this)) return true;
  EventNpcWindowServices().HideWindow(kLuckyCoinRegistrationWindowId);
  return false;
}

void CNewUIRegistrationLuckyCoin::Render3D() {
  if (!holdsCoin_) return;
  // The coin gets an area as large as the window, moved down by 50, and not the size of an
  // inventory cell.
  RenderItem3DClipped(static_cast<float>(x_), static_cast<float>(y_ + 50), kLuckyCoinWindowWidth,
                      kLuckyCoinWindowHeight, kLuckyCoinType, 0, 0, 0, false);
}

bool CNewUIRegistrationLuckyCoin::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  IKitTextRenderer& text = KitText();
  text.SetTextColor(kLuckyCoinCaption);
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  CoinText(x_, y_ + 25, kLuckyCoinWindowWidth, text::GetGlobalText(1891));
  text.SetFont(kKitFontNormal);
  // Texts 2855 to 2858, 20 apart: the tops are 65, 85, 105 and 125 below the window's.
  for (int i = 0; i < 4; ++i) CoinText(x_, y_ + 65 + 20 * i, kLuckyCoinWindowWidth, text::GetGlobalText(2855 + i));
  text.SetFont(kKitFontBold);
  CoinText(x_, y_ + 145, kLuckyCoinWindowWidth, text::GetGlobalText(1889));
  // The count is put into the text's own placeholder, so its place in the sentence is up to the
  // text.
  CoinText(x_ + 24, y_ + 175, kLuckyCoinWindowWidth, text::FormatTextArgs(text::GetGlobalText(1893), {count_}));
  register_.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

// ---- Window 61 ----------------------------------------------------------------------------------

CNewUIExchangeLuckyCoin::~CNewUIExchangeLuckyCoin() {
  // Mirrors Create: the images with the large button, then the manager entry. This window
  // registers no 3D object.
  if (manager_ == nullptr) return;
  DeleteCoinTextures(true);
  manager_->RemoveUIObj(this);
}

bool CNewUIExchangeLuckyCoin::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kLuckyCoinExchangeWindowId, this);
  LoadCoinTextures(true);
  close_.ChangeButtonImgState(true, kCoinSmallButton, true, false, false, 0, 0, 0, 0);
  close_.SetName(text::GetGlobalText(1002));
  // The three buttons take texts 1896, 1897 and 1898. Their order matters, since Exchange works
  // out the amount from the same index.
  for (int i = 0; i < 3; ++i) {
    CNewUIButton& button = ExchangeButton(i);
    button.ChangeButtonImgState(true, kCoinButton, true, false, false, 0, 0, 0, 0);
    button.SetFontCode(kKitFontBold);
    button.SetName(text::GetGlobalText(1896 + i));
  }
  SetPos(x, y);
  Show(false);
  return true;
}

void CNewUIExchangeLuckyCoin::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  const bool newLook = LuckyCoinButtonHeight() == 26;
  textY_ = y + 80;
  // Keeps the buttons centred on x + 95 in both looks: 95 - 50 = 45 with a width of 100, or 95 -
  // 54 = 41 with a width of 108.
  buttonX_ = x - (newLook ? 50 : 54) + 95;
  buttonTop_ = y + 220;
  close_.SetRect(static_cast<float>(x + 63), static_cast<float>(y + 360), 64,
                 static_cast<float>(LuckyCoinButtonHeight()));
  // Tops are 33 apart, at y + 220, 253 and 286. That leaves a gap of 7 between buttons 26 high and
  // of 4 between those 29 high.
  for (int i = 0; i < 3; ++i)
    ExchangeButton(i).SetRect(static_cast<float>(buttonX_), static_cast<float>(buttonTop_ + 33 * i),
                              newLook ? 100.0f : 108.0f, newLook ? 26.0f : 29.0f);
}

// The three buttons are locked and freed as a group, so a second amount cannot be chosen while one
// request is open.
void CNewUIExchangeLuckyCoin::LockExchange(bool locked) {
  for (CNewUIButton& button : exchange_) locked ? CoinLockGrey(button) : CoinUnlockWhite(button);
}

void CNewUIExchangeLuckyCoin::OpeningProcess() {
  RecordWindowStep(kLuckyCoinExchangeWindowId, true);
  IEventNpcWindowServices& services = EventNpcWindowServices();
  // Brings up the inventory beside this window. ClosingProcess does not hide it again itself.
  services.ShowWindow(kLuckyCoinInventoryWindowId);
  // Frees buttons left grey by an exchange that was still unanswered when the window last closed.
  LockExchange(false);
  services.LockInventoryGrids(true);
  services.PlaySound(kCoinInterfaceSound);
}

bool CNewUIExchangeLuckyCoin::ClosingProcess() {
  RecordWindowStep(kLuckyCoinExchangeWindowId, false);
  IEventNpcWindowServices& services = EventNpcWindowServices();
  services.PlaySound(kCoinInterfaceSound);
  // Undoes the lock from OpeningProcess; without it the inventory would stay locked after the
  // window is gone.
  services.LockInventoryGrids(false);
  services.SendMixExit();
  return true;
}

// The index must be 0 to 2 and stands for 10, 20 or 30 coins: the third button, i = 2, sends 10 *
// 3 = 30. The buttons are locked before sending, so an EnableExchange that came during the call
// would still hold.
void CNewUIExchangeLuckyCoin::Exchange(int i) {
  LockExchange(true);
  EventNpcWindowServices().SendLuckyCoinExchange(10 * (i + 1));
}

void CNewUIExchangeLuckyCoin::EnableExchange() { LockExchange(false); }

bool CNewUIExchangeLuckyCoin::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  IEventNpcWindowServices& services = EventNpcWindowServices();
  if (CoinCloseBoxClicked(x_, y_) || close_.UpdateMouseEvent()) {
    services.HideWindow(kLuckyCoinExchangeWindowId);
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!ExchangeButton(i).UpdateMouseEvent()) continue;
    Exchange(i);
    // At most one exchange per frame; the buttons after the clicked one are not updated in that
    // frame.
    break;
  }
  // Unlike the registration window, this one takes the mouse whenever the pointer is over it, with
  // or without a button pressed.
  return !InsideCoinWindow(x_, y_);
}

bool CNewUIExchangeLuckyCoin::UpdateKeyEvent() {
  if (!CoinEscapePressed(*this)) return true;
  EventNpcWindowServices().HideWindow(kLuckyCoinExchangeWindowId);
  return false;
}

bool CNewUIExchangeLuckyCoin::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontBold);
  text.SetTextColor(kLuckyCoinCaption);
  text.SetBgColor(0);
  text.RenderText(x_ + 95, y_ + GetPanelContentOffsetY(), text::GetGlobalText(1892).c_str(), 0, 21, kCoinCentredOnX);
  text.RenderText(x_ + 95, y_ + 200, text::GetGlobalText(1940).c_str(), 0, 0, kCoinCentredOnX);
  // Yellow is for the next line alone. The caption colour is set again below, because the renderer
  // keeps a colour until it is changed.
  text.SetTextColor(kCoinYellow);
  text.RenderText(x_ + 95, textY_, text::GetGlobalText(1895).c_str(), 0, 0, kCoinCentredOnX);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(kLuckyCoinCaption);
  // These lines hang on textY_, 28 and 42 below it, so the text block moves as one when SetPos
  // changes that value.
  CoinText(x_, textY_ + 28, kLuckyCoinWindowWidth, text::GetGlobalText(1938));
  CoinText(x_, textY_ + 42, kLuckyCoinWindowWidth, text::GetGlobalText(1939));
  for (CNewUIButton& button : exchange_) button.Render();
  close_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui::events
