// Small text conversions of the settings dialogs and the status bar.
#pragma once

#include <QString>

// "1234" -> "1,234", "1234567" -> "1,234,567"; other lengths unchanged.
QString FormatThousands(const QString& strDigits);

// An 8-character text of "0" and "1", most significant bit first, and back.
int BinaryTextToInt(const char* sz);
void IntToBinaryText(int n, char sz[9]);
