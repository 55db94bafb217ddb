// One-call creation of the standard message boxes, the creation sequence of
// layout-based boxes, and which personal-shop window is open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit/MessageBoxSeam.h"

namespace qx::ui {

// A box with an OK button showing the text in the colour; false when no box was made.
bool CreateCommonMessageBox(const std::string& text, uint32_t color);
// OK and cancel; onOk (when given) answers OK. The box always gets depth 3.0.
bool CreateConfirmMessageBox(const std::string& text, uint32_t color, float depth,
                             CNewUIMessageBoxBase::Callback onOk);

// Layout base: its constructor creates a box of type T, hands it to the
// manager and keeps it as the last box of T created (null when refused).
template <typename T>
class TMsgBoxLayout {
 public:
  TMsgBoxLayout() {
    TContainer<T> container;
    LastCreated() = CNewUIMessageBoxMng::GetInstance().AddMsgBox(container);
  }
  virtual ~TMsgBoxLayout() = default;
  virtual bool SetLayout() = 0;
  static T*& LastCreated() {
    static T* last = nullptr;
    return last;
  }
};

// Creates the layout L (box type T) into an empty holder and returns its
// SetLayout; false and nothing made when the holder is taken.
template <typename L, typename T>
bool CreateMessageBox(std::unique_ptr<L>& holder, T** outBox = nullptr) {
  if (holder) return false;
  holder = std::make_unique<L>();
  if (outBox != nullptr) *outBox = TMsgBoxLayout<T>::LastCreated();
  return holder->SetLayout();
}

// 1 own shop visible, else 2 another player's shop visible, else -1.
int GetOpenPersonalShopWindow();

}  // namespace qx::ui
