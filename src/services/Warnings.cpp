/*
 * Shows localised warning boxes by text key, and tests the connection for callers that must not go
 * on offline.
 */
#include "services/Warnings.h"

#include "platform/Device.h"
#include "tables/text/LanguageCsv.h"
#include "ui/popups/PopupCheck.h"

namespace vorak {

void ShowWarning(const std::string& key) {
    PopupCheck::Instance().Show(LanguageCsv::GetString(key), true);
}

bool CheckNetwork() {
    if (Device::IsNetworkReachable()) return true;
    ShowWarning("NETWORK_NOT_CONNECT");
    return false;
}

}  // namespace vorak
