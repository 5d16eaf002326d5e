/*
 * Displaces a node from a resting place held in a shared Origin. The first shake records the
 * place, overlapping shakes share it, and its destructor puts the node back when the last routine
 * lets go.
 */
#include "ui/effects/ShakeObject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/Templates.h"

namespace vorak {

VORAK_COMPONENT(ShakeObject);

class ShakeObject::Origin {
public:
    explicit Origin(Node* node) : node_(node), position_(node->LocalPosition()) {}
    Origin(const Origin&) = delete;
    Origin& operator=(const Origin&) = delete;
    ~Origin() { Displace(0); }

    void Displace(float x) const {
        if (node_) node_->SetLocalPosition(position_ + Vec2{x, 0});
    }

private:
    Ref<Node> node_;
    Vec2 position_;
};

std::shared_ptr<ShakeObject::Origin> ShakeObject::HoldOrigin() {
    std::shared_ptr<Origin> origin = originPos.lock();
    // The place is read only when no shake holds it; read in the middle of one, it would be a
    // displaced position.
    if (!origin) originPos = origin = std::make_shared<Origin>(GetNode());
    return origin;
}

Routine ShakeObject::Shake(float amount, float duration) {
    const auto origin = HoldOrigin();
    for (float time = 0; time <= duration; time += Time::Delta()) {
        if (Time::Delta() > 0) origin->Displace(Random::Range(-1.f, 1.f) * amount);
        co_await NextFrame();
    }
}

Routine ShakeObject::ShakeHit(float power) {
    const auto origin = HoldOrigin();
    float offset = 0;
    for (const float share : {0.3f, -0.3f, 0.15f, -0.15f, 0.f}) {
        const float target = share * power;
        while (offset != target) {
            origin->Displace(offset);
            // For a positive power, the swing covers 1.8 times the power at 10 times the power a
            // second, about 0.18 seconds whatever the strength. The clamp below lands exactly on
            // the target, which lets the loop end.
            const float step = 10 * power * Time::Delta();
            offset = target > offset ? std::min(offset + step, target) : std::max(offset - step, target);
            co_await NextFrame();
        }
    }
}

}  // namespace vorak
