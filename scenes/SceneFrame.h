// The body of every visible frame of the login, character and main scenes:
// clocks, key states and login-flow windows, the scene's move step, clear,
// render, screenshot, present, frame limiter, the lost-connection watch.
#pragma once

#include <string>

#include "scenes/WorldSounds.h"

namespace qx::scenes {

// What the frame asks of the windows, the world, the chat and the connection.
// The null service does the least: nothing connected-to, no hero, no chat.
class ISceneFrameServices {
 public:
  virtual ~ISceneFrameServices() = default;
  virtual void SciterHeartbeat() = 0;
  // Milliseconds of the login-flow windows' frame timer since its last reset; resets it.
  virtual double TakeWindowTimerMs() = 0;
  virtual void UpdateWindows(double ms) = 0;
  virtual void MovePhysics(float step) = 0;
  virtual void RenderPhysics() = 0;
  virtual void TickNoticeTimeout() = 0;
  virtual bool IsShuttingDown() = 0;
  virtual void SweepUnusedTextures() = 0;
  // The client custom data's screenshot name template (empty for the default).
  virtual std::string ScreenshotNameTemplate() = 0;
  virtual std::string SelectedServerName() = 0;
  virtual std::string HeroName() = 0;
  // Adds a line to the chat log (message type 3, no sender).
  virtual void AddChatNotice(const std::string& text) = 0;
  virtual int LoginSceneBackground() = 0;      // custom data "loginScene"
  virtual int CharacterSceneBackground() = 0;  // custom data "characterScene"
  // The world clear colour the main render step wrote (red, green, blue).
  virtual void WorldClearColor(float rgb[3]) = 0;
  virtual bool IsIconExportActive() = 0;
  virtual void IconExportStep() = 0;
  virtual bool IsGameConnected() = 0;
  // State of the reconnect window (1 waits for a reconnect).
  virtual int ReconnectState() = 0;
  virtual void ShowServerLostMessageBox() = 0;
  // The world, hero and weather values the main scene's sounds follow.
  virtual WorldSoundState WorldSoundInputs() = 0;
  // The event worlds' own music hooks, after the world's list.
  virtual void RunEventMusicHooks() = 0;
  // The sound facade's tick, once a frame of the main scene.
  virtual void UpdateSound() = 0;
};

ISceneFrameServices& GetSceneFrameServices();
// Registers the service (null puts the null service back).
void SetSceneFrameServices(ISceneFrameServices* services);
// True while a service other than the null one is registered.
bool SceneFrameServicesRegistered();

// The frame profiler's periodic report, which the boot owns: registered at
// start-up; without one the frame makes no report.
void SetFrameProfilerReporter(void (*reporter)());

// Print Screen asked for a picture of this frame; cleared at every frame's end.
extern bool ScreenshotRequested;
// The path of this frame's screenshot.
extern std::string ScreenshotPath;
// Counters advanced on logic ticks (the chat senders keep the chat flood
// counter, the chat commands the macro cooldown).
extern int AnimatedTexturePhase;
extern int LogicTickCount;
// Set by the login scene's set-up; from then on the frame watches the game connection.
extern bool ConnectionWatch;
extern bool ConnectionLostShown;

// Process step of the login, character and main scenes.
void MainFrameTick();

}  // namespace qx::scenes
