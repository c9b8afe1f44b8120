/*
 * Draws an item-view cell in two parts: the style paints everything except the text, and the text
 * is then drawn from a cache of prepared QStaticText. paint calls laidOut once per non-empty cell.
 * m_laidOut is shared by every paint of the delegate, and entries are keyed by width, font, elide
 * mode and text.
 */
#include "celltextdelegate.h"

#include <QApplication>
#include <QPainter>

void CellTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QString text = cell.text;
    // The background, selection, focus and decoration, where the style puts them.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty())
        return;

    // The text where the style would put it: its rectangle less the style's margins, in the
    // colour it would choose.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                               .adjusted(margin, 0, -margin, 0);
    // A disabled cell uses the Disabled group; an enabled one uses Normal or Inactive, depending
    // on whether its window is active.
    QPalette::ColorGroup group = QPalette::Disabled;
    if (cell.state & QStyle::State_Enabled)
        group = cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    // The reference points into the cache and stays valid only until the next insertion, so it is
    // used before any other cell is laid out.
    const QStaticText &shown = laidOut(text, cell, textRect.width());
    const QRect place =
        QStyle::alignedRect(cell.direction, cell.displayAlignment, shown.size().toSize(), textRect);
    painter->save();
    painter->setPen(cell.palette.color(group, role));
    painter->setFont(cell.font);
    painter->setClipRect(textRect, Qt::IntersectClip);
    painter->drawStaticText(place.topLeft(), shown);
    painter->restore();
}

const QStaticText &CellTextDelegate::laidOut(const QString &text, const QStyleOptionViewItem &cell,
                                             int width) const
{
    // A change to any key part makes a new entry: widening a column from 120 to 121 pixels lays
    // out each of its texts once more.
    const QString key = QString::number(width) + QLatin1Char('\n') + cell.font.key() +
                        QLatin1Char('\n') + QString::number(int(cell.textElideMode)) +
                        QLatin1Char('\n') + text;
    if (const QStaticText *kept = m_laidOut.object(key))
        return *kept;
    // Eliding happens only here, on a cache miss, instead of at every paint.
    auto *shown = new QStaticText(cell.fontMetrics.elidedText(text, cell.textElideMode, width));
    shown->setTextFormat(Qt::PlainText);
    // Preparing with the cell's font and an identity transform leaves drawStaticText no layout
    // work to do.
    shown->prepare(QTransform(), cell.font);
    m_laidOut.insert(key, shown);
    return *shown;
}
