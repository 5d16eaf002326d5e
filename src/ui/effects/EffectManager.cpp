/*
 * Lends out visual effects from one pool to a template name, filling a pool on the first request
 * for it. Each effect is made hidden on the manager's canvas, with a callback that takes it back
 * to that canvas and into its pool. The node's name is the key by which its pool is found again,
 * so it must not be changed.
 */
#include "ui/effects/EffectManager.h"

#include "engine/scene/Canvas.h"
#include "engine/templates/Templates.h"
#include "foundation/SubUtil.h"
#include "ui/SceneLoadManager.h"

namespace vorak {
namespace {

std::string TemplateOf(std::string_view prefName) {
    return fmt::format("Effect/{}", prefName);
}

}  // namespace

void EffectManager::Awake() {
    canvas_main = Templates::Instantiate<Canvas>("Effect/EffectManager_Canvas", GetNode());
    SetCamera();
    // A new scene may bring another main camera, so the canvas is pointed at it again.
    Listen(SceneLoadManager::sceneLoaded, [this] { SetCamera(); });
}

void EffectManager::SetCamera() {
    canvas_main->SetCamera(Camera::Main());
}

Node* EffectManager::ShowEffect(std::string_view prefName, Vec2 position, Node* parent) {
    if (!dic_EffectPool.contains(prefName)) LoadPool(prefName, 1);
    // LoadPool adds no entry when the template is missing, so this second lookup decides whether
    // there is anything to show.
    const auto pool = dic_EffectPool.find(prefName);
    if (pool == dic_EffectPool.end()) return nullptr;

    Node* effect = pool->second.PopObject();
    // The parent comes first, so that the world position and the scale are set under the parent
    // that the effect will keep.
    if (parent) effect->SetParent(parent);
    effect->SetWorldPosition(position);
    effect->SetScale(1);
    effect->As<ObjPoolContent>()->Init();
    return effect;
}

void EffectManager::LoadPool(std::string_view prefName, int count) {
    if (!Templates::Exists(TemplateOf(prefName))) {
        SubUtil::LogError(fmt::format("이펙트 파싱 에러 : {}", prefName));
        return;
    }
    const std::string name(prefName);
    // The pool keeps this factory for later growth, so it captures its own copy of the name and
    // not the caller's view.
    ObjPool pool(count, [this, name] { return MakeEffect(name); });
    pool.Allocate();
    dic_EffectPool.insert_or_assign(name, std::move(pool));
}

Node* EffectManager::MakeEffect(const std::string& prefName) {
    Node* effect = Templates::Instantiate(TemplateOf(prefName), canvas_main->GetNode());
    effect->SetName(prefName);
    effect->SetActive(false);

    auto* content = effect->As<ObjPoolContent>();
    content->del_Return = [manager = Ref<EffectManager>(this), effect] {
        // A countdown may run out on an effect that was sent home early.
        if (!manager || !effect->IsActive()) return;
        effect->SetParent(manager->canvas_main->GetNode());
        manager->HideEffect(effect);
    };
    li_Obj.emplace_back(content);
    return effect;
}

void EffectManager::HideEffect(Node* obj) {
    // An object whose name has no pool is left as it is.
    const auto pool = dic_EffectPool.find(obj->Name());
    if (pool != dic_EffectPool.end()) pool->second.PushObject(obj);
}

void EffectManager::HideAll() {
    for (ObjPoolContent* content : li_Obj) {
        if (content && content->IsActive()) content->Hide();
    }
}

void EffectManager::UnLoadPool() {
    for (auto& [name, pool] : dic_EffectPool) pool.Dispose();
    dic_EffectPool.clear();
    li_Obj.clear();
}

bool EffectManager::CheckAllEffectHide(std::string_view prefName) const {
    const auto pool = dic_EffectPool.find(prefName);
    // A name without a pool counts as hidden, and a handed-out effect that has become null does
    // not count as showing.
    return pool == dic_EffectPool.end() ||
           std::ranges::none_of(pool->second.HandedOut(), [](const Node* effect) { return effect != nullptr; });
}

}  // namespace vorak
