// The mix expansion window (id 92): beside the inventory, first the list of
// the server's recipes, then the chosen recipe's rate, cost and material
// lines over a box of the boxed items and the mix button. Items go into the
// box by a drop on it, out of it by a right click on a chosen row; every
// move and the mix go to the server, whose answers fill the box.
#pragma once

#include <cstdint>

#include "ui/NewUIScrollBar.h"
#include "ui/StubWindows.h"
#include "ui/kit/NewUIButton.h"
#include "ui/kit/NewUIListGroupButton.h"
#include "ui/kit/NewUIWindow.h"
#include "ui/mix/MixExpansionState.h"

namespace qx::world {
class CNewUIItemMng;
}

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kMixExpansionWindowId = 92;
inline constexpr int kMixExpansionWidth = 190;
inline constexpr int kMixExpansionHeight = 429;
inline constexpr int kMixExpansionBoxRows = 10;

class CNewUIMixExpansion : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIMixExpansion() = default;
  ~CNewUIMixExpansion() override;
  CNewUIMixExpansion(const CNewUIMixExpansion&) = delete;
  CNewUIMixExpansion& operator=(const CNewUIMixExpansion&) = delete;

  bool Create(CNewUIObjManager* manager, world::CNewUIItemMng* itemMng, int x, int y);
  void SetPos(int x, int y);
  int X() const { return x_; }
  int Y() const { return y_; }

  // ---- Answers ----
  // A whole 4F frame of sub-code 2, 4 or 5.
  void ReceiveAnswer(int subCode, const uint8_t* frame, int size);
  // The server confirmed a move into box slot `slot`.
  bool PlaceItem(int slot, const uint8_t* itemBytes) { return data_.AddToBox(slot, itemBytes); }
  void FinishTakeOut() { data_.FinishTakeOut(); }
  void CancelTakeOut();

  // The recipe at `index` is requested (or, with mix set, the mix starts).
  void SelectRecipe(int index, bool mix);
  MixExpansionState& Data() { return data_; }
  const MixExpansionState& Data() const { return data_; }
  const CNewUIListGroupButton& RecipeList() const { return recipeList_; }
  int HoveredRow() const { return hoveredRow_; }
  int SelectedRow() const { return selectedRow_; }
  uint32_t RejectColour() const { return rejectColour_; }

  // ---- Window ----
  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override;
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 4.3f; }
  void OpeningProcess() override;
  // False keeps the window: while mixing, and (with text 593) while items are
  // in the box or on the cursor.
  bool ClosingProcess() override;

 private:
  // Where the recipe list, the box, the mix button and the inventory's first cells are drawn.
  void LogPlaces() const;
  bool UpdateBoxMouse();
  bool MouseInBox() const;
  void RenderTexts();
  void RenderBoxList();
  void RenderHighlightBox(float x, float y, float w, float h, uint32_t colour);
  void StartMix();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0, y_ = 0;
  MixExpansionState data_;
  CNewUIListGroupButton recipeList_;
  CNewUIButton mixButton_;
  CNewUIScrollBar boxScroll_;
  int hoveredRow_ = -1, selectedRow_ = -1;
  uint32_t rejectColour_ = 0;
  bool created_ = false;
};

// The registered window; null while none exists.
CNewUIMixExpansion* GetMixExpansion();
// Lets the window system make window 92 with the main-scene windows.
void RegisterMixExpansionWindow();

}  // namespace qx::ui
