// A styled control that pulls its values every frame: sources for the
// visible and enabled flags and the opacity, a refresh callback, and named
// bindings that write game data into the control.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/StyledControl.h"

namespace qx::framework {

class SFBindableControl : public SFStyledControl {
 public:
  using BoolSource = std::function<bool()>;
  using FloatSource = std::function<float()>;
  using ControlCallback = std::function<void(SFBindableControl&)>;

  void SetVisibleSource(BoolSource source) { visibleSource = std::move(source); }
  void SetEnabledSource(BoolSource source) { enabledSource = std::move(source); }
  void SetOpacitySource(FloatSource source) { opacitySource = std::move(source); }
  void SetRefreshCallback(ControlCallback callback) { refreshCallback = std::move(callback); }
  // An empty key is ignored; an empty callback erases the key.
  void SetBinding(const std::string& key, ControlCallback callback);
  bool HasBinding(const std::string& key) const { return bindings_.count(key) != 0; }

  // Runs the sources, the refresh callback and the bindings (byte-wise key
  // order), then OnBindingsApplied.
  void ApplyBindings();

 protected:
  // Extra sources of a concrete control are pulled here.
  virtual void OnBindingsApplied() {}

 private:
  BoolSource visibleSource;
  BoolSource enabledSource;
  FloatSource opacitySource;
  ControlCallback refreshCallback;
  std::map<std::string, ControlCallback> bindings_;
};

}  // namespace qx::framework
