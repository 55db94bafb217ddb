// The client's kill log and character overview over the running host: the
// answer routes hand them their packets, the hot-key router toggles the kill
// log, the chat's name menu opens the overview, and the HTML panel pass runs
// their updates (the overview first) and hide rules once a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxrml {

class KillLogPanel;
class CharacterOverviewPanel;

KillLogPanel& ClientKillLog();
CharacterOverviewPanel& ClientCharacterOverview();

void ReceiveKillLog(const uint8_t* packet, size_t size);
void ReceiveCharacterOverview(const uint8_t* packet, size_t size);
void OpenCharacterOverview(const std::string& name);
void ToggleKillLog();
void CloseKillLog();
bool IsKillLogOpen();

// The panels' step of the HTML panel pass: the updates (the overview
// first), then the hide rules.
void RunPvpRecordPanels();

}  // namespace qxrml
