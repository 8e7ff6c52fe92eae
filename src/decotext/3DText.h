// The decorated-text object, held once by the application. A decorated text is a text
// rendered once into a picture (glyph outlines, a letter layout, one of 15 styles as a
// chain of bitmap filters, fills of letters and frame) and drawn on the canvas like an
// image: zoomed, mirrored and turned. Besides the decorated texts themselves it keeps
// work bitmaps that other painters borrow (the drop shadow's picture and blur mask) and
// the radii of the two rotation circles.
#pragma once

#include "document/Records.h"
#include "document/RunInstance.h"
#include "graphics/DibBuffer.h"
#include "graphics/WorkBitmapPair.h"
#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

// The clamped copy of a decorated text's style parameters (anParam 1..27 but 14) that
// the letter layouts hand to the style step. Windows are stored as 2k + 1.
struct StyleParams {
    int nEmphBase;    // 0..2: minimum, mean, maximum
    int nEmphRange;   // window of the emphasis
    int nBlurSize;    // window of the masked blur (the rim width of the edged style)
    int nBrightness;  // -127..127
    int nSpacing;     // -100..100
    int nStrength;    // 0..20
    int nDirection;   // 0..2
    int bDirReverse;  // 0..1
    int nBlendMode;   // 0..14, carried only
    int nGradePoint1; // 0..255
    int nGradePoint2;
    int nShakeWidth;  // 0..20
    int nShakeDir;    // 0..9
    int nOffsetX;     // -50..50
    int nOffsetY;
    int nRangeSize;   // 0..50
    int bReverse;     // 0..1
    int bFromEnd;     // 0..1
    int nRed;         // -127..127
    int nGreen;
    int nBlue;
    int nLetterAngle; // 0..359
    int nSymAngle;
    int nSlant;       // -200..200
    int nBend;
    int nShadowBlur;  // window
};

// The four colours of one build.
struct TextColors {
    COLORREF letter;
    COLORREF frame;
    COLORREF back;
    COLORREF rim;
};

// Limits of a build: a font size outside 2..1000 points is taken to the nearer end, and
// no bitmap grows beyond MAX_DECO_SIDE a side or MAX_DECO_PIXELS in all.
constexpr int MIN_DECO_FONT_SIZE = 2;
constexpr int MAX_DECO_FONT_SIZE = 1000;
constexpr int MAX_DECO_SIDE = 16384;
constexpr int64_t MAX_DECO_PIXELS = 64LL * 1024 * 1024;

// The number of gallery presets of Insert3DText.
constexpr int DECO_PRESET_COUNT = 18;

class C3DText : public RunInstance<C3DText> {
public:
    C3DText();
    ~C3DText();

    // Radii of the two rotation circles of decorated texts ("Last" "RoundR1"/"RoundR2").
    int m_nRoundR1 = 50;
    int m_nRoundR2 = 50;

    // Each replaces its work pair with a new cx x cy bitmap compatible with pDC.
    BOOL CreateWorkBitmap1(QPainter* pDC, int cx, int cy) { return m_work1.Create(pDC, cx, cy); }
    BOOL CreateWorkBitmap2(QPainter* pDC, int cx, int cy) { return m_work2.Create(pDC, cx, cy); }
    BOOL CreateWorkBitmap3(QPainter* pDC, int cx, int cy) { return m_work3.Create(pDC, cx, cy); }
    BOOL CreateWorkBitmap4(QPainter* pDC, int cx, int cy) { return m_work4.Create(pDC, cx, cy); }

    WorkBitmapPair m_work1;
    WorkBitmapPair m_work2;
    WorkBitmapPair m_work3;
    WorkBitmapPair m_work4;
    // The text picture being built (W x H).
    WorkBitmapPair m_text;

    // ---- Presets and style defaults (3DTextInsert.cpp)
    // Decorated text n (a blank record of its kind and id) takes the defaults of every
    // new decorated text and those of gallery preset nPreset (0..17; another index gives
    // the text "装飾文字" with the common defaults), its style's defaults included. Its
    // place, edges and picture are the inserter's.
    void ApplyPreset(int n, int nPreset);
    // The per-style defaults of a style (1..15) on object nObject; other codes set the
    // colours of every style only.
    void SetStyleDefaults(int nObject, int nStyle);

