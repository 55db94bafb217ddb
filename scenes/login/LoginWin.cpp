/*
 * Runs the account dialog and the menu strip of the login scene. A login can start from the text
 * boxes, from a saved entry or from the pending automatic login, and all three end in
 * SendCheckedLogin, which talks to the network through the registered sender. The shared wait code
 * decides whether a request may go out, and Cancel sets it back to none. The saved-login switch
 * governs the list, its toggle and the remember check, while the server select panel, when
 * enabled, takes over the drawing but still relies on this window's boxes. Create must run before
 * the window is placed or shown.
 */
#include "scenes/login/LoginWin.h"

#include <cmath>
#include <cstdio>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "app/RegistryKeys.h"
#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "net/GameConnection.h"
#include "net/LoginFlowState.h"
#include "net/LoginValues.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/LoginRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/RegistryStore.h"
#include "scenes/SavedAccountList.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/login/PasswordProtection.h"
#include "scenes/login/SavedLoginPanel.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/ReconnectSession.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitText.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {

constexpr int kLoginKeyEnter = 13;
constexpr int kLoginKeyEscape = 27;
constexpr int kLoginClickSound = 25;
// With code 0 a login request is ignored before the window is hidden; with 2 it is really sent.
// Other codes pass the first test and stop at the second.
constexpr int kLoginWaitNone = 0;
constexpr int kLoginWaitAllowed = 2;
constexpr int kLoginAlignLeft = 1;
constexpr uint32_t kLoginWhite = 0xFFFFFFFFu;
constexpr int kServerLineBytes = 256;
constexpr int kSidePanelGap = 10;
constexpr int kSidePanelTop = 14;

bool LoginSavedSwitch() { return SavedLoginSwitch(); }

bool TextInputHasFocus() { return world::CInput::GetInstance().textInputFocus != 0; }

void WipeAndClear(std::string& text) {
  // The wipe comes before clear(), which by itself sets the length to zero and may leave the
  // characters in the buffer.
  WipeString(text);
  text.clear();
}

// The game's own sender: the login request, a new connect-server link with
// its greeting, and the reconnect session that keeps the credentials.
class NetworkLoginRequestSender final : public ILoginRequestSender {
 public:
  void SendLogin(const std::string& account, const std::string& password, uint8_t languageId) override {
    network::SendRequestLogin(account, password, languageId);
  }
  void ReturnToConnectServer() override {
    const network::LoginValues& values = network::GetLoginValues();
    // A null address must not reach the connect call as text, so it becomes an empty string.
    const char* address = values.serverAddress != nullptr ? values.serverAddress : "";
    // The greeting goes out only when the connect call returns 1, since it needs the new link.
    if (network::ConnectToServer(address, values.port) == 1) network::SendRequestConnectGreeting();
  }
  void KeepReconnectCredentials(const std::string& account, const std::string& password) override {
    ui::GetReconnectSession().SetLoginAccount(account, password);
  }
};

NetworkLoginRequestSender g_networkLoginSender;
// Not null at any time: it starts at the game's own sender, and SetLoginRequestSender turns null
// back into that one.
ILoginRequestSender* g_loginSender = &g_networkLoginSender;

uint8_t LoginLanguageId() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  return language != nullptr ? language->GetLanguageId() : text::kDefaultLanguageId;
}

// Converts window pixels to the units the text boxes are placed in: 300 at a scale of 1.25 gives
// 240. A scale of 0.01 or less counts as 1, which keeps the division defined before the scale is
// set.
int ToUiX(int x) {
  const float sx = client::UiScaleX > 0.01f ? client::UiScaleX : 1.0f;
  return static_cast<int>(std::lround(static_cast<float>(x) / sx));
}

int ToUiY(int y) {
  const float sy = client::UiScaleY > 0.01f ? client::UiScaleY : 1.0f;
  return static_cast<int>(std::lround(static_cast<float>(y) / sy));
}

std::string BoxText(const ui::CUITextInputBox* box, int maxLength) {
  if (box == nullptr) return {};
  // One byte more than the longest text leaves room for the closing zero; going through c_str()
  // then drops the unused tail.
  std::string buffer(static_cast<size_t>(maxLength) + 1, '\0');
  box->GetText(buffer.data(), maxLength + 1);
  std::string text(buffer.c_str());
  // The buffer may have held a password, so it is wiped before it is freed. The returned text is
  // the caller's to wipe.
  WipeString(buffer);
  return text;
}

