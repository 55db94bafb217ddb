// What the shell services need from the floors above them. The shell cannot
// include those floors, so each need is a callback here that the roof
// registers at start-up (main/ShellWiring.cpp); an unset callback does nothing
// and gives a neutral answer. Tests register fakes the same way.
#pragma once

#include <cstdint>
#include <string>

namespace qx::client {

struct DeploymentSettings;
class ClientCustomData;

// The game state the exit diagnostics and the crash report print.
struct ShellGameState {
  int sceneId = 0;
  int worldActive = 0;
  bool hasHero = false;
  const char* heroName = nullptr;  // heroNameSize bytes at most, not always terminated
  int heroNameSize = 0;
  int heroClass = 0;
  int heroX = 0;
  int heroY = 0;
  int heroLevel = -1;  // -1: no character attributes yet
};

struct ShellHooks {
  // ---- Frame clock ----------------------------------------------------------------------
  // Whether the main game scene runs (pings and skill cooldowns run only there).
  bool (*inMainGame)() = nullptr;
  // Sends the round-trip ping of the given sequence number.
  void (*sendRoundTripPing)(int sequence) = nullptr;
  // Advances every skill cooldown by whole milliseconds.
  void (*advanceSkillCooldowns)(int ms) = nullptr;
  // Blocks up to timeoutMs for the main window's next event (left queued);
  // true when one is there. Unset, the frame clock sleeps through frames.
  bool (*waitForInput)(int timeoutMs) = nullptr;

  // ---- Exit paths -----------------------------------------------------------------------
  // Closes the connection to the game server.
  void (*closeGameConnection)() = nullptr;
  // Stops the audio device.
  void (*shutdownSound)() = nullptr;
  // Releases the graphics device.
  void (*destroyGraphicsDevice)() = nullptr;

  // ---- Diagnostics ----------------------------------------------------------------------
  // Fills in the scene, the world and the hero; must not allocate (the crash report calls it).
  void (*readGameState)(ShellGameState& out) = nullptr;

  // ---- Window context -------------------------------------------------------------------
  // The client area took a new size: the HTML hosts follow it.
  void (*windowResized)(int width, int height) = nullptr;

  // ---- Deployment settings --------------------------------------------------------------
  // Hands the network's keys of the deployment settings to the network layer.
  void (*applyNetworkKeys)(const DeploymentSettings& settings) = nullptr;

  // ---- Preferences and connect settings --------------------------------------------------
  // The saved render state asks for the modern renderer (or not).
  void (*modernRenderRequested)(bool requested) = nullptr;
  // Reads the saved account names again.
  void (*reloadSavedAccounts)() = nullptr;
  // The volume level of the option window, or -1 when there is none.
  int (*optionWindowVolume)() = nullptr;
  // Copies the server address and port of the connection record into the login values.
  void (*applyConnectSettings)() = nullptr;

  // ---- Custom data ----------------------------------------------------------------------
  // Hands the custom data pack's tables to their owners (monsters, render groups, jewels,
  // capes, wings).
  void (*applyCustomTables)(ClientCustomData& data) = nullptr;

  // ---- Plug-ins -------------------------------------------------------------------------
  // Shows a notice line; the plug-in export "CreateNotice".
  int32_t (*createNotice)(const char* text, int32_t style) = nullptr;

  // ---- UI fonts -------------------------------------------------------------------------
  // The text layer's font size bonus.
  int (*fontSizeBonus)() = nullptr;
  // The text layer's chosen font face ("" for the default).
  std::string (*fontName)() = nullptr;
  // The UI fonts were made again at this base size: cached faces and text instances follow.
  void (*fontsReloaded)(int basePx) = nullptr;
};

// The one table of the process. The roof fills it; tests may set single entries.
ShellHooks& GetShellHooks();

}  // namespace qx::client