    // ---- Drawing on the canvas (3DTextDraw.cpp)
    // Draws decorated text nObject's picture on pDC (zoomed canvas pixels): zoomed,
    // mirrored, turned, with its shadow, frame line and side patterns, and for the
    // screen (bOutput FALSE) its selection frame. Writes ObjectWork::ptBox 0..3. FALSE
    // when there is no picture or a bitmap step fails.
    BOOL Draw3DText(QPainter* pDC, int nObject, BOOL bOutput);
    // The shadow cast by the letters themselves (no frame fill) of the drawn picture held
    // in work pair 1, at (x, y) of size cx x cy.
    BOOL DrawLetterShadow(int nObject, QPainter* pDC, int x, int y, int cx, int cy);
    // The same for a drawn picture given.
    BOOL DrawLetterShadowOf(const QImage& drawn, int nObject, QPainter* pDC, int x, int y, int cx, int cy);

    // ---- The picture (3DTextPicture.cpp)
    // Makes the picture of decorated text n again from its record; TRUE when a new
    // picture is stored. A failed build keeps the old picture. Every change of a
    // decorated text ends with it. A picture the document could not be opened again with
    // (past the picture budget, or a stream longer than one picture's) is refused with
    // message 30013 naming the text and what to make smaller (none for a quick build of a
    // drag), and n is noted among the refused (RefusedPictures).
    BOOL Make3DText(int n);
    // The decorated texts whose new picture was refused, in order, since the list was
    // last taken; taking it empties it. A change restores their records
    // (DecoTextChangeGuard), so that a refused object stays as it was.
    std::vector<int> TakeRefusedPictures() { return std::exchange(m_refusedPictures, {}); }
    // Whether the last Make3DText was refused so (its message shown).
    BOOL LastBuildRefused() const { return m_bLastRefused; }
    // Splits szText into character codes (ObjectWork::nChars, aCharCode): at most 300
    // bytes read, a lead byte without its trail dropped.
    static void SplitCharacters(const ObjectRecord& o, ObjectWork& w);
    void GetTextColors(int n, COLORREF& letter, COLORREF& frame, COLORREF& back, COLORREF& rim) const;
    static void ReadStyleParams(const ObjectRecord& o, StyleParams& out);
    // Work pair 4 made cx x cy and filled with the gradation or the texture of the frame
    // fill (bFrame) or the letter fill.
    BOOL FillWorkGradation(int n, BOOL bFrame, int cx, int cy);
    BOOL FillWorkTexture(int n, BOOL bFrame, int cx, int cy);
    // Set around a quick build during handle drags: letters as outlines only.
    BOOL m_bPreview = FALSE;

    // ---- Glyph outlines (3DTextGlyphs.cpp)
    // The outline of character `code` in the font of the current layout: TRUE and the
    // contours in m_glyphPoints, FALSE when the font has none for it.
    BOOL GetGlyphOutline(int code);
    // Converts native glyph records into m_glyphPoints; TRUE also when a contour stopped
    // the conversion with message 30079 or 30080 (the contours before it are kept).
    BOOL ConvertNativeOutline(int size, const uint8_t* data);
    // Fills the outline moved by (dx, dy) by the alternate rule.
    void FillGlyph(QPainter* pDC, COLORREF colour, int dx, int dy);
    // Work pair 4 made cellW x cellH with the outline stroked in pure red, 4 x anParam[3]
    // + 2 wide: the rim mask of the style filters.
    BOOL DrawRimMask(int n, int cellW, int cellH, int dx, int dy);
    // Strokes the outline moved by (x + pad, y + pad) with object n's letter outline.
    void DrawGlyphOutline(int n, QPainter* pDC, int x, int y, int pad);
    // The glyph's box (minimum and size) of m_glyphPoints; FALSE without points.
    BOOL GlyphBox(int& left, int& top, int& width, int& height) const;
    void ShiftGlyph(int dx, int dy);
    std::vector<POINT> m_glyphPoints;
    int m_nGlyphContours = 0;

    // ---- Letter layouts (3DTextLayout.cpp). Both size, draw into m_text and give W, H.
    BOOL LayoutStraight(int n, const TextColors& colors, int& W, int& H);
    BOOL LayoutCurved(int n, const TextColors& colors, int& W, int& H);

    // ---- Styles (3DTextStyles.cpp)
    // The cell's ground and the colour the glyph is filled with, by style.
    void GetCellColors(int n, const TextColors& colors, COLORREF& ground, COLORREF& glyph) const;
    // Runs style `style`'s chain over the letter cell (m_cell, with the rim mask m_mask)
    // and places the result into the text picture at (x, y). FALSE when a filter fails.
    BOOL ApplyStyle(int style, int x, int y, const TextColors& colors, StyleParams& p);
    BOOL ApplyColorCorrection(DibBuffer& target, const StyleParams& p);
    DibBuffer m_cell;
    DibBuffer m_mask;

