// A colour button with a drop-down of colour swatches in columns, an automatic entry at
// the top (its colour given) and an "other colours" entry that opens the colour chooser.
// Used where a dialog offers a colour with a "none" choice, such as the node dialog's
// preview background.
#pragma once

#include "platform/WinTypes.h"

#include <QString>
#include <QToolButton>

class QMenu;

class ColorMenuButton : public QToolButton {
    Q_OBJECT
public:
    ColorMenuButton(const QString& text, int nColumns, QWidget* pParent = nullptr);

    // The automatic entry: its text and the colour it stands for (such as -1, none).
    void EnableAutomaticButton(const QString& text, COLORREF crAutomatic);
    void SetColor(COLORREF cr);
    COLORREF GetColor() const { return m_cr; }

    // What each entry does when chosen, for callers and tests without opening the menu.
    void ChooseColor(COLORREF cr);
    void ChooseOther();
    QMenu* Menu() const { return m_pMenu; }

signals:
    // The user chose a colour (not sent by SetColor).
    void colorChosen(COLORREF cr);

private:
    void BuildMenu(int nColumns);
    void ShowColor();

    COLORREF m_cr = 0;
    COLORREF m_crAutomatic = static_cast<COLORREF>(-1);
    QMenu* m_pMenu = nullptr;
    QAction* m_pAutomatic = nullptr;
};
