// The node property dialog: size, position and tilt of the view's main selection, and for
// an image node ("イメージのプロパティ") its picture: actual size, the picture's
// proportions, re-encoding at the node's size, reduction to 256 colours and trimming by
// a box dragged over a preview, each picture change with a one-step undo. A node without
// a picture gets only the upper part ("ノードのプロパティ").
//
// Every change goes into the node's record at once and the view is redrawn, the document
// marked modified and the status bar refreshed: there is no OK, only "戻る(&C)" and the
// close box. The view takes one undo snapshot before the dialog opens, so the document's
// undo takes back the whole run.
//
// Its methods live in files by area:
//   NodeDlg.cpp         controls, opening, size, position and tilt
//   NodeDlgImage.cpp    the picture's buttons and their one-step undo
//   NodeDlgPreview.cpp  the preview and the trimming box
#pragma once

#include "platform/WinTypes.h"

#include <QDialog>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class BuddySpinBox;
class CCorvinView;
class ColorPickButton;
class QRadioButton;

class CNodeDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog works on the view's document and redraws through the view.
    explicit CNodeDlg(CCorvinView* pView, QWidget* pParent = nullptr);
    ~CNodeDlg() override;

    // Fills the controls from node m_nIndex and gives the dialog its form (with or
    // without the picture part).
    void OnInitDialog();
    // The control with a dialog item number of the control table; null for another.
    QWidget* GetDlgItem(int nID) const { return m_controls.value(nID, nullptr); }

    // The picture's size, proportions and stream size shown, the size buttons enabled.
    void UpdateImageInfo();
    // A size box stepped: the node's width (bWidth) or height becomes the box's value.
    void ApplySpinSize(BOOL bWidth);
    // The angle box stepped from nPosition by nDelta: the selection turned to 360 less
    // the new number of degrees.
    void OnDeltaposAngle(int nPosition, int nDelta);
    // One pixel left, up, down or right.
    void OnMoveLeft();
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveRight();
    // The picture buttons.
    void OnActualSize();
    void OnSameAspect();
    void OnFitToNode();
    void OnReduceColors();
    void OnTrim();
    void OnUndoFitToNode();
    void OnUndoReduceColors();
    void OnUndoTrim();
    // The preview's background colour chosen (kept in the settings).
    void OnBackColor(COLORREF cr);
    // "戻る(&C)" and the close box: the dialog ends.
    void reject() override;
    // Enter does nothing: the dialog has no OK.
    void accept() override {}

    // ---- Members
    int m_nMinTrackWidth = 0;  // the opening size, the smallest the dialog may be; 0 none
    int m_nMinTrackHeight = 0;
    BOOL m_bDragging = FALSE;
    QPoint m_ptDragStart{-1, -1}; // client pixels; (-1, -1) no box
    QPoint m_ptDragEnd{-1, -1};
    QRect m_rcSelection;          // the trimming box, normalised, inside m_rcPicture
    QRect m_rcPicture;            // where the preview shows the picture
    float m_fScaleX = 1.0f;       // shown size / pixel size
    float m_fScaleY = 1.0f;
    QImage m_previewBitmap;       // the picture at its pixel size
    int m_nIndex = -1;            // the node, set before the dialog runs
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    COLORREF m_crBack = 0;        // the preview's background
    QString m_strUndoPath;        // the one-step undo file; empty: nothing to undo
    BuddySpinBox* m_spinWidth = nullptr;
    BuddySpinBox* m_spinHeight = nullptr;
    BuddySpinBox* m_spinAngle = nullptr;
    QRadioButton* m_radioWidthBase = nullptr;
    QRadioButton* m_radioHeightBase = nullptr;
    ColorPickButton* m_btnBackColor = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // ---- Controls (NodeDlg.cpp)
    void BuildControls();
    void BuildSizeControls(double f);
    void BuildImageControls(double f);
    void ConnectControls();
    // The dialog without its picture part: cut at the separator, fixed, centred.
    void ShrinkToNodeForm();
    void EnableItem(int nID, bool bEnable);
    void SetItemText(int nID, const QString& text);
    // The size boxes show the node's size.
    void ShowNodeSize(int w, int h);
    // A value typed into a size or angle box applied when the box is left.
    void ApplyTypedSize(BOOL bWidth);
    void ApplyTypedAngle();
    // Redraw at once, modified flag, status bar.
    void NodeChanged();
    void MoveNode(int dx, int dy);
    // The enabled state of the size buttons for the node's current size.
    void EnableSizeButtons();

    // ---- Picture changes (NodeDlgImage.cpp)
    // The picture before a change written to the undo file; FALSE (and no undo any more)
    // when it cannot be written. With TRUE the undo button nUndoID alone is enabled.
    BOOL SaveUndoPicture(int nUndoID);
    // The picture of the undo file back in the node; FALSE with nothing changed when
    // there is no undo file or it holds no picture.
    BOOL RestoreUndoPicture();
    void Undo(int nUndoID);
    // The picture's stream size and pixel size shown after a change.
    void ShowStreamSize();
    void ShowKeyColor();
    // The picture changed: preview made again, view and dialog redrawn.
    void PictureChanged();

    // ---- Preview and trimming (NodeDlgPreview.cpp)
    // The picture at its pixel size, once per picture.
    void CreatePreviewBitmap();
    // The frame of the preview as the paint event shows it, made again when the picture,
    // the frame's size or a colour changed.
    void DrawPreview();
    // The point kept within the shown picture, its right and bottom edges included.
    QPoint LimitToPicture(QPoint pt) const;
    // The box between the drag start and pt, normalised and kept inside the picture
    // (the pixel at its right and bottom edge excluded).
    QRect BoxTo(QPoint pt) const;
    // Forgets the box on the screen.
    void EraseBox();
    // The trimming box's pen: 255 x 255 x 255 less the colour under the box's corner.
    COLORREF BoxColor(QPoint pt) const;
    BOOL TrimPicture();

    CCorvinView* m_pView = nullptr;
    QMap<int, QWidget*> m_controls;
    double m_fUnit = 2.0;       // pixels per dialog unit
    bool m_bHasPicture = false;
    int m_nAngleShown = 0;      // the angle box's number as last set or stepped
    COLORREF m_crUndoKey = 0;   // the key colour that goes with the undo file's picture
    QImage m_frameImage;        // the preview frame as last drawn
    QRect m_rcFrameDrawn;       // the frame rectangle it was drawn for
    const void* m_pFramePicture = nullptr;
    COLORREF m_crFrameBack = 0;
    COLORREF m_crFrameLine = 0;
    COLORREF m_crFrameKey = 0;
    const void* m_pBitmapPicture = nullptr; // the picture m_previewBitmap was made of
    bool m_bBoxShown = false;   // the trimming box is on the screen
    QRect m_rcBoxShown;
};

// Runs the dialog (OnInitDialog, then modal). Tests replace the runner to drive the
// dialog without a modal loop; an empty one puts exec back.
using NodeDlgRunner = std::function<int(CNodeDlg& dlg)>;
void SetNodeDlgRunner(NodeDlgRunner fnRun);
int RunNodeDlg(CNodeDlg& dlg);
