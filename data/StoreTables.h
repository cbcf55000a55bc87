#pragma once

#include "library/screens/ILangKeyHolder.h"
#include "library/screens/IUIPathConfig.h"
#include "library/sound/IAudioConfig.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace data {

class PBData;

// The configuration store's sound and screen-path tables in the shapes the library's sound and
// screen managers read. Sound rows are converted once and kept, since the sound manager tells
// rows apart by identity.
class StoreTables final : public library::IAudioConfig, public library::IUIPathConfig {
public:
    explicit StoreTables(std::shared_ptr<const PBData> store);

    std::shared_ptr<const library::AudioClipConfig> getAudioClipConfig(const std::string& key) const override;
    std::optional<library::UIPathConfig> getUIPathConfig(const std::string& key) const override;

private:
    std::shared_ptr<const PBData> store;
    mutable std::unordered_map<std::string, std::shared_ptr<const library::AudioClipConfig>> rows;
};

// The screen manager's language switch writes the data registry's language key.
class DataLangKeyHolder final : public library::ILangKeyHolder {
public:
    void setLangKey(const std::string& langKey) override;
};

} // namespace data
