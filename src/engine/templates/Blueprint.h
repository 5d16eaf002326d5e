// A template with its pieces, styles and repeats expanded: one Blueprint to each node that it makes.
#pragma once

#include <string>
#include <vector>

#include "engine/templates/Attributes.h"

namespace vorak {

struct Blueprint {
    // Each file is read and expanded once. Blueprints live as long as the process.
    static const Blueprint& Load(std::string_view path);
    static const Blueprint& Parse(std::string_view xml);
    static void Define(const std::string& path, std::string_view xml);
    static bool Exists(std::string_view path);

    std::string name;
    std::vector<std::string> components;
    Attributes attributes;
    std::vector<Blueprint> children;
    // Where in the enclosing piece it goes.
    std::string slot;
};

}  // namespace vorak
