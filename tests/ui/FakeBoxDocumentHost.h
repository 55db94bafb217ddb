// A box document host for the box tests: the "MessageBox" panel is on, the
// one document's flat model and number field are kept, and its events can
// be raised as the document would raise them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/BoxDocumentHost.h"

namespace qx::ui::boxtest {

class FakePanelHost final : public IBoxDocumentHost {
 public:
  bool IsPanelEnabled(const std::string& panel) override { return panel == "MessageBox"; }
  // Refuses the model route and keeps nothing from the call, so opened, events and handler stay as
  // they were.
  bool OpenDocumentWithModel(const std::string&, const std::string&, const MessageBoxDocumentModel&,
                             const std::vector<std::string>&, BoxDocumentEventHandler) override {
    return false;
  }
  void ShowDocument(const std::string&, bool show) override { shown = show; }
  void SetElementClass(const std::string&, const std::string&, const std::string&, bool) override {}
  uint32_t GetHtmlPassCount() override { return 0; }
  void RegisterInlineDocument(const std::string& document, const std::string& rml) override {
    registered = document;
    registeredRml = rml;
  }
  // Accepts the opening and keeps its arguments for the test to read. A second opening overwrites
  // the first, since there is room for one document.
  bool OpenFieldsDocument(const std::string& document, const std::string&, const BoxDocumentFields& data,
                          const std::vector<std::string>& names, BoxDocumentEventHandler eventHandler) override {
    opened = document;
    model = data;
    events = names;
    handler = eventHandler;
    return true;
  }
  // Replaces the whole model instead of merging, so a key missing from an update reads as
  // std::monostate afterwards.
  void UpdateFieldsModel(const std::string&, const BoxDocumentFields& data) override { model = data; }
  // The document and element names are ignored: form values share one field, and the last one set
  // is what GetFormValue returns.
  void SetFormValue(const std::string&, const std::string&, const std::string& value) override { field = value; }
  std::string GetFormValue(const std::string&, const std::string&) override { return field; }
  void CloseDocument(const std::string& document) override { closed = document; }
  BoxDocumentValue Model(const std::string& key) const {
    for (const auto& [name, value] : model)
      if (name == key) return value;
    return std::monostate{};
  }
  // Runs the handler at once, with value as the one entry of its argument list. OpenFieldsDocument
  // has to come first, since handler is null until then.
  void Raise(const std::string& event, BoxDocumentValue value) { handler(event, {std::move(value)}); }

  bool shown = false;
  std::string registered, registeredRml, opened, closed, field;
  BoxDocumentFields model;
  std::vector<std::string> events;
  BoxDocumentEventHandler handler = nullptr;
};

}  // namespace qx::ui::boxtest
