#pragma once

#include <QJsonValue>

namespace brontel {

// How a message names what a design file holds where something else was expected:
// "a number", "an object", "null".
const char* jsonTypeName(const QJsonValue& value);

}  // namespace brontel
