#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

/// The prompt to update the application, shown when the remote values ask for it. It starts hidden.
class CanvasCheckUpdate : public engine::Component {
public:
    /// The prompt's canvas object; shown and hidden as a whole.
    engine::Ref<engine::GameObject> _canvas;

    void Show();
    /// Opens the store page of the settings and hides the prompt.
    void OnBtnUpdateClicked();
};

} // namespace Tolvane
