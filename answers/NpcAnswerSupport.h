// The small steps the NPC, shop, trade, mix and jewel-bank answers share:
// chat-log lines of numbered texts, window ids opened and closed through
// the window system, interface sounds and the cursor put on the interface.
#pragma once

#include <string>

namespace qx::network::npc {

// Window ids of these answers.
inline constexpr unsigned kTradeWindow = 7;
inline constexpr unsigned kStorageWindow = 8;
inline constexpr unsigned kMixWindow = 9;
inline constexpr unsigned kNpcShopWindow = 12;
inline constexpr unsigned kInventoryWindow = 13;
inline constexpr unsigned kMyShopWindow = 14;
inline constexpr unsigned kPurchaseShopWindow = 15;
inline constexpr unsigned kLuckyItemWindow = 76;

// The hero's name; empty without a hero.
std::string HeroName();
// A chat-log line under a name (empty: no speaker).
void ChatLine(const std::string& name, const std::string& text, int type);
void ErrorText(int number, const std::string& name = {});
void SystemText(int number, const std::string& name = {});
// Text number formatted with text other (its %s).
std::string TextWith(int number, int other);

void ShowWindow(unsigned id);
void HideWindow(unsigned id);
void HideAllWindows();
bool WindowVisible(unsigned id);
bool ItemLockingWindowOpen();
// Closes every open message box.
void CloseMessageBoxes();

void PlayInterfaceSound(int id);
// Unless the platform keeps the cursor still: x on the 640-unit interface
// scale, converted by the window's width.
void PutCursorAtInterfaceX(int x);

}  // namespace qx::network::npc