// A copy of the saved list for one step (a removal may change the list
// meanwhile); its passwords are wiped when the step ends.
struct SavedLoginsCopy {
  SavedLoginsCopy() : entries(GetSavedAccounts().GetEntries()) {}
  ~SavedLoginsCopy() {
    for (SavedLogin& entry : entries) WipeString(entry.password);
  }
  SavedLoginsCopy(const SavedLoginsCopy&) = delete;
  SavedLoginsCopy& operator=(const SavedLoginsCopy&) = delete;
  std::vector<SavedLogin> entries;
};

void CreateStateButton(CButton& button, int width, int height, int image) {
  button.Create(width, height, image, 3, 2, 1, -1, -1, -1, -1, -1);
}

}  // namespace

PendingAutoLogin& GetPendingAutoLogin() {
  static PendingAutoLogin record;
  return record;
}

void ClearPendingAutoLogin() {
  PendingAutoLogin& pending = GetPendingAutoLogin();
  // The tick keeps its old value, which does no harm because it is read only while ready is set.
  pending.ready = false;
  WipeAndClear(pending.account);
  WipeAndClear(pending.password);
}

bool& ServerSelectPanelEnabled() {
  static bool enabled = false;
  return enabled;
}

ILoginRequestSender& GetLoginRequestSender() { return *g_loginSender; }

void SetLoginRequestSender(ILoginRequestSender* sender) {
  g_loginSender = sender != nullptr ? sender : &g_networkLoginSender;
}

void StoreSaveAccountFlag() {
  client::platform::RegistryStore& registry = client::platform::GetRegistry();
  registry.CreateFolders();
  client::platform::WriteDwordOrLog(registry, client::kConfigSection, "SaveAccount",
                                    static_cast<uint32_t>(client::g_Preferences.SaveAccount));
}

void ToggleSaveAccount() {
  if (!LoginSavedSwitch()) return;
  int& flag = client::g_Preferences.SaveAccount;
  flag = flag == 0 ? 1 : 0;
  // The check box of an existing dialog must follow the setting, as it is otherwise refreshed only
  // when the saved rows are relabelled. Without a login window the cast yields null and the
  // setting alone changes.
  if (auto* login = dynamic_cast<CLoginWin*>(GetLoginFlowWindows().Window(LoginFlowWindow::kLogin)); login != nullptr)
    login->RememberCheck().checked = flag != 0 ? 1 : 0;
  StoreSaveAccountFlag();
}

// ---- CLoginMainWin ---------------------------------------------------------------------

CLoginMainWin::~CLoginMainWin() { menuButton_.ReleaseText(); }

void CLoginMainWin::Create() {
  CreateStateButton(menuButton_, 54, 30, 31006);
  CWin::Create(world::CInput::GetInstance().width - 60, 30, kWinNoBackground);
  AddButton(&menuButton_);
}

void CLoginMainWin::SetPosition(int x, int y) {
  CWin::SetPosition(x, y);
  menuButton_.SetPosition(x, y);
}

bool CLoginMainWin::CursorInWin(int area) {
  if (!IsShown() || area == kWinAreaTitle) return false;
  return CWin::CursorInWin(area);
}

void CLoginMainWin::Show(bool show) {
  CWin::Show(show);
  menuButton_.Show(show);
  // Comes after the normal showing so that it wins: the strip itself stays shown while the panel
  // draws the button.
  if (ServerSelectPanelEnabled()) menuButton_.Show(false);
}

void CLoginMainWin::UpdateWhileActive(double) {
  // The click flag is the sole trigger; without it neither the menu nor the escape parity is
  // touched.
  if (menuButton_.clicked == 0) return;
  CUIMng& manager = CUIMng::GetInstance();
  if (CWin* menu = GetLoginFlowWindows().Window(LoginFlowWindow::kSysMenu); menu != nullptr) manager.ShowWin(menu);
  manager.SetEscapeParity(true);
}

void CLoginMainWin::RenderControls() { RenderButtons(); }

