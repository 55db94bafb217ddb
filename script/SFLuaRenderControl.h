// The canvas of script windows: a bindable control that draws nothing of
// its own and calls a Lua function with its absolute rectangle and the
// product of its own and its ancestors' alpha each time it draws. It never
// takes the mouse.
#pragma once

#include <memory>

#include "framework/BindableControl.h"
#include "script/LuaState.h"

namespace qx::script {

class CNewUIScriptWindowManager;

class SFLuaRenderControl : public framework::SFBindableControl {
 public:
  SFLuaRenderControl(CNewUIScriptWindowManager* manager, std::shared_ptr<LuaRef> render)
      : manager_(manager), render_(std::move(render)) {}

  bool HasRenderFunction() const { return render_ != nullptr; }
  void Render() override;
  bool Update() override;

 private:
  CNewUIScriptWindowManager* manager_;
  std::shared_ptr<LuaRef> render_;
};

}  // namespace qx::script
