// The developer's view of the latest log entries, behind a small button that stays on top of every scene.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace vorak {

class Text;
struct LogEntry;

class LogViewer : public Component {
protected:
    void Awake() override;
    void Update() override;

private:
    void Append(const LogEntry& entry);

    Node* panel_ = nullptr;
    Text* tx_Log = nullptr;
    std::deque<std::string> lines_;
};

}  // namespace vorak