// ---- CLoginWin -------------------------------------------------------------------------

CLoginWin::CLoginWin() = default;

CLoginWin::~CLoginWin() {
  accountBox_.reset();
  passwordBox_.reset();
}

void CLoginWin::Create() {
  firstFocusPending_ = true;
  CWin::Create(kLoginWinWidth, kLoginWinHeight, 31009, false);
  for (CSprite& frame : fieldFrames_) frame.Create(156, 23, 31010);
  CreateStateButton(okButton_, 54, 30, 31131);
  CreateStateButton(cancelButton_, 54, 30, 31132);
  AddButton(&okButton_);
  AddButton(&cancelButton_);

  // Both boxes share size, font and text colour; they differ in length limit, the password setting
  // and the last value of the back colour.
  auto makeBox = [](std::unique_ptr<ui::CUITextInputBox>& box, int maxLength, int password, uint8_t backBlue) {
    box = std::make_unique<ui::CUITextInputBox>();
    box->InitOnMainWindow(140, 14, maxLength, password);
    box->SetBackColor(0, 0, 0, backBlue);
    box->SetTextColor(255, 255, 230, 210);
    box->SetFont(client::UiFontFixed);
  };
  makeBox(accountBox_, kAccountMaxLength, 0, 255);
  makeBox(passwordBox_, kPasswordMaxLength, 1, 25);
  accountBox_->SetText(client::g_Preferences.AccountId.data());
  // Each box refers to the other by plain pointer, so both must exist before this step, and
  // replacing one later means setting the targets again.
  accountBox_->SetTabTarget(passwordBox_.get());
  passwordBox_->SetTabTarget(accountBox_.get());

  // With the switch off the toggle, the check and the row buttons are not created, which is why
  // SetPosition, SetSavedListMode and RefreshSavedRows test the same switch.
  if (!LoginSavedSwitch()) return;
  CreateStateButton(listToggleButton_, 15, 13, kListToggleClosedImage);
  toggleImage_ = kListToggleClosedImage;
  rememberCheck_.Create(16, 16, 31771, 2, 0, 0, -1, 1, 1, 1, -1);
  rememberCheck_.checked = client::g_Preferences.SaveAccount != 0 ? 1 : 0;
  AddButton(&listToggleButton_);
  AddButton(&rememberCheck_);
  for (SavedRowButtons& row : savedRows_) {
    CreateStateButton(row.rowButton, 116, 20, 31017);
    CreateStateButton(row.deleteButton, 11, 11, 31572);
    AddButton(&row.rowButton);
    AddButton(&row.deleteButton);
  }
  // Reads the saved list anew and labels the rows, which is possible only now that the row buttons
  // exist.
  RefreshSavedRows(true, true);
}

void CLoginWin::SetPosition(int x, int y) {
  CWin::SetPosition(x, y);
  fieldFrames_[0].SetPosition(x + 109, y + 106);
  fieldFrames_[1].SetPosition(x + 109, y + 131);
  // The box sits 6 pixels inside its frame. Frames and buttons take pixels, but the boxes take
  // scaled units, so the sum is converted as a whole and rounded once.
  if (accountBox_) accountBox_->SetPosition(ToUiX(x + 109 + 6), ToUiY(y + 106 + 6));
  if (passwordBox_) passwordBox_->SetPosition(ToUiX(x + 109 + 6), ToUiY(y + 131 + 6));
  okButton_.SetPosition(x + 150, y + 178);
  cancelButton_.SetPosition(x + 211, y + 178);
  if (!LoginSavedSwitch()) return;
  listToggleButton_.SetPosition(x + 246, y + 112);
  rememberCheck_.SetPosition(x + 246, y + 156);
  // Rows follow each other at 20 pixels: row 3 lies at y + 188 and its delete button at y + 193.
  int rowY = y + 128;
  for (SavedRowButtons& row : savedRows_) {
    row.deleteButton.SetPosition(x + 230, rowY + 5);
    row.rowButton.SetPosition(x + 130, rowY);
    rowY += 20;
  }
}

