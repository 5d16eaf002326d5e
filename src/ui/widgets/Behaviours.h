// Small components that templates put on their nodes.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorak {

// Keeps a node that fills the screen clear of notches and gesture bars.
class SafeArea : public Component {
public:
    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void BeforeArrange() override { Refresh(); }
};

// Takes a sibling's size and position on its first frame. Attribute: target (the sibling's name).
class SyncScale : public Component {
public:
    void Refresh();

protected:
    void Configure(const Attributes& attributes) override;
    void Start() override { Refresh(); }

private:
    std::string target;
    Vec2 lastValue;
};

// A layout aid: in the developers' work scene it keeps its node on a sibling. In the game it leaves the node alone.
// Attribute: target (the sibling's name).
class FollowObject : public Component {
protected:
    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    std::string target;
};

// Translates the Text on its node each time it is shown, for labels that outlive a change of language. Attribute:
// languageKey.
class UILocalizeText : public Component {
protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;

private:
    std::string languageKey;
};

// Turns its node for as long as it is shown. Attribute: turnSeconds (for one turn, clockwise).
class Spin : public Component {
protected:
    void Configure(const Attributes& attributes) override;
    void Update() override;

private:
    float turnSeconds_ = 4;
};

// A number in its Text "Count". It hides itself at 0.
class CountBadge : public Component {
public:
    void SetCount(int count);
};

}  // namespace vorak
