/*
 * Measures decoded text with metrics taken once, at construction, from the given font.
 */
#include "graphics/FontTextExtent.h"

#include "platform/Sjis.h"

FontTextExtent::FontTextExtent(const QFont& font)
    : m_metrics(font)
{
}

int FontTextExtent::Width(const QByteArray& sjisText) const
{
    return m_metrics.horizontalAdvance(Sjis::ToUnicode(sjisText));
}
