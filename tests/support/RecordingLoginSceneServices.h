// A recording fake of the login scene's services, registered for one test's
// lifetime: every call appends its name (the progress line with its text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/LoginScene.h"

namespace qx::test {

// Calls that act append a line, while plain questions such as EscapePressed return a field and
// leave the log alone, so polling does not clutter the expected order. SetInterfaceLayer is silent
// too and shows up through windowsLayers.
class RecordingLoginSceneServices final : public qx::scenes::ILoginSceneServices {
 public:
  RecordingLoginSceneServices() { qx::scenes::SetLoginSceneServices(this); }
  // Clears the registration so that no pointer to this object outlives the test.
  ~RecordingLoginSceneServices() override { qx::scenes::SetLoginSceneServices(nullptr); }
  RecordingLoginSceneServices(const RecordingLoginSceneServices&) = delete;
  RecordingLoginSceneServices& operator=(const RecordingLoginSceneServices&) = delete;

  std::vector<std::string> log;
  std::string progressLine;
  std::string updaterFailure;
  // One entry for each "AdvanceBackgroundVideo" line, in the same order.
  std::vector<double> advancedSeconds;
  bool escapePressed = false;
  bool canOpenSystemMenu = true;
  // Whether the background video opens, and the login look without it.
  bool videoOpens = false;
  int look = 0;
  // The current state, kept by the open and close calls; videoOpens is the one that decides
  // whether an open succeeds.
  bool videoOpen = false;
  // What DriftCamera answers: a new preset picked after the first.
  bool driftPicksPreset = false;
  // Whether an advance brings a new video frame up, and the window activity count.
  bool videoFrameComes = true;
  // Returned as it stands: advancing the video does not count it down, so the test must move it.
  double secondsToNextVideoPicture = 0.0;
  uint32_t windowActivity = 0;

  void LoadSceneArt() override { log.push_back("LoadSceneArt"); }
  bool OpenBackgroundVideo() override {
    log.push_back("OpenBackgroundVideo");
    // Assigned on every attempt, so a refused open also leaves the video marked as closed.
    videoOpen = videoOpens;
    return videoOpens;
  }
  void PlayBackgroundVideo() override { log.push_back("PlayBackgroundVideo"); }
  int LoginSceneLook() override { return look; }
  void BuildLoginWorld(int world) override { log.push_back("BuildLoginWorld " + std::to_string(world)); }
  void StartCameraTour(int waypoint) override { log.push_back("StartCameraTour " + std::to_string(waypoint)); }
  void StopCameraTour() override { log.push_back("StopCameraTour"); }
  bool BackgroundVideoOpen() override { return videoOpen; }
  bool AdvanceBackgroundVideo(double seconds) override {
    log.push_back("AdvanceBackgroundVideo");
    // The time is kept out of the log line, so a comparison of the log does not depend on frame
    // lengths.
    advancedSeconds.push_back(seconds);
    // Does not look at videoOpen; the answer is the test's field even when no video is open.
    return videoFrameComes;
  }
  double SecondsToNextVideoPicture() override { return secondsToNextVideoPicture; }
  uint32_t WindowActivity() override { return windowActivity; }
  void MoveLoginWorld(int movedLook) override { log.push_back("MoveLoginWorld " + std::to_string(movedLook)); }
  bool DriftCamera() override {
    log.push_back("DriftCamera");
    return driftPicksPreset;
  }
  void PlaySound(int sound) override { log.push_back("PlaySound " + std::to_string(sound)); }
  void CloseBackgroundVideo() override {
    log.push_back("CloseBackgroundVideo");
    // Closing is logged even when nothing was open, so a repeated close shows in the log.
    videoOpen = false;
  }
  void DrawBackgroundVideo() override { log.push_back("DrawBackgroundVideo"); }
  // Whether the interface takes the video's picture under its layer, and
  // whether it drew it there.
  bool takesVideoUnderInterface = false;
  bool drawsVideoUnderInterface = true;
  bool OfferVideoUnderInterface() override {
    // A refused offer logs "Clear" and then "DrawBackgroundVideo", as the picture then goes
    // straight to the frame; an accepted one logs only "OfferVideoUnderInterface".
    if (!takesVideoUnderInterface) log.push_back("Clear");
    log.push_back(takesVideoUnderInterface ? "OfferVideoUnderInterface" : "DrawBackgroundVideo");
    return takesVideoUnderInterface;
  }
  // Independent of the offer: a test can have the picture accepted and still report it as not
  // drawn by setting the field to false.
  bool TakeVideoUnderInterfaceDrawn() override { return drawsVideoUnderInterface; }
  void CreateLoginWindows() override { log.push_back("CreateLoginWindows"); }
  void ConnectToConnectServer() override { log.push_back("ConnectToConnectServer"); }
  void PlayLoginMusic() override { log.push_back("PlayLoginMusic"); }
  void FocusMainWindow() override { log.push_back("FocusMainWindow"); }
  void TickUpdater() override { log.push_back("TickUpdater"); }
  std::string UpdaterFailure() override { return updaterFailure; }
  void ShowUpdaterFailure(const std::string& message) override { log.push_back("ShowUpdaterFailure " + message); }
  bool EscapePressed() override { return escapePressed; }
  bool CanOpenSystemMenu() override { return canOpenSystemMenu; }
  void OpenSystemMenu() override { log.push_back("OpenSystemMenu"); }
  void SendRequestCharacterList() override { log.push_back("SendRequestCharacterList"); }
  void ReleaseSceneArt() override { log.push_back("ReleaseSceneArt"); }
  void BeginFrame() override { log.push_back("BeginFrame"); }
  void BeginFrameUncleared() override { log.push_back("BeginFrameUncleared"); }
  void RenderSceneArt() override { log.push_back("RenderSceneArt"); }
  void RenderWindows() override {
    log.push_back("RenderWindows");
    // Takes the layer in force at this moment, so entry i belongs to the i-th "RenderWindows"
    // line. A layer set once applies to later renders too: one set followed by two renders gives
    // two equal entries.
    windowsLayers.push_back(layer);
  }
  void SetInterfaceLayer(scenes::SceneInterfaceLayer use) override { layer = use; }
  // How the documents were to be drawn at each RenderWindows, and now.
  std::vector<scenes::SceneInterfaceLayer> windowsLayers;
  // Holds kNone until the first SetInterfaceLayer; nothing resets it between frames.
  scenes::SceneInterfaceLayer layer = scenes::SceneInterfaceLayer::kNone;
  std::string UpdaterProgressLine() override { return progressLine; }
  // The text is part of the line, so a test sees which progress was drawn and not just that some
  // was.
  void DrawProgressLine(const std::string& line) override { log.push_back("DrawProgressLine " + line); }
  void EndFrame() override { log.push_back("EndFrame"); }
};

}  // namespace qx::test
