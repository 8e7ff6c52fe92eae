// The dialogs a property row opens to pick a value: the full colour dialog, the font
// dialog, the gradation dialog and the texture dialog. Every row asks through the one
// chooser, so that tests answer in place of a modal window; a chooser function left
// empty runs the editor's own dialog.
#pragma once

#include "platform/WinTypes.h"

#include <QFont>
#include <QString>

#include <array>
#include <functional>

class QWidget;

// One gradation being edited: its pattern number (-1 none chosen yet), its 17 stops and
// its turn switch, with the folder of the saved gradations.
struct GradationChoice {
    QString strFolder;
    int nPattern = -1;
    std::array<COLORREF, 17> crGrade{};
    BOOL bShowRotate = FALSE;
    BOOL bRotate = FALSE;
};

// One texture being chosen: the current code (101..900) in, the chosen one out, and the
// dialog's second check box; the target fill the dialog previews on.
struct TextureChoice {
    int nCode = 0;
    int bCheck = 0;
    BOOL bShowCheck = FALSE;
    int nTarget = -1;
    int nEdge = -1;
};

struct DialogChooser {
    // Each returns TRUE when the user confirmed, with the choice written back.
    std::function<bool(QWidget* pOwner, COLORREF& cr)> fnColor;
    std::function<bool(QWidget* pOwner, QFont& font)> fnFont;
    std::function<bool(QWidget* pOwner, GradationChoice& choice)> fnGradation;
    std::function<bool(QWidget* pOwner, TextureChoice& choice)> fnTexture;
};

// Replaces the chooser (an empty one puts the editor's dialogs back).
void SetDialogChooser(DialogChooser chooser);
const DialogChooser& GetDialogChooser();

// The gradation and texture dialogs belong to the property pane; it installs them here
// as the editor's own, under any chooser a test sets.
void SetDefaultDialogs(std::function<bool(QWidget*, GradationChoice&)> fnGradation,
                       std::function<bool(QWidget*, TextureChoice&)> fnTexture);

bool ChooseColorDialog(QWidget* pOwner, COLORREF& cr);
bool ChooseFontDialog(QWidget* pOwner, QFont& font);
bool ChooseGradationDialog(QWidget* pOwner, GradationChoice& choice);
bool ChooseTextureDialog(QWidget* pOwner, TextureChoice& choice);
