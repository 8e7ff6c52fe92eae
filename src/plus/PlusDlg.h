// The plus-object library: the document's plus objects as a 10 x 10 grid of thumbnails.
// The user picks one to insert into the document, makes a new one or changes the chosen
// one in the plus-object editor, deletes one (not while an object uses it) or all that
// are unused, imports ".plus" files or built-in templates and exports one as a file.
//
// Library changes take no undo snapshot: each marks the document modified at once, and
// once the dialog closes after a change the canvas is drawn again.
#pragma once

#include "document/Records.h"
#include "platform/WinTypes.h"

#include <QDialog>
#include <QRect>
#include <functional>

class CBalloonTip;
class FlowLayout;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;

class CPlusDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPlusDlg(QWidget* pParent = nullptr);

    // The commands of the dialog's buttons (1 and 2 insert and close).
    enum : int {
        ID_NEW = 1004,
        ID_DELETE = 1005,
        ID_MODIFY = 1006,
        ID_IMPORT = 1007,
        ID_EXPORT = 1009,
        ID_DELETE_ALL = 1010,
    };

    // Runs the dialog; IDOK (insert m_nSelected) or IDCANCEL.
    int DoModal();

    // The chosen plus object (cell index), -1 none.
    int m_nSelected = -1;
    // The dialog's size when it opened: the least it can be made.
    int m_nMinTrackWidth = 0;
    int m_nMinTrackHeight = 0;
    // The grid area in client coordinates.
    QRect m_rcGrid;
    // TRUE once the library changed in this run.
    BOOL m_bChanged = FALSE;
    // The name of the plus object under the pointer.
    CBalloonTip* m_toolTip = nullptr;

    // Runs the plus-object editor on a copy of a record (New, Modify); IDOK takes it.
    // The editor's own dialog unless replaced (tests).
    std::function<int(QWidget*, PlusObject&)> m_fnRunEditor;
    // Shows the object of this id in the middle of the view as the only selection
    // (Delete of a plus object in use); nothing when unset.
    std::function<void(int nId)> m_fnSelectObjectById;

    // ---- State of the buttons and the count --------------------------------------------
    void EnableItemButtons(BOOL bEnable);
    void UpdateCountLabel();

    // ---- Grid geometry and painting -----------------------------------------------------
    RECT GetCellRect(int n) const;
    // The cell under a client point, -1 outside the grid.
    int CellFromPoint(const QPoint& pt) const;
    void DrawGrid(QPainter* pDC) const;
    void DrawCell(QPainter* pDC, int n, BOOL bUsed) const;
    // Left -1, Right +1, Up -10, Down +10, wrapping over the plus objects.
    void MoveSelection(int nDelta);

    // ---- Commands -----------------------------------------------------------------------
    // Runs a button or Import-menu command; FALSE for a command the dialog does not have.
    BOOL OnCommand(int nID);
    void OnNew();
    void OnModify();
    void OnDelete();
    void OnDeleteAll();
    void OnImport();
    void OnImportFromFile();
    void OnExport();
    // The Import button's menu, each action's data its command.
    QMenu* CreateImportMenu(QWidget* pParent);

    // The buttons, by their commands: 1 insert, 2 close, 1004 New, 1005 Delete,
    // 1006 Modify, 1007 Import, 1009 Export, 1010 Delete all.
    QPushButton* Button(int nID) const;
    QLabel* CountLabel() const { return m_pCount; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void done(int r) override;

private:
    // The row of buttons across the dialog's width (on further lines when it is narrower
    // than the row) and the grid below it.
    void LayOutButtons();
    void CreateControls();
    void OnInitDialog();
    // The count label, the grid and the document's modified flag after a change.
    void Refresh();
    // After templates were added: the last one selected, then Refresh.
    void AfterTemplateImport();
    // After plus objects were removed: the selection kept within the library, then Refresh.
    void AfterRemoval();
    // The arrow keys of accelerator table 358; TRUE when the key was one.
    bool HandleArrowKey(const QKeyEvent* pEvent);
    // Selects cell n when it holds a plus object; FALSE otherwise.
    BOOL SelectCell(int n);

    QPushButton* m_pOk = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pNew = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pModify = nullptr;
    QPushButton* m_pExport = nullptr;
    QPushButton* m_pImport = nullptr;
    QPushButton* m_pDeleteAll = nullptr;
    QLabel* m_pCount = nullptr;
    QWidget* m_pButtonRow = nullptr;
    FlowLayout* m_pButtonFlow = nullptr;
    int m_nGridLeftDU = 0; // the grid's left in pixels, kept on resizing
    int m_nGridGapDU = 0;  // and the room between the buttons and the grid
};

// The name the export proposes: the plus object's name + ".plus", a "/" becoming "_".
QString PlusExportFileName(const PlusObject& plus);
// The name an imported file gives its plus object: its file name before the last ".";
// empty when the file name has no ".".
QString PlusImportTitle(const QString& strPath);
