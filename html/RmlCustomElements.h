// The two tags that draw game content inside HTML panels: "item" draws an
// item model into its content box through the game's callback, inside the
// context's draw with the GL state saved around it; "skill-icon" shows the
// icon of one of the hero's skills as its own image decorator, resolved
// through the game's resolver ("gltex:" regions of the skill-icon sheet).
#pragma once

#include <functional>
#include <string>

#include "html/rml/RmlCustomElement.h"
#include "html/rml/RmlElement.h"

namespace qxrml {

struct ItemRenderRequest {
  float x = 0, y = 0;  // content box, window pixels from the top left
  float width = 0, height = 0;
  int type = 0;
  int level = 0;
  int exc = 0;
  int anc = 0;
  float scale = 1.0f;
};

using ItemRenderCallback = void (*)(const ItemRenderRequest* request);
using SkillIconResolver = std::function<std::string(int skill, bool ignoreRequirements)>;

// Registers "skill-icon" and "item".
void RegisterCustomElements();
void SetItemRenderCallback(ItemRenderCallback callback);
void SetSkillIconResolver(SkillIconResolver resolver);
// A resolver is set (an empty one clears it).
bool HasSkillIconResolver();
// Draws one item element where the engine placed it this frame; nothing
// without a callback, outside a context draw, without a type, below 35 %
// opacity, below 2 pixels or fully clipped.
void DrawItemElement(const qx::rml::Element* element, const qx::rml::CustomElementRender& render);
// An attribute read as an int or a float; the fallback when absent or not a number.
int IntAttribute(const qx::rml::Element& element, const char* name, int fallback);
float FloatAttribute(const qx::rml::Element& element, const char* name, float fallback);

namespace detail {
// The source the skill-icon element shows for its attributes now.
std::string SkillIconSource(const qx::rml::Element& element);
}  // namespace detail

}  // namespace qxrml
