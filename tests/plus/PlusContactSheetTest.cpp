// Draws every built-in template the way the library preview does (each block filled with
// its palette colour and outlined in black, without antialiasing) and checks that each
// colour a block is filled with shows in the picture, so no block is lost behind another
// or too small to see. With TESSALINE_PLUS_SHEET set to a file path, the drawings are also
// saved there as one contact sheet to look at.

#include "PlusTestSupport.h"
#include "platform/Sjis.h"
#include "plus/PlusTemplates.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <set>
#include <vector>

namespace {

constexpr int kCell = 200;
constexpr int kLabel = 24;
constexpr int kColumns = 9;

// Fills and outlines the blocks of a plus object inside rect; returns the colours filled.
std::set<QRgb> DrawBlocks(QPainter& painter, const PlusObject& plus, const QRect& rect)
{
    std::set<QRgb> filled;
    const auto map = [&rect](const POINT& p) {
        return QPointF(rect.left() + (p.x / 10) * rect.width() / 100, rect.top() + (p.y / 10) * rect.height() / 100);
    };
    int start = 0, block = 0;
    for (int i = 0; i + 2 < plus.nPoints;) {
        const POINT s = plus.ptPoints[start];
        if (i % 3 == 0 && i - start >= 3 && plus.ptPoints[i] == s && plus.ptPoints[i + 1] == s
            && plus.ptPoints[i + 2] == s) {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            path.moveTo(map(s));
            for (int k = start + 1; k + 2 <= i; k += 3)
                path.cubicTo(map(plus.ptPoints[k]), map(plus.ptPoints[k + 1]), map(plus.ptPoints[k + 2]));
            const int entry = plus.anBlockPalette[block];
            if (entry >= 1 && entry <= 7) {
                const COLORREF c = plus.crPalette[entry - 1];
                const QColor colour(GetRValue(c), GetGValue(c), GetBValue(c));
                painter.fillPath(path, colour);
                filled.insert(colour.rgb());
            }
            painter.strokePath(path, QPen(Qt::black, 1));
            ++block;
            start = i + 3;
            i += 3;
            continue;
        }
        ++i;
    }
    return filled;
}

} // namespace

class PlusContactSheetTest : public PlusLibraryTest {};

TEST_F(PlusContactSheetTest, EveryFilledBlockShowsInTheDrawing)
{
    ASSERT_EQ(LoadBuiltInPlusObjects(), 81);
    const int rows = (81 + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCell, rows * (kCell + kLabel), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    QStringList codes;
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s)
        for (int k = 0; k < PlusTemplateCount(s); ++k)
            codes << QString::fromUtf8(QByteArray(PlusTemplateTable(s)[k]).left(3));

    // A background no template uses, so white fills count as drawn.
    const QRgb background = qRgb(0x12, 0x34, 0x56);
    for (int n = 0; n < 81; ++n) {
        QImage cell(kCell, kCell, QImage::Format_RGB32);
        cell.fill(background);
        QPainter painter(&cell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const std::set<QRgb> filled = DrawBlocks(painter, Plus(n), QRect(0, 0, kCell, kCell));
        painter.end();

        const std::vector<QRgb> colours(filled.begin(), filled.end());
        std::vector<int> found(colours.size(), 0);
        int inked = 0;
        for (int y = 0; y < kCell; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
            for (int x = 0; x < kCell; ++x) {
                if (line[x] == background) {
                    line[x] = qRgb(255, 255, 255);
                    continue;
                }
                ++inked;
                for (size_t c = 0; c < colours.size(); ++c)
                    found[c] += line[x] == colours[c];
            }
        }
        for (size_t c = 0; c < colours.size(); ++c)
            EXPECT_GT(found[c], 0) << codes.value(n).toStdString() << " hides colour " << std::hex << colours[c];
        // A figure worth recognising covers a good part of its cell.
        EXPECT_GT(inked, kCell * kCell / 8) << codes.value(n).toStdString();

        const int col = n % kColumns, row = n / kColumns;
        sheetPainter.drawImage(col * kCell, row * (kCell + kLabel), cell);
        sheetPainter.drawText(QRect(col * kCell, row * (kCell + kLabel) + kCell, kCell, kLabel), Qt::AlignCenter,
                              codes.value(n) + " " + Sjis::ToUnicode(Plus(n).szName));
    }
    sheetPainter.end();

    const QByteArray out = qgetenv("TESSALINE_PLUS_SHEET");
    if (!out.isEmpty()) {
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(out)));
    }
}