bool CLoginWin::CursorInWin(int area) {
  if (!IsShown() || area == kWinAreaTitle) return false;
  // The saved-login panel is drawn beside the window but belongs to it. Counting it as part of the
  // whole area lets the window take the pointer there. The position must match the one used for
  // the hit test and the drawing, 10 pixels to the right of the window.
  if (area == kWinAreaWhole && !ServerSelectPanelEnabled() && HasSavedLogins()) {
    const SavedLoginLayout layout = LayoutSavedLoginList(static_cast<float>(x_ + width_ + kSidePanelGap),
                                                         static_cast<float>(y_ + kSidePanelTop), false,
                                                         GetSavedAccounts().Count());
    const PanelRect panel{layout.x, layout.y, layout.width, layout.height};
    const world::CInput& input = world::CInput::GetInstance();
    if (panel.Holds(input.x, input.y)) return true;
  }
  return CWin::CursorInWin(area);
}

void CLoginWin::Show(bool show) {
  // Hiding took the focus from the boxes, so every opening hands it out again
  // on its first drawing, not the window's first opening alone.
  if (show && !IsShown()) firstFocusPending_ = true;
  CWin::Show(show);
  for (CSprite& frame : fieldFrames_) frame.Show(show);
  okButton_.Show(show);
  cancelButton_.Show(show);
  // The boxes have a state of their own instead of following the window, so they are switched
  // here. Either may still be null before Create.
  for (auto* box : {accountBox_.get(), passwordBox_.get()})
    if (box != nullptr) box->SetState(show ? ui::kTextBoxStateNormal : ui::kTextBoxStateHidden);
  if (LoginSavedSwitch()) {
    // Relabels without reloading: the list in memory is current, but its accounts or the remember
    // setting may have changed while the window was hidden.
    if (show) RefreshSavedRows(false, true);
    rememberCheck_.Show(show);
    listToggleButton_.Show(show);
  }
  // Each showing or hiding closes the list. It runs after the toggle's own Show, because swapping
  // the toggle's image carries over the shown state found at that moment.
  SetSavedListMode(false);
  if (show && ServerSelectPanelEnabled()) {
    // Under the panel the window counts as shown and its boxes stay in the normal state, while the
    // background, frames and buttons are hidden. A window without a background has no sprite to
    // hide.
    if (!background_.empty()) background_[0]->Show(false);
    for (CSprite& frame : fieldFrames_) frame.Show(false);
    for (CButton* button : {&okButton_, &cancelButton_, &rememberCheck_, &listToggleButton_}) button->Show(false);
  }
}

void CLoginWin::PreRelease() {
  for (CSprite& frame : fieldFrames_) frame.ReleaseFrames();
}

void CLoginWin::UpdateWhileShow(double) {
  PendingAutoLogin& pending = GetPendingAutoLogin();
  // The automatic login waits here until the server allows a login and no message popup is open.
  // Its age is not checked before that.
  if (LoginWaitCode() == kLoginWaitAllowed && !CUIMng::GetInstance().MsgWin().IsShown() && pending.ready) {
    // An entry of exactly 10000 ms is still sent; one of 10001 ms is dropped, so a late permission
    // does not trigger an old choice.
    if (client::GetClientTickCount() - pending.tick <= kAutoLoginWindowMs) {
      // Copies are needed because clearing the record wipes both of its texts. Clearing before the
      // send also keeps the next update from sending the same login twice.
      std::string account = pending.account;
      std::string password = pending.password;
      ClearPendingAutoLogin();
      PutIntoBoxes(account, password);
      SetSavedListMode(false);
      SendCheckedLogin(account, password, true);
      // This local copy is wiped once the sender has had it; the record's own was wiped above.
      WipeString(password);
    } else {
      ClearPendingAutoLogin();
    }
  }
  // While the in-window list is open the boxes take no input; under the
  // panel, which draws the fields elsewhere, the hidden boxes take no clicks.
  if ((LoginSavedSwitch() && listMode_) || ServerSelectPanelEnabled()) return;
  if (accountBox_) accountBox_->DoMouseAction();
  if (passwordBox_) passwordBox_->DoMouseAction();
}

