#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "framework/app/AppSettings.h"
#include "framework/quality/MaterialOptimize.h"
#include "framework/quality/PerformanceTest.h"
#include "framework/quality/QualityControl.h"
#include "framework/quality/QualityControlSystem.h"
#include "framework/quality/UniversalRpSystem.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Tolvane;
using P = GPUPerformance;

TEST(GpuClass, TheNameRuleSortsPhoneGraphicsAndSoftwareRenderers) {
    const std::pair<const char*, P> cases[] = {
        {"Adreno 555", P::High},
        {"Mali-G72", P::High},
        {"Mali-T722", P::Medium},
        {"Mali-T622", P::Low},
        {"Mali-322", P::Low},
        {"Mali-622MP", P::Low},
        {"Adreno (TM) 399", P::Low},
        {"Adreno (TM) 400", P::Medium},
        {"Adreno (TM) 500", P::High},
        {"Adreno 99999999999", P::Medium},
        {"Mali-T99999999999", P::Medium},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", P::High},
        {"PowerVR Rogue", P::High},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", P::Low},
        {"adreno 555", P::High}, // matched case-sensitively: another vendor's name
    };
    for (auto [name, expected] : cases) {
        EXPECT_EQ(UniversalRpSystem::IsGoodGPU(name), expected) << name;
    }
}

TEST(GpuClass, ProcessorMemoryAndNameDecideWhenTheDeviceIsNotKnown) {
    TempFolder folder;
    folder.Write("GPUPerformanceData.json",
                 R"({"Infos": [{"Name": "Adreno 555", "Performance": 0, "PerformanceGroup": 7}]})");
    engine::Resources::SetSearchPath({folder.path});
    struct Case {
        int mhz, cores, memory, graphics;
        const char* gpu;
        P performance;
        int group;
    };
    const Case cases[] = {
        {1500, 8, 8192, 4096, "Mali-G72", P::Low, 5},
        {1800, 4, 1024, 500, "Mali-G72", P::Medium, 3},
        {1800, 3, 1024, 500, "Mali-G72", P::Low, 4},
        {1800, 4, 1024, 300, "Mali-G72", P::Low, 5}, // 300 / 1280 is not above 0.3
        {1801, 3, 1024, 500, "Mali-T722", P::Medium, 1},
        {1801, 2, 4096, 4096, "Mali-G72", P::Medium, 3},
        {1801, 2, 4096, 4096, "Mali-T622", P::Low, 3},
        {1801, 1, 4096, 4096, "Mali-G72", P::Low, 4},
        {1801, 8, 8192, 4096, "Adreno 555", P::Low, 7}, // a known device: the table wins
        // Ordinary desktops, one that does not report its frequency, and software GL on one.
        {3600, 8, 16384, 4096, "NVIDIA GeForce GTX 1060/PCIe/SSE2", P::High, 1},
        {0, 8, 16384, 4096, "AMD Radeon RX 580", P::High, 1},
        {0, 8, 16384, 4096, "llvmpipe (LLVM 15.0.6, 256 bits)", P::Low, 1},
    };
    for (const Case& c : cases) {
        engine::DeviceInfo device;
        device.processorFrequency = c.mhz;
        device.processorCount = c.cores;
        device.systemMemorySize = c.memory;
        device.graphicsMemorySize = c.graphics;
        device.graphicsDeviceName = c.gpu;
        UniversalRpSystem gpu;
        gpu.Classify(device);
        EXPECT_EQ(gpu.GetGPUPerformance(), c.performance) << c.mhz << " MHz " << c.gpu;
        EXPECT_EQ(gpu.GetGPUGroup(), c.group) << c.mhz << " MHz " << c.gpu;
        EXPECT_TRUE(gpu.IsReady());
    }
}

TEST(GpuClass, TheSettingsDeviceFactsOverrideTheMachines) {
    AppSettings::device = {{"graphicsDeviceName", "Mali-T622"},
                           {"processorFrequency", "2400"},
                           {"processorCount", "8"},
                           {"systemMemorySize", "4096"},
                           {"graphicsMemorySize", "2048"}};
    UniversalRpSystem gpu;
    gpu.Setup();
    EXPECT_EQ(gpu.gpuName, "Mali-T622");
    EXPECT_EQ(gpu.GetGPUPerformance(), P::Low);
}

