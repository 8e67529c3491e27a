/*
 * Shows the update prompt and, on its button, opens the store page if one is set; the prompt
 * closes either way.
 */
#include "services/remote/CanvasCheckUpdate.h"

#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "framework/app/AppSettings.h"

namespace Tolvane {

void CanvasCheckUpdate::Show() {
    if (_canvas) {
        _canvas->SetActive(true);
    }
}

void CanvasCheckUpdate::OnBtnUpdateClicked() {
    if (!AppSettings::storePage.empty()) {
        engine::UrlOpener::Open(AppSettings::storePage);
    }
    if (_canvas) {
        _canvas->SetActive(false);
    }
}

} // namespace Tolvane
