// The texture dialog "テクスチャ選択": the user picks one of the 400 textures of the atlas
// (20 x 20 cells of 40 pixels) for one fill: the view background, a node's inside, a
// side's fill, a pattern fill or a decorated text's fills. The atlas fills the client area
// below the buttons with the chosen cell framed, a sample of the texture under it; with
// "ビューで仮描画する" the choice is written into the target fill at once and taken back
// on "中止", Esc or closing.
//
// The caller sets m_nCode (the current fill kind), m_bSecondCheck, m_bShowSecondCheck,
// m_nTarget and m_nEdge, runs the dialog and, when it was accepted ("適用"), reads m_nCode
// (101 + texture, or 501 + texture for the texture turned a quarter turn) and
// m_bSecondCheck.
#pragma once

#include "platform/WinTypes.h"

#include <QDialog>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <memory>

class QCheckBox;
class QPainter;
class QPushButton;
class TextureCache;
struct TextureChoice;

class CTextureDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int TEXTURE_COUNT = 400;
    static constexpr int COLUMNS = 20;

    explicit CTextureDlg(QWidget* pParent = nullptr);
    ~CTextureDlg() override;

    // Loads the atlas and takes the opening state; runs once, when the dialog is first
    // shown. Without an atlas the message 30001 is shown and the dialog ends as cancelled.
    void OnInitDialog();
    // "適用": the chosen code and, when shown, the second check box; a live preview stays.
    void OnOK();
    // "中止", Esc or closing: the live preview is taken back first.
    void reject() override;

    // Reads the atlas from m_strAtlasPath; FALSE when it is missing or not 800 x 800.
    BOOL LoadAtlas();
    // The texture index under a client point, -1 outside the atlas area (and for an area
    // 0 wide or high).
    int CellFromPoint(POINT pt) const;
    // Takes the live preview back: the target's fill kind (and, for the letters of a
    // decorated text, its turn switch) as they were when the dialog opened.
    void RestoreOriginal();

    // A control by its number (1, 2, 424, 1001, 1012); null for any other.
    QWidget* GetDlgItem(int nID) const;
    // The cell rectangle framed for texture n in the atlas area; empty when the area is.
    RECT CellRect(int n) const;

    std::unique_ptr<QImage> m_pAtlasBitmap;
    // The atlas scaled to the size of m_rcAtlas, made again only when that size changes.
    QPixmap m_scaledAtlas;
    BOOL m_bFirstShow = TRUE;
    int m_bSecondCheck = 0;
    BOOL m_bShowSecondCheck = FALSE;
    RECT m_rcInitial{};
    RECT m_rcAtlas{};
    RECT m_rcPreview{};
    RECT m_rcAll{};
    int m_nSel = 0;
    int m_nCode = 0;
    int m_nTarget = 0;
    int m_nEdge = -1;
    int m_nOrigKind = 0;
    int m_bOrigRotate = 0;
    QCheckBox* m_chkRotate90 = nullptr;
    QCheckBox* m_chkWithText = nullptr;
    QCheckBox* m_chkPreview = nullptr;

    // Where the atlas is read from (the built-in one unless a test says otherwise) and the
    // tiles the sample is drawn with (the view's unless a test says otherwise).
    QString m_strAtlasPath;
    const TextureCache* m_pTextures = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void OnFirstShow();
    void LayoutAreas();
    void Select(int nSel);
    void OnRotate90();
    void OnPreview();
    void ApplyPreview();
    void PaintAtlas(QPainter& painter);
    void PaintSample(QPainter& painter);
    int ChosenCode() const;

    QPushButton* m_pOK = nullptr;
    QPushButton* m_pCancel = nullptr;
    QCursor m_cellCursor;
    bool m_bInitialised = false;
    bool m_bFailed = false;
};

// Runs the dialog for one texture choice; TRUE when the user pressed "適用", with the
// code and the second check box written back.
BOOL RunTextureDlg(TextureChoice& choice, QWidget* pParent);
