// The program's string table.
#pragma once

namespace kelvo::win {

enum : int {
    IDS_TITLE = 103,  // "Kelvo"
    IDS_CLASS = 109,  // "KELVO"
};

// Copies resource id into buffer (cut to size - 1); returns the length, 0 when unknown.
int LoadString(int id, char* buffer, int size);

}  // namespace kelvo::win
