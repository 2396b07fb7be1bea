/*
 * Maps a QJsonValue's type to the phrase design messages use for it, with an article where the
 * phrase is a noun.
 */
#include "design/json_type_name.h"

namespace brontel {

const char* jsonTypeName(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return "null";
        case QJsonValue::Bool:
            return "a boolean";
        case QJsonValue::Double:
            return "a number";
        case QJsonValue::String:
            return "a string";
        case QJsonValue::Array:
            return "an array";
        case QJsonValue::Object:
            return "an object";
        // Undefined, which Qt gives for a missing key or index, is named "nothing".
        default:
            return "nothing";
    }
}

}  // namespace brontel
