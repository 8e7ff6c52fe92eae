#include "platform/FontNames.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <fontconfig/fontconfig.h>

namespace {

// The family of fontconfig's best match for the family name with the Japanese language.
QString MatchFamily(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return {};
    const QByteArray utf8 = family.toUtf8();
    if (!utf8.isEmpty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    QString result;
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &status);
    if (match) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
            result = QString::fromUtf8(reinterpret_cast<const char*>(name));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

// The IPA faces were drawn to the widths of the usual Japanese system faces: a
// proportional face must stay proportional, or its lines grow and break elsewhere.
// fontconfig's own aliases send every one of these to the fixed-width Gothic.
QString MetricCounterpart(const QString& name)
{
    struct Pair {
        const char16_t* stored;
        const char* counterpart;
    };
    static const Pair pairs[] = {
        {u"ＭＳ ゴシック", "IPAGothic"},   {u"MS Gothic", "IPAGothic"},
        {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"MS PGothic", "IPAPGothic"},
        {u"MS UI Gothic", "IPAPGothic"},  {u"ＭＳ 明朝", "IPAMincho"},
        {u"MS Mincho", "IPAMincho"},      {u"ＭＳ Ｐ明朝", "IPAPMincho"},
        {u"MS PMincho", "IPAPMincho"},
    };
    for (const Pair& pair : pairs) {
        if (name.compare(QString::fromUtf16(pair.stored), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pair.counterpart);
    }
    return {};
}

bool LooksSerif(const QString& name)
{
    return name.contains(QStringLiteral("明朝")) || name.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive)
           || name.contains(QStringLiteral("Serif"), Qt::CaseInsensitive)
           || name.contains(QStringLiteral("Ming"), Qt::CaseInsensitive);
}

} // namespace

QString FontNames::ResolveFamily(const QString& storedName)
{
    static QMutex mutex;
    static QHash<QString, QString> cache;
    QMutexLocker lock(&mutex);
    const auto found = cache.constFind(storedName);
    if (found != cache.constEnd())
        return *found;

    // The MS Gothic and Mincho faces go to their IPA counterparts when those are
    // installed; otherwise fontconfig's own aliases send the usual Japanese face names to
    // installed ones and an unknown name ends at the default Japanese face. Only an
    // unknown Mincho name is sent to the serif face instead.
    QString family;
    const QString counterpart = MetricCounterpart(storedName);
    if (!counterpart.isEmpty() && MatchFamily(counterpart) == counterpart)
        family = counterpart; // installed
    else
        family = MatchFamily(storedName);
    if (LooksSerif(storedName) && family == MatchFamily(QStringLiteral("sans-serif")))
        family = MatchFamily(QStringLiteral("serif"));
    if (family.isEmpty())
        family = storedName;
    cache.insert(storedName, family);
    return family;
}
