#include "ui/UiStartUp.h"

#include "engine/templates/Templates.h"
#include "tables/text/LanguageCsv.h"
#include "ui/ErrorExceptionManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {

void StartUpUi() {
    Templates::translate = [](const std::string& key) { return LanguageCsv::GetString(key); };
    ErrorExceptionManager::Instance();
    // It listens for the back key, also before the first popup.
    PopupManager::Instance();
}

}  // namespace vorak
