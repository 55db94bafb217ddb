// One-call creation of the standard message boxes, and which personal-shop
// window is open. Layout-based boxes are raised through ui/MessageBoxFactory.
#pragma once

#include <cstdint>
#include <string>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui {

// A box with an OK button showing the text in the colour; false when no box was made.
bool CreateCommonMessageBox(const std::string& text, uint32_t color);
// OK and cancel; onOk (when given) answers OK. The box always gets depth 3.0.
bool CreateConfirmMessageBox(const std::string& text, uint32_t color, float depth, MsgBoxCallback onOk);

// 1 own shop visible, else 2 another player's shop visible, else -1.
int GetOpenPersonalShopWindow();

}  // namespace qx::ui
