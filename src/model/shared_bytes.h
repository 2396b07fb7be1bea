#pragma once

#include <memory>

#include "model/bytes.h"

namespace brontel {

// Bytes that every copy shares and none changes: a picture of tens of megabytes is held once
// however many styles, states and copies of a design carry it.
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(Bytes bytes)
        : bytes_(bytes.empty() ? nullptr : std::make_shared<const Bytes>(std::move(bytes))) {}

    const Bytes& get() const {
        static const Bytes none;
        return bytes_ ? *bytes_ : none;
    }

    // Equal when they hold the same bytes, shared or not.
    bool operator==(const SharedBytes& other) const {
        return bytes_ == other.bytes_ || get() == other.get();
    }

private:
    std::shared_ptr<const Bytes> bytes_;
};

}  // namespace brontel
