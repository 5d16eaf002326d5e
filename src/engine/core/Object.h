// The base of nodes and components, and the handle that reads as empty once one is destroyed.
#pragma once

#include <concepts>
#include <memory>

namespace vorak {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDead(); }

protected:
    void MarkDead() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// Hold a Ref to anything that may be destroyed before you are. A plain pointer serves for your own children.
// It converts to a pointer (null when empty); -> and * throw when it is empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Ref(Pointer object) : object_(object) {
        if (object) alive_ = static_cast<const Object*>(object)->alive_;
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowEmptyRef();
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace vorak
