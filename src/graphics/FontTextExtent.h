// Text extents measured with a real font: the Shift-JIS bytes are turned into Unicode
// and measured by their advance, as the canvas lays out its texts.
#pragma once

#include "graphics/TextExtent.h"

#include <QFont>
#include <QFontMetrics>

class FontTextExtent : public TextExtent {
public:
    explicit FontTextExtent(const QFont& font);
    int Width(const QByteArray& sjisText) const override;

private:
    QFontMetrics m_metrics;
};