// Handles one action per update, in a fixed order: the side panel, the in-window list, the
// remember check, then OK, Cancel and the keys. Each handled step returns, so one click cannot
// also act on something further down.
void CLoginWin::UpdateWhileActive(double) {
  CUIMng& manager = CUIMng::GetInstance();
  const bool savedOn = LoginSavedSwitch();
  if (savedOn && !ServerSelectPanelEnabled() && HasSavedLogins() && !manager.MsgWin().IsShown()) {
    const SavedLoginsCopy copy;
    const std::vector<SavedLogin>& saved = copy.entries;
    const SavedLoginHit hit = HitTestSavedLoginList(static_cast<float>(x_ + width_ + kSidePanelGap),
                                                    static_cast<float>(y_ + kSidePanelTop), false);
    const int count = static_cast<int>(saved.size());
    // The hit test reports rows by number, with a negative one for no hit, so both ends are
    // checked before the copy is indexed.
    if (hit.deleteRow >= 0 && hit.deleteRow < count) {
      // Removal goes by account name, taken from the copy, as the entry in the real list
      // disappears during the call.
      GetSavedAccounts().Remove(saved[static_cast<size_t>(hit.deleteRow)].account);
      CloseListAndRelabel();
      return;
    }
    if (hit.row >= 0 && hit.row < count) {
      const SavedLogin& entry = saved[static_cast<size_t>(hit.row)];
      PutIntoBoxes(entry.account, entry.password);
      SetSavedListMode(false);
      RequestLoginWith(entry.account, entry.password);
      return;
    }
    // A click on the panel outside its rows is used up here and does not reach the buttons.
    if (hit.taken) return;
  }
  if (savedOn) {
    // The image shown tells the state: a click on the closed picture opens the list, and one on
    // the open picture closes it.
    if (listToggleButton_.clicked != 0)
      SetSavedListMode(toggleImage_ == kListToggleClosedImage);
    if (listMode_) {
      const SavedLoginsCopy copy;
      const std::vector<SavedLogin>& saved = copy.entries;
      // Stops at the shorter of the saved list and the ten row buttons: three entries use rows 0
      // to 2, twelve use rows 0 to 9.
      for (int i = 0; i < static_cast<int>(saved.size()) && i < kSavedRowCount; ++i) {
        SavedRowButtons& row = savedRows_[static_cast<size_t>(i)];
        if (row.deleteButton.clicked != 0) {
          GetSavedAccounts().Remove(saved[static_cast<size_t>(i)].account);
          CloseListAndRelabel();
          return;
        }
        if (row.rowButton.clicked != 0) {
          PutIntoBoxes(saved[static_cast<size_t>(i)].account, saved[static_cast<size_t>(i)].password);
          SetSavedListMode(false);
          RequestLoginWith(saved[static_cast<size_t>(i)].account, saved[static_cast<size_t>(i)].password);
          return;
        }
      }
      // Escape closes just the list. The return below keeps the same key press from cancelling the
      // whole dialog.
      if (!TextInputHasFocus() && ui::IsKeyPress(kLoginKeyEscape)) {
        audio::PlaySoundEffect(kLoginClickSound);
        SetSavedListMode(false);
      }
      return;
    }
    if (rememberCheck_.clicked != 0) {
      // Here the check box leads and the setting follows, the reverse of ToggleSaveAccount.
      client::g_Preferences.SaveAccount = rememberCheck_.checked != 0 ? 1 : 0;
      StoreSaveAccountFlag();
      return;
    }
  }
  // Reached with the list open only if the saved-login switch went off meanwhile; OK and Cancel
  // stay blocked then too.
  if (listMode_) return;
  if (okButton_.clicked != 0) {
    RequestLogin();
  } else if (cancelButton_.clicked != 0) {
    Cancel();
  } else if (!TextInputHasFocus()) {
    if (ui::IsKeyPress(kLoginKeyEnter)) {
      audio::PlaySoundEffect(kLoginClickSound);
      RequestLogin();
    } else if (ui::IsKeyPress(kLoginKeyEscape)) {
      audio::PlaySoundEffect(kLoginClickSound);
      Cancel();
      manager.SetEscapeParity(false);
    }
  }
}

