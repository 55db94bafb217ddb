// What the login-flow window manager and the message window ask of the
// windows built elsewhere: the login, server selection, character, system
// menu, option, server message and credits windows, the info balloons and
// the age-rating marks. Until those windows exist the null set has none of
// them (every window is null and the operations do nothing); tests register
// a recording set.
#pragma once

#include <string>

namespace qx::scenes {

class CWin;

enum class LoginFlowWindow {
  kSysMenu,
  kOption,
  kLoginMain,
  kServerSel,
  kLogin,
  kCharSelMain,
  kCharMake,
  kServerMsg,
  kCredits,
};

class ILoginFlowWindows {
 public:
  virtual ~ILoginFlowWindows() = default;
  // The window, or null while it is not built.
  virtual CWin* Window(LoginFlowWindow which) = 0;
  // The window's own create step (it sizes itself; the manager places it).
  virtual void CreateWindow(LoginFlowWindow which) = 0;

  // ---- Info balloons of the character slots ----
  virtual void CreateInfoBalloons() = 0;
  virtual void ReleaseInfoBalloons() = 0;
  // Refreshed with the selection window's answer of RefreshSelectionButtons.
  virtual void RefreshInfoBalloons(bool selection) = 0;
  virtual void RenderInfoBalloons() = 0;

  // ---- Character windows ----
  // Rebuilds the selection window's buttons (opening the creation window
  // when the roster is empty); the answer goes to the balloons.
  virtual bool RefreshSelectionButtons() = 0;
  virtual void ResetCharMakeForOpen(int mode) = 0;
  // The selected character's name; false when no live character is selected.
  virtual bool SelectedCharacterName(std::string& name) = 0;
  // Drops the deleted character from the roster (live flag, followers, selection).
  virtual void DropSelectedCharacter() = 0;
  // Clears the text slots and switches the text input to one line, as the
  // other one-line inputs do; EndDeletionInput clears the input flag.
  virtual void BeginDeletionInput() = 0;
  virtual void EndDeletionInput() = 0;
  // Text is typed into the two global classic input boxes.
  virtual bool IsClassicInputMode() = 0;

  // ---- Login windows ----
  // Gives the login window's account (or password) box the focus with its text selected.
  virtual void FocusLoginBox(bool password) = 0;
  // Adds a line to the server message window.
  virtual void AddServerMessage(const std::string& text) = 0;
  // The selected server's PvP kind (state of the age-rating marks).
  virtual int SelectedServerPvpKind() = 0;

  // ---- Age-rating marks ----
  virtual void SetRatingMarksState(int state) = 0;
  virtual void SetRatingMarksVisible(bool visible) = 0;
};

ILoginFlowWindows& GetLoginFlowWindows();
// Registers the set (not owned); null puts the null set back.
void SetLoginFlowWindows(ILoginFlowWindows* windows);

}  // namespace qx::scenes
