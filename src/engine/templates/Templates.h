// Makes scene objects from the XML files under assets/4_Prefab/. docs/templates.md describes the format.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vorak {

struct Blueprint;

class Templates {
public:
    using Factory = std::unique_ptr<Component> (*)();

    // Makes "<path>.xml" under `parent`, or as a top-level node. Its root is named after the file unless it has a name.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
    template <class T>
    static T* Instantiate(std::string_view path, Node* parent = nullptr) {
        return Instantiate(path, parent)->As<T>();
    }
    // The same from XML text, for tests.
    static Node* InstantiateText(std::string_view xml, Node* parent = nullptr);
    // For tests too: this text stands in for the file, if that has not been used yet.
    static void Define(const std::string& path, std::string_view xml);
    static bool Exists(std::string_view path);
    // Reads and expands a template ahead of its first use.
    static void Preload(std::string_view path);

    static bool Register(std::string name, Factory factory);

    // Turns the KEY of an "@KEY" attribute into text.
    static inline std::function<std::string(const std::string&)> translate;

private:
    static Node* Make(const Blueprint& blueprint, Node* parent);
    static Node* Build(const Blueprint& blueprint, Node* parent, std::vector<Component*>& made);
};

}  // namespace vorak

// Lets templates name a component class. It stands in the class's source file, inside the namespace.
#define VORAK_COMPONENT(Class)                                                            \
    [[maybe_unused]] static const bool kRegistered##Class = ::vorak::Templates::Register( \
        #Class, []() -> std::unique_ptr<::vorak::Component> { return std::make_unique<Class>(); })
