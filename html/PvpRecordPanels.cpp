/*
 * Holds the client's two record panels as function-local statics, built on first use, and forwards
 * the free functions to them. Both get the same host calls and the same services object, which is
 * made once.
 */
#include "html/PvpRecordPanels.h"

#include "html/CharacterOverviewPanel.h"
#include "html/KillLogPanel.h"
#include "html/RmlHost.h"

namespace qxrml {

namespace {

const PvpPanelServices& Services() {
  static const PvpPanelServices services = ClientPvpPanelServices();
  return services;
}

}  // namespace

CharacterOverviewPanel& ClientCharacterOverview() {
  static CharacterOverviewPanel panel(HostPanelCalls(), Services());
  return panel;
}

KillLogPanel& ClientKillLog() {
  // The kill log takes the overview's address, so the overview is constructed first; statics are
  // destroyed in reverse order, so it also outlives the kill log that points at it.
  static KillLogPanel panel(HostPanelCalls(), Services(), &ClientCharacterOverview());
  return panel;
}

void ReceiveKillLog(const uint8_t* packet, size_t size) { ClientKillLog().Receive(packet, size); }
void ReceiveCharacterOverview(const uint8_t* packet, size_t size) { ClientCharacterOverview().Receive(packet, size); }
void OpenCharacterOverview(const std::string& name) { ClientCharacterOverview().Open(name); }
void ToggleKillLog() { ClientKillLog().Toggle(); }
void CloseKillLog() { ClientKillLog().Close(); }
bool IsKillLogOpen() { return ClientKillLog().IsOpen(); }

void RunPvpRecordPanels() {
  ClientCharacterOverview().UpdateOverviewPanel();
  ClientKillLog().UpdateKillLogPanel();
  ClientCharacterOverview().HideRule();
  ClientKillLog().HideRule();
}

}  // namespace qxrml
