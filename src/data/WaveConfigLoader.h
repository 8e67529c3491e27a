#pragma once

#include "framework/singletons/GlobalReference.h"

/// Copies of the wave rows that battle code reads during a wave.
class WaveConfigLoader : public Tolvane::GlobalReference<WaveConfigLoader> {
public:
    struct {
        int GoldEachZombie = 0;
        float SpeedScale = 1;
    } currentEndlessWaveConfig;
};
