#pragma once

#include <stdexcept>

namespace data {

// The game cannot start: its configuration blob or a required default-configuration key is
// missing or unreadable. The message names the file or the key.
class StartupError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace data
