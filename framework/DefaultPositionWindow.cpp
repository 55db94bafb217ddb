/*
 * Runs an editor in which two combo boxes choose an item and seven numeric inputs tune how its
 * model is placed. Choosing a group refills the item list, and either choice sets the item type
 * and zeroes the inputs. Update copies the inputs into plain members while the window is visible;
 * Render prints those members, draws the controls and then the preview. During that preview a
 * callback installed by Create hands the same members to the item drawing. Release has to remove
 * the callback, because it captures the window's address.
 */
#include "framework/DefaultPositionWindow.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <string>

#include "app/UiFonts.h"
#include "framework/DropDownLayer.h"
#include "framework/FrameworkText.h"
#include "graphics/VirtualScreen.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/ScreenAnchors.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::framework {

namespace {

// An item type is group * 512 + place in the group, so group 2 covers types 1024 to 1535.
constexpr int kItemsPerGroup = 512;
constexpr int kGroups = 16;
constexpr int kCell = 20;
constexpr int kGridLeft = 10;
constexpr int kGridTop = 35;
constexpr int kGridColumns = 5;
constexpr int kGridRows = 3;
constexpr int kLeft = 1;
// The two columns of inputs under the grid: a caption above each input and
// the value printed right of its spin buttons, so that the widest value
// ("-1000.000") of the left column ends before the right column starts.
constexpr int kPositionColumn = 10;
constexpr int kRotationColumn = 113;
// Measured from the window's top. The preview grid ends near 35 + 3 * 20 = 95, and the first
// caption stands at 116 - 15 = 101, just below it.
constexpr int kInputRows[3] = {116, 148, 180};
constexpr int kCaptionAbove = 15;   // a line of the bold face and a unit of air
constexpr int kValueRightOfInput = 4;

const char* const kPositionLabels[3] = {"Posição X:", "Posição Y:", "Altura do Corpo:"};
const char* const kRotationLabels[3] = {"Rotação X:", "Rotação Y:", "Rotação Z:"};

// Null means a type outside the item table, including the initial -1. A record that is found can
// still have an empty name, so callers test that separately.
const world::ITEM_ATTRIBUTE* ItemRecord(int type) {
  if (type < 0 || type >= world::kItemTypes) return nullptr;
  return &world::CGMItemMng::GetInstance().GetItemAttribute(type);
}

std::string ItemName(const world::ITEM_ATTRIBUTE& record) {
  // The length is bounded by the array, so a name that fills it without a terminating zero is not
  // read past its end.
  return std::string(record.Name, strnlen(record.Name, sizeof record.Name));
}

}  // namespace

CNewUIDefaultPosition::CNewUIDefaultPosition() = default;

CNewUIDefaultPosition::~CNewUIDefaultPosition() { Release(); }

bool CNewUIDefaultPosition::Create(ui::CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kDefaultPositionWindowId, this);
  posX = x;
  posY_ = y;
  rootContainer.SetPosition(x, y);
  BuildControls();
  Show(false);
  ui::SetItemPreviewPlacementSource([this](ui::ItemPreviewPlacement& placement) {
    // Outside this window's own preview the callback declines, so items drawn elsewhere do not get
    // the edited numbers.
    if (!previewActive) return false;
    for (int i = 0; i < 3; ++i) {
      placement.position[i] = position_[i];
      placement.rotation[i] = rotation_[i];
    }
    placement.scale = scale_;
    return true;
  });
  return true;
}

void CNewUIDefaultPosition::BuildControls() {
  for (int group = 0; group < kGroups; ++group) groupCombo_.AddItem(group, std::to_string(group).c_str());
  for (int i = 0; i < 3; ++i) {
    positionInputs[i].ConfigureDecimal(kPositionColumn, kInputRows[i], -1000.0f, 1000.0f, 0.05f, 1.0f, true);
    rotationInputs[i].ConfigureDecimal(kRotationColumn, kInputRows[i], -360.0f, 360.0f, 0.05f, 1.0f, true);
  }
  scaleInput.ConfigureDecimal(120, 80, -100.0f, 100.0f, 0.05f, 1.0f, true);
  for (int i = 0; i < 3; ++i) {
    rootContainer.AddChild(&positionInputs[i]);
    rootContainer.AddChild(&rotationInputs[i]);
  }
  rootContainer.AddChild(&scaleInput);
  itemCombo.SetPosition(120, 60);
  groupCombo_.SetPosition(120, 40);
  rootContainer.AddChild(&itemCombo);
  rootContainer.AddChild(&groupCombo_);
  // Attached last, so filling the lists above cannot run them. Until one of them runs, itemType_
  // stays -1 and the preview shows an empty grid.
  groupCombo_.SetOnSelectionChanged([this] { OnGroupChosen(); });
  itemCombo.SetOnSelectionChanged([this] { OnItemChosen(); });
}

