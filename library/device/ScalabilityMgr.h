#pragma once

#include "library/device/SystemInfo.h"

namespace library {

enum class CompressionType { ETC = 0, PVRTC = 1, ATC = 2, DXT = 3 };

// Classifies the device into capability tiers from its hardware report. The sound manager reads
// the low-CPU and low-memory flags to size its effect pool. Until Init runs every flag is false.
class ScalabilityMgr final {
public:
    static constexpr int FRAMES_TO_AVERAGE = 30;

    // Minimum system and graphics memory in MB; classifies this machine.
    static void Init(int minSysMem, int minGPUMem);
    // The same for a given report. Flags set by an earlier Init stay set.
    static void Init(int minSysMem, int minGPUMem, const SystemInfo& info);

    // 2 on a low-CPU, low-fill-rate or low-memory device, else 1.
    static int GetAssetQuality();
    static CompressionType GetDeviceCompression() { return state().m_compressionType; }
    // 60 until a frame rate has been measured.
    static float GetFPS();
    static bool IsKindle() { return state().m_isKindle; }
    static bool IsLowCPU() { return state().m_lowCPUDevice; }
    static bool IsLowFillRate() { return state().m_lowFillDevice; }
    static bool IsLowMem() { return state().m_lowMemDevice; }
    static bool IsTegra() { return state().m_isTegra; }
    static bool MeetsMinspec() { return state().m_meetsMinspec; }

    // The compression the device's graphics prefer. Desktop graphics decode DXT (S3TC).
    static CompressionType GetCompressionType();

    // Back to the start values, for tests.
    static void reset();

private:
    struct State {
        CompressionType m_compressionType = CompressionType::ETC;
        float m_fps = -1;
        bool m_isKindle = false;
        bool m_isTegra = false;
        bool m_lowCPUDevice = false;
        bool m_lowFillDevice = false;
        bool m_lowMemDevice = false;
        bool m_meetsMinspec = false;
        int m_minspecGPUMem = 0;
        int m_minspecSysMem = 0;
    };
    static State& state();

    static void classifyGraphics(const SystemInfo& info);
    static void logFlags(const SystemInfo& info);
};

} // namespace library
