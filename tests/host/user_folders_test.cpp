/*
 * Checks where the program reads its world and keeps its configuration, saves and state. The
 * choice works on a plain record of facts, so the table test can try combinations without touching
 * the disk or the environment. The last test runs the whole path for real: it gathers facts from a
 * scratch installation, chooses folders from them, then enters those folders and inspects what was
 * created. That test changes the process's current folder and environment, and has to put both
 * back.
 */
#include "host/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "env_guard.h"

namespace kelvo::win {
namespace {

// Empty expected paths mean the current folder when perUser is false. With perUser true, an empty
// path means no place was found, and a problem must be reported.
struct FolderCase {
    const char* what;
    FolderFacts facts;
    bool perUser;
    const char* world;
    const char* config;
    const char* saves;
    const char* state;
    bool problem;
};

// The current folder is fixed, so a row expecting "/srv/island/" as its world is using the folder
// it was started in.
FolderFacts Facts(bool hasWorld, bool writable, const char* installed, const char* home, const char* config = nullptr,
                  const char* data = nullptr, const char* state = nullptr) {
    FolderFacts f;
    f.currentHasWorld = hasWorld;
    f.currentWritable = writable;
    f.currentFolder = "/srv/island/";
    // A missing installation is an empty string here, whereas home and the XDG values are passed
    // on as null to mean an unset variable.
    f.installedWorld = installed ? installed : "";
    f.home = home;
    f.configHome = config;
    f.dataHome = data;
    f.stateHome = state;
    return f;
}

// A writable folder that holds the world wins over an installation. With neither a world here nor
// an installation, the current folder is kept as well; the other rows use per-user folders.
// Results end in exactly one slash whether or not the input did: "/var/d/" gives "/var/d/kelvo/"
// and "/st" gives "/st/kelvo/". A usable XDG_CONFIG_HOME does not hide a missing home, since saves
// and state still have no place.
TEST(UserFolders, GameFolderWinsThenTheInstalledWorldWithXdgFolders) {
    const char* usr = "/usr/share/kelvo/";
    const FolderCase cases[] = {
        {"a writable game folder keeps everything, even when installed", Facts(true, true, usr, "/home/ann"), false, "",
         "", "", "", false},
        {"nothing installed, no world here: the current folder as before", Facts(false, true, nullptr, "/home/ann"),
         false, "", "", "", "", false},
        {"installed, run elsewhere: XDG defaults under the home folder", Facts(false, true, usr, "/home/ann"), true,
         usr, "/home/ann/.config/kelvo/", "/home/ann/.local/share/kelvo/", "/home/ann/.local/state/kelvo/", false},
        {"installed, read-only game folder: the installed world", Facts(true, false, usr, "/home/ann/"), true, usr,
         "/home/ann/.config/kelvo/", "/home/ann/.local/share/kelvo/", "/home/ann/.local/state/kelvo/", false},
        {"read-only game folder, nothing installed: its world, the user's files",
         Facts(true, false, nullptr, "/home/ann"), true, "/srv/island/", "/home/ann/.config/kelvo/",
         "/home/ann/.local/share/kelvo/", "/home/ann/.local/state/kelvo/", false},
        {"absolute XDG variables win over the home folder",
         Facts(false, true, usr, "/home/ann", "/cfg", "/var/d/", "/st"), true, usr, "/cfg/kelvo/", "/var/d/kelvo/",
         "/st/kelvo/", false},
        {"relative or empty XDG variables are ignored", Facts(false, true, usr, "/home/ann", "cfg", "", "./st"), true,
         usr, "/home/ann/.config/kelvo/", "/home/ann/.local/share/kelvo/", "/home/ann/.local/state/kelvo/", false},
        {"no home and no XDG: reported", Facts(false, true, usr, nullptr), true, usr, "", "", "", true},
        {"a relative home is no home", Facts(false, true, usr, "ann", "/cfg"), true, usr, "/cfg/kelvo/", "", "", true},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each row, so any text in it comes from this call.
        std::string problem;
        const FileFolders f = ChooseFileFolders(c.facts, problem);
        EXPECT_EQ(f.perUser, c.perUser);
        EXPECT_EQ(f.world, c.world);
        EXPECT_EQ(f.config, c.config);
        EXPECT_EQ(f.saves, c.saves);
        EXPECT_EQ(f.state, c.state);
        EXPECT_EQ(!problem.empty(), c.problem);
    }
}

// The facts of a real process: a scratch folder laid out as an installed
// prefix, the program's folder inside it, and the folders made on entering.
TEST(UserFolders, InstalledLayoutIsFoundAndTheFoldersAreMadePrivate) {
    namespace fs = std::filesystem;
    // Made absolute before the current folder changes, or later uses of root would point somewhere
    // else. Removing it first clears what an interrupted run may have left.
    const fs::path root = fs::absolute("user_folders_scratch");
    fs::remove_all(root);
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/kelvo");
    fs::create_directories(root / "elsewhere");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the facts are read.
    std::ofstream(root / "prefix/share/kelvo/kelvo.bnk") << "bank";
    const fs::path before = fs::current_path();
    fs::current_path(root / "elsewhere");

    // The home folder does not exist yet, so its parents have to be created too. Only the state
    // variable is set, which covers both an XDG path and the defaults under home in one run.
    const test::EnvGuard home("HOME", (root / "home").c_str());
    const test::EnvGuard config("XDG_CONFIG_HOME", nullptr);
    const test::EnvGuard data("XDG_DATA_HOME", nullptr);
    const test::EnvGuard state("XDG_STATE_HOME", (root / "state").c_str());
    // The second argument is relative to the program's folder, not the current one: prefix/bin/
    // with ../share/kelvo/ gives prefix/share/kelvo/, with the ".." resolved.
    const FolderFacts facts = ReadFolderFacts((root / "prefix/bin/").string(), "../share/kelvo/");
    EXPECT_EQ(facts.installedWorld, (root / "prefix/share/kelvo/").string());
    EXPECT_FALSE(facts.currentHasWorld);
    EXPECT_TRUE(ReadFolderFacts((root / "prefix/bin/").string(), "../lib/").installedWorld.empty());

    std::string problem;
    const FileFolders folders = ChooseFileFolders(facts, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_TRUE(EnterFileFolders(folders, problem)) << problem;
    // Entering the folders also makes the state folder current, so relative file names now land
    // there.
    EXPECT_EQ(fs::current_path(), root / "state/kelvo");
    for (const fs::path p : {root / "home/.config/kelvo", root / "home/.local/share/kelvo", root / "state/kelvo"}) {
        SCOPED_TRACE(p.string());
        struct stat info {};
        ASSERT_EQ(::stat(p.c_str(), &info), 0);
        // The mask removes the file type bits and leaves the permissions; 0700 gives access to the
        // owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // Step out of the scratch folder before deleting it, or the process would be left in a folder
    // that no longer exists.
    fs::current_path(before);
    fs::remove_all(root);
}

}  // namespace
}  // namespace kelvo::win
