// The plus-object text form: parsing with its clamps and the repair of an unfinished
// block, reading ".plus" files, and writing them back.

#include "PlusTestSupport.h"
#include "platform/Sjis.h"
#include "plus/PlusText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Writes x then y, zero-filled to three digits, with nothing between, so {10, 20} becomes
// "010020". Values must lie in 0..999: rightJustified does not cut a longer number, and a fourth
// digit would shift all that follows.
QByteArray Points(std::initializer_list<POINT> pts)
{
    QByteArray text;
    for (const POINT& p : pts)
        text += QByteArray::number(p.x).rightJustified(3, '0') + QByteArray::number(p.y).rightJustified(3, '0');
    return text;
}

// One digit for each of the 30 palette entries. Tests that need other leading digits put three
// before mid(3), which keeps the length.
const QByteArray kPalette = "123456700000000000000000000000";
// Seven colours of nine digits, 63 in all, blue first, then green, then red: "255000000" reads as
// 0xFF0000. Every colour here has a channel below 192, so IsLightRandom refuses all seven and can
// tell them from random ones.
const QByteArray kColours = "255000000000255000000000255010020030040050060070080090100110120";

// A colour of GetRandomColor(255): channels from 192..248 in steps of 8, one made 255.
bool IsLightRandom(COLORREF c)
{
    int full = 0;
    for (int v : {GetRValue(c), GetGValue(c), GetBValue(c)}) {
        // 255 is taken first because it is no multiple of 8 (31 * 8 = 248) and would fail the test
        // below.
        if (v == 255)
            ++full;
        else if (v < 192 || v > 248 || v % 8 != 0)
            return false;
    }
    // The high byte must be 0 too, which rules out 0xFFFFFFFF although its three channels are all
    // 255.
    return full >= 1 && (c >> 24) == 0;
}

} // namespace

class PlusTextTest : public PlusLibraryTest {};

TEST_F(PlusTextTest, HeartParsesAndWritesBackByteForByte)
{
    const QByteArray text(kHeartDigits);
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, QStringLiteral("ハート1個"), text.left(3).toInt(), text.mid(3)));
    ASSERT_EQ(PlusCount(), 1);
    const PlusObject& heart = Plus(0);
    EXPECT_EQ(QByteArray(heart.szName), Sjis::FromUnicode(QStringLiteral("ハート1個")));
    EXPECT_EQ(heart.nPoints, 21);
    EXPECT_EQ(heart.ptPoints[0], (POINT{499, 998}));
    EXPECT_EQ(heart.ptPoints[1], (POINT{422, 865}));
    EXPECT_EQ(heart.ptPoints[17], (POINT{578, 865}));
    for (int i = 18; i < 21; ++i)
        EXPECT_EQ(heart.ptPoints[i], (POINT{499, 998})) << i; // the one block's closing triple
    EXPECT_EQ(heart.anBlockPalette[0], 2);
    for (int k = 1; k < 30; ++k)
        EXPECT_EQ(heart.anBlockPalette[k], 1) << k;
    const COLORREF expected[7] = {0xFF00FF, 0x0000FF, 0xF0FFE0, 0xFFF0C0, 0xE0FFD8, 0xF0FFD8, 0xE0F8FF};
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(heart.crPalette[j], expected[j]) << j;
    EXPECT_TRUE(m_messages.messages.empty());

    // The text holds count and data without a mark; "PLUS" is put before it by WritePlusObject, as
    // the file check below shows.
    EXPECT_EQ(PlusObjectToText(heart), text);
    const QString path = TempPath("heart.plus");
    FILE* fp = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(fp, nullptr);
    EXPECT_TRUE(WritePlusObject(fp, heart));
    // Closed before the file is read back, since bytes still in the stream's buffer would be
    // missing from readAll.
    std::fclose(fp);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "PLUS" + text);
}

TEST_F(PlusTextTest, MarkAndZeroCountGiveAnEmptyFigureWithLightColours)
{
    // Seven bytes in all: the mark and the count 000. Absent palette digits read as 0, and absent
    // colours are replaced by random ones.
    const QString path = WriteFile("empty.plus", "PLUS000");
    ASSERT_TRUE(ImportPlusFile(nullptr, path, "empty"));
    ASSERT_EQ(PlusCount(), 1);
    EXPECT_EQ(Plus(0).nPoints, 0);
    EXPECT_STREQ(Plus(0).szName, "empty");
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(Plus(0).anBlockPalette[k], 0);
    for (COLORREF c : Plus(0).crPalette)
        EXPECT_TRUE(IsLightRandom(c)) << std::hex << c;
    EXPECT_TRUE(m_messages.messages.empty());
}

