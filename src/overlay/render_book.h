// The open book: the book object in front of the camera, gliding in and
// swaying gently while it is read, its page texture, and the page as screen
// text when the "Book Text Subtitle" option is on. What the page holds is the
// book reader's (activities/book_reader.h).
#pragma once

namespace kelvo {

// Sway phase; it advances on every drawn frame and is never reset.
inline float BookSwayPhase = 0.0f;
// The page load (`TheBook.PageLoads`) whose text the page texture holds; -1 = none.
inline int BookPageWritten = -1;

// Engine slot of the book mesh.
inline constexpr int kBookSlot = 7;

// Where the book goes for a camera: its centre `distance` ahead of the eye
// along the camera's forward axis (heading 0 looks along +z, pi/2 along +x,
// a pitch towards +y looks down), and the turns (about y, then about x) that
// carry the eye's frame at the origin (looking along +z, y down) into the
// camera's.
struct BookPlacement {
    float x, y, z;
    float turnY, turnX;
};
BookPlacement PlaceBook(float camX, float camY, float camZ, float pitch, float heading, float distance);

// The book object for the open book (the frame's list), gliding in.
void DrawBookObject();
// After a page load the page texture ("book_01") gets the clean page
// ("blank_01"), and in texture mode (subtitles off) the title, the lines and
// "Page n/m" written on it.
void RenderPageToTexture();
// Subtitle mode: the title, the lines and "Page n/m" drawn on the screen.
void DrawBookSubtitles();

}  // namespace kelvo
