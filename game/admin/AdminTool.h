// The in-game admin tool for game masters: who may open it ("/admintool" in
// the main scene by a hero with the game masters' buff or control code), its
// document and data model, the per-frame driver of the HTML panel pass, the
// dispatch of the actions its clicks leave, the polling of its input fields
// and the reset when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "html/RmlData.h"

namespace qx::game {

inline constexpr int kAdminTabMap = 0;
inline constexpr int kAdminTabCamera = 1;
inline constexpr int kAdminTabObject = 2;
inline constexpr int kAdminTabEffects = 3;
inline constexpr int kAdminTabInspector = 4;

struct AdminToolState {
  bool open = false;
  bool openFailed = false;
  bool documentBound = false;
  bool documentShown = false;
  bool documentsRegistered = false;
  int tab = kAdminTabMap;
  std::string pendingAction;
  std::string lastSignature;
  bool reloadsOn = false;
  std::string hint;
  uint32_t nextInputPoll = 0;
  bool boxesLogged = false;  // the shown window's place went to the log
  bool capturesLogged = false;  // the inspector's list since it last was empty
};

AdminToolState& GetAdminTool();
// Every part of the tool back to its start (tests).
void ResetAdminTool();

// The chat command hook: true when the line was "/admintool" (any case) from
// an entitled hero in the main scene, which toggles the tool.
bool HandleAdminToolCommand(const std::string& text);
// The hero holds the game masters' buff 28 or control-code bit 0x08 or 0x20.
bool IsAdminToolEntitled();
// One frame of the tool, from the HTML panel pass.
void UpdateAdminToolDocument();
void CloseAdminTool();
void HandleAdminToolAction(const std::string& action);
// Reads the shown tab's input fields, at most every 150 ms.
void PollAdminToolInputs(uint32_t now);
// The tool's state for this frame: the crash guard and effect list, the
// inputs, the target, the item preview, the effect loop, capture and overlay.
void UpdateAdminToolFrame(uint32_t now);
// The data model the document shows, and the signature that decides a push.
qxrml::Data BuildAdminToolModel();
std::string AdminToolSignature();

// The hero's mouse gate, and the free camera's effect on the characters' culling.
bool IsAdminToolMouseHeld();

// Logs where the elements of a shown document lie, in window pixels, as
// "[AdminTool] <id> at X,Y size W,H"; false when the host has no layout yet.
bool LogAdminElementBoxes(const char* document, const std::vector<std::string>& ids);

// Gives the renderer the tool's mesh inspector.
void RegisterAdminTool();

}  // namespace qx::game
