/*
 * Checks how font names stored in a document become faces that can be drawn. The first two tests
 * call the resolver directly and compare its answers with the Japanese families in Qt's font
 * database, so their outcome depends on the fonts installed. The last puts a stored name into an
 * object's record and follows it through the view's font building and text measuring.
 */
#include "ViewFixture.h"

#include "platform/FontNames.h"
#include "shapes/ObjectText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

TEST(FontNames, StoredJapaneseFaceNamesResolveToInstalledJapaneseFaces)
{
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    // The last name matches no real face: an unknown name must still yield an installed Japanese
    // family, not come back unchanged or empty.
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

TEST(FontNames, SystemFacesGoToTheIpaFacesOfTheSameWidths)
{
    // The set-up installs the IPA and Noto CJK fonts; every stored name lands on one.
    struct Case {
        const char16_t* stored;
        const char* expected; // when installed
    };
    // A null face leaves only the IPA or Noto prefix check below. The lower-case "ms pgothic"
    // shows that letter case must not affect the match.
    const Case cases[] = {
        {u"ＭＳ ゴシック", "IPAGothic"},  {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"MS UI Gothic", "IPAPGothic"},
        {u"ＭＳ 明朝", "IPAMincho"},      {u"ＭＳ Ｐ明朝", "IPAPMincho"},     {u"ms pgothic", "IPAPGothic"},
        {u"Meiryo UI", nullptr},          {u"メイリオ", nullptr},              {u"HG創英角ﾎﾟｯﾌﾟ体", nullptr},
    };
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        const QString family = FontNames::ResolveFamily(stored);
        SCOPED_TRACE(qPrintable(stored + QStringLiteral(" -> ") + family));
        EXPECT_TRUE(family.startsWith(QStringLiteral("IPA")) || family.startsWith(QStringLiteral("Noto")));
        // The exact face is demanded only where it is installed; without IPAGothic, for instance,
        // a Noto face passes for the first case.
        if (c.expected && installed.contains(QString::fromLatin1(c.expected))) {
            EXPECT_EQ(family, QString::fromLatin1(c.expected));
        }
    }
    // Proportional: the P face draws "i" narrower than "W"; the fixed one does not.
    const QFontMetrics proportional(QFont(FontNames::ResolveFamily(QStringLiteral("ＭＳ Ｐゴシック")), 20));
    const QFontMetrics fixed(QFont(FontNames::ResolveFamily(QStringLiteral("ＭＳ ゴシック")), 20));
    EXPECT_LT(proportional.horizontalAdvance(QLatin1Char('i')), proportional.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(fixed.horizontalAdvance(QLatin1Char('i')), fixed.horizontalAdvance(QLatin1Char('W')));
}

TEST_F(ViewFixture, ObjectFontDrawsWithTheResolvedFaceAndKeepsTheStoredName)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 50, 20);
    const QByteArray stored = Sjis::FromUnicode(QStringLiteral("ＭＳ ゴシック"));
    Sjis::CopyToField(Rec(i).szFontName, sizeof Rec(i).szFontName, stored);
    Rec(i).nFontSize = 12;
    SetText(i, QStringLiteral("文字"));
    // Declared before the painter so that it outlives it; no pixel is checked, so it stays
    // unfilled.
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter p(&image);
    const QFont font = ObjectTextFont(&p, i);
    // QFontInfo reports the face Qt really matched, whereas the QFont would only repeat the family
    // asked for.
    EXPECT_EQ(QFontInfo(font).family(), FontNames::ResolveFamily(QStringLiteral("ＭＳ ゴシック")));
    EXPECT_EQ(font.pixelSize(), 16); // 12 points at 96 dpi
    // Measuring comes before the comparison, so the stored bytes are shown to survive both calls.
    MeasureObjectText(&p, i);
    EXPECT_EQ(QByteArray(Rec(i).szFontName), stored);

    m_view->SetZoom(2.0f);
    // The painter has no scale of its own, so the zoom must come from the view: 12 × 2 = 24
    // points, and 24 × 96 / 72 = 32 pixels.
    EXPECT_EQ(ObjectTextFont(&p, i).pixelSize(), 32); // 24 points
}
