// A static cell of the gradation dialog that reports clicks: the 17 stop cells round the
// preview and the ten slot thumbnails. The dialog paints what the cells show; a cell
// draws at most its own white frame, so that the dialog's painting shows through.
#pragma once

#include <QWidget>

class CGradeCell : public QWidget {
    Q_OBJECT
public:
    explicit CGradeCell(bool bWhiteFrame, QWidget* pParent);

signals:
    // A left click released over the cell.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bWhiteFrame;
};
