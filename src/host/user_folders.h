// Where the program's files live. From a game folder (the current folder holds
// the bank, or the folder "data" for loose files, and can be written) every file
// stays there. Otherwise the world is read from the installed folder and the
// user's files go to the XDG base folders:
//   config.ini                              $XDG_CONFIG_HOME/kelvo (~/.config/kelvo)
//   save.001, save.002                      $XDG_DATA_HOME/kelvo   (~/.local/share/kelvo)
//   logs, transcript, screenshots, scratch  $XDG_STATE_HOME/kelvo  (~/.local/state/kelvo)
#pragma once
#include <string>

namespace kelvo::win {

struct FileFolders {
    bool perUser = false;
    // Each ends with '/' or is empty (the current folder).
    std::string world;   // the banks (kelvo.bnk, kelvo2.bnk)
    std::string config;  // config.ini
    std::string saves;   // save.001, save.002
    std::string state;   // every other file the program writes; the working folder
};

// What the choice depends on, gathered by ReadFolderFacts (tests build it by hand).
struct FolderFacts {
    bool currentHasWorld = false;      // kelvo.bnk or the folder "data" in the current folder
    bool currentWritable = false;      // the current folder can be written
    std::string currentFolder;         // its absolute path, ending with '/'
    std::string installedWorld;        // the installed world folder (ends with '/'), empty if none
    const char* home = nullptr;        // $HOME, or the password entry's home
    const char* configHome = nullptr;  // $XDG_CONFIG_HOME
    const char* dataHome = nullptr;    // $XDG_DATA_HOME
    const char* stateHome = nullptr;   // $XDG_STATE_HOME
};

// The folders for these facts. A writable folder with the world is a game
// folder; otherwise the installed world wins over a read-only current folder
// with the world. An XDG variable counts only when it holds an
// absolute path (the XDG rule); otherwise its default under the home folder is
// used. Per-user with neither an absolute XDG path nor an absolute home: the
// folder is left empty and `problem` says which is missing.
FileFolders ChooseFileFolders(const FolderFacts& facts, std::string& problem);

// Reads the facts of this process: the current folder, the environment, and
// the installed world folder relative to the executable (`relativeWorld`, such
// as "../share/kelvo/"), which counts when it holds the bank.
FolderFacts ReadFolderFacts(const std::string& executableDir, const std::string& relativeWorld);

// Creates the per-user folders (mode 0700, parents as needed) and makes the
// state folder the working folder. False with `problem` set when one cannot be made.
bool EnterFileFolders(const FileFolders& folders, std::string& problem);

}  // namespace kelvo::win