TEST_F(PlusTextTest, UnfinishedBlockIsClosedOnYesAndDroppedOnNo)
{
    // Four is no multiple of 3 and the list does not end with three equal points, so the block
    // counts as unfinished.
    const QByteArray data = Points({{10, 20}, {30, 40}, {50, 60}, {70, 80}}) + kPalette + kColours;

    m_messages.answer = IDNO;
    EXPECT_FALSE(AddPlusObjectFromText(nullptr, "open", 4, data));
    EXPECT_EQ(PlusCount(), 0);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30041);
    EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONQUESTION);

    m_messages.answer = IDYES;
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, "open", 4, data));
    ASSERT_EQ(PlusCount(), 1);
    const PlusObject& plus = Plus(0);
    // Four points are cut to three and the block's first point is added three times: 3 + 3 = 6.
    // The fourth point, {70, 80}, is dropped.
    ASSERT_EQ(plus.nPoints, 6);
    EXPECT_EQ(plus.ptPoints[2], (POINT{50, 60}));
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(plus.ptPoints[i], (POINT{10, 20})) << i;
    // The palette and colours start after the four points the count named.
    EXPECT_EQ(plus.anBlockPalette[0], 1);
    EXPECT_EQ(plus.crPalette[0], 0xFF0000u);
}

TEST_F(PlusTextTest, RepairClosesTheLastBlockFromItsOwnStart)
{
    // One closed block of six points, then four points of a second block.
    const QByteArray data = Points({{100, 100}, {200, 100}, {200, 200}, {100, 100}, {100, 100}, {100, 100},
                                    {500, 500}, {600, 500}, {600, 600}, {700, 700}})
        + kPalette + kColours;
    m_messages.answer = IDYES;
    // Ten points are cut to 9, then three are added, giving 12. The triple at points 3 to 5 ends
    // the first block, so the second starts at point 6, {500, 500}, and that is the point
    // repeated, not point 0.
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, "two", 10, data));
    const PlusObject& plus = Plus(0);
    ASSERT_EQ(plus.nPoints, 12);
    for (int i = 9; i < 12; ++i)
        EXPECT_EQ(plus.ptPoints[i], (POINT{500, 500})) << i;
}

TEST_F(PlusTextTest, CompleteOrTripleEndedListsAreTakenWithoutAQuestion)
{
    // Six points whose last three differ: divisible by 3, so left alone.
    const QByteArray six = Points({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}) + kPalette + kColours;
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, "six", 6, six));
    EXPECT_EQ(Plus(0).nPoints, 6);
    EXPECT_EQ(Plus(0).ptPoints[5], (POINT{6, 6}));

    // Seven points cut to six that already end with a triple.
    const QByteArray seven = Points({{1, 1}, {2, 2}, {3, 3}, {9, 9}, {9, 9}, {9, 9}, {4, 4}}) + kPalette + kColours;
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, "seven", 7, seven));
    // The second record, since "six" is still at index 0. The cut takes away {4, 4}; the triple of
    // {9, 9} then ends the list and nothing is added.
    EXPECT_EQ(Plus(1).nPoints, 6);
    EXPECT_TRUE(m_messages.messages.empty());
}

