// The classic character selection window of the character scene: a bottom
// bar with the create, menu, enter and delete buttons, the roster panel of
// five slots at the right edge, the card of the selected character at the
// left edge, the logo and the notice line. It reads the roster, keeps the
// selection and starts the flows (creation window, system menu, popups,
// entering the game); the drawing lives in CharSelMainWinDrawing.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "scenes/character/CharSelectLayout.h"
#include "scenes/winkit/Button.h"
#include "scenes/winkit/Win.h"

namespace qx::scenes {

// Button pictures and the strip atlas, loaded by the character scene's art.
inline constexpr int kCharSelCreateImage = 31005;
inline constexpr int kCharSelMenuImage = 31006;
inline constexpr int kCharSelEnterImage = 31007;
inline constexpr int kCharSelDeleteImage = 31008;
inline constexpr int kCharSelStripImage = 31017;

// Popups of the delete flow and of entering the game.
inline constexpr int kPopupDeleteInGuild = 146;
inline constexpr int kPopupDeleteRefused = 97;
inline constexpr int kPopupDeleteQuestion = 94;
inline constexpr int kPopupCharacterBlocked = 132;

// The "CharSelect" HTML panel draws and handles the window while enabled
// (off until the panel host reports it); the window then holds no pointer.
bool& CharSelectPanelEnabled();
bool IsCharSelectHtmlEnabled();
// 0 Portuguese, 1 English ("Eng"), 2 Spanish ("Spn").
int GetCharSelectLanguageIndex();
// False while a text field owns the keyboard, else IsKeyPress.
bool IsKeyPressNoTextEntry(int virtualKey);
// Makes an occupied slot the selected one (the HTML panel's click).
void SelectRosterSlot(int slot);

class CCharSelMainWin : public CWin {
 public:
  CCharSelMainWin() = default;
  ~CCharSelMainWin() override;

  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  void ArrangeControls();
  // Enables the buttons for the roster and the selection; opens the creation
  // window when the roster is empty. True when a slot is selected.
  bool RefreshSelectionButtons();
  void RequestDeleteSelected();
  FloatRect GetRosterRowRect(int slot) const;
  int HitTestRoster() const;

  const CharSelectMetrics& Metrics() const { return metrics_; }
  void UpdateCharSelectMetrics();
  CButton& Button(int which) { return buttons_[static_cast<size_t>(which)]; }
  bool NoticeShown() const { return notice_; }
  const CardAnimation& Card() const { return card_; }
  // The seconds the card animation reads; a test drives it (negative: the tick count).
  void SetClockForTest(float seconds) { clockForTest_ = seconds; }

 private:
  void RenderSelectedCard();
  void RenderRosterPanel();
  void RenderTexts();
  void RenderLogo();
  void RenderNotice();

  std::array<CButton, 4> buttons_;
  bool notice_ = false;
  CharSelectMetrics metrics_;
  CardAnimation card_;
  float clockForTest_ = -1.0f;
};

// Forgets the logo, so the next frame tries to load it again (a new game folder).
void ForgetCharSelLogo();

// Shows the creation window (its classes refreshed, its fields reset).
void OpenCharacterCreation();
// The creation, message or system-menu window is shown.
bool IsCharSelDialogShown();

}  // namespace qx::scenes
