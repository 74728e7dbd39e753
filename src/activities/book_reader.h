// The book reader: a scene opens a book, the user turns its pages with the
// book buttons and closes it with a button, Escape, "quit" or the window
// closing. The reader keeps the page shown; the drawing puts it on the page
// texture or on the screen and glides the book object in (overlay/render_book.h).
#pragma once
#include <array>
#include <string>

#include "activities/book_files.h"

namespace kelvo {

struct BookState {
    bool BookOpen = false;
    int CurrentBook = 0;  // the `FileName` record naming the book
    int CurrentPage = 0;  // 1-based while open
    int PageCount = 0;
    std::string BookTitle;
    // Lines 1..PageLineCount of the page shown, variables substituted, with
    // their colours (the text colour table's indices); slot 0 is unused.
    std::array<std::string, C_PAGELINEMAX + 1> PageLines;
    std::array<int, C_PAGELINEMAX + 1> LineColour = {};
    int PageLineCount = 0;
    // Counts the pages loaded: the drawing writes the page texture again when
    // it changes (and the texture mode is on at that moment).
    int PageLoads = 0;
    // The book object glides from BookDistance towards BookTarget in front of the camera.
    float BookDistance = 150.0f;
    float BookTarget = 48.0f;
    // Material and colour the object under the pointer lends the book's cover
    // when its model has a colour; 0 = none.
    int BookMat = 0;
    float BookColour[3] = {1.0f, 1.0f, 1.0f};
};
inline BookState TheBook;

inline constexpr float kBookStartDistance = 150.0f;
inline constexpr float kBookTargetDistance = 48.0f;

namespace activities {

// Opens book `index` (a `FileName` number) on page 1: its page count, title
// and first page, the glide from 150 to 48, the cover colour of the picked
// object's model, the heads-up message emptied, "bookpage.wav".
void OpenBook(int index);
// Back or forward one page with "bookpage.wav"; nothing (and no sound) on the
// first or the last page or with the book closed.
void PreviousPage();
void NextPage();
// Closes an open book with "bookclose.wav"; nothing when it is closed.
void CloseBook();
// Every frame while the book is open: acts on the book command of the
// pointer (1 previous, 2 next, 3 close) and takes it.
void BookInput();

}  // namespace activities
}  // namespace kelvo
