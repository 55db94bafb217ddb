// The graphics presenter: owns the one graphics device of the main window and
// gives the rest of the program free functions over it that quietly do
// nothing while no device exists.
#pragma once

#include <functional>
#include <memory>

#include "graphics/GraphicsContext.h"

namespace qx::client::graphics {

class GraphicsPresenter {
 public:
  // Makes the device CreateDevice initialises.
  using DeviceFactory = std::function<std::unique_ptr<IGraphicsContext>()>;

  // Replaces the device with a new one initialised from the description; on
  // failure the presenter holds no device.
  static bool CreateDevice(const GraphicsDeviceDesc& desc);
  // Shuts the device down and deletes it, and makes the null backend
  // services the active ones.
  static void DestroyDevice();
  // Stores the request and passes it to the model backend's shader switch.
  static void SetModernRenderRequested(bool requested);
  static bool IsModernRenderRequested();
  // Forward to the device when there is one.
  static void Clear(int bits);
  static void SetClearColor(const float* rgba);

  static bool HasDevice();
  // The device; null when none.
  static IGraphicsContext* Device();
  // Installs the factory of later CreateDevice calls; an empty one restores
  // the OpenGL device (tests install a headless one).
  static void SetDeviceFactory(DeviceFactory factory);

 private:
  friend GraphicsPresenter& GetGraphicsPresenter();
  GraphicsPresenter() = default;

  std::unique_ptr<IGraphicsContext> device_;
  bool modernRequested_ = false;
  DeviceFactory factory_;
};

// The process-wide presenter, created on first use. At exit it deletes its
// device without shutting it down.
GraphicsPresenter& GetGraphicsPresenter();

// The device's AcquireContext; false without a device, and the frame loop
// then skips the scene frame and presenting.
bool MakeGraphicsCurrent();
// The device's Clear (bits of ClearBits).
void ClearGraphics(int bits);
// The device's clear colour (R, G, B, A).
void SetGraphicsClearColor(const float* rgba);
// Opens the device's frame.
void BeginGraphicsFrame();
// Closes the device's frame; always true.
bool EndGraphicsFrame();
// The device's Flush.
void FlushGraphics();
// The device's Finish.
void FinishGraphics();
// Whether the scene frame presents; always true.
bool IsPresentEnabled();
// The device's Present; false without a device.
bool PresentGraphics();
// The drawable of the device; null without a device.
void* GetGraphicsDC();
// GraphicsPresenter::SetModernRenderRequested.
void SetModernRenderRequested(bool requested);
// The modern-render switch of the active backend services.
bool IsModernRenderActive();

}  // namespace qx::client::graphics
