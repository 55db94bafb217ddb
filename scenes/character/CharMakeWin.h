// The character creation window of the character scene: a veil over the
// scene with the classes this server offers (some held back by the
// account's special-class count and the server's unlock flags), the chosen
// class's starting statistics, description and animated preview, the name
// box and the creation request. CUIMng owns and schedules it; the selection
// window opens it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "scenes/character/CharMakeClasses.h"
#include "scenes/winkit/Button.h"
#include "scenes/winkit/Sprite.h"
#include "scenes/winkit/Win.h"

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::scenes {

inline constexpr int kCharMakeInnerWidth = 454;
inline constexpr int kCharMakeInnerHeight = 406;
inline constexpr int kCharMakeButtonTexture = 31003;
inline constexpr int kCharMakeStatsHeight = 80;
inline constexpr int kCharMakeCommandStatsHeight = 96;
// The preview's own rectangle inside the window, in window pixels.
inline constexpr int kCharMakePreviewWidth = 410;
inline constexpr int kCharMakePreviewHeight = 335;
// Popups: a name of the wrong length, a name with a refused character, the request sent.
inline constexpr int kPopupNameLength = 121;
inline constexpr int kPopupNameCharacter = 122;
inline constexpr int kPopupCreationSent = 93;
inline constexpr int kNameMinBytes = 4;
inline constexpr int kNameMaxBytes = 10;

// How many of the classes 6, 3 and 4 (taken in that order) the account may
// create: the character list's byte.
extern int SpecialClassCount;
// The server's creation flags of classes 3, 4, 5 and 6; a class is creatable
// while its flag is not 0.
extern std::array<uint8_t, 4> ClassUnlockFlags;

// The name box: the first global input box (not owned; null for none).
void SetCharMakeNameBox(ui::CUITextInputBox* box);
ui::CUITextInputBox* GetCharMakeNameBox();

// The "CharSelect" HTML panel is switched on (the host answers; off while no host runs).
bool CharSelectPanelShown();

class CCharMakeWin final : public CWin {
 public:
  CCharMakeWin() = default;
  ~CCharMakeWin() override;

  void Create();
  void SetPosition(int x, int y) override;
  bool CursorInWin(int area) override;
  void Show(bool show) override;
  void PreRelease() override;
  void UpdateWhileShow(double) override {}
  void UpdateWhileActive(double dt) override;
  void RenderControls() override;

  // Recomputes which offered classes can be chosen, and the chosen class's
  // description and preview.
  void RefreshClasses();
  // Always called with 0 as the window opens.
  void ResetForOpen(int mode);
  // The offered class at list position p, when it can be chosen.
  void SelectClassButton(int position);
  // Checks the typed name and sends the creation request, or opens the popup that says why not.
  void SubmitCreate();
  void CancelCreate();
  void FocusNameInput();
  bool IsNameInputFocused() const;
  // The typed name in the language's code page (at most 255 bytes).
  std::string GetNameInputText() const;
  void RenderPreview();

  // ---- Read by the HTML panel and tests ----
  const std::vector<int>& ClassList() const { return classList_; }
  // The list position of a class index, -1 when the class is not offered.
  int ClassPosition(int classIndex) const;
  int ChosenClass() const { return chosenClass_; }
  bool IsClassButtonEnabled(int position) const;
  CButton& ClassButton(int position) { return classButtons_[static_cast<size_t>(position)]; }
  CButton& OkButton() { return okButton_; }
  CButton& CancelButton() { return cancelButton_; }
  const CWin& InnerFrame() const { return inner_; }
  const CSprite& NameField() const { return nameField_; }
  const CSprite& StatsBox() const { return statsBox_; }
  const CSprite& DescriptionBox() const { return descriptionBox_; }
  int DescriptionLineCount() const { return descriptionLineCount_; }
  std::string DescriptionLine(int i) const;

 private:
  void RenderClassButtonBacks();
  void RenderTexts();
  void CheckOnly(int position);

  CWin inner_;
  CSprite nameField_;
  CSprite statsBox_;
  CSprite descriptionBox_;
  std::array<CButton, kCharClassCount> classButtons_;
  CButton okButton_;
  CButton cancelButton_;
  int chosenClass_ = 1;
  std::array<std::array<char, 75>, 2> descriptionLines_{};
  int descriptionLineCount_ = 0;
  std::vector<int> classList_;
  std::unordered_map<int, int> classPositions_;
  // Where the preview stands before its class's offsets (they are applied
  // to this place every frame, never added up).
  std::array<float, 3> previewPlace_{};
};

}  // namespace qx::scenes
