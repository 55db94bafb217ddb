/*
 * Holds the page sender and the expansion flag as function-local statics, built on first use, so a
 * setter may run even during static initialisation.
 */
#include "ui/vault/VaultNeighbours.h"

#include <utility>

namespace qx::ui {

namespace {

VaultPageCommandSender& VaultPageSender() {
  static VaultPageCommandSender sender;
  return sender;
}

bool& VaultExpansionAvailableFlag() {
  static bool available = false;
  return available;
}

}  // namespace

void SetVaultPageCommandSender(VaultPageCommandSender sender) { VaultPageSender() = std::move(sender); }

void SendVaultPageCommand(int page) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (VaultPageSender()) VaultPageSender()(page);
}

void SetVaultExpansionFlag(bool available) { VaultExpansionAvailableFlag() = available; }

bool VaultExpansionFlag() { return VaultExpansionAvailableFlag(); }

}  // namespace qx::ui
