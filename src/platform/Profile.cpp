#include "platform/Profile.h"

#include <QDir>
#include <QSettings>

#include <cstdlib>
#include <optional>

namespace {

// Made on first use and never destroyed by the static destructors: when the process is
// ended from inside the event loop (the display went away), the editor stores its
// settings after statics made later than this one are gone. Reset() lets it go.
QSettings*& Instance()
{
    static QSettings* settings = nullptr;
    return settings;
}

QSettings& Settings()
{
    QSettings*& s = Instance();
    if (!s) {
        const QByteArray dir = qgetenv("TESSALINE_CONFIG_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(dir));
            s = new QSettings(QString::fromLocal8Bit(dir) + "/Tessaline.ini", QSettings::IniFormat);
        } else {
            s = new QSettings(QSettings::IniFormat, QSettings::UserScope, "Varnhold", "Tessaline");
        }
    }
    return *s;
}

QString KeyOf(const QString& section, const QString& key)
{
    return section + "/" + key;
}

// The stored number as written, or nothing when it is missing or not a number.
std::optional<qlonglong> StoredNumber(const QString& section, const QString& key)
{
    QVariant v = Settings().value(KeyOf(section, key));
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

} // namespace

namespace Profile {

int GetInt(const QString& section, const QString& key, int defaultValue)
{
    const std::optional<qlonglong> n = StoredNumber(section, key);
    if (!n)
        return defaultValue;
    // Colours above 0x7FFFFFFF may have been stored unsigned; keep their bit pattern.
    return static_cast<int>(static_cast<uint32_t>(*n));
}

int GetIntIn(const QString& section, const QString& key, int defaultValue, int lo, int hi)
{
    const std::optional<qlonglong> n = StoredNumber(section, key);
    if (!n || *n < lo || *n > hi)
        return defaultValue;
    return static_cast<int>(*n);
}

QString GetString(const QString& section, const QString& key, const QString& defaultValue)
{
    QVariant v = Settings().value(KeyOf(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

uint32_t GetColor(const QString& section, const QString& key, uint32_t defaultValue)
{
    const QVariant v = Settings().value(KeyOf(section, key));
    if (!v.isValid())
        return defaultValue;
    const QByteArray text = v.toString().toLatin1();
    return static_cast<uint32_t>(std::strtoll(text.constData(), nullptr, 10));
}

bool WriteInt(const QString& section, const QString& key, int value)
{
    Settings().setValue(KeyOf(section, key), QString::number(value));
    return Settings().status() == QSettings::NoError;
}

bool WriteString(const QString& section, const QString& key, const QString& value)
{
    Settings().setValue(KeyOf(section, key), value);
    return Settings().status() == QSettings::NoError;
}

bool Contains(const QString& section, const QString& key)
{
    return Settings().contains(KeyOf(section, key));
}

void RemoveSection(const QString& section)
{
    Settings().remove(section);
}

QString FilePath()
{
    return Settings().fileName();
}

void Sync()
{
    Settings().sync();
}

void Reset()
{
    QSettings*& s = Instance();
    delete s; // writes what is pending
    s = nullptr;
}

} // namespace Profile
