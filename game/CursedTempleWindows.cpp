/*
 * Answers the temple event's questions from the window system and the party globals, through one
 * object handed to the world layer as a pointer. Nothing is cached, so each call reads the current
 * state.
 */
#include "game/CursedTempleWindows.h"

#include <cstring>
#include <algorithm>
#include <string>

#include "net/SocialState.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "world/maps/event/CursedTempleServices.h"

namespace qx::game {

namespace {

constexpr unsigned kTempleResultWindow = 32;

class CursedTempleWindows final : public world::ICursedTempleServices {
 public:
  bool IsResultWindowVisible() override {
    const ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance();
    return windows != nullptr && windows->IsVisible(kTempleResultWindow);
  }
  void ReturnPickedItem() override { ui::ReturnPickedItem(); }
  void HideAllWindows() override {
    if (ui::CNewUISystem* windows = ui::CNewUISystem::GetInstance()) windows->HideAll();
  }
  int PartyMemberCount() override {
    // Clamps the count to the party table: -1 gives 0, and anything above kMaxPartyMembers gives
    // kMaxPartyMembers.
    return network::g_nPartyCount < 0 ? 0 : std::min<int>(network::g_nPartyCount, network::kMaxPartyMembers);
  }
  std::string PartyMemberName(int member) override {
    // There is no range check, so member must be a valid table index; a negative one would turn
    // into a huge size_t.
    const network::PartyMemberEntry& entry = network::g_PartyMembers[static_cast<size_t>(member)];
    return {entry.name, strnlen(entry.name, sizeof(entry.name))};
  }
};

}  // namespace

void RegisterCursedTempleWindows() {
  static CursedTempleWindows windows;
  world::SetCursedTempleServices(&windows);
}

void UnregisterCursedTempleWindows() { world::SetCursedTempleServices(nullptr); }

}  // namespace qx::game
