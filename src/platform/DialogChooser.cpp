/*
 * Answers each request for a colour, font, gradation or texture through a replaceable function,
 * and runs a dialog when that function is empty. Two function-local statics hold the state: the
 * chooser, which is replaced whole, and the defaults, where only the gradation and texture
 * functions are set and read. Colour and font fall back to Qt's own dialogs instead.
 */
#include "platform/DialogChooser.h"

#include <QColorDialog>
#include <QFontDialog>

namespace {

DialogChooser& Chooser()
{
    static DialogChooser chooser;
    return chooser;
}

DialogChooser& Defaults()
{
    static DialogChooser defaults;
    return defaults;
}

} // namespace

void SetDialogChooser(DialogChooser chooser)
{
    Chooser() = std::move(chooser);
}

const DialogChooser& GetDialogChooser()
{
    return Chooser();
}

void SetDefaultDialogs(std::function<bool(QWidget*, GradationChoice&)> fnGradation,
                       std::function<bool(QWidget*, TextureChoice&)> fnTexture)
{
    // Kept apart from the chooser, so replacing or emptying the chooser leaves these two in place.
    Defaults().fnGradation = std::move(fnGradation);
    Defaults().fnTexture = std::move(fnTexture);
}

bool ChooseColorDialog(QWidget* pOwner, COLORREF& cr)
{
    if (Chooser().fnColor)
        return Chooser().fnColor(pOwner, cr);
    // The colour dialog with editable custom colours; COLORREF keeps red in its low byte.
    const QColor initial = cr == 0xFFFFFFFFu ? QColor(Qt::white) : QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
    // Cancelling gives an invalid colour, and cr then keeps its value, even 0xFFFFFFFF, which was
    // shown as white.
    const QColor chosen = QColorDialog::getColor(initial, pOwner);
    if (!chosen.isValid())
        return false;
    cr = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

bool ChooseFontDialog(QWidget* pOwner, QFont& font)
{
    if (Chooser().fnFont)
        return Chooser().fnFont(pOwner, font);
    // getFont returns a font even on cancel, so only ok tells whether to write it back.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, pOwner);
    if (ok)
        font = chosen;
    return ok;
}

bool ChooseGradationDialog(QWidget* pOwner, GradationChoice& choice)
{
    if (Chooser().fnGradation)
        return Chooser().fnGradation(pOwner, choice);
    // Until the pane installs its dialog there is nothing to choose with: as cancelled.
    return Defaults().fnGradation && Defaults().fnGradation(pOwner, choice);
}

bool ChooseTextureDialog(QWidget* pOwner, TextureChoice& choice)
{
    if (Chooser().fnTexture)
        return Chooser().fnTexture(pOwner, choice);
    return Defaults().fnTexture && Defaults().fnTexture(pOwner, choice);
}
