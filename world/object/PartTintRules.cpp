/*
 * Turns an item model number into a colour by searching constant tables, with no state kept
 * between calls. Rule A tests the model number and its index within a block of 512, then changes
 * the caller's rgb channel by channel; it reads rgb, so the caller must fill it first. Rule B
 * resolves a colour kind, gives the custom tint service the first say, and otherwise writes the
 * kind's row from the colour table. Both work with the product of alpha and brightness.
 */
#include "world/object/PartTintRules.h"

#include <algorithm>
#include <initializer_list>

#include "assets/ModelIdsBases.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"

namespace qx::world {

namespace {

using partdraw::IsOneOf;

constexpr int kLastIndexedModel = 3147031;

// The position of a model within its block of 512: 4888 gives 0, and 5403 gives 4099 % 512 = 3.
// Below 1304 the result would be zero or negative, so callers check the lower bound MODEL_HELM
// first.
int ItemIndexOf(int model) { return (model - 1304) % 512; }


struct KindColour {
  int kind;
  float r, g, b;
};

constexpr KindColour kKindColours[] = {
    {0, 1, 0.5f, 0},        {1, 1, 0.2f, 0},         {2, 0, 0.5f, 1},         {3, 0, 0.5f, 1},
    {4, 0, 0.8f, 0.4f},     {5, 1, 1, 1},            {6, 0.6f, 0.8f, 0.4f},   {7, 0.9f, 0.8f, 1},
    {8, 0.8f, 0.8f, 1},     {9, 0.5f, 0.5f, 0.8f},   {10, 0.75f, 0.65f, 0.5f}, {11, 0.35f, 0.35f, 0.6f},
    {12, 0.47f, 0.67f, 0.6f}, {15, 0.2f, 0.3f, 0.6f}, {16, 0.8f, 0.46f, 0.25f}, {17, 0.65f, 0.45f, 0.3f},
    {18, 0.5f, 0.4f, 0.3f}, {19, 0.37f, 0.37f, 1},   {20, 0.3f, 0.7f, 0.3f},  {21, 0.5f, 0.4f, 1},
    {22, 0.45f, 0.45f, 0.23f}, {23, 0.3f, 0.3f, 0.45f}, {24, 0.6f, 0.5f, 0.2f}, {25, 0.6f, 0.6f, 0.6f},
    {26, 0.3f, 0.7f, 0.3f}, {27, 0.5f, 0.6f, 0.7f},  {28, 0.45f, 0.45f, 0.23f}, {29, 0.2f, 0.7f, 0.3f},
    {30, 0.7f, 0.3f, 0.3f}, {31, 0.7f, 0.5f, 0.3f},  {32, 0.5f, 0.2f, 0.7f},  {33, 0.8f, 0.4f, 0.6f},
    {34, 0.6f, 0.4f, 0.8f}, {35, 0.7f, 0.4f, 0.4f},  {36, 0.5f, 0.5f, 0.7f},  {37, 0.7f, 0.5f, 0.7f},
    {39, 0.3f, 0.6f, 0.4f}, {40, 0.7f, 0.2f, 0.2f},  {41, 0.7f, 0.2f, 0.7f},  {42, 0.8f, 0.4f, 0},
    {43, 0.8f, 0.6f, 0.2f}, {44, 0.8f, 0.7f, 0.4f},  {45, 0.5f, 0.8f, 0.9f},
};

// The list only refers to its numbers. Rows defined at namespace scope keep them for the whole
// run, but a copy of a temporary row would be left pointing at freed ones.
struct FixedKind {
  int kind;
  std::initializer_list<int> models;
};

const FixedKind kFixedKinds[] = {
    {1, {3880, 3886, 3894, 3903, 3904}},
    {2, {1318, 1343, 3869, 3902, 7462, 8497, 8498}},
    {3, {3881}},
    {5, {812, 1325, 2346, 3357, 3365, 3379, 3873, 3898}},
    {6, {4392}},
    {8, {1332}},
    {9, {2336, 2850, 3369, 3371}},
    {10, {1324, 1335, 2337, 2349, 3370}},
    {12, {2338}},
    {15, {3879}},
    {16, {2340, 3372}},
    {17, {3875}},
    {18, {1326}},
    {19, {3876, 3895}},
    {20, {2851, 3373}},
    {21, {3883}},
    {22, {2342}},
    {23, {1327}},
    {24, {1328, 3878}},
    {25, {3877}},
    {26, {3374}},
    {27, {1329}},
    {28, {2343}},
    {29, {4395}},
    {30, {3882, 4397}},
    {34, {3884}},
    {35, {3375}},
    {36, {3376, 4396}},
    {40, {2345}},
    {43, {3897}},
};

// Kinds of the armour pieces 4888..7447 by item index; any other index is 0.
const FixedKind kIndexKinds[] = {
    {1, {1, 48, 78}},   {3, {3, 79}},          {5, {4, 14, 18, 80}}, {6, {6}},        {44, {7}},
    {2, {9, 12}},       {4, {13}},             {7, {15}},            {10, {16, 27}},  {9, {17, 19, 20}},
    {16, {21, 24, 59, 83}}, {17, {22}},        {11, {23, 25, 81}},   {12, {26}},      {15, {28}},
    {18, {29, 61}},     {19, {30}},            {20, {31}},           {21, {32}},      {22, {33}},
    {24, {34}},         {25, {35}},            {26, {36}},           {27, {37}},      {28, {38}},
    {29, {39}},         {30, {40, 82}},        {31, {41}},           {32, {42}},      {33, {43}},
    {34, {44}},         {36, {45, 52}},        {42, {46, 60}},       {37, {47}},      {35, {49}},
    {39, {50}},         {40, {51}},            {41, {53}},           {45, {73}},
};

}  // namespace

void ItemTintRuleA(int32_t model, float alpha, float brightness, float* rgb, int32_t /*ignored*/) {
  const float f = alpha * brightness;
  const bool indexed = model >= assets::MODEL_HELM && model <= kLastIndexedModel;
  const int index = indexed ? ItemIndexOf(model) : -1;
  if (IsOneOf(model, {3357, 3365, 3379, 1318, 1343, 3869, 3902}) || (indexed && IsOneOf(index, {18, 43}))) {
    // With alpha 0.5 and brightness 0.8, f is 0.4 and a white input becomes 0, 0.2, 0.4.
    rgb[0] = 0.0f;
    rgb[1] *= 0.5f * f;
    rgb[2] *= f;
  } else if (indexed && IsOneOf(index, {4, 14, 15, 17, 39, 40, 41, 42, 80, 82})) {
    rgb[0] *= f;
    rgb[1] *= 0.5f * f;
    rgb[2] = 0.0f;
  } else if (indexed && IsOneOf(index, {21, 44})) {
    // Plain white whatever the input colour, alpha or brightness, since f is not applied here.
    rgb[0] = rgb[1] = rgb[2] = 1.0f;
  } else {
    rgb[0] *= f;
    rgb[1] *= f;
    rgb[2] *= f;
  }
}

// The first match wins: the two variant models, exact model numbers, the number MonkMapId returns,
// and last the armour index. An exact entry added for an armour piece would therefore take
// precedence over its index row.
int ItemTintKind(int32_t model, uint8_t variant) {
  if (model == 804 || model == 2849) return variant != 0 ? 8 : 1;
  for (const FixedKind& row : kFixedKinds)
    if (IsOneOf(model, row.models)) return row.kind;
  const int mapped = PartDrawServices().MonkMapId(model);
  if (mapped == 1336 || mapped == 1344) return 16;
  if (mapped == 1337) return 42;
  if (mapped == 1338) return 18;
  if (model == 738) return 16;
  if (model == 739) return 42;
  if (model == 740) return 18;
  if (mapped == 1339 || model == 760) return 45;
  if (model >= assets::MODEL_HELM && model <= 7447) {
    const int index = ItemIndexOf(model);
    for (const FixedKind& row : kIndexKinds)
      if (IsOneOf(index, row.models)) return row.kind;
    return 0;
  }
  return 0;
}

void ItemTintRuleB(int32_t model, float alpha, float brightness, float* rgb, uint8_t variant) {
  const float f = alpha * brightness;
  const int kind = ItemTintKind(model, variant);
  // When the service returns true, rgb stays as the service left it. It is handed f because the
  // scaling below is then skipped.
  if (PartDrawServices().GetCustomItemTint(model, f, rgb)) return;
  for (const KindColour& c : kKindColours) {
    if (c.kind != kind) continue;
    rgb[0] = c.r * f;
    rgb[1] = c.g * f;
    rgb[2] = c.b * f;
    return;
  }
  // The same orange as kind 0, for a kind without a row such as 13.
  rgb[0] = f;
  rgb[1] = 0.5f * f;
  rgb[2] = 0.0f;
}

}  // namespace qx::world