// Also run by the destructor. A second call finds manager_ null and skips the unregistering, and a
// window that was never registered leaves the placement callback of another one alone.
void CNewUIDefaultPosition::Release() {
  itemCombo.Clear();
  groupCombo_.Clear();
  rootContainer.ClearChildren();
  if (manager_ != nullptr) {
    manager_->RemoveUIObj(this);
    ui::SetItemPreviewPlacementSource(nullptr);
  }
  manager_ = nullptr;
}

// Changes only the inputs; the numbers used for drawing follow at the next Update with the window
// visible.
void CNewUIDefaultPosition::ZeroInputs() {
  for (int i = 0; i < 3; ++i) {
    positionInputs[i].SetDecimalValue(0.0f);
    rotationInputs[i].SetDecimalValue(0.0f);
  }
  scaleInput.SetDecimalValue(0.0f);
}

void CNewUIDefaultPosition::OnGroupChosen() {
  itemCombo.Clear();
  const int base = groupCombo_.GetSelectedValue() * kItemsPerGroup;
  // A negative group value lists nothing: -1 would give a base of -512.
  if (base >= 0) {
    for (int type = base; type < base + kItemsPerGroup; ++type) {
      const world::ITEM_ATTRIBUTE* record = ItemRecord(type);
      if (record != nullptr && record->Name[0] != '\0') itemCombo.AddItem(type, ItemName(*record).c_str());
    }
  }
  itemCombo.SelectValue(base);
  // Read back from the combo box instead of taken as base, because a base type without a name is
  // not in the list.
  itemType_ = itemCombo.GetSelectedValue();
  ZeroInputs();
  ClientLogWrite("[UI] item position editor lists %d items of group %d, previews item %d\r\n",
                 itemCombo.ItemCount(), groupCombo_.GetSelectedValue(), itemType_);
}

void CNewUIDefaultPosition::OnItemChosen() {
  itemType_ = itemCombo.GetSelectedValue();
  ZeroInputs();
  ClientLogWrite("[UI] item position editor previews item %d\r\n", itemType_);
}

bool CNewUIDefaultPosition::Update() {
  if (IsVisible() && !shownLogged_) {
    ClientLogWrite("[UI] item position editor shown at %d,%d size %d,%d\r\n",
                   static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(posX))),
                   static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(posY_))),
                   static_cast<int>(client::graphics::ScaleToWindowX(kDefaultPositionWidth)),
                   static_cast<int>(client::graphics::ScaleToWindowY(kDefaultPositionHeight)));
  }
  // Remembers the visibility of this step, so the line above is logged once each time the window
  // appears, not every frame.
  shownLogged_ = IsVisible();
  if (IsVisible()) {
    for (int i = 0; i < 3; ++i) {
      position_[i] = positionInputs[i].GetDecimalValue();
      rotation_[i] = rotationInputs[i].GetDecimalValue();
    }
    scale_ = scaleInput.GetDecimalValue();
  }
  return true;
}

void CNewUIDefaultPosition::DrawValueAndLabels() {
  // Prints the value beside its input and returns the input's absolute corner, from which the
  // caller places the caption.
  const auto printValue = [](SFNumericInput& input, float value) {
    int ax = 0;
    int ay = 0;
    input.GetAbsolutePosition(ax, ay);
    // Large enough for any finite float: the longest has a sign, 39 digits, the point, 3 decimals
    // and the terminating zero, 45 bytes in all.
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", value);
    DrawUiText(ax + input.GetWidth() + kValueRightOfInput, ay + 3, text, 0, 0, kLeft);
    return std::pair<int, int>(ax, ay);
  };
  printValue(scaleInput, scale_);
  for (int i = 0; i < 3; ++i) {
    const auto [px, py] = printValue(positionInputs[i], position_[i]);
    DrawUiText(px, py - kCaptionAbove, kPositionLabels[i], 0, 0, kLeft);
    const auto [rx, ry] = printValue(rotationInputs[i], rotation_[i]);
    DrawUiText(rx, ry - kCaptionAbove, kRotationLabels[i], 0, 0, kLeft);
  }
}

