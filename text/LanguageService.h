// The language service: the chosen language code and its text settings.
#pragma once

#include <string>

namespace qx::text {

class CLanguageService {
 public:
  // Builds the service for "Por", "Eng" or "Spn" and makes it the global one.
  explicit CLanguageService(std::string languageCode);
  ~CLanguageService();
  CLanguageService(const CLanguageService&) = delete;
  CLanguageService& operator=(const CLanguageService&) = delete;

  const std::string& LanguageCode() const { return code_; }
  // The global instance, null when none exists.
  static CLanguageService* Global();

 private:
  std::string code_;
};

}  // namespace qx::text
