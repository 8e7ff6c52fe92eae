// The plus-object editor "オブジェクト・エディタ": the window around a CObjEditFigure. It
// lays out the controls, shows the counters, routes buttons, keys (table 359) and menus
// (362, 392) to the figure's commands, paints the canvas from the figure's back buffer and
// hands the mouse to the figure. The editing itself lives in CObjEditFigure.
//
// Building and controls: ObjEditDlgLayout.cpp; keys, menus and commands: ObjEditDlgCommands.cpp
// and ObjEditDlgMenus.cpp; button pictures and cursors: ObjEditDlgIcons.cpp.
#pragma once

#include "plus/ObjEditFigure.h"

#include <QCursor>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class ColorPickButton;
class FlowLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSpinBox;

// What the editor asks of the application above it; the application installs these.
struct ObjEditHooks {
    std::function<void(QWidget* pOwner, const QString& name)> fnShowManual; // "PlusManual"
    std::function<void()> fnHideManual;                                      // at opening
};

// How long the preview (1019) and the image check (773) show, in milliseconds.
constexpr int OBJEDIT_TIMED_DISPLAY_MS = 1500;

class CObjEditDlg : public QDialog, public CObjEditFigure {
    Q_OBJECT
public:
    explicit CObjEditDlg(QWidget* pParent = nullptr);
    ~CObjEditDlg() override;

    static ObjEditHooks& Hooks();

    // Prepares the controls, the back buffer, the settings and the selection; FALSE (the
    // dialog rejected, 30001 said) when the back buffer cannot be made.
    BOOL OnInitDialog();
    QWidget* GetDlgItem(int nID) const;

    // Runs one command of a button, key or menu entry; FALSE when no one knows nID.
    BOOL OnCommand(int nID);
    // Key table 359: the command of a key with its modifiers, 0 for none.
    static int TranslateAccelerator(int nKey, Qt::KeyboardModifiers modifiers);

    void OnOK();
    void OnCancel();
    void OnUndo() { UndoRedo(TRUE); }
    void OnRedo() { UndoRedo(FALSE); }
    // The 1.5-second displays: the filled figure alone, the background alone. Input is
    // ignored until they end.
    void OnPreview();
    void OnImageCheck();
    BOOL IsTimedDisplayOn() const { return m_timedDisplay.isActive(); }
    // Ends a running preview or image check now (its timer's work).
    void EndTimedDisplay();

    // Menu 362's popups (0 "View", 1 "Block") and button menu 392, entries greyed and
    // checked for the current state; each action's data is its command id.
    std::unique_ptr<QMenu> BuildContextMenu(int nPopup);
    std::unique_ptr<QMenu> BuildBlockMenu();
    // Shows a menu at a global point and gives the chosen command id, 0 for none. Tests
    // replace it, so that no menu waits for a user.
    std::function<int(QMenu& menu, const QPoint& ptGlobal)> m_fnRunMenu;

    // Refresh hooks of the figure.
    void UpdatePointCount() override;
    void UpdateSelectionInfo() override;
    void UpdateUndoButtons() override;
    void RedrawCanvas() override;
    void SetCanvasCursor(int nCursorId) override;
    void SetCursorPos(const QPoint& ptClient) override;
    void ShowContextMenu(int nPopup, const QPoint& ptClient) override;
    void TakeCanvasFocus() override;

    // The canvas widget's paint: the back buffer, then the drag feedback; the painter is
    // in dialog client coordinates.
    void PaintCanvasArea(QPainter& dc);

    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    BOOL m_bPainted = FALSE;
    QCursor m_hTrimCursor;
    QSpinBox* m_spinLineWidth = nullptr;
    QSpinBox* m_spinPointSize = nullptr;
    ColorPickButton* m_btnLineColor = nullptr;
    ColorPickButton* m_btnPalette[7] = {};
    QRadioButton* m_btnExpand[3] = {};

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    // Building (ObjEditDlgLayout.cpp).
    void BuildControls();
    FlowLayout* BuildTopRow(QWidget* pRows);
    FlowLayout* BuildEditRow(QWidget* pRows);
    // Places the rows of controls and the canvas below them in the window.
    void LayOutControls();
    QWidget* AddImageButton(QWidget* pParent, int nID, const QString& tip, const QString& text = {});
    void Register(int nID, QWidget* pWidget);
    void InstallKeyFilter();
    void ReadSettings();
    void ShowColors();
    void FollowCanvasGeometry();
    void OnExpandMode(int nMode);
    void OnLineWidth(int nValue);
    void OnPointSize(int nValue);
    void OnLineColor(COLORREF cr);
    // Keys and input (ObjEditDlgCommands.cpp).
    bool HandleKey(QObject* watched, QKeyEvent* event);
    bool IsInputEvent(const QEvent* event) const;
    void StartTimedDisplay();
    void ShowMenuAt(QMenu& menu, const QPoint& ptGlobal);

    std::map<int, QWidget*> m_controls;
    QScrollArea* m_pControlRows = nullptr;
    QWidget* m_pCanvas = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QTimer m_timedDisplay;
    int m_nPreviewSavedBlock = -1;
    bool m_bInitialised = false;
    bool m_bClosing = false;
};
