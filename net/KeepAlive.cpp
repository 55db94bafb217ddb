#include "net/KeepAlive.h"

#include "app/ClientClock.h"
#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "net/StreamPacketEngine.h"

namespace qx::network {

void SendCheck() {
  if (g_bGameServerLink == 0) return;
  const assets::CharacterAttribute* hero = assets::CharacterAttr;
  CStreamPacketEngine engine;
  engine.Init(0xC1, kKeepAliveHead);
  engine.AddByte(0);
  engine.AddDword(client::runtime::GetClockService().TickCount());
  engine.AddDword(static_cast<uint32_t>(hero != nullptr ? hero->attack_speed : 0));
  engine.AddDword(static_cast<uint32_t>(hero != nullptr ? hero->magic_speed : 0));
  engine.Send(SendPath::kEncrypted);
}

}  // namespace qx::network
