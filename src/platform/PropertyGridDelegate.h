// The one item delegate of the property grid: it asks the row of the value cell for its
// editor and its drawing, draws the grid lines in the grid's line colour and sends a
// click on a row's button to the row.
#pragma once

#include <QStyledItemDelegate>

#include <memory>

class CPropertyGrid;

class CPropertyGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CPropertyGridDelegate(CPropertyGrid* pGrid);
    ~CPropertyGridDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The editor's commit, as Enter gives it.
    void Commit(QWidget* editor);
    // The sizes of rows worked out, and the pictures of cells drawn, by either delegate are
    // known to both from now on.
    void ShareMemoWith(CPropertyGridDelegate& other);
    // How many pictures of cells are kept.
    int KeptCellPictures() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    class CGridProperty* RowAt(const QModelIndex& index) const;
    CPropertyGrid* m_pGrid;
    // The sizes worked out and the cells drawn, by what they follow from.
    struct Memo;
    std::shared_ptr<Memo> m_pMemo;
};
