#include "ui/widgets/ProgressBar.h"

#include <cmath>
#include <string>

namespace Grimhollow {

void ProgressBar::OnCreated() {
    if (mask) {
        originalWidth_ = mask->sizeDelta.x;
    }
}

void ProgressBar::SetProgress(float progress) {
    if (mask) {
        mask->sizeDelta.x = originalWidth_ * progress;
    }
    if (progressText) {
        // nearbyint follows the default rounding mode, which rounds halves to even.
        long percent = std::lround(std::nearbyint(double(progress) * 100.0));
        progressText->SetText(std::to_string(percent) + "%");
    }
}

} // namespace Grimhollow
