// The objects the boot creates and owns until shutdown: language service,
// login input boxes, classic UI managers and the random angle table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Timer.h"
#include "text/LanguageService.h"
#include "ui/TextInputBox.h"
#include "ui/UIManager.h"
#include "ui/UIMapName.h"

namespace qx::client {

inline constexpr size_t kRandomAngles = 100;

struct BootObjects {
  std::unique_ptr<text::CLanguageService> languageService;
  std::unique_ptr<ui::CUITextInputBox> GlobalTextInputBox;
  std::unique_ptr<ui::CUITextInputBox> passwordInputBox;
  std::unique_ptr<ui::CUIManager> uiManager;
  std::unique_ptr<ui::CUIMapName> uiMapName;
  std::unique_ptr<CTimer> timer;
  // Angles 0..359 for world objects, drawn once per run.
  std::array<int, kRandomAngles> randomAngles{};
};

extern BootObjects g_BootObjects;

}  // namespace qx::client
