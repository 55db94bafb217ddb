// The login scene's steps: its once-per-entry set-up (scene art, the
// background video or else the 3D background, the login windows, the
// connect-server link), the move step (the video, the windows and the
// updater's per-frame check) and the render step (the video or the scene
// art, the windows and the updater's progress line). What each step touches goes through
// ILoginSceneServices, so the order can be checked without a window.
#pragma once

#include <cstdint>
#include <string>

#include "scenes/SceneHtmlUI.h"

namespace qx::scenes {

class ILoginSceneServices {
 public:
  virtual ~ILoginSceneServices() = default;
  // ---- Set-up ----
  virtual void LoadSceneArt() = 0;
  // Opens the background video, looping; false when it cannot be shown.
  virtual bool OpenBackgroundVideo() = 0;
  virtual void PlayBackgroundVideo() = 0;
  // The custom data's login look ("loginScene"), which picks the 3D background.
  virtual int LoginSceneLook() = 0;
  // The 3D background of the look, built when there is no video.
  virtual void BuildLoginWorld(int look) = 0;
  // The camera tour over the login world from its waypoint, then the camera placed once.
  virtual void StartCameraTour(int firstWaypoint) = 0;
  virtual void StopCameraTour() = 0;
  virtual void CreateLoginWindows() = 0;
  // Connects to the connect server of the connection record and greets it.
  virtual void ConnectToConnectServer() = 0;
  virtual void PlayLoginMusic() = 0;
  virtual void FocusMainWindow() = 0;
  // ---- Per frame ----
  virtual bool BackgroundVideoOpen() = 0;
  // Advances the video by the frame time; true when a new frame of it is up.
  virtual bool AdvanceBackgroundVideo(double seconds) = 0;
  // Seconds of play until the video can bring its next picture; 0 when it cannot tell.
  virtual double SecondsToNextVideoPicture() = 0;
  // The main window's activity count (input, the window shown or resized).
  virtual uint32_t WindowActivity() = 0;
  // Without the video: the look's objects and characters move one frame.
  virtual void MoveLoginWorld(int look) = 0;
  // One step of the scene camera's drift; true when it picked a new preset
  // after its first one.
  virtual bool DriftCamera() = 0;
  virtual void PlaySound(int sound) = 0;
  virtual void TickUpdater() = 0;
  // The updater's failure message once its check has failed, else empty.
  virtual std::string UpdaterFailure() = 0;
  // The message window with the failure as its text and OK ending the game.
  virtual void ShowUpdaterFailure(const std::string& message) = 0;
  // Escape went down this frame while no text input has the keyboard.
  virtual bool EscapePressed() = 0;
  virtual bool CanOpenSystemMenu() = 0;
  // The system menu's sound and window.
  virtual void OpenSystemMenu() = 0;
  // ---- Leaving for the character scene ----
  virtual void SendRequestCharacterList() = 0;
  // The login textures, the login world data and every character.
  virtual void ReleaseSceneArt() = 0;
  virtual void CloseBackgroundVideo() = 0;
  // ---- Render ----
  virtual void BeginFrame() = 0;
  // BeginFrame without its clear, for a picture whose first draw covers the
  // whole window opaquely and that uses no depth (the video offered under the
  // interface): its clear would be painted over at once. The picture is 2D
  // alone, so the client's own begins no 3D pass either.
  virtual void BeginFrameUncleared() { BeginFrame(); }
  // The video frame covering the window (its aspect kept, the overflow cropped).
  virtual void DrawBackgroundVideo() = 0;
  // Instead of DrawBackgroundVideo, after BeginFrameUncleared: begins the
  // video's pass as that does and offers the video's picture to the
  // interface, to lie under its kept layer in one draw; when the interface
  // cannot take it, clears the frame as BeginFrame does, draws the picture as
  // DrawBackgroundVideo does and answers false.
  virtual bool OfferVideoUnderInterface() {
    DrawBackgroundVideo();
    return false;
  }
  // After RenderWindows: whether the offered picture was drawn there.
  virtual bool TakeVideoUnderInterfaceDrawn() { return false; }
  // Whether the last picture's draws (the video with the kept layer, then
  // the pointer) left their GL state in place. A picture drawn that way
  // again needs no 2D pass of its own and changes only the program and the
  // blend between its two draws (see RmlInterfaceLayer::LayOverUnderlay).
  virtual bool PictureStateKept() { return false; }
  // Puts the kept state back; every picture drawn another way does so first.
  virtual void ReleasePictureState() {}
  // Whether the next offered picture stays in the kept state instead of
  // beginning and ending a 2D pass of its own.
  virtual void SetPassKept(bool) {}
  // Without the video: the look's 3D background and the layers over it,
  // ending inside a 2D pass.
  virtual void RenderSceneArt() = 0;
  // The last 2D layer: notices, HTML panels, the CUIMng windows and the cursor.
  virtual void RenderWindows() = 0;
  // How the next RenderWindows draws the HTML documents (SceneHtmlUI.h).
  virtual void SetInterfaceLayer(SceneInterfaceLayer) {}
  // The updater's progress line ("status percent%"), empty when there is none.
  virtual std::string UpdaterProgressLine() = 0;
  virtual void DrawProgressLine(const std::string& line) = 0;
  virtual void EndFrame() = 0;
};

// The registered services, or the client's own (null puts those back).
ILoginSceneServices& GetLoginSceneServices();
// The client's own services, which the boot registers.
ILoginSceneServices& GetClientLoginSceneServices();
void SetLoginSceneServices(ILoginSceneServices* services);
// True once a service is set (the boot sets the client's own).
bool LoginSceneServicesRegistered();

// The world a login look's 3D background stands in: -1 (no map, a small
// stage) for look 1, worlds 55, 77 and 94 for looks 2 to 4, else world 73.
int LoginWorldForLook(int look);

// The background video's file.
inline constexpr const char* kLoginVideoPath = ".\\Data\\Engine\\bg_login.mpg";

void InitLoginScene();
// The look 1 stage's sound when the drift picks a new camera preset.
inline constexpr int kLoginDriftSound = 4;
// The login answer the scene leaves on.
inline constexpr int kLoginAcceptedWaitCode = 20;

// The LOG_IN_SCENE move entry: the set-up on its first call, then one frame;
// an accepted login moves on to the character scene.
void LoginSceneMoveStep();
// The LOG_IN_SCENE render entry: false until the scene is set up. While the
// video plays, a frame draws only when its picture changes: a new video
// frame, window activity or a new progress line (and at least every 100 ms,
// for the windows' own steps should the video stall); other frames answer
// false and the window keeps the last picture.
bool LoginSceneRenderStep();
// True when the video's picture stands this frame, as the render step judges
// it: the scene frame then neither clears nor draws.
bool LoginScenePictureStands();
// How many frame periods of periodMs from now the picture stands unless input
// comes: while it stands, up to the frame that can bring the video's next
// picture (or reach the 100 ms limit); 1, the next frame, otherwise or while
// a progress line shows. The frame between has nothing to draw and no one to
// answer, so the frame loop waits for input through them instead.
int LoginSceneFramesStanding(double periodMs);

}  // namespace qx::scenes
