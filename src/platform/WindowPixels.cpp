#include "platform/WindowPixels.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A window's pixel format as the server takes it, looked up once per window (one round
// trip), and the graphics context its requests use.
struct WindowTarget {
    xcb_connection_t* pConnection = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    uint32_t nMaxBytes = 0; // the longest request the server takes
    bool bSuits = false;
};

// Whether the visual `id` of the server is 24-bit colour of 8-bit red, green and blue
// whose pixels the server keeps in 32 bits, low byte first: the bytes of a
// QImage::Format_RGB32 row on this machine, blue first.
bool VisualTakesRgb32(const xcb_setup_t* setup, xcb_visualid_t id)
{
    constexpr uint32_t kOne = 1;
    const bool littleEndian = *reinterpret_cast<const unsigned char*>(&kOne) == 1;
    if (!littleEndian || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool pixels32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == 24)
            pixels32 = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    }
    if (!pixels32)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id != id)
                    continue;
                return d.data->depth == 24 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                       && v.data->red_mask == 0xFF0000u && v.data->green_mask == 0x00FF00u
                       && v.data->blue_mask == 0x0000FFu;
            }
        }
    }
    return false;
}

const WindowTarget& TargetFor(xcb_connection_t* pConnection, xcb_window_t window)
{
    static WindowTarget s_target; // the GUI thread's alone: the last window sent to
    if (s_target.pConnection == pConnection && s_target.window == window)
        return s_target;
    if (s_target.gc != 0 && s_target.pConnection == pConnection)
        xcb_free_gc(pConnection, s_target.gc);
    s_target = WindowTarget{pConnection, window, 0, 0, false};
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(pConnection, xcb_get_window_attributes(pConnection, window), nullptr);
    if (attributes == nullptr)
        return s_target;
    s_target.bSuits = VisualTakesRgb32(xcb_get_setup(pConnection), attributes->visual);
    std::free(attributes);
    if (s_target.bSuits) {
        s_target.gc = xcb_generate_id(pConnection);
        xcb_create_gc(pConnection, s_target.gc, window, 0, nullptr);
        s_target.nMaxBytes = xcb_get_maximum_request_length(pConnection) * 4;
    }
    return s_target;
}

// The application's X connection, null when it runs on another platform (which may
// answer for an X connection of its own: only the X platform's windows are its windows).
// Looked up once per application: a frame asks twice.
xcb_connection_t* ApplicationConnection()
{
    static const QGuiApplication* s_pApp = nullptr; // the GUI thread's alone
    static xcb_connection_t* s_pConnection = nullptr;
    if (qGuiApp != s_pApp) {
        s_pApp = qGuiApp;
        s_pConnection = nullptr;
        if (qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
            if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
                s_pConnection = x11->connection();
        }
    }
    return s_pConnection;
}

} // namespace

bool SendWindowPixels(QWidget* pWindow, const QImage& image, std::span<const QRect> rects)
{
    xcb_connection_t* pConnection = ApplicationConnection();
    if (pConnection == nullptr || pWindow == nullptr || !pWindow->isWindow() || pWindow->windowHandle() == nullptr
        || pWindow->windowHandle()->devicePixelRatio() != 1.0)
        return false;
    return SendXWindowPixels(pConnection, static_cast<xcb_window_t>(pWindow->winId()), image, rects);
}

bool SendXWindowPixels(xcb_connection_t* pConnection, uint32_t window, const QImage& image, std::span<const QRect> rects)
{
    const WindowTarget& target = TargetFor(pConnection, window);
    if (!target.bSuits)
        return false;
    if (rects.empty())
        return true;
    // The top byte of a pixel is no colour at depth 24: the server leaves it aside, as it
    // does when the toolkit sends the same image.
    const bool rgb32 = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!rgb32 || image.devicePixelRatio() != 1.0
        || image.width() > 0x7FFF || image.height() > 0x7FFF)
        return false;

    // A request holds no more than the server allows: a tall rectangle goes in bands of
    // rows.
    constexpr uint32_t kHeaderBytes = 24;
    const uint32_t maxBytes = target.nMaxBytes;
    for (const QRect& r : rects) {
        if (!r.isEmpty() && (!image.rect().contains(r) || static_cast<uint32_t>(r.width()) * 4 + kHeaderBytes > maxBytes))
            return false;
    }
    // The connection keeps requests until its buffer is full, and writes a request that
    // does not fit together with those kept: the largest rectangles go last, so that the
    // rectangles of a frame most often reach the server in one write, not two or more.
    // Rectangles that overlap carry the same pixels, so their order shows nothing.
    static std::vector<QRect> s_order; // the GUI thread's alone, kept between frames
    s_order.assign(rects.begin(), rects.end());
    std::stable_sort(s_order.begin(), s_order.end(), [](const QRect& a, const QRect& b) {
        return static_cast<int64_t>(a.width()) * a.height() < static_cast<int64_t>(b.width()) * b.height();
    });
    static std::vector<uint8_t> s_rows; // the GUI thread's alone, kept between frames
    for (const QRect& r : s_order) {
        if (r.isEmpty())
            continue;
        const uint32_t rowBytes = static_cast<uint32_t>(r.width()) * 4;
        const int bandRows = static_cast<int>(std::min<uint32_t>((maxBytes - kHeaderBytes) / rowBytes, 1u << 15));
        for (int top = r.top(); top <= r.bottom(); top += bandRows) {
            const int rows = std::min(bandRows, r.bottom() + 1 - top);
            s_rows.resize(static_cast<size_t>(rowBytes) * static_cast<size_t>(rows));
            for (int y = 0; y < rows; ++y)
                std::memcpy(s_rows.data() + static_cast<size_t>(y) * rowBytes,
                            image.constScanLine(top + y) + static_cast<size_t>(r.left()) * 4, rowBytes);
            xcb_put_image(pConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, target.window, target.gc,
                          static_cast<uint16_t>(r.width()), static_cast<uint16_t>(rows), static_cast<int16_t>(r.left()),
                          static_cast<int16_t>(top), 0, 24, static_cast<uint32_t>(s_rows.size()), s_rows.data());
        }
    }
    xcb_flush(pConnection);
    return true;
}
