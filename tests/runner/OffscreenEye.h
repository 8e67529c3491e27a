#pragma once

#include <memory>
#include <string>

namespace engine {
class Renderer;
class Window;
} // namespace engine

namespace runner {

/// A hidden window with a GL context and a renderer, so that the headless runner can draw a frame into
/// a picture when a script asks for one. Nothing is drawn otherwise.
class OffscreenEye {
public:
    static std::unique_ptr<OffscreenEye> Open(int width, int height, std::string& error);
    ~OffscreenEye();
    /// Draws the current state of the world and its interface into a PNG.
    bool Save(const std::string& path, std::string& error);

private:
    OffscreenEye() = default;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    int width_ = 0, height_ = 0;
};

} // namespace runner
