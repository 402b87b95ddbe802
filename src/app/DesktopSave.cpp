// The desktop's save: SQLite under the player's data directory, and reminders the desktop shows while the
// game is closed.
#include <filesystem>

#include "app/GameApp.h"
#include "platform/sdl/DesktopReminderService.h"

OpenedSave openSave(const GameSettings& settings) {
    const std::string dir =
        settings.dataDir.empty() ? engine::defaultDataDirectory("spice-street") : settings.dataDir;
    engine::StoreOpenResult opened =
        engine::openSqliteStore((std::filesystem::path(dir) / "preferences.sqlite").string());
    OpenedSave save;
    save.store = std::move(opened.store);
    save.notice = std::move(opened.notice);
    if (save.store && settings.desktopReminders)
        save.reminders = std::make_unique<host::DesktopReminderService>(dir);
    return save;
}
