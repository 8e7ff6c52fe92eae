// The check of the redraw tests: the window as the last repaints left it shows what a
// paint of the whole buffer shows at the same place, and the work records are those that
// paint leaves.
#pragma once

#include "ImageHash.h"
#include "RedrawLog.h"
#include "PixelProbes.h"
#include "app/CorvinApp.h"
#include "view/CorvinView.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

// `client` draws the client area as the paint event does; returns the hash of what the
// window showed.
inline uint64_t ExpectShownAsWholePaint(CCorvinView& view, const std::function<QImage()>& client)
{
    const QImage shown = client();
    const std::vector<ObjectWork> works(theApp.m_pObjectWork, theApp.m_pObjectWork + theApp.m_docHeader.nObjectCount);
    view.RenderBackBuffer();
    const QImage full = client();
    EXPECT_EQ(shown.size(), full.size());
    if (shown != full) {
        int differing = 0;
        QRect where;
        for (int y = 0; y < std::min(full.height(), shown.height()); ++y)
            for (int x = 0; x < std::min(full.width(), shown.width()); ++x)
                if (PixelAt(shown, x, y) != PixelAt(full, x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        ADD_FAILURE() << differing << " pixels differ within " << where.x() << ", " << where.y() << " "
                      << where.width() << " x " << where.height();
    }
    EXPECT_EQ(works.size(), static_cast<size_t>(theApp.m_docHeader.nObjectCount));
    for (size_t i = 0; i < works.size(); ++i)
        EXPECT_EQ(std::memcmp(&works[i], &theApp.m_pObjectWork[i], sizeof(ObjectWork)), 0) << "object " << i;
    return ImageHash(shown);
}

// The events an action posted, run until the repaints they ask for are done.
inline void SettleEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The window after `act` and its repaints equals a paint of the whole buffer; returns the
// hash of what the window shows.
inline uint64_t ExpectActionAsWholePaint(CCorvinView& view, const char* action, const std::function<void()>& act,
                                         const std::function<QImage()>& client)
{
    SCOPED_TRACE(action);
    act();
    SettleEvents();
    return ExpectShownAsWholePaint(view, client);
}

// The repaints after `act` were limited to parts (the view's redraw log says so), and the
// window shows what a paint of the whole buffer shows; returns the hash of what it shows.
inline uint64_t ExpectLimitedRedraw(CCorvinView& view, const char* action, const std::function<void()>& act,
                                    const std::function<QImage()>& client)
{
    SCOPED_TRACE(action);
    RedrawLog log;
    act();
    SettleEvents();
    EXPECT_FALSE(RedrawLog::Lines().isEmpty());
    for (const QString& line : RedrawLog::Lines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("limited"))) << line.toStdString();
    return ExpectShownAsWholePaint(view, client);
}
