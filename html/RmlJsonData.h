// The panels' JSON models as the host's value trees, and back: texts made
// UTF-8 on the way in.
#pragma once

#include <jsoncpp/json/json.h>

#include "html/RmlData.h"

namespace qxrml {

Data DataFromJson(const Json::Value& value);
// bool, int, double and text as themselves, arrays and objects member by member.
Json::Value JsonFromData(const Data& value);

}  // namespace qxrml
