// A colour button as the editor's dialogs use it: it shows its colour and, when clicked,
// drops down a palette of a given number of columns, with an optional automatic button
// (the colour -1) and "その他..." for the full colour dialog (through the dialog chooser,
// so that tests answer in its place). Shared by the image-processing and node dialogs.
#pragma once

#include "platform/WinTypes.h"

#include <QToolButton>
#include <vector>

class QMenu;

class ColorPickButton : public QToolButton {
    Q_OBJECT
public:
    explicit ColorPickButton(QWidget* parent = nullptr);

    COLORREF GetColor() const { return m_color; }
    // Shows the colour; emits nothing.
    void SetColor(COLORREF color);

    // The automatic button of the palette, choosing -1, labelled with the text; an empty
    // text removes it.
    void EnableAutomaticButton(const QString& text);
    bool HasAutomaticButton() const { return !m_autoText.isEmpty(); }
    void SetColumnsNumber(int nColumns);
    int ColumnsNumber() const { return m_nColumns; }

    // The palette's colours, row by row.
    static const std::vector<COLORREF>& PaletteColors();

    // What the palette's buttons do (also reached by tests without opening it): each sets
    // the colour and emits colorChosen when the user confirmed a colour.
    void ChoosePaletteColor(int nIndex);
    void ChooseAutomatic();
    // "その他...": the full colour dialog starting at the current colour.
    void ChooseOther();

signals:
    void colorChosen(COLORREF color);

private:
    void ShowPalette();
    void Choose(COLORREF color);
    QMenu* BuildPalette();

    COLORREF m_color = 0;
    QString m_autoText;
    int m_nColumns = 5;
};
