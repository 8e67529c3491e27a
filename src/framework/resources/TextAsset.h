#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tolvane {

/// A resource that is its text, as a bundle or a resource file holds it.
struct TextAsset {
    std::string text;
};

/// How the resource service makes a T from the bytes of a resource file or a bundle asset. Each
/// loadable type specialises it; `source` names the file or asset for reports.
template <class T>
struct ResourceReader;

template <>
struct ResourceReader<TextAsset> {
    static std::shared_ptr<TextAsset> Read(std::string_view bytes, const std::string&) {
        return std::make_shared<TextAsset>(TextAsset{std::string(bytes)});
    }
};

} // namespace Tolvane
