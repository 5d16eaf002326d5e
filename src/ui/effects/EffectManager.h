// Shows the visual effects, the templates "Effect/<name>", from one pool to a template. An effect goes back to its pool
// after the `hideTime` of its ObjPoolContent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Singleton.h"
#include "ui/ObjPool.h"

namespace vorak {

class Canvas;

class EffectManager : public Singleton<EffectManager> {
public:
    // At a world position, on the effect layer unless a parent is given. A missing template is a fatal report and gives
    // null.
    Node* ShowEffect(std::string_view prefName, Vec2 position, Node* parent = nullptr);
    // A pool that grows by `count` objects at a time, with the first of them made now.
    void LoadPool(std::string_view prefName, int count);
    void HideEffect(Node* obj);
    void HideAll();
    void UnLoadPool();
    bool CheckAllEffectHide(std::string_view prefName) const;
    void SetCamera();

    Canvas* canvas_main = nullptr;

protected:
    void Awake() override;

private:
    Node* MakeEffect(const std::string& prefName);

    std::map<std::string, ObjPool, std::less<>> dic_EffectPool;
    std::vector<Ref<ObjPoolContent>> li_Obj;
};

}  // namespace vorak
