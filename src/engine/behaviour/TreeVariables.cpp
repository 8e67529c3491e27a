/*
 * Finds, adds and describes the variables of a behaviour tree, which are held in a plain list and
 * searched by name from front to back.
 */
#include "engine/behaviour/TreeVariables.h"

#include "engine/core/Log.h"

#include <glm/vec3.hpp>

#include <cxxabi.h>

namespace engine {

std::string TreeVariable::TypeName(std::type_index type) {
    if (type == typeid(bool)) {
        return "bool";
    }
    if (type == typeid(int)) {
        return "int";
    }
    if (type == typeid(float)) {
        return "float";
    }
    if (type == typeid(std::string)) {
        return "string";
    }
    if (type == typeid(glm::vec3)) {
        return "vec3";
    }
    // Other types get their demangled C++ name, or the raw one if demangling fails. The buffer
    // comes from malloc, so it is copied into the string and then freed; freeing null is harmless.
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    std::free(readable);
    return name;
}

TreeVariable* TreeVariables::Find(std::string_view name) const {
    for (auto& variable : variables_) {
        if (variable->Name() == name) {
            return variable.get();
        }
    }
    return nullptr;
}

// Does not check for a variable of the same name; Find returns the earlier one.
TreeVariable& TreeVariables::Add(std::unique_ptr<TreeVariable> variable) {
    variables_.push_back(std::move(variable));
    return *variables_.back();
}

void TreeVariables::ReportMismatch(const TreeVariable& variable, std::type_index wanted) {
    Log::Error("behaviour tree: variable '{}' holds a {}, not a {}", variable.Name(), variable.TypeName(),
               TreeVariable::TypeName(wanted));
}

} // namespace engine
