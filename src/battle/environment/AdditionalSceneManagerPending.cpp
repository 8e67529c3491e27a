// TEMPORARY: the battle developer replaces this file. With no environment scenes yet, a load is done
// as soon as it is asked for.
#include "battle/environment/AdditionalSceneManager.h"

void AdditionalSceneManager::LoadEndlessWaveScene(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

void AdditionalSceneManager::LoadNormalEnvironmentScene(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}
