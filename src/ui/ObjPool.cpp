/*
 * Keeps idle objects in m_pObjStack and lent ones in m_pObjList, and moves them between the two.
 * ObjPoolContent is the timer on such an object, which calls its owner back through del_Return.
 */
#include "ui/ObjPool.h"

#include <algorithm>

#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"

namespace vorak {

// At least one object is made even for a count of 0, so PopObject can rely on back().
void ObjPool::Allocate() {
    for (int i = 0; i < std::max(1, m_iAllocateCount); ++i) m_pObjStack.emplace_back(initializer());
}

Node* ObjPool::PopObject() {
    // An object that was lent to another parent may have gone with it.
    const auto isGone = [](const Ref<Node>& obj) { return !obj; };
    std::erase_if(m_pObjStack, isGone);
    std::erase_if(m_pObjList, isGone);

    if (m_pObjStack.empty()) Allocate();
    const Ref<Node> obj = m_pObjStack.back();
    m_pObjStack.pop_back();
    m_pObjList.push_back(obj);
    obj->SetActive(true);
    return obj;
}

void ObjPool::PushObject(Node* obj) {
    const auto isIt = [obj](const Ref<Node>& other) { return other.Get() == obj; };
    obj->SetActive(false);
    std::erase_if(m_pObjList, isIt);
    // Lying there twice, it would be handed to two users at once.
    if (std::ranges::none_of(m_pObjStack, isIt)) m_pObjStack.emplace_back(obj);
}

void ObjPool::AllPushObject() {
    // PushObject erases from m_pObjList, so the loop walks a list already moved out of it.
    for (Node* obj : std::exchange(m_pObjList, {})) {
        if (obj) PushObject(obj);
    }
}

void ObjPool::Dispose() {
    AllPushObject();
    for (Node* obj : std::exchange(m_pObjStack, {})) {
        if (obj) obj->Destroy();
    }
}

VORAK_COMPONENT(ObjPoolContent);

void ObjPoolContent::Configure(const Attributes& attributes) {
    hideTime = attributes.GetFloat("hideTime", hideTime);
}

void ObjPoolContent::Init() {
    CancelInvoke();
    if (hideTime > 0) Invoke(hideTime, [this] { Hide(); });
}

void ObjPoolContent::Hide() {
    // Hiding early drops the pending countdown, which would otherwise return the object a second
    // time.
    CancelInvoke();
    if (del_Return) del_Return();
}

}  // namespace vorak
