#include "text/LanguageService.h"

#include <utility>

namespace qx::text {

namespace {
CLanguageService* g_languageService = nullptr;
}  // namespace

CLanguageService::CLanguageService(std::string languageCode) : code_(std::move(languageCode)) {
  g_languageService = this;
}

CLanguageService::~CLanguageService() {
  if (g_languageService == this) g_languageService = nullptr;
}

CLanguageService* CLanguageService::Global() { return g_languageService; }

}  // namespace qx::text
