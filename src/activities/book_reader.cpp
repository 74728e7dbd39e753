/*
 * Runs the open book through the shared TheBook state. OpenBook sets CurrentBook first, because
 * counting and loading pages both look the book up by it. Each load goes from book number to file
 * name, then to lines and one page, reading the file afresh. BookInput passes a pending
 * BookCommand on to page turning or closing, which do nothing while no book is open.
 */
#include "activities/book_reader.h"

#include <cstdio>
#include <string>

#include "behaviour/picked_object.h"
#include "conversation/variables.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "world/actors.h"
#include "world/day_clock.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo::activities {

namespace {

constexpr const char* kPageSound = "bookpage.wav";
constexpr const char* kCloseSound = "bookclose.wav";

// A file that cannot be opened gives an empty string, which later splits into no lines.
std::string ReadWholeFile(const std::string& name) {
    std::string bytes;
    std::FILE* file = OpenNamedFile(name.c_str(), "rb");
    if (!file) return bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    std::fclose(file);
    return bytes;
}

// The index is held against both the fixed limit and the table's real size; a number outside them
// gives an empty name.
std::string BookName(int index) {
    if (index < 1 || index > FileNameMax || index >= static_cast<int>(FileName.size())) return {};
    return FileName[static_cast<size_t>(index)];
}

// Applied after variables are substituted, since a value can make a line longer than the limit it
// was read with.
std::string Cut(std::string text) {
    if (text.size() > static_cast<size_t>(kBookLineMax)) text.resize(kBookLineMax);
    return text;
}

// Reads page n of the open book into the state. A book whose file cannot be
// read keeps one empty page; the page sound plays all the same.
void LoadPage(int page) {
    BookState& book = TheBook;
    const std::string name = BookName(book.CurrentBook);
    const std::string file = name.empty() ? std::string() : BookFileName(name, DayNr);
    const std::vector<std::string> lines =
        file.empty() ? std::vector<std::string>{} : SplitBookLines(ReadWholeFile(file));
    const BookPage read = ReadBookPage(lines, page);
    book.BookTitle = Cut(SubstituteVariables(read.Title));
    book.PageLineCount = static_cast<int>(read.Lines.size());
    // The state's lines count from 1 and the page's from 0. Going through all the slots clears
    // what a longer page left behind.
    for (int i = 1; i <= C_PAGELINEMAX; ++i) {
        const bool used = i <= book.PageLineCount;
        book.PageLines[static_cast<size_t>(i)] =
            used ? Cut(SubstituteVariables(read.Lines[static_cast<size_t>(i - 1)])) : "";
        book.LineColour[static_cast<size_t>(i)] = used ? read.Colours[static_cast<size_t>(i - 1)] : 0;
    }
    ++book.PageLoads;
    LoadAndPlaySFX(kPageSound);
}

// The count of pages of the open book (1 for a file that cannot be read).
int CountPages() {
    const std::string name = BookName(TheBook.CurrentBook);
    if (name.empty()) return 1;
    // Page 0 asks for the count alone, without collecting lines.
    return ReadBookPage(SplitBookLines(ReadWholeFile(BookFileName(name, DayNr))), 0).PageCount;
}

// The cover takes the colour of the picked object's model, when it has one.
void TakeCoverColour() {
    BookState& book = TheBook;
    // Reset first, so every early return below leaves the cover without a material.
    book.BookMat = 0;
    const int modelnr = ModelOfObject(PickedObject);
    if (modelnr < 1 || modelnr >= static_cast<int>(Model.size())) return;
    const ModelRecord& model = Model[static_cast<size_t>(modelnr)];
    if (model.HasColor < 1 || model.HasColor >= static_cast<int>(FileName.size())) return;
    // The engine entry may be absent, so it is tested before the call.
    if (!Engine.QX_GetMatNum) return;
    book.BookMat = QX_GetMatNum(FileName[static_cast<size_t>(model.HasColor)].c_str());
    book.BookColour[0] = model.R;
    book.BookColour[1] = model.G;
    book.BookColour[2] = model.B;
}

// The trace (and tron.log of a debug run) tells which page of which book shows.
void TracePage(const char* step) {
    char line[kTraceLineSize];
    std::snprintf(line, sizeof line, "%s: '%s' page %d/%d", step, TheBook.BookTitle.c_str(), TheBook.CurrentPage,
                  TheBook.PageCount);
    Trace(line);
}

}  // namespace

void OpenBook(int index) {
    BookState& book = TheBook;
    book.CurrentBook = index;
    book.BookOpen = true;
    // Drops a command left from before, so that it cannot turn or close the new book.
    BookCommand = 0;
    book.BookDistance = kBookStartDistance;
    book.BookTarget = kBookTargetDistance;
    TakeCoverColour();
    EmptyTextSlot(0);
    book.CurrentPage = 1;
    // Set before the first page is traced, and it later bounds NextPage. An unreadable file counts
    // as one page, so no turning is possible.
    book.PageCount = CountPages();
    LoadPage(book.CurrentPage);
    TracePage("OpenBook()");
}

void PreviousPage() {
    BookState& book = TheBook;
    if (!book.BookOpen || book.CurrentPage <= 1) return;
    // The number changes before the load, so state and shown page agree.
    LoadPage(--book.CurrentPage);
    TracePage("PreviousPage()");
}

void NextPage() {
    BookState& book = TheBook;
    if (!book.BookOpen || book.CurrentPage >= book.PageCount) return;
    LoadPage(++book.CurrentPage);
    TracePage("NextPage()");
}

void CloseBook() {
    if (!TheBook.BookOpen) return;
    // Only the open flag changes; title and page numbers stay, and the trace below still prints
    // them.
    TheBook.BookOpen = false;
    LoadAndPlaySFX(kCloseSound);
    TracePage("CloseBook()");
}

void BookInput() {
    const int command = BookCommand;
    // Cleared before acting, so one command is carried out once; an unknown number is simply
    // dropped.
    BookCommand = 0;
    switch (command) {
        case 1:
            PreviousPage();
            break;
        case 2:
            NextPage();
            break;
        case 3:
            CloseBook();
            break;
        default:
            break;
    }
}

}  // namespace kelvo::activities
