// The application's settings: an INI file under organisation "Varnhold", application
// "Tessaline". Sections and keys keep the names earlier versions of the editor wrote,
// so their settings still apply; colours are stored as decimal strings (-1 for none).
//
// TESSALINE_CONFIG_DIR redirects the folder of the file, so tests never touch the
// user's own settings.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

class QSettings;

namespace Profile {

int GetInt(const QString& section, const QString& key, int defaultValue);
// The stored number when it lies in lo .. hi; otherwise, as for a missing or unreadable
// one, the default. A settings file can be damaged or edited by hand, and a number the
// editor never writes is no wish to keep.
int GetIntIn(const QString& section, const QString& key, int defaultValue, int lo, int hi);
QString GetString(const QString& section, const QString& key, const QString& defaultValue = {});
// A colour stored as a decimal string ("-1" for none), read the way earlier versions
// read it: the leading number of the text, 0 when there is none.
uint32_t GetColor(const QString& section, const QString& key, uint32_t defaultValue);
bool WriteInt(const QString& section, const QString& key, int value);
bool WriteString(const QString& section, const QString& key, const QString& value);
bool Contains(const QString& section, const QString& key);
void RemoveSection(const QString& section);

// Path of the settings file in use (for diagnostics and tests).
QString FilePath();

// Writes pending changes to disk.
void Sync();

// Drops the cached settings object, so that a changed TESSALINE_CONFIG_DIR takes effect.
void Reset();

} // namespace Profile
