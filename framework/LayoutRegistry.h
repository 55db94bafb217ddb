// Every loaded layout file under its layout name. The window system fills
// it when it is created and empties it when it is released; windows read
// their placement and artwork from it while they set themselves up.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/LayoutDocument.h"

namespace qx::framework {

class RUDELayoutRegistry {
 public:
  static RUDELayoutRegistry& GetInstance();

  // Loads the file under the name, replacing the document stored there; a
  // file that does not load leaves the registry as it was and gives false.
  bool RegisterRUDELayout(const std::string& name, const std::string& path);
  const RUDELayoutDocument* Find(const std::string& name) const;
  void Clear() { documents_.clear(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<RUDELayoutDocument>> documents_;
};

}  // namespace qx::framework
