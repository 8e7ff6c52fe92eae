// A list of equal-sized pictures cut from one horizontal strip, white standing for
// transparent: the pictures the property pane's list rows show in front of their options.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <vector>

class CImageList {
public:
    explicit CImageList(QSize size) : m_size(size) {}
    // Cuts the strip into pictures of the list's width (a part narrower than a picture is
    // left out); crMask pixels become transparent. FALSE for an empty strip.
    bool AddStrip(const QImage& strip, QRgb crMask = qRgb(255, 255, 255));
    int GetImageCount() const { return static_cast<int>(m_pictures.size()); }
    QSize GetSize() const { return m_size; }
    // An empty pixmap for an index outside the list.
    QPixmap Picture(int i) const;

private:
    QSize m_size;
    std::vector<QPixmap> m_pictures;
};