TEST_F(PlusTextTest, ShortAndMalformedDigitsReadAsZeroOrRandomColours)
{
    struct Case {
        const char* what;
        int count;
        QByteArray data;
        std::vector<POINT> points;   // expected first points
        std::vector<int> palette;    // expected first entries; empty: all 0 with random colours
        // True means that all seven colours must be random, false that none may be. A colour text
        // one digit short is given up as a whole.
        bool randomColours;
    };
    // Coordinates are three characters wide, so "-01 05+2a9xy777888" splits into "-01", " 05",
    // "+2a", "9xy", "777" and "888": -1, raised to 0, then 5, 2, 9, 777 and 888. In the palette
    // one character is one entry, so "x-3" gives 0, 0, 3 and no minus three, and the digits 8 and
    // 9 give 0.
    const Case cases[] = {
        {"text ends inside the points", 3, "100200300", {{100, 200}, {300, 0}, {0, 0}}, {}, true},
        {"palette but no colours", 3, Points({{1, 2}, {3, 4}, {5, 6}}) + kPalette, {{1, 2}}, {1, 2, 3, 4}, true},
        {"colours shorter than 63", 3, Points({{1, 2}, {3, 4}, {5, 6}}) + kPalette + kColours.left(62), {{1, 2}},
         {1, 2, 3}, true},
        {"minus one and blanks", 3, "-01 05+2a9xy777888" + kPalette + kColours, {{0, 5}, {2, 9}, {777, 888}},
         {1, 2}, false},
        {"non-digit palette", 3, Points({{1, 1}, {2, 2}, {3, 3}}) + "x-3" + kPalette.mid(3) + kColours, {{1, 1}},
         {0, 0, 3, 4}, false},
        {"palette digits 8 and 9", 3, Points({{1, 1}, {2, 2}, {3, 3}}) + "890" + kPalette.mid(3) + kColours,
         {{1, 1}}, {0, 0, 0, 4}, false},
    };
    for (const Case& c : cases) {
        // Emptying the library puts each case's record at index 0, where Plus(0) looks.
        theApp.m_docHeader.nPlusObjectCount = 0;
        ASSERT_TRUE(AddPlusObjectFromText(nullptr, "case", c.count, c.data)) << c.what;
        const PlusObject& plus = Plus(0);
        EXPECT_EQ(plus.nPoints, c.count) << c.what;
        for (size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(plus.ptPoints[i], c.points[i]) << c.what << " point " << i;
        if (c.palette.empty()) {
            for (int k = 0; k < 30; ++k)
                EXPECT_EQ(plus.anBlockPalette[k], 0) << c.what;
        }
        for (size_t k = 0; k < c.palette.size(); ++k)
            EXPECT_EQ(plus.anBlockPalette[k], c.palette[k]) << c.what << " palette " << k;
        for (COLORREF col : plus.crPalette)
            EXPECT_EQ(IsLightRandom(col), c.randomColours) << c.what << std::hex << " " << col;
    }
    EXPECT_TRUE(m_messages.messages.empty());
}

TEST_F(PlusTextTest, ColourNumbersKeepTheirLowEightBits)
{
    // 300 & 0xFF = 44; -01 & 0xFF = 255.
    const QByteArray colours = "300-01001" + kColours.mid(9);
    // With a count of 0 the data begins with the palette. The nine new digits replace the first
    // colour, which mid(9) dropped, so the length stays 63.
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, "c", 0, kPalette + colours));
    EXPECT_EQ(Plus(0).crPalette[0], (44u << 16) | (255u << 8) | 1u);
}

TEST_F(PlusTextTest, CountsThatCannotBeStoredAreRefused)
{
    const QByteArray data = Points({{1, 1}, {2, 2}, {3, 3}}) + kPalette + kColours;
    // 241 is one past the capacity and 999 the largest three-digit count. 1 and 2 hold no whole
    // group of three, and are refused without the yes/no question that four points get.
    for (int count : {241, 999, -1, -99, 1, 2}) {
        m_messages.messages.clear();
        EXPECT_FALSE(AddPlusObjectFromText(nullptr, "bad", count, data)) << count;
        EXPECT_EQ(PlusCount(), 0) << count;
        ASSERT_EQ(m_messages.Count(), 1) << count;
        EXPECT_EQ(m_messages.messages[0].id, 30071);
        EXPECT_EQ(m_messages.messages[0].detail, "bad\n");
    }
    // Through a file, "-01" reads minus one.
    const QString path = WriteFile("negative.plus", "PLUS-01" + data);
    EXPECT_FALSE(ImportPlusFile(nullptr, path, "negative"));
    EXPECT_EQ(PlusCount(), 0);

    // 240 points is the most a record holds, and is taken.
    QByteArray full;
    for (int i = 0; i < 240; ++i)
        full += "500500";
    EXPECT_TRUE(AddPlusObjectFromText(nullptr, "full", 240, full + kPalette + kColours));
    EXPECT_EQ(Plus(0).nPoints, 240);
}

TEST_F(PlusTextTest, FullLibraryRefusesAnotherPlusObject)
{
    theApp.m_docHeader.nPlusObjectCount = MAX_PLUS_OBJECTS;
    // A count of 0 with valid palette and colours is taken elsewhere, so the full library is the
    // one ground for refusal here.
    EXPECT_FALSE(AddPlusObjectFromText(nullptr, "extra", 0, kPalette + kColours));
    EXPECT_EQ(PlusCount(), MAX_PLUS_OBJECTS);
    EXPECT_TRUE(m_messages.Has(30104));
}

TEST_F(PlusTextTest, LongNamesAreCutToWholeCharactersWithinTwentyBytes)
{
    const QString eleven = QStringLiteral("あいうえおかきくけこさ");  // 22 bytes
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, eleven, 0, kPalette + kColours));
    EXPECT_EQ(QByteArray(Plus(0).szName), Sjis::FromUnicode(eleven.left(10)));

    const QString straddling = "a" + eleven.left(10); // the tenth character would span bytes 20-21
    ASSERT_TRUE(AddPlusObjectFromText(nullptr, straddling, 0, kPalette + kColours));
    EXPECT_EQ(QByteArray(Plus(1).szName), Sjis::FromUnicode("a" + eleven.left(9)));
    // 1 + 9 * 2 = 19. A plain cut at 20 bytes would keep the first half of the tenth character.
    EXPECT_EQ(std::strlen(Plus(1).szName), 19u);
}

