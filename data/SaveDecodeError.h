#pragma once

#include <stdexcept>

namespace data {

// Raised by an IEncoding when bytes do not decode; the message says where and why.
class SaveDecodeError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace data
