#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace library {

// One row of the sound table.
struct AudioClipConfig {
    std::string Key{};
    // Factor 0..1 on the sound (or music) volume.
    float Volume = 1;
    // Seconds of rendered time from the request to the start; 0 or less starts at once.
    float Delay = 0;
    // Least seconds of real time between two accepted starts; 0 or less: no least gap.
    float Interval = 0;
    // Most pool sources holding the row at once, added to the caller's limit; a sum of 0 or less
    // is no limit.
    std::int32_t Limit = 0;
    bool Loop = false;
    // Asset paths of interchangeable clips; each start picks one at random.
    std::vector<std::string> Files{};
};

// The sound table as the sound manager reads it; the configuration store implements it.
class IAudioConfig {
public:
    virtual ~IAudioConfig() = default;
    // Null when the table has no row for `key`. The same key gives the same row object for as
    // long as the table lives: the manager tells rows apart by identity.
    virtual std::shared_ptr<const AudioClipConfig> getAudioClipConfig(const std::string& key) const = 0;
};

} // namespace library
