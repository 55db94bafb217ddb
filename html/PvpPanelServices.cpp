/*
 * Fills a PvpPanelServices with small lambdas that forward to the running client. Nothing is
 * fetched while the set is built: hero, map manager and tooltip are looked up at each call, so the
 * set may be made before there is a hero and follows later changes.
 */
#include "html/PvpPanelServices.h"

#include "app/ClientClock.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "html/RmlHost.h"
#include "html/RmlUtf8.h"
#include "net/requests/PvpRecordRequests.h"
#include "ui/tooltip/NewUIItemTooltip.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemBytes.h"
#include "world/maps/MapManager.h"

namespace qxrml {

PvpPanelServices ClientPvpPanelServices() {
  PvpPanelServices s;
  s.htmlActive = [] { return IsActive(); };
  s.now = [] { return qx::client::GetClientTickCount(); };
  s.sendKillLogRequest = [] { qx::network::SendRequestKillLog(); };
  s.sendOverviewRequest = [](const std::string& name) { qx::network::SendRequestCharacterOverview(name); };
  s.heroName = [] { return std::string(qx::world::Hero != nullptr ? qx::world::Hero->Name : ""); };
  s.worldName = [](int world) { return EnsureUtf8(qx::world::GetMapManager().GetWorldName(world).c_str()); };
  // The packed code has to be unpacked first, since GetClassName is given the unpacked class.
  s.className = [](int packed) {
    using qx::world::CCharacterManager;
    return EnsureUtf8(CCharacterManager::GetClassName(CCharacterManager::UnpackClassCode(packed)).c_str());
  };
  s.playSound = [](int sound) { qx::audio::PlaySoundEffect(sound); };
  // No length is passed along, so the caller's buffer must hold at least kItemByteCount bytes.
  s.parseItem = [](const uint8_t* bytes, qx::assets::ITEM& out) {
    return qx::world::ParseItemBytes(bytes, qx::world::kItemByteCount, out);
  };
  s.mouse = [](int& x, int& y) {
    x = static_cast<int>(qx::client::PointerX);
    y = static_cast<int>(qx::client::PointerY);
  };
  // Draws nothing while there is no tooltip object.
  s.drawItemTooltip = [](int x, int y, const qx::assets::ITEM& item) {
    if (qx::ui::CNewUIItemTooltip* tooltip = qx::ui::GetItemTooltip())
      tooltip->RenderItemTooltip(x, y, &item, false, 0, false);
  };
  return s;
}

}  // namespace qxrml
