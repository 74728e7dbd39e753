// Opening content by name: a loose file in the current directory wins, then
// the second bank, then the first. Without banks (command-line word "data")
// every name is opened as it is.
#pragma once
#include <cstdio>

namespace kelvo {

// True when the name can be served (loose file or bank entry). A null name is false.
bool FileExists(const char* name);

// Called by FileCallback after every answer: the loading screen advances with
// every file the engine opens.
using FileOpenedHook = void (*)();
void SetFileOpenedHook(FileOpenedHook hook);

// Handed to the engine as its QX_FileCallback: writes the name of the file the
// engine is to open into result (truncated to resultSize - 1 characters).
void FileCallback(const char* requested, char* result, int resultSize);

// Opens a content file for a loader: with banks the second bank's answer is
// tried first, then the first bank's. Null when neither can be opened.
std::FILE* OpenNamedFile(const char* name, const char* mode);

// Removes the temporary bank files "FB$$$$$$.001" ... "FB$$$$$$.dog" from the
// current directory at the end of a session, whatever the letter case of their
// names. Does nothing without banks. Missing files are no error.
void DeleteTempFiles();

}  // namespace kelvo
