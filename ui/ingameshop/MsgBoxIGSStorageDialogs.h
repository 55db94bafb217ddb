// Using a stored item: the storage line's information dialog (a purchase,
// or a gift with its sender and message) leads to the use confirmation,
// which sends the use request, or first asks again when the item's buff
// would replace an active buff of the same group. Cancel at any step sends
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MessageBoxBase.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

inline constexpr int32_t kShopStorageInfoTexture = 31694;
inline constexpr int32_t kShopGiftStorageInfoTexture = 31695;

// The storage entry every dialog of the use flow hands on.
struct ShopStorageEntry {
  uint32_t key1 = 0;
  uint32_t key2 = 0;
  uint16_t itemType = 0xFFFF;
  char typeLetter = 0;
  std::string itemName;
};

// The two-button base of the use flow: OK, cancel (texts 228, 229) and the
// keys of the entry.
class ShopUseFlowDialog : public CNewUIMessageBoxBase {
 public:
  ~ShopUseFlowDialog() override;
  void Release() override;
  bool Update() override;
  // What OK does; the dialog closes after it.
  virtual void Confirm() = 0;
  const ShopStorageEntry& Entry() const { return entry_; }
  CNewUIMessageBoxButton& OkButton() { return ok_; }
  CNewUIMessageBoxButton& CancelButton() { return cancel_; }

 protected:
  // Callbacks, the box of that size, both buttons at (okX, buttonY) and
  // (okX + 72, buttonY) relative to it, the textures of the look.
  void SetUp(float depth, int width, int height, int okX, int buttonY, bool classicLook, int32_t picture,
             const char* pictureFile);

  ShopStorageEntry entry_;

 private:
  void ReleaseTextures();

  CNewUIMessageBoxButton ok_;
  CNewUIMessageBoxButton cancel_;
  bool classicLoaded_ = false;
  int32_t picture_ = 0;
};

class CMsgBoxIGSStorageItemInfo : public ShopUseFlowDialog {
 public:
  void Initialize(float depth);
  bool Render() override;
  void Confirm() override;
  void SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter, const std::string& itemName,
               const std::string& quantityText, const std::string& periodText);
  const std::string& InfoLine1() const { return info1_; }
  const std::string& InfoLine2() const { return info2_; }

 protected:
  std::string info1_;
  std::string info2_;
};

class CMsgBoxIGSGiftStorageItemInfo : public CMsgBoxIGSStorageItemInfo {
 public:
  void Initialize(float depth);
  bool Render() override;
  void SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter, const std::string& sender,
               const std::string& message, const std::string& itemName, const std::string& quantityText,
               const std::string& periodText);
  const std::string& SenderLine() const { return senderLine_; }
  const std::vector<std::string>& MessageRows() const { return messageRows_; }

 private:
  std::string senderLine_;
  std::vector<std::string> messageRows_;
};

class CMsgBoxIGSUseItemConfirm : public ShopUseFlowDialog {
 public:
  void Initialize(float depth);
  bool Render() override;
  void Confirm() override;
  void SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter, const std::string& itemName);
  const std::vector<std::string>& Rows() const { return rows_; }

 protected:
  // The dim screen, the box's background and title, the wrapped rows and both buttons.
  bool RenderConfirmation(int background, int titleText);

  std::vector<std::string> rows_;
};

class CMsgBoxIGSUseBuffConfirm : public CMsgBoxIGSUseItemConfirm {
 public:
  void Initialize(float depth);
  bool Render() override;
  void Confirm() override;
  void SetInfo(uint32_t key1, uint32_t key2, uint16_t itemType, char typeLetter, const std::string& itemName,
               const std::string& buffName);
  const std::string& BuffName() const { return buffName_; }

 private:
  std::string buffName_;
};

class CMsgBoxIGSStorageItemInfoLayout : public TMsgBoxLayout<CMsgBoxIGSStorageItemInfo> {
 public:
  bool SetLayout() override;
};
class CMsgBoxIGSGiftStorageItemInfoLayout : public TMsgBoxLayout<CMsgBoxIGSGiftStorageItemInfo> {
 public:
  bool SetLayout() override;
};
class CMsgBoxIGSUseItemConfirmLayout : public TMsgBoxLayout<CMsgBoxIGSUseItemConfirm> {
 public:
  bool SetLayout() override;
};
class CMsgBoxIGSUseBuffConfirmLayout : public TMsgBoxLayout<CMsgBoxIGSUseBuffConfirm> {
 public:
  bool SetLayout() override;
};

// Raises the information dialog of a purchased line.
bool ShowShopStorageItemInfo(const ShopStorageEntry& entry, const std::string& quantityText,
                             const std::string& periodText);
// Raises the information dialog of a received gift.
bool ShowShopGiftStorageItemInfo(const ShopStorageEntry& entry, const std::string& sender,
                                 const std::string& message, const std::string& quantityText,
                                 const std::string& periodText);

}  // namespace qx::ui