// Builds the line by reading the format by hand. With the name "Abc" and number 7, "%s-%02d" gives
// "Abc-7": width and flags are skipped, not applied.
std::string CLoginWin::ServerLine() {
  const CServerListManager& servers = CServerListManager::GetInstance();
  if (!servers.NameSwitch()) return servers.GetSelectServerName().substr(0, kServerLineBytes - 1);
  static constexpr int kFormats[] = {461, 460, 3130, 3131};
  // The type picks one of four format texts; a type outside 0..3 uses the first, 461.
  const int type = servers.GetSelectServerType();
  const std::string format = text::GetGlobalText(kFormats[type >= 0 && type < 4 ? type : 0]);
  char line[kServerLineBytes] = {};
  // The format is data: only its first two conversions are honoured, as a text and a number.
  std::string out;
  int conversions = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    // A percent sign at the very end starts no conversion and is copied as it is.
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    size_t j = i + 1;
    while (j < format.size() && std::string_view("0123456789-+ .").find(format[j]) != std::string_view::npos) ++j;
    // A format that ends inside a conversion stops here and keeps what was built so far.
    if (j >= format.size()) break;
    const char kind = format[j];
    if (kind == '%') {
      out += '%';
    } else if (conversions == 0 && kind == 's') {
      // The name must come first. A number conversion before it, as in "%d %s", is dropped and
      // leaves only the space and the name.
      out += servers.GetSelectServerName();
      ++conversions;
    } else if (conversions == 1 && (kind == 'd' || kind == 'i' || kind == 'u')) {
      out += std::to_string(servers.GetSelectServerNumber());
      ++conversions;
    }
    // Continues behind the conversion letter; conversions that matched no case above leave nothing
    // in the line.
    i = j;
  }
  // Cuts the line to 255 bytes and a closing zero. Passing the text through "%s" keeps a percent
  // sign in the server's name from being read as a conversion.
  std::snprintf(line, sizeof(line), "%s", out.c_str());
  return line;
}

void CLoginWin::RenderControls() {
  // The first focus is given while drawing, and before the panel test below, so the boxes have it
  // even when the panel draws the fields.
  if (firstFocusPending_) {
    // A popup's OK reopens the window on the box it names: that focus stays.
    ui::CUITextInputBox* box = client::g_Preferences.AccountId[0] != '\0' ? passwordBox_.get() : accountBox_.get();
    // A remembered account sends the focus to the password, otherwise it goes to the account. A
    // box that already has it keeps it.
    if (box != nullptr && GetFocusedInput() < 0) box->GiveFocus(false);
    firstFocusPending_ = false;
    ::ClientLogWrite("> Login window takes input.\r\n");
  }
  if (ServerSelectPanelEnabled()) return;
  for (const CSprite& frame : fieldFrames_) frame.Render();
  RenderButtons();
  if (accountBox_) accountBox_->Render();
  if (passwordBox_) passwordBox_->Render();
  ui::IKitTextRenderer& text = ui::KitText();
  text.SetFont(ui::kKitFontFixed);
  text.SetBgColor(0);
  text.SetTextColor(kLoginWhite);
  DrawPixelText(static_cast<float>(x_ + 30), static_cast<float>(y_ + 113), 80, 14, text::GetGlobalText(450).c_str(),
                kLoginAlignLeft);
  DrawPixelText(static_cast<float>(x_ + 30), static_cast<float>(y_ + 139), 80, 14, text::GetGlobalText(451).c_str(),
                kLoginAlignLeft);
  DrawPixelText(static_cast<float>(x_ + 111), static_cast<float>(y_ + 80), 200, 14, ServerLine().c_str(),
                kLoginAlignLeft);
  if (HasSavedLogins())
    RenderSavedLoginList(static_cast<float>(x_ + width_ + kSidePanelGap), static_cast<float>(y_ + kSidePanelTop),
                         nullptr);
}

