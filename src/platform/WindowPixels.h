// Pixels of a top-level window sent to the X server the window shows on, straight from the
// image the toolkit keeps of the window, as the window's own requests. The toolkit's flush
// hands the server the image in shared memory and, before the next paint over pixels so
// sent, waits for the server to answer (it cannot know the server has read them); pixels
// sent as a request are the server's at once, so a paint over them need not wait. For a
// few small rectangles many times a second (an animation's frames) that wait is most of a
// frame's cost.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <span>

class QWidget;
struct xcb_connection_t;

// Sends the rectangles `rects` (the window's coordinates; they may overlap) of `image`,
// the picture of the whole window, to the top-level window pWindow; true when they went.
// False, and nothing sent, when the window is not on an X server, its pixels are not kept
// as the server takes them (the window's depth 24 of 8-bit red, green and blue in 32-bit
// pixels, the image's pixels 32-bit of the same order, one device pixel per pixel) or a
// rectangle reaches beyond the image. No rectangles sends nothing and tells whether the
// window could take pixels.
bool SendWindowPixels(QWidget* pWindow, const QImage& image, std::span<const QRect> rects);

// The same for the X window `window` of the connection: the rectangles `rects` (the
// window's coordinates) of `image`. False, and nothing sent, where SendWindowPixels says.
bool SendXWindowPixels(xcb_connection_t* pConnection, uint32_t window, const QImage& image, std::span<const QRect> rects);
