// Storing an object's look as the default for new objects: the settings sections "NODE",
// "ARC" and "TEXT" that object creation reads. The commands change neither the document
// nor the undo lists.
#pragma once

#include "document/DocTables.h"

#include <QString>

#include <vector>

class QWidget;

// One setting to write: colours as "%ld" (-1 for none), other numbers as decimals, the
// font name in Unicode.
struct DefaultSetting {
    QString strSection;
    QString strKey;
    QString strValue;
    bool operator==(const DefaultSetting&) const = default;
};

// The settings the look of a node (section "NODE") or arc ("ARC") gives, in the order
// they are written: fill, shadow and line (a fill or line colour of -1 is left out, so
// the stored one stays), the two arc ends, then its font in "TEXT".
std::vector<DefaultSetting> ObjectDefaultSettings(const ObjectRecord& o);

// The settings of a separated text rectangle, all in "TEXT", in the order they are written.
std::vector<DefaultSetting> TextDefaultSettings(const ObjectRecord& o);

// Writes the settings through the profile, in their order; false when one could not be
// written.
bool WriteDefaultSettings(const std::vector<DefaultSetting>& settings);

// The commands: nothing without a main selection; otherwise the question (30004 for an
// object's look, 30005 for a text rectangle's), on Yes the settings, then 30006 (30018
// with the settings file when they could not be written).
void StoreObjectDefaults(const CDocTables& doc, QWidget* pOwner);
void StoreTextDefaults(const CDocTables& doc, QWidget* pOwner);
