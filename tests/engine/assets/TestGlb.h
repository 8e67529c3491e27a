/*
 * Gathers vertex and index data for a glTF model and serialises it as binary. All values share
 * buffer 0, and each Add appends one buffer view and one accessor that point into it. The caller
 * wires the returned indices into the public model, then calls Bytes.
 */
#pragma once

#include <tiny_gltf.h>

#include <cstring>
#include <sstream>
#include <vector>

/// Builds small glTF models in memory and writes them as .glb bytes, the way artgen does.
class TestGlb {
public:
    tinygltf::Model model;

    TestGlb() {
        model.buffers.emplace_back();
        model.asset.version = "2.0";
    }

    /// Appends raw values as a new accessor; returns its index.
    template <class T>
    int Add(const std::vector<T>& values, int componentType, int type, std::size_t count) {
        auto& data = model.buffers[0].data;
        // Accessor data must be aligned to its component size. After three 16-bit indices (6
        // bytes) the next view starts at 8.
        while (data.size() % 4 != 0) {
            data.push_back(0);
        }
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
        model.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = int(model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        // Counts elements, not numbers: nine floats read as VEC3 are 3, which is why Floats
        // divides by the width.
        accessor.count = count;
        model.accessors.push_back(accessor);
        return int(model.accessors.size()) - 1;
    }
    int Floats(const std::vector<float>& values, int type, int width) {
        return Add(values, TINYGLTF_COMPONENT_TYPE_FLOAT, type, values.size() / width);
    }

    std::vector<std::uint8_t> Bytes() const {
        tinygltf::TinyGLTF writer;
        std::ostringstream out;
        // The flags mean no pretty printing, and binary output.
        writer.WriteGltfSceneToStream(&model, out, false, true);
        std::string text = out.str();
        return {text.begin(), text.end()};
    }
};
