// What the vault needs of its neighbours that live elsewhere: the page
// command of the command list (entry 10, a blank and the page number, sent as
// a chat line) and whether the server lets the account use the expansion page.
#pragma once

#include <functional>

namespace qx::ui {

// The page command's entry in the server's command list.
inline constexpr int kVaultPageCommandIndex = 10;

// The sender of the listed command; until one is registered nothing is sent.
using VaultPageCommandSender = std::function<void(int page)>;
void SetVaultPageCommandSender(VaultPageCommandSender sender);
void SendVaultPageCommand(int page);

// The expansion flag of the character list and the expansion state answer.
void SetVaultExpansionFlag(bool available);
bool VaultExpansionFlag();

}  // namespace qx::ui
