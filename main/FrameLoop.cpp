#include "main/FrameLoop.h"

#include "main/FrameProfilerReport.h"

#include "app/FrameProfiler.h"
#include "main/MainWindowHandler.h"
#include "app/StartupServices.h"
#include "graphics/GraphicsPresenter.h"
#include "net/NetworkPump.h"
#include "platform/PlatformAppHooks.h"
#include "scenes/TitleScene.h"

namespace qx::client {

namespace {
constexpr double kUpdateStepSeconds = 0.04;
}  // namespace

void FrameStep::Update(double newTime, double newStep) {
  time = newTime;
  step = newStep;
}

void FrameStep::Render(double newAlpha) {
  alpha = newAlpha;
  GetMainWindowHandler().RunFrame();
}

int RunMainLoopBody(MainLoopContext& context) {
  platform::PlatformAppHooks hooks;
  hooks.onStart = [] {
    GetMainWindowHandler().ResetForLoop();
    qx::scenes::OpenTitleScene();
  };
  hooks.onEvent = [](const platform::PlatformEvent& event) { return GetMainWindowHandler().HandleMessage(event); };
  hooks.beforeMessages = [&context] { RunClientFrame(context); };

  const int exitCode = context.app.Run(hooks);
  GetMainWindowHandler().FastExit(exitCode);
  return exitCode;
}

void RunClientFrame(MainLoopContext& context) {
  if (context.frameHook) {
    FrameProfilerStage stage("loop_cb");
    context.frameHook();
  }

  // Loading code raises Canceled while the client quits; that ends the run
  // cleanly instead of tearing through the message loop.
  try {
    {
      FrameProfilerStage stage("loop_net");
      qx::network::PumpNetwork();
    }
    {
      FrameProfilerStage stage("loop_upd");
      context.frameStep.Update(0.0, kUpdateStepSeconds);
    }
  } catch (const qx::startup::Canceled&) {
    context.app.RequestQuit(0);
    return;
  }

  if (!graphics::MakeGraphicsCurrent()) return;
  // The scene frame times its own phases.
  BeginProfiledFrame();
  context.frameStep.Render(0.0);
  {
    FrameProfilerStage stage("loop_present");
    graphics::BeginGraphicsFrame();
    graphics::EndGraphicsFrame();
  }
  FrameProfiler();
}

}  // namespace qx::client
