// A tool window for tuning how item models sit in their preview boxes: the
// user picks an item group and an item, sees the item drawn in a grid of
// inventory cells and edits seven numbers (a shift, a turn and a scale).
// While the window draws its own preview the item drawing applies those
// numbers to the model, so the effect shows at once. Window 94, toggled by
// the Y key for game masters; the values live as long as the program and
// are never saved or sent anywhere.
#pragma once

#include "framework/ComboBox.h"
#include "framework/CompositeControl.h"
#include "framework/NumericInput.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {
class CNewUIObjManager;
}

namespace qx::framework {

inline constexpr unsigned kDefaultPositionWindowId = 94;
inline constexpr int kDefaultPositionWidth = 220;
inline constexpr int kDefaultPositionHeight = 230;
// The inventory cell picture of the preview grid.
inline constexpr int32_t kPreviewCellTexture = 31347;

class CNewUIDefaultPosition : public ui::CNewUIObj {
 public:
  CNewUIDefaultPosition();
  ~CNewUIDefaultPosition() override;
  CNewUIDefaultPosition(const CNewUIDefaultPosition&) = delete;
  CNewUIDefaultPosition& operator=(const CNewUIDefaultPosition&) = delete;

  // Registers the window as id 94 at (x, y), builds its controls and hides
  // it; false (unregistered) with a null manager.
  bool Create(ui::CNewUIObjManager* manager, int x, int y);
  // Empties the lists and controls and leaves the manager.
  void Release();

  bool Render() override;
  bool Update() override;
  bool UpdateMouseEvent() override;
  // Escape closes the editor while it is open; it takes no other key.
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 10.0f; }
  float GetKeyEventOrder() override { return 3.0f; }

  // What the item drawing reads while the preview draws.
  const float* Position() const { return position_; }
  const float* Rotation() const { return rotation_; }
  float Scale() const { return scale_; }
  bool IsPreviewActive() const { return previewActive; }
  int ItemType() const { return itemType_; }

  SFComboBox& GroupCombo() { return groupCombo_; }
  SFComboBox& ItemCombo() { return itemCombo; }
  SFNumericInput& PositionInput(int i) { return positionInputs[i]; }
  SFNumericInput& RotationInput(int i) { return rotationInputs[i]; }
  SFNumericInput& ScaleInput() { return scaleInput; }

  // The group combo's callback: the named items of the group listed, its
  // first item taken, the inputs back to 0.
  void OnGroupChosen();
  // The item combo's callback.
  void OnItemChosen();

 private:
  void BuildControls();
  void ZeroInputs();
  void DrawValueAndLabels();
  void DrawItemCells();

  ui::CNewUIObjManager* manager_ = nullptr;
  int posX = 0;
  int posY_ = 0;
  bool previewActive = false;
  bool shownLogged_ = false;
  int itemType_ = -1;
  float position_[3] = {0, 0, 0};
  float rotation_[3] = {0, 0, 0};
  float scale_ = 0;
  SFContainer rootContainer;
  SFNumericInput positionInputs[3];
  SFNumericInput rotationInputs[3];
  SFNumericInput scaleInput;
  SFComboBox itemCombo;
  SFComboBox groupCombo_;
};

// Has the window system make the editor under window 94 at its place on the
// screen (the boot calls it). The editor has the item drawing read its
// placement while it is registered.
void RegisterDefaultPositionWindow();

}  // namespace qx::framework
