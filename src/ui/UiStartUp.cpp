/*
 * Connects the interface to the chosen language, both for the typeface and for template texts, and
 * brings up the two managers that must listen from the beginning.
 */
#include "ui/UiStartUp.h"

#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "tables/text/LanguageCsv.h"
#include "ui/ErrorExceptionManager.h"
#include "ui/popups/PopupManager.h"

namespace vorak {
namespace {

void ChooseTypeface() {
    using enum TextStyle::Language;
    switch (LanguageCsv::currentLanguage) {
        case SystemLanguage::Korean: Text::language = Korean; break;
        case SystemLanguage::Japanese: Text::language = Japanese; break;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: Text::language = ChineseSimplified; break;
        case SystemLanguage::ChineseTraditional: Text::language = ChineseTraditional; break;
        default: Text::language = Western;
    }
}

}  // namespace

void StartUpUi() {
    // Being static, the connection is made once however often this function runs.
    static const Connection languageChosen = LanguageCsv::languageChosen.Connect(ChooseTypeface);
    // The signal reports later choices only, so the present language is applied here.
    ChooseTypeface();
    Templates::translate = [](const std::string& key) { return LanguageCsv::GetString(key); };
    // The call is made for its effect: the manager's Awake sets up the error listeners.
    ErrorExceptionManager::Instance();
    // It listens for the back key, also before the first popup.
    PopupManager::Instance();
}

}  // namespace vorak
