// The file name offered when a decorated text's picture is saved: the text's first 40
// bytes, whole characters only, with nothing in it that could name another folder.
#include "edit/DecoTextCommands.h"
#include "platform/Sjis.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

QString NameOf(const QByteArray& sjis)
{
    ObjectRecord o;
    std::memset(&o, 0, sizeof o);
    Sjis::CopyToField(o.szText, sizeof o.szText, sjis);
    return DecoTextImageName(o);
}

TEST(DecoTextNameTest, TextCutAndMadeSafe)
{
    const QString a(QChar(0x3042)); // あ, two bytes
    struct Case {
        QByteArray text;
        QString name;
    };
    const Case cases[] = {
        {"Logo", QStringLiteral("Logo")},
        {"two\r\nlines", QStringLiteral("two_lines")},
        {"../up/x", QStringLiteral(".._up_x")},
        {"tab\there\x7f", QStringLiteral("tab_here_")},
        {"only\rcr", QStringLiteral("only_cr")},
        {QByteArray(45, 'x'), QString(40, QLatin1Char('x'))},
        // 39 single bytes and a double-byte character that would end at byte 41.
        {QByteArray(39, 'y') + Sjis::FromUnicode(a), QString(39, QLatin1Char('y'))},
        {Sjis::FromUnicode(QString(25, QChar(0x3042))), QString(20, QChar(0x3042))},
        // A double-byte character whose second byte is "\" keeps it.
        {Sjis::FromUnicode(QStringLiteral("表示")), QStringLiteral("表示")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(c.text), c.name) << c.text.toStdString();
}

} // namespace
