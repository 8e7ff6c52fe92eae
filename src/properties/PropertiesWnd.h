// The property pane: the dock at the right of the main frame that shows one page of
// properties at a time, of the canvas (the view page) or of the main selected object. It
// holds the grid (CMyGridCtrl), whose edits the grid applies itself; the picture lists
// the picture list rows draw from; and handles to the rows whose change another row's
// edit makes.
//
// Pages: 0 empty, 1 view, 2 node, 3 side of a node or decorated text, 4 arc, 5 arc end,
// 6 decorated text. Each is a fixed sequence of groups; a group whose builder is not
// there (or fails) is missing and the others still appear. The caption names the page.
#pragma once

#include "platform/ImageList.h"
#include "properties/PropertyNames.h"

#include <QDockWidget>
#include <QFont>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <span>
#include <vector>

class CCorvinView;
class CGridProperty;
class CMyGridCtrl;
class CPropertyGrid;

// The rows another row's edit reaches; each has a handle of its own, valid only while the
// page that set it is shown (every rebuild clears them).
enum class PaneHandle {
    ArcKind, NodeKind, LineType, LineCap, LineJoin,
    ArcWidth1, ArcWidth2, ArcDirection, ArcMidWidth1, ArcMidWidth2, ArcMidWidth3, ArcAngleStart, ArcAngleEnd,
    ArcInnerColor, ArcWaveLength, ArcAmplitude, ArcFlatLength,
    TextRectLineType, TextRectLight,
    ArcEndKind, ArcEndLineType,
    DecoEmphasisBase, DecoEmphasisRange, DecoEdgeWidth, DecoStrength, DecoDirection, DecoReverse, DecoBlendMode,
    DecoGradePoint1, DecoGradePoint2, DecoShakeWidth, DecoShakeDirection, DecoShiftH, DecoShiftV, DecoRangeSize,
    DecoLineType, DecoFrameLineType,
    Count,
};

// The picture lists, in the order they are made.
enum class PanePictures { LineStyle, LineCap, LineJoin, ArcKind, NodeKind, Light, ArcEndKind, Count };

class CPropertiesWnd : public QDockWidget {
    Q_OBJECT
public:
    explicit CPropertiesWnd(QWidget* pParent = nullptr);
    ~CPropertiesWnd() override;

    // Makes the grid and the picture lists and shows the empty page: 0, or -1 when the
    // grid (message 30028) or a picture list cannot be made.
    int OnCreate();
    bool InitImageLists();

    // Empties the grid and builds the page of type nPage (0..6; another number builds the
    // empty page), with its caption.
    void ShowProperties(int nPage);
    void SetGridFont();
    void LoadGridColors();
    // The width the pane starts with while the user has set none: every row name whole
    // in the name column, within reason.
    int DefaultWidth() const;

    // The page of a row edit that no longer fits the selection: the pane is emptied (its
    // handles with it) and the view fills it for the selection as it is now.
    void RebuildForSelection();

    // What the pane shows brought to what is stored, after anything that may have changed
    // the document or the selection (a command, a key, a mouse release, a dialog, an undo
    // step, an edit of a row): every row takes the value the page built now would show it
    // with; which rows the page holds stays as it was built. A page that no longer fits
    // the selection gives way to the selection's own (the empty page when nothing is
    // selected), once an editor committing its value has closed.
    void ShowStoredValues();
    // The groups of page nPage as the builders make them now for m_nShownObject, outside
    // the grid; the handles go on naming the rows shown.
    std::vector<std::unique_ptr<CGridProperty>> BuildPage(int nPage);
    // The page type last built.
    int ShownPage() const { return m_nShownPage; }

    // Where the preparation of pages got to (PrepareNextPage).
    struct PagePreparation {
        PagePreparation() = default;
        PagePreparation(const PagePreparation&) = delete;
        PagePreparation& operator=(const PagePreparation&) = delete;
        ~PagePreparation();
        bool bStarted = false;
        // One object of each kind and shape, those of more objects first; ahead of them
        // the first nEachPage, one object of each page.
        std::vector<int> objects;
        size_t nEachPage = 0;
        size_t nNextObject = 0;
        // The page built and waiting to be laid out.
        std::vector<std::unique_ptr<CGridProperty>> groups;
        // The hidden grid the pages are laid out and drawn in (it goes with the pane's
        // grid), and the place in it of the next row to draw; -1: no page laid out.
        QPointer<CPropertyGrid> aside;
        int nNextTop = -1;
    };
    // The pages the document's objects would show laid out and drawn out of sight, a
    // little at a time (a page built, a page laid out, or a few rows drawn a call), so that
    // the editor can do it between the user's events: the first selection of an object
    // finds the fonts of its page found, its texts shaped and measured, its glyphs made
    // and its names' pictures drawn. FALSE once every page is done, or with bEachPageOnce
    // once a page of each kind is; `at` keeps where the preparation got to, and a later
    // call goes on from there. What the pane shows and the document stay as they were.
    bool PrepareNextPage(PagePreparation& at, bool bEachPageOnce = false);

