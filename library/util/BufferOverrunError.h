#pragma once

#include <stdexcept>
#include <string>

namespace library {

// A byte writer was asked to write past the end of its buffer (or before its start).
class BufferOverrunError final : public std::out_of_range {
public:
    explicit BufferOverrunError(const std::string& what) : std::out_of_range(what) {}
};

} // namespace library
