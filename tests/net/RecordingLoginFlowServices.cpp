/*
 * Turns the calls of the login flow into text lines, so that a test can compare what was called,
 * with which arguments and in which order. The actions defined here go through Record, which
 * appends to calls_; a test reads that list through Count and Saw, or empties it with Take.
 * Queries leave no line and answer from public fields. Characters and joining heroes are also kept
 * whole in vectors, because their lines hold just a few of their values. The wording of a line
 * matters, as tests match it by its beginning.
 */
#include "tests/net/RecordingLoginFlowServices.h"

#include <utility>

#include "app/SceneId.h"

namespace qx::network::testing {

// Swapping with an empty vector hands the lines over without copying and leaves calls_ empty, so
// the next Take returns just what came in between. The vectors created and entered are not cleared
// here.
std::vector<std::string> RecordingLoginFlowServices::Take() {
  std::vector<std::string> taken;
  taken.swap(calls_);
  return taken;
}

bool RecordingLoginFlowServices::Saw(const std::string& prefix) const { return Count(prefix) > 0; }

// Matches the start of a line as plain text, not by whole words: the line AddServer 45 30 Alpha
// counts for AddServer 45 and for AddServer 4. An empty prefix matches each line. A line shorter
// than the prefix does not match, since compare clamps the length.
int RecordingLoginFlowServices::Count(const std::string& prefix) const {
  int count = 0;
  for (const std::string& call : calls_) {
    if (call.compare(0, prefix.size(), prefix) == 0) ++count;
  }
  return count;
}

void RecordingLoginFlowServices::ResetUpdater() {
  Record("ResetUpdater");
}

bool RecordingLoginFlowServices::IsUpdateCheckDone() {
  return updateCheckFinished;
}

void RecordingLoginFlowServices::StartUpdateCheck() {
  Record("StartUpdateCheck");
}

// The byte at index 3 is read whatever size says, so packet must point to at least four bytes.
// Size 6 with the value 5 at that index gives UpdaterHandlePacket 6 5.
void RecordingLoginFlowServices::UpdaterHandlePacket(const uint8_t* packet, int size) {
  Record("UpdaterHandlePacket " + std::to_string(size) + " " + std::to_string(packet[3]));
}

// Answers once per request: the flag is saved before it is cleared, so after a test sets
// listRefresh the first call gives true and later ones false until it is set again.
bool RecordingLoginFlowServices::ConsumeServerListRefresh() {
  const bool refresh = listRefresh;
  listRefresh = false;
  return refresh;
}

void RecordingLoginFlowServices::ResetServerList(int count) {
  Record("ResetServerList " + std::to_string(count));
}

// to_string widens load to int, so 30 appears as digits and not as a character.
void RecordingLoginFlowServices::AddServer(uint16_t code, uint8_t load, const std::string& namePrefix) {
  Record("AddServer " + std::to_string(code) + " " + std::to_string(load) + " " + namePrefix);
}

void RecordingLoginFlowServices::ShowServerList(bool refresh) {
  Record(std::string("ShowServerList ") + (refresh ? "refresh" : "new"));
}

void RecordingLoginFlowServices::ShowLoginWindow(bool shown) {
  Record(std::string("ShowLoginWindow ") + (shown ? "shown" : "hidden"));
}

void RecordingLoginFlowServices::PopUpWithText(int code, const std::string& text) {
  Record("PopUpWithText " + std::to_string(code) + " " + text);
}

// Besides the line it sets the global scene id, so code that reads CurrentSceneId afterwards sees
// the new scene. The value stays when this object is gone.
void RecordingLoginFlowServices::ChangeScene(int scene) {
  Record("ChangeScene " + std::to_string(scene));
  client::CurrentSceneId = scene;
}

// The word login is added just for true; false gives the bare name, which as a prefix matches
// both.
void RecordingLoginFlowServices::ClearSceneSetupFlags(bool loginScene) {
  Record(std::string("ClearSceneSetupFlags") + (loginScene ? " login" : ""));
}

void RecordingLoginFlowServices::ReconnectRememberGameServer(const std::string& address, uint16_t port) {
  Record("ReconnectRememberGameServer " + address + " " + std::to_string(port));
}

void RecordingLoginFlowServices::ReconnectOnLoginResult(int result) {
  Record("ReconnectOnLoginResult " + std::to_string(result));
}

void RecordingLoginFlowServices::ReconnectOnLogoutResult(int result) {
  Record("ReconnectOnLogoutResult " + std::to_string(result));
}

void RecordingLoginFlowServices::ReconnectOnCharacterList() {
  Record("ReconnectOnCharacterList");
}

void RecordingLoginFlowServices::ReconnectOnWorldEntered() {
  Record("ReconnectOnWorldEntered");
}

void RecordingLoginFlowServices::ReconnectSetMoveTarget(const std::string& address, uint16_t port) {
  Record("ReconnectSetMoveTarget " + address + " " + std::to_string(port));
}

void RecordingLoginFlowServices::ReconnectOnServerMoveResult(int result) {
  Record("ReconnectOnServerMoveResult " + std::to_string(result));
}

void RecordingLoginFlowServices::ContinueServerMove() {
  Record("ContinueServerMove");
}

void RecordingLoginFlowServices::SetServerMoveTarget(const std::string& address, uint16_t port, const std::array<uint32_t, 4>& values) {
  Record("SetServerMoveTarget " + address + " " + std::to_string(port) + " " + std::to_string(values[0]) + " " +
         std::to_string(values[1]) + " " + std::to_string(values[2]) + " " + std::to_string(values[3]));
}

void RecordingLoginFlowServices::ResetServerMove() {
  Record("ResetServerMove");
}

void RecordingLoginFlowServices::CompleteRoomSwitch(bool success) {
  Record(std::string("CompleteRoomSwitch ") + (success ? "success" : "failure"));
}

void RecordingLoginFlowServices::CancelPendingTeleport() {
  Record("CancelPendingTeleport");
}

void RecordingLoginFlowServices::ResetPortal() {
  Record("ResetPortal");
}

void RecordingLoginFlowServices::ClearGuildMarks() {
  Record("ClearGuildMarks");
}

void RecordingLoginFlowServices::ResetGameServerValues() {
  Record("ResetGameServerValues");
}

void RecordingLoginFlowServices::ReleaseGameWorld(bool resetHeroSpeeds) {
  Record(std::string("ReleaseGameWorld") + (resetHeroSpeeds ? " speeds" : ""));
}

void RecordingLoginFlowServices::ReleaseInterfaceWorldTextures() {
  Record("ReleaseInterfaceWorldTextures");
}

void RecordingLoginFlowServices::DropFriendLists() {
  Record("DropFriendLists");
}

void RecordingLoginFlowServices::ClearPerAccountState() {
  Record("ClearPerAccountState");
}

void RecordingLoginFlowServices::RefreshGuildRelationMarks() {
  Record("RefreshGuildRelationMarks");
}

void RecordingLoginFlowServices::SetCreationUnlock(int value) {
  Record("SetCreationUnlock " + std::to_string(value));
}

void RecordingLoginFlowServices::SetCharacterSceneWorld(int world) {
  Record("SetCharacterSceneWorld " + std::to_string(world));
}

void RecordingLoginFlowServices::CreateSelectCharacter(const SelectCharacter& character) {
  Record("CreateSelectCharacter " + std::to_string(character.slot) + " " + character.name);
  created.push_back(character);
}

// Shares created with CreateSelectCharacter, so the vector alone does not tell the two apart; the
// call line does.
void RecordingLoginFlowServices::CreateNewCharacter(const SelectCharacter& character) {
  Record("CreateNewCharacter " + std::to_string(character.slot) + " " + character.name);
  created.push_back(character);
}

void RecordingLoginFlowServices::StepOtherSelectCharactersAside(int slot) {
  Record("StepOtherSelectCharactersAside " + std::to_string(slot));
}

void RecordingLoginFlowServices::SetSelectedSlot(int slot) {
  Record("SetSelectedSlot " + std::to_string(slot));
}

void RecordingLoginFlowServices::OnCharacterCreated() {
  Record("OnCharacterCreated");
}

void RecordingLoginFlowServices::DeleteSelectedCharacter() {
  Record("DeleteSelectedCharacter");
}

void RecordingLoginFlowServices::SetVaultExpansionActive(bool active) {
  Record(std::string("SetVaultExpansionActive ") + (active ? "on" : "off"));
}

// The line names just the world; the copy in entered keeps the other join values for a test to
// check.
void RecordingLoginFlowServices::EnterWorld(const HeroJoinValues& hero) {
  Record("EnterWorld " + std::to_string(hero.world));
  entered.push_back(hero);
}

void RecordingLoginFlowServices::FinishWorldEntry(int world) {
  Record("FinishWorldEntry " + std::to_string(world));
}

void RecordingLoginFlowServices::ShowServerImmigrationError() {
  Record("ShowServerImmigrationError");
}

void RecordingLoginFlowServices::ShowOkMessageBox(const std::string& text) {
  Record("ShowOkMessageBox " + text);
}

}  // namespace qx::network::testing
