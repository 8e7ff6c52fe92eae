// Pixels sent straight to a window of an X server of the test's own: what the server then
// holds in the window, read back from it.
#include "EditorOnXServer.h"

#include "platform/WindowPixels.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr uint32_t kBlack = 0;

class WindowPixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        const QString display = StartXServer(m_server);
        ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
        m_pConnection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(m_pConnection), 0);
        // A black window of the screen's own visual, shown: its pixels can be read back.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data;
        m_window = xcb_generate_id(m_pConnection);
        const uint32_t values[] = {kBlack};
        xcb_create_window(m_pConnection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, kWidth, kHeight, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        xcb_map_window(m_pConnection, m_window);
        xcb_flush(m_pConnection);
    }

    void TearDown() override
    {
        if (m_pConnection != nullptr)
            xcb_disconnect(m_pConnection);
        if (m_server.state() == QProcess::Running) {
            m_server.terminate();
            m_server.waitForFinished(30000);
        }
    }

    // The window's pixels as the server holds them, the colour of each in its low 24 bits.
    std::vector<uint32_t> WindowPixels() const
    {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_pConnection,
            xcb_get_image(m_pConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0, 0, kWidth, kHeight, ~0u), nullptr);
        std::vector<uint32_t> pixels;
        if (reply == nullptr)
            return pixels;
        if (xcb_get_image_data_length(reply) == kWidth * kHeight * 4) {
            pixels.resize(static_cast<size_t>(kWidth) * kHeight);
            std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * 4);
            for (uint32_t& p : pixels)
                p &= 0xFFFFFFu;
        }
        std::free(reply);
        return pixels;
    }

    QProcess m_server;
    xcb_connection_t* m_pConnection = nullptr;
    uint32_t m_window = 0;
};

// An image whose every pixel differs from its neighbours and from black.
QImage Pattern(QImage::Format format)
{
    QImage image(kWidth, kHeight, format);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, 1 + y, (x * 7 + y * 13) & 0xFF));
    }
    return image;
}

// Each rectangle shows on the window as the image holds it, at its own place (two of them
// overlapping), every other pixel as it was, for both 32-bit layouts the window's image
// comes in.
TEST_F(WindowPixelsTest, TheRectanglesShowOnTheWindowAsTheImageHoldsThemAndNothingElseChanges)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        const QImage image = Pattern(format);
        const std::vector<QRect> rects{QRect(10, 20, 50, 30), QRect(40, 30, 30, 30), QRect(100, 0, 1, kHeight),
                                       QRect(kWidth - 40, kHeight - 25, 40, 25)};
        const auto sent = [&](QPoint at) {
            return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(at); });
        };
        // The window can take pixels; asking sends nothing.
        EXPECT_TRUE(SendXWindowPixels(m_pConnection, m_window, QImage(), {}));
        ASSERT_TRUE(SendXWindowPixels(m_pConnection, m_window, image, rects));
        const std::vector<uint32_t> window = WindowPixels();
        ASSERT_EQ(window.size(), static_cast<size_t>(kWidth) * kHeight);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t want = sent(QPoint(x, y)) ? image.pixel(x, y) & 0xFFFFFFu : kBlack;
                wrong += window[static_cast<size_t>(y) * kWidth + x] == want ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
        // Black again for the next layout.
        QImage black(kWidth, kHeight, format);
        black.fill(Qt::black);
        ASSERT_TRUE(SendXWindowPixels(m_pConnection, m_window, black, rects));
    }
}

// Pixels of another layout, of another scale or beyond the image are not sent: false,
// and the window stays as it was.
TEST_F(WindowPixelsTest, PixelsTheServerCannotTakeAsTheyStandAreNotSent)
{
    QImage scaled = Pattern(QImage::Format_RGB32);
    scaled.setDevicePixelRatio(2.0);
    const struct {
        const char* what;
        QImage image;
        QRect rect;
    } cases[] = {
        {"24-bit pixels", Pattern(QImage::Format_RGB888), QRect(0, 0, 10, 10)},
        {"straight alpha", Pattern(QImage::Format_ARGB32), QRect(0, 0, 10, 10)},
        {"two device pixels a pixel", scaled, QRect(0, 0, 10, 10)},
        {"beyond the image", Pattern(QImage::Format_RGB32), QRect(kWidth - 5, 0, 10, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rectangle that cannot be sent comes after one that could: neither goes.
        const QRect rects[] = {QRect(0, 0, 5, 5), c.rect};
        EXPECT_FALSE(SendXWindowPixels(m_pConnection, m_window, c.image, rects));
    }
    const std::vector<uint32_t> window = WindowPixels();
    ASSERT_EQ(window.size(), static_cast<size_t>(kWidth) * kHeight);
    for (const uint32_t p : window)
        ASSERT_EQ(p, kBlack);
}

} // namespace
