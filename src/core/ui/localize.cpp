/*
 * Components that act once, at start; Localize must read the text before SetTranslateText
 * overwrites what served as the key.
 */
#include "core/ui/localize.h"

#include "core/services/localization_manager.h"
#include "core/ui/localize_text.h"

namespace zorvers {

void Localize::OnStart() {
    const Ref<LocalizeText> txt = Owner().Get<LocalizeText>();
    txt->SetTranslateText(txt->GetText());
    DestroyComponent();
}

void SetLocalizeFont::OnStart() { Owner().Get<Text>()->font = &LocalizationManager::GetCurrentFont(); }

}  // namespace zorvers
