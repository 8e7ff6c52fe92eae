// Font names as documents store them ("Meiryo UI", "ＭＳ ゴシック", "ＭＳ 明朝", ...) are
// the names of the platform the documents were made on. The records keep them as they
// are; only drawing asks fontconfig, with the Japanese language, which installed family
// stands in for a name (IPA or Noto CJK fonts for the usual Japanese faces).
#pragma once

#include <QString>

namespace FontNames {

// The installed family to draw with for a stored face name: the IPA face of the same
// widths for the usual system faces ("ＭＳ Ｐゴシック" -> IPAPGothic), else fontconfig's
// best match with the Japanese language (an installed face keeps its name; an unknown
// Mincho name goes to the Japanese serif face). The answer is remembered per name.
QString ResolveFamily(const QString& storedName);

} // namespace FontNames