// The common end of all logins. The window is hidden before the texts are checked, so a popup for
// an empty field appears with the dialog already closed. The account is checked first, so with
// both empty only its popup appears.
bool CLoginWin::SendCheckedLogin(const std::string& account, const std::string& password, bool hideFirst) {
  CUIMng& manager = CUIMng::GetInstance();
  if (hideFirst) manager.HideWin(this);
  if (account.empty()) {
    manager.PopUpMsgWin(kPopupEmptyAccount);
    return false;
  }
  if (password.empty()) {
    manager.PopUpMsgWin(kPopupEmptyPassword);
    return false;
  }
  // Tested again because callers turn away just code 0; any other code than 2 ends here with
  // nothing sent.
  if (LoginWaitCode() != kLoginWaitAllowed) return false;
  ::ClientLogWrite("> Login Request.\r\n");
  ::ClientLogWrite("> Try to Login \"%s\"\r\n", account.c_str());
  ILoginRequestSender& sender = GetLoginRequestSender();
  sender.SendLogin(account, password, LoginLanguageId());
  // The reconnect session gets the same pair right after the send, without waiting for the
  // server's answer.
  sender.KeepReconnectCredentials(account, password);
  return true;
}

void CLoginWin::RequestLogin() {
  // Leaves before hiding, so the dialog stays open while no login can be asked for.
  if (LoginWaitCode() == kLoginWaitNone) return;
  CUIMng::GetInstance().HideWin(this);
  const std::string account = BoxText(accountBox_.get(), kAccountMaxLength);
  std::string password = BoxText(passwordBox_.get(), kPasswordMaxLength);
  // The window is already hidden, hence false for hiding first. The result decides whether the
  // pair is held for the saved list.
  const bool sent = SendCheckedLogin(account, password, false);
  // Held until the answer: only an accepted login reaches the saved list.
  if (sent && LoginSavedSwitch() && client::g_Preferences.SaveAccount != 0)
    GetSavedAccounts().HoldUntilAnswer(account, password);
  // Runs whether or not the login was sent, as the sender and the saved list have been given the
  // text by then.
  WipeString(password);
}

// For entries that come from the saved list, so nothing is held for saving. The callers pass texts
// from their own copy, which must live until this returns.
void CLoginWin::RequestLoginWith(const std::string& account, const std::string& password) {
  if (LoginWaitCode() == kLoginWaitNone) return;
  SendCheckedLogin(account, password, true);
}

// Drops the pending login and resets both login states before reconnecting, so nothing left from
// this attempt can be sent over the new link. The window is hidden and the list closed last.
void CLoginWin::Cancel() {
  ClearPendingAutoLogin();
  network::g_iLoginState = 0;
  LoginWaitCode() = kLoginWaitNone;
  GetLoginRequestSender().ReturnToConnectServer();
  CUIMng::GetInstance().HideWin(this);
  SetSavedListMode(false);
}

void CLoginWin::SetSavedListMode(bool on) {
  if (!LoginSavedSwitch()) return;
  // Place and visibility are read before the button is created anew for the other image, then
  // given back to it. With the wanted image already in place the button is left alone.
  const int x = static_cast<int>(listToggleButton_.Left());
  const int y = static_cast<int>(listToggleButton_.Top());
  const bool shown = listToggleButton_.IsShown();
  const int wanted = on ? kListToggleOpenImage : kListToggleClosedImage;
  if (toggleImage_ != wanted) {
    CreateStateButton(listToggleButton_, 15, 13, wanted);
    toggleImage_ = wanted;
    listToggleButton_.SetPosition(x, y);
    listToggleButton_.Show(shown);
  }
  const int count = GetSavedAccounts().Count();
  for (int i = 0; i < kSavedRowCount; ++i) {
    SavedRowButtons& row = savedRows_[static_cast<size_t>(i)];
    // With three saved entries and the list on, rows 0 to 2 show; with it off, none do.
    row.deleteButton.Show(on && i < count);
    row.rowButton.Show(on && i < count);
  }
  listMode_ = on;
}

void CLoginWin::RefreshSavedRows(bool reload, bool relabel) {
  if (!LoginSavedSwitch()) return;
  if (reload) GetSavedAccounts().Reload();
  // Reloading and relabelling are separate, so a caller can refresh the list without touching the
  // buttons.
  if (!relabel) return;
  static constexpr uint32_t kRowColours[8] = {kLoginWhite, kLoginWhite, kLoginWhite, kLoginWhite,
                                              kLoginWhite, kLoginWhite, kLoginWhite, kLoginWhite};
  const std::vector<SavedLogin>& saved = GetSavedAccounts().GetEntries();
  // Rows beyond the saved entries keep their old label, which stays unseen because
  // SetSavedListMode hides them.
  for (int i = 0; i < static_cast<int>(saved.size()) && i < kSavedRowCount; ++i)
    savedRows_[static_cast<size_t>(i)].rowButton.SetText(saved[static_cast<size_t>(i)].account.c_str(), kRowColours);
  rememberCheck_.checked = client::g_Preferences.SaveAccount != 0 ? 1 : 0;
}