    // ---- Handles on the canvas (3DTextHandles.cpp). Points are zoomed canvas pixels
    // (view points) unless said otherwise.
    // The inner (letter) rectangle of object nObject: its four corners turned with the
    // box and the first again, its width and height. FALSE (nothing written) while the
    // box or the picture has no size.
    BOOL GetInnerRect(int nObject, int* pnWidth, int* pnHeight, POINT apt[5]);
    // The inner rectangle, baseline and the slant, spacing and bend handles with their
    // values; writes ptDecoHandle 4..13.
    void DrawTextHandles(QPainter* pDC, int nObject);
    // The corner, side and margin handles; writes ptBox 4..7 and ptDecoHandle 0..3.
    void DrawBoxHandles(QPainter* pDC, int nObject);
    // A handle dot of kind 0 (slant), 1 (spacing) or 2 (bend) at (x, y).
    void DrawHandleDot(QPainter* pDC, COLORREF crPen, int nKind, int x, int y);
    // A value above (x, y); with bCanvas the point is a view point, else a point of pDC.
    void DrawValueLabel(QPainter* pDC, BOOL bCanvas, const QString& strText, int x, int y);
    // Where the marks of decorated text nObject go when it is selected (zoomed canvas
    // pixels): every pixel the handles, labels and rotation circles drawn with it touch,
    // told from its record, the picture's size and the circles' radii (the drawing places
    // them). Empty when it draws none.
    QRect SelectionMarksReach(int nObject) const;
    // TRUE for a text of one character: it has no slant, spacing or bend handle.
    static BOOL IsSingleCharacter(const ObjectRecord& o);

    // The part of a running handle drag: 0 the frame, 1 margin, 2 slant, 3 spacing,
    // 4 bend; -1 none. The pending values of a drag, INT_MAX while unchanged.
    int m_nDragPart = -1;
    int m_nDragSlant = INT_MAX;
    int m_nDragSpacing = INT_MAX;
    int m_nDragBend = INT_MAX;
    // The side 0..3 (left, top, right, bottom) of the margin handle dragged, -1 none,
    // and the margin the drag has reached.
    int m_nMarginSide = -1;
    int m_nDragMargin = 0;
    // The object whose handle lies under the point, -1 none; *pnPart its part. Sets the
    // edit state's m_nResizeHandle and m_nHandleCursor.
    int HitTestHandles(int x, int y, int* pnPart);
    // A press at the client point: TRUE when a handle was hit and its drag begins.
    BOOL BeginHandleDrag(int x, int y);

    // ---- Handle drags (3DTextHandleDrags.cpp)
    void DragMarginHandle(int x, int y);
    void DragSlantHandle(int x, int y);
    void DragSpacingHandle(int x, int y);
    void DragBendHandle(int x, int y);
    void EndMarginDrag();
    void EndSlantDrag();
    void EndSpacingDrag();
    void EndBendDrag();
    // The pending values written into object n and shown by a quick build, drawn
    // without the shadow.
    void ApplyPendingValues(int nObject);
    // The full build that ends a slant, spacing or bend drag (its release, or Esc): a
    // picture the document cannot take puts the text back as it was before the drag,
    // and the drag takes no undo step then.
    void FinishLetterDrag();

    // ---- Moving (3DTextMove.cpp)
    // The outline of object nObject's box following the client point while it is dragged.
    void DrawMoveFeedback(POINT pt, int nObject);
    // Moves the selected decorated texts by the screen offset (dx, dy), or, with both 0,
    // so that the grabbed point lands on the view point (x, y). Unless bNoUndo (a move
    // nested in a node or arc move) an undo step is taken and the selected nodes and
    // arcs move along. FALSE when nothing moved.
    BOOL MoveSelected(BOOL bNoUndo, int x, int y, int dx, int dy);
    // Object nObject's centre kept on the canvas.
    void ClampCentreToCanvas(int nObject);