TEST(QualityControl, TheQualityLevelRenderScaleAndControlsFollowTheStoresQuality) {
    AppSettings::device = {
        {"graphicsDeviceName", "Adreno 555"}, {"processorFrequency", "2400"}, {"processorCount", "8"},
        {"systemMemorySize", "4096"},         {"graphicsMemorySize", "2048"}, {"dpi", "640"}};
    UniversalRpSystem gpu;
    gpu.Setup();
    QualityControlSystem quality;
    quality.Setup();
    auto& settings = engine::RenderSettings::Get().quality;
    EXPECT_EQ(QualityControlSystem::QualityLevel(), 1) << "the store starts at Low";
    EXPECT_FLOAT_EQ(settings.renderScale, 0.5f);
    EXPECT_FALSE(settings.shadows);
    EXPECT_GT(settings.scenePixelBudget, 0) << "Low caps the 3D view's pixels on any screen";

    auto& fine = engine::GameObject::Create("Fine");
    auto& rough = engine::GameObject::Create("Rough");
    auto& always = engine::GameObject::Create("Always");
    auto& controls = engine::GameObject::Create("Controls");
    auto& highOnly = controls.AddComponent<QualityControl>();
    highOnly.qualifies = {engine::Ref<engine::GameObject>(&fine)};
    highOnly.replaces = {engine::Ref<engine::GameObject>(&rough)};
    auto& anyQuality = controls.AddComponent<QualityControl>();
    anyQuality.quality = P::Low;
    anyQuality.qualifies = {engine::Ref<engine::GameObject>(&always)};
    RunFramesUntil([] { return false; }, 1);
    EXPECT_FALSE(fine.ActiveSelf());
    EXPECT_TRUE(rough.ActiveSelf());
    EXPECT_TRUE(always.ActiveSelf());

    // The scene's performance test publishes the device's class.
    engine::GameObject::Create("PerformanceTest").AddComponent<PerformanceTest>();
    RunFramesUntil([] { return false; }, 2);
    EXPECT_EQ(QualityControlSystem::Quality().Value(), P::High);
    EXPECT_EQ(QualityControlSystem::QualityLevel(), 2);
    EXPECT_TRUE(settings.shadows);
    EXPECT_EQ(settings.scenePixelBudget, 0);
    EXPECT_FLOAT_EQ(settings.renderScale, 0.5f) << "High leaves the render scale where Low put it";
    EXPECT_TRUE(fine.ActiveSelf());
    EXPECT_FALSE(rough.ActiveSelf());
    EXPECT_TRUE(always.ActiveSelf());
}

TEST(MaterialOptimize, TheBaseMaterialsSlotsTakeTheFirstOverrideOfTheDevicesClass) {
    AppSettings::device = {{"graphicsDeviceName", "Mali-T622"}, {"processorFrequency", "2400"}};
    UniversalRpSystem gpu;
    gpu.Setup();
    ASSERT_EQ(gpu.gpuPerformance, P::Low);
    auto base = std::make_shared<engine::Material>();
    auto other = std::make_shared<engine::Material>();
    auto forHigh = std::make_shared<engine::Material>();
    auto forLow = std::make_shared<engine::Material>();
    auto forLowToo = std::make_shared<engine::Material>();
    auto& object = engine::GameObject::Create("Wall");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterials({base, other, base});
    auto& optimize = object.AddComponent<MaterialOptimize>();
    optimize.BaseMaterial = base;
    optimize.MaterialOverrides = {
        {nullptr, P::Low}, {forHigh, P::High}, {forLow, P::Low}, {forLowToo, P::Low}};
    RunFramesUntil([] { return false; }, 2);
    EXPECT_EQ(renderer.sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{forLow, other, forLow}));
    engine::World::Reset(); // renderers must go before the renderer's registry does at exit
}
