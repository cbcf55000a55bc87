/*
 * Feeds made-up SystemInfo values to ScalabilityMgr::Init and reads back the quality flags,
 * compression and log text it derives from them. The manager keeps its results in static state, so
 * the fixture resets it around each test. The tests start from the roomy phone and change one or
 * two fields, which ties a changed flag to the field that caused it.
 */
#include "library/device/ScalabilityMgr.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

class ScalabilityMgrTest : public ::testing::Test {
protected:
    // Resetting in both the constructor and the destructor protects these tests from state left by
    // others, and others from theirs.
    ScalabilityMgrTest() { ScalabilityMgr::reset(); }
    ~ScalabilityMgrTest() override { ScalabilityMgr::reset(); }

    // A roomy Android phone that trips no memory rule.
    static SystemInfo phone(std::string vendor, std::string gpuName, int gpuMem = 512) {
        SystemInfo info;
        info.platform = SystemInfo::Platform::Android;
        info.deviceModel = "Generic Phone";
        info.systemMemorySize = 3000;
        info.processorCount = 8;
        info.graphicsDeviceVendor = std::move(vendor);
        info.graphicsDeviceName = std::move(gpuName);
        info.graphicsMemorySize = gpuMem;
        return info;
    }
};

TEST_F(ScalabilityMgrTest, WithoutInitEverythingKeepsItsStartValue) {
    EXPECT_EQ(ScalabilityMgr::GetAssetQuality(), 1);
    EXPECT_EQ(ScalabilityMgr::GetFPS(), 60.0f);
    EXPECT_EQ(ScalabilityMgr::GetDeviceCompression(), CompressionType::ETC);
    // Before Init a device does not meet the minimum specification, although none of the low-end
    // flags is raised either.
    EXPECT_FALSE(ScalabilityMgr::MeetsMinspec());
    EXPECT_FALSE(ScalabilityMgr::IsLowCPU() || ScalabilityMgr::IsLowMem() || ScalabilityMgr::IsLowFillRate());
}

TEST_F(ScalabilityMgrTest, GraphicsChipNumbersDecideTheFillRate) {
    struct Case {
        const char* name;
        SystemInfo info;
        bool lowFill;
        bool meetsMinspec;
        bool tegra;
    };
    // The number in the chip name decides first: Adreno 220, Tegra 2 and PowerVR 540 are low,
    // while 330, 3 and 543 are not. An Adreno number that cannot be read, as in "5xx", counts as
    // low. A Tegra without a number falls back on graphics memory, where 512 passes and 128 does
    // not. Low fill rate and the minimum specification are separate results: Tegra 2 has the first
    // and still meets the second, and Tegra 4 with 128 is the reverse.
    const std::vector<Case> cases = {
        {"Adreno 530", phone("Qualcomm", "Adreno (TM) 530"), false, true, false},
        {"Adreno 220", phone("Qualcomm", "Adreno (TM) 220"), true, true, false},
        {"Adreno with blanks", phone("Qualcomm", "Adreno (TM)  330 "), false, true, false},
        {"Adreno unparsed", phone("Qualcomm", "Adreno (TM) 5xx"), true, true, false},
        {"Adreno after a prefix", phone("Qualcomm", "Qualcomm Adreno (TM) 640"), false, true, false},
        {"Tegra 3", phone("NVIDIA Corporation", "NVIDIA Tegra 3"), false, true, true},
        {"Tegra 2", phone("NVIDIA Corporation", "NVIDIA Tegra 2"), true, true, true},
        {"Tegra unnumbered, enough memory", phone("NVIDIA Corporation", "NVIDIA Tegra"), false, true, true},
        {"Tegra unnumbered, little memory", phone("NVIDIA Corporation", "NVIDIA Tegra", 128), true, false,
         true},
        {"Tegra 4 with too little graphics memory", phone("NVIDIA Corporation", "NVIDIA Tegra 4", 128), false,
         false, true},
        {"PowerVR 543", phone("Imagination Technologies", "PowerVR SGX 543"), false, true, false},
        {"PowerVR 540", phone("Imagination Technologies", "PowerVR SGX 540"), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags can outlast an Init, so without this reset a Tegra row would leave its mark on the
        // PowerVR rows after it.
        ScalabilityMgr::reset();
        ScalabilityMgr::Init(1000, 256, c.info);
        EXPECT_EQ(ScalabilityMgr::IsLowFillRate(), c.lowFill);
        EXPECT_EQ(ScalabilityMgr::MeetsMinspec(), c.meetsMinspec);
        EXPECT_EQ(ScalabilityMgr::IsTegra(), c.tegra);
    }
}

TEST_F(ScalabilityMgrTest, PowerVRClearsTheFillRateOfTheMemoryRuleWhileOtherFlagsStay) {
    // Graphics memory of 100 and system memory of 900 are both small enough to trip the memory
    // rule, while the chip number 543 is good enough to take the low fill rate back.
    SystemInfo info = phone("Imagination Technologies", "PowerVR SGX 543", 100);
    info.systemMemorySize = 900;
    tests::LogCapture log;
    ScalabilityMgr::Init(0, 0, info);
    EXPECT_FALSE(ScalabilityMgr::IsLowFillRate());
    EXPECT_TRUE(ScalabilityMgr::IsLowMem());
    EXPECT_EQ(ScalabilityMgr::GetAssetQuality(), 2);
    EXPECT_TRUE(log.contains("Found Low Mem device"));
    // The message follows the final flag, so a fill rate that was raised and then cleared is not
    // reported.
    EXPECT_FALSE(log.contains("Found Low Fillrate device"));
    EXPECT_TRUE(log.contains("SystemInfo\nDeviceModel=Generic Phone\nDeviceName="));
}

TEST_F(ScalabilityMgrTest, FlagsOfAnEarlierInitStayAndCompressionFollowsThePlatform) {
    SystemInfo kindle = phone("ARM", "Mali-T760");
    kindle.deviceModel = "Amazon KFTHWI";
    kindle.processorCount = 1;
    ScalabilityMgr::Init(0, 0, kindle);
    EXPECT_TRUE(ScalabilityMgr::IsKindle());
    EXPECT_TRUE(ScalabilityMgr::IsLowCPU());
    // The start value is ETC, so DXT here can only have been set by Init.
    EXPECT_EQ(ScalabilityMgr::GetDeviceCompression(), CompressionType::DXT); // the native stand-in

    SystemInfo desktop = phone("Intel", "Mesa Intel(R) UHD");
    desktop.platform = SystemInfo::Platform::Other;
    // There is no reset before this second Init. The desktop has eight processors and is no
    // Kindle, so the two flags that are still true below come from the first call.
    ScalabilityMgr::Init(0, 0, desktop);
    EXPECT_TRUE(ScalabilityMgr::IsKindle());
    EXPECT_TRUE(ScalabilityMgr::IsLowCPU());
    EXPECT_EQ(ScalabilityMgr::GetDeviceCompression(), CompressionType::DXT);
}

TEST_F(ScalabilityMgrTest, ThisMachineReportsProcessorsAndMemory) {
    const SystemInfo info = SystemInfo::current();
    EXPECT_GT(info.processorCount, 0);
    EXPECT_GT(info.systemMemorySize, 0);
    // This expectation ties the test to the machine it runs on: it holds where the platform is
    // reported as Other, not on an Android device.
    EXPECT_EQ(info.platform, SystemInfo::Platform::Other);
}

} // namespace
} // namespace library
