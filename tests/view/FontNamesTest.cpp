#include "ViewFixture.h"

#include "platform/FontNames.h"
#include "view/ObjectText.h"

#include <QFontDatabase>
#include <QFontInfo>

TEST(FontNames, StoredJapaneseFaceNamesResolveToInstalledJapaneseFaces)
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& stored : {QStringLiteral("Meiryo UI"), QStringLiteral("ＭＳ ゴシック"),
                                  QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("ＭＳ 明朝"),
                                  QStringLiteral("No Such Face")}) {
        const QString family = FontNames::ResolveFamily(stored);
        EXPECT_TRUE(installed.contains(family)) << qPrintable(stored) << " -> " << qPrintable(family);
        EXPECT_EQ(FontNames::ResolveFamily(stored), family); // remembered
    }
    // A Mincho name keeps to a Mincho (serif) face, a Gothic name to a Gothic one.
    EXPECT_NE(FontNames::ResolveFamily(QStringLiteral("ＭＳ 明朝")),
              FontNames::ResolveFamily(QStringLiteral("ＭＳ ゴシック")));
}

TEST_F(ViewFixture, ObjectFontDrawsWithTheResolvedFaceAndKeepsTheStoredName)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 50, 20);
    const QByteArray stored = Sjis::FromUnicode(QStringLiteral("ＭＳ ゴシック"));
    Sjis::CopyToField(Rec(i).szFontName, sizeof Rec(i).szFontName, stored);
    Rec(i).nFontSize = 12;
    SetText(i, QStringLiteral("文字"));
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter p(&image);
    const QFont font = ObjectTextFont(&p, i);
    EXPECT_EQ(QFontInfo(font).family(), FontNames::ResolveFamily(QStringLiteral("ＭＳ ゴシック")));
    EXPECT_EQ(font.pixelSize(), 16); // 12 points at 96 dpi
    MeasureObjectText(&p, i);
    EXPECT_EQ(QByteArray(Rec(i).szFontName), stored);

    m_view->SetZoom(2.0f);
    EXPECT_EQ(ObjectTextFont(&p, i).pixelSize(), 32); // 24 points
}
