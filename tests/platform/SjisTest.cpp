#include "platform/Sjis.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// "日本" in CP932, then "a", then "ー" (0x81 0x5B), a character whose trail byte is ASCII '['.
const QByteArray kMixed("\x93\xFA\x96\x7B" "a" "\x81\x5B", 7);
} // namespace

TEST(Sjis, RoundTripsJapaneseThroughUnicode)
{
    EXPECT_EQ(Sjis::ToUnicode(kMixed), QString::fromUtf8("日本aー"));
    EXPECT_EQ(Sjis::FromUnicode(QString::fromUtf8("日本aー")), kMixed);
    // Full-width forms in stored font names must survive the trip.
    const QString font = QString::fromUtf8("ＭＳ ゴシック");
    EXPECT_EQ(Sjis::ToUnicode(Sjis::FromUnicode(font)), font);
}

TEST(Sjis, UsesCodePage932NotPlainShiftJis)
{
    // The wave dash and the circled digits differ between CP932 and JIS Shift-JIS.
    EXPECT_EQ(Sjis::FromUnicode(QString::fromUtf8("～")), QByteArray("\x81\x60", 2));
    EXPECT_EQ(Sjis::FromUnicode(QString::fromUtf8("①")), QByteArray("\x87\x40", 2));
}

TEST(Sjis, StepsByCharacters)
{
    const char* s = kMixed.constData();
    EXPECT_EQ(Sjis::CharLength(s, 7, 0), 2);
    EXPECT_EQ(Sjis::CharLength(s, 7, 4), 1);
    EXPECT_EQ(Sjis::CharLength(s, 7, 5), 2);
    EXPECT_EQ(Sjis::CharCount(s, 7), 4);
    // A lone lead byte at the very end counts as one character.
    EXPECT_EQ(Sjis::CharCount("\x93", 1), 1);
}

TEST(Sjis, CutsWithoutSplittingDoubleByteCharacters)
{
    struct Case { int max; int expected; };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {6, 5}, {7, 7}, {50, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(Sjis::CutLength(kMixed.constData(), 7, c.max), c.expected) << "max " << c.max;
    EXPECT_EQ(Sjis::Cut(kMixed, 3), kMixed.left(2));
}

TEST(Sjis, CopyToFieldTerminatesAndZeroFills)
{
    char field[6];
    memset(field, 'x', sizeof field);
    Sjis::CopyToField(field, 6, kMixed); // room for 5 bytes: 日本a
    EXPECT_EQ(QByteArray(field), kMixed.left(5));
    memset(field, 'x', sizeof field);
    Sjis::CopyToField(field, 4, kMixed); // room for 3 bytes: only 日 fits whole
    EXPECT_EQ(QByteArray(field), kMixed.left(2));
    EXPECT_EQ(field[2], '\0');
    EXPECT_EQ(field[3], '\0');
}

TEST(Sjis, InvalidBytesDoNotStopConversion)
{
    const QString s = Sjis::ToUnicode(QByteArray("a\xFF" "b", 3));
    EXPECT_TRUE(s.startsWith('a'));
    EXPECT_TRUE(s.endsWith('b'));
}

TEST(Sjis, ACharacterBeyondTheBasicPlaneBecomesOneQuestionMark)
{
    EXPECT_EQ(Sjis::FromUnicode(QString::fromUtf8("a𠮷b😀")), QByteArray("a?b?"));
    EXPECT_EQ(Sjis::FromUnicode(QString::fromUtf8("日𠮷")), QByteArray("\x93\xFA?", 3));
    // A half of a pair alone is still one failed character.
    EXPECT_EQ(Sjis::FromUnicode(QString(QChar(0xD842)) + QLatin1Char('x')), QByteArray("?x"));
}

// A conversion ending in a cut character or an invalid byte leaves nothing behind for the
// next one, in either direction, from any thread.
TEST(Sjis, EachConversionStartsAfresh)
{
    const auto check = [] {
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(Sjis::ToUnicode(QByteArray("a\x93", 2)).isEmpty()); // a lead byte alone at the end
            EXPECT_EQ(Sjis::ToUnicode(kMixed), QString::fromUtf8("日本aー"));
            EXPECT_EQ(Sjis::FromUnicode(QString(QChar(0xD842))), QByteArray("?"));
            EXPECT_EQ(Sjis::FromUnicode(QString::fromUtf8("日本aー")), kMixed);
            EXPECT_EQ(Sjis::ToUnicode(QByteArray("\xFF" "b", 2)).back(), QLatin1Char('b'));
            EXPECT_EQ(Sjis::ToUnicode(kMixed), QString::fromUtf8("日本aー"));
        }
    };
    check();
    std::thread other(check);
    other.join();
    check();
}
