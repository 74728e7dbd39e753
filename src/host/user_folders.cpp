/*
 * Decides where the program's files go, in three steps. ReadFolderFacts gathers the facts of the
 * process, ChooseFileFolders turns them into paths without touching the file system, and
 * EnterFileFolders creates those folders and changes into the state folder. The facts have to be
 * read before that last step, because it changes the current folder they describe.
 */
#include "host/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "host/env_values.h"

namespace kelvo::win {

namespace {

constexpr char kProgramFolder[] = "kelvo/";

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// $XDG_x_HOME/kelvo/, or <home>/<fallback>/kelvo/; empty when neither is usable.
std::string BaseFolder(const char* xdg, const char* home, const char* fallback) {
    // "/srv/x" gives "/srv/x/kelvo/". An unset or relative value falls through to home: "/home/u"
    // with ".config" gives "/home/u/.config/kelvo/".
    if (IsAbsolute(xdg)) return WithSlash(xdg) + kProgramFolder;
    if (IsAbsolute(home)) return WithSlash(home) + fallback + "/" + kProgramFolder;
    return {};
}

bool Exists(const std::string& path) {
    std::error_code ec;
    // With an error_code nothing is thrown; a path that cannot be examined counts as absent.
    return std::filesystem::exists(path, ec);
}

}  // namespace

FileFolders ChooseFileFolders(const FolderFacts& facts, std::string& problem) {
    problem.clear();
    FileFolders folders;
    const bool gameFolder = facts.currentHasWorld && facts.currentWritable;
    // Also true for a writable folder, but then gameFolder decides first.
    const bool readOnlyWorld = facts.currentHasWorld && !facts.currentFolder.empty();
    // With no world here and none installed, the current folder is used as well, and problem stays
    // empty.
    if (gameFolder || (facts.installedWorld.empty() && !readOnlyWorld))
        return folders;  // everything in the current folder, as from a game folder

    folders.perUser = true;
    folders.world = facts.installedWorld.empty() ? facts.currentFolder : facts.installedWorld;
    folders.config = BaseFolder(facts.configHome, facts.home, ".config");
    folders.saves = BaseFolder(facts.dataHome, facts.home, ".local/share");
    folders.state = BaseFolder(facts.stateHome, facts.home, ".local/state");
    if (folders.config.empty() || folders.saves.empty() || folders.state.empty())
        problem = "no home folder: set HOME or the XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_STATE_HOME folders";
    return folders;
}

FolderFacts ReadFolderFacts(const std::string& executableDir, const std::string& relativeWorld) {
    FolderFacts facts;
    facts.currentHasWorld = Exists("kelvo.bnk") || Exists("data");
    facts.currentWritable = ::access(".", W_OK) == 0;
    std::error_code cwdError;
    const auto current = std::filesystem::current_path(cwdError);
    // If the current folder cannot be read this stays empty, and a read-only world in it is not
    // chosen.
    if (!cwdError) facts.currentFolder = WithSlash(current.string());
    // Joined as plain text, so a non-empty executableDir and relativeWorld need their closing '/'.
    const std::string installed = executableDir + relativeWorld;
    if (!relativeWorld.empty() && Exists(installed + "kelvo.bnk")) {
        std::error_code ec;
        // Makes the path absolute, so it still holds after EnterFileFolders changes the working
        // folder.
        const auto canonical = std::filesystem::canonical(installed, ec);
        facts.installedWorld = WithSlash(ec ? installed : canonical.string());
    }
    facts.home = EnvText("HOME");
    // The password entry lies in static storage that a later lookup may overwrite, so such a home
    // pointer has to be used before then.
    if (!IsAbsolute(facts.home)) {
        // A service or a locker may start us without HOME; the password entry knows it.
        if (const passwd* entry = ::getpwuid(::getuid())) facts.home = entry->pw_dir;
    }
    facts.configHome = EnvText("XDG_CONFIG_HOME");
    facts.dataHome = EnvText("XDG_DATA_HOME");
    facts.stateHome = EnvText("XDG_STATE_HOME");
    return facts;
}

bool EnterFileFolders(const FileFolders& folders, std::string& problem) {
    if (!folders.perUser) return true;
    // Stops at the first folder that fails; those made before it stay.
    for (const std::string* folder : {&folders.config, &folders.saves, &folders.state}) {
        std::error_code ec;
        std::filesystem::create_directories(*folder, ec);
        if (ec) {
            problem = "cannot create " + *folder + ": " + ec.message();
            return false;
        }
        // The user's own files: private, as the XDG folders should be.
        std::filesystem::permissions(*folder, std::filesystem::perms::owner_all, ec);
    }
    // Relative file names opened after this land in the state folder, for the whole process.
    if (::chdir(folders.state.c_str()) != 0) {
        problem = "cannot enter " + folders.state;
        return false;
    }
    return true;
}

}  // namespace kelvo::win
