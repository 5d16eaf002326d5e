// Scene objects of one kind that are handed out and taken back instead of being made and destroyed.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Delegates.h"

namespace vorak {

class ObjPool {
public:
    // Makes one object, hidden.
    using Initializer = std::function<Node*()>;

    // The pool grows by `ac` objects at a time.
    ObjPool(int ac, Initializer fn) : m_iAllocateCount(ac), initializer(std::move(fn)) {}

    void Allocate();
    // The object that came back last, shown.
    Node* PopObject();
    void PushObject(Node* obj);
    void AllPushObject();
    // Destroys every object. The pool stays usable.
    void Dispose();

    const std::vector<Ref<Node>>& HandedOut() const { return m_pObjList; }

private:
    int m_iAllocateCount;
    Initializer initializer;
    std::vector<Ref<Node>> m_pObjStack;
    std::vector<Ref<Node>> m_pObjList;
};

// Sends its object home after a while. Attribute: hideTime (seconds; without it the object stays).
class ObjPoolContent : public Component {
public:
    // Starts the countdown afresh.
    void Init();
    void Hide();

    float hideTime = 0;
    // Set by the pool's owner, to take the object back.
    Del_Void del_Return;

protected:
    void Configure(const Attributes& attributes) override;
};

}  // namespace vorak
