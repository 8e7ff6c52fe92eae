// A text box whose paste takes clipboard data only when it offers a format. When the
// program that copied has gone and no clipboard manager kept its data, the clipboard
// gives data of no format at all, and the toolkit's own paste (Qt 6.4) reads the first of
// its formats without looking and ends the editor; here such a paste adds nothing.
#pragma once

#include <QMimeData>

template <class TextBox>
class PasteGuard : public TextBox {
public:
    using TextBox::TextBox;

protected:
    bool canInsertFromMimeData(const QMimeData* pSource) const override
    {
        return Offers(pSource) && TextBox::canInsertFromMimeData(pSource);
    }
    void insertFromMimeData(const QMimeData* pSource) override
    {
        if (Offers(pSource))
            TextBox::insertFromMimeData(pSource);
    }

private:
    static bool Offers(const QMimeData* pSource) { return pSource && !pSource->formats().isEmpty(); }
};
