/*
 * Routes the map's requests to a registered object or, without one, to defaults that forward to
 * the hot key, walk and chat systems. A registered class inherits these defaults for whatever it
 * does not override.
 */
#include "ui/map/MiniMapNeighbours.h"

#include "net/requests/ChatRequests.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/hud/HotKeyNeighbours.h"
#include "world/character/CharacterFrameServices.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeroWalkServices.h"

namespace qx::ui::map {

namespace {

IMiniMapNeighbours g_defaults;
IMiniMapNeighbours* g_registered = nullptr;

}  // namespace

IMiniMapNeighbours& MiniMapNeighbours() { return g_registered != nullptr ? *g_registered : g_defaults; }
// The object is not owned: it must outlive its registration, and null brings the defaults back.
void SetMiniMapNeighbours(IMiniMapNeighbours* neighbours) { g_registered = neighbours; }

bool IMiniMapNeighbours::HelperRunning() { return hud::HotKeyNeighbours().HelperRunning(); }
bool IMiniMapNeighbours::HelperCanStart() { return hud::HotKeyNeighbours().HelperCanStart(); }
// StartHelperOnArrival calls this only once HelperRunning is false and HelperCanStart is true.
void IMiniMapNeighbours::SendHelperStart() { hud::HotKeyNeighbours().SendHelperToggle(0); }

bool IMiniMapNeighbours::FindHeroPath(world::CHARACTER& hero, int x, int y) {
  return world::CharacterFrameServices().FindPath(hero.PositionX, hero.PositionY, x, y, hero.Path, 0, 2);
}

void IMiniMapNeighbours::StartHeroWalk(world::CHARACTER& hero) { world::HeroWalkServices().StartHeroWalk(hero, hero.Object); }

void IMiniMapNeighbours::SendChat(const char* text) { network::SendRequestChat(text); }

void IMiniMapNeighbours::ShowMessage(const std::string& text) {
  // Without a chat log window the notice is dropped.
  if (CNewUIChatLogWindow* log = GetChatLogWindow()) log->AddText("", text, TYPE_SYSTEM_MESSAGE, 0, nullptr);
}

bool IMiniMapNeighbours::ChatFloodPending() { return network::ChatFloodCounter() > 0; }

}  // namespace qx::ui::map
