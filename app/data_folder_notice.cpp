/*
 * Reports a data folder that is already taken, first on standard error and then, for a windowed
 * launch, in a message box whose text is looked up in the player's language.
 */
#include "app/data_folder_notice.h"

#include <cstdio>

#include "assets/register_resources.h"
#include "base/language_text.h"
#include "base/replace_all.h"
#include "base/screen_text.h"
#include "platform/native/message_box.h"
#include "platform/runtime/engine.h"
#include "platform/storage/data_folder.h"

std::string DataFolderInUseText(const engine::Resources& resources, const std::filesystem::path& folder) {
    std::string text = ScreenText(resources).Get("data_folder_in_use", LanguageText(resources).GetLanguage());
    ReplaceAll(text, "{0}", folder.string());
    return text;
}

void TellDataFolderInUse(engine::Engine& engine, bool windowed) {
    // Scripts read the line, so it stays in one language; the player reads the window.
    std::fprintf(stderr, "pello: the data folder %s is in use by another copy of the game\n",
                 engine.dataFolder().path().c_str());
    if (!windowed) return;
    // The text and the language are both looked up in the engine's resources, so the embedded ones
    // have to be registered before DataFolderInUseText runs.
    RegisterEmbeddedResources(engine.resources());
    engine::ShowMessageBox("Pello", DataFolderInUseText(engine.resources(), engine.dataFolder().path()));
}
