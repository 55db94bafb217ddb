// The game's system menu: a modal box with five choices (leave the game,
// back to server selection, back to character selection, the options window,
// close). The three leave choices save the options and chat macros, log the
// choice and send the log-out request with its kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/BoxDocumentHost.h"
#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr uint32_t kSystemMenuEventExitGame = 0x0F11;
inline constexpr uint32_t kSystemMenuEventSwitchServer = 0x0F12;
inline constexpr uint32_t kSystemMenuEventSwitchCharacter = 0x0F13;
inline constexpr uint32_t kSystemMenuEventOptions = 0x0F14;
inline constexpr uint32_t kSystemMenuEventClose = 0x0F02;
inline constexpr int32_t kSystemMenuButtonPicture = 31334;
inline constexpr int kSystemMenuWidth = 230;
inline constexpr int kSystemMenuHeight = 192;
inline constexpr unsigned kSystemMenuMixWindowId = 9;
inline constexpr unsigned kSystemMenuOptionWindowId = 35;
inline constexpr int kSystemMenuMixOpenText = 592;

// What the menu reads of the hero and asks of subsystems not built yet.
struct SystemMenuHooks {
  // The hero's PK level byte; -1 without a hero.
  std::function<int()> heroPkLevel;
  // Forgets the Riruraz event's state before a change of character or server.
  std::function<void()> resetEventState;
  // The hero's name as the server sent it; empty without a hero.
  std::function<std::string()> heroName;
  // The network floor registers these two: the option block's save request
  // and the log-out request of a kind (0 leave, 1 character, 2 server).
  std::function<void()> saveGameOptions;
  std::function<void(uint8_t kind)> sendLogOut;
};
SystemMenuHooks& GetSystemMenuHooks();

// The hot-key window's block: while set the router handles no hot key and
// the main frame lets the mouse pass; the game-state reset after a log-out
// clears it.
void SetHotKeysBlocked(bool blocked);
bool AreHotKeysBlocked();

class CSystemMenuMsgBox : public CNewUIMessageBoxBase {
 public:
  enum Button { kExitGame = 0, kSwitchServer, kSwitchCharacter, kOptions, kClose, kButtonCount };

  void PlaceButtons();
  bool Update() override;
  bool Render() override;
  // True when the HTML document shows this box in this frame.
  bool RenderHtml();

  // A document still holding the box lets go of it.
  ~CSystemMenuMsgBox() override;

  CNewUIMessageBoxButton& GetButton(int index) { return buttons_[index]; }
  const CNewUIMessageBoxButton& GetButton(int index) const { return buttons_[index]; }

 private:
  CNewUIMessageBoxButton buttons_[kButtonCount];
};

class CSystemMenuMsgBoxLayout : public TMsgBoxLayout<CSystemMenuMsgBox> {
 public:
  bool SetLayout() override;
};

// Builds the system menu box through the box factory; the layout object is
// gone once the box exists. False when the factory made no box.
bool CreateSystemMenuMsgBox();

// The event a button posts when clicked.
uint32_t SystemMenuButtonEvent(int button);

int SystemMenuOnMouseRelease(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int SystemMenuOnExitGame(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int SystemMenuOnSwitchServer(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int SystemMenuOnSwitchCharacter(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int SystemMenuOnOptions(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);
int SystemMenuOnClose(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload);

// ---- The HTML document -------------------------------------------------------------------
// The one document state of the system menu.
struct EscMenuDocumentState {
  bool shown = false;
  const CSystemMenuMsgBox* box = nullptr;
  uint32_t stamp = 0;
  int32_t pending = -1;
};
EscMenuDocumentState& GetEscMenuDocumentState();

// The model the document is opened with, in the language in use.
EscMenuDocumentModel BuildEscMenuDocumentModel();
// Once per pass of the HTML driver, before its counter advances: hides a
// document no longer drawn, or turns a pending choice into its event.
void PumpEscMenuDocument();
void OnEscMenuDocumentEvent(const std::string& event, const std::vector<BoxDocumentValue>& args);

}  // namespace qx::ui
