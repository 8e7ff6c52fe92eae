// The property grid: one model of groups and rows (CGridProperty), shown by a
// two-column tree without header (names, values) with one delegate that edits every kind
// of row, and a description area under it that shows the selected row's name and
// description. Rows whose value differs from the value they were built with are drawn
// bold; seven custom colours (background, text, group background, group text,
// description background, description text, lines), -1 each for the style's own.
//
// A committed edit (a number typed and confirmed or stepped, an entry chosen, a colour
// or font picked, a switch flipped) reaches OnPropertyChanged once, after the row holds
// the new value.
#pragma once

#include "platform/GridProperty.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class CPropertyGridDelegate;

class CPropertyGrid : public QWidget {
    Q_OBJECT
public:
    enum ColorSlot { COLOR_BACKGROUND, COLOR_TEXT, COLOR_GROUP_BACKGROUND, COLOR_GROUP_TEXT,
                     COLOR_DESCRIPTION_BACKGROUND, COLOR_DESCRIPTION_TEXT, COLOR_LINE, COLOR_COUNT };

    explicit CPropertyGrid(QWidget* pParent = nullptr);
    ~CPropertyGrid() override;

    // Adds a group (with its rows) at the end; returns it.
    CGridProperty* AddProperty(std::unique_ptr<CGridProperty> pGroup);
    void RemoveAll();
    // Replaces every group by the given ones, shown as a fresh build shows them: groups
    // expanded, no row current, scrolled to the top. New groups of the shape of the shown
    // ones (as many groups, each with as many rows) take over the shown items, which
    // spares the tree its rebuild; so does nothing while an editor is open.
    void SetGroups(std::vector<std::unique_ptr<CGridProperty>> groups);
    // The rows shown take the values of the rows of the given groups that have their group's
    // name and their own (the n-th of a name in a group matching the n-th); rows the groups
    // do not hold keep theirs. Only a row whose value differs is shown anew.
    void ShowValuesOf(const std::vector<std::unique_ptr<CGridProperty>>& groups);
    int GetPropertyCount() const { return static_cast<int>(m_groups.size()); }
    CGridProperty* GetProperty(int i) const;

    void EnableHeaderCtrl(bool bEnable);
    void EnableDescriptionArea(bool bEnable);
    // The description area shows nRows lines where the grid is high enough; a low grid
    // gives it at most 1/DESCRIPTION_SHARE of its height, yet two lines.
    void SetDescriptionRows(int nRows);
    static constexpr int DESCRIPTION_SHARE = 5;
    void SetVSDotNetLook(bool bFlat);
    void MarkModifiedProperties(bool bMark);
    bool IsMarkModifiedProperties() const { return m_bMarkModified; }
    void SetBoolLabels(const QString& strTrue, const QString& strFalse);
    const QString& TrueLabel() const { return m_strTrue; }
    const QString& FalseLabel() const { return m_strFalse; }
    // The seven colours in ColorSlot order; -1 (0xFFFFFFFF) keeps the style's colour.
    void SetCustomColors(const std::array<COLORREF, COLOR_COUNT>& colors);
    const std::array<COLORREF, COLOR_COUNT>& CustomColors() const { return m_colors; }
    // The colour of a slot as drawn (the custom one, or the style's).
    QColor DrawnColor(ColorSlot slot) const;

    // The name column as wide as the widest name of the shown rows (drawn bold, as a
    // changed row is) needs, between nMin and nMaxPercent of the tree's width; it keeps
    // that share when the grid is resized.
    void FitNameColumn(int nMin, int nMaxPercent);
    // The rows laid out and the scroll bar shown or hidden for them now, before the tree
    // is next painted: left to the event loop, the scroll bar comes after that paint and
    // the tree, narrowed or widened by it, is painted again.
    void LayOutRows();
    // The width of a name column that shows each of the names whole.
    int NameColumnWidth(const QStringList& names) const;
    // A hidden grid of this grid's look, for pages laid out and drawn out of sight
    // (LayOutAside, DrawAsideRows): a child of the tree, so that the tree's style, palette
    // and window reach it. Its delegate keeps the sizes of rows and the pictures of cells
    // it works out together with this grid's: a page shown here later finds them ready.
    // Null when it cannot be made.
    CPropertyGrid* MakeAside() const;
    // The page of `groups` laid out in this hidden grid as the grid `shown` would lay it
    // out now (its size, font, colours and name column).
    void LayOutAside(std::vector<std::unique_ptr<CGridProperty>> groups, const CPropertyGrid& shown);
    // The rows of the page in this hidden grid from nTop (a place in the tree's viewport)
    // down, drawn as the window draws them, until nBudgetNs have passed (one row at
    // least); nTop moves below them. Once no row is left in the viewport, the scroll bar
    // the page shows is drawn and the result is FALSE. Drawn in the format and pixel
    // ratio `shown`'s tree was last painted in: nothing before it was painted.
    bool DrawAsideRows(int& nTop, const CPropertyGrid& shown, qint64 nBudgetNs) const;

