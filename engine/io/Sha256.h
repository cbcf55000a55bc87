#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Lower-case hex SHA-256 of the bytes: the version stamp of a bundle in the content lists, so
// a fetched bundle can be checked against the list before it replaces the old one.
std::string sha256Hex(std::span<const std::uint8_t> bytes);

} // namespace engine
