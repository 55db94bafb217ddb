// The character scene: its once-per-entry set-up (the 3D setting of the
// configured look, the scene art, the preview character, the selection
// windows), the move step (world, camera, Enter, Escape and the roster
// clicks), the render step (the stage or the world with the roster, the
// selected character's rings, the stage frame, the windows) and the entry
// into the game with the selected character. What the steps touch of the
// world, the characters and the windows goes through ICharacterSceneServices.
#pragma once

#include <string>

namespace qx::scenes {

inline constexpr int kCharacterListWaitCode = 51;
// The look without a map: a small stage drawn around the roster.
inline constexpr int kStageLook = 1;

// The world a character-scene look loads (-1: the stage, no world).
int CharacterSceneWorldOf(int look);

class ICharacterSceneServices {
 public:
  virtual ~ICharacterSceneServices() = default;
  // ---- Set-up ----
  // The client custom data's "characterScene" value.
  virtual int CharacterSceneLook() = 0;
  // The window manager's active windows, the mouse-over-interface flag and the click-hold counter.
  virtual void ResetInterfaceState() = 0;
  // Sets the current world and loads its terrain (-1: none).
  virtual void LoadSceneWorld(int world) = 0;
  // The stage's camera drift and its object (look 1).
  virtual void CreateStage() = 0;
  virtual void LoadSceneArt() = 0;
  // The character record outside the roster that previews the class being created.
  virtual void SetupPreviewCharacter() = 0;
  virtual void CreateCharacterWindows() = 0;
  // The hero record's derived values and its first eight equipment records.
  virtual void ClearHeroEquipment() = 0;
  // Every in-game window hidden; 120 empty lines in the chat log.
  virtual void HideGameWindows() = 0;
  // The IME switched off (its modes kept) and the spot markers reset.
  virtual void ResetImeAndMarkers() = 0;
  // ---- Per frame ----
  // Objects, characters, the preview, effects, joints and particles (and,
  // with a world, its light reset, goboids and pets).
  virtual void MoveWorld(int look) = 0;
  virtual void DriftCamera() = 0;
  // Pressed this frame while no text input has the keyboard.
  virtual bool KeyPressed(int virtualKey) = 0;
  virtual void PlaySound(int sound) = 0;
  virtual void OpenSystemMenu() = 0;
  // Turns the roster models and moves the selected one to the front spot.
  virtual void PlaceRosterCharacters(int slot) = 0;
  // The class name of a class code for the card and the roster rows.
  virtual std::string ClassName(int classCode) = 0;
  // ---- Entering the game ----
  // Copies the chosen character into the hero's attribute record.
  virtual void CopyToHero(int level, int classCode, int skin, const std::string& name) = 0;
  // The login and character art, the login world objects, custom models, all characters.
  virtual void ReleaseLoginSceneAssets() = 0;
  // ---- Render ----
  virtual void BeginFrame() = 0;
  // The 3D part: the stage or the world, the roster with the selected
  // character lit, its rings and its name for the server-move hand-over.
  virtual void RenderSetting(int look, int selectedSlot) = 0;
  // The roster slot of the character under the mouse (the 3D mouse selection), -1 for none.
  virtual int PickRosterCharacter() = 0;
  // The stage frame pictures of look 1 (2D).
  virtual void RenderStageFrame() = 0;
  // The last 2D layer: notices, HTML panels, the CUIMng windows and the cursor.
  virtual void RenderWindows() = 0;
  virtual void EndFrame() = 0;
};

// The registered services, or the client's own (null puts those back).
ICharacterSceneServices& GetCharacterSceneServices();
// The client's own services, which the boot registers.
ICharacterSceneServices& GetClientCharacterSceneServices();
void SetCharacterSceneServices(ICharacterSceneServices* services);
// True once a service is set (the boot sets the client's own).
bool CharacterSceneServicesRegistered();

void InitCharacterScene();
// The CHARACTER_SCENE move entry: nothing until the list arrived, the set-up
// on its first call, then one frame.
void CharacterSceneMoveStep();
// The CHARACTER_SCENE render entry: false until the scene is set up and the list arrived.
bool CharacterSceneRenderStep();
// Enters the game with SelectedCharacterSlot (a blocked character gets popup 132).
void EnterSelectedCharacter();
void PlaceRosterCharacters(int slot);

}  // namespace qx::scenes
