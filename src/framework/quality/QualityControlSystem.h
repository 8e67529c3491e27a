#pragma once

#include "engine/reactive/Disposable.h"
#include "framework/context/ContextProperty.h"
#include "framework/quality/GPUPerformance.h"
#include "framework/systems/ISystem.h"

#include <cstdint>

namespace Tolvane {

/// Applies every change of the store's "Quality": the renderer's quality level (2 for High, else 1,
/// which also scales the 3D view down on dense screens and caps its pixels) and, on the next frame,
/// every QualityControl. The levels' contents are engine::QualitySettings::High() and Low().
class QualityControlSystem : public ISystem {
public:
    /// Screens denser than this draw the 3D view at TargetDpi / dpi of the window.
    static constexpr float TargetDpi = 320;

    QualityControlSystem() { instance_ = this; }
    ~QualityControlSystem() override;
    static QualityControlSystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return true; }
    /// Once a frame: switches the quality controls after a change or a new registration.
    void Update(std::int64_t frame);

    static ContextProperty<GPUPerformance>& Quality();
    /// The quality level in force: 1 (low) or 2 (high); 0 before the first.
    static int QualityLevel() { return level_; }

private:
    void Apply(GPUPerformance quality);
    static void SetQualityLevel(int level);

    static inline QualityControlSystem* instance_ = nullptr;
    static inline int level_ = 0;
    engine::Disposable frames_;
    engine::Disposable quality_;
};

} // namespace Tolvane