    // Alphabetical order: every row by name, without groups; grouped order otherwise.
    void SetAlphabeticMode(bool bAlphabetic);
    bool IsAlphabeticMode() const { return m_bAlphabetic; }
    // Expands (or collapses) every group; nothing in alphabetical order.
    void ExpandAll(bool bExpand = true);

    // Opens the editor of a row's value, as a click on it does.
    bool EditItem(CGridProperty* pRow);
    void SetCurFocus(CGridProperty* pRow);
    CGridProperty* GetCurSel() const;

    // The row an item shows (null for none).
    CGridProperty* RowOf(const QTreeWidgetItem* pItem) const;
    QTreeWidget* Tree() const { return m_pTree; }
    CPropertyGridDelegate* Delegate() const { return m_pDelegate; }
    QLabel* DescriptionArea() const { return m_pDescription; }

    // The grid's own: called by the rows and the delegate.
    void RowValueShown(CGridProperty* pRow);
    void RowVisibilityChanged(CGridProperty* pRow);
    void CommitEditor(QWidget* pEditor);
    void ValueCommitted(CGridProperty* pRow);
    // Runs fn once the editor whose value is being committed has closed (at once when no
    // editor is committing): the rows may go in fn, the editor and its row before them.
    void RunAfterEdit(std::function<void()> fn) const;
    void SetCommitting(bool bCommitting) { m_bCommitting = bCommitting; }

signals:
    // Sent by the base OnPropertyChanged for every committed edit.
    void propertyChanged(CGridProperty* pRow);

protected:
    // Called once for every committed edit, after the row holds its new value. The base
    // sends propertyChanged.
    virtual void OnPropertyChanged(CGridProperty* pRow) const;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RebuildItems();
    void ApplyNameWidth();
    bool CanTakeOverItems(const std::vector<std::unique_ptr<CGridProperty>>& groups) const;
    void TakeOverItem(CGridProperty* pOld, CGridProperty* pNew);
    QTreeWidgetItem* MakeItem(CGridProperty* pRow);
    void ApplyRowLook(CGridProperty* pRow);
    void ApplyColors();
    bool RowsAlike(const std::vector<std::unique_ptr<CGridProperty>>& groups) const;
    void SetRowsAlike(bool bAlike);
    void ShowDescription(CGridProperty* pRow);
    void FitDescriptionArea();
    void ForgetItems(CGridProperty* pRow);

    QTreeWidget* m_pTree = nullptr;
    QLabel* m_pDescription = nullptr;
    CPropertyGridDelegate* m_pDelegate = nullptr;
    std::vector<std::unique_ptr<CGridProperty>> m_groups;
    std::array<COLORREF, COLOR_COUNT> m_colors;
    QString m_strTrue = QStringLiteral("True");
    QString m_strFalse = QStringLiteral("False");
    int m_nDescriptionRows = 3;
    // The width the names need and the bounds FitNameColumn was given; 0: not fitted.
    int m_nNameWidth = 0;
    int m_nNameMin = 0;
    int m_nNameMaxPercent = 100;
    // The names and the font m_nNameWidth was measured for.
    QStringList m_fittedNames;
    QFont m_fittedFont;
    int m_nFittedIndent = 0;
    // The width of each name measured so far, in the bold of m_advanceFont.
    mutable QHash<QString, int> m_nameAdvances;
    mutable QFont m_advanceFont;
    bool m_bMarkModified = false;
    bool m_bAlphabetic = false;
    bool m_bClosing = false;
    bool m_bCommitting = false;
    mutable std::function<void()> m_fnAfterEdit;
    void RunPendingAfterEdit();
};
