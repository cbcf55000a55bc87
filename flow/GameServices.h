#pragma once

#include "library/framework/FrameworkServices.h"

namespace flow {

// The managers the library's start-up and frame pump call: the data registry, the content update,
// the asset loader, sound, screens, the (dormant) network facade and the gesture input.
class GameServices final : public library::FrameworkServices {
public:
    // `language`, when not empty, overrides the saved or device language for this run (--lang).
    explicit GameServices(std::string language = {}) : languageOverride(std::move(language)) {}

    void initData() override;
    std::optional<std::string> getDefaultConfigValueByKey(const std::string& key) override;
    void clearData() override;
    std::string packagedAssetsPath() override;

    void startContentUpdate(std::function<void()> updateComplete) override;
    void resetContentUpdate() override;
    void quitContentUpdate() override;
    void clearAssetCache() override;

    void initAudio() override;
    void updateAudio(float deltaTime) override;
    void resetAudio() override;
    void initUI() override;
    void resetUI() override;
    void initNet() override;
    void quitNet() override;
    void resetNet() override;
    void initInput() override;
    void updateInput() override;
    void resetInput() override;

    // Creates the configuration store from the updated bundles and registers it with the data
    // registry (which loads its tables and hands the sound and screen tables and the saved
    // volumes to their managers); the content-update step of start-up.
    static void createConfigurationStore();

private:
    std::string languageOverride;
};

} // namespace flow
