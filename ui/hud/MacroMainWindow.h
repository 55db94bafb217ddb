// The helper settings window (79): the side panel in which the player chooses
// what the auto-hunt helper does on three tabs (hunting, collecting, other),
// starts and stops it, and saves. Every control is registered once under a
// small id of its kind and put on the pages of the hero classes that show
// it; drawing and the mouse walk the page of the hero's base class. The six
// skill slots open pickers of the hero's usable skills left of the window.
#pragma once

#include <memory>
#include <string>

#include "ui/StubWindows.h"
#include "ui/UIListBox.h"
#include "ui/TextInputBox.h"
#include "ui/hud/HelperFollowChooser.h"
#include "ui/hud/HelperSkillPicker.h"
#include "ui/hud/MacroElementRegistry.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/MacroUIItems.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::ui::hud {

inline constexpr unsigned kMacroMainWindowId = 79;
inline constexpr int kMacroMainWidth = 380, kMacroMainHeight = 429;
inline constexpr int kMacroTabHunting = 0, kMacroTabCollecting = 1, kMacroTabOther = 2;

class CNewUIMacroMain : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIMacroMain();
  ~CNewUIMacroMain() override;

  // False for a null manager; registers under 79, hidden.
  bool Create(CNewUIObjManager* manager, int x, int y);
  void Release();

  // The window system's steps: opening prepares the window for the hero,
  // closing closes the pickers and empties their lists.
  void OpeningProcess() override;
  bool ClosingProcess() override;
  void OnOpen();
  void OnClose();

  // ---- The settings ----
  void LoadFromController();
  // Writes the controls into the record and saves it.
  void SaveToController();
  // The defaults into the controls of the class page; nothing is saved.
  void ResetToDefaults();
  void BuildSkillList(int kind) { picker_.BuildList(kind, x_); }
  void AssignPickedSkill(int index) { picker_.AssignPickedSkill(index); }
  // Rebuilds the follow chooser from the party, keeping the chosen member.
  void RefreshFollowList();

  // ---- The controls of the class page ----
  bool IsCheckBoxChecked(int id) const;
  void SetCheckBoxChecked(int id, bool checked);
  int GetInputNumber(int id) const;
  void SetInputNumber(int id, int value);
  bool IsMouseOverImage(int id) const;

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 3.6f; }
  void Rescale(double scaleX, double scaleY) override;

  // ---- State, for tests ----
  int X() const { return x_; }
  int Y() const { return y_; }
  int Tab() const { return tab_; }
  int ClassPage() const { return classPage_; }
  int HuntingRange() const { return huntingRange_; }
  int PickupRange() const { return pickupRange_; }
  int SliderValue() const { return sliderValue_; }
  HelperSkillPicker& Picker() { return picker_; }
  CUIListBox& ItemNames() { return itemNames_; }
  HelperFollowChooser& Follow() { return follow_; }
  CNewUIButton* ButtonOnPage(int id) const { return buttons_.On(classPage_, static_cast<uint8_t>(id)); }
  CCheckBox* CheckBoxOnPage(int id) const { return checks_.On(classPage_, static_cast<uint8_t>(id)); }
  CUITextInputBox* InputOnPage(int id) const { return inputs_.On(classPage_, static_cast<uint8_t>(id)); }
  COptionButtonGroup* OptionGroupOnPage(int id) const { return groups_.On(classPage_, static_cast<uint8_t>(id)); }
  stMacroUIImage* ImageOnPage(int id) const { return images_.On(classPage_, static_cast<uint8_t>(id)); }
  stMacroUIText* TextOnPage(int id) const { return texts_.On(classPage_, static_cast<uint8_t>(id)); }

 private:
  void CreateButtons();
  void CreateCheckBoxes();
  void CreateInputs();
  void CreateTextsAndImages();
  void CreateOptionGroup();
  void PlaceOptionGroup();
  void PlaceFollowAndList();
  void Close();
  bool Vip() const;

  // The mouse passes; each true when it took the click.
  bool UpdateFrameMouse();
  bool UpdateControlMouse();
  bool RunButton(int id);
  void ApplyExclusions(int id);
  void AddItemName();
  void UpdateInputFocus();
  // The slot, tooltip and picker steps; false when the picker took the mouse.
  bool UpdatePickerMouse();

  void RenderFrame();
  void RenderSectionHeader(int x, int y, int w, const std::string& caption) const;
  void RenderSectionBox(int x, int y, int w, int h) const;
  void RenderHpSlider() const;
  void RenderElements();
  void RenderPicker();

  CNewUIObjManager* manager_ = nullptr;
  CUIListBox itemNames_;
  int x_ = 0, y_ = 0;
  MacroElementRegistry<CCheckBox> checks_;
  MacroElementRegistry<COptionButtonGroup> groups_;
  MacroElementRegistry<CUITextInputBox> inputs_;
  MacroElementRegistry<CNewUIButton> buttons_;
  MacroElementRegistry<stMacroUIText> texts_;
  MacroElementRegistry<stMacroUIImage> images_;
  HelperSkillPicker picker_;
  int huntingRange_ = 1, pickupRange_ = 1;
  int tab_ = kMacroTabHunting;
  int sliderValue_ = -1;
  bool sliderDragging_ = false;
  LeftPressOrigin press_;  // where the left press began, for the drawn zones
  int classPage_ = 0;
  HelperFollowChooser follow_;
  bool imagesLoaded_ = false;
};

// The window of the window system; null before the main scene's windows exist.
CNewUIMacroMain* GetMacroMain();

}  // namespace qx::ui::hud