void CNewUIDefaultPosition::DrawItemCells() {
  ui::IKitDrawLayer& draw = ui::KitDraw();
  const world::ITEM_ATTRIBUTE* record = ItemRecord(itemType_);
  const float gx = static_cast<float>(posX + kGridLeft);
  const float gy = static_cast<float>(posY_ + kGridTop);
  // Tints the cells the item occupies, before the grid pictures go over them; an item of 2 by 3
  // cells tints 40 by 60 units.
  if (record != nullptr && record->CellWidth != 0) {
    draw.SetColor(0.3f, 0.5f, 0.5f, 0.6f);
    for (int row = 0; row < record->CellHeight; ++row)
      for (int column = 0; column < record->CellWidth; ++column)
        draw.ColorRect(gx + static_cast<float>(kCell * column), gy + static_cast<float>(kCell * row), kCell, kCell, 0.0f,
                       0, true);
  }
  draw.EnableAlphaTestWhite();
  // Each picture is 21 units wide on a step of 20, so neighbours overlap by one unit.
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column)
      ui::RenderImage(kPreviewCellTexture, gx + static_cast<float>(kCell * column), gy + static_cast<float>(kCell * row),
                      21.0f, 21.0f);
  draw.DisableAlphaBlend();

  // The flag must enclose the whole item drawing and be cleared on every way out; left set, it
  // would apply the edited numbers to items drawn by other windows.
  previewActive = true;
  if (record != nullptr && record->Name[0] != '\0') {
    ui::BeginItem3DRender();
    ui::RenderItem3DClipped(gx, gy, static_cast<float>(record->CellWidth * kCell),
                            static_cast<float>(record->CellHeight * kCell), itemType_, 0, 0, 0, false);
    ui::EndItem3DRender();
  }
  previewActive = false;
}

bool CNewUIDefaultPosition::Render() {
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  ui::RenderPanelFrameEx(posX, posY_, kDefaultPositionWidth, kDefaultPositionHeight, 0);
  SelectUiFont(client::UiFontBold);
  SetUiTextColors(0xFFFFFFFFu, 1.0f, 0, 0.0f);
  DrawValueAndLabels();
  // The window serves the popup layer for its two combo boxes: the open
  // list is drawn above the controls and gets the mouse first.
  HostDropDownDrawBegin();
  // An expanded combo box registers its list during this call, so it has to stand between emptying
  // the slot and drawing the registered list.
  rootContainer.Render();
  HostDropDownDrawEnd();
  DrawItemCells();
  return true;
}

// False means the mouse is taken. The open list is asked first, then the controls; after that,
// left button activity inside the window is held back from what lies below, while a mouse with an
// idle left button passes through.
bool CNewUIDefaultPosition::UpdateMouseEvent() {
  if (HostDropDownMouseStep(IsVisible() && IsEnabled())) return false;
  if (rootContainer.Update()) return false;
  if (ui::IsKeyNone(ui::kKeyLeftButton)) return true;
  return !ui::CheckMouseIn(static_cast<float>(posX), static_cast<float>(posY_),
                           static_cast<float>(kDefaultPositionWidth), static_cast<float>(kDefaultPositionHeight));
}

bool CNewUIDefaultPosition::UpdateKeyEvent() {
  if (!IsVisible() || !ui::IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  // An open list of a combo box closes with the editor.
  if (groupCombo_.IsOpen()) groupCombo_.OnItemChosen(-1);
  if (itemCombo.IsOpen()) itemCombo.OnItemChosen(-1);
  // The window system hides the editor only if it holds this very object under the id; an editor
  // created directly on a manager hides itself.
  if (ui::CNewUISystem* system = ui::CNewUISystem::GetInstance(); system != nullptr && system->GetWindow(kDefaultPositionWindowId) == this)
    system->Hide(kDefaultPositionWindowId);
  else
    Show(false);
  ClientLogWrite("[UI] item position editor closed by Escape\r\n");
  return false;
}

void RegisterDefaultPositionWindow() {
  ui::SetWindowMaker(kDefaultPositionWindowId, [](ui::CNewUIObjManager* manager, bool& created) {
    // The manager keeps a plain pointer to the window, so the returned owner must outlive its use
    // there; destroying the window unregisters it. The window is returned even if Create fails,
    // with created carrying the result.
    auto window = std::make_unique<CNewUIDefaultPosition>();
    created = window->Create(manager, text::CenterOnScreenXInt(kDefaultPositionWidth),
                             text::CenterAboveHudY(kDefaultPositionHeight));
    return window;
  });
}

}  // namespace qx::framework
