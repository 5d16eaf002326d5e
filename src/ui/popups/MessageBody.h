// What the message box and the question share: a title ribbon, a warning sign and the text.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace vorak {

class Text;

class MessageBody : public Component {
public:
    // Without a title there is no ribbon.
    void Set(const std::optional<std::string>& title, const std::string& desc, bool isShowWarning);

protected:
    void Awake() override;

private:
    Node* gap = nullptr;
    Node* warningIcon = nullptr;
    Text* lb_title = nullptr;
    Text* lb_desc = nullptr;
};

}  // namespace vorak
