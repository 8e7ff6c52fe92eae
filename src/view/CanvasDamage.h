// What the last paint of the view's back buffer drew from, object by object: the record,
// the work record after the outlines were computed and after the drawing, and how far
// each object reached on the canvas. A redraw compares the document with it and repaints
// only the part of the buffer where something changed (the old and the new reach of each
// changed object); whenever that part is not known for sure the whole buffer is painted.
// The same knowledge lets a paint leave out the texts that lie off its area and whose
// work records still hold from an earlier paint.
#pragma once

#include "document/Records.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/FigureReach.h"

#include <QByteArray>
#include <QRect>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class Picture;

// How far the selection marks of object i reach (zoomed canvas pixels): handles, frames,
// the side markers, the position label beside a handle, the rotation circles and their
// labels; a decorated text's letter handles with their values and its three circles.
QRect MarksReach(int i);

// The pieces the marks of arc i are drawn as, selected, from the work record w with the
// part selected nSubSel (zoomed canvas pixels): each mark with its sprite and pen, and the
// position label beside the part selected; each of a curve's dotted guides, covered box by
// box, so that a long one is not one box over everything beside it; the rotation ring.
std::vector<FigurePiece> ArcMarkPieces(int i, const ObjectWork& w, int nSubSel);

class CanvasDamage {
public:
    // The main selection and the selected part (DocHeader::nMainSel, nSubSel,
    // nActiveHandle, the selected side and whether the separated text's rectangle is the
    // part selected): the main selection's marks differ from those of the other selected
    // objects, and the part selected is shown on every selected object.
    using MainSelection = std::array<int, 5>;
    // The paint about to begin draws for the view state `content` (everything but the
    // buffer's place and the main selection) with the buffer at `place`. Marks the objects
    // whose record or work record changed since the last paint, and the old and the new
    // main selection when it moved; called before the outlines are computed. FALSE when
    // the paint cannot be limited to a part (the view state or the place changed, or a
    // figure's reach is not known). An object counts as changed when its record, its work
    // record or what it is drawn from beyond them (its picture, its plus object's
    // template) changed; one added at the end of the table counts as changed, and one gone
    // from its end leaves its reach to paint. bCompare FALSE: every object counts as
    // changed (a paint of the whole buffer that leaves nothing out needs no comparison).
    bool BeginPaint(const QByteArray& content, const QByteArray& place, const MainSelection& main,
                    bool bCompare = true);
    // Why the last BeginPaint could not limit its paint, in a few words for the redraw
    // log; empty when it could.
    const char* Refusal() const { return m_refusal; }
    // TRUE when every object stands as the last paint left it, in the same view state (a
    // scroll): its outlines and paths need not be computed again.
    bool Unchanged() const;
    // TRUE when object i is a node that stands as the last paint left it: its outline
    // need not be computed again.
    bool NodeUnchanged(int i) const;
    // After the outlines were computed: marks the objects whose computed outline or
    // path changed (an arc whose node moved).
    void AfterCompute();
    // Then: the parts of the buffer (canvas pixels, apart from each other) to paint
    // again, none when nothing changed, or nothing when the whole buffer must be painted.
    std::optional<std::vector<QRect>> Damage();
    // After a paint of the damaged part: every object that did not change gets the work
    // record the last paint left it, which is what a paint of the whole buffer at the same
    // place leaves it (the figures off the part place no handles).
    void RestoreUnchanged() const;
    // TRUE when the text of object i may be left out of a paint of the area.
    bool TextKept(int i, const QRect& area) const;
    // TRUE when the figure of object i may be left out of a redraw of the area: it did not
    // change and reached elsewhere, or (not selected) its pieces pass by the parts
    // (RestoreUnchanged gives back its work record). Its text is told by TextKept.
    bool FigureKept(int i, const QRect& area) const;
    // TRUE when object i did not change since the last paint and its FigureReach is kept
    // from it: put in `reach`.
    bool KnownFigureReach(int i, std::optional<QRect>& reach) const;
    // The paint begun worked out the FigureReach of object i before drawing it: what is
    // kept of the object at the end of the paint takes it rather than working it out again
    // (the drawing of a figure whose reach is known leaves its points as it finds them).
    void FigureReachFound(int i, const std::optional<QRect>& reach);
    // After the paint: keeps what it drew from. `painted` are the parts of the buffer
    // painted (nothing: all of it); FALSE when a changed object drew beyond them, so that
    // the buffer has to be painted whole.
    bool EndPaint(const std::optional<std::vector<QRect>>& painted);

