/*
 * Runs a small test scene without a battle: Awake binds the banner and its button, Start loads the
 * tables, and each press hands the banner a newly made sample character.
 */
#include "battle/flow/debug/WorkSceneManager.h"

#include "battle/flow/hud/AwakenSkillEffectUI.h"
#include "engine/templates/Templates.h"
#include "tables/CsvManager.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {

VORAK_COMPONENT(WorkSceneManager);

void WorkSceneManager::Awake() {
    awakenSkillEffectUI = Bind<AwakenSkillEffectUI>("AwakenSkillEffectUI");
    OnClick("TestCall", &WorkSceneManager::TestCall);
}

void WorkSceneManager::Start() {
    // The tables as the build takes them: downloaded ones where it downloads.
    LanguageCsv::GetLanguage();
    // The texts are reset before the built-in ones go in, and both steps precede the full load.
    LanguageCsv::Reset();
    LanguageCsv::SetData(CsvManager::kBuiltInLanguage);
    CsvManager::LoadCsv();
}

void WorkSceneManager::TestCall() {
    constexpr int kSampleCharacter = 200035;
    awakenSkillEffectUI->AddEffect(CharacterData::Make(kSampleCharacter, 10, 1), true);
}

}  // namespace vorak
