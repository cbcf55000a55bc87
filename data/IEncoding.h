#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace data {

// A codec of values to and from the bytes of a file.
class IEncoding {
public:
    virtual ~IEncoding() = default;
    // Nullopt (logged) when the values cannot be written whole.
    virtual std::optional<std::vector<std::uint8_t>> MarshalBinary() const = 0;
    // Throws SaveDecodeError when the bytes do not decode; fields read before the fault keep
    // the values read.
    virtual void UnmarshalBinary(std::span<const std::uint8_t> data) = 0;
};

} // namespace data