    // The buffer's pixels were moved from the place `from` to `to` (as BeginPaint takes
    // them) with what they show: the next paint begun at `to` also paints `parts` (canvas
    // pixels: those uncovered and those the move did not bring right). Nothing is kept
    // when the last paint was not at `from`.
    void MovedTo(const QByteArray& from, const QByteArray& to, std::vector<QRect> parts);
    // The reach of object i at the last paint (canvas pixels); nothing when not known.
    std::optional<QRect> KeptReach(int i) const;
    // Before a paint in the view state `content` with the main selection `main` begins:
    // parts it will paint again for certain (canvas pixels), those of the objects whose
    // selection changed since the last paint (where they reached then, their marks now);
    // nothing when it will be painted whole for a change of selection alone (another view
    // state, an object of unknown reach).
    std::optional<std::vector<QRect>> SelectionDamage(const QByteArray& content, const MainSelection& main) const;

    // After the document was replaced by a stored state of it (undo, redo) in the view
    // state `content`, with every work record cleared and the outlines computed: each
    // object whose record (its picture told by its bytes) is the one the last paint drew,
    // and that was not selected then, gets back the work record that paint left it, so
    // that the next paint finds it unchanged.
    void AdoptUnchanged(const QByteArray& content);

private:
    // The reach of object i as it stands (canvas pixels) from its figure's and its text's
    // reach, with its marks when selected; nothing when it is not known.
    static std::optional<QRect> ReachOf(int i, const std::optional<QRect>& figure, const std::optional<QRect>& text);
    static std::optional<QRect> TextReachOf(int i);
    // The text's reach as it stands, or where it went at the last paint while it has not
    // been measured since.
    std::optional<QRect> TextReachNow(int i) const;
    static size_t WorkHash(const ObjectWork& w);
    // Keeps what object i is drawn from now.
    void Keep(int i);
    // TRUE when object i is drawn from what the last paint drew it from beyond its
    // record: the same picture (the same bytes: a stored state read back holds them
    // again under another handle, which the kept record then takes), the same template
    // of a plus object.
    bool SameSources(int i);
    // TRUE when object i's record equals the one kept, its picture handle aside.
    bool SameRecord(int i) const;
    // TRUE when object i changed by its marks alone (its selection, the part selected, the
    // arcs hanging on it) and those are followed mark by mark: an arc without a separated
    // text whose record and work record but its selection are those of the last paint.
    bool MarksAlone(int i) const;
    // Where the marks of such an object went at the last paint and go drawn from `now`.
    std::vector<QRect> MarksAloneParts(int i, const ObjectWork& now) const;

    bool m_bValid = false;       // the kept state belongs to the buffer's last paint
    bool m_bSameContent = false; // the paint begun draws what the kept state drew
    bool m_bSamePlace = false;   // ... at the same place of the same buffer
    bool m_bCompared = false;    // ... and its objects were compared with what it drew
    const char* m_refusal = "";
    QByteArray m_content;
    QByteArray m_place;
    MainSelection m_main{-1, -1, -1, -1, 0};
    // Whole copies of the records, the work records as drawn (their letters left out),
    // and the hash of each arc's work record after the paths were computed.
    std::vector<ObjectRecord> m_records;
    std::vector<unsigned char> m_drawn;
    // What is kept of object i's work record as drawn.
    unsigned char* DrawnWork(int i);
    const unsigned char* DrawnWork(int i) const;
    std::vector<size_t> m_computedHash;
    std::vector<std::optional<QRect>> m_reach;
    std::vector<std::optional<QRect>> m_figureReach;
    std::vector<std::optional<QRect>> m_textReach;
    // What a picture or plus object was drawn from: the picture, the template's hash.
    std::vector<std::shared_ptr<Picture>> m_pictures;
    std::vector<size_t> m_plusHash;
    std::vector<char> m_changed; // for the paint begun
    // ... and whether the object's record and work record but its selection are those
    // kept (its marks alone may have changed).
    std::vector<char> m_marksOnly;
    MainSelection m_mainBefore{-1, -1, -1, -1, 0}; // the main selection of the last paint
    std::vector<int> m_selected; // the objects it compared that are selected
    // The reaches the paint begun found (FigureReachFound): each object's, and whether it
    // was found.
    std::vector<std::optional<QRect>> m_found;
    std::vector<char> m_bFound;
    std::vector<QRect> m_parts;  // the parts it redraws, when it redraws parts
    std::vector<QRect> m_moved;  // the parts a move of the buffer left to paint
    // TRUE when the reach meets the area of the paint and, in a redraw of parts, one of them.
    bool Meets(const QRect& reach, const QRect& area) const;
};

// Has the paint drawn with the options hand each reach it works out to the damage
// (CanvasDamage::FigureReachFound), as every paint of the view's buffer does.
void ReportReachesTo(RenderOptions& options, CanvasDamage& damage);
