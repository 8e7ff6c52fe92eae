// Short texts drawn at a point with their shaping kept between paints: a turned or
// vertical object text is drawn piece by piece through a turned painter, and shaping a
// piece again on every paint is most of what drawing it costs.
#pragma once

class QPainter;
class QPointF;
class QRect;
class QString;

// Draws text with the start of its baseline at `baseline`, pixel for pixel as
// pDC->drawText(baseline, text) draws it. On a picture the shaped text is kept for the
// painter's font, the picture's resolution and pixel ratio and the layout direction;
// other devices, underlined or struck-out fonts and baselines between two 1/64 pixel
// steps are drawn by drawText itself, since their output would not be the same.
void DrawShapedText(QPainter* pDC, const QPointF& baseline, const QString& text);

// Draws text on one line centred in the box, pixel for pixel as
// pDC->drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text) draws it: the shaping is
// kept as DrawShapedText keeps it. A text wider or taller than its box, one drawn through a
// turned painter and any DrawShapedText hands to drawText are drawn by drawText itself.
void DrawShapedTextCentred(QPainter* pDC, const QRect& box, const QString& text);

// How many shaped texts are kept: never more than ShapedTextLimit(), fewer the longer
// they are, whatever the document or the typing; the least recently drawn go first.
int ShapedTextCount();
int ShapedTextLimit();
