// The visual styles the user can pick ("ApplicationLook", commands 205..219): each is a
// Qt widget style and the colours of the frame's bars (menu or ribbon, pane captions,
// status bar). Dialogs keep the ordinary light look whichever style is picked.
#pragma once

#include <QColor>
#include <QString>

struct VisualLook {
    int nID = 0;              // the command, as stored in "ApplicationLook"
    QString styleName;        // Qt widget style
    QColor chromeTop;         // bars: gradient from top ...
    QColor chromeBottom;      // ... to bottom
    QColor chromeBorder;
    QColor chromeText;
    QColor accent;            // highlight of selected items
    QColor workspace;         // the area behind the canvas
    bool bWindows7Look = false;
    bool bSmartDocking = false;
    bool bMenuEntry = false;  // has a labelled entry in the style menu
};

// The look of a style command. 211..214, like any other number without a look of its
// own, keep the Office 2007 colours last chosen (blue before any).
VisualLook VisualLookFor(int nID);

// The label of a style command in the style menu; empty for 211..214.
QString VisualLookLabel(int nID);

// A bar's style sheet background: a gradient from top to bottom.
QString VisualLookGradient(const QColor& top, const QColor& bottom);

// Forgets the last Office 2007 colours (back to blue).
void ResetOffice2007Style();