    // The groups of a page in the order they are added.
    static std::span<const PaneGroup> PageGroups(int nPage);

    // The view the pane edits through (its undo, attribute copy, selected side, text
    // editor); the pane does nothing to a view that has gone.
    void SetView(CCorvinView* pView);
    CCorvinView* View() const;

    CMyGridCtrl* Grid() const { return m_pGrid; }
    CImageList* Pictures(PanePictures which) const;
    CGridProperty* Handle(PaneHandle which) const { return m_handles[static_cast<size_t>(which)]; }
    void SetHandle(PaneHandle which, CGridProperty* pRow) { m_handles[static_cast<size_t>(which)] = pRow; }

    // The arc rows at the head of "オブジェクト" for arc nIndex (GroupArc.cpp): every row
    // for every kind, those the kind does not use hidden; FALSE when a row cannot be made
    // (the rows made so far stay).
    bool AddArcProperties(int nIndex, CGridProperty& group);
    // The node rows at the head of "オブジェクト" for node nIndex (NodeRowsKind.cpp): 1
    // when all were added; 0 for a plus-object node whose plus object is missing
    // (nothing added) or when a row cannot be made (the rows made so far stay).
    int AddNodeProperties(int nIndex, CGridProperty& group);
    // "アーク終端" for the shown arc and the ends DocHeader::nSubSel names (GroupArcEnd.cpp).
    bool AddArcEndGroup();

    // "角模様" of the shown node, "アーク模様" of the shown arc; "辺" and "辺模様" of the
    // side the view has selected (GroupCornerPattern.cpp, GroupArcPattern.cpp,
    // GroupEdge.cpp, GroupEdgePattern.cpp). FALSE and nothing added without a shown
    // object (or a selected side).
    bool AddCornerPatternGroup();
    bool AddArcPatternGroup();
    bool AddEdgeGroup();
    bool AddEdgePatternGroup();
    // "文字" of the shown node, arc or decorated text (GroupFont.cpp); FALSE and nothing
    // added without a shown object.
    bool AddFontGroup();
    // "装飾文字" and "装飾文字の外枠" of the shown decorated text (GroupDecoText.cpp,
    // GroupDecoFrame.cpp); FALSE and nothing added without a shown object.
    bool AddDecoTextGroup();
    bool AddDecoFrameGroup();

    // The object whose properties the page shows; -1 for the view page or none.
    int m_nShownObject = -1;

protected:
    // Builds one group of the page; FALSE when it is not built.
    virtual bool AddGroup(PaneGroup group);
    // "テキストと配置" and "テキスト矩形" of the shown node or arc; FALSE when not added.
    bool AddTextLayoutGroup();
    bool AddTextRectGroup();
    // "ビュー" (GroupView.cpp): the canvas; "オブジェクト" (GroupObject.cpp): the rows
    // nodes and arcs share, of m_nShownObject (FALSE and nothing added without one).
    bool AddViewGroup();
    bool AddObjectGroup();
    // The group with its rows goes into the grid, expanded.
    void AddExpandedGroup(std::unique_ptr<CGridProperty> pGroup);
    bool event(QEvent* event) override;

private:
    void PrepareGrid();
    // Whether the page shown is still the page of the selection: the empty page always;
    // the view page while nothing is selected; an object's page while that object is the
    // main selection and the selection still asks for this page type.
    bool PageFitsSelection() const;
    // The page of the selection as it is now, without showing a hidden pane.
    void ShowSelectionPage();

    std::array<std::unique_ptr<CImageList>, static_cast<size_t>(PanePictures::Count)> m_pictures;
    std::array<CGridProperty*, static_cast<size_t>(PaneHandle::Count)> m_handles{};
    QFont m_fntGrid;
    CMyGridCtrl* m_pGrid = nullptr;
    QPointer<CCorvinView> m_pView;
    // The groups of the page being built, until they go into the grid together.
    std::vector<std::unique_ptr<CGridProperty>>* m_pBuilding = nullptr;
    // The page type last built, and the id of the object it shows (when it shows one).
    int m_nShownPage = 0;
    int m_nShownId = 0;
};
