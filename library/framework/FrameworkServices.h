#pragma once

#include <functional>
#include <optional>
#include <string>

namespace library {

// What the frame pump and start-up call in the managers around them: the data registry (a layer
// above the library), the content update, the asset loader, sound, screens, network and input.
// The application installs the real ones with GameFramework::install; tests install fakes.
class FrameworkServices {
public:
    virtual ~FrameworkServices() = default;

    // DataManager: loads the save file, the language key and the default configuration.
    virtual void initData() = 0;
    // None when the default configuration lacks the key.
    virtual std::optional<std::string> getDefaultConfigValueByKey(const std::string& key) = 0;
    virtual void clearData() = 0;
    // The application's packaged assets folder, the content source for "cdnPath" = "local".
    virtual std::string packagedAssetsPath() = 0;

    // AssetBundleUpdate: reads the local content list and starts fetching the remote one; calls
    // `updateComplete` once, on the main thread, when every listed bundle is in place.
    virtual void startContentUpdate(std::function<void()> updateComplete) = 0;
    virtual void resetContentUpdate() = 0;
    // Cancels the content update's transfers in flight and waits (bounded) for their threads.
    virtual void quitContentUpdate() = 0;
    // AssetBundleLoader: unloads every bundle whose owners have all been destroyed.
    virtual void clearAssetCache() = 0;

    virtual void initAudio() = 0;
    virtual void updateAudio(float deltaTime) = 0;
    virtual void resetAudio() = 0;
    virtual void initUI() = 0;
    virtual void resetUI() = 0;
    virtual void initNet() = 0;
    // Closes the socket client; nothing when it never connected.
    virtual void quitNet() = 0;
    virtual void resetNet() = 0;
    virtual void initInput() = 0;
    virtual void updateInput() = 0;
    virtual void resetInput() = 0;
};

} // namespace library
