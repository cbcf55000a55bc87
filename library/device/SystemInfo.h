#pragma once

#include <string>

namespace library {

// The hardware report the device tiers classify. Memory sizes are in MB.
struct SystemInfo {
    enum class Platform { Android, IPhone, Other };

    Platform platform = Platform::Other;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    int systemMemorySize = 0;
    int processorCount = 0;
    std::string graphicsDeviceID;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    int graphicsMemorySize = 0;
    int graphicsShaderLevel = 0;
    int maxTextureSize = 0;

    // This machine: processors and memory from the system; the graphics fields stay empty,
    // since the library does not query the renderer.
    static SystemInfo current();
};

} // namespace library
