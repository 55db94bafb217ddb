// The three lists of the in-game shop: the plain text lines of the buy-package
// dialog, the player's shop storage and the price variants of one product
// with a check box each.
#pragma once

#include <cstdint>

#include "ui/kit/DerivedListBox.h"

namespace qx::ui {

struct IGS_BuyList {
  int32_t selected = 0;
  char text[64] = {};
};

struct IGS_StorageItem {
  int32_t selected = 0;
  int32_t storageKey1 = 0;
  int32_t storageKey2 = 0;
  int32_t serverValue = 0;
  int32_t productCode = 0;
  int32_t priceCode = 0;
  int32_t cashAmount = 0;
  int32_t quantity = 0;
  int16_t scriptValue = -1;
  char itemName[255] = {};
  char quantityText[255] = {};
  char periodText[255] = {};
  char giftSender[11] = {};
  char giftMessage[200] = {};
  char entryKind = 0;
};

struct IGS_CheckBox {
  int32_t id = 0;
  int32_t left = 0, top = 0, right = 14, bottom = 14;
  uint8_t checked = 0;
  uint8_t drawState = 0;
};

struct IGS_SelectBuyItem {
  int32_t selected = 0;
  int32_t packageCode = 0;
  int32_t productCode = 0;
  int32_t priceCode = 0;
  int16_t scriptValue = 0;
  int32_t productValue = 0;
  char itemName[255] = {};
  char priceText[255] = {};
  char periodText[255] = {};
  char summaryText[255] = {};
  IGS_CheckBox checkBox;
};

// Numbers the package-check boxes of the dialog that is open; a destroyed
// package-check list sets it back to 0.
extern int32_t CheckBoxSequence;

class CUIBuyingListBox final : public CUIDerivedListBox<IGS_BuyList> {
 public:
  CUIBuyingListBox();
  virtual void AddText(const char* text);
  void SetShowSelection(bool show) { showSelection_ = show; }
  bool ShowSelection() const { return showSelection_; }

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;

 private:
  bool showSelection_ = true;
};

class CUIInGameShopListBox final : public CUIDerivedListBox<IGS_StorageItem> {
 public:
  CUIInGameShopListBox();
  virtual void AddText(const IGS_StorageItem* item);

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;
};

class CUIPackCheckBuyingListBox final : public CUIDerivedListBox<IGS_SelectBuyItem> {
 public:
  CUIPackCheckBuyingListBox();
  ~CUIPackCheckBuyingListBox() override;
  virtual void AddText(const IGS_SelectBuyItem* item);
  // 33-unit rows; the highest row starts 3 units below the box's top.
  int LinePosY(int line) override;
  // 1 when the selected line differs from the one the last call saw.
  int CheckSelectionChanged();

  void RenderBoxFrame() override;
  int RenderRow(int line) override;
  int HandleRowMouse(int line) override;

 private:
  int32_t lastSelectedLine = -1;
};

}  // namespace qx::ui
