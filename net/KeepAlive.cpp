/*
 * Builds the keep-alive packet from the current clock and hero values and sends it.
 */
#include "net/KeepAlive.h"

#include "app/ClientClock.h"
#include "assets/HeroRecordValues.h"
#include "net/GameConnection.h"
#include "net/StreamPacketEngine.h"

namespace qx::network {

void SendCheck() {
  if (g_bGameServerLink == 0) return;
  CStreamPacketEngine engine;
  engine.Init(0xC1, kKeepAliveHead);
  // The order of these adds is the packet's layout, so it must not change.
  engine.AddByte(0);
  engine.AddDword(client::runtime::GetClockService().TickCount());
  engine.AddDword(assets::HeroAttackSpeed());
  engine.AddDword(assets::HeroMagicSpeed());
  engine.Send(SendPath::kEncrypted);
}

}  // namespace qx::network
