/*
 * Turns log entries into coloured lines as they arrive, whether or not the panel is open, and
 * rebuilds the joined text on every update while it is open.
 */
#include "app/LogViewer.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "platform/Log.h"

namespace vorak {
namespace {

constexpr std::size_t kLinesKept = 40;

}  // namespace

VORAK_COMPONENT(LogViewer);

void LogViewer::Awake() {
    GetNode()->KeepAcrossScenes();
    panel_ = Bind("Panel");
    tx_Log = Bind<Text>("tx_Log");
    OnClick("Toggle", [this] { panel_->SetActive(!panel_->IsActive()); });
    Listen(Log::written, [this](const LogEntry& entry) { Append(entry); });
}

void LogViewer::Append(const LogEntry& entry) {
    const char* color = entry.type == LogType::Log ? "ffffff" : entry.type == LogType::Warning ? "ffd75e" : "ff7a6b";
    lines_.push_back(fmt::format("<color=#{}>{}</color>", color, Text::Escape(entry.message)));
    // The check follows the push, so the 41st line drops the oldest and the newest 40 remain.
    if (lines_.size() > kLinesKept) lines_.pop_front();
}

void LogViewer::Update() {
    if (panel_->IsActive()) tx_Log->SetText(fmt::format("{}", fmt::join(lines_, "\n")));
}

}  // namespace vorak
