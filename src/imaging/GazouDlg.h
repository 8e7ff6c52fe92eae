// The image-processing dialog "画像処理": edits the picture of one object with the ten
// jobs, limited by selections dragged over the image, with its own undo and redo, and
// stores the result into the object on "保存して終了(&K)" (one document undo step).
// Controls are reached by their numbers through GetDlgItem. The jobs, selections,
// snapshots and transparency files are free functions (imaging/Gazou*.h); the dialog
// holds the state and shows it.
#pragma once

#include "graphics/DibBuffer.h"
#include "graphics/PictureLoad.h"
#include "imaging/GazouSelections.h"
#include "imaging/GazouSettings.h"
#include "imaging/GazouSnapshots.h"
#include "imaging/GazouTransparency.h"
#include "platform/WinTypes.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QTemporaryDir;
class QLabel;
class QScrollArea;
class QSlider;

// What the dialog asks of the application above it; the application installs these.
struct GazouHooks {
    // The save-file dialog of the transparency files: the chosen path, empty when cancelled.
    std::function<QString(QWidget* pOwner, const QString& title, const QStringList& filters, int nChosen,
                          const QString& defaultSuffix, const QString& fileName)>
        fnAskSavePath;
    std::function<void(QWidget* pOwner, const QString& name)> fnShowManual; // "PictManual"
    std::function<void()> fnHideManual;                                      // at opening
    std::function<BOOL(const QString& path)> fnOpenExplorer;
};

// The gradient colour buttons: black, the change points, white.
inline constexpr int GRADE_BUTTON_IDS[8] = {1030, 1031, 1032, 1033, 1060, 1061, 1063, 1064};

class CGazouDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGazouDlg(QWidget* pParent = nullptr);
    ~CGazouDlg() override;

    static GazouHooks& Hooks();

    // Set before OnInitDialog.
    int m_nObject = -1;
    COLORREF m_crKey = CLR_NONE_VALUE;

    // Prepares everything; FALSE (and the dialog rejected) when the picture cannot be
    // made into a work image.
    BOOL OnInitDialog();
    QWidget* GetDlgItem(int nID) const;

    // Commands (buttons, keys).
    void OnSelectAll();
    void OnRemoveLastSelection();
    void ClearSelections();
    void OnCopy();
    void OnUndo() { UndoRedo(true); }
    void OnRedo() { UndoRedo(false); }
    void OnReset();
    void OnRun();
    void OnTransparentFile(int nMode);
    void OnOK();
    void OnCancel();
    void SelectJob(int nJob);
    // The current job computed into the preview (bPreview) or applied.
    void RunJob(bool bPreview);

    // State for tests and the view.
    const DibBuffer& WorkImage() const { return m_work; }
    const QImage& PreviewImage() const { return m_preview; }
    const SelectionList& Selections() const { return m_sel; }
    const GazouSettings& Settings() const { return m_s; }
    GazouSettings& MutableSettings() { return m_s; }
    const GazouSnapshots& Snapshots() const { return m_snapshots; }
    QString FolderPath() const;
    QRect ImageArea() const;
    QRect DisplayRect() const { return m_rcDisplay; }
    QRect PreviewRect() const { return m_rcPreview; }
    bool TransparencyViewOn() const { return m_bTransView; }
    bool Stored() const { return m_bStored; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void accept() override;

private:
    // Building (GazouDlgLayout.cpp).
    void BuildControls();
    QWidget* BuildToolRow();
    QWidget* BuildJobPanel();
    QWidget* BuildOptionPanel();
    QWidget* BuildSliderRows();
    QWidget* BuildGradientPanel();
    void AddToolTips();
    void Register(int nID, QWidget* pWidget);
    void InstallKeyFilter();
    void ShowSettings();
    void PlaceWindow();
    // Lays the dialog out at the size that shows every control and the image at its usual
    // size, then lets the control column and the image shrink: that size.
    QSize NaturalSize();
    // Jobs and controls (GazouDlgJobs.cpp).
    void UpdateJobControls();
    void SetSliderRow(int nRow, const QString& left, int lo, int hi, int value);
    void OnSlider(int nRow, bool bReleased);
    int* SliderSetting(int nRow);
    bool IsSlowPreview() const;
    void OnOption(int nID);
    void OnGradeColor(int nIndex);
    void OnReplaceColor(int nID);
    void OnGradePreset(int nItem);
    void OnChangePos(int nValue);
    void OnSelShapeChange(int nIndex);
    void OnVertexCount();
    void ShowPreviewOf(const DibBuffer& image);
    void ShowWorkInPreview();
    void UndoRedo(bool bUndo);
    void UpdateUndoButtons();
    // The work image written as the object's next picture ("tmp.jpeg", or "tmp.png" with
    // the key) and read back, with the key the file gives; null when that failed (said).
    PicturePtr MakeStoredPicture(COLORREF& crKey);
    // The picture becomes the object's (admitted by the picture budget before), the old
    // one released unless a copy of the object shows it too.
    void StoreResult(PicturePtr picture, COLORREF crKey);
    void SaveSettings();
    void FinishClosing();
    void SwitchOffTransparencyView();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    // Painting (GazouDlgPaint.cpp).
    void PaintImageArea(QPainter& painter);
    void PaintSelections(QPainter& painter);
    void PaintPreview(QPainter& painter);
    void SetupPreview();
    QRect PreviewArea() const;

    std::map<int, QWidget*> m_controls;
    QSlider* m_sliders[6] = {};
    QLabel* m_sliderLeft[6] = {};
    QLabel* m_sliderRight[6] = {};
    QLabel* m_sliderValue[6] = {};
    GazouSettings m_s;
    SelectionList m_sel;
    GazouSnapshots m_snapshots;
    std::unique_ptr<QTemporaryDir> m_folder;
    DibBuffer m_work;
    QImage m_workImage; // m_work for drawing
    QImage m_preview;        // the preview at the preview rectangle's size
    QImage m_previewSource;  // what it shows, at the work image's size
    QRect m_rcDisplay;
    QRect m_rcPreview;
    QSize m_minSize;
    QScrollArea* m_pControlColumn = nullptr;
    static constexpr QSize IMAGE_FRAME_NATURAL{480, 360};
    static constexpr QSize IMAGE_FRAME_MIN{160, 120};
    static constexpr QSize CONTROL_COLUMN_MIN{240, 160};
    bool m_bDragging = false;
    QPoint m_ptDragStart{-1, -1};
    QPoint m_ptDragEnd;
    bool m_bTransView = false;
    int m_nTransMode = TRANSPARENT_WHITE;
    bool m_bStored = false;
    bool m_bClosing = false;
    bool m_bInitialised = false;

};

// Runs the dialog modally on object nIndex with its key colour; TRUE when it stored a
// new picture. The command of the view and of the ribbon call it.
BOOL RunGazouDlg(int nIndex, COLORREF crKey, QWidget* pParent);
