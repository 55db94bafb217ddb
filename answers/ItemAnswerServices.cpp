/*
 * Keeps one pointer to the registered service and hands out a shared default instance while it is
 * null, so callers need no null check. The defaults defined here forward to the item name, trade
 * exit and message box code.
 */
#include "answers/ItemAnswerServices.h"

#include "answers/TradeAnswers.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/tooltip/ItemNames.h"

namespace qx::network {

namespace {

IItemAnswerServices* g_itemAnswerServices = nullptr;

}  // namespace

std::string IItemAnswerServices::ItemDisplayName(int type, int level) {
  return ui::FormatItemName(type, static_cast<unsigned>(level));
}

void IItemAnswerServices::ReplayTradeExit(const uint8_t* deferred) { RunTradeExit(deferred[3]); }

void IItemAnswerServices::ShowCommonMessage(const std::string& text) { ui::CreateCommonMessageBox(text, 0xFFFFFFFFu); }

IItemAnswerServices& ItemAnswerServices() {
  static IItemAnswerServices nullServices;
  return g_itemAnswerServices != nullptr ? *g_itemAnswerServices : nullServices;
}

// Only the pointer is kept, so the service must outlive its registration.
void SetItemAnswerServices(IItemAnswerServices* services) { g_itemAnswerServices = services; }

bool ItemAnswerServicesRegistered() { return g_itemAnswerServices != nullptr; }

}  // namespace qx::network
