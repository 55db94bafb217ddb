// An HTML host for the HUD's documents that records each call as a line
// ("open DOC MODEL EVENTS...", "update MODEL", "show DOC", "hide DOC",
// "register NAME", "inner DOC ID", "click DOC ATTRIBUTE", "render DOC"),
// keeps the last model and handlers, and answers from the documents it
// opened and showed.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/hud/HudDocumentHost.h"

namespace qx::ui::hud::documenttest {

class RecordingHudDocumentHost final : public IHudDocumentHost {
 public:
  bool IsPanelEnabled(const std::string& panel) override { return enabled && panel == enabledPanel; }
  bool IsDocumentVisible(const std::string& document) override { return visible.count(document) != 0; }
  bool IsDocumentOpen(const std::string& document) override { return open.count(document) != 0; }
  bool OpenDocumentWithModel(const std::string& document, const std::string& model, const Json::Value& data,
                             const std::vector<std::string>& events, HudDocumentEventHandler handler) override {
    std::string line = "open " + document + " " + model;
    for (const std::string& e : events) line += " " + e;
    calls.push_back(line);
    lastModel = data;
    lastHandler = handler;
    if (!opens) return false;
    open.insert(document);
    visible.insert(document);
    return true;
  }
  void UpdateModel(const std::string& model, const Json::Value& data) override {
    calls.push_back("update " + model);
    lastModel = data;
  }
  void ShowDocument(const std::string& document, bool show) override {
    calls.push_back(std::string(show ? "show " : "hide ") + document);
    if (show)
      visible.insert(document);
    else
      visible.erase(document);
  }
  void RegisterInlineDocument(const std::string& name, const std::string& rml) override {
    calls.push_back("register " + name);
    registered = rml;
  }
  void SetElementInnerRml(const std::string& document, const std::string& id, const std::string& rml) override {
    calls.push_back("inner " + document + " " + id);
    inner[id] = rml;
  }
  void SetElementProperty(const std::string&, const std::string& id, const std::string& property,
                          const std::string& value) override {
    properties[id + "." + property] = value;
  }
  void SetClickHandler(const std::string& document, const std::string& attribute, HudClickHandler handler) override {
    calls.push_back("click " + document + " " + attribute);
    clickHandler = std::move(handler);
  }
  std::string GetHoverAttribute(const std::string& document, const std::string& attribute) override {
    const auto found = hover.find(document + "." + attribute);
    return found != hover.end() ? found->second : "";
  }
  bool IsPointerOnDocument(const std::string& document) override { return pointerOn.count(document) != 0; }
  void RenderContext(const std::string& document) override { calls.push_back("render " + document); }
  uint32_t GetUiReloadCount() override { return reloads; }
  float TextWidth(const std::string& family, const std::string& text, float fontPx) override {
    return measure ? measure(family, text, fontPx) : -1;
  }
  // How a face of the test measures the documents' texts; none: the host cannot tell.
  std::function<float(const std::string& family, const std::string& text, float fontPx)> measure;

  bool enabled = true;
  std::string enabledPanel;
  bool opens = true;
  uint32_t reloads = 0;
  std::set<std::string> visible, open;
  // The documents the pointer lies on.
  std::set<std::string> pointerOn;
  std::vector<std::string> calls;
  Json::Value lastModel;
  HudDocumentEventHandler lastHandler;
  HudClickHandler clickHandler;
  std::string registered;
  std::map<std::string, std::string> inner, properties;
  // "DOC.ATTRIBUTE" -> the value on the hovered element.
  std::map<std::string, std::string> hover;
};

}  // namespace qx::ui::hud::documenttest
