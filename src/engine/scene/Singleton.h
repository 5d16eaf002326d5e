// The base of a manager that everybody reaches as Manager::Instance(). It lives with its scene unless it calls
// KeepAcrossScenes on its node.
#pragma once

#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace vorak {

template <class T>
class Singleton : public Component {
public:
    // The one in the scene; when there is none, a new one on a top-level node named after the class.
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        if constexpr (std::is_default_constructible_v<T>) {
            return *Node::Create(TypeName(typeid(T)))->template Add<T>();
        } else {
            throw std::logic_error("the scene has no " + TypeName(typeid(T)));
        }
    }

    // Null when there is none.
    static T* Existing() { return static_cast<T*>(_instance.Get()); }

protected:
    void OnAttach() override {
        if (!_instance) _instance = this;
    }

private:
    static inline Ref<Component> _instance;
};

}  // namespace vorak
