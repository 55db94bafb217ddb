// Layouts: small transient objects whose only job is to configure one freshly
// created box, and the creation function every raising site goes through.
#pragma once

#include <memory>

#include "ui/MessageBoxManager.h"

namespace qx::ui {

class IMsgBoxLayout {
 public:
  virtual ~IMsgBoxLayout() = default;
  // Configures the box made by the constructor; false when there is none.
  virtual bool SetLayout() = 0;
};

// Its constructor creates a TBox, hands it to the manager and remembers it
// as the last box made over TBox (null when the manager took nothing).
template <typename TBox>
class TMsgBoxLayout : public IMsgBoxLayout {
 public:
  using BoxType = TBox;
  TMsgBoxLayout() {
    TContainer<TBox> container;
    LastBox() = CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  }
  static TBox* GetMsgBox() { return LastBox(); }

 private:
  static TBox*& LastBox() {
    static TBox* last = nullptr;
    return last;
  }
};

// Creates the layout into an empty holder, hands out its box and returns its
// SetLayout; false without creating anything when the holder is taken. A box
// whose layout fails is taken out again, so it never stays open without its
// size and callbacks.
template <typename TLayout>
bool CreateMessageBox(std::unique_ptr<TLayout>& holder, typename TLayout::BoxType** outBox = nullptr) {
  if (holder) return false;
  holder = std::make_unique<TLayout>();
  typename TLayout::BoxType* box = TLayout::GetMsgBox();
  if (outBox != nullptr) *outBox = box;
  if (holder->SetLayout()) return true;
  if (box != nullptr) {
    CNewUIMessageBoxMng::GetInstance().DiscardMsgBox(box);
    if (outBox != nullptr) *outBox = nullptr;
  }
  return false;
}

}  // namespace qx::ui
