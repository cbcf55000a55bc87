#pragma once

#include <stdexcept>
#include <string>

namespace library {

// ObjectPools was asked by name for a type that was never registered with it.
class UnknownPoolTypeError final : public std::invalid_argument {
public:
    explicit UnknownPoolTypeError(const std::string& typeName)
        : std::invalid_argument("no pooled type is registered as \"" + typeName + "\"") {}
};

} // namespace library
