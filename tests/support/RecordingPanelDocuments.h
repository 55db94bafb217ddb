// A recording stand-in for the HTML host under the panels, registered while
// it lives: it keeps every open, push and show, the last model per name and
// the click handler of each document, logs every call in order, and answers
// whether a document shows from what it was told, whether a panel is on and
// the pass count from its fields. Click() plays a release on an element
// carrying that "data-key" value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "html/RmlPanelCalls.h"

namespace qx::test {

class RecordingPanelDocuments final : public qxrml::IRmlPanelCalls {
 public:
  RecordingPanelDocuments() { qxrml::SetPanelCalls(this); }
  ~RecordingPanelDocuments() override { qxrml::SetPanelCalls(nullptr); }
  RecordingPanelDocuments(const RecordingPanelDocuments&) = delete;
  RecordingPanelDocuments& operator=(const RecordingPanelDocuments&) = delete;

  bool IsPanelEnabled(const std::string&) override { return panelsOn; }
  bool IsDocumentVisible(const std::string& document) override { return visible[document]; }
  bool OpenDocument(const std::string& document, bool show) override {
    ++opens;
    calls.push_back("open " + document);
    if (!openSucceeds) return false;
    visible[document] = show;
    return true;
  }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model, const qxrml::Data& data) override {
    ++opens;
    calls.push_back("open " + document + " " + model);
    if (!openSucceeds) return false;
    models[model] = data;
    visible[document] = true;
    return true;
  }
  void UpdateModel(const std::string& model, const qxrml::Data& data) override {
    ++pushes;
    calls.push_back("update " + model);
    models[model] = data;
  }
  void ShowDocument(const std::string& document, bool show) override {
    visible[document] = show;
    shows.push_back(document + (show ? " show" : " hide"));
    calls.push_back(std::string(show ? "show " : "hide ") + document);
  }
  void CloseDocument(const std::string& document) override {
    visible[document] = false;
    calls.push_back("close " + document);
  }
  void SetElementProperty(const std::string& document, const std::string& id, const std::string& property,
                          const std::string& value) override {
    calls.push_back("property " + document + " " + id + " " + property + "=" + value);
  }
  void SetElementClass(const std::string& document, const std::string& id, const std::string& cls,
                       bool on) override {
    calls.push_back("class " + document + " " + id + " " + cls + (on ? " on" : " off"));
  }
  uint32_t GetUiReloadCount() override { return passes; }
  bool GetElementSize(const std::string& document, const std::string& id, float& width, float& height) override {
    const auto it = sizes.find(document + " " + id);
    width = it != sizes.end() ? it->second.first : elementWidth;
    height = it != sizes.end() ? it->second.second : elementHeight;
    return true;
  }
  // From the positions given; false for an element without one.
  bool GetElementPosition(const std::string& document, const std::string& id, float& x, float& y) override {
    const auto it = positions.find(document + " " + id);
    if (it == positions.end()) return false;
    x = it->second.first;
    y = it->second.second;
    return true;
  }
  void ScrollIntoView(const std::string& document, const std::string& id) override {
    calls.push_back("scroll-into-view " + document + " " + id);
  }
  void ScrollElement(const std::string& document, const std::string& id, float fraction) override {
    calls.push_back("scroll " + document + " " + id + " " + std::to_string(fraction));
  }
  std::string GetHoverAttribute(const std::string& document, const std::string& attribute) override {
    return hover[document + " " + attribute];
  }
  bool OpenDocumentWithEvents(const std::string& document, const std::string& model, const qxrml::Data& data,
                              const std::vector<std::string>& names, qxrml::DataEventHandler handler) override {
    events[document] = std::move(handler);
    eventNames[document] = names;
    return OpenDocumentWithModel(document, model, data);
  }
  void SetElementAttribute(const std::string& document, const std::string& id, const std::string& attribute,
                           const std::string& value) override {
    calls.push_back("attribute " + document + " " + id + " " + attribute + "=" + value);
  }
  void SetElementInnerRml(const std::string& document, const std::string& id, const std::string& rml) override {
    calls.push_back("inner " + document + " " + id + " " + rml);
  }
  void RenderContext(const std::string& document) override { calls.push_back("draw " + document); }
  void RegisterInlineDocument(const std::string& document, const std::string& rml) override {
    inlineSources[document] = rml;
    calls.push_back("inline " + document);
  }
  void ScrollToBottom(const std::string& document, const std::string& id) override {
    calls.push_back("bottom " + document + " " + id);
  }
  bool IsScrolledToBottom(const std::string& document, const std::string& id) override {
    return !scrolledUp[document + " " + id];
  }
  bool IsElementHovered(const std::string& document, const std::string& id) override {
    return hoveredElements[document + " " + id];
  }
  std::string GetFormValue(const std::string& document, const std::string& id) override {
    ++formReads;
    return formValues[document + " " + id];
  }
  void SetFormValue(const std::string& document, const std::string& id, const std::string& value) override {
    formValues[document + " " + id] = value;
    calls.push_back("form " + document + " " + id + "=" + value);
  }
  void SetClickHandler(const std::string& document, const std::string&, qxrml::ClickHandler handler) override {
    handlers[document] = std::move(handler);
  }

  // A left-button release on an element of the document with that key; false without a handler.
  bool Click(const std::string& document, const std::string& key, int button = 0) {
    const auto it = handlers.find(document);
    if (it == handlers.end() || !it->second) return false;
    it->second("", key, button);
    return true;
  }
  // A release on the element of that id (the attribute's value as given).
  bool ClickElement(const std::string& document, const std::string& id, const std::string& value = "",
                    int button = 0) {
    const auto it = handlers.find(document);
    if (it == handlers.end() || !it->second) return false;
    it->second(id, value, button);
    return true;
  }
  // A top-level value of the last model of that name (a null value when missing).
  const qxrml::Data& Value(const std::string& model, const std::string& key) {
    static const qxrml::Data kNull;
    const auto m = models.find(model);
    if (m == models.end()) return kNull;
    const auto v = m->second.object.find(key);
    return v == m->second.object.end() ? kNull : v->second;
  }

  // The calls logged since the last Take, which empties the log.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(calls);
    return out;
  }

  bool panelsOn = true;
  uint32_t passes = 0;
  std::vector<std::string> calls;
  bool openSucceeds = true;
  float elementWidth = 0, elementHeight = 0;  // what GetElementSize answers without an entry in sizes
  // By "document id".
  std::map<std::string, std::pair<float, float>> sizes, positions;
  int opens = 0;
  int pushes = 0;
  std::map<std::string, bool> visible;
  std::vector<std::string> shows;
  std::map<std::string, qxrml::Data> models;
  std::map<std::string, qxrml::ClickHandler> handlers;
  // The hovered attribute value by "document attribute".
  std::map<std::string, std::string> hover;
  std::map<std::string, std::string> inlineSources;
  // Form control values by "document id", and how often any was read.
  std::map<std::string, std::string> formValues;
  int formReads = 0;
  // By "document id": scrolled away from its end, under the pointer.
  std::map<std::string, bool> scrolledUp, hoveredElements;
  std::map<std::string, qxrml::DataEventHandler> events;
  std::map<std::string, std::vector<std::string>> eventNames;
};

}  // namespace qx::test
