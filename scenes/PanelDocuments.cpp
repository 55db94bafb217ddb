#include "scenes/PanelDocuments.h"

#include <vector>

#include "html/RmlDataModels.h"
#include "html/RmlUtf8.h"

namespace qx::scenes {

namespace {

class HostPanelDocuments final : public IPanelDocuments {
 public:
  bool IsDocumentVisible(const char* document) override { return qxrml::IsDocumentVisible(document); }
  bool OpenDocumentWithModel(const char* document, const char* model, const qxrml::Data& data) override {
    const std::vector<std::string> noEvents;
    return qxrml::OpenDocumentWithModel(document, model, &data, &noEvents, nullptr);
  }
  void UpdateModel(const char* model, const qxrml::Data& data) override { qxrml::UpdateModel(model, data); }
  void ShowDocument(const char* document, bool show) override { qxrml::ShowDocument(document, show); }
  void SetClickHandler(const char* document, const char* attribute, qxrml::ClickHandler handler) override {
    qxrml::SetClickHandler(document, attribute, std::move(handler));
  }
};

HostPanelDocuments g_hostDocuments;
IPanelDocuments* g_documents = &g_hostDocuments;

}  // namespace

IPanelDocuments& PanelDocuments() { return *g_documents; }

void SetPanelDocuments(IPanelDocuments* documents) {
  g_documents = documents != nullptr ? documents : &g_hostDocuments;
}

bool PushPanelModel(const char* document, const char* model, const qxrml::Data& data, const std::string& signature,
                    const qxrml::ClickHandler& handler, bool& bound, std::string& lastSignature) {
  IPanelDocuments& documents = PanelDocuments();
  if (documents.IsDocumentVisible(document) && bound) {
    if (signature != lastSignature) {
      documents.UpdateModel(model, data);
      lastSignature = signature;
    }
    return false;
  }
  if (!documents.OpenDocumentWithModel(document, model, data)) return false;
  documents.ShowDocument(document, true);
  documents.SetClickHandler(document, "data-key", handler);
  lastSignature = signature;
  bound = true;
  return true;
}

std::string PasswordBullets(const std::string& utf8Password) {
  std::string out;
  const size_t count = qxrml::CountUtf8CodePoints(utf8Password);
  for (size_t i = 0; i < count; ++i) out += "\xE2\x80\xA2";
  return out;
}

uint32_t Fnv1a32(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace qx::scenes
