/*
 * Derives device flags from a hardware report by memory thresholds, processor count and substring
 * matches on model and graphics names. Init stores the minimums and applies the general rules,
 * then classifyGraphics applies the vendor rules, and the result is logged after both. The methods
 * share one State without locking, and the getters simply read it, so Init has to run before their
 * answers describe the device.
 */
#include "library/device/ScalabilityMgr.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>
#include <string_view>

namespace library {
namespace {

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The whole number written after `marker` in `name`, blanks around it allowed; 0 when the rest
// is not a number. Read after the marker wherever it stands, not after a fixed prefix length,
// so a vendor prefix before the marker does not turn every model into 0.
int numberAfter(const std::string& name, std::string_view marker) {
    // With the marker "NVIDIA Tegra", the name "NVIDIA Tegra 3" gives 3.
    const auto at = name.find(marker);
    if (at == std::string::npos) {
        return 0;
    }
    std::string_view rest(name);
    rest.remove_prefix(at + marker.size());
    const auto first = rest.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return 0;
    }
    rest.remove_prefix(first);
    // This search cannot fail, because a non-blank character was found above; the subtraction
    // therefore stays in range.
    rest.remove_suffix(rest.size() - (rest.find_last_not_of(" \t") + 1));
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the whole rest: " 540" gives 540, but "540 MP" gives 0, as does a value
    // too large for int.
    return error == std::errc() && end == rest.data() + rest.size() ? value : 0;
}

} // namespace

ScalabilityMgr::State& ScalabilityMgr::state() {
    static State s;
    return s;
}

void ScalabilityMgr::reset() {
    state() = State{};
}

void ScalabilityMgr::Init(int minSysMem, int minGPUMem) {
    Init(minSysMem, minGPUMem, SystemInfo::current());
}

void ScalabilityMgr::Init(int minSysMem, int minGPUMem, const SystemInfo& info) {
    State& s = state();
    s.m_minspecGPUMem = minGPUMem;
    s.m_minspecSysMem = minSysMem;
    // These two are decided afresh on each Init. The checks below can only lower m_meetsMinspec,
    // so failing either minimum is enough to fail the whole.
    s.m_meetsMinspec = true;
    s.m_isTegra = false;
    if (info.platform == SystemInfo::Platform::IPhone && contains(info.deviceModel, "iPhone3")) {
        s.m_lowCPUDevice = true;
        s.m_lowFillDevice = true;
    }
    if (info.platform == SystemInfo::Platform::Android && contains(info.deviceModel, "Amazon")) {
        s.m_isKindle = true;
        s.m_lowMemDevice = true;
    }
    // Both limits must hold: 200 MB of graphics with 1607 MB of system memory sets the flag, while
    // 201 MB or 1608 MB does not.
    if (info.graphicsMemorySize <= 200 && info.systemMemorySize <= 1607) {
        s.m_lowFillDevice = true;
    }
    // Having exactly the minimum passes, here and in the system memory check.
    if (info.graphicsMemorySize < s.m_minspecGPUMem) {
        s.m_meetsMinspec = false;
    }
    if (info.systemMemorySize <= 1000) {
        s.m_lowMemDevice = true;
    }
    if (info.systemMemorySize < s.m_minspecSysMem) {
        s.m_meetsMinspec = false;
    }
    // A count of 0, which the standard library reports when it cannot tell, does not mark the CPU
    // as low.
    if (info.processorCount == 1) {
        s.m_lowCPUDevice = true;
    }
    // Must follow the storing of the minimums, since the Tegra rule reads m_minspecGPUMem.
    classifyGraphics(info);
    logFlags(info);
    const bool dxt =
        info.platform != SystemInfo::Platform::Android || contains(info.graphicsDeviceVendor, "Intel");
    s.m_compressionType = dxt ? CompressionType::DXT : GetCompressionType();
}

void ScalabilityMgr::classifyGraphics(const SystemInfo& info) {
    State& s = state();
    const std::string& name = info.graphicsDeviceName;
    if (contains(info.graphicsDeviceVendor, "Qualcomm")) {
        const std::string& model = info.deviceModel;
        // The 250 MB limit applies to the first model alone; the other two match at any memory
        // size.
        if ((contains(model, "HTC One") && info.graphicsMemorySize < 250) || contains(model, "C6903") ||
            contains(model, "C6603")) {
            s.m_lowFillDevice = true;
            s.m_lowMemDevice = true;
        }
        // A model number that cannot be read counts as 0 and so falls below 300. "Adreno (TM) 330"
        // leaves the flag as it was.
        if (contains(name, "Adreno (TM)") && numberAfter(name, "Adreno (TM)") < 300) {
            s.m_lowFillDevice = true;
        }
    }
    if (contains(info.graphicsDeviceVendor, "NVIDIA") && contains(name, "NVIDIA Tegra")) {
        s.m_isTegra = true;
        const int generation = numberAfter(name, "NVIDIA Tegra");
        // Generations 1 and 2 are weak and 3 upwards are not. Without a readable generation the
        // value is 0, and the graphics memory minimum decides instead.
        const bool weak = generation >= 1 ? generation < 3 : info.graphicsMemorySize < s.m_minspecGPUMem;
        // A strong chip does not make up for too little memory: a failed minimum stays failed.
        if (weak) {
            s.m_lowFillDevice = true;
        }
    }
    if (contains(info.graphicsDeviceVendor, "Imagination") && contains(name, "PowerVR SGX")) {
        // This assigns in both directions, so it replaces what the memory rule decided: 540 sets
        // the flag and 544 clears it.
        s.m_lowFillDevice = numberAfter(name, "PowerVR SGX") <= 540;
    }
}

void ScalabilityMgr::logFlags(const SystemInfo& info) {
    const State& s = state();
    if (s.m_lowFillDevice) {
        spdlog::info("Found Low Fillrate device");
    }
    if (s.m_lowCPUDevice) {
        spdlog::info("Found Low CPU device");
    }
    if (s.m_lowMemDevice) {
        spdlog::info("Found Low Mem device");
    }
    if (s.m_isKindle) {
        spdlog::info("Found Kindle device");
    }
    spdlog::info(
        "SystemInfo\nDeviceModel={}\nDeviceName={}\nDeviceType={}\nSysMem={}\nGPUDeviceID={}\nGPUName={}"
        "\nGPUVendor={}\nGPUVersion={}\nGPUMem={}\nGPUShaderLevel={}\nGPUMaxTex={}",
        info.deviceModel, info.deviceName, info.deviceType, info.systemMemorySize, info.graphicsDeviceID,
        info.graphicsDeviceName, info.graphicsDeviceVendor, info.graphicsDeviceVersion,
        info.graphicsMemorySize, info.graphicsShaderLevel, info.maxTextureSize);
}

int ScalabilityMgr::GetAssetQuality() {
    const State& s = state();
    return s.m_lowCPUDevice || s.m_lowFillDevice || s.m_lowMemDevice ? 2 : 1;
}

float ScalabilityMgr::GetFPS() {
    return state().m_fps == -1 ? 60.0f : state().m_fps;
}

CompressionType ScalabilityMgr::GetCompressionType() {
    return CompressionType::DXT;
}

} // namespace library