void CLoginWin::CloseListAndRelabel() {
  // After a removal the later accounts move up, so the rows are labelled again from the list in
  // memory, without a reload.
  RefreshSavedRows(false, true);
  SetSavedListMode(false);
}

void CLoginWin::PutIntoBoxes(const std::string& account, const std::string& password) {
  if (accountBox_) accountBox_->SetText(account.c_str());
  if (passwordBox_) passwordBox_->SetText(password.c_str());
}

void CLoginWin::FocusInput(int which) {
  // Any number other than 0 and 1 selects no box, and the call then does nothing.
  ui::CUITextInputBox* box = which == 0 ? accountBox_.get() : which == 1 ? passwordBox_.get() : nullptr;
  // Skipping a box that has the focus leaves its cursor and selection alone, which ClickInput
  // deliberately does not.
  if (box != nullptr && !box->HaveFocus()) box->GiveFocus(true);
}

void CLoginWin::ClickInput(int which) {
  ui::CUITextInputBox* box = which == 0 ? accountBox_.get() : which == 1 ? passwordBox_.get() : nullptr;
  if (box != nullptr) box->GiveFocus(true);
}

int CLoginWin::GetFocusedInput() const {
  // -1 means that neither box has the focus; RenderControls relies on it to tell whether the first
  // focus is still free.
  if (accountBox_ && accountBox_->HaveFocus()) return 0;
  if (passwordBox_ && passwordBox_->HaveFocus()) return 1;
  return -1;
}

bool CLoginWin::InputTextSelected(int which) const {
  const ui::CUITextInputBox* box = which == 0 ? accountBox_.get() : which == 1 ? passwordBox_.get() : nullptr;
  return box != nullptr && box->HasSelectedText();
}

std::string CLoginWin::GetInputText(int which) const {
  if (which == 0) return BoxText(accountBox_.get(), kAccountMaxLength);
  // The returned text is a plain copy of the password, which the caller has to wipe.
  if (which == 1) return BoxText(passwordBox_.get(), kPasswordMaxLength);
  return {};
}

std::vector<std::string> CLoginWin::GetSavedAccountNames() const {
  std::vector<std::string> names;
  if (!LoginSavedSwitch()) return names;
  // Only the names are handed out, in list order, so a position here is the index that
  // UseSavedAccount and RemoveSavedAccount expect.
  for (const SavedLogin& entry : GetSavedAccounts().GetEntries()) names.push_back(entry.account);
  return names;
}

bool CLoginWin::IsSaveAccountOn() const { return client::g_Preferences.SaveAccount != 0; }

bool CLoginWin::IsSavedLoginEnabled() const { return LoginSavedSwitch(); }

void CLoginWin::UseSavedAccount(int index) {
  // The login hides this window and sends while the texts are in use, so they come from a copy
  // that lives to the end of the call.
  const SavedLoginsCopy copy;
  const std::vector<SavedLogin>& saved = copy.entries;
  // The index comes from outside and may be out of date after a removal; one out of range is
  // ignored.
  if (index < 0 || index >= static_cast<int>(saved.size())) return;
  PutIntoBoxes(saved[static_cast<size_t>(index)].account, saved[static_cast<size_t>(index)].password);
  RequestLoginWith(saved[static_cast<size_t>(index)].account, saved[static_cast<size_t>(index)].password);
}

void CLoginWin::RemoveSavedAccount(int index) {
  const SavedLoginsCopy copy;
  const std::vector<SavedLogin>& saved = copy.entries;
  if (index < 0 || index >= static_cast<int>(saved.size())) return;
  // The index is turned into an account name first, since the list removes by name.
  GetSavedAccounts().Remove(saved[static_cast<size_t>(index)].account);
  CloseListAndRelabel();
}

}  // namespace qx::scenes