    // ---- Rotation circles (3DTextRing.cpp): circle 0 turns the object (dAngle), 1 the
    // letters (anParam[23]) and 2 their symmetry (anParam[24]); angles are kept in
    // [0, 2pi) and 0..359. Radii are used in 40..140 whatever is stored.
    // Draws circle nCircle of object nObject with its value beside the radius handle.
    void DrawRotationCircle(QPainter* pDC, int nObject, int nCircle);
    // The upper selected decorated text whose ring nCircle lies under the point (within
    // 5 pixels), -1 none; a hit stores the centre in the edit state's m_ptRotateCenter.
    int HitTestRotationRing(int nCircle, int x, int y);
    // After the press on a ring: the values of the selected texts the turn starts from.
    void BeginRingDrag();
    // The pointer moved to (x, y) turning ring m_nDecoRingDrag; bFull at the release
    // (full build, the drag ends), else a quick preview.
    void RotateByDrag(BOOL bFull, int x, int y);
    // Turns the selected decorated texts by dDelta radians on ring m_nDecoRingDrag.
    void RotateSelected(BOOL bFull, double dDelta);
    BOOL HitTestRadiusHandle(int nCircle, BOOL bSelect, int x, int y);
    void DrawRadiusFeedback(int x, int y);
    void SetRotationCircleRadius(int nCircle, int x, int y);
    // The quick build of a drag step: letters as dotted outlines.
    BOOL MakePreview(int nObject);
    // Set once the letter handles (ptDecoHandle 4..13) are placed by the drawing; the
    // letter circles sit on them.
    BOOL m_bTextHandlesPlaced = FALSE;

private:
    // Asks the document's picture budget and stream limit for the picture built for n
    // (see Make3DText).
    BOOL AdmitBuiltPicture(int n, const std::shared_ptr<Picture>& picture);
    std::vector<int> m_refusedPictures;
    BOOL m_bLastRefused = FALSE;
    BOOL ShowsCircle(int n, int k) const;
    POINT CircleCentre(int n, int k) const;
    int CircleRadius(int n, int k) const;
    int RadiusAt(int nCircle, int x) const;
    BOOL HasMain() const;
    // The first change of a slant, spacing or bend drag takes its one undo snapshot and
    // keeps the text as it was; FinishLetterDrag makes the snapshot an undo step.
    void PushDragUndo();
    // The release of a slant, spacing or bend drag: its pending value back to none and
    // the picture built in full.
    void EndLetterDrag(int& nPending);
    BOOL m_bDragUndoTaken = FALSE;
    QString m_strDragSnapshot;
    ObjectRecord m_dragBefore{};
    ObjectWork m_dragBeforeWork{};
    // The outline of a dragged box (view points moved by offset) as the feedback.
    static void ShowDragOutline(const POINT corners[4], POINT offset);
    // The selected texts built again after a turn (bFull) or shown by a quick build; a
    // full build refused turns the text back (fnTurnBack) and builds it as it was.
    void RebuildTurned(BOOL bFull, const std::function<void(int)>& fnTurnBack);
    void RedrawChanged(bool bWithoutShadow);
    // The values a ring drag started from, and the angle turned since the press.
    struct RingBase {
        int n;
        double dAngle;
        int nLetter;
        int nSym;
    };
    std::vector<RingBase> m_ringBases;
    // Text n's angles back to those kept in bases.
    static void TurnBack(const std::vector<RingBase>& bases, int n);
    double m_dRingTurn = 0.0;
    BOOL m_bRingDrag = FALSE;

    // The letter cell of the current glyph (already shifted to its cell origin): cellW x
    // cellH in the cell colours, the glyph at (pad, pad), in m_cell; for the plain style
    // with turned fills the fill laid into the letter. FALSE when the turned fill fails
    // (the whole build fails then).
    BOOL MakeLetterCell(int n, const TextColors& colors, int cellW, int cellH, int pad, int nAngle, bool& bSkip);
    // Cell, rim mask, style step and letter outline of the current glyph at (x, y).
    BOOL PlaceLetter(int n, const TextColors& colors, int cellW, int cellH, int pad, int nAngle, int x, int y,
                     StyleParams& p, bool& bPlaced);
    // The text picture made W x H and filled with the ground of the frame.
    BOOL MakeTextPicture(int n, const TextColors& colors, int W, int H);
    // The measuring pass of both layouts: boxes into the work record, the common box.
    void MeasureGlyphs(int n, RECT& common);
    // The font of the layout: face, size, bold, italic and the angle in degrees.
    void SelectLayoutFont(int n, int nAngle);
    // Composition of letters and frame by their fill kinds; the result in `out`.
    BOOL ComposePicture(int n, int W, int H, QImage& out);
    // The fill of the frame turned against the object's rotation, W x H in pair 4.
    BOOL FillTurnedFrame(int n, int W, int H);
    // Lays the letter fill (gradation or texture) turned by nAngle degrees into m_cell.
    BOOL FillLetterInCell(int n, int cellW, int cellH, int nAngle);

    // The font of the current layout.
    struct LayoutFont {
        QString face; // "@" first for the vertical face
        int nPoints = 100;
        bool bBold = false;
        bool bItalic = false;
        double dAngle = 0.0;
    } m_font;
};

// The decorated-text object of this run (the application object's).
inline C3DText& DecoText()
{
    return C3DText::Get();
}
