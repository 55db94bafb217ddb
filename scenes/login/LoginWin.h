// The login scene's two kit windows: the strip along the bottom with the
// menu button, and the account dialog that sends the login request to the
// game server and offers the saved logins (remember check, in-window list
// and the side panel). Also the pending automatic login that the server
// selection fills and the account dialog sends once the server allows it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenes/winkit/Button.h"
#include "scenes/winkit/Sprite.h"
#include "scenes/winkit/Win.h"

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::scenes {

inline constexpr int kLoginWinWidth = 329;
inline constexpr int kLoginWinHeight = 245;
inline constexpr int kAccountMaxLength = 10;
inline constexpr int kPasswordMaxLength = 20;
inline constexpr int kSavedRowCount = 10;
inline constexpr uint32_t kAutoLoginWindowMs = 10000;
// Image numbers of the list toggle's two states.
inline constexpr int kListToggleClosedImage = 31713;
inline constexpr int kListToggleOpenImage = 31712;
// Popups of an empty account and an empty password.
inline constexpr int kPopupEmptyAccount = 100;
inline constexpr int kPopupEmptyPassword = 101;

struct PendingAutoLogin {
  bool ready = false;
  uint32_t tick = 0;
  std::string account;
  std::string password;
};
// The one process-wide record.
PendingAutoLogin& GetPendingAutoLogin();
// Not ready, both texts wiped.
void ClearPendingAutoLogin();

// The "ServerSelect" HTML panel draws these windows' controls itself while
// enabled (off until the panel host reports it).
bool& ServerSelectPanelEnabled();

// What the account dialog sends and asks of the network; tests register a
// recording one (not owned; null puts the game's own back).
class ILoginRequestSender {
 public:
  virtual ~ILoginRequestSender() = default;
  virtual void SendLogin(const std::string& account, const std::string& password, uint8_t languageId) = 0;
  // Reconnects to the connect server and greets it, which asks for the list again.
  virtual void ReturnToConnectServer() = 0;
  // Kept by the reconnect window for an automatic reconnect.
  virtual void KeepReconnectCredentials(const std::string& account, const std::string& password) = 0;
};
ILoginRequestSender& GetLoginRequestSender();
void SetLoginRequestSender(ILoginRequestSender* sender);

// Writes the "SaveAccount" setting; failures are ignored.
void StoreSaveAccountFlag();
// Flips the "SaveAccount" setting (nothing while the saved-login switch is off).
void ToggleSaveAccount();

class CLoginMainWin final : public CWin {
 public:
  ~CLoginMainWin() override;
  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override {}
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;
  CButton& MenuButton() { return menuButton_; }

 private:
  CButton menuButton_;
};

class CLoginWin final : public CWin {
 public:
  struct SavedRowButtons {
    CButton deleteButton;
    CButton rowButton;
  };

  CLoginWin();
  ~CLoginWin() override;
  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override;
  void UpdateWhileShow(double dt) override;
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  void RequestLogin();
  void RequestLoginWith(const std::string& account, const std::string& password);
  void Cancel();
  void SetSavedListMode(bool on);
  void RefreshSavedRows(bool reload, bool relabel);

  ui::CUITextInputBox* GetAccountBox() const { return accountBox_.get(); }
  ui::CUITextInputBox* GetPasswordBox() const { return passwordBox_.get(); }

  // ---- For the HTML panel ----
  // Focuses the box (0 account, 1 password) when it lacks the focus, its text selected.
  void FocusInput(int which);
  // A click on the box's field: as a click on a classic box, it takes the
  // focus and selects the whole text, focused already or not.
  void ClickInput(int which);
  int GetFocusedInput() const;
  // The box (0 account, 1 password) has the focus with its text selected.
  bool InputTextSelected(int which) const;
  std::string GetInputText(int which) const;
  std::vector<std::string> GetSavedAccountNames() const;
  bool IsSaveAccountOn() const;
  bool IsSavedLoginEnabled() const;
  void UseSavedAccount(int index);
  void RemoveSavedAccount(int index);

  // ---- Read by tests ----
  bool ListMode() const { return listMode_; }
  bool FirstFocusPending() const { return firstFocusPending_; }
  CButton& OkButton() { return okButton_; }
  CButton& CancelButton() { return cancelButton_; }
  CButton& ListToggleButton() { return listToggleButton_; }
  int ListToggleImage() const { return toggleImage_; }
  CButton& RememberCheck() { return rememberCheck_; }
  SavedRowButtons& Row(int i) { return savedRows_[static_cast<size_t>(i)]; }
  const CSprite& FieldFrame(int i) const { return fieldFrames_[static_cast<size_t>(i)]; }
  // The line above the boxes naming the chosen server.
  static std::string ServerLine();

 private:
  // Checks, hides, logs and sends; false when nothing was sent.
  bool SendCheckedLogin(const std::string& account, const std::string& password, bool hideFirst);
  void PutIntoBoxes(const std::string& account, const std::string& password);
  void CloseListAndRelabel();

  CButton okButton_;
  CButton cancelButton_;
  std::array<CSprite, 2> fieldFrames_;
  std::unique_ptr<ui::CUITextInputBox> accountBox_;
  std::unique_ptr<ui::CUITextInputBox> passwordBox_;
  CButton listToggleButton_;
  CButton rememberCheck_;
  std::array<SavedRowButtons, kSavedRowCount> savedRows_;
  bool firstFocusPending_ = true;
  bool listMode_ = false;
  // The image the toggle shows (a picture that is not loaded leaves the sprite without one).
  int toggleImage_ = kListToggleClosedImage;
};

}  // namespace qx::scenes
