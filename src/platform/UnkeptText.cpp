/*
 * Asks before characters are lost to Shift-JIS: the list from Sjis::UnkeptCharacters decides
 * whether a box appears at all, and also supplies the detail line shown in it.
 */
#include "platform/UnkeptText.h"

#include "platform/MessageBox.h"
#include "platform/Sjis.h"

#include <QStringList>

namespace {

// A text of many such characters still gives a box that fits the screen.
constexpr int kNamedCharacters = 20;

} // namespace

QString UnkeptCharactersDetail(const QStringList& characters)
{
    QString detail;
    for (const QString& c : characters.mid(0, kNamedCharacters))
        detail += QString::fromUtf8("「") + c + QString::fromUtf8("」");
    // With 23 characters, 20 are named and the suffix counts the other 3; at exactly 20 there is
    // no suffix.
    if (characters.size() > kNamedCharacters)
        detail += QString::fromUtf8(" ほか%1文字").arg(characters.size() - kNamedCharacters);
    return detail + QLatin1Char('\n');
}

bool ConfirmUnkeptCharacters(QWidget* pOwner, const QString& text, int nID)
{
    const QStringList unkept = Sjis::UnkeptCharacters(text);
    if (unkept.isEmpty())
        return true;
    return ShowMessage(nID, pOwner, UnkeptCharactersDetail(unkept), MB_YESNO | MB_ICONWARNING) == IDYES;
}