TEST_F(PlusTextTest, FileReaderRefusals)
{
    EXPECT_FALSE(ImportPlusFile(nullptr, TempPath("missing.plus"), "missing"));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30026);
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);

    // All but the case of the mark is valid, so the refusal shows that "plus" is not taken for
    // "PLUS".
    const QString lower = WriteFile("lower.plus", "plus000" + kPalette + kColours);
    EXPECT_FALSE(ImportPlusFile(nullptr, lower, "lower"));
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.messages[1].id, 30071);
    EXPECT_EQ(m_messages.messages[1].detail, "lower\n");
    EXPECT_EQ(PlusCount(), 0);
}

TEST_F(PlusTextTest, FileTextEndsAtTheFirstZeroByte)
{
    QByteArray bytes = "PLUS003" + Points({{1, 1}, {2, 2}, {3, 3}});
    // Appended as a char, which adds one byte; the string literal "\0" would count as empty and
    // add nothing.
    bytes += '\0';
    bytes += kPalette + kColours;
    ASSERT_TRUE(ImportPlusFile(nullptr, WriteFile("zero.plus", bytes), "zero"));
    EXPECT_EQ(Plus(0).nPoints, 3);
    EXPECT_EQ(Plus(0).anBlockPalette[0], 0); // the palette lay beyond the zero byte
    EXPECT_TRUE(IsLightRandom(Plus(0).crPalette[0]));
}

TEST_F(PlusTextTest, OversizedFileIsReadOnlyAsFarAsTheFormatReaches)
{
    QByteArray bytes = "PLUS003" + Points({{7, 8}, {9, 10}, {11, 12}}) + kPalette + kColours;
    // The record ends after 7 + 18 + 30 + 63 = 118 bytes. The three megabytes of '5' behind it
    // must not reach a point or a colour.
    bytes += QByteArray(3 * 1024 * 1024, '5');
    ASSERT_TRUE(ImportPlusFile(nullptr, WriteFile("big.plus", bytes), "big"));
    EXPECT_EQ(Plus(0).ptPoints[2], (POINT{11, 12}));
    EXPECT_EQ(Plus(0).crPalette[0], 0xFF0000u);
}

TEST_F(PlusTextTest, ExportThenImportGivesTheSameRecord)
{
    PlusObject plus{};
    std::strcpy(plus.szName, "original");
    plus.nPoints = 6;
    // 1200 and -40 lie outside what three digits can hold here and come back as 999 and 0.
    const POINT pts[6] = {{0, 0}, {1200, 5}, {-40, 999}, {0, 0}, {0, 0}, {0, 0}};
    std::copy(std::begin(pts), std::end(pts), plus.ptPoints);
    for (int k = 0; k < 30; ++k)
        plus.anBlockPalette[k] = k % 8;
    plus.anBlockPalette[3] = 12;
    plus.anBlockPalette[4] = -1;
    // The three channels of each colour differ, so a swap of bytes would show.
    for (int j = 0; j < 7; ++j)
        plus.crPalette[j] = RGB(10 * j, 20 * j + 1, 255 - j);

    const QString path = TempPath("copy.plus");
    FILE* fp = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(fp, nullptr);
    ASSERT_TRUE(WritePlusObject(fp, plus));
    std::fclose(fp);
    // 100 is 4 for the mark, 3 for the count, 30 for the palette and 63 for the colours; a point
    // takes 6. The size also shows that 1200, -40, 12 and -1 did not widen their fields.
    EXPECT_EQ(QFileInfo(path).size(), 100 + 6 * 6);

    ASSERT_TRUE(ImportPlusFile(nullptr, path, "copy"));
    const PlusObject& back = Plus(0);
    EXPECT_STREQ(back.szName, "copy");
    EXPECT_EQ(back.nPoints, 6);
    EXPECT_EQ(back.ptPoints[1], (POINT{999, 5}));
    EXPECT_EQ(back.ptPoints[2], (POINT{0, 999}));
    for (int k = 0; k < 30; ++k) {
        const int expected = k == 3 || k == 4 ? 0 : k % 8;
        EXPECT_EQ(back.anBlockPalette[k], expected) << k;
    }
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(back.crPalette[j], plus.crPalette[j]) << j;
    EXPECT_TRUE(m_messages.messages.empty());
}
