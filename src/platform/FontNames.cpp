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

    // fontconfig's own aliases already send the usual Japanese face names to installed
    // ones; an unknown name ends at the default Japanese face. Only an unknown Mincho
    // name is sent to the serif face instead.
    QString family = MatchFamily(storedName);
    if (LooksSerif(storedName) && family == MatchFamily(QStringLiteral("sans-serif")))
        family = MatchFamily(QStringLiteral("serif"));
    if (family.isEmpty())
        family = storedName;
    cache.insert(storedName, family);
    return family;
}
