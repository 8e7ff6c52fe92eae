// The gradation dialog "グラデーション設定": the user edits one 17-stop gradation (the
// pattern and the stop colours of a fill or of the view background) with a live preview,
// and the flag whether an object's gradation turns with the object. The right-hand column
// keeps ten saved gradations as files in the slot folder (GradeSlotFile.h).
//
// The caller fills m_strFolder, m_nPattern, m_crGrade, m_bShowRotate and, for an object's
// fill, m_bRotate, runs the dialog and, when it was accepted ("適用(&R)"), copies out
// m_nPattern, m_crGrade and, with m_bShowRotate, m_bRotate. Slots saved or deleted stay so
// even when the dialog is then cancelled.
//
// It opens at the full size of its layout; where the screen has less room it opens smaller,
// its controls, pictures and letters shrunk by one factor (down to a share of the full
// size), and it can be made smaller or larger again within those bounds.
#pragma once

#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QDialog>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPainter;
class QToolButton;

class CGradeDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int MODE_SET = 1;    // a click on a stop cell opens the colour dialog
    static constexpr int MODE_PICK = 2;   // the eyedropper takes the stop's colour
    static constexpr int MODE_PASTE = 3;  // the stop takes the colour last picked
    static constexpr int SW_HIDE = 0;
    static constexpr int SW_SHOW = 5;

    explicit CGradeDlg(QWidget* pParent = nullptr);
    ~CGradeDlg() override;

    // Prepares the controls from the members; runs once, when the dialog is first shown.
    void OnInitDialog();
    // "適用(&R)": the rotate flag from check box 424 (also when hidden), then accepted.
    void OnOK();

    // A control by its number (1, 2, 424, 1001, 1003-1011, 1013, 6000-6006, 6010-6016,
    // 6100-6116, 6200-6209, 6300-6309, 6500-6509); null for any other.
    QWidget* GetDlgItem(int nID) const;

    // Makes pattern nPattern current: the cells of its stops shown, the others hidden (all
    // for 7 to 9), "中央" with stop 8, and the preview redrawn. Hidden stops keep their colours.
    void SetPattern(int nPattern);
    // Repaints the preview and the cells of the used stops at once.
    void RedrawStops();
    // The rainbow preset; a pattern other than 16 becomes 16 with its button selected.
    void SetRainbowColors();
    // Every stop 5 lighter (TRUE) or darker on each of red, green and blue.
    void ChangeBrightness(BOOL bBrighter);

    // Slots (GradeDlgSlots.cpp).
    void LoadSlotThumb(int n);
    // 0 saved, -1 the user declined to overwrite, 1 no bitmap to draw on, 9 a file failed.
    int SaveSlot(int n);
    BOOL LoadSlot(int n);
    void DeleteSlot(int n, BOOL bAsk);
    void OnDeleteAll();

    QString m_strFolder;
    QPixmap m_bmpPattern[17];
    QPixmap m_bmpSave, m_bmpRainbow, m_bmpBrighten, m_bmpDarken, m_bmpReverse, m_bmpModeSet, m_bmpModePick,
        m_bmpModePaste;
    int m_nMode = MODE_SET;
    int m_nPattern = 0;
    RECT m_rcPreview{};
    COLORREF m_crPicked = 0;
    BOOL m_bRotate = FALSE;
    BOOL m_bShowRotate = FALSE;
    int m_nShowStop[17] = {};
    RECT m_rcStop[17] = {};
    COLORREF m_crGrade[17] = {};
    RECT m_rcSlot[10] = {};
    std::shared_ptr<Picture> m_pSlotPicture[10];

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A control placed by dialog units; labels grow to their text, picture buttons keep
    // the picture size they were given at full size (scaled with the layout).
    struct PlacedControl {
        QWidget* pControl;
        QRect units;
        bool bLabel;
        QSize icon;
    };

    // Layout (GradeDlgLayout.cpp).
    void BuildControls();
    void BuildPatternButtons();
    void BuildStopCells();
    void BuildCommandButtons();
    void BuildSlotColumn();
    void Place(QWidget* pControl, int x, int y, int w, int h, bool bLabel = false);
    QLabel* AddLabel(const QString& text, int x, int y, int w, int h);
    QToolButton* AddPictureButton(int x, int y, int w, int h, bool bCheckable, QSize icon);
    // The share of the full layout a dialog of that size shows, within the bounds.
    double ScaleForSize(QSize size) const;
    // Places every control, picture and the letters at that share of the full layout.
    void ScaleLayout(double scale);
    // The preview, stop and slot rectangles the dialog paints, from their controls.
    void TakePaintedAreas();
    void ConnectCommands();
    void SetButtonPictures();
    void SetToolTips();

    void OnPatternButton(int nPattern);
    void OnStopClicked(int nStop);
    void OnReverse();
    void ShowPickedColour(COLORREF cr);
    void OnSaveSlot(int n);
    void OnLoadSlot(int n);
    void RedrawSlot(int n);
    void PaintSlots(QPainter& painter);
    QAbstractButton* Button(int nID) const;

    std::map<int, QWidget*> m_controls;
    std::vector<PlacedControl> m_placed;
    double m_fFull = 1.0;  // pixels per dialog unit at full size
    double m_scale = 1.0;  // the share of the full layout shown
    QSize m_fullSize;
    QSize m_slotThumbSize;  // the thumbnail control's size at full size
    QButtonGroup* m_pPatternGroup = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    bool m_bInitialised = false;
};

// Draws a slot's picture into its thumbnail control, in the coordinates of the control's
// parent, on which pDC paints: at its own size and centred when it is smaller than the
// control both ways, else fitted by the smaller ratio and centred; on white, with a white
// frame one pixel outside. FALSE when nothing could be drawn (no picture or an empty one,
// no control or parent).
BOOL DrawSlotPicture(QWidget* pControl, const Picture* pPicture, QPainter* pDC);

// Where DrawSlotPicture puts a picture of w x h pixels in a control at rcControl; FALSE
// for an empty picture or control.
BOOL SlotPictureRect(int w, int h, const RECT& rcControl, RECT& rcDrawn);

// Runs the dialog on one gradation: nPattern and the 17 stops, with its slots in
// strFolder (the work folder's "Grade" folder, with a trailing "/"). bShowRotate is TRUE
// for an object's fill, whose rotate flag bRotate the dialog shows and edits, and FALSE
// for the view background. TRUE when the user pressed "適用(&R)"; only then are the
// outputs written, bRotate only with bShowRotate.
BOOL RunGradeDlg(const QString& strFolder, int& nPattern, COLORREF acrGrade[17], BOOL bShowRotate, BOOL& bRotate,
                 QWidget* pParent);
